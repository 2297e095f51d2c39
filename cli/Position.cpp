#include "Position.h"

#include "CommandError.h"
#include "File.h"
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"

#include <charconv>
#include <optional>
#include <string>

namespace kavrin::cli {

namespace {

template <typename Number> std::optional<Number> ParseNumber(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

CommandError BadPosition(std::string_view text)
{
    return CommandError::Usage("bad POSITION \"" + std::string(text)
                               + "\": give a 0-based index or @ARRAYID:STRINGINDEX, for example 12 or @0xE901:36.");
}

CommandError NoSuchPosition(const CKavrinStrEditDoc& doc, std::size_t index)
{
    std::string message = "no string at position " + std::to_string(index) + ": " + DisplayName(doc.GetPathName())
                          + " holds " + std::to_string(doc.m_nStringCount) + " strings";
    if (doc.m_nStringCount > 0)
        message += " (positions 0 to " + std::to_string(doc.m_nStringCount - 1) + ")";
    return CommandError::Usage(message + ".");
}

} // namespace

std::size_t ResolvePosition(const CKavrinStrEditDoc& doc, std::string_view text)
{
    if (text.empty() || text[0] != '@') {
        const std::optional<std::size_t> index = ParseNumber<std::size_t>(text);
        if (!index)
            throw BadPosition(text);
        if (*index >= doc.m_nStringCount)
            throw NoSuchPosition(doc, *index);
        return *index;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw BadPosition(text);
    const auto arrayId = ParseNumber<std::uint16_t>(text.substr(1, colon - 1));
    const auto stringIndex = ParseNumber<std::uint16_t>(text.substr(colon + 1));
    if (!arrayId || !stringIndex)
        throw BadPosition(text);
    if (const std::optional<std::size_t> found = FindIdentifier(doc.Table(), {*arrayId, *stringIndex}))
        return *found;
    throw CommandError::Usage("no string in " + DisplayName(doc.GetPathName()) + " has Array ID "
                              + std::to_string(*arrayId) + " and String Index " + std::to_string(*stringIndex) + ".");
}

} // namespace kavrin::cli
