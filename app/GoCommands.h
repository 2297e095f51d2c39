#pragma once

#include <QObject>

#include <cstddef>
#include <functional>

namespace kavrin {

class CFormStatusFields;
class CKavrinStrEditView;
class CTranslationOriginal;

// The Go menu's walks through the strings, and the keys of a translator at
// work (as Qt Linguist has them): Apply and Next Untranslated (Ctrl+Return),
// Copy Original (Ctrl+B), the next and previous untranslated string (Ctrl+J,
// Ctrl+K) and string with warnings (F8, Shift+F8). A walk asks about text
// not applied first, as every new way to show another string does, goes
// round the end of the table and says so in the status bar. With no original
// open they say so, and Apply and Next shows the next string.
class CGoCommands : public QObject {
    Q_OBJECT
public:
    CGoCommands(QObject& parent, CKavrinStrEditView& form, CTranslationOriginal& original,
                CFormStatusFields& statusFields);

    void OnApplyAndNext();
    void OnCopyOriginal();
    void OnNextUntranslated(bool backwards);
    void OnNextWarning(bool backwards);

private:
    // Shows the next string (backwards: the one before) that passes test,
    // once the form's unapplied text is settled (unless settled).
    void Walk(const std::function<bool(std::size_t position)>& test, bool backwards, bool settled,
              const QString& none);
    // False, after saying why, while there are no states to walk by.
    [[nodiscard]] bool StatesReady();
    [[nodiscard]] bool Untranslated(std::size_t at) const;
    [[nodiscard]] bool Flagged(std::size_t at) const;
    // In the status bar; in a message box instead when it must be seen and
    // the bar is hidden.
    void Report(const QString& text, bool mustBeSeen);

    CKavrinStrEditView& m_form;
    CTranslationOriginal& m_original;
    CFormStatusFields& m_statusFields;
};

} // namespace kavrin
