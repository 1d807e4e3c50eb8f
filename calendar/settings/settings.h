// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zorvanik.ini of the calendar program: the keys with their types and defaults in one table, and the
// store that alone reads and writes the file. Every key other programs share keeps the name and
// encoding they expect: booleans "1"/"0" (read as integers, any value other than 0 is true), integers
// and colours in signed decimal (a system colour 0x800000nn is negative).
//
// A window never opens the file or spells a key. It asks the store and tells it:
//     const core::Settings& s = store.load();   // at an activation: the file as it is now
//     core::Settings s = store.current();       // in between: what was read or written last
//     s.cislovatTyzdne = true; store.save(s);   // at once when the user changes a setting
// A new key: a member of Settings and a row of the table in settings.cpp (with its default).
#include "calendar/settings/calendarcolours.h"
#include "platform/colours.h"
#include "platform/ioerror.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>

class IniFile;

namespace core
{

// A colour in the stored encoding: 0x00BBGGRR, or 0x800000nn for system colour nn.
using StoredColour = colours::Stored;
using colours::systemColour;

struct Settings {
    // Moznosti
    bool cislovatTyzdne;       // week numbers in the month calendar
    bool vypisatDnesnyDen;     // today line under the month calendar
    bool zakruzkovatDnesnyDen; // circle around today
    bool fyz, psy, dus;        // biorhythm chart curves
    bool slovencina;           // name calendar: Slovak (false: Czech)
    bool pSlovencina;          // interface language: Slovak (false: Czech)
    bool sviatkyPodlaZakona;   // working days by the law of each year (false: the library's tables)
    // Meniny
    QString link; // start-up entry of the greeter; empty when the greeter does not start
    // Program
    int left, top;
    // Stavovy (written by the status-line dialog, not by the settings save)
    int sekundy;        // status-line period in seconds
    bool stavovyMeniny; // show the informations in the greeter too
    // Colors: the month calendar's five, then the large view list's five
    StoredColour back, text, titleBack, titleText, trailingText;
    StoredColour evenBack, oddBack, evenText, oddText, holidayText;
    // Design
    bool formType; // start in the large view
    int bigLeft, bigTop, bigWidth, bigHeight;

    // The two colour sets as their structs.
    tools::MonthColours monthColours() const { return {back, text, titleBack, titleText, trailingText}; }
    tools::ListColours listColours() const { return {evenBack, oddBack, evenText, oddText, holidayText}; }
    void setMonthColours(const tools::MonthColours& c)
    {
        back = c.back;
        text = c.text;
        titleBack = c.titleBack;
        titleText = c.titleText;
        trailingText = c.trailingText;
    }
    void setListColours(const tools::ListColours& c)
    {
        evenBack = c.evenBack;
        oddBack = c.oddBack;
        evenText = c.evenText;
        oddText = c.oddText;
        holidayText = c.holidayText;
    }

    bool operator==(const Settings&) const = default;
};

// One row of the table. The default of a boolean is 0 or 1.
struct SettingKey {
    using Field = std::variant<bool Settings::*, int Settings::*, QString Settings::*>;
    const char* section;
    const char* key;
    Field field;
    int defaultValue;
    // True for the keys the settings save writes when a main window closes; the Stavovy keys belong
    // to the status-line dialog, and Moznosti/SviatkyPodlaZakona to its menu item, which write them at
    // once.
    bool savedOnClose;
};

std::span<const SettingKey> settingKeys();

// Every key at its default (the program's state without a settings file).
Settings defaultSettings();

// Reads every key of the table; a missing key or a value that is not a number gives the default.
Settings readSettings(const IniFile& file);

// Writes the keys saved on close (every section but Stavovy) into the file in memory; other sections
// and keys stay as they are. The caller saves the file.
void writeSettings(IniFile& file, const Settings& settings);

// Writes the one key of that field (for a program that owns a single key, as the greeter Meniny/Link);
// the file's other keys stay as they are.
void writeSetting(IniFile& file, const Settings& settings, SettingKey::Field field);

// Writes the two Stavovy keys of the status-line dialog.
void writeStatusLineSettings(IniFile& file, int seconds, bool showInGreeter);

// The one owner of the settings file while the program runs; the main window makes it and lends it to
// the windows that read or write settings (the large view, the status-line dialog).
class SettingsStore
{
public:
    explicit SettingsStore(QString path);

    const QString& path() const { return m_path; }

    // Reads the file again and gives every key of the table; a missing file, key or number gives the
    // default. A file that exists but cannot be read gives the defaults too, and loadFailure() says why.
    const Settings& load();
    // What load() read or save() wrote last (the defaults before the first load).
    const Settings& current() const { return m_current; }
    // Why the last load could not read the file; nothing when it was read or did not exist.
    const std::optional<IoError>& loadFailure() const { return m_loadFailure; }

    // Writes the keys a main window saves (every section but Stavovy) from the settings; other sections,
    // keys and lines of the file stay as they are. Throws IoError; current() is then unchanged.
    void save(const Settings& settings);
    // Writes the two Stavovy keys of the status-line dialog. Throws IoError.
    void saveStatusLine(int seconds, bool showInGreeter);
    // Writes only Meniny/Link, the greeter's start-up entry (the menu's toggle and the greeter itself).
    // Throws IoError.
    void saveLink(const QString& link);
    // Writes only Moznosti/SviatkyPodlaZakona (its menu item, at once). Throws IoError.
    void saveLawHolidays(bool on);

private:
    // Writes one key from the file's settings as changed by `change`; the rest of the file stays.
    void saveOneKey(const std::function<void(Settings&)>& change, SettingKey::Field field);

    QString m_path;
    Settings m_current;
    std::optional<IoError> m_loadFailure;
};

} // namespace core
