/*
 * Holds the recent files in memory and mirrors them in a profile array. ReadList fills the list
 * from the profile; Add and Remove change it and write the whole array back at once.
 */
#include "RecentFileList.h"

#include "Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kavrin {

namespace {
const QString kSection = QStringLiteral("Recent File List");
const QString kEntry = QStringLiteral("File");

// Links are not resolved here, so a link and its target are separate entries. The file need not
// exist.
QString Canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
} // namespace

CRecentFileList::CRecentFileList(int maxSize) : m_maxSize(maxSize) {}

void CRecentFileList::ReadList()
{
    m_files.clear();
    auto profile = OpenProfile();
    const int count = profile->beginReadArray(kSection);
    for (int i = 0; i < count && m_files.size() < m_maxSize; ++i) {
        profile->setArrayIndex(i);
        const QString path = profile->value(kEntry).toString();
        if (!path.isEmpty() && !m_files.contains(path))
            m_files.append(path);
    }
    profile->endArray();
}

void CRecentFileList::WriteList() const
{
    auto profile = OpenProfile();
    // Clears old slots, which would otherwise remain after the list gets shorter.
    profile->remove(kSection);
    profile->beginWriteArray(kSection, static_cast<int>(m_files.size()));
    for (int i = 0; i < m_files.size(); ++i) {
        profile->setArrayIndex(i);
        profile->setValue(kEntry, m_files.at(i));
    }
    profile->endArray();
    profile->sync();
}

void CRecentFileList::Add(const QString& path)
{
    const QString file = Canonical(path);
    // Already the most recent: the list stays as the profile holds it, and
    // opening the last file again (every start with it) writes nothing.
    if (!m_files.isEmpty() && m_files.first() == file)
        return;
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > m_maxSize)
        m_files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_files.removeAt(index);
    WriteList();
}

QString CRecentFileList::MenuText(int index) const
{
    // The index must be valid here; unlike Remove, this does not check it.
    QString shown = QDir::toNativeSeparators(m_files.at(index));
    const QString home = QDir::homePath();
    // The separator is part of the comparison: with a home of /home/user, /home/user/a.str becomes
    // ~/a.str, while /home/user2/a.str stays whole.
    if (!home.isEmpty() && home != QStringLiteral("/") && shown.startsWith(home + QDir::separator()))
        shown = QStringLiteral("~") + shown.mid(home.size());
    // A single "&" in menu text marks the shortcut key, so those in the path are doubled before
    // the entry number's own is added.
    shown.replace(u'&', QStringLiteral("&&"));
    // The path goes in last, so a "%1" in a file name is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

} // namespace kavrin
