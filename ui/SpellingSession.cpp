/*
 * Holds the chosen dictionary, its open speller and the words ignored so far, and signals changed
 * when the outcome of a check may differ. The list of installed dictionaries is fetched on another
 * thread from construction on, and SetDictionary waits for it before opening anything. Switching
 * spelling off hides the speller but keeps it open for the next time.
 */
#include "SpellingSession.h"

#include "Spelling.h"

namespace kavrin {

namespace {
std::u16string Utf16(const QString& text) { return text.toStdU16String(); }
} // namespace

CSpellingSession::CSpellingSession(QObject* parent)
    : QObject(parent), m_listing(std::async(std::launch::async, [] { return CSpeller::InstalledDictionaries(); }))
{
}

const std::vector<std::string>& CSpellingSession::Installed() const
{
    // A future gives its result only once and is invalid afterwards, so later calls return the
    // stored list.
    if (m_listing.valid())
        m_installed = m_listing.get();
    return m_installed;
}

CSpellingSession::~CSpellingSession() = default;

bool CSpellingSession::SetDictionary(const std::optional<std::string>& dictionary)
{
    // Enchant is asked of one thing at a time: the listing is over first.
    static_cast<void>(Installed());
    // The same dictionary is opened again only if one is wanted, spelling is on and no speller is
    // open.
    if (dictionary == m_dictionary && (m_speller || !dictionary || !m_bEnabled))
        return true;
    m_speller.reset();
    m_dictionary = dictionary;
    const bool opened = OpenWhileEnabled();
    emit changed();
    return opened;
}

void CSpellingSession::SetEnabled(bool enabled)
{
    if (enabled == m_bEnabled)
        return;
    m_bEnabled = enabled;
    static_cast<void>(OpenWhileEnabled());
    emit changed();
}

bool CSpellingSession::OpenWhileEnabled()
{
    if (!m_bEnabled || !m_dictionary || m_speller)
        return true;
    if (!Handle()) {
        // A dictionary that fails to open is forgotten, so switching spelling off and on does not
        // try it again.
        m_dictionary.reset();
        return false;
    }
    return true;
}

CSpeller* CSpellingSession::Speller() const { return m_bEnabled ? m_speller.get() : nullptr; }

CSpeller* CSpellingSession::Handle()
{
    if (!m_speller && m_dictionary) {
        m_speller = CSpeller::Open(*m_dictionary);
        // A new handle knows nothing of earlier Ignore All choices, so they are repeated on it.
        if (m_speller)
            for (const std::u16string& word : m_ignored)
                m_speller->Ignore(word);
    }
    return m_speller.get();
}

SpellerMaker CSpellingSession::WorkerHandles() const
{
    // The dictionary and the words are captured as copies: later changes in the session do not
    // reach this maker, and each call opens a speller of its own.
    return [dictionary = m_dictionary, ignored = m_ignored]() -> std::unique_ptr<CSpeller> {
        if (!dictionary)
            return nullptr;
        std::unique_ptr<CSpeller> speller = CSpeller::Open(*dictionary);
        if (speller)
            for (const std::u16string& word : ignored)
                speller->Ignore(word);
        return speller;
    };
}

void CSpellingSession::AddToDictionary(const QString& word)
{
    if (!m_speller)
        return;
    m_speller->AddToPersonal(Utf16(word));
    emit changed();
}

void CSpellingSession::IgnoreAll(const QString& word)
{
    // Remembered even with no speller open, for the handles opened later.
    m_ignored.push_back(Utf16(word));
    if (m_speller)
        m_speller->Ignore(m_ignored.back());
    emit changed();
}

} // namespace kavrin
