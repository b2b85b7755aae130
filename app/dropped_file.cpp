#include "dropped_file.h"

#include "bytelist/byte_list.h"
#include "platform/code_page.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

std::string shownPath(const std::filesystem::path& file)
{
    return QFile::decodeName(file.c_str()).toStdString();
}

std::string upperAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The bytes of a text that is a byte list in either form, as the box writes them (hexadecimal
// digits in either case); the one place a dropped text is read as a byte list.
std::optional<ByteList> byteListIn(std::string_view text)
{
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    if (ByteList bytes = parseDecimalByteList(text); !bytes.empty() && formatDecimalByteList(bytes) == text)
        return bytes;
    ByteList bytes = parseHexByteList(text);
    if (formatHexByteList(bytes) == upperAscii(std::string(text)))
        return bytes;
    return std::nullopt;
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

std::string machineCodeTextOf(std::string_view fileBytes, bool hexForm)
{
    const ByteList bytes = byteListIn(fileBytes).value_or(ByteList(fileBytes.begin(), fileBytes.end()));
    return hexForm ? formatHexByteList(bytes) : formatDecimalByteList(bytes);
}

std::optional<std::string> editorTextOf(std::string_view fileBytes)
{
    if (fileBytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (convertText("UTF-8", "UTF-8", fileBytes))
        return std::string(fileBytes);
    return cp936ToUtf8(fileBytes);
}
