#pragma once

#include "CodePage.h"
#include "Export.h"
#include "File.h"
#include "Format.h"
#include "Import.h"
#include "Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The whole export and import operations on files, for the CLI and the
// editor alike: they read and write every file; their callers only tell the
// user and, for an import, apply the planned edit.
namespace kavrin::exchange {

// The original-language string file a translation is exported or imported
// with, and the code page of its texts.
struct OriginalFile {
    std::filesystem::path path;
    CodePage page;
};

struct ExportRequest {
    std::filesystem::path output; // the translation file to write
    std::optional<OriginalFile> original;
    ExportSettings settings;      // its revisionTime is made from stringFile
    // The string file exported (empty: one never saved), whose modification
    // time dates the translation unless SOURCE_DATE_EPOCH gives a time, so
    // that the same file gives the same export.
    std::filesystem::path stringFile;
};

struct FileExport {
    // A failure says why nothing was written (an original or the output that
    // could not be); a success may carry the save's warning.
    Result result = Result::Ok();
    ExportTally exported; // what was written and what was left out
};

// Writes file's strings to the request's output in format, safely (the
// output is replaced only when it is complete), with the original's texts
// as the sources when there is one.
[[nodiscard]] FileExport ExportToFile(const CodedTable& file, const Format& format, const ExportRequest& request);

// Writes file's strings in format to output as they are made, a chunk at a
// time (CWriteBuffer), with original's texts as the sources when there is
// one. Throws CFileException as output's Write does; does not commit.
[[nodiscard]] ExportTally ExportInto(const CodedTable& file, const CodedTable* original, const Format& format,
                                     const ExportSettings& settings, CFile& output);

struct ImportRequest {
    std::filesystem::path translation; // the translation file to read
    std::optional<OriginalFile> original;
    ImportOptions options;
};

struct FileImportPlan {
    // A failure says why nothing could be planned: the translation or the
    // original could not be read.
    Result result = Result::Ok();
    std::string name; // how the messages name the translation file
    ImportPlan plan;
};

// Reads the translation file in format and works out what importing it into
// file would change (PlanImport), checking the sources against the
// original's texts when there is one. Changes nothing.
[[nodiscard]] FileImportPlan PlanImportFromFile(const CodedTable& file, const Format& format,
                                                const ImportRequest& request);
// The same with the translation read from input (standard input), named
// name in the messages; request.translation is not read.
[[nodiscard]] FileImportPlan PlanImportFromInput(const CodedTable& file, const Format& format, CFile& input,
                                                 std::string name, const ImportRequest& request);

// The most a translation file may hold: far more than the translation of
// the largest string file takes, and little enough to read it in memory.
inline constexpr std::size_t MAX_TRANSLATION_FILE = std::size_t(1) << 30;

// The bytes of a translation file, refused (with a message naming it) when
// it cannot be read or holds more than MAX_TRANSLATION_FILE.
[[nodiscard]] Result ReadTranslationFile(const std::filesystem::path& path, std::string& bytes);

// When the translation of stringFile was last revised: SOURCE_DATE_EPOCH
// when it is set, else the file's modification time, else now.
[[nodiscard]] std::int64_t RevisionTimeOf(const std::filesystem::path& stringFile);

} // namespace kavrin::exchange
