// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in virtual time: settings, the next scene, the splash, the main
// window, the tune 20 ms later and the topic chooser 3 s after that.
#include "app/Splash.h"
#include "app/Startup.h"
#include "core/ExtraOptions.h"
#include "core/OptionTable.h"
#include "help/HelpWindow.h"
#include "mainwindow/MainForm.h"
#include "tests/support/Fixture.h"
#include "topics/GetWords.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace zarandel;

namespace {
// When the topic chooser is asked for, instead of opening it modally.
QList<qint64> &recordChooserOpenings(test::Fixture &f, MainForm &main)
{
    static QList<qint64> openings;
    openings.clear();
    QObject::disconnect(&main.events(), &WindowEvents::topicChooserRequested, nullptr, nullptr);
    QObject::connect(&main.events(), &WindowEvents::topicChooserRequested, &main, [&f] { openings << f.clock.nowMs(); });
    return openings;
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void firstStartRunsEveryStepInOrder();
    void nextScene_data();
    void nextScene();
    void helpPausesAndGivesBack();
    void earlyMenusDelayTheAutomaticChooser_data();
    void earlyMenusDelayTheAutomaticChooser();
    void missingContentIsSaidOnce();
    void optionsBesideTheSettingsAreShared();
};

void StartupTest::firstStartRunsEveryStepInOrder()
{
    test::Fixture f;
    QImage scene(40, 30, QImage::Format_RGB32);
    scene.fill(Qt::blue);
    QDir().mkpath(f.appFolder() + "Pictures");
    QVERIFY(scene.save(f.appFolder() + "Pictures/Scene4.bmp"));
    f.random.push(0.5);  // 1 + int(0.5 * 6) = scene 4

    Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
    startup.start();
    MainForm *main = startup.mainForm();
    QStringList steps;
    QObject::disconnect(&main->events(), &WindowEvents::topicChooserRequested, nullptr, nullptr);  // no modal chooser here
    QObject::connect(&main->events(), &WindowEvents::topicChooserRequested, main,
                     [&] { steps << QStringLiteral("chooser@%1").arg(f.clock.nowMs()); });
    QObject::connect(&main->events(), &WindowEvents::pictureMenuRequested, main,
                     [&] { steps << QStringLiteral("menu@%1").arg(f.clock.nowMs()); });

    // The fresh settings file already names this start's scene.
    QCOMPARE(f.settingsText(), QByteArray("-1\n-1\n5\n7\n1500\n4\n0\n"));
    QVERIFY(main->mnuShuffle->isChecked());
    QVERIFY(main->mnuCaptions->isChecked());
    QVERIFY(!main->mnuRecorder->isChecked());
    QCOMPARE(main->stage().Background_0->pixmap().size(), QSize(40, 30));
    QVERIFY(startup.splash()->isVisible());
    QVERIFY(!main->isVisible());

    f.clock.advance(1999);
    QVERIFY(!main->isVisible());
    f.clock.advance(1);
    QVERIFY(main->isVisible());
    QVERIFY(!startup.splash());
    QVERIFY(f.sound.played().empty());

    f.clock.advance(20);
    QCOMPARE(f.sound.names(startup.state().SoundsFolder), QStringList{"Music.wav"});
    QCOMPARE(f.sound.played()[0].atMs, 2020);

    f.clock.advance(2979);
    QVERIFY(steps.isEmpty());
    f.clock.advance(1);
    // The chooser and then the picture menu, each once.
    QCOMPARE(steps, (QStringList{"chooser@5000", "menu@5000"}));
    f.clock.advance(10000);
    QCOMPARE(steps.size(), 2);
}

void StartupTest::nextScene_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("scene");
    QTest::newRow("3 gives 4") << QByteArray("0\n0\n5\n7\n1500\n3\n0\n") << 4;
    QTest::newRow("6 gives 1") << QByteArray("0\n0\n5\n7\n1500\n6\n0\n") << 1;
    QTest::newRow("0 draws 1..6") << QByteArray("0\n0\n5\n7\n1500\n0\n0\n") << 6;  // draw 0.99
    QTest::newRow("six lines") << QByteArray("0\n0\n5\n7\n1500\n2\n") << 3;
    // Past 6 wraps round as 6 does; only what cannot be a scene draws.
    QTest::newRow("7 gives 1") << QByteArray("0\n0\n5\n7\n1500\n7\n0\n") << 1;
    QTest::newRow("huge gives 1") << QByteArray("0\n0\n5\n7\n1500\n99999999999\n0\n") << 1;
    QTest::newRow("negative draws") << QByteArray("0\n0\n5\n7\n1500\n-2\n0\n") << 6;
}

