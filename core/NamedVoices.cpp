// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NamedVoices.h"

#include "core/ExtraOptions.h"
#include "core/Logging.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zarandel {

namespace {

// A credit file is a few short lines; anything larger is not one.
constexpr qint64 LargestCreditBytes = 4096;

// Folds a credit value onto one line, so that it cannot begin a new key line in the credit file:
// "Ana\nlicence=x" becomes "Ana licence=x", with its ends trimmed.
QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed();
}

} // namespace

bool isVoiceFolderName(const QString &name)
{
    // Compiled once. Anchored, so the whole name must match: "a" and "senora-lopez" pass, while
    // "-a", "a-" and "Maria" fail. At most 32 characters: one first, up to 30 inner, one last.
    static const QRegularExpression valid(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9](?:[a-z0-9-]{0,30}[a-z0-9])?")));
    return valid.match(name).hasMatch();
}

QByteArray formatVoiceCredit(const VoiceCredit &credit)
{
    // The name is written unfolded. writeVoiceCredit checks it first, and a valid name has no line
    // break.
    return QStringLiteral("name=%1\nspeaker=%2\nlicence=%3\n")
        .arg(credit.name, oneLine(credit.speaker), oneLine(credit.licence))
        .toUtf8();
}

VoiceCredit parseVoiceCredit(const QByteArray &text)
{
    VoiceCredit credit;
    // Unknown keys are ignored. If the parse yields a key more than once, the last one wins.
    for (const auto &[key, value] : ExtraOptions::parse(text)) {
        if (key == QLatin1String("name"))
            credit.name = value;
        else if (key == QLatin1String("speaker"))
            credit.speaker = value;
        else if (key == QLatin1String("licence"))
            credit.licence = value;
    }
    // Only the name is dropped; the speaker and licence still come back. findVoices skips the
    // credit of the own folder because of the empty name.
    if (!isVoiceFolderName(credit.name))
        credit.name.clear();
    return credit;
}

VoiceCredit readVoiceCredit(const QString &folder)
{
    QFile file(QDir(folder).filePath(QLatin1String(VoiceCreditFile)));
    // An oversized file is never read. A missing file fails to open. Either way the credit comes
    // back with an empty name and folder.
    if (file.size() > LargestCreditBytes || !file.open(QIODevice::ReadOnly))
        return {};
    VoiceCredit credit = parseVoiceCredit(file.readAll());
    // The folder is set only after a read, so a credit that was not read keeps an empty folder.
    credit.folder = folder;
    return credit;
}

bool writeVoiceCredit(const QString &folder, const VoiceCredit &credit, QString *error)
{
    if (!isVoiceFolderName(credit.name)) {
        if (error)
            *error = QCoreApplication::translate("zarandel::NamedVoices", "a voice's name is 1 to 32 small letters, digits or hyphens (\"maria\", \"senora-lopez\")");
        return false;
    }
    // The result is not checked here; a folder that could not be made shows up as writeWholeFile's
    // failure and its error.
    QDir().mkpath(folder);
    return writeWholeFile(QDir(folder).filePath(QLatin1String(VoiceCreditFile)), formatVoiceCredit(credit), error);
}

QStringList voiceShelves(const QString &userDataFolder)
{
    QStringList shelves{QDir(userDataFolder).filePath(QStringLiteral("voices"))};
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    // Entries keep their order, after the user's shelf, so that shelf is searched first.
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) // a relative entry would depend on where the program was started
            shelves << QDir::cleanPath(dir + QStringLiteral("/zarandel/voices"));
    // Keeps the first of each path, so "/usr/share:/usr/share" gives one shelf.
    shelves.removeDuplicates();
    return shelves;
}

QList<VoiceCredit> findVoices(const QString &ownFolder, const QString &userDataFolder)
{
    QList<VoiceCredit> found;
    QStringList names;
    // Keeps the first credit of each name. The own folder comes first, then shelf after shelf,
    // with each shelf's folders in name order.
    const auto add = [&](VoiceCredit credit) {
        if (credit.name.isEmpty() || names.contains(credit.name))
            return;
        names << credit.name;
        found << credit;
    };
    if (!ownFolder.isEmpty())
        add(readVoiceCredit(ownFolder));
    for (const QString &shelf : voiceShelves(userDataFolder)) {
        const QStringList folders = QDir(shelf).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : folders) {
            // A folder that could not be a voice's name, such as "Maria", is not a voice.
            if (!isVoiceFolderName(name))
                continue;
            // A missing or unreadable credit still makes a voice: its name and folder come from
            // the folder, and the speaker and licence stay empty.
            VoiceCredit credit = readVoiceCredit(QDir(shelf).filePath(name));
            // The folder names the voice: a credit naming another is a copy's slip.
            credit.name = name;
            credit.folder = QDir(shelf).filePath(name);
            add(credit);
        }
    }
    return found;
}

VoiceCredit findVoice(const QString &name, const QString &ownFolder, const QString &userDataFolder)
{
    if (!isVoiceFolderName(name))
        return {};
    if (!ownFolder.isEmpty()) {
        VoiceCredit own = readVoiceCredit(ownFolder);
        // The own voice is matched by the name in its credit, and it wins over an installed voice
        // of the same name.
        if (own.name == name)
            return own;
    }
    for (const QString &shelf : voiceShelves(userDataFolder)) {
        const QString folder = QDir(shelf).filePath(name);
        // The first shelf holding the folder wins, even with no credit file, as in findVoices.
        if (QFileInfo(folder).isDir()) {
            VoiceCredit credit = readVoiceCredit(folder);
            credit.name = name;
            credit.folder = folder;
            return credit;
        }
    }
    return {};
}

} // namespace zarandel
