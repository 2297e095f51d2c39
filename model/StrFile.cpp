#include "StrFile.h"

#include "Archive.h"
#include "StringTable.h"
#include "TextArena.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kavrin {

namespace {
constexpr std::string_view itemName = "string at position";
// The smallest record in a file: two keys and the NUL.
constexpr std::uint64_t minRecordBytes = 5;
} // namespace

void UnescapeLineBreaks(std::span<char> text)
{
    // Only a backslash directly before 'n' is an escape; of a run of
    // backslashes before 'n' the last one pairs with it. The pair becomes CR LF
    // in place: both forms are two bytes.
    char* p = text.data();
    char* const end = p + text.size();
    while (p < end) {
        p = static_cast<char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        if (!p || p + 1 >= end)
            break;
        if (p[1] == 'n') {
            p[0] = '\r';
            p[1] = '\n';
            p += 2;
        } else {
            ++p;
        }
    }
}

namespace {

// What the scan of one text found.
struct TextScan {
    const char* nul = nullptr; // the text's NUL; none before the end of the bytes
    bool backslash = false;    // a backslash before the NUL: maybe a line break to unescape
    bool cr = false;           // a CR before the NUL: maybe a raw line break
};

void NoteBytes(TextScan& scan, const char* p, const char* end)
{
    for (; p < end; ++p) {
        scan.backslash |= *p == '\\';
        scan.cr |= *p == '\r';
    }
}

// Looks for the NUL, and for backslashes and CRs before it, sixteen bytes at
// a time: most texts then take two or three steps.
TextScan ScanText(const char* p, const char* end)
{
    TextScan scan;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
        const auto marks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, backslash), _mm_cmpeq_epi8(bytes, cr))));
        if (nuls != 0) {
            const int at = __builtin_ctz(nuls);
            if (marks & ((1u << at) - 1u))
                NoteBytes(scan, p, p + at);
            scan.nul = p + at;
            return scan;
        }
        if (marks != 0)
            NoteBytes(scan, p, p + 16);
        p += 16;
    }
#endif
    scan.nul = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(end - p)));
    NoteBytes(scan, p, scan.nul ? scan.nul : end);
    return scan;
}

std::uint16_t Uint16At(const char* p)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

} // namespace

StrFileContents ReadStringTable(CArchive& ar)
{
    ar.ClearItem();
    std::uint32_t count = 0;
    ar >> count;
    // A count that the rest of the file cannot hold fails now, before any
    // memory is spent on the strings it promises or on the file's bytes; so
    // what is reserved stays in proportion to the bytes that are there.
    // Where the size is not known (standard input), once the bytes are in.
    const auto failCount = [&](std::uint64_t remaining) {
        ar.FailAt(4, "its count of " + std::to_string(count) + " strings cannot be right: the file ends "
                         + std::to_string(remaining) + " bytes after the count, and a string takes at least "
                         + std::to_string(minRecordBytes) + " bytes");
    };
    const bool sizeKnown = ar.GetFile().Size() > 0;
    if (sizeKnown && std::uint64_t{count} * minRecordBytes > ar.Remaining())
        failCount(ar.Remaining());
    const std::uint64_t base = ar.Position();
    CLargeBuffer bytes = ar.ReadRest(TEXT_BLOCK_SLACK);
    char* const begin = bytes.Data();
    char* const end = begin + bytes.Size();
    const std::uint64_t fileEnd = base + bytes.Size();
    const auto offsetOf = [&](const char* p) { return base + static_cast<std::uint64_t>(p - begin); };
    if (std::uint64_t{count} * minRecordBytes > bytes.Size())
        failCount(bytes.Size());
    char* p = begin;
    std::vector<StringRecord> records;
    records.reserve(count);
    AdviseLargePages(records.data(), count * sizeof(StringRecord));
    StrFileContents read;
    std::size_t textBytes = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The count check leaves at least five bytes for every string, but a
        // long text can take the bytes of the strings behind it.
        if (end - p < 4) {
            ar.SetItem(itemName, i);
            ar.FailEndOfFileAt(fileEnd);
        }
        StringRecord& record = records.emplace_back();
        record.nStringIndex = Uint16At(p);
        record.nArrayId = Uint16At(p + 2);
        char* const text = p + 4;
        const TextScan scan = ScanText(text, end);
        const auto length = static_cast<std::size_t>((scan.nul ? scan.nul : end) - text);
        if (length > MAX_RECORD_TEXT) {
            ar.SetItem(itemName, i);
            ar.FailAt(offsetOf(text) + MAX_RECORD_TEXT + 1, "has a text longer than " + std::to_string(MAX_RECORD_TEXT)
                                                                + " characters, which is more than a string can hold");
        }
        if (!scan.nul) {
            ar.SetItem(itemName, i);
            ar.FailEndOfFileAt(fileEnd);
        }
        // Looked for before the escapes become line breaks of their own.
        if (scan.cr && !read.rawLineBreakAt)
            if (const std::size_t at = std::string_view(text, length).find("\r\n"); at != std::string_view::npos)
                read.rawLineBreakAt = offsetOf(text) + at;
        if (scan.backslash)
            UnescapeLineBreaks({text, length});
        record.pszText = text;
        record.nLength = static_cast<std::uint16_t>(length + 1);
        textBytes += length + 1;
        p = text + length + 1;
    }
    ar.ClearItem();
    read.trailingBytes = static_cast<std::uint64_t>(end - p);
    read.table = CStringTable(std::move(records), std::move(bytes), textBytes);
    return read;
}

