#include "CodePageGuess.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kavrin;

namespace {

// Lines of a game translated into one language, as a translator writes them.
struct Translation {
    const char* name;
    int codePage;                   // the code page the translation is stored in
    std::vector<const char*> utf8;  // its lines
    std::optional<int> guessed;     // what the guess must say
};

const std::vector<const char*> russian = {
    "Добро пожаловать в город. Здесь вы найдёте кузнеца, торговца и старого отшельника.",
    "У вас недостаточно золота. Возвращайтесь, когда заработаете больше.",
    "Сохранить игру",
    "Загрузить игру",
    "Настройки звука и изображения",
    "Капитан ждёт вас у северных ворот крепости.",
    "Вы нашли старый ключ. Может быть, он откроет дверь в подвале?",
    "Мост разрушен, поэтому придётся искать другую дорогу через лес.",
    "Паромщик говорит, что река слишком быстрая после дождя.",
    "Выйти из игры без сохранения?",
};

const std::vector<const char*> polish = {
    "Witaj w mieście. Znajdziesz tu kowala, kupca i starego pustelnika.",
    "Masz za mało złota. Wróć, kiedy zarobisz więcej.",
    "Zapisz grę",
    "Wczytaj grę",
    "Ustawienia dźwięku i obrazu",
    "Kapitan czeka na ciebie przy północnej bramie twierdzy.",
    "Znalazłeś stary klucz. Może otworzy drzwi do piwnicy?",
    "Most jest zniszczony, więc musisz poszukać innej drogi przez las.",
    "Przewoźnik mówi, że po deszczu rzeka płynie zbyt szybko.",
    "Czy chcesz wyjść z gry bez zapisywania?",
};

const std::vector<const char*> greek = {
    "Καλώς ήρθες στην πόλη. Εδώ θα βρεις τον σιδερά, τον έμπορο και τον γέρο ερημίτη.",
    "Δεν έχεις αρκετό χρυσό. Γύρνα όταν θα έχεις κερδίσει περισσότερα.",
    "Αποθήκευση παιχνιδιού",
    "Φόρτωση παιχνιδιού",
    "Ρυθμίσεις ήχου και εικόνας",
    "Ο καπετάνιος σε περιμένει στη βόρεια πύλη του φρουρίου.",
    "Βρήκες ένα παλιό κλειδί. Ίσως ανοίγει την πόρτα του υπογείου;",
    "Η γέφυρα είναι γκρεμισμένη, οπότε πρέπει να βρεις άλλο δρόμο μέσα από το δάσος.",
    "Ο βαρκάρης λέει ότι το ποτάμι είναι πολύ γρήγορο μετά τη βροχή.",
    "Έξοδος από το παιχνίδι χωρίς αποθήκευση;",
};

// The game's own lines: most of a translated file is still English.
const std::vector<const char*> english = {
    "Gold: %d", "Level %d reached!", "Press %s to continue", "Data\\Sounds\\door_open.wav",
    "Textures\\UI\\button_%s.tga", "Health %d/%d", "You found %s.", "Options", "Quit",
    "The smith is waiting for you at the northern gate.",
};

// A table as a translated file holds it: the translated lines stored in the
// code page, in between many of the game's own lines.
std::vector<StringRecord> TableOf(const Translation& translation)
{
    const CodePage page = *CodePage::FromNumber(translation.codePage);
    std::vector<StringRecord> records;
    std::uint16_t index = 0;
    for (int round = 0; round < 20; ++round)
        for (const char* line : english)
            records.push_back(MakeRecord(0x0100, index++, line));
    for (const char* line : translation.utf8) {
        const EncodeResult encoded = page.EncodeUtf8(line);
        EXPECT_TRUE(encoded.ok()) << encoded.error;
        records.push_back(MakeRecord(0x0100, index++, encoded.bytes));
        for (const char* game : english)
            records.push_back(MakeRecord(0x0100, index++, game));
    }
    return records;
}

} // namespace

class CodePageGuessOf : public testing::TestWithParam<Translation> {};

