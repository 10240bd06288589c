#pragma once
// A PC keyboard and a touch on the X server the running program shows on, played event by
// event with the times the test gives them: each key's press or release is sent to the
// window that has the keyboard focus, and a touch to the window shown at its point
// (XSendEvent), with the server's time of the test's choice. So a held
// key's repeats can be sent as X sends them, a release and a press at one time, and
// either with the press queued behind the release (which Qt marks as a repeat) or with
// another event between (which it does not: it looks only at the next event queued).
// The server's reports of the windows it maps and unmaps tell when it shows what the
// program says it shows (shows), and where its keyboard is (keyboard_on_window_at).
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>
#include <poll.h>
#include <vector>

namespace program_test {

class x_input {
public:
    x_input() = default;
    x_input(const x_input&) = delete;
    x_input& operator=(const x_input&) = delete;
    ~x_input()
    {
        if (c)
            xcb_disconnect(c);
    }

    // Connects to `display` (":3"); true once it can send keys.
    bool open(const QString& display)
    {
        c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (!c || xcb_connection_has_error(c))
            return false;
        const xcb_setup_t* setup = xcb_get_setup(c);
        root = xcb_setup_roots_iterator(setup).data->root;
        // A window of our own whose property changes tell the server's time.
        clock_window = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, clock_window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        mark_atom = atom("RVX_TEST_MARK");
        // Every window mapped or unmapped on the screen is told (shows).
        const uint32_t screen_mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &screen_mask);
        read_keymap(setup);
        return mark_atom != XCB_NONE && !keysyms.empty();
    }

