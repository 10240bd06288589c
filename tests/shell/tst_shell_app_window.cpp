// The running program's main window in each language on an X server (Xvfb) of the
// panel's 800 x 480 that reports more dots per inch than the forms were laid out at (100,
// Xvfb's own default, and 120): it stays as large as the panel, so that nothing at its
// right edge (the battery) is cut off.
#include "running_program.h"
#include "settings_class.h"
#include "x_server.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using program_test::running_program;

namespace {
QString stored_display_mode(const QString& dir)
{
    return settings_class::text(QDir(dir).filePath(g_data_dir + k_system_setting_file),
                                QStringLiteral("System-Setting/DisplayModeIndex"));
}
} // namespace

class tst_shell_app_window : public QObject {
    Q_OBJECT
private slots:
    void main_window_fills_the_panel_in_every_language_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("dpi");
        for (int dpi : {100, 120}) {
            QTest::newRow(qPrintable(QStringLiteral("english %1 dpi").arg(dpi))) << 1 << dpi;
            QTest::newRow(qPrintable(QStringLiteral("chinese %1 dpi").arg(dpi))) << 0 << dpi;
            QTest::newRow(qPrintable(QStringLiteral("spanish %1 dpi").arg(dpi))) << 2 << dpi;
        }
    }
    void main_window_fills_the_panel_in_every_language()
    {
        QFETCH(int, language);
        QFETCH(int, dpi);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // The language stored as the settings screen stores it.
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        QDir().mkpath(settings_file_path(QString()));
        load_default_system_para();
        g_system_setting.language_index = language;
        const bool saved = bool(save_system_setting());
        QVERIFY(QDir::setCurrent(here));
        QVERIFY(saved);

        program_test::x_server server;
        const QString display = server.start(dpi);
        QVERIFY(!display.isEmpty());

        running_program p;
        QVERIFY(p.start(work.path(), display));
        QVERIFY(p.wait_for_screen("page rvx_main.stackedWidget 2"));
        // The countdown leads on to the menu by itself; F2, stored once taken, shows
        // that the menu's pages have been laid out since.
        QVERIFY(p.wait_for_screen("page rvx_main.stackedWidget 0"));
        p.press({program_test::key::f2});
        QTRY_COMPARE_WITH_TIMEOUT(stored_display_mode(work.path()), QStringLiteral("1"), 10000);
        p.log += p.app.readAllStandardError();
        QList<QByteArray> sizes;
        for (const QByteArray& line : p.log.split('\n'))
            if (line.contains("size rvx_main "))
                sizes << line.mid(line.indexOf("size rvx_main ") + 14);
        QVERIFY2(!sizes.isEmpty() && std::all_of(sizes.begin(), sizes.end(),
                                                 [](const QByteArray& s) { return s == "800x480"; }),
                 sizes.join(", ").constData());
        p.app.kill();
        p.app.waitForFinished();
    }
};

QTEST_MAIN(tst_shell_app_window)
#include "tst_shell_app_window.moc"
