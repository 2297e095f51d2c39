#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>

namespace kavrin {

// The one place that decides whether a text can be stored in a string and
// turns what a user typed into a record's bytes, so that the form and the
// command-line tool accept and refuse exactly the same texts.

// How the text box shows a CR or LF byte that is not part of a line break
// (CR LF): as a mark of its own, since a line break in the box is taken back
// as CR LF. Neither mark is in any code page, so no text holds one by chance.
inline constexpr char32_t LONE_CR_MARK = U'\u240D'; // ␍
inline constexpr char32_t LONE_LF_MARK = U'\u240A'; // ␊

// Why the code-page bytes cannot be a record's text (a NUL, a backslash before
// "n", which the file would read back as a line break, or more than
// MAX_RECORD_TEXT bytes), or an empty string when they can. A position in the
// message counts characters as the text box shows them: a line break is one.
[[nodiscard]] std::string CheckRecordText(std::string_view bytes);
// The same refusal, for the window to show in the user's language.
[[nodiscard]] CMessage RecordTextRefusal(std::string_view bytes);

// Where a byte of a record's text stands as the text box shows the text (a
// line break CR LF is one character there), and back; both count from 0.
[[nodiscard]] std::size_t ShownOffset(std::string_view bytes, std::size_t byteOffset);
[[nodiscard]] std::size_t StoredOffset(std::string_view bytes, std::size_t shownOffset);

// A text as the user gave it, turned into a record's bytes: each LF or CR LF
// becomes the line break CR LF (a lone CR stays), the marks LONE_CR_MARK and
// LONE_LF_MARK become the single bytes CR and LF, every other character is
// encoded in the file's code page. Refused, naming the first bad character,
// for a NUL, a character outside the code page or a backslash before "n";
// refused as well when it is too long.
[[nodiscard]] EncodeResult RecordTextFromUtf8(CodePage page, std::string_view utf8);
[[nodiscard]] EncodeResult RecordTextFromUtf16(CodePage page, std::u16string_view utf16);

// How a record's text shows a CR or LF byte outside a line break.
enum class LoneBreaks {
    asThemselves, // the bytes CR and LF as they are (listings, standard output)
    asMarks,      // LONE_CR_MARK and LONE_LF_MARK (the text box)
};

// A record's text for showing: each line break CR LF as a single newline, a
// lone CR or LF as lone says, every other byte decoded from the file's code
// page.
[[nodiscard]] std::string RecordTextToUtf8(CodePage page, std::string_view bytes,
                                           LoneBreaks lone = LoneBreaks::asThemselves);
[[nodiscard]] std::u16string RecordTextToUtf16(CodePage page, std::string_view bytes,
                                               LoneBreaks lone = LoneBreaks::asThemselves);
// The same into out, in place of what it held: a caller that decodes many
// texts keeps one buffer for them.
void RecordTextToUtf16(CodePage page, std::string_view bytes, LoneBreaks lone, std::u16string& out);

} // namespace kavrin
