// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with its activities on a small made-up topic, run in
// virtual time: what the Quiz, Puzzle and "¿De nuevo?" tests play games on.
#include "activities/ActivityHost.h"
#include "platform/Twips.h"
#include "tests/support/WindowFixture.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace zarandel::test {

struct GameFixture : WindowFixture
{
    std::unique_ptr<ActivityHost> host;

    // A topic of `items` items named "w0".."w11" (captions) and "el w0"..
    // (find phrases), with a picture per item when `pictures` is set.
    explicit GameFixture(int items = 7, const QString &code = QStringLiteral("Pets"), bool pictures = false);
    ~GameFixture();

    MainForm &m() { return *form; }
    // Sounds asked for since the last clear, relative to the sounds folder,
    // with "/" between folder and file.
    QStringList sounds() const { return f.sound.names(state.SoundsFolder); }
    void clearSounds() { f.sound.clear(); }
    qint64 now() const { return f.clock.nowMs(); }
    void advance(qint64 ms) { f.clock.advance(ms); }
    // Runs timer ticks until pred holds; false when it did not within limitMs.
    bool runUntil(const std::function<bool()> &pred, qint64 limitMs = 20000);
    // The question machinery of the Quiz or the Puzzle on screen, and the
    // item it asks for.
    Questions &questions() const;
    int asked() const;
    // Waits until the learner may click; false when input never came back.
    bool waitForInput(qint64 limitMs = 20000) { return runUntil([this] { return state.InputReady; }, limitMs); }
    // A sound file of the given length in bytes below the sounds folder.
    void addSound(const QString &relativePath, int bytes);
};

} // namespace zarandel::test
