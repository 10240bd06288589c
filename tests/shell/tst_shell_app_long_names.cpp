// The running program in Spanish with names from outside at their longest, driven by
// the user's path on the panel: a stored cable name of 3000 characters and a damaged
// keyword file of 2000 characters a keyword as it starts, a cable list with a row of
// 604 characters stored by a PC over the link and picked in DTF Parameter, then three
// keywords of the on-screen keyboard's 24 widest characters typed into the file filter,
// and the file manager visited again. No window it shows on the way is larger than the
// panel, and no key is placed off it.
#include "program_with_pc.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// Settings as the program stores them, in `work`: Spanish, the cable name given, and
// every keyword `keyword`.
bool store_settings(const QString& work, const QString& cable_name, const QString& keyword)
{
    const QString here = QDir::currentPath();
    if (!QDir::setCurrent(work))
        return false;
    QDir().mkpath(settings_file_path(QString()));
    load_default_system_para();
    g_system_setting.language_index = 2;
    g_cable_setting.cable_name = cable_name;
    const bool stored = save_system_setting_all() && save_keyword_setting(keyword, keyword, keyword);
    QDir::setCurrent(here);
    return stored;
}

// Every window size and key place of the program's traces that leaves the panel.
QStringList off_the_panel(const QByteArray& log)
{
    QStringList out;
    for (const QByteArray& line : log.split('\n')) {
        const QList<QByteArray> f = line.mid(line.indexOf(": ") + 2).split(' ');
        if (line.startsWith("rvx.screens: size") && f.size() == 3) {
            const QList<QByteArray> wh = f[2].split('x');
            if (wh.size() == 2 && (wh[0].toInt() > 800 || wh[1].toInt() > 480))
                out << QString::fromLatin1(line);
        } else if (line.startsWith("rvx.keys: key") && f.size() == 3) {
            const QList<QByteArray> xy = f[2].split(',');
            if (xy.size() == 2 && (xy[0].toInt() < 0 || xy[0].toInt() >= 800 || xy[1].toInt() < 0 || xy[1].toInt() >= 480))
                out << QString::fromLatin1(line);
        }
    }
    return out;
}

// The on-screen keyboard's key for a character, by its trace name.
QByteArray key_for(QChar c)
{
    QByteArray name("rvx_char_input.btnCharInput");
    if (c.isLetterOrNumber())
        return name + QString(c.toUpper()).toLatin1();
    return name + (c == QLatin1Char('@') ? "At" : c == QLatin1Char('_') ? "UnderLine" : "Space");
}

} // namespace

class tst_shell_app_long_names : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_language_font(1); }

    void every_window_on_the_way_keeps_within_the_panel()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString row_name = QStringLiteral("[North_Tower_Sector_3_Feeder]").repeated(21).left(604);
        const QString stored_name = QStringLiteral("[North_Tower_Sector_3_Feeder]").repeated(104).left(3000);
        QVERIFY(store_settings(work.path(), stored_name, QStringLiteral("Feeder_").repeated(286).left(2000)));
        use_language_font(2); // the Spanish panel's font, for its widest key
        const QString keyword = longest_typed_text(QApplication::font());

        // The PC stores the cable list once the program listens on the line.
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        running_program& p = session.program;
        pclink_pc::pc_end& pc = session.pc;
        const QByteArray store = pclink_pc::store_request(
            4, QByteArray(), row_name.toUtf8() + ",0.84,1000,0.196,2500,0.313,9,\n[LMR400],0.85,1000,0.135,2500,0.222,0,\n");
        QCOMPARE(pc.ask(store, 12), store.left(12));

        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
        // DTF Parameter with the stored name, its cable list, the long row picked, and
        // DTF Parameter opened again.
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetCableType"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_cable_style"));
        QVERIFY(p.touch_row("rvx_measure_cable_style.strGridMeasureCable", 0));
        QVERIFY(p.touch_key("rvx_measure_cable_style.btnMeasureCableOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_cable_style"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetBack"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));

        // The damaged keywords told as the file manager reads them, three keywords typed
        // on the keyboard in their place in the file filter, then the file manager
        // visited again.
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet"));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager"));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY2(p.answer_waiting("message Advertencia: Un archivo guardado no se leyó | KeywordSetting.ini: No se "
                                  "pueden leer estos ajustes: keyword0, keyword1, keyword2. Rigen sus valores "
                                  "predeterminados; el archivo se conserva tal como está"),
                 p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnFilter"));
        QVERIFY2(p.wait_for_screen("shown rvx_dlg_file_filter"), p.why(3000).constData());
        for (const char* field : {"rvx_dlg_file_filter.btnKeyWord1", "rvx_dlg_file_filter.btnKeyWord2",
                                  "rvx_dlg_file_filter.btnKeyWord3"}) {
            QVERIFY(p.touch_key(field));
            QVERIFY(p.wait_for_screen("shown rvx_char_input"));
            bool caps = false;
            for (const QChar c : keyword) {
                if (c.isLetter() && c.isUpper() != caps) {
                    QVERIFY(p.touch_key("rvx_char_input.btnCharInputCaps"));
                    caps = !caps;
                }
                QVERIFY(p.touch_key(key_for(c).constData()));
            }
            QVERIFY(p.touch_key("rvx_char_input.btnCharInputEnter"));
            QVERIFY(p.wait_for_screen("hidden rvx_char_input"));
        }
        QVERIFY(p.touch_key("rvx_dlg_file_filter.btnHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_file_filter"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager"));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnFilter"));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_file_filter"));
        QVERIFY(p.touch_key("rvx_dlg_file_filter.btnHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_file_filter"));

        // The keywords typed and the cable picked are stored whole.
        QVERIFY(p.end_by_sigterm());
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        QString stored[3];
        const bool keywords_read = load_keyword_setting(&stored[0], &stored[1], &stored[2]);
        load_cable_setting();
        QVERIFY(QDir::setCurrent(here));
        QVERIFY(keywords_read);
        QCOMPARE(QStringList({stored[0], stored[1], stored[2]}), QStringList({keyword, keyword, keyword}));
        QCOMPARE(g_cable_setting.cable_name, row_name);

        const QStringList off = off_the_panel(p.log);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_shell_app_long_names)
#include "tst_shell_app_long_names.moc"
