/*
 * Sorts a string of a translation into one of three states by whether it has an original and
 * whether both decode to the same characters.
 */
#include "TranslationState.h"

namespace kavrin {

namespace {

bool SameCharacters(std::string_view a, CodePage pageA, std::string_view b, CodePage pageB)
{
    // Under one page equal bytes mean equal characters, so nothing has to be decoded.
    if (pageA == pageB)
        return a == b;
    if (a.size() != b.size()) // one byte is one character in every code page
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (pageA.Decode(static_cast<unsigned char>(a[i])) != pageB.Decode(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

TranslationState StateAgainstOriginal(std::string_view text, CodePage page, std::optional<std::string_view> original,
                                      CodePage originalPage)
{
    if (!original)
        return TranslationState::onlyHere;
    // An empty original falls through to translated, even when the text is empty too.
    if (!original->empty() && SameCharacters(text, page, *original, originalPage))
        return TranslationState::untranslated;
    return TranslationState::translated;
}

} // namespace kavrin
