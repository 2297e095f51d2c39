/*
 * Translation units become TMX text here, and TMX text becomes units again. Writing builds a
 * pugixml tree from the document and saves it to a string. Reading parses and checks the whole
 * text first, then walks the tree and hands each <tu> to one UnitReader, which adds either
 * finished units or one problem to the shared result. A fault in the file as a whole fails the
 * read through the error text, while a fault in one unit leaves the others readable. The file
 * functions only wrap the in-memory ones, so both forms follow the same rules.
 */
#include "TmxFormat.h"

#include "ExchangeFiles.h"
#include "HardenedXml.h"
#include "Languages.h"
#include "ProgramInfo.h"
#include "WholeFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

namespace kavrin::exchange {

namespace {

using xml::EachNodeBelow;
using xml::ParsedXml;
using xml::References;
using xml::Walk;

void AddSegment(pugi::xml_node tu, const std::string& language, const std::string& text)
{
    pugi::xml_node tuv = tu.append_child("tuv");
    tuv.append_attribute("xml:lang") = language.c_str();
    tuv.append_child("seg").text() = text.c_str();
}

// Holds references to the parsed document and to the result, so both must outlive it. One reader
// serves all units of a file, as the header's language is their common fallback.
class UnitReader {
public:
    UnitReader(ParsedXml& parsed, std::string headerLanguage, TmxRead& read)
        : m_parsed(parsed), m_headerLanguage(std::move(headerLanguage)), m_read(read)
    {
    }

    // A unit is taken whole or not at all: every return through Problem comes before the first
    // push into the result, so one bad <tuv> also drops the good translations beside it.
    void Read(pugi::xml_node tu)
    {
        const std::size_t line = m_parsed.LineOf(tu);
        TmxUnit unit;
        unit.line = line;
        unit.created = ParseTmxDate(Decoded(tu.attribute("creationdate").value())).value_or(0);
        // Without a usable changedate the unit counts as last changed when it was created; with
        // neither date both stay 0, which means not given.
        unit.changed = ParseTmxDate(Decoded(tu.attribute("changedate").value())).value_or(unit.created);
        // Read ahead of the segments so that a problem found in them can name the key. Of several
        // x-key properties the last one wins.
        for (pugi::xml_node prop : tu.children("prop"))
            if (Decoded(prop.attribute("type").value()) == "x-key")
                unit.key = Decoded(prop.text().get());
        std::string source = Decoded(tu.attribute("srclang").value());
        if (source.empty() || source == "*all*")
            source = m_headerLanguage;

        struct Segment {
            std::string language;
            std::string text;
        };
        std::vector<Segment> segments;
        for (pugi::xml_node tuv : tu.children("tuv")) {
            std::string given = Decoded(tuv.attribute("xml:lang").value());
            if (given.empty())
                given = Decoded(tuv.attribute("lang").value()); // TMX 1.1
            // Both the segments' languages and the source language go through the same
            // normalising, so the search below can compare them as plain strings.
            const std::optional<std::string> language = NormalLanguageTag(given);
            if (!language)
                return Problem(m_parsed.LineOf(tuv), unit.key, "the language \"" + given + "\" is no language tag");
            std::string text, refused;
            if (!WholeText(tuv.child("seg"), text, refused))
                return Problem(m_parsed.LineOf(tuv), unit.key,
                               "the segment holds the inline element <" + refused + ">, which a string cannot hold");
            segments.push_back({*language, std::move(text)});
        }
        // With no source language named, the first segment is the source.
        const std::optional<std::string> sourceLanguage = NormalLanguageTag(source);
        // A unit without any <tuv> ends up at end() on either branch, since begin() equals end()
        // for an empty list; the check below therefore catches it before sourceAt is dereferenced.
        auto sourceAt = source.empty() ? segments.begin()
                                       : std::find_if(segments.begin(), segments.end(), [&](const Segment& s) {
                                             return sourceLanguage && s.language == *sourceLanguage;
                                         });
        if (sourceAt == segments.end())
            return Problem(line, unit.key, "the unit has no segment in its source language " + source);
        if (segments.size() < 2)
            return Problem(line, unit.key, "the unit has no translation, only its source segment");
        unit.source = sourceAt->text;
        unit.sourceLanguage = sourceAt->language;
        for (const Segment& segment : segments) {
            // The source is skipped by its address, not by its language, so a second segment in
            // the same language still counts as a target. Segments en, en, de with source en give
            // two units: en to en and en to de.
            if (&segment == &*sourceAt)
                continue;
            // Each target gets a copy of the key, dates, line and source, so a unit with three
            // targets yields three entries with the same key.
            TmxUnit translated = unit;
            translated.target = segment.text;
            translated.targetLanguage = segment.language;
            m_read.units.push_back(std::move(translated));
        }
    }

private:
    void Problem(std::size_t line, const std::string& key, std::string reason)
    {
        m_read.problems.push_back({line, key, std::move(reason)});
    }

    std::string Decoded(const char* raw)
    {
        std::string text;
        m_parsed.Refs().Append(raw, text); // every reference was checked
        return text;
    }

