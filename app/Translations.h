#pragma once

namespace kavrin {

// The interface in the user's language: the program's own texts and Qt's
// (the standard buttons, the file and print dialogs), for the first of the
// system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has them;
// English, the texts as written, otherwise. Once per process.
void LoadTranslations();

} // namespace kavrin
