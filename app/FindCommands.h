#pragma once

#include <QObject>

class QWidget;

namespace kavrin {

class CFindDialog;
class CFormStatusFields;
class CKavrinStrEditDoc;
class CKavrinStrEditView;
class CStringFinder;
class CTableHistory;

// The window's Find, Replace, Find Next, Find Previous and Go To Pair. What
// they find or do is told in the find dialog while it is open, in the status
// bar when it is shown, and in a message box when neither is there to say it.
class CFindCommands : public QObject {
    Q_OBJECT
public:
    CFindCommands(QWidget& frame, CKavrinStrEditDoc& document, CTableHistory& history, CKavrinStrEditView& form,
                  CFormStatusFields& statusFields);
    ~CFindCommands() override;

    void OnEditFind();
    void OnEditReplace();
    void OnFindNext(bool backwards);
    void OnGoToPair();

    // The find dialog, made the first time it is wanted (not at start-up).
    [[nodiscard]] CFindDialog& Dialog();

private:
    void OpenDialog(bool replace);
    void Report(const QString& text);

    QWidget& m_frame;
    CKavrinStrEditView& m_form;
    CFormStatusFields& m_statusFields;
    CStringFinder* m_finder = nullptr;
    CFindDialog* m_dialog = nullptr;
};

} // namespace kavrin
