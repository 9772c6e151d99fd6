// SPDX-License-Identifier: GPL-3.0-or-later
#include "Topic.h"

#include "Paint.h"

namespace pictures {

TopicSource readTopic(const QString &path)
{
    QString error;
    std::optional<TopicSource> topic = zarandel::readTopicSource(path, &error);
    if (!topic)
        throw PictureError(error.toStdString());
    return std::move(*topic);
}

QSize itemPictureSize(const QString &code, int itemCount)
{
    // Ten or more items, or the topic Time2, get the narrow 188-pixel width; all other item
    // pictures are 250 wide, and every item picture is 177 high.
    const bool narrow = itemCount >= 10 || code == QLatin1String("Time2");
    return {narrow ? 188 : 250, 177};
}

} // namespace pictures
