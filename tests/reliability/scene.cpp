// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/scene.h"

#include "platform/ioerror.h"
#include "tests/reliability/child.h"

#include "platform/records.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace
{
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// The old version as `start` says it stands, written to path; its bytes.
QByteArray lay(Subject& subject, const QString& path, Start start)
{
    if (start == Start::Missing)
        return {};
    subject.saveOld(path);
    QByteArray bytes = readFile(path);
    if (start == Start::Damaged) {
        bytes += QByteArray(100, '\x5a'); // a last record cut off after 100 bytes
        writeFile(path, bytes);
    }
    return bytes;
}
} // namespace

Scene::Scene(FileKind kind, Size size, Start start) : m_start(start)
{
    if (!m_dir.isValid())
        return;
    const QString name = QString::fromLatin1(fileNameOf(kind));

    const QString referenceFolder = m_dir.filePath(QStringLiteral("reference"));
    const QString reference = referenceFolder + u'/' + name;
    QDir().mkpath(referenceFolder);
    auto saved = makeSubject(kind, size);
    lay(*saved, reference, start);
    saved->prepareNew(reference);
    m_saveSeconds = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        saved->saveNew();
        m_saveSeconds = std::min(m_saveSeconds, timer.nsecsElapsed() / 1e9);
    }
    m_new = readFile(reference);
    QDir(referenceFolder).removeRecursively();

    m_folder = m_dir.filePath(QStringLiteral("data"));
    m_path = m_folder + u'/' + name;
    QDir().mkpath(m_folder);
    m_subject = makeSubject(kind, size);
    m_old = lay(*m_subject, m_path, start);
    m_subject->prepareNew(m_path);
    m_valid = !m_new.isEmpty() && m_new != m_old && (start == Start::Missing) == m_old.isEmpty();
}

void Scene::restore()
{
    if (m_start == Start::Missing)
        QFile::remove(m_path);
    else if (readFile(m_path) != m_old)
        writeFile(m_path, m_old);
}

Scene::State Scene::state() const
{
    if (!QFile::exists(m_path))
        return State::Missing;
    const QByteArray bytes = readFile(m_path);
    if (m_start != Start::Missing && bytes == m_old)
        return State::Old;
    return bytes == m_new ? State::New : State::Torn;
}

Scene::Leftovers Scene::sweep(const QStringList& keep)
{
    Leftovers leftovers;
    const QString own = QFileInfo(m_path).fileName();
    QDir dir(m_folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == own || keep.contains(name))
            continue;
        (readFile(dir.filePath(name)) == m_new ? leftovers.complete : leftovers.partial).append(name);
        dir.remove(name);
    }
    return leftovers;
}

const char* stateName(Scene::State state)
{
    switch (state) {
    case Scene::State::Old:
        return "old";
    case Scene::State::New:
        return "new";
    case Scene::State::Missing:
        return "missing";
    case Scene::State::Torn:
        return "torn";
    }
    return "";
}

// Every call of the save, in order, as the hooks saw it in a child that was not killed.
std::vector<hooks::Call> traceOfSave(Scene& scene)
{
    Child child([&] {
        hooks::arm({});
        scene.subject().saveNew();
        hooks::disarm();
        return QByteArray::fromStdString(hooks::serialise(hooks::calls()));
    });
    const Child::Result result = child.wait();
    scene.restore();
    scene.sweep();
    return result.killed || result.exitCode != 0 ? std::vector<hooks::Call>{}
                                                 : hooks::deserialise(result.report.toStdString());
}

// In a child: the save with the call `index` failing with EIO.
std::string saveWithFailingCall(Scene& scene, int index)
{
    Child child([&] {
        hooks::arm({index, hooks::Phase::Fail});
        QByteArray outcome = "saved";
        try {
            scene.subject().saveNew();
        } catch (const IoError& e) {
            outcome = "IoError: " + e.message().toUtf8();
        }
        hooks::disarm();
        return outcome;
    });
    const Child::Result result = child.wait();
    return result.killed ? "killed" : result.report.toStdString();
}
