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
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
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

// A value key of a dialog and what its entry is given: digits typed on the panel into
// a number pad or the keyboard, or (none) a touch on a list's first row.
struct value_entry {
    const char* name;
    std::function<QDialog*()> make;
    const char* value_key;
    const char* ok;
    const char* typed;
};

const QList<value_entry>& value_entries()
{
    static const QList<value_entry> all = {
        {"calibration parameter, Stop Freq", made<rvx_calibration_set>(), "edtCalibrationFrequencyEnd",
         "btnCalibrationSetOK", "4000"},
        {"calibration parameter, Signal Standard", made<rvx_calibration_set>(), "edtCalibrationSetSignalType",
         "btnCalibrationSetOK", nullptr},
        {"gain parameter, Stop Freq", made<rvx_gain_calibration_set>(), "edtmeasureSetFrequencyEnd",
         "btnMeasureSetOK", "4000"},
        {"frequency, Start Freq", made<rvx_measure_frequency_set>(), "edtmeasureSetFrequencyStart",
         "btnMeasureSetOK", "100"},
        {"frequency, Signal Standard", made<rvx_measure_frequency_set>(), "edtmeasureSetSignalType",
         "btnMeasureSetOK", nullptr},
        {"DTF parameter, Stop Distance", made<rvx_measure_distance_set>(), "edtmeasureSetDistanceEnd",
         "btnMeasureSetOK", "20"},
        {"DTF parameter, Prop. Velocity", made<rvx_measure_distance_set>(), "edtmeasureSetPropagation",
         "btnMeasureSetOK", "0.8"},
        {"DTF parameter, Cable Type", made<rvx_measure_distance_set>(), "edtmeasureSetCableType",
         "btnMeasureSetOK", nullptr},
        {"cable length", made<rvx_measure_cable_cal>(), "edtmeasureCableCal", "btnmeasureCableCalOK", "10"},
        {"spectrum settings, Stop Freq", made<rvx_spectrum_set>(), "edtSetFrequencyEnd", "btnOK", "1000"},
        {"save data, name", made<rvx_save_import>(5), "edtSaveImportOth", "btnSaveImportOK", "12"},
    };
    return all;
}

// The panel key that types `c` (g_keypad_key_table).
int panel_index(QChar c)
{
    for (int i = 0; i < 32; ++i)
        if (g_keypad_key_table[i] != 0 && g_keypad_key_table[i] == c.unicode())
            return i;
    return -1;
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
        QTRY_VERIFY(front_dialog::ready(d.get())); // a question takes keys a moment after it shows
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

    // A value key touched, its entry given a value and closed with the panel's "=": the
    // frame stands on the dialog's OK, so that the next "=" accepts the dialog (the panel
    // has no Tab or arrow to take the frame there), where before it opened the entry again.
    void a_value_entered_leaves_the_frame_on_ok_data()
    {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < value_entries().size(); ++i)
            QTest::addRow("%s", value_entries()[i].name) << i;
    }
    void a_value_entered_leaves_the_frame_on_ok()
    {
        QFETCH(int, entry);
        const value_entry& c = value_entries()[entry];
        std::unique_ptr<QDialog> d(c.make());
        auto* ok = d->findChild<QAbstractButton*>(QLatin1String(c.ok));
        auto* value_key = d->findChild<QAbstractButton*>(QLatin1String(c.value_key));
        QVERIFY(ok && value_key);
        QObject::disconnect(ok, SIGNAL(clicked()), nullptr, nullptr);
        QObject::disconnect(ok, SIGNAL(clicked(bool)), nullptr, nullptr);
        QSignalSpy ok_clicks(ok, &QAbstractButton::clicked);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QVERIFY(value_key->isVisible());

        modal_answers answers(d.get()); // range boxes and list offers get their defaults
        const char* typed = c.typed;
        QString entry_class;
        answers.then([typed, &entry_class](QDialog* e) {
            entry_class = QString::fromLatin1(e->metaObject()->className());
            if (typed) {
                for (const QChar ch : QString::fromLatin1(typed))
                    emit g_keypad_thread->uartkeypad_pressed(panel_index(ch));
            } else {
                auto* list = e->findChild<QTableWidget*>();
                QVERIFY(list && list->rowCount() > 0);
                const QRect row = list->visualItemRect(list->item(0, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            }
            emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
        });
        QTest::mouseClick(value_key, Qt::LeftButton);
        QVERIFY(answers.done());
        QVERIFY2(!entry_class.isEmpty(), "no entry opened");
        QTRY_VERIFY(QApplication::activeModalWidget() == d.get());
        QCOMPARE(d->focusWidget() ? d->focusWidget()->objectName() : QString(), QLatin1String(c.ok));

        const int shown_before = answers.log.size();
        emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
        QCOMPARE(ok_clicks.count(), 1);
        QCOMPARE(answers.log.size(), shown_before); // no entry opened again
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
