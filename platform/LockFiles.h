#pragma once
// Lock files held for as long as a process lives (one copy of the program,
// one change of the own voices), whatever that takes: only a process that
// is gone gives its lock up.
//
// QLockFile takes over a lock whose process is gone when the lock names
// it. A process killed between making the file and writing its name into
// it leaves an empty file, which QLockFile, told not to judge a lock by its
// age, would wait on for ever: the program would never start again, or no
// change be put in place. While QLockFile holds a lock it keeps the file
// locked with flock() as well; an empty file that nobody has locked so is
// such a remnant, and is taken over here.
#include <QLockFile>
#include <QString>

#include <memory>

namespace zarandel {

// A lock at path that is never taken for stale while its process lives.
std::unique_ptr<QLockFile> livingProcessLock(const QString &path);

// Takes the lock, waiting at most waitMs, and takes it over from a process
// that is gone, however it left it.
bool takeLock(QLockFile &lock, int waitMs);

} // namespace zarandel
