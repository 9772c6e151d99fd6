#include "core/OwnVoices.h"

#include "core/Logging.h"
#include "platform/WholeFile.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace zarandel {

namespace {

constexpr qint64 LongestVoiceUs = 6'000'000;

// Milliseconds from the first to the last sample above the quiet level.
qint64 speechSpanMs(const VoiceSamples &pcm)
{
    const auto loud = [](qint16 v) { return std::abs(int(v)) > SpeechQuietLevel; };
    const auto first = std::find_if(pcm.cbegin(), pcm.cend(), loud);
    if (first == pcm.cend())
        return 0;
    const auto last = std::find_if(pcm.crbegin(), pcm.crend(), loud);
    return qint64(pcm.crend() - last - (first - pcm.cbegin())) * 1000 / VoiceRate;
}

// Says why, when asked, and answers false.
bool refused(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// What the teacher can do about a file that could not be written.
QString notSaved(const QString &why)
{
    const QString next = why == QLatin1String("the disk is full")
                             ? QStringLiteral("make room on the disk, then try again")
                             : QStringLiteral("try again, or ask whoever looks after this computer");
    return QStringLiteral("it could not be saved: %1. The earlier voices are kept; %2.").arg(why, next);
}

// In a change's folder, the names whose recordings it takes away, one a
// line. A voice's name never starts with a dot, so it is no voice.
const QString RemovedList = QStringLiteral(".removed");

} // namespace

OwnVoices::OwnVoices(QString folder) : m_folder(folder.isEmpty() ? folder : QDir::cleanPath(folder))
{
    if (!m_folder.isEmpty())
        finishChange();
}

void OwnVoices::finishChange()
{
    QDir(stagingFolder()).removeRecursively(); // never made ready: the earlier files stand
    finishReady(nullptr);
}

bool OwnVoices::finishReady(QString *error)
{
    const QString ready = readyFolder();
    if (!QFileInfo(ready).isDir())
        return true;
    bool ok = true;
    QDirIterator it(ready, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir from(ready);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = from.relativeFilePath(path);
        if (name == RemovedList)
            continue;
        const QString to = m_folder + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(to).absolutePath());
        // rename() puts the new file in the old one's place in one step.
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(to).constData()) != 0)
            ok = false;
    }
    if (!ok) // kept, to be finished at the next start
        return refused(error, notSaved(QStringLiteral("the files could not be put in their places")));
    // A recording that cannot be taken away (its folder made read-only)
    // stays, and is said; it must not hold up every later change.
    bool removedAll = true;
    QFile removed(ready + QLatin1Char('/') + RemovedList);
    if (removed.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : removed.readAll().split('\n')) {
            const QString path = m_folder + QLatin1Char('/') + QString::fromUtf8(line);
            if (!line.isEmpty() && isVoiceName(QString::fromUtf8(line)) && QFileInfo::exists(path))
                removedAll = QFile::remove(path) && removedAll;
        }
        removed.close();
    }
    // The moves are on the disk before the list of them goes.
    syncFolder(m_folder, nullptr);
    QDir(ready).removeRecursively();
    return removedAll || refused(error, QStringLiteral("a recording could not be taken away. Check that %1 can be "
                                                       "written to, then try again.")
                                            .arg(m_folder));
}

OwnVoices::Change::Change(OwnVoices &voices) : m_voices(voices), m_staging(voices.stagingFolder())
{
    voices.finishChange();
}

OwnVoices::Change::~Change()
{
    if (!m_ready)
        QDir(m_staging).removeRecursively();
}

bool OwnVoices::Change::add(const QString &file, const QByteArray &bytes, QString *error)
{
    const QString name = hostPath(file);
    if (!m_voices.isVoiceName(name) || !isPlayableVoice(bytes))
        return refused(error, QStringLiteral("\"%1\" is not a voice of the program.").arg(file));
    const QString path = m_staging + QLatin1Char('/') + name;
    if (has(name))
        return refused(error, QStringLiteral("\"%1\" comes twice.").arg(file));
    QString why;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return refused(error, notSaved(failureWords(errno, QString())));
    if (!writeNewFile(path, bytes, &why))
        return refused(error, notSaved(why));
    ++m_added;
    return true;
}

bool OwnVoices::Change::has(const QString &file) const
{
    return QFileInfo::exists(m_staging + QLatin1Char('/') + hostPath(file));
}

void OwnVoices::Change::remove(const QString &file)
{
    const QString name = hostPath(file);
    if (m_voices.isVoiceName(name))
        m_removed << name;
}

