// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time as a user sees it, side by side: starts each program in turn, RUNS rounds, and watches
// the X server (no polling of the window's pixels, no helper processes):
//   mapped   from the start of the process to the X server mapping its first top-level window;
//   drawn    to its first drawing (the first damage of the window after which a strip across its middle
//            no longer shows the black of the empty screen);
//   settled  to the last drawing of the start: the last damage of the window before QUIET ms without any;
//   cpu      CPU time of all the program's threads to that moment (the program is then killed; its
//            resource use, also of threads that ended, in ms);
//   peak     the program's peak resident memory (VmHWM) at that moment.
// With --tray the program is driven as a user would: when its window is drawn, Return is typed into it
// (XTEST), and the figures continue to the tray icon: the window that the tray host (trayer, any XEmbed
// tray with a plain background) takes from the root window into its panel; icon when it first shows more
// than the background's one colour, icon-settled at its last drawing before QUIET ms without any (cpu
// and peak are then taken when the icon has settled).
// Run it on an X server without a window manager (a fresh Xvfb: top-level windows are then the root's own
// children), with a tray host for --tray. Each program is killed after its round; the first
// round (--warmup N: the first N) fills the caches and is not counted. Prints, per measure and program,
// the median, the spread and the ratio of the median to the first program's.
//
// A PROGRAM is one argument: words separated by spaces, NAME=VALUE words first (set in the program's
// environment), then the program file and its arguments:
//     startwatch 21 build-test/bin/bench_barecalendar build-test/bin/zorvanik \
//         "HOME=/tmp/large build-test/bin/zorvanik"
//     startwatch --tray 21 build-test/bin/bench_baretray build-test/bin/reminder
// bench/startup/startup.sh runs every comparison of the suite this way.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Program {
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string label;
};

Program parse(const std::string& line)
{
    Program p;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (p.arguments.empty() && word.find('=') != std::string::npos && word.find('/') > word.find('='))
            p.environment.push_back(word);
        else
            p.arguments.push_back(word);
    }
    // The label: the program's file with its two folders (which build it comes from) and its arguments;
    // the environment is the same for every program of one comparison.
    for (const std::string& word : p.arguments) {
        std::string tail = word;
        for (int slashes = 0, at = int(word.size()) - 1; at >= 0; --at)
            if (word[size_t(at)] == '/' && ++slashes == 3) {
                tail = word.substr(size_t(at) + 1);
                break;
            }
        p.label += (p.label.empty() ? "" : " ") + tail;
    }
    return p;
}

enum Measure { Mapped, Drawn, Settled, Icon, IconSettled, Cpu, Peak, kMeasures };
const char* const kNames[kMeasures] = {"mapped", "drawn", "settled", "icon", "icon-settled", "cpu", "peak"};

struct Watch {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = XCB_NONE;
    uint8_t damageEvent = 0;
    xcb_keycode_t returnKey = 0;
};

// The next event, or nullptr once the deadline has passed.
xcb_generic_event_t* nextEvent(const Watch& w, Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(w.x))
            return e;
        if (xcb_connection_has_error(w.x))
            return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(w.x), POLLIN, 0};
        poll(&fd, 1, int(std::min<long long>(left, 1000)) + 1);
    }
}

// True when the strip across the middle of the window holds anything but black.
bool drawn(const Watch& w, xcb_window_t window)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(w.x, xcb_get_geometry(w.x, window), nullptr);
    if (!g)
        return false;
    const uint16_t width = g->width, height = g->height;
    free(g);
    const uint16_t strip = std::min<uint16_t>(width, 64);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        w.x,
        xcb_get_image(w.x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t((width - strip) / 2), int16_t(height / 2), strip, 1, ~0u),
        nullptr);
    if (!image)
        return false;
    const uint8_t* bytes = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    bool any = false;
    for (int i = 0; i < length && !any; ++i)
        any = bytes[i] != 0;
    free(image);
    return any;
}

