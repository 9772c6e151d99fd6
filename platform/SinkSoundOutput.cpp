// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SinkSoundOutput.h"

#include "platform/WavFile.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <list>
#include <memory>

Q_LOGGING_CATEGORY(lcSoundOutput, "zarandel.sound.output", QtWarningMsg)

namespace zarandel {

namespace {

// Server buffer per sink. Small enough that the server starts the sound
// as soon as the first write arrives (playback begins when the buffer is
// full), large enough that a busy machine does not starve the stream
// between refills. Set on every sink before start: left to itself the
// server grants smaller and smaller buffers.
constexpr int BufferMs = 200;
constexpr int RefillMs = 40;
// How long past the last sample a sink is kept, fed with silence, beyond
// what the server reports as played: covers the server's own latency
// estimate being late.
constexpr qint64 TailMarginUs = 60'000;
// Never keep a sink longer than the sound plus this, whatever the server
// reports (a server that stopped answering must not pin a sink for ever).
constexpr qint64 GiveUpAfterUs = 3'000'000;

} // namespace

// Recently played sounds, decoded, so that repeated voices start without
// touching the disk. Entries are checked against the file's size and
// modification time on every use.
class SoundCache
{
public:
    std::shared_ptr<const WavSound> get(const QString &path, QString *error)
    {
        const QFileInfo info(path);
        const qint64 size = info.size();
        const qint64 mtime = info.lastModified().toMSecsSinceEpoch();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->path != path)
                continue;
            if (it->size == size && it->mtime == mtime) {
                m_entries.splice(m_entries.begin(), m_entries, it);
                return it->sound;
            }
            m_bytes -= it->sound->pcm.size();
            m_entries.erase(it);
            break;
        }
        std::optional<WavSound> sound = readWav(path, error);
        if (!sound)
            return {};
        auto shared = std::make_shared<const WavSound>(std::move(*sound));
        if (shared->pcm.size() <= MaxEntryBytes) {
            m_entries.push_front({path, size, mtime, shared});
            m_bytes += shared->pcm.size();
            while (m_entries.size() > MaxEntries || m_bytes > MaxBytes) {
                m_bytes -= m_entries.back().sound->pcm.size();
                m_entries.pop_back();
            }
        }
        return shared;
    }

private:
    // Voices are tens of kilobytes; a long tune is read again when wanted.
    static constexpr size_t MaxEntries = 32;
    static constexpr qint64 MaxEntryBytes = 1024 * 1024;
    static constexpr qint64 MaxBytes = 6 * 1024 * 1024;
    struct Entry
    {
        QString path;
        qint64 size;
        qint64 mtime;
        std::shared_ptr<const WavSound> sound;
    };
    std::list<Entry> m_entries;
    qint64 m_bytes = 0;
};

// Lives on the sound thread; owns the one playing sink.
class SoundThreadPlayer : public QObject
{
public:
    explicit SoundThreadPlayer(SinkSoundOutput *owner) : m_owner(owner)
    {
        m_refill = new QTimer(this);
        m_refill->setTimerType(Qt::PreciseTimer);
        m_refill->setInterval(RefillMs);
        QObject::connect(m_refill, &QTimer::timeout, this, [this] { feed(); });
    }

    void setDevice(const QAudioDevice &device) { m_device = device; }

    // The first sink a process opens is slow to start (the server sets up
    // the client's first stream); open and close one in the voices' format
    // now, so the program's first sound starts as quickly as the rest.
    void warmUp()
    {
        if (m_device.isNull())
            return;
        QAudioFormat format;
        format.setSampleRate(22050);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        auto *sink = new QAudioSink(m_device, format, this);
        sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
        sink->start();
        sink->stop();
        sink->deleteLater();
    }

    void play(const QString &path)
    {
        QString error;
        std::shared_ptr<const WavSound> sound = m_cache.get(path, &error);
        if (!sound) {
            // Not a sound we can play: the one playing goes on.
            notPlayed(path, error);
            return;
        }
        // A valid sound of no length still replaces the one playing.
        if (m_sink)
            qCDebug(lcSoundOutput).noquote() << "cut" << m_path << "after" << m_clock.nsecsElapsed() / 1000000
                                             << "ms, played" << m_sink->processedUSecs() / 1000 << "ms of"
                                             << m_sound->durationUs() / 1000;
        release();
        if (m_device.isNull())
            notPlayed(path, QStringLiteral("there is no sound output (no sound server answered)"));
        if (m_device.isNull() || sound->pcm.isEmpty())
            return;

        const QAudioFormat format = toAudioFormat(sound->format);
        auto *sink = new QAudioSink(m_device, format, this);
        sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
        QIODevice *io = sink->start();
        if (!io) {
            notPlayed(path, QStringLiteral("the sound output did not start (error %1)").arg(int(sink->error())));
            sink->deleteLater();
            return;
        }
        m_sink = sink;
        m_io = io;
        m_sound = std::move(sound);
        m_path = path;
        m_offset = 0;
        m_clock.start();
        feed();
        emit m_owner->started(path);
        if (m_sink)
            m_refill->start();
    }

