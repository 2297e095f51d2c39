#include "ExchangeText.h"

#include "RecordText.h"

namespace kavrin::exchange {

namespace {

constexpr char32_t CONTROL_PICTURES = U'\u2400';

bool IsControlByte(unsigned char byte) { return byte < 0x20 && byte != '\t'; }

} // namespace

std::string ExchangeTextFromRecord(CodePage page, std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    AppendExchangeText(out, page, bytes);
    return out;
}

void AppendExchangeText(std::string& out, CodePage page, std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::size_t plain = i;
        while (plain < bytes.size() && static_cast<unsigned char>(bytes[plain]) >= 0x20
               && static_cast<unsigned char>(bytes[plain]) < 0x80)
            ++plain;
        if (plain > i) {
            out.append(bytes.substr(i, plain - i));
            i = plain - 1;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out.push_back('\n');
            ++i;
        } else if (byte < 0x80 && !IsControlByte(byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            AppendUtf8(out, IsControlByte(byte) ? CONTROL_PICTURES + byte : page.Decode(byte));
        }
    }
    static_assert(CONTROL_PICTURES + '\r' == LONE_CR_MARK && CONTROL_PICTURES + '\n' == LONE_LF_MARK,
                  "the text box's marks are the control pictures of CR and LF");
}

namespace {

// Where turning an exchange text into bytes stopped, and why.
struct EncodeStop {
    std::size_t position = 0; // from 1, as the text box counts: a line break is one character
    char32_t ch = 0;          // the character no byte stands for (a NUL, one outside the code page)
    bool malformed = false;   // the UTF-8 is not valid there
    bool toldTo = false;      // emit asked to stop
};

// Hands each byte of the record text that utf8 stands for to emit (runs of
// plain ASCII at once, as a string_view), and stops at the first character
// no byte stands for, or when emit returns false.
template <typename Emit> std::optional<EncodeStop> EncodeEach(CodePage page, std::string_view utf8, Emit emit)
{
    std::size_t position = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t plain = at;
        while (plain < utf8.size() && static_cast<unsigned char>(utf8[plain]) >= 0x20
               && static_cast<unsigned char>(utf8[plain]) < 0x80)
            ++plain;
        if (plain > at) {
            if (!emit(utf8.substr(at, plain - at)))
                return EncodeStop{position + 1, 0, false, true};
            position += plain - at;
            at = plain;
            continue;
        }
        ++position;
        const std::optional<char32_t> ch = NextUtf8Char(utf8, at);
        if (!ch)
            return EncodeStop{position, 0, true, false};
        std::optional<unsigned char> byte;
        if (*ch == U'\n' || *ch == U'\r') {
            if (*ch == U'\r' && at < utf8.size() && utf8[at] == '\n')
                ++at;
            if (!emit("\r\n"))
                return EncodeStop{position, 0, false, true};
            continue;
        }
        if (*ch > CONTROL_PICTURES && *ch < CONTROL_PICTURES + 0x20)
            byte = static_cast<unsigned char>(*ch - CONTROL_PICTURES);
        else if (*ch != 0 && *ch != CONTROL_PICTURES)
            byte = page.Encode(*ch);
        if (!byte)
            return EncodeStop{position, *ch == CONTROL_PICTURES ? 0 : *ch, false, false};
        const char one = static_cast<char>(*byte);
        if (!emit(std::string_view(&one, 1)))
            return EncodeStop{position, 0, false, true};
    }
    return std::nullopt;
}

} // namespace

EncodeResult RecordTextFromExchange(CodePage page, std::string_view utf8)
{
    EncodeResult result;
    result.bytes.reserve(utf8.size());
    const std::optional<EncodeStop> stop = EncodeEach(page, utf8, [&](std::string_view bytes) {
        result.bytes.append(bytes);
        return true;
    });
    if (stop) {
        result.error = stop->malformed ? MalformedTextMessage(stop->position)
                                       : page.UnstorableCharMessage(stop->ch, stop->position);
        return result;
    }
    result.error = CheckRecordText(result.bytes);
    return result;
}

bool EncodesTo(CodePage page, std::string_view utf8, std::string_view bytes)
{
    std::size_t matched = 0;
    const std::optional<EncodeStop> stop = EncodeEach(page, utf8, [&](std::string_view some) {
        if (bytes.substr(matched, some.size()) != some)
            return false;
        matched += some.size();
        return true;
    });
    return !stop && matched == bytes.size();
}

std::optional<StringKey> ParseExchangeKey(std::string_view text)
{
    if (std::optional<StringKey> key = ParseKey(text))
        return key;
    return text.find('%') == std::string_view::npos ? std::nullopt : ParseKey(PercentDecoded(text));
}

std::string PercentDecoded(std::string_view text)
{
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace kavrin::exchange
