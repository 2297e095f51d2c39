/*
 * Tests how the strings of a table are matched by key with those of an original, and the states,
 * warnings and counts worked out from that. Small fixed tables pin single results first: matching,
 * repeated keys, the checks and the glossary. Then a view registered with a document follows
 * random edits and undos, and after each one its states are compared with a fresh assessment of
 * the same table. The last tests cover the grouping of equal original texts and the matching of
 * keys in both directions.
 */
#include "TranslationStates.h"

#include "ConsistencyCheck.h"
#include "KavrinStrEditDoc.h"
#include "RandomEdits.h"
#include "Records.h"
#include "StringKey.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

using namespace kavrin;
using kavrin::test::Rec;

namespace {

using S = TranslationState;

COriginalTable English()
{
    return COriginalTable(CStringTable({Rec(16, 1, "Sword"), Rec(16, 2, "You found %d golds."), Rec(16, 3, ""),
                                        Rec(16, 4, "Shield"), Rec(0xE901, 36, "Added one"),
                                        Rec(0xE901, 68, "Added two")}),
                          CodePage::Windows1252());
}

// Differs from English() in one way per case: @16:4 and @0xE901:68 are absent, @0xE901:100 is only
// here, @0xE901:36 keeps its English text, @16:2 loses its %d, and the last string repeats the
// pair @16:1.
CStringTable German()
{
    return CStringTable({Rec(16, 1, "Schwert"), Rec(16, 2, "Du hast Gold gefunden."), Rec(16, 3, ""),
                         Rec(0xE901, 36, "Added one"), Rec(0xE901, 100, "Mod  string"), Rec(16, 1, "Sword")});
}

TEST(TranslationStates, MatchEveryStringByKeyAndCountThem)
{
    const COriginalTable original = English();
    const CStringTable table = German();
    const CheckSettings settings;
    const std::optional<CTranslationStates> states =
        CTranslationStates::Assess({table, CodePage::Windows1252(), original, settings});
    ASSERT_TRUE(states);
    // The empty string at 2 equals its empty original and still counts as translated, while the
    // equal text at 3 makes that string untranslated.
    const std::vector<S> expected{S::translated, S::translated, S::translated, S::untranslated, S::onlyHere,
                                  S::onlyHere};
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(states->State(i), expected[i]) << i;
    EXPECT_EQ(states->OriginalOf(1), 1u);
    EXPECT_EQ(states->OriginalOf(3), 4u);
    // The second string with @16:1 is @16:1#2, which the original lacks.
    EXPECT_FALSE(states->OriginalOf(5));
    EXPECT_EQ(states->Warnings(1), FlagOf(Check::placeholders));
    // A string the original lacks gets the checks that need none.
    EXPECT_EQ(states->Warnings(4), FlagOf(Check::doubleSpace));
    EXPECT_EQ(states->Warnings(3), 0);
    EXPECT_EQ(states->Counts(), (TranslationCounts{6, 3, 1, 2, 2, 2}));

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(CTranslationStates::Assess({table, CodePage::Windows1252(), original, settings}, stopped.get_token()));
}

TEST(TranslationStates, AnUntranslatedStringIsNotChecked)
{
    const CheckSettings settings;
    EXPECT_EQ(AssessString("the the", CodePage::Windows1252(), "the the", CodePage::Windows1252(), settings).warnings, 0);
    EXPECT_EQ(FindingsOf(u"the the", std::u16string_view(u"the the"), settings).size(), 0u);
    // Without an original the repeated word is found, so the zeros above come from the equal texts
    // and not from a check that misses it.
    EXPECT_EQ(FindingsOf(u"the the", std::nullopt, settings).size(), 1u);
}

// The glossary check where a glossary is given: its flag among the others'
// its sentence among their findings; an untranslated string has none.
TEST(TranslationStates, TheGlossaryCheckRunsWhereTermsAreGiven)
{
    const CGlossaryTerms terms(Glossary{"en", "de", {{"Stormgate", "Sturmtor", ""}}});
    const CheckSettings settings;
    const CodePage page = CodePage::Windows1252();
    EXPECT_EQ(AssessString("Das Tor", page, "The Stormgate", page, settings, &terms).warnings, FlagOf(Check::glossary));
    EXPECT_EQ(AssessString("Das Sturmtor", page, "The Stormgate", page, settings, &terms).warnings, 0);
    EXPECT_EQ(AssessString("The Stormgate", page, "The Stormgate", page, settings, &terms).warnings, 0);
    EXPECT_EQ(AssessString("Das Tor", page, "The Stormgate", page, settings).warnings, 0);
    const std::vector<Finding> findings = FindingsOf(u"Das Tor", std::u16string_view(u"The Stormgate"), settings, &terms);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].check, Check::glossary);
    EXPECT_EQ(findings[0].message, "'Stormgate' should be 'Sturmtor' (glossary)");
    // With its flag masked out the check stays silent although the terms are passed, so it needs
    // both the flag and the terms.
    const CheckSettings without{static_cast<CheckFlags>(ALL_CHECKS & ~FlagOf(Check::glossary))};
    EXPECT_TRUE(FindingsOf(u"Das Tor", std::u16string_view(u"The Stormgate"), without, &terms).empty());
}

