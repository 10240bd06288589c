// Power-meter settings: every entry's range by meter type through the keypad and the
// error box, the limit groups by type and mode, the version page, Home (the only way
// out, which always saves) and Load Default.
#include "power_meter/pm_set_rules.h"
#include "power_meter/rvx_dlg_power_meter.h"
#include "power_meter/rvx_dlg_power_meter_set.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"
#include "settings_class.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <limits>

// Runs the settings dialog through its slots, clicks and key codes, then checks its working copy,
// the shared g_pm_setting and the ini file. The usual path is to fill g_pm_setting, build the
// dialog, queue answers in modal_answers, act, and compare. The order matters: tests that set the
// meter type do so before the dialog is built, and answers are queued before the call that opens a
// modal box. Fitting limits and the CCDF threshold to a meter type is tested on g_pm_setting
// directly, with no dialog. The last tests open each page in every display mode and language to
// find texts that do not fit.
Q_DECLARE_METATYPE(const char*)

namespace {
// Opens the ini file again on each call, so a test compares what a save wrote to disk and not a
// value still held by the dialog or g_pm_setting.
QString stored_tpm(const QString& key)
{
    const auto ini = settings_class::read(settings_file_path(k_tpm_setting_file));
    ini->beginGroup(QStringLiteral("Tpm-Dev-Setting"));
    return ini->value(key).toString();
}

// Counts the keys directly in the group, which lets a test tell a complete save from one that
// wrote just the changed values.
int stored_tpm_key_count()
{
    const auto ini = settings_class::read(settings_file_path(k_tpm_setting_file));
    ini->beginGroup(QStringLiteral("Tpm-Dev-Setting"));
    return ini->childKeys().size();
}

// The working-copy field an entry edits, by a short name of the table.
double& field_of(rvx_dlg_power_meter_set& d, const QString& name)
{
    // The reference leads into the dialog's own copy, not g_pm_setting, so run_entry can read an
    // entry's result before anything is saved.
    if (name == QLatin1String("frq"))
        return d.frq;
    if (name == QLatin1String("ccdf"))
        return d.ccdf_threshold;
    if (name == QLatin1String("interval"))
        return d.plot_interval;
    if (name == QLatin1String("total"))
        return d.plot_total_seconds;
    // "lower<i>" / "upper<i>": an end of reading i's limit pair
    const int reading = name.right(1).toInt();
    // The last character is the reading and the prefix picks the end: "upper2" gives val_lmt[2][1]
    // and "lower0" gives val_lmt[0][0]. A misspelt name with no digit at its end also lands here,
    // as reading 0, because toInt() yields 0 when it fails.
    return d.val_lmt[reading][name.startsWith(QLatin1String("upper")) ? 1 : 0];
}

// The key that shows a field of the table (the user frequency shows only while chosen).
const char* key_of(const QString& name)
{
    // "frq" is left out on purpose: the lookup then yields nullptr and run_entry skips its check
    // of the shown text. A new field name needs an entry here, or its text goes unchecked without
    // any failure.
    static const QHash<QString, const char*> keys{
        {"ccdf", "edtCCDFthValue"},        {"interval", "edtTimeInterval"},   {"total", "edtTotalTime"},
        {"lower0", "edtLmtMin_Forward"},   {"upper0", "edtLmtMax_Forward"},   {"lower2", "edtLmtMin_PeakPower"},
        {"upper2", "edtLmtMax_PeakPower"}, {"lower1", "edtLmtMin_ReflectedPower"}, {"upper1", "edtLmtMax_ReflectedPower"}};
    return keys.value(name, nullptr);
}
} // namespace

