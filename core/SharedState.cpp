// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SharedState.h"

#include <QDir>

namespace zarandel {

// Converts the given folder to forward slashes and adds a trailing one when missing, so "C:\Prog"
// becomes "C:/Prog/" and the Pictures, Data and Sounds folders are built from it.
void SharedState::setFolders(const QString &appFolder)
{
    AppFolder = QDir::fromNativeSeparators(appFolder);
    if (!AppFolder.endsWith(u'/'))
        AppFolder += u'/';
    PicturesFolder = AppFolder + QStringLiteral("Pictures/");
    DataFolder = AppFolder + QStringLiteral("Data/");
    SoundsFolder = AppFolder + QStringLiteral("Sounds/");
}

// Only Shuffle and the two Snap options are set aside; captions, puzzle pieces, scene and recorder
// are not.
void SharedState::copyUserChoices()
{
    SavedShuffle = ShuffleOn;
    SavedSnapPictures = SnapPictures;
    SavedSnapInterval = SnapInterval;
}

} // namespace zarandel
