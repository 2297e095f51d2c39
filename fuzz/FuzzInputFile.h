#pragma once

#include "File.h"

#include <cstdint>
#include <string>

namespace kavrin {

// The fuzzer's bytes as a file to read, or an in-memory file to write to.
class FuzzInputFile final : public CFile {
public:
    explicit FuzzInputFile(std::string bytes = {}) : m_bytes(std::move(bytes)) {}
    std::size_t Read(void* data, std::size_t size) override;
    void Write(const void* data, std::size_t size) override;
    [[nodiscard]] std::uintmax_t Size() const override { return m_bytes.size(); }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }
    [[nodiscard]] const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::size_t m_readPos = 0;
    std::filesystem::path m_path = "fuzz-input.str";
};

} // namespace kavrin
