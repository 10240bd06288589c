// Spectrum settings: the frequency coupling and band fit, the snapped and ranged
// entries, and the dialog's working copy: what it shows, what Ok stores and that Back
// and its keys store nothing.
#include "spectrum/rvx_spectrum_set.h"
#include "file_bytes.h"
#include "measure_setup/rvx_measure_signal_style.h"
#include "spectrum/spectrum_set_rules.h"

#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "files/data_file.h"
#include "files/spectrum_data_file.h"
#include "widgets/range_entry.h"
#include "measure_setup/list_refusal.h"
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"
#include "settings_class.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {
// The first four values are indexes into k_entries and must keep its order. standard_chosen lies
// past the end of that table, so the tests branch on it before they look an entry up.
enum entry_kind { centre_entry, span_entry, start_entry, stop_entry, standard_chosen };

// Each typed entry: the value it sets, its range as the dialog gives it with the values
// held, and how the others follow it.
struct spectrum_entry {
    // A pointer to member lets the same test code store the typed value in whichever of the four
    // frequencies the row is about.
    double spectrum_freqs::*field;
    value_range (*range)(const spectrum_freqs&);
    spectrum_freqs (*couple)(spectrum_freqs);
};
// Centre and span share one coupling, since both ends follow from that pair. The span's range is
// the one that depends on the values held: it shrinks as the centre comes near an edge of the
// band.
const spectrum_entry k_entries[] = {
    {&spectrum_freqs::center, [](const spectrum_freqs&) { return k_spectrum_center_range; }, couple_from_center_span},
    {&spectrum_freqs::span, [](const spectrum_freqs& f) { return spectrum_span_range(f.center); }, couple_from_center_span},
    {&spectrum_freqs::start, [](const spectrum_freqs&) { return k_spectrum_start_range; }, couple_from_start},
    {&spectrum_freqs::stop, [](const spectrum_freqs&) { return k_spectrum_stop_range; }, couple_from_stop}};

// Gives the outcome of typing a value: what is stored, whether a range box appears and which
// limits it names. The range comes from the frequencies held before the entry, so call it before
// changing the field.
range_entry_outcome typed_into(const spectrum_entry& e, const spectrum_freqs& f, double typed)
{
    const value_range r = e.range(f);
    return check_range_entry(typed, r.lowest, r.highest, range_plain, 0);
}

template <typename T>
T* child(QWidget* w, const char* name)
{
    return named_child<T>(w, name);
}

