/*
 * Decides for the strings of a translation table how they stand against the original's, which
 * checks flag them, and how the totals come out, then keeps these results in step with edits. A
 * full run matches keys first, derives the states from the matches, and runs the checks for one
 * string at a time; the consistency check comes last because it compares strings with one another.
 * Matches, states and warnings lie in parallel vectors indexed by table position, beside an
 * inverse of the matches that leads from an original to its translation. After an edit, Follow
 * takes the changed table with its list of changes and redoes what they affect.
 */
#include "TranslationStates.h"

#include "ConsistencyCheck.h"
#include "ParallelParts.h"
#include "RecordText.h"

#include <algorithm>

namespace kavrin {

namespace {

// Turns lone line breaks into marks, because the checks expect a text in the form the text box
// shows.
std::u16string Shown(CodePage page, std::string_view bytes)
{
    return RecordTextToUtf16(page, bytes, LoneBreaks::asMarks);
}

// How often a long piece of work looks whether it has been told to stop.
constexpr std::size_t STOP_CHECK_INTERVAL = 2048;

constexpr CheckFlags CONSISTENCY = FlagOf(Check::consistency);
constexpr CheckFlags GLOSSARY = FlagOf(Check::glossary);

// Whether the glossary check runs: it is enabled, and there are terms.
bool ChecksTerms(const CheckSettings& settings, const CGlossaryTerms* terms)
{
    return terms && (settings.enabled & GLOSSARY) && !terms->Terms().terms.empty();
}

// The key of the string at position: its pair, and how many strings before
// it hold that pair.
StringKey KeyAt(const CStringTable& table, std::size_t position)
{
    // Occurrences count from 1: if the pair stands at positions 2, 5 and 9, the string at 9 gets
    // occurrence 3. The scan is linear in position, which suits a single message rather than a
    // loop over the table.
    const Identifier pair = IdentifierOf(table[position]);
    StringKey key{pair, 1};
    for (std::size_t i = 0; i < position; ++i)
        if (IdentifierOf(table[i]) == pair)
            ++key.occurrence;
    return key;
}

} // namespace

// The keys are built from m_table and not from the parameter, which has been moved from by then.
// This relies on m_table being declared ahead of m_keys.
COriginalTable::COriginalTable(CStringTable table, CodePage page)
    : m_table(std::move(table)), m_page(page), m_keys(m_table, CStringKeys::Answers::stringOfKey)
{
}

// The first caller builds the groups, and threads that call meanwhile wait for it in call_once.
// The span points into the stored groups, so it must not outlive them.
std::span<const std::uint32_t> COriginalTable::SameText(std::size_t at) const
{
    std::call_once(m_groups->made, [this] {
        m_groups->groups = GroupByText(m_table);
        // Set after the groups are complete. The release pairs with the acquire in
        // SameTextWithoutWaiting, so a thread that reads true also sees the finished groups.
        m_groups->ready.store(true, std::memory_order_release);
    });
    return m_groups->groups.SameText(at);
}

// Answers at once from the groups if they are ready, and otherwise scans the table instead of
// waiting for another thread to build them. It returns a copy because the scan has no stored group
// to point into.
std::vector<std::uint32_t> COriginalTable::SameTextWithoutWaiting(std::size_t at) const
{
    if (m_groups->ready.load(std::memory_order_acquire)) {
        const std::span<const std::uint32_t> same = SameText(at);
        return {same.begin(), same.end()};
    }
    std::vector<std::uint32_t> same;
    // Bytes are enough to compare here, since both texts come from one table with one code page.
    // An empty text yields an empty result, and otherwise the string at the given position is part
    // of its own result.
    const std::string_view text = TextOf(m_table[at]);
    if (text.empty())
        return same;
    for (std::size_t i = 0; i < m_table.size(); ++i)
        if (TextOf(m_table[i]) == text)
            same.push_back(static_cast<std::uint32_t>(i));
    return same;
}

std::u16string COriginalTable::ShownText(std::size_t at) const { return Shown(m_page, TextOf(m_table[at])); }

// Fills the caller's string, so that a loop over many texts can hand in the same one again.
void COriginalTable::ShownText(std::size_t at, std::u16string& out) const
{
    RecordTextToUtf16(m_page, TextOf(m_table[at]), LoneBreaks::asMarks, out);
}

// Decides the state first and returns without warnings for an untranslated string, whose text is
// the original's own. The consistency flag is not worked out here, as it takes the other strings
// of the table; FlagInconsistencies adds it afterwards.
StringAssessment AssessString(std::string_view text, CodePage page, std::optional<std::string_view> original,
                              CodePage originalPage, const CheckSettings& settings, const CGlossaryTerms* terms)
{
    StringAssessment assessment;
    assessment.state = StateAgainstOriginal(text, page, original, originalPage);
    if (assessment.state == TranslationState::untranslated)
        return assessment;
    // One pair of buffers for each thread that assesses a table.
    thread_local std::u16string shown;
    // The buffers keep their capacity between calls, which spares allocations over a large table.
    // Their content is overwritten before it is read; shownOriginal is stale when there is no
    // original, and that branch does not touch it.
    thread_local std::u16string shownOriginal;
    RecordTextToUtf16(page, text, LoneBreaks::asMarks, shown);
    if (original) {
        RecordTextToUtf16(originalPage, *original, LoneBreaks::asMarks, shownOriginal);
        assessment.warnings = FlagText(shown, std::u16string_view(shownOriginal), settings);
        // Just the presence of a finding counts here, and the messages are dropped; FindingsOf is
        // the one that keeps them.
        if (ChecksTerms(settings, terms) && !terms->Findings(shown, shownOriginal).empty())
            assessment.warnings |= GLOSSARY;
    } else {
        assessment.warnings = FlagText(shown, std::nullopt, settings);
    }
    return assessment;
}

// Takes texts already in shown form, unlike FindingsOfString, which decodes bytes. Glossary
// findings are appended after those of CheckText, which passes that check over.
std::vector<Finding> FindingsOf(std::u16string_view text, std::optional<std::u16string_view> original,
                                const CheckSettings& settings, const CGlossaryTerms* terms)
{
    // Equal texts mean untranslated, which has nothing to report. An empty original is exempt,
    // because such a string counts as translated: with both texts empty the checks still run.
    if (original && !original->empty() && text == *original)
        return {};
    std::vector<Finding> findings = CheckText(text, original, settings);
    if (original && ChecksTerms(settings, terms))
        for (std::string& message : terms->Findings(text, *original))
            findings.push_back({Check::glossary, std::move(message)});
    return findings;
}

// Takes no terms, so the glossary bit in the settings has no effect here.
std::vector<Finding> FindingsOfString(std::string_view text, CodePage page, std::optional<std::string_view> original,
                                      CodePage originalPage, const CheckSettings& settings)
{
    if (StateAgainstOriginal(text, page, original, originalPage) == TranslationState::untranslated)
        return {};
    if (original)
        return CheckText(Shown(page, text), Shown(originalPage, *original), settings);
    return CheckText(Shown(page, text), std::nullopt, settings);
}

// Gives a complete result or none: a stop in either stage discards what was done so far.
std::optional<CTranslationStates> CTranslationStates::Assess(const TranslationInput& input, std::stop_token stop,
                                                             unsigned threads, const CStringKeys* keys)
{
    std::optional<CTranslationStates> states = AssessStates(input, stop, threads, keys);
    if (!states)
        return std::nullopt;
    std::optional<std::vector<CheckFlags>> warnings = states->CheckEvery(input, stop, threads);
    if (!warnings)
        return std::nullopt;
    states->TakeWarnings(std::move(*warnings), input.original.Table().size());
    return states;
}

std::optional<CTranslationStates> CTranslationStates::AssessStates(const TranslationInput& input,
                                                                   std::stop_token stop, unsigned threads,
                                                                   const CStringKeys* keys)
{
    CTranslationStates states;
    const std::size_t count = input.table.size();
    // Keys handed in must be those of input.table, as the matches are indexed by its positions;
    // they spare building them again. The warnings are merely sized in this function, and
    // TakeWarnings puts the real ones in later.
    states.SetMatches(keys ? keys->MatchIn(input.original.Keys()) : CStringKeys(input.table).MatchIn(input.original.Keys()),
                      input.original.Table().size());
    states.m_states.resize(count);
    states.m_warnings.resize(count);
    // Each part counts its own states, so that nothing is gone through twice.
    std::vector<TranslationCounts> counted(PartCount(count, threads));
    // PartCount above gets the same count and threads as this call, so part is a valid index into
    // counted. The parts write to separate ranges of m_states, which is why no lock is needed.
    const bool done = RunInParts(count, threads, [&](std::size_t part, std::size_t first, std::size_t end) {
        // Counted here and handed over at the end: the parts' counts lie side
        // by side, and threads writing beside each other slow each other down.
        TranslationCounts counts;
        for (std::size_t i = first; i < end; ++i) {
            // Counting from first makes a part look before its first string, wherever it begins: a
            // part starting at 5000 looks at 5000, 7048 and so on.
            if ((i - first) % STOP_CHECK_INTERVAL == 0 && stop.stop_requested())
                return false;
            const std::uint32_t at = states.m_matches[i];
            const std::optional<std::string_view> original =
                at == CStringKeys::NO_MATCH ? std::nullopt
                                            : std::optional<std::string_view>(TextOf(input.original.Table()[at]));
            const TranslationState state =
                StateAgainstOriginal(TextOf(input.table[i]), input.page, original, input.original.Page());
            states.m_states[i] = static_cast<std::uint8_t>(state);
            // The conditional yields the counter itself, not a copy, so the increment lands in
            // counts.
            ++(state == TranslationState::translated     ? counts.translated
               : state == TranslationState::untranslated ? counts.untranslated
                                                         : counts.onlyHere);
        }
        counted[part] = counts;
        return true;
    });
    if (!done)
        return std::nullopt;
    TranslationCounts& counts = states.m_counts;
    counts.strings = count;
    for (const TranslationCounts& part : counted) {
        counts.translated += part.translated;
        counts.untranslated += part.untranslated;
        counts.onlyHere += part.onlyHere;
    }
    // Translated and untranslated strings are those with an original, and no two share one. With
    // 100 originals, 70 translated and 20 untranslated, 10 are missing here; strings of the
    // onlyHere state do not enter into it. A shared original could make the unsigned difference
    // wrap.
    counts.missingHere = input.original.Table().size() - (counts.translated + counts.untranslated);
    return states;
}

// Works from the states already decided and leaves the object unchanged: the flags go back to the
// caller, and TakeWarnings stores them. The vector holds 16-bit elements, so threads can write
// neighbouring entries without a lock.
std::optional<std::vector<CheckFlags>> CTranslationStates::CheckEvery(const TranslationInput& input,
                                                                      std::stop_token stop, unsigned threads) const
{
    std::vector<CheckFlags> warnings(m_states.size(), 0);
    const bool done = RunInParts(warnings.size(), threads, [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            if ((i - first) % STOP_CHECK_INTERVAL == 0 && stop.stop_requested())
                return false;
            // Untranslated strings keep the zero set above, which spares a second comparison with
            // the original.
            if (State(i) == TranslationState::untranslated)
                continue;
            const std::optional<std::size_t> at = OriginalOf(i);
            const std::optional<std::string_view> original =
                at ? std::optional<std::string_view>(TextOf(input.original.Table()[*at])) : std::nullopt;
            warnings[i] = AssessString(TextOf(input.table[i]), input.page, original, input.original.Page(),
                                       input.settings, input.terms)
                              .warnings;
        }
        return true;
    });
    // The consistency check must wait for the parts, since they assign whole flag sets and would
    // wipe its bit.
    if (!done || stop.stop_requested())
        return std::nullopt;
    if (input.settings.enabled & CONSISTENCY)
        FlagInconsistencies(input, warnings, nullptr, nullptr, stop);
    // FlagInconsistencies returns nothing when stopped and may leave groups unchecked, so the
    // token is asked again before the flags are handed out.
    if (stop.stop_requested())
        return std::nullopt;
    return warnings;
}

