#include "dropped_file.h"

#include "bytelist/byte_list.h"
#include "platform/code_page.h"

#include <QFile>
#include <QString>

#include <fstream>
#include <iterator>
#include <system_error>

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
    if (size > kDroppedFileLimit)
        return {{}, "文件超过16 MiB，未打开：" + shownPath(file)};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {{}, "无法读取文件：" + shownPath(file)};
    return {std::string(std::istreambuf_iterator<char>(in), {}), {}};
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
