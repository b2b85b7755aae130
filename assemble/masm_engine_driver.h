#pragma once
// One run of the MASM engine: the source and the engine written into a directory, the engine run
// on them, the code taken out of the object it writes, and every file of the run removed again.
#include "bytelist/byte_list.h"
#include "platform/process.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct MasmRun {
    enum class Status {
        Assembled, // code holds the bytes of the object's first section
        Rejected,  // the engine found errors: line and message are its first one
        Failed,    // the run could not be made: message says why
        Cancelled, // keepRunning said no: the engine was stopped
    };
    Status status = Status::Failed;
    ByteList code;
    std::uint32_t line = 0; // Rejected: the line of the source file, from 1
    // Rejected: the engine's message ("error A2008: syntax error"), code page 936.
    // Failed: what went wrong, in the window's language, UTF-8.
    std::string message;
};

// The run's files are "cciniasm.asm", the engine "asm.exe" and the engine's "cciniasm.obj", in a
// folder made for this run alone (mode 0700, under $XDG_RUNTIME_DIR or the temporary folder), so
// that no one else can see, swap or redirect them; the folder goes with the run, whatever its end.
// `keepRunning`, when given, is asked every few milliseconds while the engine runs. A SIGINT,
// SIGTERM or SIGHUP during the run stops the engine too and, once the folder is gone, ends the
// program as it would have. `startAddress` is the address of the code's first byte, which
// relative branches to numbers and "$" count from (the engine's "/base:", left out for 0).
MasmRun runMasmEngine(std::string_view masmSource, std::span<const std::uint8_t> engineImage,
                      const KeepRunning& keepRunning = {}, std::uint32_t startAddress = 0);

// The code bytes of a COFF object as the program has always taken them: SizeOfRawData and
// PointerToRawData of the first section header (file offsets 36 and 40, signed), cut to the file.
ByteList firstSectionBytes(std::span<const std::uint8_t> object);
