#include "HardenedXml.h"

#include "ExchangeEncoding.h"

namespace kavrin::exchange::xml {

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

std::string ParsedXml::Parse(std::string bytes, std::string_view name,
                             const std::function<unsigned(std::string_view)>& whitespace)
{
    const std::string file(name);
    if (const Utf16Order order = Utf16OrderOf(bytes); order != Utf16Order::none) {
        Utf8Bytes decoded = Utf8FromUtf16(bytes, order);
        if (!decoded.ok())
            return file + ": " + decoded.error;
        bytes = std::move(decoded.bytes);
    }
    m_bytes = std::make_unique<std::string>(std::move(bytes));
    std::string& parsed = *m_bytes;
    m_lines.emplace(parsed);
    if (const std::size_t nul = parsed.find('\0'); nul != std::string::npos)
        return file + ":" + std::to_string(m_lines->LineOf(static_cast<std::ptrdiff_t>(nul)))
               + ": the file holds a NUL byte, which XML does not allow";
    // Before the parser writes into the bytes.
    const bool ownReferencesOnly = References::EveryOneIsOwn(parsed);
    // Parsed in place, its texts left in the file's bytes: the tree costs
    // little more than the file.
    const unsigned options = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_embed_pcdata | whitespace(parsed);
    const pugi::xml_parse_result result = m_doc.load_buffer_inplace(parsed.data(), parsed.size(), options, pugi::encoding_utf8);
    if (!result)
        return file + ":" + std::to_string(m_lines->LineOf(result.offset)) + ": " + result.description();
    m_references.emplace(parsed.data(), *m_lines);
    References& references = *m_references;
    // Otherwise the walk finds the first text or attribute that holds one
    // that is not, and its line.
    const bool checked = ownReferencesOnly || EachNodeBelow(m_doc, [&references](pugi::xml_node node) {
        if (node.type() != pugi::node_cdata && !references.Check(node.value()))
            return Walk::stop;
        for (const pugi::xml_attribute attribute : node.attributes())
            if (!references.Check(attribute.value()))
                return Walk::stop;
        return Walk::into;
    });
    if (!checked)
        return file + ":" + references.Problem();
    return {};
}

void AppendXmlDeclaration(pugi::xml_document& doc)
{
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
}

} // namespace kavrin::exchange::xml