// Sets both directions together, so that they cannot drift apart. Matches of {2, none, 0} against
// three originals invert to {2, none, 0}: original 0 belongs to string 2, original 2 to string 0,
// and original 1 to no string.
void CTranslationStates::SetMatches(std::vector<std::uint32_t> matches, std::size_t originalStrings)
{
    m_matches = std::move(matches);
    m_matchedBy = CStringKeys::Invert(m_matches, originalStrings);
}

// Takes positions in the original's table and returns positions in the translation's. Untranslated
// strings are left out, because their text is the original's and would count as a differing
// translation.
std::vector<std::size_t> CTranslationStates::TranslatedAmong(std::span<const std::uint32_t> sameText) const
{
    return TranslatedWithText(sameText, m_matchedBy, [this](std::uint32_t string, std::uint32_t) {
        return State(string) == TranslationState::translated;
    });
}

// With originals null it goes through the whole table, and the consistency bits must be clear
// beforehand, since groups of one are skipped. Otherwise it redoes just the groups of those
// originals and, if changed is given, appends the strings whose flags came out differently.
void CTranslationStates::FlagInconsistencies(const TranslationInput& input, std::vector<CheckFlags>& warnings,
                                             const std::vector<std::size_t>* originals,
                                             std::vector<std::size_t>* changed, std::stop_token stop) const
{
    const auto textAt = [&](std::size_t at) { return TextOf(input.table[at]); };
    const auto flagGroup = [&](std::size_t originalAt) {
        const std::vector<std::size_t> group = TranslatedAmong(input.original.SameText(originalAt));
        std::vector<CheckFlags> before;
        // Old bits are cleared before comparing, so that a conflict an edit has resolved loses its
        // flag. A string that has stopped being translated is no longer in the group; Reassess has
        // already replaced its flags.
        for (const std::size_t at : group) {
            before.push_back(warnings[at]);
            warnings[at] &= static_cast<CheckFlags>(~CONSISTENCY);
        }
        CompareTranslations(group, textAt, [&](std::size_t at, std::size_t) { warnings[at] |= CONSISTENCY; });
        if (changed)
            for (std::size_t k = 0; k < group.size(); ++k)
                if (warnings[group[k]] != before[k])
                    changed->push_back(group[k]);
    };
    // Each group once, by its first string.
    const auto first = [&](std::size_t at) -> std::optional<std::size_t> {
        const std::span<const std::uint32_t> same = input.original.SameText(at);
        return same.empty() ? std::nullopt : std::optional<std::size_t>(same.front());
    };
    if (!originals) {
        // A string alone with its original text is never flagged, and the
        // flags are clear: only groups of two or more are looked at.
        for (std::size_t at = 0; at < input.original.Table().size(); ++at) {
            if (at % STOP_CHECK_INTERVAL == 0 && stop.stop_requested())
                return;
            // The group {3, 8, 20} is handled at 3 and skipped at 8 and 20.
            const std::span<const std::uint32_t> same = input.original.SameText(at);
            if (same.size() > 1 && same.front() == at)
                flagGroup(at);
        }
        return;
    }
    std::vector<std::size_t> firsts;
    for (const std::size_t at : *originals)
        if (const std::optional<std::size_t> group = first(at))
            firsts.push_back(*group);
    // Sorting puts equal values side by side, as unique needs. If 3 and 20 share a text, originals
    // 20, 7 and 3 give 3, 7, 3, and after this 3 and 7, so no group is compared twice.
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    for (const std::size_t at : firsts)
        flagGroup(at);
}

