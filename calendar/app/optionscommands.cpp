// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's options menu and its settings: week numbers, the day lines, the holidays by law,
// the name calendar and the interface language, the colours; reading and writing zorvanik.ini.
#include "calendar/app/mainwindow.h"

#include "calendar/app/captions.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/colours/frmfarby.h"
#include "calendar/sky/biorytmy.h"
#include "desktop/greeterentry.h"
#include "platform/application.h"
#include "platform/placement.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

void TfrmMain::connectOptionsCommands()
{
    onCommand(MenuItem::mnuMoznostiCislovatTyzdne, &TfrmMain::mnuMoznostiCislovatTyzdneClick);
    onCommand(MenuItem::mnuMoznostiVypisatDnesnyDen, &TfrmMain::mnuMoznostiVypisatDnesnyDenClick);
    onCommand(MenuItem::mnuMoznostiZakruzkovatDnesnyDen, &TfrmMain::mnuMoznostiZakruzkovatDnesnyDenClick);
    onCommand(MenuItem::mnuMoznostiSviatkyPodlaZakona, &TfrmMain::mnuMoznostiSviatkyPodlaZakonaClick);
    onCommand(MenuItem::mnuMoznostiCeskeMena, &TfrmMain::mnuMoznostiCeskeMenaClick);
    onCommand(MenuItem::mnuMoznostiSlovenskeMena, &TfrmMain::mnuMoznostiSlovenskeMenaClick);
    onCommand(MenuItem::mnuMoznostiSlovenskaVP, &TfrmMain::mnuMoznostiSlovenskaVPClick);
    onCommand(MenuItem::mnuMoznostiCeskaVP, &TfrmMain::mnuMoznostiCeskaVPClick);
    onCommand(MenuItem::mnuSuborFarby, &TfrmMain::mnuSuborFarbyClick);
}

void TfrmMain::mnuMoznostiCislovatTyzdneClick()
{
    setWeekNumbers(!m_calendar.weekNumbers);
    m_menu->action(MenuItem::mnuMoznostiCislovatTyzdne)->setChecked(m_calendar.weekNumbers);
    fitToContent();
    SaveSettings();
}

void TfrmMain::mnuMoznostiVypisatDnesnyDenClick()
{
    setTodayLine(!m_calendar.todayLine);
    m_menu->action(MenuItem::mnuMoznostiVypisatDnesnyDen)->setChecked(m_calendar.todayLine);
    fitToContent();
    SaveSettings();
}

