#pragma once

#include "Document.h"
#include "StringRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kavrin {

// The size of the form's text box, the NUL included.
inline constexpr std::size_t MAX_TEXT_LEN = 3000;

// The string table: every string of the open .str file, in file order.
// The edits and the form read and change the fields directly; every complete
// operation leaves m_nStringCount equal to m_records.size().
class CKavrinStrEditDoc : public CDocument {
public:
    CKavrinStrEditDoc() = default;
    ~CKavrinStrEditDoc() override = default;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    [[nodiscard]] std::unique_ptr<CDocument> NewOfSameKind() const override;
    void AdoptContents(CDocument& other) override;

    bool m_bLoaded = false;              // a file has been read completely
    std::string m_pScratch;              // the reader's spill buffer for a text longer than the archive's buffer
    std::uint32_t m_nStringCount = 0;    // always the number of records
    std::vector<StringRecord> m_records; // in file order
};

} // namespace kavrin
