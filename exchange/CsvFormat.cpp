#include "CsvFormat.h"

#include "CsvRows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavrin::exchange {

namespace {

constexpr std::array<std::string_view, 3> COLUMNS = {"location", "source", "target"};

// Where each of COLUMNS stands; none when the header does not name them all.
std::optional<std::array<std::size_t, COLUMNS.size()>> ColumnsOf(std::span<const std::string_view> header)
{
    std::array<std::size_t, COLUMNS.size()> found{};
    for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
        const std::optional<std::size_t> at = csv::ColumnNamed(header, COLUMNS[c]);
        if (!at)
            return std::nullopt;
        found[c] = *at;
    }
    return found;
}

} // namespace

void WriteCsv(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out)
{
    csv::AppendRow(out.Bytes(), header.separator, {COLUMNS[0], COLUMNS[1], COLUMNS[2]});
    for (CatalogueEntry entry; next(entry); out.EntryDone())
        csv::AppendRow(out.Bytes(), header.separator, {entry.key, entry.source, entry.target});
    out.Flush();
}

TranslationRead ReadCsv(std::string file, std::string_view name)
{
    TranslationRead read;
    std::string error;
    const std::optional<std::string_view> text = csv::TextOf(file, error);
    if (!text) {
        read.error = std::string(name) + ": " + error;
        return read;
    }
    const std::string_view bytes = *text;
    // A comma when no separator names the columns: the message then asks for the names.
    const char separator =
        csv::HeaderSeparator(bytes, [](std::span<const std::string_view> header) { return ColumnsOf(header).has_value(); })
            .value_or(csv::SEPARATORS[0]);
    Translation& translation = read.translation;
    std::vector<TranslationEntry> entries;
    // Room for rows of 64 bytes, as a translation's are, made at once (a file
    // of shorter rows grows it): no pass to count the lines first.
    entries.reserve(bytes.size() / 64 + 1);
    bool first = true;
    std::optional<std::array<std::size_t, COLUMNS.size()>> columns;
    const auto onRow = [&](std::span<const std::string_view> row, std::size_t line) {
        if (std::exchange(first, false)) {
            columns = ColumnsOf(row);
            return;
        }
        if (!columns)
            return;
        auto field = [&](std::size_t c) {
            const std::size_t at = (*columns)[c];
            return at < row.size() ? row[at] : std::string_view();
        };
        TranslationEntry entry;
        entry.key = field(0);
        entry.source = field(1);
        entry.target = field(2);
        entry.line = line;
        entries.push_back(entry);
    };
    // The fields are kept in the translation's bytes, which the entries view.
    const auto keep = [&translation](std::string_view field) { return translation.bytes.Copy(field); };
    if (const std::optional<std::size_t> line = csv::ReadRows(bytes, separator, onRow, keep)) {
        read.error = csv::BrokenQuoting(name, *line);
        return read;
    }
    if (!columns) {
        read.error = std::string(name) + ":1: the first row must name the columns location, source and target, "
                                         "separated by commas, semicolons or tabs";
        return read;
    }
    translation.entries = std::move(entries);
    translation.mayDoubleBackslashes = true;
    return read;
}

} // namespace kavrin::exchange
