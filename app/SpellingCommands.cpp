/*
 * Ties the spelling session to the menus, the text box and the open file. The constructor builds
 * the menu items, and the first Refresh fills them with the installed dictionaries through
 * TakeInstalled. Refresh is where the dictionary in use is settled: it runs when a document is
 * ready, when the languages change, when a dictionary is picked and when spelling is switched. The
 * user's pick is held in m_chosen and kept per file in m_settings.
 */
#include "SpellingCommands.h"

#include "FormStatusFields.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "OpenStringFile.h"
#include "PathText.h"
#include "Profile.h"
#include "SpellAllCommand.h"
#include "Spelling.h"
#include "SpellingHighlighter.h"
#include "SpellingMenu.h"
#include "SpellingSession.h"
#include "StringTextEdit.h"
#include "WindowBars.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>

namespace kavrin {

namespace {

const QString kSpellingKey = QStringLiteral("Settings/Spelling");

// "German (Germany)" for de_DE, in the words of the user's language.
QString DictionaryLabel(const std::string& dictionary)
{
    // QLocale falls back to the C locale for a name it does not know; the dictionary's own name is
    // shown then.
    const QLocale locale(QString::fromStdString(dictionary));
    if (locale.language() == QLocale::C)
        return QString::fromStdString(dictionary);
    const QString language = QLocale::languageToString(locale.language());
    // QLocale supplies a country even where the name has none, so "de" is shown as the language
    // alone.
    if (dictionary.find('_') == std::string::npos)
        return language;
    return QObject::tr("%1 (%2)", "a spelling dictionary: language (country)")
        .arg(language, QLocale::territoryToString(locale.territory()));
}

QString LanguageName(const std::string& tag)
{
    const QLocale locale(QString::fromStdString(tag));
    return locale.language() == QLocale::C ? QString::fromStdString(tag) : QLocale::languageToString(locale.language());
}

// Said where the file's language has no dictionary: what to install.
QString NoDictionaryText(const std::string& language)
{
    return CSpellingCommands::tr("No spelling dictionary for %1: install %2.")
        .arg(LanguageName(language), QString::fromStdString(DictionaryPackage(language)));
}

} // namespace

CSpellingCommands::CSpellingCommands(CMainFrame& frame, COpenStringFile& file, QMenu& viewMenu,
                                     CFormStatusFields& status)
    : QObject(&frame), m_frame(frame), m_file(file), m_status(status)
{
    m_session = new CSpellingSession(this);
    // The view and its text box must exist before this object is made.
    CStringTextEdit* textBox = frame.GetActiveView()->TextBox();
    new CSpellingHighlighter(textBox->document(), *m_session);
    new CSpellingMenu(*textBox, *m_session);

    viewMenu.addSeparator();
    m_action = viewMenu.addAction(tr("S&pelling"));
    m_action->setObjectName(QStringLiteral("ID_VIEW_SPELLING"));
    m_action->setCheckable(true);
    m_languageMenu = viewMenu.addMenu(tr("Spelling La&nguage"));
    m_languageMenu->setObjectName(QStringLiteral("SpellingLanguageMenu"));
    m_dictionaries = new QActionGroup(this);
    m_dictionaries->setExclusive(true);
    // Follows triggered, which setChecked does not emit, so the ticks Refresh sets do not come
    // back as choices of the user.
    connect(m_dictionaries, &QActionGroup::triggered, this,
            [this](QAction* item) { OnDictionaryChosen(item->data().toString().toStdString()); });

    QMenu& tools = *frame.ToolsMenu();
    tools.addSeparator();
    m_spellAll = tools.addAction(tr("Check &Spelling of All Strings"));
    m_spellAll->setObjectName(QStringLiteral("ID_TOOLS_SPELL_ALL"));
    connect(m_spellAll, &QAction::triggered, this, &CSpellingCommands::OnSpellAll);
    file.Misspelled().SetSession(m_session);

    // Unlike triggered, toggled is also emitted by setChecked; TakeInstalled has to block it.
    connect(m_action, &QAction::toggled, this, &CSpellingCommands::OnViewSpelling);
    connect(&m_file.Languages(), &CLanguageChoice::changed, this, &CSpellingCommands::Refresh);
}

void CSpellingCommands::TakeInstalled()
{
    // The dictionaries are known once the first document is ready, before
    // the window is first shown: the commands wait for them until then.
    if (m_bTookInstalled)
        return;
    // A second pass would add each dictionary to the menu again.
    m_bTookInstalled = true;
    for (const std::string& dictionary : m_session->Installed()) {
        QAction* item = m_languageMenu->addAction(DictionaryLabel(dictionary));
        item->setObjectName(QStringLiteral("ID_SPELLING_LANGUAGE_%1").arg(QString::fromStdString(dictionary)));
        item->setCheckable(true);
        item->setData(QString::fromStdString(dictionary));
        m_dictionaries->addAction(item);
    }
    const bool installed = !m_session->Installed().empty();
    m_action->setEnabled(installed);
    m_languageMenu->setEnabled(installed);
    m_spellAll->setEnabled(installed);
    {
        // Unblocked, the tick would run OnViewSpelling, which writes the profile and calls Refresh
        // from within the Refresh that led here.
        const QSignalBlocker quiet(m_action);
        // With no dictionary installed the item shows as off, but the setting in the profile is
        // left as it was.
        m_action->setChecked(installed && OpenProfile()->value(kSpellingKey, false).toBool());
    }
    // The blocked signal did not reach the session, so it is told directly.
    m_session->SetEnabled(m_action->isChecked());
}

QString CSpellingCommands::FilePath() const { return FromPath(m_file.Document().GetPathName()); }

void CSpellingCommands::OnViewSpelling(bool on)
{
    auto profile = OpenProfile();
    profile->setValue(kSpellingKey, on);
    profile->sync();
    m_session->SetEnabled(on);
    Refresh();
}

void CSpellingCommands::OnDictionaryChosen(const std::string& dictionary)
{
    m_chosen = dictionary;
    // A document without a path has no entry to write to; its choice waits in m_chosen until
    // OnDocumentSaved brings a path.
    if (const QString path = FilePath(); !path.isEmpty())
        m_settings.RememberDictionary(path, m_chosen);
    Refresh();
}

void CSpellingCommands::Refresh()
{
    TakeInstalled();
    const std::vector<std::string>& installed = m_session->Installed();
    std::optional<std::string> dictionary;
    // A chosen dictionary that is not installed gives way to the best one for the target language,
    // while m_chosen keeps the choice.
    if (m_chosen && std::find(installed.begin(), installed.end(), *m_chosen) != installed.end())
        dictionary = m_chosen;
    const std::string language = m_file.Languages().Current().target;
    if (!dictionary)
        dictionary = BestDictionary(language, installed);
    m_session->SetDictionary(dictionary);
    // The tick also shows a dictionary that was found rather than chosen; with none, every item is
    // cleared.
    for (QAction* item : m_dictionaries->actions())
        item->setChecked(dictionary && item->data().toString().toStdString() == *dictionary);
    // Nothing is said while spelling is off or when no dictionary is installed at all.
    if (!dictionary && m_session->Enabled() && !installed.empty())
        SayNoDictionary(language);
}

void CSpellingCommands::SayNoDictionary(const std::string& language)
{
    const QString tag = QString::fromStdString(language);
    // Refresh runs often, so each language is reported once in the life of this object.
    if (m_said.contains(tag))
        return;
    m_said.insert(tag);
    m_status.Tell(NoDictionaryText(language));
}

void CSpellingCommands::OnSpellAll()
{
    const std::optional<std::string>& dictionary = m_session->Dictionary();
    // Told every time, past the check in SayNoDictionary, because here the user asked for the
    // command.
    if (!dictionary) {
        m_status.Tell(NoDictionaryText(m_file.Languages().Current().target));
        return;
    }
    OnToolsSpellAll(&m_frame, m_file.Misspelled(), m_frame.Bars(), DictionaryLabel(*dictionary));
}

void CSpellingCommands::OnDocumentReady()
{
    const QString path = FilePath();
    // Set anew for each document, to none as well, so the last file's choice does not carry over.
    m_chosen = path.isEmpty() ? std::nullopt : m_settings.DictionaryOf(path);
    Refresh();
}

void CSpellingCommands::OnDocumentSaved(const QString& path)
{
    // After saving under another name the choice goes to the new path too. Without a choice
    // nothing is written, and an entry already kept for that path stays.
    if (m_chosen)
        m_settings.RememberDictionary(path, m_chosen);
}

} // namespace kavrin
