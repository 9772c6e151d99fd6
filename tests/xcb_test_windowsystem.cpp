// The main window as the window system sees it, on a real X server: the
// title a window manager shows, and size hints that give a fixed border but
// still let the window be maximised.
#include "app/Program.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Widgets.h"
#include "tests/support/WindowFixture.h"

#include <QDialog>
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
} // namespace

class WindowSystemTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void titlesReadAsGiven();
    void borderIsFixedButMaximises();
};

void WindowSystemTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (the test command runs this under Xvfb)");
    nameApplication();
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

QTEST_MAIN(WindowSystemTest)
#include "xcb_test_windowsystem.moc"
