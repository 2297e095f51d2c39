/*
 * Turns a table edit into bytes and back. WriteTableEdit puts a one-byte kind first and then the
 * fields of that kind; ReadTableEdit switches on that byte and takes the fields in the same order.
 * EncodedSizeOf works out the length by arithmetic, without writing. The three must change
 * together: a field added or moved in one alone makes the size or the reading wrong.
 */
#include "TableEditRecord.h"

#include <type_traits>

namespace kavrin {

namespace {

// The kinds as they stand on disk: never renumbered.
enum class EditKind : std::uint8_t { replaceText = 1, replaceTexts = 2, insert = 3, remove = 4 };

// Each pair takes 4 bytes, each text at least its 8-byte length: a count
// larger than the bytes left can hold is damage, found before anything is reserved.
constexpr std::size_t kSmallestPair = 4;
// An 8-byte position and the 8-byte length of an empty text.
constexpr std::size_t kSmallestReplacement = 16;

// Low byte first, whatever the machine's own order: 0x1234 is written as 34 12. ReadPair puts the
// bytes together the same way.
void WritePair(CByteWriter& out, Identifier pair)
{
    out.U8(static_cast<std::uint8_t>(pair.nArrayId));
    out.U8(static_cast<std::uint8_t>(pair.nArrayId >> 8));
    out.U8(static_cast<std::uint8_t>(pair.nStringIndex));
    out.U8(static_cast<std::uint8_t>(pair.nStringIndex >> 8));
}

Identifier ReadPair(CByteReader& in)
{
    std::uint8_t bytes[4];
    for (std::uint8_t& byte : bytes)
        byte = in.U8();
    return {static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8), static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8)};
}

void WritePairs(CByteWriter& out, const std::vector<Identifier>& pairs)
{
    out.U64(pairs.size());
    for (const Identifier& pair : pairs)
        WritePair(out, pair);
}

bool ReadPairs(CByteReader& in, std::vector<Identifier>& pairs)
{
    const std::uint64_t count = in.U64();
    // Dividing the bytes left avoids the overflow that count * 4 could have: with 10 bytes left, 2
    // pairs pass and 3 are refused.
    if (!in.ok() || count > in.Left() / kSmallestPair)
        return false;
    pairs.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
        pairs.push_back(ReadPair(in));
    return in.ok();
}

void WriteReplacement(CByteWriter& out, std::size_t position, std::string_view text)
{
    out.U64(position);
    out.Bytes(text);
}

// Makes no test of its own: the caller must look at in.ok() before it uses the result.
ReplaceTextEdit ReadReplacement(CByteReader& in)
{
    ReplaceTextEdit edit;
    edit.position = in.U64();
    edit.text = std::string(in.Bytes());
    return edit;
}

} // namespace

void WriteTableEdit(CByteWriter& out, const TableEdit& edit)
{
    std::visit(
        [&out](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ReplaceTextEdit>) {
                out.U8(static_cast<std::uint8_t>(EditKind::replaceText));
                WriteReplacement(out, e.position, e.text);
            } else if constexpr (std::is_same_v<E, ReplaceTextsEdit>) {
                out.U8(static_cast<std::uint8_t>(EditKind::replaceTexts));
                out.U64(e.replacements.size());
                for (const BatchText one : e.replacements)
                    WriteReplacement(out, one.position, one.text);
            } else if constexpr (std::is_same_v<E, InsertEdit>) {
                out.U8(static_cast<std::uint8_t>(EditKind::insert));
                out.U64(e.position);
                WritePair(out, e.pair);
                out.Bytes(e.text);
                WritePairs(out, e.pairs);
            } else {
                // The last branch takes whatever type the others leave, so a new kind in TableEdit
                // needs its own branch above it, here and in EncodedSizeOf.
                out.U8(static_cast<std::uint8_t>(EditKind::remove));
                out.U64(e.position);
                WritePairs(out, e.pairs);
            }
        },
        edit);
}

// The fixed parts add up the kind (1), the position (8) and each length or count (8): 17 for one
// replaced text or a removal, 29 for an insertion with its 4-byte pair.
std::size_t EncodedSizeOf(const TableEdit& edit)
{
    return std::visit(
        [](const auto& e) -> std::size_t {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ReplaceTextEdit>)
                return 17 + e.text.size();
            else if constexpr (std::is_same_v<E, ReplaceTextsEdit>)
                return 9 + 15 * e.replacements.size() + e.replacements.TextBytes(); // TextBytes counts the NULs
            else if constexpr (std::is_same_v<E, InsertEdit>)
                return 29 + e.text.size() + kSmallestPair * e.pairs.size();
            else
                return 17 + kSmallestPair * e.pairs.size();
        },
        edit);
}

std::optional<TableEdit> ReadTableEdit(CByteReader& in)
{
    switch (static_cast<EditKind>(in.U8())) {
    case EditKind::replaceText: {
        ReplaceTextEdit edit = ReadReplacement(in);
        if (in.ok())
            return edit;
        break;
    }
    case EditKind::replaceTexts: {
        const std::uint64_t count = in.U64();
        if (!in.ok() || count > in.Left() / kSmallestReplacement)
            break;
        ReplaceTextsEdit edit;
        edit.replacements.Reserve(count, 0);
        for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
            const std::uint64_t position = in.U64();
            const std::string_view text = in.Bytes();
            // A batch holds positions of a table and texts a record can hold.
            if (!in.ok() || position > UINT32_MAX || text.size() > MAX_RECORD_TEXT)
                return std::nullopt;
            edit.replacements.Add(position, text);
        }
        if (in.ok())
            return edit;
        break;
    }
    case EditKind::insert: {
        InsertEdit edit;
        edit.position = in.U64();
        edit.pair = ReadPair(in);
        edit.text = std::string(in.Bytes());
        // The in.ok() that ReadPairs ends with also covers the position, pair and text read before
        // it.
        if (ReadPairs(in, edit.pairs))
            return edit;
        break;
    }
    case EditKind::remove: {
        RemoveEdit edit;
        edit.position = in.U64();
        if (ReadPairs(in, edit.pairs))
            return edit;
        break;
    }
    }
    // Reached by an unknown kind byte as well as by a known kind whose fields fail.
    return std::nullopt;
}

} // namespace kavrin
