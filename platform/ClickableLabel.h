// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label (picture or text) that reports clicks and double clicks; the
// screens are made of them and QLabel has no such signals of its own.
//
// A click is a left press and release on the label. A double click is one
// click followed by doubleClicked(), never two clicks: the second press of a
// double click and its release are not another click, so a caption clicked
// twice quickly replays its word once.
//
// A label made reachable by the keyboard takes the focus from Tab and the
// arrow keys (moving to the nearest reachable label beside it), shows it as
// a ring, and clicks on Space or Return: a held key clicks once.
#include "platform/ArrowNeighbour.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zarandel {

class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setKeyboardReachable(bool reachable) { setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus); }
    bool keyboardReachable() const { return focusPolicy() == Qt::TabFocus; }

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

    void keyPressEvent(QKeyEvent *event) override
    {
        if (!keyboardReachable() || (event->modifiers() & ~Qt::KeypadModifier)) {
            QLabel::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat())
                emit clicked();
            event->accept();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (ClickableLabel *next = neighbour(event->key())) {
                next->setFocus(Qt::TabFocusReason);
                event->accept();
                return;
            }
            break;
        default:
            break;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus() || !keyboardReachable())
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 128, 0), FocusRingWidth));
        const int inset = FocusRingWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QLabel::focusOutEvent(event);
        update();
    }

private:
    static constexpr int FocusRingWidth = 5;

    ClickableLabel *neighbour(int arrowKey) const
    {
        QList<ClickableLabel *> candidates;
        QList<QRect> places;
        for (ClickableLabel *other : parentWidget()->findChildren<ClickableLabel *>(Qt::FindDirectChildrenOnly))
            if (other != this && other->keyboardReachable() && other->isVisible() && other->isEnabled()) {
                candidates << other;
                places << other->geometry();
            }
        const int at = arrowNeighbour(geometry(), places, arrowKey);
        return at < 0 ? nullptr : candidates.at(at);
    }

    bool m_pressed = false;
};

} // namespace zarandel
