/*
 * Fills numbered placeholders by copying the text left to right into a new string.
 */
#include "Message.h"

namespace kavrin {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::string CMessage::FillArguments(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 >= text.size() || !IsDigit(text[i + 1])) {
            out.push_back(text[i]);
            continue;
        }
        std::size_t digits = 1;
        // A second digit always joins the number: with two arguments, "%10" stays as written
        // instead of becoming argument 1 and a 0.
        if (i + 2 < text.size() && IsDigit(text[i + 2]))
            digits = 2;
        const std::size_t number = static_cast<std::size_t>(std::stoul(std::string(text.substr(i + 1, digits))));
        if (number == 0 || number > arguments.size()) {
            out.append(text.substr(i, digits + 1));
        } else {
            out += arguments[number - 1];
        }
        // Skips only the digits; the loop's own increment passes the %.
        i += digits;
    }
    return out;
}

} // namespace kavrin
