// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lock files held for as long as a process lives (one copy of the program,
// one change of the own voices), whatever that takes: only a process that
// is gone gives its lock up.
//
// QLockFile takes over a lock whose process is gone when the lock names it
// and no other process of that name has its number. It does not when the
// file names no process (killed between making the file and writing into
// it), nor when a new process has the same number as the one that left it
// (in a sandbox every start may have the same one): the program would
// never start again, or no change be put in place. While QLockFile holds a
// lock it keeps the file locked with flock() as well, and the system drops
// that lock when its process ends, however it ends; a lock file that no
// process has locked so is a remnant, and is taken over here.
//
// QLockFile makes the file a moment before it locks it: a start that looks
// within that moment (a few microseconds) would take a live lock. Two
// starts of the program are never that close.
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
