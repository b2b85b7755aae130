#pragma once
// One run of the MASM engine: the source and the engine written into a directory, the engine run
// on them, the code taken out of the object it writes, and every file of the run removed again.
#include "bytelist/byte_list.h"
#include "platform/process.h"

#include <cstdint>
#include <filesystem>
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

// `directory`, the program's own, receives "cciniasm.asm", the engine "asm.exe" and the engine's
// "cciniasm.obj" for the length of the run. When it cannot be written (a program installed for
// every user), a private folder made for this run takes its place and goes with the run's files.
// A file of one of these names that is already there is not run, replaced, read or removed: the
// run takes free names instead ("asm1.exe", "cciniasm1.asm", ...). `keepRunning`, when given, is
// asked every few milliseconds while the engine runs; the run's files go also when it says no.
MasmRun runMasmEngine(std::string_view masmSource, const std::filesystem::path& directory,
                      std::span<const std::uint8_t> engineImage, const KeepRunning& keepRunning = {});

// The code bytes of a COFF object as the program has always taken them: SizeOfRawData and
// PointerToRawData of the first section header (file offsets 36 and 40, signed), cut to the file.
ByteList firstSectionBytes(std::span<const std::uint8_t> object);
