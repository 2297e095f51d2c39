#include "XliffFormat.h"

#include "StringKey.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace kavrin::exchange {

namespace {

// The line of a byte offset, from 1.
class LineCounter {
public:
    explicit LineCounter(std::string_view bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n')
                m_breaks.push_back(static_cast<std::ptrdiff_t>(i));
    }
    [[nodiscard]] std::size_t LineOf(std::ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return static_cast<std::size_t>(std::lower_bound(m_breaks.begin(), m_breaks.end(), offset) - m_breaks.begin())
               + 1;
    }

private:
    std::vector<std::ptrdiff_t> m_breaks;
};

void AddUnit(pugi::xml_node body, const CatalogueEntry& entry)
{
    pugi::xml_node unit = body.append_child("trans-unit");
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

// The text of an element that may hold only text and mrk segments; false
// (with the name of the element in the way) for any other inline element.
bool WholeText(pugi::xml_node element, std::string& text, std::string& refused)
{
    for (pugi::xml_node child : element.children()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            text += child.value();
            break;
        case pugi::node_element:
            if (std::string_view(child.name()) != "mrk" || std::string_view(child.attribute("mtype").value()) != "seg"
                || !WholeText(child, text, refused)) {
                if (refused.empty())
                    refused = child.name();
                return false;
            }
            break;
        default:
            break; // comments and processing instructions are not text
        }
    }
    return true;
}

// "@59649:36" from the context group a converter moved the reference to:
// the source file, with a line number of its own where it split one off.
std::string KeyFromContext(pugi::xml_node unit)
{
    for (pugi::xml_node group : unit.children("context-group")) {
        if (std::string_view(group.attribute("name").value()) != "po-reference")
            continue;
        std::string file, line;
        for (pugi::xml_node context : group.children("context")) {
            const std::string_view type = context.attribute("context-type").value();
            if (type == "sourcefile")
                file = context.text().get();
            else if (type == "linenumber")
                line = context.text().get();
        }
        if (!file.empty() && file.front() == '@')
            return line.empty() ? file : file + ":" + line;
    }
    return {};
}

std::string KeyOf(pugi::xml_node unit)
{
    for (const char* attribute : {"resname", "id"}) {
        const std::string value = unit.attribute(attribute).value();
        if (ParseKey(value))
            return value;
    }
    if (std::string key = KeyFromContext(unit); !key.empty())
        return key;
    return unit.attribute("resname").empty() ? unit.attribute("id").value() : unit.attribute("resname").value();
}

bool IsFuzzyState(std::string_view state) { return state == "new" || state == "needs-translation"; }

void ReadUnit(pugi::xml_node unit, const LineCounter& lines, Translation& translation)
{
    TranslationEntry entry;
    entry.key = KeyOf(unit);
    entry.line = lines.LineOf(unit.offset_debug());
    std::string refused;
    if (!WholeText(unit.child("source"), entry.source, refused)) {
        translation.problems.push_back({entry.line, entry.key,
                                        "the source holds an inline element <" + refused + ">, which a string cannot hold"});
        return;
    }
    if (const pugi::xml_node target = unit.child("target")) {
        if (!WholeText(target, entry.target, refused)) {
            translation.problems.push_back({lines.LineOf(target.offset_debug()), entry.key,
                                            "the target holds an inline element <" + refused
                                                + ">, which a string cannot hold; take it out and import again"});
            return;
        }
        entry.fuzzy = IsFuzzyState(target.attribute("state").value());
    }
    translation.entries.push_back(std::move(entry));
}

void ReadUnits(pugi::xml_node node, const LineCounter& lines, Translation& translation)
{
    for (pugi::xml_node child : node.children()) {
        if (std::string_view(child.name()) == "trans-unit") {
            // A PO file's header, carried over by a converter, is no string.
            if (std::string_view(child.attribute("restype").value()) != "x-gettext-domain-header")
                ReadUnit(child, lines, translation);
        }
        else if (child.type() == pugi::node_element)
            ReadUnits(child, lines, translation);
    }
}

} // namespace

WrittenFile WriteXliff(const Catalogue& catalogue)
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node xliff = doc.append_child("xliff");
    xliff.append_attribute("version") = "1.2";
    xliff.append_attribute("xmlns") = "urn:oasis:names:tc:xliff:document:1.2";
    pugi::xml_node file = xliff.append_child("file");
    file.append_attribute("original") = catalogue.projectId.c_str();
    file.append_attribute("source-language") = catalogue.sourceLanguage.c_str();
    if (!catalogue.targetLanguage.empty())
        file.append_attribute("target-language") = catalogue.targetLanguage.c_str();
    file.append_attribute("datatype") = "plaintext";
    pugi::xml_node body = file.append_child("body");
    for (const CatalogueEntry& entry : catalogue.entries)
        AddUnit(body, entry);

    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return {out.str(), {}};
}

TranslationRead ReadXliff(std::string_view bytes, std::string_view name)
{
    TranslationRead read;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    const LineCounter lines(bytes);
    if (!parsed) {
        read.error = std::string(name) + ":" + std::to_string(lines.LineOf(parsed.offset)) + ": " + parsed.description();
        return read;
    }
    const pugi::xml_node xliff = doc.document_element();
    if (std::string_view(xliff.name()) != "xliff") {
        read.error = std::string(name) + ": the file is not an XLIFF file (its root element is <"
                     + xliff.name() + ">, not <xliff>).";
        return read;
    }
    ReadUnits(xliff, lines, read.translation);
    return read;
}

} // namespace kavrin::exchange
