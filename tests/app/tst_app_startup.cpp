// Start-up: data directories, first calibration terms, language, banner and debug
// mode, in process; and the whole program started: twice in an empty directory, in
// debug mode, and ended by SIGTERM.
#include "app/base/csv_file_names.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/styling.h"
#include "app/termination.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "shell/running_program.h"
#include "app_test_util.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstring>

namespace {

// Creates the file or empties an existing one, but not its directory, which must be there already.
// The QVERIFY in here returns from this helper alone: the test is marked failed yet runs on.
void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A kit file of m points: the T file an ideal kit (open 1, short -1, load 0), the X file
// the built-in reference sweeps.
QByteArray ecal_file(int columns, int m)
{
    // The first cell is the identity that a test later finds in g_ecal_id, the second line the
    // number of points. Each cell ends in a comma, the last of a line included.
    QByteArray out = "MODULE-1,\n" + QByteArray::number(m) + ",\n1,\n6000,\n";
    const double ideal_kit[6] = {1.0, 0.0, -1.0, 0.0, 0.0, 0.0};
    for (int r = 0; r < m; ++r) {
        // With 15 columns, cells 0 to 8 come from the three reference tables and the other six are
        // 0: c = 4 reads table 4 / 3 = 1, column 4 % 3 = 1. Any other column count indexes
        // ideal_kit, so it must not exceed 6, and m must stay within the rows of the tables.
        for (int c = 0; c < columns; ++c)
            out += QByteArray::number(columns == 15 ? (c < 9 ? g_sim_cal_tables[c / 3][r][c % 3] : 0.0) : ideal_kit[c])
                   + ',';
        out += '\n';
    }
    return out;
}

// Every file below `root` with its contents and time stamp.
QMap<QString, QPair<QByteArray, QDateTime>> tree(const QString& root)
{
    // A QMap keeps its keys sorted, so two snapshots can be compared key list against key list
    // whatever order the iterator walks the disk in.
    QMap<QString, QPair<QByteArray, QDateTime>> out;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Stays empty for a directory. Directories are listed all the same, because their time
        // stamp changes when an entry is added or removed, even if the file is gone again by the
        // next snapshot.
        QByteArray bytes;
        if (info.isFile()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        }
        out.insert(QDir(root).relativeFilePath(path), {bytes, info.lastModified()});
    }
    return out;
}

// An exit code of -1 means the program did not start or did not end in time, and -2 that it
// crashed. Both differ from the 0 the tests ask for.
struct run_result {
    int exit_code = -1;
    QByteArray out;
    QByteArray log; // the start-up milestones, in order
};

run_result run_program(const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The caller sends no signal and presses no key, so the run depends on the program ending by
    // itself after this delay.
    env.insert("RVX_QUIT_AFTER_MS", "1500");
    // Switches on the info messages of the start-up category. They arrive on standard error, which
    // becomes the log that the tests search for milestones.
    env.insert("QT_LOGGING_RULES", "rvx.startup.info=true");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RVX_APP_PATH), QStringList());
    run_result r;
    if (!p.waitForFinished(120000)) {
        // The second wait lets the killed process finish before its QProcess is destroyed. The
        // result goes back with its initial -1 and no output.
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.log = p.readAllStandardError();
    return r;
}

} // namespace

