// The forms people paste into the machine-code box besides byte lists: a 1 MiB dump, listing or
// source text in each of them converted by a click, and a key typed into one that the box counts
// at once (64 K characters, the most it counts while typing). The dumps and listings are what
// xxd, hexdump, od and objdump write (install-deps), the rest is made here.
#include "timing.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "bytelist/byte_list.h"

#include <QApplication>
#include <QRadioButton>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string outputOf(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1 << 16];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// Machine code as compiled code looks: a few kinds of instruction over and over, and no runs of
// repeated lines for the dumps to leave out.
ByteList codeBytes(size_t size)
{
    ByteList bytes(size);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        state = state * 1103515245 + 12345;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

std::string hexPair(std::uint8_t b)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    return {kDigits[b >> 4], kDigits[b & 15]};
}

// The forms made here: a Python build-up of 16 bytes a line, a C declaration of strings, and
// db lines in MASM's style.
std::string pythonBuildUp(const ByteList& bytes)
{
    std::string text = "buf =  b\"\"\n";
    for (size_t i = 0; i < bytes.size(); i += 16) {
        text += "buf += b\"";
        for (size_t k = i; k < i + 16 && k < bytes.size(); ++k)
            text += "\\x" + hexPair(bytes[k]);
        text += "\"\n";
    }
    return text;
}

std::string cDeclaration(const ByteList& bytes)
{
    std::string text = "unsigned char buf[] = \n";
    for (size_t i = 0; i < bytes.size(); i += 14) {
        text += '"';
        for (size_t k = i; k < i + 14 && k < bytes.size(); ++k)
            text += "\\x" + hexPair(bytes[k]);
        text += i + 14 < bytes.size() ? "\"\n" : "\";\n";
    }
    return text;
}

std::string masmDataLines(const ByteList& bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 8) {
        text += "db ";
        for (size_t k = i; k < i + 8 && k < bytes.size(); ++k)
            text += (k > i ? ", 0" : "0") + hexPair(bytes[k]) + "h";
        text += " ; data\n";
    }
    return text;
}

struct Form {
    const char* name;
    std::string text;
};

std::vector<Form> formsOf(const ByteList& bytes)
{
    const std::string file = "/tmp/kodrel-pasted-forms-" + std::to_string(getpid()) + ".bin";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::vector<Form> forms = {
        {"xxd", outputOf("xxd " + file)},
        {"xxd -i", outputOf("xxd -i " + file)},
        {"hexdump -C", outputOf("hexdump -C " + file)},
        {"od -A x -t x1z", outputOf("od -A x -t x1z " + file)},
        {"objdump -D", outputOf("objdump -D -b binary -m i386 " + file)},
        {"Python build-up", pythonBuildUp(bytes)},
        {"C declaration", cDeclaration(bytes)},
        {"MASM db lines", masmDataLines(bytes)},
    };
    std::remove(file.c_str());
    return forms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramObjects objects;
    MainWindow window(objects);
    window.show();

    const ByteList mebibyte = codeBytes(1 << 20);
    for (const Form& form : formsOf(mebibyte)) {
        window.setMachineCodeText(form.text);
        window.decimalRadio->setChecked(true);
        QApplication::processEvents();
        const double processorBefore = processorMilliseconds(RUSAGE_THREAD);
        const double click = millisecondsOf([&] { window.hexRadio->click(); });
        const double processor = processorMilliseconds(RUSAGE_THREAD) - processorBefore;
        const bool exact = parseByteListText(window.machineCodeText()).bytes == mebibyte;
        std::printf("1 MiB as %-16s %5.1f MB of text: the click to hexadecimal %4.0f ms, processor time %4.0f ms "
                    "(target 300 ms)%s\n",
                    form.name, static_cast<double>(form.text.size()) / 1e6, click, processor,
                    exact ? "" : "  WRONG BYTES");
    }

    // A key typed at the start of a dump the box counts at once: the count runs with every key.
    LongTextEdit* box = window.machineCodeBox;
    for (const Form& form : formsOf(codeBytes(16384))) {
        window.setMachineCodeText(form.text.substr(0, std::min<size_t>(form.text.size(), 64 * 1024 - 1)));
        QApplication::processEvents();
        const double key = bestOf(5, [&] {
            box->setCaretPosition(0);
            const double ms = millisecondsOf([&] { box->insertText(QStringLiteral(" ")); });
            box->undo();
            return ms;
        });
        std::printf("%-16s of %3zu K characters: a key typed and the byte count %.1f ms (target 16 ms)\n", form.name,
                    std::min<size_t>(form.text.size(), 64 * 1024 - 1) / 1024, key);
    }
    return 0;
}
