#include "dropped_file.h"

#include "bytelist/byte_list.h"
#include "platform/code_page.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QString>

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string shownPath(const std::filesystem::path& file)
{
    return QFile::decodeName(file.c_str()).toStdString();
}

// The bytes of a text that is a byte list in a form the box reads; the one place a dropped text
// is read as a byte list. A list of no bytes (blanks alone, "{}") leaves the file its own bytes.
std::optional<ByteList> byteListIn(std::string_view text)
{
    ByteListReading reading = parseByteListText(text);
    if (!reading.ok() || reading.bytes.empty())
        return std::nullopt;
    return std::move(reading.bytes);
}

} // namespace

DroppedFile readDroppedFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {{}, "找不到文件：" + shownPath(file)};
    if (!std::filesystem::is_regular_file(file, error))
        return {{}, "不是文件：" + shownPath(file)};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return {{}, "无法读取文件：" + shownPath(file)};
    const std::string tooLarge = "文件超过16 MiB，未打开：" + shownPath(file);
    if (size > kDroppedFileLimit)
        return {{}, tooLarge};
    // Read to the limit and no further: the file may have grown since, or say a size it does not keep.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {{}, "无法读取文件：" + shownPath(file)};
    BoundedRead read = readAtMost(fd, kDroppedFileLimit, static_cast<std::size_t>(size));
    ::close(fd);
    switch (read.status) {
    case BoundedRead::Status::Read:
        return {std::move(read.bytes), {}};
    case BoundedRead::Status::TooLarge:
        return {{}, tooLarge};
    case BoundedRead::Status::Failed:
        break;
    }
    return {{}, "无法读取文件：" + shownPath(file)};
}

std::string machineCodeTextOf(std::string_view fileBytes, ByteListForm form)
{
    const ByteList bytes = byteListIn(fileBytes).value_or(ByteList(fileBytes.begin(), fileBytes.end()));
    return formatByteList(bytes, form);
}

std::optional<std::string> editorTextOf(std::string_view fileBytes)
{
    if (fileBytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (convertText("UTF-8", "UTF-8", fileBytes))
        return std::string(fileBytes);
    return cp936ToUtf8(fileBytes);
}
