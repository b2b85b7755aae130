#include "run_program.h"

#include "app/main_window.h"
#include "app/program_objects.h"
#include "app/session_state.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QTimer>

void useProgramFont()
{
    // Named, so that Latin letters come from it too and the captions take the widths they were
    // placed for, whatever font the system prefers for Latin text; the usual font stands in for
    // it where it is missing.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), font.family()});
    font.setPixelSize(11);
    QApplication::setFont(font);
}

int runProgram()
{
    // The MASM engine's run files and the settings file live beside the executable, as long as
    // that folder can be written.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The installed desktop entry and icon are both named "kodrel".
    QGuiApplication::setDesktopFileName(QStringLiteral("kodrel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kodrel")));

    useProgramFont();

    ProgramObjects objects;
    int exitCode = 0;
    {
        MainWindow window(objects);
        const std::optional<Session> kept = readSession();
        if (kept)
            window.restoreSession(*kept);
        window.show();
        // Told once the window is up, over it.
        if (const std::string message = kept ? notKeptMessage(*kept) : std::string(); !message.empty())
            QTimer::singleShot(0, &window, [message] { showMessageBox(QString::fromStdString(message)); });
        exitCode = QApplication::exec();
    }
    // Windows without an owner (the about window) may still exist after exitButton.
    qDeleteAll(QApplication::topLevelWidgets());
    objects.exitStep();
    return exitCode;
}
