#pragma once

// Marks a text made without Qt that the editor shows in the user's language:
// the text stays as it is here (the command-line tool prints it so), and the
// window side translates it in the given context where it shows it. lupdate
// reads this macro as QT_TRANSLATE_NOOP (the build tells it so).
#define KAVRIN_TRANSLATABLE(context, text) text
