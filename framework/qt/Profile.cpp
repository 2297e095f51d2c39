/*
 * Makes a new QSettings object on the user's native settings at each call, owned by the caller.
 */
#include "Profile.h"

#include <QSettings>

namespace kavrin {

std::unique_ptr<QSettings> OpenProfile()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       kProfileOrganization, kApplicationTitle);
}

} // namespace kavrin
