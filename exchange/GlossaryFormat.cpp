/*
 * Turns glossary files into lists of source and target terms with notes, and back, in TBX or CSV.
 * ReadGlossaryFile and WriteGlossaryFile choose the format by the file's name and hand over to
 * functions that work on the whole content in memory. Both readers keep a term only if it has a
 * source and a target, and a file that cannot be read gives, through Failure, an error and no
 * terms at all. The TBX reader must settle its two languages before it collects terms, because it
 * sorts each language section of an entry by them.
 */
#include "GlossaryFormat.h"

#include "CsvRows.h"
#include "ExchangeFiles.h"
#include "HardenedXml.h"
#include "Languages.h"
#include "WholeFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <utility>

namespace kavrin::exchange {

namespace {

using xml::EachNodeBelow;
using xml::ParsedXml;
using xml::Walk;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A language of the file stands for the one wanted: the same tag, or the
// same language where either names no region.
bool SameLanguage(const std::string& given, const std::string& wanted)
{
    // Only given is normalised; wanted is compared as it stands, so callers must pass it in normal
    // form already.
    const std::optional<std::string> tag = NormalLanguageTag(given);
    if (!tag)
        return false;
    if (*tag == wanted)
        return true;
    // "en" matches "en-US", as one side has no region, but "en-GB" does not, as both have one.
    // Without a '-', find gives npos and substr keeps the whole tag.
    const std::string a = tag->substr(0, tag->find('-')), b = wanted.substr(0, wanted.find('-'));
    return a == b && (tag->find('-') == std::string::npos || wanted.find('-') == std::string::npos);
}

// A text node has an empty name in pugixml, so it matches none of the names.
bool Named(pugi::xml_node node, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), std::string_view(node.name())) != names.end();
}

GlossaryRead Failure(std::string error)
{
    GlossaryRead read;
    read.error = std::move(error);
    return read;
}

} // namespace

