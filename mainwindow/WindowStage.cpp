// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/WindowStage.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/PictureSigns.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <utility>

namespace zarandel {

// Builds the canvas, the scene page as page 0 and the caption frame, then shows the scene page;
// showPage touches both Background_0 and LabelFrame, so it must come last. The caption starts
// light yellow with red text, and the area as parent owns the stage.
WindowStage::WindowStage(QMainWindow &window, QWidget &area, SharedState &state, Clock &clock)
    : QObject(&area), m_window(window), m_area(area), m_state(state), m_captionBackground(255, 255, 224),
      m_captionText(255, 0, 0), m_signs(new PictureSigns(clock, this))
{
    // The canvas is the normal client area at its own pixel size; every page and the caption frame
    // are its children, so enlarging moves them all together.
    m_canvas = new QWidget(&m_area);
    m_canvas->setObjectName(QStringLiteral("Pages"));
    m_canvas->resize(canvasSize());
    setWindowColour(m_canvas, Qt::white);
    Background_0 = makePage(QStringLiteral("Background_0"), QColor(255, 255, 255));
    // Keys for the scene land here; fitPages also gives it back the focus when the canvas leaves
    // an enlarged view.
    Background_0->setFocusPolicy(Qt::StrongFocus);
    buildCaption();
    showPage(ScenePage);
}

// Every page is the full layout page, placed at the current pages origin, so a page added after
// movePages still lines up with the others. Its index in m_pages is its page number, the scene's
// being 0.
QLabel *WindowStage::makePage(const QString &name, const QColor &background)
{
    auto *page = new QLabel(m_canvas);
    page->setObjectName(name);
    page->setGeometry(0, 0, px(PageWidth), px(PageHeight));
    page->move(m_pagesOrigin);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWindowColour(page, background);
    m_pages.push_back(page);
    return page;
}

// A new sibling is stacked above the caption frame, so the frame is raised again to stay on top.
// With only the scene page built, the first call returns 1.
int WindowStage::addPage(const QString &objectName, const QColor &background)
{
    QLabel *page = makePage(objectName, background);
    page->hide();
    LabelFrame->raise();
    return int(m_pages.size()) - 1;
}

// Out of range gives null, unlike pageLabel, which clamps.
QLabel *WindowStage::page(int number) const
{
    return number >= 0 && number < int(m_pages.size()) ? m_pages[std::size_t(number)] : nullptr;
}

// Returns null for a page that does not exist. Names run from RecorderButton1, and the icon is
// kept 6 pixels smaller than the button. With no focus and no auto-default, keys never press it.
// It stays hidden until showRecorderButtons, and its clicks go out as the stage's own
// recorderButtonClicked.
QPushButton *WindowStage::addRecorderButton(int pageNumber)
{
    QLabel *on = page(pageNumber);
    if (!on)
        return nullptr;
    auto *b = new QPushButton(on);
    b->setObjectName(QStringLiteral("RecorderButton%1").arg(m_recorderButtons.size() + 1));
    b->setGeometry(pxRect(120, 9120, 450, 450));
    b->setIcon(QIcon(m_state.PicturesFolder + QStringLiteral("recorder-button.png")));
    b->setIconSize(b->size() - QSize(6, 6));
    b->setToolTip(tr(" Voice recorder "));
    b->setAccessibleName(tr("Voice recorder"));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    connect(b, &QPushButton::clicked, this, &WindowStage::recorderButtonClicked);
    m_recorderButtons.push_back(b);
    return b;
}

// The frame starts hidden at 255 by 420 twips. The last call writes the label's style sheet from
// both stored colours.
void WindowStage::buildCaption()
{
    LabelFrame = new QWidget(m_canvas);
    LabelFrame->setObjectName(QStringLiteral("LabelFrame"));
    setWindowColour(LabelFrame, QColor(224, 224, 224));
    LabelFrame->resize(px(255), px(420));
    LabelFrame->hide();

    auto *label = new ClickableLabel(LabelFrame);
    label->setObjectName(QStringLiteral("Label"));
    // Captions come from topic files: never let them be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont(QStringLiteral("Comic Sans MS"), 14.25));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->move(0, 0);
    connect(label, &ClickableLabel::clicked, this, &WindowStage::captionClicked);
    Label = label;
    setCaptionBackground(m_captionBackground);
}


// Pads one space on each side so the text clears the box frame; setCaptionRaw shows text exactly
// as given.
void WindowStage::setCaptionText(const QString &text)
{
    setCaptionRaw(u' ' + text + u' ');
}

// The label is sized to its text but never lower than 420 twips, and the frame takes the label's
// size, so the frame's width follows the caption's length.
void WindowStage::setCaptionRaw(const QString &text)
{
    Label->setText(text);
    Label->adjustSize();
    Label->move(0, 0);
    // The label fills the frame: a strip of the frame's grey under a caption
    // in other colours looks like a fault.
    Label->resize(Label->width(), std::max(Label->height(), px(420)));
    LabelFrame->resize(Label->size());
}

// Both colours live in one style sheet, so it is rebuilt through setCaptionTextColour with the
// stored text colour.
void WindowStage::setCaptionBackground(const QColor &colour)
{
    m_captionBackground = colour;
    setCaptionTextColour(m_captionText);
}

// An invalid colour falls back to the palette's window text colour.
void WindowStage::setCaptionTextColour(const QColor &colour)
{
    m_captionText = colour;
    const QString text = colour.isValid() ? colour.name() : QStringLiteral("palette(window-text)");
    Label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }").arg(m_captionBackground.name(), text));
}

