// The panel's "=" presses the key the focus frame marks, in every box and dialog that
// takes "=": with the frame on Cancel, Back or another key of the dialog, that key; with
// the frame on a field or a list, the dialog's OK; as the dialog opens, its OK. The key
// reaches the dialog as the keypad worker sends it. The keys' own actions are taken off
// them here (their clicks only counted), so that no row saves, deletes or closes.
// After a touched key has done its work, or what it opened has closed however it
// closed, the frame stands on OK again and "=" finishes the dialog; after a value held
// to its range it stays on the value's key. An "=" for a box that closes by itself as
// it is pressed reaches no dialog behind the box, nor does a key held on a box or pad
// that its press closed.
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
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
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int k_panel_equal = 13; // g_keypad_key_table: "="
constexpr int k_panel_home = 20;  // the panel's Home: Escape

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
        {"screenshot preview", [] { return new rvx_preview_screen(QPixmap()); }, "btnPreviewScreenOk",
         "btnPreviewScreenBack", nullptr},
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
        // Inside the 13.7 m the sweep reaches: a value held to the range keeps the frame.
        {"DTF parameter, Stop Distance", made<rvx_measure_distance_set>(), "edtmeasureSetDistanceEnd",
         "btnMeasureSetOK", "10"},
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

// Where a finger presses `w`: a radio button or check box on its mark, a group box on
// its check, a key in its middle.
QPoint touch_point(QWidget* w)
{
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return screen_checks::group_box_check_rect(g).center();
    const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton o;
        o.initFrom(w);
        o.text = static_cast<QAbstractButton*>(w)->text();
        return w->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w)
            .center();
    }
    return w->rect().center();
}

void touch(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, touch_point(w));
}

void panel_keys(const QString& typed)
{
    for (const QChar ch : typed)
        emit g_keypad_thread->uartkeypad_pressed(panel_index(ch));
}

// How the user closes what a touched key opened.
using child_answer = std::function<void(QDialog*)>;
child_answer panel_home()
{
    return [](QDialog*) { emit g_keypad_thread->uartkeypad_pressed(k_panel_home); };
}
child_answer touched(const char* key)
{
    return [key](QDialog* d) {
        auto* b = d->findChild<QAbstractButton*>(QLatin1String(key));
        QVERIFY2(b && b->isVisible(), key);
        touch(b);
    };
}
// Digits on the panel, then "=" (none: "=" on an empty entry).
child_answer panel_typed(const QString& typed)
{
    return [typed](QDialog*) {
        panel_keys(typed);
        emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
    };
}
// The text set into the keyboard's line, then the panel's "=".
child_answer keyboard_typed(const QString& typed)
{
    return [typed](QDialog* d) {
        auto* line = d->findChild<QLineEdit*>();
        QVERIFY(line);
        line->setText(typed);
        emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
    };
}

template <class dialog>
std::function<QDialog*()> made_in_mode(int measure_mode)
{
    return [measure_mode] {
        g_measure_mode = measure_mode;
        return new dialog;
    };
}

QDialog* box_with_check()
{
    auto* box = new rvx_message_box;
    box->set_auto_close(false);
    box->set_check_visible(true);
    box->set_check_text(QStringLiteral("No More Alarm"));
    return box;
}

// A key touched in a dialog (after the keys that bring it in sight), and how what it
// opened was closed: a child answer, or none when it opens nothing or a pop-up that
// closes by itself.
struct touched_key {
    const char* name;
    std::function<QDialog*()> make;
    QStringList keys; // touched in turn; the last is the one this row is about
    const char* ok;
    child_answer child;
};

