// The panel's "=" presses the key the focus frame marks, in every box and dialog that
// takes "=": with the frame on Cancel, Back or another key of the dialog, that key; with
// the frame on a field or a list, the dialog's OK; as the dialog opens, its OK. The key
// reaches the dialog as the keypad worker sends it. The keys' own actions are taken off
// them here (their clicks only counted), so that no row saves, deletes or closes.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "calibration/rvx_calibration_set.h"
#include "factory/rvx_set_sn.h"
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "gain_cal/rvx_gain_calibration_set.h"
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_cable_style.h"
#include "measure_setup/rvx_measure_distance_set.h"
#include "measure_setup/rvx_measure_frequency_set.h"
#include "measure_setup/rvx_measure_signal_style.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/services/uartkeypad_thread.h"
#include "spectrum/rvx_spectrum_set.h"
#include "system/rvx_help_update.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_char_input.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"
#include "widgets/widgets_test_util.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int k_panel_equal = 13; // g_keypad_key_table: "="

struct equals_dialog {
    const char* name;
    std::function<QDialog*()> make;
    const char* ok;    // the key "=" presses with the frame on no other key
    const char* other; // another key of the dialog: Cancel, Back, a level
    const char* field; // a field or list of the dialog, or none
};

QDialog* question_box()
{
    auto* box = new rvx_message_box;
    box->set_page(0);
    box->set_auto_close(false);
    return box;
}

template <class dialog>
std::function<QDialog*()> made(int file_op_mode = -1)
{
    return [file_op_mode] {
        if (file_op_mode >= 0)
            g_file_op_mode = file_op_mode;
        return new dialog;
    };
}

const QList<equals_dialog>& dialogs()
{
    static const QList<equals_dialog> all = {
        {"message box (question)", question_box, "btnOkA", "btnCancelA", nullptr},
        {"number pad", made<rvx_num_input>(), "btnEnter", "btnCancel", "edtInput"},
        {"on-screen keyboard", made<rvx_char_input>(), "btnCharInputEnter", "btnCharInputCancel", "edtInput"},
        {"backlight", made<rvx_system_set_backlight>(), "btnOk", "btnBklLv3", nullptr},
        {"save data", made<rvx_save_import>(5), "btnSaveImportOK", "btnSaveImportBack", "strGridSaveImportFile"},
        {"delete data", made<rvx_save_import>(7), "btnSaveImportOK", "btnSaveImportBack", "strGridSaveImportFile"},
        {"screenshot preview", made<rvx_preview_screen>(), "btnPreviewScreenOk", "btnPreviewScreenBack", nullptr},
        {"frequency", made<rvx_measure_frequency_set>(), "btnMeasureSetOK", "btnMeasureSetBack", nullptr},
        {"DTF parameter", made<rvx_measure_distance_set>(), "btnMeasureSetOK", "btnMeasureSetBack", nullptr},
        {"cable length", made<rvx_measure_cable_cal>(), "btnmeasureCableCalOK", "btnmeasureCableCalBack", nullptr},
        {"cable list", made<rvx_measure_cable_style>(), "btnMeasureCableOK", "btnMeasureCableBack",
         "strGridMeasureCable"},
        {"signal list", made<rvx_measure_signal_style>(), "btnMeasureSignalOK", "btnMeasureSignalBack",
         "strGridMeasureSignal"},
        {"calibration parameter", made<rvx_calibration_set>(), "btnCalibrationSetOK", "btnCalibrationSetBack",
         nullptr},
        {"gain parameter", made<rvx_gain_calibration_set>(), "btnMeasureSetOK", "btnMeasureSetBack", nullptr},
        {"firmware picker", made<rvx_help_update>(), "btnHelpUpdateOK", "btnHelpUpdateBack",
         "strGridHelpUpdateFile"},
        {"spectrum settings", made<rvx_spectrum_set>(), "btnOK", "btnBack", nullptr},
        {"serial number", made<rvx_set_sn>(), "btnEnter", "btnCancel", "edtInput"},
    };
    return all;
}

// Takes every key's own action off it: a click is only counted.
void keep_keys_from_acting(QDialog* d)
{
    for (QAbstractButton* key : d->findChildren<QAbstractButton*>()) {
        QObject::disconnect(key, SIGNAL(clicked()), nullptr, nullptr);
        QObject::disconnect(key, SIGNAL(clicked(bool)), nullptr, nullptr);
    }
}

} // namespace

