#include "Import.h"

#include "ExchangeText.h"
#include "Placeholders.h"
#include "StringKey.h"
#include "StringTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace kavrin::exchange {

namespace {

const char* const SOURCE_DIFFERS = "the source text differs from the string's; the strings were changed or "
                                   "renumbered since the export, or the source was edited";

// Each "\\" as "\", as translate-toolkit's CSV gives back what it doubled.
std::string Undoubled(std::string_view text)
{
    std::string single;
    single.reserve(text.size());
    // A pair is passed over as a whole, so three backslashes become two and a lone one stays.
    for (std::size_t i = 0; i < text.size(); ++i) {
        single += text[i];
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\')
            ++i;
    }
    return single;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text.empty() ? "none" : text;
}

class Planner {
public:
    Planner(const CodedTable& file, const CodedTable* original, const ImportOptions& options, bool mayDoubleBackslashes)
        : m_file(file), m_original(original), m_options(options), m_mayDoubleBackslashes(mayDoubleBackslashes),
          m_keys(file.table),
          m_originalKeys(original ? std::optional<CStringKeys>(original->table) : std::nullopt),
          m_firstLineAt(m_keys.size(), UNSEEN)
    {
    }

    // Room for every translation's text made at once.
    void Reserve(const std::vector<TranslationEntry>& entries)
    {
        std::size_t count = 0;
        std::size_t bytes = 0;
        for (const TranslationEntry& entry : entries) {
            count += !entry.target.empty();
            bytes += entry.target.size() + 1;
        }
        m_plan.edit.replacements.Reserve(count, bytes);
    }

    void Take(const TranslationEntry& entry)
    {
        const std::optional<StringKey> key = ParseExchangeKey(entry.key);
        if (!key)
            return Refuse(entry, entry.key.empty() ? "the entry has no key (@ARRAYID:STRINGINDEX)"
                                                   : "this is not a string's key (@ARRAYID:STRINGINDEX)");
        const std::optional<std::size_t> at = Find(m_keys, *key, m_next);
        if (const std::optional<std::size_t> first = FirstLineBefore(*key, at, entry.line))
            return Refuse(entry, "the key stands more than once in the file"
                                     + (*first ? " (first at line " + std::to_string(*first) + ")" : std::string()));
        if (!at)
            return Refuse(entry, "the string file holds no string with this key");
        if (entry.fuzzy && !m_options.includeFuzzy) {
            ++m_plan.fuzzySkipped;
            return;
        }
        const Source source = m_options.ignoreSource ? Source::matches : SourceOf(*key, *at, entry);
        if (source == Source::differs)
            return;
        if (entry.target.empty()) {
            ++m_plan.untranslated;
            return;
        }
        Replace(entry, *at, source == Source::matchesUndoubled ? Undoubled(entry.target) : std::string_view(entry.target));
    }

    void Refuse(const TranslationEntry& entry, std::string reason)
    {
        m_plan.errors.push_back({entry.line, std::string(entry.key), std::move(reason)});
    }

    ImportPlan Finish()
    {
        if (!m_ascending)
            m_plan.edit.replacements = InTableOrder(m_plan.edit.replacements);
        auto byLine = [](const ImportMessage& a, const ImportMessage& b) { return a.line < b.line; };
        std::stable_sort(m_plan.errors.begin(), m_plan.errors.end(), byLine);
        std::stable_sort(m_plan.warnings.begin(), m_plan.warnings.end(), byLine);
        return std::move(m_plan);
    }

private:
    // The translation made a record's text where it is kept, refused as
    // the editor refuses it, or counted unchanged when it is the text the
    // string has.
    void Replace(const TranslationEntry& entry, std::size_t at, std::string_view target)
    {
        CTextBatch& texts = m_plan.edit.replacements;
        char* const room = texts.Room(RecordTextRoom(target));
        const std::optional<std::size_t> written = WriteRecordTextFromExchange(m_file.page, target, room);
        if (!written)
            return Refuse(entry, RecordTextFromExchange(m_file.page, target).error);
        if (std::string_view(room, *written) == TextOf(m_file.table[at])) {
            ++m_plan.unchanged;
            return;
        }
        WarnOfPlaceholders(entry);
        m_ascending = m_ascending && (texts.empty() || texts.Position(texts.size() - 1) < at);
        texts.AddWritten(at, *written);
    }

    // The texts sorted by position, for a file that does not list its
    // strings in table order.
    static CTextBatch InTableOrder(const CTextBatch& texts)
    {
        std::vector<std::size_t> order(texts.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return texts.Position(a) < texts.Position(b); });
        CTextBatch sorted;
        sorted.Reserve(texts.size(), texts.TextBytes());
        for (const std::size_t i : order)
            sorted.Add(texts.Position(i), texts.Text(i));
        return sorted;
    }

