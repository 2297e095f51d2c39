/*
 * Opens and saves documents for the commands, turning a failed Result into a CommandError so that
 * callers need no checks of their own. RefuseToDropTrailingBytes belongs between the two: the
 * document must be open for its count of trailing bytes to be known.
 */
#include "DocumentFiles.h"

#include "Backup.h"

#include "CommandError.h"
#include "KavrinStrEditDoc.h"
#include "TableReport.h"

#include <cstdio>
#include <filesystem>

namespace kavrin::cli {

void OpenDocument(CKavrinStrEditDoc& doc, const std::string& file)
{
    if (const Result result = doc.OnOpenDocument(file); !result)
        throw CommandError::Usage(result.message());
}

namespace {
void PrintWarning(const Result& result)
{
    if (!result.warning().empty())
        std::fprintf(stderr, "kavrinstr: %s\n", result.warning().c_str());
}
} // namespace

void SaveDocument(CKavrinStrEditDoc& doc, const std::string& file, bool backup)
{
    CBackup kept;
    if (backup)
        if (const Result prepared = kept.Prepare(file); !prepared)
            throw CommandError::Usage(prepared.message());
    // The backup is prepared before this save replaces the file, and committed only once the save
    // has succeeded.
    const Result result = doc.OnSaveDocument(file);
    if (!result)
        throw CommandError::Usage(result.message());
    PrintWarning(result);
    PrintWarning(kept.Commit());
}

bool WritesInPlace(const WriteTarget& target)
{
    // Taking the error code keeps equivalent from throwing: an OUT that does not exist yet gives
    // false and counts as elsewhere.
    std::error_code error;
    return !target.output || *target.output == target.file
           || std::filesystem::equivalent(*target.output, target.file, error);
}

void RefuseToDropTrailingBytes(const CKavrinStrEditDoc& doc, const WriteTarget& target)
{
    if (doc.m_nTrailingBytes == 0 || target.dropTrailingBytes || !WritesInPlace(target))
        return;
    throw CommandError::Problem(TrailingBytesWarning(target.file, doc.m_nTrailingBytes)
                                + " Give --drop-trailing-bytes to save without them, or -o OUT to write elsewhere.");
}

} // namespace kavrin::cli
