#pragma once

#include "Glossary.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

// A glossary with its matcher, built once and never changed afterwards:
// what the window's list of terms and its checks read, on any thread. An
// edited glossary is a new one.
class CGlossaryTerms {
public:
    explicit CGlossaryTerms(Glossary glossary);

    [[nodiscard]] const Glossary& Terms() const { return m_glossary; }
    [[nodiscard]] const CTermMatcher& Matcher() const { return m_matcher; }
    // The terms (their places in the glossary) that stand in text, each once,
    // in the order they first stand there.
    [[nodiscard]] std::vector<std::size_t> TermsIn(std::u16string_view text) const;
    // The glossary check of text against its original (GlossaryFindings).
    [[nodiscard]] std::vector<std::string> Findings(std::u16string_view text, std::u16string_view original) const;

private:
    Glossary m_glossary;
    CTermMatcher m_matcher;
};

} // namespace kavrin
