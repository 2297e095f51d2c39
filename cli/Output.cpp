/*
 * Writes command output to stdout, turning a stream failure into a CommandError, and holds on to
 * objects that are to live until the program exits.
 */
#include "Output.h"

#include "CommandError.h"
#include "KavrinStrEditDoc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kavrin::cli {

namespace {

[[noreturn]] void FailOutput(int error)
{
    throw CommandError::Usage(std::string("cannot write the output: ") + std::strerror(error));
}

} // namespace

void Print(std::string_view text)
{
    // Cleared first, so that an error left by an earlier call is not reported as this one's; a
    // failure that sets no errno is reported as EIO.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        FailOutput(errno != 0 ? errno : EIO);
}

void FinishOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        FailOutput(errno != 0 ? errno : EIO);
}

void KeepUntilExit(std::unique_ptr<CKavrinStrEditDoc> doc)
{
    FinishOutput();
    // A static, so that a leak checker at exit still finds it.
    static std::unique_ptr<CKavrinStrEditDoc>* const kept = new std::unique_ptr<CKavrinStrEditDoc>;
    *kept = std::move(doc);
}

void KeepUntilExit(std::shared_ptr<const void> anything)
{
    if (!anything)
        return;
    // The vector is allocated once and not deleted, so no destructor runs for what it holds at
    // exit.
    static std::vector<std::shared_ptr<const void>>* const kept = new std::vector<std::shared_ptr<const void>>;
    kept->push_back(std::move(anything));
}

} // namespace kavrin::cli
