#include "CsvRows.h"

#include "ExchangeEncoding.h"

#include <csv.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <utility>

namespace kavrin::exchange::csv {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The parser's rows handed on as each ends, with the line it began on. The
// parser's field lasts only while it is given: each is kept at once.
struct Feed {
    const RowSink& onRow;
    const KeepField& keep;
    std::vector<std::string_view> row;
    std::deque<std::string> own; // the row's fields where the caller keeps none
    std::size_t line = 1;        // the line being fed
    std::size_t rowStart = 1;    // where the row being read began

    static void OnField(void* field, std::size_t size, void* context)
    {
        auto* self = static_cast<Feed*>(context);
        const std::string_view text(static_cast<const char*>(field), size);
        self->row.push_back(self->keep ? self->keep(text) : std::string_view(self->own.emplace_back(text)));
    }
    static void OnRowEnd(int /*terminator*/, void* context)
    {
        auto* self = static_cast<Feed*>(context);
        self->onRow(self->row, self->rowStart);
        self->row.clear();
        self->own.clear();
        self->rowStart = self->line + 1;
    }
};

int TrimsNothing(unsigned char) { return 0; }

std::string Lowercase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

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

std::optional<std::size_t> ReadRows(std::string_view text, char separator, const RowSink& onRow, const KeepField& keep)
{
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, TrimsNothing);
    Feed feed{onRow, keep, {}, {}};
    std::optional<std::size_t> failedAt;
    // Fed one line at a time, so that each row knows its line.
    for (std::size_t at = 0; at < text.size() && !failedAt; ++feed.line) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        const std::string_view line = text.substr(at, end - at);
        // A blank line where a row would start is no row (inside a quoted
        // field the row began on an earlier line).
        if (feed.rowStart == feed.line && line.find_first_not_of("\r\n") == std::string_view::npos)
            ++feed.rowStart;
        if (csv_parse(&parser, line.data(), line.size(), &Feed::OnField, &Feed::OnRowEnd, &feed) != line.size())
            failedAt = feed.line;
        at = end;
    }
    if (!failedAt && csv_fini(&parser, &Feed::OnField, &Feed::OnRowEnd, &feed) != 0)
        failedAt = feed.rowStart;
    csv_free(&parser);
    return failedAt;
}

std::optional<char> HeaderSeparator(std::string_view text,
                                    const std::function<bool(std::span<const std::string_view> header)>& namesColumns)
{
    const std::string_view first = text.substr(0, text.find('\n'));
    for (const char separator : SEPARATORS) {
        bool names = false;
        const RowSink header = [&](std::span<const std::string_view> fields, std::size_t) {
            names = names || namesColumns(fields);
        };
        if (!ReadRows(first, separator, header) && names)
            return separator;
    }
    return std::nullopt;
}

std::optional<std::size_t> ColumnNamed(std::span<const std::string_view> header, std::string_view title)
{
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
