// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/poznamky.h"

#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace
{

// True when nothing is left after removing the characters 0..32 at both ends. In code page 1250 these
// are the bytes 0..32 and no others.
bool isBlank(QByteArrayView text)
{
    for (char c : text) {
        if (uchar(c) > 32)
            return false;
    }
    return true;
}

// The text as a record holds it.
QByteArray recordBytes(const QString& text)
{
    return cp1250::encode(text).left(notes::kTextCapacity);
}

// Day numbers up to 2^53 step by one exactly.
constexpr double kExactIntegers = 9007199254740992.0;

} // namespace

QString notes::FilePath()
{
    return folders::dataFile(QStringLiteral("notes.dat"));
}

// A date's hash; -0 and +0 are one date.
size_t Poznamky::hashOf(uint8_t kind, double date)
{
    uint64_t h = (date == 0 ? 0 : std::bit_cast<uint64_t>(date)) ^ (uint64_t(kind) << 56);
    // Every bit of the date and the kind reaches the low bits that choose the cell.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return size_t(h);
}

// NaN equals no date, so an entry dated NaN is never indexed: nothing ever finds it.
size_t Poznamky::cellOf(uint8_t kind, double date) const
{
    if (m_cells.empty() || std::isnan(date))
        return kNoCell;
    const size_t mask = m_cells.size() - 1;
    for (size_t i = hashOf(kind, date) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = m_cells[i];
        if (slot == kNone)
            return kNoCell;
        if (m_slots[slot].Sukromna == kind && m_slots[slot].Datum == date)
            return i;
    }
}

// Room for `keys` keys with the cells at most 5/8 full; the keys are placed anew in a larger table.
void Poznamky::reserveKeys(size_t keys)
{
    size_t size = 16;
    while (size * 5 < keys * 8)
        size *= 2;
    if (size <= m_cells.size())
        return;
    std::vector<uint32_t> old(size, kNone);
    old.swap(m_cells);
    const size_t mask = size - 1;
    for (uint32_t slot : old) {
        if (slot == kNone)
            continue;
        size_t i = hashOf(m_slots[slot].Sukromna, m_slots[slot].Datum) & mask;
        while (m_cells[i] != kNone)
            i = (i + 1) & mask;
        m_cells[i] = slot;
    }
}

// A new live slot becomes its key's last entry.
void Poznamky::index(uint32_t slot)
{
    Slot& s = m_slots[slot];
    if (const size_t cell = cellOf(s.Sukromna, s.Datum); cell != kNoCell) {
        s.earlier = m_cells[cell];
        m_cells[cell] = slot;
        return;
    }
    reserveKeys(m_keys + 1);
    const size_t mask = m_cells.size() - 1;
    size_t i = hashOf(s.Sukromna, s.Datum) & mask;
    while (m_cells[i] != kNone)
        i = (i + 1) & mask;
    m_cells[i] = slot;
    ++m_keys;
}

// Empties a cell, moving back the keys after it that would no longer be found past the gap.
void Poznamky::eraseCell(size_t cell)
{
    const size_t mask = m_cells.size() - 1;
    size_t gap = cell;
    for (size_t i = (cell + 1) & mask; m_cells[i] != kNone; i = (i + 1) & mask) {
        const Slot& s = m_slots[m_cells[i]];
        const size_t home = hashOf(s.Sukromna, s.Datum) & mask;
        // The key may fill the gap unless its home lies cyclically after the gap, up to where it is.
        const bool homeAfterGap = gap <= i ? (home > gap && home <= i) : (home > gap || home <= i);
        if (!homeAfterGap) {
            m_cells[gap] = m_cells[i];
            gap = i;
        }
    }
    m_cells[gap] = kNone;
    --m_keys;
}

uint32_t Poznamky::storeText(QByteArrayView text)
{
    if (quint64(m_texts.size()) + quint64(text.size()) > kNone)
        throw std::length_error("notes: too much text");
    const auto at = uint32_t(m_texts.size());
    m_texts.append(text);
    return at;
}

