/*
 * Builds string tables of any size from made-up texts, with the same records for the same shape
 * and seed. One random generator is shared by reference between the text maker and the record
 * builder, so each draw shifts all that follow: adding, dropping or reordering a draw changes the
 * rest of the table. The game strings are written first, in blocks around two stretches of the
 * 0x2400 group, and the added strings come last. Texts are put together directly as Windows-1252
 * bytes from word lists encoded once.
 */
#include "SampleTable.h"

#include "CodePage.h"
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace kavrin {

namespace {

// SplitMix64: tiny, fast, and the same numbers everywhere, unlike the
// standard library's distributions.
class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : m_state(seed) {}
    // The state moves on by a fixed odd step and a mixed copy of it is returned. The sums and
    // products are meant to wrap at 64 bits, and a seed of zero works like any other.
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to bound - 1 (bound > 0).
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }
    // True in percent cases out of a hundred.
    bool Chance(unsigned percent) { return Below(100) < percent; }
    // The list must not be empty, since Below would then divide by zero.
    template <typename List> const auto& Pick(const List& list) { return list[Below(std::size(list))]; }

private:
    std::uint64_t m_state;
};

// The 0x2400 group counts in steps of 32, as strings appended to it do.
constexpr std::uint16_t groupIndexStep = STRING_INDEX_STEP;
constexpr std::uint16_t groupFirstIndex = 4;
// Far above the end of the first run, so that the two stretches of 0x2400 strings cannot share a
// String Index.
constexpr std::uint16_t laterStretchFirstIndex = 60000;
constexpr std::size_t laterStretchLength = 5;
// At the full length the last index is 4 + 1499 * 32 = 47972, which also stays below the later
// stretch at 60000.
constexpr std::size_t maxGroupRun = 1500; // keeps the run's indexes far below 65500
constexpr std::size_t meanBlockSize = 24;
// From 24 * 4000 = 96000 strings in one call the number of blocks stays the same and the blocks
// grow instead.
constexpr std::size_t maxBlocks = 4000;

// Words in UTF-8 here, stored as code-page bytes.
constexpr std::array nouns = {
    "sword", "shield", "potion", "scroll", "key", "lantern", "map", "ring", "amulet", "helm",
    "bow", "arrow", "coin", "gate", "tower", "bridge", "river", "forest", "cave", "castle",
    "café", "château", "fjörd", "straße", "schlüssel", "señor", "garçon", "crème", "über-helm", "smörgåsbord",
};
constexpr std::array adjectives = {
    "rusty", "ancient", "broken", "gleaming", "cursed", "blessed", "heavy", "small", "golden",
    "silver", "hidden", "forgotten", "naïve", "größte", "élite", "déjà-vu", "façade", "öde",
};
constexpr std::array verbs = {
    "find", "bring", "open", "guard", "follow", "trust", "defend", "repair", "sell", "remember",
};
constexpr std::array people = {
    "the smith", "Captain Orsa", "the old hermit", "Señora Ibáñez", "Jürgen", "Zoë", "the ferryman", "Renée",
};
constexpr std::array labels = {
    "Gold: %d", "Level %d reached!", "Press %s to continue", "Price: %d €", "Weight: %d.%d kg",
    "Save game", "Load game", "Options", "Quit", "Größe: %d", "Détails…", "« Back", "Next »",
    "Health %d/%d", "You found %s.", "Not enough gold – come back later.",
};
// No name after a backslash may begin with a small n, or the assertion in TextMaker::Text fails.
constexpr std::array paths = {
    "Data\\Sounds\\door_open.wav", "Data\\Maps\\Ostwald.map", "C:\\Kavrin\\Saves\\slot%d.sav",
    "Textures\\UI\\button_%s.tga", "Music\\Théme_01.ogg", "..\\Mods\\local\\",
};
constexpr std::array closings = {".", "!", "?", "…", "!?", " – quickly."};

// A word list as code-page bytes, encoded once.
class Words {
public:
    template <std::size_t N> explicit Words(const std::array<const char*, N>& utf8)
    {
        for (const char* word : utf8) {
            // Every word in the lists must exist in Windows-1252; the assertion catches a new one
            // that does not.
            EncodeResult encoded = CodePage::Windows1252().EncodeUtf8(word);
            assert(encoded.ok());
            m_words.push_back(std::move(encoded.bytes));
        }
    }
    const std::string& Pick(SampleRandom& random) const { return random.Pick(m_words); }

private:
    std::vector<std::string> m_words;
};

