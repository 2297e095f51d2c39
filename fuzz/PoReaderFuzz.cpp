// Feeds arbitrary bytes to our PO reader and to GNU gettext's own
// (libgettextpo): both must read the same messages (domain, context, id,
// string, plural, fuzzy, obsolete), or both refuse the bytes. Where we
// differ from gettext on purpose, the difference is a case of the table
// below, with its reason; there is no other.
#include "GettextReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using kavrin::test::GettextRead;

struct Difference {
    const char* name;
    const char* reason;
    // The bytes as gettext is given them, so that it reads them as we do.
    std::string (*forGettext)(std::string bytes);
    // Whether the two reads may differ here all the same.
    bool (*excuses)(const GettextRead& ours);
};

std::string AsGiven(std::string bytes) { return bytes; }
bool Never(const GettextRead&) { return false; }

std::string LoneCrAsLf(std::string bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            bytes[i] = '\n';
    return bytes;
}

std::string WithoutByteOrderMark(std::string bytes)
{
    return std::string_view(bytes).starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

bool HoldsNul(const GettextRead& ours)
{
    for (const kavrin::test::GettextMessage& message : ours.messages)
        for (const std::string* text : {&message.id, &message.str, message.context ? &*message.context : &message.id})
            if (text->find('\0') != std::string::npos)
                return true;
    return false;
}

bool RefusedTheCharset(const GettextRead& ours)
{
    return ours.refused && ours.firstError.find("translations are read as UTF-8") != std::string::npos;
}

bool RefusedUtf16(const GettextRead& ours)
{
    return ours.refused && ours.firstError.find("the file is UTF-16") != std::string::npos;
}

const Difference DIFFERENCES[] = {
    {"lone CR", "a lone CR ends a line, as in files from old Macs; gettext takes it for a space", LoneCrAsLf, Never},
    {"byte order mark", "a UTF-8 byte order mark at the start is passed over, as editors on Windows write one; "
                        "gettext reads it as junk", WithoutByteOrderMark, Never},
    {"NUL", "a NUL stays in its string, for the import to refuse with a message that names it; gettext ends the "
            "string there without a word (and may then find two messages the same)", AsGiven, HoldsNul},
    {"charset", "a header charset other than UTF-8 or ASCII is refused, since every text is read as UTF-8; gettext "
                "converts it", AsGiven, RefusedTheCharset},
    {"UTF-16", "a file in UTF-16 is refused with that said; gettext sees junk or nothing", AsGiven, RefusedUtf16},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const GettextRead ours = kavrin::test::ReadWithOurReader(input);
    std::string forGettext = input;
    for (const Difference& difference : DIFFERENCES) {
        if (difference.excuses(ours))
            return 0;
        forGettext = difference.forGettext(std::move(forGettext));
    }
    const std::string differs = kavrin::test::DifferenceBetween(ours, kavrin::test::ReadWithGettext(forGettext));
    if (!differs.empty()) {
        std::fprintf(stderr, "fuzz_po_reader: our reader and gettext's differ: %s\n", differs.c_str());
        std::abort();
    }
    return 0;
}
