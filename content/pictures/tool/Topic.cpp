#include "Topic.h"

#include "Paint.h"

#include <QFile>
#include <QFileInfo>

namespace pictures {

TopicSource readTopic(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError("cannot read " + path.toStdString());
    TopicSource topic;
    topic.path = path;
    topic.code = QFileInfo(path).completeBaseName();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("title")) {
            topic.title = value;
        } else if (key == QLatin1String("item") || key == QLatin1String("sentence")) {
            const QStringList fields = value.split(QLatin1Char('|'));
            if (fields.size() != 3)
                throw PictureError(QStringLiteral("%1:%2: expected three fields separated by |")
                                       .arg(path)
                                       .arg(n + 1)
                                       .toStdString());
            TopicEntry e{fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(), n + 1};
            (key == QLatin1String("item") ? topic.items : topic.sentences).push_back(e);
        }
    }
    return topic;
}

QSize itemPictureSize(const QString &code, int itemCount)
{
    const bool narrow = itemCount >= 10 || code == QLatin1String("Time2");
    return {narrow ? 188 : 250, 177};
}

} // namespace pictures
