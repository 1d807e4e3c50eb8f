// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time to the first visible window, side by side: starts each program in turn, `runs` times,
// and measures from the start of the process to the X server mapping its first top-level window (a
// MapNotify on the root window; run it on an X server without a window manager, e.g. a fresh Xvfb, where
// top-level windows are the root's children), and to the program's first drawing in it (a strip across
// the window's middle no longer shows the black of the empty screen below it). Each program is then
// ended with SIGTERM. Prints the medians and the spread of each program and the ratio of each median to
// the first program's.
//
//     startwatch 21 build-test/bin/bench_barewindow build-test/bin/meniny
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Times {
    double mapped = -1;  // ms to the window's MapNotify
    double painted = -1; // ms to its first drawn pixels
};

// True when the strip across the middle of the window holds anything but black.
bool drawn(xcb_connection_t* x, xcb_window_t window, uint16_t width, uint16_t height)
{
    const uint16_t w = std::min<uint16_t>(width, 64);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t((width - w) / 2), int16_t(height / 2), w, 1, ~0u),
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

// From the start of the program to its first top-level window being mapped and drawn; negative when
// no window came within ten seconds.
Times timeToWindow(xcb_connection_t* x, const char* program)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto since = [start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    Times t;
    xcb_window_t window = XCB_NONE;
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    while (Clock::now() < deadline && window == XCB_NONE) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                break;
            usleep(200); // the X connection has no blocking wait with a deadline
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect) {
                t.mapped = since();
                window = map->window;
            }
        }
        free(event);
    }
    if (window != XCB_NONE) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        const uint16_t width = g ? g->width : 1, height = g ? g->height : 1;
        free(g);
        while (Clock::now() < deadline) {
            if (drawn(x, window, width, height)) {
                t.painted = since();
                break;
            }
            usleep(100);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // Drop the unmap and destroy events of the window that just went.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* rest = xcb_poll_for_event(x))
        free(rest);
    return t;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch RUNS PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const int programs = argc - 2;
    std::vector<std::vector<double>> mapped(programs), painted(programs);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const Times t = timeToWindow(x, argv[2 + p]);
            if (t.mapped < 0 || t.painted < 0) {
                std::fprintf(stderr, "startwatch: %s showed no window\n", argv[2 + p]);
                return 1;
            }
            mapped[p].push_back(t.mapped);
            painted[p].push_back(t.painted);
        }
    }
    for (const auto& [what, times] : {std::pair{"mapped", &mapped}, std::pair{"drawn", &painted}}) {
        const double base = median((*times)[0]);
        for (int p = 0; p < programs; ++p) {
            std::vector<double> v = (*times)[p];
            std::sort(v.begin(), v.end());
            std::printf("%-7s %-36s median %7.1f ms  (min %6.1f, max %6.1f, %d runs)  ratio %.2f\n", what,
                        argv[2 + p], median(v), v.front(), v.back(), runs, median(v) / base);
        }
    }
    xcb_disconnect(x);
    return 0;
}
