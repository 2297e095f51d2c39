#pragma once

#include "Catalogue.h"
#include "Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin::exchange {

// One translation unit of a TMX file: a source segment and one target
// segment (a unit with several targets gives one of these for each), its
// languages as BCP 47 writes them, the key of the string it came from
// (<prop type="x-key">) and its dates.
struct TmxUnit {
    std::string source;
    std::string target;
    std::string sourceLanguage;
    std::string targetLanguage;
    std::string key;           // empty: none given
    std::int64_t created = 0;  // seconds since 1970 (UTC); 0: not given
    std::int64_t changed = 0;
    std::size_t line = 0;      // where its <tu> starts, from 1
};

struct TmxDocument {
    std::string sourceLanguage; // the header's srclang
    std::vector<TmxUnit> units;
};

// TMX 1.4b: a header naming the program and the source language, one <tu>
// per unit with its creationdate and changedate, the key as a property, a
// <tuv xml:lang> with a <seg> for each language.
[[nodiscard]] std::string WriteTmx(const TmxDocument& document);

struct TmxRead {
    std::vector<TmxUnit> units;
    std::vector<EntryProblem> problems; // units that cannot be taken as they stand
    std::string error;                  // the file cannot be read at all: "NAME:12: ..."
    [[nodiscard]] bool ok() const { return error.empty(); }
};

// TMX 1.1 to 1.4b by the rules of the XML translation files (HardenedXml.h).
// The source segment of a unit is the one in its srclang, else the header's;
// every other segment is a target. A segment with inline markup (<ph>,
// <bpt> ...) is refused for that unit, as a string cannot hold it.
[[nodiscard]] TmxRead ReadTmx(std::string bytes, std::string_view name);

// The same on a file, which may hold at most MAX_TRANSLATION_FILE bytes.
[[nodiscard]] TmxRead ReadTmxFile(const std::filesystem::path& path);
// Writes the file safely (replaced only when complete).
[[nodiscard]] Result WriteTmxFile(const std::filesystem::path& path, const TmxDocument& document);

// "20261218T120000Z", TMX's form of a time, and back (none for another form).
[[nodiscard]] std::string TmxDate(std::int64_t seconds);
[[nodiscard]] std::optional<std::int64_t> ParseTmxDate(std::string_view text);

} // namespace kavrin::exchange
