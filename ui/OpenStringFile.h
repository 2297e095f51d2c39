#pragma once

#include "KavrinStrEditDoc.h"
#include "OpenFile.h"
#include "TableHistory.h"

namespace kavrin {

// One open string file: its document (the table, its code page, which strings
// changed since the save), its undo history and the record of the file on
// disk. The window works on one; a second file open at once would be a
// second instance.
class COpenStringFile : public COpenFile {
public:
    COpenStringFile() = default;

    [[nodiscard]] CKavrinStrEditDoc& Document() override { return m_document; }
    [[nodiscard]] CTableHistory& History() override { return m_history; }

private:
    CKavrinStrEditDoc m_document;
    CTableHistory m_history{m_document};
};

} // namespace kavrin
