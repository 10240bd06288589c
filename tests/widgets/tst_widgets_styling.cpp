// Display-mode styling: style sheets and window colour, the dialog frame, the
// focus-less button style, the F2 mode step and the background image.
#include "app/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "calibration/calibration_core.h"
#include "widgets/screen_checks.h"
#include "widgets_test_util.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QCheckBox>
#include <QTableWidget>
#include <QtTest>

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
        QTest::newRow("night vision") << 3 << QColor(54, 53, 51) << QColor(206, 128, 0);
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
                                     + g_button_styles[mode] + check_box_style(mode) + selection_style(mode));
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(w.palette().color(group, QPalette::Window), window);
        lbl->ensurePolished();
        QCOMPARE(lbl->palette().color(QPalette::WindowText), label);
        auto* check = new QCheckBox(QStringLiteral("x"), &w);
        check->ensurePolished();
        QCOMPARE(check->palette().color(QPalette::WindowText), label);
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
        QTest::newRow("mode 1 white") << 1 << QColor(Qt::white);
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

    void button_style_draws_no_focus_indication()
    {
        BtnStyle btn_style;
        QStyle* plain = QStyleFactory::create(QStringLiteral("Fusion"));
        // The plain style marks focus; the button style draws the focused button exactly
        // like an unfocused one.
        QVERIFY(draw_button(plain, true) != draw_button(plain, false));
        QCOMPARE(draw_button(&btn_style, true), draw_button(&btn_style, false));
        delete plain;
    }

    void button_style_reaches_childless_buttons_only()
    {
        QWidget root;
        auto* plain = new QPushButton(&root);
        auto* box = new QGroupBox(&root);
        auto* nested = new QPushButton(box);
        auto* parent_button = new QPushButton(&root);
        auto* inner_label = new QLabel(parent_button);
        auto* inner_button = new QPushButton(parent_button);
        auto* label = new QLabel(&root);
        set_button_style(root.children());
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
        const double enabled_ratio = calibration_core::contrast_ratio(lit.second, lit.first);
        key->setEnabled(false);
        const int disabled = caption_contrast(key->grab().toImage());
        QVERIFY2(enabled > 150, qPrintable(QString::number(enabled)));
        // Plainly weaker than an enabled caption, yet still there to read.
        QVERIFY2(disabled * 10 < enabled * 8, qPrintable(QStringLiteral("%1 vs %2").arg(disabled).arg(enabled)));
        QVERIFY2(disabled > 60, qPrintable(QString::number(disabled)));
        if (sheet) {
            // The mode's own disabled colour must still read against the key, as the save
            // dialog's greyed-out name fields are meant to be read: 3:1 at least, or nine
            // tenths of the enabled caption's ratio where the scheme itself is dimmer.
            const auto colors = caption_colors(key->grab().toImage());
            const double ratio = calibration_core::contrast_ratio(colors.second, colors.first);
            QVERIFY2(ratio >= qMin(3.0, 0.9 * enabled_ratio), qPrintable(QStringLiteral("%1 on %2: %3").arg(colors.second.name(),
                                                                                  colors.first.name())
                                                  .arg(ratio)));
        }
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
        const double ratio = calibration_core::contrast_ratio(colors.second, colors.first);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3").arg(colors.second.name(),
                                                                              colors.first.name())
                                              .arg(ratio)));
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
            QSettings ini(file, QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("/System-Setting/DisplayModeIndex")).toInt(), step);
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

    void other_families_are_taken_as_they_are()
    {
        const QString family = QApplication::font().family();
        const QFont font = application_font(family);
        QCOMPARE(font.family(), family);
        QCOMPARE(font, QFont(family, -1, -1, false));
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