const QList<touched_key>& touched_keys()
{
    const auto dtf = made_in_mode<rvx_measure_distance_set>(0);
    const auto freq = made_in_mode<rvx_measure_frequency_set>(2);
    static const QList<touched_key> all = {
        {"DTF parameter, Cable Cal, Home", dtf, {"btnCableLengthCal"}, "btnMeasureSetOK", panel_home()},
        {"DTF parameter, Cable Cal, Back touched", dtf, {"btnCableLengthCal"}, "btnMeasureSetOK",
         touched("btnmeasureCableCalBack")},
        {"DTF parameter, Cable Type, Home", dtf, {"edtmeasureSetCableType"}, "btnMeasureSetOK", panel_home()},
        {"DTF parameter, Stop Distance, Esc", dtf, {"edtmeasureSetDistanceEnd"}, "btnMeasureSetOK", panel_home()},
        {"DTF parameter, Stop Distance, nothing typed", dtf, {"edtmeasureSetDistanceEnd"}, "btnMeasureSetOK",
         panel_typed(QString())},
        {"DTF parameter, 275 points", dtf, {"rbPoint275"}, "btnMeasureSetOK", nullptr},
        {"DTF parameter, Feet", dtf, {"rbUnit1"}, "btnMeasureSetOK", nullptr},
        {"frequency, Signal Standard, Home", freq, {"edtmeasureSetSignalType"}, "btnMeasureSetOK", panel_home()},
        {"frequency, Start Freq, Esc", freq, {"edtmeasureSetFrequencyStart"}, "btnMeasureSetOK", panel_home()},
        {"frequency, 137 points", freq, {"rbPoint137"}, "btnMeasureSetOK", nullptr},
        {"calibration parameter, Signal Standard, Back touched", made<rvx_calibration_set>(),
         {"edtCalibrationSetSignalType"}, "btnCalibrationSetOK", touched("btnMeasureSignalBack")},
        {"calibration parameter, electronic kit", made<rvx_calibration_set>(), {"chkSelECalKit"},
         "btnCalibrationSetOK", nullptr},
        {"calibration parameter, kit group", made<rvx_calibration_set>(), {"chkSelECalKit", "gpbSelCalKitType"},
         "btnCalibrationSetOK", nullptr},
        {"calibration parameter, User Define", made<rvx_calibration_set>(), {"rbCalKitUserDef"},
         "btnCalibrationSetOK", nullptr},
        {"gain parameter, Stop Freq, Esc", made<rvx_gain_calibration_set>(), {"edtmeasureSetFrequencyEnd"},
         "btnMeasureSetOK", panel_home()},
        {"cable length, length, Esc", made_in_mode<rvx_measure_cable_cal>(0), {"edtmeasureCableCal"},
         "btnmeasureCableCalOK", panel_home()},
        {"save data, USB", made<rvx_save_import>(5), {"btnSaveImportUSB"}, "btnSaveImportOK", nullptr},
        {"save data, Local", made<rvx_save_import>(5), {"btnSaveImportLocal"}, "btnSaveImportOK", nullptr},
        {"save data, by time", made<rvx_save_import>(5), {"btnSortByTime"}, "btnSaveImportOK", nullptr},
        {"save data, name, Esc", made<rvx_save_import>(5), {"edtSaveImportOth"}, "btnSaveImportOK", panel_home()},
        {"import data, USB", made<rvx_save_import>(6), {"btnSaveImportUSB"}, "btnSaveImportOK", nullptr},
        {"delete data, Select All", made<rvx_save_import>(7), {"btnSelectAll"}, "btnSaveImportOK", nullptr},
        {"firmware picker, USB", made<rvx_help_update>(), {"btnHelpUpdateUsb"}, "btnHelpUpdateOK", nullptr},
        {"firmware picker, by time", made<rvx_help_update>(), {"btnSortByTime"}, "btnHelpUpdateOK", nullptr},
        {"spectrum settings, Amplitude page", made<rvx_spectrum_set>(), {"btnAmp"}, "btnOK", nullptr},
        {"spectrum settings, Signal Standard, Home", made<rvx_spectrum_set>(), {"edtSetSignalType"}, "btnOK",
         panel_home()},
        {"spectrum settings, compensation", made<rvx_spectrum_set>(), {"btnAmp", "ckbCompensate"}, "btnOK",
         nullptr},
        {"spectrum settings, detector", made<rvx_spectrum_set>(), {"btnDetectortype", "rbDetectorType1"}, "btnOK",
         nullptr},
        {"backlight, a level", made<rvx_system_set_backlight>(), {"btnBklLv3"}, "btnOk", nullptr},
        {"on-screen keyboard, Caps Lock", made<rvx_char_input>(), {"btnCharInputCaps"}, "btnCharInputEnter",
         nullptr},
        {"message box, its check box", box_with_check, {"chkChkBox"}, "btnOkB", nullptr},
    };
    return all;
}

