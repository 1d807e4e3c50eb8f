// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/syncloader.h"

#include "calendar/sync/syncsettings.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/privatelibrary.h"

#include <QAction>
#include <QTimer>
#include <cstdio>

SyncLoader::SyncLoader(QAction* setUp, calsync::SyncPlaceSetup setup, const char* library, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)), m_library(library)
{
    connect(setUp, &QAction::triggered, this, &SyncLoader::setUpClicked);
    if (calsync::readSyncSettings(IniFile(m_setup.settingsFile)).active() && !load()) {
        // Said once the window is up, over it.
        QTimer::singleShot(0, this, [this] { Application::showError(m_failure, m_setup.window); });
    }
}

SyncLoader::~SyncLoader() = default;

void SyncLoader::changed()
{
    if (m_place)
        m_place->changed();
}

void SyncLoader::showIn(QStatusBar* bar)
{
    if (m_place)
        m_place->showIn(bar);
    else
        m_setup.bars.append(bar);
}

// The library stays loaded for the rest of the run (its code is behind every object it made).
bool SyncLoader::load()
{
    std::string error;
    auto* entry = reinterpret_cast<calsync::SyncPlaceEntry>(
        privatelibrary::entry(m_library, calsync::kSyncWindowsEntry, &error));
    if (!entry) {
        m_failure = privatelibrary::failureText(m_setup.slovak(), QString::fromLocal8Bit(error));
        std::fprintf(stderr, "zorvanik: %s\n", m_failure.toLocal8Bit().constData());
        m_failure[0] = m_failure[0].toUpper(); // the box's text is a sentence of its own
        return false;
    }
    m_place.reset(entry(m_setup));
    return true;
}

void SyncLoader::setUpClicked()
{
    if (!m_place && !load()) {
        Application::showError(m_failure, m_setup.window);
        return;
    }
    m_place->setUp();
}
