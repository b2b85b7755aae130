/*
 * Reads and writes the session file in a small line format: a header, then caret, file and
 * modified as name=value lines, then the editor and box texts, each as a length line followed by
 * exactly that many bytes and a newline. readSession accepts a file only when every field appears
 * in that order, parses, and the data ends right after the box text; any other case gives nullopt.
 * writeSession builds the whole text in memory and hands it to saveWholeFile.
 */
#include "session_state.h"

#include "app/window_files.h"
#include "platform/user_folders.h"

#include <QFile>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kHeader = "Kodrel session 1\n";
constexpr std::string_view kTooLong = "too-long";
// The largest file a session can be: two texts at the limit and the lines around them.
constexpr qint64 kLargestFile = 2 * static_cast<qint64>(kKeptTextLimit) + 4096;

// "name=value\n" at `at`; the value, with `at` moved past the line.
std::optional<std::string_view> readLine(std::string_view file, size_t& at, std::string_view name)
{
    // The name and "=" must start exactly at `at`, so a field that is missing or out of order
    // fails here.
    if (file.substr(at, name.size() + 1) != std::string(name) + "=")
        return std::nullopt;
    const size_t end = file.find('\n', at);
    if (end == std::string_view::npos)
        return std::nullopt;
    // For "caret=12\n" at 0: the newline is at 8, the value starts at 0+5+1=6 and is 8-0-5-1=2
    // bytes long, giving "12", and `at` becomes 9.
    const std::string_view value = file.substr(at + name.size() + 1, end - at - name.size() - 1);
    at = end + 1;
    return value;
}

// A number of decimal digits only.
std::optional<size_t> readCount(std::string_view value)
{
    // Signs, spaces and empty values are rejected, and the 12-digit cap keeps the value below
    // 10^12.
    if (value.empty() || value.size() > 12 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    size_t count = 0;
    for (const char digit : value)
        count = count * 10 + static_cast<size_t>(digit - '0');
    return count;
}

// "name=LENGTH\n" and that many bytes and "\n", or "name=too-long\n".
bool readText(std::string_view file, size_t& at, std::string_view name, std::string& text, bool& tooLong)
{
    const auto value = readLine(file, at, name);
    if (!value)
        return false;
    // A marker line carries no text, so `text` keeps whatever it held before.
    if (*value == kTooLong) {
        tooLong = true;
        return true;
    }
    const auto length = readCount(*value);
    // The text needs a length within the limit, enough bytes left for the text plus its newline,
    // and that newline right after it. `at` is never past the end after readLine, so the
    // subtraction cannot wrap.
    if (!length || *length > kKeptTextLimit || file.size() - at < *length + 1 || file[at + *length] != '\n')
        return false;
    text = file.substr(at, *length);
    at += *length + 1;
    return true;
}

void writeText(std::string& file, std::string_view name, const std::string& text)
{
    file.append(name).append("=");
    if (text.size() > kKeptTextLimit) {
        file.append(kTooLong).append("\n");
        return;
    }
    // "abc" is written as "editor=3\nabc\n", which readText takes back byte for byte, embedded
    // newlines included.
    file.append(std::to_string(text.size())).append("\n").append(text).append("\n");
}

} // namespace

std::filesystem::path sessionPath()
{
    return stateHome() / "Kodrel" / "session";
}

std::optional<Session> readSession(const std::filesystem::path& file)
{
    QFile in(QFile::decodeName(file.c_str()));
    // Checking the size before readAll keeps a stray large file from being loaded into memory.
    if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestFile)
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!text.starts_with(kHeader))
        return std::nullopt;
    size_t at = kHeader.size();
    Session session;
    const auto caret = readLine(text, at, "caret");
    const auto caretValue = caret ? readCount(*caret) : std::nullopt;
    // Each field is read only when the one before it parsed, so any earlier failure reaches the
    // modified check as nullopt.
    const auto editorFile = caretValue ? readLine(text, at, "file") : std::nullopt;
    const auto modified = editorFile ? readLine(text, at, "modified") : std::nullopt;
    if (!modified || (*modified != "0" && *modified != "1"))
        return std::nullopt;
    session.file = *editorFile;
    session.modified = *modified == "1";
    if (!readText(text, at, "editor", session.editorText, session.editorTooLong)
        || !readText(text, at, "box", session.boxText, session.boxTooLong) || at != text.size())
        return std::nullopt;
    session.caret = static_cast<long>(*caretValue);
    return session;
}

bool writeSession(const Session& session, const std::filesystem::path& file)
{
    std::string text(kHeader);
    // A negative caret is written as 0, because readCount accepts digits only.
    text.append("caret=").append(std::to_string(std::max(0L, session.caret))).append("\n");
    // a name with a line break in it cannot be written on its line: the text is kept without it
    const bool fileFits = session.file.find('\n') == std::string::npos;
    text.append("file=").append(fileFits ? session.file : std::string()).append("\n");
    // When the name is dropped, modified is forced to 1 so the kept text is not taken as saved
    // anywhere.
    text.append("modified=").append(session.modified || !fileFits ? "1" : "0").append("\n");
    writeText(text, "editor", session.editorText);
    writeText(text, "box", session.boxText);
    std::error_code ignored; // a folder that cannot be made shows as the file not written
    std::filesystem::create_directories(file.parent_path(), ignored);
    // saveWholeFile's result is empty on success.
    return saveWholeFile(QFile::decodeName(file.c_str()), text).isEmpty();
}

std::string notKeptMessage(const Session& session)
{
    if (!session.editorTooLong && !session.boxTooLong)
        return {};
    std::string which = session.editorTooLong && session.boxTooLong ? "汇编语句和机器码数据"
                        : session.editorTooLong                     ? "汇编语句"
                                                                    : "机器码数据";
    return "上次退出时的" + which + "超过 16 MiB，没有保留。";
}
