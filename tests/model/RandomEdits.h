#pragma once

#include "TableEdits.h"

#include <random>
#include <string>

namespace kavrin::test {

// A text of the kinds a table holds: empty, line breaks, backslashes, letters
// of the code page, a lone CR, and now and then a long one.
inline std::string RandomText(std::mt19937& random)
{
    const char* texts[] = {"", "plain", "two\r\nlines", "back\\slash", "caf\xE9", "lone\rCR", "x"};
    if (random() % 10 == 0)
        return std::string(50 + random() % 400, static_cast<char>('a' + random() % 26));
    return texts[random() % std::size(texts)];
}

// One edit of any kind on the table, mostly among the last strings, where the
// added strings stand; it may be refused.
inline PlannedEdit RandomEdit(const CStringTable& table, std::mt19937& random)
{
    const std::size_t count = table.Count();
    const std::size_t span = random() % 3 == 0 ? count : std::min<std::size_t>(count, 40);
    const std::size_t cur = count == 0 ? 0 : count - 1 - random() % span;
    switch (random() % 7) {
    case 0: return PlanReplaceText(table, cur, RandomText(random));
    case 1: {
        std::vector<ReplaceTextEdit> batch;
        for (std::size_t i = 0, n = 1 + random() % 4; i < n && count > 0; ++i)
            batch.push_back({random() % count, RandomText(random)});
        return PlanReplaceTexts(table, std::move(batch));
    }
    case 2:
    case 3: return PlanInsertString(table, cur, RandomText(random));
    case 4: return PlanAppendString(table, cur, RandomText(random));
    case 5: return PlanAppendToGroup(table, RandomText(random));
    default: return PlanRemoveString(table, cur);
    }
}

} // namespace kavrin::test
