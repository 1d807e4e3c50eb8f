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

size_t Poznamky::KeyHash::operator()(const Key& key) const noexcept
{
    uint64_t h = key.bits ^ (uint64_t(key.kind) << 56);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return size_t(h);
}

// NaN equals no date, so an entry dated NaN has no key: nothing ever finds it.
bool Poznamky::keyOf(uint8_t kind, double date, Key* key)
{
    if (std::isnan(date))
        return false;
    key->bits = date == 0 ? 0 : std::bit_cast<uint64_t>(date);
    key->kind = kind;
    return true;
}

const Poznamky::Positions* Poznamky::find(uint8_t kind, double date) const
{
    Key key;
    if (!keyOf(kind, date, &key))
        return nullptr;
    const auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &it->second;
}

void Poznamky::append(double datum, uint8_t kind, QByteArray text)
{
    Key key;
    const bool indexed = keyOf(kind, datum, &key);
    m_slots.push_back(Slot{datum, kind, true, std::move(text)});
    if (indexed)
        m_index[key].append(uint32_t(m_slots.size() - 1));
    ++m_live;
}

void Poznamky::removeLastOf(Index::iterator it)
{
    Slot& slot = m_slots[it->second.back()];
    slot.live = false;
    slot.text = QByteArray();
    --m_live;
    it->second.removeLast();
    if (it->second.isEmpty())
        m_index.erase(it);
}

// Dead slots are dropped once they outnumber the live ones, so that the list stays at most twice
// its size and every removal is amortised constant time.
void Poznamky::compactIfSparse()
{
    const qsizetype dead = qsizetype(m_slots.size()) - m_live;
    if (dead <= 64 || dead <= m_live)
        return;
    std::vector<uint32_t> moved(m_slots.size());
    uint32_t next = 0;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].live)
            continue;
        moved[i] = next;
        if (next != i)
            m_slots[next] = std::move(m_slots[i]);
        ++next;
    }
    m_slots.resize(next);
    for (auto& [key, positions] : m_index) {
        for (uint32_t& p : positions)
            p = moved[p];
    }
}

void Poznamky::Clear()
{
    m_slots.clear();
    m_index.clear();
    m_live = 0;
}

QList<Poznamka> Poznamky::Items() const
{
    QList<Poznamka> items;
    items.reserve(m_live);
    for (const Slot& slot : m_slots) {
        if (slot.live)
            items.append(Poznamka{slot.Datum, slot.Sukromna, cp1250::decode(slot.text)});
    }
    return items;
}

void Poznamky::LoadFromFile(const QString& path)
{
    Clear();
    const qint64 expected = std::min(QFileInfo(path).size(), records::limits::kRecordFile) / notes::kRecordSize;
    m_slots.reserve(size_t(expected));
    m_index.reserve(size_t(expected));
    // Record by record: a copy of the whole file beside the store would double what a start holds.
    records::RecordFile::Contents contents;
    try {
        contents = m_file.readEach(path, [this](QByteArrayView record) {
            records::Reader reader(record);
            const double datum = reader.f64();
            const uint8_t kind = reader.u8();
            QByteArray text = reader.shortStringBytes(notes::kTextCapacity).toByteArray();
            append(datum, kind, std::move(text));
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
        writer.shortStringBytes(slot.text, notes::kTextCapacity);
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
    QByteArray text = recordBytes(note.Text);
    bool replaced = false;
    Key key;
    if (keyOf(note.Sukromna, note.Datum, &key)) {
        const auto it = m_index.find(key);
        if (it != m_index.end()) {
            if (!isBlank(text)) {
                for (uint32_t p : it->second) {
                    m_slots[p].Datum = note.Datum;
                    m_slots[p].text = text;
                }
                replaced = true;
            } else {
                // The pass through the list meets the matches from the front and deletes the last
                // remaining match at each, until the two meet: the later half (rounded up) goes.
                // Every match goes only when there is just one, so the key is erased, if at all, by the
                // final removal.
                const qsizetype removals = (it->second.size() + 1) / 2;
                for (qsizetype i = 0; i < removals; ++i)
                    removeLastOf(it);
            }
        }
    }
    if (!replaced && !text.isEmpty())
        append(note.Datum, note.Sukromna, std::move(text));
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
    Key key;
    if (!keyOf(kind, date, &key))
        return;
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return;
    removeLastOf(it);
    compactIfSparse();
}

bool Poznamky::NoteExists(uint8_t kind, double date) const
{
    return find(kind, date) != nullptr;
}

QString Poznamky::GetNote(uint8_t kind, double date) const
{
    const Positions* positions = find(kind, date);
    return positions ? cp1250::decode(m_slots[positions->back()].text) : QString();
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
    if (days <= double(m_index.size()) && std::fabs(a) < kExactIntegers && std::fabs(b) < kExactIntegers) {
        for (double d = a; d <= b; d += 1) {
            if (privateNotes)
                deleteLast(notes::kPrivate, d);
            if (businessNotes)
                deleteLast(notes::kBusiness, d);
        }
        return;
    }
    std::vector<Key> chosen;
    for (const auto& [key, positions] : m_index) {
        const bool kindChosen =
            (key.kind == notes::kPrivate && privateNotes) || (key.kind == notes::kBusiness && businessNotes);
        const double date = std::bit_cast<double>(key.bits);
        if (kindChosen && date >= a && date <= b && std::trunc(date) == date)
            chosen.push_back(key);
    }
    for (const Key& key : chosen)
        removeLastOf(m_index.find(key));
    compactIfSparse();
}
