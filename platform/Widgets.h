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

// Shows a dialog centred over its owner window, in front and active.
inline void showCentredOver(QWidget *dialog, const QWidget *owner)
{
    const QPoint centre = owner->frameGeometry().center();
    dialog->move(centre.x() - dialog->frameGeometry().width() / 2, centre.y() - dialog->frameGeometry().height() / 2);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// A title bar with nothing in it. An empty title would not do: the window
// system then shows the program's name instead.
inline void setBlankWindowTitle(QWidget *window)
{
    window->setWindowTitle(QStringLiteral(" "));
}

} // namespace zarandel
