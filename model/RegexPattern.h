#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct pcre2_real_code_16;

namespace kavrin {

// Why a regular expression cannot be compiled: PCRE2's own words, and where
// in the pattern (UTF-16 code units, from 0).
struct RegexError {
    std::string message;
    std::size_t offset = 0;
};

// One match in a UTF-16 text: the whole match, then each group, as
// [start, end) offsets in code units. A group that took no part in the match
// is empty (start == end == npos).
struct RegexMatch {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    struct Span {
        std::size_t start = npos;
        std::size_t end = npos;
    };
    std::vector<Span> groups;

    [[nodiscard]] std::size_t Start() const { return groups[0].start; }
    [[nodiscard]] std::size_t End() const { return groups[0].end; }
    [[nodiscard]] std::size_t Length() const { return End() - Start(); }
    [[nodiscard]] bool Empty() const { return Start() == End(); }
};

// A regular expression compiled by PCRE2's 16-bit library, JIT-compiled,
// matched as the window toolkit's regular expressions match (the same
// engine, the same options): UTF and Unicode properties always, case
// ignored when asked, a failed match (a limit reached) taken as no match.
// A small value that shares its compiled code: copy it freely, and match
// with it from several threads at once.
class CRegexPattern {
public:
    [[nodiscard]] static std::variant<CRegexPattern, RegexError> Compile(std::u16string_view pattern,
                                                                         bool caseless);

    [[nodiscard]] std::size_t GroupCount() const { return m_nGroups; }

    // Whether the text holds a match anywhere.
    [[nodiscard]] bool Contains(std::u16string_view subject) const;
    // The first match that starts at or after offset.
    [[nodiscard]] std::optional<RegexMatch> Match(std::u16string_view subject, std::size_t offset = 0) const;
    // The match after previous, as a global match steps on: after an empty
    // match, first a non-empty one at the same place, else the next match
    // from one character further on.
    [[nodiscard]] std::optional<RegexMatch> Next(std::u16string_view subject, const RegexMatch& previous) const;
    // Every match of the subject replaced by replacement, in which \1 to \99
    // stand for the groups (two digits where the pattern has that many
    // groups, one otherwise; a number beyond them is plain text, as is any
    // other backslash). Returns how many matches there were.
    [[nodiscard]] std::size_t ReplaceAll(std::u16string_view subject, std::u16string_view replacement,
                                         std::u16string& out) const;

private:
    CRegexPattern() = default;
    [[nodiscard]] std::optional<RegexMatch> Run(std::u16string_view subject, std::size_t offset,
                                                unsigned options) const;

    std::shared_ptr<const pcre2_real_code_16> m_code;
    std::size_t m_nGroups = 0;
    bool m_bCrLfNewlines = false; // the pattern takes CR LF as one line break
};

} // namespace kavrin
