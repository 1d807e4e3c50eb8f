// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard streams of a program run from a shell. A program started with a stream closed
// ("zorvanik --help >&-") would give that descriptor's number to the next file it opens, and its
// messages would land in that file: guardStandardDescriptors() puts /dev/null there first and
// remembers the stream as closed. An OutputDevice writes a descriptor for a QTextStream and keeps the
// first failure (a full disk, a closed stream), so that the program can end with an error instead of
// reporting success for output that never arrived.
//
//   console::guardStandardDescriptors();          // first thing in main
//   console::OutputDevice device(STDOUT_FILENO);
//   QTextStream out(&device);
//   ... out << ...; out.flush();
//   if (const int error = device.finish()) ...    // errno of the first failure, 0 when all went out
#include <QIODevice>

namespace console
{

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, and remembers it as closed.
void guardStandardDescriptors();

// True when the descriptor was one of 0, 1, 2 that guardStandardDescriptors() found closed.
bool wasClosed(int fd);

class OutputDevice : public QIODevice
{
public:
    // A descriptor that is closed (or was found closed at start) fails with EBADF.
    explicit OutputDevice(int fd);
    ~OutputDevice() override;

    // The errno of the first write that failed, EBADF for a closed descriptor; 0 while all went out.
    int error() const { return m_error; }
    // Closes the descriptor (a network file system reports a lost write only then) and gives error(),
    // or the close's failure. The device writes nothing more afterwards.
    int finish();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_fd;
    int m_error = 0;
    bool m_finished = false;
};

} // namespace console