// Coordinates are canvas twips; raising keeps the frame above any page shown since.
void WindowStage::placeCaption(int leftTwips, int topTwips)
{
    LabelFrame->move(px(leftTwips), px(topTwips));
    LabelFrame->raise();
}

// Shows only; when captions are off, the frame is left as it is.
void WindowStage::showCaptionIfOn()
{
    if (m_state.CaptionsOn)
        LabelFrame->show();
}

// Picture coordinates are relative to their page, so the scene page's offset is added (all pages
// share one origin). Worked in twips: a picture at x 1000, 1500 wide, with a 255-wide frame gives
// left 1000 + (1500 - 255) / 2 = 1622, and top 90 above the picture.
QPoint WindowStage::captionPlaceOver(const QLabel &picture) const
{
    const int top = twipsOf(Background_0->y()) + twipsOf(picture.y()) - 90;
    const int left = twipsOf(Background_0->x()) + twipsOf(picture.x())
                     + (twipsOf(picture.width()) - twipsOf(LabelFrame->width())) / 2;
    return {left, top};
}

void WindowStage::placeCaptionOver(const QLabel &picture)
{
    const QPoint at = captionPlaceOver(picture);
    placeCaption(at.x(), at.y());
}

// Centred across the window's outer width plus `shift`. With a rise, the top is the page's bottom
// less the rise; without one, the frame keeps its current top. For example, an outer width of
// 13920 and a frame of 2000 put its left at 5960 + shift.
void WindowStage::placeCaptionAbovePageBottom(int pageNumber, std::optional<int> rise, int shift)
{
    const QLabel *page = pageLabel(pageNumber);
    const int frameWidth = twipsOf(LabelFrame->width());
    const int top = rise ? twipsOf(page->y()) + twipsOf(page->height()) - *rise : twipsOf(LabelFrame->y());
    placeCaption((outerWidthTwips() - frameWidth) / 2 + shift, top);
}

// Changes only the height; the frame keeps its left edge.
void WindowStage::raiseCaptionAbovePageBottom(int pageNumber, int rise)
{
    const QLabel *page = pageLabel(pageNumber);
    LabelFrame->move(LabelFrame->x(), px(twipsOf(page->y()) + twipsOf(page->height()) - rise));
}

void WindowStage::setCaptionVisible(bool visible)
{
    LabelFrame->setVisible(visible);
}

bool WindowStage::captionVisible() const
{
    return LabelFrame->isVisible();
}

int WindowStage::captionWidthTwips() const
{
    return twipsOf(LabelFrame->width());
}

// Shows or hides from FlashOn, then flips it, so successive ticks alternate.
void WindowStage::flashTick()
{
    LabelFrame->setVisible(FlashOn);
    FlashOn = !FlashOn;
}

