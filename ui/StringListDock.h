#pragma once

#include <QDockWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kavrin {

class CKavrinStrEditView;
class CStringListModel;
class CStringListView;

// The string list beside the form: a filter box over a table of the strings
// (position, Array ID, String Index, length, text) and "N of M strings" under
// it. The list and the form share one current string: choosing a row shows
// that string in the form (asking first about unapplied text, and keeping the
// old row on Cancel), and whatever the form shows is the chosen row, or no
// row when the filter hides it. The model is not the dock's own: it follows
// the document from the start (it knows what changed since the last save),
// while the dock is made only when the list is first wanted.
class CStringListDock : public QDockWidget {
    Q_OBJECT
public:
    CStringListDock(CStringListModel& model, CKavrinStrEditView& form, QWidget* parent = nullptr);
    ~CStringListDock() override;

    [[nodiscard]] CStringListView& List() const { return *m_list; }
    // Shows the list and puts the focus in its filter box.
    void FocusFilter();
    // The filter box holds query, and the list shows what it lets through.
    void SetFilterText(const QString& query);
    // After every New and Open, once the model has read the new table.
    void OnInitialUpdate();

private:
    void ApplyFilter();
    void ShowPlaceholder();
    void UpdateSummary();
    // The form's string as the chosen row.
    void SelectShown();
    void OnRowChosen(const QModelIndex& current);

    CKavrinStrEditView& m_form;
    CStringListModel* m_model;
    CStringListView* m_list = nullptr;
    QLineEdit* m_filter = nullptr;
    QToolButton* m_matchCase = nullptr;
    QToolButton* m_useRegex = nullptr;
    QLabel* m_summary = nullptr;
    std::optional<std::uint32_t> m_shown; // what the form shows
    bool m_bSelecting = false;   // the dock itself moves the selection
};

} // namespace kavrin
