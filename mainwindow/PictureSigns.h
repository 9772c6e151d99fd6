// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signs a child can see on a picture, beside the sounds that say the same:
// a click not taken while a voice plays (three dots in a bubble at the
// corner), a right answer (a green ring and stars bursting out), a wrong
// one (the picture shakes gently). A sign is drawn over the picture and
// lets clicks through; the picture itself never moves, so every placement
// read from it stays true.
#include "mainwindow/Stage.h"

#include <QObject>
#include <optional>

class QLabel;

namespace zarandel {

class Clock;

class PictureSigns : public QObject
{
    Q_OBJECT
public:
    PictureSigns(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

    // Shows `sign` on `picture`, replacing a sign already there.
    void show(QLabel *picture, PictureSign sign);
    // The sign on `picture` now, if any.
    std::optional<PictureSign> shownOn(const QLabel *picture) const;

private:
    Clock &m_clock;
};

} // namespace zarandel
