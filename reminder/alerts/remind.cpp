// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/remind.h"

#include "platform/filelock.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/records.h"

#include <sys/stat.h>

namespace reminder
{

QString TReminder::DataPath()
{
    return folders::dataFile(QStringLiteral("reminder.dat"));
}

TEvent TReminder::GetEvent(int Index) const
{
    if (Index < 0 || Index >= Count())
        return TEvent{};
    return m_events[size_t(Index)];
}

void TReminder::ReplaceEvent(int Index, const TEvent& E)
{
    if (Index >= 0 && Index < Count())
        m_events[size_t(Index)] = E;
}

void TReminder::DeleteEvent(int Index)
{
    if (Index >= 0 && Index < Count())
        m_events.erase(m_events.begin() + Index);
}

void TReminder::LoadFromFile(const QString& Path)
{
    m_events.clear();
    m_damagedCopy.clear();
    m_loadedPath = Path;
    // Whole records only: a trailing fragment of fewer than 282 bytes is not an alert.
    const records::RecordFile::Contents contents = m_file.read(Path);
    m_events.reserve(size_t(contents.records));
    records::Reader reader(contents.data);
    for (qsizetype i = 0; i < contents.records; ++i)
        m_events.push_back(readEvent(reader));
}

void TReminder::SaveToFile(const QString& Path)
{
    records::Writer writer;
    for (const TEvent& E : m_events)
        writeEvent(writer, E);
    // Under the folder's change lock, as every write of the suite's record files: a program that
    // changes a file of the data folder at this moment waits for this write, and this one for it.
    const filelock::ChangeLock lock(Path);
    const QString copy = m_file.keepBeforeSave(Path);
    if (!copy.isEmpty())
        m_damagedCopy = copy;
    records::saveAtomically(Path, writer.data());
}

void TReminder::RemoveFileIfEmpty(const QString& Path)
{
    const filelock::ChangeLock lock(Path);
    struct stat st {
    };
    if (::stat(paths::encode(Path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
        records::removeFile(Path);
}

} // namespace reminder
