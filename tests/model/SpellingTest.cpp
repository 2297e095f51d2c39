/*
 * Tests spell checking in two layers. The first tests are pure functions on literals: which spans
 * of a text count as words, which installed dictionary a language tag gets, and which package name
 * a message gives. The last drives a real speller through check, suggest, ignore and add, and is
 * skipped where the en_US dictionary is not installed. Its steps build on each other, since
 * ignoring and adding change what later checks answer.
 */
#include "Spelling.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace kavrin;

namespace {

std::vector<std::u16string> Words(std::u16string_view text)
{
    // Spans are offsets into the text passed in, so each is cut from that same text; a wrong start
    // or length shows up as a wrong word.
    std::vector<std::u16string> words;
    for (const WordSpan& word : SpellableWords(text))
        words.emplace_back(text.substr(word.start, word.length));
    return words;
}

} // namespace

// What a game text holds besides words is never looked at.
TEST(Spelling, OnlyTheWordsOfTheLanguageAreLookedAt)
{
    // A token with a digit or underscore in it is dropped whole, not trimmed to its letters:
    // "2nd", "x64" and "item_id" yield nothing. Apostrophes stay inside a word but not around it,
    // and a hyphen splits.
    const std::pair<std::u16string_view, std::vector<std::u16string>> cases[] = {
        {u"You found %d golds", {u"You", u"found", u"golds"}},
        {u"Take %1$s or %s%%, %1 and {0} or {1:N2}", {u"Take", u"or", u"and", u"or"}},
        {u"<b>Bold</b> <color=#ff0000>red</color>", {u"Bold", u"red"}},
        {u"Play Data\\Sounds\\door.wav now, or sfx/hit_02.ogg", {u"Play", u"now", u"or"}},
        {u"Level 12: 2nd try, x64 and item_id", {u"Level", u"try", u"and"}},
        {u"don't l\u2019homme 'quoted'", {u"don't", u"l\u2019homme", u"quoted"}},
        {u"well-known \u0451\u043B\u043A\u0430 Stra\u00DFe", {u"well", u"known", u"\u0451\u043B\u043A\u0430", u"Stra\u00DFe"}},
        {u"", {}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(Words(text), words);
}

TEST(Spelling, TheBestDictionaryIsTheTagsElseTheLanguagesOwn)
{
    // The order of this list matters to the cases: de_AT stands before de_DE and en_AU before
    // en_US, so taking the first match for "de" or "en" would fail. "sv" gets sv_FI because no
    // other Swedish one is listed.
    const std::vector<std::string> installed{"de_AT", "de_DE", "en_AU", "en_GB", "en_US", "pl_PL", "pt_BR", "ru_RU", "sv_FI"};
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de_DE"},  {"de-AT", "de_AT"}, {"de-CH", "de_DE"}, {"en", "en_US"}, {"en-GB", "en_GB"},
        {"pt-BR", "pt_BR"}, {"pt", "pt_BR"},  {"ru", "ru_RU"},    {"sv", "sv_FI"}, {"sr-Latn-RS", ""},
        {"fr", ""},
    };
    for (const auto& [tag, dictionary] : cases)
        EXPECT_EQ(BestDictionary(tag, installed).value_or(""), dictionary) << tag;
    EXPECT_EQ(BestDictionary("de", {}), std::nullopt);
}

TEST(Spelling, TheMessageNamesTheDebianPackage)
{
    const std::pair<const char*, const char*> cases[] = {{"de", "hunspell-de-de"}, {"en", "hunspell-en-us"},
                                                         {"ru", "hunspell-ru"},    {"pl", "hunspell-pl"},
                                                         {"pt-BR", "hunspell-pt-br"}, {"fr", "hunspell-fr"}};
    for (const auto& [tag, package] : cases)
        EXPECT_EQ(DictionaryPackage(tag), package) << tag;
}

// Through Enchant, with hunspell-en-us: the dictionary's verdicts and
// suggestions, and a word added lands in the user's own word list, where a
// handle opened afterwards knows it.
TEST(Spelling, EnchantChecksSuggestsAndKeepsTheUsersWords)
{
    const std::vector<std::string> installed = CSpeller::InstalledDictionaries();
    if (std::find(installed.begin(), installed.end(), "en_US") == installed.end())
        GTEST_SKIP() << "hunspell-en-us is not installed";
    std::unique_ptr<CSpeller> speller = CSpeller::Open("en_US");
    ASSERT_TRUE(speller);
    // "The " takes four characters, so "swrod" is the span {4, 5}. The misspelt "swrd" goes
    // unreported because it is part of a path.
    EXPECT_EQ(speller->Misspelled(u"The swrod of %s is <i>sharp</i>, see Data\\swrd.dds"),
              (std::vector<WordSpan>{{4, 5}}));
    const std::vector<std::u16string> suggestions = speller->Suggest(u"swrod", 8);
    EXPECT_LE(suggestions.size(), 8u);
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), u"sword"), suggestions.end());
    EXPECT_FALSE(CSpeller::Open("xx_XX"));

    // Ignoring holds for this handle only: the one opened two lines below still rejects the word.
    speller->Ignore(u"swrod");
    EXPECT_TRUE(speller->Check(u"swrod"));
    EXPECT_FALSE(CSpeller::Open("en_US")->Check(u"swrod"));

    // A word no run before added to the shared word list: letters of this
    // moment and this process.
    std::string word = "Kavrinqz";
    // Writes the number in base 26, lowest digit first, with a to z as digits: 27 would give "bb".
    for (auto n = static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                  (static_cast<unsigned long long>(getpid()) << 40);
         n > 0; n /= 26)
        word.push_back(static_cast<char>('a' + n % 26));
    const std::u16string word16(word.begin(), word.end());
    EXPECT_FALSE(speller->Check(word16));
    speller->AddToPersonal(word16);
    EXPECT_TRUE(speller->Check(word16));
    EXPECT_TRUE(CSpeller::Open("en_US")->Check(word16));
    // Without this variable the path below could not be built, so the test stops here.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(config);
    EXPECT_NE(test::ReadBytes(std::filesystem::path(config) / "enchant" / "en_US.dic").find(word + "\n"),
              std::string::npos);
}
