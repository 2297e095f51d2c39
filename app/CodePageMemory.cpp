/*
 * Translates between code pages and the names the profile stores for them. The entries per file go
 * through m_files, while the page for new files has a key of its own. A stored name that
 * CodePage::FromName does not accept counts as no choice.
 */
#include "CodePageMemory.h"

#include "FormText.h"
#include "Profile.h"

#include <QSettings>

namespace kavrin {

namespace {
const QString kCodePageEntry = QStringLiteral("Code Page");
const QString kForNewFilesKey = QStringLiteral("Settings/Code Page for New Files");

std::optional<CodePage> CodePageNamed(const QVariant& value)
{
    return CodePage::FromName(value.toString().toStdString());
}
} // namespace

std::optional<CodePage> CCodePageMemory::ForFile(const QString& path) const
{
    // An entry the profile holds damaged counts as none.
    if (const std::optional<QVariantMap> entry = m_files.ForFile(path))
        return CodePageNamed(entry->value(kCodePageEntry));
    return std::nullopt;
}

void CCodePageMemory::Remember(const QString& path, CodePage page)
{
    m_files.Remember(path, {{kCodePageEntry, CodePageName(page)}});
}

CodePage CCodePageMemory::ForNewFiles() const
{
    return CodePageNamed(OpenProfile()->value(kForNewFilesKey)).value_or(CodePage::Windows1252());
}

void CCodePageMemory::SetForNewFiles(CodePage page)
{
    auto profile = OpenProfile();
    profile->setValue(kForNewFilesKey, CodePageName(page));
    // Writes the change out at once instead of leaving it to a later moment.
    profile->sync();
}

} // namespace kavrin
