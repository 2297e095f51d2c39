/*
 * Sorts the 256 characters of a code page into kinds by asking the regular expression engine for
 * their Unicode properties. CharacterNaturesOf hands out the table through a cache, and
 * ComputeNatures fills it with one NatureOf for each byte. The first test that matches in NatureOf
 * decides, so the order of the tests is part of the result.
 */
#include "CharacterNature.h"

#include "CodePageCache.h"
#include "RegexPattern.h"

#include <string>
#include <variant>

namespace kavrin {

namespace {

using Kind = CharacterNature::Kind;
using Script = CharacterNature::Script;

// The pattern must be a valid one: std::get throws when Compile gave anything but a pattern.
bool Is(const std::u16string& pattern, char16_t ch)
{
    const auto compiled = CRegexPattern::Compile(pattern, false);
    return std::get<CRegexPattern>(compiled).Contains(std::u16string_view(&ch, 1));
}

Script ScriptOf(char16_t ch)
{
    static constexpr std::pair<const char16_t*, Script> scripts[] = {
        {u"\\p{Latin}", Script::latin},   {u"\\p{Greek}", Script::greek}, {u"\\p{Cyrillic}", Script::cyrillic},
        {u"\\p{Hebrew}", Script::hebrew}, {u"\\p{Arabic}", Script::arabic},
    };
    for (const auto& [pattern, script] : scripts)
        if (Is(pattern, ch))
            return script;
    return Script::other;
}

CharacterNature NatureOf(unsigned byte, char32_t ch)
{
    CharacterNature nature;
    nature.ascii = byte < 0x80;
    // This comes before the property tests, since C1 controls are also Cc and would pass for
    // separators below.
    if ((ch >= 0x80 && ch <= 0x9F) || (ch >= 0xF700 && ch <= 0xF7FF)) {
        nature.kind = Kind::stray;
        return nature;
    }
    const auto unit = static_cast<char16_t>(ch); // every character of the code pages is in the BMP
    if (Is(u"\\p{L}", unit)) {
        nature.kind = Kind::letter;
        nature.script = ScriptOf(unit);
        nature.upper = Is(u"\\p{Lu}", unit);
    } else if (Is(u"\\p{M}", unit)) {
        nature.kind = Kind::mark;
    } else if (nature.ascii) {
        // ASCII letters are already dealt with, so digits, punctuation and controls end here;
        // "don't" stays one word, while "a/b" is two.
        nature.kind = ch == u'\'' || ch == u'-' ? Kind::joiner : Kind::separator;
    } else if (Is(u"[\\p{Z}\\p{Cc}]", unit)) {
        nature.kind = Kind::separator;
    } else if (Is(u"[\\p{Pd}\\p{Pi}\\p{Pf}\\x{00B7}\\x{00AD}]", unit)) {
        nature.kind = Kind::joiner;
    } else {
        nature.kind = Kind::symbol;
    }
    return nature;
}

CharacterNatures ComputeNatures(CodePage page)
{
    CharacterNatures natures;
    for (unsigned byte = 0; byte < 256; ++byte)
        natures[byte] = NatureOf(byte, page.Decode(static_cast<unsigned char>(byte)));
    return natures;
}

} // namespace

const CharacterNatures& CharacterNaturesOf(CodePage page)
{
    static CCodePageCache<CharacterNatures> cache;
    return cache.Get(page, ComputeNatures);
}

} // namespace kavrin
