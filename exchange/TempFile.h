#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kavrin::exchange {

// A file of its own in the system's temporary folder, for a library that
// reads and writes only named files; removed with the object.
class CTempFile {
public:
    CTempFile();
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    // Empty when no file could be made; Error says why.
    [[nodiscard]] const std::string& Path() const { return m_path; }
    [[nodiscard]] const std::string& Error() const { return m_error; }

    // Replaces the file's content; false (with Error) when it cannot.
    bool Write(std::string_view bytes);
    // The file's content; false (with Error) when it cannot be read.
    bool Read(std::string& bytes);

private:
    std::string m_path;
    std::string m_error;
};

} // namespace kavrin::exchange