// Clamps instead of failing: -1 gives the scene page, and a number past the end gives the last
// page. The constructor makes m_pages non-empty.
QLabel *WindowStage::pageLabel(int page) const
{
    return m_pages[std::size_t(std::clamp(page, 0, int(m_pages.size()) - 1))];
}

// Only bare arrows count; the keypad modifier is allowed because arrows on the keypad carry it.
bool WindowStage::takeFocusToPictures(const QKeyEvent &key)
{
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Up
                       || key.key() == Qt::Key_Down;
    if (!arrow || (key.modifiers() & ~Qt::KeypadModifier))
        return false;
    // Enlarged, the pages live in a view of their own: the picture with the
    // keys is the canvas's focus, not the application's.
    const auto hasKeys = [](const QWidget *widget) {
        const auto *picture = qobject_cast<const ClickableLabel *>(widget);
        return picture && picture->keyboardReachable() && picture->hasFocus();
    };
    if (hasKeys(QApplication::focusWidget()) || hasKeys(m_canvas->focusWidget()))
        return false;  // the picture moves the focus on itself
    // The first picture of the page on screen, reading order.
    ClickableLabel *first = nullptr;
    for (QLabel *page : pages())
        if (page != Background_0 && page->isVisible())
            for (ClickableLabel *picture : page->findChildren<ClickableLabel *>(Qt::FindDirectChildrenOnly))
                if (picture->keyboardReachable() && picture->isVisible() && picture->isEnabled()
                    && (!first || std::pair(picture->y(), picture->x()) < std::pair(first->y(), first->x())))
                    first = picture;
    if (!first)
        return false;
    first->setFocus(Qt::TabFocusReason);
    return true;
}

