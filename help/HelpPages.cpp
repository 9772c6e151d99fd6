// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPages.h"

#include "core/OptionTable.h"

#include <QCoreApplication>
#include <QStringList>
#include <initializer_list>

namespace zarandel {

namespace {

// One string per printed line. The page is about 500 pixels wide and the
// buttons stand 272 pixels down, so a line holds about 70 characters and a
// page 16 lines at most.
QString lines(std::initializer_list<const char *> text)
{
    QStringList out;
    for (const char *line : text)
        out.append(QString::fromUtf8(line));
    return out.join(u'\n');
}

} // namespace

QString helpPageText(int page)
{
    switch (page) {
    case 0:  // General
        return lines({
            "",
            "Zarandel suits very young learners: no reading is needed.",
            "",
            "The program starts by showing one of a number of Spanish scenes.",
            "A topic must be chosen before any activity, so the Topics menu",
            "opens by itself after a few seconds.",
            "",
            "To talk about the scene with your pupils, click \"Cancelar\" in the",
            "Topics menu; Ctrl and \"P\" show the other scene pictures, and",
            "\"Topic\" on the menu bar brings the Topics menu back.",
            "",
            "The topics follow no progression and can be taken in any order,",
            "except numbers and time. Their language and more information are",
            "in the printable vocabulary pages (Vocabulary/index.html).",
            "",
            "Click ***** on the menu bar to show a picture menu of the Activities.",
        });
    case 1:  // Options
        return lines({
            "",
            "\"Options\"",
            "",
            "After choosing a topic, \"Options\" lets you choose whether the items",
            "always keep the same order or are \"Shuffled\" on the Words and Quiz",
            "pages. Some topics, such as the numbers, come in order at first but",
            "can be shuffled.",
            "",
            "On the Puzzle page the items are always shuffled.",
            "",
            "You can also choose whether the text of what is heard (\"Captions\")",
            "is shown, for all the activities. When it is shown, clicking the",
            "text plays the voice again.",
            "",
            "\"Record the voices...\" lets you record the topic's words and",
            "sentences in your own voice: the children then hear yours.",
        });
    case 2:  // Words, Quiz, Puzzle
        return lines({
            "",
            "\"Words\":  The page shown when a new topic is chosen. Click a",
            "picture to hear its Spanish word.",
            "",
            "\"Quiz\":  The same page, but the learner is asked to find one of the",
            "items and click it, for example \"Encuentra un gato.\"",
            "",
            "Words and Quiz use the indefinite article (un / una) where it fits.",
            "",
            "\"Puzzle\":  Again the learner finds one of the items, but the",
            "pictures are jigsaw puzzles with only some of their pieces in place.",
            "This activity uses the definite article (el / la / los / las).",
            "It can be made easier or harder by changing the number of pieces",
            "shown under \"Options\" and \"Puzzle\".",
        });
    case 3:  // Memory, Snap
        return lines({
            "",
            "\"Memory\":  Find the matching pairs of pictures in the 18 boxes.",
            "Nine items are drawn at random from the topic's words, different",
            "each game. The Memory games are not available with the topics",
            "\"Los días\" and \"Gente\", which have fewer than nine words.",
            "",
            "In the two-player version the players take turns to find a pair; a",
            "player who finds one has another turn. Whoever wins most pairs wins.",
            "",
            "\"Snap\":  The players choose keys on the keyboard. Two pictures are",
            "shown and change in turn; when they match, the first player to press",
            "their key wins the points. Each player starts with 25 points, and",
            "the winner is the player who takes all 50.",
            "",
            "The speed of the changes and the number of pictures used can be",
            "changed under \"Options\" and \"Snap\".",
        });
    case 4:  // Sentences
        return lines({
            "",
            "\"Sentences\" ",
            "",
            "This activity uses the topic's words in meaningful contexts while",
            "introducing new points of the language.",
            "",
            "Statements are made about a series of pictures related to the topic;",
            "then the learner is asked questions and answers them by choosing",
            "the right pictures.",
            "",
            "Full details are in the printable vocabulary pages that come with",
            "the program (Vocabulary/index.html in the program's folder).",
            "",
            "The activity is available in all topics except \"La hora (3)\" and",
            "\"Los números del 11 a 20\", \"Los números del 21 a 30\" and",
            "\"Los números del 51 a 100\".",
        });
    case 5:  // About; the link stands on the empty lines 7 to 9.
        return lines({
            "",
            "Zarandel",
            "",
            "A program that teaches young children their first Spanish words",
            "with pictures, voices and games; no reading is needed. Every",
            "picture, voice and text of Zarandel is made by its own build.",
            "",
            "The printable vocabulary pages of every topic come with it:",
            "",
            "",
            "",
            "Zarandel works offline: it needs no internet connection.",
            "",
            "For children who cannot read yet: \"Topics as pictures\" (Options).",
            "Without a mouse: F10, or Alt and a menu's first letter; the arrow",
            "keys and Space play the pictures; F11 shows the pages full screen.",
        });
    default:
        return {};
    }
}

namespace {
// The About page's empty line under "Zarandel works offline".
constexpr int VoicesCreditLine = 12;
} // namespace

QString aboutPageText(const QString &voicesCredit)
{
    QStringList page = helpPageText(HelpAboutPage).split(u'\n');
    page[VoicesCreditLine] = voicesCredit;
    return page.join(u'\n');
}

QString voicesCreditLine(const QList<VoiceCredit> &voices)
{
    QStringList credits;
    for (const VoiceCredit &v : voices)
        credits << (v.speaker.isEmpty() ? v.name : QStringLiteral("%1 (%2%3)").arg(v.speaker, v.name,
                                                                                  v.licence.isEmpty() ? QString() : QStringLiteral(", ") + v.licence));
    return credits.isEmpty() ? QString() : QStringLiteral("Voices: ") + credits.join(QStringLiteral("; "));
}

QString optionsListPageText()
{
    return QStringLiteral("\n\"%1\"\n\n%2").arg(QCoreApplication::translate("Help", "All options"), optionsHelpList());
}

} // namespace zarandel
