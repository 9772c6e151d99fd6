// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's interface in the desktop's language: the translation is
// chosen from the desktop's list of languages, and with French the menus, a
// dialog and Help come out in French, while by default every text stays as
// written. (That no text lacks its French is the test translations_complete.)
#include "activities/ActivityList.h"
#include "help/HelpWindow.h"
#include "mainwindow/MainForm.h"
#include "platform/Language.h"
#include "progress/ClassDatabaseDialog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Language.h"
#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using namespace zarandel;

namespace {

// Leaves out separators, so the list lines up one to one with the captions a user sees in the
// menu.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        if (!a->isSeparator())
            out << a->text();
    return out;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void languageChosen_data();
    void languageChosen();
    void interfaceInTheLanguageChosen_data();
    void interfaceInTheLanguageChosen();
};

// Each row lists the desktop's languages in the form QLocale::uiLanguages() gives them, and names
// the translation expected to be installed (empty for none). The rows expect the first language
// the program has to win: "de-DE de fr-FR" gives French because German is passed over, while
// "en-GB fr" gives none because English comes first.
void TranslationsTest::languageChosen_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("installed");
    const auto list = [](const char *languages) { return QString::fromLatin1(languages).split(u' ', Qt::SkipEmptyParts); };
    // As QLocale::uiLanguages() lists LANG=fr_FR.UTF-8, LANGUAGE=fr, ...
    QTest::newRow("LANG=fr_FR") << list("fr-FR fr") << QStringLiteral("fr");
    QTest::newRow("LANGUAGE=fr") << list("fr") << QStringLiteral("fr");
    QTest::newRow("Belgian French") << list("fr-BE fr") << QStringLiteral("fr");
    QTest::newRow("German, then French") << list("de-DE de fr-FR") << QStringLiteral("fr");
    QTest::newRow("English before French") << list("en-GB fr") << QString();
    QTest::newRow("German alone") << list("de-DE de") << QString();
    // Neither the C locale nor an empty list picks a translation.
    QTest::newRow("C locale") << list("C") << QString();
    QTest::newRow("nothing") << QStringList() << QString();
}

void TranslationsTest::languageChosen()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, installed);
    const test::InterfaceLanguage language(desktop);
    QCOMPARE(language.installed, installed);
    // interfaceLanguage() reports "en" when nothing is installed, so the texts as written count as
    // English.
    QCOMPARE(interfaceLanguage(), installed.isEmpty() ? QStringLiteral("en") : installed);
    // Qt's standard buttons follow ours, when Qt's translations are installed.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The French check on Qt's own Cancel runs only when qtbase_fr.qm exists on this machine.
    // Without that file Qt's button stays untranslated, and the test does not fail for it.
    if (installed.isEmpty())
        QCOMPARE(cancel, QStringLiteral("Cancel"));
    else if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm")))
        QCOMPARE(cancel, QStringLiteral("Annuler"));
}

// One row keeps the texts as written, the other expects the French. The same checks run on the
// menu bar, the Activity menu, the class database dialog and Help.
void TranslationsTest::interfaceInTheLanguageChosen_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QStringList>("menuBar");
    QTest::addColumn<QStringList>("activities");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("serverLabel");
    QTest::addColumn<QStringList>("helpMenu");
    QTest::addColumn<QString>("helpClose");
    QTest::addColumn<QString>("helpFirstLine");

    QTest::newRow("default")
        << QStringList{QStringLiteral("en-US")}
        << QStringList{"Topic", "Activity", "Players", "Options", "*****", "Help", "End"}
        << QStringList{"Words", "Quiz", "Puzzle", "Memory (1 player)", "Memory (2 players)", "Snap (2 players)", "Sentences"}
        << QStringLiteral("Class database") << QStringLiteral("Server:")
        << QStringList{"General", "Options", "Words/Quiz/Puzzle", "Memory/Snap", "Sentences", "About Zarandel", "All options"}
        << QStringLiteral("Close") << QStringLiteral("Zarandel suits very young learners: no reading is needed.");
    QTest::newRow("French")
        << QStringList{QStringLiteral("fr-FR"), QStringLiteral("fr")}
        << QStringList{"Th\u00e8me", "Activit\u00e9", "Joueurs", "Options", "*****", "Mode d'emploi", "Quitter"}
        << QStringList{"Mots", "Quiz", "Puzzle", "M\u00e9moire (1 joueur)", "M\u00e9moire (2 joueurs)", "R\u00e9flexe (2 joueurs)", "Phrases"}
        << QStringLiteral("Base de donn\u00e9es de la classe") << QStringLiteral("Serveur :")
        << QStringList{"G\u00e9n\u00e9ralit\u00e9s", "Options", "Mots/Quiz/Puzzle", "M\u00e9moire/R\u00e9flexe", "Phrases", "\u00c0 propos de Zarandel", "Toutes les options"}
        << QStringLiteral("Fermer")
        << QStringLiteral("Zarandel convient aux tr\u00e8s jeunes \u00e9l\u00e8ves : nul besoin de savoir lire.");
}

void TranslationsTest::interfaceInTheLanguageChosen()
{
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, menuBar);
    QFETCH(QStringList, activities);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, serverLabel);
    QFETCH(QStringList, helpMenu);
    QFETCH(QString, helpClose);
    QFETCH(QString, helpFirstLine);
    // The language object is kept for the whole slot, so every window built below is made under
    // it.
    const test::InterfaceLanguage language(desktop);

    test::WindowFixture window;
    const QList<QAction *> bar = window.form->menuBar()->actions();
    QCOMPARE(texts(bar), menuBar);
    // Alt and an entry's first letter open it: no two entries may share one.
    QSet<QChar> letters;
    // With the default texts the first letters are T, A, P, O, *, H and E; in French they are T,
    // A, J, O, *, M and Q. That is seven distinct letters for seven entries each time.
    for (const QString &entry : menuBar)
        letters << entry.front().toUpper();
    QCOMPARE(letters.size(), menuBar.size());
    QCOMPARE(texts(window.form->mnuActivity->actions()), activities);

    ClassDatabaseDialog dialog(QString{});
    QCOMPARE(dialog.windowTitle(), dialogTitle);
    bool found = false;
    // The dialog's labels are searched by text, since the test only needs one of them to show the
    // server caption.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        found = found || label->text() == serverLabel;
    QVERIFY2(found, qPrintable(serverLabel));

    test::GameFixture g;
    HelpWindow help(g.m().parts());
    // Help's menu and labels are read only after Open() and after the fixture has advanced 20
    // steps.
    help.Open();
    g.advance(20);
    QCOMPARE(texts(help.mnuTopics->actions()), helpMenu);
    QCOMPARE(help.ComClose->text(), helpClose);
    // Only the second line of Picture1's text (section index 1) is compared; the first line is
    // skipped.
    QCOMPARE(help.Picture1->text().section(u'\n', 1, 1), helpFirstLine);
}

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
