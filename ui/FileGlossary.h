#pragma once

#include "GlossaryTerms.h"
#include "Languages.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kavrin {

// The glossary the open file is translated with: the terms of the glossary
// file as last read or saved (never edits that are not saved yet), with
// their matcher. A file has none until one is chosen.
class CFileGlossary : public QObject {
    Q_OBJECT
public:
    explicit CFileGlossary(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool IsOpen() const { return m_terms != nullptr; }
    [[nodiscard]] const QString& Path() const { return m_strPath; }
    // The terms; none while no glossary is open. Shared, so that work beside
    // the window keeps reading them when another glossary is opened.
    [[nodiscard]] const std::shared_ptr<const CGlossaryTerms>& Terms() const { return m_terms; }

    // Reads path (a CSV glossary in these languages; a TBX names its own
    // where these are not its) in place of the glossary before; empty, or
    // the sentence that says why it was not read (the glossary before stays).
    QString Open(const QString& path, const FileLanguages& languages);
    // Writes glossary to path by the safe save (TBX or CSV by its name) and
    // has it as the file's glossary; empty, or why it was not written (nothing
    // changes then).
    QString Save(const QString& path, Glossary glossary);
    void Close();

signals:
    // Another glossary, other terms, or none.
    void changed();

private:
    void Take(const QString& path, Glossary glossary);

    QString m_strPath;
    std::shared_ptr<const CGlossaryTerms> m_terms;
};

} // namespace kavrin
