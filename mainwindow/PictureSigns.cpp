// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/PictureSigns.h"

#include "core/Durations.h"
#include "platform/Timer.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace zarandel {

namespace {

int lengthOf(PictureSign sign)
{
    switch (sign) {
    case PictureSign::Wait: return wait::WaitSignMs;
    case PictureSign::Right: return wait::RightSignMs;
    case PictureSign::Wrong: return wait::WrongSignMs;
    }
    // Reached only for a value outside the three signs.
    return 0;
}

// Drawn over one picture, in its page, for as long as its sign lasts.
class SignOverlay : public QWidget
{
public:
    // The overlay is a sibling of the picture on the same page, raised above it; that is how
    // signsOn finds it among the page's children.
    SignOverlay(Clock &clock, QLabel &picture, PictureSign sign)
        : QWidget(picture.parentWidget()), m_picture(&picture), m_sign(sign), m_length(lengthOf(sign))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_DeleteOnClose);
        setFocusPolicy(Qt::NoFocus);
        // Around the picture: room for the ring and the stars.
        setGeometry(picture.geometry().adjusted(-Margin, -Margin, Margin, Margin));
        // Only the shake needs a copy of the picture; the other signs leave the picture showing
        // through and draw only their marks.
        if (sign == PictureSign::Wrong)
            m_face = picture.grab();
        m_frames = new Timer(clock, QStringLiteral("SignFrame"), wait::SignFrameMs, this);
        connect(m_frames, &Timer::tick, this, &SignOverlay::nextFrame);
        m_frames->start();
        setObjectName(QStringLiteral("PictureSign"));
        QWidget::show();
        raise();
    }
    PictureSign sign() const { return m_sign; }
    const QLabel *picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A 1000 ms sign after 250 ms gives t = 0.25, and qMin holds t at 1 should a frame run
        // past the end.
        const qreal t = qMin(1.0, qreal(m_elapsed) / m_length);  // 0 .. 1 through the sign
        // The overlay's rect shrunk by the margin again is exactly the picture's place.
        const QRect face = rect().adjusted(Margin, Margin, -Margin, -Margin);
        switch (m_sign) {
        case PictureSign::Wait: paintWait(p, face, t); break;
        case PictureSign::Right: paintRight(p, face, t); break;
        case PictureSign::Wrong: paintWrong(p, face, t); break;
        }
    }

private:
    static constexpr int Margin = 12;

    void nextFrame()
    {
        m_elapsed += wait::SignFrameMs;
        // The sign ends at its length, or early when the picture is deleted (the QPointer turns
        // null) or hidden, for example by a page change.
        if (m_elapsed >= m_length || !m_picture || !m_picture->isVisible()) {
            m_frames->stop();
            // It is hidden at once, not only on deletion later, so signsOn and shownOn stop seeing
            // it now.
            hide();
            deleteLater();
            return;
        }
        update();
    }

    // Three dots in a white bubble at the top right: "wait, listen".
    static void paintWait(QPainter &p, const QRect &face, qreal t)
    {
        // Full opacity for 70% of the sign, then a linear fade: t = 0.85 gives 0.5.
        const qreal fade = t < 0.7 ? 1.0 : (1.0 - t) / 0.3;
        p.setOpacity(fade);
        const QRectF bubble(face.right() - 52, face.top() + 6, 46, 30);
        p.setPen(QPen(QColor(80, 80, 80), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(bubble, 14, 14);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            // The dots light one after another, as a voice goes on.
            const bool lit = int(t * 9) % 3 == i;
            p.setBrush(lit ? QColor(40, 40, 40) : QColor(150, 150, 150));
            p.drawEllipse(QPointF(bubble.left() + 11 + i * 12, bubble.center().y()), 4.5, 4.5);
        }
    }

    // A green ring around the picture and eight stars flying out.
    static void paintRight(QPainter &p, const QRect &face, qreal t)
    {
        const qreal fade = t < 0.6 ? 1.0 : (1.0 - t) / 0.4;
        p.setOpacity(fade);
        p.setPen(QPen(QColor(30, 170, 60), 7));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(face).adjusted(-3, -3, 3, 3), 10, 10);
        const QPointF centre = QRectF(face).center();
        // Stars start at 45% of half the shorter side plus the margin and reach 100% at the end.
        const qreal reach = (qMin(face.width(), face.height()) / 2.0 + Margin) * (0.45 + 0.55 * t);
        p.setPen(QPen(QColor(200, 140, 0), 1.5));
        p.setBrush(QColor(255, 205, 40));
        for (int i = 0; i < 8; ++i) {
            const qreal angle = i * M_PI / 4 + M_PI / 8;
            // x is stretched by width / height, so the stars spread on an ellipse of the picture's
            // shape.
            const QPointF at = centre + QPointF(qCos(angle) * reach * face.width() / face.height(), qSin(angle) * reach);
            p.drawPath(star(at, 9));
        }
    }

    // The picture, moved side to side a few pixels and back at rest.
    void paintWrong(QPainter &p, const QRect &face, qreal t) const
    {
        // sin(4πt) swings twice over the sign and (1 - t) shrinks the swing from 9 pixels to none,
        // so the copy comes to rest in the picture's own place.
        const qreal dx = 9.0 * qSin(t * 4 * M_PI) * (1.0 - t);
        // The window colour covers the real picture underneath, so only the moving copy is seen.
        p.fillRect(face, parentWidget()->palette().color(QPalette::Window));
        p.drawPixmap(QPointF(face.left() + dx, face.top()), m_face);
    }

    static QPainterPath star(QPointF at, qreal r)
    {
        QPainterPath path;
        // Ten points, alternating the full radius and 0.45 of it, π/5 apart starting straight up,
        // make a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? r * 0.45 : r;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point = at + QPointF(qCos(angle) * radius, qSin(angle) * radius);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        return path;
    }

    QPointer<QLabel> m_picture;
    PictureSign m_sign;
    int m_length;
    int m_elapsed = 0;
    QPixmap m_face;
    Timer *m_frames = nullptr;
};

// The signs now over pictures of `page`.
QList<SignOverlay *> signsOn(const QWidget *page)
{
    QList<SignOverlay *> found;
    // Only direct children of the page that are still visible count; those hidden on their way out
    // are skipped.
    for (QObject *child : page->children())
        if (auto *overlay = dynamic_cast<SignOverlay *>(child); overlay && overlay->isVisible())
            found << overlay;
    return found;
}

} // namespace

void PictureSigns::show(QLabel *picture, PictureSign sign)
{
    // Nothing is shown for a null, parentless or hidden picture.
    if (!picture || !picture->parentWidget() || !picture->isVisible())
        return;
    // Only a sign on this same picture is replaced; signs on other pictures of the page go on.
    for (SignOverlay *old : signsOn(picture->parentWidget()))
        if (old->picture() == picture) {
            old->hide();
            old->deleteLater();
        }
    // The pointer is not kept: the page owns the overlay, and the overlay deletes itself when it
    // ends.
    new SignOverlay(m_clock, *picture, sign);
}

std::optional<PictureSign> PictureSigns::shownOn(const QLabel *picture) const
{
    if (!picture || !picture->parentWidget())
        return std::nullopt;
    for (const SignOverlay *overlay : signsOn(picture->parentWidget()))
        if (overlay->picture() == picture)
            return overlay->sign();
    return std::nullopt;
}

} // namespace zarandel
