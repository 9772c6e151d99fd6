// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPages.h"

#include "core/OptionTable.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace zarandel {

namespace {

// The pages stand in help/pages/<language>/, one file a page, the text
// between <pre> and </pre> as it is printed: one line of the file a line of
// the page, which is about 500 pixels wide with the buttons 272 pixels
// down, so a line holds about 70 characters and a page 16 lines at most.
const char *const PageFiles[HelpPageCount] = {"general", "options", "words", "memory", "sentences", "about"};

QString pageFile(const QString &language, int page)
{
    return QStringLiteral(":/help/%1/%2.html").arg(language, QLatin1String(PageFiles[page]));
}

QString printedText(const QString &html)
{
    const QString open = QStringLiteral("<pre>\n");
    const int from = html.indexOf(open);
    const int to = html.lastIndexOf(QStringLiteral("\n</pre>"));
    if (from < 0 || to < from + open.size())
        return {};
    QString text = html.mid(from + open.size(), to - from - open.size());
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

QString helpPageText(int page)
{
    if (page < 0 || page >= HelpPageCount)
        return {};
    // The pages of the interface's language, or the English ones where a
    // translation brings none.
    QFile file(pageFile(interfaceLanguage(), page));
    if (!file.exists())
        file.setFileName(pageFile(QStringLiteral("en"), page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return printedText(QString::fromUtf8(file.readAll()));
}

namespace {
// The About page's empty line under "Zarandel works offline".
constexpr int VoicesCreditLine = 12;
} // namespace

QString aboutPageText(const QString &voicesCredit)
{
    QStringList page = helpPageText(HelpAboutPage).split(u'\n');
    // A translation's page keeps the English one's lines; one cut short
    // gets no credit rather than a line beyond its end.
    if (page.size() > VoicesCreditLine)
        page[VoicesCreditLine] = voicesCredit;
    return page.join(u'\n');
}

QString voicesCreditLine(const QList<VoiceCredit> &voices)
{
    QStringList credits;
    for (const VoiceCredit &v : voices)
        credits << (v.speaker.isEmpty() ? v.name : QStringLiteral("%1 (%2%3)").arg(v.speaker, v.name,
                                                                                  v.licence.isEmpty() ? QString() : QStringLiteral(", ") + v.licence));
    return credits.isEmpty() ? QString() : QCoreApplication::translate("zarandel::HelpPages", "Voices: ") + credits.join(QStringLiteral("; "));
}

QString optionsListPageText()
{
    return QStringLiteral("\n%1\n\n%2").arg(QCoreApplication::translate("zarandel::HelpPages", "\"All options\""),
                                             optionsHelpList());
}

} // namespace zarandel
