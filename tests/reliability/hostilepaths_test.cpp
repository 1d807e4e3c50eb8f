// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every save and export of the suite that writes where the user says (the command line and each
// dialog), against every kind of hostile path: a device, a pipe no one reads, a socket, a folder, a link
// loop, a read-only file, another user's link in a shared sticky folder, each of the suite's own files
// under another spelling, and a name that is not UTF-8. One table of paths times one table of savers:
// what must be refused is refused, reported, and left exactly as it was; the name that is not UTF-8 is
// written under exactly its bytes.
#include "calendar/documents/frminfo.h"
#include "calendar/exports/expmonth.h"
#include "calendar/exports/frmicsexport.h"
#include "calendar/exports/monthexport.h"
#include "calendar/model/poznamky.h"
#include "calendar/names/expmena.h"
#include "calendar/notes/notesdialogs.h"
#include "calendar/notes/notessession.h"
#include "calendar/sky/biorytmy.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "tests/support/bytefolder.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QTextEdit>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <iostream>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{

QByteArray bytesOf(const QString& path)
{
    return paths::encode(path);
}

// What stands at a path, without following a link and without opening it: kind, inode, contents.
struct Standing {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    QByteArray contents; // of a regular file
    bool operator==(const Standing&) const = default;
};

Standing standingAt(const QByteArray& path)
{
    Standing s;
    struct stat st {
    };
    if (::lstat(path.constData(), &st) != 0)
        return s;
    s.exists = true;
    s.mode = st.st_mode;
    s.inode = st.st_ino;
    s.links = st.st_nlink;
    if (S_ISREG(st.st_mode)) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                s.contents.append(buffer, n);
            ::close(fd);
        }
    }
    return s;
}

// The names in a folder, as bytes.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (QByteArrayView(e->d_name) != "." && QByteArrayView(e->d_name) != "..")
                names << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// How a saver ended: refused (an error reached the user, or the command failed) or written.
enum class Outcome { Written, Refused };

// The suite's files in a home folder of the test's own, each with contents of its own, and the error
// boxes the user would have seen.
struct HostilePaths {
    HostilePaths()
    {
        data = home.path() + QStringLiteral("/.local/share/zorvanik");
        settings = home.path() + QStringLiteral("/.config/zorvanik");
        work = home.path() + QStringLiteral("/work");
        pictures = home.path() + QStringLiteral("/pictures");
        for (const QString& folder : {data, settings, work, pictures})
            EXPECT_TRUE(QDir().mkpath(folder));
        Poznamky notes;
        notes.SetNote({45000, 1, QStringLiteral("Zavolať mame")});
        notes.SaveToFile(data + QStringLiteral("/notes.dat"));
        writeFile(data + QStringLiteral("/reminder.dat"), QByteArray(64, 'r'));
        writeFile(data + QStringLiteral("/inf.dat"), QByteArray(40, 'i'));
        writeFile(data + QStringLiteral("/sync.json"), "{}");
        writeFile(settings + QStringLiteral("/zorvanik.ini"), "[Moznosti]\r\nPSlovencina=1\r\n");
        writeFile(settings + QStringLiteral("/reminder.ini"), "[Moznosti]\r\nOznamenia=1\r\n");
        for (const char* name : {"notes.dat", "reminder.dat", "inf.dat", "sync.json"})
            owned << bytesOf(data + u'/' + QLatin1String(name));
        owned << bytesOf(settings + QStringLiteral("/zorvanik.ini"));
        owned << bytesOf(settings + QStringLiteral("/reminder.ini"));
        Application::setErrorSink([this](const QString& message, QWidget*) { errors << message; });
    }
    ~HostilePaths() { Application::setErrorSink({}); }

