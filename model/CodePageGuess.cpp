/*
 * Picks out the texts that hold bytes beyond ASCII, feeds them to uchardet and maps the charset it
 * names to one of the Windows code pages. A suggestion goes further: the same sample is read word
 * by word, once in the current code page and once in the guessed one, and the two counts of odd
 * words decide whether the guess is worth offering. The word rules rest on the table of character
 * natures kept for each code page. A detector failure or an unmapped charset ends as no guess.
 */
#include "CodePageGuess.h"

#include "CharacterNature.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <memory>
#include <string>

namespace kavrin {

namespace {

struct DetectorDeleter {
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};
using Detector = std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter>;

bool HoldsHighByte(std::string_view text)
{
    // The cast matters: where char is signed, a byte from 0x80 up is negative and would never pass
    // the comparison.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

std::optional<CodePage> CodePageForCharset(std::string_view charset)
{
    static constexpr struct {
        std::string_view iso;
        int codePage;
    } isoParts[] = {
        {"ISO-8859-2", 1250}, {"ISO-8859-7", 1253}, {"ISO-8859-8", 1255}, {"ISO-8859-9", 1254}, {"ISO-8859-13", 1257},
    };
    // Both sides of each comparison are put in upper case, so the case in which the detector or
    // CodePage::Name spells a name does not matter.
    const std::string name = Upper(charset);
    for (const auto& part : isoParts)
        if (name == part.iso)
            return CodePage::FromNumber(part.codePage);
    for (const CodePage page : CodePage::All())
        if (name == Upper(page.Name()))
            return page;
    return std::nullopt;
}

namespace {

// The texts the guess reads: those that hold a byte of 0x80 or more, up to
// GUESS_SAMPLE_BYTES of them.
std::vector<std::string_view> SampleOf(std::span<const StringRecord> records)
{
    std::vector<std::string_view> sample;
    std::size_t taken = 0;
    for (const StringRecord& record : records) {
        // The limit is tested before a text is taken and texts are never cut, so the last one may
        // carry the sample past GUESS_SAMPLE_BYTES.
        if (taken >= GUESS_SAMPLE_BYTES)
            break;
        const std::string_view text = TextOf(record);
        if (!HoldsHighByte(text))
            continue;
        // The sample holds views, not copies: the texts must stay in place until the detector and
        // the word counts are done with them.
        sample.push_back(text);
        // The extra 1 stands for the line break that Detect feeds after each text.
        taken += text.size() + 1;
    }
    return sample;
}

std::optional<CodePage> Detect(std::span<const std::string_view> sample)
{
    if (sample.empty())
        return std::nullopt;
    const Detector detector(uchardet_new());
    if (!detector)
        return std::nullopt;
    for (const std::string_view text : sample) {
        // A line break between texts, so that the last word of one and the
        // first of the next are not read as one word.
        if (uchardet_handle_data(detector.get(), text.data(), text.size()) != 0
            || uchardet_handle_data(detector.get(), "\n", 1) != 0)
            return std::nullopt;
    }
    // The detector settles on its answer only once told that the data has ended, so this comes
    // before the charset is asked for.
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    // The name belongs to the detector, so it is looked up here, while the detector is still
    // alive.
    return charset ? CodePageForCharset(charset) : std::nullopt;
}

// The code pages whose letters beyond ASCII are Latin ones.
bool IsLatinPage(CodePage page)
{
    const int number = page.Number();
    return number == 1250 || number == 1252 || number == 1254 || number == 1257 || number == 1258;
}

// One word as it is read, character by character.
class WordReading {
public:
    // Judges each character by what came before it. A sign counts only once a letter follows it,
    // so a sign at the start or end of a word is no oddity; a joiner clears the pending sign and
    // the memory of a small letter. A mark changes nothing, so a letter and its mark read on as
    // one.
    void Take(const CharacterNature& nature)
    {
        using Kind = CharacterNature::Kind;
        switch (nature.kind) {
        case Kind::separator: break;
        case Kind::stray: m_bStray = true; break;
        case Kind::mark: break;
        case Kind::joiner:
            m_bSignPending = false;
            m_bAfterSmall = false;
            break;
        case Kind::symbol:
            m_bSignPending = m_nLetters > 0;
            m_bAfterSmall = false;
            break;
        case Kind::letter:
            m_bSignInside = m_bSignInside || m_bSignPending;
            m_bSignPending = false;
            // Only a capital beyond ASCII counts: an ASCII one after a small letter, as in
            // "McCoy", is ordinary.
            m_bCapitalAfterSmall = m_bCapitalAfterSmall || (nature.upper && !nature.ascii && m_bAfterSmall);
            m_bAfterSmall = !nature.upper;
            ++m_nLetters;
            m_nAsciiLetters += nature.ascii;
            // One bit per script, so that more than one set bit in Odd means a word of mixed
            // scripts.
            m_scripts |= 1u << static_cast<unsigned>(nature.script);
            break;
        }
    }
    [[nodiscard]] bool Odd(bool latinPage) const
    {
        // Two letters without an ASCII one still pass in a Latin code page; from three on the word
        // is odd.
        return m_bStray || std::popcount(m_scripts) > 1 || m_bSignInside || m_bCapitalAfterSmall
               || (latinPage && m_nLetters >= 3 && m_nAsciiLetters == 0);
    }
    [[nodiscard]] bool Empty() const { return m_nLetters == 0 && !m_bStray; }

private:
    std::size_t m_nLetters = 0;
    std::size_t m_nAsciiLetters = 0;
    unsigned m_scripts = 0;
    bool m_bStray = false;
    bool m_bSignPending = false;
    bool m_bSignInside = false;
    bool m_bAfterSmall = false;
    bool m_bCapitalAfterSmall = false;
};

} // namespace

std::size_t CountOddWords(std::span<const std::string_view> texts, CodePage page)
{
    const CharacterNatures& natures = CharacterNaturesOf(page);
    const bool latinPage = IsLatinPage(page);
    std::size_t odd = 0;
    for (const std::string_view text : texts) {
        WordReading word;
        // Closes the current word and starts a fresh one; an empty word, as between two separators
        // in a row, adds nothing.
        auto finish = [&] {
            odd += !word.Empty() && word.Odd(latinPage);
            word = WordReading();
        };
        for (const char byte : text) {
            const CharacterNature& nature = natures[static_cast<unsigned char>(byte)];
            if (nature.kind == CharacterNature::Kind::separator)
                finish();
            else
                word.Take(nature);
        }
        // The end of a text ends its last word too, so words never run from one text into the
        // next.
        finish();
    }
    return odd;
}

std::optional<CodePage> GuessCodePage(std::span<const StringRecord> records) { return Detect(SampleOf(records)); }

std::optional<CodePage> SuggestCodePage(std::span<const StringRecord> records, CodePage current)
{
    const std::vector<std::string_view> sample = SampleOf(records);
    const std::optional<CodePage> guess = Detect(sample);
    if (!guess || *guess == current)
        return std::nullopt;
    const std::size_t odd = CountOddWords(sample, current);
    // With 10 odd words in the current code page, 4 in the guess pass and 5 do not; with 1, the
    // guess must have none. Testing for zero first also spares the second count.
    if (odd == 0 || CountOddWords(sample, *guess) * 2 >= odd)
        return std::nullopt;
    return guess;
}

} // namespace kavrin
