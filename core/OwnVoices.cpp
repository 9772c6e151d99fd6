// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OwnVoices.h"

#include "core/Logging.h"
#include "core/NamedVoices.h"
#include "platform/LockFiles.h"
#include "platform/WholeFile.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zarandel {

namespace {

constexpr qint64 LongestVoiceUs = 6'000'000;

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
    const QString next = why == QCoreApplication::translate("zarandel::WholeFile", "the disk is full")
                             ? QCoreApplication::translate("zarandel::OwnVoices", "make room on the disk, then try again")
                             : QCoreApplication::translate("zarandel::OwnVoices", "try again, or ask whoever looks after this computer");
    return QCoreApplication::translate("zarandel::OwnVoices", "it could not be saved: %1. The earlier voices are kept; %2.").arg(why, next);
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

OwnVoices::OwnVoices(QString folder, PlayOnly) : m_folder(folder.isEmpty() ? folder : QDir::cleanPath(folder)) {}

namespace {

const QString OwnerLockSuffix = QStringLiteral(".lock");

} // namespace

void OwnVoices::throwAwayAbandoned() const
{
    if (m_folder.isEmpty())
        return;
    const QFileInfo self(m_folder);
    const QDir parent = self.dir();
    // Earlier versions kept every change in this one folder.
    QDir(m_folder + QStringLiteral(".new")).removeRecursively();
    const QStringList found = parent.entryList({self.fileName() + QStringLiteral(".new-*")},
                                               QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : found) {
        QString staging = parent.filePath(name);
        if (name.endsWith(OwnerLockSuffix))
            staging.chop(OwnerLockSuffix.size()); // a lock whose folder may be gone already
        else if (!QFileInfo(staging).isDir())
            continue;
        // Taken only when the copy that made the change is gone.
        const auto owner = livingProcessLock(staging + OwnerLockSuffix);
        if (takeLock(*owner, 0))
            QDir(staging).removeRecursively(); // never made ready: the earlier files stand
    }
}

void OwnVoices::finishChange()
{
    throwAwayAbandoned();
    // A change another copy is putting in place is that copy's to finish.
    const auto turn = livingProcessLock(turnLockPath());
    if (takeLock(*turn, m_turnWaitMs))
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
        return refused(error, notSaved(QCoreApplication::translate("zarandel::OwnVoices", "the files could not be put in their places")));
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
    return removedAll || refused(error, QCoreApplication::translate("zarandel::OwnVoices", "a recording could not be taken away. Check that %1 can be "
                                                                                           "written to, then try again.")
                                            .arg(m_folder));
}

OwnVoices::Change::Change(OwnVoices &voices) : m_voices(voices)
{
    voices.throwAwayAbandoned();
    QDir().mkpath(QFileInfo(voices.folder()).absolutePath()); // where the lock goes, on the first change ever
    // A name no other change, of this copy or another, has: the pid and a
    // random part, in case two computers share the folder.
    for (int tries = 0; tries < 8; ++tries) {
        m_staging = QStringLiteral("%1.new-%2-%3")
                        .arg(voices.folder())
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_owner = livingProcessLock(m_staging + OwnerLockSuffix);
        // Held before the folder exists, so no folder of a live change is
        // ever without its lock. One that cannot be made (a folder that
        // cannot be written) fails the change when it writes.
        if (m_owner->tryLock(0) || m_owner->error() != QLockFile::LockFailedError)
            break;
    }
}

OwnVoices::Change::~Change()
{
    if (!m_ready)
        QDir(m_staging).removeRecursively();
    m_owner.reset(); // the lock goes after the folder
}

bool OwnVoices::Change::add(const QString &file, const QByteArray &bytes, QString *error)
{
    const QString name = hostPath(file);
    if (!m_voices.isVoiceName(name))
        return refused(error, QCoreApplication::translate("zarandel::OwnVoices", "\"%1\" is not a voice of the program.").arg(file));
    QString unplayable;
    if (!isPlayableVoice(bytes, &unplayable))
        return refused(error, QCoreApplication::translate("zarandel::OwnVoices", "\"%1\" is not a voice the program can play: %2.").arg(file, unplayable));
    const QString path = m_staging + QLatin1Char('/') + name;
    if (has(name))
        return refused(error, QCoreApplication::translate("zarandel::OwnVoices", "\"%1\" comes twice.").arg(file));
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
    // One copy of the program at a time from here to the last move: the
    // ready folder is the one being put in place, never two mixed.
    const auto turn = livingProcessLock(m_voices.turnLockPath());
    if (!takeLock(*turn, m_voices.m_turnWaitMs)) {
        if (turn->error() != QLockFile::LockFailedError)
            return refused(error, notSaved(QCoreApplication::translate("zarandel::OwnVoices", "%1 cannot be written to").arg(QFileInfo(m_voices.folder()).absolutePath())));
        return refused(error, QCoreApplication::translate("zarandel::OwnVoices", "Zarandel open elsewhere (on another screen, or another computer "
                                                                                 "sharing this home folder) is saving recordings at this moment, so "
                                                                                 "nothing was changed. Try again in a minute."));
    }
    // A change of an earlier run that could not be put in place goes first:
    // throwing it away would leave its texts half changed.
    if (!m_voices.finishReady(error))
        return false;
    if (std::rename(QFile::encodeName(m_staging).constData(), QFile::encodeName(m_voices.readyFolder()).constData()) != 0)
        return refused(error, notSaved(failureWords(errno, QString())));
    m_ready = true;
    m_owner.reset(); // its folder is the ready one now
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

// Why a sound is no voice the program plays, in words for the teacher:
// what the file is, when that can be told, and what a voice must be.
// Empty when it is one.
QString whyNoVoice(const QByteArray &bytes, const std::optional<WavSound> &sound, const QString &unread)
{
    const QString wanted = QCoreApplication::translate("zarandel::OwnVoices", "a voice must be a WAV file of 22,050 Hz, 16-bit, mono");
    if (!sound) {
        if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
            return QCoreApplication::translate("zarandel::OwnVoices", "it is not a WAV file, and ") + wanted;
        if (unread.startsWith(QLatin1String("not PCM")) || unread.startsWith(QLatin1String("unsupported")))
            return QCoreApplication::translate("zarandel::OwnVoices", "it is a WAV file of another kind (compressed, or with other samples), and ") + wanted;
        return QCoreApplication::translate("zarandel::OwnVoices", "it is damaged: its WAV header is incomplete");
    }
    const WavFormat &f = sound->format;
    if (f.sampleRate != VoiceRate || f.channels != 1 || f.bitsPerSample != 16)
        return QCoreApplication::translate("zarandel::OwnVoices", "it is %1 Hz, %2-bit, %3, and %4")
            .arg(QLocale(QLocale::English).toString(f.sampleRate))
            .arg(f.bitsPerSample)
            .arg(f.channels == 1 ? QCoreApplication::translate("zarandel::OwnVoices", "mono") : QCoreApplication::translate("zarandel::OwnVoices", "stereo"), wanted);
    // A copy that stopped part way: played, the word would end early.
    if (sound->cutShort)
        return QCoreApplication::translate("zarandel::OwnVoices", "it is cut short: the file ends before the sound its header announces");
    if (sound->frames() == 0)
        return QCoreApplication::translate("zarandel::OwnVoices", "it holds no sound");
    if (sound->durationUs() >= LongestVoiceUs)
        return QCoreApplication::translate("zarandel::OwnVoices", "it lasts %1 seconds, and a voice must be shorter than 6 seconds")
            .arg(QLocale(QLocale::English).toString(double(sound->durationUs()) / 1e6, 'f', 1));
    return {};
}

const char *const LargerThanAnyVoice = QT_TRANSLATE_NOOP("zarandel::OwnVoices", "it is larger than any voice of the program");

} // namespace

bool OwnVoices::isPlayableVoice(const QByteArray &fileBytes, QString *why)
{
    // Samples of a short voice followed by a megabyte of anything are no voice.
    if (fileBytes.size() > LargestVoiceFileBytes)
        return refused(why, QCoreApplication::translate("zarandel::OwnVoices", LargerThanAnyVoice));
    QString unread;
    const QString no = whyNoVoice(fileBytes, parseWav(fileBytes, &unread), unread);
    return no.isEmpty() || refused(why, no);
}

bool OwnVoices::playable(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    Checked &c = m_checked[path];
    if (c.size != info.size() || c.modified != info.lastModified()) {
        QString why;
        QFile file(path);
        if (info.size() > LargestVoiceFileBytes)
            why = QCoreApplication::translate("zarandel::OwnVoices", LargerThanAnyVoice);
        else if (!file.open(QIODevice::ReadOnly))
            why = QCoreApplication::translate("zarandel::OwnVoices", "it cannot be read (%1)").arg(file.errorString());
        else
            isPlayableVoice(file.readAll(), &why);
        c = {info.lastModified(), info.size(), why.isEmpty()};
        if (!c.playable)
            qCWarning(lcSound).noquote() << "own voice not used:" << path + ":" << why;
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
    switch (takeFault(recorded)) {
    case TakeFault::None:
        break;
    case TakeFault::NothingHeard:
        return refuse(QCoreApplication::translate("zarandel::OwnVoices", "Nothing was heard, or it was too short. Speak close to the microphone "
                                                                         "and try again."));
    case TakeFault::TooQuiet:
        return refuse(QCoreApplication::translate("zarandel::OwnVoices", "Too quiet: it was barely heard. Speak closer to the microphone, or turn its "
                                                                         "level up, and try again."));
    case TakeFault::Clipped:
        return refuse(QCoreApplication::translate("zarandel::OwnVoices", "Too loud: the loudest sounds were cut off by the microphone. Speak a little "
                                                                         "further from it, or turn its level down, and try again."));
    }
    const double loudness = packLoudnessDb();
    QList<QPair<QString, QByteArray>> voices;
    for (const QString &file : files) {
        const QString name = hostPath(file);
        if (!isVoiceName(name))
            return refuse(QCoreApplication::translate("zarandel::OwnVoices", "\"%1\" is not a voice of the program.").arg(file));
        const VoiceSamples voice = finishVoice(recorded, tightestDivisor(name), loudness);
        if (qint64(voice.size()) * 1'000'000 / VoiceRate >= LongestVoiceUs)
            return refuse(QCoreApplication::translate("zarandel::OwnVoices", "The recording is too long: a voice must be shorter than 6 seconds. "
                                                                             "Record it again, saying it more quickly."));
        voices.append({name, pcm16MonoWav(VoiceRate, voice)});
    }
    QString why;
    if (!store(voices, &why))
        return refuse(QCoreApplication::translate("zarandel::OwnVoices", "The recording was not kept: ") + why);
    qCInfo(lcSound).noquote() << "own voice kept for" << files.join(QLatin1Char(' '));
    return true;
}

double OwnVoices::packLoudnessDb() const
{
    if (m_packLoudnessDb)
        return *m_packLoudnessDb;
    QStringList names = m_names.values();
    if (names.isEmpty() && !m_packFolder.isEmpty()) {
        QDirIterator it(m_packFolder, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(m_packFolder).relativeFilePath(it.next());
    }
    names.sort();
    // A few hundred spread over the pack tell its level as well as all of
    // them, in a fraction of the time the teacher would wait at her first keep.
    constexpr qsizetype Sample = 300;
    const qsizetype step = std::max<qsizetype>(1, names.size() / Sample);
    QList<double> loudnesses;
    for (qsizetype i = 0; i < names.size() && !m_packFolder.isEmpty(); i += step) {
        QFile file(QDir(m_packFolder).filePath(names.at(i)));
        if (file.size() > LargestVoiceFileBytes || !file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<WavSound> sound = parseWav(file.readAll());
        if (!sound || sound->format.channels != 1 || sound->format.bitsPerSample != 16)
            continue;
        VoiceSamples pcm(sound->pcm.size() / 2);
        std::memcpy(pcm.data(), sound->pcm.constData(), size_t(pcm.size()) * 2);
        loudnesses << speakingLoudnessDb(pcm);
    }
    m_packLoudnessDb = typicalLoudnessDb(loudnesses);
    qCInfo(lcSound).noquote() << "the pack's voices speak at" << *m_packLoudnessDb << "dB, from" << loudnesses.size()
                              << "of its files";
    return *m_packLoudnessDb;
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
        if (name == QLatin1String(VoiceCreditFile))
            continue; // the voice's name and credit, no recording
        if ((isVoiceName(name) && playable(path)) == usableOnes)
            found << name;
    }
    found.sort();
    return found;
}

} // namespace zarandel
