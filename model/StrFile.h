#pragma once

#include "StringRecord.h"

#include <span>
#include <string>
#include <vector>

namespace kavrin {

class CArchive;
class CStringTable;

// The .str format: a little-endian 32-bit count, then per string its String
// Index, its Array ID and its text up to a NUL, a line break written as
// backslash and n.

// Appends the file's records to records; the bytes after the last counted
// string are left unread. Throws CArchiveException (through the archive) when
// the bytes end early, the count promises more strings than the file can
// hold, or a text is too long for a record.
void ReadStringTable(CArchive& ar, std::vector<StringRecord>& records);

void WriteStringTable(CArchive& ar, const CStringTable& table);

// The file form of a text and back: CR LF <-> backslash n. A lone CR or LF
// stays as it is, so what is read and written again comes out the same.
void EscapeLineBreaks(std::string_view text, std::string& out);
void UnescapeLineBreaks(std::span<char> text);

} // namespace kavrin
