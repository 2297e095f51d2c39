/*
 * Implements a small line-based format for tests. Write escapes the source and target of each
 * entry, so that a raw tab or newline can serve as a separator; Read can therefore split into
 * lines first, then into fields, and unescape last.
 */
#include "DummyFormat.h"

#include "Format.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavrin::test {

namespace {

using namespace kavrin::exchange;

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Unescaped(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char letter = field[++i];
        text += letter == 't' ? '\t' : letter == 'r' ? '\r' : letter == 'n' ? '\n' : letter;
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = line.find(separator)) != std::string_view::npos; line.remove_prefix(at + 1))
        parts.push_back(line.substr(0, at));
    // The rest after the last separator is a part too, even when empty, so there is one part more
    // than there are separators.
    parts.push_back(line);
    return parts;
}

void Write(const CatalogueHeader& /*header*/, const NextEntry& next, CWriteBuffer& out)
{
    for (CatalogueEntry entry; next(entry); out.EntryDone())
        out.Bytes() += entry.key + '\t' + Escaped(entry.source) + '\t' + Escaped(entry.target) + '\n';
    out.Flush();
}

TranslationRead Read(std::string_view bytes, std::string_view name)
{
    TranslationRead read;
    std::vector<std::string_view> lines = Split(bytes, '\n');
    // The final LF leaves an empty part, which is not an entry. Empty input ends up with no lines
    // and reads as no entries, without an error.
    if (lines.back().empty())
        lines.pop_back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        if (fields.size() != 3) {
            read.error = std::string(name) + ":" + std::to_string(i + 1) + ": not a key, a source and a target";
            return read;
        }
        // Unescaped returns temporaries, so the texts are copied into the translation's own bytes.
        CKeptBytes& kept = read.translation.bytes;
        read.translation.entries.push_back(
            {kept.Copy(fields[0]), kept.Copy(Unescaped(fields[1])), kept.Copy(Unescaped(fields[2])), false, i + 1});
    }
    return read;
}

} // namespace

void RegisterDummyFormat() { RegisterFormat({"dummy", "DUMMY", "Dummy (tests)", {".dmy"}, Write, Read}); }

} // namespace kavrin::test
