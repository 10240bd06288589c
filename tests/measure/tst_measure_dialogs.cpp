// The parameter, save/import and preview dialogs that the measurement screen opens: the
// keys they share (keypad indices, Escape/Home, "="), their radio choices, and what OK
// and Back write back.
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "measure_setup/rvx_measure_distance_set.h"
#include "measure_setup/rvx_measure_frequency_set.h"
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"

#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QtTest>

namespace {
// Keypad indices of the keys the dialogs answer.
constexpr int k_key_equal = 13;
constexpr int k_key_escape = 20;

} // namespace

class tst_measure_dialogs : public QObject {
    Q_OBJECT

private slots:
    // The settings folder, as start-up makes it: a sweep whose settings cannot be stored
    // is not taken.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(g_data_dir));
    }

    void init()
    {
        load_default_system_para();
        put_reference_calibration();
        g_preview_accepted = 0;
    }

    void distance_dialog_shows_each_choice()
    {
        g_devtest_setting.window_index = 1;
        rvx_measure_distance_set d(nullptr);
        // Points, window and unit are three separate choices, each shown at once.
        QVERIFY(named_child<QRadioButton>(&d, "rbPoint551")->isChecked());
        QVERIFY(named_child<QRadioButton>(&d, "rbWinFun1")->isChecked());
        QVERIFY(named_child<QRadioButton>(&d, "rbUnit0")->isChecked());
        named_child<QRadioButton>(&d, "rbWinFun3")->click();
        QVERIFY(named_child<QRadioButton>(&d, "rbPoint551")->isChecked());
        QVERIFY(named_child<QRadioButton>(&d, "rbUnit0")->isChecked());
    }

    void keypad_keys_reach_the_dialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("written");
        QTest::newRow("escape is Back") << k_key_escape << false;
        QTest::newRow("= is OK") << k_key_equal << true;
    }
    void keypad_keys_reach_the_dialog()
    {
        QFETCH(int, key);
        QFETCH(bool, written);
        rvx_measure_frequency_set d(nullptr);
        d.show();
        modal_answers user(&d);
        d.start_freq = 100.0;
        d.do_uartkeypad_pressed(key);
        QVERIFY(!d.isVisible());
        // "=" takes the sweep once the calibration going off is agreed to.
        QCOMPARE(user.boxes(), written ? QStringList{"Warning: Change the sweep to 100 - 6000 MHz, 551 points? | The "
                                                     "calibration in force goes off"}
                                       : QStringList());
        QCOMPARE(d.changed, written);
        QCOMPARE(g_signal_setting.start_freq, written ? 100.0 : 1.0);
        // A changed sweep switches the calibration off; Back leaves it on.
        QCOMPARE(bool(g_cal_on), !written);
    }

    void frequency_dialog_unchanged_ok_writes_nothing()
    {
        rvx_measure_frequency_set d(nullptr);
        d.show();
        d.on_btnMeasureSetOK_clicked();
        QVERIFY(!d.changed);
        QVERIFY(g_cal_on);
    }

    void preview_keys_set_the_flag_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("accepted");
        QTest::newRow("escape") << k_key_escape << 0;
        QTest::newRow("equal") << k_key_equal << 1;
    }
    void preview_keys_set_the_flag()
    {
        QFETCH(int, key);
        QFETCH(int, accepted);
        g_preview_accepted = 1 - accepted;
        rvx_preview_screen d(QPixmap(), nullptr);
        d.show();
        d.do_uartkeypad_pressed(key);
        QVERIFY(!d.isVisible());
        QCOMPARE(int(g_preview_accepted), accepted);
    }

    void save_dialog_takes_its_code()
    {
        g_file_op_mode = 7;
        rvx_save_import d(nullptr);
        QCOMPARE(named_child<QLabel>(&d, "lblSaveImportTitle")->text(),
                 QStringLiteral("Delete Measure Data File"));
        QCOMPARE(named_child<QPushButton>(&d, "btnSaveImportOK")->text(), QStringLiteral("Delete"));
        QCOMPARE(d.folder(), QStringLiteral("MeasureData/"));
        d.show();
        d.do_uartkeypad_pressed(k_key_escape);
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(tst_measure_dialogs)
#include "tst_measure_dialogs.moc"
