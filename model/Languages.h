#pragma once

#include "CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavrin {

// The languages of a translation, as BCP 47 tags ("en", "de", "pt-BR"): the
// language of its original's texts and the one its own texts are in. The
// translation files, the memory and the spelling all name them so.
struct FileLanguages {
    std::string source = "en";
    std::string target;
    friend bool operator==(const FileLanguages&, const FileLanguages&) = default;
};

// The tag written as BCP 47 writes it: the language in lower case, a script
// in title case, a region in upper case ("PT_br" gives "pt-BR"; "_" is taken
// for "-" as locales write it); none for what is no tag.
std::optional<std::string> NormalLanguageTag(std::string_view given);

// The one language whose texts a code page was made for: "ru" for
// Windows-1251, "el" for Windows-1253. None for a code page that many
// languages share (Windows-1250, -1252, -1257): the file's code page does
// not say which of them it is in.
std::optional<std::string_view> LanguageOfCodePage(CodePage page);

// A file's languages until the user chooses others: sources in English, the
// translation in the language its code page names, else in
// targetOtherwise (the editor gives the user's own; the tool none).
FileLanguages DefaultLanguages(CodePage page, std::string_view targetOtherwise = {});

} // namespace kavrin
