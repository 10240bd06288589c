// Display-mode styling: style sheets and window colour, the dialog frame, the button
// style and its focus frame, the F2 mode step and the background image.
#include "app/settings/ini_files.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "widgets/screen_checks.h"
#include "widgets_test_util.h"
#include "settings_class.h"

#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {
class framed_dialog : public QDialog
{
public:
    framed_dialog() { setWindowFlags(Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent*) override { draw_dialog_frame(this); }
};

QImage draw_button(QStyle* style, bool focus)
{
    QImage img(80, 30, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 80, 30);
    opt.state = QStyle::State_Enabled | QStyle::State_Raised;
    if (focus)
        opt.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    opt.text = QStringLiteral("Ok");
    opt.palette = QApplication::palette();
    style->drawControl(QStyle::CE_PushButton, &opt, &p, nullptr);
    return img;
}

// Whether `pixel` is `colour` laid over `back` in some share, as smoothing lays a
// caption's edges over its background (give or take the rounding of each channel).
bool is_smoothed_over(QRgb pixel, QRgb colour, QRgb back)
{
    const int p[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const int c[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    const int b[3] = {qRed(back), qGreen(back), qBlue(back)};
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        along += double(p[i] - b[i]) * double(c[i] - b[i]);
        length += double(c[i] - b[i]) * double(c[i] - b[i]);
    }
    const double share = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    for (int i = 0; i < 3; ++i)
        if (std::abs(b[i] + share * (c[i] - b[i]) - p[i]) > 3.0)
            return false;
    return true;
}
} // namespace

class tst_widgets_styling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QDir().mkpath(g_data_dir);
        load_default_system_para();
    }

    void sheets_and_window_colour_follow_the_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("label");
        QTest::newRow("default colors") << 0 << QColor(240, 240, 240) << QColor(0, 0, 0);
        QTest::newRow("black-white") << 1 << QColor(240, 240, 240) << QColor(0, 0, 0);
        QTest::newRow("high contrast") << 2 << QColor(54, 53, 51) << QColor(255, 255, 255);
        QTest::newRow("night vision") << 3 << QColor(54, 53, 51) << QColor(255, 188, 100);
    }
    void sheets_and_window_colour_follow_the_mode()
    {
        QFETCH(int, mode);
        QFETCH(QColor, window);
        QFETCH(QColor, label);
        display_mode_scope scope(mode);
        QWidget w;
        auto* lbl = new QLabel(QStringLiteral("x"), &w);
        apply_display_mode(&w);
        QCOMPARE(w.styleSheet(), g_label_styles[mode] + g_groupbox_styles[mode] + g_radio_styles[mode]
                                     + g_button_styles[mode] + check_box_style(mode) + selection_style(mode)
                                     + information_style(mode) + panel_style(mode) + tab_style(mode)
                                     + text_focus_style(mode));
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(w.palette().color(group, QPalette::Window), window);
        lbl->ensurePolished();
        QCOMPARE(lbl->palette().color(QPalette::WindowText), label);
        auto* check = new QCheckBox(QStringLiteral("x"), &w);
        check->ensurePolished();
        QCOMPARE(check->palette().color(QPalette::WindowText), label);
    }

    // A coloured text (a curve's legend) keeps its hue and is shaded only as far as the
    // window needs; a colour that already reads is left alone.
    void readable_on_shades_only_as_far_as_needed_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("red on the light window") << QColor(Qt::red) << QColor(240, 240, 240) << 4.5 << false;
        QTest::newRow("red on the dark window") << QColor(Qt::red) << QColor(54, 53, 51) << 5.0 << false;
        QTest::newRow("yellow on the light window") << QColor(Qt::yellow) << QColor(240, 240, 240) << 4.5 << false;
        QTest::newRow("black on the light window") << QColor(Qt::black) << QColor(240, 240, 240) << 4.5 << true;
        QTest::newRow("green on the dark window") << QColor(Qt::green) << QColor(54, 53, 51) << 4.5 << true;
    }
    void readable_on_shades_only_as_far_as_needed()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, window);
        QFETCH(double, ratio);
        QFETCH(bool, unchanged);
        const QColor out = readable_on(colour, window, ratio);
        QVERIFY2(contrast_ratio(out, window) >= ratio, qPrintable(out.name()));
        if (unchanged) {
            QCOMPARE(out, colour);
            return;
        }
        // Just far enough: one step less would not read.
        QVERIFY(contrast_ratio(out, window) < ratio + 0.1);
        QCOMPARE(out.hue(), colour.hue());
    }

    void a_selected_row_is_readable_in_every_mode_data() { add_display_mode_rows(); }
    void a_selected_row_is_readable_in_every_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        QWidget root;
        root.resize(300, 120);
        auto* table = new QTableWidget(2, 1, &root);
        table->setGeometry(0, 0, 300, 120);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("DataFile_DTF_1.csv")));
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("DataFile_DTF_2.csv")));
        apply_display_mode(&root);
        QVERIFY(show_active(&root));
        table->selectRow(0);
        const QStringList problems = screen_checks::text_contrast_problems(&root);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Selected text of a field: the toolkit's light-blue selection left the keyboard's
    // white name at 3.69:1. A dialog's fields take the mode's selection from its sheet;
    // an entry line with a palette of its own (the trace screens') from its palette.
    void selected_text_of_a_field_is_readable_in_every_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("own_palette");
        for (int m = 0; m < 4; ++m) {
            QTest::newRow(qPrintable(QStringLiteral("dialog, mode %1").arg(m))) << m << false;
            QTest::newRow(qPrintable(QStringLiteral("own palette, mode %1").arg(m))) << m << true;
        }
    }
    void selected_text_of_a_field_is_readable_in_every_mode()
    {
        QFETCH(int, mode);
        QFETCH(bool, own_palette);
        display_mode_scope scope(mode);
        QWidget root;
        root.resize(300, 60);
        auto* field = new QLineEdit(QStringLiteral("DataFile_DTF"), &root);
        field->setObjectName(QStringLiteral("edtInput"));
        field->setGeometry(10, 10, 280, 30);
        if (own_palette) {
            QPalette panel;
            panel.setBrush(QPalette::Base, QColor(Qt::white));
            panel.setBrush(QPalette::Text, QColor(Qt::black));
            field->setPalette(panel);
            apply_selection_palette(&root, mode);
        } else {
            apply_display_mode(&root);
        }
        QVERIFY(show_active(&root));
        field->selectAll();
        const QStringList problems = screen_checks::text_contrast_problems(&root);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(field->selectedText(), field->text());
    }

    void out_of_range_mode_reads_as_default()
    {
        display_mode_scope scope(7);
        QCOMPARE(current_display_mode(), 0);
        QWidget w;
        apply_display_mode(&w);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(240, 240, 240));
        display_mode_scope negative(-1);
        QCOMPARE(current_display_mode(), 0);
    }

    void frame_covers_exactly_the_outermost_pixels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("frame");
        QTest::newRow("mode 0 black") << 0 << QColor(Qt::black);
        QTest::newRow("mode 1 black") << 1 << QColor(Qt::black);
        QTest::newRow("mode 2 white") << 2 << QColor(Qt::white);
        QTest::newRow("mode 3 white") << 3 << QColor(Qt::white);
    }
    void frame_covers_exactly_the_outermost_pixels()
    {
        QFETCH(int, mode);
        QFETCH(QColor, frame);
        display_mode_scope scope(mode);
        framed_dialog d;
        d.resize(40, 30);
        apply_display_mode(&d);
        const QImage img = d.grab().toImage();
        const QColor inside = display_window_color(mode);
        // The edge is seen against the window inside it and the same scheme's screen
        // under it.
        QVERIFY2(contrast_ratio(frame, inside) >= 3.0, qPrintable(QString::number(contrast_ratio(frame, inside))));
        for (int x = 0; x < 40; ++x) {
            QCOMPARE(img.pixelColor(x, 0), frame);
            QCOMPARE(img.pixelColor(x, 29), frame);
            QCOMPARE(img.pixelColor(x, 15), x == 0 || x == 39 ? frame : inside);
        }
        for (int y = 0; y < 30; ++y) {
            QCOMPARE(img.pixelColor(0, y), frame);
            QCOMPARE(img.pixelColor(39, y), frame);
            QCOMPARE(img.pixelColor(1, y), y == 0 || y == 29 ? frame : inside);
        }
    }

    // The button style marks a focused key with a frame of one colour a pixel or more
    // inside its edges, standing out at 3:1 from what it covers and from the key on both
    // sides of it (the platform style's faint mark stays away), and leaves the rest of the
    // key as it was.
    void button_style_frames_the_focused_key_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 4; ++mode)
            QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(mode))) << mode;
    }
    void button_style_frames_the_focused_key()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        BtnStyle btn_style;
        const QImage focused = draw_button(&btn_style, true);
        const QImage plain = draw_button(&btn_style, false);
        // How far in the frame lies: the first pixel that changes across the middle row.
        int inset = 0;
        const int middle = focused.height() / 2;
        while (inset < focused.width() / 2 && focused.pixel(inset, middle) == plain.pixel(inset, middle))
            ++inset;
        QVERIFY(inset >= 1);
        const QRect outer = focused.rect().adjusted(inset, inset, -inset, -inset);
        const QRect inside = outer.adjusted(k_focus_frame_width, k_focus_frame_width, -k_focus_frame_width,
                                            -k_focus_frame_width);
        const QRgb frame = focused.pixel(inset, inset);
        auto stands_out = [frame](QRgb other) {
            return contrast_ratio(QColor(frame), QColor(other)) >= 3.0;
        };
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (!outer.contains(x, y) || inside.contains(x, y)) {
                    QCOMPARE(focused.pixel(x, y), plain.pixel(x, y));
                    continue;
                }
                QCOMPARE(focused.pixel(x, y), frame);
                QVERIFY2(stands_out(plain.pixel(x, y)),
                         qPrintable(QColor(frame).name() + " on " + QColor(plain.pixel(x, y)).name()));
            }
        // Beside it on both sides, across the middle row: the key's edge and its face.
        for (const int x : {inset - 1, inset + k_focus_frame_width, focused.width() - inset - k_focus_frame_width - 1,
                            focused.width() - inset})
            QVERIFY2(stands_out(focused.pixel(x, middle)),
                     qPrintable(QColor(frame).name() + " beside " + QColor(focused.pixel(x, middle)).name()));
    }

    // The frame takes the mode's focus colour where it stands out from all it covers,
    // else the checked caption colour, black or white: on the default blue keys amber,
    // on the light window, a light tab or an amber checked key black, on Black-White's
    // black checked key white, on a green level bar black, between black and white a
    // grey; over pixels that no colour
    // stands out from all of, the one that stands out from the most.
    void the_focus_frame_stands_out_from_what_it_covers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<QRgb>>("under");
        QTest::addColumn<QColor>("frame");
        const QRgb blue = qRgb(0, 64, 152), light = qRgb(240, 240, 240);
        QTest::newRow("default key") << 0 << QVector<QRgb>{blue} << QColor(g_scheme_colours[0].focus_key);
        QTest::newRow("default window") << 0 << QVector<QRgb>{light} << QColor(Qt::black);
        QTest::newRow("default checked key") << 0 << QVector<QRgb>{g_scheme_colours[0].focus_key} << QColor(Qt::black);
        QTest::newRow("black-white checked key") << 1 << QVector<QRgb>{g_scheme_colours[1].focus_key} << QColor(Qt::white);
        QTest::newRow("high contrast key") << 2 << QVector<QRgb>{g_scheme_colours[2].key}
                                           << QColor(g_scheme_colours[2].focus_key);
        QTest::newRow("night vision tab") << 3 << QVector<QRgb>{qRgb(239, 239, 239)} << QColor(Qt::black);
        QTest::newRow("night vision level bar") << 3 << QVector<QRgb>{qRgb(40, 190, 60)} << QColor(Qt::black);
        // A black-white list's focused row, black, between white rows: the first grey that
        // stands out from both.
        QTest::newRow("black-white row between white rows")
            << 1 << QVector<QRgb>{g_scheme_colours[1].selection, qRgb(255, 255, 255), qRgb(255, 255, 255)}
            << QColor(90, 90, 90);
        // Neither amber nor black nor white stands out from both the blue and the amber.
        QTest::newRow("blue edge, amber at one point")
            << 0 << QVector<QRgb>{blue, blue, blue, g_scheme_colours[0].focus_key} << QColor(g_scheme_colours[0].focus_key);
    }
    void the_focus_frame_stands_out_from_what_it_covers()
    {
        QFETCH(int, mode);
        QFETCH(QVector<QRgb>, under);
        QFETCH(QColor, frame);
        QCOMPARE(focus_frame_colour(mode, under), frame);
    }

    void button_style_reaches_buttons_that_hold_no_widgets()
    {
        QWidget root;
        auto* plain = new QPushButton(&root);
        auto* box = new QGroupBox(&root);
        auto* nested = new QPushButton(box);
        auto* parent_button = new QPushButton(&root);
        auto* inner_label = new QLabel(parent_button);
        auto* inner_button = new QPushButton(parent_button);
        auto* label = new QLabel(&root);
        // A key holding a helper object (one that fits its caption) is a key all the same.
        auto* helped = new QPushButton(&root);
        new QObject(helped);
        set_button_style(root.children());
        QVERIFY(qobject_cast<BtnStyle*>(helped->style()));
        QVERIFY(qobject_cast<BtnStyle*>(plain->style()));
        QVERIFY(qobject_cast<BtnStyle*>(nested->style()));
        QVERIFY(qobject_cast<BtnStyle*>(inner_button->style()));
        QVERIFY(!qobject_cast<BtnStyle*>(parent_button->style()));
        QVERIFY(!qobject_cast<BtnStyle*>(inner_label->style()));
        QVERIFY(!qobject_cast<BtnStyle*>(label->style()));
        // One style serves every button and outlives them all.
        QCOMPARE(plain->style(), nested->style());
    }

    // Keys styled by the mode's shared sheet, whose disabled rule greys them, and keys
    // drawn from a palette only (the forms' own colours), which the button style dims.
    void a_disabled_key_looks_disabled_in_every_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sheet");
        for (int mode = 0; mode < 4; ++mode) {
            QTest::newRow(qPrintable(QStringLiteral("mode %1, sheet").arg(mode))) << mode << true;
            QTest::newRow(qPrintable(QStringLiteral("mode %1, palette").arg(mode))) << mode << false;
        }
    }
    void a_disabled_key_looks_disabled_in_every_mode()
    {
        QFETCH(int, mode);
        QFETCH(bool, sheet);
        display_mode_scope scope(mode);
        QWidget root;
        auto* key = new QPushButton(QStringLiteral("L2: 6000MHz"), &root);
        key->setGeometry(0, 0, 120, 30);
        key->setFlat(true);
        key->setAutoFillBackground(true);
        if (sheet) {
            apply_display_mode(&root);
        } else {
            QPalette pal(QColor(100, 100, 100));
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(group, QPalette::ButtonText, display_text_color(mode == 3 ? 3 : 2));
            key->setPalette(pal);
        }
        set_button_style(root.children());
        root.resize(120, 30);
        root.show();
        const int enabled = caption_contrast(key->grab().toImage());
        const auto lit = caption_colors(key->grab().toImage());
        const double enabled_ratio = contrast_ratio(lit.second, lit.first);
        key->setEnabled(false);
        const int disabled = caption_contrast(key->grab().toImage());
        QVERIFY2(enabled > 150, qPrintable(QString::number(enabled)));
        // Plainly weaker than an enabled caption, yet still there to read.
        QVERIFY2(disabled * 10 < enabled * 8, qPrintable(QStringLiteral("%1 vs %2").arg(disabled).arg(enabled)));
        QVERIFY2(disabled > 60, qPrintable(QString::number(disabled)));
        if (sheet) {
            // The mode's own colours: an enabled caption reads at 4.5:1, a disabled one
            // is plainly dimmer yet still reads at 3:1, as the save dialog's greyed-out
            // name fields are meant to be read.
            QVERIFY2(enabled_ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(lit.second.name(),
                                                                                       lit.first.name())
                                                          .arg(enabled_ratio)));
            const auto colors = caption_colors(key->grab().toImage());
            const double ratio = contrast_ratio(colors.second, colors.first);
            QVERIFY2(ratio >= 3.0 && ratio < enabled_ratio / 1.2,
                     qPrintable(QStringLiteral("%1 on %2: %3 (enabled %4)").arg(colors.second.name(),
                                                                                  colors.first.name())
                                    .arg(ratio)
                                    .arg(enabled_ratio)));
        }
    }

    // A value key (a calibration phase under the default kit, a limit value of a single
    // limit line): disabled, it still tells the value in force, so its caption reads as
    // text, by colour at the contrast that reads at 4.5:1 as drawn, yet stays dimmer
    // than an enabled one. By the mode's sheet, and by a trace screen's palette.
    void a_disabled_value_key_reads_as_text_data() { a_disabled_key_looks_disabled_in_every_mode_data(); }
    void a_disabled_value_key_reads_as_text()
    {
        QFETCH(int, mode);
        QFETCH(bool, sheet);
        display_mode_scope scope(mode);
        QWidget root;
        auto* value = new QPushButton(QStringLiteral("-20"), &root);
        value->setObjectName(QStringLiteral("edtCalibrationInitPhase_Open"));
        auto* key = new QPushButton(QStringLiteral("Ecal"), &root);
        key->setObjectName(QStringLiteral("btnCalibrationEcal"));
        for (QPushButton* b : {value, key}) {
            b->setGeometry(0, b == value ? 0 : 30, 120, 30);
            b->setFlat(true);
            b->setAutoFillBackground(true);
        }
        if (sheet) {
            apply_display_mode(&root);
        } else {
            QPalette pal(QColor(100, 100, 100));
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(group, QPalette::ButtonText, Qt::white);
            root.setPalette(pal);
        }
        set_button_style(root.children());
        root.resize(120, 60);
        root.show();
        const auto lit = caption_colors(value->grab().toImage());
        value->setEnabled(false);
        key->setEnabled(false);
        const auto shown = caption_colors(value->grab().toImage());
        const double ratio = contrast_ratio(shown.second, shown.first);
        QVERIFY2(ratio >= k_text_colour_contrast - 0.01,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(shown.second.name(), shown.first.name()).arg(ratio)));
        QVERIFY2(ratio < contrast_ratio(lit.second, lit.first),
                 qPrintable(QStringLiteral("%1 as bright as enabled").arg(shown.second.name())));
        // A key that does something stays as dim as disabled keys are.
        const auto dim = caption_colors(key->grab().toImage());
        QVERIFY2(contrast_ratio(dim.second, dim.first) < ratio,
                 qPrintable(QStringLiteral("%1 on %2").arg(dim.second.name(), dim.first.name())));
    }

    // A name field of the save dialog: disabled, so it takes no focus or click, yet its
    // caption is information and reads as an enabled key's would, in every mode.
    void an_information_field_keeps_the_key_text_data() { add_display_mode_rows(); }
    void an_information_field_keeps_the_key_text()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        QWidget root;
        auto* field = new QPushButton(QStringLiteral("DataFile_DTF"), &root);
        field->setGeometry(0, 0, 120, 30);
        field->setFlat(true);
        field->setAutoFillBackground(true);
        show_as_information(field);
        apply_display_mode(&root);
        set_button_style(root.children());
        root.resize(120, 30);
        root.show();
        const auto lit = caption_colors(field->grab().toImage());
        field->setEnabled(false);
        QVERIFY(is_information_field(field));
        const auto shown = caption_colors(field->grab().toImage());
        QCOMPARE(shown.second, lit.second);
        QCOMPARE(shown.second, QColor(g_scheme_colours[mode].key_text));
        QVERIFY(contrast_ratio(shown.second, shown.first) >= 4.5);
    }

    // A key barely taller than its font's line: the trace screens' 20 px limit value
    // keys in the platform's proportional font, which Spanish uses. A value with its
    // unit has nothing below the baseline; centred on its ink it keeps the screen
    // checks' margin from every edge of the key, enabled or disabled.
    void a_caption_centred_on_its_ink_keeps_clear_of_the_edges_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        for (const char* c : {"-50dBm", "25.703dB", "10dB", "3.4m", "1500MHz"}) {
            QTest::newRow(c) << QString::fromLatin1(c) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 disabled").arg(QLatin1String(c)))) << QString::fromLatin1(c)
                                                                                           << false;
        }
    }
    void a_caption_centred_on_its_ink_keeps_clear_of_the_edges()
    {
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QWidget root;
        auto* key = new QPushButton(caption, &root);
        key->setFont(application_font(QApplication::font().family()));
        key->setGeometry(0, 0, 120, 20);
        key->setFlat(true);
        key->setAutoFillBackground(true);
        QPalette pal(QColor(100, 100, 100));
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::ButtonText, Qt::white);
        key->setPalette(pal);
        key->setEnabled(enabled);
        set_button_style(root.children());
        centre_caption_on_ink(key);
        root.resize(120, 20);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QCOMPARE(screen_checks::caption_fit_problems(&root), QStringList());
    }

    void a_focused_key_stays_readable_in_every_mode_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 4; ++mode)
            QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(mode))) << mode;
    }
    void a_focused_key_stays_readable_in_every_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        QWidget root;
        auto* other = new QPushButton(QStringLiteral("Next"), &root);
        other->setGeometry(0, 0, 120, 30);
        auto* key = new QPushButton(QStringLiteral("Back"), &root);
        key->setGeometry(0, 40, 120, 30);
        key->setAutoFillBackground(true);
        apply_display_mode(&root);
        set_button_style(root.children());
        root.resize(120, 70);
        QVERIFY(show_active(&root));
        key->setFocus();
        QVERIFY(key->hasFocus());
        const auto colors = caption_colors(key->grab().toImage());
        const double ratio = contrast_ratio(colors.second, colors.first);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3").arg(colors.second.name(),
                                                                              colors.first.name())
                                              .arg(ratio)));
    }

    void contrast_ratio_follows_relative_luminance_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(80, 80, 80) << QColor(80, 80, 80) << 1.0;
        QTest::newRow("first orange title") << QColor(206, 128, 0) << QColor(114, 112, 113) << 1.57;
        QTest::newRow("first grey title") << QColor(Qt::white) << QColor(153, 153, 153) << 2.85;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
    }
    void contrast_ratio_follows_relative_luminance()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrast_ratio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrast_ratio(a, b))));
        QCOMPARE(contrast_ratio(b, a), contrast_ratio(a, b));
        QCOMPARE(relative_luminance(Qt::white), 1.0);
        QCOMPARE(relative_luminance(Qt::black), 0.0);
    }

    // Every pair of the colour tables that a person has to read: text 4.5:1 on what lies
    // behind it, indicators and disabled captions 3:1, disabled ones dimmer than enabled.
    void every_scheme_reads_data() { add_display_mode_rows(); }
    void every_scheme_reads()
    {
        QFETCH(int, mode);
        const scheme_colours& c = g_scheme_colours[mode];
        QStringList problems;
        auto need = [&](const char* what, QRgb fg, QRgb bg, double least) {
            const double r = contrast_ratio(QColor(fg), QColor(bg));
            if (r < least)
                problems << QStringLiteral("%1 %2 on %3: %4 < %5")
                                .arg(QLatin1String(what), QColor(fg).name(), QColor(bg).name())
                                .arg(r, 0, 'f', 2)
                                .arg(least);
            return r;
        };
        const double text = need("text", c.text, c.window, 4.5);
        const double text_off = need("disabled text", c.text_disabled, c.window, 3.0);
        const double key = need("key caption", c.key_text, c.key, 4.5);
        const double key_off = need("disabled key caption", c.key_text_disabled, c.key, 3.0);
        // The thin strokes of small captions never reach their full colour: a lone "*"
        // on a checked key is drawn at two thirds of its contrast on paper. And the
        // checked key stands out from the others, or the user cannot tell which it is.
        need("checked key caption", c.focus_text, c.focus_key, 7.0);
        need("checked key against a plain one", c.focus_key, c.key, 3.0);
        need("main menu caption", c.menu_text, c.menu, 4.5);
        need("title", c.title_text, c.title_strip, 4.5);
        need("clock on the title strip", qRgb(255, 255, 255), c.title_strip, 4.5);
        need("warning on the title strip", c.title_warning, c.title_strip, 4.5);
        need("plot grid", c.grid, c.canvas, 3.0);
        need("information label", c.panel_text, c.panel, 4.5);
        need("indicator mark", c.mark, c.disc, 3.0);
        need("disabled indicator mark", c.text_disabled, c.disc, 3.0);
        need("indicator ring", c.ring, c.window, 3.0);
        need("pass", c.pass, c.window, 4.5);
        need("fail", c.fail, c.window, 4.5);
        need("selected text", c.selection_text, c.selection, k_text_colour_contrast);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        QVERIFY2(text_off * 1.2 < text, qPrintable(QString::number(text_off)));
        QVERIFY2(key_off * 1.2 < key, qPrintable(QString::number(key_off)));
        // The helpers and sheets are made of the table.
        QCOMPARE(display_text_color(mode), QColor(c.text));
        QCOMPARE(display_window_color(mode), QColor(c.window));
        QCOMPARE(QColor(c.window), QColor(g_win_bg_rgb[mode][0], g_win_bg_rgb[mode][1], g_win_bg_rgb[mode][2]));
        QCOMPARE(pass_color(mode), QColor(c.pass));
        QCOMPARE(fail_color(mode), QColor(c.fail));
    }

    // The title strip images are drawn from images.txt: each must be the strip colour of
    // the table, or a title reads on a colour nobody checked.
    void title_strips_are_the_tables_colour_data() { add_display_mode_rows(); }
    void title_strips_are_the_tables_colour()
    {
        QFETCH(int, mode);
        const QImage strip(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(mode));
        QVERIFY(!strip.isNull());
        for (const QPoint& p : {QPoint(0, 0), QPoint(400, 15), QPoint(799, 29)})
            QCOMPARE(strip.pixelColor(p), QColor(g_scheme_colours[mode].title_strip));
        // And a dialog title drawn with the mode's title sheet reads on it.
        display_mode_scope scope(mode);
        QLabel title(QStringLiteral("Calibration Parameter"));
        title.setStyleSheet(g_title_label_styles[mode]);
        title.resize(300, 30);
        const auto colors = caption_colors(title.grab().toImage());
        QCOMPARE(colors.first, QColor(g_scheme_colours[mode].title_strip));
        QVERIFY2(contrast_ratio(colors.second, colors.first) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(colors.second.name(), colors.first.name())));
        save_shot(&title, QStringLiteral("styling_title_mode%1").arg(mode));
    }

    // The main menu's background image of mode 0 is its menu colour, on which the
    // captions were checked.
    void menu_background_is_the_tables_colour()
    {
        const QImage back(QStringLiteral(":photo-ps/bg0.png"));
        QVERIFY(!back.isNull());
        for (const QPoint& p : {QPoint(0, 0), QPoint(400, 240), QPoint(799, 479)})
            QCOMPARE(back.pixelColor(p), QColor(g_scheme_colours[0].menu));
    }

    void check_marks_are_the_tables_colours_data() { add_display_mode_rows(); }
    void check_marks_are_the_tables_colours()
    {
        QFETCH(int, mode);
        const scheme_colours& c = g_scheme_colours[mode];
        const QPair<QString, QRgb> marks[2] = {{QStringLiteral("check_mark_%1"), c.mark},
                                               {QStringLiteral("check_mark_dim_%1"), c.text_disabled}};
        for (const auto& m : marks) {
            const QImage img(QStringLiteral(":photo-ps/") + m.first.arg(mode) + QStringLiteral(".png"));
            QVERIFY(!img.isNull());
            // Every pixel the tick covers at least half is of its colour (give or take
            // the rounding of smoothed edges).
            const QColor want(m.second);
            int covered = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor p = img.pixelColor(x, y);
                    if (p.alpha() < 128)
                        continue;
                    ++covered;
                    QVERIFY2(qAbs(p.red() - want.red()) <= 2 && qAbs(p.green() - want.green()) <= 2
                                 && qAbs(p.blue() - want.blue()) <= 2,
                             qPrintable(QStringLiteral("%1 in %2").arg(p.name(), m.first.arg(mode))));
                }
            QVERIFY2(covered >= 10, qPrintable(m.first.arg(mode)));
        }
    }

    // The captions drawn into the images of keys and icons (the manifests' icon, key and
    // button lines with a caption) read as drawn in every mode: the cores of their strokes
    // against the same image that the generator draws for the test without the caption.
    // Words and figures need k_text_contrast, a symbol (a tick, an arrow) the marks'
    // k_graphic_contrast. They are drawn in the colour of a key's own caption, or Night
    // Vision shows two oranges side by side on one keyboard.
    void captions_in_images_read_data() { add_display_mode_rows(); }
    void captions_in_images_read()
    {
        QFETCH(int, mode);
        QTemporaryDir blank;
        QVERIFY(blank.isValid());
        QFile bare(blank.filePath(QStringLiteral("images.txt")));
        QVERIFY(bare.open(QIODevice::WriteOnly | QIODevice::Text));
        QMap<QString, QString> captions; // image -> its caption
        // The manifests the build draws from: src/*/images.txt.
        const QDir sources(QStringLiteral(RVX_TEST_DATA_DIR "/../src"));
        for (const QString& folder : sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile in(sources.filePath(folder + QStringLiteral("/images.txt")));
            if (!in.exists())
                continue;
            QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
            for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
                const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const QStringList kinds = {QStringLiteral("icon"), QStringLiteral("key"), QStringLiteral("button")};
                if (f.size() < 6 || f[0].startsWith(QLatin1Char('#')) || !kinds.contains(f[3])
                    || f[4].toInt() != mode)
                    continue;
                captions.insert(f[0], f.mid(5).join(QLatin1Char(' ')));
                bare.write((f.mid(0, 5).join(QLatin1Char(' ')) + QLatin1Char('\n')).toUtf8());
            }
        }
        bare.close();
        QVERIFY(!captions.isEmpty());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(RVX_IMAGEGEN_PATH), {blank.path(), bare.fileName()});
        QVERIFY(generator.waitForFinished(-1));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
        // And in the keys' caption colour of the colour table, as a key's own caption.
        const QRgb caption = g_scheme_colours[mode].key_text;
        QStringList problems;
        for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
            const QImage drawn(QStringLiteral(":photo-ps/") + it.key());
            const QImage without(blank.filePath(QStringLiteral("photo-ps/") + it.key()));
            QVERIFY2(!drawn.isNull() && !without.isNull(), qPrintable(it.key()));
            const bool symbol = std::all_of(it.value().cbegin(), it.value().cend(), [](QChar ch) {
                return ch.category() >= QChar::Symbol_Math && ch.category() <= QChar::Symbol_Other;
            });
            screen_checks::drawn_pixel ink;
            const QString p = screen_checks::drawn_contrast_problem(
                drawn, without, symbol ? screen_checks::k_graphic_contrast : screen_checks::k_text_contrast, &ink);
            if (!p.isEmpty())
                problems << QStringLiteral("%1 \"%2\": %3").arg(it.key(), it.value(), p);
            else if (!is_smoothed_over(ink.fore, caption, ink.back))
                problems << QStringLiteral("%1 \"%2\": drawn in %3, a key's caption in %4")
                                .arg(it.key(), it.value(), QColor(ink.fore).name(), QColor(caption).name());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A dialog styled by the mode, as the parameter dialogs are: the checked radio
    // button's and check box's marks stand out from their indicator, a disabled one's
    // caption is dimmer than an enabled one's.
    void checked_indicators_show_in_every_mode_data() { add_display_mode_rows(); }
    void checked_indicators_show_in_every_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        QWidget root;
        root.setAutoFillBackground(true);
        auto* on = new QRadioButton(QStringLiteral("1103"), &root);
        auto* off = new QRadioButton(QStringLiteral("551"), &root);
        auto* band = new QRadioButton(QStringLiteral("GSM900"), &root);
        auto* box = new QCheckBox(QStringLiteral("Fan"), &root);
        auto* box_off = new QCheckBox(QStringLiteral("IO"), &root);
        on->setGeometry(10, 10, 100, 24);
        off->setGeometry(10, 40, 100, 24);
        band->setGeometry(10, 70, 100, 24);
        box->setGeometry(10, 100, 100, 24);
        box_off->setGeometry(10, 130, 100, 24);
        apply_display_mode(&root);
        root.resize(140, 160);
        QVERIFY(show_active(&root));
        on->setChecked(true);
        box->setChecked(true);
        band->setAutoExclusive(false);
        band->setChecked(true);
        band->setEnabled(false);
        save_shot(&root, QStringLiteral("styling_indicators_mode%1").arg(mode));

        const QColor disc(g_scheme_colours[mode].disc);
        // Parts of a button as drawn in the dialog: a child grabbed alone misses the
        // window behind it.
        auto part = [&root](QAbstractButton* b, QStyle::SubElement e) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            const QRect r = b->style()->subElementRect(e, &opt, b);
            return root.grab(QRect(b->mapTo(&root, r.topLeft()), r.size())).toImage();
        };
        auto indicator = part;
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(on), static_cast<QAbstractButton*>(box)}) {
            const QImage img = indicator(b, qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator
                                                                           : QStyle::SE_CheckBoxIndicator);
            QVERIFY(img.width() >= 10);
            // The disc shows inside the ring, the mark stands out from it.
            QVERIFY2(pixels_of(img, disc) >= 4, qPrintable(b->text()));
            const QColor mark = farthest_from(img.copy(img.rect().adjusted(3, 3, -3, -3)), disc);
            QVERIFY2(contrast_ratio(mark, disc) >= 3.0,
                     qPrintable(QStringLiteral("%1: %2 in %3").arg(b->text(), mark.name(), disc.name())));
        }
        // An unchecked indicator has no mark in it.
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(off), static_cast<QAbstractButton*>(box_off)}) {
            const QImage img = indicator(b, qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator
                                                                           : QStyle::SE_CheckBoxIndicator);
            const QColor inside = farthest_from(img.copy(img.rect().adjusted(3, 3, -3, -3)), disc);
            QVERIFY2(contrast_ratio(inside, disc) < 1.5, qPrintable(inside.name()));
        }
        // The disabled band: its caption and mark are dimmer than the enabled choice's,
        // yet still there.
        const QColor window = display_window_color(mode);
        auto caption = [&](QAbstractButton* b) {
            return farthest_from(part(b, QStyle::SE_RadioButtonContents), window);
        };
        const double lit = contrast_ratio(caption(on), window);
        const double dim = contrast_ratio(caption(band), window);
        QVERIFY2(dim * 1.2 < lit && dim >= 3.0, qPrintable(QStringLiteral("%1 vs %2").arg(dim).arg(lit)));
        const QImage band_img = indicator(band, QStyle::SE_RadioButtonIndicator);
        const QColor band_mark = farthest_from(band_img.copy(band_img.rect().adjusted(3, 3, -3, -3)), disc);
        QVERIFY2(contrast_ratio(band_mark, disc) >= 3.0, qPrintable(band_mark.name()));
    }

    // A dialog styled by the mode, as every dialog is: each box to tick (a check box, a
    // radio button, a group box's title, the rows of a list, its selected and its focused
    // current row among them) shows unticked, and a long list's scroll bar shows its
    // handle, in every scheme. The toolkit's own tick box was a light grey outline on
    // white, in the dark schemes hardly any; its handle stood 1.2-1.5:1 from its groove.
    void boxes_and_scroll_handles_show_in_every_mode_data() { add_display_mode_rows(); }
    void boxes_and_scroll_handles_show_in_every_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        QDialog root;
        root.resize(400, 300);
        auto* check = new QCheckBox(QStringLiteral("Alarm"), &root);
        check->setGeometry(10, 10, 120, 24);
        auto* radio = new QRadioButton(QStringLiteral("1103"), &root);
        radio->setGeometry(10, 40, 120, 24);
        auto* group = new QGroupBox(QStringLiteral("Cal kit type"), &root);
        group->setCheckable(true);
        group->setChecked(false);
        group->setGeometry(10, 70, 120, 60);
        auto* list = new QTableWidget(113, 1, &root);
        list->setObjectName(QStringLiteral("strGridFiles"));
        list->setGeometry(140, 10, 250, 280);
        list->setAlternatingRowColors(true);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < 113; ++r) {
            auto* item = new QTableWidgetItem(QStringLiteral("DataFile_DTF_%1.csv").arg(r));
            item->setCheckState(Qt::Unchecked);
            list->setItem(r, 0, item);
        }
        apply_display_mode(&root);
        set_button_style(root.children());
        QVERIFY(show_active(&root));
        list->selectRow(1);
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentCell(3, 0, QItemSelectionModel::NoUpdate);
        QVERIFY(list->verticalScrollBar()->isVisible());
        save_shot(&root, QStringLiteral("styling_boxes_mode%1").arg(mode));
        const QStringList problems =
            screen_checks::unchecked_box_problems(&root) + screen_checks::scroll_handle_problems(&root);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void f2_steps_the_mode_and_saves_each_step()
    {
        display_mode_scope scope(2);
        const QString file = settings_file_path(QStringLiteral("/SystemSetting.ini"));
        QFile::remove(file);
        const int expected[] = {3, 0, 1, 2};
        for (int step : expected) {
            QCOMPARE(cycle_display_mode(), step);
            QCOMPARE(g_system_setting.display_mode_index, step);
            QCOMPARE(settings_class::text(file, QStringLiteral("/System-Setting/DisplayModeIndex")).toInt(), step);
        }
    }

    void f2_from_a_bad_mode_lands_in_range()
    {
        display_mode_scope scope(42);
        QCOMPARE(cycle_display_mode(), 1);
    }

    void background_image_starts_from_the_application_palette()
    {
        QWidget w;
        QPalette own = w.palette();
        own.setColor(QPalette::WindowText, Qt::magenta);
        w.setPalette(own);
        set_widget_background_pixmap(&w, QStringLiteral(":photo-ps/GreenDot0.png"));
        QVERIFY(w.autoFillBackground());
        QVERIFY(!w.palette().brush(w.backgroundRole()).texture().isNull());
        QCOMPARE(w.palette().color(QPalette::WindowText), QPalette().color(QPalette::WindowText));
        // A missing image leaves an empty texture and reports nothing.
        set_widget_background_pixmap(&w, QStringLiteral(":photo-ps/no-such-image.png"));
        QVERIFY(w.palette().brush(w.backgroundRole()).texture().isNull());
    }

    void missing_fixedsys_takes_a_monospace_font_of_its_cell_width()
    {
        if (QFontDatabase().families().contains(QStringLiteral("Fixedsys"), Qt::CaseInsensitive))
            QSKIP("Fixedsys is installed: it is used as it is");
        const QFont font = application_font(QStringLiteral("Fixedsys"));
        const QFontInfo info(font);
        // Fixedsys draws each character in an 8-pixel cell; the forms are laid out for it.
        const QFontMetricsF fm(font);
        QVERIFY2(qFuzzyCompare(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('M'))),
                 qPrintable(info.family()));
        QVERIFY(fm.horizontalAdvance(QLatin1Char('M')) <= 8.0);
        QVERIFY(fm.horizontalAdvance(QLatin1Char('M')) >= 6.0);
        const QString caption = QStringLiteral("Device Status Info");
        QVERIFY(fm.horizontalAdvance(caption) <= 8.0 * caption.size());
        QVERIFY(fm.height() <= 30.0); // inside the 30-pixel labels and title bars
        // Anything else that names the family gets the same monospace face.
        QVERIFY(QFont::substitutes(QStringLiteral("Fixedsys")).contains(info.family(), Qt::CaseInsensitive));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Fixedsys"))).family(), info.family());
    }

    // Other families are taken as they are, at the toolkit's default size turned into
    // pixels at 96 dpi: a screen reporting more dots per inch does not enlarge them.
    void other_families_are_taken_as_they_are()
    {
        const QString family = QApplication::font().family();
        const QFont font = application_font(family);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), qRound(QFont(family, -1, -1, false).pointSizeF() * 96.0 / 72.0));
    }

    void f1_reaches_the_registered_backlight_pop_up()
    {
        static int calls = 0;
        run_backlight_dialog(); // nothing registered yet: nothing happens
        set_backlight_dialog_opener([] { ++calls; });
        run_backlight_dialog();
        QCOMPARE(calls, 1);
        set_backlight_dialog_opener(nullptr);
        run_backlight_dialog();
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(tst_widgets_styling)
#include "tst_widgets_styling.moc"
