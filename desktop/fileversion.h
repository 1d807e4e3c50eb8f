// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version of a program, read from the version record that its executable file carries.
#include <QString>
#include <cstdint>

class TrsFileVersion
{
public:
    TrsFileVersion() { Clear(); }

    // Empty text, every number 0.
    void Clear();

    // Reads the version record of the file. False, with the object cleared, when the file cannot be
    // read or carries no record; a record of 0.0.0.0 still counts as read.
    bool Load(const QString& fileName);

    QString VersionText; // "Major.Minor.Release"
    uint16_t Major = 0;
    uint16_t Minor = 0;
    uint16_t Release = 0;
    uint16_t Build = 0;
};
