#include "activities/Activity.h"

#include "mainwindow/CaptionPlaces.h"
#include "mainwindow/MainForm.h"

namespace zarandel {

void Activity::captionsOff()
{
    m.LabelFrame->hide();
}

void Activity::placeCaptionAfterResize()
{
    m.PlaceCaptionAbovePageBottom(m.BackGround_1, caption::PromptRiseAfterResize, caption::PromptShiftAfterResize);
}

} // namespace zarandel