// Judges text as if it stood at position, without changing the table or the stored flags, so it
// can differ from what the table holds. Gives none for a position past the end or a string without
// an original.
std::optional<Finding> CTranslationStates::InconsistencyOf(const TranslationInput& input, std::size_t position,
                                                           std::string_view text) const
{
    if (!(input.settings.enabled & CONSISTENCY) || position >= size())
        return std::nullopt;
    const std::optional<std::size_t> at = OriginalOf(position);
    if (!at)
        return std::nullopt;
    std::vector<std::size_t> group = TranslatedAmong(input.original.SameTextWithoutWaiting(*at));
    // The stored state at position may not fit the given text, so position is taken out and put
    // back only if that text counts as translated. In {2, 5, 9} with position 5, this leaves {2,
    // 9} and then restores {2, 5, 9}, or stays at {2, 9} for an untranslated text. The insertion
    // relies on ascending order.
    std::erase(group, position);
    if (StateAgainstOriginal(text, input.page, TextOf(input.original.Table()[*at]), input.original.Page())
        == TranslationState::translated)
        group.insert(std::lower_bound(group.begin(), group.end(), position), position);
    std::optional<std::size_t> other;
    CompareTranslations(
        group, [&](std::size_t i) { return i == position ? text : TextOf(input.table[i]); },
        [&](std::size_t i, std::size_t against) {
            if (i == position)
                other = against;
        });
    if (!other)
        return std::nullopt;
    // The message names the other string by its key and quotes its text from the table; the linear
    // search in KeyAt is paid just when there is a conflict.
    return InconsistencyFinding(KeyAt(input.table, *other), input.page, TextOf(input.table[*other]));
}

