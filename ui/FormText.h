#pragma once

#include "CodePage.h"

#include <QString>

#include <string_view>

namespace kavrin {

// Where a text crosses between the table and the form. In the table a text is
// code-page bytes with CR LF line breaks; in the text box it is Unicode with
// '\n' line breaks, and a CR or LF byte outside a line break shows as the mark
// ␍ or ␊, so that every byte comes back as it was. The model's record-text
// rules make the conversion, so the form accepts and refuses exactly what the
// command-line tool does.

// A string's text for the text box, decoded from the file's code page;
// TextFromForm with the same code page takes it back byte for byte.
QString TextForForm(std::string_view bytes, CodePage page);
// The program's help text for the box, which is never taken back: a lone CR
// or LF is a line break there like CR LF. The help file is the program's own,
// in Windows-1252 whatever code page the open file has.
QString HelpTextForForm(std::string_view bytes);
// A string's text on one line of a list: each line break as ↵ (a lone CR or
// LF as ␍ or ␊, as in the text box); cut to limit characters with … when a
// limit is given.
QString TextOnOneLine(std::string_view bytes, CodePage page, qsizetype limit = 0);
// The bytes to store, or the message that names the first character the code
// page cannot hold (or says that the text is too long).
EncodeResult TextFromForm(const QString& text, CodePage page);

// A code page as menus and bars show it, "Cyrillic (Windows-1251)", and as
// the profile keeps it, "windows-1251".
QString CodePageLabel(CodePage page);
QString CodePageName(CodePage page);

} // namespace kavrin
