#pragma once

#include "PerFileSettings.h"

#include <QObject>
#include <QString>

namespace kavrin {

class COpenStringFile;

// The languages each file keeps: those chosen for it are remembered with its
// original (CPerFileSettings) as soon as they are chosen, given back when the
// file is opened again and carried to the new name by Save As. A file that
// has none chosen has the defaults of its code page.
class CKeptLanguages : public QObject {
    Q_OBJECT
public:
    CKeptLanguages(COpenStringFile& file, QObject* parent);

    // After New or Open, before the form shows the document.
    void OnDocumentReady();
    // After a save: the file keeps its languages under its new name.
    void OnDocumentSaved(const QString& path);

private:
    void Remember(const QString& path);
    [[nodiscard]] QString FilePath() const;

    COpenStringFile& m_file;
    CPerFileSettings m_settings;
};

} // namespace kavrin
