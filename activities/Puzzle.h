#pragma once
// The Puzzle: a harder Quiz on the jigsaw page. Every picture is cut into
// twelve pieces of which only a few are in place; a chosen picture's pieces
// fall into place one by one before the answer is judged. A found picture
// stays whole; a wrong one is covered again exactly as it was.
#include <QObject>
#include <array>
#include <memory>

namespace zarandel {

class JigsawBox;
class JigsawImage;
class MainForm;
class Quiz;

class Puzzle : public QObject
{
    Q_OBJECT
public:
    Puzzle(MainForm &form, Quiz &quiz);
    ~Puzzle() override;

    void StartPuzzle();
    void SetUpJigsaws();
    // A click on box b (on any of its pieces).
    void BoxClick(int b);
    // "Options" > "Puzzle".
    void OptionsCommand();

    // Cover(12 * i + k) and Piece(12 * i + k): the green cover and the
    // outline of piece k of box i.
    std::array<JigsawImage *, 144> Cover{};
    std::array<JigsawImage *, 144> Piece{};
    std::array<bool, 12> PuzzleSolved{};
    std::array<bool, 12> WasUncovered{};
    int RevealStep = 0;

    JigsawBox &optionsBox() { return *m_box; }

    // How many pieces of a picture may be in place at the start, and how
    // many the option may ask for: pieces 5 and 6 stay covered always, and
    // with more than nine items the right-hand column 3, 7, 11 too (most of
    // it lies outside the narrowed boxes).
    static bool pieceMayStartUncovered(int k, int itemCount);
    static int startingPieces(int piecesShown, int itemCount);

private:
    void jigsawTick();
    void ReCover();
    void optionsAnswered();
    void uncover(int j);
    void cover(int j);

    MainForm &m;
    Quiz &m_quiz;
    JigsawBox *m_box;
};

} // namespace zarandel