class TextMaker {
public:
    explicit TextMaker(SampleRandom& random) : m_random(random) {}

    // The result refers to a buffer that the next call overwrites, so a caller must use or copy it
    // before asking for another text.
    const std::string& Text()
    {
        m_text.clear();
        // The limits below add up: 2 in 100 texts are empty, 30 are names, 12 labels, 5 paths, 48
        // have one or two sentences and 3 have three to seven.
        const std::size_t kind = m_random.Below(100);
        if (kind < 2) {
            // An empty text.
        } else if (kind < 32) {
            Name();
        } else if (kind < 44) {
            m_text += m_labels.Pick(m_random);
        } else if (kind < 49) {
            Path();
        } else if (kind < 97) {
            Dialogue(1 + (m_random.Chance(30) ? 1 : 0));
        } else {
            Dialogue(3 + m_random.Below(5));
        }
        // Only a line break may look like an escape: a typed backslash and n
        // would read back as a line break.
        assert(m_text.find("\\n") == std::string::npos);
        return m_text;
    }

private:
    void Capitalised(const std::string& word)
    {
        const std::size_t start = m_text.size();
        m_text += word;
        // An empty word adds nothing, and there would be no character at start to change.
        if (start == m_text.size())
            return;
        // Code-page letters: a-z, and 0xE0-0xFE but the division sign.
        auto& first = reinterpret_cast<unsigned char&>(m_text[start]);
        // Capitals lie 0x20 below their small letters: 0xE9 becomes 0xC9. 0xFF is left out because
        // its capital is not at that distance. The byte is read as unsigned because a plain char
        // may be negative from 0x80 up.
        if ((first >= 'a' && first <= 'z') || (first >= 0xE0 && first <= 0xFE && first != 0xF7))
            first = static_cast<unsigned char>(first - 0x20);
    }
    void Name()
    {
        Capitalised(m_adjectives.Pick(m_random));
        m_text += ' ';
        m_text += m_nouns.Pick(m_random);
    }
    void Path()
    {
        m_text += m_paths.Pick(m_random);
        // A backslash at the very end, before the NUL, stays what it is.
        if (m_random.Chance(20))
            m_text += '\\';
    }
    // Gives texts such as "Find Captain Orsa a rusty key."
    void Sentence()
    {
        Capitalised(m_verbs.Pick(m_random));
        m_text += ' ';
        m_text += m_people.Pick(m_random);
        m_text += m_random.Chance(50) ? " the " : " a ";
        m_text += m_adjectives.Pick(m_random);
        m_text += ' ';
        m_text += m_nouns.Pick(m_random);
        m_text += m_closings.Pick(m_random);
    }
    void Dialogue(std::size_t sentences)
    {
        for (std::size_t i = 0; i < sentences; ++i) {
            if (i > 0)
                m_text += m_random.Chance(40) ? "\r\n" : " ";
            Sentence();
        }
        if (m_random.Chance(3)) {
            // A quoted path inside a sentence: backslashes among letters.
            m_text += " (\"";
            m_text += m_paths.Pick(m_random);
            m_text += "\")";
        }
    }

    SampleRandom& m_random;
    std::string m_text;
    Words m_nouns{nouns};
    Words m_adjectives{adjectives};
    Words m_verbs{verbs};
    Words m_people{people};
    Words m_labels{labels};
    Words m_paths{paths};
    Words m_closings{closings};
};

// Appends `count` game strings in blocks, each block under its own Array ID
// from [firstId, lastId] and with consecutive String Indexes.
class GameStrings {
public:
    // Only references are kept, so the list, the generator and the text maker must outlive this
    // object.
    GameStrings(std::vector<StringRecord>& records, SampleRandom& random, TextMaker& texts)
        : m_records(records), m_random(random), m_texts(texts) {}

