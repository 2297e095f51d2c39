#include "Languages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace kavrin {

namespace {

// A tag is at most this long; RFC 5646 asks that at least 35 characters be
// kept, and no tag a translator gives comes near this.
constexpr std::size_t kMaxTagLength = 64;

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// A subtag after the language, in its case: a script ("Latn") in title
// case, a region ("BR", "419") in upper case, the rest in lower case. After
// a singleton ("x", "u") every subtag is an extension's, in lower case.
std::string CasedSubtag(std::string_view subtag, bool inExtension)
{
    std::string out;
    const bool allAlpha = std::all_of(subtag.begin(), subtag.end(), IsAlpha);
    const bool allDigit = std::all_of(subtag.begin(), subtag.end(), IsDigit);
    const bool script = !inExtension && subtag.size() == 4 && allAlpha;
    const bool region = !inExtension && ((subtag.size() == 2 && allAlpha) || (subtag.size() == 3 && allDigit));
    for (std::size_t i = 0; i < subtag.size(); ++i)
        out.push_back(region || (script && i == 0) ? Upper(subtag[i]) : Lower(subtag[i]));
    return out;
}

} // namespace

std::optional<std::string> NormalLanguageTag(std::string_view given)
{
    if (given.empty() || given.size() > kMaxTagLength)
        return std::nullopt;
    std::string tag;
    bool first = true;
    bool inExtension = false;
    while (true) {
        const std::size_t end = std::min(given.find_first_of("-_"), given.size());
        const std::string_view subtag = given.substr(0, end);
        if (subtag.empty() || subtag.size() > 8
            || !std::all_of(subtag.begin(), subtag.end(), [](char c) { return IsAlpha(c) || IsDigit(c); }))
            return std::nullopt;
        if (first) {
            // The language: two or three letters (or up to eight registered).
            if (subtag.size() < 2 || !std::all_of(subtag.begin(), subtag.end(), IsAlpha))
                return std::nullopt;
            std::transform(subtag.begin(), subtag.end(), std::back_inserter(tag), Lower);
        } else {
            tag += '-';
            tag += CasedSubtag(subtag, inExtension);
            inExtension = inExtension || subtag.size() == 1;
        }
        first = false;
        if (end == given.size())
            return tag;
        given.remove_prefix(end + 1);
    }
}

std::optional<std::string_view> LanguageOfCodePage(CodePage page)
{
    static constexpr std::array<std::pair<int, std::string_view>, 6> kLanguages{{
        {1251, "ru"},
        {1253, "el"},
        {1254, "tr"},
        {1255, "he"},
        {1256, "ar"},
        {1258, "vi"},
    }};
    for (const auto& [number, language] : kLanguages)
        if (number == page.Number())
            return language;
    return std::nullopt;
}

FileLanguages DefaultLanguages(CodePage page, std::string_view targetOtherwise)
{
    FileLanguages languages;
    languages.target = std::string(LanguageOfCodePage(page).value_or(targetOtherwise));
    return languages;
}

} // namespace kavrin
