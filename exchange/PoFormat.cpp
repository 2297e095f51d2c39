#include "PoFormat.h"

#include "PoGuard.h"
#include "StringKey.h"
#include "TempFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kavrin::exchange {

namespace {

// What the library reported, the first error kept for the message.
struct Problems {
    std::string firstError;
    std::size_t line = 0;

    static void Report(void* context, int severity, const char* /*filename*/, std::size_t line, const char* text)
    {
        auto* self = static_cast<Problems*>(context);
        if (severity == PO_SEVERITY_WARNING || !self->firstError.empty() || !text)
            return;
        self->firstError = text;
        while (!self->firstError.empty() && std::isspace(static_cast<unsigned char>(self->firstError.back())))
            self->firstError.pop_back();
        self->line = line == static_cast<std::size_t>(-1) ? 0 : line;
    }
};

std::string Located(std::string_view name, std::size_t line, const std::string& text)
{
    std::string message(name);
    if (line > 0)
        message += ":" + std::to_string(line);
    return message + ": " + text;
}

struct PoFileDeleter {
    void operator()(po_file_t file) const { po_file_free(file); }
};
using PoFile = std::unique_ptr<std::remove_pointer_t<po_file_t>, PoFileDeleter>;

std::string HeaderText(const Catalogue& catalogue)
{
    std::string header = "Project-Id-Version: " + catalogue.projectId + "\n";
    header += "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n";
    if (!catalogue.targetLanguage.empty())
        header += "Language: " + catalogue.targetLanguage + "\n";
    header += "X-Generator: kavrinstr\n";
    return header;
}

void AddMessage(po_message_iterator_t at, const std::string& msgid, const std::string& msgstr)
{
    po_message_t message = po_message_create();
    po_message_set_msgid(message, msgid.c_str());
    po_message_set_msgstr(message, msgstr.c_str());
    po_message_insert(at, message);
}

void AddEntry(po_message_iterator_t at, const CatalogueEntry& entry)
{
    po_message_t message = po_message_create();
    po_message_set_msgctxt(message, entry.key.c_str());
    po_message_set_msgid(message, entry.source.c_str());
    po_message_set_msgstr(message, entry.target.c_str());
    po_message_add_filepos(message, entry.key.c_str(), static_cast<std::size_t>(-1));
    if (!entry.note.empty())
        po_message_set_extracted_comments(message, entry.note.c_str());
    if (entry.cFormat)
        po_message_set_format(message, "c-format", 1);
    po_message_insert(at, message);
}

// The line of each message's msgid in the file, in file order; obsolete
// entries (#~) do not count. The library gives no line of a message, and
// every message but an obsolete one has exactly one line that starts msgid.
std::vector<std::size_t> MsgidLines(std::string_view bytes)
{
    std::vector<std::size_t> lines;
    std::size_t line = 1;
    for (std::size_t at = 0; at < bytes.size(); ++line) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        const std::string_view text = bytes.substr(at, end - at);
        if (text.starts_with("msgid ") || text.starts_with("msgid\t") || text.starts_with("msgid\""))
            lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// The key a reference carries, "#: @59649:36": the library reads the part
// after the last colon as a line number, so it comes back in two pieces.
std::string KeyFromReferences(po_message_t message)
{
    for (int i = 0;; ++i) {
        po_filepos_t pos = po_message_filepos(message, i);
        if (!pos)
            return {};
        const char* file = po_filepos_file(pos);
        if (!file || file[0] != '@')
            continue;
        const std::size_t line = po_filepos_start_line(pos);
        return line == static_cast<std::size_t>(-1) ? std::string(file) : std::string(file) + ":" + std::to_string(line);
    }
}

// msgctxt, unless it is no key and a reference is: a converter that met one
// source text several times may have run several contexts together.
std::string KeyOf(const char* msgctxt, po_message_t message)
{
    if (msgctxt && ParseKey(msgctxt))
        return msgctxt;
    std::string reference = KeyFromReferences(message);
    if (!msgctxt || ParseKey(reference))
        return reference;
    return msgctxt;
}

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The charset the header names; empty when it names none.
std::string HeaderCharset(po_file_t file)
{
    const char* header = po_file_domain_header(file, nullptr);
    if (!header)
        return {};
    char* field = po_header_field(header, "Content-Type");
    if (!field)
        return {};
    std::string type = field;
    std::free(field);
    const std::size_t at = Lowercase(type).find("charset=");
    if (at == std::string::npos)
        return {};
    std::string charset = type.substr(at + 8);
    charset.erase(std::find_if(charset.begin(), charset.end(),
                               [](unsigned char c) { return std::isspace(c) || c == ';'; }),
                  charset.end());
    return charset;
}

bool IsUtf8Charset(const std::string& charset)
{
    const std::string lower = Lowercase(charset);
    return lower.empty() || lower == "utf-8" || lower == "utf8" || lower == "ascii" || lower == "us-ascii"
           || lower == "charset";
}

void ReadMessages(po_file_t file, std::string_view bytes, Translation& translation)
{
    const std::vector<std::size_t> lines = MsgidLines(bytes);
    std::size_t ordinal = 0;
    po_message_iterator_t messages = po_message_iterator(file, nullptr);
    while (po_message_t message = po_next_message(messages)) {
        if (po_message_is_obsolete(message))
            continue;
        const std::size_t line = ordinal < lines.size() ? lines[ordinal] : 0;
        ++ordinal;
        const char* msgctxt = po_message_msgctxt(message);
        const std::string msgid = po_message_msgid(message);
        if (!msgctxt && msgid.empty())
            continue; // the header
        TranslationEntry entry;
        entry.key = KeyOf(msgctxt, message);
        entry.line = line;
        if (po_message_msgid_plural(message)) {
            translation.problems.push_back({line, entry.key, "a plural entry, which a string cannot take"});
            continue;
        }
        entry.source = msgid;
        entry.target = po_message_msgstr(message);
        entry.fuzzy = po_message_is_fuzzy(message) != 0;
        translation.entries.push_back(std::move(entry));
    }
    po_message_iterator_free(messages);
}

} // namespace

WrittenFile WritePo(const Catalogue& catalogue)
{
    PoFile file(po_file_create());
    po_message_iterator_t at = po_message_iterator(file.get(), nullptr);
    AddMessage(at, "", HeaderText(catalogue));
    for (const CatalogueEntry& entry : catalogue.entries)
        if (!entry.source.empty())
            AddEntry(at, entry);
    po_message_iterator_free(at);

    WrittenFile written;
    CTempFile temp;
    Problems problems;
    if (temp.Path().empty()) {
        written.error = temp.Error();
    } else if (!kavrin_po_file_write(file.get(), temp.Path().c_str(), &Problems::Report, &problems)
               || !problems.firstError.empty()) {
        written.error = "cannot write the PO file: " + problems.firstError;
    } else if (!temp.Read(written.bytes)) {
        written.error = temp.Error();
    }
    return written;
}

TranslationRead ReadPo(std::string_view bytes, std::string_view name)
{
    TranslationRead read;
    CTempFile temp;
    if (temp.Path().empty() || !temp.Write(bytes)) {
        read.error = std::string(name) + ": " + temp.Error();
        return read;
    }
    Problems problems;
    PoFile file(kavrin_po_file_read(temp.Path().c_str(), &Problems::Report, &problems));
    if (!file || !problems.firstError.empty()) {
        read.error = Located(name, problems.line,
                             problems.firstError.empty() ? "the file is not a PO file" : problems.firstError);
        return read;
    }
    if (const std::string charset = HeaderCharset(file.get()); !IsUtf8Charset(charset)) {
        read.error = std::string(name) + ": the file is in " + charset
                     + ", and translations are read as UTF-8: save it as UTF-8 and import it again.";
        return read;
    }
    ReadMessages(file.get(), bytes, read.translation);
    return read;
}

} // namespace kavrin::exchange
