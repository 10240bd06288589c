#pragma once
// The program itself (RVX_APP_PATH) run in a scratch directory as on the instrument: its
// front-panel keypad is a pseudo-terminal pair (socat) whose other end the test writes
// frames to, and its panel is a VNC screen of 800 x 480 that the test touches through
// the RFB protocol. What is in front is read from the program's screen trace
// ("rvx.screens") on its error output, so that every step waits for the screen it
// needs, and where to touch from its trace of places ("rvx.keys"): a touch lands where
// the program shows the key or row now.
#include "file_size_limit.h"

#ifndef RVX_APP_PATH
#error "Configure again: tests/CMakeLists.txt gives the program's path to the tests that start it"
#endif

#include <functional>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#ifdef QT_GUI_LIB
#include <QImage>
#include <QRegion>
#endif

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace program_test {

// Key codes of the panel keys the tests press.
namespace key {
constexpr uint8_t f1 = 0x3A;
constexpr uint8_t f2 = 0x3B;
constexpr uint8_t f3 = 0x3C;
constexpr uint8_t f4 = 0x3D;
constexpr uint8_t f6 = 0x3F;
constexpr uint8_t f7 = 0x40;
constexpr uint8_t f8 = 0x41;
constexpr uint8_t f9 = 0x42;
constexpr uint8_t f10 = 0x43;
constexpr uint8_t home = 0x4A; // arrives as Escape
constexpr uint8_t enter = 0x58; // "=" / OK
constexpr uint8_t dot = 0x37;   // "."
constexpr uint8_t minus = 0x2D; // "-"
// The digit keys 0..9.
constexpr uint8_t digit(int d)
{
    return d == 0 ? 0x27 : uint8_t(0x1D + d);
}
} // namespace key

// X keysyms of the keyboard keys the tests type (type_key).
namespace keysym {
constexpr uint32_t tab = 0xff09;
constexpr uint32_t down = 0xff54;
constexpr uint32_t space = 0x20;
constexpr uint32_t equal = 0x3d;
constexpr uint32_t escape = 0xff1b;
} // namespace keysym

// Keypad frame of a key code: 0x5A 0xA5 <code> <firmware version>.
inline QByteArray key_frame(uint8_t code)
{
    return QByteArray::fromHex("5aa5") + char(code) + char(0x0a);
}

// True while the process holds the device open (Linux: its descriptors in /proc), also
// one whose node has gone ("/dev/pts/3 (deleted)").
inline bool process_has_open(qint64 pid, const QString& device)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (target == device || target == device + QStringLiteral(" (deleted)"))
            return true;
    }
    return false;
}