    // Gathers the text in document order and stops at the first child element, leaving its name in
    // refused: "Press <ph/> now" gives false and "ph". Comments between pieces of text add
    // nothing.
    bool WholeText(pugi::xml_node element, std::string& text, std::string& refused)
    {
        // In pugixml an element has a value of its own only when the parser embeds its first text
        // there; otherwise this adds nothing.
        m_parsed.Refs().Append(element.value(), text);
        return EachNodeBelow(element, [&](pugi::xml_node node) {
            switch (node.type()) {
            case pugi::node_pcdata:
                m_parsed.Refs().Append(node.value(), text);
                return Walk::over;
            case pugi::node_cdata:
                // CDATA is taken as it stands, because XML knows no references inside it: &amp;
                // there is five literal characters.
                text += node.value();
                return Walk::over;
            case pugi::node_element:
                refused = node.name();
                return Walk::stop;
            default:
                return Walk::over;
            }
        });
    }

    ParsedXml& m_parsed;
    std::string m_headerLanguage;
    TmxRead& m_read;
};

TmxRead Failure(std::string error)
{
    TmxRead read;
    read.error = std::move(error);
    return read;
}

} // namespace

std::string TmxDate(std::int64_t seconds)
{
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds(seconds)};
    // Rounding down rather than towards zero keeps the time of day from going negative before
    // 1970: -1 gives 19691231T235959Z.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<std::chrono::seconds> clock(time - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::int64_t> ParseTmxDate(std::string_view text)
{
    // The fixed length of 16 keeps every index used below within the text.
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z')
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t digits) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto y = number(0, 4), mo = number(4, 2), d = number(6, 2), h = number(9, 2), mi = number(11, 2),
               s = number(13, 2);
    // A 60th second is let through for leap seconds and runs on into the next minute, so
    // 20161231T235960Z gives the same value as 20170101T000000Z.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 60)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    if (!date.ok())
        return std::nullopt;
    return sys_days(date).time_since_epoch().count() * 86400 + *h * 3600 + *mi * 60 + *s;
}

std::string WriteTmx(const TmxDocument& document)
{
    pugi::xml_document doc;
    xml::AppendXmlDeclaration(doc);
    pugi::xml_node tmx = doc.append_child("tmx");
    tmx.append_attribute("version") = "1.4";
    pugi::xml_node header = tmx.append_child("header");
    header.append_attribute("creationtool") = "KavrinStrEdit";
    header.append_attribute("creationtoolversion") = kProgramVersion;
    header.append_attribute("segtype") = "sentence";
    header.append_attribute("o-tmf") = "KavrinStrEdit";
    header.append_attribute("adminlang") = "en";
    header.append_attribute("srclang") = document.sourceLanguage.empty() ? "*all*" : document.sourceLanguage.c_str();
    header.append_attribute("datatype") = "plaintext";
    pugi::xml_node body = tmx.append_child("body");
    for (const TmxUnit& unit : document.units) {
        pugi::xml_node tu = body.append_child("tu");
        // Only a unit that departs from the header's language names its own. With no document
        // language the header says *all*, and each unit that has a source language states it.
        if (unit.sourceLanguage != document.sourceLanguage)
            tu.append_attribute("srclang") = unit.sourceLanguage.c_str();
        if (unit.created)
            tu.append_attribute("creationdate") = TmxDate(unit.created).c_str();
        if (unit.changed)
            tu.append_attribute("changedate") = TmxDate(unit.changed).c_str();
        if (!unit.key.empty()) {
            pugi::xml_node prop = tu.append_child("prop");
            prop.append_attribute("type") = "x-key";
            prop.text() = unit.key.c_str();
        }
        // The source goes first, because ReadTmx takes the first segment as the source when
        // neither unit nor header names a language.
        AddSegment(tu, unit.sourceLanguage, unit.source);
        AddSegment(tu, unit.targetLanguage, unit.target);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

TmxRead ReadTmx(std::string bytes, std::string_view name)
{
    ParsedXml parsed;
    // A segment's text is all its text, spaces too.
    const auto whitespace = [](std::string_view) { return pugi::parse_ws_pcdata; };
    if (std::string error = parsed.Parse(std::move(bytes), name, whitespace); !error.empty())
        return Failure(std::move(error));
    const pugi::xml_node tmx = parsed.Document().document_element();
    if (std::string_view(tmx.name()) != "tmx")
        return Failure(std::string(name) + ": the file is not a TMX file (its root element is <" + tmx.name()
                       + ">, not <tmx>).");
    std::string headerLanguage;
    parsed.Refs().Append(tmx.child("header").attribute("srclang").value(), headerLanguage);
    // *all* names no language, so it is cleared and units without their own srclang fall back to
    // their first segment. A value that is no language tag is kept as written; units relying on it
    // then match no segment and are reported with it.
    if (headerLanguage == "*all*")
        headerLanguage.clear();
    else if (const std::optional<std::string> tag = NormalLanguageTag(headerLanguage))
        headerLanguage = *tag;
    TmxRead read;
    UnitReader units(parsed, headerLanguage, read);
    // Elements other than <tu> are entered, so units are found at any depth below the root. A <tu>
    // can leave the tree once read, as the reader has copied its strings and line number by then.
    EachNodeBelow(tmx, [&](pugi::xml_node node) {
        if (node.type() != pugi::node_element)
            return Walk::over;
        if (std::string_view(node.name()) != "tu")
            return Walk::into;
        units.Read(node);
        return Walk::overAndTakeOut;
    });
    return read;
}

TmxRead ReadTmxFile(const std::filesystem::path& path)
{
    std::string bytes;
    if (const Result readable = ReadTranslationFile(path, bytes); !readable)
        return Failure(readable.message());
    return ReadTmx(std::move(bytes), DisplayName(path));
}

Result WriteTmxFile(const std::filesystem::path& path, const TmxDocument& document)
{
    return WriteWholeFile(path, WriteTmx(document));
}

} // namespace kavrin::exchange
