// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/settings/settings.h"

#include "calendar/settings/calendarcolours.h"
#include "platform/inifile.h"

#include <array>
#include <string_view>

namespace core
{

namespace
{

using S = Settings;
// The colours' defaults are those of the calendar's and the list's colour sets.
constexpr tools::MonthColours kMonth{};
constexpr tools::ListColours kList{};

// In the order the settings save writes them, so that a new file lists them as the other programs of
// the suite expect: the options, the two languages, the biorhythm curves, the greeter, the window,
// the colours and the large view.
const std::array<SettingKey, 29> kKeys{{
    {"Moznosti", "CislovatTyzdne", &S::cislovatTyzdne, 0, true},
    {"Moznosti", "VypisatDnesnyDen", &S::vypisatDnesnyDen, 1, true},
    {"Moznosti", "ZakruzkovatDnesnyDen", &S::zakruzkovatDnesnyDen, 1, true},
    {"Moznosti", "Slovencina", &S::slovencina, 1, true},
    {"Moznosti", "PSlovencina", &S::pSlovencina, 1, true},
    {"Moznosti", "Fyz", &S::fyz, 1, true},
    {"Moznosti", "Psy", &S::psy, 1, true},
    {"Moznosti", "Dus", &S::dus, 1, true},
    // Written at once by its menu item and never by the save on closing, so that the file of a user who
    // never turned the option on stays as the other programs of the suite know it.
    {"Moznosti", "SviatkyPodlaZakona", &S::sviatkyPodlaZakona, 0, false},
    {"Meniny", "Link", &S::link, 0, true},
    {"Program", "Left", &S::left, 50, true},
    {"Program", "Top", &S::top, 50, true},
    {"Stavovy", "Sekundy", &S::sekundy, 5, false},
    {"Stavovy", "Meniny", &S::stavovyMeniny, 1, false},
    {"Colors", "Back", &S::back, kMonth.back, true},
    {"Colors", "Text", &S::text, kMonth.text, true},
    {"Colors", "TitleBack", &S::titleBack, kMonth.titleBack, true},
    {"Colors", "TitleText", &S::titleText, kMonth.titleText, true},
    {"Colors", "TrailingText", &S::trailingText, kMonth.trailingText, true},
    {"Colors", "EvenBack", &S::evenBack, kList.evenBack, true},
    {"Colors", "OddBack", &S::oddBack, kList.oddBack, true},
    {"Colors", "EvenText", &S::evenText, kList.evenText, true},
    {"Colors", "OddText", &S::oddText, kList.oddText, true},
    {"Colors", "HolidayText", &S::holidayText, kList.holidayText, true},
    {"Design", "FormType", &S::formType, 0, true},
    {"Design", "BigLeft", &S::bigLeft, 50, true},
    {"Design", "BigTop", &S::bigTop, 50, true},
    {"Design", "BigWidth", &S::bigWidth, 600, true},
    {"Design", "BigHeight", &S::bigHeight, 400, true},
}};

template <class... F> struct Overload : F... {
    using F::operator()...;
};

void writeKey(IniFile& file, const SettingKey& k, const Settings& s)
{
    const QString section = QString::fromLatin1(k.section);
    const QString key = QString::fromLatin1(k.key);
    std::visit(Overload{[&](bool S::*m) { file.writeBool(section, key, s.*m); },
                        [&](int S::*m) { file.writeInteger(section, key, s.*m); },
                        [&](QString S::*m) { file.writeString(section, key, s.*m); }},
               k.field);
}

} // namespace

std::span<const SettingKey> settingKeys()
{
    return kKeys;
}

Settings defaultSettings()
{
    Settings s{};
    for (const SettingKey& k : kKeys) {
        std::visit(Overload{[&](bool S::*m) { s.*m = k.defaultValue != 0; },
                            [&](int S::*m) { s.*m = k.defaultValue; },
                            [&](QString S::*m) { s.*m = QString(); }},
                   k.field);
    }
    return s;
}

Settings readSettings(const IniFile& file)
{
    Settings s{};
    for (const SettingKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        std::visit(Overload{[&](bool S::*m) { s.*m = file.readBool(section, key, k.defaultValue != 0); },
                            [&](int S::*m) { s.*m = file.readInteger(section, key, k.defaultValue); },
                            [&](QString S::*m) { s.*m = file.readString(section, key); }},
                   k.field);
    }
    return s;
}

void writeSettings(IniFile& file, const Settings& settings)
{
    for (const SettingKey& k : kKeys) {
        if (k.savedOnClose)
            writeKey(file, k, settings);
    }
}

void writeSetting(IniFile& file, const Settings& settings, SettingKey::Field field)
{
    for (const SettingKey& k : kKeys) {
        if (k.field == field)
            writeKey(file, k, settings);
    }
}

void writeStatusLineSettings(IniFile& file, int seconds, bool showInGreeter)
{
    Settings s{};
    s.sekundy = seconds;
    s.stavovyMeniny = showInGreeter;
    for (const SettingKey& k : kKeys) {
        if (std::string_view(k.section) == "Stavovy")
            writeKey(file, k, s);
    }
}

SettingsStore::SettingsStore(QString path) : m_path(std::move(path)), m_current(defaultSettings()) {}

const Settings& SettingsStore::load()
{
    const IniFile file(m_path);
    m_loadFailure = file.loadFailure();
    m_current = readSettings(file);
    return m_current;
}

void SettingsStore::save(const Settings& settings)
{
    IniFile file(m_path);
    writeSettings(file, settings);
    file.save();
    // The file as written: the keys just saved, and the Stavovy keys as the file holds them.
    m_current = readSettings(file);
}

void SettingsStore::saveStatusLine(int seconds, bool showInGreeter)
{
    IniFile file(m_path);
    writeStatusLineSettings(file, seconds, showInGreeter);
    file.save();
    m_current = readSettings(file);
}

void SettingsStore::saveOneKey(const std::function<void(Settings&)>& change, SettingKey::Field field)
{
    IniFile file(m_path);
    Settings s = readSettings(file);
    change(s);
    writeSetting(file, s, field);
    file.save();
    m_current = s;
}

void SettingsStore::saveLink(const QString& link)
{
    saveOneKey([&](Settings& s) { s.link = link; }, &Settings::link);
}

void SettingsStore::saveLawHolidays(bool on)
{
    saveOneKey([&](Settings& s) { s.sviatkyPodlaZakona = on; }, &Settings::sviatkyPodlaZakona);
}

} // namespace core