// Follows the document's edits as the editor's states do.
class FollowingStates : public CTableView {
public:
    // Keeps references to both arguments, so the document and the original must outlive this view;
    // the destructor still calls the document to remove itself.
    FollowingStates(CKavrinStrEditDoc& doc, const COriginalTable& original) : m_doc(doc), m_original(original)
    {
        m_doc.AddView(this);
        // Assessed in the body because Input() reads m_doc and m_original, which are declared
        // after m_states and so are not yet bound while m_states is initialised.
        m_states = *CTranslationStates::Assess(Input());
    }
    ~FollowingStates() override { m_doc.RemoveView(this); }
    void OnUpdate(CView*, UpdateHint) override {}
    void OnTableChanged(const TableChanges& changes) override
    {
        const std::vector<std::size_t> changed = m_states.Follow(Input(), changes.changes);
        EXPECT_TRUE(std::is_sorted(changed.begin(), changed.end()));
    }
    [[nodiscard]] TranslationInput Input() const { return {m_doc.Table(), m_doc.GetCodePage(), m_original, m_settings}; }

    CheckSettings m_settings;
    CTranslationStates m_states;

private:
    CKavrinStrEditDoc& m_doc;
    const COriginalTable& m_original;
};

// A failed ASSERT leaves only this function, so a caller that loops has to look at
// HasFatalFailure() itself to stop at the first difference.
void ExpectSame(const CTranslationStates& followed, const CTranslationStates& fresh)
{
    ASSERT_EQ(followed.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        ASSERT_EQ(followed.State(i), fresh.State(i)) << "at " << i;
        ASSERT_EQ(followed.Warnings(i), fresh.Warnings(i)) << "at " << i;
        ASSERT_EQ(followed.OriginalOf(i), fresh.OriginalOf(i)) << "at " << i;
    }
    EXPECT_EQ(followed.Counts(), fresh.Counts());
}

class FollowedEdits : public ::testing::TestWithParam<std::uint32_t> {};

// Whatever the edits and their undos do, texts, strings that come and go,
// renumbered keys, the states followed are those worked out afresh.
TEST_P(FollowedEdits, KeepTheStatesOfAFreshAssessment)
{
    std::vector<StringRecord> records;
    for (std::uint16_t i = 0; i < 30; ++i)
        records.push_back(Rec(16, i, i % 3 == 0 ? "the the" : "text " + std::to_string(i)));
    for (std::uint16_t i = 0; i < 40; ++i)
        records.push_back(Rec(0xE901, static_cast<std::uint16_t>(36 + 32 * i), "added %d " + std::to_string(i)));
    // The original takes the texts before the loop below changes the records, so each even
    // position ends up differing from its original and each odd one stays equal.
    const COriginalTable original(CStringTable(records), CodePage::Windows1252());
    for (std::size_t i = 0; i < records.size(); i += 2)
        SetRecordText(records[i], "Text " + std::to_string(i));
    records.push_back(records[3]); // a repeat of a pair
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(records));
    FollowingStates states(doc, original);
    // The strings of "the the" translated otherwise than each other are
    // flagged as kavrinstr lint flags them, and stay so through the edits.
    const std::vector<StringFinding> linted =
        FindInconsistencies(doc.Table(), doc.GetCodePage(), CStringKeys(doc.Table()), original.Table(),
                            original.Page(), CStringKeys(doc.Table()).MatchIn(original.Keys()));
    // Ten of the first records hold "the the", at 0, 3, 6 and so on up to 27. The even ones, 0, 6,
    // 12, 18 and 24, were given five different texts, hence five findings.
    ASSERT_EQ(linted.size(), 5u);
    for (std::size_t i = 0; i < states.m_states.size(); ++i)
        EXPECT_EQ((states.m_states.Warnings(i) & FlagOf(Check::consistency)) != 0,
                  std::any_of(linted.begin(), linted.end(), [i](const StringFinding& f) { return f.position == i; }))
            << "at " << i;

    std::mt19937 random(GetParam());
    std::vector<TableEdit> inverses;
    for (int step = 0; step < 120; ++step) {
        // About one step in four undoes the latest edit still standing. Each inverse fits the
        // table as it was right after its edit, so they are taken from the back. What this Apply
        // returns is dropped, so an undone edit is not redone.
        if (!inverses.empty() && random() % 4 == 0) {
            doc.Apply(std::move(inverses.back()));
            inverses.pop_back();
        } else {
            PlannedEdit planned = test::RandomEdit(doc.Table(), random);
            if (!planned)
                continue;
            inverses.push_back(doc.Apply(planned.TakeEdit()));
        }
        ExpectSame(states.m_states, *CTranslationStates::Assess(states.Input()));
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FollowedEdits, ::testing::Values(1u, 2u, 3u, 4u));

