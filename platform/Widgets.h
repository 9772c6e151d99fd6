#pragma once
#include <QColor>
#include <QWidget>

namespace zarandel {

// Fills a window, page or box with a plain colour.
inline void setWindowColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

} // namespace zarandel