class tst_shell_equals_key : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        QDir().mkpath(g_data_dir);
        for (const char* folder : {"MeasureData", "mnt/usb"})
            QDir().mkpath(QLatin1String(folder));
        g_cal_on = 1;
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void equals_presses_the_key_the_frame_marks_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("frame");   // the widget with the focus; empty: as the dialog opens
        QTest::addColumn<QString>("pressed"); // the key "=" presses
        for (int i = 0; i < dialogs().size(); ++i) {
            const equals_dialog& d = dialogs()[i];
            const QString ok = QLatin1String(d.ok);
            QTest::addRow("%s: as opened", d.name) << i << QString() << ok;
            QTest::addRow("%s: frame on %s", d.name, d.other) << i << QString::fromLatin1(d.other)
                                                              << QString::fromLatin1(d.other);
            QTest::addRow("%s: frame on %s", d.name, d.ok) << i << ok << ok;
            if (d.field)
                QTest::addRow("%s: frame on %s", d.name, d.field) << i << QString::fromLatin1(d.field) << ok;
        }
    }
    void equals_presses_the_key_the_frame_marks()
    {
        QFETCH(int, dialog);
        QFETCH(QString, frame);
        QFETCH(QString, pressed);
        const equals_dialog& c = dialogs()[dialog];
        std::unique_ptr<QDialog> d(c.make());
        keep_keys_from_acting(d.get());
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        if (!frame.isEmpty()) {
            auto* w = d->findChild<QWidget*>(frame);
            QVERIFY(w);
            w->setFocus(Qt::TabFocusReason);
            QCOMPARE(d->focusWidget(), w);
        }
        QList<QAbstractButton*> keys = d->findChildren<QAbstractButton*>();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QAbstractButton* key : keys)
            spies.emplace_back(new QSignalSpy(key, &QAbstractButton::clicked));

        emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);

        QStringList clicked;
        for (size_t i = 0; i < spies.size(); ++i)
            if (!spies[i]->isEmpty())
                clicked << keys[int(i)]->objectName();
        QCOMPARE(clicked, QStringList{pressed});
    }

    // The rule in one place: the focused key of the box, else its OK; a radio button or
    // check box is a choice that "=" confirms; a key outside the box (a soft key beside a
    // screen's entry panel) leaves "=" the box's OK; a box without OK takes no "=".
    void the_key_for_equals_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("has_ok");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("on Cancel") << "cancel" << true << "cancel";
        QTest::newRow("on OK") << "ok" << true << "ok";
        QTest::newRow("on a field") << "field" << true << "ok";
        QTest::newRow("on a radio button") << "radio" << true << "ok";
        QTest::newRow("on a check box") << "check" << true << "ok";
        QTest::newRow("on a key outside the box") << "soft" << true << "ok";
        QTest::newRow("nowhere") << QString() << true << "ok";
        QTest::newRow("on Cancel, no OK") << "cancel" << false << QString();
    }
    void the_key_for_equals()
    {
        QFETCH(QString, frame);
        QFETCH(bool, has_ok);
        QFETCH(QString, pressed);
        QDialog d;
        auto* box = new QWidget(&d);
        auto* ok = new QPushButton(QStringLiteral("Ok"), box);
        ok->setObjectName(QStringLiteral("ok"));
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), box);
        cancel->setObjectName(QStringLiteral("cancel"));
        new QLineEdit(box);
        box->findChild<QLineEdit*>()->setObjectName(QStringLiteral("field"));
        (new QRadioButton(box))->setObjectName(QStringLiteral("radio"));
        (new QCheckBox(box))->setObjectName(QStringLiteral("check"));
        (new QPushButton(QStringLiteral("Soft"), &d))->setObjectName(QStringLiteral("soft"));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        if (!frame.isEmpty()) {
            auto* w = d.findChild<QWidget*>(frame);
            w->setFocus(Qt::TabFocusReason);
            QCOMPARE(d.focusWidget(), w);
        } else if (QWidget* f = d.focusWidget()) {
            f->clearFocus();
        }
        QAbstractButton* key = equals_key(box, has_ok ? ok : nullptr);
        QCOMPARE(key ? key->objectName() : QString(), pressed);
    }
};

QTEST_MAIN(tst_shell_equals_key)
#include "tst_shell_equals_key.moc"
