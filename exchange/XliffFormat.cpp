#include "XliffFormat.h"

#include "CodePage.h"
#include "ExchangeText.h"
#include "HardenedXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kavrin::exchange {

namespace {

using xml::EachNodeBelow;
using xml::LineIndex;
using xml::ParsedXml;
using xml::References;
using xml::Walk;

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

class UnitReader {
public:
    UnitReader(References& references, const LineIndex& lines, const char* buffer, Translation& translation)
        : m_references(references), m_lines(lines), m_buffer(buffer), m_translation(translation)
    {
    }

    void Read(pugi::xml_node unit)
    {
        TranslationEntry entry;
        const std::string key = KeyOf(unit);
        entry.line = LineOf(unit);
        std::string refused;
        const std::optional<std::string_view> source = TextOf(unit.child("source"), refused);
        if (!source) {
            m_translation.problems.push_back(
                {entry.line, key, "the source holds an inline element <" + refused + ">, which a string cannot hold"});
            return;
        }
        entry.source = *source;
        if (const pugi::xml_node target = unit.child("target")) {
            const std::optional<std::string_view> text = TextOf(target, refused);
            if (!text) {
                m_translation.problems.push_back({LineOf(target), key,
                                                  "the target holds an inline element <" + refused
                                                      + ">, which a string cannot hold; take it out and import again"});
                return;
            }
            entry.target = *text;
            entry.fuzzy = IsFuzzyState(Decoded(target.attribute("state").value()));
        }
        entry.key = m_translation.bytes.Copy(key);
        m_translation.entries.push_back(entry);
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

    // The text of an element that may hold only text and mrk segments: where
    // it stands in the file's bytes when it is the element's whole text (its
    // references replaced there), else its pieces copied together; none
    // (with the name of the element in the way) for any other inline
    // element.
    std::optional<std::string_view> TextOf(pugi::xml_node element, std::string& refused)
    {
        // The parser left the text in the bytes, which are ours to write.
        if (!element.first_child())
            return m_references.DecodeInPlace(const_cast<char*>(element.value()));
        m_pieces.clear();
        if (!WholeText(element, m_pieces, refused))
            return std::nullopt;
        return m_translation.bytes.Copy(m_pieces);
    }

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
        std::string resname = Decoded(unit.attribute("resname").value());
        if (ParseExchangeKey(resname))
            return resname;
        std::string id = Decoded(unit.attribute("id").value());
        if (ParseExchangeKey(id))
            return id;
        if (std::string key = KeyFromContext(unit); !key.empty())
            return key;
        return unit.attribute("resname").empty() ? id : resname;
    }

    References& m_references;
    const LineIndex& m_lines;
    const char* m_buffer;
    Translation& m_translation;
    std::string m_pieces; // a text of several pieces, its room kept for the next
};

// Whether a whitespace-only text beside other content could matter: with
// none of comments, CDATA, a DOCTYPE, processing instructions (but the
// declaration) and mrk segments, every text that is whitespace only is an
// element's whole text, and the parser need keep no other. Each of '!',
// '?' and the 'k' of "mrk" is far rarer than '<': each is looked for, and
// the bytes before it read.
bool MayHoldMixedText(std::string_view bytes)
{
    const auto after = [&](char c, std::string_view before, std::size_t from) {
        for (std::size_t at = bytes.find(c, from); at != std::string_view::npos; at = bytes.find(c, at + 1))
            if (at >= before.size() && bytes.substr(at - before.size(), before.size()) == before)
                return true;
        return false;
    };
    // A declaration's "<?" at the start is none of them.
    return after('!', "<", 0) || after('?', "<", 2) || after('k', "<mr", 0);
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

// A unit made once for each shape an entry can take (with a target or
// none, with a note or none) and given each entry's texts, so that a unit
// costs no nodes of its own: it is the unit AddUnit makes of the entry.
class UnitTemplates {
public:
    pugi::xml_node For(const CatalogueEntry& entry)
    {
        Shape& shape = m_shapes[(entry.target.empty() ? 0 : 1) + (entry.note.empty() ? 0 : 2)];
        if (!shape.unit) {
            AddUnit(m_units, entry);
            shape.unit = m_units.last_child();
            shape.id = shape.unit.attribute("id");
            shape.resname = shape.unit.attribute("resname");
            shape.source = shape.unit.child("source").text();
            shape.target = shape.unit.child("target").text();
            shape.note = shape.unit.child("note").text();
            return shape.unit;
        }
        shape.id.set_value(entry.key.c_str());
        shape.resname.set_value(entry.key.c_str());
        shape.source.set(entry.source.c_str());
        if (!entry.target.empty())
            shape.target.set(entry.target.c_str());
        if (!entry.note.empty())
            shape.note.set(entry.note.c_str());
        return shape.unit;
    }

private:
    struct Shape {
        pugi::xml_node unit;
        pugi::xml_attribute id, resname;
        pugi::xml_text source, target, note;
    };
    pugi::xml_document m_units;
    std::array<Shape, 4> m_shapes;
};

// The document without its units; with a mark in the body where they go,
// unless it has none.
void PrintDocument(const CatalogueHeader& header, bool withUnits, std::string& out)
{
    pugi::xml_document doc;
    xml::AppendXmlDeclaration(doc);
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
    UnitTemplates units;
    AppendingWriter writer(out.Bytes());
    do {
        units.For(entry).print(writer, INDENT, PRINT_FLAGS, pugi::encoding_utf8, UNIT_DEPTH);
        out.EntryDone();
    } while (next(entry));
    out.Bytes().append(document, lineEnd);
    out.Flush();
}

TranslationRead ReadXliff(std::string bytes, std::string_view name)
{
    ParsedXml parsed;
    const auto whitespace = [](std::string_view utf8) {
        return MayHoldMixedText(utf8) ? pugi::parse_ws_pcdata : pugi::parse_ws_pcdata_single;
    };
    if (std::string error = parsed.Parse(std::move(bytes), name, whitespace); !error.empty()) {
        TranslationRead read;
        read.error = std::move(error);
        return read;
    }
    const pugi::xml_node xliff = parsed.Document().document_element();
    if (std::string_view(xliff.name()) != "xliff") {
        TranslationRead read;
        read.error = std::string(name) + ": the file is not an XLIFF file (its root element is <" + xliff.name()
                     + ">, not <xliff>).";
        return read;
    }
    TranslationRead read;
    UnitReader units(parsed.Refs(), parsed.Lines(), parsed.Buffer(), read.translation);
    EachNodeBelow(xliff, [&](pugi::xml_node node) {
        if (node.type() != pugi::node_element)
            return Walk::over;
        if (std::string_view(node.name()) != "trans-unit")
            return Walk::into;
        // A PO file's header, carried over by a converter, is no string.
        if (std::string_view(node.attribute("restype").value()) != "x-gettext-domain-header")
            units.Read(node);
        return Walk::over;
    });
    read.translation.bytes.Keep(parsed.TakeBytes());
    return read;
}

} // namespace kavrin::exchange
