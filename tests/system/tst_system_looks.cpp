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
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QPushButton>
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
