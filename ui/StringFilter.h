#pragma once

#include "PairQuery.h"
#include "TextQuery.h"
#include "TextSearch.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kavrin {

class CStringTable;

// Which state terms a string meets: bit n for StateTerm n (untranslated,
// translated, only here, with warnings, changed since the save,
// pre-translated, misspelled).
using TermMarks = std::uint8_t;
[[nodiscard]] constexpr TermMarks MarkOf(StateTerm term) { return static_cast<TermMarks>(1u << static_cast<unsigned>(term)); }
// The marks of the string at a position.
using MarksAt = std::function<TermMarks(std::uint32_t position)>;

// What the string list's filter box asks for: every string (an empty box),
// the strings whose text holds a text (or matches a regular expression), or
// the strings that hold an identifier pair ("@59649:36", "@0xE901:36",
// "@0xE901"; "@59649:36#2" is the second string holding the pair only); and
// of those the strings that meet its state terms ("is:untranslated sword").
class CStringFilter {
public:
    // Where the marks of the terms come from: an original is open (the terms
    // that need one can be met), the spelling of every string has been
    // checked (is:misspelled can be).
    struct MarkSources {
        bool originalOpen = false;
        bool spellingChecked = false;
    };

    CStringFilter() = default;
    CStringFilter(const QString& text, SearchOptions options, CodePage page, MarkSources sources);

    [[nodiscard]] bool All() const { return m_bAll; }
    // Why nothing can match (a malformed pair, an invalid regular
    // expression, an unknown term); empty when the filter is sound.
    [[nodiscard]] const QString& Error() const { return m_strError; }
    // The marks every string it lets through has; 0 without state terms.
    [[nodiscard]] TermMarks Terms() const { return m_terms; }
    // The terms need the states against the original.
    [[nodiscard]] bool NeedsStates() const
    {
        return (m_terms & ~(MarkOf(StateTerm::changed) | MarkOf(StateTerm::misspelled))) != 0;
    }
    // The test a scan of the table makes: it shares what it needs with the
    // filter, and reads the marks through marks (when it has terms), so that
    // it can run on threads of its own, several at once.
    [[nodiscard]] PlacedRecordTest Test(MarksAt marks) const;
    [[nodiscard]] bool Matches(const StringRecord& record, std::uint32_t position, const MarksAt& marks) const;
    // Where its text (or regular expression) matches in a string's text as
    // the text box shows it, within the first `limit` characters; none for a
    // filter without one.
    [[nodiscard]] std::vector<ShownMatch> MatchesIn(std::string_view bytes, std::size_t limit) const;
    // The N-th string of a pair counts the strings before it: an edit can
    // change which one it is, anywhere in the table.
    [[nodiscard]] bool CountsOccurrences() const { return m_pair && m_pair->nOccurrence.has_value(); }
    // The strings it lets through in a table where only previous' hits need
    // looking at: true when they are a part of previous' hits.
    [[nodiscard]] bool Narrows(const CStringFilter& previous) const;
    // The hits, worked out without a scan (an N-th string); none when a scan
    // is needed.
    [[nodiscard]] std::optional<std::vector<std::uint32_t>> DirectHits(const CStringTable& table,
                                                                       const MarksAt& marks) const;

private:
    [[nodiscard]] RecordTest TextTest() const;

    bool m_bAll = true;
    QString m_strError;
    std::optional<PairQuery> m_pair;
    std::shared_ptr<const CTextQuery> m_text;
    TermMarks m_terms = 0;
};

} // namespace kavrin
