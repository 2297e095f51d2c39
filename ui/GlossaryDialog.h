#pragma once

#include "Glossary.h"
#include "Languages.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace kavrin {

class CFileGlossary;

// Tools, Glossary... (IDD_GLOSSARY): the open file's glossary, its terms in
// the editable table IDC_GLOSSARY_TERMS (source term, target term, note)
// with a search over them (IDC_GLOSSARY_SEARCH); New, Open..., Save, Save
// As... (TBX or CSV by the name chosen) and Close Glossary. The edits are the
// dialog's until they are saved: closing the dialog, or taking another
// glossary, asks first whether to save them. A glossary opened or saved here
// is the file's from then on.
class CGlossaryDialog : public QDialog {
    Q_OBJECT
public:
    // languages: the file's, which a new glossary and a CSV one take.
    CGlossaryDialog(CFileGlossary& glossary, const FileLanguages& languages, QWidget* parent = nullptr);

    [[nodiscard]] bool IsModified() const { return m_bModified; }
    // The terms as the table holds them; none while no glossary is open.
    [[nodiscard]] const std::optional<Glossary>& Working() const { return m_working; }

    void OnNew();
    void OnOpen();
    // False when nothing was saved (the user cancelled, or the file could
    // not be written, which is said).
    bool OnSave();
    bool OnSaveAs();
    void OnCloseGlossary();
    void OnNewTerm();
    void OnDeleteTerm();

    void done(int result) override;

private:
    // Asks whether to save the edits before they would go; false on Cancel
    // (or a save that did not happen).
    bool MaySetAside();
    void Show(std::optional<Glossary> glossary, const QString& path);
    void Fill();
    void Filter(const QString& text);
    void OnItemChanged(QTableWidgetItem* item);
    void UpdateControls();
    bool SaveTo(const QString& path);
    [[nodiscard]] QString Name() const;

    CFileGlossary& m_glossary;
    FileLanguages m_languages;
    std::optional<Glossary> m_working;
    QString m_strPath; // empty for a new glossary not yet saved
    bool m_bModified = false;
    bool m_bFilling = false;
    QLabel* m_file = nullptr;
    QLineEdit* m_search = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_saveAs = nullptr;
    QPushButton* m_closeGlossary = nullptr;
    QPushButton* m_newTerm = nullptr;
    QPushButton* m_deleteTerm = nullptr;
};

} // namespace kavrin
