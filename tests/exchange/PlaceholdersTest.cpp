/*
 * Checks which printf directives are found in a text and when a text counts as a C format string.
 */
#include "Placeholders.h"

#include <gtest/gtest.h>

namespace kavrin::exchange {
namespace {

TEST(Placeholders, FindsPrintfDirectivesAsWritten)
{
    EXPECT_EQ(FindPlaceholders("%d of %5.2f, %-3lu %1$s %%, %*d %.*s").directives,
              (std::vector<std::string>{"%d", "%5.2f", "%-3lu", "%1$s", "%%", "%*d", "%.*s"}));
    // "%%" is found as a directive but takes no argument, so it is left out here.
    EXPECT_EQ(ArgumentPlaceholders("100%% %s"), (std::vector<std::string>{"%s"}));
}

TEST(Placeholders, MarksAFormatStringOnlyWhenEveryPercentStartsOne)
{
    for (const char* format : {"%d", "Size: %5.2f", "%%", "a %s b %i", "%lld", "50% off"}) // "% o" is a directive
        EXPECT_TRUE(IsCFormat(format)) << format;
    // One stray percent is enough to refuse a text, even beside a real "%d".
    for (const char* plain : {"", "no percent", "100%", "%)", "%d and 5%", "%n"})
        EXPECT_FALSE(IsCFormat(plain)) << plain;
}

} // namespace
} // namespace kavrin::exchange
