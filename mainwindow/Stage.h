// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an activity sees of the window: the pages, the picture labels on
// them and the caption frame, with a few verbs to show a page and to place,
// fill and show the caption. An activity never touches the window itself,
// so its rules can be played on a stage with no window behind it.
#include "mainwindow/Grid.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

class QLabel;

namespace zarandel {

// The size of every page, in twips.
constexpr int PageWidth = 13935;
constexpr int PageHeight = 9999;

// The pages, by number: the scene page under the five activity pages.
enum StagePage : int {
    ScenePage = 0,
    WordsPage = 1,  // Words and Quiz
    PuzzlePage = 2,
    MemoryPage = 3,
    SnapPage = 4,
    SentencesPage = 5,
};

// A sign on a picture, seen beside what is heard: Wait for a click not
// taken while a voice plays, Right and Wrong for an answer.
enum class PictureSign { Wait, Right, Wrong };

class Stage
{
public:
    virtual ~Stage() = default;

    // Shows activity page 1..5 and hides the other four; 0 hides all five.
    virtual void showPage(int page) = 0;
    // The Words and Quiz page: green for the farm, white otherwise, with
    // items 0..count-1 where the grid puts them.
    virtual void showWordsPage(const GridState &grid, int count, bool farm) = 0;

    // Caption: " " + text + " ", the frame as wide as the label.
    virtual void setCaptionText(const QString &text) = 0;
    // The text exactly as given (a prompt carries its own blanks).
    virtual void setCaptionRaw(const QString &text) = 0;
    // The label's colours; an invalid text colour is the window text colour.
    virtual void setCaptionBackground(const QColor &colour) = 0;
    virtual void setCaptionTextColour(const QColor &colour) = 0;
    // Left and top in twips, window coordinates.
    virtual void placeCaption(int leftTwips, int topTwips) = 0;
    // Just above Picture1(index) and centred on it.
    virtual QPoint captionPlaceOverPicture(int index) const = 0;
    virtual void placeCaptionOverPicture(int index) = 0;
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

    // The labels the board games fill and move, made with the pages; a
    // stage with no window behind it leaves them null.
    QLabel *Background_0 = nullptr;
    QLabel *BackGround_1 = nullptr;  // Words and Quiz
    QLabel *Background_2 = nullptr;  // Puzzle
    QLabel *Background_3 = nullptr;  // Memory
    QLabel *Background_4 = nullptr;  // Snap
    QLabel *Background_5 = nullptr;  // Sentences
    std::array<QLabel *, 6> pages() const
    {
        return {Background_0, BackGround_1, Background_2, Background_3, Background_4, Background_5};
    }
    // Item pictures of the Words/Quiz page and of the Puzzle page.
    std::array<QLabel *, 12> Picture1{};
    std::array<QLabel *, 12> PictureBox{};
    // The Memory board: 18 cards and, in the middle, the one larger piece
    // (PictureFrame(18)) that never shows a picture and takes no clicks.
    std::array<QLabel *, 19> PictureFrame{};
    // The Sentences pictures of the question phase, loaded with the topic,
    // and the large picture of the statement phase.
    std::array<QLabel *, 9> SentencePicture{};
    QLabel *SentencePicture12 = nullptr;

    // The caption blinks (two-player Memory's turn, Snap's winner): the
    // next blink shows it when set.
    bool FlashOn = false;
};

} // namespace zarandel
