// SPDX-License-Identifier: GPL-3.0-or-later
// The Help window: every opening starts at the first page, the buttons and
// the menu move between pages and disable themselves at the ends, each page
// fits its area and says what our topics really hold, the link turns its
// visited colour and opens the vocabulary pages, and only Close closes.
#include "activities/Snap.h"
#include "core/NamedVoices.h"
#include "help/HelpPages.h"
#include "help/HelpWindow.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "tests/support/Files.h"
#include "core/OptionTable.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Language.h"
#include "tests/support/TopicFixture.h"
#include "topics/TopicTable.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zarandel;
using zarandel::test::sourcePath;
using test::GameFixture;

namespace {

// Splits a page into its lines, leading empty line included; the full options list is built apart
// from the numbered pages, so that one index takes optionsListPageText instead of helpPageText.
QStringList pageLines(int page)
{
    return (page == HelpOptionsListPage ? optionsListPageText() : helpPageText(page)).split(u'\n');
}

// The page as running text: a name broken over two lines still counts.
QString pageProse(int page)
{
    // Only newlines become spaces, so a quoted title wrapped at a line end still matches
    // contains(); it reads helpPageText alone, so it serves the numbered pages (0, 3 and 4 here),
    // not the options list.
    return helpPageText(page).replace(u'\n', u' ');
}

} // namespace

// Each slot builds its own GameFixture and HelpWindow, so no page, position or visited state
// carries from one slot to the next; initTestCase must run first so font measurements use the
// program's fonts.
class HelpTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyOpeningStartsAtGeneral();
    void placedOnceThenKept();
    void navigation_data();
    void navigation();
    void menuListsThePagesInOrder();
    void optionsListSaysEveryOptionListed();
    void pageFitsItsArea_data();
    void pageFitsItsArea();
    void quotedLinesAreThere_data();
    void quotedLinesAreThere();
    void topicsNamedAreTheRightOnes();
    void buttonsNamedAreAsShown();
    void linkTurnsVisitedAndOpensTheVocabulary();
    void linkIsPaintedInItsColours();
    void onlyCloseCloses();
    void aboutCreditsTheVoicesInstalled();
    void everyRunningStepComesBack_data();
    void everyRunningStepComesBack();
};

// Voices installed for every user are credited on the About page, on one
// line that fits the page, however long the list.
void HelpTest::aboutCreditsTheVoicesInstalled()
{
    // Each credit goes under root/zarandel/voices/<name>; pointing XDG_DATA_DIRS at root makes the
    // window find them as voices installed for every user, and the directory is removed when root
    // leaves scope.
    QTemporaryDir root;
    for (const char *name : {"maria", "pedro-gonzalez-de-la-fuente"})
        QVERIFY(writeVoiceCredit(root.filePath(QStringLiteral("zarandel/voices/") + QLatin1String(name)),
                                 {QLatin1String(name), name[0] == 'm' ? QStringLiteral("Mar\u00eda L\u00f3pez")
                                                                      : QStringLiteral("Pedro Gonz\u00e1lez de la Fuente y Mart\u00ednez"),
                                  QStringLiteral("CC-BY-4.0"), {}},
                                 nullptr));
    // The old value is kept and put back right after the About page is shown, before any check
    // below, so a failing check cannot leave later slots reading the temporary directory.
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", root.path().toUtf8());
    GameFixture g;
    HelpWindow w(g.m().parts());
    w.Open();
    w.mnuAbout->trigger();
    qputenv("XDG_DATA_DIRS", dataDirs);
    const QStringList lines = w.Picture1->text().split(u'\n');
    const QStringList about = pageLines(HelpAboutPage);
    // The credit takes the place of a line of the page, not an extra one: the counts match and the
    // About page's own line at that index is empty.
    QCOMPARE(lines.size(), about.size());
    // Index of the first line starting with "Voices: "; if there is none it equals lines.size(),
    // which the next check rejects.
    const qsizetype credit = std::find_if(lines.cbegin(), lines.cend(), [](const QString &l) { return l.startsWith(QStringLiteral("Voices: ")); })
                             - lines.cbegin();
    QVERIFY2(credit < lines.size(), qPrintable(w.Picture1->text()));
    // The first credit appears in full as "name (id, licence)", credits are joined by "; ", and
    // the second, far too long, is cut off with an ellipsis.
    QVERIFY2(lines.at(credit).startsWith(QStringLiteral("Voices: Mar\u00eda L\u00f3pez (maria, CC-BY-4.0); Pedro")), qPrintable(lines.at(credit)));
    QVERIFY(lines.at(credit).endsWith(QChar(0x2026)));
    QVERIFY(about.at(credit).isEmpty());
    const QFontMetrics metrics(w.Picture1->font());
    // The allowed width is the label's width less twice its x, a right margin as wide as the left
    // one.
    QVERIFY(metrics.horizontalAdvance(lines.at(credit)) <= w.Picture1->width() - 2 * w.Picture1->x());
}