// The flags must be one for each string and belong to the table as it stands now, because Recount
// reads them by the same index as the states. From here on Follow also keeps the consistency flags
// current.
void CTranslationStates::TakeWarnings(std::vector<CheckFlags> warnings, std::size_t originalStrings)
{
    m_warnings = std::move(warnings);
    m_bWarningsKnown = true;
    Recount(originalStrings);
}

// The position is not checked and must be below the number of strings.
std::optional<std::size_t> CTranslationStates::OriginalOf(std::size_t position) const
{
    const std::uint32_t at = m_matches[position];
    if (at == CStringKeys::NO_MATCH)
        return std::nullopt;
    return at;
}

// The positions must be distinct, as several threads write the entries without a lock; Follow sees
// to that. A string's flags are replaced whole, including the consistency bit, so that check has
// to run afterwards.
void CTranslationStates::Reassess(const TranslationInput& input, const std::vector<std::size_t>& positions)
{
    RunInParts(positions.size(), ScanThreadCount(), [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t k = first; k < end; ++k) {
            const std::size_t i = positions[k];
            const std::optional<std::size_t> at = OriginalOf(i);
            const std::optional<std::string_view> original =
                at ? std::optional<std::string_view>(TextOf(input.original.Table()[*at])) : std::nullopt;
            const StringAssessment assessment = AssessString(TextOf(input.table[i]), input.page, original,
                                                             input.original.Page(), input.settings, input.terms);
            m_states[i] = static_cast<std::uint8_t>(assessment.state);
            m_warnings[i] = assessment.warnings;
        }
        return true;
    });
}

