#pragma once

#include "DocumentJournal.h"
#include "FileGlossary.h"
#include "KavrinStrEditDoc.h"
#include "LanguageChoice.h"
#include "MisspelledMarks.h"
#include "OpenFile.h"
#include "PretranslatedMarks.h"
#include "TableHistory.h"
#include "TranslationOriginal.h"

namespace kavrin {

// One open string file: its document (the table, its code page, which strings
// changed since the save), the original-language file it translates (if one
// is open) with every string's state against it, the languages of the two,
// its glossary, its undo history, the journal of its unsaved edits and the record of the file on disk. The window works on one; a second file open at
// once would be a second instance.
class COpenStringFile : public COpenFile {
public:
    COpenStringFile() { m_history.SetEditLog(&m_journal); }

    [[nodiscard]] CKavrinStrEditDoc& Document() override { return m_document; }
    [[nodiscard]] CTableHistory& History() override { return m_history; }
    [[nodiscard]] CTranslationOriginal& Original() { return m_original; }
    [[nodiscard]] CLanguageChoice& Languages() { return m_languages; }
    // The glossary the file is translated with, if one is chosen.
    [[nodiscard]] CFileGlossary& Glossary() { return m_glossary; }
    [[nodiscard]] CPretranslatedMarks& Pretranslated() { return m_pretranslated; }
    // The strings with a misspelt word (Tools, Check Spelling of All Strings).
    [[nodiscard]] CMisspelledMarks& Misspelled() { return m_misspelled; }
    // The journal of the unsaved edits, for recovery after a crash.
    [[nodiscard]] CDocumentJournal& Journal() { return m_journal; }

private:
    CKavrinStrEditDoc m_document;
    // The document's first view, so that the states follow an edit before
    // any other view shows it.
    CTranslationOriginal m_original{m_document};
    CPretranslatedMarks m_pretranslated{m_document};
    CMisspelledMarks m_misspelled{m_document, m_original};
    CLanguageChoice m_languages{m_document};
    CFileGlossary m_glossary;
    CTableHistory m_history{m_document};
    CDocumentJournal m_journal{m_document, [this] { return OutsideChanges().Recorded(); }};
};

} // namespace kavrin
