/*
 * Declares the tool's subcommands with CLI11, parses the command line and runs the one command
 * chosen. Parsing runs no command: the callback of the chosen subcommand stores a closure in one
 * shared std::function, and RunCommandLine calls it once parsing has succeeded. Options write
 * straight into argument structures that RunCommandLine owns and the closures refer to, so these
 * must live until the command has returned. Errors of parsing and errors of running are caught
 * apart, and both end as one message on stderr and an exit status.
 */
#include "CommandLine.h"

#include "CodePageOption.h"
#include "CommandError.h"
#include "Commands.h"
#include "CompareCommands.h"
#include "ExchangeSubcommands.h"
#include "Format.h"
#include "LanguageOptions.h"
#include "MemoryCommands.h"
#include "Output.h"
#include "Placeholders.h"
#include "ProgramInfo.h"
#include "SearchCommands.h"
#include "TranslationCommands.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <functional>
#include <new>

namespace kavrin::cli {

namespace {

// Adds the editing command `name`: FILE POSITION [TEXT] [--text-file F] [-o OUT].
void AddEditCommand(CLI::App& app, const std::string& name, const std::string& description, EditKind kind,
                    EditArguments& arguments, std::function<int()>& command)
{
    // The four editing commands are all declared here and bind their options to the same
    // EditArguments. That works because one command line chooses just one of them, so the others
    // write nothing into it.
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FILE", arguments.file, "the string file")->type_name(STRING_FILE)->required();
    // CLI11 fills positionals in the order they are added, so FILE, POSITION and TEXT must be
    // declared in this order: "insert a.str 12 Hello" gives position "12" and text "Hello".
    sub->add_option("POSITION", arguments.position,
                    kind == EditKind::append ? "the current string: a 0-based index, @ARRAYID:STRINGINDEX or end"
                                             : "a 0-based index or @ARRAYID:STRINGINDEX")
        ->required();
    // Removing needs no text, so for that command TEXT and --text-file do not exist and are
    // refused as unknown arguments. For the others excludes makes giving both a parse error, while
    // giving neither still passes the parser.
    if (kind != EditKind::remove) {
        CLI::Option* text = sub->add_option("TEXT", arguments.text, "the text, UTF-8; a LF or CR LF is a line break");
        sub->add_option("--text-file", arguments.textFile, "read the text from this file (- for standard input)")
            ->type_name(ANY_FILE)
            ->excludes(text);
    }
    sub->add_option("-o,--output", arguments.output, "write the result to this file instead of replacing FILE")
        ->type_name(ANY_FILE);
    sub->add_flag("--drop-trailing-bytes", arguments.dropTrailingBytes,
                  "replace FILE although the bytes after its last string are not kept");
    sub->add_flag("--backup", arguments.backup, "keep the file as it was as FILE.bak before it is replaced");
    // With set and append the flag is not declared, so the parser refuses it there and dryRun
    // keeps its initial value.
    if (kind == EditKind::insert || kind == EditKind::remove)
        sub->add_flag("--dry-run", arguments.dryRun, "print the pairs of the added strings that would change, write nothing");
    AddCodePageOption(*sub, arguments.codePage);
    // kind is a parameter of this function and gone when the closures run, so both copy it.
    // arguments and command are references to the caller's objects, which are still there.
    sub->callback([&command, kind, &arguments] { command = [kind, &arguments] { return EditCommand(kind, arguments); }; });
}

// "PO, XLIFF or CSV": the formats as the commands' descriptions name them.
std::string FormatTitles()
{
    // The titles for descriptions and the names for --format both come from EachFormat, so the
    // help texts of export and import follow one list of formats.
    return exchange::Alternatives(exchange::EachFormat(&exchange::Format::title));
}

// --format NAME, its choices first in its description: the shell completion
// reads them from there.
void AddFormatOption(CLI::App& sub, std::optional<std::string>& format, const char* file)
{
    // format stays empty when the option is not given, which tells the command to go by the
    // extension. There is no check on the name here, so the parser lets an unknown one through to
    // the command. file is the word the help uses for the file whose extension counts, such as
    // OUT.
    sub.add_option("--format", format,
                   exchange::Alternatives(exchange::EachFormat(&exchange::Format::name)) + " (default: by the extension of "
                       + file + ")");
}

// FILE holds the translations, and --source the texts they were made from, so two code pages are
// needed: pages.file for FILE and pages.source for ORIGINAL. The second option is declared in any
// case, and the parser accepts it without --source too.
void AddExportCommand(CLI::App& app, ExportArguments& arguments, std::function<int()>& command)
{
    CLI::App* sub = app.add_subcommand("export", "write the strings to a translation file (" + FormatTitles() + ")");
    sub->add_option("FILE", arguments.file, "the string file")->type_name(STRING_FILE)->required();
    sub->add_option("-o,--output", arguments.output, "the translation file to write")
        ->type_name(TranslationFilePlaceholder())
        ->required();
    AddFormatOption(*sub, arguments.format, "OUT");
    sub->add_option("--source", arguments.source,
                    "the original-language file: its texts are the sources, FILE's the translations")
        ->type_name(STRING_FILE);
    AddCodePageOption(*sub, arguments.pages.source, "--source-code-page", "ORIGINAL");
    AddLanguageOptions(*sub, arguments.languages);
    // The help and the check take their names from the same list, so they cannot disagree. A name
    // outside it is a parse error and ends with EXIT_USAGE before any file is opened.
    sub->add_option("--csv-separator", arguments.csvSeparator,
                    exchange::Alternatives(exchange::CsvSeparatorNames()) + ": what separates a CSV file's fields (default: comma)")
        ->check(CLI::IsMember(exchange::CsvSeparatorNames()));
    sub->add_flag("--keep-identical", arguments.keepIdentical,
                  "with --source, write a text that is still the original's as translated, not as untranslated");
    AddCodePageOption(*sub, arguments.pages.file);
    sub->callback([&command, &arguments] { command = [&arguments] { return ExportCommand(arguments); }; });
}

// FILE is both what is read and, without -o, what is replaced, which is why --backup and
// --drop-trailing-bytes are offered here and not in export. The format is judged by TRANSLATION,
// the input, where export judges it by OUT.
void AddImportCommand(CLI::App& app, ImportArguments& arguments, std::function<int()>& command)
{
    CLI::App* sub = app.add_subcommand("import", "take the translated texts of a translation file into the string file");
    sub->add_option("FILE", arguments.file, "the string file")->type_name(STRING_FILE)->required();
    sub->add_option("TRANSLATION", arguments.translation, "the translation file (" + FormatTitles() + ")")
        ->type_name(TranslationFilePlaceholder())
        ->required();
    sub->add_option("-o,--output", arguments.output, "write the result to this file instead of replacing FILE")
        ->type_name(ANY_FILE);
    AddFormatOption(*sub, arguments.format, "TRANSLATION");
    AddCodePageOption(*sub, arguments.pages.file);
    sub->add_option("--source", arguments.source, "the original-language file the translation was exported with")
        ->type_name(STRING_FILE);
    AddCodePageOption(*sub, arguments.pages.source, "--source-code-page", "ORIGINAL");
    sub->add_flag("--ignore-source", arguments.ignoreSource,
                  "take a translation although its source text is no longer the string's");
    sub->add_flag("--include-fuzzy", arguments.includeFuzzy, "take fuzzy translations too");
    sub->add_flag("--dry-run", arguments.dryRun, "check and report, write nothing");
    sub->add_flag("--backup", arguments.backup, "keep the file as it was as FILE.bak");
    sub->add_flag("--drop-trailing-bytes", arguments.dropTrailingBytes,
                  "replace FILE although the bytes after its last string are not kept");
    sub->callback([&command, &arguments] { command = [&arguments] { return ImportCommand(arguments); }; });
}

// One function for two commands with separate argument structures. CLI11 owns the subcommands, so
// sub can be pointed at the second one once the first is complete.
void AddCompareCommands(CLI::App& app, DiffArguments& diff, MergeArguments& merge, std::function<int()>& command)
{
    CLI::App* sub = app.add_subcommand("diff", "what differs between two string files, strings matched by key");
    sub->add_option("A", diff.a, "the first string file")->type_name(STRING_FILE)->required();
    sub->add_option("B", diff.b, "the second string file")->type_name(STRING_FILE)->required();
    sub->add_flag("--json", diff.json, "print one JSON object {added, removed, changed, moved}");
    // One code page serves both files, so A and B are read alike.
    AddCodePageOption(*sub, diff.codePage, "--code-page", "both files");
    sub->callback([&command, &diff] { command = [&diff] { return DiffCommand(diff); }; });

    sub = app.add_subcommand("merge", "take a game update (BASE to NEW) into MINE, strings matched by key");
    sub->add_option("BASE", merge.base, "the game's file MINE was made from")->type_name(STRING_FILE)->required();
    sub->add_option("NEW", merge.update, "the updated game's file")->type_name(STRING_FILE)->required();
    sub->add_option("MINE", merge.mine, "the edited file")->type_name(STRING_FILE)->required();
    // Unlike the editing commands, merge requires an output: there is no default that would
    // replace MINE or one of the game's files.
    sub->add_option("-o,--output", merge.output, "the merged file to write")->type_name(STRING_FILE)->required();
    sub->callback([&command, &merge] { command = [&merge] { return MergeCommand(merge); }; });
}

// FILE PATTERN and the editor's find options.
void AddSearchArguments(CLI::App& sub, SearchArguments& arguments)
{
    // These two positionals must come before any the caller adds. replace relies on it: its
    // REPLACEMENT is declared after this call and so becomes the third argument.
    sub.add_option("FILE", arguments.file, "the string file")->type_name(STRING_FILE)->required();
    sub.add_option("PATTERN", arguments.pattern, "the text to look for, UTF-8")->required();
    sub.add_flag("--regex", arguments.options.regex, "PATTERN is a regular expression (PCRE2, as in the editor)");
    sub.add_flag("--match-case", arguments.options.matchCase, "upper and lower case differ");
    sub.add_flag("--whole-word", arguments.options.wholeWord, "only a match that is a whole word");
    AddCodePageOption(sub, arguments.codePage);
}

// json is a variable of RunCommandLine that list uses as well, and it is captured by reference so
// that the closure sees the value after parsing. replace has its own structure, with the shared
// search arguments inside it.
void AddSearchCommands(CLI::App& app, SearchArguments& find, bool& json, ReplaceArguments& replace,
                       std::function<int()>& command)
{
    CLI::App* sub = app.add_subcommand("find", "the strings whose text holds PATTERN, listed as list lists them");
    AddSearchArguments(*sub, find);
    sub->add_flag("--json", json, "print one JSON array of objects");
    sub->callback([&command, &find, &json] { command = [&find, &json] { return FindCommand(find, json); }; });

    sub = app.add_subcommand("replace", "replace PATTERN with REPLACEMENT in every string, as Replace All does");
    AddSearchArguments(*sub, replace.search);
    // Declared after AddSearchArguments so that "replace a.str old new" gives pattern "old" and
    // replacement "new". Adding it earlier would shift all three.
    sub->add_option("REPLACEMENT", replace.replacement, "the new text, UTF-8; with --regex \\1 ... are the groups")
        ->required();
    sub->add_option("-o,--output", replace.output, "write the result to this file instead of replacing FILE")
        ->type_name(ANY_FILE);
    sub->add_flag("--dry-run", replace.dryRun, "print the strings that would change with their new texts, write nothing");
    sub->add_flag("--backup", replace.backup, "keep the file as it was as FILE.bak before it is replaced");
    sub->add_flag("--drop-trailing-bytes", replace.dropTrailingBytes,
                  "replace FILE although the bytes after its last string are not kept");
    sub->callback([&command, &replace] { command = [&replace] { return ReplaceCommand(replace); }; });
}

// stats counts against the original and so requires --source; lint can do part of its work without
// one, so there the option may be missing.
void AddTranslationCommands(CLI::App& app, StatsArguments& stats, LintArguments& lint, std::function<int()>& command)
{
    CLI::App* sub = app.add_subcommand("stats", "how far a translation of ORIGINAL is: strings and words translated");
    sub->add_option("FILE", stats.file, "the string file, the translation")->type_name(STRING_FILE)->required();
    sub->add_option("--source", stats.source, "the original-language file")->type_name(STRING_FILE)->required();
    sub->add_flag("--json", stats.json, "print one JSON object");
    AddCodePageOption(*sub, stats.pages.file);
    AddCodePageOption(*sub, stats.pages.source, "--source-code-page", "ORIGINAL");
    sub->callback([&command, &stats] { command = [&stats] { return StatsCommand(stats); }; });

    sub = app.add_subcommand("lint", "check the translations against their originals: one line per finding");
    sub->add_option("FILE", lint.file, "the string file, the translation")->type_name(STRING_FILE)->required();
    sub->add_option("--source", lint.source,
                    "the original-language file; without it only double-space and repeated-word run")
        ->type_name(STRING_FILE);
    // The names stand last in the description: the shell completion reads them there.
    sub->add_option("--check", lint.checks, "run only these checks, NAME,NAME,...: " + CheckNames())
        ->type_name("NAME,...");
    sub->add_flag("--json", lint.json, "print one JSON array of objects");
    AddCodePageOption(*sub, lint.pages.file);
    AddCodePageOption(*sub, lint.pages.source, "--source-code-page", "ORIGINAL");
    AddLanguageOptions(*sub, lint.languages);
    sub->add_option("--glossary", lint.glossary,
                    "a glossary (TBX, or CSV with the columns term, translation, note): the original's terms must "
                    "have their translations")
        ->type_name("FILE");
    sub->callback([&command, &lint] { command = [&lint] { return LintCommand(lint); }; });
}

void AddMemoryOption(CLI::App& sub, std::optional<std::string>& memory)
{
    // The default path stands only in the help text. Nothing is filled in here: memory stays empty
    // unless the option is given, and the command has to work out the default itself.
    sub.add_option("--memory", memory,
                   "the translation memory to use (default: $XDG_DATA_HOME/kavrinstredit/memory.sqlite)")
        ->type_name(ANY_FILE);
}

// The five memory commands hang below a group of their own and share one MemoryArguments. Its
// translation field serves three of them under different names: the TRANSLATION of add, the TMX
// file of import and the --from of remove.
void AddMemoryCommands(CLI::App& app, MemoryArguments& arguments, std::function<int()>& command)
{
    CLI::App* group = app.add_subcommand("memory", "the translation memory: add to it, import, export, count, remove");
    // The group has no callback of its own, so a bare "memory" must fail in the parser. Without
    // this it would parse, leave command empty, and the call in RunCommandLine would throw.
    group->require_subcommand(1);
    // Builds the callback for a memory command in two layers: the outer closure runs while parsing
    // and stores the inner one, which calls which later. which is copied, since it is a parameter
    // of this lambda, while given and command refer to objects that outlive it.
    const auto run = [&command](int (*which)(const MemoryArguments&), MemoryArguments& given) {
        return [&command, which, &given] { command = [which, &given] { return which(given); }; };
    };

    CLI::App* sub = group->add_subcommand("add", "learn every translated string of TRANSLATION against ORIGINAL");
    sub->add_option("ORIGINAL", arguments.original, "the original-language file")->type_name(STRING_FILE)->required();
    sub->add_option("TRANSLATION", arguments.translation, "the string file that translates it")
        ->type_name(STRING_FILE)
        ->required();
    // From here on the options match those of the other two-file commands: pages.file belongs to
    // the translation and pages.source to the original. Swapping them would read each file's bytes
    // in the other's code page.
    AddLanguageOptions(*sub, arguments.languages);
    AddCodePageOption(*sub, arguments.pages.file, "--code-page", "TRANSLATION");
    AddCodePageOption(*sub, arguments.pages.source, "--source-code-page", "ORIGINAL");
    AddMemoryOption(*sub, arguments.memory);
    sub->callback(run(MemoryAddCommand, arguments));

    sub = group->add_subcommand("import", "take the units of a TMX file into the memory");
    sub->add_option("TMX", arguments.translation, "the TMX file to read")->type_name(TMX_FILE)->required();
    AddMemoryOption(*sub, arguments.memory);
    sub->callback(run(MemoryImportCommand, arguments));

    sub = group->add_subcommand("export", "write the memory's units to a TMX file");
    sub->add_option("-o,--output", arguments.output, "the TMX file to write")->type_name(TMX_FILE)->required();
    AddLanguageOptions(*sub, arguments.languages);
    AddMemoryOption(*sub, arguments.memory);
    sub->callback(run(MemoryExportCommand, arguments));

    sub = group->add_subcommand("stats", "how many units the memory holds, for each pair of languages");
    sub->add_flag("--json", arguments.json, "print one JSON object");
    AddMemoryOption(*sub, arguments.memory);
    sub->callback(run(MemoryStatsCommand, arguments));

    // --from is an option by its form but required, so that remove cannot be run without saying
    // which file's units are to go.
    sub = group->add_subcommand("remove", "forget what came from a file: its origins, and the units left without one");
    sub->add_option("--from", arguments.translation, "the translation or TMX file the units came from")
        ->type_name(ANY_FILE)
        ->required();
    AddMemoryOption(*sub, arguments.memory);
    sub->callback(run(MemoryRemoveCommand, arguments));
}

// The memory is searched with the original's texts and the results go into FILE, so --source is
// required here as in stats. As in import, FILE is replaced unless -o is given.
void AddPretranslateCommand(CLI::App& app, PretranslateArguments& arguments, std::function<int()>& command)
{
    CLI::App* sub =
        app.add_subcommand("pretranslate", "fill the untranslated strings with the memory's translations of ORIGINAL's texts");
    sub->add_option("FILE", arguments.file, "the string file, the translation")->type_name(STRING_FILE)->required();
    sub->add_option("--source", arguments.source, "the original-language file")->type_name(STRING_FILE)->required();
    sub->add_option("--min-score", arguments.minScore,
                    "take a fuzzy match scoring at least this much where there is no exact one (default: 100, "
                    "exact only)");
    sub->add_option("-o,--output", arguments.output, "write the result to this file instead of replacing FILE")
        ->type_name(ANY_FILE);
    sub->add_flag("--dry-run", arguments.dryRun, "print the strings that would be filled, write nothing");
    sub->add_flag("--backup", arguments.backup, "keep the file as it was as FILE.bak before it is replaced");
    sub->add_flag("--drop-trailing-bytes", arguments.dropTrailingBytes,
                  "replace FILE although the bytes after its last string are not kept");
    AddMemoryOption(*sub, arguments.memory);
    AddLanguageOptions(*sub, arguments.languages);
    AddCodePageOption(*sub, arguments.pages.file);
    AddCodePageOption(*sub, arguments.pages.source, "--source-code-page", "ORIGINAL");
    sub->callback([&command, &arguments] { command = [&arguments] { return PretranslateCommand(arguments); }; });
}

bool IsCommand(CLI::App& app, const std::string& name)
{
    // The filter that accepts everything is needed: without a filter CLI11 returns the subcommands
    // that were parsed, not those declared. Only the top level is searched, so "memory" is found
    // and "add" is not.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->get_name() == name)
            return true;
    return false;
}

// The command that ran, for a message that has nothing more particular to name.
std::string CommandName(CLI::App& app)
{
    // Without a filter this gives the subcommands found on the command line. Only the top level is
    // looked at, so for "memory add" the name is "memory". The program's own name stands in when
    // there is none.
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    return chosen.empty() ? std::string("kavrinstr") : chosen.front()->get_name();
}

} // namespace

// Works in three steps: declare every command, parse, then run the stored closure. The value
// returned is the process's exit status. A new command needs its argument structure declared here,
// before the parse, and a callback that sets command.
int RunCommandLine(int argc, char** argv)
{
    CLI::App app{"Lists, checks and edits the game's string files (.str)", "kavrinstr"};
    // Exactly one command has to be given; none at all is a parse error and ends with EXIT_USAGE.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("kavrinstr ") + kProgramVersion, "print the version and exit");
    app.footer("POSITION is a 0-based index or @ARRAYID:STRINGINDEX (decimal or 0x-hex), the first string with "
               "that pair.\nIn translation files a string's key is @ARRAYID:STRINGINDEX in decimal, with #N for the "
               "N-th string of a pair a file holds more than once.\nExit status: 0 success, 1 a check found problems, an edit was refused, an import has errors "
               "or find or replace matched nothing, 2 bad usage, "
               "a bad argument, a file that cannot be read or written, output that cannot be written, or not "
               "enough memory.\n");

    // Empty until a callback sets it. Each command that can be chosen has such a callback, so
    // after a successful parse there is something to call; an empty std::function would throw
    // std::bad_function_call, which is not caught below.
    std::function<int()> command;
    // Shared by the simple commands list, show, check, new and copy, and json by find too. As only
    // one command is parsed, no two of them write to the same variable in one run.
    std::string file, position, out;
    bool json = false;
    CodePage codePage;

    CLI::App* list = app.add_subcommand("list", "one line per string: POSITION, ARRAYID, STRINGINDEX, TEXT");
    list->add_option("FILE", file, "the string file")->type_name(STRING_FILE)->required();
    list->add_flag("--json", json, "print one JSON array of objects");
    AddCodePageOption(*list, codePage);
    // The outer closure runs inside app.parse and the inner one after it. Capturing by reference
    // is right for both, as the variables are locals of this function and hold their final values
    // only once parsing is over.
    list->callback([&] { command = [&] { return ListCommand(file, json, codePage); }; });

    CLI::App* show = app.add_subcommand("show", "the text of one string");
    show->add_option("FILE", file, "the string file")->type_name(STRING_FILE)->required();
    show->add_option("POSITION", position, "a 0-based index or @ARRAYID:STRINGINDEX")->required();
    AddCodePageOption(*show, codePage);
    show->callback([&] { command = [&] { return ShowCommand(file, position, codePage); }; });

    CLI::App* check = app.add_subcommand(
        "check", "counts, duplicate and out-of-sequence identifiers, round trip, a guess of the code page");
    check->add_option("FILE", file, "the string file (- for standard input)")->type_name(STRING_FILE)->required();
    AddCodePageOption(*check, codePage);
    check->callback([&] { command = [&] { return CheckCommand(file, codePage); }; });

    CLI::App* make = app.add_subcommand("new", "write a file that holds no strings");
    make->add_option("OUT", out, "the file to write")->type_name(STRING_FILE)->required();
    make->callback([&] { command = [&] { return NewCommand(out); }; });

    CLI::App* copy = app.add_subcommand("copy", "read IN and write its table to OUT");
    copy->add_option("IN", file, "the string file to read")->type_name(STRING_FILE)->required();
    copy->add_option("OUT", out, "the file to write")->type_name(STRING_FILE)->required();
    copy->callback([&] { command = [&] { return CopyCommand(file, out); }; });

    // One structure for all four calls; the kind passed to each tells EditCommand afterwards which
    // of them was chosen.
    EditArguments edit;
    AddEditCommand(app, "set", "replace the text of the string at POSITION", EditKind::replaceText, edit, command);
    AddEditCommand(app, "insert", "insert a string before the added string at POSITION", EditKind::insert, edit, command);
    AddEditCommand(app, "append", "append a string at the end, or to the group when POSITION is in it",
                   EditKind::append, edit, command);
    AddEditCommand(app, "remove", "remove the added string at POSITION", EditKind::remove, edit, command);

    ExportArguments exportArguments;
    AddExportCommand(app, exportArguments, command);
    ImportArguments importArguments;
    AddImportCommand(app, importArguments, command);

    DiffArguments diffArguments;
    MergeArguments mergeArguments;
    AddCompareCommands(app, diffArguments, mergeArguments, command);

    SearchArguments findArguments;
    ReplaceArguments replaceArguments;
    AddSearchCommands(app, findArguments, json, replaceArguments, command);

    StatsArguments statsArguments;
    LintArguments lintArguments;
    AddTranslationCommands(app, statsArguments, lintArguments, command);

    MemoryArguments memoryArguments;
    AddMemoryCommands(app, memoryArguments, command);
    PretranslateArguments pretranslateArguments;
    AddPretranslateCommand(app, pretranslateArguments, command);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version by throwing as well, with exit code 0. app.exit
        // prints the text asked for and returns that code, so these do not end as usage errors.
        if (e.get_exit_code() == 0)
            return app.exit(e); // --help, --version
        // A mistyped command gets a message that names it: "kavrinstr lsit a.str" is told there is
        // no command "lsit". When the first argument is an option or a known command, as in
        // "kavrinstr list" without a FILE, CLI11's own message is more to the point and is used
        // below.
        if (argc > 1 && argv[1][0] != '-' && !IsCommand(app, argv[1])) {
            std::fprintf(stderr, "kavrinstr: there is no command \"%s\" (kavrinstr --help lists them)\n", argv[1]);
            return EXIT_USAGE;
        }
        std::fprintf(stderr, "kavrinstr: %s (kavrinstr --help tells more)\n", e.what());
        return EXIT_USAGE;
    }
    // The command runs outside the first try, so that what goes wrong in its work is not taken for
    // an error in parsing. Exceptions other than the two caught here leave this function.
    try {
        const int status = command();
        // Called before the status is returned and inside the try, so that a CommandError raised
        // while finishing the output takes the place of the command's own status.
        FinishOutput();
        return status;
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s%s\n", e.Prefixed() ? "kavrinstr: " : "", e.Message().c_str());
        return e.ExitCode();
    } catch (const std::bad_alloc&) {
        // There is no message of the command's own to print here, so the command's name has to say
        // what was being done. The status is the one the footer gives for too little memory.
        std::fprintf(stderr, "kavrinstr: %s: there is not enough memory\n", CommandName(app).c_str());
        return EXIT_USAGE;
    }
}

} // namespace kavrin::cli
