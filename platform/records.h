// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian field-by-field reading and writing of the suite's fixed-size records, and whole-file
// loading and atomic saving. Records are never copied as C++ structs.
#include "platform/ioerror.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

namespace records
{

// Reads fields from a byte buffer. Reading past the end sets a failure flag and gives zeros: the
// caller checks ok() once after a record instead of before every field.
class Reader
{
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}
    // The reader keeps a view of the bytes: they must outlive it, so a temporary array is refused.
    explicit Reader(QByteArray&&) = delete;

    uint8_t u8();
    uint16_t u16();
    int32_t i32();
    uint32_t u32();
    double f64();
    bool boolean() { return u8() != 0; }
    // A short string: a length byte, then `capacity` character bytes in code page 1250. A length larger
    // than the capacity is cut to it (the bytes beyond the field are not text).
    QString shortString(int capacity);
    // The same field as its code page 1250 bytes, without decoding: a view into the data.
    QByteArrayView shortStringBytes(int capacity);
    void skip(qsizetype count);

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }
    bool ok() const { return m_ok; }

private:
    bool take(qsizetype count, const char** bytes);
    // The next `count` bytes (at most 8) as a little-endian number; 0 past the end.
    uint64_t littleEndian(int count);
    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

class Writer
{
public:
    void u8(uint8_t v);
    void u16(uint16_t v);
    void i32(int32_t v);
    void u32(uint32_t v);
    void f64(double v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    // Length byte plus exactly `capacity` bytes; the text is cut to the capacity in code page 1250
    // bytes and the unused bytes are zero.
    void shortString(const QString& text, int capacity);
    // The same field from code page 1250 bytes that are already encoded.
    void shortStringBytes(QByteArrayView bytes, int capacity);
    void zeros(qsizetype count);
    // Room for a whole file written at once.
    void reserve(qsizetype size) { m_data.reserve(size); }

    const QByteArray& data() const { return m_data; }

private:
    void littleEndian(uint64_t v, int count);
    QByteArray m_data;
};

// The most bytes each kind of file is read with: far above any real file, so that a file swapped for
// something huge is refused with "file too large" instead of taking the memory.
namespace limits
{
inline constexpr qint64 kRecordFile = qint64(128) << 20; // inf.dat, notes.dat, reminder.dat
inline constexpr qint64 kSettings = qint64(4) << 20;     // zorvanik.ini
inline constexpr qint64 kDocument = qint64(64) << 20;    // RTF and text documents
} // namespace limits

// The whole file; throws IoError when it exists but cannot be read, is not a regular file (a folder,
// a pipe, a device: refused without waiting on it), or holds more than `limit` bytes. A missing file,
// a link that leads nowhere and a name under a file give an empty array and set *exists to false.
QByteArray readWholeFile(const QString& path, bool* exists = nullptr, qint64 limit = limits::kDocument);


// The whole file behind an open descriptor, from its start, with the same checks; `path` names it in
// errors. For a file that must be read back through the descriptor it was written with.
QByteArray readOpenFile(int fd, const QString& path, qint64 limit = limits::kDocument);

// The same as readWholeFile for a file that must be there: a missing file throws IoError too.
QByteArray readExistingFile(const QString& path, qint64 limit = limits::kDocument);

// Writes the whole file atomically: the old file stays whole until the new one is complete, and the
// new one keeps the old one's mode, group and extended attributes. Writes only where a regular file or
// nothing is: a device, a pipe, a socket or a folder at the path, a link that leads round in a loop or
// cannot be read, and a file the user may not write (also a 0444 file for root) are refused and left
// as they are. A link is followed to the file at its end, but in a folder that everyone may write to
// and that keeps each user's files (/tmp) only a link of the user's, root's or the folder owner's, as
// the system follows links there. Creates the folder only when it is one of the suite's own
// (folders::settingsDir, folders::dataDir, folders::autostartDir), or the file's own folder inside one
// that exists and not reached through a link; any other missing folder is an error. The path keeps its
// bytes (paths::encode). Throws IoError with the reason on failure.
void saveAtomically(const QString& path, const QByteArray& data);

// The same save for a file the user named: an export or a "save as". It is also refused
// (ioerror::kOwnedFile) when the path leads to one of the suite's own files (folders::ownedFiles),
// whatever the spelling: "./notes.dat", another spelling of the folder, a link or a hard link. Every
// export and "save as" of the suite goes through here.
void saveExport(const QString& path, const QByteArray& data);

// The same two saves with the contents given piece by piece, for a file too large to be held in memory
// whole (an iCalendar export of thousands of years): `produce` is called once with a function that
// writes each piece into the new file as it comes (and throws IoError when the disk refuses it). When
// `produce` throws, whatever it throws (a failed write, an export the user cancelled), the new file is
// dropped, the old one stays as it was, and the exception goes on to the caller.
using WriteBytes = std::function<void(QByteArrayView piece)>;
using Producer = std::function<void(const WriteBytes& write)>;
void saveAtomically(const QString& path, const Producer& produce);
void saveExport(const QString& path, const Producer& produce);

// An export that a library writes itself, to a name (a printout to a PDF file): `write` writes it to
// the temporary file it is given, in a folder of the user's own, and the bytes are then saved to `path`
// through saveExport, under the same refusals. Throws IoError.
void exportThroughTemporary(const QString& path, const std::function<void(const QString& temporary)>& write);

// Removes what killed saves left in the folder: temporary files ".NAME.saving-XXXXXX" that no save
// holds locked (see saveAtomically); a save of one file removes that file's own leftovers itself.
void removeSaveLeftovers(const QString& folder);
// The same in the suite's own two folders (folders::settingsDir, folders::dataDir): at the start of the
// main program and of the reminder, so that a save killed on the way does not keep its temporary file
// (as large as the file) until that file's next save.
void removeSuiteLeftovers();

// True when both names lead to one file: the same device and inode when both exist (through links,
// "..", another spelling of the folder or a bind mount); when neither exists, the same place once the
// folders are resolved (a file about to be written under another spelling). False when only one exists.
bool sameFile(const QString& a, const QString& b);

// Removes a file; a file that is not there is no error. Throws IoError with the reason otherwise.
void removeFile(const QString& path);

// Keeps a copy of a file that could not be read completely beside it ("notes.dat.damaged", then
// "notes.dat.damaged.2", ... so that an earlier copy is never replaced). Returns the copy's path.
QString keepDamagedCopy(const QString& path);

// A file of fixed-size records read and saved by one store, never losing what a load could not read.
// It remembers every file whose last load did not read it whole (a read error, or an end inside a
// record); the next save to such a file first keeps it beside itself (keepDamagedCopy), and a save that
// cannot keep it is refused, so the file is never replaced by less than it held.
class RecordFile
{
public:
    explicit RecordFile(qsizetype recordSize, qint64 limit = limits::kRecordFile)
        : m_recordSize(recordSize), m_limit(limit)
    {
    }

    struct Contents {
        QByteArray data;       // the whole file
        qsizetype records = 0; // whole records at its start
        qsizetype tail = 0;    // bytes after the last whole record
    };
    // Reads the whole file; a missing file is empty. Throws IoError when the file cannot be read.
    Contents read(const QString& path);
    // Reads the file in pieces of about 64 KiB, so that no copy of the whole file is held: each whole
    // record goes to `record` in file order. Gives what read() gives, without the data; a missing file
    // has no records. Throws IoError as read() does, after the records read until then.
    Contents readEach(const QString& path, const std::function<void(QByteArrayView)>& record);
    // The input/output error of a file that ends inside a record.
    IoError brokenTail(const QString& path, const Contents& contents) const;

    // Keeps the file beside itself when its last load did not read it whole; returns the copy's path,
    // or empty when none was needed. Throws IoError when the copy cannot be made.
    QString keepBeforeSave(const QString& path);
    // Saves atomically, after keepBeforeSave; gives the path of the copy it kept, empty when none.
    QString save(const QString& path, const QByteArray& data);
    bool lastLoadIncomplete(const QString& path) const;

private:
    qsizetype m_recordSize;
    qint64 m_limit;
    QSet<QString> m_notReadWhole; // absolute paths
};

} // namespace records
