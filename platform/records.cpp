#include "records.h"

#include "cp1250.h"
#include "ioerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
        throw IoError(IoError::Read, path, file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(IoError::Read, path, file.errorString());
    return data;
}

namespace
{

[[noreturn]] void throwSystemError(const QString& path, int error)
{
    throw IoError(IoError::Write, path, QString::fromLocal8Bit(std::strerror(error)), error);
}

} // namespace

QByteArray readExistingFile(const QString& path)
{
    bool exists = false;
    QByteArray data = readWholeFile(path, &exists);
    if (!exists)
        throwSystemError(path, ENOENT);
    return data;
}

namespace
{

// Closes a descriptor once, on every path out of a save.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

QByteArray temporaryNamePrefix(const QByteArray& fileName)
{
    return '.' + fileName + ".saving-";
}

QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '0');
    for (char& c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// A save killed between naming its finished temporary file and renaming it leaves that file behind;
// the next save of the same file removes it. Only names of this exact form are touched.
// The names are compared as they are: a wildcard filter would match without regard to case and read
// brackets in the file's name as a pattern, and so reach the leftovers of other files.
void removeLeftovers(const QString& folder, const QByteArray& fileName)
{
    const QString prefix = QFile::decodeName(temporaryNamePrefix(fileName));
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

// The mode open() gives a new file: 0666 less the process's umask, read from /proc (umask() itself
// would change the mask for a moment). Owner-only when the mask cannot be read.
mode_t newFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return 0666 & ~mode_t(mask);
        }
    }
    return 0600;
}

} // namespace

bool sameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void saveAtomically(const QString& path, const QByteArray& data)
{
    QFileInfo info(path);
    // A link is followed to the end of its chain (symLinkTarget() takes one step), so that the file it
    // points to is replaced and the links stay. 40 steps, as the system itself follows.
    for (int step = 0; step < 40 && info.isSymLink() && !info.symLinkTarget().isEmpty(); ++step)
        info = QFileInfo(info.symLinkTarget());
    const QString folder = info.absolutePath();
    const QString target = info.absoluteFilePath();
    errno = 0;
    if (!QDir().mkpath(folder)) {
        // The failing mkdir() leaves its reason in errno.
        const int error = errno != 0 ? errno : EACCES;
        throw IoError(IoError::Write, target, QString::fromLocal8Bit(std::strerror(error)), error);
    }
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray fileName = QFile::encodeName(info.fileName());
    const QByteArray targetName = QFile::encodeName(target);
    removeLeftovers(folder, fileName);

    // The new contents go into an unnamed file in the same folder, which gets a name only once it is
    // complete and on the disk; the rename over the old file is then the one step that publishes it.
    // A crash at any point leaves the old file or the new one, never a torn one.
    Descriptor file;
    bool named = false;
    QByteArray temporaryName;
    file.fd = ::open(folderName.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named temporary file from the start.
        temporaryName = folderName + '/' + temporaryNamePrefix(fileName) + "XXXXXX";
        file.fd = ::mkostemp(temporaryName.data(), O_CLOEXEC);
        named = file.fd >= 0;
    }
    if (file.fd < 0)
        throwSystemError(target, errno);
    auto fail = [&](int error) {
        if (named)
            ::unlink(temporaryName.constData());
        throwSystemError(target, error);
    };

    // The temporary file is owner-only; the saved one keeps the old file's mode, and a new one gets the
    // mode any new file would.
    struct stat old {
    };
    ::fchmod(file.fd, ::stat(targetName.constData(), &old) == 0 ? old.st_mode & 07777 : newFileMode());

    // A write may take only part of the bytes (a full disk shows first as a short write).
    const char* bytes = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(file.fd, bytes, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(n < 0 ? errno : ENOSPC);
        bytes += n;
        left -= n;
    }
    if (::fdatasync(file.fd) != 0)
        fail(errno);

    if (!named) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
        for (int attempt = 0;; ++attempt) {
            temporaryName = folderName + '/' + temporaryNamePrefix(fileName) + randomSuffix();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporaryName.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST || attempt == 10)
                throwSystemError(target, errno);
        }
        named = true;
    }
    if (::close(file.release()) != 0)
        fail(errno);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0)
        fail(errno);

    // The new name itself reaches the disk with the folder.
    const int dir = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

QString keepDamagedCopy(const QString& path)
{
    QString copy = path + QStringLiteral(".damaged");
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged.%1").arg(n);
    QFile original(path);
    if (!original.copy(copy))
        throw IoError(IoError::Write, copy, original.errorString());
    return copy;
}

RecordFile::Contents RecordFile::read(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Contents contents;
    try {
        contents.data = readWholeFile(path);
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
    if (QFileInfo::exists(path))
        copy = keepDamagedCopy(path);
    m_notReadWhole.remove(absolute);
    return copy;
}

void RecordFile::save(const QString& path, const QByteArray& data)
{
    keepBeforeSave(path);
    saveAtomically(path, data);
}

bool RecordFile::lastLoadIncomplete(const QString& path) const
{
    return m_notReadWhole.contains(QFileInfo(path).absoluteFilePath());
}

} // namespace records