// The groups of strings with one original text, on a table large enough to
// be grouped in parts on threads, with enough distinct texts that some of
// their hashes meet: each string's group is exactly the strings with its
// text, ascending; an empty text has none.
TEST(OriginalTable, GroupsEveryStringWithTheStringsOfItsText)
{
    std::vector<StringRecord> records;
    std::mt19937 random(7);
    // About a tenth of the texts are empty, three tenths are spread over 50 shared ones, some
    // 1,800 strings each, and the rest are unique. The fixed seed gives the same table on each
    // run.
    for (std::uint32_t i = 0; i < 300000; ++i) {
        const std::uint32_t pick = random() % 10;
        const std::string text = pick == 0   ? std::string()
                                 : pick < 4 ? "shared " + std::to_string(random() % 50)
                                            : "own " + std::to_string(i);
        // 60000 indexes per array keep the index within 16 bits and each pair unique: record 60000
        // becomes @17:0, and the last array is 20.
        records.push_back(Rec(static_cast<std::uint16_t>(16 + i / 60000), static_cast<std::uint16_t>(i % 60000), text));
    }
    const COriginalTable original(CStringTable(records), CodePage::Windows1252());
    std::map<std::string, std::vector<std::uint32_t>> expected;
    for (std::uint32_t i = 0; i < records.size(); ++i)
        expected[std::string(TextOf(records[i]))].push_back(i);
    for (std::uint32_t i = 0; i < records.size(); ++i) {
        const std::span<const std::uint32_t> same = original.SameText(i);
        const std::string text(TextOf(records[i]));
        if (text.empty()) {
            ASSERT_TRUE(same.empty()) << "at " << i;
            continue;
        }
        const std::vector<std::uint32_t>& members = expected[text];
        // With both ends given for both ranges, std::equal also fails when the lengths differ.
        ASSERT_TRUE(std::equal(same.begin(), same.end(), members.begin(), members.end())) << "at " << i;
    }
}

TEST(StringKeys, MatchTheNthHolderOfAPairWithTheNthThere)
{
    const CStringTable here({Rec(1, 1), Rec(2, 2), Rec(1, 1), Rec(1, 1), Rec(3, 3)});
    const CStringTable there({Rec(3, 3), Rec(1, 1), Rec(1, 1), Rec(4, 4)});
    const std::vector<std::uint32_t> none(1, CStringKeys::NO_MATCH);
    // The pair (1, 1) stands at 0, 2 and 3 in here and at 1 and 2 in there. So 0 goes to 1, 2 goes
    // to 2, and the third holder finds nothing; (3, 3) at 4 goes to 0.
    EXPECT_EQ(CStringKeys(here).MatchIn(CStringKeys(there)),
              (std::vector<std::uint32_t>{1, none[0], 2, none[0], 0}));
    EXPECT_EQ(CStringKeys(there).MatchIn(CStringKeys(here)), (std::vector<std::uint32_t>{4, 0, 2, none[0]}));
}

} // namespace
