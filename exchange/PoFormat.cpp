#include "PoFormat.h"

#include "ExchangeText.h"
#include "PoReader.h"
#include "PoWrap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kavrin::exchange {

namespace {

std::string HeaderText(const CatalogueHeader& catalogue)
{
    std::string header = "Project-Id-Version: " + catalogue.projectId + "\n";
    header += "PO-Revision-Date: " + catalogue.revisionDate + "\n";
    header += "Last-Translator: \nLanguage-Team: \n";
    if (!catalogue.targetLanguage.empty())
        header += "Language: " + catalogue.targetLanguage + "\n";
    header += "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n";
    header += "X-Generator: " + catalogue.generator + "\n";
    return header;
}

void AppendEntry(std::string& out, const CatalogueEntry& entry)
{
    out += '\n';
    if (!entry.note.empty())
        out.append("#. ").append(entry.note).append("\n");
    out.append("#: ").append(entry.key).append("\n");
    if (entry.cFormat)
        out += "#, c-format\n";
    const PoDirectives source = entry.cFormat ? PoDirectives::untranslated : PoDirectives::none;
    AppendPoString(out, "msgctxt", entry.key, source);
    AppendPoString(out, "msgid", entry.source, source);
    AppendPoString(out, "msgstr", entry.target, entry.cFormat ? PoDirectives::translated : PoDirectives::none);
}

// msgctxt, unless it is no key and a reference is: a converter that met one
// source text several times may have run several contexts together.
std::string_view KeyOf(const PoMessage& message)
{
    if (message.context && ParseExchangeKey(*message.context))
        return *message.context;
    if (!message.context || ParseExchangeKey(message.reference))
        return message.reference;
    return *message.context;
}

// About as many messages as lines start with "msgid" (the first line and a
// "#~ msgid" aside): room for the entries made once. The bytes are looked
// at eight at a time for a newline, an 'm' and an 'i' where "msgid" has it
// (and "msgctxt" and "msgstr" have none).
std::size_t MostMessages(std::string_view bytes)
{
    constexpr std::string_view word = "\nmsgid";
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    const auto load = [&](std::size_t at) {
        std::uint64_t eight;
        std::memcpy(&eight, bytes.data() + at, 8);
        return eight;
    };
    std::size_t count = 1;
    std::size_t at = 0;
    for (; at + 12 <= bytes.size(); at += 8) {
        // A byte of 0 where a word may start.
        const std::uint64_t x = (load(at) ^ (ones * '\n')) | (load(at + 1) ^ (ones * 'm')) | (load(at + 4) ^ (ones * 'i'));
        if (((x - ones) & ~x & highs) == 0)
            continue;
        for (std::size_t i = at; i < at + 8; ++i)
            count += bytes.substr(i, word.size()) == word;
    }
    for (; at < bytes.size(); ++at)
        count += bytes.substr(at, word.size()) == word;
    return count;
}

} // namespace

void WritePo(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& buffer)
{
    std::string& out = buffer.Bytes();
    AppendPoString(out, "msgid", "");
    AppendPoString(out, "msgstr", HeaderText(header));
    for (CatalogueEntry entry; next(entry);) {
        if (!entry.source.empty())
            AppendEntry(out, entry);
        buffer.EntryDone();
    }
    buffer.Flush();
}

TranslationRead ReadPo(std::string bytes, std::string_view name)
{
    TranslationRead read;
    Translation& translation = read.translation;
    translation.entries.reserve(MostMessages(bytes));
    CPoReader reader(bytes);
    PoMessage message;
    while (reader.Next(message)) {
        if (message.obsolete || message.IsHeader())
            continue;
        TranslationEntry entry;
        entry.line = message.line;
        if (message.plural) {
            translation.problems.push_back(
                {entry.line, std::string(KeyOf(message)), "a plural entry, which a string cannot take"});
            continue;
        }
        entry.key = translation.bytes.Copy(KeyOf(message));
        entry.source = translation.bytes.Copy(message.id);
        entry.target = translation.bytes.Copy(message.str);
        entry.fuzzy = message.fuzzy;
        translation.entries.push_back(entry);
    }
    if (const std::optional<PoProblem>& problem = reader.Problem()) {
        read.translation = {};
        read.error = std::string(name) + (problem->line ? ":" + std::to_string(problem->line) : std::string()) + ": "
                     + problem->message;
    }
    return read;
}

} // namespace kavrin::exchange
