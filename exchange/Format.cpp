#include "Format.h"

#include "CsvFormat.h"
#include "PoFormat.h"
#include "XliffFormat.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kavrin::exchange {

namespace {

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::optional<Format> FormatFromName(std::string_view name)
{
    if (name == "po")
        return Format::po;
    if (name == "xliff")
        return Format::xliff;
    if (name == "csv")
        return Format::csv;
    return std::nullopt;
}

std::optional<Format> FormatFromPath(const std::filesystem::path& path)
{
    const std::string extension = Lowercase(path.extension().string());
    if (extension == ".po" || extension == ".pot")
        return Format::po;
    if (extension == ".xlf" || extension == ".xliff")
        return Format::xliff;
    if (extension == ".csv")
        return Format::csv;
    return std::nullopt;
}

WrittenFile WriteCatalogue(Format format, const Catalogue& catalogue)
{
    switch (format) {
    case Format::po:
        return WritePo(catalogue);
    case Format::xliff:
        return WriteXliff(catalogue);
    case Format::csv:
        return WriteCsv(catalogue);
    }
    return {};
}

TranslationRead ReadTranslation(Format format, std::string_view bytes, std::string_view name)
{
    switch (format) {
    case Format::po:
        return ReadPo(bytes, name);
    case Format::xliff:
        return ReadXliff(bytes, name);
    case Format::csv:
        return ReadCsv(bytes, name);
    }
    return {};
}

} // namespace kavrin::exchange
