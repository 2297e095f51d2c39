// A message made without Qt: its English text with the arguments in their places.
#include "Message.h"

#include <gtest/gtest.h>

using kavrin::CMessage;

namespace {

// One row of the table. The name becomes the last part of the test's name, so it has to be unique
// and made of letters, digits and underscores, as GoogleTest asks.
struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
};

// Markers count from 1 and are filled in one pass. Replacing them one after another would turn "%1
// and %2" with "%2" and "x" into "x and x". A marker takes two digits where it can, so "%10" is
// the tenth argument, not the first with a 0 behind it.
const Case kCases[] = {
    {"NoArguments", "There is no text to replace.", {}, "There is no text to replace."},
    {"InTheirPlaces", "At %1: %2 strings.", {"5", "3"}, "At 5: 3 strings."},
    {"InAnotherOrder", "%2 before %1", {"a", "b"}, "b before a"},
    {"AnArgumentHoldingAMarkerStaysAsItIs", "%1 and %2", {"%2", "x"}, "%2 and x"},
    {"AMarkerBeyondTheArgumentsStays", "%1 %3", {"a"}, "a %3"},
    {"APercentBeforeAnythingElseStays", "100% of %1%", {"it"}, "100% of it%"},
    {"TwoDigits", "%10 %1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten 1"},
};

class MessageFill : public testing::TestWithParam<Case> {};

TEST_P(MessageFill, PutsEachArgumentInItsPlace)
{
    const Case& c = GetParam();
    // The static fill and a whole message have to agree.
    EXPECT_EQ(CMessage::FillArguments(c.text, c.arguments), c.filled);
    EXPECT_EQ(CMessage("Context", c.text, c.arguments).Text(), c.filled);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageFill, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(Message, AFinishedSentenceHasNoContext)
{
    const CMessage sentence("Cannot read it.");
    EXPECT_STREQ(sentence.Context(), "");
    EXPECT_EQ(sentence.Text(), "Cannot read it.");
    EXPECT_TRUE(CMessage().Empty());
}

} // namespace
