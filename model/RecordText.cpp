/*
 * Turns user text into a record's code-page bytes and back, and says why a text cannot be stored.
 * Both encoders decode their input into characters, then share one loop that encodes them and ends
 * with the byte check callers can also run alone. Both decoders share one walk over the bytes.
 * That walk and the offset functions take CR LF as one shown character.
 */
#include "RecordText.h"

#include "StringRecord.h"

#include <optional>

namespace kavrin {

namespace {

CMessage BackslashNRefusal(std::size_t position)
{
    return {"RecordText",
            KAVRIN_TRANSLATABLE("RecordText", "The text cannot be stored: a backslash followed by \"n\" at character "
                                              "%1 would be read back as a line break."),
            {std::to_string(position)}};
}

// The bytes of one character the user gave, or none when it cannot be stored.
std::optional<std::string_view> BytesOf(CodePage page, char32_t ch, char32_t previous, char& byte)
{
    // An LF after a CR adds only itself, since the CR was written for the previous character; an
    // LF alone adds two bytes. LONE_CR_MARK is not a CR here, so that mark and then an LF give CR,
    // CR, LF.
    if (ch == U'\n') // a line break, alone or after the CR of a CR LF
        return previous == U'\r' ? "\n" : "\r\n";
    if (ch == LONE_CR_MARK)
        return "\r";
    if (ch == LONE_LF_MARK)
        return "\n";
    const std::optional<unsigned char> encoded = ch == 0 ? std::nullopt : page.Encode(ch);
    if (!encoded)
        return std::nullopt;
    // The returned view points at the caller's byte, so it must be used while that byte lives.
    byte = static_cast<char>(*encoded);
    return std::string_view(&byte, 1);
}

EncodeResult ToRecordText(CodePage page, const DecodedText& text)
{
    EncodeResult result;
    if (text.malformedAt) {
        result.Refuse(MalformedTextRefusal(text.malformedAt));
        return result;
    }
    result.bytes.reserve(text.chars.size());
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const char32_t ch = text.chars[i];
        // In the four characters a, b, backslash, n, the n has index 3 and the backslash is the
        // third character, so i needs no adjustment.
        if (ch == U'n' && previous == U'\\') {
            result.Refuse(BackslashNRefusal(i)); // the backslash's position, counted from 1
            return result;
        }
        char byte = 0;
        const std::optional<std::string_view> bytes = BytesOf(page, ch, previous, byte);
        if (!bytes) {
            result.Refuse(page.UnstorableCharRefusal(ch, i + 1));
            return result;
        }
        result.bytes.append(*bytes);
        previous = ch;
    }
    // The length can be judged only here, since an LF may have grown to two bytes.
    if (CMessage refused = RecordTextRefusal(result.bytes); !refused.Empty())
        result.Refuse(std::move(refused));
    return result;
}

bool IsLineBreakAt(std::string_view bytes, std::size_t i)
{
    return bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
}

// The position of bytes[at] as the text box shows it, counted from 1.
std::size_t ShownPosition(std::string_view bytes, std::size_t at) { return ShownOffset(bytes, at) + 1; }

// Calls emit for each character of bytes, a line break CR LF as one '\n'.
template <typename Emit> void ForEachShownChar(CodePage page, std::string_view bytes, LoneBreaks lone, Emit emit)
{
    const bool marks = lone == LoneBreaks::asMarks;
    const char16_t* const chars = page.Chars();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (IsLineBreakAt(bytes, i)) {
            emit(U'\n');
            ++i;
        } else if (marks && bytes[i] == '\r') {
            emit(LONE_CR_MARK);
        } else if (marks && bytes[i] == '\n') {
            emit(LONE_LF_MARK);
        } else {
            // The cast matters where char is signed: byte 0xE9 would otherwise become a negative
            // index.
            emit(chars[static_cast<unsigned char>(bytes[i])]);
        }
    }
}

} // namespace

// In the bytes a, CR, LF, b, offset 3 gives 2, and so does offset 2, the LF inside the pair. An
// offset past the end counts the whole text.
std::size_t ShownOffset(std::string_view bytes, std::size_t at)
{
    std::size_t shown = 0;
    for (std::size_t i = 0; i < at && i < bytes.size(); ++i, ++shown)
        if (IsLineBreakAt(bytes, i))
            ++i;
    return shown;
}

// In the bytes a, CR, LF, b, shown offset 2 gives byte 3. The result never falls between a CR and
// its LF, and is the size when shown is too large.
std::size_t StoredOffset(std::string_view bytes, std::size_t shown)
{
    std::size_t i = 0;
    for (; shown > 0 && i < bytes.size(); --shown)
        i += IsLineBreakAt(bytes, i) ? 2 : 1;
    return i;
}

std::string CheckRecordText(std::string_view bytes) { return RecordTextRefusal(bytes).Text(); }

CMessage RecordTextRefusal(std::string_view bytes)
{
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return {"RecordText",
                KAVRIN_TRANSLATABLE("RecordText",
                                    "The text cannot be stored: it holds a NUL character (U+0000) at character %1."),
                {std::to_string(ShownPosition(bytes, nul))}};
    if (const std::size_t escape = bytes.find("\\n"); escape != std::string_view::npos)
        return BackslashNRefusal(ShownPosition(bytes, escape));
    if (bytes.size() > MAX_RECORD_TEXT)
        return {"RecordText",
                KAVRIN_TRANSLATABLE("RecordText", "The text is too long: it takes %1 characters (a line break takes "
                                                  "two), and a string holds at most %2."),
                {std::to_string(bytes.size()), std::to_string(MAX_RECORD_TEXT)}};
    return {};
}

EncodeResult RecordTextFromUtf8(CodePage page, std::string_view utf8) { return ToRecordText(page, DecodeUtf8(utf8)); }

EncodeResult RecordTextFromUtf16(CodePage page, std::u16string_view utf16)
{
    return ToRecordText(page, DecodeUtf16(utf16));
}

std::string RecordTextToUtf8(CodePage page, std::string_view bytes, LoneBreaks lone)
{
    std::string out;
    out.reserve(bytes.size());
    ForEachShownChar(page, bytes, lone, [&](char32_t ch) { AppendUtf8(out, ch); });
    return out;
}

std::u16string RecordTextToUtf16(CodePage page, std::string_view bytes, LoneBreaks lone)
{
    std::u16string out;
    RecordTextToUtf16(page, bytes, lone, out);
    return out;
}

void RecordTextToUtf16(CodePage page, std::string_view bytes, LoneBreaks lone, std::u16string& out)
{
    // At most one character for each byte: written in place, then cut to size.
    out.resize(bytes.size());
    std::size_t length = 0;
    // The cast loses nothing: the table's entries are char16_t already, and both marks fit in one
    // unit.
    ForEachShownChar(page, bytes, lone, [&](char32_t ch) { out[length++] = static_cast<char16_t>(ch); });
    out.resize(length);
}

} // namespace kavrin
