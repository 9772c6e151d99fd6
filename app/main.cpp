#include "app/Program.h"

int main(int argc, char *argv[])
{
    return zarandel::runProgram(argc, argv);
}
