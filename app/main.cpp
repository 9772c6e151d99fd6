// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

// Hands the command line to zarandel::runProgram and exits with its result.
int main(int argc, char *argv[])
{
    return zarandel::runProgram(argc, argv);
}
