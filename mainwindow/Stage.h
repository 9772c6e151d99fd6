// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an activity sees of the window: the scene page, the pages the
// activities add and build on, and the caption frame, with a few verbs to
// show a page and to place, fill and show the caption. An activity never
// touches the window itself, so its rules can be played on a stage with no
// window behind it. The stage knows which page is on screen, never whose.
#include "mainwindow/Grid.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace zarandel {

// The size of every page, in twips.
constexpr int PageWidth = 13935;
constexpr int PageHeight = 9999;

// The pages, by number: the scene page under the activities' pages, which
// are numbered from 1 in the order they were added.
constexpr int ScenePage = 0;

// A sign on a picture, seen beside what is heard: Wait for a click not
// taken while a voice plays, Right and Wrong for an answer.
enum class PictureSign { Wait, Right, Wrong };

class Stage
{
public:
    virtual ~Stage() = default;

    // A page of its own for an activity, of the full size, hidden, above
    // those added before; returns its number. A stage with no window behind
    // it numbers the page and makes no widget.
    virtual int addPage(const QString &objectName, const QColor &background) = 0;
    // The page's label, where its widgets go; null on a stage with no window.
    virtual QLabel *page(int number) const { Q_UNUSED(number); return nullptr; }
    // The button that opens the voice recorder, on the given page; every
    // such button is shown and hidden together. Null with no window.
    virtual QPushButton *addRecorderButton(int page) { Q_UNUSED(page); return nullptr; }
    // Shows an activity's page and hides the others; 0 hides them all.
    virtual void showPage(int page) = 0;
    // A page of a grid of pictures in the given colour, with pictures
    // 0..count-1 where the grid puts them.
    virtual void showGridPage(int page, const QColor &background, const std::vector<QLabel *> &pictures,
                              const GridState &grid, int count) = 0;

    // Caption: " " + text + " ", the frame as wide as the label.
    virtual void setCaptionText(const QString &text) = 0;
    // The text exactly as given (a prompt carries its own blanks).
    virtual void setCaptionRaw(const QString &text) = 0;
    // The label's colours; an invalid text colour is the window text colour.
    virtual void setCaptionBackground(const QColor &colour) = 0;
    virtual void setCaptionTextColour(const QColor &colour) = 0;
    // Left and top in twips, window coordinates.
    virtual void placeCaption(int leftTwips, int topTwips) = 0;
    // Just above a picture of a page and centred on it.
    virtual QPoint captionPlaceOver(const QLabel &picture) const = 0;
    virtual void placeCaptionOver(const QLabel &picture) = 0;
    // Centred across the window, `rise` twips above the bottom of the page,
    // moved `shift` twips to the right; without a rise the top stays.
    virtual void placeCaptionAbovePageBottom(int page, std::optional<int> rise, int shift = 0) = 0;
    // Only the top, `rise` twips above the bottom of the page; the left stays.
    virtual void raiseCaptionAbovePageBottom(int page, int rise) = 0;
    virtual void setCaptionVisible(bool visible) = 0;
    virtual bool captionVisible() const = 0;
    virtual int captionWidthTwips() const = 0;
    // Shown when the learner has Captions on.
    virtual void showCaptionIfOn() = 0;
    void showCaption() { setCaptionVisible(true); }
    void hideCaption() { setCaptionVisible(false); }
    // Neither maximised nor minimised: the caption keeps off the window's edges.
    virtual bool windowNormal() const = 0;
    virtual void showSign(QLabel *picture, PictureSign sign) = 0;

    // The scene page, under every other page.
    QLabel *Background_0 = nullptr;

    // The caption blinks (whose turn it is, who won): the next blink shows
    // it when set.
    bool FlashOn = false;
};

} // namespace zarandel
