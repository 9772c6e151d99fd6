// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/TopicLoader.h"

#include "core/Logging.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowStage.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "rules/TopicFile.h"
#include "rules/TopicNames.h"
#include "topics/TopicLoad.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace zarandel {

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

    const TopicLoadPlan plan = planTopicLoad(s.ItemCount, s.SentenceCount, s.TopicCode);
    m.commands.offerActivities(s.ItemCount, s.SentenceCount);
    s.SnapChoice8Enabled = plan.SnapChoice8Enabled;
    s.SnapChoice9Enabled = plan.SnapChoice9Enabled;

    for (int i = 0; i < MaxItems; ++i) {
        QLabel *picture = m.stage.Picture1[i];
        QLabel *box = m.stage.PictureBox[i];
        if (i >= plan.ShownBoxes) {
            picture->hide();
            box->hide();
            continue;
        }
        if (plan.Picture1Width > 0) {
            picture->resize(px(plan.Picture1Width), picture->height());
            box->resize(px(plan.PictureBoxWidth), box->height());
        }
        const QString bmp = s.PicturesFolder + itemPictureName(s.TopicCode, i);
        LoadPictureOrJpg(picture, bmp);
        // A picture that cannot be shown leaves both places framed and
        // empty: the word stays there to be found and clicked.
        if (picture->pixmap().isNull())
            ShowEmptyPictureFrame(box);
        else
            ShowPictureOf(box, picture);
        // A screen reader (and a test) finds each picture by its word.
        picture->setAccessibleName(s.WordCaption[i]);
        box->setAccessibleName(s.WordCaption[i]);
    }
    // The pictures of the Sentences questions, for a topic that has them.
    for (int j = 0; j < MaxSentences; ++j) {
        QLabel *picture = m.stage.SentencePicture[std::size_t(j)];
        if (j < s.SentenceCount)
            LoadPictureOrJpg(picture, s.PicturesFolder + sentencePictureName(s.TopicCode, j));
        else
            picture->clear();
        picture->setAccessibleName(j < s.SentenceCount ? s.Statement[std::size_t(j)] : QString());
    }
    return true;
}

} // namespace zarandel
