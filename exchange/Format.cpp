/*
 * Keeps the one ordered list of translation formats and answers questions about it. The list
 * starts with PO, XLIFF and CSV, and RegisterFormat appends to it; lookups by name or extension
 * and the functions that collect one field scan it from the front through Formats(), so their
 * results share its order. A second, fixed table ties the names of CSV separators to their
 * characters.
 */
#include "Format.h"

#include "CsvFormat.h"
#include "PoFormat.h"
#include "XliffFormat.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace kavrin::exchange {

namespace {

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The one table of the formats; a deque, so that a registration moves none
// of the formats others hold.
std::deque<Format>& Registered()
{
    // Built on the first call, so code that runs before main can already register a format. The
    // last value is writesEmptySource, false for PO alone.
    static std::deque<Format> formats{
        {"po", "PO", "PO (gettext)", {".po", ".pot"}, WritePo, ReadPo, false},
        {"xliff", "XLIFF", "XLIFF 1.2", {".xlf", ".xliff"}, WriteXliff, ReadXliff, true},
        {"csv", "CSV", "CSV", {".csv"}, WriteCsv, ReadCsv, true},
    };
    return formats;
}

// Lower-case letters and digits: a word that the help, the completion and a
// sentence can carry as it is.
[[maybe_unused]] bool IsPlainName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::islower(c) || std::isdigit(c);
    });
}

} // namespace

const std::deque<Format>& Formats() { return Registered(); }

void RegisterFormat(Format format)
{
    assert(IsPlainName(format.name) && !FormatNamed(format.name));
    assert(!format.extensions.empty() && format.write && format.read);
    // The "f" gives the path a stem: std::filesystem takes a bare ".po" as a file name without an
    // extension, so the check for a duplicate would find nothing.
    for ([[maybe_unused]] const std::string& extension : format.extensions)
        assert(extension.size() > 1 && extension[0] == '.' && extension == Lowercase(extension)
               && !FormatOfPath("f" + extension));
    // Pointers and references to formats stay valid here, but iterators do not, so nothing may
    // register a format while looping over Formats().
    Registered().push_back(std::move(format));
}

const Format* FormatNamed(std::string_view name)
{
    for (const Format& format : Formats())
        if (format.name == name)
            return &format;
    return nullptr;
}

const Format* FormatOfPath(const std::filesystem::path& path)
{
    // Just the last extension counts: "app.de.PO" gives ".po", which finds PO, while a name
    // without a dot gives an empty string and no format.
    const std::string extension = Lowercase(path.extension().string());
    for (const Format& format : Formats())
        if (std::find(format.extensions.begin(), format.extensions.end(), extension) != format.extensions.end())
            return &format;
    return nullptr;
}

std::string WrittenBytes(const Format& format, const Catalogue& catalogue)
{
    std::string bytes;
    // Appends to bytes by reference; the string is complete once the writer has flushed out, which
    // Format::write must do at its end.
    CWriteBuffer out([&bytes](std::string_view chunk) { bytes.append(chunk); });
    std::size_t next = 0;
    format.write(
        catalogue,
        [&](CatalogueEntry& entry) {
            if (next == catalogue.entries.size())
                return false;
            entry = catalogue.entries[next++];
            return true;
        },
        out);
    return bytes;
}

std::vector<std::string> EachFormat(std::string Format::*field)
{
    std::vector<std::string> values;
    for (const Format& format : Formats())
        values.push_back(format.*field);
    return values;
}

std::vector<std::string> SuggestedExtensions()
{
    std::vector<std::string> extensions;
    for (const Format& format : Formats())
        extensions.push_back(format.extensions.front());
    return extensions;
}

namespace {

constexpr std::pair<std::string_view, char> CSV_SEPARATORS[] = {{"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}};

} // namespace

std::vector<std::string> CsvSeparatorNames()
{
    std::vector<std::string> names;
    for (const auto& [name, separator] : CSV_SEPARATORS)
        names.emplace_back(name);
    return names;
}

std::optional<char> CsvSeparatorNamed(std::string_view name)
{
    for (const auto& [known, separator] : CSV_SEPARATORS)
        if (known == name)
            return separator;
    return std::nullopt;
}

std::string Alternatives(const std::vector<std::string>& choices, std::string_view comma, std::string_view lastOr)
{
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // With three choices, i = 1 puts the comma and i = 2 the last word; two choices get just
        // the last word, and one gets neither.
        if (i > 0)
            text += i + 1 == choices.size() ? lastOr : comma;
        text += choices[i];
    }
    return text;
}

} // namespace kavrin::exchange