// Qt Test calls each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it runs one at a time. run_entry sits under plain private so that it is not
// taken for a test itself.
class tst_pm_set : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fixture starts before any dialog exists, and the settings folder is created here
        // once, so that a save in a later test has a place to write to.
        start_dialog_fixture();
        QDir().mkpath(settings_file_path(QString()));
    }
    void cleanupTestCase() { stop_dialog_fixture(); }
    // Qt Test runs this before every test and every data row, so no row depends on the one before
    // it.
    void init()
    {
        // g_pm_setting is global and some tests leave the type at 1 or 2, so the type goes back to
        // 0 along with the defaults. Removing the file matters to the tests that check that
        // nothing has been saved yet.
        g_pm_setting.dev_type_idx = 0;
        load_default_tpm_para();
        QFile::remove(settings_file_path(k_tpm_setting_file));
    }

    // Both entry tables share these columns, and run_entry fetches them by name. A row must stream
    // its values in this order and with these exact types, or Qt Test stops on the mismatch.
    void entry_columns()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("interval"); // held interval and total before the entry
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("box"); // "min..max unit", empty for no box
    }
    void tpm_entries_data()
    {
        entry_columns();
        // 5000 is above the highest frequency, so the entry keeps the bound 4000 and the error box
        // names the whole range.
        QTest::newRow("frequency 5000") << QByteArray("on_edtCustomFrequency_clicked") << "frq" << 2.0 << 360.0 << "5000" << 4000.0 << "50..4000 MHz";
        // The meter is set in whole MHz: the user frequency is kept so.
        QTest::newRow("frequency 1234.56") << QByteArray("on_edtCustomFrequency_clicked") << "frq" << 2.0 << 360.0 << "1234.56" << 1234.0 << "";
        QTest::newRow("CCDF 10 accepted") << QByteArray("on_edtCCDFthValue_clicked") << "ccdf" << 2.0 << 360.0 << "10" << 10.0 << "";
        // The bound itself belongs to the range: 20 is stored as typed and no box appears.
        QTest::newRow("CCDF at its bound") << QByteArray("on_edtCCDFthValue_clicked") << "ccdf" << 2.0 << 360.0 << "20" << 20.0 << "";
        // The interval may not exceed 60 even when the total is far longer: with a total of 360, a
        // typed 90 becomes 60.
        QTest::newRow("interval 90 of 360") << QByteArray("on_edtTimeInterval_clicked") << "interval" << 2.0 << 360.0 << "90" << 60.0 << "1..60 Seconds";
        // A total shorter than 60 becomes the upper bound: with a total of 20 the range is 1..20,
        // so 30 becomes 20.
        QTest::newRow("interval 30 of 20") << QByteArray("on_edtTimeInterval_clicked") << "interval" << 2.0 << 20.0 << "30" << 20.0 << "1..20 Seconds";
        // Whole seconds as they are kept, shown so as soon as the entry closes.
        QTest::newRow("interval 2.7 kept whole") << QByteArray("on_edtTimeInterval_clicked") << "interval" << 2.0 << 360.0 << "2.7" << 2.0 << "";
        // The fraction is cut off, not rounded: 59.9 is inside 1..60 and is kept as 59, where
        // rounding would give 60.
        QTest::newRow("interval 59.9 of 60") << QByteArray("on_edtTimeInterval_clicked") << "interval" << 2.0 << 60.0 << "59.9" << 59.0 << "";
        QTest::newRow("total 100.9 kept whole") << QByteArray("on_edtTotalTime_clicked") << "total" << 2.0 << 360.0 << "100.9" << 100.0 << "";
        // An imported total below 1 s must not let the interval become 0.
        QTest::newRow("interval with total 0") << QByteArray("on_edtTimeInterval_clicked") << "interval" << 2.0 << 0.0 << "5" << 1.0 << "1..1 Seconds";
        // The total may not be shorter than the interval held beside it: with an interval of 5 the
        // range starts at 5, so a typed 1 becomes 5.
        QTest::newRow("total 1 with interval 5") << QByteArray("on_edtTotalTime_clicked") << "total" << 5.0 << 360.0 << "1" << 5.0 << "5..7200 Seconds";
        // The total also has a floor of its own: with an interval of 1 the range still starts at
        // 2, so 0.5 becomes 2.
        QTest::newRow("total 0.5 with interval 1") << QByteArray("on_edtTotalTime_clicked") << "total" << 1.0 << 360.0 << "0.5" << 2.0 << "2..7200 Seconds";
        QTest::newRow("total at its bound") << QByteArray("on_edtTotalTime_clicked") << "total" << 2.0 << 360.0 << "7200" << 7200.0 << "";
        // The two ends of a pair stay 1 dB apart in an entry. With the upper end at 20 the lower
        // may reach 19, so typing 20 is already out of range and is taken down to 19.
        QTest::newRow("lower 20 meets upper 20") << QByteArray("on_edtLmtMin_Forward_clicked") << "lower0" << 2.0 << 360.0 << "20" << 19.0 << "-40..19 dBm";
        // The same gap from the other side: with the lower end at 0 the upper starts at 1, so a
        // typed 0 becomes 1.
        QTest::newRow("upper 0 meets lower 0") << QByteArray("on_edtLmtMax_Forward_clicked") << "upper0" << 2.0 << 360.0 << "0" << 1.0 << "1..25 dBm";
        // Beyond its range a limit takes the bound nearest to what was typed within what
        // it can hold beside its partner, and the box names that range.
        QTest::newRow("lower 30 above the range") << QByteArray("on_edtLmtMin_Forward_clicked") << "lower0" << 2.0 << 360.0 << "30" << 19.0 << "-40..19 dBm";
        QTest::newRow("lower -45 below the range") << QByteArray("on_edtLmtMin_Forward_clicked") << "lower0" << 2.0 << 360.0 << "-45" << -40.0 << "-40..19 dBm";
        QTest::newRow("peak upper -50 below") << QByteArray("on_edtLmtMax_PeakPower_clicked") << "upper2" << 2.0 << 360.0 << "-50" << 1.0 << "1..25 dBm";
        // Limits keep their fraction, unlike the frequency and the times: -12.5 is stored as
        // typed.
        QTest::newRow("peak lower inside") << QByteArray("on_edtLmtMin_PeakPower_clicked") << "lower2" << 2.0 << 360.0 << "-12.5" << -12.5 << "";
        // The pad is opened but cancelled, so the default 870 stays, and no range box appears
        // because nothing was entered.
        QTest::newRow("cancelled") << QByteArray("on_edtCustomFrequency_clicked") << "frq" << 2.0 << 360.0 << modal_answers::cancel() << 870.0 << "";
    }
    void tpm_entries() { run_entry(0); }

    void dpm_entries_data()
    {
        entry_columns();
        // This type has its own frequency range: the same 5000 that stops at 4000 on type 0 stops
        // at 4200 here, and the lower bound is 300 instead of 50.
        QTest::newRow("frequency 5000") << QByteArray("on_edtCustomFrequency_clicked") << "frq" << 2.0 << 360.0 << "5000" << 4200.0 << "300..4200 MHz";
        QTest::newRow("frequency 30") << QByteArray("on_edtCustomFrequency_clicked") << "frq" << 2.0 << 360.0 << "30" << 300.0 << "300..4200 MHz";
        // 10 dBm is accepted for type 0 but lies below this type's lowest threshold, so it becomes
        // 17.
        QTest::newRow("CCDF 10") << QByteArray("on_edtCCDFthValue_clicked") << "ccdf" << 2.0 << 360.0 << "10" << 17.0 << "17..57 dBm";
        QTest::newRow("forward upper 60") << QByteArray("on_edtLmtMax_Forward_clicked") << "upper0" << 2.0 << 360.0 << "60" << 53.0 << "1..53 dBm";
        // Peak power reaches higher than forward power on this type: 56 is kept here, while the
        // forward upper limit above stops at 53.
        QTest::newRow("peak upper 56") << QByteArray("on_edtLmtMax_PeakPower_clicked") << "upper2" << 2.0 << 360.0 << "56" << 56.0 << "";
        // Reflected power has a lower floor than forward power, -30 instead of 0, and its highest
        // value of 19 again leaves 1 dB below the upper end of 20.
        QTest::newRow("reflected lower -35") << QByteArray("on_edtLmtMin_ReflectedPower_clicked") << "lower1" << 2.0 << 360.0 << "-35" << -30.0 << "-30..19 dBm";
        QTest::newRow("reflected upper meets lower") << QByteArray("on_edtLmtMax_ReflectedPower_clicked") << "upper1" << 2.0 << 360.0 << "-1" << 1.0 << "1..53 dBm";
    }
    void dpm_entries() { run_entry(1); }

    void burst_readings_follow_even_a_cancelled_entry()
    {
        // Reading 6 mirrors reading 0 and reading 7 mirrors reading 2. The pair starts out
        // different on purpose, -5 against 3, so that reading 6 becoming -5 proves the copy is
        // made even though the first pad is cancelled. The second pad gives 7, which must reach
        // both readings 2 and 7.
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.typed << modal_answers::cancel() << QStringLiteral("7");
        d.val_lmt[0][0] = -5;
        d.val_lmt[6][0] = 3;
        d.on_edtLmtMin_Forward_clicked();
        QCOMPARE(d.val_lmt[6][0], -5.0);
        d.on_edtLmtMax_PeakPower_clicked();
        QCOMPARE(d.val_lmt[2][1], 7.0);
        QCOMPARE(d.val_lmt[7][1], 7.0);
        QCOMPARE(user.shown("rvx_num_input"), 2);
    }

    void limit_groups_by_type_and_mode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("titles"); // of the visible groups 1, 3, 2 as laid out
        QTest::newRow("TPM Normal") << 0 << 0 << QStringList{"Average Power (-40~25 dBm)", "Peak Power (-40~25 dBm)"};
        QTest::newRow("TPM Burst") << 0 << 1 << QStringList{"Burst Power (-40~25 dBm)", "Peak Power (-40~25 dBm)"};
        QTest::newRow("DPM Normal") << 1 << 0 << QStringList{"Forward Power (0~53 dBm)", "Reflected Power (-30~53 dBm)", "Peak Power (0~57 dBm)"};
        QTest::newRow("DPM Burst") << 1 << 1 << QStringList{"Burst Power (0~53 dBm)"};
        // A type that is neither 0 nor 1 gets no title or visibility of its own: all three groups
        // stay visible with the titles from the form, whose ranges differ from those of both known
        // types.
        QTest::newRow("unknown type keeps the form") << 2 << 0 << QStringList{"Average Power (-40~20 dBm)", "Reflected Power (-40~23 dBm)", "Peak Power (-40~23 dBm)"};
    }
    void limit_groups_by_type_and_mode()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        // Type and mode must be in place before the dialog is built, since nothing afterwards
        // tells it to arrange the groups again.
        g_pm_setting.dev_type_idx = type;
        g_pm_setting.mode_idx = uint8_t(mode);
        rvx_dlg_power_meter_set d(nullptr);
        QStringList shown;
        for (const char* g : {"gpbLmtRange1", "gpbLmtRange3", "gpbLmtRange2"}) {
            // The dialog is never shown here, so isVisible() would be false for every group.
            // isHidden() is true only for a group that was hidden itself, which is what the test
            // asks.
            auto* box = named_child<QGroupBox>(&d, g);
            if (!box->isHidden())
                shown << box->title();
        }
        QTEST(shown, "titles");
    }

    void limits_fitted_to_the_meter_type_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("reading");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("fitted_lower");
        QTest::addColumn<double>("fitted_upper");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Both ends lie below 0 and would meet at 0, so the upper end moves up to 1 to keep a real
        // span.
        QTest::newRow("TPM pair below a DPM's forward range") << 1 << 0 << -40.0 << -1.0 << 0.0 << 1.0;
        // Both ends lie above 25 and would meet there. The upper end cannot go higher, so this
        // time the lower one gives way, to 24.
        QTest::newRow("DPM pair above a TPM's range") << 0 << 0 << 30.0 << 50.0 << 24.0 << 25.0;
        QTest::newRow("pair inside is kept") << 0 << 2 << -12.5 << 3.0 << -12.5 << 3.0;
        // The 1 dB gap is not forced on a pair that already fits: 10.5 and 11 differ by 0.5 and
        // stay as they are.
        QTest::newRow("close pair inside is kept") << 1 << 2 << 10.5 << 11.0 << 10.5 << 11.0;
        // Swapped ends are exchanged rather than cut: 30 and 10 both fit 0..57 and come back as 10
        // and 30.
        QTest::newRow("upside down is put in order") << 1 << 2 << 30.0 << 10.0 << 10.0 << 30.0;
        // Equal ends inside the range are parted by 1 dB by raising the upper one, 5 and 5
        // becoming 5 and 6.
        QTest::newRow("equal ends part") << 0 << 0 << 5.0 << 5.0 << 5.0 << 6.0;
        QTest::newRow("straddling pair is cut") << 1 << 1 << -35.0 << 60.0 << -30.0 << 53.0;
        // Reading 6 is judged by the forward range 0..53, so -40 and -20 both meet at 0 and part
        // into 0 and 1.
        QTest::newRow("burst reading follows forward") << 1 << 6 << -40.0 << -20.0 << 0.0 << 1.0;
        // Reading 7 is judged by the peak range 0..57: 55 would be cut to 53 under the forward
        // range, but here it stays and 70 becomes 57.
        QTest::newRow("peak in Burst follows peak") << 1 << 7 << 55.0 << 70.0 << 55.0 << 57.0;
        // NaN has no nearer end to go to, so each missing end takes its own bound and the pair
        // becomes the full range -40..25.
        QTest::newRow("not a number") << 0 << 0 << nan << nan << -40.0 << 25.0;
    }
    void limits_fitted_to_the_meter_type()
    {
        QFETCH(int, type);
        QFETCH(int, reading);
        QFETCH(double, lower);
        QFETCH(double, upper);
        g_pm_setting.dev_type_idx = type;
        g_pm_setting.records[reading].val_lmt_min = lower;
        g_pm_setting.records[reading].val_lmt_max = upper;
        // A copy is taken before the fit because pm_fit_limits works on the whole of g_pm_setting.
        // It shows that the upper limit of a record without a limit entry is left alone.
        const pm_record unjudged = g_pm_setting.records[3]; // crest factor: no limit entry
        pm_fit_limits(g_pm_setting);
        QTEST(g_pm_setting.records[reading].val_lmt_min, "fitted_lower");
        QTEST(g_pm_setting.records[reading].val_lmt_max, "fitted_upper");
        QCOMPARE(g_pm_setting.records[3].val_lmt_max, unjudged.val_lmt_max);
    }

    // The CCDF threshold a meter is sent lies in its type's range (TPM -40..20 dBm, DPM
    // 17..57), as its limits do: a threshold kept from another type goes to the nearer
    // end, one inside stays; the limits are fitted with it.
    void ccdf_threshold_fitted_to_the_meter_type_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("fitted");
        QTest::newRow("a DPM's highest, then a TPM") << 0 << 57.0 << 20.0;
        // The ranges overlap from 17 to 20, so a threshold of 17 fits both types and must survive
        // the change.
        QTest::newRow("a DPM's lowest, then a TPM") << 0 << 17.0 << 17.0;
        QTest::newRow("a TPM's lowest, then a DPM") << 1 << -40.0 << 17.0;
        QTest::newRow("a TPM's highest, then a DPM") << 1 << 20.0 << 20.0;
        QTest::newRow("inside a TPM's") << 0 << -12.5 << -12.5;
        QTest::newRow("inside a DPM's") << 1 << 42.25 << 42.25;
        QTest::newRow("an SPM as a TPM") << 2 << 57.0 << 20.0;
        // With no number there is no nearer end, so the result is 17, a value that lies inside
        // both types' ranges.
        QTest::newRow("no number, TPM") << 0 << std::numeric_limits<double>::quiet_NaN() << 17.0;
        QTest::newRow("no number, DPM") << 1 << std::numeric_limits<double>::quiet_NaN() << 17.0;
    }
    void ccdf_threshold_fitted_to_the_meter_type()
    {
        QFETCH(int, type);
        QFETCH(double, held);
        QFETCH(double, fitted);
        load_default_tpm_para();
        g_pm_setting.dev_type_idx = type;
        g_pm_setting.ccdf_threshold = held;
        // Each type is given limits wholly outside its own forward range, -40..-20 against 0..53
        // or 30..50 against -40..25, so the checks below fail unless the limits are fitted in the
        // same call as the threshold.
        g_pm_setting.records[0].val_lmt_min = type == 1 ? -40.0 : 30.0; // the other type's
        g_pm_setting.records[0].val_lmt_max = type == 1 ? -20.0 : 50.0;
        pm_fit_to_meter_type(g_pm_setting);
        QCOMPARE(g_pm_setting.ccdf_threshold, fitted);
        const pm_range r = pm_ccdf_range(type);
        // The row's value is also held against pm_ccdf_range, so the table here and the range the
        // program uses cannot drift apart unnoticed.
        QVERIFY(g_pm_setting.ccdf_threshold >= r.lowest && g_pm_setting.ccdf_threshold <= r.highest);
        const pm_range forward = pm_limit_range(g_pm_limit_range_forward, type, 0);
        QVERIFY(g_pm_setting.records[0].val_lmt_min >= forward.lowest);
        QVERIFY(g_pm_setting.records[0].val_lmt_max <= forward.highest);
    }

    // What the fit moved is told with both values and the meter's range, and nothing
    // is told when nothing moved: the lines of the box the screen shows.
    void a_fit_tells_what_it_moved_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("held");
        QTest::addColumn<QVector<double>>("limits"); // min, max of readings 0 and 1
        QTest::addColumn<QString>("told");
        // 0..20 lies inside the ranges of readings 0 and 1 for both types, so a row that uses it
        // expects no mention of limits.
        const QVector<double> inside{0, 20, 0, 20};
        QTest::newRow("a DPM's 57 dBm, then a TPM")
            << 0 << 57.0 << inside
            << "Settings changed to fit the TPM | CCDF threshold: 57 dBm is now 20 dBm (the TPM takes -40 ... 20 dBm)";
        QTest::newRow("all inside: nothing told") << 1 << 42.25 << inside << QString();
        QTest::newRow("one pair of limits alone")
            << 0 << 17.0 << QVector<double>{30, 50, 0, 20}
            << "Settings changed to fit the TPM | 1 pair of limits was moved into the TPM's range";
        // Both pairs lie wholly below their ranges, -40..-20 under the forward 0 and -40..-35
        // under the reflected -30, so the count is 2 and the wording turns plural. The threshold
        // and the limits share one line, joined by a semicolon.
        QTest::newRow("a threshold and two pairs")
            << 1 << -40.0 << QVector<double>{-40, -20, -40, -35}
            << "Settings changed to fit the DPM | CCDF threshold: -40 dBm is now 17 dBm (the DPM takes 17 ... 57 dBm); "
               "2 pairs of limits were moved into the DPM's ranges";
        // NaN cannot be printed as an old value, so the text says that none was held and gives
        // just the new one.
        QTest::newRow("no number held")
            << 1 << std::numeric_limits<double>::quiet_NaN() << inside
            << "Settings changed to fit the DPM | CCDF threshold: none was held, it is now 17 dBm";
    }
    void a_fit_tells_what_it_moved()
    {
        QFETCH(int, type);
        QFETCH(double, held);
        QFETCH(QVector<double>, limits);
        QFETCH(QString, told);
        load_default_tpm_para();
        g_pm_setting.dev_type_idx = type;
        g_pm_setting.ccdf_threshold = held;
        // The list is flat, two numbers per reading: reading 1 takes limits[2] and limits[3].
        for (int i = 0; i < 2; ++i) {
            g_pm_setting.records[i].val_lmt_min = limits[2 * i];
            g_pm_setting.records[i].val_lmt_max = limits[2 * i + 1];
        }
        // pm_fit_to_meter_type changes g_pm_setting and returns what it moved, and pm_fit_lines
        // turns that into text. The type is passed again because the text names the meter and its
        // range.
        const QStringList lines = pm_fit_lines(pm_fit_to_meter_type(g_pm_setting), type);
        QCOMPARE(lines.isEmpty() ? QString() : lines.join(QStringLiteral(" | ")), told);
        // Told once: the values in force fit, and a second fit moves nothing.
        QCOMPARE(pm_fit_lines(pm_fit_to_meter_type(g_pm_setting), type), QStringList());
    }

    void version_page_shows_the_meter_as_decoded()
    {
        // The meter's details are set before the dialog is built, because the test reads the table
        // without any later refresh.
        g_pm_setting.dev_type_idx = 1;
        g_pm_hw_version = QStringLiteral("1.2");
        g_pm_sw_version = QStringLiteral("--");
        g_pm_serial = QStringLiteral("ZKDPM0042");
        rvx_dlg_power_meter_set d(nullptr);
        QCOMPARE(named_child<QTableWidget>(&d, "strGridDevVersionInfo")->item(0, 0)->text(), QStringLiteral("V1.0"));
        auto* t = named_child<QTableWidget>(&d, "strGridVersionInfo");
        QStringList cells;
        // The rows are the type name, hardware version, software version and serial number. "--"
        // must come through unchanged, as the table shows the held text as it is.
        for (int r = 0; r < 4; ++r)
            cells << t->item(r, 0)->text();
        QCOMPARE(cells, (QStringList{"DPM", "1.2", "--", "ZKDPM0042"}));
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 0);
        // Information to read: a touch chooses no cell and edits none.
        QVERIFY(show_active(&d));
        for (const char* name : {"strGridDevVersionInfo", "strGridVersionInfo"}) {
            auto* table = named_child<QTableWidget>(&d, name);
            // A double click would both select the cell and, in an editable table, open an editor.
            // Such an editor is a QLineEdit placed inside the viewport, so the two checks below
            // cover both effects.
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
            QVERIFY2(table->selectionModel()->selectedIndexes().isEmpty(), name);
            QVERIFY2(!table->viewport()->findChild<QLineEdit*>(), name);
        }
    }

    void band_choice_enables_its_controls()
    {
        rvx_dlg_power_meter_set d(nullptr);
        QVERIFY(named_child<QRadioButton>(&d, "rbBuildInFrq")->isChecked());
        QVERIFY(named_child<QRadioButton>(&d, "rbFrq0")->isChecked());
        // The two choices are exclusive: choosing the user frequency turns its key on and the band
        // table off, and going back must undo at least the key, or a frequency could be edited
        // while it is not in use.
        named_child<QRadioButton>(&d, "rbCustomFrq")->click();
        QVERIFY(named_child<QWidget>(&d, "edtCustomFrequency")->isEnabled());
        QVERIFY(!named_child<QWidget>(&d, "gpbBuildInFrqTbl")->isEnabled());
        named_child<QRadioButton>(&d, "rbBuildInFrq")->click();
        QVERIFY(!named_child<QWidget>(&d, "edtCustomFrequency")->isEnabled());
        QCOMPARE(named_child<QPushButton>(&d, "edtCustomFrequency")->text(), QStringLiteral("870"));
        named_child<QRadioButton>(&d, "rbFrq9")->click();
        QCOMPARE(d.frq_idx, 9);
        QCOMPARE(d.frq_type_idx, 0); // a band does not switch the band type
    }

    void every_way_out_saves_data()
    {
        // The number picks the action in the switch below, and the same expected results apply to
        // each, so a new way out needs one more row and one more case.
        QTest::addColumn<int>("how"); // 0 Return, 1 Escape, 2 Home, 3 panel Escape
        QTest::newRow("Return") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Home") << 2;
        QTest::newRow("panel Escape") << 3;
    }
    void every_way_out_saves()
    {
        QFETCH(int, how);
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        // Fractions are written straight into the working copy, past the entry that would already
        // cut them, so this checks that saving itself makes them whole: 2.7 becomes 2 and 100.9
        // becomes 100.
        d.plot_interval = 2.7;
        d.plot_total_seconds = 100.9;
        named_child<QRadioButton>(&d, "rbTimeSpan150us")->click();
        named_child<QAbstractButton>(&d, "chkLmtEn")->click();
        switch (how) {
        case 0: named_child<QPushButton>(&d, "btnHome")->click(); break;
        case 1: QTest::keyClick(&d, Qt::Key_Escape); break;
        case 2: QTest::keyClick(&d, Qt::Key_Home); break;
        // 20 is the panel's code for Escape. It goes to the dialog's slot directly, since the
        // panel's keys do not arrive as Qt key events.
        default: d.do_uartkeypad_pressed(20); break;
        }
        QVERIFY(!d.isVisible());
        QCOMPARE(g_pm_setting.plot_interval, 2);
        QCOMPARE(g_pm_setting.plot_total_seconds, 100);
        QCOMPARE(g_pm_setting.time_span_idx, 2);
        QCOMPARE(int(g_pm_setting.lmt_en), 1);
        // The save writes the whole group, not just the two controls touched here. This number has
        // to follow whenever a key is added to or removed from the group.
        QCOMPARE(stored_tpm_key_count(), 52);
        QCOMPARE(stored_tpm(QStringLiteral("nPlotInterval")), QStringLiteral("2"));
        QCOMPARE(stored_tpm(QStringLiteral("nTimeSpanIdx")), QStringLiteral("2"));
    }

    // Interval 2.7: the field shows the 2 that Home stores, and the dialog opened again
    // shows the same.
    void interval_shown_as_kept_and_reopened_on_it()
    {
        {
            // The inner block ends this dialog's life before the next one is built, so the second
            // cannot show values left in the first one's working copy.
            rvx_dlg_power_meter_set d(nullptr);
            d.show();
            modal_answers user(&d);
            // Answers are used in the order they are queued, so this order must match the clicks
            // below: the interval first, then the total.
            user.typed << QStringLiteral("2.7") << QStringLiteral("100.9");
            named_child<QPushButton>(&d, "edtTimeInterval")->click();
            named_child<QPushButton>(&d, "edtTotalTime")->click();
            QCOMPARE(named_child<QPushButton>(&d, "edtTimeInterval")->text(), QStringLiteral("2"));
            QCOMPARE(named_child<QPushButton>(&d, "edtTotalTime")->text(), QStringLiteral("100"));
            named_child<QPushButton>(&d, "btnHome")->click();
        }
        QCOMPARE(stored_tpm(QStringLiteral("nPlotInterval")), QStringLiteral("2"));
        QCOMPARE(stored_tpm(QStringLiteral("nPlotTotalSeconds")), QStringLiteral("100"));
        rvx_dlg_power_meter_set again(nullptr);
        QCOMPARE(named_child<QPushButton>(&again, "edtTimeInterval")->text(), QStringLiteral("2"));
        QCOMPARE(named_child<QPushButton>(&again, "edtTotalTime")->text(), QStringLiteral("100"));
    }

    // A trend recorded at 10 s, then interval 2 and total 5 typed: Cancel on the question
    // keeps the interval the trend was taken at, and the total goes back with it rather
    // than stay under it; the limit switch, which leaves the trend its meaning, is taken.
    void cancel_keeps_the_interval_of_the_trend()
    {
        g_pm_setting.plot_interval = 10;
        g_pm_setting.plot_total_seconds = 360;
        // A single point in one series is enough to count as a recorded trend and make the dialog
        // ask.
        g_pm_series[0] = {QPointF(0, -12.0)};
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        modal_answers user(&d);
        // The total of 5 is valid when typed, because the interval is already 2 by then. Once the
        // interval goes back to 10 a total of 5 would be shorter than it, which is why both
        // return, to 10 and 360.
        user.typed << QStringLiteral("2") << QStringLiteral("5");
        user.question_answer = false;
        named_child<QPushButton>(&d, "edtTimeInterval")->click();
        named_child<QPushButton>(&d, "edtTotalTime")->click();
        named_child<QAbstractButton>(&d, "chkLmtEn")->click();
        named_child<QPushButton>(&d, "btnHome")->click();
        // init() does not clear the series, so the test does. It does so before the comparisons,
        // because a failing QCOMPARE returns at once and would leave the trend for later tests.
        g_pm_series[0].clear();
        QCOMPARE(user.boxes(), QStringList{QStringLiteral("Warning: Drop the recorded trend for the new settings? | "
                                                          "Cancel keeps it with its band, time span, CCDF and interval")});
        QCOMPARE(g_pm_setting.plot_interval, 10);
        QCOMPARE(g_pm_setting.plot_total_seconds, 360);
        QCOMPARE(int(g_pm_setting.lmt_en), 1);
        QCOMPARE(stored_tpm(QStringLiteral("nPlotInterval")), QStringLiteral("10"));
    }

    void equal_key_does_nothing()
    {
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        // 13 is the panel's code for "=". At the level of the dialog it must neither close nor
        // save, so both are checked.
        d.do_uartkeypad_pressed(13);
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(settings_file_path(k_tpm_setting_file)));
    }

    // The question drops every setting shown: it opens with the frame on Cancel, so that
    // the panel's "=" out of habit keeps them, as Cancel does; OK loads the defaults.
    void load_default_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("by_equals"); // answered by "=" where the frame stands
        QTest::newRow("OK") << true << false;
        QTest::newRow("Cancel") << false << false;
        QTest::newRow("= out of habit") << false << true;
    }
    void load_default()
    {
        QFETCH(bool, answer);
        QFETCH(bool, by_equals);
        // Each of these differs from its default, so a value left in place and a default loaded
        // can be told apart after every answer.
        g_pm_setting.mode_idx = 1;
        g_pm_setting.ccdf_th_enable = 0;
        g_pm_setting.frq = 2000;
        g_pm_setting.plot_interval = 10;
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.question_answer = answer;
        // The key goes to the open box itself and acts on whatever holds the frame. The row
        // expects the same results as Cancel, so it would fail if the frame stood on OK.
        if (by_equals)
            user.act = [](QDialog* box) { QTest::keyClick(box, Qt::Key_Equal); };
        named_child<QPushButton>(&d, "btnLoadDefault")->click();
        QCOMPARE(user.boxes(), QStringList{QStringLiteral("Tip: Load Default Parameters? | "
                                                          "Every power meter setting goes back to its default")});
        QCOMPARE(user.frames, QStringList{"rvx_message_box.btnCancelA"});
        QVERIFY(d.isVisible());
        // The defaults go into the working copy at once, and its keys are redrawn, but the file is
        // written later by Home. With Cancel the 2000 and 10 set above stay.
        QCOMPARE(d.frq, answer ? 870.0 : 2000.0);
        QCOMPARE(named_child<QPushButton>(&d, "edtTimeInterval")->text(), answer ? QStringLiteral("2") : QStringLiteral("10"));
        QVERIFY(!QFile::exists(settings_file_path(k_tpm_setting_file))); // nothing saved before Home
        d.on_btnHome_clicked();
        QCOMPARE(stored_tpm(QStringLiteral("bModeIdx")), answer ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(stored_tpm(QStringLiteral("bCCDFThEnable")), answer ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(stored_tpm(QStringLiteral("fFrq")), answer ? QStringLiteral("870") : QStringLiteral("2000"));
    }

    void panel_escape_answers_only_the_question()
    {
        // While the question is open, the panel keys reach the question alone: Escape
        // cancels it and does not also save and close the settings.
        g_pm_setting.frq = 2000;
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        // The action is set up first because on_btnLoadDefault_clicked does not return until the
        // box closes. It emits the keypad's own signal rather than calling a slot, so the key goes
        // to whoever is listening at that moment, which is what this test is about.
        act_on_next_modal<rvx_message_box>([](rvx_message_box*) { emit g_keypad_thread->uartkeypad_pressed(20); });
        d.on_btnLoadDefault_clicked();
        // Lets any event still queued be delivered first, so that a late Escape reaching the
        // dialog would show up in the checks that follow.
        QApplication::processEvents();
        QVERIFY(d.isVisible());
        QCOMPARE(d.frq, 2000.0);
        QVERIFY(!QFile::exists(settings_file_path(k_tpm_setting_file)));
        // The dialog has the keypad back. An Escape read next would be a repeat of the one
        // that closed the box, dropped with it: a touch between makes it a press of its own.
        QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
        emit g_keypad_thread->uartkeypad_pressed(20);
        QVERIFY(!d.isVisible());
    }

    void f1_opens_the_backlight_popup()
    {
        // Static so that the lambda can count without capturing it, and set to 0 again on each run
        // because a static keeps its value between calls.
        static int calls = 0;
        calls = 0;
        set_backlight_dialog_opener([] { ++calls; });
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        d.do_uartkeypad_pressed(7);
        // The opener is global, so it is taken out before the checks. A failing check returns
        // early and would otherwise leave this counter in place for later tests.
        set_backlight_dialog_opener(nullptr);
        QCOMPARE(calls, 1);
        QVERIFY(d.isVisible());
    }

    void screen_settings_button_opens_the_dialog()
    {
        rvx_dlg_power_meter screen(nullptr);
        screen.show();
        QString seen;
        // This must be registered before the slot is called, since the slot blocks while the
        // dialog is open. Sending 20 closes the dialog and lets the slot return, and that Escape
        // also saves, which is why the file exists at the end.
        act_on_next_modal<rvx_dlg_power_meter_set>([&seen](rvx_dlg_power_meter_set* s) {
            seen = s->objectName();
            s->do_uartkeypad_pressed(20);
        });
        // The button itself waits for a meter; its slot is what opens the dialog.
        QVERIFY(QMetaObject::invokeMethod(&screen, "on_btnSetting_clicked"));
        QCOMPARE(seen, QStringLiteral("rvx_dlg_power_meter_set"));
        QVERIFY(QFile::exists(settings_file_path(k_tpm_setting_file)));
    }

    void every_page_in_every_display_mode_data() { add_display_mode_rows(); }
    void every_page_in_every_display_mode()
    {
        QFETCH(int, mode);
        // Declared before the dialog so that the mode is in force while the texts are laid out,
        // and so that it outlives the dialog, since locals are destroyed in reverse order.
        display_mode_scope scope(mode);
        // In the default Normal mode type 1 shows three limit groups where type 0 shows two, so
        // more texts are measured.
        g_pm_setting.dev_type_idx = 1;
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        const QStringList unfit = unfit_texts_on_pages(&d, "stackedWidget", 6,
                                                       QStringLiteral("pm_set_mode%1").arg(mode));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(", ")));
    }

    void texts_fit_in_every_language_data() { add_language_rows(); }
    void texts_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        // Without this check a catalogue that failed to load would leave the source texts in
        // place, and the test would measure those and pass.
        QVERIFY(scope.loaded);
        g_pm_setting.dev_type_idx = 1;
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        const QStringList unfit = unfit_texts_on_pages(
            &d, "stackedWidget", 6, QStringLiteral("pm_set_%1").arg(QTest::currentDataTag()));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(", ")));
        use_language_font(1);
    }

