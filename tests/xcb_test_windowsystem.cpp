// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the window system sees it, on a real X server: the
// title a window manager shows, and size hints that give a fixed border but
// still let the window be maximised.
#include "app/Program.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/ActivityHost.h"
#include "activities/GetNames.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/PictureMenu.h"
#include "platform/ButtonDialog.h"
#include "platform/Widgets.h"
#include "recorder/RecorderCommands.h"
#include "tests/doubles/ScriptedWaveAudio.h"
#include "tests/support/WindowFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace zarandel;

namespace {
// One X property of a window, as xprop prints it.
QString xprop(const QWidget &window, const char *property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(property)});
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString windowName(const QWidget &window)
{
    const QString line = xprop(window, "_NET_WM_NAME");
    const qsizetype quote = line.indexOf(u'"');
    return quote < 0 ? QString() : line.mid(quote + 1).chopped(1);
}

// The main window, shown on the X server.
struct ShownWindow : test::WindowFixture
{
    ShownWindow()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
};

QSize sizeHint(const QWidget &window, const char *which)
{
    const QRegularExpression re(QStringLiteral("%1 size: (\\d+) by (\\d+)").arg(QLatin1String(which)));
    const auto match = re.match(xprop(window, "WM_NORMAL_HINTS"));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}
// The Motif hints as numbers: flags, functions, decorations.
QList<uint> motifHints(const QWidget &window)
{
    QList<uint> numbers;
    const QString line = xprop(window, "_MOTIF_WM_HINTS");
    const QRegularExpression hex(QStringLiteral("0x([0-9a-f]+)"));
    for (auto it = hex.globalMatch(line); it.hasNext();)
        numbers << it.next().captured(1).toUInt(nullptr, 16);
    return numbers;
}

constexpr uint MotifMinimise = 0x8, MotifMaximise = 0x10, MotifClose = 0x20;
} // namespace

class WindowSystemTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void titlesReadAsGiven();
    void borderIsFixedButMaximises();
    void toolWindowsOnlyClose();
    void mainWindowKeepsItsPartsWhenToolsComeFirst();
    void pictureMenuNeverCoversThePages();
    void keyMessageLooksLikeOurDialogs();
};

void WindowSystemTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (the test command runs this under Xvfb)");
    nameApplication();
}

// The picture menu is shown beside the window, never pushed over it: a
// window standing too far right for it moves left to make room.
void WindowSystemTest::pictureMenuNeverCoversThePages()
{
    ShownWindow w;
    MainForm &m = *w.form;
    const QRect screen = m.screen()->availableGeometry();
    QVERIFY(screen.width() >= m.frameGeometry().width() + MainForm::toolColumnWidth());
    m.move(screen.right() - m.frameGeometry().width() - 20, m.y());
    QTRY_VERIFY(m.frameGeometry().right() > screen.right() - MainForm::toolColumnWidth());
    m.StarsCommand();
    PictureMenu *menu = m.pictureMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTRY_VERIFY(!menu->frameGeometry().intersects(m.frameGeometry()));
    QVERIFY(screen.contains(menu->frameGeometry()));
    QCOMPARE(m.windowState(), Qt::WindowNoState);  // moved, at its own size
}

void WindowSystemTest::titlesReadAsGiven()
{
    ShownWindow w;
    MainForm &m = *w.form;
    m.setWindowTitle(QStringLiteral("Zarandel - Mascotas"));
    QTRY_COMPARE(windowName(m), QStringLiteral("Zarandel - Mascotas"));

    // A message box of the program has nothing in its title bar.
    QDialog box(&m);
    setBlankWindowTitle(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_COMPARE(windowName(box).trimmed(), QString());
}

void WindowSystemTest::borderIsFixedButMaximises()
{
    ShownWindow w;
    MainForm &m = *w.form;
    const QSize min = sizeHint(m, "minimum");
    const QSize max = sizeHint(m, "maximum");
    // The whole client area of our layouts below the menu bar.
    QVERIFY(min.width() >= 928 && min.height() >= 642 + 1);
    QCOMPARE(m.centralWidget()->size(), QSize(928, 642));
    // No size to drag to: the same width, at most a pixel of height.
    QCOMPARE(max.width(), min.width());
    QVERIFY(max.height() - min.height() <= 1);

    // Maximised, the limit goes; restored, it comes back.
    m.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!sizeHint(m, "maximum").isValid() || sizeHint(m, "maximum").width() > 5000);
    m.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(sizeHint(m, "maximum"), max);
}

// The picture menu and the recorder: a close button and nothing else, by
// the Motif hints and by a window type that window managers ignoring those
// (openbox) decorate so; a fixed size, so no maximising either.
void WindowSystemTest::toolWindowsOnlyClose()
{
    ShownWindow w;
    MainForm &m = *w.form;
    test::ScriptedWaveAudio audio;
    auto *commands = new RecorderCommands(m.parts(), audio);
    m.StarsCommand();
    QWidget *recorder = commands->Recorder();
    QVERIFY(m.pictureMenu() && recorder);
    recorder->show();
    for (QWidget *tool : {static_cast<QWidget *>(m.pictureMenu()), recorder}) {
        QVERIFY(QTest::qWaitForWindowExposed(tool));
        QVERIFY2(xprop(*tool, "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_TOOLBAR")),
                 qPrintable(tool->objectName()));
        const QList<uint> hints = motifHints(*tool);
        QCOMPARE(hints.size(), 5);
        QCOMPARE(hints[1] & (MotifMinimise | MotifMaximise | MotifClose), MotifClose);
        QCOMPARE(sizeHint(*tool, "minimum"), sizeHint(*tool, "maximum"));
    }
    // The main window's own parts stay inside its one native window.
    QCOMPARE(m.menuBar()->internalWinId(), WId(0));
    QCOMPARE(m.centralWidget()->internalWinId(), WId(0));
    delete recorder;  // before its sound engine
}

// The recorder is made as the program starts, before the main window is
// shown: its window settings must not turn the main window's menu bar and
// pages into native windows of their own (a click finder then takes them
// for dialogs).
void WindowSystemTest::mainWindowKeepsItsPartsWhenToolsComeFirst()
{
    test::WindowFixture w;
    MainForm &m = *w.form;
    test::ScriptedWaveAudio audio;
    auto *commands = new RecorderCommands(m.parts(), audio);
    QWidget *recorder = commands->Recorder();
    QVERIFY(recorder);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QCOMPARE(m.menuBar()->internalWinId(), WId(0));
    QCOMPARE(m.centralWidget()->internalWinId(), WId(0));
    delete recorder;
}

// The message that refuses a key taken by the other player has the border
// of our other dialogs: no title bar buttons.
void WindowSystemTest::keyMessageLooksLikeOurDialogs()
{
    ShownWindow w;
    MainForm &m = *w.form;
    m.state().Activity = SnapActivity;
    ActivityHost host(m.parts());
    const std::vector<ActivityEntry> activities = entriesOf(programActivities());
    GetNames names(host.context(), activities);
    names.Ask();
    names.TextBox[3]->setText(QStringLiteral("L"));
    names.TextBox[2]->setText(QStringLiteral("L"));
    auto *message = names.findChild<QMessageBox *>(QStringLiteral("KeyTakenMessage"));
    QVERIFY(message);
    QVERIFY(QTest::qWaitForWindowExposed(message));
    QTRY_COMPARE(motifHints(*message), motifHints(names));
}

QTEST_MAIN(WindowSystemTest)
#include "xcb_test_windowsystem.moc"
