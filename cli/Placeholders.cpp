/*
 * Joins the extensions of the registered formats onto the plain file placeholder, the first after
 * a dot, the rest after bars: .po and .pot give FILE.po|pot.
 */
#include "Placeholders.h"

#include "Format.h"

namespace kavrin::cli {

std::string TranslationFilePlaceholder()
{
    std::string placeholder = ANY_FILE;
    char separator = '.';
    for (const exchange::Format& format : exchange::Formats())
        for (const std::string& extension : format.extensions) {
            placeholder += separator;
            placeholder += extension.substr(1); // without its dot
            separator = '|';
        }
    return placeholder;
}

} // namespace kavrin::cli
