#pragma once

#include "Format.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace kavrin {

// What the File menu's Export... and Import... dialogs ask, as kavrinstr's
// export and import take it.
struct ExchangeChoices {
    QString file;   // the translation file to write or read
    const exchange::Format* format = nullptr; // none: by the file's extension
    QString source; // the original-language file; empty: none
    QString sourceLanguage = QStringLiteral("en");
    QString targetLanguage;
    char separator = ',';       // between a CSV file's fields
    bool keepIdentical = false; // write texts still the original's as translated
    bool ignoreSource = false;
    bool includeFuzzy = false;
};

// Export... (IDD_EXPORT) or Import... (IDD_IMPORT): the translation file, its
// format, the original and, for an export, the languages (first those of
// initial), the CSV separator and whether texts still the original's count
// as translated, for an import whether to take changed sources and fuzzy
// entries. OK needs a file.
class CExchangeDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { exportTexts, importTexts };
    CExchangeDialog(Kind kind, QWidget* parent = nullptr, const ExchangeChoices& initial = {});

    [[nodiscard]] ExchangeChoices Choices() const;

private:
    Kind m_kind;
    QLineEdit* m_file = nullptr;
    QComboBox* m_format = nullptr;
    QLineEdit* m_source = nullptr;
    QLineEdit* m_sourceLanguage = nullptr;
    QLineEdit* m_targetLanguage = nullptr;
    QComboBox* m_separator = nullptr;
    QCheckBox* m_keepIdentical = nullptr;
    QCheckBox* m_ignoreSource = nullptr;
    QCheckBox* m_includeFuzzy = nullptr;
};

} // namespace kavrin