// Processor time (user and system) the process has used so far, in milliseconds; -1
// when it cannot be read.
inline qint64 process_cpu_ms(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // Past the command name in parentheses, which may hold spaces: field 3 on.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong(); // utime, stime
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

// Measurement data files `names` in the data folder of the program's `work_dir`, each
// a line long; true once all are written.
inline bool put_measure_files(const QString& work_dir, std::initializer_list<const char*> names)
{
    const QDir data(QDir(work_dir).filePath(QStringLiteral("MeasureData")));
    if (!data.mkpath(QStringLiteral(".")))
        return false;
    for (const char* name : names) {
        QFile f(data.filePath(QLatin1String(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write("File Name:,x\n") <= 0)
            return false;
    }
    return true;
}

// A TCP port on the loopback that nothing listens on now.
inline int free_local_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

class running_program {
public:
    // Set app.limit before start() to run the program on a "full disk": every write past
    // that many bytes fails (file_size_limit.h).
    file_size_limit::process app;
    // Variables set in the program's environment besides the test's own (TMPDIR, say).
    QMap<QString, QString> extra_environment;
    QByteArray out; // standard output so far
    QByteArray log; // standard error so far
    // Where the keyboard's keys (keysym, down) and the touches (point, down) go when the
    // program shows on an X server (start with `x_display`): the panel's VNC keyboard and
    // touch are not there.
    std::function<bool(uint32_t keysym, bool down)> x_keys;
    std::function<bool(const QPoint& at, bool down)> x_touch;
    // The last step that fell short (a key not shown, a trace line that did not come, an
    // input the program's link did not take) and how long it was waited for; the helpers
    // built of these steps stop at it, so it names where a road ended.
    QByteArray failed;
    // What a test says when a step fails: that step, then the end of the trace.
    QByteArray why(int tail = 3000) const
    {
        return "failed step: " + (failed.isEmpty() ? QByteArray("-") : failed) + '\n' + log.right(tail);
    }
    // Notes `what` as the step that fell short; false.
    bool fail(const QByteArray& what)
    {
        failed = what;
        return false;
    }
    static QByteArray within(const QByteArray& what, int ms)
    {
        return what + " within " + QByteArray::number(ms) + " ms";
    }
    // False: the program starts with no keypad at its port's name (the cable not yet
    // plugged); replug_keypad() plugs it later.
    bool keypad_plugged_at_start = true;

    running_program() = default;
    running_program(const running_program&) = delete;
    running_program& operator=(const running_program&) = delete;
    ~running_program()
    {
        if (vnc >= 0)
            ::close(vnc);
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(10000);
        }
        panel.close();
        if (pair.state() != QProcess::NotRunning) {
            pair.terminate();
            pair.waitForFinished(3000);
        }
    }

    // Starts the program in `work_dir` with the keypad on a new pty pair; true once it
    // has booted (it reports the DSP link, or `booted` where it stops earlier, as in
    // debug mode's factory dialog), holds its keypad port and takes touches. With
    // `x_display` it shows on that X server instead, as on a desktop, and takes touches
    // and keys only through x_touch and x_keys.
    bool start(const QString& work_dir, const QString& x_display = QString(),
               const char* booted = "Link To DspBrd Established")
    {
        if (keypad_plugged_at_start && !plug_keypad())
            return fail("the keypad's pty pair was not made");

        const int vnc_port = free_local_port();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RVX_PORT_KEYPAD"), keypad_end());
        // 96 dots per inch, as the offscreen screen on which the tests find the widgets.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("vnc:size=800x480:mmsize=211.6667x127:port=%1").arg(vnc_port));
        if (!x_display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), x_display);
        }
        // The screen trace, and the start-up lines that say how SIGTERM was handled.
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("rvx.screens.info=true;rvx.keys.info=true;rvx.startup.info=true"));
        for (auto it = extra_environment.cbegin(); it != extra_environment.cend(); ++it)
            env.insert(it.key(), it.value());
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(work_dir);
        app.start(QStringLiteral(RVX_APP_PATH), QStringList());
        if (!app.waitForStarted())
            return fail("the program did not start");
        if (!wait_for_output(booted, 60000))
            return false;
        if (keypad_plugged_at_start && !holds_keypad())
            return fail("the program did not open its keypad port");
        return !x_display.isEmpty() || connect_vnc(vnc_port) || fail("no VNC link to the program");
    }

    // The keypad's cable pulled: the pair goes, and with it the device the program reads.
    void unplug_keypad()
    {
        panel.close();
        pair.terminate();
        pair.waitForFinished(5000);
        QFile::remove(keypad_end());
        QFile::remove(panel_end());
    }
    // The cable put back: a new pair under the same names; true once the program holds
    // the new device and the panel end takes keys.
    bool replug_keypad() { return plug_keypad() && holds_keypad(); }
    // The device of the program's end of the keypad pair now ("/dev/pts/3").
    QString keypad_device() const { return QFileInfo(keypad_end()).symLinkTarget(); }

    // Writes the frames of the keys in one write, as a burst from the keypad.
    bool press(std::initializer_list<uint8_t> codes)
    {
        QByteArray frames;
        for (uint8_t c : codes)
            frames += key_frame(c);
        return write_keys(frames);
    }
    bool write_keys(const QByteArray& frames)
    {
        return panel.write(frames) == frames.size() || fail("the keypad took no frames " + frames.toHex());
    }

    // A touch (press and release) at a point of the panel.
    bool touch(const QPoint& at)
    {
        if (at.x() < 0 || at.y() < 0)
            return false; // place_of named the key
        return (pointer(at, 1) && pointer(at, 0))
               || fail(QStringLiteral("the touch at %1,%2 was not sent").arg(at.x()).arg(at.y()).toLatin1());
    }

