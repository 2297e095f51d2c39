#pragma once

#include <string>
#include <string_view>

namespace kavrin::exchange {

// The byte order of a translation file in UTF-16: by its byte order mark,
// or, without one, by the NUL beside its first character (every format's
// first character is ASCII).
enum class Utf16Order { none, littleEndian, bigEndian };
[[nodiscard]] Utf16Order Utf16OrderOf(std::string_view bytes);
[[nodiscard]] inline bool IsUtf16(std::string_view bytes) { return Utf16OrderOf(bytes) != Utf16Order::none; }

// A file's bytes as UTF-8: UTF-16 (Utf16OrderOf) decoded, its byte order
// mark left out, anything else as it is. A UTF-16 file that is not valid
// (an odd length, a lone surrogate) gives an error naming the byte.
struct Utf8Bytes {
    std::string bytes;
    std::string error;
    [[nodiscard]] bool ok() const { return error.empty(); }
};
[[nodiscard]] Utf8Bytes Utf8FromUtf16(std::string_view bytes, Utf16Order order);

} // namespace kavrin::exchange
