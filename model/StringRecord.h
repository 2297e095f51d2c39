#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kavrin {

// One string of the table, keyed by its Array ID and String Index.
// pszText points to exactly nLength bytes: the text's characters (a line
// break is CR LF), then its only NUL. The record owns none of them: the texts
// of a table live in large blocks that the table owns (CStringTable), so a
// table of a million strings is a few blocks and one array of records, which
// is emptied with a few frees and shifted with one memmove. A default record
// stands for the empty text.
//
// nLength stands before pszText so that a record is 16 bytes.
struct StringRecord {
    std::uint16_t nStringIndex = 0;
    std::uint16_t nArrayId = 0;
    std::uint16_t nLength = 1; // characters + 1 for the NUL
    const char* pszText = "";
};

static_assert(sizeof(StringRecord) == 16, "a record stays 16 bytes long");
static_assert(std::is_trivially_copyable_v<StringRecord>, "records move as plain bytes");

// The longest text a record can hold: nLength is 16 bits and counts the NUL.
inline constexpr std::size_t MAX_RECORD_TEXT = 0xFFFF - 1;

// The record's text without its NUL.
[[nodiscard]] inline std::string_view TextOf(const StringRecord& record)
{
    return std::string_view(record.pszText, record.nLength - 1u);
}

// The same pair and the same text.
[[nodiscard]] inline bool operator==(const StringRecord& a, const StringRecord& b)
{
    return a.nArrayId == b.nArrayId && a.nStringIndex == b.nStringIndex && a.nLength == b.nLength
           && TextOf(a) == TextOf(b);
}

// A record made outside any table, for tables built in code (tools, tests):
// its text is copied into a store that lasts as long as the program, and a
// table that takes the record copies the text into blocks of its own. The
// editor's edits never use it: they store their texts in the table. The
// caller keeps text within MAX_RECORD_TEXT characters and free of NUL.
void SetRecordText(StringRecord& record, std::string_view text);

StringRecord MakeRecord(std::uint16_t arrayId, std::uint16_t stringIndex, std::string_view text);

} // namespace kavrin
