/*
 * Pairs the strings of a translation with their originals by key and keeps a state and warning
 * flags for each, worked out in parallel parts. A full run takes two passes: AssessStates fills
 * matches, states and counts, then CheckEvery runs the text checks into a vector of its own, which
 * TakeWarnings puts in place. After edits, Follow brings the records in line with the table and
 * assesses only the strings whose text or match changed. Matches, states and warnings are indexed
 * by position in the table, so they must stay equally long and in its order.
 */
#include "TranslationStates.h"

#include "ParallelParts.h"
#include "RecordText.h"

#include <algorithm>

namespace kavrin {

namespace {

std::u16string Shown(CodePage page, std::string_view bytes)
{
    return RecordTextToUtf16(page, bytes, LoneBreaks::asMarks);
}

// How often a long piece of work looks whether it has been told to stop.
constexpr std::size_t STOP_CHECK_INTERVAL = 2048;

} // namespace

// The keys are built from the member m_table, since the parameter has been moved from; m_table
// must therefore be declared before m_keys in the class.
COriginalTable::COriginalTable(CStringTable table, CodePage page)
    : m_table(std::move(table)), m_page(page), m_keys(m_table, CStringKeys::Answers::stringOfKey)
{
}

std::u16string COriginalTable::ShownText(std::size_t at) const { return Shown(m_page, TextOf(m_table[at])); }

// Fills the caller's string, so that a loop over many strings can reuse one buffer.
void COriginalTable::ShownText(std::size_t at, std::u16string& out) const
{
    RecordTextToUtf16(m_page, TextOf(m_table[at]), LoneBreaks::asMarks, out);
}

StringAssessment AssessString(std::string_view text, CodePage page, std::optional<std::string_view> original,
                              CodePage originalPage, const CheckSettings& settings)
{
    StringAssessment assessment;
    assessment.state = StateAgainstOriginal(text, page, original, originalPage);
    // A text that equals its original is neither converted nor checked; its warnings stay as the
    // struct starts them.
    if (assessment.state == TranslationState::untranslated)
        return assessment;
    // One pair of buffers for each thread that assesses a table.
    thread_local std::u16string shown;
    thread_local std::u16string shownOriginal;
    // The next call on this thread overwrites both buffers, so no view of them may outlive this
    // call. Only the flags leave it.
    RecordTextToUtf16(page, text, LoneBreaks::asMarks, shown);
    if (original) {
        RecordTextToUtf16(originalPage, *original, LoneBreaks::asMarks, shownOriginal);
        assessment.warnings = FlagText(shown, std::u16string_view(shownOriginal), settings);
    } else {
        assessment.warnings = FlagText(shown, std::nullopt, settings);
    }
    return assessment;
}

std::vector<Finding> FindingsOf(std::u16string_view text, std::optional<std::u16string_view> original,
                                const CheckSettings& settings)
{
    // The untranslated rule again, here on texts already converted for display: equal texts give
    // no findings, but two empty ones still go on to the checks.
    if (original && !original->empty() && text == *original)
        return {};
    return CheckText(text, original, settings);
}

std::vector<Finding> FindingsOfString(std::string_view text, CodePage page, std::optional<std::string_view> original,
                                      CodePage originalPage, const CheckSettings& settings)
{
    if (StateAgainstOriginal(text, page, original, originalPage) == TranslationState::untranslated)
        return {};
    // The converted temporaries live until CheckText returns, and each finding owns its message,
    // so the result refers to neither.
    if (original)
        return CheckText(Shown(page, text), Shown(originalPage, *original), settings);
    return CheckText(Shown(page, text), std::nullopt, settings);
}

std::optional<CTranslationStates> CTranslationStates::Assess(const TranslationInput& input, std::stop_token stop,
                                                             unsigned threads, const CStringKeys* keys)
{
    std::optional<CTranslationStates> states = AssessStates(input, stop, threads, keys);
    if (!states)
        return std::nullopt;
    std::optional<std::vector<CheckFlags>> warnings = states->CheckEvery(input, stop, threads);
    if (!warnings)
        return std::nullopt;
    // The number of originals goes along because Recount needs it for missingHere and the object
    // keeps no reference to the input.
    states->TakeWarnings(std::move(*warnings), input.original.Table().size());
    return states;
}

std::optional<CTranslationStates> CTranslationStates::AssessStates(const TranslationInput& input,
                                                                   std::stop_token stop, unsigned threads,
                                                                   const CStringKeys* keys)
{
    CTranslationStates states;
    const std::size_t count = input.table.size();
    // Keys handed in must be those of input.table as it is now, because the matches are read by
    // position in that table. Without them they are built for this one call.
    states.m_matches =
        keys ? keys->MatchIn(input.original.Keys()) : CStringKeys(input.table).MatchIn(input.original.Keys());
    states.m_states.resize(count);
    states.m_warnings.resize(count);
    // Each part counts its own states, so that nothing is gone through twice.
    std::vector<TranslationCounts> counted(PartCount(count, threads));
    // The parts need no lock: each writes only the records from its own first up to end, and its
    // own slot of counted.
    const bool done = RunInParts(count, threads, [&](std::size_t part, std::size_t first, std::size_t end) {
        // Counted here and handed over at the end: the parts' counts lie side
        // by side, and threads writing beside each other slow each other down.
        TranslationCounts counts;
        for (std::size_t i = first; i < end; ++i) {
            // Counted from the start of the part, so each part looks at its first string and then
            // every 2048: one that starts at 5000 looks at 5000, 7048 and so on.
            if ((i - first) % STOP_CHECK_INTERVAL == 0 && stop.stop_requested())
                return false;
            const std::uint32_t at = states.m_matches[i];
            const std::optional<std::string_view> original =
                at == CStringKeys::NO_MATCH ? std::nullopt
                                            : std::optional<std::string_view>(TextOf(input.original.Table()[at]));
            const TranslationState state =
                StateAgainstOriginal(TextOf(input.table[i]), input.page, original, input.original.Page());
            states.m_states[i] = static_cast<std::uint8_t>(state);
            ++(state == TranslationState::translated     ? counts.translated
               : state == TranslationState::untranslated ? counts.untranslated
                                                         : counts.onlyHere);
        }
        counted[part] = counts;
        return true;
    });
    // A stopped run leaves some records unfilled, so the whole result is dropped.
    if (!done)
        return std::nullopt;
    TranslationCounts& counts = states.m_counts;
    counts.strings = count;
    for (const TranslationCounts& part : counted) {
        counts.translated += part.translated;
        counts.untranslated += part.untranslated;
        counts.onlyHere += part.onlyHere;
    }
    // Every translated or untranslated string has an original, so what remains of the originals
    // has no counterpart here. With 10 originals, 6 translated and 2 untranslated, 2 are missing;
    // onlyHere strings use up none. This relies on no two strings matching the same original.
    counts.missingHere = input.original.Table().size() - (counts.translated + counts.untranslated);
    return states;
}

// Reads the states and matches but changes no member. The input must hold the table and originals
// they were made from, as both are looked up by position.
std::optional<std::vector<CheckFlags>> CTranslationStates::CheckEvery(const TranslationInput& input,
                                                                      std::stop_token stop, unsigned threads) const
{
    std::vector<CheckFlags> warnings(m_states.size(), 0);
    const bool done = RunInParts(warnings.size(), threads, [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            if ((i - first) % STOP_CHECK_INTERVAL == 0 && stop.stop_requested())
                return false;
            if (State(i) == TranslationState::untranslated)
                continue;
            // The match of the first pass is used again, so no keys are built here.
            const std::optional<std::size_t> at = OriginalOf(i);
            const std::optional<std::string_view> original =
                at ? std::optional<std::string_view>(TextOf(input.original.Table()[*at])) : std::nullopt;
            warnings[i] =
                AssessString(TextOf(input.table[i]), input.page, original, input.original.Page(), input.settings)
                    .warnings;
        }
        return true;
    });
    if (!done)
        return std::nullopt;
    return warnings;
}

