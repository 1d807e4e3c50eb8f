#include "records.h"

#include "cp1250.h"
#include "ioerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <bit>
#include <cstring>

namespace records {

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

uint16_t Reader::u16()
{
    const char* p = nullptr;
    if (!take(2, &p))
        return 0;
    return uint16_t(uint8_t(p[0]) | uint16_t(uint8_t(p[1])) << 8);
}

uint32_t Reader::u32()
{
    const char* p = nullptr;
    if (!take(4, &p))
        return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(p[i]);
    return v;
}

int32_t Reader::i32() { return int32_t(u32()); }

double Reader::f64()
{
    const char* p = nullptr;
    if (!take(8, &p))
        return 0;
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | uint8_t(p[i]);
    return std::bit_cast<double>(v);
}

QString Reader::shortString(int capacity)
{
    const int length = u8();
    const char* p = nullptr;
    if (!take(capacity, &p))
        return {};
    return cp1250::decode(QByteArrayView(p, qMin(length, capacity)));
}

QByteArrayView Reader::shortStringBytes(int capacity)
{
    const int length = u8();
    const char* p = nullptr;
    if (!take(capacity, &p))
        return {};
    return QByteArrayView(p, qMin(length, capacity));
}

void Reader::skip(qsizetype count)
{
    const char* p = nullptr;
    take(count, &p);
}

void Writer::u8(uint8_t v) { m_data.append(char(v)); }

void Writer::u16(uint16_t v)
{
    u8(uint8_t(v));
    u8(uint8_t(v >> 8));
}

void Writer::u32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        u8(uint8_t(v >> (8 * i)));
}

void Writer::i32(int32_t v) { u32(uint32_t(v)); }

void Writer::f64(double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        u8(uint8_t(bits >> (8 * i)));
}

void Writer::shortString(const QString& text, int capacity)
{
    QByteArray bytes = cp1250::encode(text);
    if (bytes.size() > capacity)
        bytes.truncate(capacity);
    if (bytes.size() > 255)
        bytes.truncate(255);
    u8(uint8_t(bytes.size()));
    m_data.append(bytes);
    zeros(capacity - bytes.size());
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

QByteArray readWholeFile(const QString& path, bool* exists)
{
    QFile file(path);
    if (!file.exists()) {
        if (exists)
            *exists = false;
        return {};
    }
    if (exists)
        *exists = true;
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return data;
}

void saveAtomically(const QString& path, const QByteArray& data)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw IoError(QStringLiteral("%1: cannot create the folder").arg(QDir::toNativeSeparators(info.absolutePath())));
    QSaveFile file(path);
    // Unbuffered: with a buffer, a write that fails when commit() flushes it goes unseen (Qt 6.4), and
    // the short file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.write(data) != data.size()) {
        const QString message = file.errorString();
        file.cancelWriting();
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), message));
    }
    if (!file.commit())
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

QString keepDamagedCopy(const QString& path)
{
    QString copy = path + QStringLiteral(".damaged");
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged.%1").arg(n);
    if (!QFile::copy(path, copy))
        throw IoError(QStringLiteral("%1: cannot keep a copy of the damaged file").arg(QDir::toNativeSeparators(path)));
    return copy;
}

} // namespace records