// Most tests call the start-up functions in process, on the program's global records and in the
// current directory. Those that start the whole program give it a temporary directory of its own,
// so the two kinds do not see each other's files.
class tst_app_startup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Deletes everything in the current directory, hidden entries included, before each test
        // function and data row. The test must therefore be run from a directory that holds
        // nothing worth keeping.
        for (const QString& e : QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo info(e);
            if (info.isDir())
                QDir(e).removeRecursively();
            else
                QFile::remove(e);
        }
        // The globals outlive a test, so calibration flags and debug mode left by one would decide
        // the outcome of the next.
        load_default_system_para();
        g_debug_mode = 0;
        put_cal_on(0);
        put_cal_standards(0, 0, 0);
        // A neutral text in every status cell, so that a "303" found later was written by the test
        // at hand.
        for (auto& row : g_subsystem_status)
            for (QString& s : row)
                s = QStringLiteral("-----");
    }

    void directories_are_created_once()
    {
        QVERIFY(create_data_directories());
        for (const char* d : k_data_directories)
            QVERIFY2(QFileInfo(QString::fromLatin1(d)).isDir(), d);
        QVERIFY(QFileInfo(g_data_dir).isDir());
        // Creating the directories puts "303" in the third status cell of all three languages and
        // leaves the first two cells alone.
        for (int lang = 0; lang < 3; ++lang) {
            QCOMPARE(g_subsystem_status[lang][2], QString("303"));
            QCOMPARE(g_subsystem_status[lang][0], QString("-----"));
            QCOMPARE(g_subsystem_status[lang][1], QString("-----"));
        }
        // Put back to neutral so that the second call can be watched: with nothing left to create
        // it returns false and writes no status.
        g_subsystem_status[1][2] = QStringLiteral("-----");
        QVERIFY(!create_data_directories());
        QCOMPARE(g_subsystem_status[1][2], QString("-----"));
    }

    void a_missing_settings_directory_alone_counts()
    {
        create_data_directories();
        // The other data directories stay in place, so the true result and the new status can only
        // be due to the settings directory.
        QVERIFY(QDir(g_data_dir).removeRecursively());
        g_subsystem_status[0][2] = QStringLiteral("-----");
        QVERIFY(create_data_directories());
        QCOMPARE(g_subsystem_status[0][2], QString("303"));
    }

    void first_terms_use_the_zero_sweep()
    {
        // Start and stop both 0 make every frequency 0, and points index 0 gives the 137 points
        // checked below.
        g_signal_setting.start_freq = 0.0;
        g_signal_setting.stop_freq = 0.0;
        g_signal_setting.points_index = 0;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = 0.0;
        // Clears what earlier tests left, so that the zeros checked in row 1103 and in the spare
        // column show that the copy did not reach them.
        zero_raw_sweeps();
        compute_startup_calibration();
        QCOMPARE(term_length(g_abc_terms[0]), 137);
        // The raw buffer is indexed standard, column, row, while the reference tables are
        // standard, row, column. So [1][1][1102] is the second column of the short's last copied
        // row, 1.18.
        QCOMPARE(g_cal_raw[0][0][0], 9.0);
        QCOMPARE(g_cal_raw[1][1][1102], 1.18);
        QCOMPARE(g_cal_raw[2][2][1102], 44.71);
        QCOMPARE(g_cal_raw[2][2][1103], 0.0); // only 1103 rows are copied
        QCOMPARE(g_cal_raw[0][3][5], 0.0);    // nor the spare column
        QCOMPARE(g_freq_axis[136], 0.0);
    }

    // The start-up order of main: the zero-sweep terms, then the settings and the stored
    // calibration. The frequencies that the saved data files write come from the stored
    // sweep, not from the zero sweep of the first terms.
    void stored_calibration_brings_its_sweep_frequencies_data()
    {
        // The rows differ in point count as well as in range, so terms or an axis left at the
        // first calibration's 137 points would show in the second row.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points_index");
        QTest::newRow("500..1500 MHz, 137 points") << 500.0 << 1500.0 << 0;
        QTest::newRow("25.5..3000 MHz, 1103 points") << 25.5 << 3000.0 << 3;
    }
    void stored_calibration_brings_its_sweep_frequencies()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points_index);
        create_data_directories();
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = stop;
        g_signal_setting.points_index = points_index;
        const int n = current_points();
        make_calibration();
        // A check that fails inside a helper returns from the helper alone, so the test has to ask
        // whether it has failed before going on to save the result.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(save_system_setting_all());
        QVERIFY(save_last_cal_file());

        // A new process: zero records and buffers.
        g_signal_setting = signal_setting{};
        g_devtest_setting = devtest_setting{};
        // With the records and the axis back at zero, the frequencies checked below cannot be left
        // over from the calibration made above.
        std::memset(g_freq_axis, 0, sizeof g_freq_axis);
        // Has to come before load_all_setting: it fills the buffers from the zero sweep, and
        // loading must then replace that sweep by the stored one. In the other order the axis
        // would end up as zeros.
        compute_startup_calibration();
        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(current_points(), n);
        QCOMPARE(g_freq_axis[0], start);
        QVERIFY(qAbs(g_freq_axis[n - 1] - stop) < 1e-9);
        // Points are evenly spaced with both ends included, hence n - 1 intervals. For 500 to 1500
        // MHz and 137 points, point 68 lies at 500 + 68 * 1000 / 136 = 1000 MHz.
        for (int i = 0; i < n; ++i)
            QVERIFY2(qAbs(g_freq_axis[i] - (start + i * (stop - start) / (n - 1))) < 1e-9,
                     qPrintable(QString::number(i)));
    }

    void language_picks_font_and_catalogue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("platform_font");
        // Only language 2 keeps the platform's font for the application. An index outside the
        // languages gets the same font as 0 and 1.
        QTest::newRow("Chinese") << 0 << false;
        QTest::newRow("English") << 1 << false;
        QTest::newRow("Spanish") << 2 << true;
        QTest::newRow("out of range") << 9 << false;
    }
    void language_picks_font_and_catalogue()
    {
        QFETCH(int, language);
        QFETCH(bool, platform_font);
        // Static, so that it is read once, on the first row, before apply_startup_language changes
        // the application's font. Later rows would otherwise take the font set by the row before
        // for the platform's.
        static const QString platform = QGuiApplication::font().family();
        QGuiApplication::setFont(QFont(platform));
        g_system_setting.language_index = language;
        apply_startup_language();
        QCOMPARE(g_font_family[2], platform);
        // Where Fixedsys is not installed its sized substitute stands in for it.
        const QString fixedsys = application_font(QStringLiteral("Fixedsys")).family();
        QCOMPARE(QGuiApplication::font().family(), platform_font ? platform : fixedsys);
        QCOMPARE(g_app_font.family(), platform);
        // The first entry is checked only for being filled, as the test expects no particular
        // wording in any language; the readings after it must be the same in all of them.
        fill_battery_info();
        QVERIFY(!g_battery_info[0].isEmpty());
        QCOMPARE(g_battery_info[1], QString("12.6 V"));
        QCOMPARE(g_battery_info[4], QString("08:00 h"));
        QCOMPARE(g_battery_info[5], QString("7.50 Wh"));
    }

    // The Spanish catalogues write a word one way on every screen: with its accents,
    // and with the field's terms in Spanish where the other screens translate them.
    void spanish_catalogues_write_accents()
    {
        // Compared as whole words. Plurals such as "calibraciones", which are rightly written
        // without an accent, do not match "calibracion".
        static const char* const unaccented[] = {
            "atras",    "busqueda", "calibracion", "calibro",  "dialogo",   "estandar", "funcion",
            "gestion",  "informacion", "limite",   "linea",    "medicion",  "ningun",   "parametro",
            "parametros", "perdida", "perdidas",   "relacion", "seleccion", "unico",    "unica",
            "valida",   "version",  "maximo",      "minimo",   "automatico", "danado",
        };
        QStringList found;
        const QDir i18n_root(QStringLiteral(RVX_TEST_DATA_DIR "/../src"));
        const QStringList folders = i18n_root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Counts the files read, since a wrong path would find no catalogue and so no bad word,
        // and the test would pass without having looked at anything.
        int catalogues = 0;
        for (const QString& folder : folders) {
            QDir dir(i18n_root.filePath(folder + QStringLiteral("/i18n")));
            for (const QString& name : dir.entryList({QStringLiteral("*_spa.ts")})) {
                ++catalogues;
                QFile f(dir.filePath(name));
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(f.readAll());
                // Matches a plain translation element with text alone in it. An element with an
                // attribute, such as one marked unfinished, or with nested elements is passed
                // over.
                static const QRegularExpression translation(QStringLiteral("<translation>([^<]*)</translation>"));
                for (auto it = translation.globalMatch(text); it.hasNext();) {
                    const QString t = it.next().captured(1);
                    for (const char* word : unaccented) {
                        // The Unicode option makes accented letters count as letters, so that \b
                        // does not see a word border next to one.
                        const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)),
                                                    QRegularExpression::CaseInsensitiveOption
                                                        | QRegularExpression::UseUnicodePropertiesOption);
                        if (re.match(t).hasMatch())
                            found << name + QStringLiteral(": ") + t;
                    }
                    if (t.contains(QLatin1String("Return Loss")))
                        found << name + QStringLiteral(": ") + t;
                }
            }
        }
        QVERIFY(catalogues > 10);
        // The findings are joined and compared with an empty string, so that a failure prints the
        // offending translations with their file names instead of a bare count.
        QCOMPARE(found.join(QLatin1Char('\n')), QString());
    }

    void no_marker_no_debug_mode()
    {
        QVERIFY(QDir().mkpath("mnt/usb"));
        // A marker below mnt/usb does not switch debug mode on; the tests that want the mode put
        // it in the working directory itself.
        touch(QStringLiteral("mnt/usb/") + k_debug_marker_file);
        put_cal_on(1);
        // A recognisable value, to show that the call leaves the raw sweeps as well as the
        // calibration flag untouched when it returns false.
        put_raw_point(0, 0, 0, 5.0);
        QVERIFY(!apply_debug_mode());
        QCOMPARE(int(g_debug_mode), 0);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_cal_raw[0][0][0], 5.0);
    }

    void debug_mode_without_stored_calibration_clears_it_data()
    {
        QTest::addColumn<int>("kit");
        QTest::addColumn<bool>("files");
        // The two rows lack one condition each: kit files are there but the kit is type 0, or the
        // kit is type 2 but its files are missing. With both met, the next test sees the
        // calibration restored.
        QTest::newRow("default kit") << 0 << true;
        QTest::newRow("RaroDur kit, no files") << 2 << false;
    }
    void debug_mode_without_stored_calibration_clears_it()
    {
        QFETCH(int, kit);
        QFETCH(bool, files);
        create_data_directories();
        if (files) {
            touch(g_data_dir + k_ecal_t_file, ecal_file(6, 551));
            touch(g_data_dir + k_ecal_x_file, ecal_file(15, 551));
        }
        touch(QString::fromLatin1(k_debug_marker_file));
        g_devtest_setting.cal_kit_type = kit;
        put_cal_on(1);
        put_cal_standard(0, 1);
        // Values far up in the buffers, here and in the trace pages, so that clearing just their
        // beginning would be noticed.
        put_raw_point(4, 3, 1535, 1.0);
        g_trace_pages[8][5][4095] = 1.0;
        // True reports that debug mode was entered, not that a calibration was found: the flags
        // and buffers below are cleared and no calibration file is written.
        QVERIFY(apply_debug_mode());
        QCOMPARE(int(g_debug_mode), 1);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[0]), 0);
        QCOMPARE(g_cal_raw[4][3][1535], 0.0);
        QCOMPARE(g_trace_pages[8][5][4095], 0.0);
        QVERIFY(!QFileInfo::exists(g_data_dir + k_last_cal_file));
    }

    void debug_mode_restores_the_stored_calibration()
    {
        create_data_directories();
        touch(g_data_dir + k_ecal_t_file, ecal_file(6, 551));
        touch(g_data_dir + k_ecal_x_file, ecal_file(15, 551));
        touch(QString::fromLatin1(k_debug_marker_file));
        g_devtest_setting.cal_kit_type = 2;
        // This value must survive: the trace pages are cleared when no calibration can be derived,
        // not when one is taken from the kit files.
        g_trace_pages[0][0][0] = 3.0;
        QVERIFY(apply_debug_mode());
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(int(g_cal_std_done[2]), 1);
        // The first cell of the kit files, without the comma that ends it.
        QCOMPARE(g_ecal_id, QString("MODULE-1"));
        QCOMPARE(g_trace_pages[0][0][0], 3.0);
        QVERIFY(QFileInfo::exists(g_data_dir + k_last_cal_file));
        // The stored calibration is the one the next start restores.
        put_cal_on(0);
        // The flag was set to 0 just before, so the 1 checked below comes from the file that debug
        // mode wrote.
        QVERIFY(load_last_cal_file());
        QCOMPARE(int(g_cal_on), 1);
    }

    // Debug mode with the full-band kit, on a disk that cannot store the calibration it
    // re-derives from the kit files: that one is not taken. The calibration loaded at
    // start stays in force, as it is stored, and the menu is to be told why.
    void debug_mode_keeps_the_loaded_calibration_when_the_rederived_one_cannot_be_stored()
    {
        create_data_directories();
        g_signal_setting.start_freq = 500.0;
        g_signal_setting.stop_freq = 1500.0;
        g_signal_setting.points_index = 0;
        g_devtest_setting.cal_kit_type = 2;
        make_calibration();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(save_system_setting_all());
        QVERIFY(save_last_cal_file());
        QFile file(g_data_dir + k_last_cal_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes on disk before debug mode is tried are the reference for both comparisons
        // below. The file is closed at once so that the same QFile can be opened again later.
        const QByteArray stored = file.readAll();
        file.close();
        touch(g_data_dir + k_ecal_t_file, ecal_file(6, 551));
        touch(g_data_dir + k_ecal_x_file, ecal_file(15, 551));
        touch(QString::fromLatin1(k_debug_marker_file));
        // Brings the stored calibration into force before debug mode tries to replace it, in the
        // same order as at a real start.
        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
        {
            // The limit holds for this block only, because the save further down has to succeed
            // again. If it could not be set, the write would go through and the test would prove
            // nothing, hence the check of active().
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            // Debug mode is entered even though its new calibration could not be stored. The
            // failure is reported separately, through startup_calibration_not_stored().
            QVERIFY(apply_debug_mode());
        }
        QCOMPARE(int(startup_calibration_not_stored()), int(write_failure::disk_full));
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        file.close();
        // The calibration in force is the stored one.
        QVERIFY(save_last_cal_file());
        // Written anew from memory. Equal bytes show that the terms in force are the old ones too;
        // the comparison before this one covered just the file on disk.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }

    void program_starts_in_an_empty_directory_and_changes_nothing_the_second_time()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const run_result first = run_program(dir.path());
        QCOMPARE(first.exit_code, 0);
        QCOMPARE(first.out.count("[ZKT470 running under Windows]\n"), 1);
        QVERIFY2(first.log.contains("main dialog shown"), first.log.constData());
        QVERIFY2(!first.log.contains("factory dialog"), first.log.constData()); // not in debug mode
        for (const char* d : k_data_directories)
            QVERIFY2(QFileInfo(dir.filePath(QString::fromLatin1(d))).isDir(), d);
        const QString settings = dir.filePath(g_data_dir);
        for (const QString& f : {k_system_setting_file, k_user_info_file, k_signal_setting_file,
                                 k_cable_setting_file, k_devtest_setting_file})
            QVERIFY2(QFileInfo(settings + f).isFile(), qPrintable(f));
        // A first start computes terms from the zero sweep but does not store them as a
        // calibration.
        QVERIFY(!QFileInfo::exists(settings + k_last_cal_file));
        QFile signal(settings + k_signal_setting_file);
        QVERIFY(signal.open(QIODevice::ReadOnly));
        const QByteArray text = signal.readAll();
        QVERIFY(text.contains("[Signal-Setting]"));
        // Looked up in the raw text of the file rather than through QSettings, so that the key
        // names and the way the values are written are checked as well.
        QVERIFY(text.contains("SignalEndFreq=6000"));
        QVERIFY(text.contains("SignalResolutionPnts=2"));

        // Dated back, so that a rewrite (or a file written and removed again) shows in
        // the time stamps.
        for (const QString& entry : tree(dir.path()).keys())
            QVERIFY2(date_back(dir.filePath(entry)), qPrintable(entry));
        // Taken after the dating back, because the snapshot holds the time stamps. Anything the
        // second run writes then gets a time clearly later than the one recorded here.
        const auto before = tree(dir.path());
        const run_result second = run_program(dir.path());
        QCOMPARE(second.exit_code, 0);
        QCOMPARE(second.out.count("[ZKT470 running under Windows]\n"), 1);
        const auto after = tree(dir.path());
        // The key lists come first: they catch added and missing entries, so the loop below can
        // look up each key in both snapshots.
        QCOMPARE(after.keys(), before.keys());
        for (const QString& k : before.keys()) {
            QVERIFY2(after[k].first == before[k].first, qPrintable(k));
            QVERIFY2(after[k].second == before[k].second, qPrintable(k));
        }
    }

    void program_in_debug_mode_runs_the_factory_dialog_first()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The settings directory is made by hand because the files have to be in it before the
        // program starts, and touch creates no directories.
        QVERIFY(QDir(dir.path()).mkdir(g_data_dir));
        touch(dir.filePath(QString::fromLatin1(k_debug_marker_file)));
        {
            // The block ends the life of the QSettings, whose destructor writes the file. Without
            // it the program could start before the values are on disk.
            QSettings s(dir.filePath(g_data_dir + k_devtest_setting_file), QSettings::IniFormat);
            // Type 2 is the kit whose calibration is derived from the T and X files below, which
            // leads to the stored calibration checked at the end.
            s.setValue("/DevTest-Setting/CalKitType", "2");
            s.setValue("/DevTest-Setting/EndDistance", "4");
        }
        touch(dir.filePath(g_data_dir + k_ecal_t_file), ecal_file(6, 551));
        touch(dir.filePath(g_data_dir + k_ecal_x_file), ecal_file(15, 551));
        const run_result r = run_program(dir.path());
        QCOMPARE(r.exit_code, 0);
        QCOMPARE(r.out.count("[ZKT470 running under Windows]\n"), 1);
        // The factory dialog ran and was closed before the main dialog came up.
        const int factory = r.log.indexOf("factory dialog closed");
        const int menu = r.log.indexOf("main dialog shown");
        // indexOf gives -1 for a missing milestone, so the factory one must be checked by itself:
        // -1 would pass as earlier than any real position.
        QVERIFY2(factory >= 0, r.log.constData());
        QVERIFY2(menu > factory, r.log.constData());
        QVERIFY(QFileInfo(dir.filePath(g_data_dir + k_last_cal_file)).isFile());
    }

    // SIGTERM, as the device's shutdown sends it, ends the program cleanly wherever it
    // is: from the main menu, and from the factory dialog of debug mode without going on
    // to the main dialog.
    void program_ends_cleanly_on_sigterm_data()
    {
        QTest::addColumn<bool>("debug_mode");
        // The signal is sent once this text is in the log, so that it meets the program in the
        // intended screen and not somewhere on the way there.
        QTest::addColumn<QByteArray>("running");  // the milestone to send the signal after
        QTest::newRow("main menu") << false << QByteArray("main dialog shown");
        QTest::newRow("factory dialog") << true << QByteArray("factory dialog opened");
    }
    void program_ends_cleanly_on_sigterm()
    {
        QFETCH(bool, debug_mode);
        QFETCH(QByteArray, running);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (debug_mode)
            touch(dir.filePath(QString::fromLatin1(k_debug_marker_file)));
        QProcess p;
        p.setWorkingDirectory(dir.path());
        // No RVX_QUIT_AFTER_MS is added here, unlike in run_program: the program is to end by the
        // signal, not by its own timer.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "rvx.startup.info=true");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(RVX_APP_PATH), QStringList());
        QVERIFY(p.waitForStarted());
        QByteArray log;
        // The macro evaluates its expression again at every poll, and each time the new output is
        // appended to log. Searching the whole log finds a milestone even when it arrives in two
        // pieces.
        QTRY_VERIFY_WITH_TIMEOUT((log += p.readAllStandardError()).contains(running), 60000);
        // QProcess::terminate sends SIGTERM on Unix. A process that dies of the signal's default
        // action is reported as CrashExit, so the NormalExit and code 0 below show that the
        // program handled it.
        p.terminate();
        QVERIFY(p.waitForFinished(60000));
        log += p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(log.contains("SIGTERM: ending"), log.constData());
        // Expected in the main menu case and forbidden in debug mode, where leaving the factory
        // dialog must not lead on to the main dialog.
        QCOMPARE(log.contains("main dialog shown"), !debug_mode);
    }

    // The program itself in debug mode starts in factory mode, whose "Update Firmware"
    // reaches the system settings' picker through what start-up handed it.
    void the_program_s_factory_mode_opens_the_firmware_picker()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        touch(QDir(work.path()).filePath(QString::fromLatin1(k_debug_marker_file)));
        program_test::running_program p;
        QVERIFY(p.start(work.path(), QString(), k_startup_banner));
        // The program's log names each screen as it is shown or hidden. Waiting for the line
        // before touching a key keeps the input from arriving ahead of the screen.
        QVERIFY2(p.wait_for_screen("shown rvx_factorymode"), p.log.constData());
        QVERIFY(p.touch_key("rvx_factorymode.btnFwUpdate"));
        // One touch brings up two screens, the disk picker and then the update help over it. The
        // home key below closes the help.
        QVERIFY2(p.wait_for_screen("shown rvx_enumerate_external_disk"), p.log.constData());
        QVERIFY2(p.wait_for_screen("shown rvx_help_update"), p.log.constData());
        QVERIFY(p.press({program_test::key::home}));
        QVERIFY2(p.wait_for_screen("hidden rvx_help_update"), p.log.constData());
        QVERIFY(p.end_by_sigterm());
    }

    // On SIGTERM the open screens leave as their Return leaves them, the last opened
    // first; a screen already closed, or deleted, is left alone.
    void termination_leaves_the_open_screens_innermost_first()
    {
        QStringList left;
        QWidget outer, closed, inner;
        // On the heap, unlike the others, so that it can be destroyed while its leave path is
        // still registered.
        auto* deleted = new QWidget;
        leave_on_termination(&outer, [&] { left << "outer"; });
        leave_on_termination(&closed, [&] { left << "closed"; });
        leave_on_termination(deleted, [&] { left << "deleted"; });
        // This path hides its own screen, as a real one does, while the outer path leaves its
        // screen open. That difference is what the second run below relies on.
        leave_on_termination(&inner, [&] {
            left << "inner";
            inner.hide(); // as Return closes the screen
        });
        // All four are shown first, so that "closed" is skipped for having been hidden again and
        // not for never having been open.
        for (QWidget* w : {&outer, &closed, deleted, &inner})
            w->show();
        closed.hide();
        delete deleted;
        run_termination_leave_paths();
        // Registered outer first, run inner first. The deleted widget's path must not run, nor may
        // its pointer be used.
        QCOMPARE(left, (QStringList{"inner", "outer"}));
        run_termination_leave_paths(); // the inner screen has gone: only the outer is left
        QCOMPARE(left, (QStringList{"inner", "outer", "outer"}));
    }

    // The unused OpenGL integration is skipped unless the user chose one or asked for
    // the old behaviour.
    void gl_integration_choice_data()
    {
        // A "-" stands for an unset variable, which an empty value could not express, since a
        // variable can also be set to nothing.
        QTest::addColumn<QByteArray>("user");     // QT_XCB_GL_INTEGRATION before, "-" unset
        QTest::addColumn<QByteArray>("load_gl");  // RVX_LOAD_GL, "-" unset
        QTest::addColumn<QByteArray>("expect");   // after, "-" unset
        QTest::newRow("nothing set") << QByteArray("-") << QByteArray("-") << QByteArray("none");
        QTest::newRow("user's choice wins") << QByteArray("xcb_egl") << QByteArray("-") << QByteArray("xcb_egl");
        QTest::newRow("old behaviour asked for") << QByteArray("-") << QByteArray("1") << QByteArray("-");
        // RVX_LOAD_GL set to 0 counts as not asking for the integration, so being set at all is
        // not enough.
        QTest::newRow("other value of the switch") << QByteArray("-") << QByteArray("0") << QByteArray("none");
    }
    void gl_integration_choice()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, load_gl);
        QFETCH(QByteArray, expect);
        const auto set = [](const char* name, const QByteArray& v) {
            if (v == "-")
                qunsetenv(name);
            else
                qputenv(name, v);
        };
        set("QT_XCB_GL_INTEGRATION", user);
        set("RVX_LOAD_GL", load_gl);
        skip_unused_gl_integration();
        // qgetenv returns empty bytes both for an unset and for an empty variable, so whether it
        // is set has to be asked separately.
        QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION") ? qgetenv("QT_XCB_GL_INTEGRATION") : QByteArray("-"),
                 expect);
        // Both variables belong to the whole process and would be inherited by programs started
        // later. If the comparison above fails this is not reached, but the next row sets both
        // again.
        qunsetenv("QT_XCB_GL_INTEGRATION");
        qunsetenv("RVX_LOAD_GL");
    }
};

// QTEST_MAIN and not the guiless form: the tests create widgets and change the application's font,
// which needs a QApplication.
QTEST_MAIN(tst_app_startup)
#include "tst_app_startup.moc"