// A value key whose entry gets a value beyond its range, held to the range: `typed`
// answers the entry of class `entry`; with `box` the range is said in a box.
struct clamped_entry {
    const char* name;
    std::function<QDialog*()> make;
    const char* value_key;
    const char* ok;
    const char* entry;
    child_answer typed;
    bool box;
};

const QList<clamped_entry>& clamped_entries()
{
    const auto dtf = made_in_mode<rvx_measure_distance_set>(0);
    static const QList<clamped_entry> all = {
        {"DTF parameter, Stop Distance 99 m", dtf, "edtmeasureSetDistanceEnd", "btnMeasureSetOK", "rvx_num_input",
         panel_typed(QStringLiteral("99")), true},
        {"DTF parameter, Start Freq 0 MHz", dtf, "edtmeasureSetFrequencyStart", "btnMeasureSetOK", "rvx_num_input",
         panel_typed(QStringLiteral("0")), true},
        {"DTF parameter, Prop. Velocity 2", dtf, "edtmeasureSetPropagation", "btnMeasureSetOK", "rvx_num_input",
         panel_typed(QStringLiteral("2")), false},
        {"DTF parameter, Cable Loss 9 dB/m", dtf, "edtmeasureSetCableRL", "btnMeasureSetOK", "rvx_num_input",
         panel_typed(QStringLiteral("9")), false},
        {"frequency, Stop Freq 7000 MHz", made_in_mode<rvx_measure_frequency_set>(2), "edtmeasureSetFrequencyEnd",
         "btnMeasureSetOK", "rvx_num_input", panel_typed(QStringLiteral("7000")), true},
        {"calibration parameter, Stop Freq 7000 MHz", made<rvx_calibration_set>(), "edtCalibrationFrequencyEnd",
         "btnCalibrationSetOK", "rvx_num_input", panel_typed(QStringLiteral("7000")), true},
        {"gain parameter, Stop Freq 7000 MHz", made<rvx_gain_calibration_set>(), "edtmeasureSetFrequencyEnd",
         "btnMeasureSetOK", "rvx_num_input", panel_typed(QStringLiteral("7000")), true},
        {"cable length, 99 m", made_in_mode<rvx_measure_cable_cal>(0), "edtmeasureCableCal", "btnmeasureCableCalOK",
         "rvx_num_input", panel_typed(QStringLiteral("99")), true},
        {"spectrum settings, Stop Freq 9999 MHz", made<rvx_spectrum_set>(), "edtSetFrequencyEnd", "btnOK",
         "rvx_num_input", panel_typed(QStringLiteral("9999")), true},
        {"save data, a name ending in a blank", made<rvx_save_import>(5), "edtSaveImportOth", "btnSaveImportOK",
         "rvx_char_input", keyboard_typed(QStringLiteral("12 ")), true},
    };
    return all;
}

// The dialog `d` with its OK taken off (clicks only counted), shown and ready.
QAbstractButton* shown_with_ok_counted(QDialog* d, const char* ok_name)
{
    auto* ok = d->findChild<QAbstractButton*>(QLatin1String(ok_name));
    if (!ok)
        return nullptr;
    QObject::disconnect(ok, SIGNAL(clicked()), nullptr, nullptr);
    QObject::disconnect(ok, SIGNAL(clicked(bool)), nullptr, nullptr);
    d->show();
    if (!QTest::qWaitForWindowActive(d) || !QTest::qWaitFor([d] { return front_dialog::ready(d); }))
        return nullptr;
    return ok;
}

QString focus_name(const QWidget* d)
{
    return d->focusWidget() ? d->focusWidget()->objectName() : QString();
}

// Sends "=" from the panel the moment a message box hides, as a user reaching for a box
// that closes by itself presses it.
class equals_as_box_hides : public QObject {
public:
    equals_as_box_hides() { qApp->installEventFilter(this); }
    ~equals_as_box_hides() override { qApp->removeEventFilter(this); }
    int sent = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && qobject_cast<rvx_message_box*>(o)) {
            ++sent;
            emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
        }
        return QObject::eventFilter(o, e);
    }
};

