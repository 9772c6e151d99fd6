// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage as the program shows it: full-size pages stacked in the main
// window's client area (the scene's, and those the activities add and
// build on), and the caption frame floating above them. Pages and caption stand on one canvas of the
// normal client area's size; when the window is larger than that the canvas
// is shown enlarged as a whole, so every placement and every click point
// keeps its proportions.
#include "mainwindow/Stage.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QKeyEvent;
class QGraphicsProxyWidget;
class QGraphicsView;
class QMainWindow;
class QPushButton;
class QWidget;

namespace zarandel {

class Clock;
class PictureSigns;
struct SharedState;
// Sizes of our layouts, in twips: the window's client area below the menu
// bar, and the pages stacked in it.
constexpr int MainOuterWidth = 13920;
constexpr int MainOuterHeight = 9630;

class WindowStage : public QObject, public Stage
{
    Q_OBJECT
public:
    // Builds the pages on `area`, the window's client area.
    WindowStage(QMainWindow &window, QWidget &area, SharedState &state, Clock &clock);

    int addPage(const QString &objectName, const QColor &background) override;
    QLabel *page(int number) const override;
    QPushButton *addRecorderButton(int page) override;
    void showPage(int page) override;
    void showGridPage(int page, const QColor &background, const std::vector<QLabel *> &pictures,
                      const GridState &grid, int count) override;
    void setCaptionText(const QString &text) override;
    void setCaptionRaw(const QString &text) override;
    void setCaptionBackground(const QColor &colour) override;
    void setCaptionTextColour(const QColor &colour) override;
    void placeCaption(int leftTwips, int topTwips) override;
    QPoint captionPlaceOver(const QLabel &picture) const override;
    void placeCaptionOver(const QLabel &picture) override;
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
    // Every page, the scene's first; an activity's page at its number.
    const std::vector<QLabel *> &pages() const { return m_pages; }
    // The buttons that open the voice recorder, on the pages that keep the
    // recorder; shown and hidden together.
    const std::vector<QPushButton *> &recorderButtons() const { return m_recorderButtons; }
    void showRecorderButtons(bool visible);
    // Whether a page with a recorder button is in sight of `window`.
    bool recorderPageShown(const QWidget &window) const;
    // The window's outer size, frame included, in twips.
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // Puts the pages where the window's state wants them.
    void movePages(QPoint origin);
    // An arrow key with no picture in the keyboard's focus brings it to the
    // first picture of the page on screen; true when it did.
    bool takeFocusToPictures(const QKeyEvent &key);
    // Normal: the canvas fills the client area at its own size. Enlarged:
    // it is shown at the largest scale that fits the client area less a
    // column of `besideWidth` pixels kept free at the right for the tool
    // windows, as far as the canvas cannot stand centred beside it.
    void fitPages(bool enlarged, int besideWidth = 0);
    bool enlarged() const { return m_scale > 0; }
    // How much larger than drawn the pages are shown (1 when not enlarged).
    qreal pageScale() const { return m_scale > 0 ? m_scale : 1.0; }
    // Where the canvas is on the screen, as seen.
    QRect pagesOnScreen() const;
    // The canvas at its own size: the normal client area.
    static QSize canvasSize();
    // The enlarged canvas's place in an area of `area`, with `besideWidth`
    // pixels kept free at the right where the canvas cannot stand centred.
    static QRect fittedRect(QSize canvas, QSize area, int besideWidth);
    QWidget *canvas() const { return m_canvas; }
    QGraphicsView *view() const { return m_view; }
    // One blink of the caption.
    void flashTick();

signals:
    void captionClicked();
    void recorderButtonClicked();

private:
    QLabel *makePage(const QString &name, const QColor &background);
    void buildCaption();
    QLabel *pageLabel(int page) const;

    QMainWindow &m_window;
    QWidget &m_area;
    QWidget *m_canvas = nullptr;
    QGraphicsView *m_view = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    std::vector<QLabel *> m_pages;
    std::vector<QPushButton *> m_recorderButtons;
    QPoint m_pagesOrigin;
    qreal m_scale = 0;  // 0: not enlarged
    SharedState &m_state;
    QColor m_captionBackground;
    QColor m_captionText;
    PictureSigns *m_signs;
};

} // namespace zarandel
