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
    for (std::size_t i = 0; i < bytes.size(); ++i) {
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
    return out;
}

EncodeResult RecordTextFromExchange(CodePage page, std::string_view utf8)
{
    const DecodedText text = DecodeUtf8(utf8);
    EncodeResult result;
    if (text.malformedAt) {
        result.error = MalformedTextMessage(text.malformedAt);
        return result;
    }
    result.bytes.reserve(text.chars.size() + 8);
    std::size_t position = 0; // as the text box counts: a line break is one character
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const char32_t ch = text.chars[i];
        ++position;
        if (ch == U'\n' || ch == U'\r') {
            if (ch == U'\r' && i + 1 < text.chars.size() && text.chars[i + 1] == U'\n')
                ++i;
            result.bytes += "\r\n";
            continue;
        }
        std::optional<unsigned char> byte;
        if (ch > CONTROL_PICTURES && ch < CONTROL_PICTURES + 0x20)
            byte = static_cast<unsigned char>(ch - CONTROL_PICTURES);
        else if (ch != 0 && ch != CONTROL_PICTURES)
            byte = page.Encode(ch);
        if (!byte) {
            result.error = page.UnstorableCharMessage(ch == CONTROL_PICTURES ? 0 : ch, position);
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
    }
    result.error = CheckRecordText(result.bytes);
    return result;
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
