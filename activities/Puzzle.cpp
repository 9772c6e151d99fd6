#include "activities/Puzzle.h"

#include "activities/JigsawBox.h"
#include "activities/JigsawPieces.h"
#include "activities/Quiz.h"
#include "app/Logging.h"
#include "app/SharedState.h"
#include "mainwindow/Grid.h"
#include "mainwindow/MainForm.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

namespace {
constexpr int FirstQuestionPauseMs = 750;
}

Puzzle::Puzzle(MainForm &form, Quiz &quiz) : m(form), m_quiz(quiz), m_box(new JigsawBox(form))
{
    for (int i = 0; i < MaxItems; ++i) {
        for (int k = 0; k < JigsawPieceCount; ++k) {
            const int j = 12 * i + k;
            auto *cover = new JigsawImage(JigsawImage::Cover, k, m.PictureBox[i]);
            cover->setObjectName(QStringLiteral("Cover_%1").arg(j));
            auto *piece = new JigsawImage(JigsawImage::Outline, k, m.PictureBox[i]);
            piece->setObjectName(QStringLiteral("Piece_%1").arg(j));
            piece->hide();
            Cover[std::size_t(j)] = cover;
            Piece[std::size_t(j)] = piece;
        }
    }
    connect(m.TimerJigsaw, &Timer::tick, this, &Puzzle::jigsawTick);
    connect(m_box, &JigsawBox::answered, this, &Puzzle::optionsAnswered);
    m_quiz.hooks.itemFound = [this](int item) {
        if (item >= 0 && item < MaxItems)
            PuzzleSolved[std::size_t(item)] = true;
    };
    m_quiz.hooks.beforeAskAgain = [this] { ReCover(); };
}

Puzzle::~Puzzle() = default;

void Puzzle::uncover(int j)
{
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
    for (int k = 0; k < JigsawPieceCount; ++k)
        allowed += pieceMayStartUncovered(k, itemCount) ? 1 : 0;
    return std::clamp(piecesShown, 0, std::min(6, allowed));
}

void Puzzle::StartPuzzle()
{
    SharedState &s = m.state();
    m.BeginActivity(PuzzleActivity);
    m.Label->setStyleSheet(Quiz::captionStyle());
    m.ShowPage(2);
    m.mnuPlayers->setEnabled(false);
    if (m.hooks.hideRecorder)
        m.hooks.hideRecorder();
    for (int j = 0; j < 144; ++j)
        cover(j);
    SetUpJigsaws();
    const int count = std::clamp(s.ItemCount, 0, MaxItems);
    m_quiz.NewQuestionOrder(count);
    PuzzleSolved.fill(false);
    m.QuestionNumber = 0;
    s.InputReady = false;
    m.TimerPause->setInterval(FirstQuestionPauseMs);
    m.TimerPause->start();
}

void Puzzle::SetUpJigsaws()
{
    const SharedState &s = m.state();
    const int count = std::clamp(s.ItemCount, 0, MaxItems);
    // Always random cells, whatever Shuffle says.
    drawOrder(m.random(), count, m.grid.GridOrder.data());
    for (int i = 0; i < count; ++i) {
        const int cell = m.grid.GridOrder[std::size_t(i)];
        GridCell(m.grid, count, cell);
        m.PictureBox[i]->move(px(m.grid.CellLeft[std::size_t(cell)]), px(m.grid.CellTop[std::size_t(cell)]));
        m.PictureBox[i]->show();
    }
    qCInfo(lcActivity) << "puzzle cells" << QList<int>(m.grid.GridOrder.begin(), m.grid.GridOrder.begin() + count);
    const int pieces = startingPieces(s.PiecesShown, count);
    if (pieces <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        for (int n = 0; n < pieces; ++n) {
            int k = 0;
            do
                k = m.random().below(JigsawPieceCount);
            while (!pieceMayStartUncovered(k, count) || Cover[std::size_t(12 * i + k)]->isHidden());
            uncover(12 * i + k);
        }
    }
}

void Puzzle::BoxClick(int b)
{
    if (b < 0 || b >= MaxItems)
        return;
    if (m.TimerJigsaw->isEnabled() || m.TimerDelay2->isEnabled() || m.SoundTimer1->isEnabled())
        return;
    SharedState &s = m.state();
    m.LastPicture = b;
    if (!s.InputReady || PuzzleSolved[std::size_t(b)])
        return;
    s.InputReady = false;
    m_quiz.ChosenItem = b;
    for (int k = 0; k < JigsawPieceCount; ++k)
        WasUncovered[std::size_t(k)] = Cover[std::size_t(12 * b + k)]->isHidden();
    RevealStep = 0;
    m.TimerJigsaw->start();
}

void Puzzle::jigsawTick()
{
    if (RevealStep >= JigsawPieceCount) {
        m.TimerJigsaw->stop();
        m_quiz.CheckAnswer();
        return;
    }
    uncover(12 * std::clamp(m.LastPicture, 0, MaxItems - 1) + RevealStep);
    ++RevealStep;
}

void Puzzle::ReCover()
{
    const int b = std::clamp(m_quiz.ChosenItem, 0, MaxItems - 1);
    for (int k = 0; k < JigsawPieceCount; ++k)
        if (!WasUncovered[std::size_t(k)])
            cover(12 * b + k);
}

void Puzzle::OptionsCommand()
{
    SharedState &s = m.state();
    const std::array<Timer *, 6> paused{m.TimerDelay2, m.TimerJigsaw, m.TimerContinue,
                                        m.SoundTimer1, m.TimerDelay1, m.TimerPause};
    // Opening the "Options" menu has already stopped the timers; what ran
    // then is what the game needs back after Cancel.
    for (std::size_t i = 0; i < paused.size(); ++i)
        s.PausedTimers[i] = paused[i]->isEnabled() || m.OptionsMenuTimers[i];
    m.OptionsMenuTimers.fill(false);
    m.StopAllTimers();
    m.Label->setStyleSheet(Quiz::captionStyle());
    s.OptionsConfirmed = false;
    m_box->Ask();
}

void Puzzle::optionsAnswered()
{
    if (m.state().Activity == PuzzleActivity && m.state().OptionsConfirmed)
        StartPuzzle();
    if (m.hooks.hideRecorder)
        m.hooks.hideRecorder();
}

} // namespace zarandel
