// The save / import / delete dialog and the screenshot preview: proposed names, listing,
// every operation with its questions and messages, and the end-to-end save of a sweep.
#include "files/rvx_preview_screen.h"
#include "files/cal_data_file.h"
#include "files/data_file_name.h"
#include "files/measure_data_file.h"
#include "files/pm_data_file.h"
#include "files/rvx_save_import.h"
#include "files/save_import_rules.h"
#include "files/spectrum_data_file.h"
#include "measure_setup/core/sweep_range.h"
#include "measure/rvx_measure.h"
#include "widgets/rvx_char_input.h"
#include "widgets/rvx_message_box.h"
#include "widgets/widgets_test_util.h"
#include "widgets/front_dialog.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "file_size_limit.h"
#include "reference_kit_files.h"
#include "write_protected.h"
#include "widgets/screen_checks.h"

#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPointF>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <utime.h>

#include <qwt_plot_curve.h>

namespace {

template <typename T = QWidget>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

QString text_of(QWidget* w, const char* name)
{
    QWidget* c = child(w, name);
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    return qobject_cast<QAbstractButton*>(c)->text();
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray read_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void set_mtime(const QString& path, long seconds)
{
    utimbuf t{seconds, seconds};
    utime(QFile::encodeName(path).constData(), &t);
}

// Runs the dialog of `code` modally and lets `act` work on it once it is the active
// window. The message boxes over it are answered by a modal_answers that leaves other
// dialogs alone: the dialog itself, the disk probe, the keyboard.
void run_dialog(int code, const std::function<void(rvx_save_import*)>& act)
{
    g_file_op_mode = code;
    rvx_save_import d(nullptr);
    front_dialog::when_ready(&d, [&d, &act](QWidget*) {
        act(&d);
        if (d.isVisible())
            d.close();
    });
    d.exec();
}

// The panel's "=" on every message box, as a user answers out of habit; other dialogs
// are left alone.
void equals_on_boxes(QDialog* d)
{
    if (qobject_cast<rvx_message_box*>(d))
        QTest::keyClick(d, Qt::Key_Equal);
}

void click_row(rvx_save_import* d, int row)
{
    auto* table = child<QTableWidget>(d, "strGridSaveImportFile");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(row, 0)).center());
}

QStringList rows_of(rvx_save_import* d)
{
    QStringList out;
    auto* table = child<QTableWidget>(d, "strGridSaveImportFile");
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, 0)->text();
    return out;
}

// Each message box `boxes` meets: a picture of it (`shot` and the data row), what of it
// is cut, off the panel or untranslated in `language` noted in `problems`, and the answer
// OK or Cancel as `ok` says.
void check_every_box(modal_answers& boxes, QStringList* problems, const QString& shot, int language, bool ok)
{
    boxes.act = [problems, shot, language, ok](QDialog* d) {
        if (!qobject_cast<rvx_message_box*>(d))
            return;
        save_shot(d, QStringLiteral("%1_%2").arg(shot, QLatin1String(QTest::currentDataTag())));
        *problems << screen_checks::cut_text_problems(d) << screen_checks::geometry_problems(d, QRect(0, 0, 800, 480))
                  << screen_checks::untranslated_text_problems(d, language);
        modal_answers::answer_box(d, ok);
    };
}

// The built-in reference sweeps taken as a measured calibration, in force ("Cal.On").
bool take_reference_calibration()
{
    put_reference_standards(551);
    const bool solved = calculate_abc(1);
    put_cal_on(1);
    return solved;
}

// Every file of the settings folder by name: what the program keeps across a restart.
QMap<QString, QByteArray> stored_settings()
{
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(g_data_dir).entryList(QDir::Files))
        out.insert(name, read_bytes(QDir(g_data_dir).filePath(name)));
    return out;
}

// What an import test changes beyond its own folders, put back as it was found when it
// ends: later tests rely on the traces and the calibration state (the single-run test
// saves the trace it finds), and start without settings stored.
struct state_kept {
    const QVector<double> x_axis{g_x_axis, g_x_axis + 551};
    const QByteArray pages{reinterpret_cast<const char*>(g_trace_pages), sizeof g_trace_pages};
    const QByteArray measured{reinterpret_cast<const char*>(g_trace_measured), sizeof g_trace_measured};
    const uint8_t cal_on = g_cal_on;
    ~state_kept()
    {
        put_cal_on(cal_on);
        std::memcpy(g_trace_measured, measured.constData(), sizeof g_trace_measured);
        std::memcpy(g_trace_pages, pages.constData(), sizeof g_trace_pages);
        std::copy(x_axis.cbegin(), x_axis.cend(), g_x_axis);
        QDir(g_data_dir).removeRecursively();
        QDir().mkpath(g_data_dir);
        load_default_system_para();
    }
};

// "f.csv" in the code's folder, of the sweep 700..1000 MHz at 551 points: a trace of
// `mode` (code 6) or a calibration (code 2). Then the calibration in force over the
// default sweep (1..6000 MHz, 551 points), measured and stored under `kit` with the
// settings, and a trace and a memory trace in every mode. False when a step failed.
bool calibrated_with_file_of_another_sweep(int code, int mode, int kit = 0)
{
    QDir(g_data_dir).removeRecursively();
    QDir().mkpath(g_data_dir);
    g_measure_mode = mode;
    g_signal_setting.start_freq = 700.0;
    g_signal_setting.stop_freq = 1000.0;
    derive_freq_axis();
    for (int i = 0; i < 551; ++i) {
        g_x_axis[i] = i * 0.005;
        g_phase_deg[i] = 10.0;
        g_trace_pages[0][mode][i] = mode == 1 || mode == 3 ? 2.0 : -20.0;
    }
    const QString path = save_import::local_folder(code) + QStringLiteral("f.csv");
    const QString date = QStringLiteral("01-01-2020 10:00");
    if (code == 2 ? !take_reference_calibration() || !cal_data_file::write_file(path, date)
                  : !measure_data_file::write_file(path, mode, date))
        return false;

    load_default_system_para();
    g_measure_mode = mode;
    derive_freq_axis();
    if (!take_reference_calibration())
        return false;
    g_devtest_setting.cal_kit_type = kit;
    put_cal_standards(1, 1, 1);
    put_cal_on(1);
    for (int page : {0, 1, 2})
        for (int m = 0; m < 6; ++m)
            std::fill_n(g_trace_pages[page][m], 551, -30.0 - page);
    return save_system_setting_all() && save_last_cal_file();
}

const QStringList k_folders = {"CalibrationData", "MeasureData", "PowerMeterData", "SpectrumData", "mnt/usb"};

} // namespace