private:
    // Plays one row of an entry table: the dialog is built for the given type, one value is typed
    // into the pad, and then the stored value, the text on the key and the error box are compared
    // with the row.
    void run_entry(int type)
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, field);
        QFETCH(double, interval);
        QFETCH(double, total);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        g_pm_setting.dev_type_idx = type;
        g_pm_setting.records[0].val_lmt_min = 0; // TPM limits 0 and 20
        g_pm_setting.records[0].val_lmt_max = 20;
        g_pm_setting.records[1].val_lmt_min = 0;
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        // The held times go into the working copy after the dialog is built, so a row can start
        // from a pair that the entries would refuse, such as an interval of 2 with a total of 0.
        d.plot_interval = interval;
        d.plot_total_seconds = total;
        modal_answers user(&d);
        user.typed << typed;
        // The slot is looked up by the name in the row. invokeMethod returns false for a name that
        // does not exist, so a renamed slot fails here instead of passing unnoticed.
        QVERIFY(QMetaObject::invokeMethod(&d, slot.constData()));
        QCOMPARE(user.shown("rvx_num_input"), 1);
        QTEST(field_of(d, field), "stored");
        // The field shows what is kept as soon as the entry closes.
        if (const char* key = key_of(field))
            QCOMPARE(named_child<QPushButton>(&d, key)->text(), QString::number(field_of(d, field), 'g', 6));
        QStringList expected;
        // "-40..19 dBm" is split at the space into the unit "dBm" and the bounds "-40" and "19",
        // which gives "Error: Minium Input Range: -40 dBm | Maxium Input Range: 19 dBm". The
        // spelling must stay equal to the text the program shows.
        if (!box.isEmpty()) {
            const QString unit = box.section(QLatin1Char(' '), 1);
            const QStringList bounds = box.section(QLatin1Char(' '), 0, 0).split(QStringLiteral(".."));
            expected << QStringLiteral("Error: Minium Input Range: %1 %3 | Maxium Input Range: %2 %3")
                            .arg(bounds[0], bounds[1], unit);
        }
        // The whole list is compared, so a row with an empty box column also proves that no box
        // appeared, and the other rows that exactly one did.
        QCOMPARE(user.boxes(), expected);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT defined in a .cpp file has its generated code compiled along with
// it.
QTEST_MAIN(tst_pm_set)
#include "tst_pm_set.moc"