// Runs before any slot, so every QFontMetrics below measures the fonts the window draws with.
void HelpTest::initTestCase()
{
    // Measure with the fonts the program draws with.
    registerDesignFonts(sourcePath("fonts"));
}

// Two rounds: the second proves that Open goes back to page 0 even though the first round closed
// the window on the About page.
void HelpTest::everyOpeningStartsAtGeneral()
{
    GameFixture g;
    HelpWindow w(g.m().parts());
    for (int round = 0; round < 2; ++round) {
        w.Open();
        QVERIFY(w.isVisible());
        QVERIFY(w.Timer1->isEnabled());
        // Timer1 is on right after Open and off once the fixture's clock has moved 20 ms; the page
        // checks run only after that.
        g.advance(20);
        QVERIFY(!w.Timer1->isEnabled());
        QCOMPARE(w.HelpPage, 0);
        QCOMPARE(w.Picture1->text(), helpPageText(0));
        QVERIFY(!w.ComBack->isEnabled());
        QVERIFY(w.ComNext->isEnabled());
        QCOMPARE(w.focusWidget(), w.ComNext);
        QVERIFY(w.HyperLabel->isHidden());
        // Leave it on the About page, where Next is off and Back on.
        w.mnuAbout->trigger();
        QTest::mouseClick(w.ComClose, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.HelpPage, HelpAboutPage);
    }
}

// The first Open centres the frame on its screen to within 1 px; after the user moves it, closing
// and reopening keeps that place and the same size.
void HelpTest::placedOnceThenKept()
{
    GameFixture g;
    HelpWindow w(g.m().parts());
    w.Open();
    const QRect screen = w.screen()->geometry();
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 1);
    const QSize size = w.size();
    w.move(10, 20);
    w.ComClose->click();
    w.Open();
    QCOMPARE(w.pos(), QPoint(10, 20));
    QCOMPARE(w.size(), size);
}

// In these rows General is page 0 and About is page 5. Back from the full options list goes to
// page 1, the Options page, and Next is off there as on About.
void HelpTest::navigation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");  // a button or a menu entry
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");

    QTest::newRow("Next from 4 shows About") << 4 << "ComNext" << 5 << true << false;
    QTest::newRow("Next from 0") << 0 << "ComNext" << 1 << true << true;
    QTest::newRow("Back from 1 shows General") << 1 << "ComBack" << 0 << false << true;
    QTest::newRow("Back from About") << 5 << "ComBack" << 4 << true << true;
    QTest::newRow("About from General") << 0 << "mnuAbout" << 5 << true << false;
    QTest::newRow("General from About") << 5 << "MnuGeneral" << 0 << false << true;
    QTest::newRow("Options") << 5 << "mnuSettings" << 1 << true << true;
    QTest::newRow("Words/Quiz/Puzzle") << 0 << "mnuWords" << 2 << true << true;
    QTest::newRow("Memory/Snap") << 0 << "mnuMemory" << 3 << true << true;
    QTest::newRow("Sentences") << 0 << "mnuSentences" << 4 << true << true;
    QTest::newRow("All options") << 0 << "mnuOptionsList" << int(HelpOptionsListPage) << true << false;
    QTest::newRow("Back from all options") << int(HelpOptionsListPage) << "ComBack" << 1 << true << true;
}

