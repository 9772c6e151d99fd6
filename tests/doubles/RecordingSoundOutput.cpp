// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/doubles/RecordingSoundOutput.h"

namespace zarandel::test {

// Strips the folder prefix only from paths that begin with it, so a sound asked for outside that
// folder is listed as its full path. Sounds reported missing are listed too.
QStringList RecordingSoundOutput::names(const QString &soundsFolder) const
{
    QStringList out;
    for (const auto &p : m_played)
        out << (p.path.startsWith(soundsFolder) ? p.path.mid(soundsFolder.size()) : p.path);
    return out;
}

QString RecordingSoundOutput::lastName(const QString &soundsFolder) const
{
    const QStringList all = names(soundsFolder);
    // Returns an empty QString when nothing was asked for since the last clear.
    return all.isEmpty() ? QString() : all.last();
}

} // namespace zarandel::test
