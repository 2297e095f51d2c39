#pragma once

#include "PairQuery.h"
#include "TextQuery.h"
#include "TextSearch.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kavrin {

class CStringTable;

// What the string list's filter box asks for: every string (an empty box),
// the strings whose text holds a text (or matches a regular expression), or
// the strings that hold an identifier pair ("@59649:36", "@0xE901:36",
// "@0xE901"; "@59649:36#2" is the second string holding the pair only).
class CStringFilter {
public:
    CStringFilter() = default;
    CStringFilter(const QString& text, SearchOptions options, CodePage page);

    [[nodiscard]] bool All() const { return m_bAll; }
    // Why nothing can match (a malformed pair, an invalid regular
    // expression); empty when the filter is sound.
    [[nodiscard]] const QString& Error() const { return m_strError; }
    // The test a scan of the table makes: it shares what it needs with the
    // filter, so that it can run on threads of its own, several at once.
    [[nodiscard]] RecordTest Test() const;
    [[nodiscard]] bool Matches(const StringRecord& record) const;
    // The N-th string of a pair counts the strings before it: an edit can
    // change which one it is, anywhere in the table.
    [[nodiscard]] bool CountsOccurrences() const { return m_pair && m_pair->nOccurrence.has_value(); }
    // The strings it lets through in a table where only previous' hits need
    // looking at: true when they are a part of previous' hits.
    [[nodiscard]] bool Narrows(const CStringFilter& previous) const;
    // The hits, worked out without a scan (an N-th string); none when a scan
    // is needed.
    [[nodiscard]] std::optional<std::vector<std::uint32_t>> DirectHits(const CStringTable& table) const;

private:
    bool m_bAll = true;
    QString m_strError;
    std::optional<PairQuery> m_pair;
    std::shared_ptr<const CTextQuery> m_text;
};

} // namespace kavrin