void HelpTest::navigation()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(int, shown);
    QFETCH(bool, back);
    QFETCH(bool, next);
    GameFixture g;
    HelpWindow w(g.m().parts());
    w.Open();
    g.advance(20);
    // Setting HelpPage and calling ShowHelpPage puts the window on any page without clicking
    // through the pages before it.
    w.HelpPage = from;
    w.ShowHelpPage();

    // The control is looked up by object name, first as a button and otherwise as an action; every
    // name in the data must exist, since a missing action would be dereferenced as null.
    if (auto *button = w.findChild<QPushButton *>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        w.findChild<QAction *>(control)->trigger();

    QCOMPARE(w.HelpPage, shown);
    QCOMPARE(w.Picture1->text(), shown == HelpOptionsListPage ? optionsListPageText() : helpPageText(shown));
    QCOMPARE(w.ComBack->isEnabled(), back);
    QCOMPARE(w.ComNext->isEnabled(), next);
    // The link shows only on the About page.
    QCOMPARE(w.HyperLabel->isVisible(), shown == HelpAboutPage);
}

void HelpTest::menuListsThePagesInOrder()
{
    GameFixture g;
    HelpWindow w(g.m().parts());
    QCOMPARE(w.mnuTopics->title(), QStringLiteral("Help Topics"));
    QStringList captions;
    // Separators are recorded as "-" so the expected list also fixes where the separator sits.
    for (const QAction *a : w.mnuTopics->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions, QStringList({"General", "Options", "Words/Quiz/Puzzle", "Memory/Snap", "Sentences", "-",
                                    "About Zarandel", "All options"}));
}

// Made from the table of options: each one Help lists, by its menu text.
void HelpTest::optionsListSaysEveryOptionListed()
{
    const QStringList lines = pageLines(HelpOptionsListPage);
    qsizetype listed = 0;
    for (const OptionRow &row : optionTable()) {
        if (!row.help)
            continue;
        ++listed;
        // The menu text loses its "..." and is quoted and followed by ": "; for example "Name..."
        // must start a line as "\"Name\": ".
        const QString start = QStringLiteral("\"%1\": ").arg(QString::fromLatin1(row.menuText).remove(QStringLiteral("...")));
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); }), row.key);
    }
    // Three fixed lines plus one per listed option: no line is left for anything unlisted.
    QCOMPARE(lines.size(), listed + 3);  // under an empty line, its title and an empty line
}

