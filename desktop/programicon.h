#pragma once
// The window icon of a program of the suite, by its application id ("sk.zorvanik.Zorvanik",
// "sk.zorvanik.Reminder"): the icon theme's, where the suite is installed, otherwise the PNG sizes the
// program carries (linked with desktop_icon).
#include <QIcon>
#include <QString>

namespace desktop
{

QIcon programIcon(const QString& applicationId);

} // namespace desktop
