// Kodrel: assembly statements to machine code and back.
#include "app/run_program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runProgram();
}
