/*
 * Holds one glossary together with its path and replaces both as a whole. Open and Save return the
 * error's text before they reach Take, so a failure changes nothing and emits nothing.
 */
#include "FileGlossary.h"

#include "GlossaryFormat.h"
#include "PathText.h"

namespace kavrin {

QString CFileGlossary::Open(const QString& path, const FileLanguages& languages)
{
    exchange::GlossaryRead read = exchange::ReadGlossaryFile(ToPath(path), languages.source, languages.target);
    if (!read.ok())
        return QString::fromStdString(read.error);
    Take(path, std::move(read.glossary));
    return {};
}

QString CFileGlossary::Save(const QString& path, Glossary glossary)
{
    if (const Result written = exchange::WriteGlossaryFile(ToPath(path), glossary); !written)
        return QString::fromStdString(written.message());
    Take(path, std::move(glossary));
    return {};
}

void CFileGlossary::Close()
{
    // Closing when none is open emits no signal.
    if (!m_terms)
        return;
    m_terms.reset();
    m_strPath.clear();
    emit changed();
}

void CFileGlossary::Take(const QString& path, Glossary glossary)
{
    m_strPath = path;
    // A new object each time: holders of the earlier pointer keep their terms unchanged.
    m_terms = std::make_shared<const CGlossaryTerms>(std::move(glossary));
    emit changed();
}

} // namespace kavrin
