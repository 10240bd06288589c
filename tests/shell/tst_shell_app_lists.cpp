// The running program's cable and signal-standard lists, from outside: a list stored by
// a PC over the link that the list would not read back whole is refused (no answer,
// the reason in the log) and the list in force stays; a list file found damaged is said
// when the list opens, which offers the built-in list. Played by the user on the panel
// and by a PC on a pseudo-terminal.
#include "program_with_pc.h"

#include "app/file_io.h"
#include "app/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "measure_setup/core/param_list.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;

namespace {

// Runs `read` with the working directory `work`, where the program keeps its files.
template <typename F>
void in_dir(const QString& work, F read)
{
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    read();
    QVERIFY(QDir::setCurrent(here));
}

// The cable list file the program keeps in `work`, read by the list's read form.
measure_setup::param_list stored_cables(const QString& work)
{
    QByteArray bytes;
    read_file_bytes(work + QLatin1Char('/') + g_data_dir + QStringLiteral("/cable_para.csv"), &bytes);
    return measure_setup::parse_param_list(bytes, measure_setup::k_cable_fields);
}

// From the main menu to the cable list of DTF Parameter.
bool open_cable_list(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure")
           && p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set")
           && p.touch_key("rvx_measure_distance_set.edtmeasureSetCableType")
           && p.wait_for_screen("shown rvx_measure_cable_style");
}

// Row `row` of the cable list taken with OK, DTF Parameter left with OK, the program
// ended; the cable name then in force.
QString take_cable_and_end(running_program& p, const QString& work, int row)
{
    if (!p.touch_row("rvx_measure_cable_style.strGridMeasureCable", row)
        || !p.touch_key("rvx_measure_cable_style.btnMeasureCableOK")
        || !p.wait_for_screen("hidden rvx_measure_cable_style")
        || !p.touch_key("rvx_measure_distance_set.btnMeasureSetOK")
        || !p.wait_for_screen("hidden rvx_measure_distance_set") || !p.end_by_sigterm())
        return QStringLiteral("(not taken)");
    QString name;
    in_dir(work, [&name] {
        load_cable_setting();
        name = g_cable_setting.cable_name;
    });
    return name;
}

} // namespace

class tst_shell_app_lists : public QObject {
    Q_OBJECT
private slots:
    // A good list is stored and answered; then a cable list of one line that holds no
    // cable, and a signal list of nothing, are not: the PC's next answer is its
    // identify's, the log says why, and the cable list opens with the list stored first.
    void a_list_store_with_no_readable_row_is_refused_whole()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        running_program& p = session.program;
        pclink_pc::pc_end& pc = session.pc;

        const QByteArray good("[Feeder A],0.84,1000,0.196,2500,0.313,9,\n[LMR400],0.85,1000,0.135,2500,0.222,0,\n");
        const QByteArray store_good = pclink_pc::store_request(4, QByteArray(), good);
        QCOMPARE(pc.ask(store_good, 12), store_good.left(12));
        const QByteArray identify = pclink_pc::request('Z');
        for (const QByteArray& refused : {pclink_pc::store_request(4, QByteArray(), "no cable here\n"),
                                          pclink_pc::store_request(3, QByteArray(), QByteArray())}) {
            pc.send(refused);
            // Answered in order: the identify's answer comes first, so the store got none.
            QCOMPARE(pc.ask(identify, 12).left(3), identify.left(3));
        }
        QVERIFY(p.wait_for_log("PC link: nothing stored, not answered: the cable list holds the line \"no cable here\""));
        QVERIFY(p.wait_for_log("PC link: nothing stored, not answered: the signal list holds no row"));
        QCOMPARE(stored_cables(work.path()).rows.size(), 2);
        QVERIFY(!QFileInfo::exists(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/signal_para.csv")));

        QVERIFY(open_cable_list(p));
        // The list stored first, most used on top: the second row is LMR400.
        QCOMPARE(take_cable_and_end(p, work.path(), 1), QStringLiteral("[LMR400]"));
        QVERIFY(!p.log.contains("The list file holds no row"));
        const measure_setup::param_list after = stored_cables(work.path());
        QCOMPARE(after.rows.size(), 2);
        QVERIFY(after.kept_lines.isEmpty());
        session.line.stop();
    }

    // A cable list file found damaged: the list says so as it opens and offers the
    // built-in list; taken, its cables are there to choose (the second is FSJ1-50A) and
    // stored, the damaged line kept after them.
    void a_damaged_list_file_offers_the_built_in_list()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        const QByteArray damaged("\x9f\xff\x01,\x02\x7f\x80\n", 8);
        QVERIFY(write_file_whole(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/cable_para.csv"), damaged));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_cable_list(p));
        QVERIFY2(p.wait_for_screen("message Warning: The list file holds no row that can be read. | Use the built-in list?"),
                 p.log.right(2000).constData());
        QVERIFY(p.box_takes_keys());
        QVERIFY(p.press({program_test::key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QCOMPARE(take_cable_and_end(p, work.path(), 1), QStringLiteral("[FSJ1-50A]"));
        const measure_setup::param_list after = stored_cables(work.path());
        QCOMPARE(after.rows.size(), measure_setup::k_builtin_cables);
        QCOMPARE(after.kept_lines.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_shell_app_lists)
#include "tst_shell_app_lists.moc"
