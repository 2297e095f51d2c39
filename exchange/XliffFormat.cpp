#include "XliffFormat.h"

#include "CodePage.h"
#include "ExchangeEncoding.h"
#include "ExchangeText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kavrin::exchange {

namespace {

// The line of a byte offset, from 1: where each line break stands in the
// bytes as they were read, before the parser wrote into them.
class LineIndex {
public:
    explicit LineIndex(std::string_view bytes)
    {
        m_breaks.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
        for (const char* at = bytes.data(); (at = static_cast<const char*>(
                                                 std::memchr(at, '\n', bytes.size() - (at - bytes.data()))));
             ++at)
            m_breaks.push_back(static_cast<std::uint32_t>(at - bytes.data()));
    }
    [[nodiscard]] std::size_t LineOf(std::ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return static_cast<std::size_t>(std::lower_bound(m_breaks.begin(), m_breaks.end(),
                                                         static_cast<std::uint32_t>(offset))
                                        - m_breaks.begin())
               + 1;
    }

private:
    std::vector<std::uint32_t> m_breaks; // a translation file is below 4 GiB
};

void AddUnit(pugi::xml_node parent, const CatalogueEntry& entry)
{
    pugi::xml_node unit = parent.append_child("trans-unit");
    unit.append_attribute("id") = entry.key.c_str();
    unit.append_attribute("resname") = entry.key.c_str();
    unit.append_attribute("xml:space") = "preserve";
    if (!entry.target.empty())
        unit.append_attribute("approved") = "yes";
    unit.append_child("source").text() = entry.source.c_str();
    if (!entry.target.empty()) {
        pugi::xml_node target = unit.append_child("target");
        target.append_attribute("state") = "translated";
        target.text() = entry.target.c_str();
    }
    if (!entry.note.empty())
        unit.append_child("note").text() = entry.note.c_str();
}

// Text and attribute values as the parser leaves them, their references
// not yet replaced: only XML's own five entities and character references
// are read, so that a file can never make the reader expand an entity its
// DOCTYPE declares, nor read another file.
class References {
public:
    References(const char* buffer, const LineIndex& lines) : m_buffer(buffer), m_lines(lines) {}

    // Appends raw with its references replaced; false (with Problem) at one
    // that is not XML's own.
    bool Append(const char* raw, std::string& out)
    {
        for (const char* p = raw;;) {
            const char* amp = std::strchr(p, '&');
            if (!amp) {
                out.append(p);
                return true;
            }
            out.append(p, static_cast<std::size_t>(amp - p));
            const char* semicolon = std::strchr(amp, ';');
            const std::string_view name(amp + 1, semicolon ? static_cast<std::size_t>(semicolon - amp - 1) : 0);
            if (!semicolon || !AppendReference(name, out))
                return Fail(raw, amp,
                            std::string_view(amp, semicolon ? static_cast<std::size_t>(semicolon - amp + 1)
                                                            : std::min<std::size_t>(std::strlen(amp), 12)));
            p = semicolon + 1;
        }
    }
    bool Check(const char* raw)
    {
        m_scratch.clear();
        return !std::strchr(raw, '&') || Append(raw, m_scratch);
    }

    [[nodiscard]] const std::string& Problem() const { return m_problem; }

private:
    static bool AppendReference(std::string_view name, std::string& out)
    {
        static constexpr std::pair<std::string_view, char> OWN[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
        for (const auto& [entity, ch] : OWN)
            if (name == entity) {
                out += ch;
                return true;
            }
        if (name.size() < 2 || name[0] != '#')
            return false;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8)
            return false;
        std::uint32_t ch = 0;
        for (const char c : digits) {
            const int digit = c >= '0' && c <= '9'                ? c - '0'
                              : hex && c >= 'a' && c <= 'f'       ? c - 'a' + 10
                              : hex && c >= 'A' && c <= 'F'       ? c - 'A' + 10
                                                                  : -1;
            if (digit < 0)
                return false;
            ch = ch * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
            return false;
        AppendUtf8(out, ch); // a NUL too: the import refuses it as every format's
        return true;
    }

    // The line counted from where the value starts, which the parser has
    // not moved (the line breaks inside it it may have).
    bool Fail(const char* value, const char* at, std::string_view reference)
    {
        const std::size_t line = m_lines.LineOf(value - m_buffer) + static_cast<std::size_t>(std::count(value, at, '\n'));
        m_problem = std::to_string(line) + ": the reference " + std::string(reference)
                    + " is not one of XML's own (&amp; &lt; &gt; &apos; &quot;) nor a character's number; "
                      "write the character itself";
        return false;
    }

    const char* m_buffer;
    const LineIndex& m_lines;
    std::string m_scratch;
    std::string m_problem;
};

// What a walk does after a node: goes into its children, over them (and
// takes the node out of the tree, done with it), or no further at all.
enum class Walk { into, over, overAndTakeOut, stop };

// Whether no node below root stands more than depth levels down (pugixml
// takes a node out of its tree recursively).
bool IsShallow(pugi::xml_node root, int depth)
{
    int level = 1;
    for (pugi::xml_node node = root.first_child(); node;) {
        if (node.first_child()) {
            if (++level > depth)
                return false;
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (node == root)
                return true;
            --level;
        }
        node = node.next_sibling();
    }
    return true;
}

// The nodes under root in document order, without recursion: a file may
// nest its elements as deep as it likes. False when visit stopped it.
template <typename Visit> bool EachNodeBelow(pugi::xml_node root, Visit visit)
{
    for (pugi::xml_node node = root.first_child(); node;) {
        const Walk next = visit(node);
        if (next == Walk::stop)
            return false;
        if (next == Walk::into && node.first_child()) {
            node = node.first_child();
            continue;
        }
        pugi::xml_node done = node;
        while (node != root && !node.next_sibling())
            node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
        // The memory of a node read is the next one's to use.
        if (next == Walk::overAndTakeOut && IsShallow(done, 8))
            done.parent().remove_child(done);
    }
    return true;
}

class UnitReader {
public:
    UnitReader(References& references, const LineIndex& lines, const char* buffer, Translation& translation)
        : m_references(references), m_lines(lines), m_buffer(buffer), m_translation(translation)
    {
    }

