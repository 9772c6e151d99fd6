// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Puzzle: a harder Quiz on the jigsaw page. Every picture is cut into
// twelve pieces of which only a few are in place; a chosen picture's pieces
// fall into place one by one before the answer is judged. A found picture
// stays whole; a wrong one is covered again exactly as it was.
#include "activities/Activity.h"
#include "activities/Questions.h"
#include "mainwindow/Stage.h"

#include <array>

namespace zarandel {

class ActivityServices;
class JigsawBox;
class JigsawImage;
class Puzzle : public Activity, private QuestionClient
{
    Q_OBJECT
public:
    Puzzle(ActivityContext &context, ActivityServices &services);
    ~Puzzle() override;

    void start() override { StartPuzzle(); }
    void topicLoaded() override;
    void boxClicked(int b) override { BoxClick(b); }
    void tick(StepTimer timer) override;
    QString captionReplaySound() const override { return m_questions.promptSound(); }
    void captionsOn() override { m_questions.ShowPromptCaption(); }

    void StartPuzzle();
    void SetUpJigsaws();
    // A click on box b (on any of its pieces).
    void BoxClick(int b);
    // "Options" > "Puzzle".
    void OptionsCommand();
    void optionsChosen() override { OptionsCommand(); }

    // Cover(12 * i + k) and Piece(12 * i + k): the green cover and the
    // outline of piece k of box i.
    std::array<JigsawImage *, 144> Cover{};
    std::array<JigsawImage *, 144> Piece{};
    std::array<bool, 12> PuzzleSolved{};
    std::array<bool, 12> WasUncovered{};
    int RevealStep = 0;

    JigsawBox &optionsBox() { return *m_box; }
    Questions &questions() { return m_questions; }

    // How many pieces of a picture may be in place at the start, and how
    // many the option may ask for: pieces 5 and 6 stay covered always, and
    // with more than nine items the right-hand column 3, 7, 11 too (most of
    // it lies outside the narrowed boxes).
    static bool pieceMayStartUncovered(int k, int itemCount);
    static int startingPieces(int piecesShown, int itemCount);

private:
    QString promptPhrase(int k) const override;
    QLabel *answerPicture(int k) const override;
    int promptPage() const override { return page(); }
    QChar promptSeries() const override;
    QChar nameSeries() const override;
    void itemFound(int k) override;
    void beforeAskingAgain() override { ReCover(); }

    void jigsawTick();
    void ReCover();
    void optionsAnswered(bool confirmed);
    void uncover(int j);
    void cover(int j);

    // The page of the topic's pictures, which the boxes show cut up.
    Room &m_pictures;
    Questions m_questions;
    JigsawBox *m_box;
};

} // namespace zarandel
