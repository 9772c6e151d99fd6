// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/JigsawBox.h"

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
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace zarandel {

// Builds the Puzzle pieces dialog once: a prompt, six radio options in two columns of three, OK
// and Cancel, and a one-shot timer. Ask starts that timer and shows the dialog centred; the tick
// stops the timer and checks the option for the shared PiecesShown, clamped into 1..6. OK stores
// the checked option, writes the settings, sets OptionsConfirmed, hides and emits answered(true).
// Cancel hides and emits answered(false) and changes nothing.
JigsawBox::JigsawBox(ActivityContext &context) : PausingDialog(context.window, &context.dialogParent), m(context)
{
    setObjectName(QStringLiteral("JigsawBox"));
    setFixedSize(pxSize(4185, 3315));
    setWindowColour(this, QColor(224, 224, 224));

    Label1 = new QLabel(tr("Show how many pieces?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(designFont(QStringLiteral("Verdana"), 14.25));
    Label1->setGeometry(pxRect(0, 120, 4215, 495));

    const std::array<QString, 7> captions{QString(), QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
                                          QStringLiteral(" 4"), QStringLiteral(" 5"), QStringLiteral("6")};
    for (int n = 1; n <= 6; ++n) {
        auto *option = new QRadioButton(captions[std::size_t(n)], this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(n));
        option->setFont(designFont(QStringLiteral("Verdana"), 14.25));
        // Options 1..3 sit in the left column and 4..6 in the right, and (n - 1) % 3 gives the
        // row; for example n = 5 lands at x 2400, top 720 + 600 * 1 = 1320.
        option->setGeometry(pxRect(n <= 3 ? 840 : 2400, 720 + 600 * ((n - 1) % 3), 735, 495));
        Option1[std::size_t(n)] = option;
    }

    auto button = [this](const char *name, const QString &caption, int left) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(designFont(QStringLiteral("Comic Sans MS"), 12));
        b->setGeometry(pxRect(left, 2640, 1215, 495));
        b->setAutoDefault(false);
        return b;
    };
    ComOK = button("ComOK", tr("OK"), 480);
    ComCancel = button("ComCancel", tr("Cancel"), 2400);
    // Return answers as the confirming button does; Tab moves between them.
    ComOK->setDefault(true);
    connect(ComOK, &QPushButton::clicked, this, &JigsawBox::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &JigsawBox::ComCancelClick);

    Timer1 = new Timer(m.clock, QStringLiteral("Timer1"), wait::DialogSetUpMs, this);
    connect(Timer1, &Timer::tick, this, &JigsawBox::timer1Tick);
}

int JigsawBox::optionFor(int piecesShown)
{
    return std::clamp(piecesShown, 1, 6);
}

void JigsawBox::Ask()
{
    // The timer starts before the dialog is shown, so the option is checked only after the dialog
    // is already up.
    Timer1->start();
    showCentredOver(this, &m.dialogParent);
}

void JigsawBox::timer1Tick()
{
    Timer1->stop();
    Option1[std::size_t(optionFor(m.state.PiecesShown))]->setChecked(true);
}

void JigsawBox::ComOKClick()
{
    SharedState &s = m.state;
    // Only options 1..5 are tested, so a checked option 6, or no checked option at all, both give
    // 6.
    int chosen = 6;
    for (int n = 1; n <= 5; ++n) {
        if (Option1[std::size_t(n)]->isChecked()) {
            chosen = n;
            break;
        }
    }
    s.PiecesShown = chosen;
    // The settings are written only after the new count has been stored in the shared state.
    m.window.writeSettings();
    s.OptionsConfirmed = true;
    hide();
    emit answered(true);
}

void JigsawBox::ComCancelClick()
{
    // Cancel leaves PiecesShown and OptionsConfirmed as they were.
    hide();
    emit answered(false);
}

} // namespace zarandel
