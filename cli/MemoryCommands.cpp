/*
 * Carries out the translation memory commands: adding a translated pair of string files, TMX
 * import and export, statistics, removal by origin, and filling in untranslated strings. Each
 * command reads its arguments and input files, opens the memory through OpenMemory, does one
 * operation on it and prints a summary. Failures leave as CommandError, most of them through
 * Check, so the code after a call can rely on its results. Add, import and remove name an origin
 * through CanonicalPath, which is what lets a removal find what an earlier addition recorded.
 */
#include "MemoryCommands.h"

#include "CommandError.h"
#include "DocumentFiles.h"
#include "Export.h"
#include "FileBytes.h"
#include "KavrinStrEditDoc.h"
#include "MemoryPlace.h"
#include "MemoryTmx.h"
#include "Output.h"
#include "StringFileRead.h"
#include "TableEdits.h"
#include "TranslationMemory.h"
#include "TranslationPairs.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace kavrin::cli {

namespace {

using memory::CTranslationMemory;
using memory::MemoryResult;

// The memory --memory names, else the user's; one that cannot be used ends
// the command, a damaged one with the way out.
std::unique_ptr<CTranslationMemory> OpenMemory(const std::optional<std::string>& given)
{
    const std::string path = given.value_or(memory::DefaultMemoryPath());
    // The file is prepared before it is opened, and an error here ends the command before Open is
    // tried.
    if (const std::string error = memory::PrepareMemoryFile(path); !error.empty())
        throw CommandError::Usage(error);
    auto [opened, result] = CTranslationMemory::Open(path);
    // Damage is tested before the missing memory, so that the user gets the advice on moving the
    // file aside and not just the bare message.
    if (result.damaged())
        throw CommandError::Usage(result.message + "; move it aside (the editor offers to) to start a new one");
    if (!opened)
        throw CommandError::Usage(result.message);
    // The move must be written out: a structured binding is not a local variable that return would
    // move by itself, and a unique_ptr cannot be copied.
    return std::move(opened);
}

// Counts and lists filled in by a memory call are read only after its result has passed through
// here.
void Check(const MemoryResult& result)
{
    if (!result.ok())
        throw CommandError::Usage(result.message);
}

// Where a unit came from is named the same from every way of naming a file.
std::string CanonicalPath(const std::string& path)
{
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist, so an origin can still be named
    // after its file is gone. Making the path absolute first matters for the same case, since a
    // relative path with no existing part would stay relative. On an error the path is used as
    // given.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return error ? path : canonical.string();
}

CStringTable ReadTable(const std::string& file)
{
    StringFileRead read = ReadStringFile(file);
    if (!read.result)
        throw CommandError::Usage(read.result.message());
    // A member of a local object is not moved by a plain return, so without the move the whole
    // table would be copied.
    return std::move(read.table);
}

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A text on one line of a listing: a line break as \n.
std::string OneLine(std::string_view text)
{
    // Only the line feed is rewritten; tabs and backslashes go through as they are.
    std::string line;
    for (const char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

using exchange::GroupedCount;

std::string Units(std::size_t count)
{
    return GroupedCount(count) + (count == 1 ? " unit" : " units");
}

} // namespace

int MemoryAddCommand(const MemoryArguments& arguments)
{
    const CStringTable original = ReadTable(arguments.original);
    const CStringTable translation = ReadTable(arguments.translation);
    const FileLanguages languages = ChooseLanguages(arguments.languages, arguments.pages.file, TargetLanguage::required);
    // Files and languages are settled before the memory is opened, so a wrong argument ends the
    // command without touching it.
    const std::vector<memory::UnitToAdd> units = memory::UnitsOfTranslation(
        {translation, arguments.pages.file, original, arguments.pages.source}, CanonicalPath(arguments.translation));
    const auto memory = OpenMemory(arguments.memory);
    memory::AddCounts counts;
    Check(memory->Add(languages, units, &counts));
    Print("Added " + Units(counts.added) + " to the memory (" + GroupedCount(counts.updated) + " there already).\n");
    return EXIT_OK;
}

int MemoryImportCommand(const MemoryArguments& arguments)
{
    const exchange::TmxRead read = exchange::ReadTmxFile(arguments.translation);
    if (!read.ok())
        throw CommandError::Usage(read.error);
    // As an import into a string file: nothing is taken while a unit is refused.
    for (const exchange::EntryProblem& problem : read.problems)
        std::fprintf(stderr, "%s:%zu: %s%s\n", SourceName(arguments.translation).c_str(), problem.line,
                     problem.key.empty() ? "" : (problem.key + ": ").c_str(), problem.reason.c_str());
    // All problems have been listed on standard error by now; returning before OpenMemory is what
    // keeps the import all or nothing.
    if (!read.problems.empty()) {
        Print("Imported 0 units: " + GroupedCount(read.problems.size()) + " cannot be taken as they stand.\n");
        return EXIT_PROBLEM;
    }
    const auto memory = OpenMemory(arguments.memory);
    memory::AddCounts counts;
    Check(memory->Import(memory::UnitsFromTmx(read.units, CanonicalPath(arguments.translation), Now()), &counts));
    Print("Imported " + Units(counts.added) + " (" + GroupedCount(counts.updated) + " there already).\n");
    return EXIT_OK;
}

int MemoryExportCommand(const MemoryArguments& arguments)
{
    const auto memory = OpenMemory(arguments.memory);
    std::vector<memory::MemoryUnit> units;
    Check(memory->Units(std::nullopt, units));
    // A language that was not given restricts nothing: with source en and no target, en to fr and
    // en to de both stay, while de to en goes.
    std::erase_if(units, [&](const memory::MemoryUnit& unit) {
        return (arguments.languages.source && unit.languages.source != *arguments.languages.source)
               || (arguments.languages.target && unit.languages.target != *arguments.languages.target);
    });
    if (const Result written = exchange::WriteTmxFile(arguments.output, memory::TmxOfUnits(units)); !written)
        throw CommandError::Usage(written.message());
    Print("Exported " + Units(units.size()) + " to " + SourceName(arguments.output) + ".\n");
    return EXIT_OK;
}

int MemoryStatsCommand(const MemoryArguments& arguments)
{
    const auto memory = OpenMemory(arguments.memory);
    memory::MemoryStats stats;
    Check(memory->Stats(stats));
    std::string out;
    if (arguments.json) {
        // Counts are written with to_string here because a grouped 1,234 would not be a JSON
        // number; the plain report below groups them.
        out = "{\"memory\": " + JsonString(memory->Path()) + ", \"units\": " + std::to_string(stats.units)
              + ", \"files\": " + std::to_string(stats.files) + ", \"pairs\": [";
        for (std::size_t i = 0; i < stats.pairs.size(); ++i)
            out += std::string(i ? ", " : "") + "{\"source\": " + JsonString(stats.pairs[i].languages.source)
                   + ", \"target\": " + JsonString(stats.pairs[i].languages.target)
                   + ", \"units\": " + std::to_string(stats.pairs[i].units) + "}";
        out += "]}\n";
    } else {
        out = "Memory: " + memory->Path() + "\nUnits: " + GroupedCount(stats.units) + " from "
              + GroupedCount(stats.files) + (stats.files == 1 ? " file\n" : " files\n");
        for (const memory::PairCount& pair : stats.pairs)
            out += pair.languages.source + " to " + pair.languages.target + ": " + Units(pair.units) + "\n";
    }
    Print(out);
    return EXIT_OK;
}

int MemoryRemoveCommand(const MemoryArguments& arguments)
{
    const auto memory = OpenMemory(arguments.memory);
    std::size_t removed = 0;
    // The origin need not exist as a file any more, but its path must come out the same as when
    // its units were added.
    const std::string path = CanonicalPath(arguments.translation);
    Check(memory->RemoveOrigin(path, &removed));
    Print("Removed what came from " + SourceName(path) + ": " + Units(removed) + " left with no other origin.\n");
    return EXIT_OK;
}

int PretranslateCommand(const PretranslateArguments& arguments)
{
    if (arguments.minScore < 1 || arguments.minScore > 100)
        throw CommandError::Usage("--min-score takes a score from 1 to 100");
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.file);
    const WriteTarget target{arguments.file, arguments.output, arguments.dropTrailingBytes};
    // A dry run writes nothing, so there are no trailing bytes to lose. Otherwise the refusal
    // comes before the work of planning.
    if (!arguments.dryRun)
        RefuseToDropTrailingBytes(doc, target);
    const CStringTable original = ReadTable(arguments.source);
    const FileLanguages languages = ChooseLanguages(arguments.languages, arguments.pages.file, TargetLanguage::required);
    const auto memory = OpenMemory(arguments.memory);
    memory::PretranslationPlan plan = memory::PlanPretranslation(
        *memory, {doc.Table(), arguments.pages.file, original, arguments.pages.source}, languages, arguments.minScore);
    Check(plan.result);
    // A refused string does not fail the command: it is named on standard error and the others are
    // still translated.
    for (const std::string& refused : plan.refused)
        std::fprintf(stderr, "%s: %s, left untranslated\n", SourceName(arguments.file).c_str(), refused.c_str());
    if (arguments.dryRun)
        for (const memory::Pretranslated& string : plan.strings)
            Print(std::to_string(string.position) + "\t" + string.key + "\t" + std::to_string(string.score) + "\t"
                  + OneLine(string.target) + "\n");
    Print("Pre-translated " + GroupedCount(plan.strings.size()) + " strings (" + GroupedCount(plan.several)
          + " with several translations to choose from).\n");
    // With no edits there is still a file to write when the output goes elsewhere: it then gets a
    // copy of the untranslated document.
    if (arguments.dryRun || (plan.edits.empty() && WritesInPlace(target)))
        return EXIT_OK;
    if (!plan.edits.empty()) {
        // The texts are checked as one batch against the unchanged table; if the plan is refused,
        // the command ends with nothing applied or saved.
        PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(plan.edits));
        if (!planned)
            throw CommandError::Refused(planned.message());
        doc.Apply(planned.TakeEdit());
    }
    SaveDocument(doc, arguments.output.value_or(arguments.file), arguments.backup);
    return EXIT_OK;
}

} // namespace kavrin::cli