// Expects the table with the changes already made, and returns in ascending order, without
// repeats, the positions that were reassessed or whose consistency flag turned. When only texts
// changed, the keys and so the matches still hold.
std::vector<std::size_t> CTranslationStates::Follow(const TranslationInput& input,
                                                    const CTableChangeList& changes)
{
    const bool textsOnly = changes.TextsOnly();
    std::vector<std::size_t> positions;
    if (textsOnly) {
        for (const TableChange& change : changes)
            positions.push_back(change.position);
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    } else {
        // The records move as the table's did; then every string's key is
        // matched afresh, since a pair that comes or goes renumbers the
        // repeats of it anywhere in the table.
        std::vector<char> touched(m_matches.size(), 0);
        // The changes are replayed in order, since a position counts in the table as it was at
        // that step. The touched marks shift along: a text replaced at 5, followed by an insertion
        // at 3, leaves its mark at 6.
        for (const TableChange& change : changes) {
            const auto at = static_cast<std::ptrdiff_t>(change.position);
            switch (change.kind) {
            case TableChange::Kind::textReplaced: touched[change.position] = 1; break;
            case TableChange::Kind::recordInserted:
                // A placeholder keeps the vectors aligned until the new record is matched and
                // assessed; its touched mark makes sure that happens even if it has no original.
                m_matches.insert(m_matches.begin() + at, CStringKeys::NO_MATCH);
                m_states.insert(m_states.begin() + at, 0);
                m_warnings.insert(m_warnings.begin() + at, 0);
                touched.insert(touched.begin() + at, 1);
                break;
            case TableChange::Kind::recordRemoved:
                m_matches.erase(m_matches.begin() + at);
                m_states.erase(m_states.begin() + at);
                m_warnings.erase(m_warnings.begin() + at);
                touched.erase(touched.begin() + at);
                break;
            }
        }
        // With one pair at positions 2, 6 and 9, removing the first makes the other two
        // occurrences 1 and 2. They now match other originals and need assessing although their
        // texts are unchanged. Comparing by index works because the replay has brought m_matches
        // to the table's new length.
        std::vector<std::uint32_t> matches = CStringKeys(input.table).MatchIn(input.original.Keys());
        for (std::size_t i = 0; i < matches.size(); ++i)
            if (touched[i] || matches[i] != m_matches[i])
                positions.push_back(i);
        SetMatches(std::move(matches), input.original.Table().size());
    }
    Reassess(input, positions);
    if (m_bWarningsKnown && (input.settings.enabled & CONSISTENCY)) {
        // The strings that share an original text with an edited one are
        // checked against it anew; after records came or went, every group.
        std::vector<std::size_t> changed;
        if (textsOnly) {
            std::vector<std::size_t> originals;
            // Strings without an original belong to no group and are passed over.
            for (const std::size_t at : positions)
                if (const std::optional<std::size_t> original = OriginalOf(at))
                    originals.push_back(*original);
            FlagInconsistencies(input, m_warnings, &originals, &changed);
        } else {
            // The full run needs clear bits, so the old ones are noted first. Comparing afterwards
            // also finds strings that were not edited, such as one whose conflict vanished with a
            // removed record.
            std::vector<bool> flagged(m_warnings.size());
            for (std::size_t i = 0; i < m_warnings.size(); ++i) {
                flagged[i] = (m_warnings[i] & CONSISTENCY) != 0;
                m_warnings[i] &= static_cast<CheckFlags>(~CONSISTENCY);
            }
            FlagInconsistencies(input, m_warnings, nullptr, nullptr);
            for (std::size_t i = 0; i < m_warnings.size(); ++i)
                if (flagged[i] != ((m_warnings[i] & CONSISTENCY) != 0))
                    changed.push_back(i);
        }
        positions.insert(positions.end(), changed.begin(), changed.end());
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    }
    // Comes last, because the consistency check may have changed which strings carry warnings.
    Recount(input.original.Table().size());
    return positions;
}

// Counts afresh from the stored states and warnings, which must be equally long.
void CTranslationStates::Recount(std::size_t originalStrings)
{
    TranslationCounts counts;
    counts.strings = m_states.size();
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        switch (State(i)) {
        case TranslationState::translated: ++counts.translated; break;
        case TranslationState::untranslated: ++counts.untranslated; break;
        case TranslationState::onlyHere: ++counts.onlyHere; break;
        }
        // A string counts once however many checks flag it.
        if (m_warnings[i] != 0)
            ++counts.withWarnings;
    }
    counts.missingHere = originalStrings - (counts.translated + counts.untranslated);
    m_counts = counts;
}

} // namespace kavrin