void StartupTest::nextScene()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, scene);
    test::Fixture f;
    f.writeSettings(settings);
    f.random.push(0.99);
    Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
    startup.start();
    QCOMPARE(startup.state().SceneNumber, scene);
    QCOMPARE(f.settingsText().split('\n').value(5).toInt(), scene);
    QCOMPARE(f.settingsText().count('\n'), 7);  // a six-line file gets its seventh line
    QVERIFY(!startup.mainForm()->mnuShuffle->isChecked());
}

void StartupTest::earlyMenusDelayTheAutomaticChooser_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("Topic") << "Topic";
    QTest::newRow("Options") << "Options";
    QTest::newRow("picture menu") << "*****";
}

// A menu opened in the first seconds pauses the automatic chooser; closed
// without a choice, it gives it back, three seconds later. The Topic
// command opens the chooser itself, once.
void StartupTest::earlyMenusDelayTheAutomaticChooser()
{
    QFETCH(QString, what);
    test::Fixture f;
    Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
    startup.start();
    MainForm *main = startup.mainForm();
    const QList<qint64> &chooser = recordChooserOpenings(f, *main);
    f.clock.advance(2000 + 1500);
    if (what == "Topic") {
        main->mnuTopic->trigger();
    } else if (what == "Options") {
        emit main->mnuSettings->aboutToShow();
        f.clock.advance(10000);
        QVERIFY(chooser.isEmpty());
        emit main->mnuSettings->aboutToHide();
        QCoreApplication::processEvents();
    } else {
        main->mnuStars->trigger();  // no picture menu to choose from yet
    }
    const qint64 closed = f.clock.nowMs();
    f.clock.advance(20000);
    QCOMPARE(chooser, what == "Topic" ? QList<qint64>{3500} : QList<qint64>{closed + 3000});
    // The tune was not cut by the menus: TimerMusic is not one of theirs.
    QCOMPARE(f.sound.played().size(), size_t(1));
}

// Help stops everything while the teacher reads and gives it back on Close:
// here the automatic chooser of the first seconds.
void StartupTest::helpPausesAndGivesBack()
{
    test::Fixture f;
    Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
    startup.start();
    MainForm *main = startup.mainForm();
    const QList<qint64> &chooser = recordChooserOpenings(f, *main);
    f.clock.advance(2000 + 1000);
    main->mnuHelp->trigger();
    HelpWindow *help = startup.help();
    QVERIFY(help->isVisible());
    QVERIFY(!main->timers().TimerMenu->isEnabled());
    f.clock.advance(20000);
    QVERIFY(chooser.isEmpty());
    QTest::mouseClick(help->ComClose, Qt::LeftButton);
    QVERIFY(!help->isVisible());
    const qint64 closed = f.clock.nowMs();
    f.clock.advance(5000);
    QCOMPARE(chooser, QList<qint64>{closed + 3000});
}

