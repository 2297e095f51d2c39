#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kavrin::bench {

// Texts as a game's strings are, in families: a sentence of words and the
// variants of it with a word or two changed ("Press %s to continue", "Press
// %s to cancel"), so that a text has neighbours that score well, as in a
// real memory. The same texts for the same seed.
class CMemoryTexts {
public:
    explicit CMemoryTexts(std::uint64_t seed);

    // count texts, variants in families of familySize.
    std::vector<std::string> Make(std::size_t count, std::size_t familySize);
    // A text of about length characters changed in about share of its
    // characters (substituted, dropped or added), for a lookup.
    std::string Changed(const std::string& text, double share);

private:
    std::string Sentence(std::size_t length);
    std::string Word();

    std::mt19937_64 m_random;
    std::vector<std::string> m_words;
};

} // namespace kavrin::bench
