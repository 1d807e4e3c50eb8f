#include "ioerror.h"

#include <QDir>

IoError::IoError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

IoError::IoError(Action action, const QString& path, const QString& reason, int systemError)
    : IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason))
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

QString IoError::reasonText(bool /*slovak*/) const
{
    return m_reason;
}

QString IoError::text(bool slovak) const
{
    const QString file = QDir::toNativeSeparators(m_path);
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
