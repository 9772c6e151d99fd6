// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of program-wide state. Every part of the program reads and
// writes these fields by name and keeps no copies of them.
#include "core/StepTimer.h"
#include "rules/TopicFile.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace zarandel {

// The activity on screen (its number in the program's list of activities)
// is this until the first activity starts, never reset.
constexpr int NoActivity = -1;

// A topic holds at most this many items and sentences.
constexpr int MaxItems = MaxTopicItems;
constexpr int MaxSentences = MaxTopicSentences;

struct SharedState
{
    // Folders, fixed at start-up; each ends in the platform's separator.
    QString AppFolder;
    QString PicturesFolder;
    QString DataFolder;
    QString SoundsFolder;

    // Options kept in the settings file.
    bool ShuffleOn = true;
    bool CaptionsOn = true;
    int PiecesShown = 5;      // 1..6
    int SnapPictures = 7;     // 4..9
    int SnapInterval = 1500;  // 1000..2500 ms
    int SceneNumber = 0;      // 1..6; 0 before any scene was shown
    bool RecorderShown = false;

    // The user's own choices while a topic overrides them.
    bool SavedShuffle = true;
    int SavedSnapPictures = 7;
    int SavedSnapInterval = 1500;

    // The loaded topic.
    int TopicIndex = -1;
    QString TopicCode;
    QString TopicTitle;
    bool TopicCancelled = false;
    int ItemCount = 0;
    std::array<QString, MaxItems> FindPhrase;
    std::array<QString, MaxItems> WordCaption;
    int SentenceCount = 0;
    std::array<QString, MaxSentences> Statement;
    std::array<QString, MaxSentences> Question;
    // Snap choices "8" and "9" as the loaded topic allows them; the Snap
    // options dialog reads them when it opens.
    bool SnapChoice8Enabled = true;
    bool SnapChoice9Enabled = true;

    // Activity and input.
    int Activity = NoActivity;
    bool InputReady = false;
    bool RecorderAvailable = false;
    bool OptionsConfirmed = false;

    // Players and scores.
    QString Player1Name;
    QString Player2Name;
    int Player1Key = 0;
    int Player2Key = 0;
    int Player1Colour = 0;
    int Player2Colour = 1;
    QColor PlayerColour = Qt::black;
    int Score1 = 0;
    int Score2 = 0;
    int PairsFound = 0;

    // Sets the four folders from the program's folder.
    void setFolders(const QString &appFolder);
    // The user's choices start as the options read at start-up.
    void copyUserChoices();
};

} // namespace zarandel
