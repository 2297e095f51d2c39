#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace kavrin {

// One string of the table, keyed by its Array ID and String Index.
// pszText is a heap buffer of exactly nLength bytes: the text's characters
// (a line break is CR LF), then its only NUL. A default record has no buffer
// yet and stands for the empty text.
//
// nLength stands before pszText so that a record is 16 bytes: a table of a
// million strings moves and holds far less memory than with the keys, the
// pointer and the length each padded to 8 bytes.
struct StringRecord {
    std::uint16_t nStringIndex = 0;
    std::uint16_t nArrayId = 0;
    std::uint16_t nLength = 1; // characters + 1 for the NUL
    std::unique_ptr<char[]> pszText;

    StringRecord() = default;
    StringRecord(const StringRecord& other);
    StringRecord& operator=(const StringRecord& other);
    StringRecord(StringRecord&&) noexcept = default;
    StringRecord& operator=(StringRecord&&) noexcept = default;
    ~StringRecord() = default;
};

static_assert(sizeof(StringRecord) <= 2 * sizeof(void*), "a record stays two words long");

// The longest text a record can hold: nLength is 16 bits and counts the NUL.
inline constexpr std::size_t MAX_RECORD_TEXT = 0xFFFF - 1;

// The record's text without its NUL.
[[nodiscard]] inline std::string_view TextOf(const StringRecord& record)
{
    return record.pszText ? std::string_view(record.pszText.get(), record.nLength - 1u) : std::string_view();
}

// The same pair and the same text.
[[nodiscard]] inline bool operator==(const StringRecord& a, const StringRecord& b)
{
    return a.nArrayId == b.nArrayId && a.nStringIndex == b.nStringIndex && a.nLength == b.nLength
           && TextOf(a) == TextOf(b);
}

// The same characters, to change in place (the length stays).
[[nodiscard]] inline std::span<char> MutableTextOf(StringRecord& record)
{
    return record.pszText ? std::span<char>(record.pszText.get(), record.nLength - 1u) : std::span<char>();
}

// Gives the record its own exact-size copy of text and sets nLength to match;
// the old buffer is freed. The caller keeps text within MAX_RECORD_TEXT
// characters and free of NUL.
void SetRecordText(StringRecord& record, std::string_view text);

StringRecord MakeRecord(std::uint16_t arrayId, std::uint16_t stringIndex, std::string_view text);

} // namespace kavrin
