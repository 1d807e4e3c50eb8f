// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ioerror.h"

#include "platform/paths.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace ioerror
{
namespace
{

struct Words {
    const char16_t* slovak;
    const char16_t* czech;
};

// The reasons a user meets on a desktop; the system's text of the others is left as it is.
const Words* ownWords(int error)
{
    static const Words noSuchFile{u"súbor alebo priečinok neexistuje", u"soubor nebo složka neexistuje"};
    static const Words denied{u"prístup odmietnutý", u"přístup odepřen"};
    static const Words full{u"disk je plný", u"disk je plný"};
    static const Words readOnly{u"systém súborov je len na čítanie", u"systém souborů je jen pro čtení"};
    static const Words tooLarge{u"súbor je príliš veľký", u"soubor je příliš velký"};
    static const Words notRegular{u"nie je to obyčajný súbor", u"není to obyčejný soubor"};
    static const Words notFolder{u"nie je to priečinok", u"není to složka"};
    static const Words isFolder{u"je to priečinok", u"je to složka"};
    static const Words nameTooLong{u"názov súboru je príliš dlhý", u"název souboru je příliš dlouhý"};
    static const Words loop{u"príliš veľa odkazov (odkaz v kruhu)", u"příliš mnoho odkazů (odkaz v kruhu)"};
    static const Words inputOutput{u"chyba vstupu alebo výstupu zariadenia", u"chyba vstupu nebo výstupu zařízení"};
    static const Words busy{u"súbor alebo zariadenie sa práve používa", u"soubor nebo zařízení se právě používá"};
    static const Words tooManyOpen{u"príliš veľa otvorených súborov", u"příliš mnoho otevřených souborů"};
    static const Words noMemory{u"nedostatok pamäte", u"nedostatek paměti"};
    static const Words otherDisk{u"súbor je na inom disku", u"soubor je na jiném disku"};
    static const Words exists{u"súbor už existuje", u"soubor už existuje"};
    static const Words notEmpty{u"priečinok nie je prázdny", u"složka není prázdná"};
    static const Words badDescriptor{u"súbor nie je otvorený", u"soubor není otevřený"};
    static const Words invalid{u"neplatný argument", u"neplatný argument"};
    static const Words unsupported{u"systém súborov túto operáciu nepodporuje",
                                   u"systém souborů tuto operaci nepodporuje"};
    static const Words noDevice{u"zariadenie neexistuje alebo nie je pripojené",
                                u"zařízení neexistuje nebo není připojeno"};
    static const Words tooManyLinks{u"príliš veľa odkazov na súbor", u"příliš mnoho odkazů na soubor"};
    static const Words overflow{u"hodnota je príliš veľká pre tento typ", u"hodnota je příliš velká pro tento typ"};
    static const Words stale{u"súbor na sieťovom disku už neexistuje", u"soubor na síťovém disku už neexistuje"};
    static const Words brokenPipe{u"čitateľ výstupu skončil", u"čtenář výstupu skončil"};
    static const Words interrupted{u"operácia bola prerušená", u"operace byla přerušena"};
    static const Words foreignEntry{u"položka spúšťania s týmto názvom patrí inému programu, ponechaná je bez zmeny",
                                    u"položka spouštění s tímto názvem patří jinému programu, ponechána je beze změny"};
    static const Words notText{u"cesta k programu obsahuje bajty mimo UTF-8 a položka spustenia ju nevie zapísať",
                               u"cesta k programu obsahuje bajty mimo UTF-8 a položka spuštění ji neumí zapsat"};
    static const Words owned{u"do tohto súboru si program ukladá svoje údaje, neprepíše ho",
                             u"do tohoto souboru si program ukládá svá data, nepřepíše ho"};
    static const Words locked{u"súbor práve mení iný program", u"soubor právě mění jiný program"};
    switch (error) {
    case ENOENT:
        return &noSuchFile;
    case EACCES:
    case EPERM:
        return &denied;
    case ENOSPC:
    case EDQUOT:
        return &full;
    case EROFS:
        return &readOnly;
    case EFBIG:
        return &tooLarge;
    case kNotRegularFile:
        return &notRegular;
    case ENOTDIR:
        return &notFolder;
    case EISDIR:
        return &isFolder;
    case ENAMETOOLONG:
        return &nameTooLong;
    case ELOOP:
        return &loop;
    case EIO:
        return &inputOutput;
    case EBUSY:
    case ETXTBSY:
        return &busy;
    case EMFILE:
    case ENFILE:
        return &tooManyOpen;
    case ENOMEM:
        return &noMemory;
    case EXDEV:
        return &otherDisk;
    case EEXIST:
        return &exists;
    case ENOTEMPTY:
        return &notEmpty;
    case EBADF:
        return &badDescriptor;
    case EINVAL:
        return &invalid;
    case EOPNOTSUPP:
        return &unsupported;
    case ENODEV:
    case ENXIO:
        return &noDevice;
    case EMLINK:
        return &tooManyLinks;
    case EOVERFLOW:
        return &overflow;
    case ESTALE:
        return &stale;
    case EPIPE:
        return &brokenPipe;
    case EINTR:
        return &interrupted;
    case kForeignEntry:
        return &foreignEntry;
    case kOwnedFile:
        return &owned;
    case EWOULDBLOCK: // EAGAIN: a lock that another program holds
        return &locked;
    case kNameNotText:
        return &notText;
    default:
        return nullptr;
    }
}

} // namespace

QString reason(int error, QStringView language)
{
    if (const Words* words = ownWords(error)) {
        if (language == u"sk")
            return QString::fromUtf16(words->slovak);
        if (language == u"cs")
            return QString::fromUtf16(words->czech);
    }
    if (error == kNotRegularFile)
        return QStringLiteral("Not a regular file");
    if (error == kOwnedFile)
        return QStringLiteral("The suite keeps its own data in this file; it is not replaced");
    if (error == kForeignEntry)
        return QStringLiteral("another program's start-up entry has this name; it is left as it is");
    if (error == kNameNotText)
        return QStringLiteral("The program's path has bytes that are not UTF-8, which a start-up entry cannot hold");
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace ioerror

IoError::IoError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

IoError::IoError(Action action, const QString& path, const QString& reason, int systemError)
    : IoError(QStringLiteral("%1: %2").arg(paths::display(path), reason))
{
    m_action = action;
    m_path = path;
    m_reason = reason;
    m_systemError = systemError;
}

IoError IoError::damaged(const QString& path, qsizetype tail, qsizetype recordSize, qsizetype records)
{
    IoError e(Damaged, path,
              QStringLiteral("Read beyond end of file (the last record stops after %1 of its %2 bytes; whole "
                             "records read before it: %3)")
                  .arg(tail)
                  .arg(recordSize)
                  .arg(records));
    e.m_tail = tail;
    e.m_recordSize = recordSize;
    e.m_records = records;
    return e;
}

QString IoError::reasonText(bool slovak) const
{
    if (m_systemError != 0) {
        const QString own = ioerror::reason(m_systemError, slovak ? u"sk" : u"cs");
        if (own != ioerror::reason(m_systemError, {}))
            return own;
    }
    return m_reason;
}

QString IoError::text(bool slovak) const
{
    const QString file = paths::display(m_path);
    QString text;
    switch (m_action) {
    case Other:
        return m_message;
    case Read:
        text = slovak ? QStringLiteral("Súbor %1 sa nepodarilo prečítať: %2.")
                      : QStringLiteral("Soubor %1 se nepodařilo přečíst: %2.");
        text = text.arg(file, reasonText(slovak));
        break;
    case Write:
        text = slovak ? QStringLiteral("Súbor %1 sa nepodarilo uložiť: %2.")
                      : QStringLiteral("Soubor %1 se nepodařilo uložit: %2.");
        text = text.arg(file, reasonText(slovak));
        break;
    case MakeFolder:
        text = slovak ? QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť: %2. Súbory programu sa do neho "
                                       "nebudú dať uložiť.")
                      : QStringLiteral("Složku %1 se nepodařilo vytvořit: %2. Soubory programu do ní "
                                       "nepůjde uložit.");
        text = text.arg(file, reasonText(slovak));
        break;
    case Damaged:
        text = slovak
                   ? QStringLiteral("Súbor %1 je poškodený: končí uprostred záznamu (%2 z jeho %3 bajtov). "
                                    "Celých záznamov pred ním sa načítalo: %4.")
                   : QStringLiteral("Soubor %1 je poškozený: končí uprostřed záznamu (%2 z jeho %3 bajtů). "
                                    "Celých záznamů před ním se načetlo: %4.");
        text = text.arg(file, QString::number(m_tail), QString::number(m_recordSize),
                        QString::number(m_records));
        break;
    }
    if (!m_keptAside.isEmpty())
        text += (slovak ? QStringLiteral(" Pôvodný súbor bol odložený ako %1.")
                        : QStringLiteral(" Původní soubor byl odložen jako %1."))
                    .arg(QDir::toNativeSeparators(m_keptAside));
    return text;
}
