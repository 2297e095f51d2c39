#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace kavrin {

// An array of the profile that keeps something for each file: entries keyed
// by the file's canonical path (under "File"), the most recently used first,
// at most a given number of them. A path is never a settings key, since the
// profile reads a "/" in a key as a group. Each entry's other values are
// kept under their names.
class CProfileFileArray {
public:
    CProfileFileArray(QString section, int maxEntries);

    // The file's path as the array knows it: with every link resolved, so
    // that the same file is one entry by whichever name it was opened.
    [[nodiscard]] static QString CanonicalPath(const QString& path);

    // The values kept for the file, or none for a file not in the array.
    [[nodiscard]] std::optional<QVariantMap> ForFile(const QString& path) const;
    // Puts the file at the head with values (in place of those it had); the
    // oldest entry goes when the array is full.
    void Remember(const QString& path, const QVariantMap& values);
    void Forget(const QString& path);

private:
    struct Entry {
        QString path;
        QVariantMap values;
    };
    [[nodiscard]] std::vector<Entry> ReadEntries() const;
    void WriteEntries(const std::vector<Entry>& entries) const;

    QString m_section;
    int m_nMaxEntries;
};

} // namespace kavrin
