#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin::exchange::csv {

// The rules every CSV file of the program is read and written by, the
// translation files' and the glossaries' alike: RFC 4180 through libcsv,
// trimming nothing; UTF-8 with or without a byte order mark, or UTF-16 (as
// Excel saves "Unicode Text"); line breaks inside quoted fields are the
// field's.

// What spreadsheets separate fields with: a comma, a semicolon (in most
// European locales) or a tab (Excel's "Unicode Text").
inline constexpr std::array<char, 3> SEPARATORS = {',', ';', '\t'};

// The file's text as UTF-8 without its byte order mark (UTF-16 decoded into
// file first); none with the reason in error when it is not valid UTF-16.
[[nodiscard]] std::optional<std::string_view> TextOf(std::string& file, std::string& error);

// Each row in turn with the line it begins on: onRow(std::span<const
// std::string_view> fields, std::size_t line). A field is kept where
// keep(std::string_view) puts it (the view it gives must last at least until
// its row is handed on); without keep, the row's fields last until onRow
// returns. A blank line where a row would start is no row. Gives the line of
// a quoting error (a quote inside a field that does not start with one, or a
// quoted field that is not closed), or none. A template, so that a reader of
// many rows calls its own code straight from the parser's.
template <typename OnRow, typename Keep>
[[nodiscard]] std::optional<std::size_t> ReadRows(std::string_view text, char separator, OnRow&& onRow, Keep&& keep);
template <typename OnRow>
[[nodiscard]] std::optional<std::size_t> ReadRows(std::string_view text, char separator, OnRow&& onRow);

// The separator with which the first row names the columns (namesColumns
// says whether its fields do); none when no separator does.
[[nodiscard]] std::optional<char> HeaderSeparator(
    std::string_view text, const std::function<bool(std::span<const std::string_view> header)>& namesColumns);

// Where the header names the column title (in any case), or none.
[[nodiscard]] std::optional<std::size_t> ColumnNamed(std::span<const std::string_view> header, std::string_view title);

// The sentence of a quoting error at line of the file name.
[[nodiscard]] std::string BrokenQuoting(std::string_view name, std::size_t line);

// field as RFC 4180 writes it: in quotes, each quote doubled.
void AppendField(std::string& out, std::string_view field);
// The fields in a row, separated by separator, ended by CR LF.
void AppendRow(std::string& out, char separator, std::initializer_list<std::string_view> fields);

namespace detail {

// The parser's state, made and freed here (libcsv's own header stays in
// CsvRows.cpp): a field is handed to onField while it lasts, a row's end to
// onRowEnd.
class CParser {
public:
    using OnField = void (*)(void* field, std::size_t size, void* context);
    using OnRowEnd = void (*)(int terminator, void* context);
    explicit CParser(char separator);
    ~CParser();
    CParser(const CParser&) = delete;
    CParser& operator=(const CParser&) = delete;
    // False on a quoting error.
    bool Feed(std::string_view bytes, OnField onField, OnRowEnd onRowEnd, void* context);
    bool Finish(OnField onField, OnRowEnd onRowEnd, void* context);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace detail

template <typename OnRow, typename Keep>
std::optional<std::size_t> ReadRows(std::string_view text, char separator, OnRow&& onRow, Keep&& keep)
{
    struct Rows {
        OnRow& onRow;
        Keep& keep;
        std::vector<std::string_view> row;
        std::size_t line = 1;     // the line being fed
        std::size_t rowStart = 1; // where the row being read began

        static void OnField(void* field, std::size_t size, void* context)
        {
            auto* self = static_cast<Rows*>(context);
            self->row.push_back(self->keep(std::string_view(static_cast<const char*>(field), size)));
        }
        static void OnRowEnd(int /*terminator*/, void* context)
        {
            auto* self = static_cast<Rows*>(context);
            self->onRow(std::span<const std::string_view>(self->row), self->rowStart);
            self->row.clear();
            self->rowStart = self->line + 1;
        }
    };
    Rows rows{onRow, keep, {}};
    detail::CParser parser(separator);
    // Fed one line at a time, so that each row knows its line.
    for (std::size_t at = 0; at < text.size(); ++rows.line) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        const std::string_view line = text.substr(at, end - at);
        // A blank line where a row would start is no row (inside a quoted
        // field the row began on an earlier line).
        if (rows.rowStart == rows.line && line.find_first_not_of("\r\n") == std::string_view::npos)
            ++rows.rowStart;
        if (!parser.Feed(line, &Rows::OnField, &Rows::OnRowEnd, &rows))
            return rows.line;
        at = end;
    }
    if (!parser.Finish(&Rows::OnField, &Rows::OnRowEnd, &rows))
        return rows.rowStart;
    return std::nullopt;
}

template <typename OnRow>
std::optional<std::size_t> ReadRows(std::string_view text, char separator, OnRow&& onRow)
{
    std::deque<std::string> fields; // the row's, until it is handed on
    auto keep = [&fields](std::string_view field) { return std::string_view(fields.emplace_back(field)); };
    auto handOn = [&](std::span<const std::string_view> row, std::size_t line) {
        onRow(row, line);
        fields.clear();
    };
    return ReadRows(text, separator, handOn, keep);
}

} // namespace kavrin::exchange::csv