namespace {

// Turns the line break CR LF at p (inside [.., end)) into backslash n; gives
// where to look on.
char* EscapeAt(char* p, const char* end)
{
    if (p + 1 < end && p[1] == '\n') {
        p[0] = '\\';
        p[1] = 'n';
        return p + 2;
    }
    return p + 1;
}

#if defined(__SSE2__)
// Copies sixteen bytes and tells where they hold a CR, a bit per byte.
std::uint64_t CopyChunk(char* out, const char* text)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
}

// Whether the size bytes at text hold a CR, copying them to out on the way,
// sixty-four bytes at a time: the last step reads into the block's slack and
// writes up to 63 bytes past the end, which out has room for. A short text
// (most are) takes one step, without a loop that mispredicts its end.
bool CopyFindingCr(char* out, const char* text, std::size_t size)
{
    for (std::size_t done = 0;; done += 64) {
        const std::uint64_t found = CopyChunk(out + done, text + done) | CopyChunk(out + done + 16, text + done + 16) << 16
                                    | CopyChunk(out + done + 32, text + done + 32) << 32
                                    | CopyChunk(out + done + 48, text + done + 48) << 48;
        const std::size_t left = size - done;
        if (left <= 64)
            return (left == 64 ? found : found & ((std::uint64_t{1} << left) - 1)) != 0;
        if (found != 0) {
            std::memcpy(out + done + 64, text + done + 64, left - 64);
            return true;
        }
    }
}
#endif

// Copies a text's bytes to out in their file form (each CR LF as backslash
// n, a lone CR as it is) and gives the end of what was written; out has
// room for TEXT_BLOCK_SLACK bytes more. A CR is rare.
char* CopyInFileForm(char* out, const char* text, std::size_t size)
{
    char* const end = out + size;
#if defined(__SSE2__)
    if (!CopyFindingCr(out, text, size))
        return end;
#else
    std::memcpy(out, text, size);
#endif
    for (char* p = out; (p = static_cast<char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p))));)
        p = EscapeAt(p, end);
    return end;
}

} // namespace

std::uint64_t StringFileSize(const CStringTable& table)
{
    return 4 + 4 * std::uint64_t{table.size()} + table.TextBytes();
}

void WriteStringTable(CArchive& ar, const CStringTable& table)
{
    ar << table.Count();
    // Each string goes straight into the archive's buffer: its keys, then its
    // text with the NUL, escaped where it lies.
    for (const StringRecord& record : table) {
        char* const out = ar.Room(4 + std::size_t{record.nLength} + TEXT_BLOCK_SLACK);
        out[0] = static_cast<char>(record.nStringIndex & 0xFF);
        out[1] = static_cast<char>(record.nStringIndex >> 8);
        out[2] = static_cast<char>(record.nArrayId & 0xFF);
        out[3] = static_cast<char>(record.nArrayId >> 8);
        char* const nul = CopyInFileForm(out + 4, record.pszText, record.nLength - 1u);
        *nul = '\0';
        ar.Advance(4 + std::size_t{record.nLength});
    }
}

} // namespace kavrin
