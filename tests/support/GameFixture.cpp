// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GameFixture.h"

#include "activities/Puzzle.h"
#include "activities/Quiz.h"

#include <QImage>
#include <QLabel>
#include <QDir>

namespace zarandel::test {

GameFixture::GameFixture(int items, const QString &code, bool pictures)
{
    // The made-up topic is the only one, at index 0, with captions "w0", "w1", … and find phrases
    // "el w0", ….
    state.TopicCode = code;
    state.TopicIndex = 0;
    state.ItemCount = items;
    for (int i = 0; i < items; ++i) {
        state.WordCaption[std::size_t(i)] = QStringLiteral("w%1").arg(i);
        state.FindPhrase[std::size_t(i)] = QStringLiteral("el w%1").arg(i);
    }
    host = std::make_unique<ActivityHost>(form->parts());
    // Boxes are narrower when there are more than nine items: 2820 twips wide instead of 3750,
    // converted with px.
    const int width = items > 9 ? 2820 : 3750;
    // All twelve slots are hidden and resized, even those past items. Only the first items get a
    // picture.
    for (int i = 0; i < 12; ++i) {
        rooms(form).Picture1[i]->setHidden(true);
        rooms(form).PictureBox[i]->setHidden(true);
        rooms(form).PictureBox[i]->resize(px(width), px(2730));
        if (pictures && i < items) {
            // A picture that shows which item it is: a colour band per item.
            QImage image(px(3750), px(2700), QImage::Format_RGB32);
            // The hue steps 30 degrees per item, so twelve items get hues 0 through 330, all
            // different.
            image.fill(QColor::fromHsv((i * 30) % 360, 140, 230));
            QDir().mkpath(state.PicturesFolder);
            // PicturesFolder is joined directly to the file name, so it must end with a separator.
            const QString path = state.PicturesFolder + QStringLiteral("item%1.png").arg(i);
            image.save(path);
            LoadPicture(rooms(form).Picture1[i], path);
            LoadPicture(rooms(form).PictureBox[i], path);
        }
    }
    form->show();
}

GameFixture::~GameFixture() = default;

bool GameFixture::runUntil(const std::function<bool()> &pred, qint64 limitMs)
{
    // Example: at 1000 ms with the default limit, ticks due up to 21000 may fire. pred is checked
    // before each tick, so the result is true at once when pred already holds.
    const qint64 end = f.clock.nowMs() + limitMs;
    while (!pred()) {
        const qint64 due = f.clock.nextDue();
        // Gives up when no timer is armed or the next tick lies past the limit.
        if (due < 0 || due > end)
            return false;
        f.clock.advanceToNextTick();
    }
    return true;
}

Questions &GameFixture::questions() const
{
    // Any activity other than the Puzzle is taken to be the Quiz.
    return state.Activity == PuzzleActivity ? host->puzzle().questions() : host->quiz().questions();
}

int GameFixture::asked() const
{
    return questions().asked();
}

void GameFixture::addSound(const QString &relativePath, int bytes)
{
    // The file holds the given number of zero bytes. It has a size but no WAV header.
    f.addFile(QStringLiteral("Sounds/") + relativePath, QByteArray(bytes, '\0'));
}

} // namespace zarandel::test
