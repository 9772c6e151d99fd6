// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/SnapOptions.h"

#include "core/Durations.h"
#include "core/SharedState.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

namespace zarandel {

namespace {

constexpr int FewestPictures = 4;
constexpr int MostPictures = 9;
constexpr int FastestMs = 1000;
constexpr int SlowestMs = 2500;
// The scroll bar runs from slow on the left to fast on the right, so its
// value is the interval mirrored: 1000 (left) is 2500 ms, 2500 (right) is
// 1000 ms.
constexpr int MirrorMs = FastestMs + SlowestMs;

int scrollValueFor(int intervalMs)
{
    // An interval out of range (a damaged settings file) shows the nearest
    // one the bar can.
    return MirrorMs - std::clamp(intervalMs, FastestMs, SlowestMs);
}

} // namespace

SnapOptions::SnapOptions(ActivityContext &context) : PausingDialog(context.window, &context.dialogParent), m(context)
{
    setObjectName(QStringLiteral("SnapOptions"));
    setFixedSize(pxSize(6840, 2955));
    setWindowColour(this, QColor(224, 224, 224));
    // Every text of the dialog, the frames' titles included, inherits it.
    setFont(designFont(QStringLiteral("Comic Sans MS"), 12));

    auto frame = [this](const char *name, const QString &title, const QRect &place) {
        auto *f = new QGroupBox(title, this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(place);
        return f;
    };
    Frame1 = frame("Frame1", tr("Number of pictures"), pxRect(120, 120, 2535, 1695));
    Frame2 = frame("Frame2", tr("Speed"), pxRect(2760, 120, 3975, 1455));

    // Two columns of three: 4, 5, 6 on the left, 7, 8, 9 on the right.
    for (int k = 0; k < int(Option1.size()); ++k) {
        const int pictures = k + FewestPictures;
        auto *option = new QRadioButton(QString::number(pictures), Frame1);
        option->setObjectName(QStringLiteral("Option1_%1").arg(k));
        option->setGeometry(pxRect(k < 3 ? 120 : 1440, 480 + 360 * (k % 3), 735, 375));
        option->setAccessibleName(tr("%1 pictures").arg(pictures));
        // Toggled rather than clicked: the arrow keys move the choice too.
        connect(option, &QRadioButton::toggled, this, [this, pictures](bool on) {
            if (on)
                m_chosen = pictures;
        });
        Option1[std::size_t(k)] = option;
    }

    auto label = [this](const char *name, const QString &text, const QRect &place, Qt::Alignment align) {
        auto *l = new QLabel(text, Frame2);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setGeometry(place);
        return l;
    };
    Label1 = label("Label1", tr("Slower"), pxRect(120, 390, 1095, 375), Qt::AlignLeft);
    Label2 = label("Label2", tr("Faster"), pxRect(2520, 390, 1335, 375), Qt::AlignRight);

    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(pxRect(120, 960, 3735, 375));
    HScroll1->setRange(FastestMs, SlowestMs);
    HScroll1->setSingleStep(30);
    HScroll1->setPageStep(200);
    HScroll1->setAccessibleName(tr("Speed"));
    // Reachable from the keyboard, as the options and buttons are. A scroll
    // bar's keys run against its value by default (Right lowers it); here
    // Right must go faster, as the bar's own right arrow does.
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false);

    auto button = [this](const char *name, const QString &caption, int left) {
        auto *b = makeCommandButton(this, name, caption, {left, 2160, 1335, 495});
        b->setAutoDefault(false);
        b->setAccessibleName(caption);
        return b;
    };
    Command1 = button("Command1", tr("OK"), 1440);
    Command2 = button("Command2", tr("Cancel"), 3960);
    // Return answers as the confirming button does; Tab moves between them.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &SnapOptions::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &SnapOptions::Command2Click);

    Timer1 = new Timer(m.clock, QStringLiteral("Timer1"), wait::DialogSetUpMs, this);
    connect(Timer1, &Timer::tick, this, &SnapOptions::timer1Tick);
}

void SnapOptions::Ask()
{
    Timer1->start();
    showCentredOver(this, &m.dialogParent);
}

int SnapOptions::optionFor(int pictures) const
{
    // A count out of range (a damaged settings file) takes the nearest one;
    // one the topic has too few items for takes the largest it allows. The
    // options up to 7 are always enabled, so the search always ends.
    int k = std::clamp(pictures, FewestPictures, MostPictures) - FewestPictures;
    while (k > 0 && !Option1[std::size_t(k)]->isEnabled())
        --k;
    return k;
}

void SnapOptions::timer1Tick()
{
    Timer1->stop();
    const SharedState &s = m.state;
    Option1[4]->setEnabled(m.state.SnapChoice8Enabled);
    Option1[5]->setEnabled(m.state.SnapChoice9Enabled);
    HScroll1->setValue(scrollValueFor(s.SnapInterval));
    const int k = optionFor(s.SnapPictures);
    Option1[std::size_t(k)]->setChecked(true);
    // Already checked from the last use signals nothing: set it here too.
    m_chosen = k + FewestPictures;
    Command1->setFocus();
}

void SnapOptions::Command1Click()
{
    // OK within the first 20 ms would otherwise store what the dialog showed
    // the last time it was open.
    if (Timer1->isEnabled())
        timer1Tick();
    SharedState &s = m.state;
    s.SnapInterval = MirrorMs - HScroll1->value();
    s.SavedSnapInterval = s.SnapInterval;
    s.SnapPictures = m_chosen;
    s.SavedSnapPictures = m_chosen;
    s.OptionsConfirmed = true;
    m.window.writeSettings();
    hide();
    emit answered(true);
}

void SnapOptions::Command2Click()
{
    Timer1->stop();
    hide();
    emit answered(false);
}

} // namespace zarandel