    ByteFolder home; // devices, pipes, sockets and names that are not UTF-8 go with it
    ScopedEnv homeVariable{"HOME", home.path().toUtf8()};
    ScopedEnv configHome{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv dataHome{"XDG_DATA_HOME", std::nullopt};
    QString data, settings, work, pictures;
    QList<QByteArray> owned;
    QStringList errors;
};

// One hostile path: made by setup(), which gives the path to save to (empty: the row cannot be made
// here, and is skipped), with what the save must do.
struct Target {
    const char* name;
    Outcome expected;
    std::function<QString(HostilePaths& t)> setup;
};

// A saver: one of the suite's saves of a user-chosen path, driven as the user drives it. Returns how
// it ended as the user sees it.
struct Saver {
    const char* name;
    std::function<Outcome(HostilePaths& t, const QString& path)> save;
};

// Answers any message box that opens (a dialog's "no file chosen" and the like would otherwise wait).
void closeBoxesSoon(QStringList* seen)
{
    QTimer::singleShot(0, [seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                *seen << box->text();
                box->accept();
            }
    });
}

Outcome dialogOutcome(HostilePaths& t, qsizetype errorsBefore, bool accepted)
{
    return t.errors.size() > errorsBefore || !accepted ? Outcome::Refused : Outcome::Written;
}

#ifdef ZORVANIK_PROGRAM
// The program itself with the path as its raw bytes, from the folder a relative path is meant in.
Outcome commandLine(HostilePaths& t, const QString& path)
{
    const QByteArray program(ZORVANIK_PROGRAM);
    const QByteArray name = bytesOf(path);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--ics"),
                    const_cast<char*>(name.constData()), const_cast<char*>("--no-names"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!path.startsWith(u'/'))
        posix_spawn_file_actions_addchdir_np(&actions, bytesOf(t.data).constData());
    const int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, devnull, 1);
    posix_spawn_file_actions_adddup2(&actions, devnull, 2);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(devnull);
    EXPECT_EQ(started, 0);
    if (started != 0)
        return Outcome::Refused;
    // A save that waited on a pipe would never end: a minute, then it is a failure of its own.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "zorvanik --ics hangs on " << name.toStdString();
            return Outcome::Refused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Written : Outcome::Refused;
}
#endif

