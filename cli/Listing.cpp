/*
 * Turns the records of a string table into UTF-8 text, as tab-separated lines or as one JSON
 * array, and returns it for the caller to print. Both listings walk the table through
 * ForEachListed, so a null positions pointer lists the whole table and any other lists those
 * positions in the order given. They part ways on the text: EscapeForListing decodes and escapes
 * the raw bytes in a single pass, while the JSON listing converts the record to UTF-8 first and
 * then quotes it with JsonString.
 */
#include "Listing.h"

#include "CodePage.h"
#include "RecordText.h"
#include "StringTable.h"

#include <cstdio>

namespace kavrin::cli {

namespace {

void AppendHexEscape(std::string& out, const char* prefix, unsigned value, int digits)
{
    char code[16];
    std::snprintf(code, sizeof code, "%s%0*X", prefix, digits, value);
    out += code;
}

// Calls list for each position to list: every one of table, or positions.
template <typename List>
void ForEachListed(const CStringTable& table, const std::vector<std::uint32_t>* positions, List list)
{
    // A pointer to an empty vector lists nothing, unlike a null one. The positions are passed on
    // without a range check, so they must come from this table.
    const std::size_t count = positions ? positions->size() : table.Count();
    for (std::size_t i = 0; i < count; ++i)
        list(positions ? (*positions)[i] : i, i + 1 == count);
}

} // namespace

std::string EscapeForListing(std::string_view text, CodePage codePage)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only the pair CR LF is a line break; the extra step skips its LF, which would otherwise
        // come out again as \x0A. A CR or LF on its own takes the hex branch.
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\n";
            ++i;
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            AppendHexEscape(out, "\\x", byte, 2);
        } else {
            AppendUtf8(out, codePage.Decode(byte));
        }
    }
    return out;
}

std::string PositionLine(std::size_t position, const StringRecord& record)
{
    return std::to_string(position) + "\t" + std::to_string(record.nArrayId) + "\t"
           + std::to_string(record.nStringIndex);
}

std::string ListTable(const CStringTable& table, CodePage codePage, const std::vector<std::uint32_t>* positions)
{
    std::string out;
    ForEachListed(table, positions, [&](std::size_t position, bool) {
        const StringRecord& record = table[position];
        out += PositionLine(position, record);
        out += '\t';
        out += EscapeForListing(TextOf(record), codePage);
        out += '\n';
    });
    return out;
}

std::string JsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
            // would be negative there, and so be escaped instead of copied.
            if (static_cast<unsigned char>(c) < 0x20)
                AppendHexEscape(out, "\\u", static_cast<unsigned char>(c), 4);
            else
                out += c;
        }
    }
    return out + "\"";
}

std::string ListTableAsJson(const CStringTable& table, CodePage codePage, const std::vector<std::uint32_t>* positions)
{
    if ((positions ? positions->size() : table.Count()) == 0)
        return "[]\n";
    std::string out = "[\n";
    ForEachListed(table, positions, [&](std::size_t position, bool last) {
        const StringRecord& record = table[position];
        out += "  {\"position\": " + std::to_string(position) + ", \"array_id\": " + std::to_string(record.nArrayId)
               + ", \"string_index\": " + std::to_string(record.nStringIndex)
               + ", \"text\": " + JsonString(RecordTextToUtf8(codePage, TextOf(record))) + "}";
        // JSON allows no comma after the last element.
        out += last ? "\n" : ",\n";
    });
    return out + "]\n";
}

} // namespace kavrin::cli
