/*
 * Keeps a short list of files with named values in the profile, newest first. The object holds
 * just the section name and the limit: each lookup or change reads the array afresh, and a change
 * writes the whole array back. Paths pass through CanonicalPath before they are compared or
 * stored, so the comparisons can be plain string equality.
 */
#include "ProfileFileArray.h"

#include "Profile.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace kavrin {

namespace {
const QString kPathEntry = QStringLiteral("File");
} // namespace

CProfileFileArray::CProfileFileArray(QString section, int maxEntries)
    : m_section(std::move(section)), m_nMaxEntries(maxEntries)
{
}

QString CProfileFileArray::CanonicalPath(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; the absolute path then serves as
    // its key.
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

std::vector<CProfileFileArray::Entry> CProfileFileArray::ReadEntries() const
{
    std::vector<Entry> entries;
    auto profile = OpenProfile();
    const int count = profile->beginReadArray(m_section);
    // The limit counts entries kept, not slots read, so a slot without a path takes no place from
    // a later one.
    for (int i = 0; i < count && entries.size() < static_cast<std::size_t>(m_nMaxEntries); ++i) {
        profile->setArrayIndex(i);
        Entry entry;
        entry.path = profile->value(kPathEntry).toString();
        for (const QString& key : profile->childKeys())
            if (key != kPathEntry)
                entry.values.insert(key, profile->value(key));
        // An entry the profile holds without its file is passed over.
        if (!entry.path.isEmpty())
            entries.push_back(std::move(entry));
    }
    profile->endArray();
    return entries;
}

void CProfileFileArray::WriteEntries(const std::vector<Entry>& entries) const
{
    auto profile = OpenProfile();
    // Without this, values an entry no longer has, and slots past the end of a shorter array,
    // would stay in the profile.
    profile->remove(m_section);
    profile->beginWriteArray(m_section, static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        profile->setArrayIndex(static_cast<int>(i));
        // The path and the values share one group, so no value may be named "File".
        profile->setValue(kPathEntry, entries[i].path);
        for (auto value = entries[i].values.cbegin(); value != entries[i].values.cend(); ++value)
            profile->setValue(value.key(), value.value());
    }
    profile->endArray();
    profile->sync();
}

std::optional<QVariantMap> CProfileFileArray::ForFile(const QString& path) const
{
    const QString canonical = CanonicalPath(path);
    for (const Entry& entry : ReadEntries())
        if (entry.path == canonical)
            return entry.values;
    return std::nullopt;
}

void CProfileFileArray::Remember(const QString& path, const QVariantMap& values)
{
    const QString canonical = CanonicalPath(path);
    std::vector<Entry> entries = ReadEntries();
    // Already at the head with those values: nothing to write.
    if (!entries.empty() && entries.front().path == canonical && entries.front().values == values)
        return;
    // Removing first keeps one entry for each path, and trimming last drops the oldest. With a
    // limit of 3 and A, B, C stored, remembering B gives B, A, C, and remembering D instead gives
    // D, A, B.
    std::erase_if(entries, [&](const Entry& entry) { return entry.path == canonical; });
    entries.insert(entries.begin(), {canonical, values});
    if (entries.size() > static_cast<std::size_t>(m_nMaxEntries))
        entries.resize(static_cast<std::size_t>(m_nMaxEntries));
    WriteEntries(entries);
}

void CProfileFileArray::Forget(const QString& path)
{
    const QString canonical = CanonicalPath(path);
    std::vector<Entry> entries = ReadEntries();
    // The profile is written only when an entry was really removed.
    if (std::erase_if(entries, [&](const Entry& entry) { return entry.path == canonical; }) > 0)
        WriteEntries(entries);
}

} // namespace kavrin
