#pragma once
// A label (picture or text) that reports clicks and double clicks; the
// screens are made of them and QLabel has no such signals of its own.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace zarandel {

class ClickableLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
        QLabel::mousePressEvent(event);
    }
    // The second press of a double click is the double click, not another
    // click; without a double-click handler it counts as a plain click.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (!onDoubleClick) {
            QLabel::mouseDoubleClickEvent(event);
            return;
        }
        if (event->button() == Qt::LeftButton)
            onDoubleClick();
    }
};

} // namespace zarandel
