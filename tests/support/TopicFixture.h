// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with its topic loader, chooser and activities, on a
// throw-away program folder holding small topics made by the test.
#include "activities/ActivityHost.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "tests/support/Fixture.h"
#include "tests/support/Rooms.h"
#include "topics/GetWords.h"
#include "topics/TopicLoader.h"

#include <QStringList>
#include <memory>

namespace zarandel::test {

struct TopicFixture : Fixture
{
    SharedState state;
    Media media{state, sound};
    std::unique_ptr<MainForm> form;
    std::unique_ptr<TopicLoader> loader;
    std::unique_ptr<ActivityHost> activities;
    GetWords *chooser = nullptr;
    QStringList messages;  // message boxes shown

    TopicFixture();
    ~TopicFixture();

    // Writes Data/<code>.txt with `count` items named "<word> i" (captions
    // "un <word> i") and `sentences` pairs, a 60 x 40 picture per item, and
    // a voice per item of 45,000 bytes (one second at divisor 45).
    void addTopic(const QString &code, int count, int sentences = 0, const QString &word = QStringLiteral("gato"));
    void addRawTopicFile(const QString &code, const QByteArray &bytes);
    // Loads a topic as the chooser's OK would, then starts Words.
    bool loadTopic(const QString &code);
};

} // namespace zarandel::test
