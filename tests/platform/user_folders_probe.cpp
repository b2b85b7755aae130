// Does as the program does for the user who runs it, and says where things went: saves the
// colours, reads them back as start-up would, and assembles "nop" with the engine in ENGINE_FILE.
// Run by user_folders_test as a user who cannot write every folder.
#include "assemble/masm_engine_driver.h"
#include "platform/whole_file.h"
#include "settings/settings_file.h"

#include <cstdio>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: user_folders_probe PROGRAM_FOLDER ENGINE_FILE\n";
        return 2;
    }
    const std::filesystem::path program = argv[1];
    const auto engine = readWholeFile(argv[2]);
    if (!engine) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }
    useProgramFolder(program);
    std::cout << "settings " << settingsPath().string() << '\n';
    std::cout << "saved " << (writeSettingsFile({1, 2, 3, 4, 5, true}) ? "yes" : "no") << '\n';
    std::cout << "read " << readSettingsFile().instructionColour << '\n';

    const MasmRun run = runMasmEngine("\r\nnop\r\n", *engine);
    std::cout << "code";
    for (const std::uint8_t byte : run.code)
        std::printf(" %02X", byte);
    std::cout << "\nmessage " << run.message << '\n';
    return 0;
}
