#pragma once

#include "CodePage.h"
#include "ProfileFileArray.h"

#include <QString>

#include <optional>

namespace kavrin {

// The code page chosen for each file, kept in the profile: an array of
// (canonical path, code page) entries, the most recently used first, at most
// kMaxFiles of them. And the code page a file never opened before gets,
// Windows-1252 until the user chooses another.
class CCodePageMemory {
public:
    static constexpr int kMaxFiles = 100;

    // The file's path as the memory knows it: with every link resolved, so
    // that the same file is one entry by whichever name it was opened.
    [[nodiscard]] static QString CanonicalPath(const QString& path) { return CProfileFileArray::CanonicalPath(path); }

    // The code page last used for the file, or none for a file never opened.
    [[nodiscard]] std::optional<CodePage> ForFile(const QString& path) const;
    // Puts the file at the head with page; the oldest entry goes when the
    // array is full.
    void Remember(const QString& path, CodePage page);

    [[nodiscard]] CodePage ForNewFiles() const;
    void SetForNewFiles(CodePage page);

private:
    CProfileFileArray m_files{QStringLiteral("Code Pages of Files"), kMaxFiles};
};

} // namespace kavrin