    void Read(pugi::xml_node unit)
    {
        TranslationEntry entry;
        entry.key = KeyOf(unit);
        entry.line = LineOf(unit);
        std::string refused;
        if (!WholeText(unit.child("source"), entry.source, refused)) {
            m_translation.problems.push_back(
                {entry.line, entry.key, "the source holds an inline element <" + refused + ">, which a string cannot hold"});
            return;
        }
        if (const pugi::xml_node target = unit.child("target")) {
            if (!WholeText(target, entry.target, refused)) {
                m_translation.problems.push_back({LineOf(target), entry.key,
                                                  "the target holds an inline element <" + refused
                                                      + ">, which a string cannot hold; take it out and import again"});
                return;
            }
            entry.fuzzy = IsFuzzyState(Decoded(target.attribute("state").value()));
        }
        m_translation.entries.push_back(std::move(entry));
    }

private:
    [[nodiscard]] std::size_t LineOf(pugi::xml_node node) const { return m_lines.LineOf(node.name() - m_buffer); }

    std::string Decoded(const char* raw)
    {
        std::string text;
        m_references.Append(raw, text); // every reference was checked
        return text;
    }

    static bool IsFuzzyState(std::string_view state) { return state == "new" || state == "needs-translation"; }

    // The text of an element that may hold only text and mrk segments; false
    // (with the name of the element in the way) for any other inline element.
    bool WholeText(pugi::xml_node element, std::string& text, std::string& refused)
    {
        m_references.Append(element.value(), text); // the text before any child, as the parser keeps it
        return EachNodeBelow(element, [&](pugi::xml_node node) {
            switch (node.type()) {
            case pugi::node_pcdata:
                m_references.Append(node.value(), text);
                return Walk::over;
            case pugi::node_cdata:
                text += node.value();
                return Walk::over;
            case pugi::node_element:
                if (std::string_view(node.name()) != "mrk" || Decoded(node.attribute("mtype").value()) != "seg") {
                    refused = node.name();
                    return Walk::stop;
                }
                m_references.Append(node.value(), text);
                return Walk::into;
            default:
                return Walk::over; // comments and processing instructions are not text
            }
        });
    }

    // "@59649:36" from the context group a converter moved the reference to:
    // the source file, with a line number of its own where it split one off.
    std::string KeyFromContext(pugi::xml_node unit)
    {
        for (pugi::xml_node group : unit.children("context-group")) {
            if (Decoded(group.attribute("name").value()) != "po-reference")
                continue;
            std::string file, line;
            for (pugi::xml_node context : group.children("context")) {
                const std::string type = Decoded(context.attribute("context-type").value());
                if (type == "sourcefile")
                    file = Decoded(context.text().get());
                else if (type == "linenumber")
                    line = Decoded(context.text().get());
            }
            if (!file.empty() && file.front() == '@')
                return line.empty() ? file : file + ":" + line;
        }
        return {};
    }

    std::string KeyOf(pugi::xml_node unit)
    {
        const std::string resname = Decoded(unit.attribute("resname").value());
        const std::string id = Decoded(unit.attribute("id").value());
        for (const std::string* value : {&resname, &id})
            if (ParseExchangeKey(*value))
                return *value;
        if (std::string key = KeyFromContext(unit); !key.empty())
            return key;
        return unit.attribute("resname").empty() ? id : resname;
    }

    References& m_references;
    const LineIndex& m_lines;
    const char* m_buffer;
    Translation& m_translation;
};

// Whether a whitespace-only text beside other content could matter: with
// none of comments, CDATA, a DOCTYPE, processing instructions (but the
// declaration) and mrk segments, every text that is whitespace only is an
// element's whole text, and the parser need keep no other.
bool MayHoldMixedText(std::string_view bytes)
{
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
        const std::string_view tag = bytes.substr(at + 1, 4);
        if (tag.starts_with('!') || (tag.starts_with('?') && at > 0) || tag.starts_with("mrk"))
            return true;
    }
    return false;
}

TranslationRead Failure(std::string_view name, const std::string& message)
{
    TranslationRead read;
    read.error = std::string(name) + ":" + message;
    return read;
}

} // namespace

