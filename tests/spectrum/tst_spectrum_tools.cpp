// Markers, limit lines, numeric entry, keys, pointer and the measurement-function row
// of the spectrum screen, worked through its buttons, slots and panel keys on a
// synthetic trace: a -80 dBm floor with tones, on the sweep's axis.
#include "spectrum/rvx_spectrum.h"

#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"
#include "widgets/screen_checks.h"
#include "spectrum_test_util.h"
#include "widgets/trace_screen_style.h"
#include "widgets/widgets_test_util.h"
#include "widgets/modal_answers.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

constexpr int n = 551;

// The sweep's axis for the settings' range (500..1500 MHz) and a trace with tones at
// the given points, as a sweep leaves it.
void load_trace(rvx_spectrum& s, std::initializer_list<std::pair<int, double>> tones)
{
    derive_spectrum_axis();
    for (int i = 0; i < n; ++i)
        g_trace_pages[2][5][i] = -80.0;
    for (auto t : tones) g_trace_pages[2][5][t.first] = t.second;
    g_trace_measured[5] = 1;
    s.ui_update();
}

// The point of the axis nearest to f; of two as near, the lower.
int point_at(double f)
{
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(g_x_axis[i] - f) < std::fabs(g_x_axis[best] - f)) best = i;
    return best;
}

// Panel keypad index of a Qt key.
int panel_index(int key)
{
    for (int i = 0; i < 32; ++i)
        if (g_keypad_key_table[i] == key) return i;
    qFatal("no panel key %d", key);
    return -1;
}

// Types a number on the panel keypad.
void type_on_panel(rvx_spectrum& s, const QString& text)
{
    for (QChar c : text)
        s.do_uartkeypad_pressed(panel_index(c == QLatin1Char('.')   ? int(Qt::Key_Period)
                                            : c == QLatin1Char('-') ? int(Qt::Key_Minus)
                                                                    : int(Qt::Key_0) + c.digitValue()));
}

// The number of a read-out such as "[M1:999.093MHz]" or "△M21:-4.355MHz".
double readout_number(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(":(-?[0-9]+\\.[0-9]+)")).match(text);
    if (!m.hasMatch())
        qFatal("no number in %s", qPrintable(text));
    return m.captured(1).toDouble();
}

void type_and_enter(rvx_spectrum& s, const QString& text)
{
    W<QLineEdit>(s, "edtInput")->setText(text);
    s.on_btnEnter_clicked();
}

// Panel key through the keypad slot: index of the key in the keypad table.
enum panel { k_period = 0, k_5 = 10, k_equal = 13, k_f7 = 14, k_f8 = 12, k_f9 = 5, k_f10 = 21,
             k_escape = 20, k_f5 = 6, k_minus = 16 };

using action = std::function<void(rvx_spectrum&)>;

}  // namespace

Q_DECLARE_METATYPE(action)

