/*
 * Decodes strings to UTF-16 and asks a speller whether it finds a wrong word, for one text or a
 * list of positions. The list is cut into parts, each with its own speller, decoding buffer and
 * result list. A part that stops early or gets no speller makes the whole answer none.
 */
#include "MisspelledStrings.h"

#include "ParallelParts.h"
#include "RecordText.h"
#include "Spelling.h"
#include "StringTable.h"

#include <string>

namespace kavrin {

namespace {

// How many strings a part checks between two looks at stop.
constexpr std::size_t STOP_LOOK_STRINGS = 256;

// The caller owns shown, so a scan can hand one buffer on from string to string.
bool HasMisspelledWord(CSpeller& speller, CodePage page, std::string_view text, std::u16string& shown)
{
    RecordTextToUtf16(page, text, LoneBreaks::asMarks, shown);
    return !speller.Misspelled(shown).empty();
}

} // namespace

bool HasMisspelledWord(CSpeller& speller, CodePage page, std::string_view text)
{
    std::u16string shown;
    return HasMisspelledWord(speller, page, text, shown);
}

std::optional<std::vector<std::uint32_t>>
FindMisspelledStrings(const CStringTable& table, CodePage page, const std::vector<std::uint32_t>& positions,
                      const SpellerMaker& open, std::stop_token stop, std::atomic<std::size_t>* checked)
{
    const unsigned threads = ScanThreadCount();
    // Cut by the same count and threads as RunInParts below, so each part writes to a list of its
    // own without a lock.
    std::vector<std::vector<std::uint32_t>> found(PartCount(positions.size(), threads));
    const bool complete = RunInParts(positions.size(), threads, [&](std::size_t part, std::size_t first, std::size_t end) {
        const std::unique_ptr<CSpeller> speller = open();
        if (!speller)
            return false;
        std::u16string shown;
        for (std::size_t i = first; i < end; ++i) {
            if ((i - first) % STOP_LOOK_STRINGS == 0 && i > first) {
                if (stop.stop_requested())
                    return false;
                // A part of 600 strings adds 256 at its 257th string and again at its 513th.
                if (checked)
                    *checked += STOP_LOOK_STRINGS;
            }
            const std::uint32_t position = positions[i];
            if (HasMisspelledWord(*speller, page, TextOf(table[position]), shown))
                found[part].push_back(position);
        }
        return !stop.stop_requested();
    });
    if (!complete)
        return std::nullopt;
    // Joining the lists in part order keeps the order of positions.
    std::vector<std::uint32_t> misspelled;
    for (const std::vector<std::uint32_t>& part : found)
        misspelled.insert(misspelled.end(), part.begin(), part.end());
    return misspelled;
}

} // namespace kavrin