void HelpTest::pageFitsItsArea_data()
{
    QTest::addColumn<int>("page");
    // An empty list means the default rows; each other directory under :/help is a translation,
    // and "en" is skipped as the default.
    QTest::addColumn<QStringList>("languages");  // the desktop's
    for (int page = 0; page < HelpPageCount; ++page)
        QTest::addRow("page %d", page) << page << QStringList();
    QTest::addRow("all options") << int(HelpOptionsListPage) << QStringList();
    // Each translation's pages are held to the same page.
    for (const QString &language : QDir(QStringLiteral(":/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (language == QLatin1String("en"))
            continue;
        for (int page = 0; page < HelpPageCount; ++page)
            QTest::addRow("%s page %d", qPrintable(language), page) << page << QStringList{language};
        QTest::addRow("%s all options", qPrintable(language)) << int(HelpOptionsListPage) << QStringList{language};
    }
}

void HelpTest::pageFitsItsArea()
{
    QFETCH(int, page);
    QFETCH(QStringList, languages);
    // Installs the requested desktop language for this row; the next line checks it took, the
    // first requested language or none for the default rows.
    const test::InterfaceLanguage language(languages);
    QCOMPARE(language.installed, languages.value(0));
    GameFixture g;
    HelpWindow w(g.m().parts());
    const QFontMetrics metrics(w.Picture1->font());
    const QStringList lines = pageLines(page);

    // For example, with a line spacing of 18 px, 16 lines plus the spare line need the Back button
    // at y 306 or lower.
    QVERIFY(lines.size() <= 16);
    QVERIFY2(lines.first().isEmpty(), "a page starts with an empty line");
    // With a margin on the right as wide as the page's own on the left.
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= w.Picture1->width() - 2 * w.Picture1->x(), qPrintable(line));
    // Clear of the buttons, with a line to spare.
    QVERIFY((lines.size() + 1) * metrics.lineSpacing() <= w.ComBack->y());
    // Nothing printed runs under the link.
    if (page == HelpAboutPage) {
        const QRect link = w.HyperLabel->geometry();
        for (int i = 0; i < lines.size(); ++i) {
            // Line i covers i to i+1 times the line spacing; any line whose band overlaps the
            // link's vertical span must be empty.
            const int top = i * metrics.lineSpacing();
            if (top < link.top() + link.height() && top + metrics.lineSpacing() > link.top())
                QVERIFY2(lines[i].isEmpty(), qPrintable(lines[i]));
        }
    }
}

void HelpTest::quotedLinesAreThere_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeLine");  // else the start of a line

    // A true third column asks for an exact line, false only for a line starting with the text; on
    // page 0 the text must also be the last line.
    QTest::newRow("General ends with the stars")
        << 0 << "Click ***** on the menu bar to show a picture menu of the Activities." << true;
    QTest::newRow("Options heading") << 1 << "\"Options\"" << true;
    QTest::newRow("Words") << 2 << "\"Words\":  " << false;
    QTest::newRow("Quiz") << 2 << "\"Quiz\":  " << false;
    QTest::newRow("Puzzle") << 2 << "\"Puzzle\":  " << false;
    QTest::newRow("Memory") << 3 << "\"Memory\":  " << false;
    QTest::newRow("Snap") << 3 << "\"Snap\":  " << false;
    QTest::newRow("Sentences heading") << 4 << "\"Sentences\" " << true;
    QTest::newRow("About names the program") << 5 << "Zarandel" << true;
}

void HelpTest::quotedLinesAreThere()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(bool, wholeLine);
    const QStringList lines = pageLines(page);
    if (page == 0)
        QCOMPARE(lines.last(), text);
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return wholeLine ? line == text : line.startsWith(text);
    });
    QVERIFY2(found, qPrintable(helpPageText(page)));
}

void HelpTest::topicsNamedAreTheRightOnes()
{
    // Memory needs nine words; Sentences needs sentences. The pages name,
    // in quotation marks, exactly the topics that lack them.
    const QDir topics(sourcePath("content/topics"));
    QVERIFY(topics.exists());
    int named = 0;
    // Items and sentences are counted by lines starting with "item:" or "sentence:" after
    // trimming; page 3 must quote exactly the topics with fewer than 9 items, page 4 those with no
    // sentence.
    for (const TopicRow &row : TopicTable()) {
        QFile file(topics.filePath(row.Code + QStringLiteral(".topic")));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        int items = 0;
        int sentences = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            items += line.trimmed().startsWith("item:") ? 1 : 0;
            sentences += line.trimmed().startsWith("sentence:") ? 1 : 0;
        }
        const QString quoted = u'"' + row.Title + u'"';
        QVERIFY2(pageProse(3).contains(quoted) == (items < 9), qPrintable(row.Title));
        QVERIFY2(pageProse(4).contains(quoted) == (sentences == 0), qPrintable(row.Title));
        named += (items < 9 ? 1 : 0) + (sentences == 0 ? 1 : 0);
    }
    // At least one topic must be named, so the checks above cannot pass without comparing
    // anything.
    QVERIFY(named > 0);
}

