// The electronic calibration module from the calibration screen's Ecal key: the
// module check, the three standards, the stored full-band files, the kit type they
// switch to, and the failures that must leave the calibration as a failure.
#include "calibration/ecal_port.h"
#include "calibration/rvx_calibration.h"
#include "calibration/rvx_calibration_ecal_process.h"

#include "calibration_test_util.h"
#include "file_size_limit.h"
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"

#include "app/base/csv_file_names.h"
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
#include "engine/engine_workers.h"
#include "measure_setup/core/sweep_range.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <gsl/gsl_complex.h>
#include <gsl/gsl_matrix.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include <cstring>
#include <sys/stat.h>

using namespace cal_test;

namespace {

// A module with an identity of its own that notes the device and states asked for.
class fake_module : public ecal_module
{
public:
    QString id;
    QList<QByteArray> devices;
    QList<int> states;
    explicit fake_module(const QString& identity) : id(identity) {}
    int open(const QByteArray& device) override
    {
        devices << device;
        return 7;
    }
    void configure(int) override {}
    void close(int) override {}
    QString read_id(int) override { return id; }
    void select_state(int, int state) override { states << state; }
};

struct module_scope {
    explicit module_scope(ecal_module* m) { ecal_set_module(m); }
    ~module_scope() { ecal_set_module(nullptr); }
};

void write_text(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Runs the Ecal key on a fresh screen; `act` answers the dialogs shown on top, `watch`
// is given the sequence's own dialog once it is in front.
QList<modal_answers::seen> run_ecal(const std::function<void(QDialog*)>& act,
                                    const std::function<void(QDialog*)>& watch = {})
{
    rvx_calibration s(nullptr);
    s.show();
    modal_answers driver(&s);
    driver.guard();
    driver.act = act;
    if (watch)
        act_on_next_modal<rvx_calibration_ecal_process>(watch, &s);
    button(s, "btnCalibrationEcal")->click();
    if (driver.timed_out)
        qWarning("a dialog hung");
    return driver.log;
}

// The n values of a term vector.
std::vector<cplx> term_values_of(const gsl_matrix_complex* term, int n)
{
    std::vector<cplx> out(static_cast<size_t>(n));
    for (int i = 0; i < n && i < term_length(term); ++i) {
        const gsl_complex z = gsl_matrix_complex_get(term, size_t(i), 0);
        out[size_t(i)] = cplx(GSL_REAL(z), GSL_IMAG(z));
    }
    return out;
}

} // namespace

class tst_calibration_ecal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        install_engine_services();
        start_dialog_fixture();
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void init()
    {
        fresh_calibration_state();
        QDir().mkpath(QStringLiteral("RawData"));
        QFile::remove(QStringLiteral("port_ecal.ini"));
        g_ecal_id = k_ecal_no_id;
        g_ecal_port_name = QStringLiteral("/dev/ttyUSB4");
        g_debug_mode = 0;
    }

