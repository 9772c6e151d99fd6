// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Puzzle.h"

#include "activities/ActivityList.h"
#include "activities/JigsawBox.h"
#include "activities/JigsawPieces.h"
#include "activities/Room.h"
#include "activities/TopicLoadPlan.h"
#include "activities/Words.h"
#include "core/Media.h"
#include "core/Logging.h"
#include "core/SharedState.h"
#include "mainwindow/Grid.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "rules/TopicNames.h"

#include <QAction>

#include <QLabel>
#include <algorithm>

namespace zarandel {

namespace {
// Creates MaxItems picture boxes of 3750 by 2730 twips, hidden until SetUpJigsaws moves and shows
// the ones the topic uses; a box the room does not add is skipped.
void buildBoxes(Room &room)
{
    for (int i = 0; i < MaxItems; ++i)
        if (QLabel *box = room.addPicture(QStringLiteral("PictureBox"), 3750, 2730))
            box->hide();
}
} // namespace

Puzzle::Puzzle(ActivityContext &context, ActivityServices &services)
    : Activity(context, services.kind, &services.room(QStringLiteral("Background_2"), QColor(192, 192, 192), false, buildBoxes)),
      m_pictures(Words::pictureRoom(services)), m_questions(context, *this, services.praise), m_box(new JigsawBox(context))
{
    // Runs only when the room has a background. Piece k of box i goes to entry 12 * i + k, so
    // piece 5 of box 2 is entry 29. Each piece gets a cover and a hidden outline, so every piece
    // starts covered.
    for (int i = 0; i < MaxItems && room()->background(); ++i) {
        for (int k = 0; k < JigsawPieceCount; ++k) {
            const int j = 12 * i + k;
            auto *coverImage = new JigsawImage(JigsawImage::Cover, k, room()->pictures[std::size_t(i)]);
            coverImage->setObjectName(QStringLiteral("Cover_%1").arg(j));
            auto *piece = new JigsawImage(JigsawImage::Outline, k, room()->pictures[std::size_t(i)]);
            piece->setObjectName(QStringLiteral("Piece_%1").arg(j));
            piece->hide();
            Cover[std::size_t(j)] = coverImage;
            Piece[std::size_t(j)] = piece;
        }
    }
}

Puzzle::~Puzzle() = default;

QLabel *Puzzle::answerPicture(int k) const
{
    return room()->pictures[std::size_t(k)];
}

void Puzzle::topicLoaded()
{
    const SharedState &s = m.state;
    const TopicLoadPlan plan = planTopicLoad(s.ItemCount, s.SentenceCount, s.TopicCode);
    room()->fitPictures(plan.ShownBoxes, plan.PictureBoxWidth, [this, &s](int i, QLabel &box) {
        // A picture that cannot be shown leaves its box framed and empty:
        // the word stays there to be found and clicked.
        const QLabel *picture = m_pictures.pictures[std::size_t(i)];
        if (picture->pixmap().isNull())
            ShowEmptyPictureFrame(&box);
        else
            ShowPictureOf(&box, picture);
        // The box's accessible name is the item's word, whether or not a picture could be shown.
        box.setAccessibleName(s.WordCaption[std::size_t(i)]);
    });
}

void Puzzle::uncover(int j)
{
    // A hidden cover is how the rest of this class tells that a piece is in place: SetUpJigsaws
    // and BoxClick test Cover(j)->isHidden().
    Cover[std::size_t(j)]->hide();
    Piece[std::size_t(j)]->show();
}

void Puzzle::cover(int j)
{
    Cover[std::size_t(j)]->show();
    Piece[std::size_t(j)]->hide();
}

bool Puzzle::pieceMayStartUncovered(int k, int itemCount)
{
    // For example, piece 3 may start uncovered with nine items but not with ten; pieces 5 and 6
    // never may.
    if (k == 5 || k == 6)
        return false;
    return !((k == 3 || k == 7 || k == 11) && itemCount > 9);
}

int Puzzle::startingPieces(int piecesShown, int itemCount)
{
    // An edited settings file may hold any number: never ask for more pieces
    // than may start uncovered (the draw below would never end), nor fewer
    // than none.
    int allowed = 0;
    // With twelve pieces and at most nine items, ten may start uncovered, and with more than nine,
    // seven. So the cap is six either way: a setting of 9 gives 6, and -2 gives 0.
    for (int k = 0; k < JigsawPieceCount; ++k)
        allowed += pieceMayStartUncovered(k, itemCount) ? 1 : 0;
    return std::clamp(piecesShown, 0, std::min(6, allowed));
}

void Puzzle::tick(StepTimer timer)
{
    if (timer == StepTimer::TimerJigsaw)
        jigsawTick();
    else
        m_questions.tick(timer);
}

QString Puzzle::promptPhrase(int k) const
{
    // An out-of-range k reads the first or the last phrase instead of going outside the array.
    return m.state.FindPhrase[std::size_t(std::clamp(k, 0, MaxItems - 1))];
}

QChar Puzzle::promptSeries() const
{
    return puzzlePromptSeries(m.state.TopicCode);
}

QChar Puzzle::nameSeries() const
{
    return puzzleNameSeries(m.state.TopicCode);
}

void Puzzle::itemFound(int k)
{
    if (k >= 0 && k < MaxItems)
        PuzzleSolved[std::size_t(k)] = true;
}

void Puzzle::StartPuzzle()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    m.stage.setCaptionBackground(QColor(255, 255, 224));
    m.stage.showPage(page());
    m.window.setPlayersEnabled(false);
    // All 144 entries are covered, including those of boxes this topic leaves hidden, so nothing
    // from an earlier game stays in place.
    for (int j = 0; j < 144; ++j)
        cover(j);
    SetUpJigsaws();
    m_questions.NewQuestionOrder(s.ItemCount);
    PuzzleSolved.fill(false);
    s.InputReady = false;
    m_questions.AskFirstQuestionSoon();
}

