/*
 * Tests the normal form of language tags and the languages derived from a code page. A refused tag
 * gives nullopt, and the pair for a file is English plus the code page's own language or a given
 * fallback.
 */
#include "Languages.h"

#include <gtest/gtest.h>

using namespace kavrin;

TEST(Languages, TagsAreWrittenAsBcp47WritesThem)
{
    // Case depends on a subtag's role: LATN becomes Latn, br becomes BR, but what follows x stays
    // lower case. An underscore becomes a hyphen.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en"},           {"DE", "de"},           {"pt-br", "pt-BR"},   {"pt_BR", "pt-BR"},
        {"zh-hant-tw", "zh-Hant-TW"}, {"es-419", "es-419"}, {"sr-LATN", "sr-Latn"}, {"de-CH-1996", "de-CH-1996"},
        {"en-x-Kavrin", "en-x-kavrin"}, {"fil", "fil"},
    };
    for (const auto& [given, normal] : cases)
        EXPECT_EQ(NormalLanguageTag(given), normal) << given;
    for (const char* bad : {"", "e", "1en", "en-", "-en", "en--US", "en US", "de-DE\n", "de1-DE", "\xC3\xA9n",
                            "de;DROP", "en-abcdefghi"})
        EXPECT_EQ(NormalLanguageTag(bad), std::nullopt) << bad;
    EXPECT_EQ(NormalLanguageTag(std::string(65, 'a').replace(2, 1, "-")), std::nullopt);
}

// A code page made for one language names it; one that many languages share
// leaves the translation's language to be given.
TEST(Languages, TheCodePageNamesTheTargetWhereItIsMadeForOneLanguage)
{
    const std::pair<int, const char*> cases[] = {{1250, ""},   {1251, "ru"}, {1252, ""},   {1253, "el"}, {1254, "tr"},
                                                 {1255, "he"}, {1256, "ar"}, {1257, ""},   {1258, "vi"}};
    // A code page added to the list fails here until it has a row.
    ASSERT_EQ(std::size(cases), CodePage::All().size());
    for (const auto& [number, language] : cases) {
        const CodePage page = *CodePage::FromNumber(number);
        EXPECT_EQ(LanguageOfCodePage(page).value_or(""), std::string_view(language)) << number;
        EXPECT_EQ(DefaultLanguages(page), (FileLanguages{"en", language})) << number;
        // The fallback counts only where the code page names no language: with "de", 1250 gives
        // "de" but 1251 keeps "ru".
        const std::string otherwise = *language ? language : "de";
        EXPECT_EQ(DefaultLanguages(page, "de"), (FileLanguages{"en", otherwise})) << number;
    }
}
