// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the reminder's three windows in Slovak, Czech and English (LoadSKLanguage,
// LoadCZLanguage, LoadENLanguage put one language's set into the windows), the texts that stay the same
// in every language, and the few texts built from them. No widgets: the windows only show these.
#include "reminder/alerts/texts.h"

#include <QString>
#include <QStringList>

class TrsFileVersion;

namespace reminder
{

struct Captions {
    // The locale of the editor's date picker and its calendar (month and day names): "sk_SK", ...
    QString localeName;

    // Main window.
    QString btnPridat, btnOdobrat, btnUpravit, btnZacat;
    QString gbUpozornenia;
    QString columnDay, columnTime, columnMessage;
    QString chkPCStart;
    QString pmiSlovencina, pmiCestina, pmiAnglictina;
    QString addTitle, modifyTitle; // the editor's caption
    QString noSelection;           // warning when no row is selected

    // Editor.
    QString gbDate, gbTime, gbMsg;
    QString radGroup, radWeek, radMonth, radFirstLast, radEvenOdd, radDate;
    QString radPCStart, radMinute, radHalfDay, radTime;
    // In the order the record stores as positions: cbGroup every day, working days, weekend; cbWeek
    // Monday to Sunday; cbMonth 1..31; cbFirstLast first, last; cbEvenOdd even, odd; cbMinute 5..60.
    QStringList cbGroup, cbWeek, cbMonth, cbFirstLast, cbEvenOdd, cbMinute;

    // Pop-up.
    QString popupCaption, btnPokracovat;
    QString messageWord, ofWord; // "Správa ", "z"

    // Our own texts: the tooltips and accessible names of the five caption buttons, and the messages when
    // the start-up entry could not be written or deleted (the system's reason follows on the next line).
    QString tipClose, tipMinimise, tipTray, tipLanguage, tipHelp;
    QString startupEntryNotWritten, startupEntryNotDeleted;
    // The check item of the list's and the tray's menus that sends each alert also as a desktop
    // notification, and the notification's button that brings up the pop-up.
    QString pmiOznamenia, notificationAction;
};

// The set of a language; a value outside the three gives the Slovak set.
const Captions& CaptionsOf(Language language);

// Texts that are the same in every language.
inline constexpr char16_t kWindowCaption[] = u"Reminder"; // the main window and the tray icon's hint
inline constexpr char16_t kTrayMainWindow[] = u"Hlavné okno";
inline constexpr char16_t kTrayAddAlert[] = u"Pridať udalosť";
inline constexpr char16_t kTrayQuit[] = u"Koniec";
inline constexpr char16_t kEditorOK[] = u"&OK";
inline constexpr char16_t kEditorCancel[] = u"&Storno";
inline constexpr char16_t kPrevious[] = u"<<";
inline constexpr char16_t kNext[] = u">>";
inline constexpr char16_t kPlaceholderMessage[] = u"<text upozornenia>";

// A second start that finds the data held by a running reminder it cannot reach (another session, a
// runtime folder of its own): %1 is the lock file.
inline constexpr Texts kAnotherReminderRuns{
    u"Reminder už beží (drží súbor %1), no jeho okno sa odtiaľto nepodarilo zobraziť. Druhý sa nespustí, aby "
    u"si navzájom neprepísali upozornenia.",
    u"Reminder už běží (drží soubor %1), ale jeho okno se odsud nepodařilo zobrazit. Druhý se nespustí, aby "
    u"si navzájem nepřepsaly upozornění.",
    u"Reminder is already running (it holds %1), but its window could not be shown from here. A second one "
    u"does not start, so that the two do not overwrite each other's alerts."};

// The help button when the help page is not where the installation puts it.
inline constexpr Texts kHelpNotOpened{u"Pomocníka sa nepodarilo otvoriť.", u"Nápovědu se nepodařilo otevřít.",
                                      u"The help could not be opened."};

// The language at start from the settings file: Slovak when Moznosti/PSlovencina is 1 (also when the
// file or the key is missing), else Czech; never English. The file is only read.
Language StartLanguage(const QString& settingsFile);

// The pop-up's group caption for message `current` (0-based) of `count`: "Správa (2 z 3):".
QString PositionText(const Captions& captions, int current, int count);

// The version message of the double click on the bottom panel: "Verzia 1.0.1 build 49", in every
// language; "Verzia  build 0" for a program without a version record.
QString VersionMessage(const TrsFileVersion& version);

} // namespace reminder
