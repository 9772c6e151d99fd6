// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/GetWords.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/WindowCommands.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "rules/TopicNames.h"
#include "topics/TopicLoader.h"
#include "topics/TopicTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace zarandel {

namespace {

// The grid of topic pictures: eight a row, each cell a picture of the menu
// made smaller, with room for the frame of the one chosen.
constexpr int PictureColumns = 8;
// The picture grid's cell and thumbnail sizes are in pixels, not twips; showAs derives the
// dialog's picture-mode size from these numbers.
constexpr QSize PictureCell(120, 92);
constexpr QSize PictureThumb(112, 81);
constexpr int PictureMargin = 12;
constexpr int ButtonRowHeight = 48;

// Every command button gets the same top, width and height here, and only the left edge differs.
// showAs puts these same rectangles back for the titles view and moves the buttons in picture
// mode.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, int left)
{
    return makeCommandButton(parent, name, text, {left, 5520, 1335, 495});
}

} // namespace

// Builds only the titles view: one clickable label per table row, the preview box and the two
// buttons. The picture grid waits for buildTopicPictures, and the per-opening set-up waits for
// Timer1.
GetWords::GetWords(GetWordsParts window, TopicLoader &loader)
    : QDialog(&window.widget, Qt::Dialog | Qt::CustomizeWindowHint), m(window), m_loader(loader)
{
    setObjectName(QStringLiteral("GetWords"));
    setBlankWindowTitle(this);
    // The title bar says nothing; a screen reader still needs a name.
    setAccessibleName(tr("Topics"));
    setModal(true);
    setFixedSize(pxSize(9330, 6120));
    setWindowColour(this, QColor(224, 224, 224));

    // Each row's label is stored at FileTitle[row.Row]. The table's rows run 0 to 30, so every one
    // of the 31 slots is filled and later code indexes FileTitle without null checks.
    for (const TopicRow &row : TopicTable()) {
        auto *title = new ClickableLabel(row.Title, this);
        title->setObjectName(QStringLiteral("FileTitle_%1").arg(row.Row));
        title->setTextFormat(Qt::PlainText);
        title->setFont(designFont(QStringLiteral("Comic Sans MS"), 12, true));
        title->setToolTip(translated("zarandel::TopicTable", row.ToolTip));
        title->setAccessibleName(row.Title);
        // adjustSize gives the width its text needs. The height is set to TopicTitleHeight, and
        // the position comes from the row's twips through px.
        title->adjustSize();
        title->setGeometry(px(row.TitleLeft), px(row.TitleTop), title->width(), px(TopicTitleHeight));
        title->setCursor(Qt::PointingHandCursor);
        // The row is copied into i so that each lambda keeps its own row number.
        const int i = row.Row;
        connect(title, &ClickableLabel::clicked, this, [this, i] { TitleClick(i); });
        connect(title, &ClickableLabel::doubleClicked, this, [this, i] { TitleDoubleClick(i); });
        FileTitle[i] = title;
    }

    DemoPicture = new QLabel(this);
    DemoPicture->setObjectName(QStringLiteral("DemoPicture"));
    DemoPicture->setGeometry(pxRect(2760, 120, 2490, 1800));
    DemoPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Command1 = makeButton(this, "Command1", tr("OK"), 5880);
    // OK stays off until a topic is chosen; prepare and TitleClick switch it on.
    Command1->setEnabled(false);
    Command2 = makeButton(this, "Command2", QStringLiteral("Cancelar"), 7680);
    Command2->setToolTip(tr(" Cancel "));
    Command1->setDefault(true);  // Return loads the topic chosen
    connect(Command1, &QPushButton::clicked, this, &GetWords::OkClick);
    connect(Command2, &QPushButton::clicked, this, &GetWords::CancelClick);

    // Open starts this timer, so prepare runs a set delay after each opening rather than in the
    // constructor.
    Timer1 = new Timer(m.clock, QStringLiteral("Timer1"), wait::DialogSetUpMs, this);
    connect(Timer1, &Timer::tick, this, &GetWords::prepare);
}