namespace {

// pugixml's output appended to a string.
class AppendingWriter : public pugi::xml_writer {
public:
    explicit AppendingWriter(std::string& out) : m_out(out) {}
    void write(const void* data, std::size_t size) override { m_out.append(static_cast<const char*>(data), size); }

private:
    std::string& m_out;
};

constexpr const char* INDENT = "  ";
constexpr unsigned PRINT_FLAGS = pugi::format_indent;
// Where the units stand: xliff, file, body, trans-unit.
constexpr unsigned UNIT_DEPTH = 3;
// What stands for the units while the document around them is printed.
constexpr std::string_view UNITS_MARK = "kavrin-units";

// The document without its units; with a mark in the body where they go,
// unless it has none.
void PrintDocument(const CatalogueHeader& header, bool withUnits, std::string& out)
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node xliff = doc.append_child("xliff");
    xliff.append_attribute("version") = "1.2";
    xliff.append_attribute("xmlns") = "urn:oasis:names:tc:xliff:document:1.2";
    pugi::xml_node file = xliff.append_child("file");
    file.append_attribute("original") = header.projectId.c_str();
    file.append_attribute("source-language") = header.sourceLanguage.c_str();
    if (!header.targetLanguage.empty())
        file.append_attribute("target-language") = header.targetLanguage.c_str();
    file.append_attribute("datatype") = "plaintext";
    pugi::xml_node body = file.append_child("body");
    if (withUnits)
        body.append_child(std::string(UNITS_MARK).c_str());
    AppendingWriter writer(out);
    doc.save(writer, INDENT, PRINT_FLAGS, pugi::encoding_utf8);
}

} // namespace

void WriteXliff(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out)
{
    CatalogueEntry entry;
    if (!next(entry)) {
        PrintDocument(header, false, out.Bytes());
        out.Flush();
        return;
    }
    // The document printed around a mark, and the units printed one by one
    // where the mark's line stood.
    std::string document;
    PrintDocument(header, true, document);
    const std::size_t mark = document.find(std::string("<").append(UNITS_MARK));
    const std::size_t lineStart = document.rfind('\n', mark) + 1;
    const std::size_t lineEnd = document.find('\n', mark) + 1;
    out.Bytes().append(document, 0, lineStart);
    pugi::xml_document units;
    AppendingWriter writer(out.Bytes());
    do {
        AddUnit(units, entry);
        const pugi::xml_node unit = units.first_child();
        unit.print(writer, INDENT, PRINT_FLAGS, pugi::encoding_utf8, UNIT_DEPTH);
        units.remove_child(unit);
        out.EntryDone();
    } while (next(entry));
    out.Bytes().append(document, lineEnd);
    out.Flush();
}

TranslationRead ReadXliff(std::string bytes, std::string_view name)
{
    if (const Utf16Order order = Utf16OrderOf(bytes); order != Utf16Order::none) {
        Utf8Bytes decoded = Utf8FromUtf16(bytes, order);
        if (!decoded.ok())
            return Failure(name, " " + decoded.error);
        bytes = std::move(decoded.bytes);
    }
    const LineIndex lines(bytes);
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos)
        return Failure(name, std::to_string(lines.LineOf(static_cast<std::ptrdiff_t>(nul)))
                                 + ": the file holds a NUL byte, which XML does not allow");
    // Parsed in place, its texts left in the file's bytes: the tree costs
    // little more than the file.
    unsigned options = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_embed_pcdata;
    options |= MayHoldMixedText(bytes) ? pugi::parse_ws_pcdata : pugi::parse_ws_pcdata_single;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (!parsed)
        return Failure(name, std::to_string(lines.LineOf(parsed.offset)) + ": " + parsed.description());
    const pugi::xml_node xliff = doc.document_element();
    if (std::string_view(xliff.name()) != "xliff") {
        TranslationRead read;
        read.error = std::string(name) + ": the file is not an XLIFF file (its root element is <" + xliff.name()
                     + ">, not <xliff>).";
        return read;
    }
    References references(bytes.data(), lines);
    const bool checked = EachNodeBelow(doc, [&references](pugi::xml_node node) {
        if (node.type() != pugi::node_cdata && !references.Check(node.value()))
            return Walk::stop;
        for (const pugi::xml_attribute attribute : node.attributes())
            if (!references.Check(attribute.value()))
                return Walk::stop;
        return Walk::into;
    });
    if (!checked)
        return Failure(name, references.Problem());

    TranslationRead read;
    UnitReader units(references, lines, bytes.data(), read.translation);
    EachNodeBelow(xliff, [&](pugi::xml_node node) {
        if (node.type() != pugi::node_element)
            return Walk::over;
        if (std::string_view(node.name()) != "trans-unit")
            return Walk::into;
        // A PO file's header, carried over by a converter, is no string.
        if (std::string_view(node.attribute("restype").value()) != "x-gettext-domain-header")
            units.Read(node);
        return Walk::overAndTakeOut;
    });
    return read;
}

} // namespace kavrin::exchange
