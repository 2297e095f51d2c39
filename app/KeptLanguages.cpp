/*
 * Ties the open file's language choice to settings stored by path: a change is stored at once, and
 * a document made ready gets back what its path has stored.
 */
#include "KeptLanguages.h"

#include "OpenStringFile.h"
#include "PathText.h"

namespace kavrin {

CKeptLanguages::CKeptLanguages(COpenStringFile& file, QObject* parent) : QObject(parent), m_file(file)
{
    connect(&m_file.Languages(), &CLanguageChoice::changed, this, [this] { Remember(FilePath()); });
}

QString CKeptLanguages::FilePath() const { return FromPath(m_file.Document().GetPathName()); }

void CKeptLanguages::Remember(const QString& path)
{
    // An untitled file keeps its choice until it is saved.
    if (!path.isEmpty())
        m_settings.RememberLanguages(path, m_file.Languages().Chosen());
}

void CKeptLanguages::OnDocumentReady()
{
    const QString path = FilePath();
    // A document with no path gets no choice, so that the previous file's languages do not carry
    // over to it.
    m_file.Languages().Choose(path.isEmpty() ? std::nullopt : m_settings.LanguagesOf(path));
}

void CKeptLanguages::OnDocumentSaved(const QString& path) { Remember(path); }

} // namespace kavrin
