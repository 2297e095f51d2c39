/*
 * Compares a translated string file with its original and prints the result, as totals for one
 * command and as a list of findings for the other. Both commands start in ReadInputs, which reads
 * the two files on two threads and builds the translation's keys. The work per string is then
 * spread over scan threads that fill slots or texts of their own, so the output keeps the table's
 * order. Bad arguments, and an original or glossary that cannot be read, leave as
 * CommandError::Usage before anything is printed. The original may be null in the lint command
 * alone, so its steps test for it.
 */
#include "TranslationCommands.h"

#include "CommandError.h"
#include "ConsistencyCheck.h"
#include "DocumentFiles.h"
#include "Format.h"
#include "GlossaryFormat.h"
#include "KavrinStrEditDoc.h"
#include "Listing.h"
#include "Output.h"
#include "ParallelParts.h"
#include "RecordText.h"
#include "Spelling.h"
#include "StringFileRead.h"
#include "StringKey.h"
#include "TranslationStates.h"
#include "WordCount.h"

#include <future>
#include <memory>

namespace kavrin::cli {

namespace {

// The document lives on the heap, so its owner can be passed into Inputs and on to a command while
// the table inside stays at one address.
std::unique_ptr<CKavrinStrEditDoc> ReadTranslation(const std::string& file)
{
    auto doc = std::make_unique<CKavrinStrEditDoc>();
    OpenDocument(*doc, file);
    return doc;
}

// A failed read becomes a usage error with the reader's own message. ReadInputs runs this on a
// second thread, where the exception is stored in the future and comes out at get().
std::shared_ptr<const COriginalTable> ReadOriginal(const std::string& file, CodePage page)
{
    StringFileRead read = ReadStringFile(file);
    if (!read.result)
        throw CommandError::Usage(read.result.message());
    return std::make_shared<const COriginalTable>(std::move(read.table), page);
}

// The words of each of the original's strings, counted on threads of their own.
std::vector<std::uint32_t> WordsOfEach(const COriginalTable& original)
{
    const CStringTable& table = original.Table();
    // Sized before the threads start and not resized after: a part fills its own range from first
    // to end, so no two threads write one element and no lock is needed.
    std::vector<std::uint32_t> words(table.size());
    RunInParts(table.size(), ScanThreadCount(), [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            words[i] = static_cast<std::uint32_t>(CountWords(TextOf(table[i]), original.Page()));
        return true;
    });
    return words;
}

struct Inputs {
    std::unique_ptr<CKavrinStrEditDoc> doc;
    std::optional<CStringKeys> keys;                // of doc's table
    std::shared_ptr<const COriginalTable> original; // none without --source
};

// FILE and ORIGINAL, read side by side; when either cannot be read, the
// first of the two that cannot is the command's error.
Inputs ReadInputs(const std::string& file, const std::optional<std::string>& source, CodePage sourcePage)
{
    std::future<std::shared_ptr<const COriginalTable>> original;
    // The lambda refers to this function's parameters, so the thread must end before the function
    // returns: get() sees to that on the normal path, wait() in the handler on the other.
    if (source)
        original = std::async(std::launch::async, [&] { return ReadOriginal(*source, sourcePage); });
    Inputs inputs;
    try {
        inputs.doc = ReadTranslation(file);
        // Built here while the original may still be loading; an exception from it takes the same
        // way out as a failed read of FILE.
        inputs.keys.emplace(inputs.doc->Table());
    } catch (...) {
        // Waited for without asking for the result: get() would throw the original's error in
        // place of the one being handled, and FILE's comes first.
        if (original.valid())
            original.wait();
        throw;
    }
    if (original.valid())
        inputs.original = original.get();
    return inputs;
}

// Spelling is no check of the table's: it needs a dictionary, and is run
// only when asked for by name.
constexpr std::string_view SPELLING = "spelling";
// The glossary check runs where a glossary is given.
const std::string_view GLOSSARY = InfoOf(Check::glossary).name;
// How many suggestions a misspelt word's finding offers.
constexpr std::size_t LINT_SUGGESTIONS = 3;

// The checks of the table are flags; the other two stand apart because LintCommand runs them
// itself, spelling with a dictionary and glossary with a list of terms.
struct ChosenChecks {
    CheckFlags checks = 0;
    bool spelling = false;
    bool glossary = false;
};

// The checks --check names (every check but spelling when it is not given;
// without an original, the checks that need none).
ChosenChecks ChooseChecks(const std::optional<std::string>& given, bool withOriginal)
{
    // The glossary check is chosen here even when no glossary was given; ReadGlossary then returns
    // none and the check is left out.
    if (!given)
        return {withOriginal ? ALL_CHECKS : ChecksWithoutOriginal(), false, true};
    ChosenChecks chosen;
    std::size_t start = 0;
    // With "length,spelling" (15 characters) the first pass takes 0 to 6 and sets start to 7; the
    // second finds no comma, so min turns npos into 15, and start becomes 16, which ends the loop.
    // The <= lets the empty name after a last comma be looked up too.
    while (start <= given->size()) {
        const std::size_t end = std::min(given->find(',', start), given->size());
        const std::string name = given->substr(start, end - start);
        start = end + 1;
        // Taken out before CheckNamed, so naming either sets no bit in checks. A name given twice
        // changes nothing, here or in the flags.
        if (name == SPELLING || name == GLOSSARY) {
            (name == SPELLING ? chosen.spelling : chosen.glossary) = true;
            continue;
        }
        const std::optional<Check> check = CheckNamed(name);
        if (!check)
            throw CommandError::Usage("there is no check \"" + name + "\"; give " + CheckNames() + ".");
        // Refused rather than skipped: a check asked for by name that did not run would look as if
        // it had found nothing.
        if (!withOriginal && !InfoOf(*check).withoutOriginal)
            throw CommandError::Usage("the check \"" + name
                                      + "\" compares a text with its original: give --source ORIGINAL.");
        chosen.checks |= FlagOf(*check);
    }
    return chosen;
}

// The glossary --glossary names, in the file's languages (a TBX names its
// own where they are not given).
std::optional<Glossary> ReadGlossary(const LintArguments& arguments, bool withOriginal)
{
    if (!arguments.glossary)
        return std::nullopt;
    // Tested before the file is opened, so a missing --source is reported ahead of a glossary that
    // cannot be read.
    if (!withOriginal)
        throw CommandError::Usage("the glossary check looks for the terms of the original: give --source ORIGINAL.");
    const std::filesystem::path path = *arguments.glossary;
    const bool tbx = exchange::IsTbxName(path);
    const FileLanguages languages = ChooseLanguages(arguments.languages, arguments.pages.file,
                                                    tbx ? TargetLanguage::optional : TargetLanguage::required);
    exchange::GlossaryRead read = exchange::ReadGlossaryFile(path, languages.source, languages.target);
    if (!read.ok())
        throw CommandError::Usage(read.error);
    return std::move(read.glossary);
}

// The dictionary of the file's target language; a usage error that says
// what to install where none is.
std::string SpellingDictionary(const LintArguments& arguments)
{
    // Reached just when spelling was asked for, so a run without it needs no installed dictionary.
    const std::string language = ChooseLanguages(arguments.languages, arguments.pages.file, TargetLanguage::required).target;
    if (std::optional<std::string> dictionary = BestDictionary(language, CSpeller::InstalledDictionaries()))
        return *dictionary;
    throw CommandError::Usage("no spelling dictionary for " + language + ": install " + DictionaryPackage(language) + ".");
}

std::string Percent(std::size_t part, std::size_t whole)
{
    // Integer division rounds down: 199 of 200 gives 99%, so 100% is not shown while a string is
    // left. A whole of 0 gives 0% instead of a division by zero.
    return std::to_string(whole == 0 ? 0 : part * 100 / whole) + "%";
}

struct WordCounts {
    std::size_t translated = 0;
    std::size_t untranslated = 0;
};

// The original's words (wordsOfEach of its strings) in the strings
// translated and untranslated here.
WordCounts CountOriginalWords(const CTranslationStates& states, const std::vector<std::uint32_t>& wordsOfEach)
{
    WordCounts all;
    // A string without an original adds nothing, and the original's strings missing here are in
    // neither sum. Any state but untranslated counts as translated.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (const std::optional<std::size_t> at = states.OriginalOf(i))
            (states.State(i) == TranslationState::untranslated ? all.untranslated : all.translated) += wordsOfEach[*at];
    return all;
}

std::string StatsText(const TranslationCounts& counts, const WordCounts& words)
{
    // The share is taken of the strings found on both sides; those missing here are not added. 3
    // translated and 1 untranslated give "3 of 4" and 75%, however many are missing.
    const std::size_t inOriginal = counts.translated + counts.untranslated;
    const auto n = [](std::size_t count) { return std::to_string(count); };
    return n(counts.strings) + (counts.strings == 1 ? " string: " : " strings: ") + n(counts.translated)
           + " translated, " + n(counts.untranslated) + " untranslated, " + n(counts.onlyHere) + " only here\n"
           + "translated " + n(counts.translated) + " of " + n(inOriginal) + " strings of the original ("
           + Percent(counts.translated, inOriginal) + ")\n" + "missing here: " + n(counts.missingHere)
           + " strings of the original\n" + "with warnings: " + n(counts.withWarnings) + " strings\n"
           + "words of the original: " + n(words.translated) + " translated, " + n(words.untranslated)
           + " untranslated\n";
}

std::string StatsJson(const TranslationCounts& counts, const WordCounts& words)
{
    // JSON allows no comma after an object's final member, so the final call passes last; a field
    // added behind it must take that over.
    const auto field = [](const char* name, std::size_t value, bool last = false) {
        return std::string("  \"") + name + "\": " + std::to_string(value) + (last ? "\n" : ",\n");
    };
    return "{\n" + field("strings", counts.strings) + field("translated", counts.translated)
           + field("untranslated", counts.untranslated) + field("only_here", counts.onlyHere)
           + field("missing_here", counts.missingHere) + field("with_warnings", counts.withWarnings)
           + field("words_translated", words.translated) + field("words_untranslated", words.untranslated, true)
           + "}\n";
}

std::string FindingLine(std::size_t position, const StringKey& key, std::string_view check, const std::string& message,
                        bool json)
{
    // The text form ends its own line, while the JSON form ends without comma or line break:
    // LintCommand puts those in, as it alone knows what follows.
    const std::string name(check);
    if (!json)
        return std::to_string(position) + "\t" + FormatKey(key) + "\t" + name + "\t" + message + "\n";
    return "  {\"position\": " + std::to_string(position) + ", \"key\": " + JsonString(FormatKey(key))
           + ", \"check\": " + JsonString(name) + ", \"message\": " + JsonString(message) + "}";
}

} // namespace

std::string CheckNames()
{
    std::vector<std::string> names;
    for (const CheckInfo& info : Checks())
        names.emplace_back(info.name);
    // Spelling is not in the table of checks, so its name is added by hand, at the end.
    names.emplace_back(SPELLING);
    return exchange::Alternatives(names);
}

int StatsCommand(const StatsArguments& arguments)
{
    // The source is a plain string here, so the optional made from it holds a value: the original
    // is read or the command ends with an error, and it can be dereferenced below.
    Inputs inputs = ReadInputs(arguments.file, arguments.source, arguments.pages.source);
    std::unique_ptr<CKavrinStrEditDoc> doc = std::move(inputs.doc);
    // Declared before the future whose thread reads it by reference: if an exception leaves this
    // function, the future is destroyed first, and its destructor waits for that thread.
    const std::shared_ptr<const COriginalTable> original = std::move(inputs.original);
    // The original's words are counted beside the states.
    std::future<std::vector<std::uint32_t>> wordsOfEach =
        std::async(std::launch::async, [&original] { return WordsOfEach(*original); });
    // The per-string checks only: the whole file's is lint's, and its count
    // is not worth a second pass over every original text here.
    const CheckSettings settings{static_cast<CheckFlags>(ALL_CHECKS & ~FlagOf(Check::consistency))};
    // The keys made by ReadInputs are used again by pointer; they stay in inputs, which lives
    // until the command returns.
    const std::optional<CTranslationStates> states = CTranslationStates::Assess(
        {doc->Table(), arguments.pages.file, *original, settings}, {}, ScanThreadCount(), &*inputs.keys);
    const WordCounts words = CountOriginalWords(*states, wordsOfEach.get());
    Print(arguments.json ? StatsJson(states->Counts(), words) : StatsText(states->Counts(), words));
    KeepUntilExit(original);
    KeepUntilExit(std::move(doc));
    return EXIT_OK;
}

int LintCommand(const LintArguments& arguments)
{
    Inputs inputs = ReadInputs(arguments.file, arguments.source, arguments.pages.source);
    std::unique_ptr<CKavrinStrEditDoc> doc = std::move(inputs.doc);
    const std::shared_ptr<const COriginalTable> original = std::move(inputs.original);
    // The files are read before the names are looked at, so an unreadable file is reported ahead
    // of a wrong check name.
    const ChosenChecks chosen = ChooseChecks(arguments.checks, original != nullptr);
    const CheckSettings settings{chosen.checks};
    // Settled before the threads start, so a missing dictionary ends the command before any string
    // is checked.
    const std::string dictionary = chosen.spelling ? SpellingDictionary(arguments) : std::string();
    // An error just when --check names the glossary check; by default the check is chosen but may
    // lack a glossary.
    if (chosen.glossary && arguments.checks && !arguments.glossary)
        throw CommandError::Usage("the check \"glossary\" needs the terms: give --glossary FILE.tbx or FILE.csv.");
    const std::optional<Glossary> glossary = chosen.glossary ? ReadGlossary(arguments, original != nullptr) : std::nullopt;
    const std::optional<CTermMatcher> terms = glossary ? std::optional<CTermMatcher>(glossary->terms) : std::nullopt;
    const CStringTable& table = doc->Table();
    const CStringKeys& keys = *inputs.keys;
    // For a string of this table, its index in the original's table or NO_MATCH. Without an
    // original the vector is empty, so an element may be read only after testing original.
    const std::vector<std::uint32_t> matches = original ? keys.MatchIn(original->Keys()) : std::vector<std::uint32_t>();
    // The checks of the whole file first, each finding then listed with
    // those of its string.
    std::vector<StringFinding> ofTheFile;
    if (original && (settings.enabled & FlagOf(Check::consistency)))
        ofTheFile = FindInconsistencies(table, arguments.pages.file, keys, original->Table(), original->Page(), matches);

    // Each part of the table is checked on a thread of its own into text of
    // its own, with a dictionary handle of its own; the parts are printed in
    // order.
    const unsigned threads = ScanThreadCount();
    // Must be given the same size and thread count as RunInParts below, since the part numbers
    // index both vectors.
    std::vector<std::string> parts(PartCount(table.size(), threads));
    std::vector<std::size_t> found(parts.size(), 0);
    RunInParts(table.size(), threads, [&](std::size_t part, std::size_t first, std::size_t end) {
        // The search relies on ofTheFile being in order of position. With findings at 3, 8 and 8,
        // a part that starts at 5 begins with the first 8.
        auto fileFinding = std::lower_bound(ofTheFile.begin(), ofTheFile.end(), first,
                                            [](const StringFinding& f, std::size_t at) { return f.position < at; });
        const std::unique_ptr<CSpeller> speller = chosen.spelling ? CSpeller::Open(dictionary) : nullptr;
        // A comma goes before each JSON finding but the part's first. Whether an earlier part
        // found something is not known on this thread, so the comma between parts is added when
        // they are joined.
        const auto add = [&](std::size_t i, std::string_view check, const std::string& message) {
            if (arguments.json && found[part] > 0)
                parts[part] += ",\n";
            parts[part] += FindingLine(i, keys[i], check, message, arguments.json);
            ++found[part];
        };
        for (std::size_t i = first; i < end; ++i) {
            // Stays empty for a string without a counterpart; the glossary check is then passed
            // over, the others still run.
            std::optional<std::string_view> originalText;
            if (original && matches[i] != CStringKeys::NO_MATCH)
                originalText = TextOf(original->Table()[matches[i]]);
            const CodePage originalPage = original ? original->Page() : arguments.pages.source;
            const std::string_view text = TextOf(table[i]);
            for (const Finding& finding : FindingsOfString(text, arguments.pages.file, originalText, originalPage, settings))
                add(i, InfoOf(finding.check).name, finding.message);
            // The iterator moves on with i and takes all findings of one string; those past the
            // part's end are left to the next part's own search.
            for (; fileFinding != ofTheFile.end() && fileFinding->position == i; ++fileFinding)
                add(i, InfoOf(fileFinding->finding.check).name, fileFinding->finding.message);
            // A text still the original's is not translated yet: no term of it is.
            const bool translated =
                StateAgainstOriginal(text, arguments.pages.file, originalText, originalPage) != TranslationState::untranslated;
            if (terms && originalText && translated)
                for (const std::string& message :
                     GlossaryFindings(*glossary, *terms, RecordTextToUtf16(arguments.pages.file, text, LoneBreaks::asMarks),
                                      RecordTextToUtf16(originalPage, *originalText, LoneBreaks::asMarks)))
                    add(i, GLOSSARY, message);
            // A text still in the original's words is not in the target language.
            if (speller && translated)
                for (const std::string& message :
                     speller->MisspellingMessages(RecordTextToUtf16(arguments.pages.file, text, LoneBreaks::asMarks),
                                                  LINT_SUGGESTIONS))
                    add(i, SPELLING, message);
        }
        return true;
    });
    // Parts that found 2, 0 and 1 give "[", a line break, the first two findings, nothing for the
    // empty part, a comma with a line break, the third finding and the closing bracket on its own
    // line. With no finding the JSON is "[]".
    std::size_t findings = 0;
    std::string out = arguments.json ? "[" : "";
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (arguments.json && found[part] > 0)
            out += findings > 0 ? ",\n" : "\n";
        out += parts[part];
        findings += found[part];
    }
    if (arguments.json)
        out += findings > 0 ? "\n]\n" : "]\n";
    Print(out);
    KeepUntilExit(original);
    KeepUntilExit(std::move(doc));
    return findings == 0 ? EXIT_OK : EXIT_PROBLEM;
}

} // namespace kavrin::cli
