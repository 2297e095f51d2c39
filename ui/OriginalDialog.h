#pragma once

#include "CodePage.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;

namespace kavrin {

// File, Open Original... (IDD_OPEN_ORIGINAL): the original-language string
// file of the open file (IDC_ORIGINAL_FILE, with Browse...) and the code page
// of its texts (IDC_ORIGINAL_CODE_PAGE). The code page follows the file
// chosen, as for any file opened: the one it was last used with, else what
// its texts look like, else the code page for new files; the user may choose
// another. OK needs a file.
class COriginalDialog : public QDialog {
    Q_OBJECT
public:
    // The code page a file chosen in the dialog gets.
    using CodePageOf = std::function<CodePage(const QString& path)>;

    COriginalDialog(const QString& path, CodePage page, CodePageOf codePageOf, QWidget* parent = nullptr);

    [[nodiscard]] QString Path() const;
    [[nodiscard]] CodePage Page() const;

private:
    void ChoosePage(CodePage page);

    QLineEdit* m_file = nullptr;
    QComboBox* m_page = nullptr;
};

} // namespace kavrin
