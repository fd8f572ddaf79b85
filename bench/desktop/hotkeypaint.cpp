// Measures, on the X display in $DISPLAY, how long a capture takes to reach the screen:
// Kerbo from the Ctrl+Super+D press to the editor's first full paint, and `flameshot gui` from
// its command to its capture window. Both are timed from outside, the way a user sees them: a
// white full-screen backdrop is in front, and the run ends when the probed screen pixels show
// the program's window.
//
// usage: bench_hotkey_paint --kerbo PATH [--flameshot PATH] [--runs N]

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

    int width() const { return m_screen->width_in_pixels; }
    int height() const { return m_screen->height_in_pixels; }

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
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_backdrop, m_screen->root, 0, 0,
                          uint16_t(width()), uint16_t(height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          m_screen->root_visual, XCB_CW_BACK_PIXEL, values);
        const xcb_atom_t fullscreen = atom("_NET_WM_STATE_FULLSCREEN");
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_backdrop, atom("_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, 1, &fullscreen);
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

    bool allWhite()
    {
        for (int y : {1, 20, height() / 4, height() / 2, height() - 2}) {
            if (shows({0, y, width()}))
                return false;
        }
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
};

// The program under measurement, stopped on every way out, failures included.
pid_t g_child = 0;

void stopChild()
{
    if (g_child > 0) {
        kill(g_child, SIGTERM);
        waitpid(g_child, nullptr, 0);
        g_child = 0;
    }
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
    g_child = pid;
    return pid;
}

void stop(pid_t)
{
    stopChild();
}

// Polls as fast as the X server answers: the resolution is one round trip.
double timeUntilShown(Display& display, Clock::time_point start,
                      const std::vector<Segment>& segments)
{
    for (;;) {
        bool all = true;
        for (const Segment& s : segments)
            all = all && display.shows(s);
        if (all)
            return msSince(start);
        if (msSince(start) > 30000) {
            std::fprintf(stderr, "the window never showed\n");
            std::exit(3);
        }
    }
}

double kerboRun(Display& display, const std::string& kerbo)
{
    const pid_t pid = spawn({kerbo});
    // Kerbo registers its hot keys while it starts. Probing for them takes a grab for a moment,
    // which would refuse Kerbo's own if the two met, so the probe comes once start-up is over,
    // as a user's first press does.
    const uint16_t ctrlSuper = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (!display.grabHeldElsewhere(XK_d, ctrlSuper)) {
        std::fprintf(stderr, "Kerbo holds no Ctrl+Super+D (another program may have it)\n");
        stop(pid);
        std::exit(3);
    }
    // Anything Kerbo showed at start (a first-run settings dialog) goes behind the backdrop.
    // Kerbo is given the time a user takes between the click and the key to see its dialog
    // lose the focus: a press while the dialog is still in front is ignored on purpose.
    display.activateBackdrop();
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // The editor's tool panel and finish button, the parts of its first paint that differ
    // from the captured white screen.
    const int w = display.width();
    const std::vector<Segment> editor = {{70, 20, 231}, {(w - 171) / 2, 15, 171}};

    display.fakeKey(XK_Control_L, true);
    display.fakeKey(XK_Super_L, true);
    const auto start = Clock::now();
    display.fakeKey(XK_d, true);
    const double ms = timeUntilShown(display, start, editor);
    display.fakeKey(XK_d, false);
    display.fakeKey(XK_Super_L, false);
    display.fakeKey(XK_Control_L, false);

    stop(pid);
    display.waitFor([&] { return display.allWhite(); }, "Kerbo's editor to go");
    return ms;
}

double flameshotRun(Display& display, const std::string& flameshot)
{
    display.activateBackdrop();
    const int w = display.width(), h = display.height();
    // Its capture window dims the whole screen.
    const std::vector<Segment> capture = {{0, h / 4, w}, {0, 3 * h / 4, w}};
    const auto start = Clock::now();
    const pid_t pid = spawn({flameshot, "gui"});
    const double ms = timeUntilShown(display, start, capture);
    stop(pid);
    display.waitFor([&] { return display.allWhite(); }, "flameshot's window to go");
    return ms;
}

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-44s median %7.1f ms   min %7.1f   max %7.1f   (%zu runs)\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string kerbo, flameshot;
    int runs = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--kerbo")
            kerbo = argv[i + 1];
        else if (option == "--flameshot")
            flameshot = argv[i + 1];
        else if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (kerbo.empty() && flameshot.empty()) {
        std::fprintf(stderr, "usage: %s --kerbo PATH [--flameshot PATH] [--runs N]\n", argv[0]);
        return 2;
    }

    std::atexit(stopChild);
    Display display;
    std::printf("screen %dx%d\n", display.width(), display.height());
    display.showBackdrop();

    if (!kerbo.empty()) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i)
            ms.push_back(kerboRun(display, kerbo));
        report("Kerbo: Ctrl+Super+D to editor painted", ms);
    }
    if (!flameshot.empty()) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i)
            ms.push_back(flameshotRun(display, flameshot));
        report("flameshot gui: command to capture window", ms);
    }
    return 0;
}
