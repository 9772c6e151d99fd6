// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window shown for two seconds at start-up: the splash picture
// with the program's name and a rights line in white bands over it.
#include <QWidget>

class QLabel;

namespace zarandel {

class Clock;
class Timer;

class StartWindow : public QWidget
{
    Q_OBJECT
public:
    StartWindow(Clock &clock, const QString &picturesFolder, QWidget *parent = nullptr);

    Timer *Timer1;  // 2000 ms: ends the splash
    QLabel *Picture;
    QLabel *Title;
    QLabel *Rights;

    static constexpr int SideTwips = 6525;

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_painted = false;
};

} // namespace zarandel
