// Settings INI files: text forms, round trips, missing files and keys, values that do
// not parse or lie outside their tables, and whole-file writes.
#include "app/base/board.h"
#include "app/base/file_io.h"
#include "app/base/refused_files.h"
#include "app/calfiles/next_start.h"
#include "app/settings/ini_files.h"
#include "app/settings/ini_text.h"
#include "app/settings/settings_keys.h"
#include "app/settings/settings_not_read.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/settings_at_start.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app_test_util.h"
#include "damaged_ini.h"
#include "ends_within.h"
#include "file_size_limit.h"
#include "settings_class.h"
#include "read_refused.h"
#include "write_protected.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

// Writes an INI file the way the instrument's own settings class does.
void write_with_qsettings(const QString& file, const QString& group,
                          const QList<QPair<QString, QString>>& values)
{
    // The group and its keys both carry a leading "/", so plain joining gives the full key:
    // "/Signal-Setting" and "/SignalEndFreq" make "/Signal-Setting/SignalEndFreq".
    QList<QPair<QString, QVariant>> keyed;
    for (const auto& v : values)
        keyed << qMakePair(group + v.first, QVariant(v.second));
    // QVERIFY leaves just this helper when the write fails: the test is marked as failed, but the
    // calling test function runs on with its next line.
    QVERIFY(settings_class::write(path_of(file), keyed));
}

// Reads one value back through the settings class and not through the store's own reader, so a
// save is checked by a second, independent reader. The key has no leading "/" here, as in
// "Signal-Setting/SignalEndFreq". A key that is not in the file compares equal to an empty text.
QString stored_text(const QString& file, const QString& key)
{
    return settings_class::text(path_of(file), key);
}

// TMPDIR set to a write-protected folder while the object lives: on the instrument the
// temporary folder is a small RAM disk, and a full one refuses files alike.
class temporary_folder_refused
{
public:
    // The old value is taken in the initialiser list, before the body overwrites the variable. The
    // flag is kept beside it because qgetenv gives an empty array both for an unset variable and
    // for one set to an empty text.
    temporary_folder_refused() : before(qgetenv("TMPDIR")), was_set(qEnvironmentVariableIsSet("TMPDIR"))
    {
        // The folder must exist before its protection is set. mkpath also succeeds on a folder
        // left by an earlier object.
        QDir().mkpath(QStringLiteral("refusing-tmp"));
        protect = std::make_unique<write_protected>(QStringLiteral("refusing-tmp"));
        // The path is made absolute, so the setting holds even if the working directory changes
        // while the object lives.
        qputenv("TMPDIR", QFile::encodeName(QDir::current().filePath(QStringLiteral("refusing-tmp"))));
    }
    // The body runs before the members are destroyed, so TMPDIR points back to its old place
    // before the folder's protection is lifted. A variable that was unset is removed again and not
    // left as an empty text.
    ~temporary_folder_refused()
    {
        if (was_set)
            qputenv("TMPDIR", before);
        else
            qunsetenv("TMPDIR");
    }
    // The object owns a change to the process environment. A copy would put the old value back at
    // its own end, while the first object still counts on the refusing folder.
    temporary_folder_refused(const temporary_folder_refused&) = delete;
    temporary_folder_refused& operator=(const temporary_folder_refused&) = delete;

    // True when indeed no temporary file can be made.
    bool active() const
    {
        // Asking the protection alone is not enough: the probe tries to make a temporary file the
        // way the code under test would. A test that relies on the refusal checks this first, or
        // its saves would pass without proving anything.
        QTemporaryFile probe;
        return protect->active() && !probe.open();
    }

private:
    QByteArray before;
    bool was_set;
    std::unique_ptr<write_protected> protect;
};

// Every settings file with its group, a key of its own and its save and load routines.
struct settings_file_case {
    // A reference to the global file name, not a copy. The table of cases lives until the program
    // ends, so the name has to live as long.
    const QString& file;
    const char* group;
    const char* own_key; // a key of its own, with the leading "/"
    // Plain bool for both routines, so the tests can loop over files whose savers return a
    // write_result. The conversion is written out in each saver's lambda.
    std::function<bool()> save;
    std::function<bool()> load;
};

const std::vector<settings_file_case>& settings_file_cases()
{
    // Built at the first call and unchanged afterwards, so a row's index names the same case in
    // the _data function and in its test. A key chosen as own_key must have a default that is not
    // empty and not "12", because an_oversized_file_is_damage tells the defaults from the file's
    // values by it.
    static const std::vector<settings_file_case> cases = {
        {k_system_setting_file, "/System-Setting", "/UnitIndex", [] { return bool(save_system_setting()); }, load_system_setting},
        {k_user_info_file, "/user_info-Setting", "/Company", [] { return bool(save_user_info_setting()); }, load_user_info_setting},
        {k_signal_setting_file, "/Signal-Setting", "/SignalEndFreq", [] { return bool(save_signal_setting()); }, load_signal_setting},
        {k_cable_setting_file, "/Cable-Setting", "/CableVf", [] { return bool(save_cable_setting()); }, load_cable_setting},
        {k_devtest_setting_file, "/DevTest-Setting", "/EndDistance", [] { return bool(save_devtest_setting()); }, load_devtest_setting},
        {k_gain_setting_file, "/gain-Setting", "/3dB", [] { return bool(save_gain_table()); }, load_gain_table},
        {k_spectrum_setting_file, "/Spectrum-Setting", "/StopFreq", [] { return bool(save_spectrum_setting()); }, load_spectrum_setting},
        {k_tpm_setting_file, "/Tpm-Dev-Setting", "/nTimeSpanIdx", [] { return bool(save_tpm_dev_setting()); }, load_tpm_dev_setting},
        {k_keyword_setting_file, "/keyword-Setting", "/keyword1", [] { return bool(save_keyword_setting("a", "b", "c")); },
         [] { return load_keyword_setting(nullptr, nullptr, nullptr); }},
    };
    return cases;
}

void add_settings_file_rows()
{
    // The row carries just the index, and the test fetches the case again from
    // settings_file_cases(). A file added to that table is thereby covered by the tests that take
    // their rows from here. The row's name is the file name without its leading "/".
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < settings_file_cases().size(); ++i)
        QTest::newRow(qPrintable(settings_file_cases()[i].file.mid(1))) << int(i);
}

} // namespace

// QtTest runs each private slot as a test, takes the rows of a test from the slot of the same name
// ending in _data, and calls init() before each row. The tests work on the real global records and
// on files in g_data_dir, so what one of them changes outside the reach of init(), such as the
// clock offset, it must put back itself.
class tst_app_settings : public QObject {
    Q_OBJECT

private slots:
    // Gives each test an empty data folder and default records. The spectrum and power-meter
    // records have default routines of their own, which the tests that need them call.
    void init()
    {
        // The result of the removal is not looked at here because mkdir fails on a folder that
        // still exists, so leftovers stop the test in the next line.
        QDir(g_data_dir).removeRecursively();
        QVERIFY(QDir().mkdir(g_data_dir));
        load_default_system_para();
    }

