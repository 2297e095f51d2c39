/*
 * Turns an original and its code page into two values of a file's entry in the profile, and back
 * again. Other values in the same entry are left as they are.
 */
#include "PerFileSettings.h"

#include "FormText.h"

namespace kavrin {

namespace {
const QString kOriginalEntry = QStringLiteral("Original");
const QString kOriginalCodePageEntry = QStringLiteral("Original Code Page");
} // namespace

std::optional<OriginalChoice> CPerFileSettings::OriginalOf(const QString& file) const
{
    const std::optional<QVariantMap> entry = m_files.ForFile(file);
    if (!entry)
        return std::nullopt;
    // A missing value reads as an empty string, so an entry holding other settings alone gives no
    // original.
    const QString path = entry->value(kOriginalEntry).toString();
    const std::optional<CodePage> page =
        CodePage::FromName(entry->value(kOriginalCodePageEntry).toString().toStdString());
    // An entry the profile holds damaged counts as none.
    if (path.isEmpty() || !page)
        return std::nullopt;
    return OriginalChoice{path, *page};
}

void CPerFileSettings::RememberOriginal(const QString& file, const std::optional<OriginalChoice>& original)
{
    // Starts from the existing entry, since Remember gets the whole map.
    QVariantMap values = m_files.ForFile(file).value_or(QVariantMap());
    values.remove(kOriginalEntry);
    values.remove(kOriginalCodePageEntry);
    if (original) {
        values.insert(kOriginalEntry, original->path);
        values.insert(kOriginalCodePageEntry, CodePageName(original->page));
    }
    // With nothing left, the entry is dropped instead of taking up one of the kMaxFiles places.
    if (values.isEmpty())
        m_files.Forget(file);
    else
        m_files.Remember(file, values);
}

} // namespace kavrin
