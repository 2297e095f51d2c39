#include "CodePageGuess.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace kavrin {

namespace {

struct DetectorDeleter {
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};
using Detector = std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter>;

bool HoldsHighByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

std::optional<CodePage> CodePageForCharset(std::string_view charset)
{
    static constexpr struct {
        std::string_view iso;
        int codePage;
    } isoParts[] = {
        {"ISO-8859-2", 1250}, {"ISO-8859-7", 1253}, {"ISO-8859-8", 1255}, {"ISO-8859-9", 1254}, {"ISO-8859-13", 1257},
    };
    const std::string name = Upper(charset);
    for (const auto& part : isoParts)
        if (name == part.iso)
            return CodePage::FromNumber(part.codePage);
    for (const CodePage page : CodePage::All())
        if (name == Upper(page.Name()))
            return page;
    return std::nullopt;
}

std::optional<CodePage> GuessCodePage(std::span<const StringRecord> records)
{
    const Detector detector(uchardet_new());
    if (!detector)
        return std::nullopt;
    std::size_t fed = 0;
    for (const StringRecord& record : records) {
        if (fed >= GUESS_SAMPLE_BYTES)
            break;
        const std::string_view text = TextOf(record);
        if (!HoldsHighByte(text))
            continue;
        // A line break between texts, so that the last word of one and the
        // first of the next are not read as one word.
        if (uchardet_handle_data(detector.get(), text.data(), text.size()) != 0
            || uchardet_handle_data(detector.get(), "\n", 1) != 0)
            return std::nullopt;
        fed += text.size() + 1;
    }
    if (fed == 0)
        return std::nullopt;
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    return charset ? CodePageForCharset(charset) : std::nullopt;
}

} // namespace kavrin