// True when the window shows more than one colour: an icon on the tray's plain background, where the
// tray host's own painting of the background shows one.
bool patterned(const Watch& w, xcb_window_t window)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(w.x, xcb_get_geometry(w.x, window), nullptr);
    if (!g)
        return false;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        w.x, xcb_get_image(w.x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, g->width, g->height, ~0u), nullptr);
    free(g);
    if (!image)
        return false;
    const int bytes = image->depth > 16 ? 4 : image->depth > 8 ? 2 : 1;
    const uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    bool two = false;
    for (int i = bytes; i + bytes <= length && !two; i += bytes)
        two = std::memcmp(data + i, data, size_t(bytes)) != 0;
    free(image);
    return two;
}

// Peak resident memory in MiB.
double peakMiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

void typeReturn(const Watch& w, xcb_window_t window)
{
    xcb_set_input_focus(w.x, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_test_fake_input(w.x, XCB_KEY_PRESS, w.returnKey, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(w.x, XCB_KEY_RELEASE, w.returnKey, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(w.x);
}

// One start of one program: the figures, or an empty vector when a step did not come within ten seconds.
std::vector<double> startOnce(const Watch& w, const Program& program, bool tray, int quietMs)
{
    std::vector<char*> argv, envp;
    for (const std::string& a : program.arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        for (const std::string& e : program.environment)
            putenv(const_cast<char*>(e.c_str()));
        execv(argv[0], argv.data());
        _exit(127);
    }
    const auto since = [start](Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - start).count(); };
    const Clock::time_point deadline = start + std::chrono::seconds(10);

    std::vector<double> figures(kMeasures, -1);
    xcb_window_t window = XCB_NONE, icon = XCB_NONE;
    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    Clock::time_point lastWindowDamage{}, lastIconDamage{};
    bool typed = false;
    auto settledWhenQuiet = [&](Clock::time_point last) { return last != Clock::time_point{} && Clock::now() - last >= std::chrono::milliseconds(quietMs); };

    for (;;) {
        // What is being waited for and until when: a quiet spell ends the wait for a settled frame.
        Clock::time_point until = deadline;
        if (figures[Drawn] >= 0 && figures[Settled] < 0)
            until = std::min(deadline, lastWindowDamage + std::chrono::milliseconds(quietMs));
        if (tray && figures[Icon] >= 0 && figures[IconSettled] < 0)
            until = std::min(deadline, lastIconDamage + std::chrono::milliseconds(quietMs));
        xcb_generic_event_t* e = nextEvent(w, until);
        if (!e) {
            if (Clock::now() >= deadline)
                break;
            if (figures[Drawn] >= 0 && figures[Settled] < 0 && settledWhenQuiet(lastWindowDamage))
                figures[Settled] = since(lastWindowDamage);
            if (tray && figures[Icon] >= 0 && figures[IconSettled] < 0 && settledWhenQuiet(lastIconDamage))
                figures[IconSettled] = since(lastIconDamage);
        } else {
            const Clock::time_point now = Clock::now();
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Every new top-level window is watched from its creation, so that no drawing is missed.
                const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                const xcb_damage_damage_t d = xcb_generate_id(w.x);
                xcb_damage_create(w.x, d, c->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damages[c->window] = d;
                xcb_flush(w.x);
            } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!m->override_redirect && damages.count(m->window)) {
                    figures[Mapped] = since(now);
                    window = m->window;
                }
            } else if (type == XCB_REPARENT_NOTIFY && tray && typed && icon == XCB_NONE) {
                // The tray host takes the icon's window from the root into its panel.
                const auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                if (r->parent != w.root && damages.count(r->window))
                    icon = r->window;
            } else if (type == w.damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                xcb_damage_subtract(w.x, d->damage, XCB_NONE, XCB_NONE);
                xcb_flush(w.x);
                if (d->drawable == window) {
                    lastWindowDamage = now;
                    if (figures[Drawn] < 0 && drawn(w, window)) {
                        figures[Drawn] = since(now);
                        if (tray) {
                            typeReturn(w, window);
                            typed = true;
                        }
                    }
                } else if (icon != XCB_NONE && d->drawable == icon) {
                    lastIconDamage = now;
                    if (figures[Icon] < 0 && patterned(w, icon))
                        figures[Icon] = since(now);
                }
            }
            free(e);
        }
        const bool done = tray ? figures[IconSettled] >= 0 : figures[Settled] >= 0;
        if (done) {
            figures[Peak] = peakMiB(child);
            break;
        }
    }
    // Killed, so that nothing of an orderly end counts: the CPU time of every thread the program had,
    // also of those that ended before, is the start's (and the quiet spell's, which is idle).
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    if (figures[Peak] >= 0)
        figures[Cpu] = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    // Drop the events of the windows that just went.
    free(xcb_get_input_focus_reply(w.x, xcb_get_input_focus(w.x), nullptr));
    while (xcb_generic_event_t* rest = xcb_poll_for_event(w.x))
        free(rest);
    const bool complete = figures[Settled] >= 0 && (!tray || figures[IconSettled] >= 0) && figures[Cpu] >= 0;
    return complete ? figures : std::vector<double>{};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

xcb_keycode_t keycodeOfReturn(xcb_connection_t* x)
{
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, uint8_t(count)), nullptr);
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && !found; ++k)
            if (syms[k * map->keysyms_per_keycode] == 0xff0d) // XK_Return
                found = xcb_keycode_t(setup->min_keycode + k);
        free(map);
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    bool tray = false;
    int quietMs = 400, warmups = 1;
    int a = 1;
    for (; a < argc && argv[a][0] == '-'; ++a) {
        if (!std::strcmp(argv[a], "--tray"))
            tray = true;
        else if (!std::strcmp(argv[a], "--quiet") && a + 1 < argc)
            quietMs = std::atoi(argv[++a]);
        else if (!std::strcmp(argv[a], "--warmup") && a + 1 < argc)
            warmups = std::atoi(argv[++a]);
        else
            break;
    }
    if (argc - a < 2) {
        std::fprintf(stderr, "usage: startwatch [--tray] [--quiet MS] [--warmup N] RUNS PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[a]);
    std::vector<Program> programs;
    for (int p = a + 1; p < argc; ++p)
        programs.push_back(parse(argv[p]));

    Watch w;
    w.x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(w.x)) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(w.x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    w.damageEvent = damage->first_event;
    free(xcb_damage_query_version_reply(w.x, xcb_damage_query_version(w.x, 1, 1), nullptr));
    w.returnKey = keycodeOfReturn(w.x);
    w.root = xcb_setup_roots_iterator(xcb_get_setup(w.x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(w.x, w.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(w.x);

    std::vector<std::vector<std::vector<double>>> figures(kMeasures, std::vector<std::vector<double>>(programs.size()));
    for (int run = -warmups; run < runs; ++run) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::vector<double> f = startOnce(w, programs[p], tray, quietMs);
            if (f.empty()) {
                std::fprintf(stderr, "startwatch: %s did not come to a settled %s\n", programs[p].label.c_str(),
                             tray ? "tray icon" : "window");
                return 1;
            }
            for (int m = 0; m < kMeasures && run >= 0; ++m)
                figures[m][p].push_back(f[m]);
            usleep(50 * 1000); // the server and the tray host settle after the program's end
        }
    }
    std::printf("%d interleaved rounds after %d uncounted, settled = the last drawing before %d ms without any\n", runs,
                warmups, quietMs);
    for (int m = 0; m < kMeasures; ++m) {
        if (!tray && (m == Icon || m == IconSettled))
            continue;
        const double base = median(figures[m][0]);
        for (size_t p = 0; p < programs.size(); ++p) {
            std::vector<double> v = figures[m][p];
            std::sort(v.begin(), v.end());
            const double mid = median(v);
            const char* unit = m == Peak ? "MiB" : "ms ";
            std::printf("%-12s %-44s median %7.1f %s (min %7.1f, max %7.1f)  ratio %.2f", kNames[m],
                        programs[p].label.c_str(), mid, unit, v.front(), v.back(), mid / base);
            if (m == Peak)
                std::printf("  %+.1f MiB", mid - base);
            std::printf("\n");
        }
    }
    xcb_disconnect(w.x);
    return 0;
}
