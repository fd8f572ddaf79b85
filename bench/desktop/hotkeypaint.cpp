// SPDX-License-Identifier: GPL-3.0-or-later
// Compares, on the X display in $DISPLAY, resident Kerbo with Flameshot's resident daemon, the
// way a user meets both: each program is started, sits in the tray, and is asked for captures.
// Per run and program: the time from the start to the tray icon; the capture time, from
// Kerbo's Ctrl+Super+D press to its editor's first full paint and from the `flameshot gui`
// command (what a desktop binds to a key for Flameshot) to its capture window, the first one
// after the start apart from the warm ones after it; and the memory from /proc (RSS and PSS)
// idle in the tray when fresh, with the editor open, and idle again after the captures. The
// runs interleave the two programs, so both see the same load on the machine.
//
// Everything is timed from outside: a white full-screen backdrop is in front, and a capture
// counts as shown once the probed screen pixels show the program's window.
//
// usage: bench_hotkey_paint --kerbo PATH [--flameshot PATH] [--runs N] [--warm N]
//                           [--screen X,Y,W,H] [--ratio R]
//
// --screen is the monitor to capture on (device pixels; the whole X screen by default): the
// backdrop and the mouse pointer go there, so Kerbo's editor must come up on it. --ratio is
// the desktop's scale, by which the editor's logical layout is found in device pixels. Without
// --flameshot only Kerbo is measured.

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A horizontal run of pixels; it "shows" a window once any of its pixels is not the white
// of the backdrop.
struct Segment
{
    int x, y, width;
};