    // Stops and frees the playing sink at once (a new sound cuts it off, or
    // the program ends).
    void release()
    {
        m_refill->stop();
        if (!m_sink)
            return;
        // stop() hands nothing more to the server and drops what it holds;
        // deleting waits for the event loop, as the sink's destructor runs
        // one itself.
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
        m_io = nullptr;
        m_sound.reset();
    }

    void shutdown()
    {
        release();
        // Let the deferred deletions run here, on this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Silence that would puzzle a teacher is said in the log, once for each
    // file and reason, so a child clicking a silent word does not flood it.
    void notPlayed(const QString &path, const QString &why)
    {
        if (m_warned.contains(path + why))
            return;
        m_warned.insert(path + why);
        qCWarning(lcSoundOutput).noquote() << "not played:" << path + ":" << why;
    }

    void feed()
    {
        if (!m_sink)
            return;
        const QByteArray &pcm = m_sound->pcm;
        qint64 free = m_sink->bytesFree();
        const int frame = m_sound->format.bytesPerFrame();
        free -= free % frame;
        while (free > 0) {
            qint64 written;
            if (m_offset < pcm.size()) {
                written = m_io->write(pcm.constData() + m_offset, std::min(free, pcm.size() - m_offset));
                m_offset += std::max<qint64>(written, 0);
            } else {
                // Silence after the last sample keeps the stream running
                // while the server plays out what it holds.
                const char zero = m_sound->format.bitsPerSample == 8 ? char(0x80) : char(0);
                if (m_silence.size() < free || m_silence.at(0) != zero)
                    m_silence = QByteArray(int(std::max<qint64>(free, m_silence.size())), zero);
                written = m_io->write(m_silence.constData(), free);
            }
            if (written <= 0)
                break;
            free -= written;
        }
        if (m_offset < pcm.size())
            return;

        const qint64 duration = m_sound->durationUs();
        const qint64 elapsed = m_clock.nsecsElapsed() / 1000;
        const qint64 played = m_sink->processedUSecs();
        if ((elapsed >= duration && played >= duration + TailMarginUs) || elapsed >= duration + GiveUpAfterUs) {
            qCDebug(lcSoundOutput).noquote() << "finished" << m_path << "after" << elapsed / 1000 << "ms, played"
                                             << played / 1000 << "ms of" << duration / 1000;
            const QString path = m_path;
            release();
            emit m_owner->finished(path);
        }
    }

    SinkSoundOutput *m_owner;
    QAudioDevice m_device;
    SoundCache m_cache;
    QTimer *m_refill;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    std::shared_ptr<const WavSound> m_sound;
    QString m_path;
    QSet<QString> m_warned; // "file reason" already said in the log
    qint64 m_offset = 0;
    QByteArray m_silence;
    QElapsedTimer m_clock;
};

SinkSoundOutput::SinkSoundOutput(QObject *parent) : QObject(parent)
{
    // The media backend is brought up here, on the GUI thread, before the
    // sound thread touches it: other parts of the program (the recorder)
    // use it from this thread too.
    m_devices = new QMediaDevices(this);
    m_device = QMediaDevices::defaultAudioOutput();

    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("sound"));
    m_player = new SoundThreadPlayer(this);
    m_player->setDevice(m_device);
    m_player->moveToThread(m_thread);
    m_thread->start(QThread::HighPriority);
    QMetaObject::invokeMethod(m_player, [player = m_player] { player->warmUp(); });

    connect(m_devices, &QMediaDevices::audioOutputsChanged, this,
            [this] { setDevice(QMediaDevices::defaultAudioOutput()); });
}

SinkSoundOutput::~SinkSoundOutput()
{
    SoundThreadPlayer *player = m_player;
    QThread *thread = m_thread;
    QMetaObject::invokeMethod(player, [player, thread] {
        player->shutdown();
        player->moveToThread(nullptr);
        thread->quit();
    });
    // A server that stopped answering could hold the sound thread; the
    // program must still end, so give up waiting after a while and leave
    // the thread behind.
    if (thread->wait(2000)) {
        delete player;
        delete thread;
    }
}

void SinkSoundOutput::play(const QString &filePath)
{
    SoundThreadPlayer *player = m_player;
    QMetaObject::invokeMethod(player, [player, filePath] { player->play(filePath); });
}

void SinkSoundOutput::setDevice(const QAudioDevice &device)
{
    if (device == m_device)
        return;
    m_device = device;
    SoundThreadPlayer *player = m_player;
    QMetaObject::invokeMethod(player, [player, device] { player->setDevice(device); });
}

} // namespace zarandel
