// The cable list and the signal-standard list: their file forms (read, seeded, written
// back with hand edits kept), the most-used-first order, what OK hands back and counts,
// and the keys.
#include "measure_setup/core/param_list.h"
#include "file_bytes.h"
#include "measure_setup/rvx_measure_cable_style.h"
#include "measure_setup/rvx_measure_signal_style.h"

#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include "app/base/file_io.h"
#include "app/base/refused_files.h"
#include "sparse_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include <sys/stat.h>
#include <QSemaphore>
#include <QTableWidget>
#include <QThread>

#include <memory>
#include <optional>

namespace {

constexpr int k_key_equal = 13;
constexpr int k_key_escape = 20;

QByteArray file_text(const QString& path)
{
    QByteArray bytes;
    read_file_bytes(path, &bytes);
    return bytes;
}

QStringList names(const QVector<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r[0];
    return out;
}

// Touches row r of the dialog's table as a user would.
void click_row(QWidget* dialog, int r)
{
    auto* grid = dialog->findChild<QTableWidget*>();
    QVERIFY(grid);
    grid->scrollToItem(grid->item(r, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, 0)).center());
}

// Shows the list, touches row `touched` first (-1: none), and chooses the row three
// further down by the keys: Tab until the table has the focus (on its first row without
// a touch), Down three times, the panel's "=", which must take a row and close the list.
void take_by_keys(rvx_param_list_dialog* d, int touched)
{
    QVERIFY(show_active(d));
    if (touched >= 0)
        click_row(d, touched);
    auto* grid = d->findChild<QTableWidget*>();
    QVERIFY(grid);
    QVERIFY(tab_to(grid));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    emit g_keypad_thread->uartkeypad_pressed(k_key_equal);
    QVERIFY(!d->isVisible());
    QVERIFY(d->accepted);
}

// The cable list or the signal-standard list, not yet shown.
std::unique_ptr<rvx_param_list_dialog> list_dialog(bool cable)
{
    if (cable)
        return std::make_unique<rvx_measure_cable_style>(nullptr);
    return std::make_unique<rvx_measure_signal_style>(nullptr);
}

} // namespace

