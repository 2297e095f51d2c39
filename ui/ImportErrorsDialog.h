#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;

namespace kavrin {

// One line of the list: the message, and the string it is about when the
// table holds it.
struct ImportProblemLine {
    QString text;
    std::optional<std::size_t> index;
};

// What an import found (IDD_IMPORT_ERRORS): its errors and warnings, one a
// line (IDC_IMPORT_ERRORS); a double click on a line goes to its string.
// "Import the valid texts" (IDC_IMPORT_VALID, enabled when there are any)
// accepts; Cancel imports nothing.
class CImportErrorsDialog : public QDialog {
    Q_OBJECT
public:
    CImportErrorsDialog(const QString& summary, const std::vector<ImportProblemLine>& lines, bool anyValid,
                        std::function<void(std::size_t index)> goToString, QWidget* parent = nullptr);

    [[nodiscard]] QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

} // namespace kavrin
