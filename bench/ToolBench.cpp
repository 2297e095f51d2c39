/*
 * Writes three related string tables to disk, then pairs three kavrinstr commands with a yardstick
 * that reads the same files. The saving comes first because the input sizes are taken from disk
 * during registration, while the processes are started from the lambdas handed to RegisterPaired.
 * Diff and merge yield a time and a memory peak, list a time only.
 */
#include "ToolBench.h"

#include "ExchangeBench.h"
#include "ProcessTiming.h"

#include <string>
#include <vector>

namespace kavrin::bench {

namespace {

struct ToolFiles {
    std::filesystem::path base;
    std::filesystem::path revised;
    std::filesystem::path mine;
    std::filesystem::path merged;
};

std::size_t SizeOf(std::initializer_list<std::filesystem::path> files)
{
    std::size_t size = 0;
    for (const std::filesystem::path& file : files)
        size += std::filesystem::file_size(file);
    return size;
}

// The seconds of kavrinstr check of each file, one after the other, added up.
double SecondsToCheck(const std::string& tool, std::initializer_list<std::filesystem::path> files)
{
    double seconds = 0;
    for (const std::filesystem::path& file : files) {
        const double one = SecondsToRun({tool, "check", file.string()});
        // One failed run fails the whole sum, so a partial total never passes for a yardstick.
        if (one < 0)
            return -1;
        seconds += one;
    }
    return seconds;
}

} // namespace

void RegisterToolBenchmarks(const ToolSettings& settings)
{
    const std::filesystem::path& dir = settings.workDir;
    const ToolFiles f{dir / "tool-base.str", dir / "tool-revised.str", dir / "tool-mine.str", dir / "tool-merged.str"};
    {
        // The tables live only in this block, so their memory is released before anything is
        // registered.
        const Tables tables = MakeTables(settings.strings);
        Save(tables.original, f.base);
        Save(Revised(tables.original), f.revised);
        Save(tables.translated, f.mine);
    }
    const std::string tool = settings.kavrinstr.string();
    // Timed on its own, then run once more for its memory.
    const auto measured = [peakOf = settings.peakOf](std::vector<std::string> args) {
        // The arguments are copied here because the second run moves them away; after a failed run
        // (negative seconds) that second run is skipped and the peak is 0.
        const double seconds = SecondsToRun(args);
        return ProcessRun{seconds, seconds < 0 ? 0 : PeakBytesOf(peakOf, std::move(args))};
    };
    RegisterPaired(
        "diff_tool_1m", [=] { return measured({tool, "diff", f.base.string(), f.revised.string()}); },
        [=] { return SecondsToCheck(tool, {f.base, f.revised}); }, SizeOf({f.base, f.revised}), 7);
    // The size covers the three inputs, not the merged output.
    RegisterPaired(
        "merge_tool_1m",
        [=] {
            return measured(
                {tool, "merge", f.base.string(), f.revised.string(), f.mine.string(), "-o", f.merged.string()});
        },
        [=] { return SecondsToCheck(tool, {f.base, f.revised, f.mine}); }, SizeOf({f.base, f.revised, f.mine}), 7);
    RegisterPaired(
        "list_tool_1m", [=] { return SecondsToRun({tool, "list", f.base.string()}); },
        [readLimit = settings.readLimit.string(), f] { return SecondsToRun({readLimit, f.base.string()}); }, 9);
}

} // namespace kavrin::bench
