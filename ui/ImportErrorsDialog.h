#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;

namespace kavrin {

// One line of the list: the message, whether it is only a warning, and the
// string it is about when the table holds it.
struct ImportProblemLine {
    QString text;
    bool warning = false;
    std::optional<std::size_t> index;
};

// What an import would do, before it does it.
struct ImportOutlook {
    std::size_t errors = 0;     // entries left out
    std::size_t warnings = 0;   // entries taken, but worth a look
    std::size_t importable = 0; // texts that would change
};

// What an import found (IDD_IMPORT_ERRORS), before anything is imported: a
// line that says what it found and what would be imported, then its errors
// and warnings, one a line, each with its icon (IDC_IMPORT_ERRORS); a double
// click on a line goes to its string. "Import the valid texts" (or "Import"
// where nothing is left out; IDC_IMPORT_VALID, enabled when anything would
// change) accepts; Cancel imports nothing.
class CImportErrorsDialog : public QDialog {
    Q_OBJECT
public:
    CImportErrorsDialog(const QString& fileName, const ImportOutlook& outlook,
                        const std::vector<ImportProblemLine>& lines,
                        std::function<void(std::size_t index)> goToString, QWidget* parent = nullptr);

    // "2 errors and 1 warning in t.csv. 5 texts can be imported; the entries
    // with errors are left out."
    [[nodiscard]] static QString OutlookText(const QString& fileName, const ImportOutlook& outlook);

    [[nodiscard]] QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

} // namespace kavrin
