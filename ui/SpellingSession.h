#pragma once

#include "MisspelledStrings.h"

#include <QObject>
#include <QString>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {

class CSpeller;

// Spelling as the text box has it: on or off, the dictionary of the open
// file, and the words the user chose to pass over for the rest of the
// session. The handle here is the window thread's; work on another thread
// opens handles of its own (WorkerHandles) that pass over the same words.
class CSpellingSession : public QObject {
    Q_OBJECT
public:
    explicit CSpellingSession(QObject* parent = nullptr);
    ~CSpellingSession() override;

    // The dictionaries installed (Enchant's names), as they were at the start.
    // Enchant is asked on a thread of its own from the start: loading its
    // providers takes milliseconds, in which the window is built meanwhile.
    [[nodiscard]] const std::vector<std::string>& Installed() const;

    // The dictionary the text box checks with (none: no checking). It is
    // opened only while spelling is on: a dictionary takes tens of
    // milliseconds to read and as long again to free, which no start or exit
    // with spelling off should pay. False where it cannot be opened.
    bool SetDictionary(const std::optional<std::string>& dictionary);
    [[nodiscard]] const std::optional<std::string>& Dictionary() const { return m_dictionary; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool Enabled() const { return m_bEnabled; }
    // The handle the text box checks with: none while spelling is off or no
    // dictionary is open.
    [[nodiscard]] CSpeller* Speller() const;
    // The window thread's handle for work that spelling being off does not
    // stop, opened if it is not yet: none while no dictionary is chosen or
    // where it cannot be opened.
    [[nodiscard]] CSpeller* Handle();
    // Opens other handles of the same dictionary, passing over the words
    // ignored so far, one for each thread of work beside the window; it may
    // be called on any thread, also after the session has gone.
    [[nodiscard]] SpellerMaker WorkerHandles() const;

    // "Add to Dictionary": into the user's Enchant word list.
    void AddToDictionary(const QString& word);
    // "Ignore All": passed over until the program ends.
    void IgnoreAll(const QString& word);

signals:
    // What the text box marks may have changed: mark it again.
    void changed();

private:
    // Opens m_dictionary's handle if spelling is on and it is not open yet;
    // where it cannot be opened, no dictionary is chosen any longer.
    bool OpenWhileEnabled();

    mutable std::future<std::vector<std::string>> m_listing;
    mutable std::vector<std::string> m_installed;
    std::optional<std::string> m_dictionary;
    std::unique_ptr<CSpeller> m_speller;
    std::vector<std::u16string> m_ignored;
    bool m_bEnabled = false;
};

} // namespace kavrin
