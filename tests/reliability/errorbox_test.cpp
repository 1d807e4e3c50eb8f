// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An input or output error of a save made in an event handler ends that handler only: the application
// object shows the system's message in its error box, the event loop goes on with the next event, and
// the notes are still in memory for the next save.
#include "calendar/model/poznamky.h"
#include "platform/application.h"
#include "platform/ioerror.h"
#include "tests/reliability/tmpfs.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/resource.h>

namespace
{

enum class Disk {
    FileSizeLimit, // RLIMIT_FSIZE of 0 bytes, only while the handler saves: EFBIG
    FullTmpfs,     // a full 64 KiB tmpfs over the data folder: ENOSPC
};

enum class Dispatch {
    Timer,       // QTimer::singleShot
    PostedEvent, // an event posted to an object whose event() saves
};

struct Row {
    const char* name;
    Disk disk;
    Dispatch dispatch;
};

// Test names show the row's name, not its bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

const Row kRows[] = {
    {"FileSizeLimitInATimer", Disk::FileSizeLimit, Dispatch::Timer},
    {"FileSizeLimitInAPostedEvent", Disk::FileSizeLimit, Dispatch::PostedEvent},
    {"FullDiskInATimer", Disk::FullTmpfs, Dispatch::Timer},
    {"FullDiskInAPostedEvent", Disk::FullTmpfs, Dispatch::PostedEvent},
};

// A lower file size limit for as long as it lives, also when the save throws through it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

// The tmpfs goes when the test ends, however it ends.
class Mount
{
public:
    explicit Mount(QString folder) : m_folder(std::move(folder)) {}
    ~Mount() { tmpfs::unmount(m_folder); }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

private:
    QString m_folder;
};

class Saver : public QObject
{
public:
    explicit Saver(std::function<void()> save) : m_save(std::move(save)) {}
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_save();
        return true;
    }

private:
    std::function<void()> m_save;
};

class ErrorBox : public testing::TestWithParam<Row>
{
};

TEST_P(ErrorBox, AFailedSaveInAHandlerShowsTheSystemsMessageAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/notes.dat");
    const QString filler = folder + QStringLiteral("/filler");

    // Before the application object: a new user namespace needs a process of one thread.
    std::optional<Mount> disk;
    if (GetParam().disk == Disk::FullTmpfs) {
        std::string why = tmpfs::enterPrivateMounts();
        if (why.empty())
            why = tmpfs::mount(folder, 64 * 1024);
        if (!why.empty())
            GTEST_SKIP() << "this process may not mount a tmpfs (" << why << ")";
        disk.emplace(folder);
    }

    Poznamky store;
    for (int i = 0; i < 20; ++i)
        store.SetNote({45000.0 + i, notes::kPrivate, QStringLiteral("Stará poznámka %1").arg(i)});
    store.SaveToFile(path);
    const QByteArray old = readFile(path);
    for (int i = 0; i < 100; ++i)
        store.SetNote({46000.0 + i, notes::kBusiness, QStringLiteral("Nová poznámka č. %1: porada").arg(i)});
    const QList<Poznamka> everything = store.Items();
    if (GetParam().disk == Disk::FullTmpfs)
        ASSERT_GT(tmpfs::fill(filler), 0);

    int argc = 1;
    char name[] = "test_reliability_ui";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    QStringList shown;
    Application::setErrorSink([&](const QString& message, QWidget*) { shown.append(message); });

    bool handlerReturned = false;
    const auto save = [&] {
        if (GetParam().disk == Disk::FileSizeLimit) {
            FileSizeLimit limit(0);
            store.SaveToFile(path);
        } else {
            store.SaveToFile(path);
        }
        handlerReturned = true;
    };
    Saver saver(save);
    if (GetParam().dispatch == Dispatch::Timer)
        QTimer::singleShot(0, &app, save);
    else
        QCoreApplication::postEvent(&saver, new QEvent(QEvent::User));
    // Queued after the failing handler: runs only if the program went on.
    bool wentOn = false;
    QTimer::singleShot(0, &app, [&] {
        wentOn = true;
        app.exit(0);
    });
    QTimer::singleShot(10000, &app, [&] { app.exit(1); }); // never reached when all is well
    const int code = app.exec();
    Application::setErrorSink({});

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(handlerReturned) << "the save did not fail";
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    const int error = GetParam().disk == Disk::FileSizeLimit ? EFBIG : ENOSPC;
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(path))) << shown[0].toStdString();
    // The reason in the interface language's own words.
    EXPECT_TRUE(shown[0].contains(ioerror::reason(error, u"sk"))) << shown[0].toStdString();
    EXPECT_EQ(readFile(path), old) << "the old file is whole";
    QStringList expectedFiles{QStringLiteral("notes.dat")};
    if (GetParam().disk == Disk::FullTmpfs)
        expectedFiles.prepend(QStringLiteral("filler"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), expectedFiles)
        << "nothing left beside the file";

    // With room again, the next save writes every note the user had.
    QFile::remove(filler);
    EXPECT_EQ(store.Items(), everything);
    store.SaveToFile(path);
    Poznamky reloaded;
    reloaded.LoadFromFile(path);
    EXPECT_EQ(reloaded.Items(), everything);
}

INSTANTIATE_TEST_SUITE_P(Saves, ErrorBox, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
