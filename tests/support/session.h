// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of a desktop session that a test starts for itself and ends with it: a private session
// bus (dbus-daemon), an X server (Xvfb), the notification daemon dunst on them, and the Wayland
// compositors weston and sway (with waybar as its panel). Each start waits on its condition with a
// deadline of a minute; a missing program is reported so that the test can skip.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <functional>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <memory>
#include <vector>

class TestSession
{
public:
    static constexpr int kDeadline = 60000; // ms

    TestSession() = default;
    ~TestSession()
    {
        // Last started, first ended.
        for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000)) {
                (*it)->kill();
                (*it)->waitForFinished(5000);
            }
        }
    }
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    // The first of the programs that is not installed; empty when all are.
    static QString missing(const QStringList& programs)
    {
        for (const QString& program : programs)
            if (QStandardPaths::findExecutable(program).isEmpty())
                return program;
        return {};
    }

    QString folder() const { return m_dir.path(); }
    const QString& busAddress() const { return m_bus; }
    const QString& display() const { return m_display; }
    QString error() const { return m_error; }

    // Waits until `done` holds, processing events, for up to `ms`.
    static bool waitFor(const std::function<bool()>& done, int ms = kDeadline)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::usleep(2000);
        }
        return true;
    }

    // A private session bus; its address in busAddress().
    bool startBus()
    {
        QProcess* bus = start(QStringLiteral("dbus-daemon"),
                              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!bus)
            return false;
        QByteArray out;
        if (!waitFor([&] {
                bus->waitForReadyRead(20); // also before the application object exists
                out += bus->readAllStandardOutput();
                return out.contains('\n') || bus->state() == QProcess::NotRunning;
            }) || !out.contains('\n'))
            return fail(QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(bus->readAllStandardError()));
        m_bus = QString::fromUtf8(out.left(out.indexOf('\n'))).trimmed();
        return true;
    }

    // An X server on a free display, chosen by the server; the display in display().
    bool startX(const QString& screen = QStringLiteral("1280x800x24"))
    {
        const QString file = m_dir.filePath(QStringLiteral("display"));
        if (!start(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral("exec Xvfb -displayfd 3 -screen 0 %1 -nolisten tcp 3>\"$0\"").arg(screen), file}))
            return false;
        QByteArray number;
        if (!waitFor([&] {
                QFile f(file);
                if (f.open(QIODevice::ReadOnly))
                    number = f.readAll().trimmed();
                return !number.isEmpty();
            }))
            return fail(QStringLiteral("Xvfb did not start"));
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        return true;
    }

    // openbox on the X server; ready once it names itself the window manager on the root window. An
    // openbox that ends before it has taken the screen (seen now and then on a busy machine) is started
    // again, three starts at most, and what it said is in the failure.
    bool startWindowManager()
    {
        QProcess* wm = nullptr;
        int starts = 0;
        QByteArray said;
        const auto up = [&] {
            if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).out.contains(u'#'))
                return true;
            // Polled: the process's end is seen also before the application object exists.
            if ((!wm || wm->state() == QProcess::NotRunning || wm->waitForFinished(0)) && starts < 3) {
                if (wm)
                    said += wm->readAllStandardError() + wm->readAllStandardOutput();
                wm = start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
                ++starts;
                if (!wm)
                    starts = 3;
            }
            return false;
        };
        if (!waitFor(up)) {
            if (wm)
                said += wm->readAllStandardError() + wm->readAllStandardOutput();
            return fail(QStringLiteral("openbox did not start (%1 starts): %2").arg(starts).arg(QString::fromLocal8Bit(said.right(600))));
        }
        return true;
    }

    // dunst on the bus and the display; ready once it owns org.freedesktop.Notifications.
    bool startDunst()
    {
        const QString config = m_dir.filePath(QStringLiteral("dunstrc"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("no dunst configuration"));
        f.write("[global]\n    follow = none\n    show_indicators = no\n");
        f.close();
        if (!start(QStringLiteral("dunst"), {QStringLiteral("-config"), config}))
            return false;
        if (!waitFor([&] { return run(QStringLiteral("dunstctl"), {QStringLiteral("is-paused")}).ok; }))
            return fail(QStringLiteral("dunst did not take the notification service"));
        return true;
    }

    // Weston headless (the reference Wayland compositor, drawn in software) with its own runtime folder;
    // the socket's name in waylandDisplay(), the folder in runtimeDir(). --debug lets
    // weston-screenshooter take pictures of the screen.
    bool startWeston(const QString& size = QStringLiteral("1280x800"), int scale = 1)
    {
        m_runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(m_runtime);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_wayland = QStringLiteral("wayland-test");
        setEnv(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        const QStringList wh = size.split(u'x');
        if (!start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                    QStringLiteral("--socket=") + m_wayland, QStringLiteral("--width=") + wh.value(0),
                    QStringLiteral("--height=") + wh.value(1), QStringLiteral("--scale=%1").arg(scale), QStringLiteral("--idle-time=0"),
                    QStringLiteral("--debug")}))
            return false;
        if (!waitFor([&] { return QFile::exists(m_runtime + u'/' + m_wayland + QStringLiteral(".lock")) && QFile::exists(m_runtime + u'/' + m_wayland); }))
            return fail(QStringLiteral("weston did not start"));
        setEnv(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
        return true;
    }
    // sway headless (wlroots drawn in software, no input devices) on one output of `size` at `scale`;
    // waylandDisplay() is then the socket's full path. sway will not run as root (it makes sure that it
    // cannot take root back), so under root it runs as the user "nobody" with a runtime folder of that
    // user's own; root's clients still reach the socket. The programs of the session keep a runtime
    // folder of their own (runtimeDir()).
    bool startSway(const QString& size = QStringLiteral("1280x800"), int scale = 1)
    {
        m_swayDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sway-XXXXXX"));
        const QString swayRun = m_swayDir->path();
        QFile config(swayRun + QStringLiteral("/config"));
        if (!config.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("no sway configuration"));
        config.write(QStringLiteral("output * resolution %1 scale %2\n"
                                    "default_border normal\n"
                                    "font pango:DejaVu Sans 10\n").arg(size).arg(scale).toUtf8());
        config.close();
        QStringList command{QStringLiteral("env"), QStringLiteral("-i"), QStringLiteral("HOME=") + swayRun,
                            QStringLiteral("XDG_RUNTIME_DIR=") + swayRun, QStringLiteral("WLR_BACKENDS=headless"),
                            QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"), QStringLiteral("WLR_RENDERER=pixman"),
                            QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("sway"), QStringLiteral("-c"),
                            config.fileName()};
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody)
                return fail(QStringLiteral("no user nobody for sway"));
            if (chown(QFile::encodeName(swayRun).constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
                chown(QFile::encodeName(config.fileName()).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
                return fail(QStringLiteral("the sway folder cannot be given to nobody"));
            // A change of user clears the parent-death signal: setpriv sets it again after the change.
            command = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=TERM")} + command;
            command.prepend(QStringLiteral("setpriv"));
        }
        const QString program = command.takeFirst();
        if (!start(program, command))
            return false;
        QDir run(swayRun);
        if (!waitFor([&] {
                const QStringList sockets = run.entryList({QStringLiteral("wayland-*")}, QDir::System);
                for (const QString& socket : sockets)
                    if (!socket.endsWith(QStringLiteral(".lock")) && run.exists(socket + QStringLiteral(".lock"))) {
                        m_wayland = run.filePath(socket);
                        return true;
                    }
                return m_children.back()->state() == QProcess::NotRunning;
            }) || m_wayland.isEmpty())
            return fail(QStringLiteral("sway did not start: ") + QString::fromLocal8Bit(m_children.back()->readAllStandardError().right(2000)));
        for (const QString& socket : run.entryList({QStringLiteral("sway-ipc.*")}, QDir::System))
            setEnv(QStringLiteral("SWAYSOCK"), run.filePath(socket));
        m_runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(m_runtime);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setEnv(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        setEnv(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
        return true;
    }

    // waybar on the compositor with only its tray: the StatusNotifierItem watcher and host of the
    // session bus. Ready once org.kde.StatusNotifierWatcher has an owner.
    bool startWaybar()
    {
        const QString config = m_dir.filePath(QStringLiteral("waybar.json"));
        const QString style = m_dir.filePath(QStringLiteral("waybar.css"));
        QFile c(config), s(style);
        if (!c.open(QIODevice::WriteOnly) || !s.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("no waybar configuration"));
        c.write(R"({"layer": "top", "position": "top", "height": 28, "modules-right": ["tray"], "tray": {"icon-size": 20, "spacing": 6}})");
        s.write("* { font-family: sans-serif; font-size: 12px; } window#waybar { background: #2b2b2b; }");
        c.close();
        s.close();
        if (!start(QStringLiteral("waybar"), {QStringLiteral("-c"), config, QStringLiteral("-s"), style}))
            return false;
        if (!waitFor([&] { return hasOwner(QStringLiteral("org.kde.StatusNotifierWatcher")); }))
            return fail(QStringLiteral("waybar did not take the tray's watcher"));
        return true;
    }

    // Whether a name on the session bus has an owner (asked with dbus-send).
    bool hasOwner(const QString& name) const
    {
        return run(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                 QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                 QStringLiteral("org.freedesktop.DBus.GetNameOwner"), QStringLiteral("string:") + name})
            .ok;
    }

    const QString& waylandDisplay() const { return m_wayland; }
    const QString& runtimeDir() const { return m_runtime; }

    struct Result {
        bool ok = false;
        QString out;
    };
    // Runs a program in the session and waits for it.
    Result run(const QString& program, const QStringList& arguments) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setWorkingDirectory(m_dir.path());
        p.start(program, arguments);
        if (!p.waitForFinished(kDeadline))
            return {};
        return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromUtf8(p.readAllStandardOutput())};
    }

    // The environment of the session's programs.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!m_bus.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus);
        if (!m_display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        for (const auto& [name, value] : m_extra)
            env.insert(name, value);
        return env;
    }
    void setEnv(const QString& name, const QString& value) { m_extra.emplace_back(name, value); }

    // Starts a program of the session and keeps it until the session ends.
    QProcess* start(const QString& program, const QStringList& arguments)
    {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            fail(program + QStringLiteral(" is not installed"));
            return nullptr;
        }
        auto child = std::make_unique<QProcess>();
        // A test that is killed (a timeout) takes its session with it.
        child->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        child->setProcessEnvironment(environment());
        child->setWorkingDirectory(m_dir.path());
        child->start(program, arguments);
        if (!child->waitForStarted(kDeadline)) {
            fail(program + QStringLiteral(" did not start"));
            return nullptr;
        }
        m_children.push_back(std::move(child));
        return m_children.back().get();
    }

private:
    bool fail(const QString& error)
    {
        m_error = error;
        return false;
    }

    QTemporaryDir m_dir;
    QString m_bus, m_display, m_error, m_wayland, m_runtime;
    std::unique_ptr<QTemporaryDir> m_swayDir; // removed after the programs end (declared before them)
    std::vector<std::pair<QString, QString>> m_extra;
    std::vector<std::unique_ptr<QProcess>> m_children;
};