#ifdef QT_GUI_LIB
    // The panel as the program shows it now, 800 x 480: a full update of its VNC screen
    // in 32-bit true colour, raw (for tests linked with Qt's GUI module). A null image when the server did not send one whole.
    QImage screen_image()
    {
        if (x_touch)
            return QImage(); // on an X server, the VNC screen shows nothing
        // SetPixelFormat (32 bits, depth 24, little-endian, red at 16, green at 8, blue at
        // 0: QImage's RGB32), SetEncodings (raw alone), FramebufferUpdateRequest (all of it).
        const QByteArray format = QByteArray::fromHex("00000000" "20180001" "00ff00ff00ff" "100800" "000000");
        const QByteArray encodings = QByteArray::fromHex("02000001" "00000000");
        const QByteArray request = QByteArray::fromHex("0300" "0000" "0000" "0320" "01e0");
        if (!send(format) || !send(encodings) || !send(request))
            return QImage();
        QImage image(800, 480, QImage::Format_RGB32);
        image.fill(Qt::black);
        QRegion covered;
        // Updates until the whole panel has come: the server may split it into rectangles
        // and send them in more than one update.
        while (covered != QRegion(image.rect())) {
            const QByteArray head = receive(4);
            if (head.size() != 4 || head[0] != 0)
                return QImage();
            const int rects = (uint8_t(head[2]) << 8) | uint8_t(head[3]);
            for (int r = 0; r < rects; ++r) {
                const QByteArray rh = receive(12);
                if (rh.size() != 12)
                    return QImage();
                const auto u16 = [&rh](int i) { return (uint8_t(rh[i]) << 8) | uint8_t(rh[i + 1]); };
                const QRect rect(u16(0), u16(2), u16(4), u16(6));
                if (rh.mid(8, 4) != QByteArray(4, 0) || !image.rect().contains(rect))
                    return QImage();
                const QByteArray pixels = receive(rect.width() * rect.height() * 4);
                if (pixels.size() != rect.width() * rect.height() * 4)
                    return QImage();
                for (int y = 0; y < rect.height(); ++y)
                    std::memcpy(image.scanLine(rect.y() + y) + 4 * rect.x(), pixels.constData() + 4 * y * rect.width(),
                                size_t(4 * rect.width()));
                covered += rect;
            }
        }
        return image;
    }
