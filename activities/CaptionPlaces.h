// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the caption frame goes on the Sentences and two-player Memory pages
// when Captions is switched on or the window is resized: a rise above the
// bottom of the page, in twips. The first placement by each activity uses
// its own numbers; these hold until the window changes or Captions comes
// back on.
#include <optional>

namespace zarandel::caption {

// Captions switched on in Sentences (the frame also moves 45 twips left of
// centre). Nothing: the count has no place of its own, the top stays.
constexpr std::optional<int> sentencesRiseWhenSwitchedOn(bool questionPhase, int sentenceCount)
{
    if (!questionPhase)
        return 3840;
    if (sentenceCount >= 4 && sentenceCount <= 6)
        return 1620;
    if (sentenceCount == 7 || sentenceCount == 8)
        return 4620;
    return std::nullopt;
}
constexpr int SentencesShiftWhenSwitchedOn = -45;

// The window resized while a Sentences caption shows (centred, no shift).
constexpr std::optional<int> sentencesRiseAfterResize(bool questionPhase, int sentenceCount)
{
    if (!questionPhase)
        return 3900;
    switch (sentenceCount) {
    case 4: case 6: return 1620;
    case 5: return 2200;
    case 7: case 8: return 5700;
    case 9: return 820;
    default: return std::nullopt;
    }
}

// The whose-turn caption of two-player Memory after a resize (centred).
constexpr int MemoryTurnRiseAfterResize = 840;

// Every other page after a resize, and the Quiz and Puzzle prompt when
// Captions is switched on.
constexpr int PromptRiseAfterResize = 1020;
constexpr int PromptShiftAfterResize = -45;
constexpr int PromptRiseWhenSwitchedOn = 1020;

} // namespace zarandel::caption
