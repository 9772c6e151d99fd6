// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stage with no window behind it, and window commands that only listen:
// what an activity's rules are played against when no page is needed. Each
// verb is written to a log a test reads back.
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"

#include <QStringList>

namespace zarandel::test {

// Each override records to log, sets a field or does nothing. Tests read back log, caption,
// visible and signs.
struct FakeStage : Stage
{
    QStringList log;
    QString caption;
    bool visible = false;
    bool captionsOn = true;

    int pages = 0;
    // Ignores its arguments and numbers pages 1, 2, 3 and so on in the order they are added.
    int addPage(const QString &, const QColor &) override { return ++pages; }
    void showPage(int page) override { log << QStringLiteral("page %1").arg(page); }
    void showGridPage(int, const QColor &, const std::vector<QLabel *> &, const GridState &, int count) override
    {
        log << QStringLiteral("words page %1").arg(count);
    }
    // Pads the text with a space on each side, so "ja" is stored as " ja ". setCaptionRaw stores
    // the text as given.
    void setCaptionText(const QString &text) override { caption = u' ' + text + u' '; }
    void setCaptionRaw(const QString &text) override { caption = text; }
    void setCaptionBackground(const QColor &) override {}
    void setCaptionTextColour(const QColor &) override {}
    void placeCaption(int left, int top) override { log << QStringLiteral("caption at %1,%2").arg(left).arg(top); }
    // Always answers the origin, whatever the picture.
    QPoint captionPlaceOver(const QLabel &) const override { return {}; }
    void placeCaptionOver(const QLabel &picture) override { log << QStringLiteral("caption over %1").arg(picture.objectName()); }
    void placeCaptionAbovePageBottom(int page, std::optional<int> rise, int shift) override
    {
        // A missing rise is written as -1, for example "caption above page 2 by -1 shift 0".
        log << QStringLiteral("caption above page %1 by %2 shift %3").arg(page).arg(rise.value_or(-1)).arg(shift);
    }
    void raiseCaptionAbovePageBottom(int page, int rise) override
    {
        log << QStringLiteral("caption raised above page %1 by %2").arg(page).arg(rise);
    }
    void setCaptionVisible(bool on) override { visible = on; }
    bool captionVisible() const override { return visible; }
    // A fixed width of 1000 twips, whatever the caption holds.
    int captionWidthTwips() const override { return 1000; }
    // Shows the caption only when captionsOn is set, and never hides a caption that is already
    // visible.
    void showCaptionIfOn() override { visible = visible || captionsOn; }
    bool windowNormal() const override { return true; }
    // Keeps each picture pointer with its sign, in call order.
    void showSign(QLabel *picture, PictureSign sign) override { signs.push_back({picture, sign}); }
    std::vector<std::pair<QLabel *, PictureSign>> signs;
};

struct FakeWindow : WindowCommands
{
    // Each window command adds one short line here, with its arguments filled in by QString::arg.
    QStringList log;

    void beginActivity(int activity) override { log << QStringLiteral("begin %1").arg(activity); }
    void setActivityChecked(int activity, bool checked) override
    {
        log << QStringLiteral("check %1 %2").arg(activity).arg(checked);
    }
    void setPlayersEnabled(bool enabled) override { log << QStringLiteral("players %1").arg(enabled); }
    void requestStart(int activity) override { log << QStringLiteral("start %1").arg(activity); }
    void writeSettings() override { log << QStringLiteral("settings"); }
    void setKeyPreview(bool on) override { log << QStringLiteral("keys %1").arg(on); }
    void pauseForDialog() override { log << QStringLiteral("pause"); }
    void resumeSteps() override { log << QStringLiteral("resume"); }
    void setShuffleChecked(bool checked) override { log << QStringLiteral("shuffle %1").arg(checked); }
    void offerActivities(int items, int sentences) override
    {
        log << QStringLiteral("offer %1 %2").arg(items).arg(sentences);
    }
};

} // namespace zarandel::test