GlossaryRead ReadTbx(std::string bytes, std::string_view name, const std::string& sourceLanguage,
                     const std::string& targetLanguage)
{
    ParsedXml parsed;
    // Whitespace alone is kept as text only where it is an element's sole content, so the
    // indentation between elements makes no nodes.
    const auto whitespace = [](std::string_view) { return pugi::parse_ws_pcdata_single; };
    if (std::string error = parsed.Parse(std::move(bytes), name, whitespace); !error.empty())
        return Failure(std::move(error));
    const pugi::xml_node root = parsed.Document().document_element();
    if (!Named(root, {"martif", "tbx"}))
        return Failure(std::string(name) + ": the file is not a TBX file (its root element is <" + root.name()
                       + ">, not <martif> or <tbx>).");
    GlossaryRead read;
    // The parser leaves references in attribute values unreplaced, so Refs() does it here. A
    // missing xml:lang gives an empty string.
    auto language = [&](pugi::xml_node node) {
        std::string out;
        parsed.Refs().Append(node.attribute("xml:lang").value(), out);
        return out;
    };
    // A TBX names its languages: the file's own, and the first other one of
    // its terms, where none is given.
    std::string source = sourceLanguage.empty() ? NormalLanguageTag(language(root)).value_or("en") : sourceLanguage;
    std::string target = targetLanguage;
    // Goes down to each language section but not into it, and stops at the first whose language
    // differs from the source. With source "en", a section in "en-US" still counts as the source,
    // and a following "de" becomes the target.
    if (target.empty())
        EachNodeBelow(root, [&](pugi::xml_node node) {
            if (!Named(node, {"langSet", "langSec"}))
                return Walk::into;
            if (const std::optional<std::string> tag = NormalLanguageTag(language(node)); tag && !SameLanguage(*tag, source)) {
                target = *tag;
                return Walk::stop;
            }
            return Walk::over;
        });
    read.glossary.sourceLanguage = source;
    read.glossary.targetLanguage = target;
    auto text = [&](pugi::xml_node element) {
        std::string out;
        parsed.Refs().Append(element.text().get(), out);
        return out;
    };
    // The visitor can only return a Walk, so an error found inside it is carried out through this
    // variable.
    std::string problem;
    EachNodeBelow(root, [&](pugi::xml_node entry) {
        if (entry.type() != pugi::node_element)
            return Walk::over;
        if (!Named(entry, {"termEntry", "conceptEntry"}))
            return Walk::into;
        GlossaryTerm term;
        for (pugi::xml_node child : entry.children()) {
            // The first note that is not empty wins; later ones are ignored.
            if (Named(child, {"descrip", "note"}) && term.note.empty())
                term.note = text(child);
            if (!Named(child, {"langSet", "langSec"}))
                continue;
            const std::string lang = language(child);
            // The source is tried first, so a tag that fits both languages goes to it: with
            // "en-US" and "en-GB" wanted, a plain "en" fills the source.
            std::string* into = SameLanguage(lang, source)   ? &term.source
                                : SameLanguage(lang, target) ? &term.target
                                                                     : nullptr;
            // A side already filled is not overwritten, so the first section of a language with a
            // term decides.
            if (!into || !into->empty())
                continue;
            // Takes the first group that holds a term and leaves out the others, such as synonyms.
            // An ntig has its term one level deeper, in termGrp; a missing child is a null node in
            // pugixml, whose own children are null too, so the chain needs no check.
            for (pugi::xml_node group : child.children())
                if (Named(group, {"tig", "ntig", "termSec"}))
                    if (pugi::xml_node found = group.child("term") ? group.child("term")
                                                                   : group.child("termGrp").child("term")) {
                        *into = text(found);
                        break;
                    }
        }
        // Checked after each entry, since the text and language lambdas ignore what Append
        // returns. Problem starts with the line number, so the message reads "NAME:12: ...".
        if (!parsed.Refs().Problem().empty()) {
            problem = std::string(name) + ":" + parsed.Refs().Problem();
            return Walk::stop;
        }
        if (!term.source.empty() && !term.target.empty())
            read.glossary.terms.push_back(std::move(term));
        // The strings wanted are copied into term by now, so the entry can leave the tree, whether
        // it was kept or not.
        return Walk::overAndTakeOut;
    });
    if (!problem.empty())
        return Failure(problem);
    return read;
}

