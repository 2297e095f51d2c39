#include "StrFile.h"

#include "Archive.h"
#include "StringTable.h"

#include <algorithm>
#include <cstring>

namespace kavrin {

namespace {
constexpr std::string_view itemName = "string at position";
// The smallest record in a file: two keys and the NUL.
constexpr std::uint64_t minRecordBytes = 5;
} // namespace

void UnescapeLineBreaks(std::span<char> text)
{
    // Only a backslash directly before 'n' is an escape; of a run of
    // backslashes before 'n' the last one pairs with it. The pair becomes CR LF
    // in place: both forms are two bytes.
    char* p = text.data();
    char* const end = p + text.size();
    while (p < end) {
        p = static_cast<char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        if (!p || p + 1 >= end)
            break;
        if (p[1] == 'n') {
            p[0] = '\r';
            p[1] = '\n';
            p += 2;
        } else {
            ++p;
        }
    }
}

void EscapeLineBreaks(std::string_view text, std::string& out)
{
    out.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t cr = text.find('\r', from);
        if (cr == std::string_view::npos || cr + 1 >= text.size()) {
            out.append(text.substr(from));
            return;
        }
        out.append(text.substr(from, cr - from));
        if (text[cr + 1] == '\n') {
            out.append("\\n");
            from = cr + 2;
        } else {
            out.push_back('\r');
            from = cr + 1;
        }
    }
}

void ReadStringTable(CArchive& ar, std::vector<StringRecord>& records)
{
    ar.ClearItem();
    std::uint32_t count = 0;
    ar >> count;
    // A count that the rest of the file cannot hold fails now, before any
    // memory is spent on the strings it promises; so what is reserved stays
    // in proportion to the bytes that remain. Where the size is not known,
    // the table grows as its strings come.
    const bool sizeKnown = ar.GetFile().Size() > 0;
    const std::uint64_t remaining = ar.Remaining();
    if (sizeKnown && std::uint64_t{count} * minRecordBytes > remaining)
        ar.Fail("its count of " + std::to_string(count) + " strings cannot be right: the file ends "
                + std::to_string(remaining) + " bytes after the count, and a string takes at least "
                + std::to_string(minRecordBytes) + " bytes");
    if (sizeKnown)
        records.reserve(records.size() + count);
    ar.SetItem(itemName, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        ar.SetItemNumber(i);
        StringRecord record;
        ar >> record.nStringIndex >> record.nArrayId;
        // Straight from the archive's buffer into the record's exact-size
        // buffer: one allocation and one copy per text, none for an empty one.
        const std::optional<std::string_view> text = ar.ReadUntil('\0', MAX_RECORD_TEXT);
        if (!text)
            ar.Fail("has a text longer than " + std::to_string(MAX_RECORD_TEXT) + " characters, which is more than a string can hold");
        if (!text->empty()) {
            SetRecordText(record, *text);
            UnescapeLineBreaks(MutableTextOf(record));
        }
        records.push_back(std::move(record));
    }
    ar.ClearItem();
}

void WriteStringTable(CArchive& ar, const CStringTable& table)
{
    ar << table.Count();
    std::string fileForm;
    for (const StringRecord& record : table) {
        ar << record.nStringIndex << record.nArrayId;
        const std::string_view text = TextOf(record);
        if (text.find('\r') == std::string_view::npos) {
            ar.WriteBytes(text.data(), text.size());
        } else {
            EscapeLineBreaks(text, fileForm);
            ar.WriteBytes(fileForm.data(), fileForm.size());
        }
        ar << '\0';
    }
}

} // namespace kavrin