// A relative path is meant in the data folder (the user typed it there); a dialog resolves it against
// the working folder, so the working folder is the data folder while it saves.
class InFolder
{
public:
    explicit InFolder(const QString& folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

const Saver kSavers[] = {
#ifdef ZORVANIK_PROGRAM
    {"zorvanik --ics", commandLine},
#endif
    {"iCalendar export dialog",
     [](HostilePaths& t, const QString& path) {
         TfrmIcsExport dialog([&](QWidget*, const tools::FileRequest&, int*) { return path; });
         icsexport::Options base;
         dialog.prepare(base, 2026, t.data + QStringLiteral("/notes.dat"));
         QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
         const qsizetype before = t.errors.size();
         QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
         return dialogOutcome(t, before, dialog.result() == QDialog::Accepted);
     }},
    {"month export dialog (HTML)",
     [](HostilePaths& t, const QString& path) {
         TfrmExportMonth dialog(
             [&](QWidget*, const tools::FileRequest&, int* filter) {
                 *filter = 0;
                 return path;
             },
             [](const QString&) {});
         dialog.prepare(true, Language::Slovak, QDate(2024, 3, 5));
         QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
         const qsizetype before = t.errors.size();
         QTest::mouseClick(dialog.btnNeukazat, Qt::LeftButton);
         return dialogOutcome(t, before, dialog.result() == QDialog::Accepted);
     }},
    {"year export dialog (CSV)",
     [](HostilePaths& t, const QString& path) {
         TfrmExportMonth dialog(
             [&](QWidget*, const tools::FileRequest&, int* filter) {
                 *filter = 1;
                 return path;
             },
             [](const QString&) {});
         dialog.prepare(false, Language::Czech, QDate(2024, 3, 5));
         QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
         const qsizetype before = t.errors.size();
         QTest::mouseClick(dialog.btnNeukazat, Qt::LeftButton);
         return dialogOutcome(t, before, dialog.result() == QDialog::Accepted);
     }},
    // The month export copies its background picture beside the page, under the picture's own name: a
    // picture of the hostile name, exported into the hostile path's folder.
    {"month export's picture copy",
     [](HostilePaths& t, const QString& path) {
         const qsizetype slash = path.lastIndexOf(u'/');
         const QString picture = t.pictures + u'/' + path.mid(slash + 1);
         QImage image(2, 2, QImage::Format_RGB32);
         image.fill(Qt::blue);
         QByteArray bmp;
         {
             QBuffer buffer(&bmp);
             buffer.open(QIODevice::WriteOnly);
             image.save(&buffer, "BMP");
         }
         const int fd = ::open(bytesOf(picture).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
         EXPECT_GE(fd, 0);
         EXPECT_EQ(::write(fd, bmp.constData(), size_t(bmp.size())), bmp.size());
         ::close(fd);
         const QString page = (slash < 0 ? QStringLiteral(".") : path.left(slash)) + QStringLiteral("/page.htm");
         try {
             tools::copyPictureBeside(picture, page);
         } catch (const IoError&) {
             return Outcome::Refused;
         }
         return Outcome::Written;
     }},
    {"names export dialog",
     [](HostilePaths& t, const QString& path) {
         TfrmExportovatMena dialog([&](QWidget*, const tools::FileRequest&, int*) { return path; },
                                   [](const QString&) {});
         dialog.prepare(NameCalendar::Slovak, Language::Slovak);
         QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
         const qsizetype before = t.errors.size();
         QTest::mouseClick(dialog.btnNeukazat, Qt::LeftButton);
         return dialogOutcome(t, before, dialog.result() == QDialog::Accepted);
     }},
    {"notes export dialog (own format)",
     [](HostilePaths& t, const QString& path) {
         NotesSession session(t.data + QStringLiteral("/notes.dat"));
         TfrmExpNotes dialog(session, QDate(2023, 3, 1));
         dialog.prepare(Language::Slovak, tools::MonthColours{});
         dialog.dtpDateFrom->setDate(QDate(2023, 1, 1));
         dialog.lbledFileName->setText(path);
         const qsizetype before = t.errors.size();
         QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
         return dialogOutcome(t, before, dialog.result() == QDialog::Accepted);
     }},
    {"notes export dialog (HTML)",
     [](HostilePaths& t, const QString& path) {
         NotesSession session(t.data + QStringLiteral("/notes.dat"));
         TfrmExpNotes dialog(session, QDate(2023, 3, 1));
         dialog.prepare(Language::Czech, tools::MonthColours{});
         dialog.cmbFormat->setCurrentIndex(3);
         dialog.lbledFileName->setText(path);
         const qsizetype before = t.errors.size();
         QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
         return dialogOutcome(t, before, dialog.result() == QDialog::Accepted);
     }},
    // The two "save as" of pictures and results: what their file dialog calls with the chosen name.
    {"biorhythm chart's save",
     [](HostilePaths&, const QString& path) {
         FakeClock clock(QDate(2024, 5, 1));
         TfrmBiorytmy window(clock);
         try {
             window.saveChart(path);
         } catch (const IoError&) {
             return Outcome::Refused;
         }
         return Outcome::Written;
     }},
    {"result window's save",
     [](HostilePaths&, const QString& path) {
         TfrmInfo info;
         info.memMain->setPlainText(QStringLiteral("Počet dní: 42"));
         try {
             info.saveTo(path, false);
         } catch (const IoError&) {
             return Outcome::Refused;
         }
         return Outcome::Written;
     }},
    // "Print to file" of the print dialogs: Qt would write the PDF itself, straight onto the name.
    {"result window's print to a file",
     [](HostilePaths&, const QString& path) {
         TfrmInfo info;
         info.memMain->setPlainText(QStringLiteral("Počet dní: 42"));
         QPrinter printer(QPrinter::ScreenResolution);
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(path);
         try {
             info.printTo(&printer);
         } catch (const IoError&) {
             return Outcome::Refused;
         }
         return Outcome::Written;
     }},
    {"biorhythm chart's print to a file",
     [](HostilePaths&, const QString& path) {
         FakeClock clock(QDate(2024, 5, 1));
         TfrmBiorytmy window(clock);
         QPrinter printer(QPrinter::ScreenResolution);
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(path);
         try {
             window.printTo(&printer);
         } catch (const IoError&) {
             return Outcome::Refused;
         }
         return Outcome::Written;
     }},
};

const Target kTargets[] = {
    {"a character device (as /dev/full)", Outcome::Refused,
     [](HostilePaths& t) {
         const QString path = t.work + QStringLiteral("/full");
         return ::mknod(bytesOf(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? path : QString();
     }},
    {"a FIFO that no one reads", Outcome::Refused,
     [](HostilePaths& t) {
         const QString path = t.work + QStringLiteral("/fifo");
         return ::mkfifo(bytesOf(path).constData(), 0666) == 0 ? path : QString();
     }},
    {"a socket", Outcome::Refused,
     [](HostilePaths& t) {
         const QString path = t.work + QStringLiteral("/socket");
         const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray name = bytesOf(path);
         if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
             return QString();
         std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
         const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         ::close(fd); // the socket's name stays
         return bound ? path : QString();
     }},
    {"a folder", Outcome::Refused,
     [](HostilePaths& t) {
         const QString path = t.work + QStringLiteral("/folder");
         return QDir().mkdir(path) ? path : QString();
     }},
    {"a link loop", Outcome::Refused,
     [](HostilePaths& t) {
         const QString path = t.work + QStringLiteral("/loop-a");
         ::symlink("loop-b", bytesOf(path).constData());
         ::symlink("loop-a", bytesOf(t.work + QStringLiteral("/loop-b")).constData());
         return path;
     }},
    {"a read-only file (0444)", Outcome::Refused,
     [](HostilePaths& t) {
         const QString path = t.work + QStringLiteral("/read-only.txt");
         writeFile(path, "keep me");
         ::chmod(bytesOf(path).constData(), 0444);
         return path;
     }},
    {"another user's link in a shared sticky folder", Outcome::Refused,
     [](HostilePaths& t) {
         // Needs a link owned by someone else: only root can make one.
         const QString shared = t.work + QStringLiteral("/shared");
         const QString victim = t.work + QStringLiteral("/victim.txt");
         writeFile(victim, "the user's own file");
         QDir().mkdir(shared);
         ::chmod(bytesOf(shared).constData(), 01777);
         const QString link = shared + QStringLiteral("/export.ics");
         ::symlink(bytesOf(victim).constData(), bytesOf(link).constData());
         return ::lchown(bytesOf(link).constData(), 4242, 4242) == 0 && ::geteuid() != 4242 ? link : QString();
     }},
    {"notes.dat as ./notes.dat", Outcome::Refused, [](HostilePaths&) { return QStringLiteral("./notes.dat"); }},
    {"notes.dat through another spelling of its folder", Outcome::Refused,
     [](HostilePaths& t) { return t.data + QStringLiteral("/../zorvanik/./notes.dat"); }},
    {"notes.dat through a link", Outcome::Refused,
     [](HostilePaths& t) {
         const QString link = t.work + QStringLiteral("/my-notes.ics");
         ::symlink(bytesOf(t.data + QStringLiteral("/notes.dat")).constData(), bytesOf(link).constData());
         return link;
     }},
    {"notes.dat through a hard link", Outcome::Refused,
     [](HostilePaths& t) {
         const QString link = t.work + QStringLiteral("/hard.ics");
         ::link(bytesOf(t.data + QStringLiteral("/notes.dat")).constData(), bytesOf(link).constData());
         return link;
     }},
    {"notes.dat before there is one", Outcome::Refused,
     [](HostilePaths& t) {
         ::unlink(bytesOf(t.data + QStringLiteral("/notes.dat")).constData());
         return t.home.path() + QStringLiteral("/.local/share/../share/zorvanik/notes.dat");
     }},
    {"reminder.dat through a link", Outcome::Refused,
     [](HostilePaths& t) {
         const QString link = t.work + QStringLiteral("/alerts.htm");
         ::symlink("../.local/share/zorvanik/reminder.dat", bytesOf(link).constData());
         return link;
     }},
    {"inf.dat through a hard link", Outcome::Refused,
     [](HostilePaths& t) {
         const QString link = t.work + QStringLiteral("/inf.csv");
         ::link(bytesOf(t.data + QStringLiteral("/inf.dat")).constData(), bytesOf(link).constData());
         return link;
     }},
    {"sync.json through a link", Outcome::Refused,
     [](HostilePaths& t) {
         const QString link = t.work + QStringLiteral("/state.txt");
         ::symlink(bytesOf(t.data + QStringLiteral("/sync.json")).constData(), bytesOf(link).constData());
         return link;
     }},
    {"reminder.ini through a link", Outcome::Refused,
     [](HostilePaths& t) {
         const QString link = t.work + QStringLiteral("/options.txt");
         ::symlink(bytesOf(t.settings + QStringLiteral("/reminder.ini")).constData(), bytesOf(link).constData());
         return link;
     }},
    {"zorvanik.ini under another spelling", Outcome::Refused,
     [](HostilePaths& t) { return t.home.path() + QStringLiteral("//.config/zorvanik/../zorvanik/zorvanik.ini"); }},
    {"a name that is not UTF-8", Outcome::Written,
     [](HostilePaths& t) { return t.work + u'/' + paths::decode("bad\xff\xfename.out"); }},
    {"a name in a folder that is not UTF-8", Outcome::Written,
     [](HostilePaths& t) {
         const QString folder = t.work + u'/' + paths::decode("Pozn\xe1mky");
         return ::mkdir(bytesOf(folder).constData(), 0755) == 0 ? folder + QStringLiteral("/out.txt") : QString();
     }},
};

TEST(HostilePaths, EverySaveRefusesWhatItMustNotReplaceAndKeepsTheBytesOfAName)
{
    for (const Saver& saver : kSavers) {
        for (const Target& target : kTargets) {
            SCOPED_TRACE(std::string(saver.name) + ": " + target.name);
            HostilePaths t; // a fresh home for each pair
            const QString path = target.setup(t);
            if (path.isEmpty()) {
                std::cout << "[  SKIPPED ] " << saver.name << ": " << target.name << " cannot be made here\n";
                continue;
            }
            const QByteArray name = bytesOf(path.startsWith(u'/') ? path : t.data + u'/' + path);
            QList<Standing> ownedBefore;
            for (const QByteArray& file : t.owned)
                ownedBefore << standingAt(file);
            const Standing before = standingAt(name);
            const QList<QByteArray> workBefore = namesIn(bytesOf(t.work));

            QStringList boxes;
            closeBoxesSoon(&boxes);
            Outcome outcome;
            {
                InFolder in(t.data);
                outcome = saver.save(t, path);
            }
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();

            for (qsizetype i = 0; i < t.owned.size(); ++i)
                EXPECT_EQ(standingAt(t.owned[i]), ownedBefore[i]) << t.owned[i].toStdString() << " was touched";
            if (target.expected == Outcome::Refused) {
                EXPECT_EQ(outcome, Outcome::Refused) << "reported as written";
                EXPECT_EQ(standingAt(name), before) << "the target was replaced";
                continue;
            }
            EXPECT_EQ(outcome, Outcome::Written) << t.errors.join(u'\n').toStdString();
            const Standing after = standingAt(name);
            EXPECT_TRUE(after.exists && S_ISREG(after.mode) && !after.contents.isEmpty())
                << "nothing written at the name's own bytes";
            // Nothing else was written beside it under a mangled name (U+FFFD for the bytes).
            QList<QByteArray> added;
            for (const QByteArray& n : namesIn(bytesOf(t.work)))
                if (!workBefore.contains(n) && bytesOf(t.work) + '/' + n != name && n != "page.htm")
                    added << n;
            EXPECT_TRUE(added.isEmpty()) << added.join(' ').toStdString();
        }
    }
}

} // namespace
