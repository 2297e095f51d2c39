#include "CsvFormat.h"

#include "ExchangeEncoding.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace kavrin::exchange {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 3> COLUMNS = {"location", "source", "target"};
// What spreadsheets separate fields with: a comma, a semicolon (in most
// European locales) or a tab (Excel's "Unicode Text").
constexpr std::array<char, 3> SEPARATORS = {',', ';', '\t'};

void AppendField(std::string& out, std::string_view field)
{
    const std::size_t at = out.size();
    out.resize(at + 2 * field.size() + 2); // every quote doubled, and the two around
    out.resize(at + csv_write(out.data() + at, out.size() - at, field.data(), field.size()));
}

void AppendRow(std::string& out, char separator, std::string_view location, std::string_view source,
               std::string_view target)
{
    AppendField(out, location);
    out += separator;
    AppendField(out, source);
    out += separator;
    AppendField(out, target);
    out += "\r\n";
}

// The rows libcsv gives, each taken as it ends: the first names the
// columns, every later one is an entry, its fields kept in bytes.
struct Rows {
    explicit Rows(CKeptBytes& kept) : bytes(kept) {}
    CKeptBytes& bytes;
    std::vector<TranslationEntry> entries;
    std::vector<std::string_view> row;
    std::size_t line = 1;     // the line being fed
    std::size_t rowStart = 1; // where the row being read began
    bool first = true;        // the row being read is the header
    // Where each of COLUMNS stands; none when the header does not name them all.
    std::optional<std::array<std::size_t, COLUMNS.size()>> columns;

    static void OnField(void* field, std::size_t size, void* context)
    {
        auto* self = static_cast<Rows*>(context);
        self->row.push_back(self->bytes.Copy(std::string_view(static_cast<const char*>(field), size)));
    }
    static void OnRowEnd(int /*terminator*/, void* context)
    {
        auto* self = static_cast<Rows*>(context);
        if (self->first)
            self->TakeHeader();
        else if (self->columns)
            self->TakeEntry();
        self->first = false;
        self->row.clear();
        self->rowStart = self->line + 1;
    }

    void TakeHeader();
    void TakeEntry()
    {
        auto field = [&](std::size_t c) {
            const std::size_t at = (*columns)[c];
            return at < row.size() ? row[at] : std::string_view();
        };
        TranslationEntry entry;
        entry.key = field(0);
        entry.source = field(1);
        entry.target = field(2);
        entry.line = rowStart;
        entries.push_back(entry);
    }
};

int TrimsNothing(unsigned char) { return 0; }

// Feeds the parser one line at a time, so that each row knows its line.
// Gives the line of a quoting error, or none.
std::optional<std::size_t> Parse(std::string_view bytes, char separator, Rows& rows)
{
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, TrimsNothing);
    std::optional<std::size_t> failedAt;
    for (std::size_t at = 0; at < bytes.size() && !failedAt; ++rows.line) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size() - 1) + 1;
        const std::string_view line = bytes.substr(at, end - at);
        // A blank line where a row would start is no row (inside a quoted
        // field the row began on an earlier line).
        if (rows.rowStart == rows.line && line.find_first_not_of("\r\n") == std::string_view::npos)
            ++rows.rowStart;
        if (csv_parse(&parser, line.data(), line.size(), &Rows::OnField, &Rows::OnRowEnd, &rows) != line.size())
            failedAt = rows.line;
        at = end;
    }
    if (!failedAt && csv_fini(&parser, &Rows::OnField, &Rows::OnRowEnd, &rows) != 0)
        failedAt = rows.rowStart;
    csv_free(&parser);
    return failedAt;
}

std::string Lowercase(std::string_view name)
{
    std::string text(name);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The separator with which the first row names the columns; a comma when
// none does (the message then asks for the names).
char SeparatorOf(std::string_view bytes)
{
    const std::string_view first = bytes.substr(0, bytes.find('\n'));
    for (const char separator : SEPARATORS) {
        CKeptBytes names;
        Rows header(names);
        if (!Parse(first, separator, header) && header.columns)
            return separator;
    }
    return SEPARATORS[0];
}

void Rows::TakeHeader()
{
    std::array<std::size_t, COLUMNS.size()> found{};
    for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
        const auto title = std::find_if(row.begin(), row.end(),
                                        [&](std::string_view name) { return Lowercase(name) == COLUMNS[c]; });
        if (title == row.end())
            return;
        found[c] = static_cast<std::size_t>(title - row.begin());
    }
    columns = found;
}

} // namespace

void WriteCsv(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out)
{
    AppendRow(out.Bytes(), header.separator, COLUMNS[0], COLUMNS[1], COLUMNS[2]);
    for (CatalogueEntry entry; next(entry); out.EntryDone())
        AppendRow(out.Bytes(), header.separator, entry.key, entry.source, entry.target);
    out.Flush();
}

TranslationRead ReadCsv(std::string file, std::string_view name)
{
    TranslationRead read;
    if (const Utf16Order order = Utf16OrderOf(file); order != Utf16Order::none) {
        Utf8Bytes decoded = Utf8FromUtf16(file, order);
        if (!decoded.ok()) {
            read.error = std::string(name) + ": " + decoded.error;
            return read;
        }
        file = std::move(decoded.bytes);
    }
    std::string_view bytes = file;
    if (bytes.starts_with(UTF8_BOM))
        bytes.remove_prefix(UTF8_BOM.size());
    const char separator = SeparatorOf(bytes);
    Translation& translation = read.translation;
    Rows rows(translation.bytes);
    // No more entries than lines: the entries are made once, never moved.
    rows.entries.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    if (const std::optional<std::size_t> line = Parse(bytes, separator, rows)) {
        read.error = std::string(name) + ":" + std::to_string(*line)
                     + ": the quoting is broken (a quote inside a field that does not start with one, or a quoted "
                       "field that is not closed)";
        return read;
    }
    if (!rows.columns) {
        read.error = std::string(name) + ":1: the first row must name the columns location, source and target, "
                                         "separated by commas, semicolons or tabs";
        return read;
    }
    translation.entries = std::move(rows.entries);
    translation.mayDoubleBackslashes = true;
    return read;
}

} // namespace kavrin::exchange
