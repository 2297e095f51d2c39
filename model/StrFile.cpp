#include "StrFile.h"

#include "Archive.h"
#include "StringTable.h"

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

void EscapeLineBreaks(std::string_view text, std::string& out)
{
    out.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t cr = text.find('\r', from);
        if (cr == std::string_view::npos || cr + 1 >= text.size()) {
            out.append(text.substr(from));
            return;
        }
        out.append(text.substr(from, cr - from));
        if (text[cr + 1] == '\n') {
            out.append("\\n");
            from = cr + 2;
        } else {
            out.push_back('\r');
            from = cr + 1;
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

std::uint32_t Uint32At(const char* p)
{
    return std::uint32_t{Uint16At(p)} | std::uint32_t{Uint16At(p + 2)} << 16;
}

} // namespace

StrFileContents ReadStringTable(CArchive& ar)
{
    ar.ClearItem();
    const std::uint64_t base = ar.Position();
    CLargeBuffer bytes = ar.ReadRest();
    char* const begin = bytes.Data();
    char* const end = begin + bytes.Size();
    const std::uint64_t fileEnd = base + bytes.Size();
    const auto offsetOf = [&](const char* p) { return base + static_cast<std::uint64_t>(p - begin); };
    if (bytes.Size() < 4)
        ar.FailEndOfFileAt(fileEnd);
    const std::uint32_t count = Uint32At(begin);
    char* p = begin + 4;
    // A count that the rest of the file cannot hold fails now, before any
    // memory is spent on the strings it promises; so what is reserved stays
    // in proportion to the bytes that were read.
    const auto remaining = static_cast<std::uint64_t>(end - p);
    if (std::uint64_t{count} * minRecordBytes > remaining)
        ar.FailAt(offsetOf(p), "its count of " + std::to_string(count) + " strings cannot be right: the file ends "
                                   + std::to_string(remaining) + " bytes after the count, and a string takes at least "
                                   + std::to_string(minRecordBytes) + " bytes");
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

void WriteStringTable(CArchive& ar, const CStringTable& table)
{
    ar << table.Count();
    std::string fileForm;
    for (const StringRecord& record : table) {
        ar << record.nStringIndex << record.nArrayId;
        const std::string_view text = TextOf(record);
        if (text.find('\r') == std::string_view::npos) {
            ar.WriteBytes(text.data(), text.size());
        } else {
            EscapeLineBreaks(text, fileForm);
            ar.WriteBytes(fileForm.data(), fileForm.size());
        }
        ar << '\0';
    }
}

} // namespace kavrin
