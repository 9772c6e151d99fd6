#pragma once
// A label (picture or text) that reports clicks and double clicks; the
// screens are made of them and QLabel has no such signals of its own.
//
// A click is a left press and release on the label. A double click is one
// click followed by doubleClicked(), never two clicks: the second press of a
// double click and its release are not another click, so a caption clicked
// twice quickly replays its word once.
#include <QLabel>
#include <QMouseEvent>

namespace zarandel {

class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = true;
        QLabel::mousePressEvent(event);
        // Taken, so the release comes back here on enlarged pages too.
        if (event->button() == Qt::LeftButton)
            event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            m_pressed = false;
        QLabel::mouseReleaseEvent(event);
        if (click)
            emit clicked();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        m_pressed = false;
        if (event->button() == Qt::LeftButton)
            emit doubleClicked();
    }

private:
    bool m_pressed = false;
};

} // namespace zarandel
