#pragma once

#include "Catalogue.h"
#include "WriteBuffer.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin::exchange {

// Fills entry with the next entry of a catalogue; false after the last.
// The same entry is handed in each time, so that its strings keep their room.
using NextEntry = std::function<bool(CatalogueEntry& entry)>;

// A translation file format: how the program names it, which files are of
// it, how they are written and read, and what its files cannot hold. Every
// list of formats a user sees (the Export and Import dialogs, the file
// dialogs' filter, kavrinstr's --format, its help, its completion and the
// messages) is made from the registered formats, in their order.
struct Format {
    std::string name;  // what --format takes: "po"
    std::string title; // how a sentence names it: "PO"
    std::string label; // the dialogs' choice: "PO (gettext)"
    // With the dot, in lower case; a file of any case is of the format. The
    // first is the one a message suggests.
    std::vector<std::string> extensions;
    // Writes the header, then each entry next gives, as it gives it, into
    // out, and flushes out at the end.
    std::function<void(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out)> write;
    // The file's bytes, which the reader may use as it likes (they are not
    // needed after it); name is how messages name the file.
    std::function<TranslationRead(std::string bytes, std::string_view name)> read;
    // False where an entry with an empty source cannot be written (a PO
    // file's empty msgid is its header): the export leaves it out.
    bool writesEmptySource = true;
};

// The registered formats: PO, XLIFF and CSV, then any registered since.
[[nodiscard]] const std::deque<Format>& Formats();

// Adds a format after the others. Its name is lower-case letters and digits,
// and neither it nor an extension is another format's. Register before
// anything lists the formats: the command line and the dialogs read the
// list as they are made.
void RegisterFormat(Format format);

// The format --format names; none for another name.
[[nodiscard]] const Format* FormatNamed(std::string_view name);
// The format of a file by its extension, in any case; none for another.
[[nodiscard]] const Format* FormatOfPath(const std::filesystem::path& path);

// The bytes format writes of a whole catalogue.
[[nodiscard]] std::string WrittenBytes(const Format& format, const Catalogue& catalogue);

// One field of every format, in their order: EachFormat(&Format::name) is
// {"po", "xliff", "csv"}.
[[nodiscard]] std::vector<std::string> EachFormat(std::string Format::*field);
// The extension of each format that a message suggests: {".po", ".xlf", ".csv"}.
[[nodiscard]] std::vector<std::string> SuggestedExtensions();

// What a CSV export may separate its fields with, as --csv-separator and the
// Export dialog name it: "comma", "semicolon", "tab"; and the character of
// a name, none for another.
[[nodiscard]] std::vector<std::string> CsvSeparatorNames();
[[nodiscard]] std::optional<char> CsvSeparatorNamed(std::string_view name);

// The choices as a sentence offers them: "po, xliff or csv".
[[nodiscard]] std::string Alternatives(const std::vector<std::string>& choices, std::string_view comma = ", ",
                                       std::string_view lastOr = " or ");

} // namespace kavrin::exchange
