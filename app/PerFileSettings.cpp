/*
 * Keeps several independent settings for each string file in one shared map of named values.
 * Reading takes the file's map from m_files and turns unusable values into none; writing goes
 * through Replace, which changes only the names it is given. So the original, the languages, the
 * dictionary and the glossary can be set or cleared in any order without disturbing one another.
 */
#include "PerFileSettings.h"

#include "FormText.h"

namespace kavrin {

namespace {
// These names are the keys in the stored entries, used for both writing and reading. Changing one
// leaves values saved under the old name unread.
const QString kOriginalEntry = QStringLiteral("Original");
const QString kOriginalCodePageEntry = QStringLiteral("Original Code Page");
const QString kSourceLanguageEntry = QStringLiteral("Source Language");
const QString kTargetLanguageEntry = QStringLiteral("Target Language");
const QString kDictionaryEntry = QStringLiteral("Spelling Dictionary");
const QString kGlossaryEntry = QStringLiteral("Glossary");
} // namespace

std::optional<OriginalChoice> CPerFileSettings::OriginalOf(const QString& file) const
{
    const std::optional<QVariantMap> entry = m_files.ForFile(file);
    if (!entry)
        return std::nullopt;
    // A name absent from the entry gives an empty text, so it needs no test of its own.
    const QString path = entry->value(kOriginalEntry).toString();
    const std::optional<CodePage> page =
        CodePage::FromName(entry->value(kOriginalCodePageEntry).toString().toStdString());
    // An entry the profile holds damaged counts as none.
    if (path.isEmpty() || !page)
        return std::nullopt;
    return OriginalChoice{path, *page};
}

// With no original, values stays empty and Replace just removes both names. The page is stored by
// its CodePageName, which CodePage::FromName must be able to read back.
void CPerFileSettings::RememberOriginal(const QString& file, const std::optional<OriginalChoice>& original)
{
    QVariantMap values;
    if (original) {
        values.insert(kOriginalEntry, original->path);
        values.insert(kOriginalCodePageEntry, CodePageName(original->page));
    }
    Replace(file, {kOriginalEntry, kOriginalCodePageEntry}, values);
}

std::optional<FileLanguages> CPerFileSettings::LanguagesOf(const QString& file) const
{
    const std::optional<QVariantMap> entry = m_files.ForFile(file);
    if (!entry)
        return std::nullopt;
    // Tags are checked and normalised on reading, not on saving. One bad tag discards the pair, so
    // a caller never gets half of it.
    const std::optional<std::string> source = NormalLanguageTag(entry->value(kSourceLanguageEntry).toString().toStdString());
    const std::optional<std::string> target = NormalLanguageTag(entry->value(kTargetLanguageEntry).toString().toStdString());
    // An entry the profile holds damaged counts as none: the file has the defaults.
    if (!source || !target)
        return std::nullopt;
    return FileLanguages{*source, *target};
}

void CPerFileSettings::RememberLanguages(const QString& file, const std::optional<FileLanguages>& languages)
{
    QVariantMap values;
    if (languages) {
        values.insert(kSourceLanguageEntry, QString::fromStdString(languages->source));
        values.insert(kTargetLanguageEntry, QString::fromStdString(languages->target));
    }
    Replace(file, {kSourceLanguageEntry, kTargetLanguageEntry}, values);
}

std::optional<std::string> CPerFileSettings::DictionaryOf(const QString& file) const
{
    const std::optional<QVariantMap> entry = m_files.ForFile(file);
    // No entry, no dictionary name and an empty name all end as none.
    const QString name = entry ? entry->value(kDictionaryEntry).toString() : QString();
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

void CPerFileSettings::RememberDictionary(const QString& file, const std::optional<std::string>& dictionary)
{
    QVariantMap values;
    if (dictionary)
        values.insert(kDictionaryEntry, QString::fromStdString(*dictionary));
    Replace(file, {kDictionaryEntry}, values);
}

std::optional<QString> CPerFileSettings::GlossaryOf(const QString& file) const
{
    const std::optional<QVariantMap> entry = m_files.ForFile(file);
    const QString path = entry ? entry->value(kGlossaryEntry).toString() : QString();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// Clearing passes an empty map, which removes the glossary and leaves the file's other settings.
void CPerFileSettings::RememberGlossary(const QString& file, const std::optional<QString>& glossary)
{
    QVariantMap values;
    if (glossary)
        values.insert(kGlossaryEntry, *glossary);
    Replace(file, {kGlossaryEntry}, values);
}

// Works on a copy of the whole entry and stores it back. The names are removed first because
// inserting alone could not clear a value that is no longer set.
void CPerFileSettings::Replace(const QString& file, const QStringList& names, const QVariantMap& values)
{
    QVariantMap entry = m_files.ForFile(file).value_or(QVariantMap());
    for (const QString& name : names)
        entry.remove(name);
    entry.insert(values);
    // An entry with nothing left is dropped rather than kept empty. Clearing the original of a
    // file that also has a glossary stores the glossary alone; if the original and its page were
    // all it had, the file is forgotten.
    if (entry.isEmpty())
        m_files.Forget(file);
    else
        m_files.Remember(file, entry);
}

} // namespace kavrin