void Puzzle::SetUpJigsaws()
{
    const SharedState &s = m.state;
    const int count = std::clamp(s.ItemCount, 0, MaxItems);
    // Always random cells, whatever Shuffle says.
    drawOrder(m.random, count, m.grid.GridOrder.data());
    for (int i = 0; i < count; ++i) {
        const int cell = m.grid.GridOrder[std::size_t(i)];
        // GridCell is called for each cell before that cell's CellLeft and CellTop are read.
        GridCell(m.grid, count, cell);
        QLabel *box = room()->pictures[std::size_t(i)];
        box->move(px(m.grid.CellLeft[std::size_t(cell)]), px(m.grid.CellTop[std::size_t(cell)]));
        box->show();
    }
    qCInfo(lcActivity) << "puzzle cells" << QList<int>(m.grid.GridOrder.begin(), m.grid.GridOrder.begin() + count);
    const int pieces = startingPieces(s.PiecesShown, count);
    if (pieces <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        for (int n = 0; n < pieces; ++n) {
            int k = 0;
            // Redraws until it finds a piece that may start uncovered and is still covered.
            // Because startingPieces keeps the count at or below the allowed pieces, each box ends
            // with exactly that many different pieces in place.
            do
                k = m.random.below(JigsawPieceCount);
            while (!pieceMayStartUncovered(k, count) || Cover[std::size_t(12 * i + k)]->isHidden());
            uncover(12 * i + k);
        }
    }
}

void Puzzle::BoxClick(int b)
{
    if (b < 0 || b >= MaxItems)
        return;
    // A click is ignored while a reveal runs or while a wrong pick is still being named, so one
    // answer is judged at a time.
    if (m.timers.TimerJigsaw->isEnabled() || m.timers.TimerDelay2->isEnabled() || m.timers.SoundTimer1->isEnabled())
        return;
    SharedState &s = m.state;
    // LastPicture is recorded even when the click goes on to be ignored below, and jigsawTick
    // reveals the pieces of LastPicture.
    m.LastPicture = b;
    if (!s.InputReady || PuzzleSolved[std::size_t(b)])
        return;
    s.InputReady = false;
    m_questions.ChosenItem = b;
    // Records which pieces were in place before the reveal, so ReCover can restore exactly this
    // state after a wrong answer.
    for (int k = 0; k < JigsawPieceCount; ++k)
        WasUncovered[std::size_t(k)] = Cover[std::size_t(12 * b + k)]->isHidden();
    RevealStep = 0;
    m.timers.TimerJigsaw->start();
}

void Puzzle::jigsawTick()
{
    // Each tick uncovers piece RevealStep, from 0 to JigsawPieceCount - 1, including pieces
    // already in place. The tick after the last piece stops the timer and has the answer judged.
    if (RevealStep >= JigsawPieceCount) {
        m.timers.TimerJigsaw->stop();
        m_questions.CheckAnswer();
        return;
    }
    uncover(12 * std::clamp(m.LastPicture, 0, MaxItems - 1) + RevealStep);
    ++RevealStep;
}

void Puzzle::ReCover()
{
    const int b = std::clamp(m_questions.ChosenItem, 0, MaxItems - 1);
    // Only pieces that were covered before the reveal are covered again. ReCover runs just before
    // the same item is asked again.
    for (int k = 0; k < JigsawPieceCount; ++k)
        if (!WasUncovered[std::size_t(k)])
            cover(12 * b + k);
}

void Puzzle::OptionsCommand()
{
    // Opening "Options" paused every step; the dialog takes them over and
    // gives them back on Cancel.
    m_box->pauseGame();
    m.stage.setCaptionBackground(QColor(255, 255, 224));
    m.state.OptionsConfirmed = false;
    m_box->askFor(this, &Puzzle::optionsAnswered);
}

void Puzzle::optionsAnswered(bool confirmed)
{
    // The puzzle restarts only if the dialog was confirmed and the Puzzle is still the current
    // activity; otherwise the paused steps are handed back.
    if (confirmed && m.state.Activity == kind())
        StartPuzzle();
    else
        m_box->giveGameBack();
}

} // namespace zarandel
