/*
 * Picks the words of a UTF-16 text that are worth spell checking and asks an Enchant dictionary
 * about them. SpellableWords first collects the ranges to leave out, then walks the word matches
 * past them; CSpeller answers for each word left from its ignored set, then its cache, and only
 * then from Enchant, which takes and gives UTF-8. BestDictionary turns a language tag into one of
 * the installed names, which Open then needs exactly as Enchant spells it. The caches change on
 * each new question, without a lock.
 */
#include "Spelling.h"

#include "CharacterClasses.h"
#include "CodePage.h"
#include "Placeholders.h"
#include "RegexPattern.h"
#include "TranslationChecks.h"

#include <enchant.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <variant>

namespace kavrin {

namespace {

CRegexPattern Pattern(std::u16string_view pattern)
{
    // Each pattern here is fixed and compiles.
    return std::get<CRegexPattern>(CRegexPattern::Compile(pattern, false));
}

// Runs of letters, digits and underscores, with an apostrophe between two
// of them: a word, or a token with a digit that is none.
const CRegexPattern& WordPattern()
{
    // Compiled on the first call and shared from then on; the language makes that first
    // initialisation safe between threads.
    static const CRegexPattern pattern =
        Pattern(u"[\\p{L}\\p{M}\\p{Nd}_]+(?:['\\x{2019}][\\p{L}\\p{M}\\p{Nd}_]+)*");
    return pattern;
}

const CRegexPattern& TagPattern()
{
    // A tag must close on its own line and hold no second "<", so a lone "<" in a sentence
    // excludes nothing.
    static const CRegexPattern pattern = Pattern(u"<[^<>\\r\\n]*>");
    return pattern;
}

struct Range {
    std::size_t start;
    std::size_t end;
};

// The parts of the text that hold no words of the language.
std::vector<Range> Excluded(std::u16string_view text)
{
    // Three passes add to this list independently, so its ranges may overlap or lie inside one
    // another.
    std::vector<Range> ranges;
    for (const MarkerSpan& marker : FormatMarkerSpans(text))
        ranges.push_back({marker.start, marker.start + marker.length});
    for (std::optional<RegexMatch> tag = TagPattern().Match(text); tag; tag = TagPattern().Next(text, *tag))
        ranges.push_back({tag->Start(), tag->End()});
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsWhiteSpace(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !IsWhiteSpace(text[end]))
            ++end;
        // The run is judged whole, since the word pattern would split a path at its slashes and
        // dots into words that look ordinary.
        if (end > at && IsResourceName(text.substr(at, end - at)))
            ranges.push_back({at, end});
        at = end;
    }
    // SpellableWords steps through the ranges by their start and would miss some if they were left
    // in the order of the passes.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
    return ranges;
}

bool HasDigitOrUnderscore(std::u16string_view word)
{
    // Besides the digits IsNumberDigit knows, these are the Arabic-Indic (U+0660 to U+0669) and
    // the extended Arabic-Indic digits (U+06F0 to U+06F9).
    return std::any_of(word.begin(), word.end(), [](char16_t ch) {
        return ch == u'_' || IsNumberDigit(ch) || (ch >= 0x660 && ch <= 0x669) || (ch >= 0x6F0 && ch <= 0x6F9);
    });
}

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (const char32_t ch : DecodeUtf16(text).chars)
        AppendUtf8(out, ch);
    return out;
}

std::u16string Utf16(std::string_view utf8) { return Utf16Of(DecodeUtf8(utf8).chars); }

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can have.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The languages whose usual dictionary is not named after the language
// twice (de_DE): the one most people install.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> USUAL_REGIONS{{
    {"en", "US"}, {"pt", "PT"}, {"sv", "SE"}, {"da", "DK"}, {"el", "GR"}, {"uk", "UA"}, {"cs", "CZ"}, {"he", "IL"},
}};

// "de", "DE" of "de-DE"; the language alone where the tag has no region.
std::pair<std::string, std::string> LanguageAndRegion(std::string_view tag)
{
    // Without a separator this is npos, and substr then takes the whole tag as the language.
    const std::size_t dash = tag.find_first_of("-_");
    const std::string language = Lower(tag.substr(0, dash));
    std::string region;
    if (dash != std::string_view::npos) {
        std::string_view rest = tag.substr(dash + 1);
        // A script (four letters) before the region is passed over.
        if (rest.size() > 4 && rest[4] == '-')
            rest.remove_prefix(5);
        // For "zh-Hant-TW" the script is already gone and "TW" is left. For "zh-Hant" nothing
        // follows the script, so it arrives here as "HANT" and the length test below clears it.
        // Three characters are let through for regions such as "419".
        region = Upper(rest.substr(0, rest.find_first_of("-_")));
        if (region.size() != 2 && region.size() != 3)
            region.clear();
    }
    return {language, region};
}

} // namespace

