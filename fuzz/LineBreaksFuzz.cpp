// Feeds arbitrary lines to our breaking of a line into the page width and
// to libunistring's own: where ours answers, both must break the line in
// the same places. The first two bytes give the width and the first
// column, every third byte of the rest an override (no break allowed
// before the byte, or none given).
#include "WidthLineBreaks.h"

#include <unilbrk.h>
#include <unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int width = 1 + data[0] % 100;
    const int start = data[1] % 100;
    const std::string line(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (u8_check(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()) != nullptr)
        return 0; // the writer's lines are UTF-8
    std::string overrides(line.size(), UC_BREAK_UNDEFINED);
    for (std::size_t i = 0; i < line.size(); i += 3)
        if (line[i] & 1)
            overrides[i] = UC_BREAK_PROHIBITED;
    std::string ours(line.size(), '\0');
    if (!kavrin::exchange::WidthLineBreaks(line, width, start, overrides.data(), ours.data()))
        return 0;
    std::string theirs(line.size(), '\0');
    ulc_width_linebreaks(line.data(), line.size(), width, start, 0, overrides.data(), "UTF-8", theirs.data());
    if (ours != theirs) {
        std::fprintf(stderr, "the line breaks differ from libunistring's (width %d, from column %d)\n", width, start);
        std::abort();
    }
    return 0;
}