    // The text form is six significant digits without trailing zeros. 1234.5678 becomes 1234.57;
    // 1500000 has seven digits before the point and so goes to exponent form, 1.5e+06; 0.000015 is
    // small enough to do the same.
    void number_forms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 6000.0 << "6000";
        QTest::newRow("six digits") << 1234.5678 << "1234.57";
        QTest::newRow("large") << 1500000.0 << "1.5e+06";
        QTest::newRow("small") << 1.5e-05 << "1.5e-05";
        QTest::newRow("negative") << -32.0 << "-32";
        QTest::newRow("fraction") << 1.5 << "1.5";
    }
    void number_forms()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ini_number_text(value), text);
    }

    // The two parsers differ on purpose in what they accept: "1234.57" and "1.5e+06" are numbers
    // but not integers, so the integer parser gives 0 for them. Text that is no number gives 0
    // from both, and so does "inf" or "nan", which keeps non-finite values out of the records.
    void parsing_forms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<double>("number");
        QTest::newRow("empty (missing key)") << "" << 0 << 0.0;
        QTest::newRow("integer") << "192" << 192 << 192.0;
        QTest::newRow("five") << "5" << 5 << 5.0;
        QTest::newRow("text") << "abc" << 0 << 0.0;
        QTest::newRow("decimal") << "1234.57" << 0 << 1234.57;
        QTest::newRow("exponent") << "1.5e+06" << 0 << 1500000.0;
        QTest::newRow("not finite") << "inf" << 0 << 0.0;
        QTest::newRow("nan") << "nan" << 0 << 0.0;
        QTest::newRow("negative") << "-10" << -10 << -10.0;
    }
    void parsing_forms()
    {
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(double, number);
        QCOMPARE(ini_integer_value(text), integer);
        // QCOMPARE on doubles allows a relative difference of about 1e-12. Against an expected 0
        // that leaves no room, so the rows for text and non-finite values demand exactly 0.
        QCOMPARE(ini_number_value(text), number);
    }

    void first_start_writes_defaults_and_keeps_no_calibration()
    {
        // The data folder is empty after init(), so this is a start on a new instrument: each
        // loader finds no file, puts its defaults in force and writes them out.
        load_all_setting();
        for (const QString& f : {k_system_setting_file, k_user_info_file, k_signal_setting_file,
                                 k_cable_setting_file, k_devtest_setting_file})
            QVERIFY2(QFileInfo::exists(path_of(f)), qPrintable(f));
        // The stored texts are read through the settings class, so these lines fix both the
        // defaults and the key names on disk. Renaming a key would make files already stored fall
        // back to defaults.
        QCOMPARE(stored_text(k_signal_setting_file, "Signal-Setting/SignalResolutionPnts"), QString("2"));
        QCOMPARE(stored_text(k_signal_setting_file, "Signal-Setting/SignalEndFreq"), QString("6000"));
        QCOMPARE(stored_text(k_system_setting_file, "System-Setting/EthIp3"), QString("99"));
        QCOMPARE(stored_text(k_cable_setting_file, "Cable-Setting/CableName"), QString("[NONE]"));
        QCOMPARE(stored_text(k_devtest_setting_file, "DevTest-Setting/ScaleRange_MIN_4"), QString("-30"));
        QCOMPARE(stored_text(k_user_info_file, "user_info-Setting/CableSN"), QString("None"));
        // No calibration was ever made, so none is stored and none is on.
        QVERIFY(!QFileInfo::exists(path_of("/last_cal_file.csv")));
        QCOMPARE(int(g_cal_on), 0);
        // The files written by a loader hold exactly the defaults routine's values.
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(g_system_setting.language_index, 1);
        QCOMPARE(g_devtest_setting.end_distance, 4.0);
    }

    void settings_survive_a_missing_calibration_file()
    {
        // Values that differ from the defaults (points index 2, sweep 1 to 6000, language 1), so a
        // loader that fell back to defaults would show. The files hold a few keys and no more; the
        // rest of each record takes its defaults.
        write_with_qsettings(k_signal_setting_file, "/Signal-Setting",
                             {{"/SignalStartFreq", "1000"}, {"/SignalEndFreq", "2000"},
                              {"/SignalResolutionPnts", "1"}, {"/SignalName", "GSM"}});
        write_with_qsettings(k_system_setting_file, "/System-Setting",
                             {{"/LanguageIndex", "2"}, {"/DisplayModeIndex", "3"}});
        // Taken before the load and compared at the end: a loader that finds its file must leave
        // it byte for byte, also when keys are missing from it, and must not complete it with
        // defaults.
        const QByteArray before = file_bytes(path_of(k_signal_setting_file));
        load_all_setting();
        QCOMPARE(g_signal_setting.start_freq, 1000.0);
        QCOMPARE(g_signal_setting.stop_freq, 2000.0);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(g_signal_setting.signal_name, QString("GSM"));
        QCOMPARE(g_system_setting.language_index, 2);
        QCOMPARE(g_system_setting.display_mode_index, 3);
        QCOMPARE(file_bytes(path_of(k_signal_setting_file)), before);
    }

    void system_round_trip()
    {
        // Filled by position: language, unit, backlight, display mode, power mode, fan mode, then
        // address, mask and gateway. A field moved in the struct shifts these values without a
        // compile error. Language 0 is chosen because it is valid and differs from the default 1:
        // a stored 0 must not be taken for a missing key.
        g_system_setting = {0, 1, 3, 2, 1, 2, {10, 0, 0, 7}, {255, 255, 0, 0}, {10, 0, 0, 1}};
        QVERIFY(save_system_setting());
        // Defaults are put in force between save and load, so a value that comes back can have
        // come just from the file.
        load_default_system_para();
        QVERIFY(load_system_setting());
        const system_setting& s = g_system_setting;
        QCOMPARE(s.language_index, 0);
        QCOMPARE(s.unit_index, 1);
        QCOMPARE(s.backlight_index, 3);
        QCOMPARE(s.display_mode_index, 2);
        QCOMPARE(s.power_mode_index, 1);
        QCOMPARE(s.fan_mode_index, 2);
        QCOMPARE(s.eth_ip[0], 10);
        QCOMPARE(s.eth_ip[3], 7);
        QCOMPARE(s.eth_mask[2], 0);
        QCOMPARE(s.eth_gateway[3], 1);
    }

    void signal_round_trip_rounds_to_six_digits()
    {
        // More digits than a save keeps. Memory holds 1234.5678 until the load, the file gets
        // "1234.57", and the load then brings 1234.57 into force; likewise 5432.10987 ends as
        // 5432.11.
        g_signal_setting.start_freq = 1234.5678;
        g_signal_setting.stop_freq = 5432.10987;
        g_signal_setting.points_index = 3;
        g_signal_setting.signal_type_index = 7;
        // An unquoted comma makes an INI value a list and characters outside ASCII need escapes,
        // so these two names check the quoting and escaping of the writer together with the
        // reader's undoing of it.
        g_signal_setting.signal_name = QStringLiteral("LTE, band 3");
        g_signal_setting.signal_provider = QString::fromUtf8("中国移动");
        QVERIFY(save_signal_setting());
        QCOMPARE(stored_text(k_signal_setting_file, "Signal-Setting/SignalStartFreq"), QString("1234.57"));
        QCOMPARE(stored_text(k_signal_setting_file, "Signal-Setting/SignalEndFreq"), QString("5432.11"));
        load_default_system_para();
        QVERIFY(load_signal_setting());
        QCOMPARE(g_signal_setting.start_freq, 1234.57);
        QCOMPARE(g_signal_setting.stop_freq, 5432.11);
        QCOMPARE(g_signal_setting.points_index, 3);
        QCOMPARE(g_signal_setting.signal_type_index, 7);
        QCOMPARE(g_signal_setting.signal_name, QString("LTE, band 3"));
        QCOMPARE(g_signal_setting.signal_provider, QString::fromUtf8("中国移动"));
    }

    // A hand-edited value of more digits than a save keeps comes into force as a save
    // keeps it (six significant digits; a distance too, which a unit switch may leave
    // with more than the one decimal the fields show): loaded, saved and loaded again (a
    // restart), it is the value that was in force.
    void hand_edited_values_of_more_digits_survive_a_save_and_load_data()
    {
        // The number is the index into cases[] in the test function, so rows and table have to
        // keep the same order. Worked rows: 12.345678 is kept as 12.3457, 1000.00049 rounds to
        // 1000.00 and so to 1000, and 12.36 already fits six digits and stays.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kept");
        QTest::newRow("stop distance") << 0 << QStringLiteral("12.345678") << 12.3457;
        QTest::newRow("stop distance 12.36") << 0 << QStringLiteral("12.36") << 12.36;
        QTest::newRow("velocity") << 1 << QStringLiteral("0.66123456") << 0.661235;
        QTest::newRow("spectrum centre") << 2 << QStringLiteral("1000.00049") << 1000.0;
        QTest::newRow("power-meter frequency") << 3 << QStringLiteral("1234.5678") << 1234.57;
    }
    void hand_edited_values_of_more_digits_survive_a_save_and_load()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        // Pointers to the live global fields and to the load and save routines, so one test body
        // serves four records. The table is static and can stay so because the globals it points
        // to do not move.
        static const struct {
            const QString* file;
            const char* group;
            const char* key;
            double* value;
            bool (*load)();
            write_result (*save)();
        } cases[] = {
            {&k_devtest_setting_file, "/DevTest-Setting", "/EndDistance", &g_devtest_setting.end_distance,
             load_devtest_setting, save_devtest_setting},
            {&k_cable_setting_file, "/Cable-Setting", "/CableVf", &g_cable_setting.cable_vf, load_cable_setting,
             save_cable_setting},
            {&k_spectrum_setting_file, "/Spectrum-Setting", "/CenterFrq", &g_spectrum_setting.center_freq,
             load_spectrum_setting, save_spectrum_setting},
            {&k_tpm_setting_file, "/Tpm-Dev-Setting", "/fFrq", &g_pm_setting.frq, load_tpm_dev_setting,
             save_tpm_dev_setting},
        };
        const auto& c = cases[which];
        // Just the one key is written. The other fields load as defaults, with which the value has
        // to form a valid record: a stop distance of 12.3457, for example, stands against the
        // default start of 0.
        write_with_qsettings(*c.file, QLatin1String(c.group), {{QLatin1String(c.key), text}});
        QVERIFY(c.load());
        // Copied out, because c.value points into the record that the second load overwrites.
        const double in_force = *c.value;
        QTEST(in_force, "kept");
        QVERIFY(c.save());
        QVERIFY(c.load());
        // Seventeen significant digits tell any two doubles apart, so this comparison is exact
        // where QCOMPARE on the doubles would forgive a small drift. The rounding at load must be
        // stable: rounding, saving and parsing again gives the very same double.
        QCOMPARE(QString::number(*c.value, 'g', 17), QString::number(in_force, 'g', 17));
    }

    void cable_devtest_user_round_trip()
    {
        // By position: first frequency and loss, second frequency and loss, velocity factor, cable
        // loss, type index, name. The loss 0.11 does not lie on the line through the two points at
        // the default band. load_cable_setting alone gives it back as stored; the line is applied
        // in load_all_setting.
        g_cable_setting = {900.0, 1.25, 1800.0, 2.5, 0.66, 0.11, 4, QStringLiteral("LMR-400")};
        g_devtest_setting.start_distance = 1.5;
        g_devtest_setting.end_distance = 120.0;
        g_devtest_setting.window_index = 3;
        g_devtest_setting.cal_kit_type = 2;
        g_devtest_setting.cal_open_phase = -3.25;
        g_devtest_setting.cal_short_phase = 7.5;
        g_devtest_setting.cal_smooth_enable = 0;
        g_devtest_setting.measure_smooth_enable = 1;
        g_devtest_setting.measure_average_enable = 1;
        g_devtest_setting.measure_scale_type[4] = 2;
        g_devtest_setting.scale_range[1] = {1.0, 2.5};
        // Quotes, "=", ";" and "#" in the texts: unquoted, some of these would end the value or
        // start a comment, so the round trip shows that the writer protects them.
        g_user_info = {QStringLiteral("ACME \"Ltd\""), QStringLiteral("op"), QStringLiteral("p"),
                       QStringLiteral("l=1; x"), QStringLiteral("RG58"), QStringLiteral("#12")};
        QVERIFY(save_cable_setting());
        QVERIFY(save_devtest_setting());
        QVERIFY(save_user_info_setting());
        // One reset covers the three records; each of them is then filled from its own file.
        load_default_system_para();
        QVERIFY(load_cable_setting());
        QVERIFY(load_devtest_setting());
        QVERIFY(load_user_info_setting());
        QCOMPARE(g_cable_setting.cable_vf, 0.66);
        QCOMPARE(g_cable_setting.cable_rl, 0.11);
        QCOMPARE(g_cable_setting.cable_frq2, 1800.0);
        QCOMPARE(g_cable_setting.cable_rl2, 2.5);
        QCOMPARE(g_cable_setting.cable_type_index, 4);
        QCOMPARE(g_cable_setting.cable_name, QString("LMR-400"));
        QCOMPARE(g_devtest_setting.end_distance, 120.0);
        QCOMPARE(g_devtest_setting.window_index, 3);
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        QCOMPARE(g_devtest_setting.cal_open_phase, -3.25);
        QCOMPARE(int(g_devtest_setting.cal_smooth_enable), 0);
        QCOMPARE(int(g_devtest_setting.measure_average_enable), 1);
        QCOMPARE(g_devtest_setting.measure_scale_type[4], 2);
        QCOMPARE(g_devtest_setting.scale_range[1].max, 2.5);
        // This entry was not set above, so it went to the file as the default. It shows that the
        // save writes the whole array of ranges and not just the changed entry.
        QCOMPARE(g_devtest_setting.scale_range[4].min, -30.0);
        QCOMPARE(g_user_info.company, QString("ACME \"Ltd\""));
        QCOMPARE(g_user_info.location, QString("l=1; x"));
        QCOMPARE(g_user_info.cable_sn, QString("#12"));
    }

    // The board clock's offset comes with the system file. What cannot be an offset the
    // clock was set to reads as none: the clock then shows the host's time.
    void clock_offset_comes_with_the_system_file_data()
    {
        QTest::addColumn<QByteArray>("line");   // the key's line; empty: no key, "-": no file
        QTest::addColumn<qint64>("offset_ms");
        // A day in milliseconds, held in 64 bits: ten years are 3653 days or 315619200000 ms, far
        // beyond a 32-bit integer.
        const qint64 day = 86400000;
        const QByteArray key("ClockOffsetMs=");
        QTest::newRow("a day behind") << key + "-86400000" << -day;
        QTest::newRow("ten years ahead") << key + QByteArray::number(3653 * day) << 3653 * day;
        QTest::newRow("no key") << QByteArray() << qint64(0);
        QTest::newRow("no file") << QByteArray("-") << qint64(0);
        QTest::newRow("not a number") << key + "soon" << qint64(0);
        QTest::newRow("fraction") << key + "1.5" << qint64(0);
        QTest::newRow("beyond 64 bits") << key + "99999999999999999999" << qint64(0);
        // 9000 times 366 days is about 9018 years, which from today's date lands past the year
        // 9999; the next row's 200 times 366 days back lands before 1900. An offset is therefore
        // judged by the date it would make the clock show, not just by whether it parses.
        QTest::newRow("past the year 9999") << key + QByteArray::number(9000 * 366 * day) << qint64(0);
        QTest::newRow("before 1900") << key + QByteArray::number(-200 * 366 * day) << qint64(0);
        // The number inside is a valid offset of one day, yet the encoded form is not decoded, so
        // the offset reads as 0.
        QTest::newRow("encoded form") << key + variant_ini_value(qlonglong(day)) << qint64(0);
    }
    void clock_offset_comes_with_the_system_file()
    {
        QFETCH(QByteArray, line);
        QFETCH(qint64, offset_ms);
        if (line != "-") {
            QFile f(path_of(k_system_setting_file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Written as raw bytes, since the rows include lines the settings class would not
            // write. The language index 2 beside the offset shows that a bad offset costs the file
            // nothing else.
            f.write("[System-Setting]\nLanguageIndex=2\n" + line + "\n");
        }
        // A clock set earlier in the run: the load decides what it reads.
        hw_set_clock(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        QCOMPARE(load_system_setting(), line != "-");
        const qint64 read = hw_clock_offset_ms();
        // The offset is process-wide, so it is put back before the comparisons: a failing QCOMPARE
        // returns at once and could leave the shifted clock to the tests that follow.
        hw_set_clock_offset_ms(0);
        QCOMPARE(read, offset_ms);
        QCOMPARE(g_system_setting.language_index, line == "-" ? 1 : 2);
    }

    // A key a cut file lost reads as its default, not as 0: a system file holding only
    // the unit must not leave a panel in Chinese with its backlight off.
    // At start the cable loss is its loss line's for the stored band; a file without a
    // whole line in range (written before the line was kept, or damaged) keeps its loss.
    void the_cable_loss_follows_the_stored_band_at_start_data()
    {
        QTest::addColumn<QStringList>("line"); // CableFRQ1, CableRL1, CableFRQ2, CableRL2; empty: none
        QTest::addColumn<double>("loss");
        // The stored band is 2000 to 2500, so its middle is 2250. The line rises 0.15 over 1500
        // MHz, or 0.0001 per MHz, and 1250 MHz above its first point gives 0.2 + 0.125 = 0.325.
        QTest::newRow("a cable's line") << QStringList{"1000", "0.2", "2500", "0.35"} << 0.325;
        QTest::newRow("a flat line") << QStringList{"1000", "0.4", "2000", "0.4"} << 0.4;
        QTest::newRow("no line keys: the loss stored") << QStringList() << 0.23;
        // The points are in range, but both losses are 0. Such a line says nothing about a cable
        // and would wipe the stored 0.23, so it counts as no line.
        QTest::newRow("the default points: the loss stored") << QStringList{"1000", "0", "2000", "0"} << 0.23;
        QTest::newRow("a loss out of range: no line") << QStringList{"1000", "0.2", "2500", "9"} << 0.23;
        QTest::newRow("a frequency out of range: no line") << QStringList{"1000", "0.2", "7000", "0.35"} << 0.23;
    }
    void the_cable_loss_follows_the_stored_band_at_start()
    {
        QFETCH(QStringList, line);
        QFETCH(double, loss);
        write_with_qsettings(k_signal_setting_file, "/Signal-Setting",
                             {{"/SignalStartFreq", "2000"}, {"/SignalEndFreq", "2500"}, {"/SignalResolutionPnts", "2"}});
        QList<QPair<QString, QString>> cable = {{"/CableName", "[SITE-A]"}, {"/CableVf", "0.8"}, {"/CableRl", "0.23"}};
        const char* const keys[4] = {"/CableFRQ1", "/CableRL1", "/CableFRQ2", "/CableRL2"};
        // A row without points adds no key at all, which is not the same as adding empty ones.
        // keys has four names, so a row may hold at most four texts.
        for (int i = 0; i < line.size(); ++i)
            cable << qMakePair(QString::fromLatin1(keys[i]), line[i]);
        write_with_qsettings(k_cable_setting_file, "/Cable-Setting", cable);
        // The full start routine and not load_cable_setting, because the loss needs both files:
        // the band from the signal settings and the line from the cable settings.
        load_all_setting();
        // Checked first, so a band that did not load is not mistaken for an error in the loss.
        QCOMPARE(g_signal_setting.start_freq, 2000.0);
        QVERIFY2(qAbs(g_cable_setting.cable_rl - loss) < 1e-12, qPrintable(QString::number(g_cable_setting.cable_rl)));
    }

    void missing_key_takes_its_default()
    {
        // A missing key reads as an empty text, which parses to 0. The loader has to notice the
        // missing key before parsing; otherwise language, backlight and the first address byte
        // would be 0 here instead of 1, 1 and 192.
        write_with_qsettings(k_system_setting_file, "/System-Setting", {{"/UnitIndex", "1"}});
        QVERIFY(load_system_setting());
        QCOMPARE(g_system_setting.language_index, 1);
        QCOMPARE(g_system_setting.unit_index, 1);
        QCOMPARE(g_system_setting.backlight_index, 1);
        QCOMPARE(g_system_setting.eth_ip[0], 192);
    }

    void unparsable_values_take_defaults()
    {
        // The flag "5" is a number but neither 0 nor 1, so it takes its default 1, and "on" takes
        // the default 0. "twelve" ends as 12.0 because that is the default phase, not because the
        // word is understood. The valid -20 and the distances 1 and 9 show that a bad value resets
        // its own field and not its neighbours.
        write_with_qsettings(k_devtest_setting_file, "/DevTest-Setting",
                             {{"/CalSmoothEnable", "5"}, {"/MeasureSmoothEnable", "on"},
                              {"/CalIninPhaseOpen", "twelve"}, {"/CalIninPhaseShort", "-20"},
                              {"/StartDistance", "1"}, {"/EndDistance", "9"}});
        // Bad values do not make the load fail; the file counts as read.
        QVERIFY(load_devtest_setting());
        QCOMPARE(int(g_devtest_setting.cal_smooth_enable), 1);
        QCOMPARE(int(g_devtest_setting.measure_smooth_enable), 0);
        QCOMPARE(g_devtest_setting.cal_open_phase, 12.0);
        QCOMPARE(g_devtest_setting.cal_short_phase, -20.0);
        QCOMPARE(g_devtest_setting.end_distance, 9.0);
    }

    // Values that would index a table or size a loop outside its bounds take the field's
    // default.
    // A sweep whose start and stop each lie in their entry's range but which runs
    // backwards or has no width is none the entries leave: both take their defaults.
    void reversed_or_empty_sweep_takes_the_default_data()
    {
        // Each start and stop lies within 1 to 6000, so a check of single fields would accept
        // them. The pair is what is judged: it needs a width of at least 1 MHz, so 2000 to 2001
        // stays while 5999 to 5999 goes back to 1 and 6000.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<double>("expected_start");
        QTest::addColumn<double>("expected_stop");
        QTest::newRow("reversed") << "3000" << "2000" << 1.0 << 6000.0;
        QTest::newRow("zero width") << "2000" << "2000" << 1.0 << 6000.0;
        QTest::newRow("zero width at the band's top") << "5999" << "5999" << 1.0 << 6000.0;
        QTest::newRow("1 MHz wide kept") << "2000" << "2001" << 2000.0 << 2001.0;
    }
    void reversed_or_empty_sweep_takes_the_default()
    {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(double, expected_start);
        QFETCH(double, expected_stop);
        // Puts complete default files in place first, so the keys written next change a whole
        // signal file and nothing else is missing from it.
        save_system_setting_all();
        write_with_qsettings(k_signal_setting_file, "/Signal-Setting",
                             {{"/SignalStartFreq", start}, {"/SignalEndFreq", stop}, {"/SignalResolutionPnts", "1"}});
        load_signal_setting();
        QCOMPARE(g_signal_setting.start_freq, expected_start);
        QCOMPARE(g_signal_setting.stop_freq, expected_stop);
        // Index 1 is not the default, so this shows that resetting the sweep leaves the other
        // fields of the same file alone.
        QCOMPARE(g_signal_setting.points_index, 1);
    }

    void out_of_range_values_take_defaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // An index into actual[] in the test function. Beyond the entries listed below, 17 and 18
        // are the spectrum's start and stop, 19 its RBW, 20 its span and 21 its VBW. A new field
        // belongs at the end of actual[], or the numbers in these rows shift.
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("expected");
        // field: 0 points_index, 1 language, 2 display mode, 3 window, 4 kit, 5 band,
        // 6 plot interval, 7 end distance, 8 scale type 0, 9 fan, 10 eth mask 0,
        // 11 detector, 12 grid, 13 power mode, 14 velocity factor, 15 start frequency,
        // 16 stop frequency, 22 start distance
        QTest::newRow("2207 points") << k_signal_setting_file << "/Signal-Setting" << "/SignalResolutionPnts" << "4" << 0 << 2.0;
        QTest::newRow("alias of 137") << k_signal_setting_file << "/Signal-Setting" << "/SignalResolutionPnts" << "5" << 0 << 2.0;
        QTest::newRow("negative points") << k_signal_setting_file << "/Signal-Setting" << "/SignalResolutionPnts" << "-1" << 0 << 2.0;
        // Index 3 is the highest that is accepted; 4 and 5 in the rows above fall back to the
        // default 2. The rows marked "kept" guard the other side of a limit, so a check that is
        // too strict fails as well.
        QTest::newRow("1103 points kept") << k_signal_setting_file << "/Signal-Setting" << "/SignalResolutionPnts" << "3" << 0 << 3.0;
        QTest::newRow("language 3") << k_system_setting_file << "/System-Setting" << "/LanguageIndex" << "3" << 1 << 1.0;
        QTest::newRow("display mode 7") << k_system_setting_file << "/System-Setting" << "/DisplayModeIndex" << "7" << 2 << 0.0;
        QTest::newRow("fan mode 3") << k_system_setting_file << "/System-Setting" << "/FanModeIndex" << "3" << 9 << 1.0;
        QTest::newRow("mask 256") << k_system_setting_file << "/System-Setting" << "/EthMask0" << "256" << 10 << 255.0;
        QTest::newRow("velocity factor 0") << k_cable_setting_file << "/Cable-Setting" << "/CableVf" << "0" << 14 << 1.0;
        QTest::newRow("velocity factor 0.66 kept") << k_cable_setting_file << "/Cable-Setting" << "/CableVf" << "0.66" << 14 << 0.66;
        QTest::newRow("power mode 2") << k_system_setting_file << "/System-Setting" << "/PowerModeIndex" << "2" << 13 << 0.0;
        QTest::newRow("window 9") << k_devtest_setting_file << "/DevTest-Setting" << "/WindowIndex" << "9" << 3 << 0.0;
        QTest::newRow("kit 3") << k_devtest_setting_file << "/DevTest-Setting" << "/CalKitType" << "3" << 4 << 0.0;
        QTest::newRow("kit 2 kept") << k_devtest_setting_file << "/DevTest-Setting" << "/CalKitType" << "2" << 4 << 2.0;
        QTest::newRow("distance beyond cap") << k_devtest_setting_file << "/DevTest-Setting" << "/EndDistance" << "1e300" << 7 << 4.0;
        // The row changes the start alone and the stored stop is the default 4, so start 4 leaves
        // no width. The next two rows take the limit from both sides: 3.5 leaves 0.5 and is
        // refused, 3 leaves exactly 1 and is kept.
        QTest::newRow("equal start and stop distances") << k_devtest_setting_file << "/DevTest-Setting" << "/StartDistance" << "4" << 22 << 0.0;
        QTest::newRow("distances closer than 1") << k_devtest_setting_file << "/DevTest-Setting" << "/StartDistance" << "3.5" << 22 << 0.0;
        QTest::newRow("distances 1 apart kept") << k_devtest_setting_file << "/DevTest-Setting" << "/StartDistance" << "3" << 22 << 3.0;
        QTest::newRow("scale type 3") << k_devtest_setting_file << "/DevTest-Setting" << "/MeasureScaleType0" << "3" << 8 << 0.0;
        QTest::newRow("band 11") << k_tpm_setting_file << "/Tpm-Dev-Setting" << "/nFrqIdx" << "11" << 5 << 0.0;
        QTest::newRow("band 10 kept") << k_tpm_setting_file << "/Tpm-Dev-Setting" << "/nFrqIdx" << "10" << 5 << 10.0;
        QTest::newRow("interval 0") << k_tpm_setting_file << "/Tpm-Dev-Setting" << "/nPlotInterval" << "0" << 6 << 2.0;
        QTest::newRow("detector 4") << k_spectrum_setting_file << "/Spectrum-Setting" << "/DetectorTypeIdx" << "4" << 11 << 0.0;
        QTest::newRow("start below 1 MHz") << k_signal_setting_file << "/Signal-Setting" << "/SignalStartFreq" << "0.5" << 15 << 1.0;
        QTest::newRow("start above stop") << k_signal_setting_file << "/Signal-Setting" << "/SignalStartFreq" << "7000" << 15 << 1.0;
        QTest::newRow("stop above 6000 MHz") << k_signal_setting_file << "/Signal-Setting" << "/SignalEndFreq" << "6500" << 16 << 6000.0;
        // The changed key is the stop but the field looked at is the start, because the sweep is
        // reset as a pair.
        QTest::newRow("stop below start") << k_signal_setting_file << "/Signal-Setting" << "/SignalEndFreq" << "0" << 15 << 1.0;
        // With the stored start at 1, a stop of 1.5 leaves 0.5 MHz and is refused; the next row's
        // stop of 2 leaves exactly 1 MHz and is kept.
        QTest::newRow("span under 1 MHz") << k_signal_setting_file << "/Signal-Setting" << "/SignalEndFreq" << "1.5" << 16 << 6000.0;
        QTest::newRow("narrowest sweep kept") << k_signal_setting_file << "/Signal-Setting" << "/SignalEndFreq" << "2" << 16 << 2.0;
        QTest::newRow("grid 2 kept") << k_spectrum_setting_file << "/Spectrum-Setting" << "/nGridTypeIdx" << "2" << 12 << 2.0;
        // A spectrum sweep the frequency entries cannot make is put back whole.
        QTest::newRow("spectrum start above stop") << k_spectrum_setting_file << "/Spectrum-Setting" << "/StartFreq" << "2000" << 17 << 500.0;
        QTest::newRow("spectrum stop past the band") << k_spectrum_setting_file << "/Spectrum-Setting" << "/StopFreq" << "6000" << 18 << 1500.0;
        QTest::newRow("spectrum zero span") << k_spectrum_setting_file << "/Spectrum-Setting" << "/SpanFrq" << "0" << 20 << 500.0;
        QTest::newRow("spectrum RBW 0") << k_spectrum_setting_file << "/Spectrum-Setting" << "/RBW" << "0" << 19 << 300.0;
        QTest::newRow("spectrum start at the band edge kept") << k_spectrum_setting_file << "/Spectrum-Setting" << "/StartFreq" << "300" << 17 << 300.0;
        // A bandwidth between list entries is read as the nearest entry; one beyond the
        // lists' ends puts the sweep back.
        QTest::newRow("spectrum RBW 50 reads as 30") << k_spectrum_setting_file << "/Spectrum-Setting" << "/RBW" << "50" << 19 << 30.0;
        QTest::newRow("spectrum RBW 170 reads as 100") << k_spectrum_setting_file << "/Spectrum-Setting" << "/RBW" << "170" << 19 << 100.0;
        QTest::newRow("spectrum RBW 1 kept") << k_spectrum_setting_file << "/Spectrum-Setting" << "/RBW" << "1" << 19 << 1.0;
        // The list starts at 1, so 0.9 has no entry below it and is not pulled up to 1: it counts
        // as damage and gives the default 300. The VBW list starts lower, at 0.3, and 0.2 is
        // treated the same way.
        QTest::newRow("spectrum RBW below the list") << k_spectrum_setting_file << "/Spectrum-Setting" << "/RBW" << "0.9" << 19 << 300.0;
        QTest::newRow("spectrum VBW 0.5 reads as 0.3") << k_spectrum_setting_file << "/Spectrum-Setting" << "/VBW" << "0.5" << 21 << 0.3;
        QTest::newRow("spectrum VBW 0.3 kept") << k_spectrum_setting_file << "/Spectrum-Setting" << "/VBW" << "0.3" << 21 << 0.3;
        QTest::newRow("spectrum VBW below the list") << k_spectrum_setting_file << "/Spectrum-Setting" << "/VBW" << "0.2" << 21 << 300.0;
    }
    void out_of_range_values_take_defaults()
    {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(double, expected);
        // A complete, valid file first, then the one bad value.
        save_system_setting_all();
        // Set before the defaults routine, which leaves the device type as it finds it:
        // power_meter_device_type_is_not_read_back sets 1 in the same order and finds 1 in the
        // file.
        g_pm_setting.dev_type_idx = 0;
        load_default_tpm_para();
        save_tpm_dev_setting();
        load_default_spectrum_para();
        save_spectrum_setting();
        // Merges the one value into the complete file. The other keys stay valid, so whatever the
        // load resets is due to this value.
        write_with_qsettings(file, group, {{key, text}});

        // All six records are loaded whichever file the row touched, because actual[] below is
        // built from all of them.
        load_system_setting();
        load_signal_setting();
        load_devtest_setting();
        load_tpm_dev_setting();
        load_spectrum_setting();
        load_cable_setting();
        // Built after the loads, since it copies the values. Integers become double, so one
        // expected column serves all fields; indexes and byte values are exact in a double.
        const double actual[] = {double(g_signal_setting.points_index),
                                 double(g_system_setting.language_index),
                                 double(g_system_setting.display_mode_index),
                                 double(g_devtest_setting.window_index),
                                 double(g_devtest_setting.cal_kit_type),
                                 double(g_pm_setting.frq_idx),
                                 double(g_pm_setting.plot_interval),
                                 g_devtest_setting.end_distance,
                                 double(g_devtest_setting.measure_scale_type[0]),
                                 double(g_system_setting.fan_mode_index),
                                 double(g_system_setting.eth_mask[0]),
                                 double(g_spectrum_setting.detector_type_idx),
                                 double(g_spectrum_setting.grid_type_idx),
                                 double(g_system_setting.power_mode_index),
                                 g_cable_setting.cable_vf,
                                 g_signal_setting.start_freq,
                                 g_signal_setting.stop_freq,
                                 g_spectrum_setting.start_freq,
                                 g_spectrum_setting.stop_freq,
                                 g_spectrum_setting.rbw,
                                 g_spectrum_setting.span_freq,
                                 g_spectrum_setting.vbw,
                                 g_devtest_setting.start_distance};
        QCOMPARE(actual[field], expected);
        // Holds for every row: whatever the files contain, the number of points in force must fit
        // into k_raw_points.
        QVERIFY(current_points() <= k_raw_points);
    }

    void hand_added_key_is_kept_and_ignored()
    {
        save_signal_setting();
        // The added key has a name close to the real one and the value 4, which as a points index
        // would be refused. Index 1 after the load shows that the loader takes the real key.
        write_with_qsettings(k_signal_setting_file, "/Signal-Setting",
                             {{"/SignalResolutionIndex", "4"}, {"/SignalResolutionPnts", "1"}});
        QVERIFY(load_signal_setting());
        QCOMPARE(g_signal_setting.points_index, 1);
        // Changed before the save, so the file is truly rewritten: the real key goes from 1 to 0
        // while the added key keeps its 4. Compare NoSuchKey in
        // a_save_keeps_only_the_files_own_keys, which a save drops.
        g_signal_setting.points_index = 0;
        QVERIFY(save_signal_setting());
        QCOMPARE(stored_text(k_signal_setting_file, "Signal-Setting/SignalResolutionIndex"), QString("4"));
        QCOMPARE(stored_text(k_signal_setting_file, "Signal-Setting/SignalResolutionPnts"), QString("0"));
    }

    void save_all_writes_only_its_four_files()
    {
        // The five files that the common save must leave alone are made first, so that there is
        // something it could wrongly touch.
        QVERIFY(save_user_info_setting());
        QVERIFY(save_gain_table());
        QVERIFY(save_keyword_setting("a", "b", "c"));
        load_default_spectrum_para();
        QVERIFY(save_spectrum_setting());
        QVERIFY(save_tpm_dev_setting());
        const QStringList others = {k_user_info_file, k_gain_setting_file, k_keyword_setting_file,
                                    k_spectrum_setting_file, k_tpm_setting_file};
        QMap<QString, QDateTime> stamps;
        for (const QString& f : others) {
            // Dated back, so that a rewrite shows as a changed time even when it happens within
            // the resolution of the file clock.
            QVERIFY(date_back(path_of(f)));
            stamps[f] = QFileInfo(path_of(f)).lastModified();
        }
        QVERIFY(save_system_setting_all());
        for (const QString& f : others)
            QCOMPARE(QFileInfo(path_of(f)).lastModified(), stamps[f]);
        for (const QString& f : {k_system_setting_file, k_signal_setting_file, k_cable_setting_file,
                                 k_devtest_setting_file})
            QVERIFY(QFileInfo::exists(path_of(f)));
        // Whole-file writes leave nothing else behind.
        const QStringList entries = QDir(g_data_dir).entryList(QDir::Files | QDir::Hidden);
        // Five files made above and four by the common save. Hidden files are listed too, so a
        // temporary file left by a whole-file write would make the count ten or more.
        QCOMPARE(entries.size(), 9);
    }

    void rapid_saves_of_equal_length_read_back_fresh()
    {
        for (int i = 1; i <= 9; ++i) {
            // The values 0.1 to 0.9 have texts of equal length and the saves follow each other at
            // once, so neither size nor time of the file need differ between rounds. A reader that
            // caches by those two would give back the value of the round before.
            g_cable_setting.cable_vf = i / 10.0;
            QVERIFY(save_cable_setting());
            // Cleared between save and load, so a load that changes nothing cannot pass.
            g_cable_setting.cable_vf = 0.0;
            QVERIFY(load_cable_setting());
            QCOMPARE(g_cable_setting.cable_vf, i / 10.0);
        }
    }

    void failed_write_is_reported()
    {
        // With the data folder gone a save has nowhere to write. It must report that, and it must
        // not create the folder itself.
        QVERIFY(QDir(g_data_dir).removeRecursively());
        QVERIFY(!save_system_setting());
        QVERIFY(!save_system_setting_all());
        QVERIFY(!QFileInfo::exists(path_of(k_system_setting_file)));
        // A directory in the place of the file is left alone.
        QVERIFY(QDir().mkpath(path_of(k_gain_setting_file)));
        // A directory cannot be replaced by a file. The save has to fail and leave it, although
        // the folder around it can be written to.
        QVERIFY(!save_gain_table());
        QVERIFY(QFileInfo(path_of(k_gain_setting_file)).isDir());
    }

    void gain_and_keywords_missing_files_are_created()
    {
        // The nominal gains are the defaults, so the table is zeroed first; otherwise a load that
        // did nothing would pass.
        for (double& g : g_gain_table)
            g = 0.0;
        // False means that no file was read, not that the table is unusable: the nominal values
        // are in force and the file has been created, as the next lines check.
        QVERIFY(!load_gain_table());
        const double nominal[6] = {3, 6, -10, 12, -32, 24};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(g_gain_table[k], nominal[k]);
        QCOMPARE(stored_text(k_gain_setting_file, "gain-Setting/-32dB"), QString("-32"));
        // A measured gain that differs from the nominal -10. It shows that the second load takes
        // the file's value and not the nominal one.
        g_gain_table[2] = -9.87;
        QVERIFY(save_gain_table());
        QVERIFY(load_gain_table());
        QCOMPARE(g_gain_table[2], -9.87);

        QString k0, k1, k2;
        QVERIFY(!load_keyword_setting(&k0, &k1, &k2));
        // Joined so that one comparison covers the three keywords, "*" for each.
        QCOMPARE(k0 + k1 + k2, QString("***"));
        QVERIFY(QFileInfo::exists(path_of(k_keyword_setting_file)));
        QVERIFY(save_keyword_setting("cal*", "", "2024"));
        QVERIFY(load_keyword_setting(&k0, &k1, &k2));
        QCOMPARE(k0, QString("cal*"));
        QCOMPARE(k1, QString("*")); // the keyboard gives no empty keyword: none
        QCOMPARE(k2, QString("2024"));
    }

    void spectrum_file_keeps_list_indexes_at_one()
    {
        // As with the other loaders, false stands for a missing file; the defaults are in force
        // and have been written.
        QVERIFY(!load_spectrum_setting());
        QVERIFY(QFileInfo::exists(path_of(k_spectrum_setting_file)));
        QCOMPARE(g_spectrum_setting.span_freq, 500.0);
        g_spectrum_setting.rbw = 30.0;
        // The indexes 4 and 3 do not survive: after the load both are 1, while the bandwidth 30
        // comes back as itself. The bandwidth in force must therefore be taken from rbw and not
        // from rbw_idx.
        g_spectrum_setting.vbw_idx = 4;
        g_spectrum_setting.rbw_idx = 3;
        g_spectrum_setting.ebw_xdb = -6.5;
        g_spectrum_setting.trace_type_idx = 5;
        g_spectrum_setting.average_enable = 1;
        // The save does not check ranges: this value reaches the file as 1.5e+06, and the limit is
        // applied when it is loaded.
        g_spectrum_setting.scan_time = 1500000.0;
        QVERIFY(save_spectrum_setting());
        QCOMPARE(stored_text(k_spectrum_setting_file, "Spectrum-Setting/ScanTime"), QString("1.5e+06"));
        QVERIFY(load_spectrum_setting());
        // Beyond the sweep time entry's 200 ms: read back as the default.
        QCOMPARE(g_spectrum_setting.scan_time, 100.0);
        QCOMPARE(g_spectrum_setting.rbw, 30.0);
        QCOMPARE(g_spectrum_setting.vbw_idx, 1);
        QCOMPARE(g_spectrum_setting.rbw_idx, 1);
        QCOMPARE(g_spectrum_setting.ebw_xdb, -6.5);
        QCOMPARE(g_spectrum_setting.trace_type_idx, 5);
        QCOMPARE(int(g_spectrum_setting.average_enable), 1);
    }

    void power_meter_device_type_is_not_read_back_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("tpm stays") << 0 << 0;
        QTest::newRow("dpm stays") << 1 << 1;
        QTest::newRow("unknown becomes tpm") << 7 << 0;
    }
    void power_meter_device_type_is_not_read_back()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        // The file is saved with type 1 whatever the row says. The type is then set to the row's
        // value before the load, so a type of 0 that stays 0 proves that the stored 1 is ignored.
        // An unknown 7 becomes 0 rather than the stored 1.
        g_pm_setting.dev_type_idx = 1;
        load_default_tpm_para();
        // A limit in one of the records, set to check that array entries are stored one by one: it
        // comes back as 12.5 while plot_lmt_max of the same record keeps its default 9999.
        g_pm_setting.records[9].val_lmt_max = 12.5;
        g_pm_setting.plot_total_seconds = 60;
        g_pm_setting.ccdf_th_enable = 0;
        QVERIFY(save_tpm_dev_setting());
        QCOMPARE(stored_text(k_tpm_setting_file, "Tpm-Dev-Setting/bDevTypeIdx"), QString("1"));
        g_pm_setting.dev_type_idx = before;
        QVERIFY(load_tpm_dev_setting());
        QCOMPARE(g_pm_setting.dev_type_idx, after);
        QCOMPARE(g_pm_setting.records[9].val_lmt_max, 12.5);
        QCOMPARE(g_pm_setting.records[9].plot_lmt_max, 9999.0);
        QCOMPARE(g_pm_setting.plot_total_seconds, 60);
        QCOMPARE(int(g_pm_setting.ccdf_th_enable), 0);
    }

    void read_as_the_settings_class_reads_data()
    {
        // There is no column for the expected text: the settings class reads the same bytes in the
        // test, and what it returns is the expectation. A row needs just the bytes, the group, the
        // keys to ask for and, where the file is not read in the default way, a codec.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("codec");
        const QStringList k{"/k"};
        const QStringList kj{"/k", "/j"};
        QTest::newRow("plain") << QByteArray("[S]\nk=1\n") << "/S" << k << QByteArray();
        QTest::newRow("blanks around") << QByteArray("[S]\n  k \t=  a b \t\n") << "/S" << k << QByteArray();
        QTest::newRow("quoted") << QByteArray("[S]\nk=\"  a, b  \"  \n") << "/S" << k << QByteArray();
        QTest::newRow("list") << QByteArray("[S]\nk = \"a\" , b \\t ,c\t\n") << "/S" << k << QByteArray();
        QTest::newRow("list, doubled @") << QByteArray("[S]\nk=@@a,b\n") << "/S" << k << QByteArray();
        QTest::newRow("list, typed item") << QByteArray("[S]\nk=a,@abc\n") << "/S" << k << QByteArray();
        QTest::newRow("doubled @") << QByteArray("[S]\nk=@@Variant(x)\nj=@admin\n") << "/S" << kj << QByteArray();
        // Hex and octal escapes name characters by number, so \x41 and \101 are both "A". The row
        // mixes them with a tab, an unknown escape, an escaped backslash and an escaped quote.
        QTest::newRow("escapes") << QByteArray("[S]\nk=a\\tb\\x41\\101\\q\\\\z\\\"\n") << "/S" << k << QByteArray();
        QTest::newRow("hex at the end") << QByteArray("[S]\nk=ab\\x4\nj=\\x\n") << "/S" << kj << QByteArray();
        QTest::newRow("wide hex") << QByteArray("[S]\nk=\\x5317\\x4eac, \\x6d4b\n") << "/S" << k << QByteArray();
        QTest::newRow("escaped blank kept") << QByteArray("[S]\nk=a\\x20  \nj=b\\t \n") << "/S" << kj << QByteArray();
        QTest::newRow("continued line") << QByteArray("[S]\nk=a\\\n  b\nj=2\n") << "/S" << kj << QByteArray();
        QTest::newRow("CRLF") << QByteArray("[S]\r\nk=1\r\nj=2\r\n") << "/S" << kj << QByteArray();
        QTest::newRow("comments") << QByteArray("; c\n[S]\nk=1 ;note\n;j=2\n") << "/S" << kj << QByteArray();
        // In names "%20" is a blank, "%U4E2D" a character given by four hex digits and a backslash
        // a level of the group, so a\b is asked for as "/a/b". "%zz" is no valid escape and has to
        // be found as it stands.
        QTest::newRow("escaped keys") << QByteArray("[S%20T]\na\\b=1\n%U4E2D=2\n%zz=3\n") << "/S T"
                                      << QStringList{"/a/b", QString::fromUtf8("/中"), "/%zz"} << QByteArray();
        QTest::newRow("repeated keys and sections") << QByteArray("[S]\nk=1\n[T]\nk=2\n[S]\nk=3\nj=4\nj=5\n")
                                                    << "/S" << kj << QByteArray();
        // Keys before the first section and those under [General] belong to no group, so they are
        // asked for as "/k" and "/j". A group that is really called General is written [%General].
        QTest::newRow("general section") << QByteArray("k=0\n[General]\nj=1\n[%General]\nk=2\n") << ""
                                         << QStringList{"/k", "/j", "/General/k"} << QByteArray();
        // The same two value bytes appear in three rows. With the mark the file is UTF-8 and they
        // are one character, without it they are two Latin-1 characters, and in the third row the
        // named codec makes them one again.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nk=\xC3\xA9\n") << "/S" << k << QByteArray();
        QTest::newRow("Latin-1 bytes") << QByteArray("[S]\nk=\xC3\xA9\n") << "/S" << k << QByteArray();
        QTest::newRow("UTF-8 named") << QByteArray("[S]\nk=\xC3\xA9, \xE4\xB8\xAD\n") << "/S" << k << QByteArray("UTF8");
        QTest::newRow("no closing bracket") << QByteArray("[S\nk=1\n") << "/S" << k << QByteArray();
        QTest::newRow("empty and no value") << QByteArray("[S]\nk=\nj\n") << "/S" << kj << QByteArray();
        QTest::newRow("quotes over a line end") << QByteArray("[S]\nk=\"a\nb\"\nj=2\n") << "/S" << kj << QByteArray();
        QTest::newRow("backslash at the end") << QByteArray("[S]\nj=1\nk=abc \\") << "/S" << kj << QByteArray();
        QTest::newRow("key with blanks") << QByteArray("[S]\nmy key = v\n") << "/S" << QStringList{"/my key"} << QByteArray();
        QTest::newRow("case counts") << QByteArray("[S]\nK=1\n") << "/S" << QStringList{"/k", "/K"} << QByteArray();
        // Both sections lead to the same key, A/B/C, once through the section name and once
        // through the key. The row checks which of the two values wins.
        QTest::newRow("section names in order") << QByteArray("[A/B]\nC=2\n[A]\nB\\C=1\n") << "/A"
                                                << QStringList{"/B/C"} << QByteArray();
    }
    void read_as_the_settings_class_reads()
    {
        // The store reads in memory; the settings class itself is the reference.
        QFETCH(QByteArray, text);
        QFETCH(QString, group);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, codec);
        // A file of its own: the settings class would take a file rewritten with the
        // same length as the last row's from its cache.
        const QString path = settings_class::fresh_path();
        // Written as raw bytes and closed before either reader opens it, so both see the row's
        // exact content and no unflushed part.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        QStringList expected;
        {
            const auto s = settings_class::read(path, codec.isEmpty() ? nullptr : codec.constData());
            for (const QString& key : keys) {
                const QVariant v = s->value(group + key);
                // An unquoted comma makes the settings class return a list, whose toString() would
                // be empty. The store returns a single text, so the items are joined with commas
                // to match it.
                expected << (v.type() == QVariant::StringList ? v.toStringList().join(',') : v.toString());
            }
        }
        QStringList texts;
        QVERIFY(read_ini_entries(path, group, keys, &texts, nullptr, codec.isEmpty() ? nullptr : codec.constData()));
        QCOMPARE(texts, expected);
    }

    void written_as_the_settings_class_writes_data()
    {
        QTest::addColumn<QByteArray>("original"); // null: no file yet
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("same_bytes");
        const QStringList ks{"/k"};
        const QStringList one{"1"};
        // Fifteen keys with fifteen texts that need care: outer blanks, commas, quotes, a trailing
        // backslash, a leading "@", control characters and a character beyond 16 bits. The texts
        // with "\x01" and "\x7f" are followed by characters that are hex digits themselves;
        // written plainly behind a hex escape they would be read as part of it.
        QTest::newRow("awkward values")
            << QByteArray() << "/user_info-Setting"
            << QStringList{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j", "/k", "/l", "/m", "/n", "/o"}
            << QStringList{"  two blanks  ", "a, b", "say \"hi\"", "C:\\dir\\", QString::fromUtf8("北京 é ж"), "",
                           "@admin", "@@twice", "a;b=c", "tab\there\nnew line\r", QString("\x01") + "9f",
                           QString::fromUtf8("\xF0\x9F\x98\x80 x"), QString("del\x7f") + "a", " ", "1.5e+06"}
            << true;
        // The order in the file is part of the byte comparison, so the keys include upper and
        // lower case, a nested one and ones that need a percent escape.
        QTest::newRow("awkward keys")
            << QByteArray() << "/S T"
            << QStringList{"/my key", "/a/b", "/%x", QString::fromUtf8("/中"), "/x.y-z_1", "/B", "/a", "/é"}
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << true;
        QTest::newRow("no group") << QByteArray() << "" << QStringList{"/top", "/Sub/k"} << QStringList{"t", "s"}
                                  << true;
        QTest::newRow("group named General") << QByteArray("x=0\n") << "/General" << ks << one << true;
        // The save touches one group. Other groups, an old key and values written in other forms
        // have to come out as the settings class writes them, not as they stood in the original
        // text.
        QTest::newRow("the rest of the file kept")
            << QByteArray("[Z]\nb=1\n[S]\nold=x\nk=1\n; note\n[A]\nq=\"a, b\"\nlist=a, b\n") << "/S"
            << QStringList{"/k", "/new"} << QStringList{"2", "3"} << true;
        // The values are spelled in ways the settings class does not write itself: blanks around
        // "=", needless escapes, a continued line, CRLF. The byte comparison asks that each is
        // parsed and written anew in the class's own spelling.
        QTest::newRow("hand-edited values")
            << QByteArray("[S]\r\nk = \"  a \" \r\nj=@@x\r\nm=@abc\r\ne=\\x41\\101\\q\r\nc=a\\\r\n b\r\n"
                          "l=1,@@y, z ;note\r\nt=\\t\r\nw=\\x5317\\x4eac\r\nu=\xC3\xA9\r\n")
            << "/S" << QStringList{"/n"} << one << true;
        QTest::newRow("repeated keys and sections")
            << QByteArray("[S]\nk=1\n[T]\nk=2\n[S]\nk=3\nj=4\nj=5\n") << "/T" << ks << QStringList{"9"} << true;
        QTest::newRow("general sections")
            << QByteArray("top=0\n[General]\nj=1\n[%General]\nk=2\na\\b=3\n") << "/S" << ks << one << true;
        QTest::newRow("case and order") << QByteArray("[S]\nK=1\nb=2\n") << "/S" << QStringList{"/k", "/B", "/_"}
                                        << QStringList{"3", "4", "5"} << true;
        QTest::newRow("escaped names") << QByteArray("[S%20T]\na\\b=1\n%U4E2D=2\n%41=3\n") << "/S T" << ks << one
                                       << true;
        QTest::newRow("nested group") << QByteArray("[A]\nB\\C=1\n") << "/A/B" << QStringList{"/C", "/D"}
                                      << QStringList{"2", "3"} << true;
        QTest::newRow("no closing bracket") << QByteArray("[S\nk=1\n") << "/S" << ks << QStringList{"2"} << true;
        // The settings class takes the file as UTF-8 and writes its bytes so, without
        // the mark, which it then reads back as Latin-1; the store escapes them.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nu=\xC3\xA9\n") << "/S" << ks << one
                                         << false;
    }
    void written_as_the_settings_class_writes()
    {
        // The text is built in memory. The reference is the settings class writing the
        // same values over the same file, byte for byte; and whatever the class read
        // from the file before, it reads from the new one, with the values set.
        QFETCH(QByteArray, original);
        QFETCH(QString, group);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, texts);
        QFETCH(bool, same_bytes);
        const QString ours = settings_class::fresh_path();
        const QString reference = settings_class::fresh_path();
        // Null and empty differ here: a null original means that neither file exists yet, so both
        // writers have to create theirs.
        if (!original.isNull()) {
            for (const QString& path : {ours, reference}) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(original);
            }
        }
        // What the class reads from the file before the write. The new values are laid over it
        // further down, so a key that the save loses, changes or adds shows as a difference
        // between the two maps.
        QMap<QString, QVariant> expected;
        {
            const auto before = settings_class::read(ours);
            for (const QString& key : before->allKeys())
                expected.insert(key, before->value(key));
        }
        QVector<ini_entry> entries;
        QList<QPair<QString, QVariant>> values;
        // The same values in the two shapes the writers take: the store gets the group apart and
        // short keys, the settings class gets full keys.
        for (int i = 0; i < keys.size(); ++i) {
            entries.push_back({keys[i], texts[i]});
            values << qMakePair(group + keys[i], QVariant(texts[i]));
        }
        QVERIFY(write_ini_entries(ours, group, entries));
        QVERIFY(settings_class::write(reference, values));
        if (same_bytes)
            QCOMPARE(file_bytes(ours), file_bytes(reference));

        QMap<QString, QVariant> written;
        {
            const auto after = settings_class::read(ours);
            for (const QString& key : after->allKeys())
                written.insert(key, after->value(key));
            // The new values replace or join the old ones, so a key the file already had counts
            // once, with its new text.
            for (const auto& v : values)
                expected.insert(v.first.mid(1), v.second); // the key without its leading "/"
        }
        QCOMPARE(written, expected);
        // Last, the store's own reader has to return the texts unchanged, which covers the rows
        // where the bytes may differ from the reference.
        QStringList read;
        QVERIFY(read_ini_entries(ours, group, keys, &read));
        QCOMPARE(read, texts);
    }

    void settings_are_saved_without_the_temporary_folder()
    {
        // On the instrument the temporary folder is a small RAM disk: full or not, the
        // settings directory is all a save needs.
        save_system_setting_all();
        g_system_setting.display_mode_index = 3;
        g_signal_setting.points_index = 1;
        g_cable_setting.cable_name = QStringLiteral("RG-58, 50 ohm");
        // Declared outside the block, so the result can be checked after TMPDIR has been put back.
        bool saved = false;
        {
            temporary_folder_refused no_tmp;
            QVERIFY(no_tmp.active());
            // The chain stops at the first save that fails, so one false covers all of them. The
            // block keeps the refusal to the saves; the loads below run with the normal temporary
            // folder.
            saved = save_system_setting_all() && save_user_info_setting() && save_gain_table()
                && save_keyword_setting("a", "b", "c");
        }
        QVERIFY(saved);
        load_default_system_para();
        QVERIFY(load_system_setting() && load_signal_setting() && load_cable_setting());
        QCOMPARE(g_system_setting.display_mode_index, 3);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(g_cable_setting.cable_name, QStringLiteral("RG-58, 50 ohm"));
    }

    void settings_are_read_with_no_room_to_write()
    {
        // Reading needs no write: whole files on a full disk are read as they are.
        g_system_setting.language_index = 2;
        g_signal_setting.points_index = 1;
        g_signal_setting.stop_freq = 3000.0;
        QVERIFY(save_system_setting());
        QVERIFY(save_signal_setting());
        // Done before the limit below, so the values checked at the end must come from the files.
        load_default_system_para();
        // In force until the test function returns. With a limit of 0 bytes no file can take data,
        // so a loader that writes while it reads, such as a lock or a copy, would fail here.
        file_size_limit::scope full{0};
        QVERIFY(full.active());
        QVERIFY(load_system_setting());
        QVERIFY(load_signal_setting());
        QCOMPARE(g_system_setting.language_index, 2);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(g_signal_setting.stop_freq, 3000.0);
    }

    void file_written_by_the_instrument_is_read()
    {
        // Written by the settings class itself, as the instrument's files are.
        write_with_qsettings(k_user_info_file, "/user_info-Setting",
                             {{"/Company", QString::fromUtf8("北京, 测试")}, {"/Operator", "@admin"},
                              {"/Provider", " padded "}, {"/Location", "a\\b"},
                              {"/CableType", "x"}, {"/CableSN", "y"}});
        QVERIFY(load_user_info_setting());
        QCOMPARE(g_user_info.company, QString::fromUtf8("北京, 测试"));
        QCOMPARE(g_user_info.operator_, QString("@admin"));
        QCOMPARE(g_user_info.provider, QString(" padded "));
        QCOMPARE(g_user_info.location, QString("a\\b"));
        // And what the store writes, the settings class reads the same way.
        QVERIFY(save_user_info_setting());
        QCOMPARE(stored_text(k_user_info_file, "user_info-Setting/Company"), QString::fromUtf8("北京, 测试"));
        QCOMPARE(stored_text(k_user_info_file, "user_info-Setting/Operator"), QString("@admin"));
    }

    void encoded_values_are_screened_out_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("screened");
        // Texts that come close to the encoded form but are not: a doubled "@", "@admin" without
        // brackets, an "@" inside a word and an "@" form in a comment line. Screening must return
        // them untouched.
        const QByteArray plain("[S]\nA=1\nB=@@Variant(x)\nC=\"a, b\"\nD=@admin\nE=a@b(c)\n; @Variant(1)\n");
        QTest::newRow("plain texts stay byte for byte") << plain << plain;
        QTest::newRow("variant") << QByteArray("[S]\nA=@Variant(\\0\\0\\0\\x7f)\nB=2\n")
                                 << QByteArray("[S]\nA=@Invalid()\nB=2\n");
        // The value goes together with its quotes and the blank before them, while the CRLF and
        // the blank before "=" stay. Other lines are not rewritten.
        QTest::newRow("quoted, CRLF") << QByteArray("[S]\r\nA = \"@Rect(1 2 3 4)\"\r\nB=2\r\n")
                                      << QByteArray("[S]\r\nA =@Invalid()\r\nB=2\r\n");
        // One encoded item is enough to replace the whole list; the plain "1" before it is not
        // kept.
        QTest::newRow("item of a list") << QByteArray("A=1, @Size(1 2)\n") << QByteArray("A=@Invalid()\n");
        // Both escapes stand for "@", in hex and in octal, so the screening has to look at the
        // unescaped value and not just at the raw bytes.
        QTest::newRow("escaped @") << QByteArray("A=\\x40Point(1 2)\nB=\\100ByteArray(x)\n")
                                   << QByteArray("A=@Invalid()\nB=@Invalid()\n");
        QTest::newRow("comment after the value") << QByteArray("A=@Size(1 2) ;note\n")
                                                 << QByteArray("A=@Invalid();note\n");
        // The value runs over the line end, so its second line goes with it. Left behind, it would
        // be read as a line of its own.
        QTest::newRow("continued line") << QByteArray("A=@Variant(\\\n  x)\nB=2\n")
                                        << QByteArray("A=@Invalid()\nB=2\n");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nA=@Point(1 2)\n")
                                         << QByteArray("\xEF\xBB\xBF[S]\nA=@Invalid()\n");
        QTest::newRow("huge polygon") << QByteArray("[S]\nA=" + huge_polygon_ini_value() + "\n")
                                      << QByteArray("[S]\nA=@Invalid()\n");
    }
    void encoded_values_are_screened_out()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, screened);
        QCOMPARE(screen_ini_text(raw), screened);
    }

    void damaged_values_take_defaults_and_the_rest_is_kept_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("polygon of 555 M points") << huge_polygon_ini_value();
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)");
        // Language 2 is valid as plain text, but in encoded form it is not accepted and the
        // default is expected.
        QTest::newRow("number in encoded form") << variant_ini_value(2);
    }
    void damaged_values_take_defaults_and_the_rest_is_kept()
    {
        QFETCH(QByteArray, language);
        // The settings class would decode these values: the file must not reach it as is.
        QFile f(path_of(k_system_setting_file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A second encoded value sits in a group that the loader does not ask for. It must not
        // disturb the load, and the save further down must get past it as well.
        f.write("[System-Setting]\nLanguageIndex=" + language + "\nUnitIndex=1\nBackLightIndex=2\n"
                "[Other]\nx=" + huge_polygon_ini_value() + "\n");
        f.close();
        const system_setting defaults = system_setting_defaults();
        QVERIFY(load_system_setting());
        QCOMPARE(g_system_setting.language_index, defaults.language_index);
        QCOMPARE(g_system_setting.unit_index, 1);
        QCOMPARE(g_system_setting.backlight_index, 2);
        // Saving over such a file writes plain values (the whole file is parsed then).
        QVERIFY(save_system_setting());
        const QByteArray saved = file_bytes(path_of(k_system_setting_file));
        QVERIFY2(!saved.contains("@Variant") && !saved.contains("@Rect"), saved.constData());
        QCOMPARE(stored_text(k_system_setting_file, "System-Setting/LanguageIndex"),
                 QString::number(defaults.language_index));
        QCOMPARE(stored_text(k_system_setting_file, "System-Setting/UnitIndex"), QStringLiteral("1"));

        // Every record has its own defaults: a text field, a keyword.
        QFile u(path_of(k_user_info_file));
        QVERIFY(u.open(QIODevice::WriteOnly));
        u.write("[user_info-Setting]\nCompany=" + language + "\nOperator=me\n");
        u.close();
        QVERIFY(load_user_info_setting());
        QCOMPARE(g_user_info.company, user_info_defaults().company);
        QCOMPARE(g_user_info.operator_, QStringLiteral("me"));
        QFile k(path_of(k_keyword_setting_file));
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write("[keyword-Setting]\nkeyword0=" + language + "\nkeyword1=abc\n");
        k.close();
        QString k0, k1;
        // A null pointer is allowed for a keyword the caller does not want.
        QVERIFY(load_keyword_setting(&k0, &k1, nullptr));
        QCOMPARE(k0, QStringLiteral("*"));
        QCOMPARE(k1, QStringLiteral("abc"));
    }

    // Junk (binary bytes, keys of no record, a group of another program) is dropped at
    // the first save of every settings file; the file's own keys stay, also those the
    // save did not write (the board clock is saved alone).
    void a_save_keeps_only_the_files_own_keys_data() { add_settings_file_rows(); }
    void a_save_keeps_only_the_files_own_keys()
    {
        QFETCH(int, index);
        const settings_file_case& c = settings_file_cases()[size_t(index)];
        QVERIFY(c.save());
        QByteArray bytes = file_bytes(path_of(c.file));
        // Builds the key in the form stored_text takes, without the leading "/": "/System-Setting"
        // and "/UnitIndex" give "System-Setting/UnitIndex".
        const QString own = QString::fromLatin1(c.group).mid(1) + QLatin1String(c.own_key);
        const QString before = stored_text(c.file, own);
        QVERIFY(!before.isEmpty());
        // The junk comes as a foreign group, as a second section of the file's own group with an
        // unknown key of 200000 bytes, and as a line of control and non-ASCII bytes. The second
        // section matters: dropping foreign groups alone would leave NoSuchKey in place.
        bytes += "\n[Foreign]\nJunkKey=1\n\n[" + QByteArray(c.group).mid(1) + "]\nNoSuchKey=" +
                 QByteArray(200000, 'z') + "\n\x01\x02\xff\xfe=\x80\x81\n";
        QFile f(path_of(c.file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(c.save());
        const QByteArray after = file_bytes(path_of(c.file));
        // The bound lies far below the 200000 junk bytes and leaves ample room for a file of the
        // record's own keys.
        QVERIFY2(after.size() < 20000, QByteArray::number(after.size()).constData());
        QVERIFY(!after.contains("Foreign"));
        QVERIFY(!after.contains("JunkKey"));
        QVERIFY(!after.contains("NoSuchKey"));
        QVERIFY(!after.contains('\x01'));
        QCOMPARE(stored_text(c.file, own), before);
    }

    void the_clock_saved_alone_drops_junk_and_keeps_the_system_keys()
    {
        g_system_setting.unit_index = 1;
        QVERIFY(save_system_setting());
        write_with_qsettings(k_system_setting_file, "/Other", {{"/Junk", "1"}});
        QFile f(path_of(k_system_setting_file));
        // Appended as raw text, so the file now has the section twice. Both parts belong to the
        // same group, and the unknown key has to be found in the second one.
        QVERIFY(f.open(QIODevice::Append));
        f.write("[System-Setting]\nUnknownKey=7\n");
        f.close();
        // Writes the clock key alone. UnitIndex survives because it is taken over from the file,
        // and the unknown key and the foreign group do not.
        QVERIFY(save_board_clock());
        QCOMPARE(stored_text(k_system_setting_file, "System-Setting/UnitIndex"), QString("1"));
        QCOMPARE(stored_text(k_system_setting_file, "System-Setting/UnknownKey"), QString());
        QCOMPARE(stored_text(k_system_setting_file, "Other/Junk"), QString());
        QVERIFY(!stored_text(k_system_setting_file, "System-Setting/ClockOffsetMs").isEmpty());

        // An oversized file is none: the clock is saved with the whole record.
        QFile big(path_of(k_system_setting_file));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte more than the limit, made by resizing without writing content. UnitIndex cannot
        // come from this file, so the "1" found afterwards comes from the record in memory.
        QVERIFY(big.resize(k_settings_file_max_bytes + 1));
        big.close();
        QVERIFY(save_board_clock());
        QCOMPARE(stored_text(k_system_setting_file, "System-Setting/UnitIndex"), QString("1"));
        QVERIFY(QFileInfo(path_of(k_system_setting_file)).size() < 20000);
    }

    // A file that cannot be read (a read error, a mode that keeps the user out) is not
    // replaced by a save of one or two of its keys: with the clock or the stored kit
    // alone, the next start would read every other setting of the file as its default.
    // The save is refused, the file stays byte for byte.
    void a_file_that_cannot_be_read_takes_no_partial_save_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("the clock, into the system settings") << 0;
        QTest::newRow("the stored kit, into the test/DTF settings") << 1;
    }
    void a_file_that_cannot_be_read_takes_no_partial_save()
    {
        QFETCH(int, which);
        // Values that differ from the defaults, so the files hold something that a partial save
        // could lose.
        g_system_setting.unit_index = 1;
        g_devtest_setting.end_distance = 12.5;
        QVERIFY(save_system_setting_all());
        const QString file = which == 0 ? k_system_setting_file : k_devtest_setting_file;
        const QByteArray before = file_bytes(path_of(file));
        QVERIFY(!before.isEmpty());
        {
            // The refusal lasts for this block. It has to end before file_bytes reads the file
            // again for the comparison.
            read_refused refused(path_of(file));
            QVERIFY2(refused.active(), "the file can still be read");
            const bool saved = which == 0 ? bool(save_board_clock())
                                          : bool(save_stored_calibration_kit({2, 12.0, 12.0}));
            QVERIFY(!saved);
        }
        QCOMPARE(file_bytes(path_of(file)), before);
    }

    // The spectrum's start, stop, centre and span are one sweep: one of them damaged
    // sends all four back to their defaults, whichever it is, while the other settings
    // of the file are kept.
    void one_damaged_spectrum_sweep_key_resets_the_other_three_data()
    {
        QTest::addColumn<QString>("key");
        // The row's name is the key without its "/", hence key + 1.
        for (const char* key : {"/StartFreq", "/StopFreq", "/CenterFrq", "/SpanFrq"})
            QTest::newRow(key + 1) << QString::fromLatin1(key);
    }
    void one_damaged_spectrum_sweep_key_resets_the_other_three()
    {
        QFETCH(QString, key);
        load_default_spectrum_para();
        const spectrum_setting defaults = g_spectrum_setting;
        // A sweep of its own, none of it at a default.
        const QList<QPair<QString, QString>> sweep = {{"/StartFreq", "1200"}, {"/StopFreq", "1800"},
                                                     {"/CenterFrq", "1500"}, {"/SpanFrq", "600"}};
        QList<QPair<QString, QString>> values;
        for (const auto& v : sweep)
            values << qMakePair(v.first, v.first == key ? QStringLiteral("abc") : v.second);
        // A valid value outside the sweep. It must come through, which shows that the reset does
        // not take in the whole record.
        values << qMakePair(QStringLiteral("/fAtten"), QStringLiteral("20"));
        write_with_qsettings(k_spectrum_setting_file, "/Spectrum-Setting", values);
        // Guards the test itself: if a default ever became equal to one of these values, the
        // comparisons below could pass without a reset.
        QVERIFY(defaults.start_freq != 1200.0 && defaults.stop_freq != 1800.0);
        QVERIFY(defaults.center_freq != 1500.0 && defaults.span_freq != 600.0 && defaults.atten != 20.0);
        load_spectrum_setting();
        QCOMPARE(g_spectrum_setting.start_freq, defaults.start_freq);
        QCOMPARE(g_spectrum_setting.stop_freq, defaults.stop_freq);
        QCOMPARE(g_spectrum_setting.center_freq, defaults.center_freq);
        QCOMPARE(g_spectrum_setting.span_freq, defaults.span_freq);
        QCOMPARE(g_spectrum_setting.atten, 20.0);
    }

    // A file far beyond any size a save writes is damage: the loader gives the defaults,
    // says so in the log and writes the file anew, small; it is never parsed.
    void an_oversized_file_is_damage_data() { add_settings_file_rows(); }
    void an_oversized_file_is_damage()
    {
        QFETCH(int, index);
        const settings_file_case& c = settings_file_cases()[size_t(index)];
        // What the loader writes when there is no file: the defaults.
        QVERIFY(!c.load());
        const QString own = QString::fromLatin1(c.group).mid(1) + QLatin1String(c.own_key);
        const QString default_text = stored_text(c.file, own);
        QVERIFY(!default_text.isEmpty());
        QVERIFY(default_text != QLatin1String("12"));
        // The file's own values, made different from the defaults, then a flood of keys.
        QByteArray bytes = "[" + QByteArray(c.group).mid(1) + "]\n" + QByteArray(c.own_key).mid(1) + "=12\n";
        const QByteArray junk_line = "JunkKey0000000=" + QByteArray(100, 'j') + "\n";
        // The loop below stops with the first line that passes the limit, so the content exceeds
        // it by at most one line of 116 bytes. Room for two lines beyond the limit spares a
        // reallocation.
        bytes.reserve(int(k_settings_file_max_bytes) + 2 * junk_line.size());
        for (int i = 0; bytes.size() <= k_settings_file_max_bytes; ++i)
            bytes += junk_line;
        QFile f(path_of(c.file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Has to be announced before the load that logs it. QtTest fails the test if the message
        // does not come, so this also checks that it is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not read: .* bytes, more than the 4194304 a file of its kind holds$")));
        // Empties the list of refused files, so the check at the end sees just what this load
        // adds. The function hands the notes out and clears them in one step.
        take_refused_files();
        QVERIFY(!c.load());
        const QByteArray after = file_bytes(path_of(c.file));
        QVERIFY2(after.size() < 20000, QByteArray::number(after.size()).constData());
        QVERIFY(!after.contains("JunkKey"));
        // The file held "12" for this key, so the default text shows that nothing was taken over
        // from the oversized file.
        QCOMPARE(stored_text(c.file, own), default_text);
        // Said on the screen at start, with the cause and the size.
        QCOMPARE(take_refused_files(),
                 QStringList{QStringLiteral("%1: It is too large: %2. Its defaults are in force and stored in its place")
                                 .arg(QFileInfo(path_of(c.file)).fileName(), file_size_text(bytes.size()))});
    }

    // A FIFO in a settings file's place is no settings file: neither the load nor a save
    // opens it (either would wait for a writer, at start or at the first save, for ever).
    // The load gives the defaults and writes the file anew, told once; a save replaces it.
    void a_settings_file_that_is_no_file_is_replaced_data() { add_settings_file_rows(); }
    void a_settings_file_that_is_no_file_is_replaced()
    {
        QFETCH(int, index);
        const settings_file_case& c = settings_file_cases()[size_t(index)];
        const QString path = path_of(c.file);
        // The exact log text, used as an escaped pattern below because a path contains characters
        // with a meaning in regular expressions.
        const QString logged = QFileInfo(path).filePath() + QStringLiteral(" not read: it is not a regular file");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        take_refused_files();
        // Refused by the load, and by the write of the defaults that replaces it.
        for (int refused = 0; refused < 2; ++refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged) + '$'));
        // Starts as true, so the false checked below shows that the load really ran and returned.
        bool loaded = true;
        // Opening a FIFO for reading blocks until somebody writes to it. The time limit turns such
        // a hang into a failed test instead of a run that does not end.
        QVERIFY(ends_within(20000, [&] { loaded = c.load(); }, {path}));
        QVERIFY(!loaded);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(take_refused_files(),
                 QStringList{QFileInfo(path).fileName() + QStringLiteral(": It is not a regular file. Its defaults are in force and stored in its place")});

        // The load has put a regular file here, and mkfifo fails on a name that exists, so the
        // file is removed first.
        QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // One message this time: just the save meets the FIFO, where the load above met it both
        // when reading and when writing its defaults.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged) + '$'));
        bool saved = false;
        QVERIFY(ends_within(20000, [&] { saved = c.save(); }, {path}));
        QVERIFY(saved);
        QVERIFY(QFileInfo(path).isFile());
        const QString own = QString::fromLatin1(c.group).mid(1) + QLatin1String(c.own_key);
        QVERIFY(!stored_text(c.file, own).isEmpty());
    }

    // What the next start reads is a question, not a load: asked over a file holding a
    // value that cannot be read, and between a load that refused a file and the write of
    // the defaults in its place, it notes nothing for the user, marks no file as not read
    // whole, and the refused file is still told once its defaults are stored.
    void asking_what_the_next_start_reads_changes_nothing()
    {
        QVERIFY(save_system_setting_all());
        QByteArray signal = file_bytes(path_of(k_signal_setting_file));
        const int at = signal.indexOf("SignalStartFreq=");
        QVERIFY(at >= 0);
        // The text goes in front of the stored digits, so the value 1 becomes "abc1", which is no
        // number. Key and line stay whole, and the file as such can still be read.
        signal.insert(at + int(qstrlen("SignalStartFreq=")), "abc");
        QFile f(path_of(k_signal_setting_file));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(signal) == signal.size());
        f.close();
        // A file of the cable record's keys under a name no other test refuses (each file
        // is told once in a run).
        const QString refused_file = QStringLiteral("/AskedCableSetting.ini");
        QVERIFY(::mkfifo(QFile::encodeName(path_of(refused_file)).constData(), 0600) == 0);
        // Both records of trouble are cleared, since the test claims that the question adds to
        // neither of them.
        settings_io::forget_settings_files_not_read_whole();
        take_refused_files();

        // A loader refuses that file; the question comes before its defaults are stored
        // in its place.
        cable_setting record = g_cable_setting;
        cable_setting defaults = cable_setting_defaults();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not read: it is not a regular file$")));
        // Called directly, because a full loader would store the defaults at once. This leaves the
        // test in the gap between the refusal and the write, where the question has to be asked.
        QCOMPARE(int(settings_io::load_fields(refused_file, settings_io::g_cable_group,
                                              settings_io::cable_fields(record), settings_io::cable_fields(defaults))),
                 int(settings_io::load_result::refused));
        stored_start next;
        QVERIFY(read_stored_start(&next));
        QCOMPARE(next.start, signal_setting_defaults().start_freq); // the default for what cannot be read
        // Still empty although a file was refused: it is told once its defaults are stored, and
        // the unreadable start frequency is not noted at all.
        QCOMPARE(take_refused_files(), QStringList());
        QVERIFY(!settings_io::settings_file_not_read_whole(k_signal_setting_file));
        // Ends the gap: the defaults are reported as stored by a write without error, and just
        // then does the refused file appear in the list. The question asked in between has not
        // used up the note.
        settings_io::note_settings_replaced(refused_file, write_result{});
        QCOMPARE(take_refused_files(),
                 QStringList{QStringLiteral("AskedCableSetting.ini: It is not a regular file. Its defaults are in force and "
                                            "stored in its place")});
    }

    void a_folder_in_place_is_refused_as_no_file_is()
    {
        // A folder where the file should be is no settings file, as a FIFO is not: the
        // record takes its defaults and the folder, which no file can replace, stays.
        // (What the user is told, once in a run, the running program's tests show.)
        QVERIFY(QDir().mkpath(path_of(k_cable_setting_file)));
        // Differs from the default, so the comparison below shows that the load put the default in
        // force and did not just leave the record alone.
        g_cable_setting.cable_vf = 0.8;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CableSetting.ini not read: it is a folder, not a file$"));
        QVERIFY(!load_cable_setting());
        QCOMPARE(g_cable_setting.cable_vf, cable_setting_defaults().cable_vf);
        QVERIFY(QFileInfo(path_of(k_cable_setting_file)).isDir());
    }
};

// Runs the tests with a core application and without a display. The moc include after it is needed
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_app_settings)
#include "tst_app_settings.moc"