    void Blocks(std::size_t count, std::uint16_t firstId, std::uint16_t lastId)
    {
        if (count == 0)
            return;
        // 103 strings make 103 / 24 = 4 blocks. Fewer than 24 still make one.
        const std::size_t blocks = std::clamp<std::size_t>(count / meanBlockSize, 1, maxBlocks);
        std::vector<std::size_t> sizes(blocks, count / blocks);
        // The remainder goes to the first blocks one by one: 103 in 4 blocks gives 26, 26, 26 and
        // 25.
        for (std::size_t i = 0; i < count % blocks; ++i)
            ++sizes[i];
        // Uneven blocks, the total kept.
        for (std::size_t i = 0; i + 1 < blocks; i += 2) {
            // At most half of the second block moves, so it never becomes empty: of 25 strings up
            // to 12 go, and 13 stay. The + 1 also keeps the bound above zero.
            const std::size_t shift = m_random.Below(sizes[i + 1] / 2 + 1);
            sizes[i] += shift;
            sizes[i + 1] -= shift;
        }
        const std::size_t span = static_cast<std::size_t>(lastId - firstId) + 1;
        for (std::size_t b = 0; b < blocks; ++b) {
            // Spreads the blocks evenly and in rising order over the range. The IDs differ as long
            // as there are no more blocks than IDs.
            const auto arrayId = static_cast<std::uint16_t>(firstId + b * span / blocks);
            auto stringIndex = static_cast<std::uint16_t>(m_random.Below(250) * 4);
            for (std::size_t i = 0; i < sizes[b]; ++i)
                Add(arrayId, stringIndex++);
        }
    }

    void Group(std::size_t count, std::uint16_t firstIndex)
    {
        auto stringIndex = firstIndex;
        for (std::size_t i = 0; i < count; ++i) {
            Add(GROUP_ARRAY_ID, stringIndex);
            stringIndex = static_cast<std::uint16_t>(stringIndex + groupIndexStep);
        }
    }

    void Add(std::uint16_t arrayId, std::uint16_t stringIndex)
    {
        m_records.push_back(MakeRecord(arrayId, stringIndex, m_texts.Text()));
    }

private:
    std::vector<StringRecord>& m_records;
    SampleRandom& m_random;
    TextMaker& m_texts;
};

} // namespace

// A count set in the shape is returned as it is, zero included. Otherwise it is one in fifty but
// at least 3, as far as the total and the upper limit allow: 1000 strings give 20, 100 give 3 and
// 2 give 2.
std::size_t SampleAddedCount(const SampleShape& shape)
{
    if (shape.added)
        return *shape.added;
    return std::min({std::max<std::size_t>(shape.count / 50, 3), shape.count, SAMPLE_MAX_ADDED});
}

std::vector<StringRecord> MakeSampleRecords(const SampleShape& shape)
{
    const std::size_t added = SampleAddedCount(shape);
    // The subtraction for the game strings below is unsigned and would wrap if added were larger
    // than the total.
    assert(added <= shape.count && added <= SAMPLE_MAX_ADDED);
    SampleRandom random(shape.seed);
    TextMaker texts(random);
    std::vector<StringRecord> records;
    records.reserve(shape.count);
    GameStrings game(records, random, texts);

    // Game strings: blocks below the group's Array ID, the group's run, blocks
    // above it, the later stretch of 0x2400 strings, more blocks.
    const std::size_t gameCount = shape.count - added;
    // 1000 game strings give a run of 40, a stretch of 5 and a rest of 955, split into 334, 334
    // and 287. The thresholds of 10 and 20 keep run and stretch smaller than the total, so rest
    // cannot wrap.
    const std::size_t run = gameCount >= 10 ? std::clamp<std::size_t>(gameCount / 25, 4, maxGroupRun) : 0;
    const std::size_t stretch = gameCount >= 20 ? laterStretchLength : 0;
    const std::size_t rest = gameCount - run - stretch;
    const std::size_t before = rest * 35 / 100;
    const std::size_t middle = rest * 35 / 100;
    game.Blocks(before, 0x0010, GROUP_ARRAY_ID - 1);
    game.Group(run, groupFirstIndex);
    game.Blocks(middle, GROUP_ARRAY_ID + 1, 0x8FFF);
    game.Group(stretch, laterStretchFirstIndex);
    // Takes what is left and not a third percentage, so that strings lost in rounding down are
    // still written.
    game.Blocks(rest - before - middle, 0x9000, LAST_GAME_ARRAY_ID);

    std::optional<Identifier> id = FIRST_ADDED_IDENTIFIER;
    for (std::size_t i = 0; i < added; ++i) {
        game.Add(id->nArrayId, id->nStringIndex);
        // The result may be empty after the last string, as it is read only if another turn
        // follows.
        id = NextIdentifier(*id);
    }
    return records;
}

void FillSampleTable(CKavrinStrEditDoc& doc, const SampleShape& shape)
{
    // The document is emptied first, so nothing from an earlier table remains beside the sample.
    doc.DeleteContents();
    doc.LoadTable(CStringTable(MakeSampleRecords(shape)));
}

} // namespace kavrin
