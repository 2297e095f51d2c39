/*
 * Turns a string table, or chosen positions of it, into tab-separated lines or a JSON array. Both
 * forms walk the table through ForEachListed, so they agree on what is listed and in what order.
 * Lines take their text through an escape table for the code page, while JSON decodes the whole
 * text to UTF-8 first and escapes it afterwards. One ListTable collects lines in a buffer and
 * hands it on in parts; the other only joins those parts.
 */
#include "Listing.h"

#include "CodePage.h"
#include "CodePageCache.h"
#include "RecordText.h"
#include "StringTable.h"

#include <array>
#include <charconv>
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
    // Null positions mean the whole table, while an empty vector lists nothing. Given positions
    // are passed on as they stand, in their order and with duplicates; the second argument is true
    // for the final one only.
    const std::size_t count = positions ? positions->size() : table.Count();
    for (std::size_t i = 0; i < count; ++i)
        list(positions ? (*positions)[i] : i, i + 1 == count);
}

} // namespace

namespace {

// What each byte of a code page becomes in a listing, worked out once per
// listing rather than once per character: its UTF-8, or its escape.
class ListingEscapes {
public:
    explicit ListingEscapes(CodePage codePage)
    {
        for (unsigned byte = 0; byte < 256; ++byte) {
            std::string out;
            // Doubling the backslash keeps text apart from escapes: a backslash followed by the
            // letter n comes out as \\n, a line break as \n.
            if (byte == '\\')
                out = "\\\\";
            else if (byte == '\t')
                out = "\\t";
            else if (byte < 0x20)
                AppendHexEscape(out, "\\x", byte, 2);
            else
                AppendUtf8(out, codePage.Decode(static_cast<unsigned char>(byte)));
            m_length[byte] = static_cast<unsigned char>(out.size());
            // Plain means the output is that same single byte; a byte that decodes to another
            // character fails this and goes through m_bytes.
            m_plain[byte] = out.size() == 1 && static_cast<unsigned char>(out[0]) == byte;
            out.copy(m_bytes[byte].data(), out.size());
        }
    }

    void Append(std::string& out, std::string_view text) const
    {
        for (std::size_t i = 0; i < text.size();) {
            // A run of bytes that stand for themselves goes in at once.
            std::size_t run = i;
            while (run < text.size() && m_plain[static_cast<unsigned char>(text[run])])
                ++run;
            out.append(text.data() + i, run - i);
            if (run == text.size())
                break;
            const auto byte = static_cast<unsigned char>(text[run]);
            // Only CR LF together is a line break: a lone CR comes out as \x0D, a lone LF as \x0A.
            // In "ab\r\nc" the run ab is copied, then \n, and the scan goes on at index 4.
            if (byte == '\r' && run + 1 < text.size() && text[run + 1] == '\n') {
                out += "\\n";
                i = run + 2;
            } else {
                out.append(m_bytes[byte].data(), m_length[byte]);
                i = run + 1;
            }
        }
    }

private:
    std::array<std::array<char, 8>, 256> m_bytes{};
    std::array<unsigned char, 256> m_length{};
    std::array<bool, 256> m_plain{};
};

const ListingEscapes& EscapesOf(CodePage codePage)
{
    static CCodePageCache<ListingEscapes> cache;
    return cache.Get(codePage, [](CodePage page) { return ListingEscapes(page); });
}

void AppendNumber(std::string& out, std::size_t value)
{
    // The largest 64-bit value has 20 digits, so the room suffices; to_chars writes no terminating
    // zero, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendPositionLine(std::string& out, std::size_t position, const StringRecord& record)
{
    AppendNumber(out, position);
    out += '\t';
    AppendNumber(out, record.nArrayId);
    out += '\t';
    AppendNumber(out, record.nStringIndex);
}

// What a listing holds before it is handed on: large enough that writing it
// costs little, small enough that the listing of a large table is never
// held whole.
constexpr std::size_t LISTING_CHUNK = 1 << 20;

} // namespace

std::string EscapeForListing(std::string_view text, CodePage codePage)
{
    std::string out;
    out.reserve(text.size());
    EscapesOf(codePage).Append(out, text);
    return out;
}

std::string PositionLine(std::size_t position, const StringRecord& record)
{
    std::string out;
    AppendPositionLine(out, position, record);
    return out;
}

void ListTable(const CStringTable& table, CodePage codePage, const std::vector<std::uint32_t>* positions,
               const std::function<void(std::string_view)>& write)
{
    const ListingEscapes& escapes = EscapesOf(codePage);
    std::string out;
    // The size is tested after a line is added, so the buffer passes the chunk by up to one line;
    // the extra quarter, 256 KiB, leaves room for that.
    out.reserve(LISTING_CHUNK + LISTING_CHUNK / 4);
    ForEachListed(table, positions, [&](std::size_t position, bool) {
        const StringRecord& record = table[position];
        AppendPositionLine(out, position, record);
        out += '\t';
        escapes.Append(out, TextOf(record));
        out += '\n';
        if (out.size() >= LISTING_CHUNK) {
            // The view ends with a whole line and holds good only until the clear, so write must
            // use or copy it before returning.
            write(out);
            out.clear();
        }
    });
    if (!out.empty())
        write(out);
}

std::string ListTable(const CStringTable& table, CodePage codePage, const std::vector<std::uint32_t>* positions)
{
    std::string all;
    ListTable(table, codePage, positions, [&all](std::string_view part) { all += part; });
    return all;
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
            // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed
            // and be escaped as a control character.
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
        out += last ? "\n" : ",\n";
    });
    return out + "]\n";
}

} // namespace kavrin::cli
