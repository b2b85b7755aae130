#include "profile.h"

#include "platform/profile_text.h"
#include "platform/whole_file.h"

#include <QSaveFile>

#include <cerrno>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// A settings file is a few kilobytes; a larger one is no settings file of ours, and reading and
// searching megabytes for every value would hold the window up for seconds.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

QString qtPath(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

// What tells one state of a file from another, short of reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct KeptText {
    FileStamp stamp;
    std::optional<std::string> text;
    bool settled = false; // the file had been left alone for a while when it was read
};

// Whether a file modified at `modified` had been left alone for a while at `now`. The system
// stamps a change with a clock that moves in steps of a few milliseconds, so a change right after
// a read may carry the time the file already had: a file read so soon after it changed is read
// again next time.
bool settledAt(const timespec& modified, const timespec& now)
{
    return modified.tv_sec + 1 < now.tv_sec;
}

// The file's bytes, nullopt when it cannot be read or is too large (said once on standard error).
std::optional<std::string> readText(const std::filesystem::path& file, std::size_t size)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    BoundedRead read = readAtMost(fd, kLargestFile, size);
    ::close(fd);
    if (read.status == BoundedRead::Status::TooLarge)
        std::cerr << "Kodrel: " << file.string() << " is larger than 1 MiB, too large for a settings file: "
                  << "it is ignored and left as it is\n";
    if (read.status != BoundedRead::Status::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

// The file's bytes; the empty text when it is missing, and nullopt when it exists but cannot be
// read or is too large. Each file is read once for as long as it stays as it was: the window reads
// many values of it in a row.
std::optional<std::string> readFileText(const std::filesystem::path& file)
{
    static std::mutex keeping;
    static std::map<std::filesystem::path, KeptText> kept;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<std::string>(std::string()) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    const FileStamp stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    const std::lock_guard lock(keeping);
    KeptText& entry = kept[file];
    if (!(entry.stamp == stamp && entry.settled)) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        entry.stamp = stamp;
        entry.settled = settledAt(stamp.modified, now);
        entry.text = readText(file, static_cast<std::size_t>(status.st_size));
    }
    return entry.text;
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
    std::string updated = setProfileValue(*text, section, key, value);
    QSaveFile out(qtPath(file));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(updated.data(), static_cast<qint64>(updated.size())) != static_cast<qint64>(updated.size())) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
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
