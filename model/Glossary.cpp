/*
 * Finds glossary terms in a text and reports those whose agreed translation is absent. The
 * matcher's constructor builds a tree of the folded sources and links each node to its longest
 * suffix in the tree; Find then walks the text once along those links. GlossaryFindings runs it
 * over the original and searches the folded translation for each target found. Folding maps one
 * code unit to one, so positions in folded and unfolded text agree.
 */
#include "Glossary.h"

#include "CharacterClasses.h"
#include "CodePage.h"

#include <algorithm>
#include <deque>

namespace kavrin {

namespace {

std::u16string Folded(std::u16string_view text)
{
    std::u16string out(text);
    std::transform(out.begin(), out.end(), out.begin(), FoldCase);
    return out;
}

std::u16string Utf16(std::string_view utf8) { return Utf16Of(DecodeUtf8(utf8).chars); }

// A character a word is made of: a letter, a digit, a combining mark.
bool IsWordChar(char16_t ch)
{
    // The underscore counts as part of a word, so a term next to one is not a whole word.
    if (ch < 0x80)
        return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_';
    if (IsWhiteSpace(ch) || ch == 0xD7 || ch == 0xF7 || (ch >= 0xA0 && ch <= 0xBF))
        return false;
    // What is not excluded by now counts as part of a word, so a combining mark such as 0x301
    // does.
    return !(ch >= 0x2000 && ch <= 0x2BFF) && !(ch >= 0x3000 && ch <= 0x303F) && !(ch >= 0xF700 && ch <= 0xF7FF);
}

bool WholeWordAt(std::u16string_view text, std::size_t start, std::size_t length)
{
    // An edge fails only when the characters on both sides of it belong to words. 'gate' at 5 in
    // 'Stormgate' fails, as 'm' and 'g' both do; a term that itself begins with a hyphen may
    // follow a letter directly. The length must be at least 1, or the end test would read before
    // the match.
    const bool before = start == 0 || !IsWordChar(text[start - 1]) || !IsWordChar(text[start]);
    const std::size_t end = start + length;
    const bool after = end >= text.size() || !IsWordChar(text[end]) || !IsWordChar(text[end - 1]);
    return before && after;
}

// Whether the folded needle stands in the folded text as whole words.
bool HoldsWholeWords(std::u16string_view text, std::u16string_view needle)
{
    if (needle.empty())
        return true;
    // Goes on one character after a failed place, not after the whole needle: 'a a' in 'ba a a'
    // fails at 1 and stands at 3, which a longer step would miss.
    for (std::size_t at = text.find(needle); at != std::u16string_view::npos; at = text.find(needle, at + 1))
        if (WholeWordAt(text, at, needle.size()))
            return true;
    return false;
}

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (const char32_t ch : DecodeUtf16(text).chars)
        AppendUtf8(out, ch);
    return out;
}

} // namespace

char16_t FoldCase(char16_t ch)
{
    if (ch < 0x80)
        return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch + 0x20) : ch;
    // Capitals a fixed 0x20 below their small letters, as 0x410 to 0x430. 0xD7 is the
    // multiplication sign and 0x3A2 is unassigned, so both stay.
    if ((ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || (ch >= 0x391 && ch <= 0x3AB && ch != 0x3A2) || (ch >= 0x410 && ch <= 0x42F))
        return static_cast<char16_t>(ch + 0x20);
    if (ch >= 0x400 && ch <= 0x40F)
        return static_cast<char16_t>(ch + 0x50);
    // Latin Extended-A and Cyrillic's further letters: upper and lower case side by side.
    if (((ch >= 0x100 && ch <= 0x137) || (ch >= 0x14A && ch <= 0x177) || (ch >= 0x460 && ch <= 0x4FF)) && ch % 2 == 0)
        return static_cast<char16_t>(ch + 1);
    // In these two ranges the capitals are the odd codes: 0x141 becomes 0x142.
    if (((ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E)) && ch % 2 == 1)
        return static_cast<char16_t>(ch + 1);
    if (ch == 0x178)
        return 0xFF;
    // The accented Greek capitals follow no fixed distance: 0x388 takes entry 2, 0x3AD. The
    // entries for 0x387, 0x38B and 0x38D give back the same code.
    if (ch >= 0x386 && ch <= 0x38F) {
        static constexpr char16_t LOWER[] = {0x3AC, 0x387, 0x3AD, 0x3AE, 0x3AF, 0x38B, 0x3CC, 0x38D, 0x3CD, 0x3CE};
        return LOWER[ch - 0x386];
    }
    return ch;
}