#endif

    // Where the program shows the key `name` ("rvx_main.btnOk": its window's class and
    // its own name) now; waits until it shows one. (-1, -1) when none shows, which no
    // touch takes.
    QPoint key_at(const char* name, int ms = 30000) { return place_of("key " + QByteArray(name), ms); }
    // Where row `row` of the list or table `view` ("rvx_save_import.tableFileList") is
    // shown now, by the centre of its first cell.
    QPoint row_at(const char* view, int row, int ms = 30000)
    {
        return place_of("row " + QByteArray(view) + ' ' + QByteArray::number(row), ms);
    }
    // Where row `row` of `view` stands by the program's latest trace, without waiting:
    // (-1, -1) while it is not in sight. For a list still scrolling under the keys.
    QPoint row_now(const char* view, int row)
    {
        log += app.readAllStandardError();
        follow_places();
        return places.value("row " + QByteArray(view) + ' ' + QByteArray::number(row), QPoint(-1, -1));
    }
    // Where a touch on the scroll bar of the list `view` pages it down, while it has one.
    QPoint bar_at(const char* view, int ms = 30000) { return place_of("bar " + QByteArray(view), ms); }
    bool touch_key(const char* name) { return touch(key_at(name)); }
    bool touch_bar(const char* view) { return touch(bar_at(view)); }
    // A touch that lands on the key `name` and slides off it before it lifts, as a gloved
    // finger does: the key takes the focus but is not pressed.
    bool touch_and_slide_off(const char* name)
    {
        const QPoint at = key_at(name);
        const QPoint off(at.x(), std::max(0, at.y() - 60));
        return at.x() >= 0 && pointer(at, 1) && pointer(off, 1) && pointer(off, 0);
    }
    bool touch_row(const char* view, int row) { return touch(row_at(view, row)); }
    // Touches the named keys one after the other, each once the program shows it.
    bool touch_keys(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            if (!touch_key(name))
                return false;
        }
        return true;
    }

    // A key of a keyboard on the panel (its X keysym), pressed and released.
    bool type_key(uint32_t keysym)
    {
        return (keyboard(keysym, 1) && keyboard(keysym, 0)) || fail("the key " + QByteArray::number(keysym, 16) + " was not sent");
    }
    // A keyboard key held: a remote keyboard sends it as a press, then after its delay
    // (`meanwhile` waits through it) as `repeats` more presses not told apart from the
    // first, then one release.
    bool hold_key(uint32_t keysym, const std::function<bool()>& meanwhile, int repeats)
    {
        if (!keyboard(keysym, 1) || !meanwhile())
            return false;
        for (int press = 0; press < repeats; ++press)
            if (!keyboard(keysym, 1))
                return false;
        return keyboard(keysym, 0);
    }

    // A keyboard's Tab, typed until the widget `name` ("rvx_save_import.strGridSaveImportFile")
    // has the focus; at most `tabs` of them. The window `name` lies in must have shown its
    // focus first (its "focus" line), so that each Tab is answered by one line.
    bool tab_to(const QByteArray& name, int tabs = 20)
    {
        const QByteArray window_focus = "focus " + name.left(name.indexOf('.') + 1);
        QByteArray line;
        do
            line = next_screen_line(10000);
        while (!line.isEmpty() && !line.startsWith(window_focus));
        for (int tab = 0; tab <= tabs && !line.isEmpty(); ++tab) {
            if (line == "focus " + name)
                return true;
            if (tab == tabs || !type_key(keysym::tab))
                return false;
            // A dialog whose focus was set before it showed announces it twice, as it
            // shows and as its window is activated: the second line answers no Tab.
            const QByteArray before = line;
            do
                line = next_screen_line(10000);
            while (!line.isEmpty() && (!line.startsWith("focus ") || line == before));
        }
        return false;
    }

    // From the device-status page on to the main menu by its "Ok" key.
    bool enter_menu()
    {
        return wait_for_screen("page rvx_main.stackedWidget 2") && touch_key("rvx_main.btnOk")
               && wait_for_screen("page rvx_main.stackedWidget 0");
    }
    // From the device-status page to the menu, and on by the menu's keys `keys` until
    // the window of class `screen` shows.
    bool open_from_menu(std::initializer_list<const char*> keys, const char* screen)
    {
        return enter_menu() && touch_keys(keys) && wait_for_screen(QByteArray("shown ").append(screen).constData());
    }
    // On the calibration screen: open, short and load, each confirmed with "=" and
    // swept; the calibration is made of the three.
    // With `replacing_stored`, a calibration is stored that the new one replaces (off
    // after a sweep change): the first standard asks "Replace the stored calibration?"
    // first, and the question is agreed to with its Ok.
    bool measure_standards(bool replacing_stored = false)
    {
        for (const char* standard : {"rvx_calibration.btnCalibrationOpen", "rvx_calibration.btnCalibrationShort",
                                     "rvx_calibration.btnCalibration50oms"}) {
            if (!touch_key(standard))
                return false;
            if (replacing_stored) {
                replacing_stored = false;
                if (!wait_for_screen_start("message Warning: Replace the stored calibration? | ") || !box_takes_keys()
                    || !touch_key("rvx_message_box.btnOkA") || !wait_for_screen("hidden rvx_message_box"))
                    return false;
            }
            if (!wait_for_screen("shown rvx_message_box") || !box_takes_keys() || !press({key::enter})
                || !wait_for_screen("hidden rvx_calibration_process"))
                return false;
        }
        return true;
    }
    // From the device-status page: the DTF screen's File, Delete, the first file of the
    // list touched (ticked, the frame on the list) and "=": "Confirm Delete ?" shows.
    bool ask_to_delete_the_first_file()
    {
        return open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure")
               && touch_key("rvx_measure.btnMeasureFile") && wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7")
               && touch_key("rvx_measure.btnMeasureFileDel") && wait_for_screen("shown rvx_save_import")
               && touch_row("rvx_save_import.strGridSaveImportFile", 0)
               && wait_for_screen("focus rvx_save_import.strGridSaveImportFile", 10000) && press({key::enter})
               && wait_for_screen("message Tip: Confirm Delete ? | ");
    }
    // From the device-status page: calibrated from the menu's Calibration screen, and
    // back on the menu by its Home key.
    bool calibrate_from_menu()
    {
        return open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration") && measure_standards()
               && touch_key("rvx_calibration.btnCalibrationHome") && wait_for_screen("hidden rvx_calibration");
    }
    // On a parameter dialog: the frequency field `field` touched, `mhz` typed on the
    // panel's digit keys and taken with "=".
    bool type_frequency(const char* field, int mhz)
    {
        if (!touch_key(field) || !wait_for_screen("shown rvx_num_input"))
            return false;
        for (const QChar digit : QString::number(mhz))
            if (!press({key::digit(digit.digitValue())}))
                return false;
        return press({key::enter}) && wait_for_screen("hidden rvx_num_input");
    }
    // On Frequency Parameter: the signal-standard list opened, its row `row` touched and
    // taken with OK, back on the dialog.
    bool take_signal_standard(int row)
    {
        return touch_key("rvx_measure_frequency_set.edtmeasureSetSignalType")
               && wait_for_screen("shown rvx_measure_signal_style")
               && touch_row("rvx_measure_signal_style.strGridMeasureSignal", row)
               && touch_key("rvx_measure_signal_style.btnMeasureSignalOK")
               && wait_for_screen("hidden rvx_measure_signal_style");
    }
    // On a measurement screen: Single Run, then Save Data (F4) once the sweep has landed,
    // the proposed name taken with "=", and the box it ends with (trace line `box`)
    // answered with "=".
    bool sweep_and_save(const QByteArray& box = "shown rvx_message_box")
    {
        return press({key::f6}) && press({key::f4}) && wait_for_screen("shown rvx_save_import") && press({key::enter})
            && wait_for_screen_start(box) && box_takes_keys() && press({key::enter})
            && wait_for_screen("hidden rvx_save_import");
    }
    // The message box whose trace line is `message` ("message <title>: <line 1> |
    // <line 2>"), answered with "=".
    bool answer(const QByteArray& message)
    {
        return wait_for_screen(message.constData()) && box_takes_keys() && press({key::enter})
            && wait_for_screen("hidden rvx_message_box");
    }
    // The message box whose trace line begins with `start` ("message Tip: File Operation
    // Finished | ", which goes on with the file's name), answered with "=".
    bool answer_starting(const QByteArray& start)
    {
        return wait_for_screen_start(start) && box_takes_keys() && press({key::enter})
            && wait_for_screen("hidden rvx_message_box");
    }
    // The box whose trace line is `message` shows and waits for Ok: the screen trace's
    // next line after its message says it runs no countdown (a box that counts down
    // closes by itself, and a user who looked at the cable instead would never read it).
    bool box_waits(const QByteArray& message)
    {
        return wait_for_screen(message.constData()) && next_screen_line(20000) == "waits rvx_message_box";
    }
    // The same, then answered with "=" once it takes keys.
    bool answer_waiting(const QByteArray& message)
    {
        return box_waits(message) && box_takes_keys() && press({key::enter}) && wait_for_screen("hidden rvx_message_box");
    }
    // The same for a box whose trace line begins with `start`.
    bool answer_waiting_starting(const QByteArray& start)
    {
        return wait_for_screen_start(start) && next_screen_line(20000) == "waits rvx_message_box" && box_takes_keys()
            && press({key::enter}) && wait_for_screen("hidden rvx_message_box");
    }
    // The question whose trace line is `message`, answered with a touch on its OK: a
    // question whose OK drops something (a calibration, a file) opens with the frame on
    // Cancel, which "=" presses.
    bool answer_ok(const QByteArray& message)
    {
        return wait_for_screen(message.constData()) && box_takes_keys() && touch_key("rvx_message_box.btnOkA")
            && wait_for_screen("hidden rvx_message_box");
    }
    // The question a sweep or kit change asks before it turns the calibration in force
    // off ("message Warning: Change the sweep to ...? | The calibration in force goes
    // off"), answered with a touch on its Ok.
    bool agree_calibration_off()
    {
        return wait_for_screen_start("message Warning: Change the ")
            && wait_for_log("? | The calibration in force goes off\n") && box_takes_keys()
            && touch_key("rvx_message_box.btnOkA") && wait_for_screen("hidden rvx_message_box");
    }
    // Waits until the box closed last by a panel key takes no more repeats of that key
    // (the trace's "bounce over"): a deliberate second press of the key that closed it,
    // with no touch between, waits for this, or it is dropped as a bounce.
    bool bounce_over(int ms = 30000)
    {
        return QTest::qWaitFor([&] {
            log += app.readAllStandardError();
            const int closed = log.lastIndexOf("rvx.screens: hidden rvx_message_box\n");
            return closed >= 0 && log.indexOf("rvx.screens: bounce over ", closed) >= 0;
        }, ms) || fail(within("no \"bounce over\" after the box closed last", ms));
    }
    // Waits until the message box shown last takes keys: at once for a notice, a moment
    // after it showed for a question (a key before that is dropped as a bounce). Other
    // lines may come before or after that one (the focus as the box is made active, a
    // Tab): the place the waits have reached stays where it was.
    bool box_takes_keys(int ms = 60000)
    {
        return QTest::qWaitFor([&] {
            log += app.readAllStandardError();
            const int shown = log.lastIndexOf("rvx.screens: shown rvx_message_box\n");
            return shown >= 0 && log.indexOf("rvx.screens: keys rvx_message_box\n", shown) >= 0;
        }, ms) || fail(within("the message box shown last took no keys", ms));
    }

    // Waits until the screen trace holds the line `line` after the one the last wait
    // found: "shown rvx_calibration" (a window by its class), "hidden rvx_save_import",
    // "page rvx_main.stackedWidget 2" (the page a stacked widget turned to).
    bool wait_for_screen(const char* line, int ms = 60000)
    {
        return wait_for_log(QByteArray("rvx.screens: ") + line + '\n', ms);
    }
    // Waits until the screen trace holds a line that begins with `start` after the one
    // the last wait found; the wait goes on from the end of `start`.
    bool wait_for_screen_start(const QByteArray& start, int ms = 60000)
    {
        return wait_for_log("rvx.screens: " + start, ms);
    }
    // Waits until the error output holds `wanted` after what the last wait found.
    // A program that has ended writes nothing more: the wait ends with it.
    // Presses panel key `code` on a box or list whose `area` ("<window>.<name>") scrolls,
    // and reads where the area stands after it from the screen trace ("scroll <area> v
    // <value>/<maximum> h <value>/<maximum>"), down the way of `vertical`, else sideways.
    bool scroll_with(uint8_t code, const QByteArray& area, bool vertical, int* value, int* maximum, int ms = 20000)
    {
        if (!press({code}))
            return false;
        const QByteArray head = "scroll " + area + ' ';
        const QByteArray line = next_screen_line_where([&](const QByteArray& l) { return l.startsWith(head); }, ms);
        if (line.isEmpty())
            return fail(within("no \"" + head.trimmed() + "\" in the trace", ms));
        const QList<QByteArray> parts = line.mid(head.size()).split(' ');
        const QList<QByteArray> at = parts.value(vertical ? 1 : 3).split('/');
        *value = at.value(0).toInt();
        *maximum = at.value(1).toInt();
        return at.size() == 2 || fail("a scroll line of no position: " + line);
    }
    bool wait_for_log(const QByteArray& wanted, int ms = 60000)
    {
        bool ended = false;
        const bool found = QTest::qWaitFor([&] {
            log += app.readAllStandardError();
            const int at = log.indexOf(wanted, log_seen);
            if (at < 0) {
                ended = app.state() == QProcess::NotRunning;
                return ended;
            }
            log_seen = at + wanted.size();
            return true;
        }, ms);
        if (ended)
            return fail("the program ended before \"" + wanted.trimmed() + "\" came");
        return found || fail(within("no \"" + wanted.trimmed() + "\" in the trace", ms));
    }
    // The next line of the screen trace after the one the last wait found, without its
    // "rvx.screens: "; empty when none comes.
    QByteArray next_screen_line(int ms = 60000)
    {
        static const QByteArray prefix("rvx.screens: ");
        QByteArray line;
        bool ended = false;
        const bool found = QTest::qWaitFor([&] {
            log += app.readAllStandardError();
            const int at = log.indexOf(prefix, log_seen);
            const int end = at < 0 ? -1 : log.indexOf('\n', at);
            if (end < 0) {
                ended = app.state() == QProcess::NotRunning;
                return ended;
            }
            line = log.mid(at + prefix.size(), end - at - prefix.size());
            log_seen = end + 1;
            return true;
        }, ms);
        if (ended)
            fail("the program ended before a further screen line came");
        else if (!found)
            fail(within("no further screen line", ms));
        return found && !ended ? line : QByteArray();
    }
    // The next line of the screen trace that `wanted` takes, skipping the others; empty
    // when none comes.
    QByteArray next_screen_line_where(const std::function<bool(const QByteArray&)>& wanted, int ms = 60000)
    {
        QByteArray line;
        do
            line = next_screen_line(ms);
        while (!line.isEmpty() && !wanted(line));
        return line;
    }
    bool wait_for_output(const char* text, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return (out += app.readAllStandardOutput()).contains(text); }, ms)
               || fail(within(QByteArray("no \"") + text + "\" on the output", ms));
    }

    // The device's shutdown: SIGTERM, then the program's end, while the test's own
    // events (a meter played on another pty) go on. True for a clean end (exit code 0).
    bool end_by_sigterm(int ms = 60000)
    {
        app.terminate();
        if (!QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, ms))
            return fail(within("the program did not end on SIGTERM", ms));
        log += app.readAllStandardError();
        out += app.readAllStandardOutput();
        return (app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0)
               || fail("the program ended on SIGTERM with "
                       + (app.exitStatus() == QProcess::NormalExit ? "exit code " : QByteArray("a crash, code "))
                       + QByteArray::number(app.exitCode()));
    }