// Expects one entry for each string, since Recount reads the warnings by the same index as the
// states.
void CTranslationStates::TakeWarnings(std::vector<CheckFlags> warnings, std::size_t originalStrings)
{
    m_warnings = std::move(warnings);
    m_bWarningsKnown = true;
    Recount(originalStrings);
}

std::optional<std::size_t> CTranslationStates::OriginalOf(std::size_t position) const
{
    const std::uint32_t at = m_matches[position];
    if (at == CStringKeys::NO_MATCH)
        return std::nullopt;
    return at;
}

// Needs m_matches up to date and the positions free of duplicates, or two threads could write the
// same record. The counts are left alone, so the caller has to run Recount afterwards.
void CTranslationStates::Reassess(const TranslationInput& input, const std::vector<std::size_t>& positions)
{
    RunInParts(positions.size(), ScanThreadCount(), [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t k = first; k < end; ++k) {
            const std::size_t i = positions[k];
            const std::optional<std::size_t> at = OriginalOf(i);
            const std::optional<std::string_view> original =
                at ? std::optional<std::string_view>(TextOf(input.original.Table()[*at])) : std::nullopt;
            const StringAssessment assessment =
                AssessString(TextOf(input.table[i]), input.page, original, input.original.Page(), input.settings);
            m_states[i] = static_cast<std::uint8_t>(assessment.state);
            m_warnings[i] = assessment.warnings;
        }
        return true;
    });
}

