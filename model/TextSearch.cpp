/*
 * Looks for byte strings in texts, picks out table records by a caller's test and plans a Replace
 * All. A matcher folds its needle once when built, and its searches leave it unchanged. Scans
 * divide the positions into parts with separate hit lists, joined in part order at the end; a stop
 * request discards the whole result. The search for the next record goes round the table in a
 * circle instead. The replace plan goes through every record before it builds an edit, and one
 * refused text is enough to drop the batch; the table is only read here.
 */
#include "TextSearch.h"

#include "Identifiers.h"
#include "RecordText.h"
#include "StringTable.h"
#include "TableEdits.h"

#include <algorithm>

namespace kavrin {

namespace {

bool IsAsciiWordByte(unsigned char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
           || byte == '_';
}

// How often a scan looks whether it has been told to stop: often enough that
// a stale search ends within a fraction of a millisecond.
constexpr std::size_t STOP_CHECK_INTERVAL = 4096;

} // namespace

// Because fold maps each byte to itself, a matcher built with these classes tells "A" from "a"
// even when matchCase is false.
ByteClasses ByteClasses::Plain()
{
    ByteClasses classes;
    for (unsigned i = 0; i < 256; ++i) {
        classes.fold[i] = static_cast<unsigned char>(i);
        classes.word[i] = IsAsciiWordByte(static_cast<unsigned char>(i));
    }
    return classes;
}

CByteMatcher::CByteMatcher(std::string_view needle, const ByteClasses& classes, bool matchCase, bool wholeWord)
    : m_needle(needle), m_word(classes.word), m_bMatchCase(matchCase), m_bWholeWord(wholeWord)
{
    // With matchCase the table is the identity, so MatchesAt works unchanged in both modes.
    for (unsigned i = 0; i < 256; ++i)
        m_fold[i] = matchCase ? static_cast<unsigned char>(i) : classes.fold[i];
    // From here on only the text's bytes need folding. The casts to unsigned char keep bytes above
    // 127 from becoming negative indexes where char is signed.
    for (char& ch : m_needle)
        ch = static_cast<char>(m_fold[static_cast<unsigned char>(ch)]);
}

// Looks only at the bytes just outside the match; the ends of the text count as boundaries. A
// needle "+" is no whole word in "a+b", but is one in "a + b".
bool CByteMatcher::IsWholeWord(std::string_view text, std::size_t at) const
{
    const auto wordAt = [&](std::size_t i) { return m_word[static_cast<unsigned char>(text[i])]; };
    const std::size_t end = at + m_needle.size();
    return (at == 0 || !wordAt(at - 1)) && (end == text.size() || !wordAt(end));
}

// The caller must ensure that at plus the needle's length does not pass the end of text; nothing
// is checked here.
bool CByteMatcher::MatchesAt(std::string_view text, std::size_t at) const
{
    for (std::size_t k = 0; k < m_needle.size(); ++k)
        if (m_fold[static_cast<unsigned char>(text[at + k])] != static_cast<unsigned char>(m_needle[k]))
            return false;
    return !m_bWholeWord || IsWholeWord(text, at);
}

std::optional<ByteMatch> CByteMatcher::Find(std::string_view text, std::size_t from) const
{
    const std::size_t m = m_needle.size();
    if (m == 0 || text.size() < m)
        return std::nullopt;
    // The size test above keeps this subtraction from wrapping. A from beyond last simply finds
    // nothing.
    const std::size_t last = text.size() - m;
    // After a hit that is no whole word the search moves on by one byte, since the next may
    // overlap it: for "a a" in "ba a a" the hit at 1 is refused and the one at 3 accepted.
    if (m_bMatchCase) {
        // The library's search is the fastest there is for exact bytes.
        for (std::size_t at = text.find(m_needle, from); at != std::string_view::npos;
             at = text.find(m_needle, at + 1))
            if (!m_bWholeWord || IsWholeWord(text, at))
                return ByteMatch{at, m};
        return std::nullopt;
    }
    const auto first = static_cast<unsigned char>(m_needle[0]);
    for (std::size_t at = from; at <= last; ++at)
        if (m_fold[static_cast<unsigned char>(text[at])] == first && MatchesAt(text, at))
            return ByteMatch{at, m};
    return std::nullopt;
}

std::optional<ByteMatch> CByteMatcher::FindLast(std::string_view text, std::size_t end) const
{
    const std::size_t m = m_needle.size();
    if (m == 0 || end > text.size() || end < m)
        return std::nullopt;
    // With end 5 and a needle of 2 bytes, at starts as 4 and the body tries 3, 2, 1, 0. Comparing
    // before the decrement lets the unsigned index reach 0 and stop. The whole-word test still
    // reads the byte at end, outside the searched range.
    for (std::size_t at = end - m + 1; at-- > 0;)
        if (MatchesAt(text, at))
            return ByteMatch{at, m};
    return std::nullopt;
}

std::size_t CByteMatcher::ReplaceAll(std::string_view text, std::string_view with, std::string& out) const
{
    // Cleared before anything is read, so neither text nor with may point into out.
    out.clear();
    std::size_t count = 0;
    std::size_t done = 0;
    // Each search resumes behind the last match in the original text, so inserted text is never
    // searched again: "aa" replaced by "b" in "aaa" gives "ba" and a count of 1.
    for (std::optional<ByteMatch> match = Find(text); match; match = Find(text, match->offset + match->length)) {
        out.append(text.substr(done, match->offset - done));
        out.append(with);
        done = match->offset + match->length;
        ++count;
    }
    out.append(text.substr(done));
    return count;
}

// A plain substring test on the folded needles: "house" narrows "use". They compare only under
// equal fold tables. False is the cautious answer and costs a caller just the shortcut.
bool CByteMatcher::Narrows(const CByteMatcher& other) const
{
    // A whole word holding the shorter text need not hold it as a word.
    return !other.m_bWholeWord && !m_bWholeWord && m_bMatchCase == other.m_bMatchCase
           && m_fold == other.m_fold && !other.m_needle.empty()
           && m_needle.find(other.m_needle) != std::string::npos;
}

namespace {

// The positions from first to end of the scan that pass test.
bool ScanPart(const CStringTable& table, const PlacedRecordTest& test, const std::vector<std::uint32_t>* within,
              std::size_t first, std::size_t end, const std::stop_token& stop, std::vector<std::uint32_t>& hits)
{
    for (std::size_t i = first; i < end; ++i) {
        if (i % STOP_CHECK_INTERVAL == 0 && stop.stop_requested())
            return false;
        // With within, i counts entries of that list, not table positions.
        const std::uint32_t position = within ? (*within)[i] : static_cast<std::uint32_t>(i);
        if (test(table[position], position))
            hits.push_back(position);
    }
    return true;
}

} // namespace

std::optional<std::vector<std::uint32_t>> ScanRecords(const CStringTable& table, const RecordTest& test,
                                                      const std::vector<std::uint32_t>* within, std::stop_token stop,
                                                      unsigned threads)
{
    return ScanRecords(
        table, PlacedRecordTest([&test](const StringRecord& record, std::uint32_t) { return test(record); }), within,
        stop, threads);
}

std::optional<std::vector<std::uint32_t>> ScanRecords(const CStringTable& table, const PlacedRecordTest& test,
                                                      const std::vector<std::uint32_t>* within, std::stop_token stop,
                                                      unsigned threads)
{
    const std::size_t count = within ? within->size() : table.Count();
    // Each part appends to its own list, so the threads need no lock.
    std::vector<std::vector<std::uint32_t>> hits(PartCount(count, threads));
    if (!RunInParts(count, threads, [&](std::size_t part, std::size_t first, std::size_t end) {
            return ScanPart(table, test, within, first, end, stop, hits[part]);
        }))
        return std::nullopt;
    // Relies on PartCount giving at least one part, even for a count of 0.
    std::vector<std::uint32_t> all = std::move(hits[0]);
    for (std::size_t part = 1; part < hits.size(); ++part)
        all.insert(all.end(), hits[part].begin(), hits[part].end());
    return all;
}

} // namespace kavrin