// A text no longer than the old one takes its place; a longer one goes to the end of the buffer.
void Poznamky::setText(Slot& slot, QByteArrayView text)
{
    if (text.size() <= slot.length) {
        if (!text.isEmpty())
            std::memcpy(m_texts.data() + slot.text, text.data(), size_t(text.size()));
        m_deadText += slot.length - text.size();
    } else {
        m_deadText += slot.length;
        slot.text = storeText(text);
    }
    slot.length = uint8_t(text.size());
}

void Poznamky::append(double datum, uint8_t kind, QByteArrayView text)
{
    if (m_slots.size() >= kNone)
        throw std::length_error("notes: too many entries");
    m_slots.push_back(Slot{datum, storeText(text), kNone, kind, uint8_t(text.size()), true});
    if (!std::isnan(datum))
        index(uint32_t(m_slots.size() - 1));
    ++m_live;
}

void Poznamky::removeLastOf(size_t cell)
{
    Slot& slot = m_slots[m_cells[cell]];
    slot.live = false;
    m_deadText += slot.length;
    --m_live;
    if (slot.earlier == kNone)
        eraseCell(cell);
    else
        m_cells[cell] = slot.earlier;
}

// Dead slots are dropped once they outnumber the live ones, and the texts are packed anew once the
// removed and replaced ones outweigh the rest, so that the list and the buffer stay at most about twice
// their size and every change is amortised constant time.
void Poznamky::compactIfSparse()
{
    const qsizetype dead = qsizetype(m_slots.size()) - m_live;
    const bool sparseSlots = dead > 64 && dead > m_live;
    const bool sparseTexts = m_deadText > 4096 && m_deadText > m_texts.size() - m_deadText;
    if (!sparseSlots && !sparseTexts)
        return;
    QByteArray texts;
    texts.reserve(m_texts.size() - m_deadText);
    std::vector<uint32_t> moved(m_slots.size(), kNone);
    uint32_t next = 0;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot slot = m_slots[i];
        if (!slot.live)
            continue;
        const auto at = uint32_t(texts.size());
        texts.append(textOf(slot));
        slot.text = at;
        moved[i] = next;
        m_slots[next++] = slot;
    }
    m_slots.resize(next);
    m_texts = std::move(texts);
    m_deadText = 0;
    // Every link leads to a live slot: only a key's last entry is ever removed.
    for (Slot& slot : m_slots) {
        if (slot.earlier != kNone)
            slot.earlier = moved[slot.earlier];
    }
    for (uint32_t& cell : m_cells) {
        if (cell != kNone)
            cell = moved[cell];
    }
}

void Poznamky::Clear()
{
    m_slots.clear();
    m_texts.clear();
    m_deadText = 0;
    m_cells.clear();
    m_keys = 0;
    m_live = 0;
}

QList<Poznamka> Poznamky::Items() const
{
    QList<Poznamka> items;
    items.reserve(m_live);
    for (const Slot& slot : m_slots) {
        if (slot.live)
            items.append(Poznamka{slot.Datum, slot.Sukromna, cp1250::decode(textOf(slot))});
    }
    return items;
}

void Poznamky::LoadFromFile(const QString& path)
{
    Clear();
    const qint64 expected = std::min(QFileInfo(path).size(), records::limits::kRecordFile) / notes::kRecordSize;
    m_slots.reserve(size_t(expected));
    reserveKeys(size_t(expected));
    // Record by record: a copy of the whole file beside the store would double what a start holds.
    records::RecordFile::Contents contents;
    try {
        contents = m_file.readEach(path, [this](QByteArrayView record) {
            records::Reader reader(record);
            const double datum = reader.f64();
            const uint8_t kind = reader.u8();
            append(datum, kind, reader.shortStringBytes(notes::kTextCapacity));
        });
    } catch (...) {
        // A file that could not be read leaves the store empty, as before any of it was read.
        Clear();
        throw;
    }
    if (contents.tail != 0)
        throw m_file.brokenTail(path, contents);
}

void Poznamky::SaveToFile(const QString& path)
{
    m_file.save(path, FileBytes());
}

