// The measurement data files in the running program: on Frequency RL, a file imported,
// taken to memory, another file imported and the trace saved with F4. The saved file
// reads back as the second file: its return loss and its phase on every row, whatever
// memory file the screen read again after the import. On DTF RL, a file of a sweep the
// DTF screen would not run is refused with its box, and a file of another sweep, which
// would switch the calibration off, is imported only on the user's word, and one whose
// stop distance its sweep does not reach is refused, with its cause: the cable's
// velocity in force, or a number of a row named by its line. A file of a sweep whose
// edges carry three decimals, as a signal-list row gives them, imports, also one saved at
// the DTF dialog's largest stop distance of such a sweep, in metres and in feet, and a
// restart keeps that distance. A save that the disk refuses (write-protected, full) says
// so in a box that the bounce of the "=" that saved cannot close before it was seen.
#include "running_program.h"
#include "sparse_file.h"
#include "write_protected.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// A 137-point Frequency RL file over 500..1500 MHz (or the sweep given) whose return
// loss and phase follow from `seed`, so that two files differ on every row.
QByteArray frequency_rl_file(int seed, const QByteArray& start = "500", const QByteArray& stop = "1500")
{
    QByteArray text = "File Name:,FreqRL\nSignal Start Frequency:," + start + "\nSignal Stop Frequency:," + stop
                      + "\nSignal Resolution Pnts:,137\nStart Distance:,0\nStop Distance:,4\n"
                        "Date Time:,01-01-2020 10:00\n";
    for (int i = 0; i < 137; ++i) {
        text += QStringLiteral("%1").arg(500.0 + i * 1000.0 / 136, 10, 'f', 4).toLatin1() + ','
                + QByteArray::number(-35.0 + seed * 6.5 + i * 0.125) + ','
                + QByteArray::number(((i * 37 + seed * 151) % 359) - 179.5) + '\n';
    }
    return text;
}

// Return loss and phase of each data row, as written.
QList<QPair<QByteArray, QByteArray>> loss_and_phase(const QByteArray& text)
{
    QList<QPair<QByteArray, QByteArray>> rows;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 7; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(',');
        if (fields.size() == 3)
            rows << qMakePair(fields[1], fields[2]);
    }
    return rows;
}

// A file of the folder with a fixed time, so that the dialog lists the files by name.
bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush()
           && f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(10, 0)), QFileDevice::FileModificationTime);
}

// A 551-point DTF return-loss file recorded over 700..1000 MHz, 0..4 m.
QByteArray dtf_file_700_1000()
{
    QByteArray text = "File Name:,DTF\nSignal Start Frequency:,700\nSignal Stop Frequency:,1000\n"
                      "Signal Resolution Pnts:,551\nStart Distance:,0\nStop Distance:,4\n"
                      "Date Time:,01-01-2020 10:00\n";
    for (int i = 0; i < 551; ++i)
        text += QByteArray::number(i * 4.0 / 550) + ',' + QByteArray::number(-20.0 - i % 7) + '\n';
    return text;
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The message boxes the program showed, as its screen trace names them: for the report
// of a wait for another one.
QByteArray messages_shown(const QByteArray& log)
{
    QByteArray out;
    for (const QByteArray& line : log.split('\n'))
        if (line.contains("rvx.screens: message "))
            out += line + '\n';
    return out;
}

// The panel's decimal point.
constexpr uint8_t k_point_key = 0x37;

// The screen trace's line for the box that says a file operation is done.
const QByteArray k_finished_box("message Tip: File Operation Finished | ");

} // namespace

class tst_shell_app_measure_files : public QObject {
    Q_OBJECT

    // The File page and its Import Data, to the dialog it opens.
    bool open_import(running_program& p)
    {
        return p.touch_key("rvx_measure.btnMeasureFile") && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7")
               && p.touch_key("rvx_measure.btnMeasureFileImportData") && p.wait_for_screen("shown rvx_save_import");
    }

