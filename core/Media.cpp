#include "core/Media.h"

#include "core/Logging.h"
#include "core/OwnVoices.h"
#include "core/SharedState.h"
#include "platform/SoundOutput.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTiming.h"

#include <QFileInfo>
#include <QImageReader>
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
    if (found) {
        m_output.play(path);
        return;
    }
    // Once a file: a child clicking a silent word again says nothing new.
    if (!m_warnedMissing.contains(path)) {
        m_warnedMissing.insert(path);
        qCWarning(lcSound).noquote() << "not played:" << path + ":"
                                     << (info.exists() ? "the file cannot be read" : "there is no such file");
    }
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

namespace {

const char *const EmptyFrame = "zarandelEmptyFrame";
const char *const OwnFrameStyle = "zarandelOwnFrameStyle";

// Loads a picture; on failure puts which file and why in *why, for the log.
bool loadPixmap(QPixmap &pixmap, const QString &path, QString *why)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        *why = path + QStringLiteral(": ")
               + (QFileInfo::exists(path) ? reader.errorString() : QStringLiteral("there is no such file"));
        return false;
    }
    pixmap = QPixmap::fromImage(image);
    return true;
}

} // namespace

void ShowPicture(QLabel *target, const QPixmap &pixmap)
{
    if (target->property(EmptyFrame).toBool()) {
        target->setFrameStyle(target->property(OwnFrameStyle).toInt());
        target->setProperty(EmptyFrame, false);
    }
    target->setPixmap(pixmap);
}

void ShowEmptyPictureFrame(QLabel *target)
{
    target->clear();
    if (!target->property(EmptyFrame).toBool()) {
        target->setProperty(OwnFrameStyle, target->frameStyle());
        target->setProperty(EmptyFrame, true);
    }
    target->setFrameStyle(QFrame::Box | QFrame::Plain);
}

bool LoadPicture(QLabel *target, const QString &path)
{
    QPixmap pixmap;
    QString why;
    if (!path.isEmpty() && loadPixmap(pixmap, hostPath(path), &why)) {
        ShowPicture(target, pixmap);
        return true;
    }
    if (!path.isEmpty())
        qCWarning(lcPictures).noquote() << "not shown:" << why;
    target->clear();
    return false;
}

bool LoadPictureOrJpg(QLabel *target, const QString &bmpPath)
{
    QPixmap pixmap;
    const QString path = hostPath(bmpPath);
    QString whyBmp, whyJpg;
    if (loadPixmap(pixmap, path, &whyBmp)
        || (path.size() >= 4 && loadPixmap(pixmap, path.chopped(4) + QStringLiteral(".jpg"), &whyJpg))) {
        ShowPicture(target, pixmap);
        return true;
    }
    qCWarning(lcPictures).noquote() << "not shown:" << whyBmp << "and" << whyJpg;
    ShowEmptyPictureFrame(target);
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
