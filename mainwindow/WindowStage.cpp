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

WindowStage::WindowStage(QMainWindow &window, QWidget &area, SharedState &state, Clock &clock)
    : QObject(&area), m_window(window), m_area(area), m_state(state), m_captionBackground(255, 255, 224),
      m_captionText(255, 0, 0), m_signs(new PictureSigns(clock, this))
{
    m_canvas = new QWidget(&m_area);
    m_canvas->setObjectName(QStringLiteral("Pages"));
    m_canvas->resize(canvasSize());
    setWindowColour(m_canvas, Qt::white);
    buildPages();
    buildCaption();
    showPage(ScenePage);
}

QLabel *WindowStage::makePage(const char *name, const QColor &background)
{
    auto *page = new QLabel(m_canvas);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(0, 0, px(PageWidth), px(PageHeight));
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWindowColour(page, background);
    return page;
}

void WindowStage::buildPages()
{
    Background_0 = makePage("Background_0", QColor(255, 255, 255));
    Background_0->setFocusPolicy(Qt::StrongFocus);
    BackGround_1 = makePage("BackGround_1", QColor(255, 255, 255));
    Background_2 = makePage("Background_2", QColor(192, 192, 192));
    Background_3 = makePage("Background_3", QColor(255, 255, 255));
    Background_4 = makePage("Background_4", QColor(255, 192, 192));
    Background_5 = makePage("Background_5", QColor(192, 255, 255));

    for (int i = 0; i < 12; ++i) {
        auto *picture = new ClickableLabel(BackGround_1);
        picture->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        picture->resize(px(3750), px(2655));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->hide();
        picture->setKeyboardReachable(true);
        connect(picture, &ClickableLabel::clicked, this, [this, i] { emit pictureClicked(i); });
        Picture1[std::size_t(i)] = picture;

        auto *box = new ClickableLabel(Background_2);
        box->setObjectName(QStringLiteral("PictureBox_%1").arg(i));
        box->resize(px(3750), px(2730));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->hide();
        box->setKeyboardReachable(true);
        connect(box, &ClickableLabel::clicked, this, [this, i] { emit pictureBoxClicked(i); });
        PictureBox[std::size_t(i)] = box;
    }
    buildMemoryBoard();
    for (int i = 0; i < 9; ++i) {
        auto *picture = new ClickableLabel(Background_5);
        picture->setObjectName(QStringLiteral("SentencePicture_%1").arg(i));
        picture->resize(px(4110), px(2970));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->hide();
        picture->setKeyboardReachable(true);
        connect(picture, &ClickableLabel::clicked, this, [this, i] { emit sentencePictureClicked(i); });
        SentencePicture[std::size_t(i)] = picture;
    }
    SentencePicture12 = new QLabel(Background_5);
    SentencePicture12->setObjectName(QStringLiteral("SentencePicture_12"));
    SentencePicture12->setGeometry(pxRect(4920, 2640, 4110, 2970));
    SentencePicture12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SentencePicture12->hide();

    const QIcon recorderIcon(m_state.PicturesFolder + QStringLiteral("recorder-button.png"));
    for (QPushButton **button : {&RecorderButton1, &RecorderButton2}) {
        QLabel *page = button == &RecorderButton1 ? BackGround_1 : Background_5;
        auto *b = new QPushButton(page);
        b->setObjectName(button == &RecorderButton1 ? QStringLiteral("RecorderButton1") : QStringLiteral("RecorderButton2"));
        b->setGeometry(pxRect(120, 9120, 450, 450));
        b->setIcon(recorderIcon);
        b->setIconSize(b->size() - QSize(6, 6));
        b->setToolTip(tr(" Voice recorder "));
        b->setAccessibleName(tr("Voice recorder"));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QPushButton::clicked, this, &WindowStage::recorderButtonClicked);
        *button = b;
    }
}

void WindowStage::buildMemoryBoard()
{
    // Five columns and four rows of cards; the two middle cells of the
    // centre column are one larger piece.
    constexpr int CardWidth = 2775, CardHeight = 2085;
    constexpr std::array<std::array<int, 2>, 18> cards{{
        {60, 60}, {2820, 60}, {5580, 60}, {8340, 60}, {11100, 60},
        {60, 2130}, {2820, 2130}, {8340, 2130}, {11100, 2130},
        {60, 4200}, {2820, 4200}, {8340, 4200}, {11100, 4200},
        {60, 6240}, {2820, 6240}, {5580, 6240}, {8340, 6240}, {11100, 6240},
    }};
    for (int i = 0; i < 19; ++i) {
        auto *card = new ClickableLabel(Background_3);
        card->setObjectName(QStringLiteral("PictureFrame_%1").arg(i));
        card->setFrameShape(QFrame::Box);
        card->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        card->setAutoFillBackground(true);
        if (i < 18) {
            card->setGeometry(pxRect(cards[std::size_t(i)][0], cards[std::size_t(i)][1], CardWidth, CardHeight));
            card->setKeyboardReachable(true);
            connect(card, &ClickableLabel::clicked, this, [this, i] { emit cardClicked(i); });
        } else {
            card->setGeometry(pxRect(5580, 2130, CardWidth, 4155));
            setWindowColour(card, Qt::white);
            card->setEnabled(false);
        }
        PictureFrame[std::size_t(i)] = card;
    }
}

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


