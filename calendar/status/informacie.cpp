// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/status/informacie.h"

#include "platform/cp1250.h"
#include "platform/datevalue.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDir>
#include <QFile>

namespace
{

QString recordForm(const QString& text)
{
    return cp1250::decode(cp1250::encode(text).left(informacie::kTextCapacity));
}

} // namespace

QString informacie::FilePath()
{
    return folders::dataFile(QStringLiteral("inf.dat"));
}

void TInformacie::LoadFromFile(const QString& path)
{
    m_items.clear();
    const records::RecordFile::Contents contents = m_file.read(path);
    m_items.reserve(contents.records);
    records::Reader reader(contents.data);
    for (qsizetype i = 0; i < contents.records; ++i) {
        TInformaciaRec record;
        record.EventKind = reader.u8();
        record.DayKind = reader.u8();
        reader.skip(6);
        record.Date = reader.f64();
        record.Text = reader.shortString(informacie::kTextCapacity);
        reader.skip(5);
        m_items.append(record);
    }
    if (contents.tail != 0)
        throw m_file.brokenTail(path, contents);
}

QString TInformacie::SaveToFile(const QString& path)
{
    records::Writer writer;
    for (const TInformaciaRec& record : m_items) {
        writer.u8(record.EventKind);
        writer.u8(record.DayKind);
        writer.zeros(6);
        writer.f64(record.Date);
        writer.shortString(record.Text, informacie::kTextCapacity);
        writer.zeros(5);
    }
    return m_file.save(path, writer.data());
}

QString TInformacie::SaveOrRemove(const QString& path)
{
    if (!m_items.isEmpty())
        return SaveToFile(path);
    QString kept = m_file.keepBeforeSave(path);
    records::removeFile(path);
    return kept;
}

void TInformacie::AddItem(const TInformaciaRec& record)
{
    TInformaciaRec copy = record;
    copy.Text = recordForm(record.Text);
    m_items.append(copy);
}

void TInformacie::DeleteItem(qsizetype index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

QString TInformacie::ItemText(const TInformaciaRec& record, Language language)
{
    const bool slovak = language == Language::Slovak;
    QString word;
    if (record.DayKind == 0)
        word = slovak ? QStringLiteral("Všetky dni") : QStringLiteral("Všechny dny");
    else if (record.DayKind == 1)
        word = slovak ? QStringLiteral("Iba pracovné") : QStringLiteral("Jen pracovní");
    QString head;
    switch (record.EventKind) {
    case 0:
        head = slovak ? QStringLiteral("Veľká noc : ") : QStringLiteral("Velikonoce : ");
        break;
    case 1:
        head = slovak ? QStringLiteral("Vianoce : ") : QStringLiteral("Vánoce : ");
        break;
    case 2:
        head = slovak ? QStringLiteral("Silvester : ") : QStringLiteral("Silvestr : ");
        break;
    default: {
        // Another day; a kind the program never writes is shown the same way. A date outside the
        // calendar has no short form and shows as nothing.
        const QDate date = datevalue::toDate(record.Date);
        head = (date.isValid() ? datevalue::formatShort(date) : QString()) + QStringLiteral(" : ");
        break;
    }
    }
    return head + record.Text + QStringLiteral(" - ") + word;
}
