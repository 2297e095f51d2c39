#pragma once

#include <cstdint>
#include <vector>

class QWidget;

namespace kavrin {

class CKavrinStrEditDoc;
class CKavrinStrEditView;
class CLanguageChoice;
class CTableHistory;

// File, Export...: the table's strings to a translation file, with the
// choices of kavrinstr export, once the form's unapplied text is settled;
// the summary in a message box. The dialog starts with the file's languages,
// and the languages given in it become the file's.
void OnFileExport(QWidget* parent, const CKavrinStrEditDoc& doc, CLanguageChoice& languages,
                  CKavrinStrEditView& view);

// File, Import...: a translation file's texts into the table as one step of
// the undo history ("Import (N strings)"). When entries are refused, or
// worth a look, they are listed first; the user may then import the valid
// texts or cancel. The summary ends in a message box.
// Gives the positions of the strings whose texts the import changed.
std::vector<std::uint32_t> OnFileImport(QWidget* parent, CKavrinStrEditDoc& doc, CTableHistory& history,
                                        CKavrinStrEditView& view);

} // namespace kavrin