QByteArray Poznamky::FileBytes() const
{
    records::Writer writer;
    writer.reserve(m_live * notes::kRecordSize);
    for (const Slot& slot : m_slots) {
        if (!slot.live)
            continue;
        writer.f64(slot.Datum);
        writer.u8(slot.Sukromna);
        writer.shortStringBytes(textOf(slot), notes::kTextCapacity);
        writer.zeros(notes::kRecordSize - 8 - 1 - 1 - notes::kTextCapacity);
    }
    return writer.data();
}

void notes::Changes::applyTo(Poznamky& store) const
{
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::Set:
            store.SetNote(step.note);
            break;
        case Step::Remove:
            store.DeleteNote(step.note.Sukromna, step.note.Datum);
            break;
        case Step::RemoveSpan:
            store.DeleteNotes(step.privateNotes, step.businessNotes, step.note.Datum, step.last);
            break;
        }
    }
}

void Poznamky::SetNote(const Poznamka& note)
{
    if (m_record)
        m_record->set(note);
    const QByteArray text = recordBytes(note.Text);
    bool replaced = false;
    if (const size_t cell = cellOf(note.Sukromna, note.Datum); cell != kNoCell) {
        if (!isBlank(text)) {
            for (uint32_t p = m_cells[cell]; p != kNone; p = m_slots[p].earlier) {
                m_slots[p].Datum = note.Datum;
                setText(m_slots[p], text);
            }
            replaced = true;
        } else {
            // The pass through the list meets the matches from the front and deletes the last
            // remaining match at each, until the two meet: the later half (rounded up) goes.
            // Every match goes only when there is just one, so the cell is emptied, if at all, by the
            // final removal.
            qsizetype matches = 0;
            for (uint32_t p = m_cells[cell]; p != kNone; p = m_slots[p].earlier)
                ++matches;
            for (qsizetype i = 0; i < (matches + 1) / 2; ++i)
                removeLastOf(cell);
        }
    }
    if (!replaced && !text.isEmpty())
        append(note.Datum, note.Sukromna, text);
    compactIfSparse();
}

void Poznamky::DeleteNote(uint8_t kind, double date)
{
    if (m_record)
        m_record->remove(kind, date);
    deleteLast(kind, date);
}

void Poznamky::deleteLast(uint8_t kind, double date)
{
    const size_t cell = cellOf(kind, date);
    if (cell == kNoCell)
        return;
    removeLastOf(cell);
    compactIfSparse();
}

bool Poznamky::NoteExists(uint8_t kind, double date) const
{
    return cellOf(kind, date) != kNoCell;
}

QString Poznamky::GetNote(uint8_t kind, double date) const
{
    const size_t cell = cellOf(kind, date);
    return cell == kNoCell ? QString() : cp1250::decode(textOf(m_slots[m_cells[cell]]));
}

void Poznamky::DeleteNotes(bool privateNotes, bool businessNotes, double first, double last)
{
    if (m_record)
        m_record->removeSpan(privateNotes, businessNotes, first, last);
    if ((!privateNotes && !businessNotes) || !std::isfinite(first) || !std::isfinite(last))
        return;
    const double a = std::trunc(first);
    const double b = std::trunc(last);
    if (b < a)
        return;
    // Each day removes at most one entry of each kind, whatever the order of the days, so a span longer
    // than the index is walked through the index instead of day by day.
    const double days = b - a + 1;
    if (days <= double(m_keys) && std::fabs(a) < kExactIntegers && std::fabs(b) < kExactIntegers) {
        for (double d = a; d <= b; d += 1) {
            if (privateNotes)
                deleteLast(notes::kPrivate, d);
            if (businessNotes)
                deleteLast(notes::kBusiness, d);
        }
        return;
    }
    std::vector<uint32_t> chosen; // each chosen key's last entry
    for (uint32_t slot : m_cells) {
        if (slot == kNone)
            continue;
        const Slot& s = m_slots[slot];
        const bool kindChosen =
            (s.Sukromna == notes::kPrivate && privateNotes) || (s.Sukromna == notes::kBusiness && businessNotes);
        if (kindChosen && s.Datum >= a && s.Datum <= b && std::trunc(s.Datum) == s.Datum)
            chosen.push_back(slot);
    }
    for (uint32_t slot : chosen)
        removeLastOf(cellOf(m_slots[slot].Sukromna, m_slots[slot].Datum));
    compactIfSparse();
}
