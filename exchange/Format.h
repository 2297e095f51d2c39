#pragma once

#include "Catalogue.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace kavrin::exchange {

enum class Format { po, xliff, csv };

// "po", "xliff" or "csv"; none for another name.
[[nodiscard]] std::optional<Format> FormatFromName(std::string_view name);
// By the extension, in any case: .po and .pot, .xlf and .xliff, .csv.
[[nodiscard]] std::optional<Format> FormatFromPath(const std::filesystem::path& path);

// The file of a catalogue in the format, UTF-8.
[[nodiscard]] WrittenFile WriteCatalogue(Format format, const Catalogue& catalogue);

// Reads a translation file's bytes; name is how messages name the file.
[[nodiscard]] TranslationRead ReadTranslation(Format format, std::string_view bytes, std::string_view name);

} // namespace kavrin::exchange
