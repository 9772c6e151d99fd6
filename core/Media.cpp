#include "core/Media.h"

#include "core/Logging.h"
#include "core/OwnVoices.h"
#include "core/SharedState.h"
#include "platform/SoundOutput.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTiming.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace zarandel {

QString Media::soundPath(const QString &name, bool *own) const
{
    const QString recorded = m_ownVoices ? m_ownVoices->pathFor(name) : QString();
    if (own)
        *own = !recorded.isEmpty();
    return recorded.isEmpty() ? m_state.SoundsFolder + hostPath(name) : recorded;
}

void Media::PlaySound(const QString &name)
{
    bool own = false;
    const QString path = soundPath(name, &own);
    const QFileInfo info(path);
    const bool found = info.isFile() && info.isReadable();
    qCInfo(lcSound).noquote() << "play" << name << (found ? (own ? "found, own voice" : "found") : "missing");
    if (found)
        m_output.play(path);
    else
        m_output.missing(path);
}

void Media::PlayFile(const QString &path)
{
    qCInfo(lcSound).noquote() << "play file" << path;
    m_output.play(path);
}

int Media::roundedDelay(qint64 bytes, int divisor)
{
    if (divisor < 1)
        divisor = 1;
    return int(std::min<qint64>(voiceWaitMs(bytes, divisor), std::numeric_limits<int>::max()));
}

int Media::VoiceDelay(const QString &name, int divisor) const
{
    const QFileInfo info(soundPath(name));
    const qint64 bytes = info.isFile() ? info.size() : MissingVoiceBytes;
    return roundedDelay(bytes, divisor);
}

bool LoadPicture(QLabel *target, const QString &path)
{
    QPixmap pixmap;
    if (!path.isEmpty() && pixmap.load(hostPath(path))) {
        target->setPixmap(pixmap);
        return true;
    }
    target->clear();
    return false;
}

bool LoadPictureOrJpg(QLabel *target, const QString &bmpPath)
{
    QPixmap pixmap;
    const QString path = hostPath(bmpPath);
    if (pixmap.load(path) || (path.size() >= 4 && pixmap.load(path.chopped(4) + QStringLiteral(".jpg")))) {
        target->setPixmap(pixmap);
        return true;
    }
    target->clear();
    return false;
}

void SetTopmost(QWidget *window)
{
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Changing a flag hides a shown window; show it again where it was.
    if (visible)
        window->show();
}

} // namespace zarandel
