/*
 * Creates a uniquely named temporary file, keeps only its path, and reopens it by name for each
 * write or read, so other code can use the path in between. An empty path marks a failed
 * construction and keeps the destructor from unlinking anything.
 */
#include "TempFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace kavrin::exchange {

namespace {

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

} // namespace

CTempFile::CTempFile()
{
    std::error_code ignored;
    std::string pattern = (std::filesystem::temp_directory_path(ignored) / "kavrinstr-XXXXXX").string();
    // mkstemp overwrites the six X characters with the name it chose, so it needs a writable,
    // NUL-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        m_error = SystemError("cannot make a temporary file in " + pattern.substr(0, pattern.rfind('/')));
        return;
    }
    ::close(fd);
    m_path = name.data();
}

CTempFile::~CTempFile()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

bool CTempFile::Write(std::string_view bytes)
{
    std::FILE* file = std::fopen(m_path.c_str(), "wb");
    if (!file) {
        m_error = SystemError("cannot write the temporary file " + m_path);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the condition so that it also happens after a short write; it flushes
    // buffered bytes, so a write error may surface only here.
    if (std::fclose(file) != 0 || !written) {
        m_error = SystemError("cannot write the temporary file " + m_path);
        return false;
    }
    return true;
}

bool CTempFile::Read(std::string& bytes)
{
    std::FILE* file = std::fopen(m_path.c_str(), "rb");
    if (!file) {
        m_error = SystemError("cannot read the temporary file " + m_path);
        return false;
    }
    bytes.clear();
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart and
    // must be asked before the close.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        m_error = SystemError("cannot read the temporary file " + m_path);
        return false;
    }
    return true;
}

} // namespace kavrin::exchange