private:
    QPoint place_of(const QByteArray& what, int ms)
    {
        QPoint at(-1, -1);
        const bool shown = QTest::qWaitFor([&] {
            log += app.readAllStandardError();
            follow_places();
            at = places.value(what, QPoint(-1, -1));
            return at.x() >= 0;
        }, ms);
        if (!shown) {
            qWarning("the program shows no %s", what.constData());
            fail(within("the program shows no " + what, ms));
        }
        return at;
    }
    // Reads the trace of places up to the end of the log: "key <name> x,y", "row
    // <view> <row> x,y" and "bar <view> x,y" place a key, a row or a list's scroll bar,
    // "gone <name>" takes a key away, "nobar <view>" a scroll bar, and "rows <view>
    // <count>" the rows of a view before they are placed again.
    void follow_places()
    {
        static const QByteArray prefix("rvx.keys: ");
        for (;;) {
            const int at = log.indexOf(prefix, places_seen);
            const int end = at < 0 ? -1 : log.indexOf('\n', at);
            if (end < 0)
                return;
            places_seen = end + 1;
            const QList<QByteArray> f = log.mid(at + prefix.size(), end - at - prefix.size()).split(' ');
            if (f.size() == 2 && (f[0] == "gone" || f[0] == "nobar")) {
                places.remove((f[0] == "gone" ? "key " : "bar ") + f[1]);
            } else if (f.size() == 3 && f[0] == "rows") {
                const QByteArray rows = "row " + f[1] + ' ';
                for (auto it = places.begin(); it != places.end();)
                    it = it.key().startsWith(rows) ? places.erase(it) : std::next(it);
            } else if (f.size() >= 3 && (f[0] == "key" || f[0] == "row" || f[0] == "bar")) {
                const QList<QByteArray> xy = f.last().split(',');
                if (xy.size() == 2)
                    places.insert(f.mid(0, f.size() - 1).join(' '), QPoint(xy[0].toInt(), xy[1].toInt()));
            }
        }
    }

    QString keypad_end() const { return ports.filePath(QStringLiteral("keypad")); }
    QString panel_end() const { return ports.filePath(QStringLiteral("panel")); }

    // A new pty pair whose ends are linked as keypad_end() and panel_end().
    bool plug_keypad()
    {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty() || !ports.isValid()) {
            qWarning("socat is not installed (tools/setup.sh installs it)");
            return false;
        }
        pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + keypad_end(),
                           QStringLiteral("pty,raw,echo=0,link=") + panel_end()});
        return pair.waitForStarted() && QTest::qWaitFor([&] {
            return QFileInfo::exists(keypad_end()) && QFileInfo::exists(panel_end());
        }, 5000);
    }
    // True once the program holds the keypad end of the pair and the panel end is open.
    bool holds_keypad()
    {
        const QString device = keypad_device();
        if (!QTest::qWaitFor([&] { return process_has_open(app.processId(), device); }, 10000))
            return false;
        panel.setFileName(panel_end());
        return panel.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // RFB 3.3 without authentication: the server's version, ours, the security word,
    // our share flag and the server's initialisation message.
    bool connect_vnc(int port)
    {
        return QTest::qWaitFor([&] { return try_vnc(port); }, 10000);
    }
    bool try_vnc(int port)
    {
        if (vnc >= 0)
            ::close(vnc);
        vnc = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port));
        const timeval t{5, 0};
        ::setsockopt(vnc, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
        if (::connect(vnc, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            return false;
        QByteArray version = receive(12);
        if (!version.startsWith("RFB ") || !send("RFB 003.003\n"))
            return false;
        if (receive(4) != QByteArray::fromHex("00000001") || !send(QByteArray(1, char(1))))
            return false;
        const QByteArray init = receive(24);
        if (init.size() != 24)
            return false;
        const uint32_t name_len = (uint8_t(init[20]) << 24) | (uint8_t(init[21]) << 16) | (uint8_t(init[22]) << 8)
            | uint8_t(init[23]);
        return receive(int(name_len)).size() == int(name_len);
    }
    bool pointer(const QPoint& at, int buttons)
    {
        if (x_touch)
            return x_touch(at, buttons != 0);
        QByteArray ev(6, 0);
        ev[0] = 5;
        ev[1] = char(buttons);
        ev[2] = char(at.x() >> 8);
        ev[3] = char(at.x() & 0xFF);
        ev[4] = char(at.y() >> 8);
        ev[5] = char(at.y() & 0xFF);
        return send(ev);
    }
    bool keyboard(uint32_t keysym, int down)
    {
        if (x_keys)
            return x_keys(keysym, down != 0);
        QByteArray ev(8, 0);
        ev[0] = 4;
        ev[1] = char(down);
        for (int i = 0; i < 4; ++i)
            ev[4 + i] = char(keysym >> (24 - 8 * i));
        return send(ev);
    }
    bool send(const QByteArray& bytes)
    {
        return vnc >= 0 && ::send(vnc, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    QByteArray receive(int n)
    {
        QByteArray got;
        while (got.size() < n) {
            char buf[256];
            const ssize_t r = ::recv(vnc, buf, size_t(std::min<int>(n - got.size(), sizeof buf)), 0);
            if (r <= 0)
                break;
            got.append(buf, int(r));
        }
        return got;
    }

    QTemporaryDir ports;
    QProcess pair;
    QFile panel;
    int vnc = -1;
    int log_seen = 0;
    QHash<QByteArray, QPoint> places;
    int places_seen = 0;
};

} // namespace program_test
