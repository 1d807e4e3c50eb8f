// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes store: at most one private and one business note per calendar day, kept in memory in the
// order in which they were loaded or added (the order of the file and of every export), and on disk in
// notes.dat, a bare sequence of 272-byte records:
//   0  8  Datum, IEEE 754 double, little-endian (days since 30 December 1899)
//   8  1  Sukromna: 1 private, 0 business
//   9  1  text length n (0..255)
//  10 255 text in code page 1250, only the first n bytes count
// 265  7  padding (ignored on reading, zeros on writing)
// An entry is identified by (Datum, Sukromna); dates are compared as exact double values. A file may hold
// several entries of one day and kind; every operation treats them exactly as the ordered list would.
// Lookups go through an index kept beside the ordered list, so they cost the same for ten notes or for
// twenty thousand; the texts lie one after another in one buffer, so that twenty thousand notes take
// little more memory than their texts.
#include "platform/records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

struct Poznamka {
    double Datum = 0;     // a whole day number
    uint8_t Sukromna = 0; // 1 private, 0 business; any other byte of a file is kept as it is
    QString Text;         // at most 255 code page 1250 characters
    bool operator==(const Poznamka&) const = default;
};

namespace notes
{
inline constexpr uint8_t kPrivate = 1;
inline constexpr uint8_t kBusiness = 0;
inline constexpr qsizetype kRecordSize = 272;
inline constexpr int kTextCapacity = 255;
// The program's notes file: notes.dat in the user's data folder.
QString FilePath();
} // namespace notes

class Poznamky;

namespace notes
{
// A change of the store kept as the calls that made it (SetNote, DeleteNote, DeleteNotes), so that it can
// be made once more, in the same order, on the store as the file holds it at the moment of writing: a
// note that another program wrote meanwhile stays, and only the days and kinds this change touched
// change.
class Changes
{
public:
    void set(const Poznamka& note) { m_steps.push_back({Step::Set, note}); }
    void remove(uint8_t kind, double date) { m_steps.push_back({Step::Remove, {date, kind, {}}}); }
    void removeSpan(bool privateNotes, bool businessNotes, double first, double last)
    {
        m_steps.push_back({Step::RemoveSpan, {first, 0, {}}, last, privateNotes, businessNotes});
    }
    void append(const Changes& later) { m_steps.insert(m_steps.end(), later.m_steps.begin(), later.m_steps.end()); }
    void clear() { m_steps.clear(); }
    bool isEmpty() const { return m_steps.empty(); }
    // Makes every step on the store, in order.
    void applyTo(Poznamky& store) const;

private:
    struct Step {
        enum Kind { Set, Remove, RemoveSpan } kind;
        Poznamka note; // Set: the note; Remove: its day and kind; RemoveSpan: the first day
        double last = 0;
        bool privateNotes = false;
        bool businessNotes = false;
    };
    std::vector<Step> m_steps;
};
} // namespace notes

class Poznamky
{
public:
    // Empties the store, then appends every record of the file in file order; a missing file leaves the
    // store empty. Throws IoError when the file cannot be read or ends inside a record; the whole records
    // before that point stay in the store. The file is then remembered as not read whole: the next
    // SaveToFile to it first keeps it beside itself ("notes.dat.damaged"), so that nothing the user had
    // is lost by writing back what could be read.
    void LoadFromFile(const QString& path);
    // Writes every entry in store order (an empty store gives an empty file). The save is atomic: when it
    // fails, the old file stays whole. Throws IoError.
    void SaveToFile(const QString& path);
    // The bytes SaveToFile writes: the record file of every entry in store order.
    QByteArray FileBytes() const;

    // Stores, replaces or removes the note of the entry's day and kind. The text is kept in its record
    // form: cut to 255 code page 1250 characters, a character without a code page 1250 form as "?".
    // A text that is empty after removing the characters 0..32 at both ends removes the old note (a text
    // of blanks then goes to the end of the store); any other text replaces the old note in place, or is
    // appended when the day had no note of that kind. Of several entries of the day and kind (only a file
    // has them), a text replaces all, and an empty text removes the later half, rounded up, as the pass
    // through the ordered list that deletes the last match at each match it meets does.
    void SetNote(const Poznamka& note);
    // Removes the last entry of this day and kind, keeping the order of the others.
    void DeleteNote(uint8_t kind, double date);
    bool NoteExists(uint8_t kind, double date) const;
    // The text of the last entry of this day and kind; empty when there is none. This is also the text
    // that a pass over the store in order, a later note replacing an earlier one, ends with.
    QString GetNote(uint8_t kind, double date) const;
    // For every whole day from first to last (time of day cut off; nothing when last is before first),
    // removes that day's last private note and/or last business note.
    void DeleteNotes(bool privateNotes, bool businessNotes, double first, double last);

    void Clear();
    // While set, every SetNote, DeleteNote and DeleteNotes is also kept in `changes` (null stops it);
    // loading, clearing and the steps inside DeleteNotes are not.
    void recordInto(notes::Changes* changes) { m_record = changes; }
    qsizetype Count() const { return m_live; }
    // Every entry, in store order (the order of the file and of every export).
    QList<Poznamka> Items() const;

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // An entry as its record holds it: the text stays in its code page 1250 bytes (in m_texts), so that
    // a save writes them as they are and only the texts asked for are decoded.
    struct Slot {
        double Datum;
        uint32_t text;    // where the text starts in m_texts
        uint32_t earlier; // the slot of the key's live entry before this one, kNone when none
        uint8_t Sukromna;
        uint8_t length; // of the text
        bool live;
    };

    QByteArrayView textOf(const Slot& slot) const { return {m_texts.constData() + slot.text, slot.length}; }
    uint32_t storeText(QByteArrayView text);
    void setText(Slot& slot, QByteArrayView text);
    void append(double datum, uint8_t kind, QByteArrayView text);
    // The index: cells of slot numbers, found from the key's hash by linear probing.
    static constexpr size_t kNoCell = SIZE_MAX;
    static size_t hashOf(uint8_t kind, double date);
    // The cell of the key's last entry, or kNoCell.
    size_t cellOf(uint8_t kind, double date) const;
    void reserveKeys(size_t keys);
    void index(uint32_t slot);
    void removeLastOf(size_t cell);
    void eraseCell(size_t cell);
    void deleteLast(uint8_t kind, double date);
    void compactIfSparse();

    // The ordered list; a removed entry stays as a dead slot until the list is compacted.
    std::vector<Slot> m_slots;
    // The texts of the slots one after another; a removed or replaced text stays until the list is
    // compacted (m_deadText counts those bytes).
    QByteArray m_texts;
    qsizetype m_deadText = 0;
    // One cell per key (day and kind) with live entries: the slot of its last entry, whose `earlier`
    // leads to the others; kNone in an empty cell. A power of two long, at most 5/8 full.
    std::vector<uint32_t> m_cells;
    size_t m_keys = 0;
    qsizetype m_live = 0;
    // notes.dat and the files whose last load did not read them whole.
    records::RecordFile m_file{notes::kRecordSize};
    notes::Changes* m_record = nullptr;
};
