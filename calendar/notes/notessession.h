#pragma once
// The program's one notes store together with its file, and the rules that keep every note: the store
// is read from notes.dat before anything uses it (also when the large view has not been shown yet),
// a deletion is written at once, a store whose write failed is not dropped by the next reload, and a
// file that cannot be read whole is reported once per change of the file, not at every reload.
//
//   NotesSession session(notes::FilePath());
//   if (auto error = session.ensureLoaded()) showError(*error);   // the records read stay in the store
//   session.store().SetNote(...); session.save();                  // save() throws IoError
#include "notesexchange.h"
#include "ioerror.h"
#include "poznamky.h"

#include <QString>
#include <optional>

class NotesSession
{
public:
    explicit NotesSession(QString path);

    Poznamky& store() { return m_store; }
    const Poznamky& store() const { return m_store; }
    const QString& path() const { return m_path; }

    // Reads the file when this run has not read it yet. Returns the error of a failed read (the window
    // shows it in the interface language), unless the same failure of the same file was reported before.
    std::optional<IoError> ensureLoaded();
    // Reads the file again, dropping the memory copy (the large view does this when it becomes active).
    // A store with changes that could not be written is kept instead, so that the next write can still
    // carry them. Returns an error as ensureLoaded does.
    std::optional<IoError> reload();
    // Writes the store to the file (nothing before the first read). Throws IoError; the store is then
    // marked unsaved.
    void save();
    // Writes the store only when a change is waiting for a write. Throws IoError.
    void saveIfUnsaved();
    // Removes the selected notes and writes the file at once. Throws IoError.
    void deleteNotes(const notes::Selection& selection);

    bool loaded() const { return m_loaded; }
    // True when the last write failed: the store holds changes the file does not.
    bool unsaved() const { return m_unsaved; }

private:
    std::optional<IoError> load();

    QString m_path;
    Poznamky m_store;
    bool m_loaded = false;
    bool m_unsaved = false;
    // The failure last reported, with the file's size and time then: the same again stays quiet.
    QString m_reported;
};
