/*
 * Makes repeatable random texts and damaged copies of them. The constructor draws a vocabulary,
 * Word picks from it, Sentence strings words together, and Make turns sentences into families,
 * while Changed works on single characters of a text it is given. They all advance the one engine
 * m_random, so a seed gives the same texts only if the calls come in the same order with the same
 * arguments.
 */
#include "MemoryTexts.h"

#include <string_view>

namespace kavrin::bench {

namespace {
// Letters about as often as in English words.
constexpr std::string_view LETTERS = "eeeeeeeeeeeettttttttaaaaaaaaooooooooiiiiiiinnnnnnnsssssshhhhhhrrrrrrddddlllluuuccmmwwffggyyppbbvkjxqz";
constexpr const char* MARKS[] = {" %s", " %d", ".", ",", "!", " \\n", ":"};
} // namespace

CMemoryTexts::CMemoryTexts(std::uint64_t seed) : m_random(seed)
{
    // A vocabulary of 50,000 words of two to ten letters.
    std::uniform_int_distribution<int> length(2, 10);
    // An even draw over the positions in LETTERS: a letter that stands there eleven times comes up
    // eleven times as often as one that stands there once.
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS.size() - 1);
    for (int i = 0; i < 50000; ++i) {
        std::string word;
        for (int n = length(m_random); n > 0; --n)
            word += LETTERS[letter(m_random)];
        m_words.push_back(word);
    }
}

std::string CMemoryTexts::Word()
{
    // Some words far more common than others, as in any language.
    std::uniform_real_distribution<double> unit(0, 1);
    // Squaring u crowds the draws towards the front of the vocabulary: u = 0.1 gives index 499 of
    // 50,000, so a tenth of the draws share the first 500 words. As u stays below 1, the index
    // stays in range.
    const double u = unit(m_random);
    return m_words[static_cast<std::size_t>(u * u * static_cast<double>(m_words.size() - 1))];
}

std::string CMemoryTexts::Sentence(std::size_t length)
{
    std::uniform_int_distribution<int> mark(0, 9);
    std::string text;
    // length is a lower limit: the loop ends after the word that reaches it, so a text can run
    // over by part of a word, a mark and the full stop. It must be above 0, or there is no first
    // letter to capitalise.
    while (text.size() < length) {
        if (!text.empty())
            text += ' ';
        text += Word();
        // Two of the ten draws, 0 and 1, add " %s" or " %d", so about one word in five is followed
        // by a placeholder.
        if (const int m = mark(m_random); m < static_cast<int>(std::size(MARKS)) && m < 2)
            text += MARKS[m];
    }
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

std::vector<std::string> CMemoryTexts::Make(std::size_t count, std::size_t familySize)
{
    std::uniform_int_distribution<std::size_t> length(12, 160);
    std::vector<std::string> texts;
    texts.reserve(count);
    while (texts.size() < count) {
        const std::string base = Sentence(length(m_random));
        texts.push_back(base);
        // The base counts as the first of its family, so a familySize of 0 or 1 gives bases only.
        // The second condition cuts the last family short at count.
        for (std::size_t v = 1; v < familySize && texts.size() < count; ++v) {
            // A word or two of the base replaced.
            std::string variant = base;
            std::uniform_int_distribution<std::size_t> changes(1, 2);
            for (std::size_t c = changes(m_random); c > 0; --c) {
                // The search runs forward from a random place to the next space, and the word
                // behind that space is replaced. The first word with its capital therefore stays,
                // and a start inside the last word finds no space and uses up the change without
                // effect.
                const std::size_t space = variant.find(' ', std::uniform_int_distribution<std::size_t>(0, variant.size() - 1)(m_random));
                if (space == std::string::npos)
                    continue;
                // For the last word find gives npos, and the minimum turns that into the place of
                // the final full stop, which is kept. In "Ab cd." space is 2 and end is 5, so just
                // "cd" is replaced.
                const std::size_t end = std::min(variant.find(' ', space + 1), variant.size() - 1);
                variant.replace(space + 1, end - space - 1, Word());
            }
            texts.push_back(variant);
        }
    }
    return texts;
}

std::string CMemoryTexts::Changed(const std::string& text, double share)
{
    std::string changed = text;
    std::uniform_int_distribution<int> kind(0, 2), letter('a', 'z');
    // Rounded down: a share of 0.1 of 25 characters makes 2 edits, and of 9 characters none.
    const std::size_t edits = static_cast<std::size_t>(share * static_cast<double>(text.size()));
    // The position is drawn afresh from the current size, since edits lengthen and shorten the
    // text. Stopping at two characters keeps the upper bound size() - 1 from wrapping round on an
    // empty text.
    for (std::size_t i = 0; i < edits && changed.size() > 2; ++i) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, changed.size() - 1)(m_random);
        switch (kind(m_random)) {
        case 0:
            changed[at] = static_cast<char>(letter(m_random));
            break;
        case 1:
            changed.erase(at, 1);
            break;
        default:
            changed.insert(at, 1, static_cast<char>(letter(m_random)));
        }
    }
    return changed;
}

} // namespace kavrin::bench
