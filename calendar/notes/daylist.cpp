// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/daylist.h"

#include "calendar/model/poznamky.h"
#include "calendar/notes/notetexts.h"
#include "namedays/namedays.h"
#include "platform/datevalue.h"
#include "rules/dorvex.h"

#include <QFont>

namespace notes
{

NoteSymbol DayRow::symbol() const
{
    if (!privateNote.isEmpty() && !businessNote.isEmpty())
        return NoteSymbol::Both;
    if (!privateNote.isEmpty())
        return NoteSymbol::Private;
    if (!businessNote.isEmpty())
        return NoteSymbol::Business;
    return NoteSymbol::None;
}

DayRow dayRow(const QDate& day, NameCalendar calendar, Language language, const Poznamky& store)
{
    DayRow row;
    row.day = day;
    row.weekday = namedays::WeekdayName(language, day.dayOfWeek());
    row.date = datevalue::formatShort(day);
    row.names = namedays::NameDayEntry(calendar, day.month(), day.day()).left(255);
    const double value = datevalue::fromDate(day);
    // The last note of a day and kind is the one a pass through the store in order ends with.
    row.privateNote = store.GetNote(kPrivate, value);
    row.businessNote = store.GetNote(kBusiness, value);
    row.weekend = IsWeekDay(value) != 0;
    row.holiday = (calendar == NameCalendar::Slovak ? IsSKHoliday(value) : IsCZHoliday(value)) != 0;
    return row;
}

DayListModel::DayListModel(const Poznamky& store, QObject* parent) : QAbstractListModel(parent), m_store(store)
{
    setColours({}, QPalette());
}

void DayListModel::setColours(const tools::ListColours& colours, const QPalette& palette)
{
    // Each text reads on its row (the user's own colours are shown as stored).
    const tools::ListColours defaults;
    const colours::ShownPair odd = colours::readablePair(colours.oddText, colours.oddBack, palette, defaults.oddText, defaults.oddBack);
    const colours::ShownPair even = colours::readablePair(colours.evenText, colours.evenBack, palette, defaults.evenText, defaults.evenBack);
    m_oddText = odd.text;
    m_oddBack = odd.back;
    m_evenText = even.text;
    m_evenBack = even.back;
    m_oddHoliday = m_evenHoliday = colours::toColor(colours.holidayText, palette);
    if (colours::followsDesktop(colours.holidayText, defaults.holidayText)) {
        m_oddHoliday = colours::readableOn(m_oddHoliday, m_oddBack, palette);
        m_evenHoliday = colours::readableOn(m_evenHoliday, m_evenBack, palette);
    }
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void DayListModel::RefreshListBox(const QDate& dayOfMonth)
{
    if (!dayOfMonth.isValid())
        return;
    m_year = dayOfMonth.year();
    m_month = dayOfMonth.month();
    const int days = dayOfMonth.daysInMonth();
    const int had = int(m_rows.size());
    if (days < had) {
        beginRemoveRows({}, days, had - 1);
        m_rows.resize(days);
        endRemoveRows();
    }
    const QDate first(m_year, m_month, 1);
    for (int i = 0; i < std::min(days, had); ++i)
        m_rows[i] = dayRow(first.addDays(i), m_calendar, m_language, m_store);
    if (days > had) {
        beginInsertRows({}, had, days - 1);
        for (int i = had; i < days; ++i)
            m_rows.append(dayRow(first.addDays(i), m_calendar, m_language, m_store));
        endInsertRows();
    }
    const int kept = std::min(days, had);
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

int DayListModel::rowOf(const QDate& day) const
{
    if (!day.isValid() || day.year() != m_year || day.month() != m_month)
        return -1;
    return day.day() - 1 < m_rows.size() ? day.day() - 1 : -1;
}

int DayListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString noteSymbolWords(NoteSymbol symbol, Language language)
{
    const bool sk = language == Language::Slovak;
    switch (symbol) {
    case NoteSymbol::Private:
        return sk ? QStringLiteral("súkromná poznámka") : QStringLiteral("soukromá poznámka");
    case NoteSymbol::Business:
        return sk ? QStringLiteral("služobná poznámka") : QStringLiteral("služební poznámka");
    case NoteSymbol::Both:
        return sk ? QStringLiteral("súkromná a služobná poznámka") : QStringLiteral("soukromá a služební poznámka");
    case NoteSymbol::None:
        break;
    }
    return {};
}

QVariant DayListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const DayRow& r = m_rows[index.row()];
    const bool odd = r.day.day() % 2 == 1;
    switch (role) {
    case Qt::DisplayRole: {
        // "Piatok 25.12.2026, súkromná poznámka" on a day without names: no blank before the comma.
        QString text = r.weekday + u' ' + r.date;
        if (!r.names.isEmpty())
            text += u' ' + r.names;
        const QString notes = noteSymbolWords(r.symbol(), m_language);
        if (!notes.isEmpty())
            text += QStringLiteral(", ") + notes;
        return text;
    }
    case Qt::AccessibleDescriptionRole: {
        const SetNoteTexts& t = setNoteTexts(m_language);
        QStringList parts;
        if (!r.privateNote.isEmpty())
            parts << QString::fromUtf16(t.gbSukromna) + u' ' + r.privateNote;
        if (!r.businessNote.isEmpty())
            parts << QString::fromUtf16(t.gbSluzobna) + u' ' + r.businessNote;
        return parts.join(u'\n');
    }
    case Qt::BackgroundRole:
        return odd ? m_oddBack : m_evenBack;
    case Qt::ForegroundRole:
        return r.holiday ? (odd ? m_oddHoliday : m_evenHoliday) : (odd ? m_oddText : m_evenText);
    case Qt::FontRole: {
        QFont font = m_font;
        font.setBold(r.weekend);
        return font;
    }
    case DayRole:
        return r.day;
    case WeekdayRole:
        return r.weekday;
    case DateTextRole:
        return r.date;
    case NamesRole:
        return r.names;
    case PrivateNoteRole:
        return r.privateNote;
    case BusinessNoteRole:
        return r.businessNote;
    case SymbolRole:
        return int(r.symbol());
    case WeekendRole:
        return r.weekend;
    case HolidayRole:
        return r.holiday;
    default:
        return {};
    }
}

} // namespace notes
