#pragma once

#include "StringRecord.h"
#include "StringTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kavrin {

class CArchive;

// The .str format: a little-endian 32-bit count, then per string its String
// Index, its Array ID and its text up to a NUL, a line break written as
// backslash and n.

// A table as the reader found it in its file.
struct StrFileContents {
    CStringTable table;
    // The bytes after the last counted string: not part of the table.
    std::uint64_t trailingBytes = 0;
    // The byte offset of the first raw CR LF pair inside a text: it reads as
    // a line break, so a save writes it as backslash n. None when no text
    // holds one.
    std::optional<std::uint64_t> rawLineBreakAt;
    // Whether writing the table gives back the file's bytes exactly.
    [[nodiscard]] bool WritesBackTheSame() const { return trailingBytes == 0 && !rawLineBreakAt; }
};

// Reads the rest of the archive's file in one buffer, where the texts then
// stay: each is unescaped in place and the records point to it. Throws
// CArchiveException (through the archive) when the bytes end early, the
// count promises more strings than the file can hold, or a text is too long
// for a record.
StrFileContents ReadStringTable(CArchive& ar);

void WriteStringTable(CArchive& ar, const CStringTable& table);
// The bytes WriteStringTable writes: a line break takes two bytes in the file
// as in memory, so the size follows from the count and the texts' bytes.
[[nodiscard]] std::uint64_t StringFileSize(const CStringTable& table);

// A text's file form made the memory form in place: backslash n becomes
// CR LF. A lone CR or LF stays as it is, and the writer turns only CR LF back,
// so what is read and written again comes out the same.
void UnescapeLineBreaks(std::span<char> text);

} // namespace kavrin
