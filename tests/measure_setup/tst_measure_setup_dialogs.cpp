// The frequency and DTF parameter dialogs as a user drives them: values typed into the
// numeric entry, range messages that keep the dialog open, the signal standard and the
// cable list, the unit that waits for OK, and what OK writes or refuses.
#include "measure/rvx_measure.h"
#include "file_bytes.h"
#include "measure_setup/rvx_measure_distance_set.h"
#include "measure_setup/rvx_measure_frequency_set.h"
#include "measure_setup/rvx_param_list_dialog.h"
#include "measure_setup/core/param_list.h"

#include "measure_setup/list_refusal.h"
#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/app_test_util.h"
#include "app/state/state_settings.h"
#include "calibration_in_force_setup.h"
#include "measure_setup/core/sweep_range.h"
#include "file_size_limit.h"

#include <QFile>
#include <QTableWidget>
#include <algorithm>
#include <memory>

namespace {

QString text_of(QWidget* d, const char* name)
{
    if (auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        return b->text();
    if (auto* l = d->findChild<QLabel*>(QString::fromLatin1(name)))
        return l->text();
    qFatal("no widget %s", name);
}

void click(QWidget* d, const char* name)
{
    auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no button %s", name);
    b->click();
}

bool traces_hold(double v)
{
    const double* p = &g_trace_pages[0][0][0];
    return std::all_of(p, p + sizeof(g_trace_pages) / sizeof(double), [v](double x) { return x == v; });
}

QString settings_path(const QString& file)
{
    return g_data_dir + file;
}

// A step on a list dialog: its top row reads `shown`; OK takes it.
modal_answers::answer take_top_row(const char* grid_name, const QString& shown)
{
    return [grid_name, shown](QDialog* list) {
        auto* grid = list->findChild<QTableWidget*>(QLatin1String(grid_name));
        QVERIFY(grid);
        QCOMPARE(grid->item(0, 0)->text(), shown);
        grid->selectRow(0);
        QTest::keyClick(list, Qt::Key_Equal);
    };
}

// The cable "[SITE-A]" chosen before, over 1000..1600 MHz: its loss line (0.2 dB/m at
// 1000 MHz, 0.35 at 2500) kept with the cable setting, its loss the line's there.
void site_a_in_force()
{
    g_signal_setting.start_freq = 1000.0;
    g_signal_setting.stop_freq = 1600.0;
    g_cable_setting.cable_name = QStringLiteral("[SITE-A]");
    g_cable_setting.cable_frq1 = 1000.0;
    g_cable_setting.cable_rl1 = 0.2;
    g_cable_setting.cable_frq2 = 2500.0;
    g_cable_setting.cable_rl2 = 0.35;
    g_cable_setting.cable_rl = 0.23;
}

} // namespace

class tst_measure_setup_dialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        for (const QString& f : {k_signal_setting_file, k_cable_setting_file, k_devtest_setting_file,
                                 k_system_setting_file})
            QFile::remove(settings_path(f));
        QFile::remove(measure_setup::signal_list_path());
        QFile::remove(measure_setup::cable_list_path());
        g_measure_mode = 0;
        put_reference_calibration();
        std::fill(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + sizeof(g_trace_pages) / sizeof(double), -1.0);
    }

    // ---- frequency dialog ----------------------------------------------------------

    // A start of 7000 is reported and clamped; the dialog stays open, and Back leaves the
    // sweep and the calibration as they were.
    void frequency_entry_reports_and_stays_open()
    {
        rvx_measure_frequency_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_type(QStringLiteral("7000"));
        user.then_ok(); // the range message
        d.on_edtmeasureSetFrequencyStart_clicked();
        QVERIFY(user.done());
        QCOMPARE(user.log.size(), 2);
        QCOMPARE(user.log[1].cls, QStringLiteral("rvx_message_box"));
        QVERIFY(user.log[1].lines.contains(QStringLiteral("Error")));
        QVERIFY(user.log[1].lines.contains(QStringLiteral("Minium Input Range: 1 MHz")));
        QVERIFY(user.log[1].lines.contains(QStringLiteral("Maxium Input Range: 5999 MHz")));
        QVERIFY(d.isVisible());
        QCOMPARE(text_of(&d, "edtmeasureSetFrequencyStart"), QStringLiteral("5999"));
        QCOMPARE(text_of(&d, "edtmeasureSetFrequencyEnd"), QStringLiteral("6000"));
        d.do_uartkeypad_pressed(20); // Escape: Back
        QVERIFY(!d.isVisible());
        QVERIFY(!d.changed);
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QVERIFY(g_cal_on);
        QVERIFY(!QFile::exists(settings_path(k_signal_setting_file)));
    }

    void frequency_ok_data()
    {
        QTest::addColumn<QString>("point");   // radio button to touch, or empty
        QTest::addColumn<bool>("ok");          // OK, else Back
        QTest::addColumn<bool>("changed");
        QTest::newRow("OK at once changes nothing") << QString() << true << false;
        QTest::newRow("275 points then OK") << "rbPoint275" << true << true;
        QTest::newRow("551 points then Back") << "rbPoint551" << false << false;
    }
    void frequency_ok()
    {
        QFETCH(QString, point);
        QFETCH(bool, ok);
        QFETCH(bool, changed);
        g_signal_setting.points_index = 3;
        g_devtest_setting.cal_kit_type = 0;
        rvx_measure_frequency_set d(nullptr);
        d.show();
        modal_answers user(&d);
        if (!point.isEmpty())
            click(&d, qPrintable(point));
        click(&d, ok ? "btnMeasureSetOK" : "btnMeasureSetBack");
        QVERIFY(!d.isVisible());
        // The calibration going off was asked first, and agreed to.
        QCOMPARE(user.boxes(), changed ? QStringList{"Warning: Change the sweep to 1 - 6000 MHz, 275 points? | The "
                                                     "calibration in force goes off"}
                                       : QStringList());
        QCOMPARE(d.changed, changed);
        QCOMPARE(g_signal_setting.points_index, changed ? 1 : 3);
        QCOMPARE(bool(g_cal_on), !changed);
        QCOMPARE(traces_hold(0.0), changed);
        QCOMPARE(QFile::exists(settings_path(k_signal_setting_file)), changed);
    }

    // A sweep the disk cannot keep is not taken: the box names the settings file, why,
    // and that the sweep, the kit and the calibration in force are kept; the dialog stays
    // open, and the sweep, the calibration, the traces and the stored file are as they
    // were, so that a restart finds what is in force.
    void a_sweep_the_disk_cannot_keep_is_not_taken_data()
    {
        QTest::addColumn<bool>("dtf");
        QTest::newRow("Frequency Parameter") << false;
        QTest::newRow("DTF Parameter") << true;
    }
    void a_sweep_the_disk_cannot_keep_is_not_taken()
    {
        QFETCH(bool, dtf);
        g_devtest_setting.cal_kit_type = 0;
        g_signal_setting.points_index = 3;
        QVERIFY(save_system_setting_all());
        QByteArray stored;
        QVERIFY(read_file_bytes(settings_path(k_signal_setting_file), &stored));
        std::unique_ptr<QDialog> d(dtf ? static_cast<QDialog*>(new rvx_measure_distance_set(nullptr))
                                       : new rvx_measure_frequency_set(nullptr));
        d->show();
        modal_answers user(d.get());
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            click(d.get(), "rbPoint551");
            click(d.get(), "btnMeasureSetOK");
        }
        // The calibration going off is asked first; agreed, the sweep is refused.
        QCOMPARE(user.boxes(), (QStringList{"Warning: Change the sweep to 1 - 6000 MHz, 551 points? | The calibration "
                                            "in force goes off",
                                            "Error: The settings could not be saved: SignalSetting.ini | The disk is "
                                            "full. The sweep, the kit and the calibration in force are kept"}));
        // Nothing was taken and nothing lost (the dialog stays on the values chosen): a
        // refusal, said until Ok as every failure is.
        QCOMPARE(user.waiting_boxes(), user.boxes().mid(1));
        QVERIFY(d->isVisible());
        QCOMPARE(g_signal_setting.points_index, 3);
        QVERIFY(g_cal_on);
        QVERIFY(traces_hold(-1.0));
        QByteArray after;
        QVERIFY(read_file_bytes(settings_path(k_signal_setting_file), &after));
        QCOMPARE(after, stored);
    }

    // Under the stored full-band kit the dialogs judge the sweep as it comes into force:
    // a sweep narrowed to the kit's reach is told with both ranges; one the narrowing
    // leaves below the dialog's minimum span, or outside the reach, is refused with the
    // kit's range, that the sweep in force is kept, and the way out.
    void the_kits_reach_is_told_data()
    {
        QTest::addColumn<bool>("dtf");
        QTest::addColumn<QByteArray>("grid_start");
        QTest::addColumn<QByteArray>("grid_stop");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("box");
        const QString narrowed("Warning: The RaroDur kit reaches 1805 ... 1880 MHz | The sweep 1700 ... 2200 MHz is "
                               "narrowed to 1805 ... 1880 MHz");
        const QString way_out(" | The sweep in force is kept. Choose a sweep within that range, or another kit in "
                              "Calibration Parameter");
        QTest::newRow("Frequency Parameter, narrowed") << false << QByteArray("1805") << QByteArray("1880") << "1700"
                                                       << "2200" << "rbPoint551" << narrowed;
        QTest::newRow("DTF Parameter, narrowed") << true << QByteArray("1805") << QByteArray("1880") << "1700"
                                                 << "2200" << "rbPoint137" << narrowed;
        QTest::newRow("DTF Parameter, narrowed below its span")
            << true << QByteArray("1000.04") << QByteArray("1234.56") << "1150" << "1300" << "rbPoint1103"
            << "Error: The RaroDur kit reaches 1000.04 ... 1234.56 MHz only" + way_out;
        QTest::newRow("Frequency Parameter, beyond the reach")
            << false << QByteArray("1805") << QByteArray("1880") << "2000" << "3000" << "rbPoint551"
            << "Error: The RaroDur kit reaches 1805 ... 1880 MHz only" + way_out;
    }
    void the_kits_reach_is_told()
    {
        QFETCH(bool, dtf);
        QFETCH(QByteArray, grid_start);
        QFETCH(QByteArray, grid_stop);
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, points);
        QFETCH(QString, box);
        QVERIFY(write_reference_kit_files(grid_start, grid_stop));
        g_devtest_setting.cal_kit_type = 2;
        const measure_setup::sweep_def before = measure_setup::stored_sweep();
        std::unique_ptr<QDialog> d(dtf ? static_cast<QDialog*>(new rvx_measure_distance_set(nullptr))
                                       : new rvx_measure_frequency_set(nullptr));
        d->show();
        modal_answers user(d.get());
        click(d.get(), qPrintable(points));
        user.then_type(start);
        click(d.get(), "edtmeasureSetFrequencyStart");
        user.then_type(stop);
        click(d.get(), "edtmeasureSetFrequencyEnd");
        QTRY_VERIFY(user.done());
        click(d.get(), "btnMeasureSetOK");
        QCOMPARE(user.boxes(), QStringList{box});
        const bool taken = box.startsWith(QLatin1String("Warning"));
        // A sweep narrowed is not the one asked for, a sweep refused was not done: either
        // box stands until Ok.
        QCOMPARE(user.waiting_boxes(), user.boxes());
        QCOMPARE(d->isVisible(), !taken);
        if (taken)
            QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), {1805.0, 1880.0, points == "rbPoint551" ? 2 : 0}));
        else
            QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), before));
    }

    // What is not a sweep change still comes into force on a full disk, and its box names
    // the file and that it goes back at the next start.
    void a_signal_name_the_disk_cannot_keep_is_said_so()
    {
        QVERIFY(save_system_setting_all());
        rvx_measure_frequency_set d(nullptr);
        d.show();
        modal_answers user(&d);
        // A standard over the sweep in force: the name alone changes.
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "CDMA800 Downlink,1,6000,0,\n"));
        user.then_take_row(0);
        d.on_edtmeasureSetSignalType_clicked();
        QTRY_VERIFY(user.done());
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            click(&d, "btnMeasureSetOK");
        }
        // The name is the signal settings' alone: their file alone is named.
        QCOMPARE(user.boxes(), QStringList{"Error: The settings could not be saved: SignalSetting.ini | The disk is "
                                           "full. At the next start they return to their stored or default values"});
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("CDMA800 Downlink"));
    }

    void a_signal_standard_obeys_the_range_rule_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("messages");
        QTest::newRow("inside the range") << QByteArray("CDMA800 Downlink,870,885,0,\n") << 870.0 << 885.0 << 0;
        QTest::newRow("the whole band") << QByteArray("Full,1,6000,0,\n") << 1.0 << 6000.0 << 0;
        QTest::newRow("1 MHz wide") << QByteArray("Narrow,2400.1,2401.1,0,\n") << 2400.1 << 2401.1 << 0;
    }
    void a_signal_standard_obeys_the_range_rule()
    {
        QFETCH(QByteArray, list);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, messages);
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), list));
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 200.0;
        rvx_measure_frequency_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_take_row(0);
        for (int i = 0; i < messages; ++i)
            user.then_ok();
        d.on_edtmeasureSetSignalType_clicked();
        QTRY_VERIFY(user.done());
        QCOMPARE(user.log.size(), 1 + messages);
        QCOMPARE(d.start_freq, start);
        QCOMPARE(d.stop_freq, stop);
        const QString name = QString::fromUtf8(list.left(list.indexOf(',')));
        QCOMPARE(text_of(&d, "edtmeasureSetSignalType"), name);
        click(&d, "btnMeasureSetBack");
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        // Back drops the standard's name with its range.
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
    }

    // A standard whose edges carry more digits than the sweep keeps comes into force as
    // the entries keep a sweep: six digits an edge, the stop giving way upwards where the
    // six digits would bring the edges less than 1 MHz apart (999.002 .. 1000.004 is
    // 999.002 .. 1000.01, not 1000). The dialog shows what OK puts in force, and the list
    // opened again stands on the row that was taken.
    void a_signal_row_of_more_digits_comes_into_force_as_kept_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("start_shown");
        QTest::addColumn<QString>("stop_shown");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("999.002 .. 1000.004") << QByteArray("Fine,999.002,1000.004,0,\n") << "999.002" << "1000.01"
                                             << 999.002 << 1000.01;
        QTest::newRow("1153.98 .. 1182.479") << QByteArray("Row M,1153.98,1182.479,0,\n") << "1153.98" << "1182.48"
                                             << 1153.98 << 1182.48;
    }
    void a_signal_row_of_more_digits_comes_into_force_as_kept()
    {
        QFETCH(QByteArray, row);
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "Good,870,885,0,\n" + row));
        const QString name = QString::fromUtf8(row.left(row.indexOf(',')));
        {
            rvx_measure_frequency_set d(nullptr);
            d.show();
            modal_answers user(&d);
            user.then([&name](QDialog* list) {
                auto* grid = list->findChild<QTableWidget*>(QStringLiteral("strGridMeasureSignal"));
                QVERIFY(grid);
                const QList<QTableWidgetItem*> found = grid->findItems(name, Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                grid->selectRow(found[0]->row());
                QTest::keyClick(list, Qt::Key_Equal);
            });
            click(&d, "edtmeasureSetSignalType");
            QTRY_VERIFY(user.done());
            QTEST(text_of(&d, "edtmeasureSetFrequencyStart"), "start_shown");
            QTEST(text_of(&d, "edtmeasureSetFrequencyEnd"), "stop_shown");
            click(&d, "btnMeasureSetOK");
            QVERIFY(!d.isVisible());
        }
        QTEST(g_signal_setting.start_freq, "start");
        QTEST(g_signal_setting.stop_freq, "stop");
        QVERIFY(g_signal_setting.stop_freq - g_signal_setting.start_freq >= 1.0);
        QCOMPARE(g_signal_setting.signal_name, name);

        rvx_measure_frequency_set again(nullptr);
        again.show();
        modal_answers user(&again);
        QString chosen;
        user.then([&chosen](QDialog* list) {
            auto* grid = list->findChild<QTableWidget*>(QStringLiteral("strGridMeasureSignal"));
            QVERIFY(grid);
            const int row_chosen = qobject_cast<rvx_param_list_dialog*>(list)->selected_row;
            if (row_chosen >= 0)
                chosen = grid->item(row_chosen, 0)->text();
            QTest::keyClick(list, Qt::Key_Escape);
        });
        click(&again, "edtmeasureSetSignalType");
        QTRY_VERIFY(user.done());
        QCOMPARE(chosen, name);
    }

    // A signal standard that is no sweep of this instrument as it stands (not numbers,
    // outside 1..6000 MHz, start not at least 1 MHz below stop) is refused where it is
    // picked, with a message naming the value, before anything changes: the list stays
    // open, nothing is counted, and the sweep and the standard's name in the frequency
    // dialog and in force stay as they were, through its OK too.
    void a_signal_row_out_of_range_is_refused_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << QByteArray("NaNStd,nan,inf,0,") << "Start Frequency[MHz] nan out of range 1..5999";
        QTest::newRow("huge") << QByteArray("Huge,1e300,2e300,0,") << "Start Frequency[MHz] 1e300 out of range 1..5999";
        QTest::newRow("start above stop") << QByteArray("Rev,5000,100,0,") << "Stop Frequency[MHz] 100 out of range 5001..6000";
        QTest::newRow("negative") << QByteArray("Neg,-50,-10,0,") << "Start Frequency[MHz] -50 out of range 1..5999";
        QTest::newRow("beyond both ends") << QByteArray("Wide,0,7000,0,") << "Start Frequency[MHz] 0 out of range 1..5999";
        QTest::newRow("stop beyond the band") << QByteArray("Far,2000,7000,0,") << "Stop Frequency[MHz] 7000 out of range 2001..6000";
        QTest::newRow("narrower than 1 MHz") << QByteArray("Thin,1000,1000.5,0,") << "Stop Frequency[MHz] 1000.5 out of range 1001..6000";
        QTest::newRow("a word") << QByteArray("Txt,low,900,0,") << "Start Frequency[MHz] low out of range 1..5999";
    }
    void a_signal_row_out_of_range_is_refused()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, message);
        const QByteArray list = "Good,870,885,5,\n" + row + "\n";
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), list));
        g_signal_setting.signal_name = QStringLiteral("Custom");
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 200.0;
        rvx_measure_frequency_set d(nullptr);
        d.show();
        modal_answers user(&d);
        const QString name = QString::fromUtf8(row.left(row.indexOf(',')));
        list_refusal refusal;
        refusal.play(user, "strGridMeasureSignal", name);
        click(&d, "edtmeasureSetSignalType");
        refusal.check(user, "rvx_measure_signal_style", QStringLiteral("Signal standard %1 cannot be used").arg(name), message);
        QCOMPARE(d.start_freq, 100.0);
        QCOMPARE(d.stop_freq, 200.0);
        QCOMPARE(text_of(&d, "edtmeasureSetSignalType"), QStringLiteral("Custom"));
        click(&d, "btnMeasureSetOK");
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        QCOMPARE(g_signal_setting.stop_freq, 200.0);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QByteArray after;
        QVERIFY(read_file_bytes(measure_setup::signal_list_path(), &after));
        QCOMPARE(after, list);
    }

    // ---- names that stand for none chosen ---------------------------------------------

    // "Custom" (no signal standard) and "[NONE]" (no cable) are shown in the user's
    // language, in the dialogs' fields and in the lists, but stored in English: the
    // settings files written in any language hold them as before, and load.
    void placeholder_names_are_shown_translated_and_stored_in_english_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("none");
        QTest::newRow("english") << QString() << 1 << "Custom" << "[NONE]";
        QTest::newRow("chinese") << ":/chs.qm" << 0 << "自定义" << "[无]";
        QTest::newRow("spanish") << ":/spa.qm" << 2 << "Personalizado" << "[NINGUNO]";
    }
    void placeholder_names_are_shown_translated_and_stored_in_english()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(QString, custom);
        QFETCH(QString, none);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        g_signal_setting.points_index = 3;
        {
            // The list's top row is the built-in "Custom", shown translated; taking it
            // stores the English name.
            rvx_measure_frequency_set d(nullptr);
            d.show();
            QCOMPARE(text_of(&d, "edtmeasureSetSignalType"), custom);
            g_signal_setting.signal_name = QStringLiteral("GSM900 Downlink");
            modal_answers user(&d);
            user.then(take_top_row("strGridMeasureSignal", custom));
            d.on_edtmeasureSetSignalType_clicked();
            QTRY_VERIFY(user.done());
            QCOMPARE(text_of(&d, "edtmeasureSetSignalType"), custom);
            click(&d, "rbPoint275");
            click(&d, "btnMeasureSetOK");
            QVERIFY(d.changed);
            QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        }
        {
            rvx_measure_distance_set d(nullptr);
            d.show();
            QCOMPARE(text_of(&d, "edtmeasureSetCableType"), none);
            modal_answers user(&d);
            user.then(take_top_row("strGridMeasureCable", none));
            d.on_edtmeasureSetCableType_clicked();
            QTRY_VERIFY(user.done());
            QCOMPARE(text_of(&d, "edtmeasureSetCableType"), none);
            click(&d, "rbPoint551");
            click(&d, "btnMeasureSetOK");
            QCOMPARE(g_cable_setting.cable_name, QStringLiteral("[NONE]"));
        }
        // Both saved by the OKs, in English.
        QFile signal(settings_path(k_signal_setting_file));
        QVERIFY(signal.open(QIODevice::ReadOnly));
        QVERIFY2(signal.readAll().contains("SignalName=Custom"), qPrintable(signal.fileName()));
        QFile cable(settings_path(k_cable_setting_file));
        QVERIFY(cable.open(QIODevice::ReadOnly));
        QVERIFY2(cable.readAll().contains("CableName=[NONE]"), qPrintable(cable.fileName()));
        QFile list(measure_setup::signal_list_path());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QVERIFY(list.readAll().startsWith("Custom,"));
        // And they load back as they were, shown translated again.
        g_signal_setting.signal_name.clear();
        g_cable_setting.cable_name.clear();
        QVERIFY(load_signal_setting());
        QVERIFY(load_cable_setting());
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QCOMPARE(g_cable_setting.cable_name, QStringLiteral("[NONE]"));
        rvx_measure_frequency_set again(nullptr);
        QCOMPARE(text_of(&again, "edtmeasureSetSignalType"), custom);
    }

    // ---- DTF dialog ----------------------------------------------------------------

    void dmax_and_resolution_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("f0");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("vf");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("dmax");
        QTest::addColumn<QString>("resolution");
        QTest::newRow("551, 1000-1600, vf 1") << 2 << 1000.0 << 1600.0 << 1.0 << 0 << "137.5 m" << "0.25 m";
        QTest::newRow("the same in feet") << 2 << 1000.0 << 1600.0 << 1.0 << 1 << "450.3 Feet" << "0.81 Feet";
        QTest::newRow("vf 0.66") << 2 << 1000.0 << 1600.0 << 0.66 << 0 << "90.7 m" << "0.16 m";
        QTest::newRow("capped") << 2 << 1000.0 << 1010.0 << 1.0 << 0 << "1500 m" << "15 m";
        // The screen's cap in feet, so that dialog and screen agree.
        QTest::newRow("capped in feet") << 2 << 1000.0 << 1010.0 << 1.0 << 1 << "4921.1 Feet" << "49.12 Feet";
        QTest::newRow("137, 1-6000") << 0 << 1.0 << 6000.0 << 1.0 << 0 << "3.4 m" << "0.02 m";
        // A resolution finer than 0.01 (a slow cable a cable calibration found) keeps the
        // digits that make it one, instead of reading 0.
        QTest::newRow("vf 0.32, 1-6000") << 0 << 1.0 << 6000.0 << 0.32 << 0 << "1 m" << "0.008 m";
        QTest::newRow("vf 0.05, 1-6000") << 2 << 1.0 << 6000.0 << 0.05 << 0 << "0.6 m" << "0.0012 m";
    }
    void dmax_and_resolution()
    {
        QFETCH(int, points);
        QFETCH(double, f0);
        QFETCH(double, f1);
        QFETCH(double, vf);
        QFETCH(int, unit);
        g_signal_setting.points_index = points;
        g_signal_setting.start_freq = f0;
        g_signal_setting.stop_freq = f1;
        g_cable_setting.cable_vf = vf;
        g_system_setting.unit_index = unit;
        rvx_measure_distance_set d(nullptr);
        QTEST(text_of(&d, "lblMeasureSetMaxD"), "dmax");
        QTEST(text_of(&d, "lblMeasureSetMinF"), "resolution");
        QCOMPARE(text_of(&d, "lblMeasureSetDeltaFValue"), g_min_delta_f_text[points]);
    }

    void distance_entry_reports_the_bounds()
    {
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1600.0;
        g_cable_setting.cable_vf = 0.66;
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_type(QStringLiteral("100"));
        user.then_ok();
        d.on_edtmeasureSetDistanceStart_clicked();
        QVERIFY(user.done());
        QVERIFY(user.log[1].lines.contains(QStringLiteral("Minium Input Range: 0 m")));
        QVERIFY(user.log[1].lines.contains(QStringLiteral("Maxium Input Range: 89.7 m")));
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceStart"), QStringLiteral("89.7"));
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceEnd"), QStringLiteral("90.7"));
    }

    // In feet the DTF dialog, its range boxes and the cable calibration write the unit as
    // the plot does, in the language in force, and the cable loss its unit (dB/ft, and
    // dB/m once Metric is chosen); before, the loss showed a bare number.
    void feet_are_written_in_the_language_in_force_data() { add_language_rows(); }
    void feet_are_written_in_the_language_in_force()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        const QString feet = QStringList{QString::fromUtf8("英尺"), QStringLiteral("Feet"), QStringLiteral("Pies")}[language];
        g_system_setting.unit_index = 1;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1600.0;
        rvx_measure_distance_set d(nullptr);
        d.show();
        // The loss per unit of length, in the same language.
        const QString per_foot =
            QStringList{QString::fromUtf8("dB/英尺"), QStringLiteral("dB/ft"), QStringLiteral("dB/pie")}[language];
        const QString per_metre = QStringList{QString::fromUtf8("dB/米"), QStringLiteral("dB/m"), QStringLiteral("dB/m")}[language];
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.000 ") + per_foot);
        QCOMPARE(text_of(&d, "lblStartDistUnit"), feet);
        QCOMPARE(text_of(&d, "lblEndDistUnit"), feet);
        QVERIFY2(text_of(&d, "lblMeasureSetMaxD").endsWith(QLatin1Char(' ') + feet), qPrintable(text_of(&d, "lblMeasureSetMaxD")));
        QVERIFY2(text_of(&d, "lblMeasureSetMinF").endsWith(QLatin1Char(' ') + feet), qPrintable(text_of(&d, "lblMeasureSetMinF")));
        modal_answers user(&d);
        user.then_type(QStringLiteral("99999"));
        user.then_ok(); // the range box
        d.on_edtmeasureSetDistanceEnd_clicked();
        QVERIFY(user.done());
        const QString told = user.boxes().value(0);
        QVERIFY2(told.contains(QLatin1Char(' ') + feet + QStringLiteral(" | ")) && told.endsWith(QLatin1Char(' ') + feet),
                 qPrintable(told));
        QString cal_unit;
        user.then([&cal_unit](QDialog* cal) {
            cal_unit = text_of(cal, "lblmeasureCableCalUnit");
            click(cal, "btnmeasureCableCalBack");
        });
        d.on_btnCableLengthCal_clicked();
        QVERIFY(user.done());
        QCOMPARE(cal_unit, feet);
        click(&d, "rbUnit0");
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.000 ") + per_metre);
    }

    // The chosen cable's loss line is read at the centre of the sweep.
    void the_loss_follows_the_cable_line_at_the_sweep_centre()
    {
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "[T],0.8,1000,0.2,2500,0.35,0,\n"));
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 2000.0;
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_take_row(0); // the cable list
        d.on_edtmeasureSetCableType_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetCableType"), QStringLiteral("[T]"));
        QCOMPARE(text_of(&d, "edtmeasureSetPropagation"), QStringLiteral("0.8"));
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.250 dB/m"));
        user.then_type(QStringLiteral("1600"));
        d.on_edtmeasureSetFrequencyEnd_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.230 dB/m"));
        click(&d, "btnMeasureSetOK");
        QVERIFY(qAbs(g_cable_setting.cable_rl - 0.23) < 1e-12);
        QCOMPARE(g_cable_setting.cable_name, QStringLiteral("[T]"));
    }

    // The cable's loss line is kept with the cable setting: a later visit takes the loss
    // from it at every change of band, in either direction, and OK stores that loss.
    void a_cable_loss_follows_the_band_on_the_next_visit_data()
    {
        QTest::addColumn<double>("start1");
        QTest::addColumn<double>("stop1");
        QTest::addColumn<double>("start2");
        QTest::addColumn<double>("stop2");
        QTest::addColumn<QString>("shown1");
        QTest::addColumn<QString>("shown2");
        QTest::newRow("1000-1600, then 2000-2500") << 1000.0 << 1600.0 << 2000.0 << 2500.0 << "0.230" << "0.325";
        QTest::newRow("2000-2500, then 1000-1600") << 2000.0 << 2500.0 << 1000.0 << 1600.0 << "0.325" << "0.230";
    }
    void a_cable_loss_follows_the_band_on_the_next_visit()
    {
        QFETCH(double, start1);
        QFETCH(double, stop1);
        QFETCH(double, start2);
        QFETCH(double, stop2);
        QFETCH(QString, shown1);
        QFETCH(QString, shown2);
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "[SITE-A],0.8,1000,0.2,2500,0.35,0,\n"));
        g_signal_setting.start_freq = start1;
        g_signal_setting.stop_freq = stop1;
        {
            rvx_measure_distance_set d(nullptr);
            d.show();
            modal_answers user(&d);
            user.then(take_top_row("strGridMeasureCable", QStringLiteral("[SITE-A]")));
            d.on_edtmeasureSetCableType_clicked();
            QVERIFY(user.done());
            QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), shown1 + QStringLiteral(" dB/m"));
            click(&d, "btnMeasureSetOK");
            QVERIFY(!d.isVisible());
        }
        rvx_measure_distance_set d(nullptr);
        d.show();
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), shown1 + QStringLiteral(" dB/m"));
        modal_answers user(&d);
        user.then_type(QString::number(start2));
        d.on_edtmeasureSetFrequencyStart_clicked();
        user.then_type(QString::number(stop2));
        d.on_edtmeasureSetFrequencyEnd_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), shown2 + QStringLiteral(" dB/m"));
        click(&d, "btnMeasureSetOK");
        QVERIFY(!d.isVisible());
        QCOMPARE(QString::number(g_cable_setting.cable_rl, 'f', 3), shown2);
        g_cable_setting.cable_rl = -1.0;
        QVERIFY(load_cable_setting());
        QCOMPARE(QString::number(g_cable_setting.cable_rl, 'f', 3), shown2);
    }

    // A cable chosen before: its line gives the loss of a new band. A loss typed by hand
    // replaces the line with a flat one, which holds over later changes of band, in the
    // DTF dialog and in the frequency dialog, until a cable is chosen again.
    void a_typed_loss_holds_until_a_cable_is_chosen()
    {
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "[SITE-A],0.8,1000,0.2,2500,0.35,0,\n"));
        site_a_in_force();
        {
            rvx_measure_distance_set d(nullptr);
            d.show();
            modal_answers user(&d);
            user.then_type(QStringLiteral("2000"));
            d.on_edtmeasureSetFrequencyStart_clicked();
            user.then_type(QStringLiteral("2500"));
            d.on_edtmeasureSetFrequencyEnd_clicked();
            QVERIFY(user.done());
            QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.325 dB/m"));
            user.then_type(QStringLiteral("0.4"));
            d.on_edtmeasureSetCableRL_clicked();
            QVERIFY(user.done());
            click(&d, "btnMeasureSetOK");
        }
        QCOMPARE(g_cable_setting.cable_rl, 0.4);
        {
            rvx_measure_frequency_set f(nullptr);
            f.show();
            modal_answers user(&f);
            user.then_type(QStringLiteral("3000"));
            f.on_edtmeasureSetFrequencyEnd_clicked();
            QVERIFY(user.done());
            click(&f, "btnMeasureSetOK");
            QVERIFY(f.changed);
        }
        QCOMPARE(g_signal_setting.stop_freq, 3000.0);
        QCOMPARE(g_cable_setting.cable_rl, 0.4);
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_type(QStringLiteral("1000"));
        d.on_edtmeasureSetFrequencyStart_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.400 dB/m"));
        user.then(take_top_row("strGridMeasureCable", QStringLiteral("[SITE-A]")));
        d.on_edtmeasureSetCableType_clicked();
        QVERIFY(user.done());
        // The line at 2000 MHz, the centre of 1000..3000.
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.300 dB/m"));
    }

    // The frequency dialog's band, typed or from a signal standard, moves a chosen
    // cable's loss along its line; the settings file keeps that loss.
    void the_frequency_dialog_moves_the_cable_loss_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::newRow("typed") << false;
        QTest::newRow("signal standard") << true;
    }
    void the_frequency_dialog_moves_the_cable_loss()
    {
        QFETCH(bool, standard);
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "Band B,2000,2500,0,\n"));
        site_a_in_force();
        rvx_measure_frequency_set f(nullptr);
        f.show();
        modal_answers user(&f);
        if (standard) {
            user.then_take_row(0);
            f.on_edtmeasureSetSignalType_clicked();
        } else {
            user.then_type(QStringLiteral("2000"));
            f.on_edtmeasureSetFrequencyStart_clicked();
            user.then_type(QStringLiteral("2500"));
            f.on_edtmeasureSetFrequencyEnd_clicked();
        }
        QTRY_VERIFY(user.done());
        click(&f, "btnMeasureSetOK");
        QCOMPARE(g_signal_setting.start_freq, 2000.0);
        QCOMPARE(g_signal_setting.stop_freq, 2500.0);
        QVERIFY(qAbs(g_cable_setting.cable_rl - 0.325) < 1e-12);
        g_cable_setting.cable_rl = -1.0;
        QVERIFY(load_cable_setting());
        QVERIFY(qAbs(g_cable_setting.cable_rl - 0.325) < 1e-12);
    }

    // A hand-edited cable row whose velocity, loss or frequency the dialog's entries
    // would not accept is refused where it is picked, with a message that names the
    // value; the list stays open, nothing is counted, and Back keeps the working cable.
    void a_cable_row_out_of_range_is_refused_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("velocity 0") << QByteArray("[Bad],0,1000,0.1,2000,0.2,0,")
                                    << "Prop Vel 0 out of range 0.01..1";
        QTest::newRow("velocity nan") << QByteArray("[Bad],nan,1000,0.1,2000,0.2,0,")
                                      << "Prop Vel nan out of range 0.01..1";
        QTest::newRow("velocity -0.5") << QByteArray("[Bad],-0.5,1000,0.1,2000,0.2,0,")
                                       << "Prop Vel -0.5 out of range 0.01..1";
        QTest::newRow("velocity 5") << QByteArray("[Bad],5,1000,0.1,2000,0.2,0,")
                                    << "Prop Vel 5 out of range 0.01..1";
        QTest::newRow("velocity not a number") << QByteArray("[Bad],fast,1000,0.1,2000,0.2,0,")
                                               << "Prop Vel fast out of range 0.01..1";
        QTest::newRow("loss 1 inf") << QByteArray("[Bad],0.8,1000,inf,2000,0.2,0,")
                                    << "CL 1 inf out of range 0..5";
        QTest::newRow("loss 2 negative") << QByteArray("[Bad],0.8,1000,0.1,2000,-0.3,0,")
                                         << "CL 2 -0.3 out of range 0..5";
        QTest::newRow("frequency 2 of 0") << QByteArray("[Bad],0.8,1000,0.1,0,0.2,0,")
                                          << "Frequency 2 0 out of range 1..6000";
    }
    void a_cable_row_out_of_range_is_refused()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, message);
        const QByteArray list = "[Good],0.8,1000,0.1,2000,0.2,5,\n" + row + "\n";
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), list));
        g_cable_setting.cable_name = QStringLiteral("[Mine]");
        g_cable_setting.cable_vf = 0.66;
        g_cable_setting.cable_rl = 0.3;
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        list_refusal refusal;
        refusal.play(user, "strGridMeasureCable", QStringLiteral("[Bad]"));
        click(&d, "edtmeasureSetCableType");
        refusal.check(user, "rvx_measure_cable_style", QStringLiteral("Cable [Bad] cannot be used"), message);
        QCOMPARE(text_of(&d, "edtmeasureSetCableType"), QStringLiteral("[Mine]"));
        QCOMPARE(text_of(&d, "edtmeasureSetPropagation"), QStringLiteral("0.66"));
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.300 dB/m"));
        QFile f(measure_setup::cable_list_path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), list);
    }

    // Cable names as long as a PC may store them over the link: a stored cable name of
    // 3000 characters, a list row of 604 picked in DTF Parameter, and a refused row of
    // 3000 whose name the message repeats. Every window on the way keeps within the
    // panel with its keys on it, at every opening; OK stores the picked name whole.
    void long_cable_names_keep_every_window_on_the_panel()
    {
        const QString picked = QStringLiteral("[North_Tower_Sector_3_Feeder]").repeated(21).left(604);
        const QString stored = QStringLiteral("[North_Tower_Sector_3_Feeder]").repeated(104).left(3000);
        QVERIFY(write_file_whole(measure_setup::cable_list_path(),
                                 picked.toUtf8() + ",0.84,1000,0.196,2500,0.313,9,\n" + stored.toUtf8()
                                     + ",5,1000,0.1,2000,0.2,8,\n"));
        g_cable_setting.cable_name = stored;
        const QRect panel = screen_checks::device_screen();
        QStringList off; // what left the panel, window by window
        const auto look_at = [&](QWidget* w) {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString& p : off_screen(w) + screen_checks::window_fit_problems(panel))
                off << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(": ") + p;
        };
        const auto touch_row = [](QDialog* list, int row) {
            auto* grid = list->findChild<QTableWidget*>(QStringLiteral("strGridMeasureCable"));
            QVERIFY(grid);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grid->visualItemRect(grid->item(row, 0)).center());
            QTest::keyClick(list, Qt::Key_Equal);
        };
        for (int opening = 0; opening < 2; ++opening) {
            rvx_measure_distance_set d(nullptr);
            QVERIFY(show_active(&d));
            look_at(&d);
            QTest::keyClick(&d, Qt::Key_Escape); // Back
        }
        rvx_measure_distance_set d(nullptr);
        QVERIFY(show_active(&d));
        modal_answers user(&d);
        // The refused row first: its message names the cable; the list stays open.
        user.then([&](QDialog* list) {
            look_at(list);
            touch_row(list, 1);
        });
        user.then([&](QDialog* box) {
            look_at(box);
            QTest::keyClick(box, Qt::Key_Equal);
        });
        user.then([&](QDialog* list) { touch_row(list, 0); });
        click(&d, "edtmeasureSetCableType");
        QTRY_VERIFY(user.done());
        QCOMPARE(user.log.size(), 2); // the list, then the message
        QCOMPARE(user.log[1].cls, QStringLiteral("rvx_message_box"));
        look_at(&d);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
        QTest::keyClick(&d, Qt::Key_Equal); // OK
        QCOMPARE(g_cable_setting.cable_name, picked);
    }

    // A cable so slow that Dmax drops below 1 pulls the distances in only while it is
    // chosen: a normal cable gives them back, and OK stores a range the entries accept.
    void a_brief_slow_cable_does_not_shrink_the_distances()
    {
        g_cable_setting.cable_vf = 0.8;
        g_devtest_setting.start_distance = 2.0;
        g_devtest_setting.end_distance = 8.0;
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "[Slow],0.01,1000,0.1,2000,0.1,0,\n"));
        user.then_take_row(0);
        d.on_edtmeasureSetCableType_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceEnd"), QStringLiteral("0.1"));
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "[N],0.8,1000,0.1,2000,0.1,0,\n"));
        user.then_take_row(0);
        d.on_edtmeasureSetCableType_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceStart"), QStringLiteral("2.0"));
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceEnd"), QStringLiteral("8.0"));
        click(&d, "btnMeasureSetOK");
        QVERIFY(!d.isVisible());
        QCOMPARE(g_devtest_setting.start_distance, 2.0);
        QCOMPARE(g_devtest_setting.end_distance, 8.0);
    }

    // A stop distance stored below the stop entry's minimum is shown, and stored at OK,
    // as the nearest range the entries accept.
    void a_stored_range_below_the_entries_is_mended()
    {
        g_cable_setting.cable_vf = 0.8;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 0.1;
        rvx_measure_distance_set d(nullptr);
        d.show();
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceEnd"), QStringLiteral("1.0"));
        click(&d, "btnMeasureSetOK");
        QVERIFY(!d.isVisible());
        QCOMPARE(g_devtest_setting.end_distance, 1.0);
    }

    // A cable calibration left without a result keeps the velocity and loss of the
    // cable just chosen instead of reloading the stored ones.
    void a_cable_calibration_without_result_keeps_the_working_cable()
    {
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "[T],0.8,1000,0.2,2500,0.35,0,\n"));
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 2000.0;
        g_cable_setting.cable_vf = 0.66;
        g_cable_setting.cable_rl = 0.5;
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_take_row(0);
        d.on_edtmeasureSetCableType_clicked();
        QVERIFY(user.done());
        QCOMPARE(text_of(&d, "edtmeasureSetPropagation"), QStringLiteral("0.8"));
        user.then_click("btnmeasureCableCalBack");
        d.on_btnCableLengthCal_clicked();
        QVERIFY(user.done());
        QCOMPARE(user.log.last().cls, QStringLiteral("rvx_measure_cable_cal"));
        QCOMPARE(text_of(&d, "edtmeasureSetPropagation"), QStringLiteral("0.8"));
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.250 dB/m"));
        click(&d, "btnMeasureSetOK");
        QCOMPARE(g_cable_setting.cable_vf, 0.8);
    }

    // The unit reaches the settings with OK only; the loss stays per metre inside.
    void the_unit_waits_for_ok_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Back") << false;
        QTest::newRow("OK") << true;
    }
    void the_unit_waits_for_ok()
    {
        QFETCH(bool, ok);
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1600.0;
        g_devtest_setting.start_distance = 20.0;
        g_devtest_setting.end_distance = 100.0;
        g_cable_setting.cable_rl = 0.5;
        rvx_measure_distance_set d(nullptr);
        d.show();
        click(&d, "rbUnit1");
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceStart"), QStringLiteral("65.5"));
        QCOMPARE(text_of(&d, "edtmeasureSetDistanceEnd"), QStringLiteral("327.5"));
        QCOMPARE(text_of(&d, "lblEndDistUnit"), QStringLiteral("Feet"));
        QCOMPARE(text_of(&d, "edtmeasureSetCableRL"), QStringLiteral("0.153 dB/ft")); // dB per foot
        QCOMPARE(g_system_setting.unit_index, 0);
        modal_answers user(&d);
        user.then_type(QStringLiteral("1"));
        d.on_edtmeasureSetCableRL_clicked(); // 1 dB per foot
        QVERIFY(user.done());
        click(&d, ok ? "btnMeasureSetOK" : "btnMeasureSetBack");
        QCOMPARE(d.changed, ok);
        QCOMPARE(g_system_setting.unit_index, ok ? 1 : 0);
        QCOMPARE(g_devtest_setting.start_distance, ok ? 65.5 : 20.0);
        QCOMPARE(g_devtest_setting.end_distance, ok ? 327.5 : 100.0);
        QCOMPARE(g_cable_setting.cable_rl, ok ? g_feet_per_metre : 0.5);
    }

    // A switch of the unit and a switch back, each taken with OK from the measurement
    // screen, leave the range set as it was: in force, in the fields and in the settings
    // file. Between them the range is held converted at the six digits the settings and
    // the files keep; only the fields round it, never above the Dmax they show. Over
    // 1..6000 MHz at 551 points and velocity 0.66 the sweep reaches 29.73 ft (Dmax
    // 29.7 ft) and 9.0765 m (Dmax 9.0 m): 29.7 ft is 9.0687 m, past that Dmax but within
    // the reach, and stays. Before, each switch cut the range to tenths under the Dmax of
    // the unit: 0..29.7 ft came back as 0..29.5 ft, 12.3..29.7 ft as 12.4..29.5 ft.
    void a_unit_switch_and_back_keeps_the_range_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("held_start"); // in the other unit
        QTest::addColumn<double>("held_stop");
        QTest::addColumn<QString>("shown_start");
        QTest::addColumn<QString>("shown_stop");
        QTest::newRow("0..29.7 ft, the feet Dmax") << 1 << 0.0 << 29.7 << 0.0 << 9.0687 << "0.0" << "9.0";
        QTest::newRow("12.3..29.7 ft") << 1 << 12.3 << 29.7 << 3.75573 << 9.0687 << "3.8" << "9.0";
        QTest::newRow("2.5..9.0 m, the metric Dmax") << 0 << 2.5 << 9.0 << 8.1875 << 29.475 << "8.2" << "29.5";
        QTest::newRow("1.1..7.7 m") << 0 << 1.1 << 7.7 << 3.6025 << 25.2175 << "3.6" << "25.2";
    }
    void a_unit_switch_and_back_keeps_the_range()
    {
        QFETCH(int, unit);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, held_start);
        QFETCH(double, held_stop);
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        g_signal_setting.points_index = 2;
        g_cable_setting.cable_vf = 0.66;
        g_system_setting.unit_index = unit;
        g_devtest_setting.start_distance = start;
        g_devtest_setting.end_distance = stop;
        rvx_measure screen(nullptr);
        screen.show();
        QTRY_VERIFY(!screen.open_timer->isActive()); // the screen's opening checks are done
        // The unit switched in DTF Parameter and taken with OK; the fields as they show then.
        const auto switch_unit = [&screen](int to, QString* shown_start, QString* shown_stop) {
            modal_answers user(&screen);
            user.then([&](QDialog* d) {
                click(d, to == 1 ? "rbUnit1" : "rbUnit0");
                *shown_start = text_of(d, "edtmeasureSetDistanceStart");
                *shown_stop = text_of(d, "edtmeasureSetDistanceEnd");
                click(d, "btnMeasureSetOK");
            });
            click(&screen, "btnMeasureSet");
            QVERIFY(user.done());
            // Nothing cut, so nothing said.
            QCOMPARE(user.classes(), QStringList{"rvx_measure_distance_set"});
        };
        // What the settings file holds, read back as a restart reads it.
        const auto stored = [] {
            const devtest_setting in_force = g_devtest_setting;
            load_devtest_setting();
            const QPair<double, double> read{g_devtest_setting.start_distance, g_devtest_setting.end_distance};
            g_devtest_setting = in_force;
            return read;
        };
        QString shown_start, shown_stop;
        switch_unit(1 - unit, &shown_start, &shown_stop);
        QTEST(shown_start, "shown_start");
        QTEST(shown_stop, "shown_stop");
        QCOMPARE(g_system_setting.unit_index, 1 - unit);
        QCOMPARE(g_devtest_setting.start_distance, held_start);
        QCOMPARE(g_devtest_setting.end_distance, held_stop);
        QCOMPARE(stored(), qMakePair(held_start, held_stop));

        switch_unit(unit, &shown_start, &shown_stop);
        QCOMPARE(shown_start, QString::number(start, 'f', 1));
        QCOMPARE(shown_stop, QString::number(stop, 'f', 1));
        QCOMPARE(g_system_setting.unit_index, unit);
        QCOMPARE(g_devtest_setting.start_distance, start);
        QCOMPARE(g_devtest_setting.end_distance, stop);
        QCOMPARE(stored(), qMakePair(start, stop));
    }

    // A value converted by a unit switch, at the edge of its range, is one its field
    // takes: typed back as shown it comes back unchanged, with no range box. The DTF
    // dialog is the one the measurement screen opens, its unit switched by its own
    // radio buttons. 1000 .. 1055 MHz with 551 points gives Dmax 1500 m, 4912.4 Feet.
    void converted_values_are_ones_their_fields_take_data()
    {
        QTest::addColumn<int>("unit");       // the unit the dialog opens in
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");  // typed into the field before the switch
        QTest::addColumn<QString>("shown");  // the field after the switch
        QTest::addColumn<double>("kept");    // what OK stores (a loss per metre)
        QTest::newRow("loss at the limit, metres to feet") << 0 << "edtmeasureSetCableRL" << "5" << "1.527 dB/ft" << 5.0;
        QTest::newRow("loss at the limit, feet to metres") << 1 << "edtmeasureSetCableRL" << "1.527" << "5.000 dB/m" << 5.0;
        QTest::newRow("stop at Dmax, metres to feet") << 0 << "edtmeasureSetDistanceEnd" << "1500" << "4912.4" << 4912.4;
        QTest::newRow("stop at Dmax, feet to metres") << 1 << "edtmeasureSetDistanceEnd" << "4912.4" << "1500.0" << 1500.0;
        QTest::newRow("start at its top, metres to feet") << 0 << "edtmeasureSetDistanceStart" << "1499" << "4909.2" << 4909.2;
        QTest::newRow("start at its top, feet to metres") << 1 << "edtmeasureSetDistanceStart" << "4911.4" << "1499.0" << 1499.0;
    }
    void converted_values_are_ones_their_fields_take()
    {
        QFETCH(int, unit);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, kept);
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1055.0;
        g_signal_setting.points_index = 2;
        g_cable_setting.cable_vf = 1.0;
        g_cable_setting.cable_rl = 0.5;
        g_system_setting.unit_index = unit;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 100.0;
        rvx_measure screen(nullptr);
        screen.show();
        QTRY_VERIFY(!screen.open_timer->isActive()); // the screen's opening checks are done
        modal_answers user(&screen);
        QString switched_shows, retyped_shows;
        user.then([&](QDialog* d) {
            const QByteArray name = field.toLatin1();
            user.typed << typed;
            click(d, name.constData());
            click(d, unit == 1 ? "rbUnit0" : "rbUnit1");
            switched_shows = text_of(d, name.constData());
            user.typed << switched_shows.section(QLatin1Char(' '), 0, 0); // the shown number typed back
            click(d, name.constData());
            retyped_shows = text_of(d, name.constData());
            click(d, "btnMeasureSetOK");
        });
        click(&screen, "btnMeasureSet");
        QVERIFY(user.done());
        QCOMPARE(user.classes(), (QStringList{"rvx_measure_distance_set", "rvx_num_input", "rvx_num_input"}));
        QCOMPARE(switched_shows, shown);
        QCOMPARE(retyped_shows, shown);
        const double stored = field.endsWith(QLatin1String("CableRL")) ? g_cable_setting.cable_rl
                              : field.endsWith(QLatin1String("Start")) ? g_devtest_setting.start_distance
                                                                       : g_devtest_setting.end_distance;
        QVERIFY2(qAbs(stored - kept) < 1e-9, qPrintable(QString::number(stored, 'g', 17)));
        QCOMPARE(g_system_setting.unit_index, 1 - unit);
    }

    // With the full-band kit in force, a change needs a calibration from the kit's two
    // files. Files missing, or a pair of two grids (an X file edited to 999..1000 MHz),
    // give none: OK says so and keeps the dialog open, changing nothing (no silent
    // Cal.Off, no sweep narrowed to the X file's range).
    void a_full_band_kit_that_cannot_be_had_refuses_ok_data()
    {
        QTest::addColumn<bool>("dtf");
        QTest::addColumn<bool>("files");
        QTest::newRow("frequency dialog, files missing") << false << false;
        QTest::newRow("frequency dialog, an X file of another grid") << false << true;
        QTest::newRow("DTF dialog, files missing") << true << false;
        QTest::newRow("DTF dialog, an X file of another grid") << true << true;
    }
    void a_full_band_kit_that_cannot_be_had_refuses_ok()
    {
        QFETCH(bool, dtf);
        QFETCH(bool, files);
        QFile::remove(g_data_dir + k_ecal_t_file);
        QFile::remove(g_data_dir + k_ecal_x_file);
        if (files) {
            QByteArray t = "KIT,\n551,\n1,\n6000,\n";
            QByteArray x = "KIT,\n551,\n999,\n1000,\n";
            for (int r = 0; r < 551; ++r) {
                t += "1,0,-1,0,0,0,\n";
                x += "1,1,0,2,1,0,3,0.1,0,1,0,1,0,1,0,\n";
            }
            QVERIFY(write_file_whole(g_data_dir + k_ecal_t_file, t));
            QVERIFY(write_file_whole(g_data_dir + k_ecal_x_file, x));
        }
        g_devtest_setting.cal_kit_type = 2;
        g_signal_setting.points_index = 3;
        const int window = g_devtest_setting.window_index;
        std::unique_ptr<QDialog> d;
        if (dtf)
            d.reset(new rvx_measure_distance_set(nullptr));
        else
            d.reset(new rvx_measure_frequency_set(nullptr));
        d->show();
        // The point count re-derives the sweep; in DTF the window, changed with it, must
        // stay as it was too.
        if (dtf)
            click(d.get(), "rbWinFun2");
        click(d.get(), "rbPoint275");
        modal_answers user(d.get());
        user.then_ok();
        click(d.get(), "btnMeasureSetOK");
        QVERIFY(user.done());
        QCOMPARE(user.log.size(), 1);
        QVERIFY(user.log[0].lines.contains(QStringLiteral("Error")));
        QVERIFY2(user.log[0].lines.contains(QStringLiteral("RaroDur calibration failed")),
                 qPrintable(user.log[0].lines.join('|')));
        QVERIFY(d->isVisible());
        QCOMPARE(g_signal_setting.points_index, 3);
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QCOMPARE(g_devtest_setting.window_index, window);
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        QVERIFY(g_cal_on);
        QVERIFY(traces_hold(-1.0));
        QVERIFY(!QFile::exists(settings_path(k_signal_setting_file)));
        QVERIFY(!QFile::exists(settings_path(k_devtest_setting_file)));
        click(d.get(), "btnMeasureSetBack");
        QVERIFY(!d->isVisible());
    }

    // The box that refuses the kit reads whole and stays on the panel in every language.
    void the_kit_refusal_fits_in_every_language_data() { add_language_rows(); }
    void the_kit_refusal_fits_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        QFile::remove(g_data_dir + k_ecal_x_file);
        g_devtest_setting.cal_kit_type = 2;
        rvx_measure_frequency_set d(nullptr);
        d.show();
        click(&d, "rbPoint275");
        modal_answers user(&d);
        QStringList faults;
        user.act = [&](QDialog* box) {
            faults = clipped_texts(box) + off_screen(box);
            save_shot(box, QStringLiteral("kit_refused_%1").arg(QLatin1String(QTest::currentDataTag())));
            modal_answers::answer_box(box, true);
        };
        click(&d, "btnMeasureSetOK");
        QCOMPARE(user.log.size(), 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
        // Translated, both lines.
        const QStringList lines = user.log[0].lines;
        QCOMPARE(lines.contains(QStringLiteral("RaroDur calibration failed")), language == 1);
        QCOMPARE(lines.contains(QStringLiteral("Its files are missing or damaged. The sweep in force is kept; choose "
                                               "another kit in Calibration Parameter")),
                 language == 1);
        QVERIFY(d.isVisible());
    }

    // The boxes of the kit's reach (a sweep narrowed, one refused) and of a sweep the disk
    // cannot keep read whole, stay on the panel and are translated in every language.
    void the_reach_and_store_boxes_fit_in_every_language_data() { add_language_rows(); }
    void the_reach_and_store_boxes_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        QVERIFY(write_reference_kit_files("1805", "1880"));
        struct shown_case {
            int kit;
            const char* start;
            const char* stop;
            const char* english; // its first line in English
        };
        const shown_case cases[] = {{2, "1700", "2200", "The RaroDur kit reaches 1805 ... 1880 MHz"},
                                    {2, "2000", "3000", "The RaroDur kit reaches 1805 ... 1880 MHz only"},
                                    {0, "100", "200", "The settings could not be saved: SignalSetting.ini"}};
        for (const shown_case& c : cases) {
            load_default_system_para();
            g_devtest_setting.cal_kit_type = c.kit;
            rvx_measure_frequency_set d(nullptr);
            d.show();
            modal_answers user(&d);
            user.then_type(QString::fromLatin1(c.start));
            click(&d, "edtmeasureSetFrequencyStart");
            user.then_type(QString::fromLatin1(c.stop));
            click(&d, "edtmeasureSetFrequencyEnd");
            QTRY_VERIFY(user.done());
            QStringList faults;
            user.act = [&](QDialog* box) {
                faults += clipped_texts(box) + off_screen(box);
                modal_answers::answer_box(box, true);
            };
            {
                file_size_limit::scope full{c.kit == 0 ? rlim_t(0) : RLIM_INFINITY};
                QVERIFY(full.active());
                click(&d, "btnMeasureSetOK");
            }
            // Under the manual kit the calibration in force would go off: asked first.
            QCOMPARE(user.log.size(), c.kit == 0 ? 4 : 3);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
            QCOMPARE(user.log.last().lines.contains(QString::fromLatin1(c.english)), language == 1);
        }
    }

    void dtf_ok_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("vf");
        QTest::addColumn<QString>("touch");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("cal_on");
        QTest::newRow("nothing changed") << 2 << 6000.0 << 1.0 << QString() << true << false << true;
        // The calibration belongs to the sweep; the window only shapes its transform.
        QTest::newRow("window only") << 2 << 6000.0 << 1.0 << "rbWinFun2" << true << true << true;
        QTest::newRow("point count") << 2 << 6000.0 << 1.0 << "rbPoint1103" << true << true << false;
        QTest::newRow("span below the minimum") << 3 << 50.0 << 1.0 << QString() << false << false << true;
        QTest::newRow("Dmax below 1") << 0 << 6000.0 << 0.01 << QString() << false << false << true;
    }
    void dtf_ok()
    {
        QFETCH(int, points);
        QFETCH(double, stop);
        QFETCH(double, vf);
        QFETCH(QString, touch);
        QFETCH(bool, closes);
        QFETCH(bool, changed);
        QFETCH(bool, cal_on);
        g_signal_setting.points_index = points;
        g_signal_setting.stop_freq = stop;
        g_cable_setting.cable_vf = vf;
        rvx_measure_distance_set d(nullptr);
        d.show();
        if (!touch.isEmpty())
            click(&d, qPrintable(touch));
        modal_answers user(&d);
        if (!closes)
            user.then_ok(); // the Tip
        d.do_uartkeypad_pressed(13); // "="
        QVERIFY(user.done());
        QCOMPARE(!d.isVisible(), closes);
        if (!closes) {
            QVERIFY(user.log[0].lines.contains(QStringLiteral("Tip")));
            QVERIFY(!QFile::exists(settings_path(k_devtest_setting_file)));
        } else {
            // Stored at OK where it changed, and where its file is missing, as here.
            QVERIFY(QFile::exists(settings_path(k_devtest_setting_file)));
        }
        QCOMPARE(d.changed, changed);
        QCOMPARE(bool(g_cal_on), cal_on);
    }
};

QTEST_MAIN(tst_measure_setup_dialogs)
#include "tst_measure_setup_dialogs.moc"
