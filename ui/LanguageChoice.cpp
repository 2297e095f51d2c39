/*
 * Resolves the file's languages as the user's choice if there is one, else as defaults computed
 * from the document's code page and the locale.
 */
#include "LanguageChoice.h"

#include "KavrinStrEditDoc.h"

#include <QLocale>

namespace kavrin {

CLanguageChoice::CLanguageChoice(const CKavrinStrEditDoc& document, QObject* parent)
    : QObject(parent), m_document(document)
{
}

FileLanguages CLanguageChoice::Current() const
{
    return m_chosen.value_or(DefaultLanguages(m_document.GetCodePage(), UserLanguage()));
}

void CLanguageChoice::Choose(const std::optional<FileLanguages>& languages)
{
    // Effective languages are compared, not the optionals, so choosing exactly what the defaults
    // already give stores the choice but emits nothing.
    const FileLanguages before = Current();
    m_chosen = languages;
    if (Current() != before)
        emit changed();
}

std::string CLanguageChoice::UserLanguage()
{
    const QLocale locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return "en";
    return NormalLanguageTag(QLocale::languageToCode(locale.language()).toStdString()).value_or("en");
}

} // namespace kavrin