std::string WriteTbx(const Glossary& glossary)
{
    pugi::xml_document doc;
    xml::AppendXmlDeclaration(doc);
    pugi::xml_node martif = doc.append_child("martif");
    martif.append_attribute("type") = "TBX-Basic";
    martif.append_attribute("xml:lang") = glossary.sourceLanguage.c_str();
    martif.append_child("martifHeader")
        .append_child("fileDesc")
        .append_child("sourceDesc")
        .append_child("p")
        .text() = "Written by KavrinStrEdit";
    pugi::xml_node body = martif.append_child("text").append_child("body");
    // Numbers the entries t1, t2 and so on, so that each id is unique within the file.
    std::size_t id = 0;
    for (const GlossaryTerm& term : glossary.terms) {
        pugi::xml_node entry = body.append_child("termEntry");
        entry.append_attribute("id") = ("t" + std::to_string(++id)).c_str();
        if (!term.note.empty()) {
            pugi::xml_node note = entry.append_child("descrip");
            note.append_attribute("type") = "definition";
            note.text() = term.note.c_str();
        }
        // Pairs each language with its word, source first, by pointer so that no string is copied
        // for the loop.
        for (const auto& [lang, word] : {std::pair{&glossary.sourceLanguage, &term.source},
                                         std::pair{&glossary.targetLanguage, &term.target}}) {
            pugi::xml_node set = entry.append_child("langSet");
            set.append_attribute("xml:lang") = lang->c_str();
            set.append_child("tig").append_child("term").text() = word->c_str();
        }
    }
    std::ostringstream out;
    // pugixml escapes characters such as '&' and '<' as it saves, so the terms are put into the
    // tree as they are.
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

namespace {

// Shared by the reader and the writer, so that a file written here has the column names that
// reading looks for.
constexpr std::string_view TERM = "term", TRANSLATION = "translation", NOTE = "note";

} // namespace

GlossaryRead ReadGlossaryCsv(std::string bytes, std::string_view name, const std::string& sourceLanguage,
                             const std::string& targetLanguage)
{
    std::string error;
    const std::optional<std::string_view> text = csv::TextOf(bytes, error);
    if (!text)
        return Failure(std::string(name) + ": " + error);
    if (text->find('\0') != std::string_view::npos)
        return Failure(std::string(name) + ": the file holds a NUL byte, which no term can hold");
    // A separator is right when the first row, split by it, has both required columns; note is not
    // asked for.
    const auto namesColumns = [](std::span<const std::string_view> header) {
        return csv::ColumnNamed(header, TERM) && csv::ColumnNamed(header, TRANSLATION);
    };
    const std::optional<char> separator = csv::HeaderSeparator(*text, namesColumns);
    if (!separator)
        return Failure(std::string(name) + ":1: the first row must name the columns term, translation and (if you "
                                           "like) note, separated by commas, semicolons or tabs");
    GlossaryRead read;
    read.glossary.sourceLanguage = sourceLanguage;
    read.glossary.targetLanguage = targetLanguage;
    std::optional<std::size_t> source, target, note;
    bool first = true;
    const auto onRow = [&](std::span<const std::string_view> row, std::size_t) {
        // The first row sets the column positions that later rows use, so the columns may stand in
        // any order and others may stand among them.
        if (std::exchange(first, false)) {
            source = csv::ColumnNamed(row, TERM);
            target = csv::ColumnNamed(row, TRANSLATION);
            note = csv::ColumnNamed(row, NOTE);
            return;
        }
        // A column the header lacks and a row too short to reach it both give an empty string; a
        // row without a term or translation is then passed over.
        auto field = [&](std::optional<std::size_t> c) { return c && *c < row.size() ? std::string(row[*c]) : std::string(); };
        GlossaryTerm term{field(source), field(target), field(note)};
        if (!term.source.empty() && !term.target.empty())
            read.glossary.terms.push_back(std::move(term));
    };
    // Broken quoting gives up the terms already read too, since Failure starts from an empty
    // result.
    if (const std::optional<std::size_t> line = csv::ReadRows(*text, *separator, onRow))
        return Failure(csv::BrokenQuoting(name, *line));
    return read;
}

std::string WriteGlossaryCsv(const Glossary& glossary)
{
    std::string out;
    csv::AppendRow(out, ',', {TERM, TRANSLATION, NOTE});
    for (const GlossaryTerm& term : glossary.terms)
        csv::AppendRow(out, ',', {term.source, term.target, term.note});
    return out;
}

bool IsTbxName(const std::filesystem::path& path) { return Lower(path.extension().string()) == ".tbx"; }

GlossaryRead ReadGlossaryFile(const std::filesystem::path& path, const std::string& sourceLanguage,
                              const std::string& targetLanguage)
{
    std::string bytes;
    if (const Result readable = ReadTranslationFile(path, bytes); !readable)
        return Failure(readable.message());
    if (IsTbxName(path))
        return ReadTbx(std::move(bytes), DisplayName(path), sourceLanguage, targetLanguage);
    return ReadGlossaryCsv(std::move(bytes), DisplayName(path), sourceLanguage, targetLanguage);
}

Result WriteGlossaryFile(const std::filesystem::path& path, const Glossary& glossary)
{
    // The content is complete in memory before WriteWholeFile is called.
    return WriteWholeFile(path, IsTbxName(path) ? WriteTbx(glossary) : WriteGlossaryCsv(glossary));
}

} // namespace kavrin::exchange
