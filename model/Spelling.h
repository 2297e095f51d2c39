#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct str_enchant_broker;
struct str_enchant_dict;

namespace kavrin {

// A word of a text: its first UTF-16 code unit and its length.
struct WordSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// The words of a text that spelling looks at, in order: runs of letters
// (with an apostrophe inside, as in "don't"), but none of what a game text
// holds that is no word of the language: the placeholders and markers the
// placeholders check knows (%d, %1, {0}), <...> tags, file paths and
// resource names (the resource check's rule, for each run between white
// space), numbers and words with digits or underscores.
[[nodiscard]] std::vector<WordSpan> SpellableWords(std::u16string_view text);

// The dictionary for a language tag among those installed (Enchant's names,
// "de_DE", "pt_BR"): the one of the tag itself ("pt-BR" gives pt_BR), else
// the language's own ("de" gives de_DE, "en" en_US), else any of its
// language. None where none is installed.
[[nodiscard]] std::optional<std::string> BestDictionary(std::string_view languageTag,
                                                        const std::vector<std::string>& installed);

// The Debian package with the Hunspell dictionary for a language tag, for a
// message that says what to install: "hunspell-de-de" for de.
[[nodiscard]] std::string DictionaryPackage(std::string_view languageTag);

// A misspelt word as a finding says it: "\"Wrd\" → \"Wort, Ward\"" (the
// suggestions, the likeliest first), or "\"Wrd\" (no suggestions)".
[[nodiscard]] std::string MisspellingMessage(std::u16string_view word, const std::vector<std::u16string>& suggestions);

// One dictionary handle of Enchant, freedesktop's spelling layer: whatever
// dictionaries the user installed (Hunspell, Nuspell, Aspell) and the user's
// own word list, which "Add to Dictionary" writes, so that the user's other
// Enchant programs know the word too. A handle is used by one thread at a
// time: work on another thread opens a handle of its own.
class CSpeller {
public:
    ~CSpeller();
    CSpeller(const CSpeller&) = delete;
    CSpeller& operator=(const CSpeller&) = delete;

    // The dictionaries installed, by Enchant's names, sorted.
    [[nodiscard]] static std::vector<std::string> InstalledDictionaries();
    // The dictionary of that name, or none where it is not installed.
    [[nodiscard]] static std::unique_ptr<CSpeller> Open(const std::string& dictionary);

    [[nodiscard]] const std::string& Dictionary() const { return m_strDictionary; }
    // Whether the word is spelt right (or ignored for the session).
    [[nodiscard]] bool Check(std::u16string_view word);
    // Up to most suggestions for a misspelt word, the likeliest first.
    [[nodiscard]] std::vector<std::u16string> Suggest(std::u16string_view word, std::size_t most);
    // Into the user's own word list, for every Enchant program from now on.
    void AddToPersonal(std::u16string_view word);
    // Passed over by this handle until it closes.
    void Ignore(std::u16string_view word);
    // The words of the text spelt wrong, in order.
    [[nodiscard]] std::vector<WordSpan> Misspelled(std::u16string_view text);
    // A finding's sentence for each of them (MisspellingMessage), with up to
    // most suggestions each.
    [[nodiscard]] std::vector<std::string> MisspellingMessages(std::u16string_view text, std::size_t most);

private:
    CSpeller(str_enchant_broker* broker, str_enchant_dict* dict, std::string name);

    str_enchant_broker* m_broker;
    str_enchant_dict* m_dict;
    std::string m_strDictionary;
    // What the dictionary said of each word asked: a text checked again
    // after a keystroke asks again of almost every word.
    std::unordered_map<std::u16string, bool> m_known;
    // The suggestions made for each word, and for how many at most: a
    // dictionary takes far longer to suggest than to check, and a table
    // misspells the same names again and again.
    struct Suggested {
        std::size_t most = 0;
        std::vector<std::u16string> words;
    };
    std::unordered_map<std::u16string, Suggested> m_suggested;
    std::unordered_set<std::u16string> m_ignored;
};

} // namespace kavrin