    // The File page, the import dialog, the file picked by touch (its row in the list,
    // which lists the files by name), its OK, and the box that says the import is done,
    // answered.
    bool import(running_program& p, int file_row)
    {
        return open_import(p) && p.touch_row("rvx_save_import.strGridSaveImportFile", file_row)
               && p.touch_key("rvx_save_import.btnSaveImportOK") && p.answer_starting(k_finished_box)
               && p.wait_for_screen("hidden rvx_save_import")
               // Back to the first page of the column, where Data->Mem is.
               && p.touch_key("rvx_measure.btnMeasureFile")
               && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0");
    }

private slots:
    // A save and an import each end with "File Operation Finished" and the file's name
    // (for the import, what it replaced), in boxes with one key that Home closes as "="
    // does; the name said is the file's on the disk.
    void a_save_and_an_import_name_their_file()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir data(QDir(work.path()).filePath(QStringLiteral("MeasureData")));
        QVERIFY(data.mkpath(QStringLiteral(".")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        // Single Run, Save Data (F4), the proposed name taken with "=".
        QVERIFY(p.press({key::f6}) && p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import")
                && p.press({key::enter}));
        QVERIFY2(p.wait_for_screen_start("message Tip: File Operation Finished | Saved as DataFile_DTF_"),
                 p.why(2000).constData());
        const QStringList files = data.entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString name = files.first();
        QVERIFY2(p.log.contains("message Tip: File Operation Finished | Saved as " + name.toUtf8() + " (Local Storage)\n"),
                 p.why(2000).constData());
        QVERIFY(p.box_takes_keys() && p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));

        QVERIFY(open_import(p));
        QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK"));
        const QByteArray imported = "message Tip: File Operation Finished | " + name.toUtf8()
                                    + " was imported: it replaced the sweep, the distances and the trace in force";
        QVERIFY2(p.box_waits(imported), p.why(2000).constData());
        QVERIFY(p.box_takes_keys() && p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());
    }

