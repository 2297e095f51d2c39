/*
 * Turns the text of the filter box into a test on string records and applies it. The constructor
 * works in a fixed order: it takes the state terms out, checks that their marks can be had, then
 * reads what is left either as an identifier pair or as a text query. The first failure sets
 * m_strError and ends the parsing, and from then on Matches lets no string through. Matches judges
 * one record at once, while Test packs the same conditions into a function object for a scan.
 * Narrows and DirectHits tell the caller when a full scan can be spared.
 */
#include "StringFilter.h"

#include <algorithm>

#include "SearchMessages.h"
#include "StringTable.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

namespace kavrin {

namespace {

QString TermName(StateTerm term)
{
    const std::u16string_view name = StateTermName(term);
    return QStringLiteral("is:") + QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}

QString KnownTerms()
{
    QStringList names;
    // Counts through the enumeration by number, so the StateTerm values must run from 0 without
    // gaps up to STATE_TERM_COUNT.
    for (std::size_t i = 0; i < STATE_TERM_COUNT; ++i)
        names << TermName(static_cast<StateTerm>(i));
    return names.join(QStringLiteral(", "));
}

} // namespace

CStringFilter::CStringFilter(const QString& text, SearchOptions options, CodePage page, MarkSources sources)
    : m_bAll(text.isEmpty())
{
    if (m_bAll)
        return;
    const QueryTerms taken = TakeStateTerms(text.toStdU16String());
    for (const StateTerm term : taken.terms)
        m_terms |= MarkOf(term);
    // Only the first unknown term is named. The known ones are in m_terms by now, which is why
    // Matches looks at m_strError before it looks at the marks.
    if (!taken.unknown.empty()) {
        m_strError = QCoreApplication::translate("StringFilter", "There is no state is:%1 (the states are %2).")
                         .arg(QString::fromStdU16String(taken.unknown.front()), KnownTerms());
        return;
    }
    // NeedsStates reads m_terms, so this check has to follow the loop that fills it.
    if (NeedsStates() && !sources.originalOpen) {
        m_strError = QCoreApplication::translate("StringFilter", "No original is open: the states come from one (File, Open Original...).");
        return;
    }
    if ((m_terms & MarkOf(StateTerm::misspelled)) && !sources.spellingChecked) {
        m_strError = QCoreApplication::translate(
            "StringFilter", "The spelling of the strings is not checked yet: Tools, Check Spelling of All Strings.");
        return;
    }
    const QString rest = QString::fromStdU16String(taken.text);
    if (rest.isEmpty())
        return; // the terms alone
    // Trimming and Latin-1 serve the pair syntax alone. The text query below is built from rest
    // itself, so it loses neither outer spaces nor characters beyond Latin-1.
    const QByteArray latin = rest.trimmed().toLatin1();
    if (LooksLikePair(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())))) {
        m_pair = ParsePairQuery(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
        if (!m_pair)
            m_strError = NotAPairText();
        // Text that looks like a pair is not searched for as text, even when it fails to parse:
        // the user gets the error instead.
        return;
    }
    // Shared and const, so that the tests handed out by TextTest can keep the query alive after
    // this filter is replaced.
    m_text = std::make_shared<const CTextQuery>(rest.toStdU16String(), options, page);
    if (m_text->Error())
        m_strError = RegexErrorText(*m_text->Error());
}

std::vector<ShownMatch> CStringFilter::MatchesIn(std::string_view bytes, std::size_t limit) const
{
    std::vector<ShownMatch> matches;
    if (!m_text || !m_text->Valid())
        return matches;
    std::size_t from = 0;
    while (from < limit) {
        const std::optional<ShownMatch> match = m_text->FindIn(bytes, from, false);
        if (!match || match->start >= limit)
            break;
        // A match that crosses the limit is cut: with limit 10, a match at 8 of length 5 is listed
        // as 8 with length 2. Empty matches are passed over, as they cover no character.
        if (match->length > 0)
            matches.push_back({match->start, std::min(match->length, limit - match->start)});
        // Moves on by at least one character, or an empty match would be found at the same place
        // for ever: after an empty match at 3 the search resumes at 4.
        from = match->start + std::max<std::size_t>(match->length, 1);
    }
    return matches;
}

RecordTest CStringFilter::TextTest() const
{
    if (m_pair) {
        // Copied out of the member, so that the lambda does not refer to the filter itself.
        const PairQuery pair = *m_pair;
        return [pair](const StringRecord& record) { return pair.Matches(record); };
    }
    if (m_text && m_text->Valid()) {
        std::shared_ptr<const CTextQuery> text = m_text;
        return [text](const StringRecord& record) { return text->Matches(record); };
    }
    if (!m_text && m_strError.isEmpty())
        return [](const StringRecord&) { return true; }; // every string, or the terms alone
    // Reached with an error or an invalid query: such a filter matches nothing rather than
    // everything.
    return [](const StringRecord&) { return false; };
}

PlacedRecordTest CStringFilter::Test(MarksAt marks) const
{
    RecordTest text = TextTest();
    if (m_terms == 0)
        return [text = std::move(text)](const StringRecord& record, std::uint32_t) { return text(record); };
    return [text = std::move(text), marks = std::move(marks), terms = m_terms](const StringRecord& record,
                                                                                std::uint32_t position) {
        // All the terms must be met, not just one: with terms 1001 in binary, marks 0001 leave
        // 0001 and fail, while 1011 leave 1001 and pass. The text is searched only when the marks
        // pass.
        return (marks(position) & terms) == terms && text(record);
    };
}

bool CStringFilter::Matches(const StringRecord& record, std::uint32_t position, const MarksAt& marks) const
{
    if (m_bAll)
        return true;
    if (!m_strError.isEmpty())
        return false;
    if (m_terms != 0 && (marks(position) & m_terms) != m_terms)
        return false;
    if (m_pair)
        return m_pair->Matches(record);
    return !m_text || m_text->Matches(record);
}

bool CStringFilter::Narrows(const CStringFilter& previous) const
{
    // The marks change with every edit and save: a filter with terms is
    // never judged by earlier hits.
    return m_terms == 0 && previous.m_terms == 0 && m_text && previous.m_text && m_text->Narrows(*previous.m_text);
}

std::optional<std::vector<std::uint32_t>> CStringFilter::DirectHits(const CStringTable& table,
                                                                    const MarksAt& marks) const
{
    // No value means that the caller has to scan; an empty vector, as returned below, is an
    // answer: no string matches.
    if (!CountsOccurrences())
        return std::nullopt;
    std::vector<std::uint32_t> hits;
    // At most one string can be the N-th of a pair, so marks is asked about that position only,
    // and not at all without terms.
    if (const std::optional<std::size_t> found = FindPair(table, *m_pair);
        found && (m_terms == 0 || (marks(static_cast<std::uint32_t>(*found)) & m_terms) == m_terms))
        hits.push_back(static_cast<std::uint32_t>(*found));
    return hits;
}

} // namespace kavrin