class tst_spectrum_tools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void init()
    {
        load_default_system_para();
        load_default_spectrum_para();
        g_spectrum_setting.start_freq = 500.0;
        g_spectrum_setting.stop_freq = 1500.0;
        g_spectrum_setting.center_freq = 1000.0;
        g_spectrum_setting.span_freq = 1000.0;
        g_spectrum_setting.offset_db = 0;
        QDir().mkpath(g_data_dir);
        QVERIFY(save_spectrum_setting());
        clear_trace_pages();
    }

    void markers_data()
    {
        QTest::addColumn<action>("act");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("active");
        QTest::newRow("M3 opens on point 0, bracketed")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMark3");
                   QCOMPARE(s.right_menu_page, 3);
                   QCOMPARE(W<QStackedWidget>(s, "sWidSpectrumTopMenu")->currentIndex(), 0);
                   QCOMPARE(text_of(s, "lblMark23"), QStringLiteral("[M3:-80.00dBm]"));
               })
            << "lblMark13" << "[M3:500.000MHz]" << 2;
        QTest::newRow("peak follows the extreme")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMark1");
                   click(s, "btnSpectrumMarkSetPeak");
                   QCOMPARE(int(s.marker_state[0].index), 100);
                   load_trace(s, {{300, -10.0}});
               })
            << "lblMark21" << "[M1:-10.00dBm]" << 0;
        QTest::newRow("valley on the lowest point")
            << action([](rvx_spectrum& s) {
                   g_trace_pages[2][5][40] = -95.0;
                   s.ui_update();
                   click(s, "btnSpectrumMark2");
                   click(s, "btnSpectrumMarkSetValley");
                   QCOMPARE(int(s.marker_state[1].index), 40);
               })
            << "lblMark22" << "[M2:-95.00dBm]" << 1;
        QTest::newRow("hand-moved peak stays one redraw")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMark1");
                   click(s, "btnSpectrumMarkSetPeak");
                   s.do_uartkeypad_pressed(k_f10);
                   QCOMPARE(int(s.marker_state[0].index), 101);
                   s.ui_update();
                   QCOMPARE(int(s.marker_state[0].index), 100);
               })
            << "lblMark21" << "[M1:-20.00dBm]" << 0;
        QTest::newRow("delta -5 with M1 at 1000 MHz")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMark1");
                   click(s, "btnSpectrumMarkSetEdit");
                   type_and_enter(s, "1000");
                   QCOMPARE(int(s.marker_state[0].index), point_at(1000.0));
                   click(s, "btnSpectrumMark2");
                   click(s, "btnSpectrumMarkSetDiff");
                   QCOMPARE(text_of(s, "lbledtTitle"), QStringLiteral("△M21"));
                   type_and_enter(s, "-5");
                   QCOMPARE(int(s.marker_state[1].index),
                            point_at(g_x_axis[point_at(1000.0)] - 5.0));
               })
            << "lblMark22" << "[△M21:-80.00dBm]" << 1;
        QTest::newRow("delta on M1's point reads 0")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMark1");
                   click(s, "btnSpectrumMark2");
                   click(s, "btnSpectrumMarkSetDiff");
                   s.on_btnCancel_clicked();
                   QCOMPARE(s.right_menu_page, 2);
               })
            << "lblMark12" << "[△M21:0.000MHz]" << 1;
        QTest::newRow("M4 off with M2 and M5 on makes M2 active")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMark2");
                   click(s, "btnSpectrumMark5");
                   click(s, "btnSpectrumMark4");
                   click(s, "btnSpectrumMarkSetOnOff");
                   QVERIFY(!s.marker_on[3]);
               })
            << "lblMark12" << "[M2:500.000MHz]" << 1;
        QTest::newRow("all markers on, M1 active")
            << action([](rvx_spectrum& s) {
                   click(s, "btnSpectrumMarkOnOffAll");
                   QCOMPARE(text_of(s, "btnSpectrumMarkOnOffAll"), QStringLiteral("All On"));
               })
            << "lblMark11" << "[M1:500.000MHz]" << 0;
    }
    void markers()
    {
        QFETCH(action, act);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QFETCH(int, active);
        rvx_spectrum s(nullptr);
        s.show();
        load_trace(s, {{100, -20.0}});
        act(s);
        QCOMPARE(text_of(s, qPrintable(label)), expected);
        QCOMPARE(s.active_marker, active);
    }

    // The marker list shows which markers are on (their keys drawn as checked keys) and
    // which one the panel's F9 and F10 move (its caption in brackets, as its read-outs),
    // in every scheme.
    void the_marker_list_shows_the_markers_on_and_the_one_the_keys_move_data() { add_display_mode_rows(); }
    void the_marker_list_shows_the_markers_on_and_the_one_the_keys_move()
    {
        QFETCH(int, mode);
        display_mode_scope scheme(mode);
        rvx_spectrum s(nullptr);
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        load_trace(s, {{200, -20.0}});
        const QStringList keys = {"btnSpectrumMark1", "btnSpectrumMark2", "btnSpectrumMark3", "btnSpectrumMark4",
                                  "btnSpectrumMark5"};
        auto captions = [&] {
            QStringList out;
            for (const QString& k : keys)
                out << text_of(s, qPrintable(k));
            return out.join(QLatin1Char(' '));
        };
        auto touch = [&](const char* name) {
            QPushButton* key = W<QPushButton>(s, name);
            QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        };
        touch("btnSpectrumMark");
        QCOMPARE(s.right_menu_page, 2);
        QCOMPARE(keys_drawn_selected(&s, keys), QStringList());
        QCOMPARE(captions(), QStringLiteral("M1 M2 M3 M4 M5"));
        touch("btnSpectrumMark2");
        touch("btnSpectrumMarkSetBack");
        touch("btnSpectrumMark4");
        touch("btnSpectrumMarkSetBack");
        QCOMPARE(s.right_menu_page, 2);
        W<QPushButton>(s, "btnSpectrumMark3")->setFocus(Qt::TabFocusReason);
        QCOMPARE(keys_drawn_selected(&s, keys), (QStringList{"btnSpectrumMark2", "btnSpectrumMark4"}));
        QCOMPARE(captions(), QStringLiteral("M1 M2 M3 [M4] M5"));
        s.do_uartkeypad_pressed(k_f10);
        QCOMPARE(s.marker_state[3].index, 1.0);
        QCOMPARE(s.marker_state[1].index, 0.0);
        // M4 switched off: M2, the nearest below that is on, is the one the keys move.
        touch("btnSpectrumMark4");
        touch("btnSpectrumMarkSetOnOff");
        touch("btnSpectrumMarkSetBack");
        QCOMPARE(keys_drawn_selected(&s, keys), QStringList{"btnSpectrumMark2"});
        QCOMPARE(captions(), QStringLiteral("M1 [M2] M3 M4 M5"));
        touch("btnSpectrumMarkOnOffAll");
        QCOMPARE(keys_drawn_selected(&s, keys), keys);
        QCOMPARE(captions(), QStringLiteral("[M1] M2 M3 M4 M5"));
    }

    // A marker the user places stands on the trace point nearest to the frequency given,
    // and its read-outs show that point's own frequency and level: typed on the panel
    // keypad, as a delta to M1, picked on the plot, and then stepped with F10.
    // A touch slid off the entry's "Cancel" (or a Tab to it) leaves the focus frame there:
    // "=" presses Cancel, and the typed frequency is not taken; with the frame back on
    // the field, "=" enters as before.
    void equals_presses_the_entry_key_its_frame_marks()
    {
        rvx_spectrum s(nullptr);
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        load_trace(s, {});
        click(s, "btnSpectrumMark1");
        const int before = int(s.marker_state[0].index);
        click(s, "btnSpectrumMarkSetEdit");
        type_on_panel(s, QStringLiteral("999.5"));
        W(s, "btnCancel")->setFocus(Qt::MouseFocusReason);
        s.do_uartkeypad_pressed(k_equal);
        QVERIFY(!W(s, "sWidSpectrumLeftMenuInput")->isVisible());
        QCOMPARE(int(s.marker_state[0].index), before);

        click(s, "btnSpectrumMarkSetEdit");
        type_on_panel(s, QStringLiteral("999.5"));
        s.do_uartkeypad_pressed(k_equal);
        QVERIFY(!W(s, "sWidSpectrumLeftMenuInput")->isVisible());
        QVERIFY(int(s.marker_state[0].index) != before);
    }

    void markers_take_the_nearest_point_data()
    {
        QTest::addColumn<QString>("how");   // type, delta (M1 at 999.5 first) or touch
        QTest::addColumn<QString>("text");  // the typed number, or the share of the canvas width
        QTest::addColumn<int>("steps");     // F10 presses afterwards
        QTest::newRow("typed 999.5, nearer the point below") << "type" << "999.5" << 0;
        QTest::newRow("typed 1200.5, nearer the point above") << "type" << "1200.5" << 0;
        QTest::newRow("typed 740.3, nearer the point below") << "type" << "740.3" << 0;
        QTest::newRow("typed 1499.9, beyond the last point") << "type" << "1499.9" << 0;
        QTest::newRow("typed 611.1, then F10 twice") << "type" << "611.1" << 2;
        QTest::newRow("delta -4.2") << "delta" << "-4.2" << 0;
        QTest::newRow("delta 100.3") << "delta" << "100.3" << 0;
        for (const char* share : {"0.13", "0.3", "0.55", "0.71", "0.9"})
            QTest::newRow(qPrintable(QStringLiteral("touch at %1 of the width").arg(QLatin1String(share))))
                << "touch" << share << 0;
    }
    void markers_take_the_nearest_point()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, steps);
        rvx_spectrum s(nullptr);
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        load_trace(s, {});
        for (int i = 0; i < n; ++i)  // a level of its own at every point
            g_trace_pages[2][5][i] = -120.0 + 0.2 * i;
        s.ui_update();

        int marker = 0;
        double reference = 0.0;  // frequency of M1's point, for the delta marker
        double asked = 0.0;
        click(s, "btnSpectrumMark1");
        if (how == QLatin1String("delta")) {
            click(s, "btnSpectrumMarkSetEdit");
            type_on_panel(s, QStringLiteral("999.5"));
            s.do_uartkeypad_pressed(panel_index(Qt::Key_Equal));
            reference = g_x_axis[point_at(999.5)];
            marker = 1;
            click(s, "btnSpectrumMark2");
            click(s, "btnSpectrumMarkSetDiff");
        } else {
            click(s, "btnSpectrumMarkSetEdit");
        }
        QVERIFY(W(s, "sWidSpectrumLeftMenuInput")->isVisible());
        if (how == QLatin1String("touch")) {
            // A pointer position between two points, nearer the upper one.
            QWidget* canvas = s.plot->canvas();
            int px = int(canvas->width() * text.toDouble());
            double x = 0.0;
            for (;; ++px) {
                x = s.plot->invTransform(QwtPlot::xBottom, px);
                const double part = x - std::floor(x);
                if (part > 0.6 && part < 0.9)
                    break;
                QVERIFY(px < canvas->width());
            }
            const QPoint at(px, canvas->height() / 2);
            QTest::mouseMove(canvas, at);
            QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(text_of(s, "edtInput"), QString::number(g_x_axis[int(std::ceil(x))], 'f', 2));
            asked = g_x_axis[int(std::ceil(x))];
        } else {
            type_on_panel(s, text);
            asked = reference + text.toDouble();
        }
        s.do_uartkeypad_pressed(panel_index(Qt::Key_Equal));
        QVERIFY(!W(s, "sWidSpectrumLeftMenuInput")->isVisible());
        for (int i = 0; i < steps; ++i)
            s.do_uartkeypad_pressed(panel_index(Qt::Key_F10));

        const int expected = point_at(asked) + steps;
        const QByteArray k = QByteArray::number(marker + 1);
        const QString position = text_of(s, ("lblMark1" + k).constData());
        const QString level = text_of(s, ("lblMark2" + k).constData());
        const QString where = QStringLiteral("%1 %2 for %3: point %4 at %5 MHz")
                                  .arg(position, level)
                                  .arg(asked, 0, 'f', 3)
                                  .arg(expected)
                                  .arg(g_x_axis[expected], 0, 'f', 3);
        QVERIFY2(std::fabs(readout_number(position) - (g_x_axis[expected] - reference)) < 0.0006,
                 qPrintable(where));
        QVERIFY2(std::fabs(readout_number(level) - g_trace_pages[2][5][expected]) < 0.0051, qPrintable(where));
        QVERIFY2(s.marker_items[marker]->xValue() == expected, qPrintable(where));
    }

    void limits()
    {
        rvx_spectrum s(nullptr);
        s.show();
        load_trace(s, {{100, -20.0}});
        click(s, "btnSpectrumLimitOnOff");
        const char* xs[5] = {"edtLmtLX0", "edtLmtLX1", "edtLmtLX2", "edtLmtLX3", "edtLmtLX4"};
        const char* ys[5] = {"edtLmtLY0", "edtLmtLY1", "edtLmtLY2", "edtLmtLY3", "edtLmtLY4"};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(text_of(s, xs[k]), QStringLiteral("1500MHz"));
            QCOMPARE(text_of(s, ys[k]), QStringLiteral("-10dBm"));
        }
        // 1500 MHz, the stop frequency, is the last point: the line reaches it.
        QCOMPARE(s.limit_curve->dataSize(), size_t(2));
        QCOMPARE(s.limit_curve->sample(1).x(), 550.0);

        click(s, "btnSpectrumLimitAlarm");
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), false));
        g_trace_pages[2][5][550] = -10.0;  // equal to the level, on the line's last point
        s.ui_update();
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
        g_trace_pages[2][5][550] = -10.01;
        s.ui_update();
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), false));

        // Multi-segment: between L1 and L2 the level of L2 applies.
        click(s, "btnSpectrumLimitMultiSeg");
        const double lx[5] = {600, 700, 800, 900, 1000};
        const double ly[5] = {-30, -10, -10, -10, -10};
        for (int k = 0; k < 5; ++k) s.limit_points[k] = {lx[k], ly[k]};
        g_trace_pages[2][5][point_at(650)] = -25.0;  // above L1, below L2
        s.ui_update();
        QCOMPARE(s.limit_curve->dataSize(), size_t(6));
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), false));
        g_trace_pages[2][5][point_at(650)] = -10.0;
        s.ui_update();
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));

        // 850 for point 2 raises point 3.
        click(s, "edtLmtLX1");
        type_and_enter(s, "850");
        QCOMPARE(s.right_menu_page, 4);
        const double want[5] = {600, 850, 850, 900, 1000};
        for (int k = 0; k < 5; ++k) QCOMPARE(s.limit_points[k].x, want[k]);
        QCOMPARE(text_of(s, "edtLmtLX2"), QStringLiteral("850MHz"));
    }

    // A single limit at the stop (1500 MHz) with the alarm on; the settings, the stop
    // typed wider (2500 MHz), Ok: the sweep is discarded and its empty row raises no
    // alarm; the line goes on to the new stop, and a tone past the old stop above the
    // level sets the alarm off once a trace is there.
    void a_limit_follows_a_wider_span()
    {
        rvx_spectrum s(nullptr);
        s.show();
        load_trace(s, {});
        click(s, "btnSpectrumLimitOnOff");
        click(s, "btnSpectrumLimitAlarm");
        const QColor quiet = trace_screen_style::limit_color(current_display_mode(), false);
        QCOMPARE(s.limit_curve->pen().color(), quiet);
        QCOMPARE(s.limit_curve->sample(1).x(), 550.0);

        modal_answers user(&s);
        user.then_click("edtSetFrequencyEnd");
        user.then_type(QStringLiteral("2500"));
        user.then_click("btnOK");
        click(s, "btnSpectrumSet");
        QVERIFY(user.done());
        QCOMPARE(user.classes(), (QStringList{"rvx_spectrum_set", "rvx_num_input"}));
        QCOMPARE(g_spectrum_setting.stop_freq, 2500.0);
        QCOMPARE(s.limit_curve->pen().color(), quiet);
        QVERIFY(!s.trace_curves[0]->isVisible());
        QCOMPARE(text_of(s, "edtLmtLX0"), QStringLiteral("2500MHz"));
        QCOMPARE(s.limit_curve->sample(1).x(), 550.0);

        derive_spectrum_axis();
        for (int i = 0; i < n; ++i)
            g_trace_pages[2][5][i] = -80.0;
        g_trace_pages[2][5][point_at(2000)] = -5.0;
        g_trace_measured[5] = 1;
        s.ui_update();
        QVERIFY(s.trace_curves[0]->isVisible());
        QCOMPARE(s.limit_curve->sample(1).x(), 550.0);
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
    }

    void limit_levels_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("30") << "30" << 30.0 << false;
        QTest::newRow("-120") << "-120" << -120.0 << false;
        QTest::newRow("30.5") << "30.5" << -10.0 << true;
        QTest::newRow("-120.5") << "-120.5" << -10.0 << true;
    }
    void limit_levels()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        rvx_spectrum s(nullptr);
        s.show();
        modal_answers boxes(&s);
        boxes.others = modal_answers::leave_alone;
        click(s, "btnSpectrumLimitOnOff");
        click(s, "edtLmtLY0");
        QCOMPARE(text_of(s, "lbledtTitle"), QStringLiteral("Limit1[Y]"));
        type_and_enter(s, typed);
        QCOMPARE(s.limit_points[0].y, stored);
        QCOMPARE(boxes.shown("rvx_message_box"), refused ? 1 : 0);
        if (refused)
            QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("Maxium Input Range: 30")));
    }

    void entry()
    {
        rvx_spectrum s(nullptr);
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        load_trace(s, {});
        modal_answers boxes(&s);
        boxes.others = modal_answers::leave_alone;
        click(s, "btnSpectrumMark1");
        click(s, "btnSpectrumMarkSetEdit");
        type_and_enter(s, "1000");
        const int before = int(s.marker_state[0].index);
        click(s, "btnSpectrumMarkSetEdit");
        type_and_enter(s, "499.9");
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("Minium Input Range: 500 MHz")));
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("Maxium Input Range: 1500 MHz")));
        QCOMPARE(int(s.marker_state[0].index), before);
        QVERIFY(!W(s, "sWidSpectrumLeftMenuInput")->isVisible());

        click(s, "btnSpectrumMarkSetEdit");
        type_and_enter(s, "500");
        QCOMPARE(int(s.marker_state[0].index), 0);
        click(s, "btnSpectrumMarkSetEdit");
        type_and_enter(s, "1500");
        QCOMPARE(int(s.marker_state[0].index), 550);
        // On the last point the label turns to the left of its line: on the right the
        // plot's edge cut it.
        const QStringList labels = screen_checks::plot_label_problems(&s);
        QVERIFY2(labels.isEmpty(), qPrintable(labels.join(QLatin1Char('\n'))));

        // An empty field and a lone minus store nothing and show no box.
        for (const char* t : {"", "-"}) {
            click(s, "btnSpectrumMarkSetEdit");
            type_and_enter(s, QString::fromLatin1(t));
            QCOMPARE(int(s.marker_state[0].index), 550);
            QCOMPARE(s.right_menu_page, 3);
            QCOMPARE(s.focusWidget(), W(s, "btnSpectrumMarkSetEdit"));
        }
        QCOMPARE(boxes.shown("rvx_message_box"), 1);

        // The manual lines share the measurement screen's entry rule: a line typed onto
        // the other is refused with the range the field takes; the range keeps its height.
        click(s, "btnSpectrumAutoScale");
        click(s, "btnSpectrumScaleManual");
        const struct {
            const char* key;
            QString typed;
            QStringList box;
        } lines[] = {
            {"btnSpectrumScaleTop", "-120", {"Minium Input Range: -119.999", "Maxium Input Range: 30"}},
            {"btnSpectrumScaleBottom", "30", {"Minium Input Range: -120", "Maxium Input Range: 29.999"}},
        };
        for (const auto& line : lines) {
            // The desktop gives the screen back its activation after a box; the offscreen
            // platform needs to be told.
            s.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            click(s, line.key);
            QCOMPARE(s.input_panel_shown, 1);
            for (QChar c : line.typed)
                click(s, c == QLatin1Char('-') ? "btnMinus" : qPrintable(QStringLiteral("btnNum") + c));
            click(s, "btnEnter");
            QCOMPARE(boxes.log.last().cls, QStringLiteral("rvx_message_box"));
            QCOMPARE((QStringList{boxes.log.last().line1, boxes.log.last().line2}), line.box);
            QCOMPARE(s.manual_scale[5].bottom, -120.0);
            QCOMPARE(s.manual_scale[5].top, 30.0);
        }
        QCOMPARE(boxes.shown("rvx_message_box"), 3);
        s.plot->updateAxes();
        const QwtScaleDiv div = s.plot->axisScaleDiv(QwtPlot::yLeft);
        QCOMPARE(div.lowerBound(), -120.0);
        QCOMPARE(div.upperBound(), 30.0);
    }

    void keys_and_pointer()
    {
        rvx_spectrum s(nullptr);
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        load_trace(s, {{100, -20.0}});
        auto* field = W<QLineEdit>(s, "edtInput");
        click(s, "btnSpectrumMark1");
        click(s, "btnSpectrumMarkSetEdit");
        QVERIFY(field->hasFocus());
        s.do_uartkeypad_pressed(k_5);
        s.do_uartkeypad_pressed(k_period);
        s.do_uartkeypad_pressed(k_5);
        QCOMPARE(field->text(), QStringLiteral("5.5"));
        s.do_uartkeypad_pressed(k_f5);  // command keys do nothing while typing
        QVERIFY(s.side_bar_visible);
        // Commits: 5.5 is below the start, refused by a box that waits for its key.
        bool refused = false;
        act_on_next_modal<rvx_message_box>([&refused](rvx_message_box* box) {
            refused = true;
            box->accept();
        });
        s.do_uartkeypad_pressed(k_equal);
        QVERIFY(refused);
        QVERIFY(!W(s, "sWidSpectrumLeftMenuInput")->isVisible());

        // A press on the plot writes the picked frequency with two decimals.
        click(s, "btnSpectrumMarkSetEdit");
        g_picker_point[0] = 1234.567;
        QWidget* canvas = s.plot->canvas();
        const QPoint at = canvas->mapTo(&s, canvas->rect().center());
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &press);
        QCOMPARE(field->text(), QStringLiteral("1234.57"));
        QMouseEvent outside(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        g_picker_point[0] = 600.0;
        QCoreApplication::sendEvent(&s, &outside);
        QCOMPARE(field->text(), QStringLiteral("1234.57"));
        s.setFocus();  // "=" commits from outside the field too
        s.do_uartkeypad_pressed(k_equal);
        QCOMPARE(int(s.marker_state[0].index), point_at(1234.57));

        // F9/F10 step the active marker one point within 0..550; F7/F8 the single line.
        s.marker_state[0].index = 0;
        s.do_uartkeypad_pressed(k_f9);
        QCOMPARE(s.marker_state[0].index, 0.0);
        s.do_uartkeypad_pressed(k_f10);
        QCOMPARE(s.marker_state[0].index, 1.0);
        s.do_uartkeypad_pressed(k_f7);  // limit off: nothing
        QCOMPARE(s.limit_points[0].y, -10.0);
        click(s, "btnSpectrumLimitOnOff");
        s.limit_points[0].y = 29.95;
        s.do_uartkeypad_pressed(k_f7);
        QCOMPARE(s.limit_points[0].y, 30.0);
        s.do_uartkeypad_pressed(k_f8);
        QCOMPARE(s.limit_points[0].y, 29.9);

        // F5 and the side-bar switch keep the flag and the column together.
        s.do_uartkeypad_pressed(k_f5);
        QVERIFY(!s.side_bar_visible);
        QVERIFY(!W(s, "sWidSpectrumRightMenu")->isVisible());
        s.do_uartkeypad_pressed(k_f5);
        QVERIFY(W(s, "sWidSpectrumRightMenu")->isVisible());

        // Escape with auto-run on only switches it off; the screen stays.
        s.auto_run = true;
        s.do_uartkeypad_pressed(k_escape);
        QVERIFY(!s.auto_run);
        QCOMPARE(text_of(s, "btnSpectrumAutoRun"), QStringLiteral("AutoRun[Off]"));
        QVERIFY(s.isVisible());
        QCOMPARE(s.side_bar_visible, W(s, "sWidSpectrumRightMenu")->isVisible());
        s.do_uartkeypad_pressed(k_escape);
        QVERIFY(!s.isVisible());
    }

    void function_row()
    {
        rvx_spectrum s(nullptr);
        s.show();
        load_trace(s, {{200, -20.0}});
        s.measure_parameters[11] = 50;  // C/N offset
        auto* top = W<QStackedWidget>(s, "sWidSpectrumTopMenu");
        s.on_btnModeCNRatio_clicked();
        QCOMPARE(s.measure_function, 5);
        QCOMPARE(top->currentIndex(), 8);
        QCOMPARE(text_of(s, "lblCarrierBWValue"), QStringLiteral("10 Mhz"));
        QVERIFY(text_of(s, "lblCNRatioValue").endsWith(QLatin1String(" dB")));
        s.on_btnModeACP_clicked();
        QCOMPARE(top->currentIndex(), 4);
        QCOMPARE(text_of(s, "lblMainCHBWValue"), QStringLiteral("100 MHz"));
        // A later trace leaves the values standing, and markers are not redrawn.
        const QString main = text_of(s, "lblMainCHPwrValue");
        click(s, "btnSpectrumMark1");
        s.marker_items[0]->hide();
        load_trace(s, {{200, -5.0}});
        QCOMPARE(text_of(s, "lblMainCHPwrValue"), main);
        QVERIFY(!s.marker_items[0]->isVisible());
        s.on_btnModeScan_clicked();
        QCOMPARE(top->currentIndex(), 3);
        s.ui_update();
        QVERIFY(s.marker_items[0]->isVisible());
    }

    // Pictures for a person to look at: markers, a red limit, the entry column and the
    // ACP page in display modes 0 and 3.
    void pictures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("language");
        for (int m : {0, 3}) {
            QTest::newRow(qPrintable(QStringLiteral("english %1").arg(m))) << m << 1;
            QTest::newRow(qPrintable(QStringLiteral("chinese %1").arg(m))) << m << 0;
        }
    }
    void pictures()
    {
        QFETCH(int, mode);
        QFETCH(int, language);
        language_scope scope(language == 0 ? QStringLiteral(":/chs.qm") : QString(), language);
        display_mode_scope dm(mode);
        rvx_spectrum s(nullptr);
        s.show();
        load_trace(s, {{100, -20.0}, {300, -35.0}});
        click(s, "btnSpectrumMark1");
        click(s, "btnSpectrumMarkSetPeak");
        click(s, "btnSpectrumMark2");
        click(s, "btnSpectrumMarkSetDiff");
        s.on_btnCancel_clicked();
        click(s, "btnSpectrumLimitOnOff");
        click(s, "btnSpectrumLimitAlarm");
        s.limit_points[0].y = -30.0;
        s.ui_update();
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
        const QString lang = language == 0 ? QStringLiteral("chs") : QStringLiteral("eng");
        save_shot(&s, QStringLiteral("spectrum_tools_%1_mode%2_limit").arg(lang).arg(mode));
        click(s, "btnSpectrumMark1");
        save_shot(&s, QStringLiteral("spectrum_tools_%1_mode%2_markers").arg(lang).arg(mode));
        click(s, "btnSpectrumMarkSetEdit");
        QVERIFY(W(s, "sWidSpectrumLeftMenuInput")->isVisible());
        save_shot(&s, QStringLiteral("spectrum_tools_%1_mode%2_entry").arg(lang).arg(mode));
        s.on_btnCancel_clicked();
        s.on_btnModeACP_clicked();
        save_shot(&s, QStringLiteral("spectrum_tools_%1_mode%2_acp").arg(lang).arg(mode));
        QCOMPARE(clipped_texts(W(s, "pgACP")), QStringList());
    }
};

QTEST_MAIN(tst_spectrum_tools)
#include "tst_spectrum_tools.moc"
