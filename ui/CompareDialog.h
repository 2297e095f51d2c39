#pragma once

#include "StringTable.h"
#include "TableDiff.h"
#include "TableView.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kavrin {

class CKavrinStrEditDoc;

// File, Compare With... (IDD_COMPARE): what differs between the open table
// and another string file, strings matched by key, one a row of
// IDC_DIFF_LIST (kind, key, this file's text, the other file's text). A
// double click shows the string in the form; "Take the other text"
// (IDC_TAKE_OTHER) gives a changed string the other file's text as an edit
// of the table. The list follows every change of the table, an undo too.
class CCompareDialog : public QDialog, public CTableView {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(std::size_t index)> showString;                  // a string of the open table
        std::function<void(std::size_t index, const std::string& text)> takeText; // that string takes text
    };

    CCompareDialog(CKavrinStrEditDoc& doc, CStringTable other, const QString& otherName, Actions actions,
                   QWidget* parent = nullptr);
    ~CCompareDialog() override;

    [[nodiscard]] QTreeWidget* List() const { return m_list; }
    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;

private:
    void Fill();
    void TakeOtherText();
    void UpdateTakeButton();
    // The difference of the selected row, or none.
    [[nodiscard]] const exchange::Difference* Selected() const;

    CKavrinStrEditDoc& m_doc;
    CStringTable m_other;
    Actions m_actions;
    std::vector<exchange::Difference> m_differences; // the rows, in order
    QLabel* m_summary = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_take = nullptr;
};

} // namespace kavrin
