#pragma once
// All of a user's own voices as one zip archive, so a school can put one
// teacher's voice on every classroom computer. An archive is taken whole
// or not at all: anything in it that is not a voice of the program, or
// whose name could reach outside the voices folder, refuses all of it.
#include <QString>

namespace zarandel {

class OwnVoices;

struct ArchiveResult
{
    bool ok = false;
    int files = 0;    // voices written to the archive, or taken from it
    QString message;  // for the teacher: what was done, or why not
};

ArchiveResult exportVoices(const OwnVoices &voices, const QString &archivePath);
ArchiveResult importVoices(OwnVoices &voices, const QString &archivePath);

} // namespace zarandel
