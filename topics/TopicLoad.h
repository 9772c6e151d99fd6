// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of loading a topic that needs no window: putting what the topic
// file gave into SharedState. The activities then load what they show of it.
#include <QString>

namespace zarandel {

struct SharedState;
struct TopicReadResult;

// Puts a topic file read into SharedState: FindPhrase and WordCaption are
// emptied, then the counts and texts read are written, all of them or those
// read before a failure (the reader keeps the counts within 0..12 and 0..9).
//
// On failure TopicCode is emptied and TopicIndex becomes -1: no topic is
// loaded, so a later Cancel in the chooser cannot bring the failed topic
// back with half its texts and the previous topic's pictures.
// Returns whether the read succeeded.
bool applyTopicRead(SharedState &state, const TopicReadResult &read);

} // namespace zarandel
