// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every wait of the program in one place: the main window's timers as they
// are built and the waits the activities give them before starting them.
// The divisors that time a step from a voice's length are a rule the
// recordings follow too, kept with the other domain rules.
#include "core/StepTimer.h"
#include "rules/VoiceTiming.h"  // the divisors voices are timed with

#include <array>

namespace zarandel {

namespace wait {
// Start-up.
constexpr int SplashMs = 2000;
// A dialog fills itself from the shared state this long after it opens.
constexpr int DialogSetUpMs = 20;
// Quiz and Puzzle.
constexpr int FirstQuestionMs = 750;        // the start to the first prompt
constexpr int LastAnswerToAgainMs = 3000;   // "gen110.wav" to "¿De nuevo?"
constexpr int NoQuestionLeftToAgainMs = 2000;
// "¿De nuevo?": an answer is heard at once and acts this much later.
constexpr int AgainAnswerMs = 1000;
// Memory.
constexpr int PairTakenMs = 500;        // a pair found, then it leaves the game
constexpr int WrongPairSoundMs = 700;   // two players: a wrong pair, then "uhu.wav"
constexpr int WrongPairTurnBackMs = 1000;
constexpr int MemoryEndToAgainMs = 4000;
// Snap: the pace of the pictures, as the options allow it.
constexpr int SnapSlowestMs = 2500;
constexpr int SnapFastestMs = 1000;
constexpr int SnapWinToAgainMs = 4000;
constexpr int SnapNoWinnerToAgainMs = 2000;
// Sentences.
constexpr int FirstStatementMs = 400;    // the page shown, then the first statement spoken
constexpr int NextStatementMs = 20;
constexpr int ArrowsAfterBackMs = 2000;  // a step back frees the arrows this soon at the latest
constexpr int AnswerSoundMs = 800;       // "gen002.wav" or "gen001.wav", then a statement
constexpr int SentencesEndToAgainMs = 3600;
// The voice recorder: a stopped recording still counts as being made this
// long (a new recording or a playback ends that at once), and a recording
// left running stops by itself at this length.
constexpr int RecordingTailMs = 2000;
constexpr int LongestRecordingS = 60;
// Signs on a picture, seen beside what is heard: a click not taken while a
// voice plays, a right answer's celebration, a wrong answer's shake; drawn
// a frame at a time.
constexpr int WaitSignMs = 700;
constexpr int RightSignMs = 900;
constexpr int WrongSignMs = 480;
constexpr int SignFrameMs = 40;
} // namespace wait

struct MainTimer
{
    StepTimer id;
    const char *name;
    // The timer's interval until an activity gives it another; a timer
    // with one wait only takes it from here, so each wait is written once.
    int builtIntervalMs;
    // Switched off by StopAllTimers: the steps of the activities and dialogs.
    // The tune and the picture menu's set-up timers keep running.
    bool stoppedWithSteps;
};

inline constexpr std::array<MainTimer, StepTimerCount> MainTimers{{
    {StepTimer::TimerDelay1, "TimerDelay1", 1000, true},
    {StepTimer::TimerDelay2, "TimerDelay2", 1750, true},
    {StepTimer::TimerDelay3, "TimerDelay3", 1750, true},
    {StepTimer::TimerPause, "TimerPause", 1000, true},
    {StepTimer::TimerContinue, "TimerContinue", 20, true},
    {StepTimer::TimerJigsaw, "TimerJigsaw", 75, true},
    {StepTimer::SoundTimer1, "SoundTimer1", 100, true},
    {StepTimer::SoundTimer2, "SoundTimer2", 600, true},
    {StepTimer::SoundTimer3, "SoundTimer3", wait::AnswerSoundMs, true},
    {StepTimer::TimerButtons, "TimerButtons", wait::ArrowsAfterBackMs, true},
    {StepTimer::TimerSnap, "TimerSnap", 20, true},
    {StepTimer::TimerFlash, "TimerFlash", 400, true},
    {StepTimer::Timer1, "Timer1", 500, true},
    {StepTimer::Timer2, "Timer2", wait::PairTakenMs, true},
    {StepTimer::Timer3, "Timer3", 800, true},
    {StepTimer::Timer4, "Timer4", wait::PairTakenMs, true},
    {StepTimer::Timer5, "Timer5", wait::WrongPairSoundMs, true},
    {StepTimer::Timer6, "Timer6", wait::WrongPairTurnBackMs, true},
    {StepTimer::TimerMenu, "TimerMenu", 3000, true},
    {StepTimer::TimerMusic, "TimerMusic", 20, false},
    {StepTimer::TimerControl0, "TimerControl0", 20, false},
    {StepTimer::TimerControl1, "TimerControl1", 20, false},
    {StepTimer::TimerControl2, "TimerControl2", 20, false},
    {StepTimer::TimerControl3, "TimerControl3", 20, false},
    {StepTimer::TimerControl4, "TimerControl4", 20, false},
    {StepTimer::TimerControl5, "TimerControl5", 20, false},
    {StepTimer::TimerControl6, "TimerControl6", 20, false},
    {StepTimer::TimerControl7, "TimerControl7", 20, false},
}};




} // namespace zarandel