    // The line of an earlier entry with the key (0: not known), or none when
    // this is the first; marks the key as taken by this line.
    std::optional<std::size_t> FirstLineBefore(const StringKey& key, std::optional<std::size_t> at, std::size_t line)
    {
        if (!at) {
            // The map's key is made from the parsed key, not from the entry's own text, so
            // spellings that parse to the same key count as one.
            const auto [first, fresh] = m_firstLineOfUnknownKey.emplace(FormatKey(key), line);
            return fresh ? std::nullopt : std::optional<std::size_t>(first->second);
        }
        std::size_t& first = m_firstLineAt[*at];
        if (first != UNSEEN)
            return first;
        first = line;
        return std::nullopt;
    }

    // The string with the key, looked for first where hint says (behind
    // the last one found, as a file lists the strings in table order), and
    // hint moved behind it.
    static std::optional<std::size_t> Find(const CStringKeys& keys, const StringKey& key, std::size_t& hint)
    {
        std::optional<std::size_t> at = hint < keys.size() && keys[hint] == key ? hint : keys.Find(key);
        if (at)
            hint = *at + 1;
        return at;
    }

    enum class Source { matches, matchesUndoubled, differs };

    // The entry's source compared as a string's bytes, so that the line
    // breaks a tool wrote (LF or CR LF) do not matter; in a file that may
    // double backslashes, a source may match with them undone, and its
    // translation is then read so too. A source that differs is refused.
    Source SourceOf(const StringKey& key, std::size_t at, const TranslationEntry& entry)
    {
        std::string_view expected = TextOf(m_file.table[at]);
        CodePage page = m_file.page;
        if (m_original) {
            const std::optional<std::size_t> there = Find(*m_originalKeys, key, m_nextInOriginal);
            if (!there) {
                Refuse(entry, "the original holds no string with this key");
                return Source::differs;
            }
            expected = TextOf(m_original->table[*there]);
            page = m_original->page;
        }
        if (Encodes(page, entry.source, expected))
            return Source::matches;
        if (m_mayDoubleBackslashes && entry.source.find("\\\\") != std::string_view::npos
            && Encodes(page, Undoubled(entry.source), expected)) {
            ++m_plan.backslashesUndoubled;
            return Source::matchesUndoubled;
        }
        Refuse(entry, SOURCE_DIFFERS);
        return Source::differs;
    }

    static bool Encodes(CodePage page, std::string_view text, std::string_view expected)
    {
        return EncodesTo(page, text, expected);
    }

    void WarnOfPlaceholders(const TranslationEntry& entry)
    {
        if (entry.source.find('%') == std::string_view::npos && entry.target.find('%') == std::string_view::npos)
            return;
        const std::vector<std::string> source = ArgumentPlaceholders(entry.source);
        const std::vector<std::string> target = ArgumentPlaceholders(entry.target);
        if (source != target)
            m_plan.warnings.push_back({entry.line, std::string(entry.key),
                                       "the placeholders differ from the source text's (" + Joined(source)
                                           + " in the source, " + Joined(target) + " in the translation)"});
    }

    const CodedTable& m_file;
    const CodedTable* m_original;
    const ImportOptions& m_options;
    bool m_mayDoubleBackslashes;
    CStringKeys m_keys;
    std::optional<CStringKeys> m_originalKeys;
    // The line of the first entry with each key: by position for the keys of
    // the file's strings, by key for the few others (each of them refused).
    static constexpr std::size_t UNSEEN = SIZE_MAX;
    std::vector<std::size_t> m_firstLineAt;
    std::unordered_map<std::string, std::size_t> m_firstLineOfUnknownKey;
    std::size_t m_next = 0;           // where the next entry's string likely stands
    std::size_t m_nextInOriginal = 0; // ... and the original's
    ImportPlan m_plan;
    bool m_ascending = true; // the texts planned so far stand in table order
};

} // namespace

ImportPlan PlanImport(const CodedTable& file, const Translation& translation, const CodedTable* original,
                      const ImportOptions& options)
{
    Planner planner(file, original, options, translation.mayDoubleBackslashes);
    for (const EntryProblem& problem : translation.problems)
        planner.Refuse({problem.key, {}, {}, false, problem.line}, problem.reason);
    planner.Reserve(translation.entries);
    for (const TranslationEntry& entry : translation.entries)
        planner.Take(entry);
    return planner.Finish();
}

std::string ImportSummaryLine(const ImportPlan& plan)
{
    auto counted = [](std::size_t count, const char* one, const char* many) {
        return GroupedCount(count) + (count == 1 ? one : many);
    };
    std::string line = "Imported " + counted(plan.Imported(), " text", " texts") + ", " + GroupedCount(plan.unchanged)
                       + " unchanged, " + GroupedCount(plan.untranslated) + " untranslated, "
                       + GroupedCount(plan.fuzzySkipped) + " fuzzy skipped, "
                       + counted(plan.errors.size(), " error", " errors");
    if (plan.backslashesUndoubled > 0)
        line += "; " + counted(plan.backslashesUndoubled, " entry", " entries")
                + " read with each doubled backslash as one, as translate-toolkit writes them";
    return line + ".";
}

std::string MessageLine(std::string_view name, const ImportMessage& message)
{
    std::string line(name);
    if (message.line > 0)
        line += ":" + std::to_string(message.line);
    return line + ": " + (message.key.empty() ? std::string("(no key)") : message.key) + ": " + message.reason;
}

} // namespace kavrin::exchange