// A button the pages tell the teacher to click is named as it reads.
void HelpTest::buttonsNamedAreAsShown()
{
    test::TopicFixture t;
    // The chooser's Command2 caption, in quotation marks as page 0 would print it.
    const QString cancel = u'"' + t.chooser->Command2->text() + u'"';
    QVERIFY2(pageProse(0).contains(cancel), qPrintable(cancel));
}

void HelpTest::linkTurnsVisitedAndOpensTheVocabulary()
{
    GameFixture g;
    HelpWindow w(g.m().parts());
    // With openLinks off, a click only emits linkOpened, so the test can read the URL and nothing
    // is launched.
    w.openLinks = false;
    QSignalSpy opened(&w, &HelpWindow::linkOpened);
    w.Open();
    g.advance(20);
    w.mnuAbout->trigger();
    QCOMPARE(w.HyperLabel->text(), QStringLiteral("Printable vocabulary pages"));
    // Unvisited, the link is pure blue; after the click it turns olive (128, 128, 0) at once and
    // the window shows the wait cursor until the open.
    QCOMPARE(w.HyperLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(w.HyperLabel, Qt::LeftButton);
    QCOMPARE(w.HyperLabel->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
    // The open is delayed by Timer2: nothing at 19 ms, one signal at 20 ms, after which the timer
    // is off and the cursors are back.
    g.advance(19);
    QCOMPARE(opened.count(), 0);
    g.advance(1);
    QCOMPARE(opened.count(), 1);
    const QUrl url = opened.first().first().toUrl();
    // The vocabulary index is a local file under Vocabulary beside the executable.
    QCOMPARE(url, QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Vocabulary/index.html"));
    QVERIFY(!w.Timer2->isEnabled());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.HyperLabel->cursor().shape(), Qt::PointingHandCursor);

    // Still visited on the next opening.
    w.ComClose->click();
    w.Open();
    g.advance(20);
    w.mnuAbout->trigger();
    QCOMPARE(w.HyperLabel->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    // Reopening and showing About again keeps the visited colour and starts no second open, even
    // after 1000 ms.
    g.advance(1000);
    QCOMPARE(opened.count(), 1);
}

// What the screen shows of the link, not what its palette says: blue text
// on white, and after a click the visited colour.
void HelpTest::linkIsPaintedInItsColours()
{
    GameFixture g;
    HelpWindow w(g.m().parts());
    w.openLinks = false;
    w.Open();
    g.advance(20);
    w.mnuAbout->trigger();
    // Pixels of text in the colour, and of the colour blended into white at
    // the letters' edges; every other pixel white.
    auto paintedIn = [&](const QColor &colour) {
        const QImage image = w.HyperLabel->grab().toImage();
        int solid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == colour)
                    ++solid;
                const double t = (255.0 - c.red()) / (255.0 - colour.red());  // how much colour
                const auto blended = [t](int part) { return qRound(255 - t * (255 - part)); };
                if (qAbs(c.green() - blended(colour.green())) > 2 || qAbs(c.blue() - blended(colour.blue())) > 2)
                    return false;
            }
        }
        return solid > 20;
    };
    QVERIFY2(paintedIn(QColor(0, 0, 255)), "not blue on white");
    QTest::mouseClick(w.HyperLabel, Qt::LeftButton);
    QVERIFY2(paintedIn(QColor(128, 128, 0)), "not the visited colour");
}

void HelpTest::onlyCloseCloses()
{
    GameFixture g;
    HelpWindow w(g.m().parts());
    // answered counts every way the window reports closing; Escape on the window or on a button
    // and close() must leave it open and silent.
    QSignalSpy answered(&w, &HelpWindow::answered);
    w.Open();
    g.advance(20);
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(w.ComNext, Qt::Key_Escape);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(answered.count(), 0);

    QTest::mouseClick(w.ComClose, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // Close reports exactly once, with false.
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toBool(), false);
}

