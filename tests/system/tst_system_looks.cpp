// Every page of the settings, device-information and picker screens in every display
// mode and language: each text fits its widget, the first focus is on a key that shows
// it, scroll handles and boxes to tick stand out, and (with RVX_SHOT_DIR set) a picture
// of each page is kept for a person to look at.
#include "system/rvx_dlg_about.h"
#include "system/rvx_dlg_sysset.h"
#include "system/rvx_help_update.h"

#include "app/startup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "shell/shell_test_support.h"
#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class tst_system_looks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        shell_test::make_settings_dir();
        fill_battery_info();
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
        QFile f(QStringLiteral("mnt/usb/fw_2016_12_20.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void pages_data()
    {
        add_mode_and_language_rows();
    }
    void pages()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        display_mode_scope dm(mode);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        const QString tag = QStringLiteral("_m%1_l%2").arg(mode).arg(language);
        QStringList unfit;
        {
            rvx_dlg_sysset d;
            QVERIFY(show_active(&d));
            unfit << screen_checks::focus_problems(&d) << screen_checks::scroll_handle_problems(&d)
                  << screen_checks::unchecked_box_problems(&d);
            // The hidden pages are shown too: they are reachable by their slots.
            named_child<QPushButton>(&d, "btnUserInfoSet")->click();
            unfit << unfit_texts_on_pages(&d, "stackedWidget", 8, QStringLiteral("sysset") + tag);
        }
        // In factory mode the software row is at its longest.
        for (int debug : {0, 1}) {
            g_debug_mode = debug;
            rvx_dlg_about d;
            g_debug_mode = 0;
            QVERIFY(show_active(&d));
            unfit << screen_checks::focus_problems(&d) << screen_checks::scroll_handle_problems(&d)
                  << screen_checks::unchecked_box_problems(&d);
            unfit << unfit_texts_on_pages(&d, "stackedWidget", 4,
                                          QStringLiteral("about%1").arg(debug ? "_factory" : "") + tag, true);
        }
        {
            rvx_help_update d;
            QVERIFY(show_active(&d));
            unfit << screen_checks::focus_problems(&d) << screen_checks::scroll_handle_problems(&d)
                  << screen_checks::unchecked_box_problems(&d);
            unfit << clipped_texts(&d) << unfit_table_texts(&d);
            save_shot(&d, QStringLiteral("help_update") + tag);
        }
        QCOMPARE(unfit.join(QLatin1Char('\n')), QString());
    }

    // The firmware picker's list scrolls sideways to show its widest name whole, in
    // every language and scheme: a long image name and a shorter long one are each drawn
    // whole, ".bin" and the part that tells them apart in sight, however far it scrolls.
    void the_widest_firmware_name_shows_whole_data() { add_mode_and_language_rows(); }
    void the_widest_firmware_name_shows_whole()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        display_mode_scope dm(mode);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        const QStringList names{"fw_Sector_Norte_Antena_12_Cable_Secundario_Descendente_20261216_101500.bin",
                                "fw_Sector_Norte_Antena_12_Cable_Principal_20261216_101500.bin"};
        for (const QString& n : names) {
            QFile f(QStringLiteral("mnt/usb/") + n);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList cut;
        QStringList listed;
        // By the user's path: Device Information, Update Firmware, the stick looked for.
        rvx_dlg_about about;
        QVERIFY(show_active(&about));
        modal_answers answers(&about);
        answers.then([&](QDialog* d) {
            auto* table = named_child<QTableWidget>(d, "strGridHelpUpdateFile");
            for (int r = 0; r < table->rowCount(); ++r)
                listed << table->item(r, 0)->text();
            cut << screen_checks::scrolled_cell_problems(d);
            d->close();
        });
        QTest::mouseClick(named_child<QPushButton>(&about, "btnUpdateFw"), Qt::LeftButton);
        QVERIFY(answers.done());
        for (const QString& n : names)
            QFile::remove(QStringLiteral("mnt/usb/") + n);
        listed.sort();
        QCOMPARE(listed, (QStringList{QStringLiteral("fw_2016_12_20.bin"), names[1], names[0]}));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The user information's values end at the table's edge: none runs past it unseen.
    void user_information_fits_its_table()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnUserInfoSet")->click();
        named_child<QStackedWidget>(&d, "stackedWidget")->setCurrentIndex(4);
        // Once the page is laid out.
        QTRY_COMPARE(screen_checks::scroll_bar_problems(&d).join(QLatin1Char('\n')), QString());
    }
};

QTEST_MAIN(tst_system_looks)
#include "tst_system_looks.moc"
