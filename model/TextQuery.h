#pragma once

#include "CodePage.h"
#include "RegexPattern.h"
#include "TextSearch.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

struct StringRecord;

// How a text is looked for: the options of the filter, of Find and of the
// command-line tool's find and replace.
struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    friend bool operator==(const SearchOptions&, const SearchOptions&) = default;
};

// A match in the text box's terms: characters as the box shows a string
// (a line break is one).
struct ShownMatch {
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const ShownMatch&, const ShownMatch&) = default;
};

// One text to look for in the strings' texts (bytes in page), as the user
// typed it. A plain text is looked for in the stored bytes, without decoding
// a string; a regular expression in the text as the box shows it (UTF-16, a
// line break '\n', a lone CR or LF as its mark), so that its matches are the
// box's character positions. A query may be used from several threads at
// once.
class CTextQuery {
public:
    CTextQuery() = default; // matches nothing
    CTextQuery(std::u16string_view text, SearchOptions options, CodePage page);

    // False for an empty text and for a regular expression that is not valid.
    [[nodiscard]] bool Valid() const { return m_bValid; }
    // Why a regular expression is not valid: the offset counts the characters
    // of the text as typed.
    [[nodiscard]] const std::optional<RegexError>& Error() const { return m_error; }
    [[nodiscard]] const std::u16string& Text() const { return m_strText; }
    [[nodiscard]] bool IsRegex() const { return m_options.regex; }

    [[nodiscard]] bool Matches(const StringRecord& record) const;
    // The first match in bytes that starts at or after the shown character
    // from; backwards: the last one that ends at or before it.
    [[nodiscard]] std::optional<ShownMatch> FindIn(std::string_view bytes, std::size_t from, bool backwards) const;
    // Every match in bytes replaced by with (back-references \1 ... for a
    // regular expression).
    [[nodiscard]] TextReplacement ReplaceIn(std::string_view bytes, std::u16string_view with) const;
    // True when every string this query matches is matched by previous too.
    [[nodiscard]] bool Narrows(const CTextQuery& previous) const;

private:
    std::u16string m_strText;
    SearchOptions m_options;
    CodePage m_page;
    bool m_bValid = false;
    std::optional<RegexError> m_error;
    // A plain text that the code page cannot hold is in no string.
    std::optional<CByteMatcher> m_matcher;
    std::optional<CRegexPattern> m_regex;
};

// The terms a query of the string list takes besides its text: "is:NAME"
// keeps the strings in that state.
enum class StateTerm : std::uint8_t {
    untranslated, // the text is still the original's
    translated,   // it differs from the original's
    onlyHere,     // "only-here": the original has no string with its key
    warning,      // a check flags it
    changed,      // changed since the last save
    pretranslated, // filled by a pre-translation with a fuzzy match, not yet reviewed
    misspelled,    // the editor's check of every string's spelling found a word it does not know
};
inline constexpr std::size_t STATE_TERM_COUNT = 7;
// "untranslated", "only-here", ...; none for another name.
[[nodiscard]] std::optional<StateTerm> StateTermNamed(std::u16string_view name);
[[nodiscard]] std::u16string_view StateTermName(StateTerm term);

// A query with its state terms taken off: each word "is:NAME" (between white
// space) is a term, the rest is the text, the white space around the terms
// taken off with them. A word in double quotes is text, without its quotes
// ("\"is:x\"" looks for is:x). A query without such words is its text as
// typed.
struct QueryTerms {
    std::u16string text;
    std::vector<StateTerm> terms;
    std::vector<std::u16string> unknown; // the names of "is:" words that are no term
};
[[nodiscard]] QueryTerms TakeStateTerms(std::u16string_view query);

// The code page's bytes as the search compares them: the same letters in
// any case and the same word characters as a regular expression sees in
// their characters.
[[nodiscard]] const ByteClasses& ByteClassesOf(CodePage page);

} // namespace kavrin