class tst_files_save_import : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        QDir().mkpath(g_data_dir);
    }
    void cleanupTestCase() { stop_dialog_fixture(); }
    void init()
    {
        load_default_system_para();
        load_default_spectrum_para();
        load_default_tpm_para();
        g_measure_mode = 0;
        g_pm_setting.dev_type_idx = 0;
        put_cal_on(0);
        put_cal_standards(0, 0, 0);
        for (const QString& f : k_folders) {
            QDir(f).removeRecursively();
            QDir().mkpath(f);
        }
    }

    // --- names -------------------------------------------------------------------------
    void proposed_names_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("variant"); // measurement mode or meter type
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type"); // the name's first part, in its own field
        QTest::newRow("measure data, FreqRL") << 5 << 2 << "DataFile_FreqRL_800_2500.5_1103_S.csv" << "DataFile_FreqRL";
        QTest::newRow("measure picture, DTF") << 4 << 0 << "ImageFile_DTF_800_2500.5_1103_S.jpg" << "ImageFile_DTF";
        QTest::newRow("calibration data") << 1 << 0 << "CalFile_800_2500.5_1103_S.csv" << "CalFile";
        QTest::newRow("calibration picture") << 0 << 0 << "ImageFile_Cal_800_2500.5_1103_S.jpg" << "ImageFile_Cal";
        QTest::newRow("power meter picture, DPM") << 8 << 1 << "ImageFile_DPM_S.jpg" << "ImageFile_DPM";
        QTest::newRow("power meter data, SPM") << 9 << 2 << "PowerMeterDataFile_SPM_S.csv" << "PowerMeterDataFile_SPM";
        QTest::newRow("spectrum data, always 551") << 13 << 0 << "SpectrumDataFile_1234.57_1e+06_551_S.csv"
                                                   << "SpectrumDataFile";
        QTest::newRow("spectrum picture") << 12 << 0 << "SpectrumImageFile_1234.57_1e+06_551_S.jpg"
                                          << "SpectrumImageFile";
    }
    void proposed_names()
    {
        QFETCH(int, code);
        QFETCH(int, variant);
        QFETCH(QString, name);
        QFETCH(QString, type);
        g_measure_mode = variant;
        g_pm_setting.dev_type_idx = variant;
        g_signal_setting.start_freq = 800.0;
        g_signal_setting.stop_freq = 2500.5;
        g_signal_setting.points_index = 3;
        g_spectrum_setting.start_freq = 1234.5678;
        g_spectrum_setting.stop_freq = 1e6;
        using namespace save_import;
        QCOMPARE(composed_name(code, type_part(code), sweep_parts(code), QStringLiteral("S")), name);

        // The dialog shows exactly the parts the name is made of.
        g_file_op_mode = code;
        rvx_save_import d(nullptr);
        const bool sweep = code / 4 != 2;
        QCOMPARE(child(&d, "edtSaveImportPara1")->isVisibleTo(&d), sweep);
        QCOMPARE(child(&d, "edtSaveImportPnts")->isVisibleTo(&d), sweep);
        QVERIFY(!child(&d, "edtSaveImportName")->isVisibleTo(&d));
        QCOMPARE(text_of(&d, "edtSaveImportType"), type);
        QVERIFY(name.startsWith(type + QLatin1Char('_')));
        QCOMPARE(text_of(&d, "edtSaveImportOth").size(), 14);
        QVERIFY(!child(&d, "edtSaveImportType")->isEnabled());
        QVERIFY(child(&d, "edtSaveImportOth")->isEnabled());
    }

    void time_stamp_by_language_data() { add_language_rows(); }
    void time_stamp_by_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        const QDateTime when(QDate(2024, 3, 15), QTime(14, 30, 5));
        QCOMPARE(save_import::time_stamp(when),
                 language == 0 ? QStringLiteral("20240315143005") : QStringLiteral("03152024143005"));
    }

    void typed_name_parts_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("ok");
        QTest::newRow("stamp") << "03152024143005" << true;
        QTest::newRow("words") << "site A_2" << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("dots inside") << "a..b" << false;
        QTest::newRow("colon") << "12:30" << false;
        QTest::newRow("star") << "a*" << false;
        QTest::newRow("question") << "a?" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("angle") << "a<b" << false;
        QTest::newRow("pipe") << "a|b" << false;
        QTest::newRow("control") << "a\tb" << false;
        QTest::newRow("trailing dot") << "name." << false;
        QTest::newRow("leading blank") << " name" << false;
        // Whole names as the PC link or a copy from the stick bring them.
        QTest::newRow("trailing blank") << "name.csv " << false;
        QTest::newRow("dots before the suffix") << "a..csv" << false;
        QTest::newRow("hidden") << ".x.csv" << false;
        QTest::newRow("absolute") << "/tmp/y.csv" << false;
        QTest::newRow("parent path") << "../../etc/x.csv" << false;
        QTest::newRow("plain csv") << "DataFile_DTF_1_6000_551_03152024143005.csv" << true;
        // The disk's 255 bytes, as it stores the name: an accented letter takes two.
        QTest::newRow("255 plain letters") << QString(251, QLatin1Char('a')) + ".csv" << true;
        QTest::newRow("256 plain letters") << QString(252, QLatin1Char('a')) + ".csv" << false;
        QTest::newRow("125 accented letters") << QString(125, QChar(0xe9)) + ".csv" << true;
        QTest::newRow("126 accented letters") << QString(126, QChar(0xe9)) + ".csv" << false;
    }
    void typed_name_parts()
    {
        QFETCH(QString, part);
        QFETCH(bool, ok);
        QCOMPARE(data_file_name_problem(part).isEmpty(), ok);
        QCOMPARE(is_data_file_name(part), ok);
    }

    void listing_order_and_filter()
    {
        for (const char* n : {"b.csv", "B.csv", "a.csv", "c.CSV", "pic.jpg", ".hidden.csv"})
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        QDir().mkpath(QStringLiteral("MeasureData/dir.csv"));
        set_mtime(QStringLiteral("MeasureData/a.csv"), 1000);
        set_mtime(QStringLiteral("MeasureData/b.csv"), 3000);
        set_mtime(QStringLiteral("MeasureData/B.csv"), 2000);
        set_mtime(QStringLiteral("MeasureData/c.CSV"), 2000);
        using save_import::list_folder;
        QCOMPARE(list_folder(QStringLiteral("MeasureData/"), QStringLiteral("*.csv"), 0),
                 QStringList({"B.csv", "a.csv", "b.csv", "c.CSV"}));
        QCOMPARE(list_folder(QStringLiteral("MeasureData/"), QStringLiteral("*.csv"), 1),
                 QStringList({"b.csv", "B.csv", "c.CSV", "a.csv"}));
        QCOMPARE(list_folder(QStringLiteral("MeasureData/"), QStringLiteral("*"), 0).size(), 5);
        QVERIFY(list_folder(QStringLiteral("NoSuchFolder/"), QStringLiteral("*"), 0).isEmpty());
    }

    // --- operations ----------------------------------------------------------------------
    void save_writes_each_category_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("first_line");
        QTest::newRow("calibration picture") << 0 << QByteArray("\x89PNG");
        QTest::newRow("calibration data") << 1 << QByteArray("File Name:,Calibration\n");
        QTest::newRow("measurement data") << 5 << QByteArray("File Name:,DTF\n");
        QTest::newRow("power meter data") << 9 << QByteArray("File Name:,TPM\n");
        QTest::newRow("spectrum data") << 13 << QByteArray("File Name:,Spectrum\n");
    }
    void save_writes_each_category()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, first_line);
        QVERIFY(take_reference_calibration());
        // One sample recorded: a power-meter file holds the rows of a recording.
        for (int s : {0, 2, 3, 4})
            g_pm_series[s] = {QPointF(0, 10.0)};
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QString name;
        QString proposed;
        run_dialog(code, [&](rvx_save_import* d) {
            using namespace save_import;
            proposed = composed_name(code, type_part(code), sweep_parts(code), text_of(d, "edtSaveImportOth"));
            // A picture is the capture the screenshot handed over.
            d->picture = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(100, 'p');
            child<QPushButton>(d, "btnSaveImportOK")->click();
            name = d->file_name;
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(name, proposed);
        QCOMPARE(QDir(save_import::local_folder(code)).entryList(QDir::Files), QStringList{name});
        QVERIFY(read_bytes(save_import::local_folder(code) + name).startsWith(first_line));
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("File Operation Finished")));
    }

    // A save that writes nothing says so instead of "File Operation Finished", and why:
    // nothing to save, no stick, or what the disk said; said until Ok, whatever stopped
    // it, as every report of a failure is.
    void failed_saves_are_errors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("fault"); // "pulled", "protected" or "full" stick, or "folder" protected
        QTest::addColumn<QString>("box");
        QTest::newRow("picture with no capture handed over")
            << 4 << false << "" << "Error: There is nothing to save | ";
        QTest::newRow("calibration with none in force")
            << 1 << false << "" << "Error: There is no calibration to save | ";
        // A header alone is no recording.
        QTest::newRow("power meter data with no reading recorded")
            << 9 << false << "" << "Error: No reading recorded | Try again once Run has recorded a reading";
        QTest::newRow("data on a pulled stick")
            << 5 << false << "pulled" << "Warning: External Storage Not Found. | ";
        QTest::newRow("calibration on a write-protected stick")
            << 1 << true << "protected" << "Error: The file could not be written | The disk is write-protected";
        QTest::newRow("calibration on a full stick")
            << 1 << true << "full" << "Error: The file could not be written | The disk is full";
        // The instrument's own disk takes files; its folder does not: the folder is named.
        QTest::newRow("calibration in a write-protected folder")
            << 1 << true << "folder" << "Error: The file could not be written | The folder is write-protected";
    }
    void failed_saves_are_errors()
    {
        QFETCH(int, code);
        QFETCH(bool, calibrated);
        QFETCH(QString, fault);
        QFETCH(QString, box);
        if (calibrated)
            QVERIFY(take_reference_calibration());
        else
            for (int k = 0; k < 3; ++k)
                put_cal_term(cal_term_set::abc, k, nullptr); // no calibration in force, as after a fresh start
        for (auto& series : g_pm_series)
            series.clear();
        // A capture file on the disk is not what the dialog stores.
        write_bytes(QStringLiteral("orginal_capture.png"), "\x89PNG");
        if (fault == "pulled")
            QDir(QStringLiteral("mnt/usb")).removeRecursively();
        std::unique_ptr<write_protected> locked;
        if (fault == "protected" || fault == "folder") {
            locked = std::make_unique<write_protected>(fault == "folder" ? QStringLiteral("CalibrationData")
                                                                         : QStringLiteral("mnt/usb"));
            QVERIFY(locked->active());
        }
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        {
            file_size_limit::scope full{fault == "full" ? rlim_t(0) : RLIM_INFINITY};
            QVERIFY(full.active());
            run_dialog(code, [&](rvx_save_import* d) {
                d->storage = fault.isEmpty() || fault == "folder" ? 0 : 1;
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
        }
        QCOMPARE(boxes.boxes(), QStringList{box});
        QCOMPARE(boxes.waiting_boxes(), QStringList{box});
        for (const char* folder : {"MeasureData", "CalibrationData", "PowerMeterData", "mnt/usb"})
            QVERIFY(QDir(QString::fromLatin1(folder)).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // No calibration in force, whatever the buffers hold: the standards zeroed beside the
    // whole terms of a calibration switched off, or, never calibrated, the terms start-up
    // computes at 137 points on a 137-point sweep. Save Data writes nothing and says there
    // is no calibration to save.
    void a_calibration_save_with_none_in_force_writes_nothing_data()
    {
        QTest::addColumn<int>("points_index");
        QTest::addColumn<bool>("switched_off"); // else never calibrated
        QTest::newRow("switched off, 551 points") << 2 << true;
        QTest::newRow("never calibrated, 137 points") << 0 << false;
    }
    void a_calibration_save_with_none_in_force_writes_nothing()
    {
        QFETCH(int, points_index);
        QFETCH(bool, switched_off);
        g_signal_setting.points_index = points_index;
        derive_freq_axis();
        if (switched_off) {
            QVERIFY(take_reference_calibration());
            measure_setup::switch_calibration_off();
        } else {
            compute_startup_calibration();
        }
        QCOMPARE(term_length(g_abc_terms[0]), current_points());
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(1, [](rvx_save_import* d) { child<QPushButton>(d, "btnSaveImportOK")->click(); });
        QCOMPARE(boxes.boxes(), QStringList{"Error: There is no calibration to save | "});
        QCOMPARE(QDir(QStringLiteral("CalibrationData")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // "File already exists,overwrite?" drops the stored file: it opens with the frame on
    // Cancel, so that Cancel and the panel's "=" out of habit keep it; only Ok writes.
    void overwrite_question()
    {
        write_bytes(QStringLiteral("MeasureData/old.csv"), "old");
        for (const QString how : {"Cancel", "=", "Ok"}) {
            const bool answer = how == QLatin1String("Ok");
            modal_answers boxes;
            boxes.others = modal_answers::leave_alone;
            boxes.question_answer = answer;
            if (how == QLatin1String("="))
                boxes.act = equals_on_boxes;
            run_dialog(5, [](rvx_save_import* d) {
                click_row(d, 0); // the picked name replaces the proposed one
                QCOMPARE(text_of(d, "edtSaveImportName"), QStringLiteral("old.csv"));
                QVERIFY(!child(d, "edtSaveImportOth")->isVisibleTo(d));
                child<QPushButton>(d, "btnSaveImportOK")->click();
                QVERIFY(!d->isVisible());
            });
            QCOMPARE(boxes.shown("rvx_message_box"), 1);
            QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("File already exists,overwrite?")));
            QCOMPARE(boxes.frames.filter(QStringLiteral("rvx_message_box.")).value(0),
                     QStringLiteral("rvx_message_box.btnCancelA"));
            QCOMPARE(int(g_overwrite_confirmed), int(answer));
            QCOMPARE(read_bytes(QStringLiteral("MeasureData/old.csv")).startsWith("File Name:,DTF"), answer);
        }
    }

    // A power-meter trend saved over a file of its name, Ok on the overwrite question; with
    // a sample recorded while that question stood, the file holds the trend as it was
    // before it, so a question to drop the trend no longer says it is stored there.
    void a_saved_trend_is_noted_as_its_file_holds_it_data()
    {
        QTest::addColumn<bool>("sample_meanwhile");
        QTest::newRow("nothing recorded meanwhile") << false;
        QTest::newRow("a sample recorded meanwhile") << true;
    }
    void a_saved_trend_is_noted_as_its_file_holds_it()
    {
        QFETCH(bool, sample_meanwhile);
        for (auto& series : g_pm_series) {
            series.clear();
            for (int k = 0; k < 4; ++k)
                series.append(QPointF(k, 10.0 + k));
        }
        const QString folder = save_import::local_folder(9);
        write_bytes(folder + QStringLiteral("t.csv"), "old");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        boxes.act = [sample_meanwhile](QDialog* d) {
            if (!qobject_cast<rvx_message_box*>(d))
                return;
            if (sample_meanwhile && g_pm_series[0].size() == 4)
                g_pm_series[0].append(QPointF(4, 14.0));
            modal_answers::answer_box(d, true);
        };
        run_dialog(9, [](rvx_save_import* d) {
            click_row(d, 0); // the stored file of that name
            child<QPushButton>(d, "btnSaveImportOK")->click();
        });
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("File already exists,overwrite?")));
        QVERIFY(read_bytes(folder + QStringLiteral("t.csv")).startsWith("File Name:"));
        QCOMPARE(pm_data_file::trend_stored_place(),
                 sample_meanwhile ? QString() : QStringLiteral("t.csv (Local Storage)"));
        for (auto& series : g_pm_series)
            series.clear();
    }

    void typed_name_part_that_leaves_the_folder_is_refused()
    {
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(5, [](rvx_save_import* d) {
            // The field holds the typed part whole, whatever it shows of it.
            show_name_in_field(child<QPushButton>(d, "edtSaveImportOth"), QStringLiteral("../../escape"));
            child<QPushButton>(d, "btnSaveImportOK")->click();
            QVERIFY(d->isVisible()); // the user may correct the name
        });
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(QStringLiteral(".")).entryList({"*escape*"}, QDir::Files).isEmpty());
    }

    // The stamp part is typed on the on-screen keyboard; a text that cannot be part of a
    // file name is refused there and the old part stays.
    void stamp_part_typed_on_the_keyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << "site_A" << true;
        QTest::newRow("folder") << "up/down" << false;
    }
    void stamp_part_typed_on_the_keyboard()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QString before;
        QString after;
        run_dialog(5, [&](rvx_save_import* d) {
            before = text_of(d, "edtSaveImportOth");
            act_on_next_modal<rvx_char_input>([typed](rvx_char_input* keys) {
                child<QLineEdit>(keys, "edtInput")->setText(typed);
                child<QPushButton>(keys, "btnCharInputEnter")->click();
            });
            child<QPushButton>(d, "edtSaveImportOth")->click();
            after = text_of(d, "edtSaveImportOth");
        });
        QCOMPARE(after, taken ? typed : before);
        QCOMPARE(boxes.shown("rvx_message_box"), taken ? 0 : 1);
    }

    void import_messages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stays_open");
        QTest::newRow("measure, other mode") << 6 << QByteArray("File Name:,VSWR\n") << "This file isn't a DTF data file" << false;
        QTest::newRow("measure, start 0.5")
            << 6 << QByteArray("File Name:,DTF\nSignal Start Frequency:,0.5\nSignal Stop Frequency:,10\n")
            << "frequency out of range" << false;
        // 1..6000 MHz at 551 points reaches 13.7 m at the velocity in force.
        QTest::newRow("measure, DTF stop beyond its sweep's reach")
            << 6 << QByteArray("File Name:,DTF\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                               "Signal Resolution Pnts:,551\nStart Distance:,0,m\nStop Distance:,100,m\n")
            << "stop distance beyond the reach of the file's sweep" << false;
        QTest::newRow("calibration, tagged DTF") << 2 << QByteArray("File Name:,DTF\n") << "This document is not a calibration file" << false;
        QTest::newRow("calibration, short")
            << 2 << QByteArray("File Name:,Calibration\nSignal Start Frequency:,1\nSignal Stop Frequency:,10\n"
                               "Signal Resolution Pnts:,137\n1,2,3,4,5,6,7,8,9,\n")
            << "The file is damaged or incomplete" << false;
        // A refusal names the line and what is wrong in it.
        QTest::newRow("calibration, short, names its rows")
            << 2 << QByteArray("File Name:,Calibration\nSignal Start Frequency:,1\nSignal Stop Frequency:,10\n"
                               "Signal Resolution Pnts:,137\n1,2,3,4,5,6,7,8,9,\n")
            << "Rows of values from line 5: 1, where the header names 137 points" << false;
        QTest::newRow("power meter, a row of an extra column")
            << 10 << QByteArray("File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,2\nTotal Time(s):,360\n"
                                "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,12-22-2016 14:05\nh,\n"
                                "1,2,3,4,\n1,2,3,4,5,\n")
            << "Line 11 holds 5 values where 4 belong" << false;
        QTest::newRow("measure, 2207 points over 1..6000 MHz")
            << 6 << QByteArray("File Name:,DTF\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                               "Signal Resolution Pnts:,2207\n")
            << "The point count is not available on this instrument" << false;
        QTest::newRow("calibration, 2207 points over 1..6000 MHz")
            << 2 << QByteArray("File Name:,Calibration\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                               "Signal Resolution Pnts:,2207\n")
            << "The point count is not available on this instrument" << false;
        QTest::newRow("power meter, DPM on a TPM") << 10 << QByteArray("File Name:,DPM\n") << "This document is not a TPM data file" << false;
        QTest::newRow("spectrum, tagged DTF") << 14 << QByteArray("File Name:,DTF\n") << "This document is not a spectrum file" << false;
        // Longer than the longest file of the kind: header and heading, 7201 samples.
        QTest::newRow("power meter, a line past 7210")
            << 10 << QByteArray("File Name:,TPM\n") + QByteArray("1,2,3,4,\n").repeated(7210)
            << "The file is too long: more than 7210 lines" << false;
        QTest::newRow("spectrum, a line past 581")
            << 14 << QByteArray("File Name:,Spectrum\n") + QByteArray("1,2,\n").repeated(581)
            << "The file is too long: more than 581 lines" << false;
        // A whole header saved before anything was measured or recorded: the file holds
        // nothing, which is what is said, not that it is damaged or of another kind.
        QTest::newRow("measure, header without rows")
            << 6 << QByteArray("File Name:,DTF\nSignal Start Frequency:,500\nSignal Stop Frequency:,1500\n"
                               "Signal Resolution Pnts:,551\nStart Distance:,0\nStop Distance:,20\nDate Time:,x\n")
            << "The file holds no trace" << false;
        QTest::newRow("calibration, header without rows")
            << 2 << QByteArray("File Name:,Calibration\nSignal Start Frequency:,1\nSignal Stop Frequency:,10\n"
                               "Signal Resolution Pnts:,137\nDate Time:,x\n")
            << "The file holds no calibration" << false;
        QTest::newRow("power meter, header without samples")
            << 10 << QByteArray("File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,2\nTotal Time(s):,360\n"
                                "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,x\n"
                                "Average Power,Peak Power,Crest Factor,CCDF,\n")
            << "The file holds no reading" << false;
        QByteArray spectrum_header = spectrum_data_file::file_text(QStringLiteral("x"));
        int cut = 0;
        for (int line = 0; line < 30; ++line)
            cut = spectrum_header.indexOf('\n', cut) + 1;
        spectrum_header.truncate(cut);
        QTest::newRow("spectrum, header without rows") << 14 << spectrum_header << "The file holds no trace" << false;
    }
    void import_messages()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, stays_open);
        write_bytes(save_import::local_folder(code) + QStringLiteral("f.csv"), content);
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        bool open = false;
        run_dialog(code, [&](rvx_save_import* d) {
            QVERIFY(child(d, "edtSaveImportName")->isVisibleTo(d));
            QCOMPARE(text_of(d, "edtSaveImportName"), QString());
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            open = d->isVisible();
        });
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY2(boxes.lines("rvx_message_box").contains(message), qPrintable(boxes.lines("rvx_message_box").join(QLatin1Char('|'))));
        QCOMPARE(open, stays_open);
        QCOMPARE(g_signal_setting.start_freq, 1.0); // nothing imported
    }

    // A file listed, then swapped for a FIFO before OK (another program, a PC link): no
    // import reads it, nor waits on it for a writer; the box names the true cause, not a
    // file of another kind, and the dialog stays for another file. Nothing is imported.
    void a_listed_file_swapped_for_a_fifo_names_its_cause_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("calibration") << 2;
        QTest::newRow("measurement") << 6;
        QTest::newRow("power meter") << 10;
        QTest::newRow("spectrum") << 14;
    }
    void a_listed_file_swapped_for_a_fifo_names_its_cause()
    {
        QFETCH(int, code);
        const QString path = save_import::local_folder(code) + QStringLiteral("f.csv");
        write_bytes(path, "File Name:,DTF\n");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        bool open = false;
        run_dialog(code, [&](rvx_save_import* d) {
            click_row(d, 0);
            QCOMPARE(text_of(d, "edtSaveImportName"), QStringLiteral("f.csv"));
            QVERIFY(QFile::remove(path));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            open = d->isVisible();
        });
        QCOMPARE(boxes.boxes(), QStringList{QStringLiteral("Error: The file was not imported | It is not a regular file")});
        QVERIFY(open);
        QCOMPARE(g_signal_setting.start_freq, 1.0); // nothing imported
        QVERIFY(QFile::remove(path));
    }

    // Tab to the list, Down to the second file, the panel's "=": the file the list shows
    // selected is the one an import reads and a save writes, as a touch on it would pick it.
    void a_file_chosen_by_the_keys_is_the_one_taken_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("downs"); // Down keys after Tab
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("taken");
        QTest::newRow("measurement import") << 6 << 1 << "frequency out of range" << "b.csv";
        QTest::newRow("measurement import, Tab alone") << 6 << 0 << "This file isn't a DTF data file" << "a.csv";
        QTest::newRow("measurement save") << 5 << 1 << "File already exists,overwrite?" << "b.csv";
    }
    void a_file_chosen_by_the_keys_is_the_one_taken()
    {
        QFETCH(int, code);
        QFETCH(int, downs);
        QFETCH(QString, message);
        QFETCH(QString, taken);
        const QString folder = save_import::local_folder(code);
        write_bytes(folder + QStringLiteral("a.csv"), "File Name:,VSWR\n");
        write_bytes(folder + QStringLiteral("b.csv"),
                    "File Name:,DTF\nSignal Start Frequency:,0.5\nSignal Stop Frequency:,10\n");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        boxes.question_answer = false;
        QString name_field;
        run_dialog(code, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            QCOMPARE(rows_of(d), QStringList({"a.csv", "b.csv"}));
            auto* table = child<QTableWidget>(d, "strGridSaveImportFile");
            QVERIFY(tab_to(table)); // on the first row
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(table, Qt::Key_Down);
            emit g_keypad_thread->uartkeypad_pressed(13); // panel "="
            name_field = text_of(d, "edtSaveImportName");
        });
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY2(boxes.lines("rvx_message_box").contains(message), qPrintable(boxes.lines("rvx_message_box").join('|')));
        QCOMPARE(name_field, taken);
        QCOMPARE(read_bytes(folder + QStringLiteral("a.csv")), QByteArray("File Name:,VSWR\n"));
        QCOMPARE(g_signal_setting.start_freq, 1.0); // nothing imported
    }

    // The name field shows the file the list shows chosen, whether touched or reached by
    // the keys, before any "=": Tab into an import's list chooses the row it frames,
    // which "=" takes; into a save's it chooses nothing (that row would be the file the
    // save writes over: the name of its parts stays); Down chooses the next row, and
    // another order keeps that file chosen; the list of the other storage holds other
    // files, and none of them is chosen (a save's name is made of its parts again).
    void the_name_field_follows_the_row_chosen_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("measurement import") << 6;
        QTest::newRow("measurement save") << 5;
    }
    void the_name_field_follows_the_row_chosen()
    {
        QFETCH(int, code);
        const QString folder = save_import::local_folder(code);
        for (const char* n : {"a.csv", "b.csv"})
            write_bytes(folder + n, "x");
        set_mtime(folder + QStringLiteral("b.csv"), 2000000000); // newest: first by time
        QDir().mkpath(QStringLiteral("mnt/usb"));
        g_external_disk_found = 1;
        const bool save = save_import::is_save(code);
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(code, [&](rvx_save_import* d) {
            auto* table = child<QTableWidget>(d, "strGridSaveImportFile");
            auto* name = child<QPushButton>(d, "edtSaveImportName");
            child<QPushButton>(d, "btnSortByName")->click();
            QCOMPARE(rows_of(d), QStringList({"a.csv", "b.csv"}));
            QVERIFY(tab_to(table));
            QCOMPARE(table->currentRow(), 0);
            QCOMPARE(table->selectionModel()->isRowSelected(0, QModelIndex()), !save);
            QCOMPARE(table->selectionModel()->selectedRows().size(), save ? 0 : 1);
            QCOMPARE(name->isVisible(), !save);
            QCOMPARE(name_in_field(name), save ? QString() : QStringLiteral("a.csv"));
            QCOMPARE(d->file_name, save ? QString() : QStringLiteral("a.csv"));
            QTest::keyClick(table, Qt::Key_Down);
            QVERIFY(name->isVisible());
            QCOMPARE(name_in_field(name), QStringLiteral("b.csv"));
            QCOMPARE(d->file_name, QStringLiteral("b.csv"));
            QVERIFY(!child<QPushButton>(d, "edtSaveImportType")->isVisible());
            child<QPushButton>(d, "btnSortByTime")->click();
            QCOMPARE(rows_of(d), QStringList({"b.csv", "a.csv"}));
            QCOMPARE(table->currentRow(), 0);
            QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
            QVERIFY(table->selectionModel()->isRowSelected(0, QModelIndex()));
            QCOMPARE(name_in_field(name), QStringLiteral("b.csv"));
            // The stick's list: the same name there is another file.
            write_bytes(QStringLiteral("mnt/usb/b.csv"), "x");
            child<QPushButton>(d, "btnSaveImportUSB")->click();
            QTRY_COMPARE(d->storage, 1);
            QVERIFY(table->selectionModel()->selectedRows().isEmpty());
            QCOMPARE(d->file_name, QString());
            QCOMPARE(name->isVisible(), !save);
            QCOMPARE(name_in_field(name), QString());
            QCOMPARE(child<QPushButton>(d, "edtSaveImportType")->isVisible(), save);
        });
    }

    // Down walks a long list: the row it reaches is in sight, whole, below the header,
    // whether the list chooses (an import, a save) or ticks (a delete).
    void the_row_the_keys_reach_stays_in_sight_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("measurement import") << 6;
        QTest::newRow("measurement save") << 5;
        QTest::newRow("measurement delete") << 7;
    }
    void the_row_the_keys_reach_stays_in_sight()
    {
        QFETCH(int, code);
        const QString folder = save_import::local_folder(code);
        for (int i = 0; i < 40; ++i)
            write_bytes(folder + QStringLiteral("f%1.csv").arg(i, 2, 10, QLatin1Char('0')), "x");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QStringList out_of_sight;
        run_dialog(code, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            auto* table = child<QTableWidget>(d, "strGridSaveImportFile");
            QVERIFY(tab_to(table));
            for (int row = 1; row < 40; ++row) {
                QTest::keyClick(table, Qt::Key_Down);
                const QRect at = table->visualRect(table->model()->index(table->currentRow(), 0));
                if (table->currentRow() != row || !table->viewport()->rect().contains(at))
                    out_of_sight << QStringLiteral("row %1 at %2,%3 %4x%5")
                                        .arg(table->currentRow()).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
            }
        });
        QVERIFY2(out_of_sight.isEmpty(), qPrintable(out_of_sight.join(QStringLiteral("; "))));
    }

    // A delete takes the ticked files, by a touch (on the row or on its tick box) or by
    // Space: the name field shows them, and no row is drawn chosen besides its tick.
    void a_delete_names_the_ticked_files()
    {
        const QString folder = save_import::local_folder(7);
        for (const char* n : {"a.csv", "b.csv", "c.csv"})
            write_bytes(folder + n, "x");
        run_dialog(7, [&](rvx_save_import* d) {
            auto* table = child<QTableWidget>(d, "strGridSaveImportFile");
            auto* name = child<QPushButton>(d, "edtSaveImportName");
            child<QPushButton>(d, "btnSortByName")->click();
            QVERIFY(tab_to(table));
            QTest::keyClick(table, Qt::Key_Space);
            QCOMPARE(name_in_field(name), QStringLiteral("a.csv"));
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Space);
            QCOMPARE(name_in_field(name), QStringLiteral("a.csv, c.csv"));
            click_row(d, 0); // ticked: a touch unticks it
            QCOMPARE(name_in_field(name), QStringLiteral("c.csv"));
            // A touch on a row's tick box itself ticks that row once, not the current
            // row too.
            touch_tick_box(table, 1);
            QCOMPARE(name_in_field(name), QStringLiteral("b.csv, c.csv"));
            touch_tick_box(table, 1);
            QCOMPARE(name_in_field(name), QStringLiteral("c.csv"));
            QVERIFY(table->selectionModel()->selectedRows().isEmpty());
            child<QPushButton>(d, "btnSelectAll")->click();
            QCOMPARE(name_in_field(name), QStringLiteral("a.csv, b.csv, c.csv"));
            child<QPushButton>(d, "btnSelectAll")->click();
            QCOMPARE(name_in_field(name), QString());
        });
    }

    // Delete, with a file ticked, and the keypad's "=" three times in one burst: the
    // delete, then two more read before the question showed (a key that bounces, a
    // double press). The question drops them: it is still there to be answered, and
    // answered Cancel, every file stays; the dialog beneath takes no second delete and
    // stays open.
    void keys_pressed_as_the_question_opens_answer_nothing()
    {
        for (const char* n : {"a.csv", "b.csv"})
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        modal_answers boxes;
        boxes.act = [](QDialog* d) { modal_answers::answer_box(d, false); };
        bool open = false;
        run_dialog(7, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            click_row(d, 0);
            for (int i = 0; i < 3; ++i)
                QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Qt::QueuedConnection, Q_ARG(int, 13));
            QTRY_COMPARE(boxes.shown("rvx_message_box"), 1);
            QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(d));
            open = d->isVisible();
        });
        QCOMPARE(boxes.boxes(), QStringList{"Tip: Confirm Delete ? | "});
        QVERIFY(open);
        QCOMPARE(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files), (QStringList{"a.csv", "b.csv"}));
    }

    // "Confirm Delete ?" drops the files ticked: it opens with the frame on Cancel, so
    // that the panel's "=" out of habit keeps them.
    void the_delete_question_opens_on_the_key_that_keeps()
    {
        for (const char* n : {"a.csv", "b.csv"})
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        modal_answers boxes;
        boxes.act = equals_on_boxes;
        bool open = false;
        run_dialog(7, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            open = d->isVisible();
        });
        QCOMPARE(boxes.boxes(), QStringList{"Tip: Confirm Delete ? | "});
        QCOMPARE(boxes.frames.filter(QStringLiteral("rvx_message_box.")), QStringList{"rvx_message_box.btnCancelA"});
        QVERIFY(open);
        QCOMPARE(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files), (QStringList{"a.csv", "b.csv"}));
    }

    // Import and delete act on what the user picked. With nothing picked (an import with
    // no row chosen; a delete with no row checked, also when the row clicked twice is
    // unchecked again, which takes its name from the field) the dialog says so, asks
    // nothing, keeps every file and stays open.
    void nothing_picked_is_said_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("clicks"); // on the first row
        QTest::newRow("calibration import") << 2 << 0;
        QTest::newRow("measurement import") << 6 << 0;
        QTest::newRow("power meter import") << 10 << 0;
        QTest::newRow("spectrum import") << 14 << 0;
        QTest::newRow("calibration delete, a row clicked twice") << 3 << 2;
        QTest::newRow("measurement delete, a row clicked twice") << 7 << 2;
        QTest::newRow("measurement delete, no row clicked") << 7 << 0;
        QTest::newRow("power meter delete, a row clicked twice") << 11 << 2;
        QTest::newRow("spectrum delete, a row clicked twice") << 15 << 2;
    }
    void nothing_picked_is_said()
    {
        QFETCH(int, code);
        QFETCH(int, clicks);
        const QString folder = save_import::local_folder(code);
        for (const char* n : {"a.csv", "b.csv"})
            write_bytes(folder + n, "x");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        bool open = false;
        QString name_field;
        run_dialog(code, [&](rvx_save_import* d) {
            for (int i = 0; i < clicks; ++i)
                click_row(d, 0);
            name_field = text_of(d, "edtSaveImportName");
            QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Q_ARG(int, 13)); // panel "="
            open = d->isVisible();
        });
        QCOMPARE(name_field, QString());
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY2(boxes.lines("rvx_message_box").contains(QStringLiteral("No file selected")),
                 qPrintable(boxes.lines("rvx_message_box").join('|')));
        QVERIFY(open);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        QCOMPARE(g_signal_setting.start_freq, 1.0);
    }

    // The file-type choice is in the user's language, as the rest of the dialog.
    void file_type_reads_in_the_language_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("type");
        const struct {
            int code;
            const char* english;
            const char* chinese;
            const char* spanish;
        } rows[] = {
            {4, "Image Files (*.jpg)", "图片文件 (*.jpg)", "Imágenes (*.jpg)"},
            {6, "Csv Files (*.csv)", "CSV 文件 (*.csv)", "Archivos CSV (*.csv)"},
            {7, "All Files (*.*)", "所有文件 (*.*)", "Todos los archivos (*.*)"},
        };
        for (const auto& r : rows) {
            const QString english = QString::fromUtf8(r.english);
            QTest::newRow(r.english) << r.code << QString() << 1 << english;
            QTest::newRow(qPrintable(english + " chinese")) << r.code << QStringLiteral(":/chs.qm") << 0
                                                            << QString::fromUtf8(r.chinese);
            QTest::newRow(qPrintable(english + " spanish")) << r.code << QStringLiteral(":/spa.qm") << 2
                                                            << QString::fromUtf8(r.spanish);
        }
    }
    void file_type_reads_in_the_language()
    {
        QFETCH(int, code);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(QString, type);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        QStringList shown;
        run_dialog(code, [&](rvx_save_import* d) {
            auto* box = child<QComboBox>(d, "cBoxSaveImportChoix");
            for (int i = 0; i < box->count(); ++i)
                shown << box->itemText(i);
        });
        QCOMPARE(shown, QStringList{type});
    }

    void delete_checked_files()
    {
        for (const char* n : {"a.csv", "b.jpg", "c.csv"})
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        write_bytes(QStringLiteral("mnt/usb/u.csv"), "x");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(7, [](rvx_save_import* d) {
            QVERIFY(child(d, "btnSelectAll")->isVisibleTo(d));
            QCOMPARE(text_of(d, "btnSaveImportOK"), QStringLiteral("Delete"));
            QCOMPARE(child<QComboBox>(d, "cBoxSaveImportChoix")->currentText(), QStringLiteral("All Files (*.*)"));
            child<QPushButton>(d, "btnSortByName")->click();
            QCOMPARE(rows_of(d), QStringList({"a.csv", "b.jpg", "c.csv"}));
            click_row(d, 0);
            click_row(d, 1);
            click_row(d, 1); // a second click unchecks
            click_row(d, 2);
            QCOMPARE(name_in_field(child<QPushButton>(d, "edtSaveImportName")), QStringLiteral("a.csv, c.csv"));
            child<QPushButton>(d, "btnSaveImportOK")->click();
            QVERIFY(d->isVisible());
            QCOMPARE(rows_of(d), QStringList{"b.jpg"});

            // Select All names the next press's action.
            child<QPushButton>(d, "btnSelectAll")->click();
            QCOMPARE(text_of(d, "btnSelectAll"), QStringLiteral("Unselect All"));
            QCOMPARE(child<QTableWidget>(d, "strGridSaveImportFile")->item(0, 0)->checkState(), Qt::Checked);
        });
        QCOMPARE(boxes.shown("rvx_message_box"), 2);
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("Confirm Delete ?")));
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("File Operation Finished")));
        QCOMPARE(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files), QStringList{"b.jpg"});
        QVERIFY(QFile::exists(QStringLiteral("mnt/usb/u.csv")));
    }

    // After a delete the deleted file's name must not decide the next one: a second
    // delete in the same dialog (Select All) acts on the checked rows.
    void delete_twice_in_one_dialog()
    {
        for (const char* n : {"a.csv", "b.csv", "c.csv"})
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        bool open = false;
        run_dialog(7, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            QCOMPARE(rows_of(d), QStringList({"b.csv", "c.csv"}));
            QCOMPARE(text_of(d, "edtSaveImportName"), QString());
            QCOMPARE(text_of(d, "btnSelectAll"), QStringLiteral("Select All"));
            child<QPushButton>(d, "btnSelectAll")->click();
            child<QPushButton>(d, "btnSaveImportOK")->click();
            open = d->isVisible();
            QVERIFY(rows_of(d).isEmpty());
            // The rows are fresh and unchecked: the button offers to select them again.
            QCOMPARE(text_of(d, "btnSelectAll"), QStringLiteral("Select All"));
        });
        QVERIFY(open);
        QVERIFY(!boxes.lines("rvx_message_box").contains(QStringLiteral("Please input the file name")));
        QCOMPARE(boxes.shown("rvx_message_box"), 4); // confirm and finished, twice
        QVERIFY(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files).isEmpty());
    }

    // Select All over an empty list does nothing, and says why.
    void select_all_on_an_empty_list_says_so()
    {
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QString key_after;
        run_dialog(7, [&](rvx_save_import* d) {
            QVERIFY(rows_of(d).isEmpty());
            QTest::mouseClick(child<QPushButton>(d, "btnSelectAll"), Qt::LeftButton);
            key_after = text_of(d, "btnSelectAll");
        });
        QCOMPARE(boxes.boxes(), QStringList{"Tip: The list is empty | "});
        QCOMPARE(key_after, QStringLiteral("Select All"));
    }

    // A file the name rule refuses (left by an older link) must not block a Select All
    // delete of the others when it was the row clicked last.
    void select_all_delete_after_clicking_a_refused_name()
    {
        for (const char* n : {"a.csv", "b..csv"})
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(7, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            QCOMPARE(rows_of(d), QStringList({"a.csv", "b..csv"}));
            click_row(d, 1);
            click_row(d, 1); // unchecked again, but the last one clicked
            child<QPushButton>(d, "btnSelectAll")->click();
            child<QPushButton>(d, "btnSaveImportOK")->click();
        });
        QVERIFY(!boxes.lines("rvx_message_box").contains(QStringLiteral("Please input the file name")));
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("Confirm Delete ?")));
        QVERIFY(!QFile::exists(QStringLiteral("MeasureData/a.csv")));
    }

    // A delete that leaves a file says why, as the system or the name rule told it for
    // that file, never a guess, and which ticked files went; the file stays listed and on
    // the disk, ticked and named in the field, so that the delete can be tried again.
    void a_delete_that_leaves_a_file_names_the_cause_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("protect"); // 0 nothing, 1 the folder, 2 the file itself
        QTest::addColumn<QString>("other"); // ticked as well, and deleted; empty for none
        QTest::addColumn<QString>("box");
        QTest::newRow("write-protected folder")
            << "a.csv" << 1 << ""
            << "Error: A file could not be deleted | Kept: a.csv (The folder is write-protected); No file was deleted";
        QTest::newRow("a name the rule refuses")
            << "b..csv" << 0 << ""
            << "Error: A file could not be deleted | Kept: b..csv (A file name cannot begin or end with a dot or a "
               "blank, nor hold \"..\"); No file was deleted";
        QTest::newRow("two ticked, one of them write-protected")
            << "a.csv" << 2 << "c.csv"
            << "Error: A file could not be deleted | Kept: a.csv (The file is write-protected); Deleted: c.csv";
    }
    void a_delete_that_leaves_a_file_names_the_cause()
    {
        QFETCH(QString, name);
        QFETCH(int, protect);
        QFETCH(QString, other);
        QFETCH(QString, box);
        write_bytes(QStringLiteral("MeasureData/") + name, "kept");
        if (!other.isEmpty())
            write_bytes(QStringLiteral("MeasureData/") + other, "goes");
        std::unique_ptr<write_protected> locked;
        if (protect > 0) {
            locked = std::make_unique<write_protected>(protect == 1 ? QStringLiteral("MeasureData")
                                                                    : QStringLiteral("MeasureData/") + name);
            QVERIFY(locked->active());
        }
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QStringList listed;
        bool still_ticked = false;
        QString field;
        run_dialog(7, [&](rvx_save_import* d) {
            child<QPushButton>(d, "btnSortByName")->click();
            if (!other.isEmpty())
                click_row(d, 1);
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            listed = rows_of(d);
            const QTableWidgetItem* row = child<QTableWidget>(d, "strGridSaveImportFile")->item(0, 0);
            still_ticked = row && row->checkState() == Qt::Checked;
            field = name_in_field(child<QPushButton>(d, "edtSaveImportName"));
        });
        locked.reset();
        QCOMPARE(boxes.boxes(), (QStringList{"Tip: Confirm Delete ? | ", box}));
        QCOMPARE(listed, QStringList{name});
        QVERIFY(still_ticked);
        QCOMPARE(field, name);
        QCOMPARE(read_bytes(QStringLiteral("MeasureData/") + name), QByteArray("kept"));
        if (!other.isEmpty())
            QVERIFY(!QFileInfo::exists(QStringLiteral("MeasureData/") + other));
    }

    // What the dialog saves it imports again, in every category, measurement mode and
    // meter type and mode that writes data rows; the same file with one empty field in a
    // data row (the last one, after its first value), or with a number there that no
    // sweep, calibration or meter gives (1e300 for its second value, or its first where
    // it has one), is refused as damaged and changes nothing.
    void saved_files_import_and_a_damaged_field_refuses_them_data()
    {
        QTest::addColumn<int>("category"); // 0 calibration, 1 measurement, 2 power meter, 3 spectrum
        QTest::addColumn<int>("variant");  // measurement mode; meter type x 2 + Burst
        QTest::addColumn<bool>("impossible"); // else an empty field
        for (bool impossible : {false, true}) {
            const QString damage = impossible ? QStringLiteral(", 1e300") : QStringLiteral(", empty field");
            const auto row = [&](const QString& name, int category, int variant) {
                QTest::newRow(qPrintable(name + damage)) << category << variant << impossible;
            };
            row(QStringLiteral("calibration"), 0, 0);
            for (int mode = 0; mode < 5; ++mode)
                row(QStringLiteral("measurement mode %1").arg(mode), 1, mode);
            row(QStringLiteral("TPM Normal"), 2, 0);
            row(QStringLiteral("TPM Burst"), 2, 1);
            row(QStringLiteral("DPM Normal"), 2, 2);
            row(QStringLiteral("DPM Burst"), 2, 3);
            row(QStringLiteral("spectrum"), 3, 0);
        }
    }
    void saved_files_import_and_a_damaged_field_refuses_them()
    {
        QFETCH(int, category);
        QFETCH(int, variant);
        QFETCH(bool, impossible);
        // The axes and traces as the test found them: the single-run test after this one
        // relies on them.
        const QVector<double> x_axis(g_x_axis, g_x_axis + 551);
        const QByteArray pages(reinterpret_cast<const char*>(g_trace_pages), sizeof g_trace_pages);
        QVERIFY(take_reference_calibration());
        if (category == 1)
            g_measure_mode = variant;
        for (int i = 0; i < 551; ++i) {
            g_x_axis[i] = category == 3 ? 500.0 + i : i * 0.005;
            g_freq_axis[i] = 1.0 + i * 5999.0 / 550;
            g_phase_deg[i] = i % 360 - 180;
            // A trace of each mode: losses in dB, VSWR above 1.
            for (int m = 0; m < 6; ++m)
                g_trace_pages[0][m][i] = m == 1 || m == 3 ? 2.0 + i * 0.01 : -20.0 - i * 0.01;
        }
        g_pm_setting.dev_type_idx = variant / 2;
        g_pm_setting.mode_idx = variant % 2;
        for (auto& series : g_pm_series) {
            series.clear();
            for (int k = 0; k < 4; ++k)
                series.append(QPointF(k, 10.0 + k));
        }
        const QString folder = save_import::local_folder(category * 4 + 1);
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(category * 4 + 1, [](rvx_save_import* d) { child<QPushButton>(d, "btnSaveImportOK")->click(); });
        const QStringList saved = QDir(folder).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        const auto import = [&] {
            run_dialog(category * 4 + 2, [](rvx_save_import* d) {
                click_row(d, 0);
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
            return boxes.log.isEmpty() ? QString() : boxes.log.last().line1;
        };
        QCOMPARE(import(), QStringLiteral("File Operation Finished"));

        QByteArray text = read_bytes(folder + saved[0]);
        int end = text.size();
        while (end > 0 && text[end - 1] == '\n')
            --end;
        const int last_row = text.lastIndexOf('\n', end - 1) + 1;
        if (impossible) {
            QList<QByteArray> fields = text.mid(last_row, end - last_row).split(',');
            const int filled = int(std::count_if(fields.cbegin(), fields.cend(),
                                                 [](const QByteArray& f) { return !f.isEmpty(); }));
            fields[std::min(1, filled - 1)] = "1e300";
            text = text.left(last_row) + fields.join(',') + text.mid(end);
        } else {
            text.insert(text.indexOf(',', last_row), ',');
        }
        write_bytes(folder + saved[0], text);
        // What an import would replace, set apart from the file's contents.
        put_cal_on(0);
        g_trace_pages[0][category == 3 ? 5 : g_measure_mode][0] = 7.0;
        for (auto& series : g_pm_series)
            series.clear();
        QCOMPARE(import(), QStringLiteral("The file is damaged or incomplete"));
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(g_trace_pages[0][category == 3 ? 5 : g_measure_mode][0], 7.0);
        for (const auto& series : g_pm_series)
            QVERIFY(series.isEmpty());
        // The imports stored a calibration and settings: later tests start without them.
        QDir(g_data_dir).removeRecursively();
        QDir().mkpath(g_data_dir);
        std::copy(x_axis.cbegin(), x_axis.cend(), g_x_axis);
        std::memcpy(g_trace_pages, pages.constData(), sizeof g_trace_pages);
    }

    // A signal-list row's sweep (870.125..885.375 MHz) calibrated, its calibration and a
    // Frequency RL trace saved, another sweep in force: File, Import of each file takes
    // the sweep back, the calibration with it.
    void files_of_a_list_row_sweep_import_again()
    {
        const state_kept kept;
        g_measure_mode = 2;
        g_signal_setting.start_freq = 870.125;
        g_signal_setting.stop_freq = 885.375;
        derive_freq_axis();
        QVERIFY(take_reference_calibration());
        put_cal_standards(1, 1, 1);
        put_cal_on(1);
        for (int i = 0; i < 551; ++i) {
            g_trace_pages[0][2][i] = -20.0;
            g_phase_deg[i] = 10.0;
        }
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        for (int code : {1, 5}) {
            run_dialog(code, [](rvx_save_import* d) { child<QPushButton>(d, "btnSaveImportOK")->click(); });
            QCOMPARE(QDir(save_import::local_folder(code)).entryList(QDir::Files).size(), 1);
        }

        load_default_system_para();
        derive_freq_axis();
        put_cal_on(0);
        for (int code : {2, 6}) {
            run_dialog(code, [](rvx_save_import* d) {
                click_row(d, 0);
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
            QCOMPARE(boxes.log.last().line1, QStringLiteral("File Operation Finished"));
            QCOMPARE(g_signal_setting.start_freq, 870.125);
            QCOMPARE(g_signal_setting.stop_freq, 885.375);
        }
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_trace_pages[0][2][100], -20.0);
    }

    // A DTF file refused for its distances says so, not that its frequencies are wrong.
    void dtf_import_refused_for_its_distances()
    {
        write_bytes(QStringLiteral("MeasureData/f.csv"),
                    "File Name:,DTF\nSignal Start Frequency:,100\nSignal Stop Frequency:,500\n"
                    "Signal Resolution Pnts:,137\nStart Distance:,8\nStop Distance:,3\n");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(6, [&](rvx_save_import* d) {
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
        });
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY2(boxes.lines("rvx_message_box").contains(QStringLiteral("distance out of range")), qPrintable(boxes.lines("rvx_message_box").join('|')));
        QCOMPARE(g_signal_setting.start_freq, 1.0);
    }

    // With a calibration in force (1..6000 MHz, 551 points), an import that would drop
    // it asks first and names the file's sweep (700..1000 MHz): a measurement file of
    // each mode, whose sweep would switch the calibration off, and a calibration file,
    // which would replace it. The question opens with the frame on No (Cancel): No, and
    // the panel's "=" out of habit, leave the sweep, the calibration, every trace and the
    // stored files as they were, and the dialog open for another file; Yes imports.
    void an_import_that_drops_the_calibration_asks_first_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        const QString sweep = QStringLiteral("700 - 1000 MHz, 551 points");
        const char* const modes[5] = {"DTF RL", "DTF VSWR", "Freq RL", "Freq VSWR", "cable loss"};
        for (const char* answer : {", No", ", =", ", Yes"}) {
            for (int mode = 0; mode < 5; ++mode)
                QTest::newRow(qPrintable(QLatin1String(modes[mode]) + QLatin1String(answer)))
                    << 6 << mode << QStringLiteral("Import the file's sweep %1?").arg(sweep)
                    << QStringLiteral("The calibration in force goes off");
            QTest::newRow(qPrintable(QLatin1String("calibration") + QLatin1String(answer)))
                << 2 << 0 << QStringLiteral("Replace the calibration in force?")
                << QStringLiteral("The file's calibration: %1").arg(sweep);
        }
    }
    void an_import_that_drops_the_calibration_asks_first()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const bool yes = tag.endsWith(QLatin1String("Yes"));
        const state_kept kept;
        QVERIFY(calibrated_with_file_of_another_sweep(code, mode));
        const QMap<QString, QByteArray> stored = stored_settings();
        QVERIFY(stored.contains(QStringLiteral("last_cal_file.csv")));
        const QByteArray calibration = cal_data_file::file_text(QStringLiteral("now"));
        const QByteArray raw(reinterpret_cast<const char*>(g_cal_raw), sizeof g_cal_raw);
        const QByteArray pages(reinterpret_cast<const char*>(g_trace_pages), sizeof g_trace_pages);

        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        boxes.question_answer = yes;
        if (tag.endsWith(QLatin1String("=")))
            boxes.act = equals_on_boxes;
        bool open = false;
        run_dialog(code, [&](rvx_save_import* d) {
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            open = d->isVisible();
        });
        const QStringList shown = boxes.boxes();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown[0], QStringLiteral("Warning: %1 | %2").arg(line1, line2));
        QCOMPARE(boxes.frames.filter(QStringLiteral("rvx_message_box.")).value(0),
                 QStringLiteral("rvx_message_box.btnCancelA"));
        if (yes) {
            QCOMPARE(shown.size(), 2);
            // Named, with what it replaced.
            QCOMPARE(shown[1], "Tip: File Operation Finished | f.csv was imported: it replaced "
                                   + QString(code == 2 ? "the calibration in force and its sweep"
                                                       : "the sweep, the distances and the trace in force"));
            QCOMPARE(g_signal_setting.start_freq, 700.0);
            QCOMPARE(g_signal_setting.stop_freq, 1000.0);
            // The import as it was: a measurement file switches the calibration off, a
            // calibration file brings its own.
            QCOMPARE(int(g_cal_on), code == 2 ? 1 : 0);
            QVERIFY(stored_settings() != stored);
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY(open);
            QCOMPARE(g_signal_setting.start_freq, 1.0);
            QCOMPARE(g_signal_setting.stop_freq, 6000.0);
            QCOMPARE(g_signal_setting.points_index, 2);
            QCOMPARE(int(g_cal_on), 1);
            QCOMPARE(int(g_cal_std_done[0]) + g_cal_std_done[1] + g_cal_std_done[2], 3);
            QCOMPARE(cal_data_file::file_text(QStringLiteral("now")), calibration);
            QVERIFY(QByteArray(reinterpret_cast<const char*>(g_cal_raw), sizeof g_cal_raw) == raw);
            QVERIFY(QByteArray(reinterpret_cast<const char*>(g_trace_pages), sizeof g_trace_pages) == pages);
            QVERIFY(stored_settings() == stored);
        }
    }

    // With a calibration in force and stored, a calibration file of another sweep
    // imported (Yes) on a disk that cannot keep the calibration: on a full disk, and on
    // one with room for the settings alone. The file's calibration is not taken: the box
    // says so and that both calibrations are kept; the sweep, the calibration, its kit
    // (an import would set the Default one) and every stored file are as before, and a
    // restart reads the calibration in force.
    void a_calibration_import_the_disk_cannot_keep_is_not_taken_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("kit");
        QTest::newRow("full disk") << qint64(0) << 0;
        QTest::newRow("room for the settings alone") << qint64(16384) << 0;
        QTest::newRow("full disk, User Define kit") << qint64(0) << 1;
    }
    void a_calibration_import_the_disk_cannot_keep_is_not_taken()
    {
        QFETCH(qint64, limit);
        QFETCH(int, kit);
        const state_kept kept;
        QVERIFY(calibrated_with_file_of_another_sweep(2, 0, kit));
        const QMap<QString, QByteArray> stored = stored_settings();
        const QByteArray calibration = cal_data_file::file_text(QStringLiteral("now"));
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        boxes.question_answer = true;
        {
            file_size_limit::scope full{rlim_t(limit)};
            QVERIFY(full.active());
            run_dialog(2, [&](rvx_save_import* d) {
                click_row(d, 0);
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
        }
        QCOMPARE(boxes.boxes().value(1), QStringLiteral("Error: The calibration could not be saved | The disk is full. "
                                                        "The calibration in force and the stored one are kept"));
        QCOMPARE(boxes.waiting_boxes(), QStringList{boxes.boxes().value(1)});
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(int(g_devtest_setting.cal_kit_type), kit);
        QCOMPARE(cal_data_file::file_text(QStringLiteral("now")), calibration);
        QVERIFY(stored_settings() == stored);
        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(int(g_devtest_setting.cal_kit_type), kit);
        QCOMPARE(cal_data_file::file_text(QStringLiteral("now")), calibration);
    }

    // A calibration file made with the Default kit brings it, type and phases together. Under the User
    // Define kit (30 / -10), and under RaroDur with those phases left from it, the
    // question names the kit the file replaces, the box after says which kit is now in
    // force and waits for Ok, and the kit in force is what the box says, before and
    // after the settings are read again as a start reads them.
    void a_calibration_import_brings_the_default_kit_whole_data()
    {
        QTest::addColumn<int>("kit");
        QTest::addColumn<QString>("was");
        QTest::newRow("User Define") << 1 << QStringLiteral("User Define (30 / -10)");
        QTest::newRow("RaroDur") << 2 << QStringLiteral("RaroDur");
    }
    void a_calibration_import_brings_the_default_kit_whole()
    {
        QFETCH(int, kit);
        QFETCH(QString, was);
        const state_kept kept;
        QVERIFY(calibrated_with_file_of_another_sweep(2, 0, kit));
        g_devtest_setting.cal_open_phase = 30.0;
        g_devtest_setting.cal_short_phase = -10.0;
        QVERIFY(write_reference_kit_files());
        QVERIFY(save_system_setting_all() && save_last_cal_file());
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        boxes.question_answer = true;
        run_dialog(2, [](rvx_save_import* d) {
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
        });
        const QString done = "Tip: File Operation Finished | f.csv was imported: it replaced the calibration in force and "
                             "its sweep. The calibration kit is now Default, in place of " + was;
        QCOMPARE(boxes.boxes(), (QStringList{"Warning: Replace the calibration in force and the kit? | The file's "
                                             "calibration: 700 - 1000 MHz, 551 points, with the Default kit in "
                                             "place of " + was,
                                             done}));
        QCOMPARE(boxes.waiting_boxes(), QStringList{done});
        for (const char* when : {"in force", "read again"}) {
            if (QByteArray(when) == "read again")
                load_all_setting();
            QVERIFY2(same_calibration_kit(calibration_kit_in_force(), k_default_kit), when);
            QVERIFY2(g_cal_on, when);
            QCOMPARE(g_signal_setting.start_freq, 700.0);
        }
    }

    // The boxes of an import under the RaroDur kit, in each language: a Freq RL file of
    // a sweep beyond the kit's reach refused, and a calibration file taken, whose box
    // says the Default kit is in force now. Translated, whole and on the panel.
    void the_boxes_of_an_import_under_the_electronic_kit_read_in_every_language_data() { add_language_rows(); }
    void the_boxes_of_an_import_under_the_electronic_kit_read_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        for (int code : {6, 2}) {
            const state_kept kept;
            QVERIFY(calibrated_with_file_of_another_sweep(code, 2, 2));
            QVERIFY(write_reference_kit_files("1805", "1880"));
            modal_answers boxes;
            boxes.others = modal_answers::leave_alone;
            QStringList problems;
            check_every_box(boxes, &problems, QStringLiteral("kit_import_%1").arg(code), language, true);
            run_dialog(code, [](rvx_save_import* d) {
                click_row(d, 0);
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
            // The calibration file asks first, then says it is done.
            QCOMPARE(boxes.shown("rvx_message_box"), code == 2 ? 2 : 1);
            // Told until Ok that the kit changed, and the refusal: the question alone counts down.
            QCOMPARE(boxes.waiting_boxes().size(), 1);
            if (language == 1)
                QCOMPARE(boxes.boxes().last(),
                         code == 2 ? QStringLiteral("Tip: File Operation Finished | f.csv was imported: it replaced the "
                                                    "calibration in force and its sweep. The calibration kit is now "
                                                    "Default, in place of RaroDur")
                                   : QStringLiteral("Error: The file's sweep 700 ... 1000 MHz lies beyond the RaroDur "
                                                    "kit's reach, 1805 ... 1880 MHz | Nothing was imported. To import "
                                                    "it, choose another kit in Calibration Parameter"));
            QCOMPARE(g_devtest_setting.cal_kit_type, code == 2 ? 0 : 2);
            QCOMPARE(g_signal_setting.start_freq, code == 2 ? 700.0 : 1.0);
        }
    }

    // A calibration file made with User Define 40 / -20 imported over the Default kit's
    // calibration, in each language: no kit here reproduces its terms, which the question
    // and the box after it say, translated, whole and on the panel; the Default kit stays
    // in force with the file's terms.
    void the_boxes_of_an_import_whose_kit_is_not_found_read_in_every_language_data() { add_language_rows(); }
    void the_boxes_of_an_import_whose_kit_is_not_found_read_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        const state_kept kept;
        g_devtest_setting.cal_open_phase = 40.0;
        g_devtest_setting.cal_short_phase = -20.0;
        QVERIFY(calibrated_with_file_of_another_sweep(2, 0, 0));
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QStringList problems;
        check_every_box(boxes, &problems, QStringLiteral("kit_not_found_import"), language, true);
        run_dialog(2, [](rvx_save_import* d) {
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
        QCOMPARE(boxes.shown("rvx_message_box"), 2);
        QCOMPARE(boxes.waiting_boxes().size(), 1);
        if (language == 1)
            QCOMPARE(boxes.boxes(),
                     (QStringList{"Warning: Replace the calibration in force? | The file's calibration: 700 - 1000 MHz, "
                                  "551 points. No kit here reproduces its terms, so no standard can be measured alone "
                                  "over it: measure all three standards",
                                  "Tip: File Operation Finished | f.csv was imported: it replaced the calibration in "
                                  "force and its sweep. No kit here reproduces its terms, so no standard can be "
                                  "measured alone over it: measure all three standards"}));
        QVERIFY(g_cal_on);
        QVERIFY(same_calibration_kit(calibration_kit_in_force(), k_default_kit));
        QCOMPARE(g_signal_setting.start_freq, 700.0);
    }

    // A whole power-meter file over a recorded trend, in each language: the question
    // reads whole and translated on the panel, and Cancel keeps the trend and the dialog
    // for another file.
    void the_trend_question_of_an_import_reads_in_every_language_data() { add_language_rows(); }
    void the_trend_question_of_an_import_reads_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        load_default_tpm_para();
        g_pm_setting.dev_type_idx = 0;
        for (auto& series : g_pm_series)
            series.clear();
        g_pm_series[0] << QPointF(0, -12.5);
        write_bytes(save_import::local_folder(10) + QStringLiteral("f.csv"),
                    "File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,2\nTotal Time(s):,360\n"
                    "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,12-22-2016 14:05\nh,\n1,2,3,4,\n");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QStringList problems;
        check_every_box(boxes, &problems, QStringLiteral("pm_trend_import"), language, false);
        bool open = false;
        run_dialog(10, [&](rvx_save_import* d) {
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportOK")->click();
            open = d->isVisible();
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
        QCOMPARE(boxes.shown("rvx_message_box"), 1);
        QVERIFY(open);
        QCOMPARE(g_pm_series[0], (QVector<QPointF>{QPointF(0, -12.5)}));
        for (auto& series : g_pm_series)
            series.clear();
    }

    // Import Data's and Delete's lists scroll sideways to show their widest name whole,
    // in every language and scheme: a site's long name and a shorter long one are each
    // drawn whole (no "..." in them, nothing past the column's edge), its extension and
    // the part that tells the two apart in sight, however far the list is scrolled.
    void the_widest_name_shows_whole_data() { add_mode_and_language_rows(); }
    void the_widest_name_shows_whole()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        display_mode_scope dm(mode);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        // Longer than the dialog's list is wide, as a site's names grow.
        const QStringList names{
            "Sector_Norte_Antena_12_Cable_Secundario_Descendente_Conector_N_Cambiado_Tras_La_Tormenta_20261216_101500.csv",
            "Sector_Norte_Antena_12_Cable_Principal_Conector_N_Cambiado_Tras_La_Tormenta_20261216_101500.csv"};
        for (const QString& n : names)
            write_bytes(QStringLiteral("MeasureData/") + n, "x");
        for (int code : {6, 7}) {
            QStringList cut;
            QStringList listed;
            run_dialog(code, [&](rvx_save_import* d) {
                child<QPushButton>(d, "btnSortByName")->click();
                listed = rows_of(d);
                cut << screen_checks::scrolled_cell_problems(d);
            });
            QCOMPARE(listed, (QStringList{names[1], names[0]}));
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("code %1: ").arg(code) + cut.join(QLatin1Char('\n'))));
        }
    }

    // The question, in each language and for both kinds of file, is translated, whole
    // and on the panel.
    void the_calibration_question_reads_in_every_language_data() { add_language_rows(); }
    void the_calibration_question_reads_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        for (int code : {6, 2}) {
            const state_kept kept;
            QVERIFY(calibrated_with_file_of_another_sweep(code, 0));
            modal_answers boxes;
            boxes.others = modal_answers::leave_alone;
            QStringList problems;
            check_every_box(boxes, &problems, QStringLiteral("calibration_question_%1").arg(code), language, false);
            run_dialog(code, [](rvx_save_import* d) {
                click_row(d, 0);
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
            QCOMPARE(boxes.shown("rvx_message_box"), 1);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
            QCOMPARE(int(g_cal_on), 1);
        }
    }

    // The stick listed by its key: what a store to it cut short at its rename left (its
    // temporary file) goes, the user's own hidden files stay, and neither is listed.
    void listing_the_stick_removes_what_cut_stores_left()
    {
        write_bytes(QStringLiteral("mnt/usb/u.csv"), "x");
        write_bytes(QStringLiteral("mnt/usb/.u.csv.rvx-unfinished.Q7wX2a"), "cut short");
        write_bytes(QStringLiteral("mnt/usb/.u.csv.bak"), "the user's own");
        g_external_disk_found = 1;
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(6, [](rvx_save_import* d) {
            child<QPushButton>(d, "btnSaveImportUSB")->click();
            QTRY_COMPARE(d->storage, 1);
            QCOMPARE(rows_of(d), QStringList{"u.csv"});
        });
        QVERIFY2(!QFileInfo::exists(QStringLiteral("mnt/usb/.u.csv.rvx-unfinished.Q7wX2a")), "the cut store's file is still there");
        QVERIFY(QFileInfo::exists(QStringLiteral("mnt/usb/.u.csv.bak")));
    }

    // The USB key with the stick pulled says that none was found, stays on the local
    // storage and makes no folder in the stick's place; a save then goes there.
    void usb_key_without_the_stick_says_so()
    {
        QVERIFY(QDir(QStringLiteral("mnt/usb")).removeRecursively());
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(5, [](rvx_save_import* d) {
            child<QPushButton>(d, "btnSaveImportUSB")->click();
            QCOMPARE(d->storage, 0);
            QCOMPARE(text_of(d, "lblSaveImportPosition"), QStringLiteral("Local Storage"));
        });
        QCOMPARE(boxes.boxes(), QStringList{"Warning: External Storage Not Found. | "});
        QVERIFY(!QFileInfo::exists(QStringLiteral("mnt/usb")));
    }

    // The stick pulled after it was listed: every operation on it looks for it first and
    // says it is missing, does nothing on it or in its place, and the dialog shows local
    // storage again. A ticked file is still on the stick when it comes back.
    void every_operation_on_a_pulled_stick_says_so_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("press"); // the key that acts on the stick
        QTest::newRow("delete") << 7 << "btnSaveImportOK";
        QTest::newRow("import") << 6 << "btnSaveImportOK";
        QTest::newRow("save data") << 5 << "btnSaveImportOK";
        QTest::newRow("save picture") << 4 << "btnSaveImportOK";
        QTest::newRow("listing by name") << 7 << "btnSortByName";
        QTest::newRow("listing by time") << 6 << "btnSortByTime";
    }
    void every_operation_on_a_pulled_stick_says_so()
    {
        QFETCH(int, code);
        QFETCH(QString, press);
        QDir(QStringLiteral("mnt/pulled")).removeRecursively();
        write_bytes(QStringLiteral("mnt/usb/DataFile_DTF_u.csv"), "on the stick");
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(code, [&](rvx_save_import* d) {
            d->picture = "\x89PNG";
            child<QPushButton>(d, "btnSaveImportUSB")->click();
            QCOMPARE(d->storage, 1);
            if (code >= 6) {
                QCOMPARE(rows_of(d), QStringList{"DataFile_DTF_u.csv"});
                click_row(d, 0); // ticked, or picked
            }
            QVERIFY(QDir().rename(QStringLiteral("mnt/usb"), QStringLiteral("mnt/pulled"))); // the stick pulled
            child<QPushButton>(d, qPrintable(press))->click();
            QVERIFY(d->isVisible());
            QCOMPARE(d->storage, 0);
            QCOMPARE(text_of(d, "lblSaveImportPosition"), QStringLiteral("Local Storage"));
        });
        QCOMPARE(boxes.boxes(), QStringList{"Warning: External Storage Not Found. | "});
        QVERIFY(!QFileInfo::exists(QStringLiteral("mnt/usb")));
        QVERIFY(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir().rename(QStringLiteral("mnt/pulled"), QStringLiteral("mnt/usb"))); // back again
        QCOMPARE(QDir(QStringLiteral("mnt/usb")).entryList(QDir::Files), QStringList{"DataFile_DTF_u.csv"});
        QCOMPARE(read_bytes(QStringLiteral("mnt/usb/DataFile_DTF_u.csv")), QByteArray("on the stick"));
    }

    // The storage key of the list shown is drawn as the checked key, as the file
    // manager's tab of the storage shown is, in every scheme: the local one at opening,
    // the stick's once its key found the stick (a second touch keeps it), the local one
    // again after its own key, and after the stick's key found none.
    void the_storage_shown_is_marked_data() { add_display_mode_rows(); }
    void the_storage_shown_is_marked()
    {
        QFETCH(int, mode);
        display_mode_scope scheme(mode);
        QDir(QStringLiteral("mnt/pulled")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
        const QStringList keys = {"btnSaveImportLocal", "btnSaveImportUSB"};
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QStringList seen;
        run_dialog(6, [&](rvx_save_import* d) {
            auto touch = [d](const char* name) {
                QPushButton* key = child<QPushButton>(d, name);
                QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
            };
            auto note = [&](const char* step) {
                seen << QString::fromLatin1(step) + QLatin1Char(':') + QString::number(d->storage) + QLatin1Char(':')
                            + keys_drawn_selected(d, keys).join(QLatin1Char(' '));
            };
            note("opened");
            touch("btnSaveImportUSB");
            note("stick");
            touch("btnSaveImportUSB");
            note("stick again");
            touch("btnSaveImportLocal");
            note("local");
            touch("btnSaveImportLocal");
            note("local again");
            QVERIFY(QDir().rename(QStringLiteral("mnt/usb"), QStringLiteral("mnt/pulled")));
            touch("btnSaveImportUSB");
            note("no stick");
        });
        QVERIFY(QDir().rename(QStringLiteral("mnt/pulled"), QStringLiteral("mnt/usb")));
        QCOMPARE(boxes.boxes(), QStringList{"Warning: External Storage Not Found. | "});
        QCOMPARE(seen, (QStringList{"opened:0:btnSaveImportLocal", "stick:1:btnSaveImportUSB",
                                    "stick again:1:btnSaveImportUSB", "local:0:btnSaveImportLocal",
                                    "local again:0:btnSaveImportLocal", "no stick:0:btnSaveImportLocal"}));
    }

    // The USB key asks for the stick first, then lists its one folder for every category.
    void usb_key_lists_the_stick()
    {
        write_bytes(QStringLiteral("mnt/usb/cal.csv"), "x");
        write_bytes(QStringLiteral("mnt/usb/spectrum.jpg"), "x");
        write_bytes(QStringLiteral("MeasureData/local.csv"), "x");
        run_dialog(7, [](rvx_save_import* d) {
            QCOMPARE(text_of(d, "lblSaveImportPosition"), QStringLiteral("Local Storage"));
            click_row(d, 0);
            child<QPushButton>(d, "btnSaveImportUSB")->click();
            QCOMPARE(d->storage, 1);
            QCOMPARE(text_of(d, "lblSaveImportPosition"), QStringLiteral("External Storage"));
            QCOMPARE(rows_of(d).size(), 2);
            QCOMPARE(child<QTableWidget>(d, "strGridSaveImportFile")->item(0, 0)->checkState(), Qt::Unchecked);
            child<QPushButton>(d, "btnSaveImportLocal")->click();
            QCOMPARE(rows_of(d), QStringList{"local.csv"});
            QCOMPARE(text_of(d, "lblSaveImportTitle"), QStringLiteral("Delete Measure Data File"));
        });
    }

    // --- preview -------------------------------------------------------------------------
    void preview_form_and_answer()
    {
        QImage shot(400, 240, QImage::Format_RGB32);
        shot.fill(QColor(10, 200, 30));
        for (bool ok : {true, false}) {
            g_preview_accepted = ok ? 0 : 1;
            rvx_preview_screen d(QPixmap::fromImage(shot), nullptr);
            QCOMPARE(d.size(), QSize(450, 350));
            QVERIFY(d.isModal());
            QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
            QWidget* area = child(&d, "wdgPreviewScreen");
            QCOMPARE(area->minimumSize(), QSize(400, 240));
            QCOMPARE(area->maximumSize(), QSize(400, 240));
            QVERIFY(area->autoFillBackground());
            QCOMPARE(area->palette().brush(QPalette::Inactive, area->backgroundRole()).textureImage().pixelColor(5, 5),
                     QColor(10, 200, 30));
            auto* ok_key = child<QPushButton>(&d, "btnPreviewScreenOk");
            auto* back_key = child<QPushButton>(&d, "btnPreviewScreenBack");
            for (QPushButton* b : {ok_key, back_key}) {
                QCOMPARE(b->minimumSize(), QSize(120, 40));
                QCOMPARE(b->maximumSize(), QSize(120, 40));
                QVERIFY(b->isFlat());
                QVERIFY(!b->icon().isNull());
                QCOMPARE(b->palette().color(QPalette::Active, QPalette::Button), QColor(0x64, 0x64, 0x64));
            }
            auto* title = child<QLabel>(&d, "lblPreviewScreenTitle");
            QCOMPARE(title->text(), QStringLiteral("Image Preview"));
            QCOMPARE(title->height() <= 30 && title->maximumHeight() == 30, true);
            QCOMPARE(title->palette().color(QPalette::Active, QPalette::Window), QColor(0xff, 0xaa, 0x00));
            QCOMPARE(ok_key->text(), QStringLiteral("Ok"));
            QCOMPARE(back_key->text(), QStringLiteral("Back"));
            QKeyEvent key(QEvent::KeyPress, ok ? Qt::Key_Equal : Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &key);
            QCOMPARE(int(g_preview_accepted), int(ok));
        }
    }

    // The preview shows the picture the screenshot round hands it and opens no file:
    // whatever stands at "scaled_capture.png" by then (another picture, a FIFO that
    // would hold a reader for ever, a link to it, nothing) is neither shown nor read.
    void preview_shows_the_picture_in_hand_data()
    {
        QTest::addColumn<QString>("found"); // what stands at scaled_capture.png
        QTest::newRow("another picture") << QStringLiteral("picture");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a link to a FIFO") << QStringLiteral("link");
        QTest::newRow("nothing") << QString();
    }
    void preview_shows_the_picture_in_hand()
    {
        QFETCH(QString, found);
        const QString path = QStringLiteral("scaled_capture.png");
        const QString fifo = QStringLiteral("preview_fifo");
        QFile::remove(path);
        QFile::remove(fifo);
        if (found == QLatin1String("picture")) {
            QImage other(400, 240, QImage::Format_RGB32);
            other.fill(QColor(200, 10, 30));
            QVERIFY(other.save(path, "PNG"));
        } else if (found == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (found == QLatin1String("link")) {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, path));
        }
        QImage taken(400, 240, QImage::Format_RGB32);
        taken.fill(QColor(10, 200, 30));
        {
            rvx_preview_screen d(QPixmap::fromImage(taken), nullptr);
            QWidget* area = child(&d, "wdgPreviewScreen");
            const QImage shown = area->palette().brush(QPalette::Active, area->backgroundRole()).textureImage();
            QCOMPARE(shown.size(), QSize(400, 240));
            QCOMPARE(shown.pixelColor(5, 5), QColor(10, 200, 30));
            QCOMPARE(shown.pixelColor(395, 235), QColor(10, 200, 30));
        }
        QFile::remove(path);
        QFile::remove(fifo);
    }

    // --- end to end ----------------------------------------------------------------------
    void single_run_then_save_data_writes_the_trace()
    {
        g_measure_mode = 0;
        // Its own sweep (1..6000 MHz at 551 points) on its own calibration: nothing an
        // earlier test left measured.
        g_signal_setting.start_freq = 1;
        g_signal_setting.stop_freq = 6000;
        g_signal_setting.points_index = 2;
        derive_freq_axis();
        QVERIFY(take_reference_calibration());
        g_devtest_setting.cal_kit_type = 0;
        put_cal_standards(1, 1, 1);
        put_cal_on(1);
        clear_trace_pages();
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.on_btnMeasureSingleRun_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
        QVERIFY(g_trace_measured[0]);
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        QString stamp;
        // The save dialog is the modal widget once the screen has opened it.
        act_on_next_modal<rvx_save_import>([&stamp](rvx_save_import* d) {
            stamp = text_of(d, "edtSaveImportOth");
            child<QPushButton>(d, "btnSaveImportOK")->click();
        });
        s.on_btnMeasureFileSaveData_clicked();
        QVERIFY(boxes.lines("rvx_message_box").contains(QStringLiteral("File Operation Finished")));
        const QString path = QStringLiteral("MeasureData/DataFile_DTF_1_6000_551_%1.csv").arg(stamp);
        const QList<QByteArray> lines = read_bytes(path).split('\n');
        QCOMPARE(lines.size(), 7 + 551);
        const QwtSeriesData<QPointF>* data = s.trace_curves[0]->data();
        QCOMPARE(int(data->size()), 551);
        // The plot draws a loss with the sign of its scale (losses upwards, as positive
        // numbers); the file keeps the level.
        const double sign = g_plot_scale_table[0][2];
        for (int i = 0; i < 551; ++i) {
            const QList<QByteArray> f = lines[7 + i].split(',');
            QCOMPARE(f.size(), 2);
            const QPointF shown = data->sample(size_t(i));
            QVERIFY(qAbs(f[0].toDouble() - shown.x()) <= 1e-5 * qMax(1.0, qAbs(shown.x())));
            QVERIFY2(qAbs(f[1].toDouble() - sign * shown.y()) <= 1e-5 * qMax(1.0, qAbs(shown.y())),
                     qPrintable(QStringLiteral("point %1: %2 in the file, %3 on the screen")
                                    .arg(i).arg(QString::fromLatin1(f[1])).arg(shown.y(), 0, 'g', 9)));
        }
    }

    // --- looks ---------------------------------------------------------------------------
    // The name parts beside the typed one and the name of the file picked for import or
    // delete are read, not controls out of use: they stay disabled (no focus, no click)
    // but read at the contrast of enabled text in every scheme.
    // An import on a full disk, with no calibration in force: the file's calibration is
    // not taken, and the box says that it could not be stored and what is kept, not that
    // all went well; nothing is stored.
    void an_import_the_disk_cannot_keep_is_said_so()
    {
        QDir(g_data_dir).removeRecursively();
        QDir().mkpath(g_data_dir);
        QVERIFY(take_reference_calibration());
        modal_answers boxes;
        boxes.others = modal_answers::leave_alone;
        run_dialog(1, [](rvx_save_import* d) { child<QPushButton>(d, "btnSaveImportOK")->click(); });
        QCOMPARE(QDir(QStringLiteral("CalibrationData")).entryList(QDir::Files).size(), 1);
        put_cal_on(0);
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            run_dialog(2, [](rvx_save_import* d) {
                click_row(d, 0);
                child<QPushButton>(d, "btnSaveImportOK")->click();
            });
        }
        // Nothing is stored: none is claimed.
        QCOMPARE(boxes.boxes().last(), QStringLiteral("Error: The calibration could not be saved | The disk is full. "
                                                      "No calibration is in force or stored"));
        // Both wait for Ok: the save's notice that a file was written, and this one.
        const QString saved = QDir(QStringLiteral("CalibrationData")).entryList(QDir::Files).value(0);
        QCOMPARE(boxes.waiting_boxes(),
                 (QStringList{"Tip: File Operation Finished | Saved as " + saved + " (Local Storage)", boxes.boxes().last()}));
        QCOMPARE(int(g_cal_on), 0);
        QVERIFY(QDir(g_data_dir).entryList(QDir::Files).isEmpty());
    }

    void name_fields_read_as_information_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        for (int m = 0; m < 4; ++m)
            for (int code : {5, 6, 7})
                QTest::newRow(qPrintable(QStringLiteral("mode %1 code %2").arg(m).arg(code))) << m << code;
    }
    void name_fields_read_as_information()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        display_mode_scope display(mode);
        write_bytes(QStringLiteral("MeasureData/DataFile_DTF_1_6000_551_03152024143005.csv"), "x");
        g_file_op_mode = code;
        rvx_save_import d(nullptr);
        QVERIFY(show_active(&d));
        if (code != 5)
            click_row(&d, 0);
        QCoreApplication::processEvents(); // the name row lays itself out again
        const char* const fields[] = {"edtSaveImportName", "edtSaveImportType", "edtSaveImportPara1",
                                      "edtSaveImportPara2", "edtSaveImportPnts"};
        int shown = 0;
        for (const char* name : fields) {
            QWidget* field = child(&d, name);
            if (!field->isVisibleTo(&d))
                continue;
            ++shown;
            QVERIFY(!field->isEnabled());
            const double ratio = screen_checks::text_contrast(&d, field);
            QVERIFY2(ratio >= screen_checks::k_text_contrast,
                     qPrintable(QStringLiteral("%1 \"%2\" at %3:1").arg(QLatin1String(name), text_of(&d, name)).arg(ratio, 0, 'f', 2)));
        }
        QCOMPARE(shown, code == 5 ? 4 : 1);
    }

    void dialogs_in_every_mode_and_language_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        for (int m = 0; m < 4; ++m) {
            QTest::newRow(qPrintable(QStringLiteral("mode %1 english").arg(m))) << m << QString() << 1;
            QTest::newRow(qPrintable(QStringLiteral("mode %1 chinese").arg(m))) << m << QStringLiteral(":/chs.qm") << 0;
        }
    }
    void dialogs_in_every_mode_and_language()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        display_mode_scope display(mode);
        write_bytes(QStringLiteral("MeasureData/DataFile_DTF_1_6000_551_03152024143005.csv"), "x");
        write_bytes(QStringLiteral("MeasureData/ImageFile_DTF_1_6000_551_03152024143005.jpg"), "x");
        const QString suffix = QStringLiteral("_mode%1_%2").arg(mode).arg(language == 0 ? "chs" : "eng");
        for (int code : {5, 6, 7}) {
            g_file_op_mode = code;
            rvx_save_import d(nullptr);
            QVERIFY(show_active(&d));
            if (code == 7)
                click_row(&d, 0);
            QCoreApplication::processEvents(); // the name row lays itself out again
            QCOMPARE(d.size(), QSize(800, 480));
            save_shot(&d, QStringLiteral("save_import_%1").arg(code) + suffix);
            QVERIFY2(clipped_texts(&d).isEmpty(), qPrintable(clipped_texts(&d).join(QLatin1Char('|'))));
        }
        QImage shot(400, 240, QImage::Format_RGB32);
        shot.fill(Qt::darkCyan);
        rvx_preview_screen p(QPixmap::fromImage(shot), nullptr);
        QVERIFY(show_active(&p));
        save_shot(&p, QStringLiteral("preview") + suffix);
        QVERIFY2(clipped_texts(&p).isEmpty(), qPrintable(clipped_texts(&p).join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(tst_files_save_import)
#include "tst_files_save_import.moc"
