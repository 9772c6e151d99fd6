// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a zip of the user's own voices. Importing must return, and
// write nothing unless it says it took the archive, and then only voices the
// program can play, inside the voices folder.
#include "Check.h"
#include "core/OwnVoices.h"
#include "core/VoiceArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace zarandel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("voices.zip"));
    const QString folder = dir.filePath(QStringLiteral("voices"));
    {
        QFile f(archive);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QDir(folder).removeRecursively();
    OwnVoices voices(folder);
    const ArchiveResult r = importVoices(voices, archive);
    FUZZ_CHECK(!r.message.isEmpty());
    int written = 0;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == archive)
            continue;
        FUZZ_CHECK(path.startsWith(folder + QLatin1Char('/')));
        ++written;
    }
    FUZZ_CHECK(r.ok ? written == r.files && voices.unusable().isEmpty() : written == 0);
    return 0;
}
