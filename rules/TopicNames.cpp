// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/TopicNames.h"

#include <QStringList>

namespace zarandel {

bool isArticleFreeTopic(const QString &code)
{
    // Numbers and Time match as prefixes, so a code such as Numbers20 counts too; the six codes
    // listed here match only whole.
    static const QStringList whole{QStringLiteral("Days"),   QStringLiteral("Sport"),  QStringLiteral("Leisure"),
                                   QStringLiteral("Months"), QStringLiteral("School"), QStringLiteral("Family")};
    return code.startsWith(QLatin1String("Numbers")) || code.startsWith(QLatin1String("Time")) || whole.contains(code);
}

QChar puzzlePromptSeries(const QString &code)
{
    return isArticleFreeTopic(code) ? series::QuizPrompt : series::PuzzlePrompt;
}

QChar puzzleNameSeries(const QString &code)
{
    return isArticleFreeTopic(code) ? series::QuizName : series::PuzzleName;
}

static QString recording(const QString &code, const QString &suffix)
{
    // Folder and file are joined with a backslash: Pets and 3 give Pets\Pets3.wav.
    return code + u'\\' + code + suffix + QStringLiteral(".wav");
}

QString wordRecording(const QString &code, int item)
{
    return recording(code, QString::number(item));
}

QString itemRecording(const QString &code, QChar series, int item)
{
    // The item is padded to at least two digits: series 1 and item 12 give Pets\Pets112.wav, and a
    // three-digit item keeps all three digits.
    return recording(code, series + QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0')));
}

QString statementRecording(const QString &code, int sentence)
{
    return recording(code, u'2' + QString::number(sentence));
}

QString questionRecording(const QString &code, int sentence)
{
    return recording(code, u'3' + QString::number(sentence));
}

QString hostPath(const QString &name)
{
    QString path = name;
    // Every backslash is replaced, not only the first.
    path.replace(u'\\', u'/');
    return path;
}

QString topicFileName(const QString &code)
{
    return code + QStringLiteral(".txt");
}

QString itemPictureName(const QString &code, int item)
{
    // Picture names are built with '/' directly, so unlike the recordings they need no hostPath.
    return code + u'/' + code + QString::number(item) + QStringLiteral(".bmp");
}

QString memoryPictureName(const QString &code, int item)
{
    return code + u'/' + code + QString::number(item) + QStringLiteral("a.bmp");
}

QString sentencePictureName(const QString &code, int j)
{
    return code + u'/' + code + u'2' + QString::number(j) + QStringLiteral(".bmp");
}

QString menuPictureName(const QString &code)
{
    return QStringLiteral("Menu/") + code + QStringLiteral(".bmp");
}

QString wordSoundName(const QString &code, int item)
{
    return hostPath(wordRecording(code, item));
}

QString spokenTitleName(int row)
{
    return QStringLiteral("Menu/Title") + QString::number(row) + QStringLiteral(".wav");
}

QString jpgPictureName(const QString &bmpName)
{
    QString name = bmpName;
    // Only a lowercase .bmp ending is dropped; any other name keeps its ending, so X.BMP becomes
    // X.BMP.jpg.
    if (name.endsWith(QLatin1String(".bmp")))
        name.chop(4);
    return name + QStringLiteral(".jpg");
}

} // namespace zarandel
