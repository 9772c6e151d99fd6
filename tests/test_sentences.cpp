// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences in virtual time: stepping through the statements with the
// arrows, the questions over pictures in random places, what follows a right
// and a wrong answer, the end through "¿De nuevo?", and the pictures loaded
// with the topic.
#include "activities/Again.h"
#include "activities/Sentences.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "tests/support/TopicFixture.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace zarandel;

namespace {
QString recording(const QString &code, char series, int k, const char *ending = ".wav")
{
    return code + '/' + code + series + QString::number(k) + QLatin1String(ending);
}

// A topic of nine items and `sentences` sentences, a picture per sentence
// (picture 1 wider, so a test can tell it), loaded with Words on screen.
struct SentencesGame
{
    test::TopicFixture t;
    Sentences &s;
    explicit SentencesGame(int sentences = 6, const QString &code = QStringLiteral("Pets"))
        : s(t.activities->sentences())
    {
        t.addTopic(code, 9, sentences);
        QImage picture(80, 50, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int j = 0; j < sentences; ++j)
            picture.copy(0, 0, j == 1 ? 90 : 80, 50).save(t.state.PicturesFolder + recording(code, '2', j, ".jpg"));
        t.form->show();
        t.loadTopic(code);
        t.sound.clear();
    }
    MainForm &m() { return *t.form; }
    QStringList sounds() const { return t.sound.names(t.state.SoundsFolder); }
    // Runs the clock until the learner may click a picture.
    bool waitForInput()
    {
        for (int i = 0; i < 200 && !t.state.InputReady; ++i)
            t.clock.advanceToNextTick();
        return t.state.InputReady;
    }
    void toQuestions()
    {
        t.activities->Start(SentencesActivity);
        while (!s.inQuestions()) {
            t.clock.advance(3000);
            s.ComNextClick();
        }
    }
};

// The voices of questions 0..count-1, sorted.
// What the activity reports as first picks: (item asked, item picked).
struct FirstPicks : PlayReport
{
    QList<QPair<int, int>> picks;
    void firstPick(int item, int picked) override { picks << qMakePair(item, picked); }
};

QStringList everyQuestion(int count)
{
    QStringList all;
    for (int k = 0; k < count; ++k)
        all << recording(QStringLiteral("Pets"), '3', k);
    all.sort();
    return all;
}

// Answers each question rightly up to "success.wav"; `heard` gets the
// question voices heard on the way, sorted.
void answerEveryQuestion(SentencesGame &g, int count, QStringList &heard)
{
    heard.clear();
    for (int q = 0; q < count; ++q) {
        QVERIFY(g.waitForInput());
        heard << g.sounds().filter("Pets/Pets3");
        const int k = g.s.questions().asked();
        QCOMPARE(g.m().stage().Label->text(), QString(" ¿Pregunta %1? ").arg(k));
        g.t.sound.clear();
        emit test::rooms(g.m()).sentencePictureClicked(k);
        QCOMPARE(g.sounds(), QStringList{"gen002.wav"});
        g.t.clock.advance(800);
        QCOMPARE(g.sounds().last(), recording(QStringLiteral("Pets"), '2', k));  // its statement
    }
    while (g.sounds().last() != QLatin1String("success.wav") && g.t.clock.advanceToNextTick()) {}
    heard << g.sounds().filter("Pets/Pets3");
    heard.sort();
}
} // namespace

class SentencesTest : public QObject
{
    Q_OBJECT
private slots:
    void picturesLoadWithTheTopic();
    void statementsStepForwardAndBack();
    void questionsToTheEnd_data();
    void questionsToTheEnd();
    void wrongAnswerSaysAStatementAndAsksAgain_data();
    void wrongAnswerSaysAStatementAndAsksAgain();
    void captionReplaysWhatIsOnScreen();
    void questionLeavesTheCaptionOnceAnswered_data();
    void questionLeavesTheCaptionOnceAnswered();
    void cellsStayOnThePageApart();
};

void SentencesTest::picturesLoadWithTheTopic()
{
    SentencesGame g(6);
    QCOMPARE(test::rooms(g.m()).SentencePicture[1]->pixmap().width(), 90);
    QCOMPARE(test::rooms(g.m()).SentencePicture[0]->pixmap().width(), 80);
    QCOMPARE(test::rooms(g.m()).SentencePicture[0]->accessibleName(), QString("Frase 0."));
    QVERIFY(test::rooms(g.m()).SentencePicture[6]->pixmap().isNull());
    QVERIFY(g.m().activityEntry(SentencesActivity)->isEnabled());
}

