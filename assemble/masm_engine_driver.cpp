#include "masm_engine_driver.h"

#include "assemble/masm_source.h"
#include "platform/process.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

namespace {

constexpr std::string_view kSourceName = "cciniasm.asm";
constexpr std::string_view kObjectName = "cciniasm.obj";
constexpr std::string_view kEngineName = "asm.exe";
// Names tried for the engine when "asm.exe" belongs to someone else.
constexpr int kOtherEngineNames = 100;

std::int32_t signedFieldAt(std::span<const std::uint8_t> bytes, size_t offset)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        if (offset + i < bytes.size())
            value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Writes the engine under a name that no file has, so that the run starts and later removes only
// its own copy.
std::optional<std::filesystem::path> writeEngine(const std::filesystem::path& directory,
                                                 std::span<const std::uint8_t> image)
{
    for (int n = 0; n <= kOtherEngineNames; ++n) {
        const std::filesystem::path path =
            directory / (n == 0 ? std::string(kEngineName) : "asm" + std::to_string(n) + ".exe");
        if (createExecutableFile(path, image))
            return path;
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            return std::nullopt; // not a name taken by another file: the directory refuses the write
    }
    return std::nullopt;
}

// The first diagnostic of the engine's output: "FILE(LINE) : error Annnn: message".
std::optional<MasmRun> firstDiagnostic(std::string_view output)
{
    while (!output.empty()) {
        const size_t end = output.find('\n');
        std::string_view line = output.substr(0, end);
        output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const size_t open = line.find('(');
        const size_t close = line.find(") : ", open);
        if (open == std::string_view::npos || close == std::string_view::npos)
            continue;
        std::uint32_t number = 0;
        const auto [at, error] = std::from_chars(line.data() + open + 1, line.data() + close, number);
        if (error != std::errc() || at != line.data() + close)
            continue;
        MasmRun run;
        run.status = MasmRun::Status::Rejected;
        run.line = number;
        run.message = std::string(line.substr(close + 4));
        return run;
    }
    return std::nullopt;
}

std::string firstLine(std::string_view text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return std::string(line);
}

MasmRun failed(std::string message)
{
    MasmRun run;
    run.message = std::move(message);
    return run;
}

} // namespace

ByteList firstSectionBytes(std::span<const std::uint8_t> object)
{
    const std::int64_t fileSize = static_cast<std::int64_t>(object.size());
    const std::int64_t size = std::max<std::int64_t>(signedFieldAt(object, 36), 0);
    const std::int64_t start = std::clamp<std::int64_t>(signedFieldAt(object, 40), 0, fileSize);
    const std::int64_t end = std::min(start + size, fileSize);
    return ByteList(object.begin() + start, object.begin() + end);
}

MasmRun runMasmEngine(std::string_view masmSource, const std::filesystem::path& directory,
                      std::span<const std::uint8_t> engineImage)
{
    const std::filesystem::path sourcePath = directory / kSourceName;
    const std::filesystem::path objectPath = directory / kObjectName;
    std::error_code ignored;
    const bool objectWasThere = std::filesystem::exists(objectPath, ignored);

    const std::string sourceFile = composeMasmSourceFile(masmSource);
    const std::span sourceBytes(reinterpret_cast<const std::uint8_t*>(sourceFile.data()), sourceFile.size());
    MasmRun run;
    std::optional<ProcessResult> process;
    std::optional<std::filesystem::path> enginePath;
    if (!writeWholeFile(sourcePath, sourceBytes)) {
        run = failed("cannot write " + sourcePath.string());
    } else if (!(enginePath = writeEngine(directory, engineImage))) {
        run = failed("cannot write the engine into " + directory.string());
    } else if (!(process = runProcess(*enginePath, {"/c", "/coff", std::string(kSourceName)}, directory))) {
        run = failed("cannot start " + enginePath->string());
    } else if (process->exitStatus != 0) {
        // A failed run leaves no object of its own; one that was there before is not read.
        const auto diagnostic = firstDiagnostic(process->output);
        run = diagnostic ? *diagnostic
                         : failed("the engine stopped with status " + std::to_string(process->exitStatus) + ": " +
                                  firstLine(process->output));
    } else if (const auto object = readWholeFile(objectPath)) {
        run.status = MasmRun::Status::Assembled;
        run.code = firstSectionBytes(*object);
    } else {
        run.status = MasmRun::Status::Assembled; // no object: no code, as the program always took it
    }

    std::filesystem::remove(sourcePath, ignored);
    if (enginePath)
        std::filesystem::remove(*enginePath, ignored);
    // The object is the engine's when it succeeded or when there was none before the run.
    if ((process && process->exitStatus == 0) || !objectWasThere)
        std::filesystem::remove(objectPath, ignored);
    return run;
}
