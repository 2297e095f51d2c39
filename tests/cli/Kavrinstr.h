#pragma once

#include "KavrinStrEditDoc.h"
#include "Records.h"
#include "RunProgram.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavrin {

using test::Rec;

// Runs the built kavrinstr on files in a folder of its own.
class Kavrinstr : public testing::Test {
protected:
    static test::ProgramRun Run(const std::vector<std::string>& args, const std::string& input = {})
    {
        return test::RunProgram(KAVRINSTR_PATH, args, input);
    }

    // Runs a shell script in which "$0" is kavrinstr and "$1"... are args.
    static test::ProgramRun RunShell(const std::string& script, const std::vector<std::string>& args = {})
    {
        std::vector<std::string> all{"-c", script, KAVRINSTR_PATH};
        all.insert(all.end(), args.begin(), args.end());
        return test::RunProgram("/bin/sh", all);
    }

    // A file written by the real writer.
    std::string Write(const std::string& name, std::vector<StringRecord> records) const
    {
        CKavrinStrEditDoc doc;
        doc.LoadTable(CStringTable(std::move(records)));
        const std::string path = (dir / name).string();
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    // The table of a file, read back by the real reader. A table, not its
    // records: they point into the table's texts.
    static CStringTable Read(const std::string& path)
    {
        CKavrinStrEditDoc doc;
        const Result result = doc.OnOpenDocument(path);
        EXPECT_TRUE(result) << result.message();
        return doc.Table();
    }

    std::string Sample() const
    {
        const std::string path = (dir / "sample.str").string();
        test::WriteBytes(path, test::ReadBytes(std::string(KAVRIN_SOURCE_DIR) + "/examples/sample.str"));
        return path;
    }

    test::TempDir dir;
};

// One clear line on stderr, nothing on stdout.
inline void ExpectError(const test::ProgramRun& run, int exitCode, const std::string& part)
{
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

} // namespace kavrin
