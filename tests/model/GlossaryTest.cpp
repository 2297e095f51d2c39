/*
 * Tests finding glossary terms in a text and reporting terms whose translation is missing. Both
 * tests build a matcher from the terms of one shared glossary, and a match refers to its term by
 * index, so reordering those terms changes the expected values.
 */
#include "Glossary.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

const Glossary GAME{"en", "de",
                    {{"Stormgate", "Sturmtor", "the northern gate"},
                     {"gate", "Tor", ""},
                     {"Captain Orsa", "Hauptfrau Orsa", ""},
                     {"\u00C9lite", "Elite", ""},
                     {"\u0417\u043E\u043B\u043E\u0442\u043E", "Gold", ""}}};

std::vector<std::u16string> Found(std::u16string_view text)
{
    const CTermMatcher matcher(GAME.terms);
    std::vector<std::u16string> found;
    // The term's index is written as one digit, so u'0' + 2 gives "captain orsa=2"; this works for
    // indexes 0 to 9.
    for (const TermMatch& match : matcher.Find(text))
        found.push_back(std::u16string(text.substr(match.start, match.length)) + u"=" + std::u16string(1, u'0' + match.term));
    return found;
}

} // namespace

// Whole words, in any case, many terms in one pass, one inside another too.
TEST(Glossary, TermsAreFoundWholeWordAndInAnyCase)
{
    // "gates", "Stormgates" and "gatekeeper" hold a term only as part of a longer word, so the
    // second row yields "gate" alone.
    const std::pair<std::u16string_view, std::vector<std::u16string>> cases[] = {
        {u"Go to the STORMGATE, captain orsa!", {u"STORMGATE=0", u"captain orsa=2"}},
        {u"The gate and the gates, Stormgates, gatekeeper", {u"gate=1"}},
        {u"Open the Stormgate gate.", {u"Stormgate=0", u"gate=1"}},
        {u"\u00E9lite guards, \u0437\u043E\u043B\u043E\u0442\u043E", {u"\u00E9lite=3", u"\u0437\u043E\u043B\u043E\u0442\u043E=4"}},
        {u"", {}},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(Found(text), found);
}

TEST(Glossary, TheCheckNamesEachTermWhoseTranslationIsMissing)
{
    const CTermMatcher matcher(GAME.terms);
    EXPECT_EQ(GlossaryFindings(GAME, matcher, u"Geh zum Nordtor.", u"Go to the Stormgate."),
              (std::vector<std::string>{"'Stormgate' should be 'Sturmtor' (glossary)"}));
    // Case does not matter in the translation either: STURMTOR satisfies Sturmtor.
    EXPECT_EQ(GlossaryFindings(GAME, matcher, u"Geh zum STURMTOR, Tor auf.", u"Go to the Stormgate, open the gate."),
              std::vector<std::string>());
    // "Sturmtore" is a longer word and does not count as "Sturmtor"; two mentions in the source
    // text still give one finding.
    EXPECT_EQ(GlossaryFindings(GAME, matcher, u"Sturmtore", u"Stormgate and stormgate"),
              (std::vector<std::string>{"'Stormgate' should be 'Sturmtor' (glossary)"}));
}