void SentencesTest::statementsStepForwardAndBack()
{
    SentencesGame g(6);
    MainForm &m = g.m();
    g.t.activities->Start(SentencesActivity);
    QCOMPARE(g.t.state.Activity, int(SentencesActivity));
    QVERIFY(test::rooms(m).Background_5->isVisible());
    QVERIFY(test::rooms(m).SentencePicture12->isVisible());
    QCOMPARE(m.stage().Label->text(), QString(" Frase 0. "));
    QVERIFY(m.stage().LabelFrame->isVisible());
    QVERIFY(!g.s.ComBack->isEnabled() && !g.s.ComNext->isEnabled());
    g.t.clock.advance(399);
    QVERIFY(g.sounds().isEmpty());
    g.t.clock.advance(1);
    QCOMPARE(g.sounds(), QStringList{"Pets/Pets20.wav"});
    g.t.clock.advance(980);  // a missing voice counts as one second, over 45
    QVERIFY(g.s.ComNext->isEnabled());
    QVERIFY(!g.s.ComBack->isEnabled());  // at the first statement
    emit g.s.ComNext->click();
    QCOMPARE(m.stage().Label->text(), QString(" Frase 1. "));
    QCOMPARE(test::rooms(m).SentencePicture12->pixmap().width(), 90);
    g.t.clock.advance(20 + 980);
    QVERIFY(g.s.ComBack->isEnabled());
    QVERIFY(!g.t.state.InputReady);  // no picture clicks while statements are told

    // A step back frees the arrows after 2 s even while a long voice plays.
    g.t.addFile("Sounds/Pets/Pets20.wav", QByteArray(44100 * 4, '\0'));
    g.s.ComBackClick();
    QCOMPARE(g.s.StatementIndex, 0);
    g.t.clock.advance(1999);
    QVERIFY(!g.s.ComNext->isEnabled());
    g.t.clock.advance(1);
    QVERIFY(g.s.ComNext->isEnabled() && !g.s.ComBack->isEnabled());

    // Next at the last statement: the questions, every picture in its own cell.
    g.toQuestions();
    QVERIFY(!test::rooms(m).SentencePicture12->isVisible());
    QVERIFY(!g.s.ComNext->isVisible() && !g.s.ComBack->isVisible());
    std::set<std::pair<int, int>> places;
    for (int j = 0; j < 6; ++j) {
        QVERIFY(test::rooms(m).SentencePicture[j]->isVisible());
        places.insert({test::rooms(m).SentencePicture[j]->x(), test::rooms(m).SentencePicture[j]->y()});
    }
    QCOMPARE(int(places.size()), 6);
}

void SentencesTest::questionsToTheEnd_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("Sí asks again") << true;
    QTest::newRow("No shows Words") << false;
}

void SentencesTest::questionsToTheEnd()
{
    QFETCH(bool, again);
    SentencesGame g(5);
    MainForm &m = g.m();
    g.toQuestions();
    // Every picture is asked about once a round.
    QStringList heard;
    answerEveryQuestion(g, 5, heard);
    QCOMPARE(heard, everyQuestion(5));
    QCOMPARE(g.sounds().last(), QString("success.wav"));
    const qint64 done = g.t.clock.nowMs();
    ContinueBox &box = g.t.activities->again().box();
    while (!box.isVisible() && g.t.clock.advanceToNextTick()) {}
    QCOMPARE(g.t.clock.nowMs() - done, qint64(3600));
    QTest::mouseClick(again ? box.CommandYes : box.CommandNo, Qt::LeftButton);
    g.t.clock.advance(1020);
    if (again) {
        QCOMPARE(g.t.state.Activity, int(SentencesActivity));
        QCOMPARE(g.s.questions().QuestionNumber, 0);
        QVERIFY(test::rooms(m).SentencePicture[0]->isVisible());
        QVERIFY(g.waitForInput());  // the questions again, not the statements
        QVERIFY(g.sounds().last().startsWith("Pets/Pets3"));
        answerEveryQuestion(g, 5, heard);
        QCOMPARE(heard, everyQuestion(5));
    } else {
        QCOMPARE(g.t.state.Activity, int(WordsActivity));
        QVERIFY(test::rooms(m).BackGround_1->isVisible() && !test::rooms(m).Background_5->isVisible());
    }
}

void SentencesTest::wrongAnswerSaysAStatementAndAsksAgain_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightPictures");
    QTest::newRow("Pets: the picture clicked") << "Pets" << false;
    QTest::newRow("Months: the right picture") << "Months" << true;
}

