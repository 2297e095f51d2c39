#include "CodePageMemory.h"

#include "FormText.h"
#include "Profile.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace kavrin {

namespace {
const QString kFilesSection = QStringLiteral("Code Pages of Files");
const QString kPathEntry = QStringLiteral("File");
const QString kCodePageEntry = QStringLiteral("Code Page");
const QString kForNewFilesKey = QStringLiteral("Settings/Code Page for New Files");

std::optional<CodePage> CodePageNamed(const QVariant& value)
{
    return CodePage::FromName(value.toString().toStdString());
}
} // namespace

QString CCodePageMemory::CanonicalPath(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

std::vector<CCodePageMemory::Entry> CCodePageMemory::ReadEntries()
{
    std::vector<Entry> entries;
    auto profile = OpenProfile();
    const int count = profile->beginReadArray(kFilesSection);
    for (int i = 0; i < count && entries.size() < static_cast<std::size_t>(kMaxFiles); ++i) {
        profile->setArrayIndex(i);
        const QString path = profile->value(kPathEntry).toString();
        const std::optional<CodePage> page = CodePageNamed(profile->value(kCodePageEntry));
        // An entry the profile holds damaged is passed over.
        if (!path.isEmpty() && page)
            entries.push_back({path, *page});
    }
    profile->endArray();
    return entries;
}

void CCodePageMemory::WriteEntries(const std::vector<Entry>& entries)
{
    auto profile = OpenProfile();
    profile->remove(kFilesSection);
    profile->beginWriteArray(kFilesSection, static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        profile->setArrayIndex(static_cast<int>(i));
        profile->setValue(kPathEntry, entries[i].path);
        profile->setValue(kCodePageEntry, CodePageName(entries[i].page));
    }
    profile->endArray();
    profile->sync();
}

std::optional<CodePage> CCodePageMemory::ForFile(const QString& path) const
{
    const QString canonical = CanonicalPath(path);
    for (const Entry& entry : ReadEntries())
        if (entry.path == canonical)
            return entry.page;
    return std::nullopt;
}

void CCodePageMemory::Remember(const QString& path, CodePage page)
{
    const QString canonical = CanonicalPath(path);
    std::vector<Entry> entries = ReadEntries();
    // Already at the head with that code page: nothing to write.
    if (!entries.empty() && entries.front().path == canonical && entries.front().page == page)
        return;
    std::erase_if(entries, [&](const Entry& entry) { return entry.path == canonical; });
    entries.insert(entries.begin(), {canonical, page});
    if (entries.size() > static_cast<std::size_t>(kMaxFiles))
        entries.resize(kMaxFiles);
    WriteEntries(entries);
}

CodePage CCodePageMemory::ForNewFiles() const
{
    return CodePageNamed(OpenProfile()->value(kForNewFilesKey)).value_or(CodePage::Windows1252());
}

void CCodePageMemory::SetForNewFiles(CodePage page)
{
    auto profile = OpenProfile();
    profile->setValue(kForNewFilesKey, CodePageName(page));
    profile->sync();
}

} // namespace kavrin
