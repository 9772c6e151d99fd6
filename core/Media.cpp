// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Media.h"

#include "core/Logging.h"
#include "core/OwnVoices.h"
#include "core/SharedState.h"
#include "platform/SoundOutput.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTiming.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace zarandel {

QString Media::soundPath(const QString &name, bool *own) const
{
    // An own recording is used whenever pathFor gives a path; an empty one means none, and the
    // pack's file is used.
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
    // Only own recordings add where the voice came from, named or not.
    const QString from = !own ? QString()
                         : m_voiceName.isEmpty() ? QStringLiteral(", own voice")
                                                 : QStringLiteral(", voice ") + m_voiceName;
    qCInfo(lcSound).noquote() << "play" << name << (found ? QStringLiteral("found") + from : QStringLiteral("missing"));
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
    // A divisor below 1 is taken as 1, so no division by zero.
    if (divisor < 1)
        divisor = 1;
    // A very long file would give more milliseconds than an int holds; the wait stops at the int's
    // largest value instead.
    return int(std::min<qint64>(voiceWaitMs(bytes, divisor), std::numeric_limits<int>::max()));
}

int Media::VoiceDelay(const QString &name, int divisor) const
{
    const QFileInfo info(soundPath(name));
    // Timed from the same path PlaySound plays, so an own recording is timed by its own length; a
    // missing file counts as MissingVoiceBytes.
    const qint64 bytes = info.isFile() ? info.size() : MissingVoiceBytes;
    return roundedDelay(bytes, divisor);
}

namespace {

// Set on a label shown as an empty frame, beside OwnFrameStyle, the frame style it had before, so
// ShowPicture can give it back.
const char *const EmptyFrame = "zarandelEmptyFrame";
const char *const OwnFrameStyle = "zarandelOwnFrameStyle";
// The file a loader put in a label and the pixmap it made of it: a label
// showing something else since is not reloaded.
const char *const LoadedPath = "zarandelLoadedPath";
const char *const LoadedKey = "zarandelLoadedKey";

// Set by SetPictureScale and read at each load, so labels already showing a picture keep it until
// ReloadPictures.
double pagesScale = 1.0;

bool wantsLargerPictures()
{
    // Before the application exists, the screen counts as 1; a page scale of 1.5 on a screen of 1
    // still asks for the @2x picture.
    const double screen = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::max(screen, pagesScale) > 1.0;
}

// name.ext -> name@2x.ext, in the same folder.
QString twiceSizePath(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return path + QStringLiteral("@2x");
    return path.chopped(suffix.size() + 1) + QStringLiteral("@2x.") + suffix;
}

// Loads a picture; on failure puts which file and why in *why, for the log.
bool loadPixmap(QPixmap &pixmap, const QString &path, QString *why)
{
    if (wantsLargerPictures()) {
        // No twice-size drawing is no fault: the picture itself is shown.
        const QImage larger = QImageReader(twiceSizePath(path)).read();
        if (!larger.isNull()) {
            pixmap = QPixmap::fromImage(larger);
            // With a ratio of 2 the picture is laid out at half its pixels, the size of the
            // single-size drawing.
            pixmap.setDevicePixelRatio(2.0);
            return true;
        }
    }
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

void rememberLoaded(QLabel *target, const QString &path)
{
    target->setProperty(LoadedPath, path);
    // The cache key tells ReloadPictures later whether the label still shows this pixmap or
    // something set since.
    target->setProperty(LoadedKey, target->pixmap().cacheKey());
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
    // The style is saved only on the first emptying, so emptying twice does not save the Box style
    // as the label's own.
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
    // An empty path clears the label without a warning.
    if (!path.isEmpty() && loadPixmap(pixmap, hostPath(path), &why)) {
        ShowPicture(target, pixmap);
        rememberLoaded(target, hostPath(path));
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
    // "cat.bmp" gives "cat.jpg"; a path of fewer than four characters has no jpg to try.
    const QString jpg = path.size() >= 4 ? path.chopped(4) + QStringLiteral(".jpg") : QString();
    const bool bmp = loadPixmap(pixmap, path, &whyBmp);
    if (bmp || (!jpg.isEmpty() && loadPixmap(pixmap, jpg, &whyJpg))) {
        ShowPicture(target, pixmap);
        // The file actually shown is remembered, so a reload reads the jpg again when the jpg was
        // the one loaded.
        rememberLoaded(target, bmp ? path : jpg);
        return true;
    }
    // When the jpg was never tried, its reason is empty.
    qCWarning(lcPictures).noquote() << "not shown:" << whyBmp << "and" << whyJpg;
    ShowEmptyPictureFrame(target);
    return false;
}

void SetPictureScale(double scale)
{
    pagesScale = scale;
}

void ReloadPictures(QWidget *root)
{
    QList<QLabel *> labels = root->findChildren<QLabel *>();
    // findChildren leaves out root itself, so a root that is a label is added first.
    if (auto *label = qobject_cast<QLabel *>(root))
        labels.prepend(label);
    for (QLabel *label : labels) {
        const QString path = label->property(LoadedPath).toString();
        const QPixmap shown = label->pixmap();
        // Labels no loader filled, empty ones, and ones whose pixmap was changed since the load
        // (another cache key) are left as they are.
        if (path.isEmpty() || shown.isNull() || label->property(LoadedKey).toLongLong() != shown.cacheKey())
            continue;
        QPixmap pixmap;
        QString why;
        // When the reload fails, the label keeps the picture it had.
        if (loadPixmap(pixmap, path, &why)) {
            label->setPixmap(pixmap);
            rememberLoaded(label, path);
        }
    }
}

void ShowPictureOf(QLabel *target, const QLabel *source)
{
    ShowPicture(target, source->pixmap());
    // The target is given the source's path and its own new cache key, so ReloadPictures reloads
    // it as well.
    target->setProperty(LoadedPath, source->property(LoadedPath));
    target->setProperty(LoadedKey, target->pixmap().cacheKey());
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