void TfrmMain::mnuMoznostiZakruzkovatDnesnyDenClick()
{
    setTodayCircle(!m_calendar.todayCircle);
    m_menu->action(MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->setChecked(m_calendar.todayCircle);
    SaveSettings();
}

void TfrmMain::mnuMoznostiSviatkyPodlaZakonaClick()
{
    // The check mark follows the click; the key is written at once, and only this key.
    const bool on = m_menu->action(MenuItem::mnuMoznostiSviatkyPodlaZakona)->isChecked();
    m_holidayRules = on ? holidaylaw::RuleSet::Law : holidaylaw::RuleSet::Library;
    refreshStatusText();
    m_settings.saveLawHolidays(on);
}

void TfrmMain::mnuMoznostiCeskeMenaClick()
{
    setNameCalendar(NameCalendar::Czech);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::mnuMoznostiSlovenskeMenaClick()
{
    setNameCalendar(NameCalendar::Slovak);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::mnuMoznostiSlovenskaVPClick()
{
    setLanguage(Language::Slovak);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::mnuMoznostiCeskaVPClick()
{
    setLanguage(Language::Czech);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::setNameCalendar(NameCalendar calendar)
{
    m_nameCalendar = calendar;
    m_menu
        ->action(calendar == NameCalendar::Slovak ? MenuItem::mnuMoznostiSlovenskeMena
                                                  : MenuItem::mnuMoznostiCeskeMena)
        ->setChecked(true);
    const QString mark = core::nameCalendarMark(calendar);
    sbMainPanel0->setText(mark);
    sbMainPanel0->setAccessibleName(mark);
    emit nameCalendarMarkChanged(mark);
}

void TfrmMain::mnuSuborFarbyClick()
{
    if (!m_farby)
        m_farby = new TfrmFarby(this);
    const auto chosen = m_farby->run({m_calendar.colours, m_listColours}, m_language == Language::Slovak);
    if (!chosen)
        return;
    setMonthColours(chosen->month);
    m_listColours = chosen->list;
    SaveSettings();
}

void TfrmMain::LoadSettings()
{
    const core::Settings& s = m_settings.load();

    setWeekNumbers(s.cislovatTyzdne);
    m_menu->action(MenuItem::mnuMoznostiCislovatTyzdne)->setChecked(s.cislovatTyzdne);
    setTodayLine(s.vypisatDnesnyDen);
    m_menu->action(MenuItem::mnuMoznostiVypisatDnesnyDen)->setChecked(s.vypisatDnesnyDen);
    setTodayCircle(s.zakruzkovatDnesnyDen);
    m_menu->action(MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->setChecked(s.zakruzkovatDnesnyDen);
    m_menu->action(MenuItem::mnuMoznostiSviatkyPodlaZakona)->setChecked(s.sviatkyPodlaZakona);
    m_holidayRules = s.sviatkyPodlaZakona ? holidaylaw::RuleSet::Law : holidaylaw::RuleSet::Library;

    setNameCalendar(s.slovencina ? NameCalendar::Slovak : NameCalendar::Czech);
    setLanguage(s.pSlovencina ? Language::Slovak : Language::Czech);
    // A greeter entry that the desktop's settings removed or switched off counts as off.
    m_menu->action(MenuItem::mnuSluzbyPriSpusteni)->setChecked(greeterentry::IsOn(s.link));
    // The stored place is taken at the first activation and whenever it is new to this window (another
    // instance closed at another place since); otherwise the window stays where the user has moved it
    // since it last took or wrote that place.
    if (const QPoint stored(s.left, s.top); stored != m_placeTaken) {
        m_placeTaken = stored;
        placeFrame(s);
    }
    setStatusPeriod(s.sekundy);

    setMonthColours(s.monthColours());
    m_listColours = s.listColours();
}

core::Settings TfrmMain::currentSettings() const
{
    core::Settings s = m_settings.current();
    s.cislovatTyzdne = m_menu->action(MenuItem::mnuMoznostiCislovatTyzdne)->isChecked();
    s.vypisatDnesnyDen = m_menu->action(MenuItem::mnuMoznostiVypisatDnesnyDen)->isChecked();
    s.zakruzkovatDnesnyDen = m_menu->action(MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->isChecked();
    s.slovencina = m_nameCalendar == NameCalendar::Slovak;
    s.pSlovencina = m_language == Language::Slovak;
    // The greeter's start-up entry is made and removed by its own command; its path is kept as read.
    // Where the window system cannot tell the place (Wayland reports a made-up one), the stored place
    // stays as read, so that an X11 session finds it again.
    if (placement::windowsCanBePlaced()) {
        s.left = pos().x();
        s.top = pos().y();
    }
    s.setMonthColours(m_calendar.colours);
    s.setListColours(m_listColours);
    s.formType = m_largeMode;
    // The chart's check boxes once it has been open; until then as read.
    if (m_biorytmy) {
        const auto checks = m_biorytmy->checks();
        s.fyz = checks[biorhythm::Physical];
        s.psy = checks[biorhythm::Psychical];
        s.dus = checks[biorhythm::Mental];
    }
    if (m_largeViewPlace.isValid()) {
        if (placement::windowsCanBePlaced()) {
            s.bigLeft = m_largeViewPlace.x();
            s.bigTop = m_largeViewPlace.y();
        }
        s.bigWidth = m_largeViewPlace.width();
        s.bigHeight = m_largeViewPlace.height();
    }
    return s;
}

void TfrmMain::SaveSettings()
{
    const core::Settings s = currentSettings();
    m_settings.save(s);
    m_placeTaken = QPoint(s.left, s.top);
}

void TfrmMain::setLanguage(Language language)
{
    // Every activation applies the settings again (the first one right after the constructor): the
    // language shown already is not written over the whole window once more.
    if (m_languageApplied && language == m_language)
        return;
    m_languageApplied = true;
    m_language = language;
    if (language == Language::Slovak)
        PSlovencina();
    else
        PCestina();
    m_menu
        ->action(language == Language::Slovak ? MenuItem::mnuMoznostiSlovenskaVP
                                              : MenuItem::mnuMoznostiCeskaVP)
        ->setChecked(true);
    applyWindowTexts();
}

void TfrmMain::PSlovencina()
{
    m_menu->applyCaptions(Language::Slovak);
}

void TfrmMain::PCestina()
{
    m_menu->applyCaptions(Language::Czech);
}

void TfrmMain::applyWindowTexts()
{
    for (QToolButton* b : tbMain->findChildren<QToolButton*>()) {
        const QString text = core::toolButtonText(m_language, b->objectName().toLatin1().constData());
        if (text.isEmpty())
            continue;
        b->setToolTip(text);
        b->setAccessibleName(text);
    }
    const bool sk = m_language == Language::Slovak;
    Application::setToolkitLanguage(sk ? QStringLiteral("sk") : QStringLiteral("cs"));
    // Month and weekday names of the calendar in the interface language.
    m_calendar.locale =
        sk ? QLocale(QLocale::Slovak, QLocale::Slovakia) : QLocale(QLocale::Czech, QLocale::CzechRepublic);
    if (mcMain)
        mcMain->setLocale(m_calendar.locale);
    using core::WindowText;
    tbMain->setAccessibleName(core::windowText(m_language, WindowText::CalendarMoves));
    m_calendar.accessibleName = core::windowText(m_language, WindowText::Calendar);
    if (mcMain)
        mcMain->setAccessibleName(m_calendar.accessibleName);
    sbMain->setAccessibleName(core::windowText(m_language, WindowText::StatusBar));
    sbMainPanel0->setToolTip(core::windowText(m_language, WindowText::NameCalendarTip));
    m_menu->popupMenu()->setAccessibleName(core::windowText(m_language, WindowText::GoToMenu));
    if (sbMainPanel1->accessibleName().isEmpty())
        sbMainPanel1->setAccessibleName(sbMain->accessibleName());
    fitToContent();
}
