#include "profile.h"

#include "platform/profile_text.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {

QString qtPath(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

// The file's bytes; the empty text when it is missing, and nullopt when it exists but cannot be read.
std::optional<std::string> readFileText(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::string();
    QFile in(qtPath(file));
    if (!profileFileExists(file) || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

// Replaces the file as a whole, so that a failed write leaves the old file as it was.
bool replaceFileText(const std::filesystem::path& file, const std::string& updated)
{
    QSaveFile out(qtPath(file));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(updated.data(), static_cast<qint64>(updated.size())) != static_cast<qint64>(updated.size())) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key)
{
    std::optional<std::string> text = readFileText(file);
    if (!text)
        return std::string();
    std::string value = findProfileValue(*text, section, key).value_or(std::string());
    if (value.size() > kProfileValueMaxBytes)
        value.resize(kProfileValueMaxBytes);
    return value;
}

bool profileKeyExists(const std::filesystem::path& file, std::string_view section, std::string_view key)
{
    const std::optional<std::string> text = readFileText(file);
    return text && findProfileValue(*text, section, key).has_value();
}

bool profileSectionExists(const std::filesystem::path& file, std::string_view section)
{
    const std::optional<std::string> text = readFileText(file);
    return text && hasProfileSection(*text, section);
}

bool writeProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value)
{
    // A file that is there but unreadable is not replaced by one that holds only this value.
    std::optional<std::string> text = readFileText(file);
    if (!text)
        return false;
    return replaceFileText(file, setProfileValue(*text, section, key, value));
}

bool removeProfileSection(const std::filesystem::path& file, std::string_view section)
{
    std::optional<std::string> text = readFileText(file);
    if (!text)
        return false;
    if (!hasProfileSection(*text, section))
        return true;
    const std::string rest = withoutProfileSection(*text, section);
    if (rest.find_first_not_of(" \t\r\n") == std::string::npos)
        return deleteProfileFile(file);
    return replaceFileText(file, rest);
}

bool profileFileExists(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

bool deleteProfileFile(const std::filesystem::path& file)
{
    // unlink, not std::filesystem::remove: an empty directory of that name must not go.
    if (::unlink(file.c_str()) == 0)
        return true;
    return errno == ENOENT || errno == ENOTDIR;
}