void WindowStage::setCaptionText(const QString &text)
{
    setCaptionRaw(u' ' + text + u' ');
}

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

void WindowStage::setCaptionBackground(const QColor &colour)
{
    m_captionBackground = colour;
    setCaptionTextColour(m_captionText);
}

void WindowStage::setCaptionTextColour(const QColor &colour)
{
    m_captionText = colour;
    const QString text = colour.isValid() ? colour.name() : QStringLiteral("palette(window-text)");
    Label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }").arg(m_captionBackground.name(), text));
}

void WindowStage::placeCaption(int leftTwips, int topTwips)
{
    LabelFrame->move(px(leftTwips), px(topTwips));
    LabelFrame->raise();
}

void WindowStage::showCaptionIfOn()
{
    if (m_state.CaptionsOn)
        LabelFrame->show();
}

QPoint WindowStage::captionPlaceOverPicture(int index) const
{
    const QLabel *picture = Picture1[std::size_t(std::clamp(index, 0, 11))];
    const int top = twipsOf(Background_0->y()) + twipsOf(picture->y()) - 90;
    const int left = twipsOf(Background_0->x()) + twipsOf(picture->x())
                     + (twipsOf(picture->width()) - twipsOf(LabelFrame->width())) / 2;
    return {left, top};
}

void WindowStage::placeCaptionOverPicture(int index)
{
    if (index < 0 || index >= 12)
        return;
    const QPoint at = captionPlaceOverPicture(index);
    placeCaption(at.x(), at.y());
}

void WindowStage::placeCaptionAbovePageBottom(int pageNumber, std::optional<int> rise, int shift)
{
    const QLabel *page = pageLabel(pageNumber);
    const int frameWidth = twipsOf(LabelFrame->width());
    const int top = rise ? twipsOf(page->y()) + twipsOf(page->height()) - *rise : twipsOf(LabelFrame->y());
    placeCaption((outerWidthTwips() - frameWidth) / 2 + shift, top);
}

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

void WindowStage::flashTick()
{
    LabelFrame->setVisible(FlashOn);
    FlashOn = !FlashOn;
}

QLabel *WindowStage::pageLabel(int page) const
{
    return pages()[std::size_t(std::clamp(page, 0, 5))];
}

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

void WindowStage::showPage(int page)
{
    const auto all = pages();
    for (int i = 1; i < 6; ++i)
        all[std::size_t(i)]->setVisible(i == page);
    Background_0->show();
    LabelFrame->raise();
}

void WindowStage::showWordsPage(const GridState &grid, int count, bool farm)
{
    setWindowColour(BackGround_1, farm ? QColor(0, 255, 115) : QColor(255, 255, 255));
    showPage(WordsPage);
    for (int i = 0; i < count; ++i) {
        const QPoint at = gridItemPosition(grid, i);
        Picture1[std::size_t(i)]->move(px(at.x()), px(at.y()));
        Picture1[std::size_t(i)]->show();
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
    RecorderButton1->setVisible(visible);
    RecorderButton2->setVisible(visible);
}

void WindowStage::movePages(QPoint origin)
{
    for (QLabel *page : pages())
        page->move(origin);
}

QSize WindowStage::canvasSize()
{
    return pxSize(MainOuterWidth, MainOuterHeight);
}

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
            m_proxy = new QGraphicsProxyWidget;
            m_view->scene()->addItem(m_proxy);
        }
        if (m_proxy->widget() != m_canvas) {
            const bool focused = m_canvas->isAncestorOf(QApplication::focusWidget());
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
        m_scale = qreal(shown.width()) / canvasSize().width();
        m_view->setGeometry(shown);
        m_view->setTransform(QTransform::fromScale(m_scale, qreal(shown.height()) / canvasSize().height()));
        m_view->lower();
    }
    // Pictures shown larger than drawn are taken from the pack's twice-size
    // drawings, and back.
    if (wasLarger != (pageScale() > 1)) {
        SetPictureScale(pageScale());
        ReloadPictures(m_canvas);
    }
}

QRect WindowStage::pagesOnScreen() const
{
    if (enlarged())
        return {m_view->mapToGlobal(QPoint(0, 0)), m_view->size()};
    return {m_canvas->mapToGlobal(QPoint(0, 0)), m_canvas->size()};
}

} // namespace zarandel
