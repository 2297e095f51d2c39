#pragma once

#include "FileDialogs.h"

class QWidget;

namespace kavrin {

class CKavrinStrEditView;
class COpenStringFile;

// File, Compare With...: another string file, chosen in the open dialog, is
// read and its differences against the open table are listed (IDD_COMPARE,
// not modal, so that the form stays at hand). A file that cannot be read is
// reported; nothing else changes.
void OnFileCompare(QWidget* parent, const DocumentFileType& type, COpenStringFile& file, CKavrinStrEditView& view);

} // namespace kavrin
