#include "masm_engine_driver.h"

#include "assemble/masm_source.h"
#include "bytelist/hex_number.h"
#include "platform/process.h"
#include "platform/stop_signals.h"
#include "platform/user_folders.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace {

// The run's names, as the engine has always been given them.
constexpr std::string_view kSourceName = "cciniasm.asm";
constexpr std::string_view kObjectName = "cciniasm.obj";
constexpr std::string_view kEngineName = "asm.exe";

std::int32_t signedFieldAt(std::span<const std::uint8_t> bytes, size_t offset)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        if (offset + i < bytes.size())
            value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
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

// The run in `folder`, a folder of its own: nothing else is in it and no one else can write it.
MasmRun runInFolder(std::string_view masmSource, const std::filesystem::path& folder,
                    std::span<const std::uint8_t> engineImage, std::uint32_t startAddress,
                    const KeepRunning& keepRunning)
{
    std::array<std::span<const std::uint8_t>, 3> sourceParts;
    std::ranges::transform(masmSourceFileParts(masmSource), sourceParts.begin(), [](std::string_view part) {
        return std::span(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
    });
    const std::filesystem::path enginePath = folder / kEngineName;
    if (!createNewFile(folder / kSourceName, sourceParts, NewFileMode::Plain))
        return failed("无法在文件夹“" + folder.string() + "”中写入源文件");
    if (!createNewFile(enginePath, std::span(&engineImage, 1), NewFileMode::Executable))
        return failed("无法在文件夹“" + folder.string() + "”中写入引擎");
    // The command line as it has always been for code at 0.
    std::vector<std::string> arguments{"/c", "/coff", std::string(kSourceName)};
    if (startAddress != 0)
        arguments.insert(arguments.end() - 1, "/base:" + formatHex8(startAddress));
    const auto process = runProcess(enginePath, arguments, folder, keepRunning);
    if (!process)
        return failed("无法启动引擎“" + enginePath.string() + "”");
    MasmRun run;
    if (process->stopped) {
        run.status = MasmRun::Status::Cancelled;
    } else if (process->exitStatus != 0) {
        const auto diagnostic = firstDiagnostic(process->output);
        run = diagnostic ? *diagnostic
                         : failed("引擎异常结束（状态 " + std::to_string(process->exitStatus) + "）：" +
                                  firstLine(process->output));
    } else {
        // No object at all reads as no code, as the program has always taken it.
        run.status = MasmRun::Status::Assembled;
        run.code = firstSectionBytes(readWholeFile(folder / kObjectName).value_or(std::vector<std::uint8_t>{}));
    }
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

MasmRun runMasmEngine(std::string_view masmSource, std::span<const std::uint8_t> engineImage,
                      const KeepRunning& keepRunning, std::uint32_t startAddress)
{
    // Declared first, so that a signal that came ends the program only once the folder is gone.
    const StopSignals signals;
    const auto folder = makePrivateFolder();
    if (!folder)
        return failed("无法建立存放引擎文件的私有文件夹（在 $XDG_RUNTIME_DIR 或临时文件夹中）");
    const KeepRunning goOn = [&keepRunning] { return !stopSignalCame() && (!keepRunning || keepRunning()); };
    MasmRun run = runInFolder(masmSource, *folder, engineImage, startAddress, goOn);
    // The folder is this run's alone: whatever the engine left in it goes too.
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
    return run;
}