class Display
{
public:
    Display()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c)) {
            std::fprintf(stderr, "cannot open the display in $DISPLAY\n");
            std::exit(2);
        }
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_symbols = xcb_key_symbols_alloc(m_c);
    }
    ~Display()
    {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_c);
    }

    // The monitor under test; the whole X screen unless setArea() says otherwise.
    int x() const { return m_area[0]; }
    int y() const { return m_area[1]; }
    int width() const { return m_area[2] ? m_area[2] : m_screen->width_in_pixels; }
    int height() const { return m_area[3] ? m_area[3] : m_screen->height_in_pixels; }
    void setArea(int x, int y, int w, int h) { m_area = {x, y, w, h}; }

    void pointerToArea()
    {
        xcb_warp_pointer(m_c, XCB_WINDOW_NONE, m_screen->root, 0, 0, 0, 0,
                         int16_t(x() + width() / 2), int16_t(y() + height() / 2));
        xcb_flush(m_c);
    }

    xcb_atom_t atom(const char* name)
    {
        auto* r = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // A white window over the whole screen, made full screen and active by the window
    // manager, so every run starts from the same picture and focus.
    void showBackdrop()
    {
        m_backdrop = xcb_generate_id(m_c);
        const uint32_t values[] = {m_screen->white_pixel};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_backdrop, m_screen->root, int16_t(x()),
                          int16_t(y()), uint16_t(width()), uint16_t(height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual, XCB_CW_BACK_PIXEL,
                          values);
        const xcb_atom_t fullscreen = atom("_NET_WM_STATE_FULLSCREEN");
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_backdrop, atom("_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, 1, &fullscreen);
        // Placed where the program says (USPosition, USSize), so the window manager makes it
        // full screen on that monitor rather than the one it places new windows on.
        uint32_t hints[18] = {1 | 2, uint32_t(x()), uint32_t(y()), uint32_t(width()),
                              uint32_t(height())};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_backdrop, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        const char title[] = "kerbo-bench-backdrop";
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_backdrop, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, sizeof title - 1, title);
        xcb_map_window(m_c, m_backdrop);
        xcb_flush(m_c);
        activateBackdrop();
    }

    void activateBackdrop()
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_backdrop;
        event.type = atom("_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2; // from a pager: the window manager obeys at once
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_c, false, m_screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(m_c, m_backdrop, XCB_CONFIG_WINDOW_STACK_MODE, above);
        xcb_flush(m_c);
        waitFor([&] { return activeWindow() == m_backdrop && allWhite(); }, "the backdrop");
    }

    xcb_window_t activeWindow()
    {
        auto* r = xcb_get_property_reply(m_c,
                                         xcb_get_property(m_c, false, m_screen->root,
                                                          atom("_NET_ACTIVE_WINDOW"),
                                                          XCB_ATOM_WINDOW, 0, 1),
                                         nullptr);
        xcb_window_t w = XCB_WINDOW_NONE;
        if (r && xcb_get_property_value_length(r) == 4)
            w = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
        std::free(r);
        return w;
    }

    bool shows(const Segment& s)
    {
        auto* r = xcb_get_image_reply(m_c,
                                      xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root,
                                                    int16_t(s.x), int16_t(s.y), uint16_t(s.width),
                                                    1, ~0u),
                                      nullptr);
        if (!r)
            return false;
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(r));
        const int n = xcb_get_image_data_length(r) / 4;
        bool shown = false;
        for (int i = 0; i < n && !shown; ++i)
            shown = (pixels[i] & 0xFFFFFF) != 0xFFFFFF;
        std::free(r);
        return shown;
    }

    // The number of windows inside the system tray's panel (trayer's window named "panel"):
    // one more once a program's icon docks; -1 without a tray.
    int trayWindows()
    {
        if (m_trayPanel == XCB_WINDOW_NONE)
            m_trayPanel = findNamed(m_screen->root, "panel");
        return m_trayPanel == XCB_WINDOW_NONE ? -1 : descendants(m_trayPanel);
    }

    // Asks the window manager to close the window with this title, as its close button does.
    void closeWindow(const std::string& title)
    {
        const xcb_window_t window = findNamed(m_screen->root, title);
        if (window == XCB_WINDOW_NONE)
            return;
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_CLOSE_WINDOW");
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = 2; // from a pager
        xcb_send_event(m_c, false, m_screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_c);
    }

    void click(int x, int y)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, false, XCB_CURRENT_TIME, m_screen->root,
                            int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }

    bool allWhite()
    {
        // The top rows end before the tray in the top right corner.
        for (int row : {1, 20})
            if (shows({x(), y() + row, width() - 200}))
                return false;
        for (int row : {height() / 4, height() / 2, height() - 2})
            if (shows({x(), y() + row, width()}))
                return false;
        return true;
    }

    // Whether another client holds the combination: our own grab is then refused.
    bool grabHeldElsewhere(xcb_keysym_t keysym, uint16_t modifiers)
    {
        const xcb_keycode_t key = keycode(keysym);
        xcb_generic_error_t* error =
            xcb_request_check(m_c, xcb_grab_key_checked(m_c, false, m_screen->root, modifiers, key,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (!error) {
            xcb_ungrab_key(m_c, key, m_screen->root, modifiers);
            xcb_flush(m_c);
            return false;
        }
        std::free(error);
        return true;
    }

    void fakeKey(xcb_keysym_t keysym, bool press)
    {
        xcb_test_fake_input(m_c, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode(keysym),
                            XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }

    template <typename F> void waitFor(F done, const char* what, double timeoutMs = 30000)
    {
        const auto start = Clock::now();
        while (!done()) {
            if (msSince(start) > timeoutMs) {
                std::fprintf(stderr, "timed out waiting for %s\n", what);
                std::exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    std::vector<xcb_window_t> children(xcb_window_t window)
    {
        auto* r = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
        if (!r)
            return {};
        const xcb_window_t* first = xcb_query_tree_children(r);
        std::vector<xcb_window_t> list(first, first + xcb_query_tree_children_length(r));
        std::free(r);
        return list;
    }

    std::string textProperty(xcb_window_t window, xcb_atom_t property)
    {
        auto* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        std::string text;
        if (r)
            text.assign(static_cast<const char*>(xcb_get_property_value(r)),
                        size_t(xcb_get_property_value_length(r)));
        std::free(r);
        return text;
    }

    xcb_window_t findNamed(xcb_window_t window, const std::string& name)
    {
        if (textProperty(window, XCB_ATOM_WM_NAME) == name ||
            textProperty(window, atom("_NET_WM_NAME")) == name)
            return window;
        for (xcb_window_t child : children(window)) {
            const xcb_window_t found = findNamed(child, name);
            if (found != XCB_WINDOW_NONE)
                return found;
        }
        return XCB_WINDOW_NONE;
    }

    int descendants(xcb_window_t window)
    {
        int count = 0;
        std::vector<xcb_window_t> pending{window};
        while (!pending.empty()) {
            const xcb_window_t next = pending.back();
            pending.pop_back();
            for (xcb_window_t child : children(next)) {
                ++count;
                pending.push_back(child);
            }
        }
        return count;
    }

    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        return code;
    }

    xcb_connection_t* m_c;
    xcb_screen_t* m_screen;
    xcb_key_symbols_t* m_symbols;
    xcb_window_t m_backdrop = XCB_WINDOW_NONE;
    std::array<int, 4> m_area{};
    xcb_window_t m_trayPanel = XCB_WINDOW_NONE;
};

// The programs under measurement, stopped on every way out, failures included.
std::vector<pid_t> g_children;

void stopChildren()
{
    for (pid_t pid : g_children) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    g_children.clear();
}

pid_t spawn(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    g_children.push_back(pid);
    return pid;
}

// Reaps the helper processes that have ended (the `flameshot gui` clients).
void reapFinished()
{
    for (auto it = g_children.begin(); it != g_children.end();) {
        if (waitpid(*it, nullptr, WNOHANG) == *it)
            it = g_children.erase(it);
        else
            ++it;
    }
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Polls as fast as the X server answers: the resolution is one round trip.
double timeUntilShown(Display& display, Clock::time_point start,
                      const std::vector<Segment>& segments, const char* what)
{
    for (;;) {
        bool all = true;
        for (const Segment& s : segments)
            all = all && display.shows(s);
        if (all)
            return msSince(start);
        if (msSince(start) > 30000) {
            std::fprintf(stderr, "%s never showed\n", what);
            std::exit(3);
        }
    }
}

// RSS and PSS of a process in MB (MiB), from the kernel's own count.
struct Memory
{
    double rss = -1, pss = -1;
};

Memory memoryOf(pid_t pid)
{
    Memory m;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long kib = 0;
    std::string unit;
    while (rollup >> key) {
        if (key == "Rss:" && rollup >> kib >> unit)
            m.rss = kib / 1024.0;
        else if (key == "Pss:" && rollup >> kib >> unit)
            m.pss = kib / 1024.0;
        else
            rollup.ignore(1 << 16, '\n');
    }
    return m;
}

// Every figure of one program, each row gathering the values of all runs.
using Figures = std::map<std::string, std::vector<double>>;

const char* const startRow = "start to tray icon (ms)";
const char* const firstRow = "capture, first after start (ms)";
const char* const warmRow = "capture, warm (ms)";
const char* const rssFreshRow = "RSS idle in the tray, fresh (MB)";
const char* const pssFreshRow = "PSS idle in the tray, fresh (MB)";
const char* const rssEditorRow = "RSS editor open (MB, all processes)";
const char* const pssEditorRow = "PSS editor open (MB, all processes)";
const char* const rssAfterRow = "RSS idle after the captures (MB)";
const char* const pssAfterRow = "PSS idle after the captures (MB)";

void record(Figures& figures, const char* rss, const char* pss, const Memory& m)
{
    figures[rss].push_back(m.rss);
    figures[pss].push_back(m.pss);
}

// Starts the program and times it until its icon docks in the tray.
pid_t startToTray(Display& display, const std::vector<std::string>& command, Figures& figures)
{
    const int before = display.trayWindows();
    if (before < 0) {
        std::fprintf(stderr, "no system tray on this display\n");
        std::exit(3);
    }
    const auto start = Clock::now();
    const pid_t pid = spawn(command);
    display.waitFor([&] { return display.trayWindows() > before; }, "the tray icon", 30000);
    figures[startRow].push_back(msSince(start));
    // Settled in the tray: whatever it does right after its start is done.
    sleepMs(2000);
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    g_children.erase(std::remove(g_children.begin(), g_children.end(), pid), g_children.end());
}

// One capture with the backdrop in front, timed from `trigger` until the segments show;
// `finish` then puts the program back into the tray.
template <typename Trigger, typename Finish, typename Measure>
double capture(Display& display, const char* what, const std::vector<Segment>& shown,
               Trigger trigger, Finish finish, Measure measure, Memory* editorMemory)
{
    display.activateBackdrop();
    sleepMs(300);
    const auto start = Clock::now();
    trigger();
    const double ms = timeUntilShown(display, start, shown, what);
    if (editorMemory) {
        sleepMs(500);
        *editorMemory = measure();
    }
    finish();
    reapFinished();
    return ms;
}

// Escape until the screen shows the backdrop alone again.
void escapeUntilGone(Display& display, const char* what)
{
    const auto start = Clock::now();
    while (!display.allWhite()) {
        if (msSince(start) > 15000) {
            std::fprintf(stderr, "%s stayed on the screen\n", what);
            std::exit(3);
        }
        display.fakeKey(XK_Escape, true);
        display.fakeKey(XK_Escape, false);
        sleepMs(300);
    }
}

void kerboRun(Display& display, const std::string& kerbo, int warm, double ratio, Figures& figures)
{
    const pid_t pid = startToTray(display, {kerbo}, figures);
    record(figures, rssFreshRow, pssFreshRow, memoryOf(pid));
    // The probe takes the grab for a moment, so it comes once Kerbo has registered its own.
    const uint16_t ctrlSuper = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4;
    if (!display.grabHeldElsewhere(XK_d, ctrlSuper)) {
        std::fprintf(stderr, "Kerbo holds no Ctrl+Super+D (another program may have it)\n");
        std::exit(3);
    }

    // The editor's tool panel and finish button, the parts of its first paint that differ
    // from the captured white screen.
    const auto at = [&](int logicalX, int logicalY, int logicalWidth) {
        return Segment{display.x() + int(logicalX * ratio), display.y() + int(logicalY * ratio),
                       int(logicalWidth * ratio)};
    };
    const int finishX = (int(display.width() / ratio) - 171) / 2;
    const std::vector<Segment> editor = {at(70, 20, 231), at(finishX, 15, 171)};
    display.pointerToArea();
    const auto press = [&] {
        display.fakeKey(XK_Control_L, true);
        display.fakeKey(XK_Super_L, true);
        display.fakeKey(XK_d, true);
        display.fakeKey(XK_d, false);
        display.fakeKey(XK_Super_L, false);
        display.fakeKey(XK_Control_L, false);
    };
    // The finish button hands the picture to the upload dialog; closing the dialog ends the
    // capture.
    const auto finish = [&] {
        display.click(editor[1].x + editor[1].width / 2, editor[1].y);
        display.waitFor([&] { return !display.shows(editor[1]) && !display.allWhite(); },
                        "Kerbo's upload dialog");
        // Without a service to reach, the dialog's log-in fails and says so in a box of its
        // own, which goes the same way.
        display.waitFor(
            [&] {
                display.closeWindow("Upload");
                display.closeWindow("Kerbo");
                return display.allWhite();
            },
            "Kerbo's upload dialog to go");
    };
    const auto measure = [pid] { return memoryOf(pid); };
    Memory editorMemory;
    figures[firstRow].push_back(
        capture(display, "Kerbo's editor", editor, press, finish, measure, &editorMemory));
    record(figures, rssEditorRow, pssEditorRow, editorMemory);
    for (int i = 0; i < warm; ++i)
        figures[warmRow].push_back(
            capture(display, "Kerbo's editor", editor, press, finish, measure, nullptr));
    // Kerbo keeps the hidden editor's window for 5 s after a capture, for the next one.
    sleepMs(7000);
    record(figures, rssAfterRow, pssAfterRow, memoryOf(pid));
    stop(pid);
}

void flameshotRun(Display& display, const std::string& flameshot, int warm, Figures& figures)
{
    // Without arguments Flameshot starts its daemon, which stays in the tray.
    const pid_t pid = startToTray(display, {flameshot}, figures);
    record(figures, rssFreshRow, pssFreshRow, memoryOf(pid));

    const int w = display.width(), h = display.height();
    // Its capture window dims the whole screen.
    const std::vector<Segment> dimmed = {{0, h / 4, w}, {0, 3 * h / 4, w}};
    // The capture window belongs to the `flameshot gui` process, not to the daemon: with it
    // open, Flameshot's memory is that of both.
    pid_t client = 0;
    const auto command = [&] { client = spawn({flameshot, "gui"}); };
    const auto finish = [&] { escapeUntilGone(display, "Flameshot's capture window"); };
    const auto measure = [&] {
        const Memory daemon = memoryOf(pid), gui = memoryOf(client);
        return Memory{daemon.rss + gui.rss, daemon.pss + gui.pss};
    };
    Memory editorMemory;
    figures[firstRow].push_back(capture(display, "Flameshot's capture window", dimmed, command,
                                        finish, measure, &editorMemory));
    record(figures, rssEditorRow, pssEditorRow, editorMemory);
    for (int i = 0; i < warm; ++i)
        figures[warmRow].push_back(capture(display, "Flameshot's capture window", dimmed, command,
                                           finish, measure, nullptr));
    sleepMs(2000);
    record(figures, rssAfterRow, pssAfterRow, memoryOf(pid));
    stop(pid);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string spread(const std::vector<double>& v)
{
    char text[64];
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    std::snprintf(text, sizeof text, "%.1f [%.1f-%.1f]", median(v), *lo, *hi);
    return text;
}

void report(const Figures& kerbo, const Figures& flameshot, int runs, int warm)
{
    std::printf("%d interleaved runs per program, %d warm captures each; median [min-max]\n", runs,
                warm);
    if (flameshot.empty())
        std::printf("  %-36s %s\n", "", "Kerbo");
    else
        std::printf("  %-36s %-22s %-22s %s\n", "", "Kerbo", "Flameshot daemon", "Kerbo/Flameshot");
    for (const char* row : {startRow, firstRow, warmRow, rssFreshRow, pssFreshRow, rssEditorRow,
                            pssEditorRow, rssAfterRow, pssAfterRow}) {
        const std::vector<double>& k = kerbo.at(row);
        if (flameshot.empty()) {
            std::printf("  %-36s %-22s\n", row, spread(k).c_str());
            continue;
        }
        const std::vector<double>& f = flameshot.at(row);
        std::printf("  %-36s %-22s %-22s %.2fx\n", row, spread(k).c_str(), spread(f).c_str(),
                    median(k) / median(f));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string kerbo, flameshot;
    int runs = 5;
    int warm = 3;
    double ratio = 1.0;
    std::array<int, 4> area{};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--screen")
            std::sscanf(argv[i + 1], "%d,%d,%d,%d", &area[0], &area[1], &area[2], &area[3]);
        else if (option == "--ratio")
            ratio = std::max(1.0, std::atof(argv[i + 1]));
        else if (option == "--kerbo")
            kerbo = argv[i + 1];
        else if (option == "--flameshot")
            flameshot = argv[i + 1];
        else if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--warm")
            warm = std::max(1, std::atoi(argv[i + 1]));
    }
    if (kerbo.empty()) {
        std::fprintf(stderr,
                     "usage: %s --kerbo PATH [--flameshot PATH] [--runs N] [--warm N] "
                     "[--screen X,Y,W,H] [--ratio R]\n",
                     argv[0]);
        return 2;
    }

    std::atexit(stopChildren);
    Display display;
    if (area[2] > 0 && area[3] > 0)
        display.setArea(area[0], area[1], area[2], area[3]);
    std::printf("screen %dx%d at %d,%d, scale %.2g\n", display.width(), display.height(),
                display.x(), display.y(), ratio);
    display.showBackdrop();

    Figures kerboFigures, flameshotFigures;
    for (int i = 0; i < runs; ++i) {
        // Each program goes first in every other run.
        if (flameshot.empty()) {
            kerboRun(display, kerbo, warm, ratio, kerboFigures);
        } else if (i % 2 == 0) {
            kerboRun(display, kerbo, warm, ratio, kerboFigures);
            flameshotRun(display, flameshot, warm, flameshotFigures);
        } else {
            flameshotRun(display, flameshot, warm, flameshotFigures);
            kerboRun(display, kerbo, warm, ratio, kerboFigures);
        }
    }
    report(kerboFigures, flameshotFigures, runs, warm);
    return 0;
}
