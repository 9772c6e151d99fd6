// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog of ours that only its own buttons close: Escape and the window
// manager's close are refused, so a child cannot lose a question or a choice
// by accident. It has no title text or title-bar buttons, and is shown
// application-modal without a nested event loop: whoever asked goes on when
// the dialog reports its answer.
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QDialog>

namespace zarandel {

class ButtonDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ButtonDialog(QWidget *owner) : QDialog(owner, ButtonsOnlyDialog)
    {
        setWindowModality(Qt::ApplicationModal);
        setBlankWindowTitle(this);
    }

    // Fills itself and shows.
    virtual void Ask() = 0;
    // Asks; the answer goes to `receiver` alone, once, so whoever asked
    // next never hears an earlier question's answer.
    template<class Receiver, class Slot> void askFor(const Receiver *receiver, Slot slot)
    {
        connect(this, &ButtonDialog::answered, receiver, slot, Qt::SingleShotConnection);
        Ask();
    }

signals:
    // Hidden by its confirming button (true) or by its cancelling one.
    void answered(bool confirmed);

protected:
    void reject() override {}
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace zarandel
