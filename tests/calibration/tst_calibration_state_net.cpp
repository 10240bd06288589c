// A randomized net over the calibration state of the whole program: a run of steps
// chosen by a generator from a seed (a kit, a sweep, a calibration, the calibration and
// measurement files, Ecal, Load Default, restarts, a store killed between its writes, a
// full disk), each through the screens and dialogs a user meets, every question box
// answered Yes or No by the generator; after each step the rules of
// tst_calibration_state_net_checks.h must hold.
//
// RVX_NET_SEED=<seed> runs that seed alone, RVX_NET_STEPS=<n> takes n steps, and
// RVX_NET_LOG=1 prints each step as it is taken. A run that breaks a rule prints its
// seed, its steps and the command that replays it.
#include "tst_calibration_state_net_checks.h"
#include "tst_calibration_state_net_steps.h"

#include "widgets/functions_apart.h"
#include "widgets/widgets_test_util.h"

#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/settings/settings_store.h"
#include "app/settings_at_start.h"
#include "app/startup.h"
#include "app/state/state_globals.h"
#include "app/writer/file_writer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdlib>

using namespace state_net;

namespace {

constexpr int k_default_steps = 40;

int steps_wanted()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("RVX_NET_STEPS", &ok);
    return ok && n > 0 ? n : k_default_steps;
}

QString failure_report(const run& r)
{
    QStringList out;
    out << QStringLiteral("seed %1, step %2 of the run broke a rule:").arg(r.seed).arg(r.steps.size() - 1);
    for (const QString& p : r.problems)
        out << QStringLiteral("  ! ") + p;
    out << QStringLiteral("steps:");
    for (int i = 0; i < r.steps.size(); ++i)
        out << QStringLiteral("  %1. %2").arg(i).arg(r.steps[i]);
    out << QStringLiteral("replay: RVX_NET_SEED=%1 RVX_NET_STEPS=%2 ctest -R tst_calibration_state_net")
               .arg(r.seed)
               .arg(r.steps.size() - 1);
    return out.join(QLatin1Char('\n'));
}

