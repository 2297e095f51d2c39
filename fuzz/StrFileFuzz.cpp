// Feeds arbitrary bytes to the string file reader. Bytes that do not read must
// leave an empty, not-loaded document and a message; bytes that read must be
// written, read again and written again with nothing lost or changed.
#include "KavrinStrEditDoc.h"
#include "MemoryFile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace kavrin;

constexpr const char* inputName = "fuzz-input.str";

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_str_file: %s\n", what);
        std::abort();
    }
}

std::string Write(CKavrinStrEditDoc& doc)
{
    CMemoryFile out({}, inputName);
    const Result written = doc.WriteTo(out);
    Check(written.ok(), "writing a table that was read failed");
    return out.Bytes();
}

void CheckRecords(const CKavrinStrEditDoc& doc)
{
    Check(doc.m_nStringCount == doc.m_records.size(), "the count differs from the number of records");
    for (const StringRecord& r : doc.m_records)
        Check(r.nLength == TextOf(r).size() + 1 && TextOf(r).find('\0') == std::string::npos,
              "a record's length does not match its text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    CKavrinStrEditDoc first;
    CMemoryFile in(input, inputName);
    const Result read = first.ReadFrom(in);
    if (!read) {
        Check(!read.message().empty(), "a failed load gave no message");
        Check(!first.m_bLoaded && first.m_records.empty() && first.m_nStringCount == 0,
              "a failed load left something in the document");
        return 0;
    }
    Check(first.m_bLoaded, "a complete load did not mark the document loaded");
    CheckRecords(first);

    // What the reader tells of the file, before a write forgets it.
    const std::uint64_t trailing = first.m_nTrailingBytes;
    const std::optional<std::uint64_t> rawLineBreakAt = first.m_nRawLineBreakAt;
    const std::string written = Write(first);
    // `kavrinstr check` answers the round trip from these without writing.
    Check((written == input) == (trailing == 0 && !rawLineBreakAt), "the reader misjudged whether a write gives the same bytes");
    Check(written.size() + trailing == input.size(), "the bytes after the last string were miscounted");
    if (rawLineBreakAt) {
        const auto differs = std::mismatch(written.begin(), written.end(), input.begin(), input.end()).first;
        Check(static_cast<std::uint64_t>(differs - written.begin()) == *rawLineBreakAt,
              "the first raw line break is not where a write first differs");
    }
    // Without a raw CR LF in the input every text is written back as it stood,
    // so the output is the part of the input that was read. (A raw CR LF reads
    // as a line break and is written as backslash-n, like every line break.)
    if (input.find("\r\n") == std::string::npos)
        Check(input.compare(0, written.size(), written) == 0, "writing what was read changed the bytes");

    CKavrinStrEditDoc second;
    CMemoryFile again(written, inputName);
    const Result reread = second.ReadFrom(again);
    Check(reread.ok(), "what the writer wrote does not read");
    Check(first.m_records == second.m_records, "the records changed through a write and a read");
    Check(Write(second) == written, "the second write differs from the first");
    return 0;
}
