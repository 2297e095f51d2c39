#pragma once

#include "File.h"

#include <filesystem>
#include <string>

namespace kavrin::cli {

// The whole content of a file, or of standard input. Throws CommandError (a
// file that cannot be read) with a sentence naming the file.
std::string ReadFileBytes(const std::filesystem::path& path);
std::string ReadStandardInput();

// A file that collects what is written to it, for writing a table in memory.
class CByteSink final : public CFile {
public:
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void* data, std::size_t size) override { m_bytes.append(static_cast<const char*>(data), size); }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }
    [[nodiscard]] const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::filesystem::path m_path = "memory";
};

} // namespace kavrin::cli
