// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one notes store together with its file, and the rules that keep every note:
// - every change starts from notes.dat as it is on the disk at that moment: under the file's change
//   lock the file is read again, the change is made once more on what it holds and the result is
//   written, so that two instances of the program, or the program and a sync tool, never undo each
//   other's notes;
// - the store is brought up to the file before anything uses it (also when the large view has not
//   been shown yet);
// - a change whose write failed is kept and made again at every later read and write, until one
//   write carries it;
// - a file that cannot be read whole is reported once per change of the file, not at every read.
//
//   NotesSession session(notes::FilePath());
//   if (auto error = session.refresh()) showError(*error);     // the records read stay in the store
//   session.change([&](Poznamky& s) { s.SetNote(...); });      // throws IoError when the write fails
#include "calendar/model/poznamky.h"
#include "calendar/notes/notesexchange.h"
#include "platform/filelock.h"
#include "platform/filestamp.h"
#include "platform/ioerror.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// A first read of the notes file on a thread of its own, started before the windows are built when the
// program starts in the large view: the first refresh() of the session given it takes the store read,
// when the file is still as it was when the read began, and reads the file itself otherwise (also when
// the early read failed: the failure is then met and reported as at any read).
class NotesPrefetch
{
public:
    explicit NotesPrefetch(QString path);
    ~NotesPrefetch();
    NotesPrefetch(const NotesPrefetch&) = delete;
    NotesPrefetch& operator=(const NotesPrefetch&) = delete;

    // Waits until the read is done.
    void wait();
    // Waits for the read; the store when the file was read whole and has not changed since.
    std::optional<Poznamky> take();

private:
    QString m_path;
    Poznamky m_store;
    bool m_read = false;
    FileStamp m_stamp; // the file before the read
    std::thread m_thread;
};

class NotesSession
{
public:
    // `lockWaitMs`: how long a change waits for another program's change of the file.
    explicit NotesSession(QString path, int lockWaitMs = filelock::kChangeWait);

    // What the notes are: the file as last read, with the changes not written yet. Every change goes
    // through change().
    const Poznamky& store() const { return m_store; }
    const QString& path() const { return m_path; }

    // Reads the file again, as it is now, and makes the changes not written yet on it once more.
    // Returns the error of a failed read (the window shows it in the interface language), unless the
    // same failure of the same file was reported before; the records read stay in the store.
    std::optional<IoError> refresh();
    // Makes one change of the notes: `edit` runs on the store as it stands (call refresh() first; the
    // edit may ask the user, it sees what it asks about), and every SetNote, DeleteNote and DeleteNotes
    // it makes is then made once more on the file as it is at the moment of writing, under the lock.
    // Throws IoError when the write fails (the change stays in the store and waits for the next write),
    // or what `edit` throws (what it made until then waits as well). Returns a read error met under
    // the lock that was not reported before (the change was written all the same: a file that was not
    // read whole is kept beside itself first).
    [[nodiscard]] std::optional<IoError> change(const std::function<void(Poznamky&)>& edit);
    // Writes the changes that a failed write left; nothing when none waits. Throws IoError; returns a
    // read error as change() does.
    [[nodiscard]] std::optional<IoError> saveIfUnsaved();
    // Removes the selected notes and writes the file at once. Throws IoError.
    [[nodiscard]] std::optional<IoError> deleteNotes(const notes::Selection& selection);

    // True when the last write failed: the store holds changes the file does not.
    bool unsaved() const { return !m_pending.isEmpty(); }

    // The next read takes the store of this early read where the file has not changed since.
    void usePrefetch(std::unique_ptr<NotesPrefetch> prefetch) { m_prefetch = std::move(prefetch); }

    // Told after every write of the file that carried a change (the sync with a calendar server then
    // follows a little later).
    void setWritten(std::function<void()> written) { m_written = std::move(written); }

private:
    // Reads the file into the store and makes the waiting changes on it; a failure as refresh() says.
    std::optional<IoError> load();
    // Under the lock: reads the file, makes the waiting changes on it and writes it.
    std::optional<IoError> write();

    QString m_path;
    int m_lockWait;
    Poznamky m_store;
    // The changes no write has carried yet, in the order they were made.
    notes::Changes m_pending;
    // The failure last reported, with the file's size and time then: the same again stays quiet.
    QString m_reported;
    std::unique_ptr<NotesPrefetch> m_prefetch;
    std::function<void()> m_written;
};