bool OwnVoices::Change::commit(QString *error)
{
    if (m_added == 0 && m_removed.isEmpty())
        return true;
    QString why;
    if (!QDir().mkpath(m_staging))
        return refused(error, notSaved(failureWords(errno, QString())));
    if (!m_removed.isEmpty()
        && !writeNewFile(m_staging + QLatin1Char('/') + RemovedList, m_removed.join(QLatin1Char('\n')).toUtf8(), &why))
        return refused(error, notSaved(why));
    // Every byte on the disk before the one step that makes the change count.
    if (!syncFolder(m_staging, &why))
        return refused(error, notSaved(why));
    // A change of an earlier run that could not be put in place goes first:
    // throwing it away would leave its texts half changed.
    if (!m_voices.finishReady(error))
        return false;
    if (std::rename(QFile::encodeName(m_staging).constData(), QFile::encodeName(m_voices.readyFolder()).constData()) != 0)
        return refused(error, notSaved(failureWords(errno, QString())));
    m_ready = true;
    return m_voices.finishReady(error);
}

QString OwnVoices::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Voices");
}

bool OwnVoices::isVoiceName(const QString &name) const
{
    if (!m_names.isEmpty())
        return m_names.contains(name);
    static const QRegularExpression voice(QStringLiteral("^(?:[A-Za-z][A-Za-z0-9]*/)?[A-Za-z][A-Za-z0-9]*\\.wav$"));
    return voice.match(name).hasMatch();
}

QString OwnVoices::fileFor(const QString &soundName) const
{
    const QString name = hostPath(soundName);
    if (m_folder.isEmpty() || !isVoiceName(name))
        return {};
    return m_folder + QLatin1Char('/') + name;
}

namespace {

bool isVoice(const std::optional<WavSound> &sound)
{
    return sound && sound->format.sampleRate == VoiceRate && sound->format.channels == 1
           && sound->format.bitsPerSample == 16 && sound->frames() > 0 && sound->durationUs() < LongestVoiceUs;
}

} // namespace

bool OwnVoices::isPlayableVoice(const QByteArray &fileBytes)
{
    // Samples of a short voice followed by a megabyte of anything are no voice.
    return fileBytes.size() <= LargestVoiceFileBytes && isVoice(parseWav(fileBytes));
}

bool OwnVoices::playable(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    Checked &c = m_checked[path];
    if (c.size != info.size() || c.modified != info.lastModified()) {
        QString why;
        const bool small = info.size() <= LargestVoiceFileBytes;
        c = {info.lastModified(), info.size(), small && isVoice(readWav(path, &why))};
        if (!c.playable)
            qCWarning(lcSound).noquote()
                << "own voice not used:" << path + ":"
                << (!small ? QStringLiteral("larger than any voice")
                           : why.isEmpty() ? QStringLiteral("not 22,050 Hz 16-bit mono under 6 s") : why);
    }
    return c.playable;
}

QString OwnVoices::pathFor(const QString &soundName) const
{
    const QString path = fileFor(soundName);
    return !path.isEmpty() && playable(path) ? path : QString();
}

bool OwnVoices::keep(const QStringList &files, const VoiceSamples &recorded, QString *error)
{
    const auto refuse = [error](const QString &why) { return refused(error, why); };
    if (speechSpanMs(recorded) < ShortestSpeechMs)
        return refuse(QStringLiteral("Nothing was heard, or it was too short. Speak close to the microphone "
                                     "and try again."));
    QList<QPair<QString, QByteArray>> voices;
    for (const QString &file : files) {
        const QString name = hostPath(file);
        if (!isVoiceName(name))
            return refuse(QStringLiteral("\"%1\" is not a voice of the program.").arg(file));
        const VoiceSamples voice = finishVoice(recorded, tightestDivisor(name));
        if (qint64(voice.size()) * 1'000'000 / VoiceRate >= LongestVoiceUs)
            return refuse(QStringLiteral("The recording is too long: a voice must be shorter than 6 seconds. "
                                         "Record it again, saying it more quickly."));
        voices.append({name, pcm16MonoWav(VoiceRate, voice)});
    }
    QString why;
    if (!store(voices, &why))
        return refuse(QStringLiteral("The recording was not kept: ") + why);
    qCInfo(lcSound).noquote() << "own voice kept for" << files.join(QLatin1Char(' '));
    return true;
}

bool OwnVoices::store(const QList<QPair<QString, QByteArray>> &files, QString *error)
{
    Change change(*this);
    for (const auto &[name, bytes] : files)
        if (!change.add(name, bytes, error))
            return false;
    return change.commit(error);
}

QStringList OwnVoices::usable() const
{
    return listed(true);
}

bool OwnVoices::remove(const QStringList &files)
{
    Change change(*this);
    for (const QString &file : files)
        change.remove(file);
    return change.commit(nullptr);
}

QStringList OwnVoices::unusable() const
{
    return listed(false);
}

QStringList OwnVoices::listed(bool usableOnes) const
{
    QStringList found;
    if (m_folder.isEmpty())
        return found;
    const QDir root(m_folder);
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        if ((isVoiceName(name) && playable(path)) == usableOnes)
            found << name;
    }
    found.sort();
    return found;
}

} // namespace zarandel
