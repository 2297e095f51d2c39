#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kavrin {

class CStringFinder;

// Edit, Find... and Edit, Replace...: one dialog that stays open beside the
// window (not modal) and hands its fields to the finder. Find shows only what
// finding needs; Replace adds the replacement and its buttons.
class CFindDialog : public QDialog {
    Q_OBJECT
public:
    CFindDialog(CStringFinder& finder, QWidget* parent = nullptr);

    // Shows the dialog for finding or for replacing, with the focus in the
    // text to find (all of it selected); what given starts it when not empty.
    void Open(bool replace, const QString& what = {});
    // Hands the fields to the finder (also before Find Next from the keys).
    void UpdateFinder();
    // What the last command found or did.
    void ShowReport(const QString& text);

private:
    QLineEdit* m_findWhat = nullptr;
    QLineEdit* m_replaceWith = nullptr;
    QLabel* m_replaceLabel = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_useRegex = nullptr;
    QPushButton* m_findNext = nullptr;
    QPushButton* m_replace = nullptr;
    QPushButton* m_replaceAll = nullptr;
    QLabel* m_report = nullptr;
    CStringFinder& m_finder;
};

} // namespace kavrin
