/*
 * Decides whether a file's bytes are UTF-16 and turns them into UTF-8 when they are. The first
 * function looks at two bytes at most; the order it gives goes to the second, which hands bytes
 * without such an order back unchanged. Trouble is told in the result's error, beside which the
 * text decoded up to that point may still stand.
 */
#include "ExchangeEncoding.h"

#include "CodePage.h"

namespace kavrin::exchange {

Utf16Order Utf16OrderOf(std::string_view bytes)
{
    if (bytes.size() < 2)
        return Utf16Order::none;
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16Order::littleEndian;
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16Order::bigEndian;
    if (bytes[0] != '\0' && bytes[1] == '\0')
        return Utf16Order::littleEndian;
    if (bytes[0] == '\0' && bytes[1] != '\0')
        return Utf16Order::bigEndian;
    return Utf16Order::none;
}

Utf8Bytes Utf8FromUtf16(std::string_view bytes, Utf16Order order)
{
    Utf8Bytes out;
    if (order == Utf16Order::none) {
        out.bytes = bytes;
        return out;
    }
    std::size_t at = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ? 2 : 0;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(order == Utf16Order::littleEndian ? first | second << 8 : first << 8 | second);
    };
    out.bytes.reserve((bytes.size() - at) / 2 * 3 / 2);
    for (; at + 1 < bytes.size(); at += 2) {
        char32_t ch = unitAt(at);
        if (ch >= 0xD800 && ch <= 0xDBFF && at + 3 < bytes.size()) {
            const char32_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // U+1F600 is the pair D83D DE00: 0x10000 + (0x3D << 10) + 0x200. The extra step of
                // two passes over the low half.
                ch = 0x10000 + ((ch - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        // A half still unpaired here, high or low, has no valid UTF-8 form.
        if (ch >= 0xD800 && ch <= 0xDFFF) {
            out.error = "the file is UTF-16, but the bytes at " + std::to_string(at) + " are not a character";
            return out;
        }
        AppendUtf8(out.bytes, ch);
    }
    if (at != bytes.size())
        out.error = "the file is UTF-16, but its length is an odd number of bytes";
    return out;
}

} // namespace kavrin::exchange
