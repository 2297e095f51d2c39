/*
 * Joins a glossary to the matcher built from it, so that the places the matcher returns fit the
 * glossary's list.
 */
#include "GlossaryTerms.h"

#include <algorithm>
#include <utility>

namespace kavrin {

// The matcher reads the member, since the parameter has been moved from; this relies on m_glossary
// being declared before m_matcher.
CGlossaryTerms::CGlossaryTerms(Glossary glossary) : m_glossary(std::move(glossary)), m_matcher(m_glossary.terms) {}

std::vector<std::size_t> CGlossaryTerms::TermsIn(std::u16string_view text) const
{
    std::vector<TermMatch> matches = m_matcher.Find(text);
    // Found in the order they end; a term is listed where it starts.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const TermMatch& a, const TermMatch& b) { return a.start < b.start; });
    std::vector<std::size_t> terms;
    for (const TermMatch& match : matches)
        if (std::find(terms.begin(), terms.end(), match.term) == terms.end())
            terms.push_back(match.term);
    return terms;
}

std::vector<std::string> CGlossaryTerms::Findings(std::u16string_view text, std::u16string_view original) const
{
    return GlossaryFindings(m_glossary, m_matcher, text, original);
}

} // namespace kavrin
