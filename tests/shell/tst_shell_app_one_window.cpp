// One key of the front panel, played over a pseudo-terminal, acts on one window of the
// running program: the panel's "=" on a box that stands over a dialog closes the box and
// does nothing more, though the dialog beneath takes "=" as its OK the moment it is in
// front again. Keys are touched where the program shows them.
#include "running_program.h"
#include "write_protected.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// How the dialog comes to refuse its OK with a box.
enum class refusal {
    calibration_sweep_beyond_the_kit, // Calibration Parameter, the electronic kit, a sweep it cannot hold
    signal_row_beyond_the_kit,        // Frequency Parameter, the electronic kit, a signal standard outside it
    signal_settings_protected,        // Frequency Parameter, SignalSetting.ini write-protected
};

const QByteArray k_beyond_the_kit("message Error: The RaroDur kit reaches 1000 ... 1100 MHz only | The sweep in "
                                  "force is kept. Choose a sweep within that range, or another kit in "
                                  "Calibration Parameter");

QString settings_file(const QString& work, const char* name)
{
    return QDir(work).filePath(QStringLiteral("system_setting_zkt_470b_5/") + QLatin1String(name));
}

// On a parameter dialog: the frequency field `field` touched, `mhz` typed and taken.
bool type_frequency(running_program& p, const QByteArray& field, int mhz)
{
    if (!p.touch_key(field.constData()) || !p.wait_for_screen("shown rvx_num_input"))
        return false;
    for (const QChar digit : QString::number(mhz))
        if (!p.press({key::digit(digit.digitValue())}))
            return false;
    return p.press({key::enter}) && p.wait_for_screen("hidden rvx_num_input");
}

// From the device-status page: the calibration screen's sweep set to 1000..1100 MHz and
// the electronic calibration run over it, so that the electronic kit is in force and
// reaches those frequencies only. The calibration screen stays open.
bool electronic_kit_over_1000_to_1100(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
           && p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set")
           && type_frequency(p, "rvx_calibration_set.edtCalibrationFrequencyStart", 1000)
           && type_frequency(p, "rvx_calibration_set.edtCalibrationFrequencyEnd", 1100)
           && p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set")
           && p.touch_key("rvx_calibration.btnCalibrationEcal")
           && p.wait_for_screen("hidden rvx_calibration_ecal_process");
}

// Frequency RL's Frequency Parameter, from the menu.
bool open_frequency_parameter(running_program& p)
{
    return p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"})
           && p.wait_for_screen("shown rvx_measure") && p.touch_key("rvx_measure.btnMeasureSet")
           && p.wait_for_screen("shown rvx_measure_frequency_set");
}

// The next window shown or hidden, or box, after the last wait.
QByteArray next_window_line(running_program& p)
{
    return p.next_screen_line_where([](const QByteArray& l) {
        return l.startsWith("shown ") || l.startsWith("hidden ") || l.startsWith("message ");
    });
}

} // namespace

class tst_shell_app_one_window : public QObject {
    Q_OBJECT
private slots:
    // The dialog's OK by the panel's "=" is refused with a box. The box's "=" (also after
    // a Home, which a box with OK alone takes and ignores) closes it, and the dialog is
    // not asked again: the next key, Home, is the dialog's Back. One box, one attempt.
    void equals_on_a_box_over_a_dialog_closes_the_box_only_data();
    void equals_on_a_box_over_a_dialog_closes_the_box_only();
};

void tst_shell_app_one_window::equals_on_a_box_over_a_dialog_closes_the_box_only_data()
{
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("home_first");
    const struct {
        const char* name;
        refusal cause;
    } causes[] = {
        {"Calibration Parameter, sweep beyond the electronic kit", refusal::calibration_sweep_beyond_the_kit},
        {"Frequency Parameter, signal standard beyond the electronic kit", refusal::signal_row_beyond_the_kit},
        {"Frequency Parameter, SignalSetting.ini write-protected", refusal::signal_settings_protected},
    };
    for (const auto& c : causes) {
        QTest::addRow("%s: =", c.name) << int(c.cause) << false;
        QTest::addRow("%s: Home", c.name) << int(c.cause) << true;
    }
}