// Copies the tree at `from` (folders and regular files) into `to`.
bool copy_tree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir dir(from);
    for (const QFileInfo& f : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + f.fileName();
        if (f.isDir() && !f.isSymLink()) {
            if (!copy_tree(f.filePath(), target))
                return false;
        } else if (f.isFile() && !f.isSymLink() && !QFile::copy(f.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// The working directory as `saved` holds it, nothing else in it.
bool put_back_disk(const QString& saved)
{
    const QDir here(QDir::currentPath());
    for (const QFileInfo& f : here.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (f.isDir() && !f.isSymLink() ? !QDir(f.filePath()).removeRecursively() : !QFile::remove(f.filePath()))
            return false;
    return copy_tree(saved, here.path());
}

} // namespace

class tst_calibration_state_net : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        install_engine_services();
        start_dialog_fixture();
        home = QDir::currentPath();
    }
    void cleanupTestCase()
    {
        QDir::setCurrent(home);
        stop_dialog_fixture();
    }

    void the_calibration_state_holds_its_rules_data()
    {
        QTest::addColumn<quint64>("seed");
        bool ok = false;
        const quint64 one = qEnvironmentVariable("RVX_NET_SEED").toULongLong(&ok);
        if (ok) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(one))) << one;
            return;
        }
        for (quint64 seed : {20240611ull, 7ull, 4242ull})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void the_calibration_state_holds_its_rules()
    {
        QFETCH(quint64, seed);
        // Each run on a disk of its own.
        QTemporaryDir disk;
        QVERIFY(disk.isValid());
        QVERIFY(QDir::setCurrent(disk.path()));
        std::srand(unsigned(seed)); // the simulated acquisition's draws
        run r(seed);
        r.log_steps = qEnvironmentVariableIntValue("RVX_NET_LOG") == 1;
        first_start(r);
        r.steps << QStringLiteral("first start");
        if (r.problems.isEmpty())
            check_all(r);
        const int wanted = steps_wanted();
        while (r.problems.isEmpty() && r.steps.size() <= wanted) {
            random_step(r);
            check_all(r);
        }
        QDir::setCurrent(home);
        if (!r.problems.isEmpty()) {
            QFAIL(qPrintable(failure_report(r)));
        }
        QCOMPARE(int(r.steps.size()), wanted + 1);
    }

    // Ecal over the default sweep, then the manual kit's phases changed under the
    // electronic kit: User Define 30/-35.5 and the electronic kit in one visit of
    // Calibration Parameter (seed 13), User Define -35.5/30 and the electronic kit on a
    // second visit (seed 1), every question answered Yes. The terms re-derived from the
    // same kit files are the ones they gave, and the rules hold.
    void the_manual_phases_leave_the_electronic_kit_alone_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 13") << quint64(13);
        QTest::newRow("seed 1") << quint64(1);
    }
    void the_manual_phases_leave_the_electronic_kit_alone()
    {
        QFETCH(quint64, seed);
        QTemporaryDir disk;
        QVERIFY(disk.isValid());
        QVERIFY(QDir::setCurrent(disk.path()));
        std::srand(unsigned(seed));
        run r(seed);
        r.always_yes = true;
        first_start(r);
        r.steps << QStringLiteral("first start");
        ecal_then_phases_under_electronic_kit(r);
        if (r.problems.isEmpty())
            check_all(r);
        QDir::setCurrent(home);
        if (!r.problems.isEmpty())
            QFAIL(qPrintable(failure_report(r)));
        QVERIFY2(r.steps.last().contains(QStringLiteral("terms re-derived compared")),
                 qPrintable(QStringLiteral("the seed's step did not re-derive the electronic kit's terms: ")
                            + r.steps.join(QStringLiteral(" / "))));
    }

    // Each calibration sequence stopped at each of its writes, as a kill or a power cut
    // there stops it (that write left whole under its temporary name, none after it),
    // then a start: it comes up with the state before the sequence, whole (kit, sweep,
    // the calibration value for value), or, cut after its last store, with the state
    // after it, and has nothing to tell of it. And each write failing alone, as on a full
    // disk: what the sequence leaves in force is what a start brings back.
    void a_sequence_cut_at_any_write_comes_back_whole_data()
    {
        QTest::addColumn<QList<int>>("setup");
        QTest::addColumn<int>("cut");
        using s = sequence;
        const auto row = [](const char* name, std::initializer_list<s> setup, s cut) {
            QList<int> steps;
            for (s step : setup)
                steps << int(step);
            QTest::newRow(name) << steps << int(cut);
        };
        row("first manual calibration", {}, s::calibrate);
        row("manual calibration under another kit", {s::calibrate, s::kit_user}, s::calibrate);
        row("a standard measured again", {s::calibrate}, s::open_standard);
        row("calibration import over a user kit", {s::calibrate, s::save, s::kit_user, s::calibrate}, s::import);
        row("first Ecal", {s::calibrate}, s::ecal);
        row("Ecal again", {s::ecal, s::kit_user, s::calibrate}, s::ecal);
        row("kit ticked to the electronic kit", {s::ecal, s::kit_default, s::calibrate}, s::kit_electronic);
        row("kit ticked from the electronic kit", {s::calibrate, s::ecal}, s::kit_default);
        row("full-band calibration", {s::ecal}, s::calibrate);
        row("Load Default under the electronic kit", {s::ecal}, s::load_default);
        row("Load Default under a user kit", {s::kit_user, s::calibrate}, s::load_default);
    }
    void a_sequence_cut_at_any_write_comes_back_whole()
    {
        QFETCH(QList<int>, setup);
        QFETCH(int, cut);
        QTemporaryDir disk, saved;
        QVERIFY(disk.isValid() && saved.isValid());
        QVERIFY(QDir::setCurrent(disk.path()));
        std::srand(7u);
        run r(7);
        QVERIFY(set_up_disk(r, setup));
        const QByteArray before = calibration_print();
        const QString before_text = state_text(state_in_force());
        QVERIFY2(copy_tree(disk.path(), saved.path() + QStringLiteral("/disk")), "the disk could not be kept");
        const sequence s = sequence(cut);
        // Its writes, counted as a kill counts them, and the state it leaves.
        int writes = 0;
        {
            const write_fault_for_test counting(ENOSPC, 1 << 30, 0, QString(), true);
            run_sequence(r, s);
            writes = counting.writes_seen();
        }
        restart_program();
        const QByteArray after = calibration_print();
        const QString after_text = state_text(state_in_force());
        qInfo("%s: %d writes, each cut in turn", qPrintable(sequence_name(s)), writes);
        QVERIFY2(writes > 1, qPrintable(QStringLiteral("%1 wrote %2 file(s)").arg(sequence_name(s)).arg(writes)));
        QVERIFY2(after != before, qPrintable(sequence_name(s) + QStringLiteral(" changed nothing")));
        QStringList problems = r.problems;
        for (int n = 1; n <= writes; ++n) {
            QVERIFY(put_back_disk(saved.path() + QStringLiteral("/disk")));
            restart_program();
            QCOMPARE(calibration_print(), before);
            int seen = 0;
            {
                const write_fault_for_test killed(ENOSPC, n, 0, QString(), true);
                run_sequence(r, s);
                seen = killed.writes_seen();
            }
            restart_program();
            const QString at = QStringLiteral("%1 cut at write %2 of %3 (%4 seen)").arg(sequence_name(s)).arg(n).arg(writes).arg(seen);
            const cut_change_undo undo = calibration_change_cut_at_start();
            if (!undo.files_whole())
                problems << at + QStringLiteral(": the start could not undo it");
            const QByteArray came = calibration_print();
            // A change stopped once all its files were stored is kept: this run's own
            // measurement, the state the whole sequence comes to.
            const bool kept_complete = undo.complete && state_text(state_in_force()) == after_text;
            if (came != before && came != after && !kept_complete)
                problems << at + QStringLiteral(": the start came up with %1%2; before: %3; after: %4")
                                     .arg(state_text(state_in_force()),
                                          came.startsWith(before_text.toUtf8()) || came.startsWith(after_text.toUtf8())
                                              ? QStringLiteral(" and another calibration")
                                              : QString(),
                                          before_text, after_text);
            r.problems.clear();
            check_all(r);
            for (const QString& p : r.problems)
                problems << at + QStringLiteral(": ") + p;
            r.problems.clear();

            QVERIFY(put_back_disk(saved.path() + QStringLiteral("/disk")));
            restart_program();
            {
                const write_fault_for_test full(ENOSPC, n, n);
                run_sequence(r, s);
            }
            check_all(r);
            for (const QString& p : r.problems)
                problems << QStringLiteral("%1 with write %2 refused: %3").arg(sequence_name(s)).arg(n).arg(p);
            r.problems.clear();
        }
        QDir::setCurrent(home);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Each write of a change's own record refused in turn, as a disk that takes the change's
    // files but not that write would (the record itself, its complete mark, its removal):
    // the change goes on, a start does not undo it but comes up with the state after it
    // (this run's own measurement), and the rules hold.
    void a_change_whose_record_write_is_refused_is_not_undone_data()
    {
        QTest::addColumn<QList<int>>("setup");
        QTest::addColumn<int>("change");
        using s = sequence;
        const auto row = [](const char* name, std::initializer_list<s> setup, s change) {
            QList<int> steps;
            for (s step : setup)
                steps << int(step);
            QTest::newRow(name) << steps << int(change);
        };
        row("first manual calibration", {}, s::calibrate);
        row("first Ecal", {s::calibrate}, s::ecal);
        row("kit ticked from the electronic kit", {s::calibrate, s::ecal}, s::kit_default);
        row("Load Default under a user kit", {s::kit_user, s::calibrate}, s::load_default);
    }
    void a_change_whose_record_write_is_refused_is_not_undone()
    {
        QFETCH(QList<int>, setup);
        QFETCH(int, change);
        QTemporaryDir disk, saved;
        QVERIFY(disk.isValid() && saved.isValid());
        QVERIFY(QDir::setCurrent(disk.path()));
        std::srand(7u);
        run r(7);
        QVERIFY(set_up_disk(r, setup));
        QVERIFY2(copy_tree(disk.path(), saved.path() + QStringLiteral("/disk")), "the disk could not be kept");
        const sequence s = sequence(change);
        run_sequence(r, s);
        restart_program();
        const QString after_text = state_text(state_in_force());
        QStringList problems = r.problems;
        r.problems.clear();
        for (int n = 1; n <= 3; ++n) {
            const QString at = QStringLiteral("%1 with write %2 of its record refused").arg(sequence_name(s)).arg(n);
            QVERIFY(put_back_disk(saved.path() + QStringLiteral("/disk")));
            restart_program();
            {
                const write_fault_for_test refused(ENOSPC, n, n, k_calibration_change_record.mid(1), false, true);
                run_sequence(r, s);
            }
            check_all(r);
            restart_program();
            const cut_change_undo undo = calibration_change_cut_at_start();
            if (undo.undone || !undo.files_whole())
                problems << at + QStringLiteral(": the start undid it");
            else if (state_text(state_in_force()) != after_text)
                problems << at + QStringLiteral(": the start came up with %1; after: %2")
                                     .arg(state_text(state_in_force()), after_text);
            check_all(r);
            for (const QString& p : r.problems)
                problems << at + QStringLiteral(": ") + p;
            r.problems.clear();
        }
        QDir::setCurrent(home);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The kit files left of two writes under the electronic kit (a version that did not
    // undo a cut Ecal): the start takes no calibration from them and says to run the Ecal
    // again; the rules hold.
    void kit_files_of_two_writes_are_told_at_start()
    {
        QTemporaryDir disk;
        QVERIFY(disk.isValid());
        QVERIFY(QDir::setCurrent(disk.path()));
        std::srand(3u);
        run r(3);
        first_start(r);
        run_sequence(r, sequence::ecal);
        r.steps << r.current;
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        r.last_step_faulted = r.last_step_killed = true; // a pair of two writes is expected
        split_kit_pair_and_restart(r);
        r.steps << r.current;
        if (r.problems.isEmpty())
            check_all(r);
        QDir::setCurrent(home);
        QVERIFY2(r.problems.isEmpty(), qPrintable(failure_report(r)));
        QVERIFY2(start_sweep_lines_told().value(1).endsWith(QStringLiteral("run the Ecal again")),
                 qPrintable(start_sweep_lines_told().join(QStringLiteral(" | "))));
    }

private:
    // On the disk in the working folder: the settings folder and a note of the user's
    // beside it, a first start, the sequences of `setup` run in turn, and a start again.
    static bool set_up_disk(run& r, const QList<int>& setup)
    {
        QDir().mkpath(g_data_dir);
        QFile note(QStringLiteral("user_note.txt"));
        if (!note.open(QIODevice::WriteOnly) || note.write("kept as it is\n") <= 0)
            return false;
        note.close();
        restart_program();
        r.top_entries = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (int step : setup) {
            run_sequence(r, sequence(step));
            r.steps << r.current;
        }
        restart_program();
        return true;
    }

    QString home;
};

int main(int argc, char** argv)
{
    return run_functions_apart<tst_calibration_state_net>(argc, argv);
}
#include "tst_calibration_state_net.moc"