// A program folder without its content, on a machine without sound: the
// teacher is told once, as the splash ends, what is missing and where it
// was looked for; then the game starts as always. With everything there,
// nothing is said.
void StartupTest::missingContentIsSaidOnce()
{
    for (const bool complete : {false, true}) {
        test::Fixture f;
        if (complete)
            for (const char *folder : {"Data", "Pictures", "Sounds"})
                QVERIFY(QDir().mkpath(f.appFolder() + folder));
        Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
        QStringList shown;
        startup.soundOutputFound = [complete] { return complete; };
        startup.showMissing = [&](const QString &text) {
            QVERIFY(!startup.mainForm()->isVisible());
            shown << text;
        };
        startup.start();
        recordChooserOpenings(f, *startup.mainForm());
        f.clock.advance(1999);
        QVERIFY(shown.isEmpty());
        f.clock.advance(6000);
        QVERIFY(startup.mainForm()->isVisible());
        if (complete) {
            QCOMPARE(shown, QStringList());
            continue;
        }
        QCOMPARE(shown.size(), 1);
        for (const char *folder : {"Data", "Pictures", "Sounds"})
            QVERIFY2(shown.first().contains(QDir::toNativeSeparators(f.appFolder() + folder)), qPrintable(shown.first()));
        QVERIFY2(shown.first().contains("no sound server"), qPrintable(shown.first()));
        QCOMPARE(f.sound.names(startup.state().SoundsFolder), QStringList{"Music.wav"}); // the game went on
    }
}

// The options beyond the settings file are read once and kept in one file
// beside it: switching one keeps every other, a stranger's key included.
// Every check entry of the options file's options is marked as the file
// says (its default when the file says nothing) and kept when switched.
void StartupTest::optionsBesideTheSettingsAreShared()
{
    test::Fixture f;
    const QString optionsPath = ExtraOptions::pathBeside(f.settingsPath());
    QDir().mkpath(QFileInfo(optionsPath).absolutePath());
    QFile file(optionsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("topics-as-pictures=1\nask-missed-first=1\nnewer-option=7\nstart-full-screen=1\n");
    file.close();

    Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
    startup.start();
    MainForm *main = startup.mainForm();
    const auto entry = [main](const char *key) { return main->optionEntry(QLatin1String(key)); };
    auto *chooser = main->findChild<GetWords *>();
    QVERIFY(chooser && chooser->picturesMode());
    QVERIFY(entry(option::TopicsAsPictures)->isChecked());
    QVERIFY(entry(option::AskMissedFirst)->isChecked());
    QVERIFY(entry(option::StartFullScreen)->isChecked());
    f.clock.advance(2000);  // the splash goes, the window comes, full screen
    QVERIFY(main->windowState() & Qt::WindowFullScreen);

    entry(option::TopicsAsPictures)->trigger();
    QVERIFY(!chooser->picturesMode());
    entry(option::AskMissedFirst)->trigger();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("topics-as-pictures=0\nask-missed-first=0\nnewer-option=7\nstart-full-screen=1\n"));
    file.close();

    for (const OptionRow &row : optionTable()) {
        if (row.entry != OptionEntry::Check || row.settingsLine != 0)
            continue;
        QAction *a = entry(row.key);
        QVERIFY2(a && a->isCheckable(), row.key);
        ExtraOptions before(optionsPath);
        before.read();
        QCOMPARE(a->isChecked(), optionOn(before, row.key));
        a->trigger();
        ExtraOptions after(optionsPath);
        after.read();
        QCOMPARE(after.value(QLatin1String(row.key)), QLatin1String(a->isChecked() ? "1" : "0"));
        QVERIFY2(a->isChecked() != optionOn(before, row.key), row.key);
        QCOMPARE(after.value(QStringLiteral("newer-option")), QStringLiteral("7"));
    }

    // The check entries in the table's order: the settings file's open the
    // Options menu, the options file's close it.
    QStringList names;
    for (const QAction *a : main->mnuSettings->actions())
        names << a->objectName();
    for (const bool settingsFile : {true, false}) {
        QStringList declared;
        for (const OptionRow &row : optionTable())
            if (row.entry == OptionEntry::Check && (row.settingsLine != 0) == settingsFile)
                declared << QLatin1String(row.menuName);
        const QStringList shown = settingsFile ? names.mid(0, declared.size()) : names.mid(names.size() - declared.size());
        QCOMPARE(shown, declared);
    }
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"

