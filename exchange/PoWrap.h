#pragma once

#include <string>
#include <string_view>

namespace kavrin::exchange {

// How the C format directives of a PO message's strings take part in the
// line breaking: a message flagged c-format is never broken inside one.
enum class PoDirectives {
    none,       // no c-format flag
    untranslated, // the flag, in a string of the source (msgctxt, msgid)
    translated, // the flag, in msgstr, where gettext also takes the I flag
};

// Appends `keyword "value"` to out as GNU gettext's tools write it at their
// default page width of 79 columns: the value escaped (\n \t \" \\ and the
// other C escapes), one quoted line per line of the text, and a line longer
// than the page broken where Unicode's line breaking allows (after a space,
// a hyphen or a slash, never before a combining mark), the columns counted
// as a terminal counts them; a value that takes more than one line starts
// with an empty one (msgid ""). The value is UTF-8 without a NUL.
void AppendPoString(std::string& out, std::string_view keyword, std::string_view value,
                    PoDirectives directives = PoDirectives::none);

} // namespace kavrin::exchange
