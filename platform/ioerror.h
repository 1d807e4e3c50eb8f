// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one exception type for input and output errors on the suite's files. It carries what went wrong
// in parts (what was done, the file, the system's reason, a copy of a damaged file kept aside), so that
// the error box frames them in the interface language: text(slovak). message() is the same in English,
// for logs and for errors that have no file behind them.
//
// A reader or writer throws IoError(IoError::Read, path, reason, errno); a window never builds the
// sentence itself, it shows text() through the command helper (calendar/dialogs/command.h).
#include <QString>
#include <QStringView>
#include <stdexcept>

namespace ioerror
{

// The error number of a reason that has no system error number: the path names a folder, a device, a
// pipe or a socket where a file was expected.
inline constexpr int kNotRegularFile = -1;
// The error number of an export or "save as" refused because the path leads to one of the suite's own
// files (folders::ownedFiles), under whatever name.
inline constexpr int kOwnedFile = -2;
// The error number of a start-up entry that is not written because another program's entry has its name.
inline constexpr int kForeignEntry = -3;
// The error number of a desktop entry that cannot be written because a name it must hold (the
// program's path) has bytes that are not UTF-8, which a desktop entry cannot carry.
inline constexpr int kNameNotText = -4;

// The reason of a system error number (errno), or of kNotRegularFile, kOwnedFile or kForeignEntry, in the
// language "sk" or "cs": every reason a file operation of the suite can meet (no such file or folder,
// permission denied, disk full, name too long, links in a circle, device error, one of the suite's own
// files, ...) in the suite's own words, only an unexpected other in the system's text. Any other language
// (empty: the system's) gives the system's text.
QString reason(int error, QStringView language);

} // namespace ioerror

class IoError : public std::runtime_error {
public:
    enum Action {
        Other,   // a finished message only
        Read,    // the file could not be read
        Write,   // the file could not be written
        Damaged, // the file was read, but it ends inside a record; the whole records before it were read
        MakeFolder, // the folder (the path) could not be made
    };

    // An error with no file behind it: the message is shown as it stands.
    explicit IoError(const QString& message);
    // A failed read or write of a file, with the system's reason ("No such file or directory") and its
    // errno (0 when the reason does not come from the system; ioerror::kNotRegularFile for a folder,
    // pipe or device where a file was expected).
    IoError(Action action, const QString& path, const QString& reason, int systemError = 0);
    // A file that ends inside a record: `tail` bytes of a record of `recordSize`, after `records` whole ones.
    static IoError damaged(const QString& path, qsizetype tail, qsizetype recordSize, qsizetype records);

    // "path: reason" in English.
    const QString& message() const noexcept { return m_message; }
    Action action() const noexcept { return m_action; }
    const QString& path() const noexcept { return m_path; }
    const QString& reason() const noexcept { return m_reason; }
    int systemError() const noexcept { return m_systemError; }

    // Where a damaged file was kept before it was replaced ("inf.dat.damaged"); empty when it was not.
    const QString& keptAside() const noexcept { return m_keptAside; }
    void setKeptAside(const QString& copy) { m_keptAside = copy; }

    // The whole message in Slovak (true) or Czech: what failed, the file, the reason, and where a damaged
    // file was kept.
    QString text(bool slovak) const;

private:
    // The reason in the interface language where the platform knows the system's words for it, else as
    // the system gave it.
    QString reasonText(bool slovak) const;

    Action m_action = Other;
    QString m_path;
    QString m_reason;
    int m_systemError = 0;
    qsizetype m_tail = 0, m_recordSize = 0, m_records = 0;
    QString m_keptAside;
    QString m_message;
};
