// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six pages of the Help window, for the teacher: general use, the
// options, the activities and an About page.
#include "core/NamedVoices.h"

#include <QList>
#include <QString>

namespace zarandel {

constexpr int HelpPageCount = 6;
constexpr int HelpAboutPage = HelpPageCount - 1;
// Every option, one a line, from the table of options: reached from the
// menu, outside the run of Back and Next.
constexpr int HelpOptionsListPage = HelpPageCount;

// The text of page 0..5 in the interface's language (English where the
// translation has no pages), lines broken by hand with "\n" (the page is
// printed as it stands, never wrapped); every page starts with an empty
// line and an empty line separates paragraphs. Empty for any other page.
QString helpPageText(int page);

QString optionsListPageText();

// The About page with the speakers of the voices installed credited on the
// line under "works offline" (an empty line without them).
QString aboutPageText(const QString &voicesCredit);
// "Voices: María López (maria, CC-BY-4.0); ..."; empty for none.
QString voicesCreditLine(const QList<VoiceCredit> &voices);

} // namespace zarandel
