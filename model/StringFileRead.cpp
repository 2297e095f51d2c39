#include "StringFileRead.h"

#include "Archive.h"
#include "Document.h"
#include "StrFile.h"

#include <cassert>

namespace kavrin {

namespace {

// A document that is only read: the document base opens the file and turns
// what goes wrong into the message a user is shown, as for the open
// document; the table then leaves it.
class CTableReader final : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        assert(!ar.IsStoring());
        m_table = ReadStringTable(ar).table;
    }
    [[nodiscard]] std::unique_ptr<CDocument> NewOfSameKind() const override { return std::make_unique<CTableReader>(); }
    void AdoptContents(CDocument& other) override { m_table = std::move(static_cast<CTableReader&>(other).m_table); }

    CStringTable m_table;
};

} // namespace

StringFileRead ReadStringFile(const std::filesystem::path& path)
{
    CTableReader reader;
    StringFileRead read{reader.OnOpenDocument(path), {}};
    read.table = std::move(reader.m_table);
    return read;
}

} // namespace kavrin
