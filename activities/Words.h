// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words: click a picture, hear its word, see its caption just above it.
#include "activities/Activity.h"

namespace zarandel {

class ActivityServices;

class Words : public Activity
{
    Q_OBJECT
public:
    Words(ActivityContext &context, ActivityServices &services);
    // The page of the topic's pictures in their grid, the Quiz's too:
    // Picture1(0..11), and the recorder's button.
    static Room &pictureRoom(ActivityServices &services);

    void start() override { StartWords(); }
    void topicLoaded() override;
    void pictureClicked(int i) override { WordStep(i); }
    void tick(StepTimer timer) override;
    QString captionReplaySound() const override;
    void captionsOn() override;
    void placeCaptionAfterResize() override;
    void shuffleSwitched() override { StartWords(); }

    void StartWords();
    void WordStep(int i);

    // The caption text of item i: for colours only the colour word (the
    // last word), for everything else the whole caption.
    static QString captionText(const QString &topicCode, const QString &wordCaption);

    static constexpr int CaptionLeftMin = 30;
    static constexpr int RightEdgeTwips = 13905;

private:
    void placeCaptionOverLastPicture();
};

} // namespace zarandel
