// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/TopicLoader.h"

#include "core/Logging.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowEvents.h"
#include "platform/Widgets.h"
#include "rules/TopicFile.h"
#include "rules/TopicNames.h"
#include "topics/TopicLoad.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace zarandel {

// A showMessage that has been set replaces the message box entirely.
void TopicLoader::message(const QString &text)
{
    if (showMessage) {
        showMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, &m.widget);
    setBlankWindowTitle(&box);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// On failure it returns before the activities are offered or announced, so the menus keep what
// they offered before.
bool TopicLoader::LoadTopic()
{
    SharedState &s = m.state;
    // Named before a failed read empties the topic code.
    const QString fileName = topicFileName(s.TopicCode);
    const TopicReadResult read = readTopicFileAt(s.DataFolder + fileName);
    if (!applyTopicRead(s, read)) {
        qCWarning(lcStartup).noquote() << "topic file" << fileName << read.error;
        message(QCoreApplication::translate("zarandel::TopicLoader", LoadError));
        m.widget.setWindowTitle(QStringLiteral("Zarandel"));
        return false;
    }

    // The menus are updated with the new counts before topicLoaded tells the activities, so the
    // activities see menus that already match.
    m.commands.offerActivities(s.ItemCount, s.SentenceCount);
    emit m.events.topicLoaded();
    return true;
}

} // namespace zarandel
