#include "run_program.h"

#include "app/main_window.h"
#include "app/program_objects.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>

int runProgram()
{
    // The MASM engine's run files and the settings file live beside the executable, as long as
    // that folder can be written.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The installed desktop entry and icon are both named "kodrel".
    QGuiApplication::setDesktopFileName(QStringLiteral("kodrel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kodrel")));

    // The window's controls are placed in pixels for an 11-pixel font.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);

    ProgramObjects objects;
    int exitCode = 0;
    {
        MainWindow window(objects);
        window.show();
        exitCode = QApplication::exec();
    }
    // Windows without an owner (the about window) may still exist after exitButton.
    qDeleteAll(QApplication::topLevelWidgets());
    objects.exitStep();
    return exitCode;
}
