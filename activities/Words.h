// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words: click a picture, hear its word, see its caption just above it.
#include "activities/Activity.h"

namespace zarandel {

class Words : public Activity
{
    Q_OBJECT
public:
    explicit Words(ActivityContext &context);

    void start() override { StartWords(); }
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
};

} // namespace zarandel