class tst_param_lists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        QFile::remove(measure_setup::cable_list_path());
        QFile::remove(measure_setup::signal_list_path());
    }

    void read_form_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("written form") << QByteArray("A,1,2,3,4,5,0,\nB,1,2,3,4,5,0,\n") << QStringList{"A", "B"} << QStringList{};
        QTest::newRow("no trailing comma, no last line feed") << QByteArray("A,1,2,3,4,5,0") << QStringList{"A"} << QStringList{};
        QTest::newRow("CR LF") << QByteArray("A,1,2,3,4,5,0,\r\n\r\n") << QStringList{"A"} << QStringList{};
        // An empty field is a field: doubled commas make no row of seven.
        QTest::newRow("doubled commas") << QByteArray("A,,1,2,,3,4,5,0,,\r\n") << QStringList{}
                                        << QStringList{"A,,1,2,,3,4,5,0,,"};
        QTest::newRow("blanks are kept in the field") << QByteArray(" A ,1,2,3,4,5,0,\n") << QStringList{" A "} << QStringList{};
        QTest::newRow("6 and 8 fields are no rows")
            << QByteArray("A,1,2,3,4,5,\nB,1,2,3,4,5,0,\nC,1,2,3,4,5,6,7,\n") << QStringList{"B"}
            << QStringList{"A,1,2,3,4,5,", "C,1,2,3,4,5,6,7,"};
        QTest::newRow("an empty field among seven") << QByteArray("A,1,,3,4,5,0,\n") << QStringList{} << QStringList{"A,1,,3,4,5,0,"};
        // Read without the empty field, seven would be left: the row's fields in the wrong columns.
        QTest::newRow("an empty field among eight") << QByteArray("A,1,,3,4,5,6,0,\nB,1,2,3,4,5,0,\n")
                                                    << QStringList{"B"} << QStringList{"A,1,,3,4,5,6,0,"};
        QTest::newRow("commas only") << QByteArray(",,,\nB,1,2,3,4,5,0,\n") << QStringList{"B"} << QStringList{};
    }
    void read_form()
    {
        QFETCH(QByteArray, text);
        const measure_setup::param_list list = measure_setup::parse_param_list(text, 7);
        QTEST(names(list.rows), "names");
        QTEST(list.kept_lines, "kept");
        for (const QStringList& r : list.rows)
            QCOMPARE(r.size(), 7);
    }

    // Blank fields are empty fields: a line of commas and blanks (a carriage return too)
    // is no row of empty fields; it is kept as it stands.
    void blank_fields_make_no_row_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("signal list, commas and a carriage return")
            << 4 << QByteArray("A,1,2,0,\r\n,,,\r\r\n") << QStringList{",,,\r"};
        QTest::newRow("signal list, commas and blanks") << 4 << QByteArray("A,1,2,0,\n , ,\t, ,\n")
                                                        << QStringList{" , ,\t, ,"};
        QTest::newRow("cable list, a blank name") << 7 << QByteArray("A,1,2,3,4,5,0,\n ,1,2,3,4,5,0,\n")
                                                  << QStringList{" ,1,2,3,4,5,0,"};
    }
    void blank_fields_make_no_row()
    {
        QFETCH(int, fields);
        QFETCH(QByteArray, text);
        measure_setup::param_list list = measure_setup::parse_param_list(text, fields);
        QCOMPARE(names(list.rows), QStringList{"A"});
        QTEST(list.kept_lines, "kept");
        // Written back, it stays what it was.
        list = measure_setup::parse_param_list(measure_setup::param_list_text(list), fields);
        QCOMPARE(names(list.rows), QStringList{"A"});
        QTEST(list.kept_lines, "kept");
    }

    // A row reads as the same row after the program writes the list, whatever it is
    // named: a name of U+FEFF written first once became the file's byte-order mark and
    // the row was lost. A mark a spreadsheet put at the start is still no text.
    void rows_read_again_after_a_write_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        const QByteArray bom("\xEF\xBB\xBF");
        const QString feff(QChar(0xFEFF));
        QTest::newRow("U+FEFF name first") << bom + bom + ",1,2,0,\nA,1,2,0,\n" << QStringList{feff, "A"};
        QTest::newRow("U+FEFF name in the middle") << "A,1,2,0,\n" + bom + ",1,2,0,\n" << QStringList{"A", feff};
        QTest::newRow("name starting with U+FEFF") << bom + bom + "x,1,2,0,\n" << QStringList{feff + "x"};
        QTest::newRow("a spreadsheet's mark") << bom + "A,1,2,0,\r\n" << QStringList{"A"};
        QTest::newRow("no mark") << QByteArray("A,1,2,0,\n") << QStringList{"A"};
    }
    void rows_read_again_after_a_write()
    {
        QFETCH(QByteArray, text);
        measure_setup::param_list list = measure_setup::parse_param_list(text, 4);
        QTEST(names(list.rows), "names");
        QVERIFY(list.kept_lines.isEmpty());
        const QByteArray written = measure_setup::param_list_text(list);
        list = measure_setup::parse_param_list(written, 4);
        QTEST(names(list.rows), "names");
        QVERIFY(list.kept_lines.isEmpty());
        // A list without the character at its start is written without a mark, as ever.
        QCOMPARE(written.startsWith("\xEF\xBB\xBF"), list.rows[0][0].startsWith(QChar(0xFEFF)));
    }

    // The user's path: the row named U+FEFF is picked, counted and moved to the top; the
    // list opened again still holds it.
    void a_picked_row_named_u_feff_is_there_next_time()
    {
        QVERIFY(write_file_whole(measure_setup::cable_list_path(),
                                 "A,0.8,1000,0.1,2000,0.2,0,\n\xEF\xBB\xBF,0.9,1000,0.2,2000,0.3,0,\n"));
        {
            rvx_measure_cable_style d(nullptr);
            QCOMPARE(d.row_count, 2);
            QVERIFY(show_active(&d));
            click_row(&d, 1);
            d.do_uartkeypad_pressed(k_key_equal);
            QVERIFY(d.accepted);
            QCOMPARE(d.cable_vf, 0.9);
        }
        QVERIFY(file_text(measure_setup::cable_list_path()).startsWith("\xEF\xBB\xBF\xEF\xBB\xBF,0.9,"));
        rvx_measure_cable_style again(nullptr);
        QCOMPARE(again.row_count, 2);
        QCOMPARE(names(again.rows()), (QStringList{QString(QChar(0xFEFF)), "A"}));
        QCOMPARE(again.rows()[0][6], QStringLiteral("1"));
    }

    void kept_lines_survive_every_write_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("extra carriage return") << QByteArray("A,1,2,3,4,5,0,\nnote\r\r\nB,1,2,3,4,5,0,\n")
                                               << QStringList{"note\r"};
        QTest::newRow("a lone carriage return") << QByteArray("A,1,2,3,4,5,0,\n\r\r\n") << QStringList{"\r"};
        QTest::newRow("CR LF ends") << QByteArray("note\r\nx,y\r\n") << QStringList{"note", "x,y"};
        QTest::newRow("last line, no line feed") << QByteArray("A,1,2,3,4,5,0,\nnote\r\r") << QStringList{"note\r"};
    }
    void kept_lines_survive_every_write()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, kept);
        measure_setup::param_list list = measure_setup::parse_param_list(text, 7);
        QCOMPARE(list.kept_lines, kept);
        // Written and read back twice: nothing changes any more.
        const QByteArray written = measure_setup::param_list_text(list);
        list = measure_setup::parse_param_list(written, 7);
        QCOMPARE(list.kept_lines, kept);
        QCOMPARE(measure_setup::param_list_text(list), written);
    }

    void the_highest_use_count_does_not_wrap()
    {
        QVector<QStringList> rows = {{"A", "1", "2", "5"}, {"B", "1", "2", "2147483646"}};
        QCOMPARE(measure_setup::count_use(&rows, 1), 0);
        QCOMPARE(rows[0].last(), QStringLiteral("2147483647"));
        QCOMPARE(measure_setup::count_use(&rows, 0), 0);
        QCOMPARE(rows[0].last(), QStringLiteral("2147483647"));
        QCOMPARE(rows[0].first(), QStringLiteral("B"));
        QCOMPARE(measure_setup::count_use(&rows, 1), 1);
        QCOMPARE(rows[1].last(), QStringLiteral("6"));
    }

    // A hand-edited file keeps its odd lines, and the rows beyond the 255 shown, after OK.
    void ok_rewrites_the_file_and_keeps_what_it_does_not_show()
    {
        QByteArray text = "bad,line,\n";
        for (int i = 0; i < 300; ++i)
            text += QByteArray("[C") + QByteArray::number(i) + "],0.8,1000,0.1,2000,0.2,0\r\n";
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), text));
        rvx_measure_cable_style d(nullptr);
        QCOMPARE(d.row_count, 255);
        QVERIFY(show_active(&d));
        click_row(&d, 0);
        d.on_btnMeasureCableOK_clicked();
        QVERIFY(d.accepted);
        QCOMPARE(d.cable_name, QStringLiteral("[C0]"));
        const QList<QByteArray> lines = file_text(measure_setup::cable_list_path()).split('\n');
        QCOMPARE(lines.size(), 302); // 300 rows, the odd line, and the end after the last line feed
        QCOMPARE(lines[0], QByteArray("[C0],0.8,1000,0.1,2000,0.2,1,"));
        QCOMPARE(lines[254], QByteArray("[C254],0.8,1000,0.1,2000,0.2,0,"));
        QVERIFY(lines.contains("bad,line,"));
        QVERIFY(lines.contains("[C299],0.8,1000,0.1,2000,0.2,0"));
    }

    void no_file_seeds_the_built_in_cables()
    {
        rvx_measure_cable_style d(nullptr);
        QCOMPARE(d.row_count, 113);
        QCOMPARE(d.rows()[0][0], QStringLiteral("[NONE]"));
        QCOMPARE(d.rows()[112][0], QStringLiteral("[VXL7-50 1-5/8]"));
        const QByteArray text = file_text(measure_setup::cable_list_path());
        QVERIFY(text.startsWith("[NONE],1,1000,0,2000,0,0,\n[FSJ1-50A],0.84,1000,0.196,2500,0.313,0,\n"));
        QCOMPARE(text.count('\n'), 113);
        auto* grid = d.findChild<QTableWidget*>(QStringLiteral("strGridMeasureCable"));
        QCOMPARE(grid->rowCount(), 113);
        QCOMPARE(grid->item(33, 0)->text(), QStringLiteral("[FSJ1-50A]")); // a repeated name is its own row
        // The names take the width the values leave: the longest is shown whole.
        QVERIFY(show_active(&d));
        QVERIFY(grid->columnWidth(0) > grid->fontMetrics().horizontalAdvance(QStringLiteral("[VXL7-50 1-5/8]")));
    }

    // Tab to the list, Down three times, "=": the row the list shows selected is the one
    // taken, as a touch on it would take it; after a touch the keys move on from there.
    void a_row_chosen_by_the_keys_is_taken_data()
    {
        QTest::addColumn<int>("touched"); // a row touched first, -1 for none
        QTest::addColumn<QString>("cable");
        QTest::addColumn<double>("vf");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("keys only") << -1 << "[FSJ4-50B]" << 0.81 << "GSM900 Downlink" << 930.0 << 954.0;
        QTest::newRow("a touch, then the keys") << 5 << "[310801]" << 0.821 << "CDMA1900 Downlink" << 1930.0 << 1990.0;
    }
    void a_row_chosen_by_the_keys_is_taken()
    {
        QFETCH(int, touched);
        QFETCH(QString, cable);
        QFETCH(double, vf);
        {
            rvx_measure_cable_style d(nullptr);
            take_by_keys(&d, touched);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(d.cable_name, cable);
            QCOMPARE(d.cable_vf, vf);
            QCOMPARE(d.rows()[0][0], cable); // counted, on top
        }
        rvx_measure_signal_style d(nullptr);
        take_by_keys(&d, touched);
        if (QTest::currentTestFailed())
            return;
        QTEST(d.signal_name, "signal");
        QTEST(d.start_freq, "start");
        QTEST(d.stop_freq, "stop");
    }

    // The list opens on the row that holds what its opener has in force, chosen, current
    // and in sight, however far down the most used rows put it: "=" untouched hands that
    // back, not the row used most. Where no row holds it (a velocity or loss typed by
    // hand, the default sweep, which no standard is), no row is chosen, and "=" says so:
    // the list stays open, hands back nothing and writes nothing.
    void the_list_opens_on_the_row_in_force_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("in_force");
        QTest::addColumn<int>("row"); // chosen as the list opens; -1 for none
        QByteArray cables("[FSJ2-50],0.83,1000,0.2,2500,0.32,5,\n[FSJ1-50A],0.84,1000,0.196,2500,0.313,0,\n");
        for (int i = 0; i < 100; ++i)
            cables += "[C" + QByteArray::number(i) + "],0.8,1000,0.1,2500,0.2,0,\n";
        cables += "[Deep],0.810,1000.0,0.1,2500,0.20,0,\n";
        const cable_loss_points fsj1{1000, 0.196, 2500, 0.313};
        QTest::newRow("the cable in force") << true << cables
                                            << measure_setup::cable_row_in_force("[FSJ1-50A]", 0.84, fsj1) << 1;
        QTest::newRow("deep in the list, written with more zeros")
            << true << cables << measure_setup::cable_row_in_force("[Deep]", 0.81, {1000, 0.1, 2500, 0.2}) << 102;
        QTest::newRow("its velocity typed by hand")
            << true << cables << measure_setup::cable_row_in_force("[FSJ1-50A]", 0.81, fsj1) << -1;
        QTest::newRow("its loss typed by hand")
            << true << cables << measure_setup::cable_row_in_force("[FSJ1-50A]", 0.84, flat_loss_points(0.15)) << -1;
        const QByteArray standards("GSM900 Downlink,930,954,5,\nCustom,25,4000,0,\nGSM900 Downlink,954,960,0,\n"
                                   "Fine,1234.567,1300,0,\n");
        QTest::newRow("the second of two names alike")
            << false << standards << measure_setup::signal_row_in_force("GSM900 Downlink", 954, 960) << 2;
        // A restart takes the sweep as the settings keep it.
        QTest::newRow("a standard of more digits than the settings keep")
            << false << standards << measure_setup::signal_row_in_force("Fine", 1234.57, 1300) << 3;
        QTest::newRow("the default sweep, named Custom")
            << false << standards << measure_setup::signal_row_in_force("Custom", 1, 6000) << -1;
    }
    void the_list_opens_on_the_row_in_force()
    {
        QFETCH(bool, cable);
        QFETCH(QByteArray, list);
        QFETCH(QStringList, in_force);
        QFETCH(int, row);
        const QString path = cable ? measure_setup::cable_list_path() : measure_setup::signal_list_path();
        QVERIFY(write_file_whole(path, list));
        std::unique_ptr<rvx_param_list_dialog> d;
        if (cable)
            d = std::make_unique<rvx_measure_cable_style>(nullptr, in_force);
        else
            d = std::make_unique<rvx_measure_signal_style>(nullptr, in_force);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        const QModelIndexList chosen = grid->selectionModel()->selectedRows();
        QCOMPARE(chosen.size(), row >= 0 ? 1 : 0);
        if (row >= 0) {
            QCOMPARE(chosen[0].row(), row);
            QCOMPARE(grid->currentRow(), row);
            QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(row, 0))));
        }
        modal_answers user(d.get());
        user.others = modal_answers::leave_alone;
        d->do_uartkeypad_pressed(k_key_equal);
        if (row < 0) {
            QTRY_COMPARE(user.log.size(), 1);
            QCOMPARE(user.log[0].line1, QStringLiteral("No row is chosen"));
            QVERIFY(d->isVisible());
            QVERIFY(!d->accepted);
            QCOMPARE(file_text(path), list);
            return;
        }
        QVERIFY(!d->isVisible());
        QVERIFY(d->accepted);
        QVERIFY(user.log.isEmpty());
        if (cable) {
            const auto* c = static_cast<rvx_measure_cable_style*>(d.get());
            QCOMPARE(measure_setup::cable_row_in_force(c->cable_name, c->cable_vf, c->loss_points), in_force);
        } else {
            const auto* c = static_cast<rvx_measure_signal_style*>(d.get());
            QCOMPARE(measure_setup::signal_row_in_force(c->signal_name, c->start_freq, c->stop_freq), in_force);
        }
    }

    void a_chosen_cable_hands_back_its_loss_line_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("vf");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::newRow("the cable in force, untouched") << -1 << "[NONE]" << 1.0 << 0.0 << 0.0;
        QTest::newRow("FSJ1-50A") << 1 << "[FSJ1-50A]" << 0.84 << 0.117 / 1500 << 0.196 - 1000 * 0.117 / 1500;
        QTest::newRow("RG-213, equal frequencies") << 82 << "[RG-213]" << 0.66 << 0.0 << 0.262;
    }
    void a_chosen_cable_hands_back_its_loss_line()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(double, vf);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        // The default cable in force.
        rvx_measure_cable_style d(nullptr, measure_setup::cable_row_in_force("[NONE]", 1.0, flat_loss_points(0.0)));
        QVERIFY(show_active(&d));
        if (row >= 0)
            click_row(&d, row);
        d.do_uartkeypad_pressed(k_key_equal);
        QVERIFY(!d.isVisible());
        QVERIFY(d.accepted);
        QCOMPARE(d.cable_name, name);
        QCOMPARE(d.cable_vf, vf);
        QVERIFY(qAbs(d.loss_slope - slope) < 1e-12);
        QVERIFY(qAbs(d.loss_intercept - intercept) < 1e-12);
        // Counted, moved to the top, and the file follows the new order.
        QCOMPARE(d.rows()[0][0], name);
        QCOMPARE(d.rows()[0][6], QStringLiteral("1"));
        QVERIFY(file_text(measure_setup::cable_list_path()).startsWith(name.toUtf8() + ','));
    }

    void the_order_is_by_count_and_stable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("10 above 9, read as numbers") << QByteArray("A,1,2,9,\nB,1,2,10,\nC,1,2,x,\n") << 0 << QStringList{"B", "A", "C"};
        QTest::newRow("new count 3 goes just below the 3") << QByteArray("A,1,2,3,\nB,1,2,2,\nC,1,2,2,\n") << 2 << QStringList{"A", "C", "B"};
    }
    void the_order_is_by_count_and_stable()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, chosen);
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), text));
        rvx_measure_signal_style d(nullptr);
        QVERIFY(show_active(&d));
        click_row(&d, chosen);
        d.on_btnMeasureSignalOK_clicked();
        QTEST(names(d.rows()), "order");
    }

    // The row of a list read again that a shown row stands for: its texts but the count,
    // at its rank among rows alike.
    void the_row_taken_is_found_by_its_texts_data()
    {
        QTest::addColumn<QVector<QStringList>>("rows");
        QTest::addColumn<QVector<QStringList>>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("found");
        const QStringList a{"A", "1", "2", "5"}, b{"B", "1", "2", "0"};
        QTest::newRow("as shown") << QVector<QStringList>{a, b, b} << QVector<QStringList>{a, b, b} << 1 << 1;
        QTest::newRow("the second of two alike") << QVector<QStringList>{a, b, b} << QVector<QStringList>{a, b, b} << 2 << 2;
        QTest::newRow("moved, another count")
            << QVector<QStringList>{{"C", "3", "4", "9"}, {"A", "1", "2", "7"}} << QVector<QStringList>{a, b} << 0 << 1;
        QTest::newRow("the second alike, one left") << QVector<QStringList>{b} << QVector<QStringList>{b, b} << 1 << 0;
        QTest::newRow("gone") << QVector<QStringList>{b} << QVector<QStringList>{a, b} << 0 << -1;
        QTest::newRow("same name, other values")
            << QVector<QStringList>{{"A", "1", "3", "5"}} << QVector<QStringList>{a} << 0 << -1;
    }
    void the_row_taken_is_found_by_its_texts()
    {
        QFETCH(QVector<QStringList>, rows);
        QFETCH(QVector<QStringList>, shown);
        QFETCH(int, chosen);
        QTEST(measure_setup::matching_row(rows, shown, chosen), "found");
    }

    // A list stored (by the PC) while the list is open is what OK counts on: the row
    // taken still hands back its values, and only its count is written, onto the stored
    // list; a row the stored list does not hold writes nothing.
    void ok_counts_onto_a_list_stored_meanwhile_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("after");
        QByteArray twenty;
        for (int i = 0; i < 20; ++i)
            twenty += "S" + QByteArray::number(i) + ",100,200," + QByteArray::number(20 - i) + ",\n";
        QTest::newRow("twenty others") << twenty << twenty;
        QTest::newRow("with the row taken")
            << QByteArray("X,1,2,5,\nCDMA800 Downlink,870,885,0,\n") << QByteArray("X,1,2,5,\nCDMA800 Downlink,870,885,1,\n");
        QTest::newRow("with the row taken, counted there")
            << QByteArray("X,1,2,5,\nCDMA800 Downlink,870,885,9,\n") << QByteArray("CDMA800 Downlink,870,885,10,\nX,1,2,5,\n");
        QTest::newRow("the name, other values")
            << QByteArray("CDMA800 Downlink,870,890,0,\n") << QByteArray("CDMA800 Downlink,870,890,0,\n");
    }
    void ok_counts_onto_a_list_stored_meanwhile()
    {
        QFETCH(QByteArray, stored);
        rvx_measure_signal_style d(nullptr); // the built-in standards
        QVERIFY(show_active(&d));
        click_row(&d, 1);
        QVERIFY(measure_setup::store_list_file(measure_setup::signal_list_path(), stored));
        d.on_btnMeasureSignalOK_clicked();
        QVERIFY(d.accepted);
        QCOMPARE(d.signal_name, QStringLiteral("CDMA800 Downlink"));
        QCOMPARE(d.start_freq, 870.0);
        QCOMPARE(d.stop_freq, 885.0);
        QTEST(file_text(measure_setup::signal_list_path()), "after");
        QCOMPARE(d.rows(), measure_setup::parse_param_list(file_text(measure_setup::signal_list_path()), 4).rows);
    }

    // The PC stores a list at the worst moment: after OK read the list file to count the
    // row taken and before it writes the count back. The store waits for the count (or,
    // were there no lock, is done before it), and the PC's list is what stays.
    void a_list_stored_between_the_counts_read_and_write_stays()
    {
        const QByteArray stored("X,1,2,5,\nY,3,4,0,\n");
        QSemaphore pc_waits_or_is_done;
        std::unique_ptr<QThread> pc;
        bool pc_stored = false;
        measure_setup::list_file_hooks hooks;
        hooks.waiting_for_lock = [&] { pc_waits_or_is_done.release(); };
        hooks.between_read_and_write = [&] {
            pc.reset(QThread::create([&] {
                pc_stored = bool(measure_setup::store_list_file(measure_setup::signal_list_path(), stored));
                pc_waits_or_is_done.release();
            }));
            pc->start();
            pc_waits_or_is_done.acquire();
        };
        rvx_measure_signal_style d(nullptr); // the built-in standards
        QVERIFY(show_active(&d));
        click_row(&d, 1);
        measure_setup::set_list_file_hooks_for_test(hooks);
        d.on_btnMeasureSignalOK_clicked();
        measure_setup::set_list_file_hooks_for_test({});
        QVERIFY(pc);
        QVERIFY(pc->wait());
        QVERIFY(pc_stored);
        QVERIFY(d.accepted);
        QCOMPARE(d.signal_name, QStringLiteral("CDMA800 Downlink"));
        QCOMPARE(file_text(measure_setup::signal_list_path()), stored);
    }

    // Values written out to more places than a value column holds (a list edited by
    // hand or stored by a PC): each cell shows its number whole or rounded, never cut
    // in its middle ("0.6…345" read as another number), and once its row is chosen the
    // line under the list shows the whole values it rounds.
    void long_numbers_show_whole_or_rounded_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cable") << true
                               << QByteArray("[Long],0.6612345,1234.5678,0.123456789,2500.0000001,-0.25,123456789,\n"
                                             "[Short],0.84,1000,0.196,2500,0.313,0,\n");
        QTest::newRow("signal") << false << QByteArray("Long,1234.5678,2483.56789,123456789,\nShort,870,885,0,\n");
    }
    void long_numbers_show_whole_or_rounded()
    {
        QFETCH(bool, cable);
        QFETCH(QByteArray, text);
        QVERIFY(write_file_whole(cable ? measure_setup::cable_list_path() : measure_setup::signal_list_path(), text));
        const std::unique_ptr<rvx_param_list_dialog> d = list_dialog(cable);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        QVERIFY(grid);
        click_row(d.get(), 0);
        QCOMPARE(d->selected_row, 0);
        const QStringList& row = d->rows()[0];
        auto* under = d->findChild<QLabel*>(QStringLiteral("lblRowName"));
        QVERIFY(under);
        const QString whole_line = under->text().remove(QChar(0x200B));
        int rounded = 0;
        for (int c = 1; c < row.size(); ++c) {
            const QString shown = grid->item(0, c)->text();
            bool number = false;
            const double value = QLocale::c().toDouble(shown, &number);
            QVERIFY2(number, qPrintable(QStringLiteral("%1 shown as %2").arg(row[c], shown)));
            QVERIFY2(qAbs(value - row[c].toDouble()) <= 5e-3 * qAbs(row[c].toDouble()),
                     qPrintable(QStringLiteral("%1 shown as %2").arg(row[c], shown)));
            if (shown != row[c]) {
                ++rounded;
                QVERIFY2(whole_line.contains(row[c]), qPrintable(whole_line));
            }
        }
        QVERIFY(rounded > 0); // the case is one of numbers too long for their columns
        QVERIFY(whole_line.startsWith(row[0]));
        const QStringList cut = screen_checks::cut_cell_problems(d.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The built-in list offered for a file with no row is not written over a list stored
    // while the question stands: that list is shown.
    void the_built_in_list_does_not_replace_a_list_stored_meanwhile()
    {
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "no cable\n"));
        const QByteArray stored("[Feeder A],0.84,1000,0.196,2500,0.313,9,\n");
        rvx_measure_cable_style d(nullptr);
        modal_answers user(&d);
        user.then([&stored](QDialog* box) {
            QVERIFY(measure_setup::store_list_file(measure_setup::cable_list_path(), stored));
            modal_answers::answer_box(box, true);
        });
        d.show();
        QTRY_VERIFY(user.done());
        QTRY_COMPARE(d.row_count, 1);
        QCOMPARE(d.rows()[0][0], QStringLiteral("[Feeder A]"));
        QCOMPARE(file_text(measure_setup::cable_list_path()), stored);
    }

    void ok_on_an_empty_list_says_so()
    {
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "only,three,fields,\n"));
        g_signal_setting.signal_name = QStringLiteral("Custom");
        rvx_measure_signal_style d(nullptr);
        QCOMPARE(d.row_count, 0);
        modal_answers user(&d);
        user.then_back(); // the built-in list is offered and refused
        user.then_ok();   // the hint
        d.show();
        QTRY_COMPARE(user.log.size(), 1);
        d.do_uartkeypad_pressed(k_key_equal);
        QVERIFY(user.done());
        QVERIFY(user.log[1].lines.contains(QStringLiteral("The list is empty")));
        QVERIFY(d.isVisible());
        QVERIFY(!d.accepted);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QCOMPARE(file_text(measure_setup::signal_list_path()), QByteArray("only,three,fields,\n"));
        d.do_uartkeypad_pressed(k_key_escape);
        QVERIFY(!d.isVisible());
    }

    // A list file that holds no row the list can read (damaged, emptied, rows of
    // another form) is said as the list opens, and the built-in list offered: taken, it
    // is shown and stored, the file's lines kept after it; refused, the list stays empty
    // and the file as it was.
    void a_file_with_no_row_offers_the_builtin_list_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("take");
        const QByteArray binary("\x00\x9f\xff\x01,\x02\n", 7);
        QTest::newRow("cable, damaged, taken") << true << binary << true;
        QTest::newRow("cable, one line with no cable, refused") << true << QByteArray("no cable\n") << false;
        QTest::newRow("cable, empty file, taken") << true << QByteArray() << true;
        QTest::newRow("signal, rows of another form, taken") << false << QByteArray("GSM,900,\nDCS,1800,\n") << true;
        QTest::newRow("signal, damaged, refused") << false << binary << false;
    }
    void a_file_with_no_row_offers_the_builtin_list()
    {
        QFETCH(bool, cable);
        QFETCH(QByteArray, text);
        QFETCH(bool, take);
        const QString path = cable ? measure_setup::cable_list_path() : measure_setup::signal_list_path();
        QVERIFY(write_file_whole(path, text));
        const std::unique_ptr<rvx_param_list_dialog> d = list_dialog(cable);
        modal_answers user(d.get());
        user.question_answer = take;
        d->show();
        QTRY_VERIFY(!user.log.isEmpty());
        QCOMPARE(user.log[0].cls, QStringLiteral("rvx_message_box"));
        QVERIFY(user.log[0].lines.contains(QStringLiteral("The list file holds no row that can be read.")));
        QVERIFY(user.log[0].lines.contains(QStringLiteral("Use the built-in list?")));
        const int builtin = cable ? measure_setup::k_builtin_cables : measure_setup::k_builtin_signals;
        const int fields = cable ? measure_setup::k_cable_fields : measure_setup::k_signal_fields;
        QTRY_COMPARE(d->row_count, take ? builtin : 0);
        QCOMPARE(d->rows().size(), d->row_count);
        auto* grid = d->findChild<QTableWidget*>();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), d->row_count);
        const measure_setup::param_list stored = measure_setup::parse_param_list(file_text(path), fields);
        if (take) {
            QCOMPARE(stored.rows.size(), builtin);
            QCOMPARE(stored.kept_lines, measure_setup::parse_param_list(text, fields).kept_lines);
            // The file replaced is said, in a box that waits for Ok.
            QTRY_COMPARE(user.log.size(), 2);
            QVERIFY2(user.log[1].lines.contains(QStringLiteral("The built-in list is stored in the list file's place.")),
                     qPrintable(user.log[1].lines.join(QLatin1Char('|'))));
        } else {
            QCOMPARE(file_text(path), text);
        }
        // Asked once: the list shown again asks nothing.
        const int boxes = user.log.size();
        d->hide();
        d->show();
        QCoreApplication::processEvents();
        QCOMPARE(user.log.size(), boxes);
    }

    // A list file of gigabytes (a good row, then zeros) is not read: the list says so
    // as it opens, naming the size, and shows the built-in list; a row taken from it
    // counts nowhere, and the file stays as it was. A FIFO in the file's place is no
    // list either: said with its cause as the list opens, and the built-in list takes
    // its place as a file. Either box waits for Ok, and the list opened again says
    // nothing more.
    void a_list_file_that_is_none_is_said_as_the_list_opens_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("told");
        QTest::newRow("cable list of gigabytes")
            << true << false
            << QStringLiteral("cable_para.csv: It is too large: %1. The built-in list is shown; the file is kept as it is")
                   .arg(file_size_text(k_sparse_file_size));
        QTest::newRow("signal list of gigabytes")
            << false << false
            << QStringLiteral("signal_para.csv: It is too large: %1. The built-in list is shown; the file is kept as it is")
                   .arg(file_size_text(k_sparse_file_size));
        QTest::newRow("cable list a FIFO") << true << true
                                           << QStringLiteral("cable_para.csv: It is not a regular file. "
                                                             "The built-in list is shown and stored in its place");
        QTest::newRow("signal list a FIFO") << false << true
                                            << QStringLiteral("signal_para.csv: It is not a regular file. "
                                                              "The built-in list is shown and stored in its place");
    }
    void a_list_file_that_is_none_is_said_as_the_list_opens()
    {
        QFETCH(bool, cable);
        QFETCH(bool, fifo);
        QFETCH(QString, told);
        const QString path = cable ? measure_setup::cable_list_path() : measure_setup::signal_list_path();
        const QByteArray head = cable ? "Feeder A,0.84,1000,0.1,2000,0.2,5,\n" : "GSM,890,915,5,\n";
        QFile::remove(path);
        if (fifo)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else
            QVERIFY(make_sparse_file(path, head));
        const int builtin = cable ? measure_setup::k_builtin_cables : measure_setup::k_builtin_signals;
        {
            const std::unique_ptr<rvx_param_list_dialog> d = list_dialog(cable);
            modal_answers user(d.get());
            d->show();
            QTRY_COMPARE(user.log.size(), 1);
            QCOMPARE(user.boxes(), QStringList{QStringLiteral("Warning: A stored file was not read | ") + told});
            QCOMPARE(user.waiting_boxes(), user.boxes());
            QCOMPARE(d->row_count, builtin);
            take_by_keys(d.get(), -1);
        }
        if (fifo) {
            const int fields = cable ? measure_setup::k_cable_fields : measure_setup::k_signal_fields;
            QVERIFY(QFileInfo(path).isFile());
            QCOMPARE(measure_setup::parse_param_list(file_text(path), fields).rows.size(), builtin);
        } else {
            QCOMPARE(QFileInfo(path).size(), k_sparse_file_size);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.read(head.size() + 8), head + QByteArray(8, '\0'));
        }
        // Told once: the list opened again (the big file still there) says nothing.
        const std::unique_ptr<rvx_param_list_dialog> again = list_dialog(cable);
        modal_answers user(again.get());
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        QCoreApplication::processEvents();
        QCOMPARE(user.log.size(), 0);
        QCOMPARE(again->row_count, builtin);
    }

    // A folder where a list file belongs is no list either: the built-in list is shown,
    // the read says it is no regular file and the store that would put the list in its
    // place says the same (together the words the FIFO's box shows); the folder stays.
    void a_folder_in_a_list_files_place_stays()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("cable_para.csv"));
        QVERIFY(QDir().mkpath(path));
        bounded_read read;
        std::optional<write_result> written;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not read: it is a folder, not a file$")));
        const measure_setup::param_list list
            = measure_setup::read_or_seed_list(path, measure_setup::k_cable_fields,
                                               &measure_setup::g_builtin_cable_table[0][0],
                                               measure_setup::k_builtin_cables, true, &read, &written);
        QCOMPARE(list.rows.size(), measure_setup::k_builtin_cables);
        QCOMPARE(int(read.status), int(read_status::not_regular));
        QVERIFY(written.has_value());
        QCOMPARE(int(written->cause), int(write_failure::not_a_file));
        QVERIFY(QFileInfo(path).isDir());
        take_refused_files(); // told with the FIFO's words, once a run: not this test's to show
    }

    // A signal standard is handed on only as a sweep of the opener's band: the cable
    // and antenna sweep's (the list's own) or the spectrum analyzer's. The first field
    // that is not names its column and the range it missed, a stop the range the
    // start leaves it.
    void a_signal_row_lies_in_the_band_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("spectrum");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        const auto std_row = [](const char* start, const char* stop) { return QStringList{"S", start, stop, "0"}; };
        QTest::newRow("sweep: inside") << std_row("870", "885") << false << -1 << 0.0 << 0.0;
        QTest::newRow("sweep: the whole band") << std_row("1", "6000") << false << -1 << 0.0 << 0.0;
        QTest::newRow("sweep: the last MHz") << std_row("5999", "6000") << false << -1 << 0.0 << 0.0;
        QTest::newRow("sweep: start nan") << std_row("nan", "inf") << false << 1 << 1.0 << 5999.0;
        QTest::newRow("sweep: start 1e300") << std_row("1e300", "2e300") << false << 1 << 1.0 << 5999.0;
        QTest::newRow("sweep: start -50") << std_row("-50", "-10") << false << 1 << 1.0 << 5999.0;
        QTest::newRow("sweep: start 5999.5") << std_row("5999.5", "6000") << false << 1 << 1.0 << 5999.0;
        QTest::newRow("sweep: start a word") << std_row("low", "900") << false << 1 << 1.0 << 5999.0;
        QTest::newRow("sweep: stop inf") << std_row("100", "inf") << false << 2 << 101.0 << 6000.0;
        QTest::newRow("sweep: stop below start") << std_row("5000", "100") << false << 2 << 5001.0 << 6000.0;
        QTest::newRow("sweep: stop 0.5 above start") << std_row("1000", "1000.5") << false << 2 << 1001.0 << 6000.0;
        QTest::newRow("sweep: no stop") << QStringList{"S", "1"} << false << 2 << 2.0 << 6000.0;
        QTest::newRow("spectrum: inside") << std_row("880", "960") << true << -1 << 0.0 << 0.0;
        QTest::newRow("spectrum: the whole band") << std_row("300", "4000") << true << -1 << 0.0 << 0.0;
        QTest::newRow("spectrum: Custom 25-4000") << std_row("25", "4000") << true << 1 << 300.0 << 3999.0;
        QTest::newRow("spectrum: below the band") << std_row("100", "200") << true << 1 << 300.0 << 3999.0;
        QTest::newRow("spectrum: stop beyond") << std_row("3000", "4500") << true << 2 << 3001.0 << 4000.0;
    }
    void a_signal_row_lies_in_the_band()
    {
        QFETCH(QStringList, row);
        QFETCH(bool, spectrum);
        const measure_setup::list_row_fault fault = measure_setup::check_signal_row(
            row, spectrum ? measure_setup::k_spectrum_signal_band : measure_setup::k_sweep_signal_band);
        QTEST(fault.column, "column");
        if (fault.column < 0)
            return;
        QTEST(fault.lowest, "lowest");
        QTEST(fault.highest, "highest");
    }

    // Every built-in standard is a sweep of this instrument; all but "Custom" (25 MHz
    // on) lie in the spectrum analyzer's band.
    void the_built_in_standards_lie_in_the_band()
    {
        const measure_setup::param_list builtin = measure_setup::builtin_list(
            measure_setup::k_signal_fields, &measure_setup::g_builtin_signal_table[0][0], measure_setup::k_builtin_signals);
        for (const QStringList& row : builtin.rows) {
            QVERIFY2(measure_setup::check_signal_row(row).column < 0, qPrintable(row[0]));
            const bool analyzed = measure_setup::check_signal_row(row, measure_setup::k_spectrum_signal_band).column < 0;
            QVERIFY2(analyzed == (row[0] != QLatin1String("Custom")), qPrintable(row[0]));
        }
        QVERIFY(measure_setup::list_replacement_fault(measure_setup::param_list_text(builtin), measure_setup::k_signal_fields).isEmpty());
    }

    void a_standard_hands_back_its_range_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("CDMA800") << 1 << "CDMA800 Downlink" << 870.0 << 885.0;
        QTest::newRow("second GSM900") << 6 << "GSM900 Downlink" << 954.0 << 960.0;
        QTest::newRow("WLAN") << 11 << "WLAN 2.4G" << 2400.0 << 2483.5;
    }
    void a_standard_hands_back_its_range()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        rvx_measure_signal_style d(nullptr);
        QCOMPARE(d.row_count, 14);
        QCOMPARE(d.rows()[0][0], QStringLiteral("Custom"));
        QCOMPARE(file_text(measure_setup::signal_list_path()).count('\n'), 14);
        QVERIFY(show_active(&d));
        click_row(&d, row);
        d.on_btnMeasureSignalOK_clicked();
        QVERIFY(d.accepted);
        QTEST(d.start_freq, "start");
        QTEST(d.stop_freq, "stop");
        QCOMPARE(d.signal_name, name);
        // The opener's working copy takes the name; the settings wait for its OK.
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QCOMPARE(d.rows()[0][0], name);
        QCOMPARE(d.rows()[0][3], QStringLiteral("1"));
    }

    void back_changes_nothing()
    {
        rvx_measure_signal_style d(nullptr);
        const QByteArray before = file_text(measure_setup::signal_list_path());
        QVERIFY(show_active(&d));
        click_row(&d, 3);
        d.do_uartkeypad_pressed(k_key_escape);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.accepted);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QCOMPARE(file_text(measure_setup::signal_list_path()), before);
    }
};

QTEST_MAIN(tst_param_lists)
#include "tst_param_lists.moc"
