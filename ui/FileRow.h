#pragma once

#include "FileDialogs.h"

#include <QString>

class QFormLayout;
class QLineEdit;

namespace kavrin {

// A labelled row of a dialog: a box for a file's path and a button (browse,
// "&Browse..." or another access key where a dialog has two such rows) that
// fills it from the file dialog (to open, or to save as). The label's access
// key goes to the box. The box is named boxName, the button boxName + "_BROWSE".
QLineEdit* AddFileRow(QFormLayout& form, const QString& label, const char* boxName, FileDialogKind kind,
                      const DocumentFileType& type, const QString& browse);
// The caption of the first and of the second browse button of a dialog.
QString BrowseCaption();
QString SecondBrowseCaption();

// The file types the exchange dialogs offer.
DocumentFileType TranslationFileType();
DocumentFileType StringFileType();

} // namespace kavrin
