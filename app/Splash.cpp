// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Splash.h"

#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QLabel>

namespace zarandel {

namespace {
// A band spans the splash's full width at the given top and height; plain text keeps its text from
// being read as markup.
QLabel *whiteBand(QWidget *parent, const char *name, const QString &text, const QFont &font, int topTwips,
                  int heightTwips)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; }"));
    label->setGeometry(0, px(topTwips), px(StartWindow::SideTwips), px(heightTwips));
    return label;
}
} // namespace

StartWindow::StartWindow(Clock &clock, const QString &picturesFolder, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Start"));
    setFixedSize(px(SideTwips), px(SideTwips));
    // The selector names the window itself, so the child labels keep their own backgrounds.
    setStyleSheet(QStringLiteral("#Start { background: white; }"));

    // The picture fills the window from its top-left corner; the bands, made after it, stack above
    // it.
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("SplashPicture"));
    Picture->setGeometry(rect());
    Picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoadPicture(Picture, picturesFolder + QStringLiteral("splash.jpg"));

    Title = whiteBand(this, "SplashTitle", QStringLiteral("ZARANDEL"),
                      designFont(QStringLiteral("Comic Sans MS"), 36), 1800, 975);
    Rights = whiteBand(this, "SplashRights", tr("\u00A9 2026 The Zarandel team. Free to share and enjoy."),
                       designFont(QStringLiteral("Verdana"), 9.75), 6210, 300);

    // Timer1 is only made here: Startup starts it, and its tick ends the splash.
    Timer1 = new Timer(clock, QStringLiteral("Timer1"), wait::SplashMs, this);
}

void StartWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Only the first paint emits painted, so the sound channel and the main window, both queued on
    // it, are set off once however often the splash repaints.
    if (!m_painted) {
        m_painted = true;
        // The start-up benchmark times the program up to this line.
        qCInfo(lcStartup) << "splash painted";
        emit painted();
    }
}

} // namespace zarandel
