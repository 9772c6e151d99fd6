// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zarandel {
// Starts the program: folders, settings, splash, main window; returns the
// exit code when the main window closes.
int runProgram(int argc, char *argv[]);
// Names the application as the program runs it.
void nameApplication();
}
