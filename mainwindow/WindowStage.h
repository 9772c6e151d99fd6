#pragma once
// The stage as the program shows it: six full-size pages stacked in the
// main window's client area, the picture labels on them, and the caption
// frame floating above them.
#include "mainwindow/Stage.h"

#include <QObject>

class QKeyEvent;
class QMainWindow;
class QPushButton;
class QWidget;

namespace zarandel {

class Clock;
class PictureSigns;
struct SharedState;

class WindowStage : public QObject, public Stage
{
    Q_OBJECT
public:
    // Builds the pages on `area`, the window's client area.
    WindowStage(QMainWindow &window, QWidget &area, SharedState &state, Clock &clock);

    void showPage(int page) override;
    void showWordsPage(const GridState &grid, int count, bool farm) override;
    void setCaptionText(const QString &text) override;
    void setCaptionRaw(const QString &text) override;
    void setCaptionBackground(const QColor &colour) override;
    void setCaptionTextColour(const QColor &colour) override;
    void placeCaption(int leftTwips, int topTwips) override;
    QPoint captionPlaceOverPicture(int index) const override;
    void placeCaptionOverPicture(int index) override;
    void placeCaptionAbovePageBottom(int page, std::optional<int> rise, int shift = 0) override;
    void raiseCaptionAbovePageBottom(int page, int rise) override;
    void setCaptionVisible(bool visible) override;
    bool captionVisible() const override;
    int captionWidthTwips() const override;
    void showCaptionIfOn() override;
    bool windowNormal() const override;
    void showSign(QLabel *picture, PictureSign sign) override;
    PictureSigns &signs() { return *m_signs; }

    // The caption frame and its label.
    QWidget *LabelFrame = nullptr;
    QLabel *Label = nullptr;
    // The buttons that open the voice recorder, on the Words/Quiz page and
    // on the Sentences page; shown and hidden together.
    QPushButton *RecorderButton1 = nullptr;
    QPushButton *RecorderButton2 = nullptr;

    void showRecorderButtons(bool visible);
    // The window's outer size, frame included, in twips.
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // Puts the pages where the window's state wants them.
    void movePages(QPoint origin);
    // An arrow key with no picture in the keyboard's focus brings it to the
    // first picture of the page on screen; true when it did.
    bool takeFocusToPictures(const QKeyEvent &key);
    // One blink of the caption.
    void flashTick();

signals:
    void pictureClicked(int index);     // Picture1(index)
    void pictureBoxClicked(int index);  // PictureBox(index)
    void cardClicked(int index);        // PictureFrame(index), 0..17
    void sentencePictureClicked(int index);  // SentencePicture(index), 0..8
    void captionClicked();
    void recorderButtonClicked();

private:
    QLabel *makePage(const char *name, const QColor &background);
    void buildPages();
    void buildMemoryBoard();
    void buildCaption();
    QLabel *pageLabel(int page) const;

    QMainWindow &m_window;
    QWidget &m_area;
    SharedState &m_state;
    QColor m_captionBackground;
    QColor m_captionText;
    PictureSigns *m_signs;
};

} // namespace zarandel