namespace kavrin {

std::optional<std::size_t> FindRecord(const CStringTable& table, std::size_t from, bool backwards,
                                      const RecordTest& test)
{
    const std::optional<FoundPosition> found =
        FindPosition(table.Count(), from, backwards, [&](std::size_t at) { return test(table[at]); });
    if (!found)
        return std::nullopt;
    return found->position;
}

std::optional<FoundPosition> FindPosition(std::size_t count, std::size_t from, bool backwards,
                                          const std::function<bool(std::size_t position)>& test)
{
    if (count == 0)
        return std::nullopt;
    // A from past the end counts as the last position, so a forward search then begins at 0.
    from = std::min(from, count - 1);
    // With 5 positions and from 1, backwards tries 0, 4, 3, 2, 1. Adding count before subtracting
    // keeps the unsigned value from wrapping. Reaching from itself, at the last step, counts as
    // wrapped.
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t at = backwards ? (from + count - step % count) % count : (from + step) % count;
        if (test(at))
            return FoundPosition{at, backwards ? at >= from : at <= from};
    }
    return std::nullopt;
}

ReplaceAllPlan PlanReplaceAll(const CStringTable& table, const RecordReplacer& replace)
{
    ReplaceAllPlan plan;
    CTextBatch batch;
    // Room for every text at its size, which only the pages written take:
    // the batch then never grows by copying what it holds.
    batch.Reserve(table.Count(), table.TextBytes());
    std::size_t refused = 0;
    std::string firstRefusal;
    for (std::size_t at = 0; at < table.Count(); ++at) {
        TextReplacement replaced = replace(table[at]);
        // Tested before the error, so a record without a match cannot refuse the batch.
        if (replaced.count == 0)
            continue;
        if (replaced.error.empty())
            replaced.error = CheckRecordText(replaced.bytes);
        if (!replaced.error.empty()) {
            // The loop goes on after a refusal because the message also tells how many strings
            // failed.
            if (refused++ == 0)
                firstRefusal = "The string at position " + std::to_string(at) + " ("
                               + DescribeIdentifier(IdentifierOf(table[at])) + ") could not hold its new text. "
                               + replaced.error;
            continue;
        }
        ++plan.strings;
        plan.occurrences += replaced.count;
        // A replacement that yields the same bytes is counted above but adds nothing to the batch.
        if (replaced.bytes != TextOf(table[at]))
            batch.Add(at, replaced.bytes);
    }
    if (refused > 0) {
        plan.refusal = "Nothing was replaced. " + firstRefusal
                       + (refused == 1 ? std::string(" It is the only string that could not.")
                                       : " " + std::to_string(refused) + " strings could not hold theirs.");
        return plan;
    }
    // Matches that changed no bytes end here too, with counts but neither an edit nor a refusal.
    if (batch.empty())
        return plan;
    // Planned as every batch of texts is, by the same rules.
    PlannedEdit planned = PlanReplaceBatch(table, std::move(batch));
    if (planned)
        plan.edit = planned.TakeEdit();
    else
        plan.refusal = planned.message();
    return plan;
}

} // namespace kavrin
