// The main window's byte list clicks on a 1 MiB list, keys typed in a box that holds one, and
// start-up to a shown window.
#include "timing.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "bytelist/byte_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    ProgramObjects objects;
    MainWindow* window = nullptr;
    const double startUp = millisecondsOf([&] {
        window = new MainWindow(objects);
        window->show();
    });
    std::printf("start-up to a shown main window: %.1f ms (target 500 ms)\n", startUp);

    ByteList bytes(1 << 20);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    window->setMachineCodeText(formatDecimalByteList(bytes));
    QApplication::processEvents();

    for (int round = 0; round < 3; ++round) {
        const double toHex = millisecondsOf([&] { window->hexRadio->click(); });
        const double toDecimal = millisecondsOf([&] { window->decimalRadio->click(); });
        std::printf("1 MiB list: to hexadecimal %.0f ms, to decimal %.0f ms (target 2000 ms each)\n", toHex, toDecimal);
    }

    // Keys typed at the end and at the start of the decimal 1 MiB list, each taken back again:
    // what a key costs (a key at the start rewraps every row), and the count that follows once
    // typing pauses.
    LongTextEdit* box = window->machineCodeBox;
    const auto keyAt = [&](qsizetype position) {
        return bestOf(5, [&] {
            box->setCaretPosition(position);
            const double ms = millisecondsOf([&] { box->insertText(QStringLiteral(" ")); });
            box->undo();
            return ms;
        });
    };
    const double atEnd = keyAt(box->text().size());
    const double atStart = keyAt(0);
    const double count = bestOf(3, [&] {
        return millisecondsOf([&] { (void)parseByteListText(window->machineCodeText()).bytes.size(); });
    });
    std::printf("1 MiB list: a key typed at its end %.1f ms, at its start %.1f ms (target 16 ms), the count once "
                "typing pauses %.0f ms\n",
                atEnd, atStart, count);

    // a 10 MiB list pasted at the caret, counted, then one more character typed after it
    ByteList large(10 << 20, 0xCC);
    const QString pasted = QString::fromStdString(formatDecimalByteList(large));
    window->setMachineCodeText("");
    const double paste = millisecondsOf([&] { window->machineCodeBox->insertText(pasted); });
    const double typed = millisecondsOf([&] { window->machineCodeBox->insertText(QStringLiteral(" ")); });
    std::printf("10 MiB paste: %.0f ms, a key typed after it: %.0f ms\n", paste, typed);
    delete window;
    return 0;
}
