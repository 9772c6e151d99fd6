// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that stays down while its action runs (record, play). Qt
// tells screen readers that a checkable push button is a check box; this
// one says it is a button that can be pressed, and whether it is down.
#include <QPushButton>

namespace zarandel {

class ToggleKey : public QPushButton
{
    Q_OBJECT
public:
    explicit ToggleKey(QWidget *parent);
};

} // namespace zarandel