// The loop starts at 1, so the scene page stays shown behind everything. Page 0, or a number with
// no page, hides every other page.
void WindowStage::showPage(int page)
{
    for (std::size_t i = 1; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(int(i) == page);
    Background_0->show();
    LabelFrame->raise();
}

// Only the first `count` pictures, and no more than the list holds, are placed at their grid
// positions (in twips) and shown; the rest are left as they were.
void WindowStage::showGridPage(int page, const QColor &background, const std::vector<QLabel *> &pictures,
                               const GridState &grid, int count)
{
    if (QLabel *label = this->page(page))
        setWindowColour(label, background);
    showPage(page);
    for (int i = 0; i < count && i < int(pictures.size()); ++i) {
        const QPoint at = gridItemPosition(grid, i);
        pictures[std::size_t(i)]->move(px(at.x()), px(at.y()));
        pictures[std::size_t(i)]->show();
    }
}

void WindowStage::showSign(QLabel *picture, PictureSign sign)
{
    m_signs->show(picture, sign);
}

bool WindowStage::windowNormal() const
{
    // Enlarged, the canvas's edges are the edges of what is seen, as the
    // window's are in the normal state.
    if (enlarged())
        return !(m_window.windowState() & Qt::WindowMinimized);
    return !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
}

int WindowStage::outerWidthTwips() const
{
    // Enlarged, the canvas is the window as our layouts see it.
    if (enlarged())
        return twipsOf(m_canvas->width());
    return twipsOf(std::max(m_window.frameGeometry().width(), m_window.width()));
}

int WindowStage::outerHeightTwips() const
{
    return twipsOf(std::max(m_window.frameGeometry().height(), m_window.height()));
}

void WindowStage::showRecorderButtons(bool visible)
{
    for (QPushButton *b : m_recorderButtons)
        b->setVisible(visible);
}

// Checks each button's page rather than the button itself, so this holds even while the buttons
// are hidden.
bool WindowStage::recorderPageShown(const QWidget &window) const
{
    for (const QPushButton *b : m_recorderButtons)
        if (b->parentWidget()->isVisibleTo(&window))
            return true;
    return false;
}

// Stored so that pages made later by makePage take the same origin.
void WindowStage::movePages(QPoint origin)
{
    m_pagesOrigin = origin;
    for (QLabel *page : m_pages)
        page->move(origin);
}

QSize WindowStage::canvasSize()
{
    return pxSize(MainOuterWidth, MainOuterHeight);
}

// Empty sizes give a null rectangle. The scale is the smaller of width (area less the column, at
// least 1) and height. Canvas 928×642 in area 1920×1080 with 300 beside: the scale is
// min(1620/928, 1080/642) ≈ 1.682, so 1561×1080 is shown; centred left would be 179, but 1920 -
// 300 - 1561 = 59 caps it, giving left 59 and top 0.
QRect WindowStage::fittedRect(QSize canvas, QSize area, int besideWidth)
{
    if (canvas.isEmpty() || area.isEmpty())
        return {};
    const qreal scale = std::min(qreal(std::max(area.width() - besideWidth, 1)) / canvas.width(),
                                 qreal(area.height()) / canvas.height());
    const QSize shown(qRound(canvas.width() * scale), qRound(canvas.height() * scale));
    // Centred, unless that puts it into the column kept free at the right.
    const int left = std::max(0, std::min((area.width() - shown.width()) / 2, area.width() - besideWidth - shown.width()));
    return {QPoint(left, (area.height() - shown.height()) / 2), shown};
}

// wasLarger is read before m_scale changes, so pictures are reloaded only when the scale crosses
// 1. Leaving enlargement hands the canvas back to the area and the focus to the scene page if the
// view had it.
void WindowStage::fitPages(bool enlarged, int besideWidth)
{
    const bool wasLarger = pageScale() > 1;
    if (!enlarged) {
        if (m_proxy && m_proxy->widget() == m_canvas) {
            const bool focused = m_view->hasFocus();
            m_proxy->setWidget(nullptr);
            m_canvas->setParent(&m_area);
            m_canvas->show();
            m_view->hide();
            if (focused)
                Background_0->setFocus();
        }
        m_scale = 0;
        m_canvas->setGeometry(m_area.rect());
    } else {
        if (!m_view) {
            m_view = new QGraphicsView(&m_area);
            m_view->setObjectName(QStringLiteral("PagesView"));
            m_view->setFrameShape(QFrame::NoFrame);
            m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                                   | QPainter::TextAntialiasing);
            m_view->setBackgroundBrush(Qt::white);
            m_view->setScene(new QGraphicsScene(m_view));
            // The proxy has no parent; the scene takes it over once it is added.
            m_proxy = new QGraphicsProxyWidget;
            m_view->scene()->addItem(m_proxy);
        }
        if (m_proxy->widget() != m_canvas) {
            const bool focused = m_canvas->isAncestorOf(QApplication::focusWidget());
            // The canvas is taken out of the area first, because the proxy embeds a widget that
            // has no parent.
            m_canvas->setParent(nullptr);
            m_canvas->resize(canvasSize());
            m_proxy->setWidget(m_canvas);
            m_view->setSceneRect(QRectF(QPointF(0, 0), QSizeF(canvasSize())));
            m_view->show();
            // Keys reach the pages through the view.
            m_proxy->setFocus();
            if (focused)
                m_view->setFocus();
        }
        const QRect shown = fittedRect(canvasSize(), m_area.size(), besideWidth);
        // The transform scales each axis on its own, since rounding in fittedRect can make the two
        // ratios differ slightly.
        m_scale = qreal(shown.width()) / canvasSize().width();
        m_view->setGeometry(shown);
        m_view->setTransform(QTransform::fromScale(m_scale, qreal(shown.height()) / canvasSize().height()));
        // Lowered so other widgets on the client area stay drawn above the enlarged pages.
        m_view->lower();
    }
    // Pictures shown larger than drawn are taken from the pack's twice-size
    // drawings, and back.
    if (wasLarger != (pageScale() > 1)) {
        SetPictureScale(pageScale());
        ReloadPictures(m_canvas);
    }
}

// Enlarged, the canvas is drawn only through the view, so the view's place and size are what is
// seen.
QRect WindowStage::pagesOnScreen() const
{
    if (enlarged())
        return {m_view->mapToGlobal(QPoint(0, 0)), m_view->size()};
    return {m_canvas->mapToGlobal(QPoint(0, 0)), m_canvas->size()};
}

} // namespace zarandel
