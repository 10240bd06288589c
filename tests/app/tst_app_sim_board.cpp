// The simulated board: what it records, the faults it stages, and that uninstalling it
// brings back the built-in answers.
#include "app/base/board.h"
#include "app/state/state_settings.h"
#include "engine/dsp_board.h"

#include <QDir>
#include <QtTest>

#include <vector>

using calls_t = std::vector<board_call>;

// The tests hand the board code a sim_board that lives on the test's own stack, so an installed
// pointer is valid for the length of one test function at most.
class tst_app_sim_board : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, also when a failed QVERIFY has
    // returned early. The test's sim_board is destroyed by then, so the pointer must be dropped
    // before other code asks the board anything.
    void cleanup() { board_install_sim(nullptr); }

    void records_every_board_call_in_order()
    {
        sim_board sim;
        board_install_sim(&sim);
        QCOMPARE(board_sim(), &sim);
        QVERIFY(!dsp_link_is_builtin());

        hw_set_led(0, true);
        // The expected record holds fan_off as 1, next to fan number 2.
        hw_set_fan(2, fan_off);
        hw_set_gpio(8, true);
        // hw_apply_backlight and hw_update_fan take no argument: they work from g_system_setting,
        // so the index has to be set before the call for the record to carry it.
        g_system_setting.backlight_index = 3;
        hw_apply_backlight();
        g_system_setting.fan_mode_index = 1;
        hw_update_fan();
        g_system_setting.power_mode_index = 0;
        apply_power_mode(true);
        char block[k_dsp_block_bytes];
        // The record keeps 7, the second argument, and 1 for success; the leading -1 does not
        // appear in it. A failed read is recorded too, with 0 in the last place.
        QVERIFY(dsp_read_block(-1, 7, block));

        // Comparing whole vectors checks number, order and both values at once. Power mode index 0
        // shows up as a register write of 10, not as a record of its own kind.
        const calls_t want = {
            {board_call::led, 0, 1},        {board_call::fan, 2, 1},
            {board_call::gpio, 8, 1},       {board_call::backlight, 3, 0},
            {board_call::fan_update, 1, 0}, {board_call::reg_write, k_dsp_power_register, 10},
            {board_call::block_read, 7, 1},
        };
        QVERIFY(sim.calls() == want);
        QVERIFY(sim.calls_of(board_call::gpio) == calls_t({{board_call::gpio, 8, 1}}));
        sim.clear_calls();
        QVERIFY(sim.calls().empty());
    }

    void staged_answers_and_faults()
    {
        sim_board sim;
        sim.temperature = 36.5;
        sim.battery_fitted = true;
        sim.battery_level = 2;
        sim.external_disk_present = false;
        sim.block_read_fails = true;
        sim.fan_refuses_always_off = true;
        board_install_sim(&sim);

        QCOMPARE(read_board_temperature(), 36.5);
        QVERIFY(hw_battery_present());
        // Starts at a value the simulation was not given, so the 2 below can only have been
        // written by the call.
        int level = -1;
        QVERIFY(read_battery_level(&level));
        QCOMPARE(level, 2);
        QCOMPARE(hw_probe_external_disk(), 0);

        char block[k_dsp_block_bytes];
        // Filled with a non-zero pattern first; otherwise the zero checked at byte 100 could have
        // been there before the read.
        std::fill(block, block + k_dsp_block_bytes, '\x55');
        QVERIFY(!dsp_read_block(-1, 3, block));
        QCOMPARE(block[100], '\0');  // a failed read leaves no stale bytes behind

        // "Always Off" does not stay: the board falls back to automatic.
        g_system_setting.fan_mode_index = 2;
        // The fallback rewrites the setting itself: index 2 goes in and 0 comes out. The record
        // checked below is {fan_update, 0, 0}, so it carries the mode after the fallback, not the
        // one asked for.
        hw_update_fan();
        QCOMPARE(g_system_setting.fan_mode_index, 0);
        // The other modes stay as set.
        g_system_setting.fan_mode_index = 1;
        hw_update_fan();
        QCOMPARE(g_system_setting.fan_mode_index, 1);
        QVERIFY(sim.calls_of(board_call::fan_update)
                == calls_t({{board_call::fan_update, 0, 0}, {board_call::fan_update, 1, 0}}));
        QVERIFY(sim.calls_of(board_call::block_read) == calls_t({{board_call::block_read, 3, 0}}));
    }

    void uninstalling_restores_the_built_in_board()
    {
        sim_board sim;
        // Each staged value differs from the built-in answer checked below (50 against 26.0, disk
        // absent against 1), so an answer still coming from the simulation would fail.
        sim.temperature = 50;
        sim.battery_fitted = true;
        sim.external_disk_present = false;
        board_install_sim(&sim);
        board_install_sim(nullptr);
        QVERIFY(board_sim() == nullptr);
        QVERIFY(dsp_link_is_builtin());
        QCOMPARE(read_board_temperature(), 26.0);
        QVERIFY(!hw_battery_present());
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
        QCOMPARE(hw_probe_external_disk(), 1);
        g_system_setting.fan_mode_index = 2;
        hw_update_fan();
        hw_set_led(0, true);
        // The built-in board keeps index 2, as the fallback to 0 belongs to the simulation's
        // fan_refuses_always_off. The sim is still alive here, so its empty call list shows that
        // neither the fan nor the LED call reached it.
        QCOMPARE(g_system_setting.fan_mode_index, 2);
        QVERIFY(sim.calls().empty());
    }

    // The identity a test gives the simulated Ecal module is written as the kit files'
    // first cell: only a module's own shape is taken, never a comma, a line break or a
    // length the kit files' readers would cut.
    void only_a_module_identity_is_taken_for_the_simulated_ecal_data()
    {
        // Accepted identities have exactly twelve characters. The rows with a bad character are
        // twelve long as well, so their length cannot be what rejects them.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("taken");
        QTest::newRow("letters, digits, dashes") << QStringLiteral("AbC-0123-z9Z") << true;
        QTest::newRow("no module's dashes") << QStringLiteral("------------") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("eleven") << QStringLiteral("ABCDEFGHIJK") << false;
        QTest::newRow("thirteen") << QStringLiteral("ABCDEFGHIJKLM") << false;
        QTest::newRow("a comma") << QStringLiteral("ABCDEF,HIJKL") << false;
        QTest::newRow("a line break") << QStringLiteral("ABCDEF\nHIJKL") << false;
        QTest::newRow("a space") << QStringLiteral("ABCDEF HIJKL") << false;
        QTest::newRow("beyond ASCII") << QStringLiteral("ABCDEF\u00e9HIJKL") << false;
    }
    void only_a_module_identity_is_taken_for_the_simulated_ecal()
    {
        // Runs once per row of the _data slot of the same name, which Qt Test pairs by that
        // suffix.
        QFETCH(QString, id);
        QFETCH(bool, taken);
        QCOMPARE(ecal_module_id_usable(id), taken);
    }
};

QTEST_GUILESS_MAIN(tst_app_sim_board)
#include "tst_app_sim_board.moc"
