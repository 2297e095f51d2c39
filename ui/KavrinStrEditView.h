#pragma once

#include "CommandIds.h"
#include "TableView.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLineEdit;
class QPushButton;

namespace kavrin {

class CKavrinStrEditDoc;
class COriginalPanel;
class CTableHistory;
class CTranslationOriginal;
class EditResult;
class CIndexSpinBox;
class CRenumberingPreview;
class CStringTextEdit;
enum class EditKind;
struct TableChange;

// The editor form: one string of the table at a time, its Array ID and String
// Index, the position chooser and the edit buttons. Every control's object
// name is its template id (IDC_STRING_TEXT, IDC_GOTO, ...).
class CKavrinStrEditView : public QWidget, public CTableView {
    Q_OBJECT
public:
    explicit CKavrinStrEditView(QWidget* parent = nullptr);
    ~CKavrinStrEditView() override;

    // The attached document; the shell attaches it with AddView before first use.
    CKavrinStrEditDoc* GetDocument() const;
    // The open file's undo history, which the form's edits go onto. Set
    // once, before first use.
    void SetUndoHistory(CTableHistory* history);
    // The open file's original: while one is open, the form shows its text
    // of the shown string and what the checks find. Set once, before first use.
    void SetOriginal(CTranslationOriginal* original);
    [[nodiscard]] COriginalPanel* OriginalPanel() const { return m_originalPanel; }
    // The form's own actions, ID_FORM_BACK and ID_FORM_NEXT (Alt+Left and
    // Alt+Right from any control of the form), for a menu to list.
    [[nodiscard]] QAction* FormAction(const char* id) const;
    // Called after every New and every successful Open.
    void OnInitialUpdate();
    // Called when the main window is activated or deactivated (the frame
    // passes its activation on; a form that is a window of its own calls it
    // itself). Until a file is read it puts the help text into the text box.
    void OnActivateView(bool activate);
    void OnUpdate(CView* sender, UpdateHint hint) override;
    // An edit that did not come from the form's own commands: the form shows
    // the string it touched, or, after a batch of texts, its own string anew.
    void OnTableChanged(const TableChanges& changes) override;
    QSize sizeHint() const override;

    // True when a table is shown and the text box holds text that differs
    // from the shown string's: typed, and neither applied nor replaced yet.
    [[nodiscard]] bool HoldsUnappliedText() const;
    // Stores the text box's text in the shown string as Apply Changes does,
    // with its refusals; true when it was stored or there was nothing to store.
    bool ApplyText();
    // Before a save, or before closing the document (whose question about
    // saving follows), asks "Apply the changes to the shown string before
    // saving?" when the box holds unapplied text. True when the caller may
    // go on: applied, discarded, or nothing to apply; false on Cancel or a
    // refused Apply.
    bool SettleUnappliedText();
    // The same with the question given.
    bool SettleUnappliedText(const QString& question);
    // The same before any other command that would replace or take the
    // box's unapplied text (showing another string by the list, find or Go
    // To Pair, another code page, an export or import):
    // "Apply the changes to the shown string?".
    bool SettleBeforeCommand();

    // The position of the shown string; none while no string is shown.
    [[nodiscard]] std::optional<std::uint32_t> CurrentPosition() const;
    // Shows the string at position as GoTo would, after asking "Apply the
    // changes to the shown string?" when the text box holds unapplied text
    // (unless the caller has settled it). False on Cancel or a refused Apply:
    // the shown string stays.
    bool ShowString(std::uint32_t position, bool settled = false);
    // Selects characters of the text box (as it shows the text) and gives it
    // the focus.
    void SelectText(int start, int length);
    void FocusText();
    // Puts text into the text box in place of its text, as typing does (an
    // Undo takes it back), and the focus there.
    void TypeInPlace(const QString& text);
    [[nodiscard]] CStringTextEdit* TextBox() const { return m_editText; }

    // The Edit menu's texts for Undo and Redo: what they would undo or redo
    // next ("&Undo Typing", "&Undo Apply Changes", ...; "&Undo" for nothing).
    [[nodiscard]] QString UndoText() const;
    [[nodiscard]] QString RedoText() const;

signals:
    // What Undo or Redo would do next may have changed.
    void undoRedoChanged();
    // After every display of a string (its position), or of no string (none).
    void recordShown(std::optional<std::uint32_t> position);
    // Apply Changes replaced the text of the string at position.
    void textApplied(std::uint32_t position);

public slots:
    void OnNext();
    void OnBack();
    void OnGoTo();
    void OnApply();
    void OnInsert();
    void OnAppend();
    void OnRemove();
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateKeys();
    // Undo, Redo, Cut, Copy or Paste by its key from a control of the form.
    void OnTextBoxCommand(CommandId id);
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool HasRecords() const;
    void ShowRecord(std::uint32_t index);
    void ShowCurrent();
    void ShowNoTable();
    void ShowEmptyTable();
    void ShowChange(const TableChange& change);
    void SetSpinRange();
    void SetSpinPos(std::uint32_t index);
    void UpdateButtons();
    // Apply Changes needs a shown string, Append a table.
    void EnableEdits();
    // The text box's text as code-page bytes into the document's scratch
    // text; false after telling the user which character cannot be stored.
    [[nodiscard]] bool TakeText();
    // Shows a refused edit's message; true when it was refused.
    bool Refused(const EditResult& result);
    // Plans the edit on the table (with the scratch text where it stores
    // one) and puts it on the undo history, which has the document apply it:
    // the record to show, or none after showing the refusal.
    std::optional<std::size_t> MakeEdit(EditKind kind, std::size_t cur);
    // After an edit that changed the number of strings: the spin's new range,
    // its position when given, and the record at the spin's position.
    void ShowAfterEdit(std::optional<std::uint32_t> spinPos);
    // Undo and Redo: the box's typing first; when it has none to undo or
    // redo, the table's edits. These say whether the table's edit is next
    // and what it is called.
    [[nodiscard]] bool CanUndoTable() const;
    [[nodiscard]] bool CanRedoTable() const;
    [[nodiscard]] QString UndoStep() const;
    [[nodiscard]] QString RedoStep() const;

    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnInsert = nullptr;
    QPushButton* m_btnApply = nullptr;
    QPushButton* m_btnAppend = nullptr;
    QLineEdit* m_editStringIndex = nullptr;
    QLineEdit* m_editArrayId = nullptr;
    CStringTextEdit* m_editText = nullptr;
    CIndexSpinBox* m_spinIndex = nullptr;
    CTableHistory* m_undoHistory = nullptr;
    COriginalPanel* m_originalPanel = nullptr; // a child of the form
    std::unique_ptr<CRenumberingPreview> m_renumbering; // what Insert and Remove would renumber
    QString m_szHelpText;          // read whole at every initial update that finds the file
    std::uint32_t m_nCurrent = 0;  // the position of the shown string
    // The first string of the 0x2400 group and the last of its first run.
    // The group search sets the start at every update from the document and
    // afresh at each group append, with the run's end, so that an Insert or
    // Remove before the group cannot send the append to the wrong place.
    std::optional<std::uint32_t> m_nGroupFirst;
    std::optional<std::uint32_t> m_nGroupLast;
    QString m_strArrayId;          // the shown identifiers, in unsigned decimal
    QString m_strStringIndex;
};

} // namespace kavrin
