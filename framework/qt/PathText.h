#pragma once

#include <QString>

#include <filesystem>

namespace kavrin {

// A file name between the window side's strings and the core's paths.
inline std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }
inline QString FromPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

} // namespace kavrin