void tst_shell_app_one_window::equals_on_a_box_over_a_dialog_closes_the_box_only()
{
    QFETCH(int, cause);
    QFETCH(bool, home_first);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));

    QByteArray dialog("rvx_measure_frequency_set");
    QByteArray box;
    std::unique_ptr<write_protected> protect;
    switch (refusal(cause)) {
    case refusal::calibration_sweep_beyond_the_kit:
        dialog = "rvx_calibration_set";
        QVERIFY2(electronic_kit_over_1000_to_1100(p), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set"));
        // 1200..1300 MHz: above the kit's reach, stop first so that the start may rise.
        QVERIFY(type_frequency(p, "rvx_calibration_set.edtCalibrationFrequencyEnd", 1300));
        QVERIFY(type_frequency(p, "rvx_calibration_set.edtCalibrationFrequencyStart", 1200));
        box = k_beyond_the_kit;
        break;
    case refusal::signal_row_beyond_the_kit:
        QVERIFY2(electronic_kit_over_1000_to_1100(p), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(open_frequency_parameter(p));
        // CDMA800 Downlink, 870..885 MHz: below the kit's reach.
        QVERIFY(p.touch_key("rvx_measure_frequency_set.edtmeasureSetSignalType"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_signal_style"));
        QVERIFY(p.touch_row("rvx_measure_signal_style.strGridMeasureSignal", 1));
        QVERIFY(p.touch_key("rvx_measure_signal_style.btnMeasureSignalOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_signal_style"));
        box = k_beyond_the_kit;
        break;
    case refusal::signal_settings_protected:
        QVERIFY(p.enter_menu());
        protect = std::make_unique<write_protected>(settings_file(work.path(), "SignalSetting.ini"));
        QVERIFY(protect->active());
        QVERIFY(open_frequency_parameter(p));
        QVERIFY(p.touch_key("rvx_measure_frequency_set.rbPoint275"));
        // Touched before the key below is pressed: a key could overtake the touch.
        QVERIFY(p.wait_for_screen("focus rvx_measure_frequency_set.rbPoint275"));
        box = "message Error: The settings could not be saved: SignalSetting.ini | The disk is write-protected. "
              "The sweep and the kit in force are kept";
        break;
    }
    // The frame is back on OK after the last key's work: "=" is the dialog's OK.
    QVERIFY2(p.wait_for_screen(("focus " + dialog + (dialog == "rvx_calibration_set" ? ".btnCalibrationSetOK"
                                                                                      : ".btnMeasureSetOK"))
                                   .constData(),
                               10000),
             p.why(3000).constData());
    const int boxes_before = p.log.count("rvx.screens: message ");
    QVERIFY(p.press({key::enter}));
    QVERIFY2(p.wait_for_screen(box.constData()), p.why(3000).constData());
    QVERIFY(p.box_takes_keys());
    // A box of one key closes with Home as with "=".
    QVERIFY(p.press({home_first ? key::home : key::enter}));
    QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(3000).constData());
    // The next key goes to the dialog, its Back: a second OK would have shown the box
    // again before it. Pressed once a bounce of the key that closed the box is over.
    QVERIFY2(p.bounce_over(), p.why(3000).constData());
    QVERIFY(p.press({key::home}));
    const QByteArray next = next_window_line(p);
    QVERIFY2(next == "hidden " + dialog, (next + "\n" + p.log.right(3000)).constData());
    QCOMPARE(p.log.count("rvx.screens: message ") - boxes_before, 1);
    QVERIFY(p.end_by_sigterm());
}

QTEST_GUILESS_MAIN(tst_shell_app_one_window)
#include "tst_shell_app_one_window.moc"