    // Save Data with a memory on show: the box that says the file was saved says which
    // trace it holds, since the file holds one and the screen may show another, or two.
    void a_save_says_which_trace_it_holds_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("Only Memory") << QByteArray("btnMeasureDisplayMemory")
                                     << QByteArray("The file holds the memory trace shown");
        QTest::newRow("Data Memory") << QByteArray("btnMeasureDisplayDandM")
                                     << QByteArray("The file holds the measured trace, not the memory trace shown with it");
        QTest::newRow("Data+Memory") << QByteArray("btnMeasureDisplayDaddM")
                                     << QByteArray("The file holds the measured trace, not the Data+Memory trace shown");
        QTest::newRow("Data-Memory") << QByteArray("btnMeasureDisplayDsubM")
                                     << QByteArray("The file holds the measured trace, not the Data-Memory trace shown");
    }
    void a_save_says_which_trace_it_holds()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, line);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir data(QDir(work.path()).filePath(QStringLiteral("MeasureData")));
        QVERIFY(data.mkpath(QStringLiteral(".")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        // Single Run, Data->Mem, then the display of the row.
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSingleRun") && p.touch_key("rvx_measure.btnMeasureDtoM"));
        QVERIFY2(p.answer("message Tip: Data copy to memory finished | "), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplay") && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 1"));
        // Save Data touched on the File page: a touch never overtakes the one before it,
        // as a panel key may.
        QVERIFY(p.touch_key("rvx_measure." + display) && p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFileSaveData") && p.wait_for_screen("shown rvx_save_import")
                && p.press({key::enter}));
        // The file is written before its box shows.
        QVERIFY(QTest::qWaitFor([&] { return data.entryList(QDir::Files).size() == 1; }, 30000));
        const QByteArray told = "message Tip: File Operation Finished | Saved as "
                                + data.entryList(QDir::Files).first().toUtf8() + " (Local Storage). " + line;
        QVERIFY2(p.wait_for_screen(told.constData()), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // A DTF file the DTF screen would not take is refused with the box the screen shows
    // for it, which names the cause, and the stored settings stay, also across the end of
    // the program: a sweep narrower than its points allow (5999..6000 MHz at 551 points,
    // below the 55 MHz that count needs); a stop distance its own sweep does not reach
    // (100 m, where 1..6000 MHz at 551 points reaches 13.7 m); one it reaches at velocity
    // 1 but not at the cable's 0.66 typed in DTF Parameter (600 m, where 1000..1100 MHz
    // reaches 825 m and 544.5 m), which the file cannot be blamed for: it holds no
    // velocity; and a return loss no sweep gives (just above -0.25 dB, or +5 dB), named
    // by its line.
    void a_dtf_file_the_screen_would_not_take_is_refused_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QByteArrayList>("velocity"); // the keys typed into Prop Vel first, if any
        QTest::addColumn<QByteArray>("value_12"); // the return loss of row 12 (line 20)
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("narrower than its points allow")
            << QByteArray("Signal Start Frequency:,5999\nSignal Stop Frequency:,6000\nSignal Resolution Pnts:,551\n"
                          "Start Distance:,0\nStop Distance:,4\n")
            << 13.75 << QByteArrayList() << QByteArray("-20") << QStringLiteral("SignalSetting.ini")
            << QByteArray("message Error: frequency interval [1 MHz] must greater than MinΔF:55 MHz | ");
        QTest::newRow("beyond its sweep's reach")
            << QByteArray("Signal Start Frequency:,1\nSignal Stop Frequency:,6000\nSignal Resolution Pnts:,551\n"
                          "Start Distance:,0,m\nStop Distance:,100,m\n")
            << 100.0 << QByteArrayList() << QByteArray("-20") << QStringLiteral("DevTestSetting.ini")
            << QByteArray("message Error: stop distance beyond the reach of the file's sweep | "
                          "The sweep reaches 13.7 m, the stop distance is 100 m");
        const QByteArray sweep_1000_1100("Signal Start Frequency:,1000\nSignal Stop Frequency:,1100\n"
                                         "Signal Resolution Pnts:,551\n");
        QTest::newRow("beyond the reach of the velocity in force")
            << sweep_1000_1100 + "Start Distance:,0,m\nStop Distance:,600,m\n" << 600.0
            << QByteArrayList{"0", ".", "6", "6"} << QByteArray("-20") << QStringLiteral("DevTestSetting.ini")
            << QByteArray("message Error: The cable's velocity in force (0.66) reaches 544.5 m over the file's sweep | "
                          "The file's stop distance is 600 m: set the velocity it was saved with, then import it again");
        QTest::newRow("a return loss of -0.1 dB")
            << sweep_1000_1100 + "Start Distance:,0,m\nStop Distance:,4,m\n" << 4.0 << QByteArrayList()
            << QByteArray("-0.1") << QStringLiteral("SignalSetting.ini")
            << QByteArray("message Error: The file is damaged or incomplete | Line 20: -0.1 lies outside -70 to -0.25");
        QTest::newRow("a return loss of +5 dB")
            << sweep_1000_1100 + "Start Distance:,0,m\nStop Distance:,4,m\n" << 4.0 << QByteArrayList()
            << QByteArray("+5") << QStringLiteral("SignalSetting.ini")
            << QByteArray("message Error: The file is damaged or incomplete | Line 20: +5 lies outside -70 to -0.25");
    }
    void a_dtf_file_the_screen_would_not_take_is_refused()
    {
        QFETCH(QByteArray, head);
        QFETCH(double, stop);
        QFETCH(QByteArrayList, velocity);
        QFETCH(QByteArray, value_12);
        QFETCH(QString, settings);
        QFETCH(QByteArray, message);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QByteArray file = "File Name:,DTF\n" + head + "Date Time:,01-01-2020 10:00\n";
        for (int i = 0; i < 551; ++i)
            file += QByteArray::number(i * stop / 550) + ',' + (i == 12 ? value_12 : QByteArray("-20")) + '\n';
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/dtf.csv")), file));
        const QString stored_path = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/") + settings);

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
        if (!velocity.isEmpty()) {
            // The cable's velocity as the user sets it.
            QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
            QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetPropagation"));
            QVERIFY(p.wait_for_screen("shown rvx_num_input"));
            for (const QByteArray& k : velocity)
                QVERIFY(p.press({k == "." ? k_point_key : key::digit(k.toInt())}));
            QVERIFY(p.press({key::enter}) && p.wait_for_screen("hidden rvx_num_input"));
            QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
            QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
        }
        QVERIFY(open_import(p));
        // The screen stores its settings before it opens the dialog.
        const QByteArray stored = bytes_of(stored_path);
        QVERIFY(!stored.isEmpty());
        QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK"));
        QVERIFY2(p.answer(message), messages_shown(p.log).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QCOMPARE(bytes_of(stored_path), stored);
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(bytes_of(stored_path), stored);
    }

    // Frequency RL, File, Import Data of a file of gigabytes (a good file's start, then
    // zeros): the box names its size and what a file of its kind holds, the program lives
    // on, the settings stay, and the next file imports.
    void a_file_of_gigabytes_is_refused_by_its_size()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QVERIFY(make_sparse_file(dir.filePath(QStringLiteral("MeasureData/huge.csv")), frequency_rl_file(1)));
        const QString stored_path = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/SignalSetting.ini"));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
        QVERIFY(open_import(p));
        const QByteArray stored = bytes_of(stored_path);
        QVERIFY(!stored.isEmpty());
        QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK"));
        QVERIFY2(p.answer("message Error: The file is too large: 3.22 GB | A file of this kind holds at most 2.27 MB"),
                 messages_shown(p.log).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QCOMPARE(bytes_of(stored_path), stored);
        // Still running: the screen takes the next file.
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/huge.csv")), frequency_rl_file(1)));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFileImportData") && p.wait_for_screen("shown rvx_save_import"));
        QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK") && p.answer_starting(k_finished_box));
        QVERIFY(p.end_by_sigterm());
    }

    // A signal-list row of three decimals taken in Frequency Parameter at 137 points, the
    // calibration made on it, and DTF Parameter's stop distance typed far beyond: the
    // dialog keeps its largest, judged on the edges as every file keeps them (715.7 m over
    // 1153.98..1182.48 MHz; 2053.7 ft over 4645.59..4678.12 MHz), and the file Save Data
    // writes there imports again. After a restart the stop distance stays: a file saved
    // then names the same.
    void a_dtf_file_at_the_largest_distance_of_a_list_row_sweep_imports_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("feet");
        QTest::addColumn<QByteArray>("range_box");
        QTest::addColumn<QByteArray>("stop_line");
        QTest::newRow("metres") << QByteArray("Row M,1153.98,1182.479,0,\n") << false
                                << QByteArray("message Error: Minium Input Range: 1 m | Maxium Input Range: 715.7 m")
                                << QByteArray("Stop Distance:,715.7,m");
        QTest::newRow("feet") << QByteArray("Row F,4645.592,4678.118,0,\n") << true
                              << QByteArray("message Error: Minium Input Range: 1 Feet | Maxium Input Range: 2053.7 Feet")
                              << QByteArray("Stop Distance:,2053.7,ft");
    }
    void a_dtf_file_at_the_largest_distance_of_a_list_row_sweep_imports()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, feet);
        QFETCH(QByteArray, range_box);
        QFETCH(QByteArray, stop_line);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QVERIFY(dir.mkpath(QStringLiteral("system_setting_zkt_470b_5")));
        QVERIFY(write_file(dir.filePath(QStringLiteral("system_setting_zkt_470b_5/signal_para.csv")), row));
        const QDir measure(dir.filePath(QStringLiteral("MeasureData")));
        // The stop-distance line of the file a save added.
        const auto added_stop_line = [&measure](const QStringList& before) {
            QStringList added = measure.entryList(QDir::Files);
            for (const QString& name : before)
                added.removeAll(name);
            return added.size() == 1 ? bytes_of(measure.filePath(added[0])).split('\n').value(5) : QByteArray();
        };
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
            QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set"));
            QVERIFY(p.take_signal_standard(0));
            QVERIFY(p.touch_key("rvx_measure_frequency_set.rbPoint137"));
            QVERIFY(p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK"));
            QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
            QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_measure"));
            QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
            QVERIFY(p.wait_for_screen("shown rvx_measure"));

            QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
            if (feet)
                QVERIFY(p.touch_key("rvx_measure_distance_set.rbUnit1"));
            QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetDistanceEnd"));
            QVERIFY(p.wait_for_screen("shown rvx_num_input"));
            QVERIFY(p.press({key::digit(9), key::digit(9), key::digit(9), key::digit(9), key::enter}));
            QVERIFY2(p.answer(range_box), messages_shown(p.log).constData());
            QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
            QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
            QVERIFY2(p.sweep_and_save(k_finished_box), p.why(2000).constData());
            QCOMPARE(added_stop_line({}), stop_line);
            QVERIFY2(import(p, 0), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
        const QStringList before = measure.entryList(QDir::Files);
        QVERIFY2(p.sweep_and_save(k_finished_box), p.why(2000).constData());
        QCOMPARE(added_stop_line(before), stop_line);
        QVERIFY(p.end_by_sigterm());
    }

    // A DTF file saved in one unit with its stop at the largest distance DTF Parameter
    // takes imports in the other unit, and a switch of the unit and a switch back leave
    // the range as it was, in force (the files Save Data writes) and in the settings file.
    // 1..6000 MHz, 551 points, velocity 0.66 reach 29.73 ft (Dmax 29.7 ft) and 9.0765 m
    // (Dmax 9.0 m): 29.7 ft is 9.0687 m, held so in metres. Before, the switch cut it to
    // 9.0 m (29.5 ft back in feet), and the file's 29.7 ft, rounded up to 9.1 m, was
    // refused for a velocity that was the one it was saved with.
    void a_dtf_file_at_the_reach_imports_in_the_other_unit_data()
    {
        QTest::addColumn<bool>("feet");            // the unit saved in
        QTest::addColumn<QByteArray>("range_box"); // the stop entry's, at 9999
        QTest::addColumn<QByteArray>("saved");     // the stop line saved at the reach
        QTest::addColumn<QByteArray>("imported");  // saved in the other unit after the import
        QTest::addColumn<QByteArray>("kept");      // the settings' stop then
        QTest::newRow("feet, then metres")
            << true << QByteArray("message Error: Minium Input Range: 1 Feet | Maxium Input Range: 29.7 Feet")
            << QByteArray("Stop Distance:,29.7,ft") << QByteArray("Stop Distance:,9.0687,m")
            << QByteArray("\nEndDistance=9.0687\n");
        QTest::newRow("metres, then feet")
            << false << QByteArray("message Error: Minium Input Range: 1 m | Maxium Input Range: 9 m")
            << QByteArray("Stop Distance:,9,m") << QByteArray("Stop Distance:,29.475,ft")
            << QByteArray("\nEndDistance=29.475\n");
    }
    void a_dtf_file_at_the_reach_imports_in_the_other_unit()
    {
        QFETCH(bool, feet);
        QFETCH(QByteArray, range_box);
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, imported);
        QFETCH(QByteArray, kept);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        const QDir measure(dir.filePath(QStringLiteral("MeasureData")));
        const QString devtest = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/DevTestSetting.ini"));
        // The stop-distance line of the file the last save added.
        QStringList listed;
        const auto added_stop_line = [&measure, &listed] {
            QStringList added = measure.entryList(QDir::Files);
            for (const QString& name : listed)
                added.removeAll(name);
            listed = measure.entryList(QDir::Files);
            return added.size() == 1 ? bytes_of(measure.filePath(added[0])).split('\n').value(5) : QByteArray();
        };
        // DTF Parameter opened, the unit chosen, a stop typed (99 for beyond the reach,
        // answered by its range box) and OK; nothing else is said.
        const auto dtf_parameter = [](running_program& p, bool in_feet, const char* stop, const QByteArray& box) {
            if (!p.touch_key("rvx_measure.btnMeasureSet") || !p.wait_for_screen("shown rvx_measure_distance_set")
                || !p.touch_key(in_feet ? "rvx_measure_distance_set.rbUnit1" : "rvx_measure_distance_set.rbUnit0"))
                return false;
            if (stop) {
                if (!p.touch_key("rvx_measure_distance_set.edtmeasureSetDistanceEnd") || !p.wait_for_screen("shown rvx_num_input"))
                    return false;
                for (const char* c = stop; *c; ++c)
                    if (!p.press({key::digit(*c - '0')}))
                        return false;
                if (!p.press({key::enter}) || (box.isEmpty() ? !p.wait_for_screen("hidden rvx_num_input") : !p.answer(box)))
                    return false;
            }
            return p.touch_key("rvx_measure_distance_set.btnMeasureSetOK")
                   && p.wait_for_screen("hidden rvx_measure_distance_set");
        };

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        // Velocity 0.66 typed on the panel.
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetPropagation") && p.wait_for_screen("shown rvx_num_input"));
        QVERIFY(p.press({key::digit(0), k_point_key, key::digit(6), key::digit(6), key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_num_input"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK") && p.wait_for_screen("hidden rvx_measure_distance_set"));

        QVERIFY2(dtf_parameter(p, feet, "9999", range_box), p.why(2000).constData());
        QVERIFY2(p.sweep_and_save(k_finished_box), p.why(2000).constData());
        QCOMPARE(added_stop_line(), saved);
        // The other unit, another stop; the file's brings back its range.
        QVERIFY2(dtf_parameter(p, !feet, "5", QByteArray()), p.why(2000).constData());
        QVERIFY2(import(p, 0), p.why(2000).constData());
        QVERIFY2(p.sweep_and_save(k_finished_box), p.why(2000).constData());
        QCOMPARE(added_stop_line(), imported);
        QVERIFY2(bytes_of(devtest).contains(kept), bytes_of(devtest).constData());
        // Back to the unit it was saved in: the range as it was saved.
        QVERIFY2(dtf_parameter(p, feet, nullptr, QByteArray()), p.why(2000).constData());
        QVERIFY2(p.sweep_and_save(k_finished_box), p.why(2000).constData());
        QCOMPARE(added_stop_line(), saved);
        QVERIFY(p.end_by_sigterm());
        const QByteArray stop_kept = "\nEndDistance=" + saved.split(',').value(1) + '\n';
        QVERIFY2(bytes_of(devtest).contains(stop_kept), bytes_of(devtest).constData());
    }

    // A signal-list row gives a sweep of any decimals (870.125..2485.375 MHz): a file of
    // it imports by File, Import, and the settings keep its sweep.
    void a_file_of_a_list_row_sweep_imports()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/R.csv")),
                           frequency_rl_file(1, "870.125", "2485.375")));
        const QString settings = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/SignalSetting.ini"));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
        QVERIFY2(import(p, 0), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        const QByteArray stored = bytes_of(settings);
        // Stored with the six significant digits of every file.
        QVERIFY2(stored.contains("SignalStartFreq=870.125\n") && stored.contains("SignalEndFreq=2485.38\n"),
                 stored.constData());
    }

    // Calibrated over the default sweep (1..6000 MHz, 551 points), a DTF file recorded at
    // 700..1000 MHz is imported only after a question that names its sweep, which opens
    // on Cancel: the panel's "=" there leaves the sweep and the calibration, in force and
    // as stored, across a restart: a sweep runs and is saved over 1..6000 MHz. Ok touched
    // imports the file's sweep, as before.
    void an_import_that_would_drop_the_calibration_asks_first()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/A700.csv")), dtf_file_700_1000()));
        const QString settings = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/SignalSetting.ini"));
        const QString cal_file = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"));
        const QByteArray question("message Warning: Import the file's sweep 700 - 1000 MHz, 551 points? | "
                                  "The calibration in force goes off");
        // The File page, the import dialog, the file and its OK.
        const auto pick_file = [](running_program& p) {
            return p.touch_key("rvx_measure.btnMeasureFile") && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7")
                   && p.touch_key("rvx_measure.btnMeasureFileImportData") && p.wait_for_screen("shown rvx_save_import")
                   && p.touch_row("rvx_save_import.strGridSaveImportFile", 0)
                   && p.touch_key("rvx_save_import.btnSaveImportOK");
        };
        // A Single Run saved with F4; the saved file's sweep lines and whether a row holds
        // a swept value.
        const auto saved_sweep = [&dir](running_program& p, QByteArray* band, bool* swept) {
            const QDir measure(dir.filePath(QStringLiteral("MeasureData")));
            const QStringList before = measure.entryList(QDir::Files);
            if (!p.sweep_and_save(k_finished_box))
                return false;
            QStringList added = measure.entryList(QDir::Files);
            for (const QString& name : before)
                added.removeAll(name);
            if (added.size() != 1)
                return false;
            const QList<QByteArray> lines = bytes_of(measure.filePath(added[0])).split('\n');
            // The file to import stays the only one listed.
            QFile::remove(measure.filePath(added[0]));
            *band = lines.value(1) + ' ' + lines.value(2) + ' ' + lines.value(3);
            *swept = false;
            for (int i = 7; i < lines.size(); ++i)
                *swept = *swept || lines[i].split(',').value(1).toDouble() != 0.0;
            return true;
        };
        const QByteArray full_band("Signal Start Frequency:,1 Signal Stop Frequency:,6000 Signal Resolution Pnts:,551");
        QByteArray stored_settings;
        QByteArray stored_cal;
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(cal_file), 10000);
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
            QVERIFY(p.wait_for_screen("shown rvx_measure"));

            QVERIFY(pick_file(p));
            // The screen stored its settings before the dialog opened.
            stored_settings = bytes_of(settings);
            stored_cal = bytes_of(cal_file);
            QVERIFY(stored_settings.contains("6000"));
            QVERIFY2(p.wait_for_screen(question.constData()), p.why(2000).constData());
            // It opens on Cancel, which keeps the calibration: "=" out of habit says No.
            QVERIFY(p.box_takes_keys());
            QVERIFY(p.press({key::enter}));
            QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
            QVERIFY(p.press({key::home})); // Back: the dialog stayed open for another file
            QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
            QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
            QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0"));
            QByteArray band;
            bool swept = false;
            QVERIFY2(saved_sweep(p, &band, &swept), p.why(2000).constData());
            QCOMPARE(band, full_band);
            QVERIFY(swept);
            QVERIFY(p.end_by_sigterm());
        }
        QCOMPARE(bytes_of(settings), stored_settings);
        QCOMPARE(bytes_of(cal_file), stored_cal);

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
        QByteArray band;
        bool swept = false;
        QVERIFY2(saved_sweep(p, &band, &swept), p.why(2000).constData()); // on the calibration kept
        QCOMPARE(band, full_band);
        QVERIFY(swept);
        QVERIFY(pick_file(p));
        QVERIFY(p.answer_ok(question)); // Yes
        QVERIFY(p.answer_starting(k_finished_box));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());
        const QByteArray imported = bytes_of(settings);
        QVERIFY2(imported.contains("SignalStartFreq=700\n") && imported.contains("SignalEndFreq=1000\n"),
                 imported.constData());
    }

    // Calibrated; the file of another sweep touched in the import dialog, and the panel's
    // "=" twice: the first takes the file and opens the question that would switch the
    // calibration off. A second "=" right after the first (a key that bounces, a double
    // press; written apart, it comes within the question's first moment however late a
    // busy machine lets the program read it) answers nothing: the question, left alone,
    // counts down to Cancel and the sweep stays. One pressed once the question was there
    // to be seen, its frame moved to Ok (a touch slid off the key), answers it: the
    // file's sweep is imported.
    void a_bounce_does_not_answer_the_import_question_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::newRow("bounce") << false;
        QTest::newRow("deliberate") << true;
    }
    void a_bounce_does_not_answer_the_import_question()
    {
        QFETCH(bool, imported);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/A700.csv")), dtf_file_700_1000()));
        const QString settings = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/SignalSetting.ini"));
        const QString cal_file = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(cal_file), 10000);
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFileImportData") && p.wait_for_screen("shown rvx_save_import"));
        QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
        QVERIFY(p.wait_for_screen("focus rvx_save_import.strGridSaveImportFile", 10000));
        const QByteArray stored_settings = bytes_of(settings);
        QVERIFY(stored_settings.contains("6000"));

        QVERIFY(p.press({key::enter}));
        const QByteArray question("message Warning: Import the file's sweep 700 - 1000 MHz, 551 points? | "
                                  "The calibration in force goes off");
        // A deliberate press is made on a question that was there to be seen.
        if (imported)
            QVERIFY2(p.wait_for_screen(question.constData()) && p.box_takes_keys()
                         && p.touch_and_slide_off("rvx_message_box.btnOkA")
                         && p.wait_for_screen("focus rvx_message_box.btnOkA", 10000),
                     p.why(2000).constData());
        QVERIFY(p.press({key::enter}));
        if (!imported)
            QVERIFY2(p.wait_for_screen(question.constData()), p.why(2000).constData());
        if (imported) {
            QVERIFY2(p.answer_starting(k_finished_box), p.why(2000).constData());
            QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
            QTRY_VERIFY_WITH_TIMEOUT(bytes_of(settings).contains("SignalStartFreq=700\n"), 10000);
        } else {
            QVERIFY2(p.wait_for_screen("hidden rvx_message_box", 30000), p.why(2000).constData());
            // A key pressed as the box went by itself would be meant for the box.
            QVERIFY(p.wait_for_screen("keys again rvx_save_import"));
            QVERIFY(p.press({key::home})); // the dialog stayed open for another file
            QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
            QCOMPARE(bytes_of(settings), stored_settings);
            QVERIFY(!p.log.contains(k_finished_box));
        }
        QVERIFY(p.end_by_sigterm());
    }

    // DTF RL, Single Run, Save Data (F4) and the panel's "=" twice in one burst, as a key
    // that bounces sends it: the first saves, the disk refuses the file, and the box that
    // says so drops the second, as it drops every key of its first half second. It still
    // stands once it takes keys: F1 then opens the backlight pop-up over it, before the
    // box was ever hidden. Its "=" closes it, and with it the save dialog; no file was
    // written.
    void a_bounce_does_not_close_the_report_of_a_refused_save_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("write-protected folder") << false
                                                << QByteArray("message Error: The file could not be written | "
                                                              "The folder is write-protected");
        QTest::newRow("full disk") << true
                                   << QByteArray("message Error: The file could not be written | The disk is full");
    }
    void a_bounce_does_not_close_the_report_of_a_refused_save()
    {
        QFETCH(bool, full);
        QFETCH(QByteArray, message);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        {
            // With room: calibrated, so that a sweep runs.
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
            QTRY_VERIFY_WITH_TIMEOUT(
                QFileInfo::exists(dir.filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"))), 10000);
            QVERIFY(p.end_by_sigterm());
        }
        std::unique_ptr<write_protected> protect;
        if (!full) {
            protect = std::make_unique<write_protected>(dir.filePath(QStringLiteral("MeasureData")));
            QVERIFY(protect->active());
        }

        running_program p;
        // Room for the keypad port's lock file, none for a data file.
        if (full)
            p.app.limit = 100;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.press({key::f6}) && p.press({key::f4}));
        QVERIFY2(p.wait_for_screen("shown rvx_save_import"), p.why(2000).constData());
        QVERIFY(p.press({key::enter, key::enter}));
        QVERIFY2(p.wait_for_screen(message.constData()), p.why(2000).constData());
        QVERIFY2(p.wait_for_screen("keys rvx_message_box"), p.why(2000).constData());
        // The bounce was handled before this key, which comes later from the same panel.
        QVERIFY(p.press({key::f1}));
        QByteArray line;
        do {
            line = p.next_screen_line();
            QVERIFY2(line != "hidden rvx_message_box" && line != "hidden rvx_save_import", p.why(2000).constData());
        } while (!line.isEmpty() && line != "shown rvx_system_set_backlight");
        QVERIFY2(!line.isEmpty(), p.why(2000).constData());
        QVERIFY(p.press({key::home}));
        // The pop-up stores the backlight as it goes, a system setting, which a full disk
        // refuses.
        if (full)
            QVERIFY2(p.answer("message Error: The settings could not be saved: SystemSetting.ini | The disk is full. "
                              "At the next start they return to their stored or default values"),
                     p.why(2000).constData());
        QVERIFY2(p.wait_for_screen("hidden rvx_system_set_backlight"), p.why(2000).constData());
        // An "=" pressed at once would be the bounce of the one that answered that box.
        if (full)
            QVERIFY2(p.bounce_over(), p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(2000).constData());
        QVERIFY2(p.wait_for_screen("hidden rvx_save_import"), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("MeasureData"))).entryList(QDir::Files), QStringList());
    }

    // With no calibration in force no sweep runs: Save Data (the key, and F4) and
    // Data->Mem name the missing calibration, not a sweep to wait for, and keep the data
    // folder as it was.
    void without_a_calibration_a_save_names_the_missing_calibration_data()
    {
        QTest::addColumn<QByteArrayList>("steps"); // keys touched; a line "=F4" presses F4
        QTest::newRow("Save Data") << QByteArrayList{"rvx_measure.btnMeasureFile", "rvx_measure.btnMeasureFileSaveData"};
        QTest::newRow("F4") << QByteArrayList{"=F4"};
        QTest::newRow("Data->Mem") << QByteArrayList{"rvx_measure.btnMeasureDtoM"};
    }
    void without_a_calibration_a_save_names_the_missing_calibration()
    {
        QFETCH(QByteArrayList, steps);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY2(p.wait_for_screen("shown rvx_measure"), p.why(2000).constData());
        for (const QByteArray& step : steps)
            QVERIFY2(step == "=F4" ? p.press({key::f4}) : p.touch_key(step.constData()), step.constData());
        QVERIFY2(p.answer("message Error: No calibration in force | No trace is measured without one; what is "
                          "stored is as it was. Calibrate first"),
                 messages_shown(p.log).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("system_setting_zkt_470b_5/last_memory_file_dtf.csv"))));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("MeasureData"))).entryList(QDir::Files), QStringList());
    }

    void import_memory_import_save_keeps_the_imported_phases()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        const QByteArray file_b = frequency_rl_file(2);
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/A.csv")), frequency_rl_file(1)));
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/B.csv")), file_b));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));

        QVERIFY(import(p, 0)); // A.csv
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDtoM"));
        QVERIFY(p.answer("message Tip: Data copy to memory finished | "));
        QVERIFY(import(p, 1)); // B.csv
        // F4 saves under the proposed name.
        QVERIFY(p.press({key::f4}));
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        QVERIFY(p.press({key::enter}));
        QVERIFY(p.answer_starting(k_finished_box));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());

        QStringList saved = QDir(dir.filePath(QStringLiteral("MeasureData"))).entryList(QDir::Files);
        saved.removeAll(QStringLiteral("A.csv"));
        saved.removeAll(QStringLiteral("B.csv"));
        QCOMPARE(saved.size(), 1);
        QFile f(dir.filePath(QStringLiteral("MeasureData/") + saved[0]));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto rows = loss_and_phase(f.readAll());
        const auto expected = loss_and_phase(file_b);
        QCOMPARE(expected.size(), 137);
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].first, expected[i].first);   // return loss
            QCOMPARE(rows[i].second, expected[i].second); // phase
        }
    }
};

QTEST_MAIN(tst_shell_app_measure_files)
#include "tst_shell_app_measure_files.moc"
