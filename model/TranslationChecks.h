#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

// The checks of a translation against its original: each names what a
// translation seems to have lost or broken, and none of them ever refuses a
// text. A translation is checked as the text box shows it (a line break is
// '\n', a lone CR or LF its mark), and so is its original. The editor and
// kavrinstr lint run the same checks and say the same sentences.
enum class Check : std::uint8_t {
    placeholders,   // printf directives, %1 and {0} markers differ as a multiset
    lineBreaks,     // another number of line breaks, or one lost at either end
    edgeSpaces,     // the white space at the start or the end differs
    endPunctuation, // one of the two ends in . ! ? : or …, the other does not
    doubleSpace,    // another number of double spaces (without an original: any)
    repeatedWord,   // a word stands twice in a row
    brackets,       // the counts of () [] {} <> differ
    numbers,        // a number of the original is missing, or stands more often
    resource,       // the original names a file or resource, and the text is not it
    length,         // far longer than the original
    consistency,    // another string with the same original text is translated otherwise
    glossary,       // a term of the original whose agreed translation (a glossary's) is missing
};
inline constexpr std::size_t CHECK_COUNT = 12;

// A set of checks, one bit each (bit n for the check numbered n).
using CheckFlags = std::uint16_t;
inline constexpr CheckFlags ALL_CHECKS = (1u << CHECK_COUNT) - 1;
[[nodiscard]] constexpr CheckFlags FlagOf(Check check) { return static_cast<CheckFlags>(1u << static_cast<unsigned>(check)); }

struct CheckInfo {
    Check check;
    std::string_view name; // stable: what --check takes and the listings print
    bool withoutOriginal;  // also run on a text that has no original
    // Looks at the whole file, not at one text and its original: CheckText
    // passes it over, and FindInconsistencies (ConsistencyCheck.h) runs it.
    bool wholeFile = false;
    // Needs a glossary's terms: CheckText passes it over, and whoever has a
    // glossary runs it (GlossaryFindings, Glossary.h).
    bool needsTerms = false;
};

// Every check, in the order they run and are listed.
[[nodiscard]] std::span<const CheckInfo> Checks();
[[nodiscard]] const CheckInfo& InfoOf(Check check);
// The check of that name, or none.
[[nodiscard]] std::optional<Check> CheckNamed(std::string_view name);
// The checks a text without an original gets: double-space and repeated-word.
[[nodiscard]] CheckFlags ChecksWithoutOriginal();

struct CheckSettings {
    CheckFlags enabled = ALL_CHECKS;
    // length: a text is flagged when it is more than this many times as long
    // as its original (and 20 characters longer at least).
    double lengthFactor = 2.0;
    friend bool operator==(const CheckSettings&, const CheckSettings&) = default;
};

// What one check found: the check and a sentence that names what differs.
struct Finding {
    Check check;
    std::string message; // UTF-8, one line
};

// A file path or resource name as the resource check tells one: no white
// space, a folder separator, and an extension of one to four letters or
// digits after its last name's dot ("Data\\Sounds\\door.wav").
[[nodiscard]] bool IsResourceName(std::u16string_view text);

// The checks that flag text against original (none: the text has none, and
// only the checks that need no original run), each enabled one in turn.
[[nodiscard]] std::vector<Finding> CheckText(std::u16string_view text, std::optional<std::u16string_view> original,
                                             const CheckSettings& settings);
// The same as flags only.
[[nodiscard]] CheckFlags FlagText(std::u16string_view text, std::optional<std::u16string_view> original,
                                  const CheckSettings& settings);

} // namespace kavrin
