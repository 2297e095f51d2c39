#pragma once

#include "FileDialogs.h"

#include <QString>

class QFormLayout;
class QLineEdit;

namespace kavrin {

// A labelled row of a dialog: a box for a file's path and a Browse... button
// that fills it from the file dialog (to open, or to save as). The box is
// named boxName, the button boxName + "_BROWSE".
QLineEdit* AddFileRow(QFormLayout& form, const QString& label, const char* boxName, FileDialogKind kind,
                      const DocumentFileType& type);

// The file types the exchange dialogs offer.
DocumentFileType TranslationFileType();
DocumentFileType StringFileType();

} // namespace kavrin