void HelpTest::everyRunningStepComesBack_data()
{
    QTest::addColumn<int>("activity");
    // The object name of a Timer that is a direct child of MainForm.
    QTest::addColumn<QString>("step");  // the timer running when Help opens
    QTest::newRow("Words: a word") << int(WordsActivity) << "TimerDelay1";
    QTest::newRow("Quiz: a prompt") << int(QuizActivity) << "TimerDelay1";
    QTest::newRow("Puzzle: a reveal") << int(PuzzleActivity) << "TimerJigsaw";
    QTest::newRow("Memory: the judging") << int(Memory1Activity) << "Timer1";
    QTest::newRow("Memory 2: the judging") << int(Memory2Activity) << "Timer1";
    QTest::newRow("Sentences: a statement") << int(SentencesActivity) << "SoundTimer2";
    QTest::newRow("Snap: pictures changing") << int(SnapActivity) << "TimerSnap";
}

// Help opened during any step of any activity: everything stands still
// while it is open and goes on from a full interval when it closes; a
// running Snap pauses as at its button instead.
void HelpTest::everyRunningStepComesBack()
{
    QFETCH(int, activity);
    QFETCH(QString, step);
    GameFixture g(9);
    g.state.Player1Name = "Ana";
    g.state.Player2Name = "Luis";
    g.state.Player1Key = 'A';
    g.state.Player2Key = 'L';
    // Names, keys and four statements give every activity what it needs to start and reach its
    // step.
    g.state.SentenceCount = 4;
    for (int j = 0; j < 4; ++j)
        g.state.Statement[j] = QStringLiteral("Frase %1.").arg(j);
    HelpWindow help(g.m().parts());
    help.openLinks = false;
    connectHelpCommand(g.m().events(), help);
    MainForm &m = g.m();
    g.host->Start(activity);
    // Each case drives its activity to the step under test: Quiz only needs time, Puzzle and the
    // Memory games wait for input before the next click, and Snap is started with its button.
    switch (activity) {
    case WordsActivity: emit test::rooms(m).pictureClicked(0); break;
    case QuizActivity: g.advance(750); break;
    case PuzzleActivity: QVERIFY(g.waitForInput()); emit test::rooms(m).pictureBoxClicked(0); break;
    case Memory1Activity:
    case Memory2Activity:
        emit test::rooms(m).cardClicked(0);
        QVERIFY(g.waitForInput());
        emit test::rooms(m).cardClicked(1);
        break;
    case SnapActivity: g.host->snap().ComStartStopClick(); break;
    default: break;
    }
    Timer *running = m.findChild<Timer *>(step, Qt::FindDirectChildrenOnly);
    QVERIFY(running && running->isEnabled());
    m.mnuHelp->trigger();
    QVERIFY(help.isVisible());
    QVERIFY(!running->isEnabled());
    // Thirty seconds pass while Help is open, and the timer must still be off.
    g.advance(30000);
    QVERIFY(!running->isEnabled());
    QTest::mouseClick(help.ComClose, Qt::LeftButton);
    // A running Snap does not resume: it ends stopped, with its button named Start, as if its own
    // button had stopped it.
    if (activity == SnapActivity) {
        QVERIFY(!running->isEnabled());
        QVERIFY(!g.host->snap().SnapRunning);
        QCOMPARE(g.host->snap().ComStartStop->accessibleName(), QString("Start"));
    } else {
        QVERIFY(running->isEnabled());
        // The timer's next firing is now plus its full interval, not what was left of it when Help
        // opened.
        QCOMPARE(g.f.clock.nextDue(), g.now() + running->interval());
    }
}

QTEST_MAIN(HelpTest)
#include "test_help.moc"
