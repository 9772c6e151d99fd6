// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the children's recorder and the teacher's voice recording need of
// the main window: where the recorder stands beside it, whether the page on
// screen keeps it, and the menu entries that speak for it.
#include <QPoint>

namespace zarandel {

class RecorderSeat
{
public:
    virtual ~RecorderSeat() = default;
    // Where the recorder goes right of the window, in twips: its left, and
    // its top `belowTop` twips under the window's top (the page's top when
    // maximised).
    virtual QPoint recorderPlace(int belowTop) const = 0;
    // Before the recorder is shown: on a screen too narrow for it beside
    // the window, the window makes room so it covers no picture.
    virtual void makeRoomForRecorder() {}
    virtual bool maximised() const = 0;
    // Whether the children's recorder belongs on the activity's page.
    virtual bool recorderOnPage(int activity) const = 0;
    // The check mark of "Show voice recorder".
    virtual void setRecorderChecked(bool checked) = 0;
    // "Record the voices..." is there only for whoever can record them.
    virtual void offerOwnVoices(bool offered) = 0;
    // True once the window is closing and the program with it: the tool
    // windows it closes were not closed by the learner.
    virtual bool closingProgram() const = 0;
};

} // namespace zarandel
