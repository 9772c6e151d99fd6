#include "core/OwnVoices.h"

#include "core/Logging.h"
#include "platform/WholeFile.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <vector>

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

} // namespace

OwnVoices::OwnVoices(QString folder) : m_folder(std::move(folder)) {}

QString OwnVoices::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Voices");
}

bool OwnVoices::isVoiceName(const QString &name)
{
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
    return isVoice(parseWav(fileBytes));
}

bool OwnVoices::playable(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    Checked &c = m_checked[path];
    if (c.size != info.size() || c.modified != info.lastModified()) {
        c = {info.lastModified(), info.size(), isVoice(readWav(path))};
        if (!c.playable)
            qCInfo(lcSound).noquote() << "own voice not usable:" << path;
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
            return refuse(QStringLiteral("The recording is too long: a voice must be shorter than 6 seconds."));
        voices.append({name, pcm16MonoWav(VoiceRate, voice)});
    }
    if (!store(voices, error))
        return false;
    qCInfo(lcSound).noquote() << "own voice kept for" << files.join(QLatin1Char(' '));
    return true;
}

bool OwnVoices::store(const QList<QPair<QString, QByteArray>> &files, QString *error)
{
    const auto refuse = [error](const QString &why) { return refused(error, why); };
    std::vector<std::unique_ptr<WholeFileWriter>> written;
    for (const auto &[name, bytes] : files) {
        const QString path = fileFor(name);
        if (path.isEmpty() || !isPlayableVoice(bytes))
            return refuse(QStringLiteral("\"%1\" is not a voice of the program.").arg(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto out = std::make_unique<WholeFileWriter>(path);
        if (!out->write(bytes))
            return refuse(QStringLiteral("The recording could not be saved: %1. The earlier voice is kept.")
                              .arg(out->failure()));
        written.push_back(std::move(out));
    }
    // Every file is written; only now do they take the old ones' places.
    for (const auto &out : written)
        if (!out->commit())
            return refuse(QStringLiteral("The recording could not be saved: %1.").arg(out->failure()));
    return true;
}

QStringList OwnVoices::usable() const
{
    return listed(true);
}

bool OwnVoices::remove(const QStringList &files)
{
    bool ok = true;
    for (const QString &file : files) {
        const QString path = fileFor(file);
        if (!path.isEmpty() && QFileInfo::exists(path))
            ok = QFile::remove(path) && ok;
    }
    return ok;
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
