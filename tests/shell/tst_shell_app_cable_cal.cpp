// The cable calibration of the running program, from DTF Parameter: one simulated cable
// gives one velocity whatever stop distance the dialog shows, and after a refused
// calibration the panel's "=" that answered the refusal is not followed by one that
// takes the whole dialog.
#include "running_program.h"
#include "settings_class.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

QString cable_setting(const QString& dir, const char* name)
{
    const QString path = QDir(dir).filePath(QStringLiteral("system_setting_zkt_470b_5/CableSetting.ini"));
    if (!QFileInfo::exists(path))
        return QString();
    return settings_class::text(path, QStringLiteral("/Cable-Setting/") + QLatin1String(name));
}

// The next window the screen trace shows or hides after what the last wait found.
QByteArray next_window_line(running_program& p)
{
    QByteArray line;
    do
        line = p.next_screen_line();
    while (!line.isEmpty() && !line.startsWith("shown ") && !line.startsWith("hidden "));
    return line;
}

// Calibrated, on the DTF screen's DTF Parameter.
bool open_dtf_parameters(running_program& p)
{
    return p.calibrate_from_menu() && p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"})
           && p.wait_for_screen("shown rvx_measure") && p.touch_key("rvx_measure.btnMeasureSet")
           && p.wait_for_screen("shown rvx_measure_distance_set");
}

// On a dialog: the field `field` touched, `digits` typed on the panel and taken with "=".
bool type_into(running_program& p, const char* field, const QByteArray& digits)
{
    if (!p.touch_key(field) || !p.wait_for_screen("shown rvx_num_input"))
        return false;
    for (const char c : digits)
        if (!p.press({c == '.' ? key::dot : key::digit(c - '0')}))
            return false;
    return p.press({key::enter}) && p.wait_for_screen("hidden rvx_num_input");
}

} // namespace

class tst_shell_app_cable_cal : public QObject {
    Q_OBJECT

private slots:
    // The simulated 2 m cable shows its open end at about 3 m with velocity 1. With 0 ..
    // 4 m shown its calibration gave 0.67; with 0 .. 2.5 m it was refused as "Measured
    // velocity 1.674", a bump at 1.19 m taken for the open end. The open end is looked
    // for where a 2 m cable can put it: both give 0.67, kept with OK.
    void one_cable_gives_one_velocity_whatever_the_distances_shown_data()
    {
        QTest::addColumn<QByteArray>("stop");
        QTest::newRow("0 .. 4 m") << QByteArray();
        QTest::newRow("0 .. 2.5 m") << QByteArray("2.5");
    }
    void one_cable_gives_one_velocity_whatever_the_distances_shown()
    {
        QFETCH(QByteArray, stop);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(open_dtf_parameters(p), p.why(3000).constData());
        if (!stop.isEmpty())
            QVERIFY2(type_into(p, "rvx_measure_distance_set.edtmeasureSetDistanceEnd", stop), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnCableLengthCal"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_cable_cal"));
        QVERIFY2(type_into(p, "rvx_measure_cable_cal.edtmeasureCableCal", "2"), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_measure_cable_cal.btnmeasureCableCalOK"));
        const QByteArray after = p.next_screen_line_where(
            [](const QByteArray& l) { return l.startsWith("message ") || l == "hidden rvx_measure_cable_cal"; });
        QCOMPARE(after, QByteArray("hidden rvx_measure_cable_cal"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
        QTRY_COMPARE_WITH_TIMEOUT(cable_setting(work.path(), "CableVf"), QStringLiteral("0.67"), 10000);
        QVERIFY(p.end_by_sigterm());
    }

    // A 1 m cable whose open end shows at 3 m: refused with "=", the refusal answered with
    // "=". The frame stands on Cable Cal, not on OK: the next "=" opens the cable
    // calibration again, where before it took the whole dialog.
    void equals_after_a_refused_calibration_does_not_take_the_dialog()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(open_dtf_parameters(p), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnCableLengthCal"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_cable_cal"));
        QVERIFY2(p.wait_for_screen("focus rvx_measure_cable_cal.btnmeasureCableCalOK"), p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        // The failure is said until Ok: no count closes it unread.
        const int asked = p.log.size();
        QVERIFY2(p.answer_waiting_starting("message Error: Cable calibration failed | "), p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_measure_cable_cal"));
        // The next "=" is a press of its own, not a bounce of the one that closed the box.
        QVERIFY2(QTest::qWaitFor([&] {
                     p.log += p.app.readAllStandardError();
                     return p.log.indexOf("rvx.screens: bounce over rvx_measure_distance_set\n", asked) >= 0;
                 }, 30000),
                 p.why(3000).constData());
        QVERIFY2(p.wait_for_screen("focus rvx_measure_distance_set.btnCableLengthCal"), p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        QCOMPARE(next_window_line(p), QByteArray("shown rvx_measure_cable_cal"));
        QVERIFY(p.end_by_sigterm());
    }
};

QTEST_MAIN(tst_shell_app_cable_cal)
#include "tst_shell_app_cable_cal.moc"
