// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the large view's day list: one row a day of the shown month, with what the row shows
// (weekday, date, the day's names, the note symbol) and how (background and text colour, bold for
// Saturdays and Sundays, the holiday colour), read by the list's delegate and by tests through the
// model's roles. The notes come from the store; nothing here draws.
#include "calendar/settings/calendarcolours.h"
#include "namedays/calendarkinds.h"

#include <QAbstractListModel>
#include <QDate>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QVector>

class Poznamky;

namespace notes
{

// The symbol in front of a day: which of its two notes exist.
enum class NoteSymbol { None, Private, Business, Both };

struct DayRow {
    QDate day;
    QString weekday;      // in the interface language, Monday first
    QString date;         // d.M.yyyy
    QString names;        // the day's names in the chosen name-day calendar, at most 255 characters
    QString privateNote;  // empty when there is none
    QString businessNote; // empty when there is none
    bool weekend = false; // Saturday or Sunday: bold
    bool holiday = false; // a holiday of the chosen calendar: the holiday colour
    NoteSymbol symbol() const;
};

// What the note symbol stands for, in words of the interface language ("súkromná poznámka", ...; ""
// for none): what a screen reader says of a row.
QString noteSymbolWords(NoteSymbol symbol, Language language);

// One day's row, without colours.
DayRow dayRow(const QDate& day, NameCalendar calendar, Language language, const Poznamky& store);

class DayListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        DayRole = Qt::UserRole + 1, // QDate
        WeekdayRole,
        DateTextRole,
        NamesRole,
        PrivateNoteRole,
        BusinessNoteRole,
        SymbolRole, // int of NoteSymbol
        WeekendRole,
        HolidayRole,
    };
    // Besides: Qt::DisplayRole (the row in words, for screen readers, with the note symbol's meaning),
    // Qt::AccessibleDescriptionRole (the notes' texts), Qt::BackgroundRole and
    // Qt::ForegroundRole (QColor), Qt::FontRole (bold on weekends).

    explicit DayListModel(const Poznamky& store, QObject* parent = nullptr);

    void setCalendar(NameCalendar calendar) { m_calendar = calendar; }
    void setLanguage(Language language) { m_language = language; }
    // The colours as stored; system colours resolve in the palette.
    void setColours(const tools::ListColours& colours, const QPalette& palette);
    void setFont(const QFont& font) { m_font = font; }

    // Rebuilds the rows for the month of the day: the list keeps the rows it can (rows are removed from
    // the end or added), and every row's data is new.
    void RefreshListBox(const QDate& dayOfMonth);
    // The row of a day of the shown month, -1 for another day.
    int rowOf(const QDate& day) const;
    const DayRow& row(int index) const { return m_rows[index]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const Poznamky& m_store;
    NameCalendar m_calendar = NameCalendar::Slovak;
    Language m_language = Language::Slovak;
    QColor m_oddBack, m_oddText, m_evenBack, m_evenText, m_oddHoliday, m_evenHoliday;
    QFont m_font;
    int m_year = 0;
    int m_month = 0;
    QVector<DayRow> m_rows;
};

} // namespace notes
