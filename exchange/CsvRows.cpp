/*
 * Wraps libcsv for the row reader template in the header and holds the helpers around it: decoding
 * a file's text, finding the separator and columns of a header row, and writing quoted rows. A
 * reader calls TextOf first, then HeaderSeparator on the text, then ReadRows, which drives CParser
 * through Feed and one Finish at the end.
 */
#include "CsvRows.h"

#include "ExchangeEncoding.h"

#include <csv.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace kavrin::exchange::csv {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// libcsv drops the characters this function calls spaces from around a field; answering 0 to all
// keeps them.
int TrimsNothing(unsigned char) { return 0; }

// Works byte by byte; the unsigned char matters because tolower is undefined for negative values.
std::string Lowercase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

// The view points into file, which must outlive it and stay unchanged.
std::optional<std::string_view> TextOf(std::string& file, std::string& error)
{
    if (const Utf16Order order = Utf16OrderOf(file); order != Utf16Order::none) {
        Utf8Bytes decoded = Utf8FromUtf16(file, order);
        if (!decoded.ok()) {
            error = std::move(decoded.error);
            return std::nullopt;
        }
        file = std::move(decoded.bytes);
    }
    std::string_view text = file;
    if (text.starts_with(UTF8_BOM))
        text.remove_prefix(UTF8_BOM.size());
    return text;
}

namespace detail {

struct CParser::State {
    csv_parser parser{};
};

CParser::CParser(char separator) : m_state(std::make_unique<State>())
{
    // Strict mode makes a stray quote an error, and CSV_STRICT_FINI does so for a quoted field
    // still open at the end.
    csv_init(&m_state->parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&m_state->parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&m_state->parser, TrimsNothing);
}

CParser::~CParser() { csv_free(&m_state->parser); }

bool CParser::Feed(std::string_view bytes, OnField onField, OnRowEnd onRowEnd, void* context)
{
    // Fewer bytes taken than given means that parsing stopped at an error.
    return csv_parse(&m_state->parser, bytes.data(), bytes.size(), onField, onRowEnd, context) == bytes.size();
}

bool CParser::Finish(OnField onField, OnRowEnd onRowEnd, void* context)
{
    // Also hands on a last row that has no line break behind it.
    return csv_fini(&m_state->parser, onField, onRowEnd, context) == 0;
}

} // namespace detail

std::optional<char> HeaderSeparator(std::string_view text,
                                    const std::function<bool(std::span<const std::string_view> header)>& namesColumns)
{
    const std::string_view first = text.substr(0, text.find('\n'));
    for (const char separator : SEPARATORS) {
        bool names = false;
        const auto header = [&](std::span<const std::string_view> fields, std::size_t) {
            names = names || namesColumns(fields);
        };
        // ReadRows returns a line on failure, hence the negation. "location;source;target" is one
        // field with a comma and three with a semicolon.
        if (!ReadRows(first, separator, header) && names)
            return separator;
    }
    return std::nullopt;
}

std::optional<std::size_t> ColumnNamed(std::span<const std::string_view> header, std::string_view title)
{
    // The title must be lowercase, as just the header's name is converted; of two equal names the
    // first wins.
    const auto found = std::find_if(header.begin(), header.end(),
                                    [&](std::string_view name) { return Lowercase(name) == title; });
    if (found == header.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - header.begin());
}

std::string BrokenQuoting(std::string_view name, std::size_t line)
{
    return std::string(name) + ":" + std::to_string(line)
           + ": the quoting is broken (a quote inside a field that does not start with one, or a quoted field that "
             "is not closed)";
}

void AppendField(std::string& out, std::string_view field)
{
    // For a"b (3 bytes) 8 are made ready, csv_write fills 6, and the second resize cuts the other
    // 2.
    const std::size_t at = out.size();
    out.resize(at + 2 * field.size() + 2); // every quote doubled, and the two around
    out.resize(at + csv_write(out.data() + at, out.size() - at, field.data(), field.size()));
}

void AppendRow(std::string& out, char separator, std::initializer_list<std::string_view> fields)
{
    bool first = true;
    for (const std::string_view field : fields) {
        if (!std::exchange(first, false))
            out += separator;
        AppendField(out, field);
    }
    out += "\r\n";
}

} // namespace kavrin::exchange::csv
