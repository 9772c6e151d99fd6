#include "app/Program.h"

#include <QApplication>

namespace zarandel {
int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return 0;
}
}
