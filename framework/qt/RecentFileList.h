#pragma once

#include <QString>
#include <QStringList>

namespace kavrin {

// The recent-file list of the File menu, most recent first, kept in the
// profile. It is written back at every change, so a crash loses nothing.
class CRecentFileList {
public:
    static constexpr int kDefaultSize = 4;
    explicit CRecentFileList(int maxSize = kDefaultSize);

    void ReadList();
    void WriteList() const;

    // Puts path at the head; an entry for the same file moves there, and the
    // oldest entry falls off when the list is full.
    void Add(const QString& path);
    void Remove(int index);

    [[nodiscard]] const QStringList& Files() const { return m_files; }
    [[nodiscard]] int Size() const { return static_cast<int>(m_files.size()); }
    // "&1 ~/mods/Kavrin.str": the menu text of entry index.
    [[nodiscard]] QString MenuText(int index) const;

private:
    int m_maxSize;
    QStringList m_files;
};

} // namespace kavrin
