#pragma once

#include "OutsideChanges.h"

namespace kavrin {

class CDocument;
class CUndoHistory;

// Everything that belongs to one open document besides its data: its undo
// history, and what its file was when it was last read or saved, so that
// another program's change to it is noticed. A kind of document gives its
// own document and history (each a member of its own kind of open file); a
// second file open at once is a second instance.
class COpenFile {
public:
    COpenFile() = default;
    virtual ~COpenFile();
    COpenFile(const COpenFile&) = delete;
    COpenFile& operator=(const COpenFile&) = delete;

    [[nodiscard]] virtual CDocument& Document() = 0;
    [[nodiscard]] virtual CUndoHistory& History() = 0;
    [[nodiscard]] COutsideChanges& OutsideChanges() { return m_outsideChanges; }

private:
    COutsideChanges m_outsideChanges;
};

} // namespace kavrin