std::vector<WordSpan> SpellableWords(std::u16string_view text)
{
    std::vector<WordSpan> words;
    const std::vector<Range> excluded = Excluded(text);
    // Moves only forward: matches come in text order, so a range that ends before one word cannot
    // touch a later one.
    auto next = excluded.begin();
    for (std::optional<RegexMatch> match = WordPattern().Match(text); match; match = WordPattern().Next(text, *match)) {
        while (next != excluded.end() && next->end <= match->Start())
            ++next;
        // Excluded where any of it lies in a range.
        bool inRange = false;
        // Ranges and words are half-open. With ranges [0,3) and [7,10), a word at [3,7) is kept:
        // the first range was passed because 3 <= 3, and the second is not reached because 7 < 7
        // is false. A word at [1,2) is dropped.
        for (auto range = next; range != excluded.end() && range->start < match->End(); ++range)
            inRange = inRange || range->end > match->Start();
        const std::u16string_view word = text.substr(match->Start(), match->Length());
        if (!inRange && !HasDigitOrUnderscore(word))
            words.push_back({match->Start(), match->Length()});
    }
    return words;
}

std::optional<std::string> BestDictionary(std::string_view languageTag, const std::vector<std::string>& installed)
{
    const auto [language, region] = LanguageAndRegion(languageTag);
    // A tag such as "-DE" names no language, and the prefix search at the end would then look for
    // names that start with "_".
    if (language.empty())
        return std::nullopt;
    auto find = [&](const std::string& name) -> std::optional<std::string> {
        if (std::find(installed.begin(), installed.end(), name) != installed.end())
            return name;
        return std::nullopt;
    };
    if (!region.empty())
        if (auto exact = find(language + "_" + region))
            return exact;
    // The language doubled is the default, "de" giving "DE", and the table overrides it, "en"
    // giving "US".
    std::string usual = Upper(language);
    for (const auto& [lang, reg] : USUAL_REGIONS)
        if (lang == language)
            usual = reg;
    for (const std::string& name : {language + "_" + usual, language})
        if (auto found = find(name))
            return found;
    // Takes the first in the order of the list, which is alphabetical when it comes from
    // InstalledDictionaries. The underscore in the prefix keeps a longer language code with the
    // same first letters from matching.
    for (const std::string& name : installed)
        if (name.starts_with(language + "_"))
            return name;
    return std::nullopt;
}

std::string DictionaryPackage(std::string_view languageTag)
{
    const auto [language, region] = LanguageAndRegion(languageTag);
    // Debian names most dictionaries by the language alone (hunspell-ru),
    // and a few by language and region.
    static constexpr std::array<std::string_view, 4> WITH_REGION{"de", "en", "pt", "sr"};
    if (!region.empty())
        return "hunspell-" + language + "-" + Lower(region);
    if (std::find(WITH_REGION.begin(), WITH_REGION.end(), language) == WITH_REGION.end())
        return "hunspell-" + language;
    // For "de", which has no entry in the table, the language stays as its own region and gives
    // "hunspell-de-de"; "en" gives "hunspell-en-us".
    std::string usual = language;
    for (const auto& [lang, reg] : USUAL_REGIONS)
        if (lang == language)
            usual = reg;
    return "hunspell-" + language + "-" + Lower(usual);
}

std::string MisspellingMessage(std::u16string_view word, const std::vector<std::u16string>& suggestions)
{
    if (suggestions.empty())
        return "\"" + Utf8(word) + "\" (no suggestions)";
    std::string joined;
    for (const std::u16string& suggestion : suggestions)
        joined += (joined.empty() ? "" : ", ") + Utf8(suggestion);
    return "\"" + Utf8(word) + "\" \u2192 \"" + joined + "\"";
}

// Takes over both handles, which must not be null: the destructor frees them unchecked.
CSpeller::CSpeller(EnchantBroker* broker, EnchantDict* dict, std::string name)
    : m_broker(broker), m_dict(dict), m_strDictionary(std::move(name))
{
}

