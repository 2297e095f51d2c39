#pragma once

#include "Document.h"
#include "StringRecord.h"

#include <cstdint>
#include <filesystem>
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
    // Once saved, a new document is a string file with no strings: it counts
    // as a read table from then on, so that strings can be appended to it.
    Result OnSaveDocument(const std::filesystem::path& path) override;
    [[nodiscard]] std::unique_ptr<CDocument> NewOfSameKind() const override;
    void AdoptContents(CDocument& other) override;

    bool m_bLoaded = false;              // a file has been read completely
    std::string m_pScratch;              // scratch text; the reader needs none (every text fits its buffer)
    std::uint32_t m_nStringCount = 0;    // always the number of records
    std::vector<StringRecord> m_records; // in file order
    // Bytes the file held after its last counted string: not part of the
    // table, so a save does not keep them. 0 after a save.
    std::uint64_t m_nTrailingBytes = 0;
};

// What the user is told at open about the bytes after the last string.
[[nodiscard]] std::string TrailingBytesWarning(const std::filesystem::path& path, std::uint64_t bytes);

} // namespace kavrin
