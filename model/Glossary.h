#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavrin {

// A term of a glossary: the original's word for something and the agreed
// translation, with an optional note (UTF-8).
struct GlossaryTerm {
    std::string source;
    std::string target;
    std::string note;
    friend bool operator==(const GlossaryTerm&, const GlossaryTerm&) = default;
};

// A list of terms between two languages (BCP 47 tags).
struct Glossary {
    std::string sourceLanguage;
    std::string targetLanguage;
    std::vector<GlossaryTerm> terms;
    friend bool operator==(const Glossary&, const Glossary&) = default;
};

// Where a term stands in a text: the term's place in the glossary and the
// UTF-16 code units it covers.
struct TermMatch {
    std::size_t term = 0;
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const TermMatch&, const TermMatch&) = default;
};

// Finds every term of a glossary in a text at once, whole words only and
// in any case (Aho-Corasick over the terms' sources, built once): a text
// is read once however many terms there are.
class CTermMatcher {
public:
    explicit CTermMatcher(const std::vector<GlossaryTerm>& terms);

    // In the order they end in the text; a term inside a longer one is found too.
    [[nodiscard]] std::vector<TermMatch> Find(std::u16string_view text) const;

private:
    struct Node {
        std::uint32_t fail = 0;
        std::uint32_t output = 0;     // the next node up the fail links that ends a term (0: none)
        std::uint32_t term = UINT32_MAX; // the term this node ends, if any
        std::uint32_t depth = 0;
    };
    [[nodiscard]] std::uint32_t Next(std::uint32_t node, char16_t ch) const;

    std::vector<Node> m_nodes;
    std::unordered_map<std::uint64_t, std::uint32_t> m_edges; // (node << 16 | character) to node
};

// A character in the case terms are compared in: the letters of the code
// pages' languages in lower case.
[[nodiscard]] char16_t FoldCase(char16_t ch);

// The glossary check of a translation: a term of the original whose agreed
// translation does not stand in the text, one sentence each ("'Stormgate'
// should be 'Sturmtor' (glossary)"), each term once.
[[nodiscard]] std::vector<std::string> GlossaryFindings(const Glossary& glossary, const CTermMatcher& matcher,
                                                        std::u16string_view text, std::u16string_view original);

} // namespace kavrin
