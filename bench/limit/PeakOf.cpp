// kavrin_peak_of PROGRAM [ARGS...]: runs the program, its output thrown away,
// and prints the peak of its resident memory in bytes. A process's peak as
// its parent sees it (wait4) also counts the memory of the process it was
// forked from, up to its exec: measured from a large program such as
// kavrin_bench it would be that program's. Forked from this small one, it is
// the program's own. The status is the program's; 127 when it cannot run.
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        ::execv(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return 127;
    std::printf("%ld\n", usage.ru_maxrss * 1024L);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
