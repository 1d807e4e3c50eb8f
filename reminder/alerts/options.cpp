// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/options.h"

#include "platform/folders.h"
#include "platform/inifile.h"

namespace reminder
{
namespace
{
const QString kSection = QStringLiteral("Moznosti");
const QString kNotifications = QStringLiteral("Oznamenia");
} // namespace

QString OptionsPath() { return folders::settingsDir() + QStringLiteral("/reminder.ini"); }

Options LoadOptions(const QString& path)
{
    const IniFile ini(path);
    Options options;
    options.notifications = ini.readBool(kSection, kNotifications, options.notifications);
    return options;
}

void SaveOptions(const QString& path, const Options& options)
{
    IniFile ini(path);
    ini.writeBool(kSection, kNotifications, options.notifications);
    ini.save();
}

} // namespace reminder