void SentencesTest::wrongAnswerSaysAStatementAndAsksAgain()
{
    QFETCH(QString, code);
    QFETCH(bool, rightPictures);
    SentencesGame g(4, code);
    FirstPicks reported;
    g.t.activities->setPlayReport(reported);
    g.toQuestions();
    QVERIFY(g.waitForInput());
    const int k = g.s.questions().asked();
    const int wrong = (k + 1) % 4;
    g.t.sound.clear();
    emit test::rooms(g.m()).sentencePictureClicked(wrong);
    QCOMPARE(g.sounds(), QStringList{"gen001.wav"});
    g.t.clock.advance(800);
    QCOMPARE(g.sounds().last(), recording(code, '2', rightPictures ? k : wrong));
    QVERIFY(g.waitForInput());
    QCOMPARE(g.s.questions().asked(), k);  // the same question again
    QCOMPARE(g.sounds().last(), recording(code, '3', k));
    // Only the first pick of a question is reported, the wrong one.
    emit test::rooms(g.m()).sentencePictureClicked(k);
    QCOMPARE(reported.picks, (QList<QPair<int, int>>{{k, wrong}}));
}

void SentencesTest::captionReplaysWhatIsOnScreen()
{
    SentencesGame g(4);
    g.t.activities->Start(SentencesActivity);
    g.t.clock.advance(1400);
    g.s.ComNextClick();
    g.t.sound.clear();
    QTest::mouseClick(g.m().stage().Label, Qt::LeftButton);
    QCOMPARE(g.sounds(), QStringList{"Pets/Pets21.wav"});
    g.toQuestions();
    QVERIFY(g.waitForInput());
    g.t.sound.clear();
    QTest::mouseClick(g.m().stage().Label, Qt::LeftButton);
    QCOMPARE(g.sounds(), QStringList{QString("Pets/Pets3%1.wav").arg(g.s.questions().asked())});
    // With captions off everything is still spoken.
    g.m().mnuCaptions->setChecked(true);
    g.m().mnuCaptions->trigger();
    g.t.sound.clear();
    emit test::rooms(g.m()).sentencePictureClicked(g.s.questions().asked());
    g.t.clock.advance(800);
    QCOMPARE(g.sounds().size(), 2);
    QVERIFY(!g.m().stage().LabelFrame->isVisible());
}

void SentencesTest::questionLeavesTheCaptionOnceAnswered_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right pick") << true;
    QTest::newRow("wrong pick") << false;
}

// After a pick the voice tells a statement, not the question: the question
// must not stay written under the pictures while it is heard. It comes back
// only with the next question (or the same one after a miss).
void SentencesTest::questionLeavesTheCaptionOnceAnswered()
{
    QFETCH(bool, right);
    SentencesGame g(4);
    QWidget *caption = g.m().stage().LabelFrame;
    g.toQuestions();
    QVERIFY(g.waitForInput());
    QVERIFY(caption->isVisible());  // captions are on
    const int k = g.s.questions().asked();
    QCOMPARE(g.m().stage().Label->text(), QString(" ¿Pregunta %1? ").arg(k));
    g.t.sound.clear();
    emit test::rooms(g.m()).sentencePictureClicked(right ? k : (k + 1) % 4);
    QVERIFY(!caption->isVisible());
    while (g.sounds().filter("Pets/Pets3").isEmpty()) {
        QVERIFY2(!caption->isVisible(), "the question is still written while the answer is told");
        QVERIFY(g.t.clock.advanceToNextTick());
    }
    QVERIFY(caption->isVisible());
    const int next = g.s.questions().asked();
    QCOMPARE(right, next != k);
    QCOMPARE(g.m().stage().Label->text(), QString(" ¿Pregunta %1? ").arg(next));
}

void SentencesTest::cellsStayOnThePageApart()
{
    for (int count = 1; count <= 9; ++count) {
        std::set<std::pair<int, int>> cells;
        for (int n = 0; n < count; ++n) {
            const QPoint at = Sentences::SentenceCell(n, count);
            QVERIFY(at.x() >= 0 && at.x() + 4110 <= 13935 && at.y() >= 0 && at.y() + 2970 <= 9999);
            for (const auto &[x, y] : cells)
                QVERIFY2(qAbs(x - at.x()) >= 4110 || qAbs(y - at.y()) >= 2970, "pictures overlap");
            cells.insert({at.x(), at.y()});
        }
    }
    QCOMPARE(Sentences::SentenceCell(3, 4), QPoint(7980, 4560));
    QCOMPARE(Sentences::SentenceCell(4, 9), QPoint(4920, 3090));
}

QTEST_MAIN(SentencesTest)
#include "test_sentences.moc"
