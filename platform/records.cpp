// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/records.h"

#include "platform/cp1250.h"
#include "platform/fileio.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace records
{

bool Reader::take(qsizetype count, const char** bytes)
{
    if (!m_ok || count < 0 || m_data.size() - m_pos < count) {
        m_ok = false;
        m_pos = m_data.size();
        return false;
    }
    *bytes = m_data.data() + m_pos;
    m_pos += count;
    return true;
}

uint8_t Reader::u8()
{
    const char* p = nullptr;
    return take(1, &p) ? uint8_t(p[0]) : 0;
}

uint64_t Reader::littleEndian(int count)
{
    const char* p = nullptr;
    if (!take(count, &p))
        return 0;
    uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | uint8_t(p[i]);
    return v;
}

uint16_t Reader::u16()
{
    return uint16_t(littleEndian(2));
}

uint32_t Reader::u32()
{
    return uint32_t(littleEndian(4));
}

int32_t Reader::i32()
{
    return int32_t(u32());
}

double Reader::f64()
{
    return std::bit_cast<double>(littleEndian(8));
}

QByteArrayView Reader::shortStringBytes(int capacity)
{
    const int length = u8();
    const char* p = nullptr;
    if (!take(capacity, &p))
        return {};
    return QByteArrayView(p, qMin(length, capacity));
}

QString Reader::shortString(int capacity)
{
    return cp1250::decode(shortStringBytes(capacity));
}

void Reader::skip(qsizetype count)
{
    const char* p = nullptr;
    take(count, &p);
}

void Writer::u8(uint8_t v)
{
    m_data.append(char(v));
}

void Writer::littleEndian(uint64_t v, int count)
{
    for (int i = 0; i < count; ++i)
        u8(uint8_t(v >> (8 * i)));
}

void Writer::u16(uint16_t v)
{
    littleEndian(v, 2);
}

void Writer::u32(uint32_t v)
{
    littleEndian(v, 4);
}

void Writer::i32(int32_t v)
{
    u32(uint32_t(v));
}

void Writer::f64(double v)
{
    littleEndian(std::bit_cast<uint64_t>(v), 8);
}

void Writer::shortString(const QString& text, int capacity)
{
    shortStringBytes(cp1250::encode(text), capacity);
}

void Writer::shortStringBytes(QByteArrayView bytes, int capacity)
{
    const qsizetype length = qMin(bytes.size(), qsizetype(qMin(capacity, 255)));
    u8(uint8_t(length));
    m_data.append(bytes.first(length));
    zeros(capacity - length);
}

void Writer::zeros(qsizetype count)
{
    if (count > 0)
        m_data.append(count, '\0');
}

namespace
{

using fileio::Descriptor;
using fileio::isRegular;
using fileio::systemError;

IoError readError(const QString& path, int error)
{
    return systemError(IoError::Read, path, error);
}

// The size of an open file that is a regular file within the limit; else the reason is thrown as the
// file's.
qint64 checkedSize(int fd, const QString& path, qint64 limit)
{
    struct stat st {
    };
    if (::fstat(fd, &st) != 0)
        throw readError(path, errno);
    if (!isRegular(st))
        throw readError(path, ioerror::kNotRegularFile);
    if (st.st_size > limit)
        throw readError(path, EFBIG);
    return st.st_size;
}

// One read at an offset, tried again when a signal interrupted it; 0 at the end of the file.
qsizetype readAt(int fd, char* into, qsizetype size, qint64 offset, const QString& path)
{
    for (;;) {
        const ssize_t n = ::pread(fd, into, size_t(size), off_t(offset));
        if (n >= 0)
            return qsizetype(n);
        if (errno != EINTR)
            throw readError(path, errno);
    }
}

} // namespace

QByteArray readOpenFile(int fd, const QString& path, qint64 limit)
{
    const qint64 size = checkedSize(fd, path, limit);
    // The size is only a hint: the file may grow or shrink while it is read. The limit holds whatever
    // the size said.
    QByteArray data;
    data.resize(qsizetype(size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == data.size()) {
            if (used > limit)
                throw readError(path, EFBIG);
            data.resize(qsizetype(std::min<qint64>(qint64(used) * 2 + 4096, limit + 1)));
        }
        const qsizetype n = readAt(fd, data.data() + used, data.size() - used, used, path);
        if (n == 0)
            break;
        used += n;
    }
    if (used > limit)
        throw readError(path, EFBIG);
    data.truncate(used);
    data.squeeze();
    return data;
}

namespace
{

// The file opened for reading: its descriptor, or -1 when there is no file. A pipe, a device or a
// folder is refused before it is opened (opening a pipe waits for a writer, and a device may do
// something when opened); a file swapped in between is refused by the reader after.
int openToRead(const QString& path, bool* exists)
{
    if (exists)
        *exists = false;
    const QByteArray name = paths::encode(path);
    struct stat st {
    };
    if (::stat(name.constData(), &st) != 0) {
        // A dangling link is no file, and neither is a name under a file (a data folder that is a
        // file: that is told once, at start).
        if (errno == ENOENT || errno == ENOTDIR)
            return -1;
        throw readError(path, errno);
    }
    if (exists)
        *exists = true;
    if (!isRegular(st))
        throw readError(path, ioerror::kNotRegularFile);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw readError(path, errno);
    return fd;
}

} // namespace

QByteArray readWholeFile(const QString& path, bool* exists, qint64 limit)
{
    const Descriptor file(openToRead(path, exists));
    if (file.fd < 0)
        return {};
    return readOpenFile(file.fd, path, limit);
}

QByteArray readExistingFile(const QString& path, qint64 limit)
{
    bool exists = false;
    QByteArray data = readWholeFile(path, &exists, limit);
    if (!exists)
        throw readError(path, ENOENT);
    return data;
}

QString keepDamagedCopy(const QString& path)
{
    const Descriptor source(::open(paths::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (source.fd < 0)
        throw readError(path, errno);
    struct stat st {
    };
    if (::fstat(source.fd, &st) != 0)
        throw readError(path, errno);
    if (!isRegular(st))
        throw readError(path, ioerror::kNotRegularFile);
    // The first free name; an existing one (also a link) is never written through.
    QString copy;
    Descriptor target;
    for (int n = 1; target.fd < 0; ++n) {
        copy = path + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged.%1").arg(n));
        target.reset(::open(paths::encode(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            st.st_mode & 0666));
        if (target.fd < 0 && (errno != EEXIST || n == 10000))
            throw systemError(IoError::Write, copy, errno);
    }
    auto fail = [&](int error) {
        ::unlink(paths::encode(copy).constData());
        throw systemError(IoError::Write, copy, error);
    };
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(source.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::unlink(paths::encode(copy).constData());
            throw readError(path, error);
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(target.fd, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                fail(w < 0 ? errno : ENOSPC);
            done += w;
        }
    }
    if (::fdatasync(target.fd) != 0)
        fail(errno);
    if (::close(target.release()) != 0)
        fail(errno);
    return copy;
}

RecordFile::Contents RecordFile::read(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Contents contents;
    try {
        contents.data = readWholeFile(path, nullptr, m_limit);
    } catch (...) {
        // Whatever stopped the read (also a file too large for memory), the file is not replaced unkept.
        m_notReadWhole.insert(absolute);
        throw;
    }
    contents.records = contents.data.size() / m_recordSize;
    contents.tail = contents.data.size() % m_recordSize;
    if (contents.tail != 0)
        m_notReadWhole.insert(absolute);
    else
        m_notReadWhole.remove(absolute);
    return contents;
}

RecordFile::Contents RecordFile::readEach(const QString& path, const std::function<void(QByteArrayView)>& record)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Contents contents;
    try {
        const Descriptor file(openToRead(path, nullptr));
        if (file.fd >= 0) {
            checkedSize(file.fd, path, m_limit);
            // Pieces of whole records; what a read leaves of a record waits at the piece's start.
            QByteArray piece(std::max<qsizetype>(1, 65536 / m_recordSize) * m_recordSize, Qt::Uninitialized);
            qsizetype held = 0;
            qint64 offset = 0;
            for (;;) {
                const qsizetype n = readAt(file.fd, piece.data() + held, piece.size() - held, offset, path);
                if (n == 0)
                    break;
                offset += n;
                if (offset > m_limit)
                    throw readError(path, EFBIG);
                held += n;
                const qsizetype whole = held / m_recordSize * m_recordSize;
                for (qsizetype at = 0; at < whole; at += m_recordSize)
                    record(QByteArrayView(piece.constData() + at, m_recordSize));
                contents.records += whole / m_recordSize;
                held -= whole;
                std::memmove(piece.data(), piece.constData() + whole, size_t(held));
            }
            contents.tail = held;
        }
    } catch (...) {
        m_notReadWhole.insert(absolute);
        throw;
    }
    if (contents.tail != 0)
        m_notReadWhole.insert(absolute);
    else
        m_notReadWhole.remove(absolute);
    return contents;
}

IoError RecordFile::brokenTail(const QString& path, const Contents& contents) const
{
    return IoError::damaged(path, contents.tail, m_recordSize, contents.records);
}

QString RecordFile::keepBeforeSave(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!m_notReadWhole.contains(absolute))
        return {};
    QString copy;
    if (paths::kindOf(path) != paths::Kind::None)
        copy = keepDamagedCopy(path);
    m_notReadWhole.remove(absolute);
    return copy;
}

QString RecordFile::save(const QString& path, const QByteArray& data)
{
    QString kept = keepBeforeSave(path);
    saveAtomically(path, data);
    return kept;
}

bool RecordFile::lastLoadIncomplete(const QString& path) const
{
    return m_notReadWhole.contains(QFileInfo(path).absoluteFilePath());
}

} // namespace records