CSpeller::~CSpeller()
{
    // The dictionary goes first, because freeing it still needs its broker.
    enchant_broker_free_dict(m_broker, m_dict);
    enchant_broker_free(m_broker);
}

std::vector<std::string> CSpeller::InstalledDictionaries()
{
    std::vector<std::string> names;
    EnchantBroker* broker = enchant_broker_init();
    if (!broker)
        return names;
    // A C callback cannot capture, so the vector travels through the user data pointer. Each tag
    // is copied into a string and so outlives the broker.
    enchant_broker_list_dicts(
        broker,
        [](const char* const tag, const char* const, const char* const, const char* const, void* data) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(tag);
        },
        &names);
    enchant_broker_free(broker);
    std::sort(names.begin(), names.end());
    // std::unique drops only neighbouring duplicates and so depends on the sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::unique_ptr<CSpeller> CSpeller::Open(const std::string& dictionary)
{
    EnchantBroker* broker = enchant_broker_init();
    if (!broker)
        return nullptr;
    EnchantDict* dict = enchant_broker_dict_exists(broker, dictionary.c_str()) != 0
                            ? enchant_broker_request_dict(broker, dictionary.c_str())
                            : nullptr;
    // No CSpeller exists yet to own the broker, so it is freed here.
    if (!dict) {
        enchant_broker_free(broker);
        return nullptr;
    }
    return std::unique_ptr<CSpeller>(new CSpeller(broker, dict, dictionary));
}

bool CSpeller::Check(std::u16string_view word)
{
    const std::u16string key(word);
    // Asked before the cache, so that a word already remembered as wrong passes once it is
    // ignored.
    if (m_ignored.contains(key))
        return true;
    if (const auto known = m_known.find(key); known != m_known.end())
        return known->second;
    const std::string utf8 = Utf8(word);
    // Enchant returns 0 for a word it accepts; every other result is remembered as wrong.
    const bool right = enchant_dict_check(m_dict, utf8.data(), static_cast<ssize_t>(utf8.size())) == 0;
    m_known.emplace(key, right);
    return right;
}

std::vector<std::u16string> CSpeller::Suggest(std::u16string_view word, std::size_t most)
{
    // A new word gets an entry with most 0, so a request for 0 suggestions returns empty without
    // asking Enchant.
    Suggested& suggested = m_suggested[std::u16string(word)];
    // Those asked for before, when as many were.
    if (suggested.most >= most)
        return {suggested.words.begin(), suggested.words.begin() + static_cast<std::ptrdiff_t>(std::min(most, suggested.words.size()))};
    const std::string utf8 = Utf8(word);
    std::size_t count = 0;
    char** list = enchant_dict_suggest(m_dict, utf8.data(), static_cast<ssize_t>(utf8.size()), &count);
    // Keeps the number asked for, not the number received. If 5 were asked for and 2 came, a later
    // request for 3 is answered from those 2, while one for 8 asks Enchant again.
    suggested = {most, {}};
    for (std::size_t i = 0; i < count && suggested.words.size() < most; ++i)
        suggested.words.push_back(Utf16(list[i]));
    // The list belongs to Enchant and is given back only after its strings have been converted
    // into copies.
    if (list)
        enchant_dict_free_string_list(m_dict, list);
    return suggested.words;
}

void CSpeller::AddToPersonal(std::u16string_view word)
{
    const std::string utf8 = Utf8(word);
    enchant_dict_add(m_dict, utf8.data(), static_cast<ssize_t>(utf8.size()));
    // Assigned rather than emplaced, since Check has usually stored false for this word already
    // and emplace would leave that in place.
    m_known[std::u16string(word)] = true;
}

void CSpeller::Ignore(std::u16string_view word) { m_ignored.emplace(word); }

std::vector<WordSpan> CSpeller::Misspelled(std::u16string_view text)
{
    std::vector<WordSpan> wrong;
    for (const WordSpan& word : SpellableWords(text))
        if (!Check(text.substr(word.start, word.length)))
            wrong.push_back(word);
    return wrong;
}

std::vector<std::string> CSpeller::MisspellingMessages(std::u16string_view text, std::size_t most)
{
    std::vector<std::string> messages;
    for (const WordSpan& word : Misspelled(text)) {
        const std::u16string_view spelt = text.substr(word.start, word.length);
        // A word that occurs twice gets two messages, but the second takes its suggestions from
        // the cache.
        messages.push_back(MisspellingMessage(spelt, Suggest(spelt, most)));
    }
    return messages;
}

} // namespace kavrin
