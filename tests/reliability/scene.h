// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder holding one of the four files in a known state, the bytes of its old and its new
// version, and what a test looks at after a save was interrupted: which version the file holds and
// what else was left in the folder.
#include "tests/reliability/hooks.h"
#include "tests/reliability/subjects.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

// How the file stands before the save under test.
enum class Start {
    Old,     // the old version, written by the program's saver
    Missing, // no file yet (the first save)
    Damaged, // the old version with a broken last record: the store must keep a copy before it saves
};

class Scene
{
public:
    // Writes the file as `start` says and prepares the new version in the subject; the new version's
    // bytes come from a second subject saved in a folder of its own, so that the subject under test
    // has not saved yet.
    Scene(FileKind kind, Size size, Start start);

    bool valid() const { return m_valid; }
    Subject& subject() { return *m_subject; }
    QString folder() const { return m_folder; }
    QString path() const { return m_path; }
    const QByteArray& oldBytes() const { return m_old; }
    const QByteArray& newBytes() const { return m_new; }
    // The shortest of three saves of the new version, in seconds.
    double saveSeconds() const { return m_saveSeconds; }

    // Puts the file back as it was before the save (a plain write: this is the test's setup).
    void restore();

    enum class State { Old, New, Missing, Torn };
    // Which version the file holds, byte for byte.
    State state() const;

    // The other files in the folder: removed, and sorted by whether each is a whole copy of the new
    // version.
    struct Leftovers {
        QStringList complete; // the new version whole (a temporary file that was never renamed)
        QStringList partial;
    };
    Leftovers sweep(const QStringList& keep = {});

private:
    bool m_valid = false;
    QTemporaryDir m_dir;
    QString m_folder, m_path;
    Start m_start;
    std::unique_ptr<Subject> m_subject;
    QByteArray m_old, m_new;
    double m_saveSeconds = 0;
};

const char* stateName(Scene::State state);

// Every call of the scene's save, in order, as the hooks saw it in a child that was not killed (empty
// when it was); the scene is put back as it was.
std::vector<hooks::Call> traceOfSave(Scene& scene);
// In a child: the save with the call `index` failing with EIO. "saved", "IoError: <message>" or "killed".
std::string saveWithFailingCall(Scene& scene, int index);
