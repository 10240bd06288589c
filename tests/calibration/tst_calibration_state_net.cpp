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

#include "widgets/widgets_test_util.h"

#include "app/startup.h"
#include "app/state/state_globals.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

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
    // second visit (seed 1). The terms re-derived from the same kit files are the ones
    // they gave, and the rules hold.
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

private:
    QString home;
};

QTEST_MAIN(tst_calibration_state_net)
#include "tst_calibration_state_net.moc"
