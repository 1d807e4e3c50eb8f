// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the system has them: bytes. A name reaches the suite from the command line, the
// environment or a folder listing as bytes that need not be UTF-8 (a folder copied from an old disk,
// "bad\xffname.ics"); Qt's own conversion turns each such byte into U+FFFD, which names another file.
// decode() keeps every byte instead: a byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC80 + byte (as Python's "surrogateescape"), which no real text holds, and encode() gives the same
// bytes back. Every system call of the platform layer takes its name from encode().
//
//   const QString name = paths::decode(argv[1]);   // any bytes
//   ::open(paths::encode(name).constData(), ...);  // the very same bytes
//   out << paths::display(name);                   // "bad\xFFname.ics" for a person to read
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace paths
{

// The name of these bytes; valid UTF-8 gives the same text as QFile::decodeName.
QString decode(QByteArrayView bytes);
// The bytes of a name from decode() (or of any text: UTF-8 for what it is).
QByteArray encode(const QString& name);
// Whether the name is text, i.e. holds no byte that is not UTF-8 (a desktop entry can hold it).
bool isText(const QString& name);
// The name for a message: each byte that is not UTF-8 as "\xFF", the rest as it is.
QString display(const QString& name);

// The file: URL of a name (a relative one in the current folder) with its bytes kept (percent-encoded), and the name of such a URL
// back. QUrl::fromLocalFile and toLocalFile go through UTF-8, so that a URL of a folder named with
// other bytes leads to another name (a help page or an export under it would not open).
QUrl fileUrl(const QString& name);
// The name of a file: URL from fileUrl() or any other; empty when the URL is no local file's.
QString localFile(const QUrl& url);

// What stands at a name, links followed, the name's bytes kept (QFileInfo would look at another name
// when it is not UTF-8).
enum class Kind { None, File, Folder, Other };
Kind kindOf(const QString& name);

// The running program's own file and folder, read from /proc/self/exe with their bytes kept; empty
// when the system does not tell.
QString programFile();
QString programFolder();

} // namespace paths
