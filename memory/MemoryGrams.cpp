/*
 * Cuts a UTF-8 text into its distinct trigrams by the byte offsets where characters start.
 */
#include "MemoryGrams.h"

#include <algorithm>

namespace kavrin::memory {

std::vector<std::string> GramsOf(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            starts.push_back(at);
    // The end closes the last trigram: "abcd" gives "abc" and "bcd", two characters give none.
    starts.push_back(text.size());
    std::vector<std::string> grams;
    for (std::size_t i = 0; i + 3 < starts.size(); ++i)
        grams.emplace_back(text.substr(starts[i], starts[i + 3] - starts[i]));
    std::sort(grams.begin(), grams.end());
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    return grams;
}

} // namespace kavrin::memory
