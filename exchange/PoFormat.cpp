#include "PoFormat.h"

#include "ExchangeText.h"
#include "PoReader.h"
#include "PoWrap.h"

#include <algorithm>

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

// Room for the entries made at once for a file of messages of a usual
// size (a file of smaller ones grows it): no message takes fewer than 20
// bytes, and an entry as a converter or we write it about 100.
std::size_t LikelyMessages(std::string_view bytes) { return bytes.size() / 64 + 1; }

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
    translation.entries.reserve(LikelyMessages(bytes));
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
        entry.key = KeyOf(message);
        entry.source = message.id;
        entry.target = message.str;
        entry.fuzzy = message.fuzzy;
        translation.entries.push_back(entry);
    }
    translation.bytes.Adopt(reader.TakeTexts());
    if (const std::optional<PoProblem>& problem = reader.Problem()) {
        read.translation = {};
        read.error = std::string(name) + (problem->line ? ":" + std::to_string(problem->line) : std::string()) + ": "
                     + problem->message;
    }
    return read;
}

} // namespace kavrin::exchange
