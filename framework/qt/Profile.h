#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace kavrin {

// The program's settings: for the current user, under the key
// "Local AppWizard-Generated Applications" and the application title.
inline const QString kProfileOrganization = QStringLiteral("Local AppWizard-Generated Applications");
inline const QString kApplicationTitle = QStringLiteral("KavrinStrEdit");

std::unique_ptr<QSettings> OpenProfile();

} // namespace kavrin
