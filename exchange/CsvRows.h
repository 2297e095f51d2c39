#pragma once

#include <array>
#include <cstddef>
#include <functional>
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

// Each row in turn with the line it begins on. A field is kept where keep
// puts it (the view it gives must last at least until the row is handed
// on); without keep, the row's fields last until onRow returns. A blank line
// where a row would start is no row. Gives the line of a quoting error (a
// quote inside a field that does not start with one, or a quoted field that
// is not closed), or none.
using RowSink = std::function<void(std::span<const std::string_view> fields, std::size_t line)>;
using KeepField = std::function<std::string_view(std::string_view field)>;
[[nodiscard]] std::optional<std::size_t> ReadRows(std::string_view text, char separator, const RowSink& onRow,
                                                  const KeepField& keep = {});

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

} // namespace kavrin::exchange::csv