    void the_module_sequence_stores_the_sweep_and_switches_to_the_stored_kit()
    {
        g_signal_setting.points_index = 1; // 275 points
        g_signal_setting.start_freq = 25.0;
        g_signal_setting.stop_freq = 4000.0;
        g_debug_mode = 1;
        QStringList steps;
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); }, [&steps](QDialog* d) {
            // Follow the step text while the dialog runs.
            auto* label = d->findChild<QLabel*>(QStringLiteral("lblCalibrationProcess"));
            auto* poll = new QTimer(d);
            QObject::connect(poll, &QTimer::timeout, [label, &steps] {
                if (steps.isEmpty() || steps.last() != label->text())
                    steps << label->text();
            });
            poll->start(20);
        });
        g_debug_mode = 0;
        QCOMPARE(log.size(), 1); // no question, no failure
        QCOMPARE(log[0].cls, QStringLiteral("rvx_calibration_ecal_process"));
        QCOMPARE(steps, (QStringList{"Open calibration...", "Short calibration...", "Load calibration..."}));

        const QList<QByteArray> t_rows = kit_rows(g_data_dir + k_ecal_t_file);
        const QList<QByteArray> x_rows = kit_rows(g_data_dir + k_ecal_x_file);
        QCOMPARE(t_rows.size(), 275);
        QCOMPARE(x_rows.size(), 275);
        for (int i : {0, 274}) {
            QCOMPARE(t_rows[i].count(','), 6); // the kit terms T1..T3
            QCOMPARE(x_rows[i].count(','), 15);
        }
        // The kit model at the sweep's first frequency: unit open, ideal load.
        const QList<QByteArray> t0 = t_rows[0].split(',');
        QVERIFY(std::abs(std::hypot(t0[0].toDouble(), t0[1].toDouble()) - 1.0) < 1e-5);
        QCOMPARE(t0[4].toDouble(), 0.0);
        QVERIFY(kit_bytes_of_the_pair(g_data_dir + k_ecal_x_file).startsWith("------------,\n275,\n25,\n4000,\n"));
        for (const char* name : {"RawData/RawData_Cal_Open.csv", "RawData/RawData_Cal_Short.csv",
                                 "RawData/RawData_Cal_50om.csv"})
            QCOMPARE(file_bytes(QString::fromLatin1(name)).count('\n'), 275);

        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(g_cal_std_done[0] && g_cal_std_done[1] && g_cal_std_done[2]);
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).size() > 0);
        QCOMPARE(g_signal_setting.start_freq, 25.0);
        QCOMPARE(g_signal_setting.stop_freq, 4000.0);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(g_ecal_fd, -1);
    }

    // The kit model an Ecal writes is the module's own characterization, whatever manual
    // kit was chosen before: Default, User Define 50/-30, or that kit with the electronic
    // kit ticked over it (which leaves the manual phases as they were) all write the one
    // kit file. And a device of 20 dB return loss, measured through the instrument the
    // module's standards were measured with, reads 20 dB with the calibration in force
    // (before, 4.2..19.4 dB after User Define 50/-30).
    void every_ecal_of_one_module_writes_its_kit_model_data()
    {
        QTest::addColumn<int>("kit_type");
        QTest::addColumn<double>("open_phase");
        QTest::addColumn<double>("short_phase");
        QTest::newRow("after Default") << 0 << 12.0 << 12.0;
        QTest::newRow("after User Define 50/-30") << 1 << 50.0 << -30.0;
        QTest::newRow("electronic kit ticked after User Define 50/-30") << 2 << 50.0 << -30.0;
    }
    void every_ecal_of_one_module_writes_its_kit_model()
    {
        QFETCH(int, kit_type);
        QFETCH(double, open_phase);
        QFETCH(double, short_phase);
        g_signal_setting.points_index = 2;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        g_devtest_setting.cal_kit_type = kit_type;
        g_devtest_setting.cal_open_phase = open_phase;
        g_devtest_setting.cal_short_phase = short_phase;
        run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        QCOMPARE(int(g_cal_on), 1);

        // The module's standards: the simulated module's one characterization.
        const int n = 551;
        std::vector<double> axis(n);
        for (int i = 0; i < n; ++i)
            axis[size_t(i)] = 1.0 + i * (6000.0 - 1.0) / (n - 1);
        std::vector<cplx> t1(n), t2(n), t3(n);
        kit_model(axis.data(), n, 12.0, 12.0, t1.data(), t2.data(), t3.data());
        const QList<QByteArray> rows = kit_rows(g_data_dir + k_ecal_t_file);
        QCOMPARE(rows.size(), n);
        for (int i = 0; i < n; ++i) {
            const QList<QByteArray> f = rows[i].split(',');
            const cplx written[3] = {{f[0].toDouble(), f[1].toDouble()}, {f[2].toDouble(), f[3].toDouble()},
                                     {f[4].toDouble(), f[5].toDouble()}};
            const cplx model[3] = {t1[size_t(i)], t2[size_t(i)], t3[size_t(i)]};
            for (int k = 0; k < 3; ++k)
                QVERIFY2(std::abs(written[k] - model[k]) < 2e-5,
                         qPrintable(QStringLiteral("point %1 standard %2: %3").arg(i).arg(k).arg(QString(rows[i]))));
        }

        // The instrument as its measured standards and the module's true ones describe
        // it; a 20 dB device (|G| = 0.1, four phases) measured through it, then
        // corrected with the calibration in force.
        std::vector<cplx> x[3], a(n), b(n), c(n), in_force[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = term_values_of(g_x_terms[k], n);
            in_force[k] = term_values_of(g_abc_terms[k], n);
        }
        QVERIFY(solve_error_terms(x[0].data(), x[1].data(), x[2].data(), t1.data(), t2.data(), t3.data(), n,
                                  a.data(), b.data(), c.data()));
        double worst = 0.0;
        for (double deg : {0.0, 90.0, 180.0, 270.0}) {
            const cplx g = std::polar(0.1, deg * M_PI / 180.0);
            for (int i = 0; i < n; ++i) {
                const size_t p = size_t(i);
                const cplx measured = (a[p] * g + b[p]) / (1.0 + c[p] * g);
                const cplx corrected = (measured - in_force[1][p]) / (in_force[0][p] - in_force[2][p] * measured);
                worst = std::max(worst, std::fabs(-20.0 * std::log10(std::abs(corrected)) - 20.0));
            }
        }
        QVERIFY2(worst < 0.01, qPrintable(QStringLiteral("a 20 dB device reads up to %1 dB off").arg(worst)));
    }

    // The stored full-band kit serves any sweep inside its range, and a sweep then runs.
    void the_stored_kit_rederives_a_calibration_for_a_sub_range()
    {
        g_signal_setting.points_index = 2;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);

        QCOMPARE(measure_setup::apply_sweep_change({800.0, 1200.0, 0}, measure_setup::traces_on_rederive::zero),
                 measure_setup::sweep_change::rederived);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.points_index, 0);
        g_measure_mode = 2; // frequency return loss: the corrected reflection itself
        rvx_measure_thread sweep;
        sweep.do_measure();
        QCOMPARE(int(g_cal_on), 1); // the terms fit the new point count
        for (int i = 0; i < 137; ++i)
            QVERIFY2(std::isfinite(g_trace_pages[0][2][i]), qPrintable(QString::number(i)));
    }

    // The question of another module's identity drops the electronic kit's data: it
    // opens with the frame on Cancel, so that the panel's "=" out of habit keeps it. It
    // comes first, before the question of the calibration in force: kept, nothing else
    // is asked; agreed to, the calibration's question follows and the sequence does not
    // ask again.
    void a_module_of_another_identity_needs_the_users_word_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("by_equals"); // the module's question answered by "="
        QTest::newRow("overwrite") << true << false;
        QTest::newRow("keep") << false << false;
        QTest::newRow("keep by = out of habit") << false << true;
    }
    void a_module_of_another_identity_needs_the_users_word()
    {
        QFETCH(bool, agree);
        QFETCH(bool, by_equals);
        write_text(g_data_dir + k_ecal_t_file, "old T\n");
        write_text(g_data_dir + k_ecal_x_file, "old X\n");
        g_ecal_id = QStringLiteral("ECAL-AAAA");
        put_cal_on(1);
        put_cal_standards(1, 1, 1);
        put_raw_point(1, 1, 3, 0.75);
        g_devtest_setting.cal_kit_type = 0;
        fake_module module(QStringLiteral("ECAL-BBBB"));
        module_scope scope(&module);

        bool module_asked = false;
        QStringList frames; // where each question opened its frame
        auto log = run_ecal([&](QDialog* d) {
            if (!qobject_cast<rvx_message_box*>(d))
                return;
            frames << (d->focusWidget() ? d->focusWidget()->objectName() : QString());
            if (!module_asked && by_equals)
                QTest::keyClick(d, Qt::Key_Equal);
            else
                modal_answers::answer_box(d, module_asked || agree);
            module_asked = true;
        });
        QVERIFY(!log.isEmpty());
        QCOMPARE(log[0].cls, QStringLiteral("rvx_message_box"));
        QCOMPARE(log[0].title, QStringLiteral("Warning"));
        QCOMPARE(log[0].line1, QStringLiteral("ecal id different [ECAL-AAAA] vs [ECAL-BBBB]"));
        QCOMPARE(log[0].line2, QStringLiteral("overwrite current data?"));
        if (agree) {
            QCOMPARE(frames, (QStringList{"btnCancelA", "btnCancelA"}));
            // The kit changes with the calibration: the question names both.
            QCOMPARE(log.size(), 3); // the module's question, the calibration's, the sequence
            QCOMPARE(log[1].line1, QStringLiteral("Replace the calibration in force and the kit?"));
            QCOMPARE(log[2].cls, QStringLiteral("rvx_calibration_ecal_process"));
            QCOMPARE(module.states, (QList<int>{0, 1, 2}));
            QCOMPARE(g_ecal_id, QStringLiteral("ECAL-BBBB"));
            QVERIFY(kit_bytes_of_the_pair(g_data_dir + k_ecal_t_file).startsWith("ECAL-BBBB,\n551,\n"));
            QCOMPARE(g_devtest_setting.cal_kit_type, 2);
            QCOMPARE(int(g_cal_on), 1);
        } else {
            // Refused: nothing else asked, nothing measured, nothing loaded, nothing changed.
            QCOMPARE(frames, QStringList{"btnCancelA"});
            QCOMPARE(log.size(), 1);
            QVERIFY(module.states.isEmpty());
            QCOMPARE(g_ecal_id, QStringLiteral("ECAL-AAAA"));
            QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), QByteArray("old T\n"));
            QCOMPARE(file_bytes(g_data_dir + k_ecal_x_file), QByteArray("old X\n"));
            QCOMPARE(g_devtest_setting.cal_kit_type, 0);
            QCOMPARE(int(g_cal_on), 1);
            QCOMPARE(g_cal_raw[1][1][3], 0.75);
            QVERIFY(!QFile::exists(g_data_dir + k_last_cal_file));
        }
        for (const QByteArray& device : module.devices)
            QCOMPARE(device, QByteArray("/dev/ttyUSB4"));
    }

    // Whose data the stored kit files hold is theirs to say: a start knows no module yet,
    // and Ecal with another module than the files name still asks, first, before it
    // overwrites them; Cancel leaves them as they were and asks nothing more.
    void another_module_than_the_stored_kit_files_name_is_asked_about_after_a_start()
    {
        {
            fake_module first(QStringLiteral("AAAA-0000-01"));
            module_scope scope(&first);
            QCOMPARE(run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); }).size(), 1);
        }
        const QByteArray t = file_bytes(g_data_dir + k_ecal_t_file), x = file_bytes(g_data_dir + k_ecal_x_file);
        QVERIFY(x.startsWith("AAAA-0000-01,"));
        g_ecal_id = k_ecal_no_id; // as every start leaves it
        fake_module second(QStringLiteral("BBBB-0000-02"));
        module_scope scope(&second);
        const auto log = run_ecal([](QDialog* d) {
            if (qobject_cast<rvx_message_box*>(d))
                modal_answers::answer_box(d, false);
        });
        QCOMPARE(log.size(), 1); // the module's question alone
        QCOMPARE(log[0].line1, QStringLiteral("ecal id different [AAAA-0000-01] vs [BBBB-0000-02]"));
        QVERIFY(second.states.isEmpty());
        QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), t);
        QCOMPARE(file_bytes(g_data_dir + k_ecal_x_file), x);
    }

    // The Ecal's question says what it replaces and the band its kit will reach: the
    // calibration in force (stored too), or one stored and off under another kit, which
    // it names and which does not come back; a first Ecal over 870 ... 885 MHz makes the
    // kit reach that band only. No keeps everything.
    void the_question_says_what_the_ecal_replaces_and_the_kits_reach_data()
    {
        QTest::addColumn<bool>("in_force");
        QTest::addColumn<QString>("box");
        const QString reach = QStringLiteral("The kit then reaches 870 ... 885 MHz only: a sweep beyond it takes "
                                             "another Ecal");
        QTest::newRow("in force") << true
                                  << "Replace the calibration in force and the kit? | The kit becomes RaroDur in place "
                                     "of Default. The stored calibration is replaced too. " + reach;
        QTest::newRow("stored, off under another kit")
            << false
            << "Replace the stored calibration and the kit? | The kit becomes RaroDur in place of User Define (-20 / "
               "-20). The calibration stored for 870 - 885 MHz, 137 points, Default is replaced: it does not come "
               "back. " + reach;
    }
    void the_question_says_what_the_ecal_replaces_and_the_kits_reach()
    {
        QFETCH(bool, in_force);
        QFETCH(QString, box);
        g_signal_setting.start_freq = 870.0;
        g_signal_setting.stop_freq = 885.0;
        g_signal_setting.points_index = 0;
        g_devtest_setting.cal_kit_type = 0;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = 12.0;
        put_reference_standards(137);
        QVERIFY(calculate_abc(1));
        QVERIFY(save_system_setting_all() && save_last_cal_file());
        put_cal_standards(1, 1, 1);
        put_cal_on(1);
        if (!in_force) {
            put_cal_on(0);
            g_devtest_setting.cal_kit_type = 1;
            g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        }
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, false); });
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].line1 + " | " + log[0].line2, box);
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_t_file));
        QCOMPARE(int(g_cal_on), int(in_force));
    }

    void a_module_without_identity_or_without_stored_data_is_taken()
    {
        g_ecal_id = QStringLiteral("ECAL-AAAA");
        {
            fake_module module(k_ecal_no_id);
            module_scope scope(&module);
            const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
            QCOMPARE(log.size(), 1);
            QCOMPARE(g_ecal_id, k_ecal_no_id);
        }
        fake_module module(QStringLiteral("ECAL-CCCC"));
        module_scope scope(&module);
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        // The first run's calibration is in force: replacing it is asked first.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0].line1, QStringLiteral("Replace the calibration in force?"));
        QCOMPARE(g_ecal_id, QStringLiteral("ECAL-CCCC"));
    }

    void the_port_comes_from_port_ecal_ini()
    {
        write_text(QStringLiteral("port_ecal.ini"), "/dev/ttyS1,115200\n/dev/ttyS2\n");
        fake_module module(k_ecal_no_id);
        module_scope scope(&module);
        run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QCOMPARE(module.devices, QList<QByteArray>{"/dev/ttyS2"});
        QCOMPARE(g_ecal_port_name, QStringLiteral("/dev/ttyS2"));
    }

    // A port file that is no file (a FIFO) is neither read nor waited on: said before the
    // module is driven, in a box that waits for Ok, and the port in force is kept.
    void a_port_file_that_is_no_file_is_said_and_the_port_kept()
    {
        QVERIFY(::mkfifo("port_ecal.ini", 0600) == 0);
        fake_module module(k_ecal_no_id);
        module_scope scope(&module);
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QVERIFY(!log.isEmpty());
        QCOMPARE(log[0].title + ": " + log[0].line1 + " | " + log[0].line2,
                 QStringLiteral("Warning: A stored file was not read | port_ecal.ini: It is not a regular file. "
                                "The module's port in force is kept; the file is kept as it is"));
        QVERIFY(log[0].waits);
        QCOMPARE(module.devices, QList<QByteArray>{"/dev/ttyUSB4"});
        QCOMPARE(g_ecal_port_name, QStringLiteral("/dev/ttyUSB4"));
    }

    // Files that cannot be stored make the sequence a failure that names the cause the
    // disk gave (none where it gave none the user can act on), and leave the stored
    // pair as it was.
    void a_sequence_that_cannot_store_its_files_is_a_failure_data() { add_unwritable_kit_rows(); }
    void a_sequence_that_cannot_store_its_files_is_a_failure()
    {
        QFETCH(bool, protect);
        QFETCH(QString, cause);
        unwritable_kit kit(protect);
        QVERIFY(kit.active());
        g_devtest_setting.cal_kit_type = 1;
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QCOMPARE(kit.lift(), protect ? QByteArray("X before\n") : QByteArray());
        QCOMPARE(log.size(), 2);
        const QString kept = QStringLiteral("No calibration is in force or stored");
        QCOMPARE(log[1].title + ": " + log[1].line1 + " | " + log[1].line2,
                 QStringLiteral("Error: The RaroDur calibration could not be saved | ")
                     + (cause.isEmpty() ? kept : cause + QStringLiteral(". ") + kept));
        QVERIFY(log[1].waits); // the calibration measured is kept nowhere: said until Ok
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[0]), 0);
        QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), protect ? QByteArray("T before\n") : QByteArray());
        QCOMPARE(QFile::exists(g_data_dir + k_ecal_t_file), protect);
    }

    // A full disk when the module's files are stored: the user agreed to replace the
    // calibration in force, but no new one came of it; the one in force stays with its
    // data, its sweep and its traces, and the box says why and what is kept.
    void a_full_disk_keeps_the_calibration_in_force()
    {
        g_devtest_setting.cal_kit_type = 1;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 2000.0;
        g_signal_setting.points_index = 1;
        put_reference_standards(275);
        QVERIFY(calculate_abc(1));
        QVERIFY(save_last_cal_file());
        put_cal_standards(1, 1, 1);
        put_cal_on(1);
        g_trace_pages[0][0][7] = -31.0;
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        const gsl_complex a = gsl_matrix_complex_get(g_abc_terms[0], 100, 0);
        QList<modal_answers::seen> log;
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        }
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[0].line1, QStringLiteral("Replace the calibration in force and the kit?"));
        QCOMPARE(log[2].title + ": " + log[2].line1 + " | " + log[2].line2,
                 QStringLiteral("Error: The RaroDur calibration could not be saved | The disk is full. "
                                "The calibration in force and the stored one are kept"));
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(g_cal_std_done[0] && g_cal_std_done[1] && g_cal_std_done[2]);
        QCOMPARE(g_cal_raw[1][1][200], g_sim_cal_tables[1][200][1]);
        QCOMPARE(term_length(g_abc_terms[0]), 275);
        const gsl_complex a_after = gsl_matrix_complex_get(g_abc_terms[0], 100, 0);
        QCOMPARE(GSL_REAL(a_after), GSL_REAL(a));
        QCOMPARE(GSL_IMAG(a_after), GSL_IMAG(a));
        QCOMPARE(g_trace_pages[0][0][7], -31.0);
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_t_file));
    }

    // An electronic calibration whose kit files are stored but which cannot be stored
    // as the last calibration is not taken: the calibration before (none) stays in
    // force, the kit files as they were, and the kit type with them; the settings stored
    // on Return keep that kit, which the next start loads.
    void a_calibration_that_cannot_be_stored_keeps_the_stored_kit()
    {
        g_devtest_setting.cal_kit_type = 1;
        QVERIFY(save_devtest_setting());
        write_text(g_data_dir + k_ecal_t_file, "T before\n");
        const QString last_cal = g_data_dir + k_last_cal_file;
        QVERIFY(QDir().mkpath(last_cal + QStringLiteral("/in_the_way"))); // no file can be written there
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QVERIFY(QDir(last_cal).removeRecursively());
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[1].title + ": " + log[1].line1 + " | " + log[1].line2,
                 QStringLiteral("Error: The RaroDur calibration could not be saved | It is not a regular file. No "
                                "calibration is in force or stored"));
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[0]), 0);
        QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), QByteArray("T before\n"));
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_x_file));
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        // Return stores every setting, as the measurement screen does; then a restart.
        QVERIFY(save_system_setting_all());
        g_devtest_setting.cal_kit_type = 0;
        load_all_setting();
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        QCOMPARE(int(g_cal_on), 0); // no calibration was kept before this one
    }

    // A stored electronic calibration stores its kit type with it at once.
    void a_stored_calibration_stores_its_kit_type()
    {
        g_devtest_setting.cal_kit_type = 1;
        QVERIFY(save_devtest_setting());
        run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        g_devtest_setting.cal_kit_type = 0;
        load_devtest_setting();
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
    }

    // The sequence replaces the calibration in force and the stored one: with one in
    // force it asks first, and No leaves both as they were and measures nothing.
    // The question opens with the frame on No (Cancel): the panel's "=" out of habit
    // keeps the calibration, as No does.
    void replacing_a_calibration_in_force_asks_first_data()
    {
        QTest::addColumn<bool>("in_force");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("by_equals");
        QTest::newRow("none in force: no question") << false << true << false;
        QTest::newRow("in force, No") << true << false << false;
        QTest::newRow("in force, = out of habit") << true << false << true;
        QTest::newRow("in force, Yes") << true << true << false;
    }
    void replacing_a_calibration_in_force_asks_first()
    {
        QFETCH(bool, in_force);
        QFETCH(bool, yes);
        QFETCH(bool, by_equals);
        g_devtest_setting.cal_kit_type = 1;
        if (in_force) {
            put_raw_point(0, 0, 0, 0.25); // a manual calibration, stored
            put_cal_standards(1, 1, 1);
            put_cal_on(1);
            QVERIFY(save_last_cal_file());
        }
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        QStringList frames; // where each question opened its frame
        const auto log = run_ecal([&](QDialog* d) {
            if (!qobject_cast<rvx_message_box*>(d))
                return;
            frames << (d->focusWidget() ? d->focusWidget()->objectName() : QString());
            if (by_equals)
                QTest::keyClick(d, Qt::Key_Equal);
            else
                modal_answers::answer_box(d, yes);
        });
        QCOMPARE(frames, in_force ? QStringList{"btnCancelA"} : QStringList{});
        QVERIFY(!log.isEmpty());
        QCOMPARE(log[0].cls, in_force ? QStringLiteral("rvx_message_box") : QStringLiteral("rvx_calibration_ecal_process"));
        if (in_force) {
            QCOMPARE(log[0].title, QStringLiteral("Warning"));
            QCOMPARE(log[0].line1, QStringLiteral("Replace the calibration in force and the kit?"));
        }
        const bool replaced = !in_force || yes;
        QCOMPARE(log.size(), in_force ? (yes ? 2 : 1) : 1);
        QCOMPARE(g_devtest_setting.cal_kit_type, replaced ? 2 : 1);
        QCOMPARE(QFile::exists(g_data_dir + k_ecal_t_file), replaced);
        QCOMPARE(int(g_cal_on), 1);
        if (!replaced) {
            QCOMPARE(g_cal_raw[0][0][0], 0.25);
            QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        } else {
            QVERIFY(file_bytes(g_data_dir + k_last_cal_file) != stored);
        }
    }

    // Only the offered point counts are measured: 2207 points do not fit the buffers.
    void an_unoffered_point_count_is_refused()
    {
        g_signal_setting.points_index = 4;
        put_cal_on(1);
        fake_module module(k_ecal_no_id);
        module_scope scope(&module);
        const auto log = run_ecal([](QDialog* d) { modal_answers::answer_box(d, true); });
        QCOMPARE(log.size(), 1);
        QVERIFY(log[0].lines.contains(QStringLiteral("Set 137, 275, 551 or 1103 data points first")));
        QVERIFY(module.devices.isEmpty());
        QVERIFY(module.states.isEmpty());
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_t_file));
    }

    // Every step text reads in each scheme and language; with RVX_SHOT_DIR set the
    // dialog is stored as a picture.
    void the_dialog_in_every_scheme_and_language_data() { add_scheme_language_rows(false); }
    void the_dialog_in_every_scheme_and_language()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        display_mode_scope scope(mode);
        QStringList problems;
        bool watched = false;
        run_ecal(modal_answers::leave_alone, [&](QDialog* d) {
            watched = true;
            problems << clipped_texts(d);
            save_shot(d, QStringLiteral("ecal_%1_mode%2").arg(language).arg(mode));
        });
        QVERIFY(watched);
        QCOMPARE(problems, QStringList());
    }
};

QTEST_MAIN(tst_calibration_ecal)
#include "tst_calibration_ecal.moc"
