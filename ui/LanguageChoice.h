#pragma once

#include "Languages.h"

#include <QObject>

#include <optional>

namespace kavrin {

class CKavrinStrEditDoc;

// The languages of the open file: its original's and its own, as BCP 47
// tags. Those the user chose (in the Export dialog), else the defaults of
// its code page (DefaultLanguages), where a code page many languages share
// gives the user's own language. The defaults are worked out at each ask, so
// they follow the code page the file is shown in.
class CLanguageChoice : public QObject {
    Q_OBJECT
public:
    explicit CLanguageChoice(const CKavrinStrEditDoc& document, QObject* parent = nullptr);

    [[nodiscard]] FileLanguages Current() const;
    // What the user chose for the file; none while it has the defaults.
    [[nodiscard]] const std::optional<FileLanguages>& Chosen() const { return m_chosen; }
    // The file's languages from now on; none goes back to the defaults.
    // changed() follows when the current languages are no longer the same.
    void Choose(const std::optional<FileLanguages>& languages);

    // The language of the user's locale (the default QLocale), as a tag
    // without its region ("de" for de_DE); "en" where the locale names no
    // language (the C locale).
    [[nodiscard]] static std::string UserLanguage();

signals:
    void changed();

private:
    const CKavrinStrEditDoc& m_document;
    std::optional<FileLanguages> m_chosen;
};

} // namespace kavrin
