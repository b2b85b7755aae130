#include "masm_engine_driver.h"

#include "assemble/masm_source.h"
#include "platform/process.h"
#include "platform/user_folders.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace {

// The run's names. When a file of one of them is already there, the next free one of "asm1.exe",
// "asm2.exe" ... (and "cciniasm1.asm" with "cciniasm1.obj" ...) is taken instead, so that the run
// never runs, replaces, reads or removes a file it did not write.
constexpr std::string_view kSourceStem = "cciniasm";
constexpr std::string_view kEngineStem = "asm";
constexpr int kOtherNames = 100;

std::int32_t signedFieldAt(std::span<const std::uint8_t> bytes, size_t offset)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        if (offset + i < bytes.size())
            value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Creates stem + extension, or the first free numbered name, holding `bytes`; a name is free when
// neither it nor its companion (the same stem with `companionExtension`, if any) exists.
std::optional<std::filesystem::path> createUnderFreeName(const std::filesystem::path& directory, std::string_view stem,
                                                         std::string_view extension, std::string_view companionExtension,
                                                         std::span<const std::span<const std::uint8_t>> parts,
                                                         NewFileMode mode)
{
    for (int n = 0; n <= kOtherNames; ++n) {
        const std::string name = std::string(stem) + (n == 0 ? "" : std::to_string(n));
        const std::filesystem::path path = directory / (name + std::string(extension));
        std::error_code error;
        if (!companionExtension.empty() && std::filesystem::exists(directory / (name + std::string(companionExtension)), error))
            continue;
        if (createNewFile(path, parts, mode))
            return path;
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

MasmRun runInDirectory(std::string_view masmSource, const std::filesystem::path& directory,
                       std::span<const std::uint8_t> engineImage, const KeepRunning& keepRunning)
{
    std::array<std::span<const std::uint8_t>, 3> sourceParts;
    std::ranges::transform(masmSourceFileParts(masmSource), sourceParts.begin(), [](std::string_view part) {
        return std::span(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
    });
    MasmRun run;
    std::optional<ProcessResult> process;
    const auto sourcePath = createUnderFreeName(directory, kSourceStem, ".asm", ".obj", sourceParts, NewFileMode::Plain);
    const auto enginePath =
        sourcePath ? createUnderFreeName(directory, kEngineStem, ".exe", {}, std::span(&engineImage, 1), NewFileMode::Executable)
                   : std::nullopt;
    const std::filesystem::path objectPath =
        sourcePath ? std::filesystem::path(*sourcePath).replace_extension(".obj") : std::filesystem::path();
    if (!sourcePath) {
        run = failed("无法在文件夹“" + directory.string() + "”中写入源文件");
    } else if (!enginePath) {
        run = failed("无法在文件夹“" + directory.string() + "”中写入引擎");
    } else if (!(process = runProcess(*enginePath, {"/c", "/coff", sourcePath->filename().string()}, directory,
                                      keepRunning))) {
        run = failed("无法启动引擎“" + enginePath->string() + "”");
    } else if (process->stopped) {
        run.status = MasmRun::Status::Cancelled;
    } else if (process->exitStatus != 0) {
        const auto diagnostic = firstDiagnostic(process->output);
        run = diagnostic ? *diagnostic
                         : failed("引擎异常结束（状态 " + std::to_string(process->exitStatus) + "）：" +
                                  firstLine(process->output));
    } else {
        // No object at all reads as no code, as the program has always taken it.
        run.status = MasmRun::Status::Assembled;
        run.code = firstSectionBytes(readWholeFile(objectPath).value_or(std::vector<std::uint8_t>{}));
    }

    std::error_code ignored;
    for (const auto& path : {sourcePath, enginePath})
        if (path)
            std::filesystem::remove(*path, ignored);
    if (sourcePath)
        std::filesystem::remove(objectPath, ignored); // the name was free before the run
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
                      std::span<const std::uint8_t> engineImage, const KeepRunning& keepRunning)
{
    if (canWriteInto(directory))
        return runInDirectory(masmSource, directory, engineImage, keepRunning);
    const auto privateFolder = makePrivateFolder();
    if (!privateFolder)
        return failed("程序文件夹“" + directory.string() + "”不可写入，也无法建立私有文件夹");
    MasmRun run = runInDirectory(masmSource, *privateFolder, engineImage, keepRunning);
    // The folder is this run's alone: whatever the engine left in it goes too.
    std::error_code ignored;
    std::filesystem::remove_all(*privateFolder, ignored);
    return run;
}