    // Whether the server has mapped at least `shown` windows on the screen since open(),
    // and unmapped at least `hidden`: a program names a window it shows or hides before
    // the server has done it, and until then a touch at its place reaches the window
    // that was there.
    bool shows(int shown, int hidden)
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            note(e);
        return mapped >= shown && unmapped >= hidden;
    }

    // The server's time now (ms), as an event it makes now carries it.
    xcb_timestamp_t now()
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, clock_window, mark_atom, XCB_ATOM_STRING, 8, 1, "t");
        xcb_flush(c);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
            const bool notify = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t at = notify ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : 0;
            note(e);
            if (notify)
                return at;
        }
        return 0;
    }

    // The key `keysym` pressed (or released) at server time `at`, on the window that
    // has the keyboard focus.
    bool key(uint32_t keysym, bool down, xcb_timestamp_t at)
    {
        const xcb_window_t to = focus_window();
        const xcb_keycode_t code = keycode(keysym);
        if (to == XCB_NONE || code == 0) {
            qWarning("no window has the keyboard (%u), or no key gives %x", unsigned(to), unsigned(keysym));
            return false;
        }
        xcb_key_press_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = down ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        e.detail = code;
        e.time = at;
        e.root = root;
        e.event = to;
        e.child = XCB_NONE;
        e.same_screen = 1;
        // No mask: to the client that made the window, the program.
        xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(c);
        return !xcb_connection_has_error(c);
    }

    // A touch going down (or up) at (x, y) of the screen, now: the first button, on the
    // window shown there.
    bool button(int x, int y, bool down)
    {
        xcb_translate_coordinates_reply_t* top =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, root, root, int16_t(x), int16_t(y)), nullptr);
        const xcb_window_t to = top ? top->child : XCB_NONE;
        free(top);
        xcb_translate_coordinates_reply_t* in =
            to == XCB_NONE ? nullptr
                           : xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, root, to, int16_t(x), int16_t(y)),
                                                             nullptr);
        if (!in) {
            qWarning("no window is shown at %d,%d", x, y);
            return false;
        }
        xcb_button_press_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
        e.detail = 1;
        e.time = now();
        e.root = root;
        e.event = to;
        e.child = XCB_NONE;
        e.root_x = int16_t(x);
        e.root_y = int16_t(y);
        e.event_x = in->dst_x;
        e.event_y = in->dst_y;
        // The first button is down while it is released.
        e.state = down ? 0 : XCB_BUTTON_MASK_1;
        e.same_screen = 1;
        free(in);
        xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(c);
        return !xcb_connection_has_error(c);
    }

    // Pressed and released now.
    bool type(uint32_t keysym)
    {
        const xcb_timestamp_t at = now();
        return key(keysym, true, at) && key(keysym, false, at);
    }

    // An event for the program that is no key: a property of its focused window
    // changed. Sent between a release and a press, it is what Qt finds queued after the
    // release, so that the pair is not marked as a repeat.
    bool event_between()
    {
        const xcb_window_t to = focus_window();
        if (to == XCB_NONE)
            return false;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, to, mark_atom, XCB_ATOM_STRING, 8, 1, "k");
        xcb_flush(c);
        return !xcb_connection_has_error(c);
    }

    // A key held: pressed, then, once `meanwhile` is over (the keyboard's delay),
    // `repeats` times a release and a press at one time, as X repeats a held key, not
    // marked (event_between), then let go. When it returns false, `failed` names the
    // step that failed.
    template <typename Wait>
    bool hold_unmarked(uint32_t keysym, Wait meanwhile, int repeats)
    {
        failed.clear();
        if (!key(keysym, true, now()))
            return fail("the press");
        if (!meanwhile())
            return fail("the wait while the key is down");
        for (int r = 0; r < repeats; ++r) {
            const xcb_timestamp_t at = now();
            if (!key(keysym, false, at) || !event_between() || !key(keysym, true, at))
                return fail("repeat " + QByteArray::number(r + 1));
        }
        return key(keysym, false, now()) || fail("the release");
    }

    // Whether the keyboard is on the window shown at (x, y) of the screen: the window the
    // server sends the next key to. A window that has shown need not have it yet.
    bool keyboard_on_window_at(int x, int y)
    {
        xcb_translate_coordinates_reply_t* top =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, root, root, int16_t(x), int16_t(y)), nullptr);
        const xcb_window_t shown = top ? top->child : XCB_NONE;
        free(top);
        return shown != XCB_NONE && shown == focus_window();
    }

    // Waits until the server has unmapped at least `hidden` windows since open(), and
    // returns its time as soon as it has seen that (0 when it has not within `ms`): a
    // time just after the window went, for a key pressed as the user saw it go.
    xcb_timestamp_t unmapped_at(int hidden, int ms = 60000)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c))
                note(e);
            if (unmapped >= hidden)
                return now();
            const qint64 left = ms - waited.elapsed();
            if (left <= 0 || xcb_connection_has_error(c))
                return 0;
            // Until the server sends the next event.
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, int(left));
        }
    }

    // The step of the last hold_unmarked that failed; empty when none did.
    QByteArray failed;

private:
    // Counts a window mapped or unmapped, and frees the event.
    void note(xcb_generic_event_t* e)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY)
            ++mapped;
        else if (type == XCB_UNMAP_NOTIFY)
            ++unmapped;
        free(e);
    }

    bool fail(const QByteArray& step)
    {
        failed = step;
        return false;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    }

    void read_keymap(const xcb_setup_t* setup)
    {
        first_code = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r =
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first_code, uint8_t(count)), nullptr);
        if (!r)
            return;
        per_code = r->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r));
        free(r);
    }

    // The first key code that gives `keysym` unshifted.
    xcb_keycode_t keycode(uint32_t keysym) const
    {
        for (size_t i = 0; per_code && i < keysyms.size(); i += per_code)
            if (keysyms[i] == keysym)
                return xcb_keycode_t(first_code + i / per_code);
        return 0;
    }

    xcb_window_t focus_window()
    {
        xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t w = r ? r->focus : XCB_NONE;
        free(r);

        // None or PointerRoot: no window of the program has the keyboard.
        return w > 1 ? w : XCB_NONE;
    }

    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_window_t clock_window = XCB_NONE;
    xcb_atom_t mark_atom = XCB_NONE;
    xcb_keycode_t first_code = 0;
    uint8_t per_code = 0;
    std::vector<xcb_keysym_t> keysyms;
    int mapped = 0;
    int unmapped = 0;
};

} // namespace program_test
