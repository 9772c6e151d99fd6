// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TopicFixture.h"

#include "rules/Windows1252.h"
#include "topics/TopicTable.h"

#include <QDir>
#include <QImage>

namespace zarandel::test {

TopicFixture::TopicFixture()
{
    state.setFolders(appFolder());
    form = std::make_unique<MainForm>(state, clock, media, random, settingsPath(), entriesOf(programActivities()));
    loader = std::make_unique<TopicLoader>(form->parts());
    loader->showMessage = [this](const QString &text) { messages << text; };
    activities = std::make_unique<ActivityHost>(form->parts());
    chooser = new GetWords(form->parts(), *loader);  // the window's dialog, owned by it
}

TopicFixture::~TopicFixture() = default;

void TopicFixture::addRawTopicFile(const QString &code, const QByteArray &bytes)
{
    addFile(QStringLiteral("Data/%1.txt").arg(code), bytes);
}

void TopicFixture::addTopic(const QString &code, int count, int sentences, const QString &word)
{
    QString text = QString::number(count) + QStringLiteral("\r\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\"el %1 %2\",\"un %1 %2\"\r\n").arg(word).arg(i);
    text += QString::number(sentences) + QStringLiteral("\r\n");
    for (int j = 0; j < sentences; ++j)
        text += QStringLiteral("\"Frase %1.\",\"¿Pregunta %1?\"\r\n").arg(j);
    addRawTopicFile(code, encodeWindows1252(text));

    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QDir().mkpath(state.PicturesFolder + code);
    for (int i = 0; i < count; ++i) {
        picture.save(state.PicturesFolder + QStringLiteral("%1/%1%2.jpg").arg(code).arg(i));
        addFile(QStringLiteral("Sounds/%1/%1%2.wav").arg(code).arg(i), QByteArray(45000, '\0'));
    }
}

bool TopicFixture::loadTopic(const QString &code)
{
    for (const TopicRow &row : TopicTable())
        if (row.Code == code) {
            state.TopicIndex = row.Row;
            state.TopicTitle = row.Title;
        }
    state.TopicCode = code;
    const bool ok = loader->LoadTopic();
    if (ok)
        activities->Start(WordsActivity);
    return ok;
}

} // namespace zarandel::test
