#pragma once

#include "CodePage.h"
#include "GlossaryTerms.h"
#include "StringKey.h"
#include "StringTable.h"
#include "TableEdit.h"
#include "TextGroups.h"
#include "TranslationChecks.h"
#include "TranslationState.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace kavrin {

// The original-language file a translation is checked against, read once and
// never changed: its table, the code page of its texts and its keys.
class COriginalTable {
public:
    COriginalTable(CStringTable table, CodePage page);

    [[nodiscard]] const CStringTable& Table() const { return m_table; }
    [[nodiscard]] CodePage Page() const { return m_page; }
    [[nodiscard]] const CStringKeys& Keys() const { return m_keys; }
    // The strings of the original with the same text as the one at (itself
    // among them), ascending; none for an empty text. What the consistency
    // check groups the translations by; worked out the first time it is
    // asked, by whichever thread asks first.
    [[nodiscard]] std::span<const std::uint32_t> SameText(std::size_t at) const;
    // The same for one string without waiting for the groups while they are
    // not made yet: then one pass over the table (milliseconds at a million
    // strings) finds them, so that the window's thread, checking the shown
    // string just after an original is opened, does not group the whole
    // table.
    [[nodiscard]] std::vector<std::uint32_t> SameTextWithoutWaiting(std::size_t at) const;
    // The original's text of its string at, as the text box shows it; the
    // same into out, for a caller that reads many.
    [[nodiscard]] std::u16string ShownText(std::size_t at) const;
    void ShownText(std::size_t at, std::u16string& out) const;

private:
    CStringTable m_table;
    CodePage m_page;
    CStringKeys m_keys;
    // SameText's groups, made the first time they are asked for.
    struct Groups {
        std::once_flag made;
        std::atomic<bool> ready{false};
        TextGroups groups;
    };
    std::unique_ptr<Groups> m_groups = std::make_unique<Groups>();
};

// A table of translations (bytes in page) against its original, and the
// glossary the glossary check looks at (none: that check does not run).
struct TranslationInput {
    const CStringTable& table;
    CodePage page;
    const COriginalTable& original;
    const CheckSettings& settings;
    const CGlossaryTerms* terms = nullptr;
};

// How many strings stand how.
struct TranslationCounts {
    std::size_t strings = 0;
    std::size_t translated = 0;
    std::size_t untranslated = 0;
    std::size_t onlyHere = 0;
    std::size_t missingHere = 0; // strings of the original that no string here matches
    std::size_t withWarnings = 0;
    friend bool operator==(const TranslationCounts&, const TranslationCounts&) = default;
};

// Where every string of a translation stands against its original: the
// original's string with its key (matched as diff matches them), its state
// and the checks that flag it. An untranslated string is not checked (it is
// still the original's text); a string the original does not hold gets the
// checks that need no original. Follows the edits of the table, so that a
// state follows its string, and a renumbered string its new key.
class CTranslationStates {
public:
    // Every string worked out afresh, shared out among threads; none when
    // stop was requested before it was done. keys: the table's, when the
    // caller has them already.
    [[nodiscard]] static std::optional<CTranslationStates> Assess(const TranslationInput& input,
                                                                  std::stop_token stop = {}, unsigned threads = 1,
                                                                  const CStringKeys* keys = nullptr);
    // The quick half of that: every state, the warnings not yet
    // (WarningsKnown is false), for a window that shows the states at once
    // and the checks' marks once they are done.
    [[nodiscard]] static std::optional<CTranslationStates> AssessStates(const TranslationInput& input,
                                                                        std::stop_token stop = {},
                                                                        unsigned threads = 1,
                                                                        const CStringKeys* keys = nullptr);
    // The other half: the checks' flags of every string, for TakeWarnings;
    // none when stop was requested before they were done.
    [[nodiscard]] std::optional<std::vector<CheckFlags>> CheckEvery(const TranslationInput& input,
                                                                    std::stop_token stop = {},
                                                                    unsigned threads = 1) const;
    void TakeWarnings(std::vector<CheckFlags> warnings, std::size_t originalStrings);
    [[nodiscard]] bool WarningsKnown() const { return m_bWarningsKnown; }

    // Follows one applied edit (input.table as it is after it): the strings
    // it touched, and those whose key it changed, worked out anew. Gives the
    // positions worked out anew, ascending.
    std::vector<std::size_t> Follow(const TranslationInput& input, const CTableChangeList& changes);

    [[nodiscard]] std::size_t size() const { return m_states.size(); }
    [[nodiscard]] TranslationState State(std::size_t position) const
    {
        return static_cast<TranslationState>(m_states[position]);
    }
    [[nodiscard]] CheckFlags Warnings(std::size_t position) const { return m_warnings[position]; }
    // The position of the original's string with the same key, or none.
    [[nodiscard]] std::optional<std::size_t> OriginalOf(std::size_t position) const;
    [[nodiscard]] const TranslationCounts& Counts() const { return m_counts; }
    // The consistency check's finding for the string at position were its
    // text this (bytes in input.page), against the other translated strings
    // with its original's text; none when they agree.
    [[nodiscard]] std::optional<Finding> InconsistencyOf(const TranslationInput& input, std::size_t position,
                                                         std::string_view text) const;

private:
    void SetMatches(std::vector<std::uint32_t> matches, std::size_t originalStrings);
    // The translated strings whose originals share the text of the original
    // string at, ascending.
    [[nodiscard]] std::vector<std::size_t> TranslatedAmong(std::span<const std::uint32_t> sameText) const;
    // The consistency check's flag in warnings, for the groups of the
    // original strings given by one member each (all of them when none:
    // then warnings hold no such flag yet, and stop ends the pass early).
    // changed: the strings whose flags it changed.
    void FlagInconsistencies(const TranslationInput& input, std::vector<CheckFlags>& warnings,
                             const std::vector<std::size_t>* originals, std::vector<std::size_t>* changed,
                             std::stop_token stop = {}) const;
    // The states and warnings of positions (ascending), shared out among threads when many.
    void Reassess(const TranslationInput& input, const std::vector<std::size_t>& positions);
    void Recount(std::size_t originalStrings);

    std::vector<std::uint32_t> m_matches; // CStringKeys::NO_MATCH for none
    std::vector<std::uint32_t> m_matchedBy; // by the original's position: the string matched, or NO_MATCH
    std::vector<std::uint8_t> m_states;
    std::vector<CheckFlags> m_warnings;
    TranslationCounts m_counts;
    bool m_bWarningsKnown = false;
};

// One string against its original's (none when the original has none): its
// state and the checks that flag it.
struct StringAssessment {
    TranslationState state = TranslationState::onlyHere;
    CheckFlags warnings = 0;
};
[[nodiscard]] StringAssessment AssessString(std::string_view text, CodePage page,
                                            std::optional<std::string_view> original, CodePage originalPage,
                                            const CheckSettings& settings, const CGlossaryTerms* terms = nullptr);

// What the checks say of a string's text (as the text box shows it) against
// its original's, the glossary check's too where terms are given: nothing
// for a text that is still the original's.
[[nodiscard]] std::vector<Finding> FindingsOf(std::u16string_view text, std::optional<std::u16string_view> original,
                                              const CheckSettings& settings, const CGlossaryTerms* terms = nullptr);
// The same for a string's bytes (in page) and its original's.
[[nodiscard]] std::vector<Finding> FindingsOfString(std::string_view text, CodePage page,
                                                    std::optional<std::string_view> original, CodePage originalPage,
                                                    const CheckSettings& settings);

} // namespace kavrin
