// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QColor>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace zarandel {

// Fills a window, page or box with a plain colour.
inline void setWindowColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// The cyan command buttons of our windows (OK, Cancel, Close, ...), placed
// in twips on their parent.
inline QPushButton *makeCommandButton(QWidget *parent, const char *name, const QString &caption, const QRect &twips)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    b->setFont(designFont(QStringLiteral("Comic Sans MS"), 12));
    b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(0,192,192); border: 1px solid #404040; }"
                                    "QPushButton:disabled { color: #707070; }"));
    return b;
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

// Our dialogs: a border and nothing in it, no title text and no buttons.
inline constexpr Qt::WindowFlags ButtonsOnlyDialog = Qt::Dialog | Qt::CustomizeWindowHint;

// A small tool window with a close button only. Qt asks for no minimise or
// maximise through the Motif hints, but some window managers (openbox) add
// them to any utility window; a toolbar window gets neither. Qt reads the
// X window type only as it makes the native window, so that is made again.
// Call from the window's setVisible(true): made earlier, while the main
// window has no native window yet, it would make that one too soon.
inline void keepOnlyTheCloseButton(QWidget *toolWindow)
{
    static const char *const WindowType = "_q_xcb_wm_window_type";
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (toolWindow->windowHandle() && toolWindow->windowHandle()->property(WindowType).isValid())
        return;
    // A native window made on purpose would otherwise turn its siblings, the
    // main window's menu bar and page, into native windows of their own.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    toolWindow->winId();
    QWindow *native = toolWindow->windowHandle();
    native->setProperty(WindowType, 0x8);  // Qt's xcb window type "Toolbar"
    native->destroy();
}

} // namespace zarandel
