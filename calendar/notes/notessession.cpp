// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/notessession.h"

#include "platform/datevalue.h"
#include "platform/earlythread.h"
#include "platform/filelock.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDateTime>
#include <QFileInfo>

NotesPrefetch::NotesPrefetch(QString path) : m_path(std::move(path))
{
    // Without a thread nothing is read here, and take() gives nothing: the session reads the file.
    m_thread = startEarly([this] {
        m_stamp = stampOf(m_path);
        try {
            m_store.LoadFromFile(m_path);
            m_read = true;
        } catch (...) {
            // Read again, and reported, by the session.
        }
    });
}

NotesPrefetch::~NotesPrefetch() { wait(); }

void NotesPrefetch::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<Poznamky> NotesPrefetch::take()
{
    wait();
    if (!m_read || stampOf(m_path) != m_stamp)
        return std::nullopt;
    m_read = false;
    return std::move(m_store);
}

NotesSession::NotesSession(QString path, int lockWaitMs) : m_path(std::move(path)), m_lockWait(lockWaitMs) {}

std::optional<IoError> NotesSession::load()
{
    if (m_prefetch) {
        std::optional<Poznamky> read = m_prefetch->take();
        m_prefetch.reset();
        if (read) {
            m_store = std::move(*read);
            m_reported.clear();
            m_pending.applyTo(m_store);
            return std::nullopt;
        }
    }
    std::optional<IoError> failure;
    try {
        m_store.LoadFromFile(m_path);
        m_reported.clear();
    } catch (const IoError& e) {
        const QFileInfo info(m_path);
        const QString key = e.message() + u'\n' + QString::number(info.size()) + u'\n' +
                            QString::number(info.lastModified().toMSecsSinceEpoch());
        if (key != m_reported) {
            m_reported = key;
            failure = e;
        }
    }
    m_pending.applyTo(m_store);
    return failure;
}

std::optional<IoError> NotesSession::refresh()
{
    return load();
}

std::optional<IoError> NotesSession::write()
{
    // Held for this one read-merge-write: another instance's change waits for it, and it for theirs.
    filelock::ChangeLock lock(m_path, m_lockWait);
    std::optional<IoError> failure = load();
    m_store.SaveToFile(m_path);
    m_pending.clear();
    if (m_written)
        m_written();
    return failure;
}

std::optional<IoError> NotesSession::change(const std::function<void(Poznamky&)>& edit)
{
    notes::Changes made;
    m_store.recordInto(&made);
    try {
        edit(m_store);
    } catch (...) {
        m_store.recordInto(nullptr);
        m_pending.append(made);
        throw;
    }
    m_store.recordInto(nullptr);
    if (made.isEmpty() && m_pending.isEmpty())
        return std::nullopt;
    m_pending.append(made);
    return write();
}

std::optional<IoError> NotesSession::saveIfUnsaved()
{
    if (m_pending.isEmpty())
        return std::nullopt;
    return write();
}

std::optional<IoError> NotesSession::deleteNotes(const notes::Selection& selection)
{
    if (!selection.first.isValid() || !selection.last.isValid())
        return std::nullopt;
    return change([&](Poznamky& store) {
        store.DeleteNotes(selection.privateNotes, selection.businessNotes, datevalue::fromDate(selection.first),
                          datevalue::fromDate(selection.last));
    });
}
