// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library calls of a save (fchmod, write, fdatasync, fsync, linkat, rename, renameat, renameat2,
// close),
// interposed by this test binary: the binary defines them, so Qt's calls reach them before the C
// library's. They pass every call through unchanged until a child process arms them; then they record
// each call and can end the process with SIGKILL at one chosen call, as a crash at that instant would,
// or make that call fail as a failing disk would.
#include <string>
#include <vector>

namespace hooks
{

enum class Phase {
    Before, // killed before the call reaches the system
    Midway, // a write: half of its bytes written, then killed
    After,  // the call done, killed before it returns to Qt
    Fail,   // not killed: the call fails with EIO without reaching the system
};

struct Plan {
    int call = -1; // the index of the call to die in, counted from arm(); -1 only records
    Phase phase = Phase::Before;
};

struct Call {
    std::string name; // "write", "fdatasync", "linkat", ...
    long result = 0;  // what the call returned (bytes written, or 0 / -1)
    int error = 0;    // errno when it failed
};

// False in sanitizer builds, whose runtime defines these functions itself.
bool available();
void arm(Plan plan);
void disarm();
// The calls made since arm(), in order.
std::vector<Call> calls();

// A file system without unnamed temporary files (NFS, FUSE): while on, open() with O_TMPFILE fails
// with EOPNOTSUPP in every thread of the process. Independent of arm().
void refuseUnnamedFiles(bool on);

// "write(5440000) fdatasync linkat(EEXIST) linkat close rename": a call list as one line.
std::string describe(const std::vector<Call>& calls);
// The calls as bytes for a pipe, and back.
std::string serialise(const std::vector<Call>& calls);
std::vector<Call> deserialise(const std::string& bytes);

} // namespace hooks
