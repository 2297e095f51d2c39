/*
 * Checks, row by row, which state a text gets when it is set against an original, each side being
 * bytes in a code page of its own. The rows feed one parameterized test, which looks up both code
 * pages by number and compares the result with the state the row expects.
 */
#include "TranslationState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kavrin;

namespace {

struct StateCase {
    const char* name;
    std::string text;
    int page;
    // No value means the original has no such string, while an empty string is an original that
    // exists and is empty; the rows expect onlyHere for the first and translated for the second.
    std::optional<std::string> original;
    int originalPage;
    TranslationState state;
};

class StateAgainstTheOriginal : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateAgainstTheOriginal, ComparesTheCharactersOfEachFilesCodePage)
{
    const StateCase& c = GetParam();
    const std::optional<std::string_view> original =
        c.original ? std::optional<std::string_view>(*c.original) : std::nullopt;
    // Both lookups are dereferenced at once, so a row may only use numbers that FromNumber can
    // resolve.
    EXPECT_EQ(StateAgainstOriginal(c.text, *CodePage::FromNumber(c.page), original, *CodePage::FromNumber(c.originalPage)),
              c.state);
}

using S = TranslationState;
INSTANTIATE_TEST_SUITE_P(
    Cases, StateAgainstTheOriginal,
    ::testing::Values(
        StateCase{"SameText", "Sword", 1252, "Sword", 1252, S::untranslated},
        StateCase{"OtherText", "Schwert", 1252, "Sword", 1252, S::translated},
        StateCase{"NoSuchKey", "Sword", 1252, std::nullopt, 1252, S::onlyHere},
        StateCase{"EmptyOriginalHasNothingToTranslate", "", 1252, "", 1252, S::translated},
        StateCase{"EmptyTranslationOfAText", "", 1252, "Sword", 1252, S::translated},
        // "Ж" is 0xC6 in Windows-1251 and Æ is 0xC6 in Windows-1252: the same
        // byte, other characters.
        StateCase{"SameByteOtherCharacter", "\xC6", 1251, "\xC6", 1252, S::translated},
        // "é" is 0xE9 in both Windows-1250 and Windows-1252.
        StateCase{"SameCharacterInTwoCodePages", "caf\xE9", 1250, "caf\xE9", 1252, S::untranslated},
        StateCase{"LineBreaksCount", "two\r\nlines", 1252, "two lines", 1252, S::translated}),
    [](const ::testing::TestParamInfo<StateCase>& row) { return std::string(row.param.name); });

} // namespace