CTermMatcher::CTermMatcher(const std::vector<GlossaryTerm>& terms)
{
    // Node 0 is the root. No edge leads to it and no term ends there, which lets 0 mean 'none' in
    // output.
    m_nodes.emplace_back();
    for (std::size_t t = 0; t < terms.size(); ++t) {
        const std::u16string key = Folded(Utf16(terms[t].source));
        // An empty key would end its term at the root, so it gets no node.
        if (key.empty())
            continue;
        std::uint32_t node = 0;
        for (const char16_t ch : key) {
            // The parent sits above the low 16 bits: node 3 with 'a' (0x61) gives 0x30061.
            const std::uint64_t edge = (std::uint64_t{node} << 16) | ch;
            auto found = m_edges.find(edge);
            if (found == m_edges.end()) {
                m_nodes.push_back({0, 0, UINT32_MAX, m_nodes[node].depth + 1});
                found = m_edges.emplace(edge, static_cast<std::uint32_t>(m_nodes.size() - 1)).first;
            }
            node = found->second;
        }
        // The same source twice: the first term is the glossary's word.
        if (m_nodes[node].term == UINT32_MAX)
            m_nodes[node].term = static_cast<std::uint32_t>(t);
    }
    // The fail links, breadth first: each node's longest proper suffix that
    // is also a path from the root.
    std::vector<std::vector<std::pair<char16_t, std::uint32_t>>> children(m_nodes.size());
    for (const auto& [edge, child] : m_edges)
        children[edge >> 16].push_back({static_cast<char16_t>(edge & 0xFFFF), child});
    std::deque<std::uint32_t> queue;
    // Nodes of depth 1 keep the root as their fail link; their children are worked out from there.
    for (const auto& [ch, child] : children[0])
        queue.push_back(child);
    while (!queue.empty()) {
        const std::uint32_t node = queue.front();
        queue.pop_front();
        // A fail link leads to a shallower node, whose own links are final by now thanks to the
        // breadth-first order. With the terms 'storm gate' and 'gate', the node for 'storm g'
        // links to 'g', so its child by 'a' links to 'ga'.
        for (const auto& [ch, child] : children[node]) {
            std::uint32_t fail = m_nodes[node].fail;
            std::uint32_t target = Next(fail, ch);
            m_nodes[child].fail = target == child ? 0 : target;
            const Node& suffix = m_nodes[m_nodes[child].fail];
            // Skips suffixes that end no term, so Find visits only nodes with a match.
            m_nodes[child].output = suffix.term != UINT32_MAX ? m_nodes[child].fail : suffix.output;
            queue.push_back(child);
        }
    }
}

std::uint32_t CTermMatcher::Next(std::uint32_t node, char16_t ch) const
{
    // Ends because each fail link is shallower than its node, and the root answers 0 for a
    // character it has no edge for.
    while (true) {
        if (const auto found = m_edges.find((std::uint64_t{node} << 16) | ch); found != m_edges.end())
            return found->second;
        if (node == 0)
            return 0;
        node = m_nodes[node].fail;
    }
}

std::vector<TermMatch> CTermMatcher::Find(std::u16string_view text) const
{
    std::vector<TermMatch> matches;
    std::uint32_t node = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        node = Next(node, FoldCase(text[i]));
        // Lists the terms ending at this character, longest first. In 'Storm gate', i = 9 gives
        // 'storm gate' from 0, then 'gate' from 9 + 1 - 4 = 6.
        for (std::uint32_t at = m_nodes[node].term != UINT32_MAX ? node : m_nodes[node].output; at != 0;
             at = m_nodes[at].output) {
            const Node& ends = m_nodes[at];
            const std::size_t start = i + 1 - ends.depth;
            if (WholeWordAt(text, start, ends.depth))
                matches.push_back({ends.term, start, ends.depth});
        }
    }
    return matches;
}

std::vector<std::string> GlossaryFindings(const Glossary& glossary, const CTermMatcher& matcher,
                                          std::u16string_view text, std::u16string_view original)
{
    std::vector<std::string> findings;
    const std::vector<TermMatch> matches = matcher.Find(original);
    // Most originals hold no term: the text is not even looked at.
    if (matches.empty())
        return findings;
    std::vector<std::size_t> said;
    const std::u16string folded = Folded(text);
    for (const TermMatch& match : matches) {
        if (std::find(said.begin(), said.end(), match.term) != said.end())
            continue;
        said.push_back(match.term);
        // The match holds a place in the list the matcher was built from, so the matcher must come
        // from this glossary's terms.
        const GlossaryTerm& term = glossary.terms[match.term];
        // A term without a target asks for nothing. One whole-word occurrence of the target is
        // enough, however often the original uses the term.
        if (term.target.empty() || HoldsWholeWords(folded, Folded(Utf16(term.target))))
            continue;
        // Quotes the term as the original writes it at its first match, not as the glossary spells
        // it.
        findings.push_back("'" + Utf8(original.substr(match.start, match.length)) + "' should be '" + term.target
                           + "' (glossary)");
    }
    return findings;
}

} // namespace kavrin