void GetWords::buildTopicPictures()
{
    // Row 0's slot is filled on the first build, so a non-null first slot means the whole grid
    // already exists.
    if (TopicPicture[0])
        return;
    for (const TopicRow &row : TopicTable()) {
        auto *picture = new ClickableLabel(this);
        const int i = row.Row;
        picture->setObjectName(QStringLiteral("TopicPicture_%1").arg(i));
        picture->setAccessibleName(row.Title);
        picture->setToolTip(translated("zarandel::TopicTable", row.ToolTip));
        picture->setAlignment(Qt::AlignCenter);
        // The cell follows from the row number: i = 9 gives column 9 % 8 = 1 and row 9 / 8 = 1, so
        // the top left is (12 + 120, 12 + 92) = (132, 104).
        picture->setGeometry(QRect(QPoint(PictureMargin + (i % PictureColumns) * PictureCell.width(),
                                          PictureMargin + (i / PictureColumns) * PictureCell.height()),
                                   PictureCell));
        if (LoadPictureOrJpg(picture, m.state.PicturesFolder + menuPictureName(row.Code))) {
            const QPixmap face = picture->pixmap();
            // The target size is multiplied by the device pixel ratio, and that ratio is set back
            // on the thumbnail. The thumbnail therefore takes PictureThumb in logical pixels while
            // keeping full detail on high-density screens.
            QPixmap thumb = face.scaled(PictureThumb * face.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            thumb.setDevicePixelRatio(face.devicePixelRatio());
            picture->setPixmap(thumb);
        } else {
            picture->setText(row.Title);  // a missing picture keeps its place, with its title
        }
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(4);
        picture->setWordWrap(true);
        // Focus can reach each picture, and the event filter watches it, so the arrow keys and
        // Return reach eventFilter.
        picture->setKeyboardReachable(true);
        picture->setCursor(Qt::PointingHandCursor);
        picture->installEventFilter(this);
        connect(picture, &ClickableLabel::clicked, this, [this, i] { TitleClick(i); });
        connect(picture, &ClickableLabel::doubleClicked, this, [this, i] { TitleDoubleClick(i); });
        // A new grid starts hidden; showAs decides which view is visible.
        picture->hide();
        TopicPicture[std::size_t(i)] = picture;
    }
}

// Toggles between the two views. In the titles view the fixed twips size and button rectangles are
// restored. In the pictures view the dialog is resized to fit the grid, with a button row under
// it.
void GetWords::showAs(bool pictures)
{
    if (pictures)
        buildTopicPictures();
    for (QLabel *title : FileTitle)
        title->setVisible(!pictures);
    for (QLabel *picture : TopicPicture)
        if (picture)
            picture->setVisible(pictures);
    DemoPicture->setVisible(!pictures);
    if (!pictures) {
        setFixedSize(pxSize(9330, 6120));
        Command1->setGeometry(pxRect(5880, 5520, 1335, 495));
        Command2->setGeometry(pxRect(7680, 5520, 1335, 495));
        return;
    }
    // This is a rounded-up division: (31 + 7) / 8 = 4 rows, which gives a size of 24 + 8 × 120 =
    // 984 wide and 24 + 4 × 92 + 48 = 440 high.
    const int rows = (int(TopicPicture.size()) + PictureColumns - 1) / PictureColumns;
    const QSize size(2 * PictureMargin + PictureColumns * PictureCell.width(),
                     2 * PictureMargin + rows * PictureCell.height() + ButtonRowHeight);
    setFixedSize(size);
    // The buttons sit centred in the bottom 48 pixels, raised by half a margin. With the 440-high
    // dialog, a button h high gets the top 386 + (48 − h) / 2.
    const int buttonTop = size.height() - ButtonRowHeight + (ButtonRowHeight - Command1->height()) / 2 - PictureMargin / 2;
    Command2->move(size.width() - PictureMargin - Command2->width(), buttonTop);
    // OK goes left of Cancel, separated by px(465), so it depends on Command2 having been moved
    // first.
    Command1->move(Command2->x() - px(465) - Command1->width(), buttonTop);
}

bool GetWords::eventFilter(QObject *watched, QEvent *event)
{
    // Only the grid's pictures are handled here; any other watched object goes straight to the
    // base filter.
    const auto at = std::find(TopicPicture.begin(), TopicPicture.end(), watched);
    if (at == TopicPicture.end())
        return QDialog::eventFilter(watched, event);
    const int i = int(at - TopicPicture.begin());
    // Focus arriving from a popup, or landing on the topic already chosen, does not choose again,
    // so the title is not spoken twice.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason
        && m.state.TopicIndex != i) {
        TitleClick(i);  // the arrow keys choose as they go, and say where they are
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return or Enter on a picture loads its topic. Returning true stops the key there, so it
        // does not also act elsewhere in the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TitleDoubleClick(i);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GetWords::setPicturesMode(bool on)
{
    m_picturesMode = on;
    showAs(on);
}

// Modal: exec blocks until done() hides the dialog through TitleDoubleClick or CancelClick.
void GetWords::Open()
{
    Timer1->start();
    // Centred over the main window.
    const QRect host = m.widget.frameGeometry();
    // Centring uses the dialog's current fixed size, so setPicturesMode should be called before
    // Open for the right view to be centred.
    move(host.center() - QPoint(width() / 2, height() / 2));
    exec();
}

// Paints title green (and the picture frame green) for index green, and black for every other
// title. Passing −1 paints every title black.
void GetWords::paintTitles(int green)
{
    for (int i = 0; i < int(FileTitle.size()); ++i) {
        QPalette p = FileTitle[i]->palette();
        p.setColor(QPalette::WindowText, i == green ? QColor(0, 128, 0) : QColor(0, 0, 0));
        FileTitle[i]->setPalette(p);
        // A picture's frame is green when it is the one chosen, else the
        // dialog's own grey: no frame to see.
        if (QLabel *picture = TopicPicture[std::size_t(i)]) {
            p.setColor(QPalette::WindowText, i == green ? QColor(0, 160, 0) : palette().color(QPalette::Window));
            picture->setPalette(p);
        }
    }
}

// The Shuffle menu mark is set from SelectTopic's result, which reflects the saved preference even
// when a topic switches shuffling off. Here it is only ever checked, never cleared.
void GetWords::selectTopic()
{
    if (SelectTopic(m.state))
        m.commands.setShuffleChecked(true);
}

// Runs once per opening, because the tick stops the timer.
void GetWords::prepare()
{
    Timer1->stop();
    const SharedState &s = m.state;
    // Records the topic in force at opening; CancelClick goes back to it.
    OpenedTopicIndex = s.TopicIndex;
    // All titles are painted black first, so a colour left from an earlier opening does not
    // remain.
    paintTitles(-1);
    DemoPicture->clear();
    if (s.TopicIndex >= 0) {
        paintTitles(s.TopicIndex);
        LoadPictureOrJpg(DemoPicture, s.PicturesFolder + menuPictureName(s.TopicCode));
        Command1->setEnabled(true);
    } else {
        Command1->setEnabled(false);
    }
}

// Previews topic i without loading it: TopicIndex and TopicCode are changed now, and only OK, a
// double click or Cancel settle them.
void GetWords::TitleClick(int i)
{
    SharedState &s = m.state;
    s.TopicIndex = i;
    // selectTopic must run before the picture load, because the picture's name comes from the
    // TopicCode that SelectTopic writes.
    selectTopic();
    LoadPictureOrJpg(DemoPicture, s.PicturesFolder + menuPictureName(s.TopicCode));
    paintTitles(i);
    m.media.PlaySound(spokenTitleName(i));
    Command1->setEnabled(true);
    // A picture moved to with the arrow keys keeps them; otherwise Return
    // is OK's.
    if (std::find(TopicPicture.begin(), TopicPicture.end(), focusWidget()) == TopicPicture.end())
        Command1->setFocus();
}

void GetWords::TitleDoubleClick(int i)
{
    SharedState &s = m.state;
    // The title is taken from the titles label even in picture mode; those labels always exist.
    s.TopicTitle = FileTitle[i]->text();
    s.TopicIndex = i;
    // TopicCode is set here, before LoadTopic reads it to name the file.
    selectTopic();
    m_loader.LoadTopic();
    m.commands.setKeyPreview(false);
    done(Accepted);  // hides the chooser
}

void GetWords::OkClick()
{
    // The preview is cleared even when no topic is chosen and nothing loads.
    DemoPicture->clear();
    const int i = m.state.TopicIndex;
    // TopicIndex may be −1 when nothing has been chosen; the range check then leaves the dialog
    // open.
    if (i >= 0 && i < int(FileTitle.size()))
        TitleDoubleClick(i);
}

void GetWords::CancelClick()
{
    SharedState &s = m.state;
    s.TopicCancelled = true;
    // Restores the opening topic. If that was −1, SelectTopic also empties TopicCode.
    s.TopicIndex = OpenedTopicIndex;
    selectTopic();
    DemoPicture->clear();
    done(Rejected);
}

// When the dialog is hidden there is no choice to undo, so the base reject runs instead.
void GetWords::reject()
{
    if (isVisible())
        CancelClick();
    else
        QDialog::reject();
}

} // namespace zarandel
