// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's status-line informations: countdowns to, or counts since, a chosen day, in calendar or in
// working days. The main window rotates them in its status line and the greeter lists them. On disk
// they are inf.dat, a bare sequence of 72-byte records in list order:
//   0  1  EventKind: 0 Easter, 1 Christmas, 2 New Year's Eve, 3 another day
//   1  1  DayKind: 0 all days, 1 working days only
//   2  6  unused (ignored on reading, zeros on writing)
//   8  8  Date, IEEE 754 double, little-endian (days since 30 December 1899; a time of day is ignored)
//  16  1  text length n (0..50)
//  17 50  text in code page 1250, only the first n bytes count
//  67  5  unused
// An empty list is stored as no file at all.
#include "namedays/calendarkinds.h"
#include "platform/records.h"

#include <QList>
#include <QString>
#include <cstdint>

struct TInformaciaRec {
    uint8_t EventKind = 3; // any other byte of a file is kept as it is
    uint8_t DayKind = 0;
    double Date = 0;
    QString Text; // at most 50 code page 1250 characters
    bool operator==(const TInformaciaRec&) const = default;
};

namespace informacie
{
inline constexpr qsizetype kRecordSize = 72;
inline constexpr int kTextCapacity = 50;
// The informations file of the calendar program and the greeter: inf.dat in the user's data folder.
QString FilePath();
} // namespace informacie

class TInformacie
{
public:
    // Empties the list; if the file exists, appends every record in file order. Throws IoError when the
    // file cannot be read or its length is not a multiple of 72; the whole records before the broken
    // tail stay in the list. Such a file is remembered as not read whole: the next save to it first
    // keeps it beside itself ("inf.dat.damaged"), so that nothing the user had is lost.
    void LoadFromFile(const QString& path);
    // Creates or replaces the file with every record in list order (an empty list gives an empty file).
    // The save is atomic: when it fails, the old file stays whole. Throws IoError.
    // Gives where a damaged file was kept before it was replaced (inf.dat.damaged), empty when it was not.
    QString SaveToFile(const QString& path);
    // What the status-line dialog's "&OK" writes: the list, or, when it is empty, no file at all.
    QString SaveOrRemove(const QString& path);

    // Appends a copy of the record, its text in its record form (cut to 50 code page 1250 characters,
    // a character without a code page 1250 form as "?").
    void AddItem(const TInformaciaRec& record);
    // Removes the record at the index, keeping the order of the others; an index outside the list
    // changes nothing.
    void DeleteItem(qsizetype index);

    qsizetype Count() const { return m_items.size(); }
    const QList<TInformaciaRec>& Items() const { return m_items; }
    const TInformaciaRec& Item(qsizetype index) const { return m_items.at(index); }

    // The line of the status-line dialog's list for a record, e.g. "Vianoce : Vianoc - Všetky dni" or
    // "5.3.2025 : výročia - Iba pracovné".
    static QString ItemText(const TInformaciaRec& record, Language language);

private:
    QList<TInformaciaRec> m_items;
    records::RecordFile m_file{informacie::kRecordSize};
};
