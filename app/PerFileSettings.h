#pragma once

#include "CodePage.h"
#include "Languages.h"
#include "ProfileFileArray.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kavrin {

// The original-language file a translation is checked against, and the code
// page of its texts.
struct OriginalChoice {
    QString path;
    CodePage page;
    friend bool operator==(const OriginalChoice&, const OriginalChoice&) = default;
};

// What the profile keeps for each file besides its code page: its original
// and that original's code page, the languages, the spelling dictionary and
// the glossary chosen for it, in the
// array "Originals of Files" (the kMaxFiles most recently used files, by
// canonical path). The one home for what is kept per file: a further setting
// of a file is one more value of its entry here.
class CPerFileSettings {
public:
    static constexpr int kMaxFiles = 100;

    [[nodiscard]] std::optional<OriginalChoice> OriginalOf(const QString& file) const;
    // Puts the file at the head with its original; none forgets the original.
    void RememberOriginal(const QString& file, const std::optional<OriginalChoice>& original);
    // The languages chosen for the file; none where it has the defaults.
    [[nodiscard]] std::optional<FileLanguages> LanguagesOf(const QString& file) const;
    void RememberLanguages(const QString& file, const std::optional<FileLanguages>& languages);
    // The spelling dictionary chosen for the file (Enchant's name); none
    // where it has the best one of its target language.
    [[nodiscard]] std::optional<std::string> DictionaryOf(const QString& file) const;
    void RememberDictionary(const QString& file, const std::optional<std::string>& dictionary);
    // The glossary the file is translated with (its path), or none.
    [[nodiscard]] std::optional<QString> GlossaryOf(const QString& file) const;
    void RememberGlossary(const QString& file, const std::optional<QString>& glossary);

private:
    // Puts the file at the head with its entry's values under names replaced
    // by values (a name missing from values goes); an entry left with no
    // value goes.
    void Replace(const QString& file, const QStringList& names, const QVariantMap& values);

    CProfileFileArray m_files{QStringLiteral("Originals of Files"), kMaxFiles};
};

} // namespace kavrin
