/*
 * Checks how format markers are picked out of a text: printf directives alone, those that take an
 * argument, and the wider set with numbered and braced markers.
 */
#include "Placeholders.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

TEST(Placeholders, FindsPrintfDirectivesAsWritten)
{
    EXPECT_EQ(FindPlaceholders("%d of %5.2f, %-3lu %1$s %%, %*d %.*s").directives,
              (std::vector<std::string>{"%d", "%5.2f", "%-3lu", "%1$s", "%%", "%*d", "%.*s"}));
    // "%%" is a directive but takes no argument, so it is left out here.
    EXPECT_EQ(ArgumentPlaceholders("100%% %s"), (std::vector<std::string>{"%s"}));
}

TEST(Placeholders, MarksAFormatStringOnlyWhenEveryPercentStartsOne)
{
    for (const char* format : {"%d", "Size: %5.2f", "%%", "a %s b %i", "%lld", "50% off"}) // "% o" is a directive
        EXPECT_TRUE(IsCFormat(format)) << format;
    // A text without any percent sign is plain too, and one stray percent spoils a text that also
    // holds a real directive.
    for (const char* plain : {"", "no percent", "100%", "%)", "%d and 5%", "%n"})
        EXPECT_FALSE(IsCFormat(plain)) << plain;
}

TEST(Placeholders, FormatMarkersAreTheDirectivesAndTheOtherFormattersMarkers)
{
    EXPECT_EQ(FormatMarkers(u"%d of %5.2f, %1$s %% %1 and %12, {0} {1:N2} {2,-8}"),
              (std::vector<std::u16string>{u"%d", u"%5.2f", u"%1$s", u"%%", u"%1", u"%12", u"{0}", u"{1:N2}",
                                           u"{2,-8}"}));
    // A lone % and braces around words are text.
    EXPECT_EQ(FormatMarkers(u"100% {name} {} {3 %"), std::vector<std::u16string>{});
}

} // namespace
} // namespace kavrin
