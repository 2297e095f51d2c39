#include "MemoryFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace kavrin::memory::test {
namespace {

using kavrin::test::TempDir;

std::vector<std::pair<std::string, std::string>> Texts(const std::string& prefix, int count)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < count; ++i)
        texts.emplace_back(prefix + " source text number " + std::to_string(i),
                           prefix + " Zieltext Nummer " + std::to_string(i));
    return texts;
}

// A child process that adds file's texts in batches of batch units, each
// its own transaction, and exits 0 when all went in.
pid_t AddInChild(const std::string& path, const std::string& file, int count, int batch)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    auto [memory, result] = CTranslationMemory::Open(path);
    if (!memory) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        _exit(3);
    }
    const auto texts = Texts(file, count);
    for (int first = 0; first < count; first += batch) {
        const std::vector<std::pair<std::string, std::string>> part(texts.begin() + first,
                                                                    texts.begin() + std::min(count, first + batch));
        if (!memory->Add(EN_DE, UnitsOf(file, part)).ok())
            _exit(4);
    }
    _exit(0);
}

int ExitOf(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MemoryProcesses, TwoAddingAtOnceLoseNothing)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    OpenMemory(path).reset(); // the schema made once, as an editor left it
    const pid_t a = AddInChild(path, "/a.str", 1500, 10);
    const pid_t b = AddInChild(path, "/b.str", 1500, 10);
    EXPECT_EQ(ExitOf(a), 0);
    EXPECT_EQ(ExitOf(b), 0);
    EXPECT_EQ(UnitCount(*OpenMemory(path)), 3000u);
    EXPECT_EQ(IntegrityOf(path), "ok");
}

// Also the schema made by whichever of two new processes comes first.
TEST(MemoryProcesses, TwoStartingANewMemoryAtOnce)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    const pid_t a = AddInChild(path, "/a.str", 100, 100);
    const pid_t b = AddInChild(path, "/b.str", 100, 100);
    EXPECT_EQ(ExitOf(a), 0);
    EXPECT_EQ(ExitOf(b), 0);
    EXPECT_EQ(UnitCount(*OpenMemory(path)), 200u);
}

// A process killed at a random moment of adding a file: the database holds
// together and holds either the file's units or none of them.
TEST(MemoryProcesses, AKilledAdditionLeavesTheUnitsBeforeItOrAllOfIt)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    constexpr int FILE_UNITS = 4000;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delayMs(0, 400);
    std::size_t before = 0;
    for (int round = 0; round < 6; ++round) {
        const pid_t child = AddInChild(path, "/round" + std::to_string(round) + ".str", FILE_UNITS, FILE_UNITS);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        ExitOf(child);
        ASSERT_EQ(IntegrityOf(path), "ok") << round;
        const std::size_t after = UnitCount(*OpenMemory(path));
        EXPECT_TRUE(after == before || after == before + FILE_UNITS) << round << ": " << before << " -> " << after;
        before = after;
    }
}

} // namespace
} // namespace kavrin::memory::test
