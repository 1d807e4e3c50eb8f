#include "notessession.h"

#include "ioerror.h"
#include "datevalue.h"
#include "records.h"

#include <QDateTime>
#include <QFileInfo>

NotesSession::NotesSession(QString path) : m_path(std::move(path)) {}

std::optional<IoError> NotesSession::load()
{
    m_loaded = true;
    try {
        m_store.LoadFromFile(m_path);
    } catch (const IoError& e) {
        const QFileInfo info(m_path);
        const QString key = e.message() + u'\n' + QString::number(info.size()) + u'\n' +
                            QString::number(info.lastModified().toMSecsSinceEpoch());
        if (key == m_reported)
            return std::nullopt;
        m_reported = key;
        return e;
    }
    m_reported.clear();
    return std::nullopt;
}

std::optional<IoError> NotesSession::ensureLoaded()
{
    if (m_loaded)
        return std::nullopt;
    return load();
}

std::optional<IoError> NotesSession::reload()
{
    if (m_unsaved)
        return std::nullopt;
    return load();
}

void NotesSession::save()
{
    // A store that was never read holds nothing the file lacks; writing it would empty the file.
    if (!m_loaded)
        return;
    try {
        m_store.SaveToFile(m_path);
    } catch (const IoError&) {
        m_unsaved = true;
        throw;
    }
    m_unsaved = false;
}

void NotesSession::saveIfUnsaved()
{
    if (m_unsaved)
        save();
}

void NotesSession::deleteNotes(const notes::Selection& selection)
{
    if (!selection.first.isValid() || !selection.last.isValid())
        return;
    m_store.DeleteNotes(selection.privateNotes, selection.businessNotes, datevalue::fromDate(selection.first),
                        datevalue::fromDate(selection.last));
    save();
}
