/*
 * Decides where the translation memory lives, readies its file for the database and renames a
 * damaged one out of the way. PrepareMemoryFile has to run before the database opens the path,
 * since the mode is set when the file is created. Failures come back as text built from errno, so
 * no other call may come between the failing one and strerror.
 */
#include "MemoryPlace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrin::memory {

namespace {

namespace fs = std::filesystem;

std::string DataHome()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return data;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share";
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a dangling link counts as a taken name too.
    return lstat(path.c_str(), &info) == 0;
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

// The database's side files, which belong with it wherever it goes.
constexpr const char* SIDE_FILES[] = {"-wal", "-shm"};

} // namespace

std::string DefaultMemoryPath()
{
    return DataHome() + "/kavrinstredit/memory.sqlite";
}

std::string PrepareMemoryFile(const std::string& path)
{
    if (path == DefaultMemoryPath()) {
        const std::string home = DataHome();
        std::error_code ignored;
        if (!fs::exists(home, ignored)) {
            // Errors are passed over here because the mkdir of the folder below fails in turn and
            // reports them.
            fs::create_directories(fs::path(home).parent_path(), ignored);
            ::mkdir(home.c_str(), 0700);
        }
        const std::string folder = home + "/kavrinstredit";
        // A folder that is already there is fine and keeps the mode it has.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return "the folder " + folder + " cannot be made: " + std::strerror(errno);
    }
    // Without O_TRUNC an existing database keeps its contents; the mode applies only to a file
    // made here.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return "the translation memory " + path + " cannot be opened: " + std::strerror(errno);
    ::close(fd);
    return {};
}

std::string DamagedName(const std::string& path, const std::string& day)
{
    const std::string base = path + ".damaged-" + day;
    std::string name = base;
    // The plain name counts as the first, so the second of a day ends in "-2".
    for (int n = 2; Exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::string MoveAside(const std::string& path, std::string& error)
{
    const std::string aside = DamagedName(path, Today());
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        error = "the damaged translation memory " + path + " cannot be moved aside: " + std::strerror(errno);
        return {};
    }
    // Moved only once the database itself has been, and under its new name plus the same suffix,
    // so that the set stays together.
    for (const char* side : SIDE_FILES)
        if (Exists(path + side))
            std::rename((path + side).c_str(), (aside + side).c_str());
    return aside;
}

} // namespace kavrin::memory