TEST_P(CodePageGuessOf, ATranslatedTable)
{
    const std::optional<CodePage> guess = GuessCodePage(TableOf(GetParam()));
    if (GetParam().guessed) {
        ASSERT_TRUE(guess);
        EXPECT_EQ(guess->Number(), *GetParam().guessed) << guess->Name();
    } else {
        EXPECT_FALSE(guess) << guess->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CodePageGuessOf,
                         testing::Values(Translation{"Russian", 1251, russian, 1251},
                                         Translation{"Polish", 1250, polish, 1250},
                                         Translation{"Greek", 1253, greek, 1253},
                                         Translation{"EnglishOnly", 1252, {}, std::nullopt}),
                         [](const testing::TestParamInfo<Translation>& row) { return std::string(row.param.name); });

// Only texts that read wrong where they are shown have a code page offered:
// typographic quotes and dashes, or French accents, read right in
// Windows-1252 whatever the detector makes of them.
struct Suggestion {
    const char* name;
    int codePage;                  // the code page the texts are stored in
    std::vector<const char*> utf8; // the translated lines
    int shownIn;                   // the code page they are shown in
    std::optional<int> offered;
};

class CodePageSuggestion : public testing::TestWithParam<Suggestion> {};

TEST_P(CodePageSuggestion, OnlyWhereTheTextsReadWrong)
{
    const Suggestion& c = GetParam();
    const std::optional<CodePage> offered =
        SuggestCodePage(TableOf({c.name, c.codePage, c.utf8, std::nullopt}), *CodePage::FromNumber(c.shownIn));
    if (c.offered) {
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->Number(), *c.offered);
    } else {
        EXPECT_FALSE(offered) << offered->Name();
    }
}

const std::vector<const char*> typography = {"\xE2\x80\x94\xE2\x80\x9C" "edited\xE2\x80\x9D"};
const std::vector<const char*> cafe = {"Caf\xC3\xA9 au lait"};

INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageSuggestion,
    testing::Values(Suggestion{"RussianShownAsWestern", 1251, russian, 1252, 1251},
                    Suggestion{"PolishShownAsWestern", 1250, polish, 1252, 1250},
                    Suggestion{"GreekShownAsWestern", 1253, greek, 1252, 1253},
                    Suggestion{"RussianShownRight", 1251, russian, 1251, std::nullopt},
                    Suggestion{"TypographicQuotesAndADash", 1252, typography, 1252, std::nullopt},
                    Suggestion{"FrenchAccents", 1252, cafe, 1252, std::nullopt}),
    [](const testing::TestParamInfo<Suggestion>& row) { return std::string(row.param.name); });

// The words that read wrong, one rule a row.
TEST(CodePageGuess, OddWordsAreThoseNoTextWouldHold)
{
    const CodePage western = CodePage::Windows1252();
    const std::pair<const char*, std::size_t> cases[] = {
        {"Caf\xE9 au lait, don\x92t, l\xB7l", 0},  // accents, an apostrophe, a middle dot
        {"z\xB3ota", 1},                             // a superscript between letters: "złota" in 1250
        {"d\x9Fwi\xEAku", 1},                       // a capital after a small letter: "dźwięku"
        {"\xC4\xEE\xE1\xF0\xEE", 1},              // no plain Latin letter at all: "Добро" in 1251
        {"a\x81" "b", 1},                            // a byte Windows-1252 leaves undefined
    };
    for (const auto& [text, odd] : cases) {
        const std::string_view texts[] = {text};
        EXPECT_EQ(CountOddWords(texts, western), odd) << text;
    }
    const std::string_view mixed[] = {"Caf\xE9"}; // é read in Windows-1251 is Cyrillic й
    EXPECT_EQ(CountOddWords(mixed, *CodePage::FromNumber(1251)), 1u);
}

TEST(CodePageGuess, UnicodeTextsAreNoCodePageOfOurs)
{
    std::vector<StringRecord> records;
    std::uint16_t index = 0;
    for (const char* line : russian)
        records.push_back(MakeRecord(0x0100, index++, line)); // UTF-8 as it is
    EXPECT_FALSE(GuessCodePage(records));
}

TEST(CodePageGuess, DetectorNamesAreMappedToOurCodePages)
{
    const std::pair<const char*, int> mapped[] = {
        {"WINDOWS-1250", 1250}, {"WINDOWS-1251", 1251}, {"windows-1252", 1252}, {"WINDOWS-1258", 1258},
        {"ISO-8859-2", 1250},   {"ISO-8859-7", 1253},   {"ISO-8859-8", 1255},   {"ISO-8859-9", 1254},
        {"ISO-8859-13", 1257},
    };
    for (const auto& [name, number] : mapped) {
        const std::optional<CodePage> page = CodePageForCharset(name);
        ASSERT_TRUE(page) << name;
        EXPECT_EQ(page->Number(), number) << name;
    }
    for (const char* name : {"", "ASCII", "UTF-8", "ISO-8859-1", "ISO-8859-5", "KOI8-R", "IBM866", "SHIFT_JIS",
                             "WINDOWS-874", "1251"})
        EXPECT_FALSE(CodePageForCharset(name)) << name;
}
