/*
 * Starts a program, waits for it to end and returns its exit code with everything it printed. Its
 * standard streams are files in a temporary folder that goes away with this function, so the
 * output is read into strings before the return.
 */
#include "RunProgram.h"

#include "TestFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace kavrin::test {

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::string& input)
{
    // Standard streams through files: no pipe can fill up and stall the run.
    const TempDir streams;
    const auto in = streams / "in", out = streams / "out", err = streams / "err";
    WriteBytes(in, input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of all, which must not change until the program has been
    // started; the list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno. The file actions are released before
    // this check, so the throw leaks nothing.
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program.string());

    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    // A program ended by a signal gets 128 plus the signal's number, as in a shell: signal 11
    // gives 139.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

} // namespace kavrin::test
