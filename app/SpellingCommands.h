#pragma once

#include "PerFileSettings.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;

namespace kavrin {

class CFormStatusFields;
class CMainFrame;
class COpenStringFile;
class CSpellingSession;

// View, Spelling (ID_VIEW_SPELLING) and View, Spelling Language: the text
// box's misspelt words underlined, with suggestions in its right-click menu.
// Spelling is off at the first start and kept in the profile once switched,
// and disabled where no dictionary is installed. Each file is checked with
// the dictionary chosen for it in the submenu (kept with its original), else
// with the best one of its target language; where there is none, that is
// said once, with the package to install. Tools, Check Spelling of All
// Strings (ID_TOOLS_SPELL_ALL) marks the strings with a misspelt word with
// the same dictionary, on or off; disabled where none is installed, and
// where the file's language has none it says so, with the package.
class CSpellingCommands : public QObject {
    Q_OBJECT
public:
    CSpellingCommands(CMainFrame& frame, COpenStringFile& file, QMenu& viewMenu, CFormStatusFields& status);

    [[nodiscard]] CSpellingSession& Session() const { return *m_session; }
    [[nodiscard]] QAction* Action() const { return m_action; }
    [[nodiscard]] QAction* SpellAllAction() const { return m_spellAll; }
    [[nodiscard]] QMenu* LanguageMenu() const { return m_languageMenu; }

    // After New or Open, before the form shows the document.
    void OnDocumentReady();
    // After a save: the file keeps its choice under its new name.
    void OnDocumentSaved(const QString& path);

private:
    void OnViewSpelling(bool on);
    void OnDictionaryChosen(const std::string& dictionary);
    void OnSpellAll();
    // The dictionaries installed into the submenu, and the commands enabled
    // where there are some; once.
    void TakeInstalled();
    // Opens the dictionary the file is checked with and shows it in the submenu.
    void Refresh();
    void SayNoDictionary(const std::string& language);
    [[nodiscard]] QString FilePath() const;

    CMainFrame& m_frame;
    COpenStringFile& m_file;
    CFormStatusFields& m_status;
    CSpellingSession* m_session = nullptr;
    QAction* m_action = nullptr;
    QAction* m_spellAll = nullptr;
    QMenu* m_languageMenu = nullptr;
    QActionGroup* m_dictionaries = nullptr;
    CPerFileSettings m_settings;
    // The choice of a file not yet saved, kept for it until it is.
    std::optional<std::string> m_chosen;
    // The languages whose missing dictionary has been said.
    QSet<QString> m_said;
    bool m_bTookInstalled = false;
};

} // namespace kavrin
