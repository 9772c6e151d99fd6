#include "mainwindow/PictureMenu.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QGuiApplication>
#include <QScreen>

namespace zarandel {

namespace {
struct Entry
{
    int left, top, labelTop;
    const char *label;
    const char *picture;
};
constexpr std::array<Entry, 8> Entries{{
    {120, 120, 960, "Topic", "button-topic.png"},
    {1560, 120, 960, "Words", "button-words.png"},
    {120, 1320, 2160, "Quiz", "button-quiz.png"},
    {1560, 1320, 2160, "Puzzle", "button-puzzle.png"},
    {120, 2520, 3360, "Memory 1", "button-memory1.png"},
    {1560, 2520, 3360, "Memory2", "button-memory2.png"},
    {120, 3720, 4560, "Snap", "button-snap.png"},
    {1560, 3720, 4560, "Sentences", "button-sentences.png"},
}};
} // namespace

PictureMenu::PictureMenu(MainForm &form)
    : QWidget(&form, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint),
      m(form)
{
    setObjectName(QStringLiteral("PictureMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setBlankWindowTitle(this);
    setFixedSize(pxSize(WidthTwips, HeightTwips));
    const QFont font = designFont(QStringLiteral("Verdana"), 9.75);
    for (int i = 0; i < 8; ++i) {
        const Entry &e = Entries[std::size_t(i)];
        auto *button = new ClickableLabel(this);
        button->setObjectName(QStringLiteral("Button_%1").arg(i));
        button->setGeometry(pxRect(e.left, e.top, 1290, 810));
        button->setAlignment(Qt::AlignCenter);
        LoadPicture(button, m.state().PicturesFolder + QString::fromLatin1(e.picture));
        button->setAccessibleName(QString::fromLatin1(e.label));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &ClickableLabel::clicked, this, [this, i] { m.PictureMenuClick(i); });
        Button[std::size_t(i)] = button;

        auto *label = new QLabel(QString::fromLatin1(e.label), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(pxRect(e.left, e.labelTop, 1290, 255));
        Label1[std::size_t(i)] = label;
    }
}

int PictureMenu::leftOf(int windowLeft, int windowWidth, int screenWidth, int menuWidth)
{
    const int left = windowLeft + windowWidth + 240;
    return left > screenWidth - menuWidth ? screenWidth - menuWidth : left;
}

void PictureMenu::setVisible(bool visible)
{
    if (visible)
        keepOnlyTheCloseButton(this);
    QWidget::setVisible(visible);
}

void PictureMenu::ShowBeside()
{
    int x = 0;
    int top = 0;
    int width = 0;
    if (m.windowState() & Qt::WindowMaximized) {
        top = twipsOf(m.Background_0->mapToGlobal(QPoint(0, 0)).y()) + 705;
        x = twipsOf(m.Background_0->mapToGlobal(QPoint(0, 0)).x());
        width = twipsOf(m.Background_0->width());
    } else {
        top = twipsOf(m.frameGeometry().y());
        x = twipsOf(m.frameGeometry().x());
        width = m.outerWidthTwips();
    }
    const QScreen *screen = m.screen() ? m.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? twipsOf(screen->geometry().width()) : x + width + 240 + WidthTwips;
    const int menuWidth = twipsOf(frameGeometry().width());
    move(px(leftOf(x, width, screenWidth, menuWidth)), px(top));
    show();
    raise();
}

} // namespace zarandel
