// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands of the sky and the day: the moon phases, the biorhythm chart, the
// sign of a birth date, the selected day's window.
#include "calendar/app/mainwindow.h"

#include "calendar/app/monthcalendar.h"
#include "calendar/day/vybranyden.h"
#include "calendar/dialogs/command.h"
#include "calendar/sky/biorytmy.h"
#include "calendar/sky/denmes.h"
#include "calendar/sky/fazy.h"

void TfrmMain::connectSkyCommands()
{
    onCommand(MenuItem::mnuRozsireneFazy, &TfrmMain::mnuRozsireneFazyClick);
    onCommand(MenuItem::mnuSluzbyKondiciogram, &TfrmMain::mnuSluzbyKondiciogramClick);
    onCommand(MenuItem::mnuIneHladajZnamenie, &TfrmMain::mnuIneHladajZnamenieClick);
    onCommand(MenuItem::mnuRozsireneInfoODni, &TfrmMain::mnuRozsireneInfoODniClick);
}

void TfrmMain::mnuRozsireneFazyClick()
{
    if (!m_fazy) {
        m_fazy = new TfrmFazyMesiaca(m_clock.today(), this);
        m_fazy->setDocumentViewer([this](const QString& sk, const QString& cz) { showDocument(sk, cz); });
    }
    m_fazy->open(m_language == Language::Slovak, m_calendar.colours);
}

void TfrmMain::mnuSluzbyKondiciogramClick()
{
    const bool first = !m_biorytmy;
    if (first) {
        m_biorytmy = new TfrmBiorytmy(m_clock, this);
        m_biorytmy->setDocumentViewer([this](const QString& sk, const QString& cz) { showDocument(sk, cz); });
        m_biorytmy->setErrorSink([this](const std::exception& e) { core::showError(m_biorytmy, m_language, e); });
    }
    // The check boxes come from the settings at the first opening; later openings keep what the user
    // chose (it is written with the settings).
    const core::Settings& s = m_settings.current();
    const TfrmBiorytmy::Checks checks = first ? TfrmBiorytmy::Checks{s.fyz, s.psy, s.dus} : m_biorytmy->checks();
    m_biorytmy->open(m_language == Language::Slovak, m_biorhythmReset, checks, m_calendar.colours);
    m_biorhythmReset = false;
}

void TfrmMain::mnuIneHladajZnamenieClick()
{
    if (!m_denMes)
        m_denMes = new TfrmDenMes(&info(), this);
    m_denMes->open(selectedDate(), m_language == Language::Slovak, m_calendar.colours);
}

void TfrmMain::mnuRozsireneInfoODniClick()
{
    if (!m_vybranyDen)
        m_vybranyDen = new TfrmVybranyDen(this);
    if (const auto day = m_vybranyDen->open(selectedDate(), m_language, m_nameCalendar, m_calendar.colours))
        setSelectedDate(*day);
}
