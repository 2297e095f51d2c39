#pragma once

#include "CodePage.h"
#include "TranslationMemory.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace kavrin {

// Tools, Translation Memory... (IDD_MEMORY): the memory's file, its units
// for each pair of languages (IDC_MEMORY_PAIRS), and what fills it or takes
// from it: Add Files... (an original and its translation), Import TMX...,
// Export TMX..., Remove What Came From a File... Each button's work is the
// caller's; the dialog shows the counts it is given after each.
class CMemoryDialog : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> addFiles;
        std::function<void()> importTmx;
        std::function<void()> exportTmx;
        std::function<void()> removeFile;
    };
    CMemoryDialog(const QString& path, Actions actions, QWidget* parent = nullptr);

    void ShowStats(const memory::MemoryStats& stats);

private:
    QLabel* m_summary = nullptr;
    QTreeWidget* m_pairs = nullptr;
};

// Add Files... (IDD_MEMORY_ADD_FILES): an original (IDC_MEMORY_ORIGINAL) and
// its translation (IDC_MEMORY_TRANSLATION), each with the code page of its
// texts, which follows the file chosen.
class CMemoryFilesDialog : public QDialog {
    Q_OBJECT
public:
    using CodePageOf = std::function<CodePage(const QString& path)>;
    explicit CMemoryFilesDialog(CodePageOf codePageOf, QWidget* parent = nullptr);

    [[nodiscard]] QString Original() const;
    [[nodiscard]] CodePage OriginalPage() const;
    [[nodiscard]] QString Translation() const;
    [[nodiscard]] CodePage TranslationPage() const;

private:
    QLineEdit* m_original = nullptr;
    QComboBox* m_originalPage = nullptr;
    QLineEdit* m_translation = nullptr;
    QComboBox* m_translationPage = nullptr;
};

} // namespace kavrin