std::vector<std::size_t> CTranslationStates::Follow(const TranslationInput& input,
                                                    const std::vector<TableChange>& changes)
{
    // When only texts changed and nothing was renumbered, the matches still hold and the keys need
    // not be built again. An empty list of changes also goes this way.
    const bool textsOnly = std::all_of(changes.begin(), changes.end(), [](const TableChange& change) {
        return change.kind == TableChange::Kind::textReplaced && change.renumbered.empty();
    });
    std::vector<std::size_t> positions;
    if (textsOnly) {
        for (const TableChange& change : changes)
            positions.push_back(change.position);
        // A string edited twice is listed twice: 7, 3, 7 becomes 3, 7.
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    } else {
        // The records move as the table's did; then every string's key is
        // matched afresh, since a pair that comes or goes renumbers the
        // repeats of it anywhere in the table.
        std::vector<char> touched(m_matches.size(), 0);
        // The changes are replayed in order, each position counting in the table as the earlier
        // ones left it: after an insertion at 2, a removal at 5 drops the record that was at 4
        // before.
        for (const TableChange& change : changes) {
            const auto at = static_cast<std::ptrdiff_t>(change.position);
            switch (change.kind) {
            case TableChange::Kind::textReplaced: touched[change.position] = 1; break;
            case TableChange::Kind::recordInserted:
                // The new record holds placeholders only; its touched mark makes sure that
                // Reassess fills them in.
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
        // Built from the table as it is after all the changes, so input.table must already contain
        // them; only then do the new matches line up with the replayed records.
        const std::vector<std::uint32_t> matches = CStringKeys(input.table).MatchIn(input.original.Keys());
        // A string whose own text is unchanged is assessed again too if its original is now
        // another one, or if it gained or lost one.
        for (std::size_t i = 0; i < matches.size(); ++i)
            if (touched[i] || matches[i] != m_matches[i])
                positions.push_back(i);
        // Stored only after the comparison with the old matches, and before Reassess, which looks
        // the originals up through them.
        m_matches = matches;
    }
    Reassess(input, positions);
    Recount(input.original.Table().size());
    // In ascending order and in the numbering after the changes; removed strings are not among
    // them.
    return positions;
}

// Goes through all records instead of adjusting the old counts, so it is right after any mix of
// changes. It must run after the states and warnings are written.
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
        if (m_warnings[i] != 0)
            ++counts.withWarnings;
    }
    counts.missingHere = originalStrings - (counts.translated + counts.untranslated);
    m_counts = counts;
}

} // namespace kavrin
