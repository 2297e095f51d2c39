#pragma once

#include "ParallelParts.h"
#include "StringRecord.h"
#include "TableEdit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

class CStringTable;

// How the bytes of the file's code page compare when a text is looked for:
// the byte each one stands for when case does not count, and which bytes are
// letters or digits (the ends of a whole word). ByteClassesOf (TextQuery.h)
// works them out from the code page's characters; the search itself stays on
// bytes, so that a million texts are searched without decoding one.
struct ByteClasses {
    std::array<unsigned char, 256> fold{};
    std::array<bool, 256> word{};
    // Every byte stands for itself; letters and digits are ASCII's.
    static ByteClasses Plain();
};

// A match in a text, in bytes.
struct ByteMatch {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Looks for one text (code-page bytes) in others.
class CByteMatcher {
public:
    CByteMatcher(std::string_view needle, const ByteClasses& classes, bool matchCase, bool wholeWord);

    [[nodiscard]] bool Empty() const { return m_needle.empty(); }
    // The first match that starts at or after from; an empty needle matches nothing.
    [[nodiscard]] std::optional<ByteMatch> Find(std::string_view text, std::size_t from = 0) const;
    // The last match that ends at or before end.
    [[nodiscard]] std::optional<ByteMatch> FindLast(std::string_view text, std::size_t end) const;
    [[nodiscard]] bool Matches(std::string_view text) const { return Find(text).has_value(); }
    // text with every match replaced by with, and how many there were.
    [[nodiscard]] std::size_t ReplaceAll(std::string_view text, std::string_view with, std::string& out) const;

    // True when every text this matcher matches holds a match of other too,
    // so that a search for this one need only look among other's hits.
    [[nodiscard]] bool Narrows(const CByteMatcher& other) const;

private:
    [[nodiscard]] bool MatchesAt(std::string_view text, std::size_t at) const;
    [[nodiscard]] bool IsWholeWord(std::string_view text, std::size_t at) const;

    std::string m_needle; // folded when case does not count
    std::array<unsigned char, 256> m_fold{};
    std::array<bool, 256> m_word{};
    bool m_bMatchCase = true;
    bool m_bWholeWord = false;
};

// What a scan of the table tests a record with.
using RecordTest = std::function<bool(const StringRecord&)>;
// The same for a test that also looks at where the record stands (its
// state against an original, whether it changed since the save).
using PlacedRecordTest = std::function<bool(const StringRecord&, std::uint32_t position)>;


// The positions of the records that pass test, in table order: of every
// record, or of those in within only (a search narrowed to earlier hits).
// None when stop was requested before the scan was done. With threads above
// one a large scan is shared out among that many threads, which call test at
// the same time: only for a test that may be called so.
[[nodiscard]] std::optional<std::vector<std::uint32_t>>
ScanRecords(const CStringTable& table, const RecordTest& test, const std::vector<std::uint32_t>* within = nullptr,
            std::stop_token stop = {}, unsigned threads = 1);
[[nodiscard]] std::optional<std::vector<std::uint32_t>>
ScanRecords(const CStringTable& table, const PlacedRecordTest& test, const std::vector<std::uint32_t>* within = nullptr,
            std::stop_token stop = {}, unsigned threads = 1);

} // namespace kavrin

namespace kavrin {

// The next record from `from` on (backwards: before it) that passes test,
// going round the end of the table; `from` itself comes last. None when no
// record passes.
[[nodiscard]] std::optional<std::size_t> FindRecord(const CStringTable& table, std::size_t from, bool backwards,
                                                    const RecordTest& test);

// The same over positions 0 to count: the next position from `from` on
// (backwards: before it) that passes test, round the end; `from` comes last.
// wrapped says that the search went round the end to find it.
struct FoundPosition {
    std::size_t position = 0;
    bool wrapped = false;
};
[[nodiscard]] std::optional<FoundPosition> FindPosition(std::size_t count, std::size_t from, bool backwards,
                                                        const std::function<bool(std::size_t position)>& test);

// A record's text after a replacement: the new bytes, how many places
// changed (none: the text stays), or why the new text cannot be stored.
struct TextReplacement {
    std::string bytes;
    std::size_t count = 0;
    std::string error;
};
using RecordReplacer = std::function<TextReplacement(const StringRecord&)>;

// Replace All worked out on the table: one batch of texts for the
// document's Apply (one step to undo), or, when any replaced text cannot be
// stored, a refusal of the whole batch that names the first such string and
// how many there are.
struct ReplaceAllPlan {
    std::optional<TableEdit> edit; // none when nothing matched or it was refused
    std::string refusal;
    std::size_t strings = 0;      // strings whose text changes
    std::size_t occurrences = 0;  // places replaced in them
};
[[nodiscard]] ReplaceAllPlan PlanReplaceAll(const CStringTable& table, const RecordReplacer& replace);

} // namespace kavrin