QString text_of(QWidget* w, const char* name)
{
    return child<QAbstractButton>(w, name)->text();
}

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Empty when the settings file does not exist, so a test that compares two readings first checks
// that the earlier one has content.
QByteArray settings_file_bytes()
{
    QFile f(settings_file_path(k_spectrum_setting_file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<QSettings> stored_settings()
{
    return settings_class::read(settings_file_path(k_spectrum_setting_file));
}
} // namespace

// The tests work on global records that outlive each test. A dialog takes its working copy from
// them when it is constructed, so a test sets the records first, then builds the dialog, and
// compares the records again after Ok or Back. The coupling and snapping tests need no dialog and
// call the rules directly.
class tst_spectrum_set : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        // With an empty name the path is the settings directory itself; it has to exist before a
        // test can write a file there.
        QDir().mkpath(settings_file_path(QString()));
    }
    void cleanupTestCase() { stop_dialog_fixture(); }
    // Qt Test calls this before each data row as well as each plain test, so a row sees neither
    // the frequencies nor the settings file that the row before it left behind.
    void init()
    {
        load_default_spectrum_para();
        QFile::remove(settings_file_path(k_spectrum_setting_file));
    }

    void frequency_coupling_data()
    {
        // The first four numbers are the held values. They need not agree with each other: many
        // rows hold 500..1500 with a span of 500, which shows which pair an entry takes as its
        // source. Where box is false the two box limits are fillers and are not compared.
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("center");
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("typed"); // ignored for a chosen standard
        QTest::addColumn<bool>("box");
        QTest::addColumn<double>("box_min");
        QTest::addColumn<double>("box_max");
        QTest::addColumn<double>("e_start");
        QTest::addColumn<double>("e_stop");
        QTest::addColumn<double>("e_center");
        QTest::addColumn<double>("e_span");
        // 200 is raised to the lowest centre, 300.5. That leaves 0.5 MHz down to the band's edge
        // at 300, so the held span of 500 shrinks to 2 * 0.5 = 1.
        QTest::newRow("centre 200 with span 500") << int(centre_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 200.0
            << true << 300.5 << 3999.5 << 300.0 << 301.0 << 300.5 << 1.0;
        // The centre is in range, so no box appears, yet the span has to give way: 1000 - 300 =
        // 700 on the lower side, which makes 1400 in all and a stop of 1700.
        QTest::newRow("centre 1000 with span 3700") << int(centre_entry) << 500.0 << 1500.0 << 1000.0 << 3700.0 << 1000.0
            << false << 0.0 << 0.0 << 300.0 << 1700.0 << 1000.0 << 1400.0;
        // 2150 is the middle of 300..4000, the one centre at which the full 3700 fits.
        QTest::newRow("span 4000 with centre 2150") << int(span_entry) << 500.0 << 1500.0 << 2150.0 << 500.0 << 4000.0
            << true << 1.0 << 3700.0 << 300.0 << 4000.0 << 2150.0 << 3700.0;
        // The span entry takes what the centre leaves room for in the band: the box names
        // that range and the span taken is not shortened afterwards.
        QTest::newRow("span 4000 with centre 300.5") << int(span_entry) << 300.0 << 301.0 << 300.5 << 1.0 << 4000.0
            << true << 1.0 << 1.0 << 300.0 << 301.0 << 300.5 << 1.0;
        // The limit named is twice the smaller distance to an edge: 2 * (1000 - 300) = 1400.
        QTest::newRow("span 3700 with centre 1000") << int(span_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 3700.0
            << true << 1.0 << 1400.0 << 300.0 << 1700.0 << 1000.0 << 1400.0;
        // The span is exactly what the centre leaves, 2 * (4000 - 2150.3) = 3699.4, so rounding in
        // that subtraction must not bring up a box.
        QTest::newRow("span 3699.4 with centre 2150.3") << int(span_entry) << 2000.0 << 2300.6 << 2150.3 << 300.6 << 3699.4
            << false << 0.0 << 0.0 << 300.6 << 4000.0 << 2150.3 << 3699.4;
        // A span below 1 MHz is raised to 1, half on each side of the centre.
        QTest::newRow("span 0.5") << int(span_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 0.5
            << true << 1.0 << 1400.0 << 999.5 << 1000.5 << 1000.0 << 1.0;
        // The start's range does not depend on the stop, so 1600 is taken without a box and the
        // stop moves up to stay 1 MHz above it.
        QTest::newRow("start 1600 above stop 1500") << int(start_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 1600.0
            << false << 0.0 << 0.0 << 1600.0 << 1601.0 << 1600.5 << 1.0;
        // The highest start is 3999, which still leaves 1 MHz below the band's top; the stop
        // follows to 4000.
        QTest::newRow("start 3999.5") << int(start_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 3999.5
            << true << 300.0 << 3999.0 << 3999.0 << 4000.0 << 3999.5 << 1.0;
        // The mirror case: 250 is raised to the lowest stop, 301, and the start comes down from
        // 500 to 300.
        QTest::newRow("stop 250 below start 500") << int(stop_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 250.0
            << true << 301.0 << 4000.0 << 300.0 << 301.0 << 300.5 << 1.0;
        // Entering the centre already held still changes the ends: they are worked out from centre
        // and span, so 500..1500 becomes 750..1250.
        QTest::newRow("defaults, centre 1000") << int(centre_entry) << 500.0 << 1500.0 << 1000.0 << 500.0 << 1000.0
            << false << 0.0 << 0.0 << 750.0 << 1250.0 << 1000.0 << 500.0;
        // Here the ends are the source, so the span becomes 1500 - 500 = 1000 and the held 500 is
        // dropped.
        QTest::newRow("defaults, list left") << int(standard_chosen) << 500.0 << 1500.0 << 1000.0 << 500.0 << 0.0
            << false << 0.0 << 0.0 << 500.0 << 1500.0 << 1000.0 << 1000.0;
        QTest::newRow("standard 880-960") << int(standard_chosen) << 880.0 << 960.0 << 1000.0 << 500.0 << 0.0
            << false << 0.0 << 0.0 << 880.0 << 960.0 << 920.0 << 80.0;
        // The centre of the two ends, 2012.5, is kept and the span cut to 2 * (2012.5 - 300) =
        // 3425. The stop therefore ends at 3725, although 4000 itself lies in the band.
        QTest::newRow("standard 25-4000") << int(standard_chosen) << 25.0 << 4000.0 << 1000.0 << 500.0 << 0.0
            << false << 0.0 << 0.0 << 300.0 << 3725.0 << 2012.5 << 3425.0;
        // Standards whose centre or span lie outside the entries' ranges end in the
        // band with a positive span (the plain step-down would give stop 0 and span
        // -300, or leave an end outside).
        QTest::newRow("standard 100-200") << int(standard_chosen) << 100.0 << 200.0 << 1000.0 << 500.0 << 0.0
            << false << 0.0 << 0.0 << 300.0 << 301.0 << 300.5 << 1.0;
        // The centre is 3012.5, with 987.5 left up to 4000, so the span becomes 1975 and the start
        // 2025.
        QTest::newRow("standard 25-6000") << int(standard_chosen) << 25.0 << 6000.0 << 1000.0 << 500.0 << 0.0
            << false << 0.0 << 0.0 << 2025.0 << 4000.0 << 3012.5 << 1975.0;
    }
    // Follows one entry through its steps: range check with the values held, store into the field,
    // then coupling. A chosen standard has no typed value and goes straight to the coupling from
    // the ends.
    void frequency_coupling()
    {
        QFETCH(int, entry);
        QFETCH(double, typed);
        spectrum_freqs f;
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, center);
        QFETCH(double, span);
        // The fetched values stay as they were while f changes, because the span check at the end
        // asks for the range again with the values held before the entry.
        f = {start, stop, center, span};
        if (entry == standard_chosen) {
            f = couple_from_ends(f);
        } else {
            const spectrum_entry& e = k_entries[entry];
            const range_entry_outcome r = typed_into(e, f, typed);
            QTEST(r.box, "box");
            if (r.box) {
                QTEST(r.box_min, "box_min");
                QTEST(r.box_max, "box_max");
            }
            // The stored value, already brought into range, goes in before the coupling, which
            // works out the other frequencies from it.
            f.*e.field = r.stored;
            f = e.couple(f);
        }
        QTEST(f.start, "e_start");
        QTEST(f.stop, "e_stop");
        QTEST(f.center, "e_center");
        QTEST(f.span, "e_span");
        // Holds for each row whatever its expected numbers: both ends inside the band and a
        // positive span.
        QVERIFY(f.start >= 300 && f.stop <= 4000 && f.span > 0);
        if (entry == span_entry) // the span taken is the span in force
            QCOMPARE(f.span, typed_into(k_entries[entry], {start, stop, center, span}, typed).stored);
    }

    // A frequency derived from the ones typed (at most six digits: 1234.57 with a span of
    // 1.01 starts at 1234.065) or taken from the list with more digits than the settings
    // file and the spectrum data file keep comes into force as they keep it: after a save
    // and load of the settings (a restart) and after an import of the data file saved, the
    // four values are those that were in force, the file's frequency column starts at its
    // header's start, and the edges stay 1 MHz apart at the kept digits (the list row
    // 999.004..1000.004 was kept 999.004..1000, which the next start refused and replaced
    // by the defaults).
    void frequencies_in_force_are_those_the_files_keep_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("typed");
        // The held stop leaves a span of 1.01, so the centre falls on 1235.075, one digit more
        // than was typed.
        QTest::newRow("start 1234.57 under stop 1235.58") << int(start_entry) << 500.0 << 1235.58 << 1234.57;
        QTest::newRow("stop 1235.58 over start 1234.57") << int(stop_entry) << 1234.57 << 1500.0 << 1235.58;
        QTest::newRow("span 1.01 about 1234.57") << int(span_entry) << 1234.07 << 1235.07 << 1.01;
        // Half of 2.33 is 1.165, so the ends would be 3455.615 and 3457.945, seven digits each.
        QTest::newRow("centre 3456.78, span 2.33") << int(centre_entry) << 1000.0 << 1002.33 << 3456.78;
        // The held stop is just 0.49 MHz above the new start, less than the 1 MHz the test
        // requires, so this row also goes through the step that parts the two ends.
        QTest::newRow("start 999.01 over stop 999.5") << int(start_entry) << 500.0 << 999.5 << 999.01;
        QTest::newRow("list row 1153.98..1182.479") << int(standard_chosen) << 1153.98 << 1182.479 << 0.0;
        QTest::newRow("list row 999.004..1000.004") << int(standard_chosen) << 999.004 << 1000.004 << 0.0;
        // Both ends carry seven digits here, and the span and centre worked out from them need
        // rounding too.
        QTest::newRow("list row 870.1255..960.0049") << int(standard_chosen) << 870.1255 << 960.0049 << 0.0;
    }
    void frequencies_in_force_are_those_the_files_keep()
    {
        QFETCH(int, entry);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, typed);
        // Unlike in the coupling test, the centre and span agree with the ends from the start, as
        // they would in a running program.
        spectrum_freqs f{start, stop, (start + stop) / 2, stop - start};
        if (entry == standard_chosen) {
            f = couple_from_ends(f);
        } else {
            const spectrum_entry& e = k_entries[entry];
            f.*e.field = typed_into(e, f, typed).stored;
            f = e.couple(f);
        }
        // The tolerance takes up the rounding error of subtracting two decimal fractions; it is
        // far too small to let a lost digit through.
        QVERIFY2(f.stop - f.start >= 1.0 - 1e-9, qPrintable(QStringLiteral("%1..%2").arg(f.start).arg(f.stop)));
        g_spectrum_setting.start_freq = f.start;
        g_spectrum_setting.stop_freq = f.stop;
        g_spectrum_setting.center_freq = f.center;
        g_spectrum_setting.span_freq = f.span;
        derive_spectrum_axis();
        // The levels run from -50 down to -58 and repeat, to give the data file a trace to hold.
        // The checks that follow look at frequencies and not at these levels.
        for (int i = 0; i < g_spectrum_points; ++i)
            g_trace_pages[0][5][i] = -50.0 - i % 9;
        // A full copy, needed because the defaults are loaded over the record twice below.
        const spectrum_setting in_force = g_spectrum_setting;
        // Returns an empty text when the four values are equal, otherwise a message. The
        // comparison is exact on purpose, since the files must give back the very values in force;
        // twelve digits in the message show differences that the usual six would hide.
        const auto same_sweep = [&in_force](const char* after) {
            const spectrum_setting& s = g_spectrum_setting;
            return s.start_freq == in_force.start_freq && s.stop_freq == in_force.stop_freq
                   && s.center_freq == in_force.center_freq && s.span_freq == in_force.span_freq
                   ? QString()
                   : QStringLiteral("after %1: %2..%3 centre %4 span %5, in force %6..%7 centre %8 span %9")
                         .arg(QLatin1String(after))
                         .arg(s.start_freq, 0, 'g', 12).arg(s.stop_freq, 0, 'g', 12)
                         .arg(s.center_freq, 0, 'g', 12).arg(s.span_freq, 0, 'g', 12)
                         .arg(in_force.start_freq, 0, 'g', 12).arg(in_force.stop_freq, 0, 'g', 12)
                         .arg(in_force.center_freq, 0, 'g', 12).arg(in_force.span_freq, 0, 'g', 12);
        };

        const QString path = QDir(settings_file_path(QString())).filePath(QStringLiteral("spectrum.csv"));
        QVERIFY(spectrum_data_file::write_file(path, QStringLiteral("01-01-2020 10:00")));
        const QList<QByteArray> lines = file_bytes(path).split('\n');
        QCOMPARE(lines.value(30).split(',').value(0).toDouble(), lines.value(1).split(',').value(1).toDouble());
        // Putting the defaults back first means that matching values after the import must have
        // come from the file.
        load_default_spectrum_para();
        QCOMPARE(int(spectrum_data_file::import_file(path, nullptr)), int(data_file::imported));
        QString differs = same_sweep("the import");
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        // The record now holds the imported values, just shown to equal those in force, so this
        // save starts from the same four numbers.
        QVERIFY(save_spectrum_setting());
        // As before the import: without the reset, a load that changed nothing would pass
        // unnoticed.
        load_default_spectrum_para();
        QVERIFY(load_spectrum_setting());
        differs = same_sweep("a restart");
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void snapped_and_ranged_entries_data()
    {
        QTest::addColumn<int>("step"); // 0 none, 10 offset, 5 attenuation
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("box");
        QTest::addColumn<double>("stored");
        // Offsets go to the nearest multiple of 10: -77 is 3 away from -80 and 7 from -70.
        QTest::newRow("offset -77") << 10 << -80.0 << 30.0 << -77.0 << false << -80.0;
        // A tie goes to the higher step: -75 gives -70, and -5 in the next row gives 0.
        QTest::newRow("offset -75") << 10 << -80.0 << 30.0 << -75.0 << false << -70.0;
        QTest::newRow("offset -5") << 10 << -80.0 << 30.0 << -5.0 << false << 0.0;
        QTest::newRow("offset 24.9") << 10 << -80.0 << 30.0 << 24.9 << false << 20.0;
        QTest::newRow("offset 25") << 10 << -80.0 << 30.0 << 25.0 << false << 30.0;
        QTest::newRow("offset -85") << 10 << -80.0 << 30.0 << -85.0 << true << -80.0;
        QTest::newRow("offset 35") << 10 << -80.0 << 30.0 << 35.0 << true << 30.0;
        QTest::newRow("attenuation 2.4") << 5 << 0.0 << 30.0 << 2.4 << false << 0.0;
        // Attenuation goes in steps of 5, with ties upwards as well: 2.5 gives 5, while 2.4 falls
        // back to 0.
        QTest::newRow("attenuation 2.5") << 5 << 0.0 << 30.0 << 2.5 << false << 5.0;
        QTest::newRow("attenuation 12.5") << 5 << 0.0 << 30.0 << 12.5 << false << 15.0;
        QTest::newRow("attenuation 27.5") << 5 << 0.0 << 30.0 << 27.5 << false << 30.0;
        QTest::newRow("attenuation 31") << 5 << 0.0 << 30.0 << 31.0 << true << 30.0;
        QTest::newRow("attenuation -1") << 5 << 0.0 << 30.0 << -1.0 << true << 0.0;
        QTest::newRow("sweep time 250") << 0 << 0.0 << 200.0 << 250.0 << true << 200.0;
        // The limits belong to the range: 200 itself is taken without a box.
        QTest::newRow("sweep time 200") << 0 << 0.0 << 200.0 << 200.0 << false << 200.0;
        QTest::newRow("power ratio 99.5") << 0 << 0.0 << 100.0 << 99.5 << false << 99.5;
        QTest::newRow("power ratio 100.01") << 0 << 0.0 << 100.0 << 100.01 << true << 100.0;
        // The range lies wholly at or below zero, so a positive 10 is brought down to its top, 0.
        QTest::newRow("EBW X dB 10") << 0 << -150.0 << 0.0 << 10.0 << true << 0.0;
        QTest::newRow("EBW X dB -3") << 0 << -150.0 << 0.0 << -3.0 << false << -3.0;
    }
    void snapped_and_ranged_entries()
    {
        QFETCH(int, step);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(double, typed);
        const range_entry_outcome r = check_range_entry(typed, lowest, highest, range_plain, 0);
        QTEST(r.box, "box");
        // Snapping starts from the value already brought into range, in the dialog's order: -85
        // first becomes -80, which is itself a step and stays.
        double v = r.stored;
        if (step == 10)
            v = snap_offset_db(v);
        else if (step == 5)
            v = snap_atten_db(v);
        QTEST(v, "stored");
    }

    void held_values_below_the_range_snap_to_its_bottom()
    {
        // A stored value the entry never saw is clamped before it is snapped, so a
        // cancelled entry does not send -90 dBm to the top of the range.
        QCOMPARE(snap_offset_db(-90), -80.0);
        QCOMPARE(snap_offset_db(40), 30.0);
        QCOMPARE(snap_atten_db(-5), 0.0);
        QCOMPARE(snap_atten_db(40), 30.0);
    }

    void opens_on_the_frequency_page_with_the_defaults()
    {
        // Seven digits, to show that the dialog displays six significant ones: 1234567 appears as
        // 1.23457e+06. The value lies far outside the band and is still shown as held, because
        // opening the dialog does not range it.
        g_spectrum_setting.center_freq = 1234567;
        g_spectrum_setting.span_freq = 300.5;
        rvx_spectrum_set d(nullptr);
        QCOMPARE(child<QStackedWidget>(&d, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pgFreqSet"));
        // The dialog is never shown in this test, so isVisible() would be false for each widget;
        // isVisibleTo() tells whether the widget would appear with its dialog.
        for (const char* shown : {"btnFreq", "btnAmp", "btnDetectortype", "btnBW"})
            QVERIFY2(child<QWidget>(&d, shown)->isVisibleTo(&d), shown);
        for (const char* hidden : {"btnTriggerType", "btnScanTime", "btnScanSet", "btnACPSet",
                                   "btnChanPwrSet", "btnOBWSet", "btnEBWSet", "btnCNRatioSet",
                                   "btnDefaultSet", "cbSetUnit", "lblSetUnit"})
            QVERIFY2(!child<QWidget>(&d, hidden)->isVisibleTo(&d), hidden);
        QCOMPARE(child<QComboBox>(&d, "cbSetRBW")->currentText(), QStringLiteral("300 KHz"));
        QCOMPARE(child<QComboBox>(&d, "cbSetVBW")->currentText(), QStringLiteral("300 KHz"));
        QCOMPARE(child<QComboBox>(&d, "cbSetRbwVsVbw")->currentText(), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(&d, "cbSetGrid")->currentText(), QStringLiteral("20dB/div"));
        for (const char* checked : {"rbDetectorType0", "rbTriggerType0", "rbScanTimeSetAuto"})
            QVERIFY2(child<QRadioButton>(&d, checked)->isChecked(), checked);
        QCOMPARE(text_of(&d, "rbDetectorType0"), QStringLiteral("Pos Peak"));
        QCOMPARE(text_of(&d, "rbTriggerType0"), QStringLiteral("Free"));
        // Automatic sweep time is the default, so the field for a manual time starts disabled.
        QVERIFY(!child<QWidget>(&d, "edtSetScanTime")->isEnabled());
        QCOMPARE(text_of(&d, "edtSetCenterFrq"), QStringLiteral("1.23457e+06"));
        QCOMPARE(text_of(&d, "edtSetSpan"), QStringLiteral("300.5"));
        QCOMPARE(text_of(&d, "edtSetFrequencyStart"), QStringLiteral("500"));
        QCOMPARE(text_of(&d, "edtEBWXdB"), QStringLiteral("10"));
        // Manual sweep time enables its field, automatic disables it again.
        d.on_rbScanTimeSetManual_clicked();
        QVERIFY(child<QWidget>(&d, "edtSetScanTime")->isEnabled());
        QCOMPARE(d.scan_time_type, 1);
        d.on_rbScanTimeSetAuto_clicked();
        QVERIFY(!child<QWidget>(&d, "edtSetScanTime")->isEnabled());
        QCOMPARE(d.scan_time_type, 0);
    }

    void ok_stores_the_bandwidths_data()
    {
        QTest::addColumn<double>("rbw");
        QTest::addColumn<double>("vbw");
        // -2 stands for no choice because -1 is already a combo box index, the one for no
        // selection.
        QTest::addColumn<int>("vbw_choice"); // -2: leave the combo box as shown
        QTest::addColumn<int>("rbw_idx");
        QTest::addColumn<double>("e_rbw");
        QTest::addColumn<int>("vbw_idx");
        QTest::addColumn<double>("e_vbw");
        // The row gives no index, just the value: item 5 of the list is 1 kHz and item 0 is 300
        // kHz.
        QTest::newRow("1 kHz selects its item") << 1.0 << 300.0 << -2 << 5 << 1.0 << 0 << 300.0;
        // Between the list's entries: the nearest one, whatever index the record held.
        QTest::newRow("50 kHz takes the nearest, 30 kHz") << 50.0 << 300.0 << -2 << 2 << 30.0 << 0 << 300.0;
        QTest::newRow("200 kHz takes the nearest, 300 kHz") << 200.0 << 300.0 << -2 << 0 << 300.0 << 0 << 300.0;
        // The VBW follows the same nearest-item rule as the RBW, and the RBW beside it stays as it
        // was.
        QTest::newRow("VBW 50 kHz takes the nearest, 30 kHz") << 300.0 << 50.0 << -2 << 0 << 300.0 << 2 << 30.0;
        QTest::newRow("VBW 1 kHz chosen") << 300.0 << 300.0 << 5 << 0 << 300.0 << 5 << 1.0;
        // 0.3 kHz has no item: the combo box shows none, and Ok keeps value and index.
        QTest::newRow("VBW 0.3 kHz without an item") << 300.0 << 0.3 << -2 << 0 << 300.0 << 6 << 0.3;
    }
    void ok_stores_the_bandwidths()
    {
        QFETCH(double, rbw);
        QFETCH(double, vbw);
        QFETCH(int, vbw_choice);
        // Sets the values without touching the indexes, so the index stored by Ok must come from
        // the item that the dialog matched to the value.
        g_spectrum_setting.rbw = rbw;
        g_spectrum_setting.vbw = vbw;
        rvx_spectrum_set d(nullptr);
        if (vbw_choice != -2)
            child<QComboBox>(&d, "cbSetVBW")->setCurrentIndex(vbw_choice);
        d.on_btnOK_clicked();
        // The cast gives the type of the data column, which QTEST needs to compare the two.
        QTEST(int(g_spectrum_setting.rbw_idx), "rbw_idx");
        QTEST(g_spectrum_setting.rbw, "e_rbw");
        QTEST(int(g_spectrum_setting.vbw_idx), "vbw_idx");
        QTEST(g_spectrum_setting.vbw, "e_vbw");
    }

    void ok_keeps_indexes_the_lists_do_not_offer()
    {
        // A hand-edited file can hold an index beyond a list: the combo box then shows
        // nothing, and Ok keeps the index instead of storing -1.
        g_spectrum_setting.grid_type_idx = 7;
        g_spectrum_setting.rbw_vs_vbw_idx = 5;
        rvx_spectrum_set d(nullptr);
        QCOMPARE(child<QComboBox>(&d, "cbSetGrid")->currentIndex(), -1);
        d.on_btnOK_clicked();
        QCOMPARE(g_spectrum_setting.grid_type_idx, 7);
        QCOMPARE(g_spectrum_setting.rbw_vs_vbw_idx, 5);
    }

    void ok_writes_the_settings_file()
    {
        // Set away from 0 so that the 0 expected after Ok shows the dialog's own list being
        // stored.
        g_spectrum_setting.unit_type_idx = 2;
        // These three must come through Ok with the values set here; a store that rebuilt the
        // record from the widgets alone would reset them.
        g_spectrum_setting.trace_type_idx = 3;
        g_spectrum_setting.smooth_enable = 1;
        g_spectrum_setting.average_enable = 1;
        rvx_spectrum_set d(nullptr);
        // Shown first, so that finding it invisible after the key means that Ok closed it.
        d.show();
        child<QRadioButton>(&d, "rbDetectorType2")->click();
        child<QComboBox>(&d, "cbSetGrid")->setCurrentIndex(1);
        d.do_uartkeypad_pressed(13); // "=" is Ok
        QVERIFY(!d.isVisible());
        QCOMPARE(g_spectrum_setting.detector_type_idx, 2);
        QCOMPARE(g_spectrum_setting.grid_type_idx, 1);
        QCOMPARE(g_spectrum_setting.unit_type_idx, 0); // the hidden unit list says dBm
        QCOMPARE(g_spectrum_setting.trace_type_idx, 3);
        QCOMPARE(int(g_spectrum_setting.smooth_enable), 1);
        QCOMPARE(int(g_spectrum_setting.average_enable), 1);
        // Reads the file back instead of trusting the record in memory, which Ok changes as well.
        const auto ini = stored_settings();
        ini->beginGroup(QStringLiteral("Spectrum-Setting"));
        const QStringList keys = ini->childKeys();
        // An exact count: adding or dropping a stored setting means changing this number too.
        QCOMPARE(keys.size(), 34);
        // The bandwidths are kept by value, with no index beside them; the list item is found
        // again from the value when the dialog opens.
        QVERIFY(!keys.contains(QStringLiteral("RBWIdx")) && !keys.contains(QStringLiteral("VBWIdx")));
        QCOMPARE(ini->value(QStringLiteral("DetectorTypeIdx")).toString(), QStringLiteral("2"));
        QCOMPARE(ini->value(QStringLiteral("UnitTypeIdx")).toString(), QStringLiteral("0"));
        QCOMPARE(ini->value(QStringLiteral("RBW")).toString(), QStringLiteral("300"));
    }

    void leaving_without_ok_changes_nothing_data()
    {
        QTest::addColumn<int>("how"); // 0 Back, 1 Escape, 2 Home, 3 panel Escape
        QTest::newRow("Back") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Home") << 2;
        QTest::newRow("panel Escape") << 3;
    }
    void leaving_without_ok_changes_nothing()
    {
        QFETCH(int, how);
        // Ok would turn this into 0, as the test of the settings file shows, so a way out that
        // stored anything would alter the record even if the other edits were lost.
        g_spectrum_setting.unit_type_idx = 2;
        // The file was removed before this row, so it is written here to have something to compare
        // with.
        save_spectrum_setting();
        const QByteArray file = settings_file_bytes();
        QVERIFY(!file.isEmpty());
        spectrum_setting before;
        // Copies the raw bytes, padding included, because the check at the end compares raw bytes;
        // a plain assignment need not carry the padding over.
        std::memcpy(&before, &g_spectrum_setting, sizeof before);
        rvx_spectrum_set d(nullptr);
        d.show();
        // Changes a radio button and a combo box, then opens and leaves the signal list, so the
        // working copy differs from the record when the dialog is left.
        child<QRadioButton>(&d, "rbDetectorType3")->click();
        child<QComboBox>(&d, "cbSetRBW")->setCurrentIndex(4);
        // The answer has to be arranged first, since the call that opens the list does not return
        // until the list is closed. Key 20 is the panel's Escape.
        act_on_next_modal<rvx_measure_signal_style>(
            [](rvx_measure_signal_style* list) { list->do_uartkeypad_pressed(20); });
        d.on_edtSetSignalType_clicked();
        switch (how) {
        case 0: child<QPushButton>(&d, "btnBack")->click(); break;
        case 1: QTest::keyClick(&d, Qt::Key_Escape); break;
        case 2: QTest::keyClick(&d, Qt::Key_Home); break;
        default: d.do_uartkeypad_pressed(20); break;
        }
        QVERIFY(!d.isVisible());
        // Compares the whole record, so a field added later is covered without a change here.
        QVERIFY(std::memcmp(&before, &g_spectrum_setting, sizeof before) == 0);
        QCOMPARE(settings_file_bytes(), file);
    }

    void entries_reach_the_fields_through_the_keypad()
    {
        rvx_spectrum_set d(nullptr);
        d.show();
        modal_answers user(&d);
        // Answers are used in the order the entries are opened: 200 for the centre, -77 and then a
        // cancel for the offset, 2.5 for the attenuation, 100 for the main channel. Adding an
        // entry in between shifts the rest.
        user.typed << QStringLiteral("200") << QStringLiteral("-77") << modal_answers::cancel()
                   << QStringLiteral("2.5") << QStringLiteral("100");
        child<QPushButton>(&d, "edtSetCenterFrq")->click();
        // The text is compared letter for letter, spelling included, so it must match the dialog's
        // message exactly.
        QCOMPARE(user.boxes(), QStringList{QStringLiteral(
            "Error: Minium Input Range: 300.5 MHz | Maxium Input Range: 3999.5 MHz")});
        // The centre became 300.5 and the span of 500 shrank to 1, which gives 300 and 301 as in
        // the coupling rows.
        QCOMPARE(text_of(&d, "edtSetFrequencyStart"), QStringLiteral("300"));
        QCOMPARE(text_of(&d, "edtSetFrequencyEnd"), QStringLiteral("301"));
        QCOMPARE(text_of(&d, "edtSetSpan"), QStringLiteral("1"));
        d.on_edtSetScanOffset_clicked();
        QCOMPARE(text_of(&d, "edtSetScanOffset"), QStringLiteral("-80"));
        // A cancelled entry snaps the value already held.
        d.offset_db = -90;
        d.on_edtSetScanOffset_clicked();
        QCOMPARE(d.offset_db, -80.0);
        d.on_edtSetAtten_clicked();
        QCOMPARE(text_of(&d, "edtSetAtten"), QStringLiteral("5"));
        d.on_edtMainChnBW_clicked();
        QCOMPARE(d.acp_main_chn_bw, 300.0);
        // The cancelled entry counts too: five openings of the number entry for five answers.
        QCOMPARE(user.shown("rvx_num_input"), 5);
        // The entries edit the working copy only.
        QCOMPARE(g_spectrum_setting.center_freq, 1000.0);
    }

    // Centre 300.5, then span 4000 in the dialog: the box names the one span the centre
    // leaves room for, and that span is the one taken (the box named 1 .. 3700 MHz).
    void span_takes_what_the_box_names()
    {
        rvx_spectrum_set d(nullptr);
        d.show();
        modal_answers user(&d);
        // Two rounds of centre and span: the same 4000 is refused both times, but the limit named
        // changes with the centre.
        user.typed << QStringLiteral("300.5") << QStringLiteral("4000") << QStringLiteral("3000") << QStringLiteral("4000");
        child<QPushButton>(&d, "edtSetCenterFrq")->click();
        child<QPushButton>(&d, "edtSetSpan")->click();
        QCOMPARE(user.boxes(), QStringList{QStringLiteral(
            "Error: Minium Input Range: 1 MHz | Maxium Input Range: 1 MHz")});
        QCOMPARE(text_of(&d, "edtSetSpan"), QStringLiteral("1"));
        child<QPushButton>(&d, "edtSetCenterFrq")->click(); // centre 3000 leaves room for 2000
        child<QPushButton>(&d, "edtSetSpan")->click();
        // The boxes add up over the test, so the newest is the last; above 3000 there is 1000 MHz
        // left, hence 2000 in all.
        QCOMPARE(user.boxes().last(), QStringLiteral("Error: Minium Input Range: 1 MHz | Maxium Input Range: 2000 MHz"));
        QCOMPARE(text_of(&d, "edtSetSpan"), QStringLiteral("2000"));
        QCOMPARE(text_of(&d, "edtSetFrequencyStart"), QStringLiteral("2000"));
        QCOMPARE(text_of(&d, "edtSetFrequencyEnd"), QStringLiteral("4000"));
    }

    void signal_standard_sets_the_range_data()
    {
        QTest::addColumn<QString>("standard"); // empty: the list is left with Back
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("center");
        QTest::addColumn<double>("span");
        QTest::newRow("WLAN") << "WLAN 2.4G" << "WLAN 2.4G" << 2400.0 << 2483.5 << 2441.75 << 83.5;
        // Leaving the list still runs the coupling from the ends, so the default span of 500
        // becomes 1500 - 500 = 1000.
        QTest::newRow("left") << "" << "Custom" << 500.0 << 1500.0 << 1000.0 << 1000.0;
    }
    void signal_standard_sets_the_range()
    {
        QFETCH(QString, standard);
        g_signal_setting.signal_name = QStringLiteral("Custom");
        rvx_spectrum_set d(nullptr);
        d.show();
        // The function runs while the click below is still waiting for the list, and takes its own
        // copy of the standard's name.
        act_on_next_modal<rvx_measure_signal_style>([standard](rvx_measure_signal_style* list) {
            if (standard.isEmpty()) {
                list->do_uartkeypad_pressed(20);
                return;
            }
            // Finds the row by its name in the first column, so the test does not depend on how
            // the list is ordered.
            for (int r = 0; r < list->rows().size(); ++r)
                if (list->rows()[r].value(0) == standard)
                    list->selected_row = r;
            list->do_uartkeypad_pressed(13);
        });
        child<QPushButton>(&d, "edtSetSignalType")->click();
        // These are the dialog's own fields, its working copy; the records are looked at
        // separately below.
        QTEST(d.start_freq, "start");
        QTEST(d.stop_freq, "stop");
        QTEST(d.center_freq, "center");
        QTEST(d.span_freq, "span");
        QTEST(text_of(&d, "edtSetSignalType"), "name");
        // The records wait for Ok, the standard's name too.
        QCOMPARE(g_spectrum_setting.start_freq, 500.0);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        child<QPushButton>(&d, "btnOK")->click();
        QTEST(g_signal_setting.signal_name, "name");
    }

    // The signal list opens on the standard and range in force, whatever standard is
    // used most: its "=" untouched, and the settings' "=", keep them.
    void the_signal_list_opens_on_the_standard_in_force()
    {
        // The last number in a row is its use count. GSM900 Downlink leads with 5 against 0, so a
        // list that opened on the most used standard would hand back 930..954 here.
        QVERIFY(write_file_whole(measure_setup::signal_list_path(),
                                 "GSM900 Downlink,930,954,5,\nWLAN 2.4G,2400,2483.5,0,\n"));
        g_signal_setting.signal_name = QStringLiteral("WLAN 2.4G");
        g_spectrum_setting.start_freq = 2400.0;
        g_spectrum_setting.stop_freq = 2483.5;
        g_spectrum_setting.center_freq = 2441.75;
        g_spectrum_setting.span_freq = 83.5;
        rvx_spectrum_set d(nullptr);
        QVERIFY(show_active(&d));
        modal_answers user(&d);
        // Queued before the click, because the click returns once the list has been answered.
        user.then_ok(); // the list, untouched
        child<QPushButton>(&d, "edtSetSignalType")->click();
        QVERIFY(user.done());
        QCOMPARE(user.classes(), QStringList{"rvx_measure_signal_style"});
        d.do_uartkeypad_pressed(13); // "=": the settings' Ok
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("WLAN 2.4G"));
        QCOMPARE(g_spectrum_setting.start_freq, 2400.0);
        QCOMPARE(g_spectrum_setting.stop_freq, 2483.5);
        // The list file has to be removed here: the setup before each test deletes the settings
        // file but not this one.
        QFile::remove(measure_setup::signal_list_path());
    }

    // A standard outside the analyzer's band is told where it is picked, not fitted
    // into the band under its name: the list stays open, nothing is counted, and the
    // range and the name, in the dialog and in force after its Ok, stay as they were.
    void a_standard_outside_the_band_is_told_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("message");
        // The start is checked first, against 300..3999, so the message names 25 although the stop
        // of 4000 would fit.
        QTest::newRow("Custom 25-4000") << QByteArray("Custom,25,4000,0,") << "Start Frequency[MHz] 25 out of range 300..3999";
        QTest::newRow("below the band") << QByteArray("Low,100,200,0,") << "Start Frequency[MHz] 100 out of range 300..3999";
        QTest::newRow("above the band") << QByteArray("High,4500,5000,0,") << "Start Frequency[MHz] 4500 out of range 300..3999";
        // The start of 3900 passes, so the stop is judged next; its lowest value is 1 MHz above
        // the start, hence 3901..4000.
        QTest::newRow("across the top") << QByteArray("Top,3900,4100,0,") << "Stop Frequency[MHz] 4100 out of range 3901..4000";
        // The same rule refuses reversed ends: with a start of 2000 the stop must be at least
        // 2001.
        QTest::newRow("start above stop") << QByteArray("Rev,2000,1000,0,") << "Stop Frequency[MHz] 1000 out of range 2001..4000";
        // A nan fails no ordinary less-than or greater-than test, so a check written just with
        // those would let this row through.
        QTest::newRow("not numbers") << QByteArray("NaNStd,nan,inf,0,") << "Start Frequency[MHz] nan out of range 300..3999";
    }
    void a_standard_outside_the_band_is_told()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, message);
        // The row under test follows one that fits the band, so the list also holds a usable
        // standard.
        const QByteArray list = "Good,880,960,5,\n" + row + "\n";
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), list));
        g_signal_setting.signal_name = QStringLiteral("Mine");
        rvx_spectrum_set d(nullptr);
        d.show();
        modal_answers user(&d);
        const QString name = QString::fromUtf8(row.left(row.indexOf(',')));
        list_refusal refusal;
        // Lines up the answers for picking the row by name. It has to come before the click, which
        // blocks while the list is open; the check comes after it.
        refusal.play(user, "strGridMeasureSignal", name);
        child<QPushButton>(&d, "edtSetSignalType")->click();
        refusal.check(user, "rvx_measure_signal_style", QStringLiteral("Signal standard %1 cannot be used").arg(name), message);
        QCOMPARE(d.start_freq, 500.0);
        QCOMPARE(d.stop_freq, 1500.0);
        QCOMPARE(text_of(&d, "edtSetSignalType"), QStringLiteral("Mine"));
        // Ok after the refusal stores the working copy, so the records below show that the refused
        // range did not slip in.
        child<QPushButton>(&d, "btnOK")->click();
        QCOMPARE(g_spectrum_setting.start_freq, 500.0);
        QCOMPARE(g_spectrum_setting.stop_freq, 1500.0);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Mine"));
        QByteArray after;
        QVERIFY(read_file_bytes(measure_setup::signal_list_path(), &after));
        // Byte for byte the same file, which also shows that no use count went up.
        QCOMPARE(after, list);
        QFile::remove(measure_setup::signal_list_path());
    }

    void f1_opens_the_backlight_popup()
    {
        // Static because the function handed over captures nothing and can reach no local
        // variable. It is set to 0 again below, since a static keeps its value if the test runs
        // more than once.
        static int calls = 0;
        calls = 0;
        set_backlight_dialog_opener([] { ++calls; });
        rvx_spectrum_set d(nullptr);
        d.show();
        d.do_uartkeypad_pressed(7);
        // Takes the test's function out again, so that a later F1 in another test does not count
        // here.
        set_backlight_dialog_opener(nullptr);
        QCOMPARE(calls, 1);
        QVERIFY(d.isVisible());
    }

    void every_page_in_every_display_mode_data() { add_display_mode_rows(); }
    void every_page_in_every_display_mode()
    {
        QFETCH(int, mode);
        // Declared before the dialog, so the dialog is built in this mode and destroyed before the
        // scope ends.
        display_mode_scope scope(mode);
        rvx_spectrum_set d(nullptr);
        d.show();
        const QStringList unfit = unfit_texts_on_pages(&d, "stackedWidget", 4,
                                                       QStringLiteral("spectrum_set_mode%1").arg(mode));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(", ")));
    }

    void texts_fit_in_every_language_data() { add_language_rows(); }
    void texts_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        // The catalogue has to be in place before the dialog is constructed; the check that it
        // loaded keeps a missing one from passing as untranslated texts that fit.
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        rvx_spectrum_set d(nullptr);
        d.show();
        const QStringList unfit = unfit_texts_on_pages(
            &d, "stackedWidget", 4, QStringLiteral("spectrum_set_%1").arg(QTest::currentDataTag()));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(", ")));
        // Spanish says Intervalo for the span, as the spectrum screen does.
        if (language == 2)
            for (QLabel* l : d.findChildren<QLabel*>())
                QVERIFY2(!l->text().contains(QLatin1String("Span")), qPrintable(l->objectName() + ": " + l->text()));
        use_language_font(1);
    }
};

QTEST_MAIN(tst_spectrum_set)
#include "tst_spectrum_set.moc"