// A key of the keyboard as the window system hands it on to `window`, the one in front:
// to its key with the focus; `repeat` for the keyboard's repeats of a key held down.
void keyboard_key(QWidget* window, QEvent::Type type, int code, bool repeat = false)
{
    QKeyEvent key(type, code, Qt::NoModifier, QString(QChar(code)), repeat);
    QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &key);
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
        put_reference_calibration();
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

    // A key touched, and what it opened closed whichever way (Esc, Home, Back, nothing
    // typed, a pop-up that closes by itself; with a value: the test above), or its work
    // done (a storage key, a sort key, a radio button, a check box, a page key, Caps
    // Lock): the frame stands on OK and the panel's "=" finishes the dialog, where before
    // it pressed the touched key again (the cable calibration opened again, USB was probed
    // again, Caps Lock toggled).
    void equals_after_a_touched_key_finishes_the_dialog_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < touched_keys().size(); ++i)
            QTest::addRow("%s", touched_keys()[i].name) << i;
    }
    void equals_after_a_touched_key_finishes_the_dialog()
    {
        QFETCH(int, row);
        const touched_key& c = touched_keys()[row];
        std::unique_ptr<QDialog> d(c.make());
        QAbstractButton* ok = shown_with_ok_counted(d.get(), c.ok);
        QVERIFY(ok);
        QSignalSpy ok_clicks(ok, &QAbstractButton::clicked);
        modal_answers answers(d.get()); // a box a key shows gets its OK
        if (c.child)
            answers.then(c.child);
        for (const QString& name : c.keys) {
            auto* key = d->findChild<QWidget*>(name);
            QVERIFY2(key && key->isVisible(), qPrintable(name));
            touch(key);
        }
        QVERIFY(answers.done());
        QTRY_VERIFY(QApplication::activeModalWidget() == d.get());
        QCOMPARE(focus_name(d.get()), QLatin1String(c.ok));
        QCOMPARE(ok_clicks.count(), 0);

        const int shown_before = answers.log.size();
        emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
        QCOMPARE(ok_clicks.count(), 1);
        QCOMPARE(answers.log.size(), shown_before); // nothing opened again
    }

    // A value typed beyond its range is held to it (its box said so, or silently): the
    // frame stays on the value's key, so that "=" opens the entry again, where before the
    // frame went to OK and "=" (after the box's "=") took a value nobody typed.
    void a_value_held_to_its_range_keeps_the_frame_on_its_key_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < clamped_entries().size(); ++i)
            QTest::addRow("%s", clamped_entries()[i].name) << i;
    }
    void a_value_held_to_its_range_keeps_the_frame_on_its_key()
    {
        QFETCH(int, row);
        const clamped_entry& c = clamped_entries()[row];
        std::unique_ptr<QDialog> d(c.make());
        QAbstractButton* ok = shown_with_ok_counted(d.get(), c.ok);
        QVERIFY(ok);
        QSignalSpy ok_clicks(ok, &QAbstractButton::clicked);
        auto* value_key = d->findChild<QAbstractButton*>(QLatin1String(c.value_key));
        QVERIFY(value_key && value_key->isVisible());
        modal_answers answers(d.get());
        answers.then(c.typed);
        if (c.box)
            answers.then([](QDialog* box) {
                QVERIFY(qobject_cast<rvx_message_box*>(box));
                emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
            });
        touch(value_key);
        QVERIFY(answers.done());
        QCOMPARE(answers.shown("rvx_message_box"), c.box ? 1 : 0);
        QTRY_VERIFY(QApplication::activeModalWidget() == d.get());
        QCOMPARE(focus_name(d.get()), QLatin1String(c.value_key));

        answers.then_back(); // the entry, open again, is left
        // A second "=" at once would be the bounce of the one that closed the box.
        QTRY_VERIFY(!panel_key_repeats_the_closer_now(k_panel_equal));
        emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
        QVERIFY(answers.done());
        QCOMPARE(answers.shown(c.entry), 2);
        QCOMPARE(ok_clicks.count(), 0);
    }

    // The range box of a value typed beyond its range waits for its key; closed by "=",
    // an "=" pressed as it goes (a bounce) is dropped, and neither opens the entry again
    // nor accepts the dialog behind it; a moment later "=" reaches the dialog again.
    void an_equals_as_a_box_closes_reaches_nothing_behind_it()
    {
        std::unique_ptr<QDialog> d(made_in_mode<rvx_measure_distance_set>(0)());
        QAbstractButton* ok = shown_with_ok_counted(d.get(), "btnMeasureSetOK");
        QVERIFY(ok);
        QSignalSpy ok_clicks(ok, &QAbstractButton::clicked);
        auto* stop_key = d->findChild<QAbstractButton*>(QStringLiteral("edtmeasureSetDistanceEnd"));
        modal_answers answers(d.get());
        answers.then(panel_typed(QStringLiteral("99")));
        answers.then([](QDialog* box) { // the range box, closed by "="
            QVERIFY(qobject_cast<rvx_message_box*>(box));
            emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
        });
        answers.then_back();                       // the entry, when "=" opens it again
        equals_as_box_hides reaching;
        touch(stop_key);
        QCOMPARE(reaching.sent, 1);
        run_queued_events();
        QCOMPARE(answers.shown("rvx_num_input"), 1);
        QCOMPARE(ok_clicks.count(), 0);
        QCOMPARE(focus_name(d.get()), QStringLiteral("edtmeasureSetDistanceEnd"));
        // Keys are taken again once the box has been gone a moment.
        const auto equals_until_taken = [&answers] {
            if (answers.shown("rvx_num_input") < 2)
                emit g_keypad_thread->uartkeypad_pressed(k_panel_equal);
            return answers.shown("rvx_num_input") == 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(equals_until_taken(), 10000);
        QVERIFY(answers.done());
        QCOMPARE(ok_clicks.count(), 0);
    }

    // DTF parameter, Start Dist. by Tab and the keyboard's Space, 99999 typed on the
    // panel: the keyboard's "=", held a moment too long on the range box, closes the box
    // and does nothing more. Before, its first repeat reached the dialog behind and the
    // entry opened again, empty. A new "=" still opens the entry, once.
    void a_held_equals_closes_the_range_box_only()
    {
        std::unique_ptr<QDialog> d(made_in_mode<rvx_measure_distance_set>(0)());
        QAbstractButton* ok = shown_with_ok_counted(d.get(), "btnMeasureSetOK");
        QVERIFY(ok);
        QSignalSpy ok_clicks(ok, &QAbstractButton::clicked);
        auto* start_key = d->findChild<QAbstractButton*>(QStringLiteral("edtmeasureSetDistanceStart"));
        QVERIFY(start_key);
        modal_answers answers(d.get()); // an entry opened again is left with Cancel
        answers.then(panel_typed(QStringLiteral("99999")));
        answers.then([](QDialog* box) { keyboard_key(box, QEvent::KeyPress, Qt::Key_Equal); });
        start_key->setFocus(Qt::TabFocusReason);
        keyboard_key(d.get(), QEvent::KeyPress, Qt::Key_Space);
        keyboard_key(d.get(), QEvent::KeyRelease, Qt::Key_Space);
        QVERIFY(answers.done());
        QCOMPARE(answers.boxes(), QStringList{"Error: Minium Input Range: 0 m | Maxium Input Range: 12.7 m"});
        QTRY_VERIFY(QApplication::activeWindow() == d.get());
        QCOMPARE(focus_name(d.get()), QStringLiteral("edtmeasureSetDistanceStart"));

        // "=" still held: the keyboard repeats it, until it is let go.
        for (int i = 0; i < 3; ++i) {
            keyboard_key(d.get(), QEvent::KeyRelease, Qt::Key_Equal, true);
            keyboard_key(d.get(), QEvent::KeyPress, Qt::Key_Equal, true);
        }
        keyboard_key(d.get(), QEvent::KeyRelease, Qt::Key_Equal);
        QCOMPARE(answers.shown("rvx_num_input"), 1);
        QCOMPARE(focus_name(d.get()), QStringLiteral("edtmeasureSetDistanceStart"));

        // Pressed again: the entry, once.
        answers.then_back();
        keyboard_key(d.get(), QEvent::KeyPress, Qt::Key_Equal);
        keyboard_key(d.get(), QEvent::KeyRelease, Qt::Key_Equal);
        QVERIFY(answers.done());
        QCOMPARE(answers.shown("rvx_num_input"), 2);
        QCOMPARE(ok_clicks.count(), 0);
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
