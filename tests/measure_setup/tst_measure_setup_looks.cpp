// Every dialog of the sweep parameters in the four colour schemes and the three
// languages: each text fits its widget, scroll handles and boxes to tick stand out
// (pictures go to $RVX_SHOT_DIR when it is set).
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_cable_style.h"
#include "measure_setup/rvx_measure_distance_set.h"
#include "measure_setup/rvx_measure_frequency_set.h"
#include "measure_setup/rvx_measure_signal_style.h"

#include "measure_setup/core/param_list.h"

#include "app/base/file_io.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QFile>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <memory>

namespace {
std::unique_ptr<QDialog> make_dialog(int which)
{
    switch (which) {
    case 0: return std::make_unique<rvx_measure_frequency_set>(nullptr);
    case 1: return std::make_unique<rvx_measure_distance_set>(nullptr);
    case 2: return std::make_unique<rvx_measure_cable_style>(nullptr);
    case 3: return std::make_unique<rvx_measure_signal_style>(nullptr);
    default: return std::make_unique<rvx_measure_cable_cal>(nullptr);
    }
}
const char* const k_names[5] = {"frequency", "distance", "cable_list", "signal_list", "cable_cal"};
} // namespace

class tst_measure_setup_looks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        QDir().mkpath(g_data_dir);
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void texts_fit_in_every_scheme_and_language_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("which");
        for (const shown_language& l : k_shown_languages)
            for (int m = 0; m < 4; ++m)
                for (int w = 0; w < 5; ++w)
                    QTest::newRow(qPrintable(QStringLiteral("%1 mode %2 %3").arg(QLatin1String(l.name)).arg(m).arg(k_names[w])))
                        << QString::fromLatin1(l.catalogue) << l.language << m << w;
    }
    void texts_fit_in_every_scheme_and_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(int, which);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope scheme(mode);
        g_cable_setting.cable_name = QStringLiteral("[LMR400]");
        std::unique_ptr<QDialog> d = make_dialog(which);
        QVERIFY(show_active(d.get()));
        const QString name = QStringLiteral("%1_%2_mode%3").arg(QString::fromLatin1(k_names[which])).arg(language).arg(mode);
        save_shot(d.get(), name);
        if (which == 4) {
            d->findChild<QStackedWidget*>()->setCurrentIndex(1);
            save_shot(d.get(), name + QStringLiteral("_busy"));
        }
        // Every text whole, the list headers too, the dialog on the screen with its keys,
        // its first focus on a key that shows it, the lists' scroll handles, the boxes to
        // tick and the frame of a list's focused row standing out.
        const QStringList clipped = clipped_texts(d.get()) + unfit_table_texts(d.get()) + off_screen(d.get())
                                    + screen_checks::focus_problems(d.get())
                                    + screen_checks::scroll_handle_problems(d.get())
                                    + screen_checks::unchecked_box_problems(d.get())
                                    + screen_checks::list_focus_problems(d.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(" | "))));
    }

    // The question a list file with no readable row brings up as the list opens: whole
    // and on the screen in every scheme and language.
    void the_offer_of_the_built_in_list_fits_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        for (const shown_language& l : k_shown_languages)
            for (int m = 0; m < 4; ++m)
                QTest::newRow(qPrintable(QStringLiteral("%1 mode %2").arg(QLatin1String(l.name)).arg(m)))
                    << QString::fromLatin1(l.catalogue) << l.language << m;
    }
    void the_offer_of_the_built_in_list_fits()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, mode);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope scheme(mode);
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), "no cable\n"));
        std::unique_ptr<QDialog> d = make_dialog(2);
        modal_answers user(d.get());
        QStringList problems;
        bool seen = false;
        user.then([&](QDialog* box) {
            seen = true;
            save_shot(box, QStringLiteral("cable_list_offer_%1_mode%2").arg(language).arg(mode));
            problems = clipped_texts(box) + off_screen(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        d->show();
        QTRY_VERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
        QVERIFY(QFile::remove(measure_setup::cable_list_path()));
    }

    // Two cables, and two standards, whose long names (of a site's own naming, 600
    // characters, in Latin or Chinese script) differ only in their middle, where the name
    // column shortens them: the row in focus, touched or reached by the keys, shows its
    // whole name under the list, in type no smaller than a name field takes, all of it in
    // sight without scrolling, in every language, and the two lines look apart; the list
    // keeps to the panel with its keys, and keeps its height as the focus goes from row to
    // row.
    void the_row_in_focus_shows_its_whole_name_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("names");
        const QString latin = QStringLiteral("[North_Tower_Sector_3_Feeder_").repeated(10).left(295);
        const QString chinese = QStringLiteral("北塔第三扇区馈线电缆").repeated(30).left(300);
        const QStringList scripts[] = {
            {latin + QStringLiteral("_A_") + latin + QLatin1Char(']'), latin + QStringLiteral("_B_") + latin + QLatin1Char(']')},
            // Character 301 tells them apart.
            {chinese + QStringLiteral("甲") + chinese.left(299), chinese + QStringLiteral("乙") + chinese.left(299)}};
        const char* const script_names[] = {"latin", "chinese"};
        for (const shown_language& l : k_shown_languages)
            for (const int which : {2, 3})
                for (int script = 0; script < 2; ++script)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(l.name), QLatin1String(k_names[which]),
                                                                           QLatin1String(script_names[script]))))
                        << QString::fromLatin1(l.catalogue) << l.language << which << scripts[script];
    }
    void the_row_in_focus_shows_its_whole_name()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, which);
        QFETCH(QStringList, names);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        const bool cables = which == 2;
        QByteArray list;
        for (const QString& name : names)
            list += name.toUtf8() + (cables ? ",0.84,1000,0.196,2500,0.313,0,\n" : ",870,885,0,\n");
        QVERIFY(write_file_whole(cables ? measure_setup::cable_list_path() : measure_setup::signal_list_path(), list));
        std::unique_ptr<QDialog> d = make_dialog(which);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        auto* line = d->findChild<QLabel*>(QStringLiteral("lblRowName"));
        auto* area = d->findChild<QScrollArea*>(QStringLiteral("areaRowName"));
        QVERIFY(grid && line && area);
        const int list_height = grid->height();
        QImage seen[2];
        for (int row : {0, 1, 0}) {
            if (row == 1) {
                QVERIFY(tab_to(grid));
                QTest::keyClick(grid, Qt::Key_Down);
            } else {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
            }
            QCOMPARE(grid->currentRow(), row);
            // The column shortens the name, the line under the list shows it whole.
            QVERIFY(grid->item(row, 0)->text() != names[row]);
            QCOMPARE(text_in_label(line), names[row]);
            QCOMPARE(line->text().remove(QChar(0x200B)), names[row]);
            QVERIFY2(QFontInfo(line->font()).pixelSize() >= k_least_name_pixels,
                     qPrintable(QStringLiteral("type of %1 px").arg(QFontInfo(line->font()).pixelSize())));
            const QRect room = line->contentsRect();
            const QRect need = line->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                                                line->text());
            QVERIFY2(need.height() <= room.height() && need.width() <= room.width(),
                     qPrintable(QStringLiteral("needs %1x%2 in %3x%4").arg(need.width()).arg(need.height())
                                    .arg(room.width()).arg(room.height())));
            // All of it in sight: the line shows the whole label, nothing to scroll to.
            QVERIFY2(line->height() <= area->viewport()->height() && !area->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("a line of %1 px in %2 px of sight").arg(line->height())
                                    .arg(area->viewport()->height())));
            QCOMPARE(grid->height(), list_height);
            seen[row] = area->grab().toImage();
        }
        QVERIFY2(seen[0] != seen[1], "the two names look alike under the list");
        save_shot(d.get(), QStringLiteral("%1_whole_name_%2_%3").arg(QLatin1String(k_names[which])).arg(language)
                               .arg(names[0].at(0).unicode() > 0x7f ? "chinese" : "latin"));
        const QStringList problems = clipped_texts(d.get()) + off_screen(d.get()) + screen_checks::focus_problems(d.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
        d.reset();
        QVERIFY(QFile::remove(cables ? measure_setup::cable_list_path() : measure_setup::signal_list_path()));
    }

    // A name longer than the line holds even in its least type (a hand edit) is not
    // shortened either: the line scrolls to show the rest.
    void a_name_longer_than_the_line_scrolls_in_it()
    {
        const QString name = QStringLiteral("北塔第三扇区馈线电缆").repeated(200) + QStringLiteral("尾");
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), name.toUtf8() + ",0.84,1000,0.196,2500,0.313,0,\n"));
        std::unique_ptr<QDialog> d = make_dialog(2);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        auto* line = d->findChild<QLabel*>(QStringLiteral("lblRowName"));
        auto* area = d->findChild<QScrollArea*>(QStringLiteral("areaRowName"));
        QVERIFY(grid && line && area);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
        QCOMPARE(line->text().remove(QChar(0x200B)), name);
        QTRY_VERIFY2(area->verticalScrollBar()->isVisible(), "no scroll bar on a line that does not show all of its name");
        QVERIFY(area->verticalScrollBar()->maximum() + area->viewport()->height() >= line->height());
        const QStringList problems = off_screen(d.get()) + unfit_table_texts(d.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
        d.reset();
        QVERIFY(QFile::remove(measure_setup::cable_list_path()));
    }

    // A name in decomposed letters (an accent stored as a mark after its letter, as a
    // PC may send it) wraps in the name line, and is cut in the name column, between
    // whole letters: never between a letter and its accent.
    void a_decomposed_name_keeps_each_accent_on_its_letter()
    {
        const QString name = QString::fromUtf8("Medicio\u0301n_de_pe\u0301rdida_del_an\u0303o_").repeated(12);
        QVERIFY(write_file_whole(measure_setup::cable_list_path(), name.toUtf8() + ",0.84,1000,0.196,2500,0.313,0,\n"));
        std::unique_ptr<QDialog> d = make_dialog(2);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        auto* line = d->findChild<QLabel*>(QStringLiteral("lblRowName"));
        QVERIFY(grid && line);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
        QCOMPARE(line->text().remove(QChar(0x200B)), name);
        const auto parted = [](const QString& text) {
            for (int i = 0; i + 1 < text.size(); ++i)
                if ((text.at(i) == QChar(0x200B) || text.at(i) == QChar(0x2026))
                    && text.at(i + 1).category() == QChar::Mark_NonSpacing)
                    return true;
            return false;
        };
        QVERIFY(line->text().contains(QChar(0x200B)));
        QVERIFY2(!parted(line->text()), qPrintable(line->text()));
        QVERIFY2(!parted(grid->item(0, 0)->text()), qPrintable(grid->item(0, 0)->text()));
        d.reset();
        QVERIFY(QFile::remove(measure_setup::cable_list_path()));
    }

    // Two names that differ only at their ends (a standard's band, a cable's connector)
    // look apart in the name column, which shortens them once, in their middle, for the
    // room it has: in every language and scheme, in both lists.
    void twin_names_look_apart_in_the_name_column_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("which");
        for (const shown_language& l : k_shown_languages)
            for (int m = 0; m < 4; ++m)
                for (const int which : {2, 3})
                    QTest::newRow(qPrintable(QStringLiteral("%1 mode %2 %3").arg(QLatin1String(l.name)).arg(m)
                                                 .arg(QLatin1String(k_names[which]))))
                        << QString::fromLatin1(l.catalogue) << l.language << m << which;
    }
    void twin_names_look_apart_in_the_name_column()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(int, which);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope scheme(mode);
        const bool cables = which == 2;
        const QString stem = QStringLiteral("LTE-Twin-") + QString(120, QLatin1Char('Y'));
        const QStringList names = {stem + QStringLiteral("-A"), stem + QStringLiteral("-B")};
        // Under the built-in rows, as a user adds them: more than the list shows at once.
        QByteArray list;
        for (const QString& name : names)
            list += name.toUtf8() + (cables ? ",0.84,1000,0.196,2500,0.313,0,\n" : ",870,885,0,\n");
        for (int r = 0; r < 20; ++r)
            list += "Row " + QByteArray::number(r) + (cables ? ",0.84,1000,0.196,2500,0.313,0,\n" : ",870,885,0,\n");
        QVERIFY(write_file_whole(cables ? measure_setup::cable_list_path() : measure_setup::signal_list_path(), list));
        std::unique_ptr<QDialog> d = make_dialog(which);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        QVERIFY(grid);
        QVERIFY2(grid->verticalScrollBar()->isVisible(), "the list shows all its rows at once");
        // The two cells on one ground, neither chosen nor framed.
        grid->setAlternatingRowColors(false);
        grid->clearSelection();
        grid->clearFocus();
        QImage cell[2];
        for (int row = 0; row < 2; ++row) {
            QVERIFY2(grid->item(row, 0)->text() != names[row], "the column shows the whole name: no twin to tell apart");
            cell[row] = grid->viewport()->grab(grid->visualItemRect(grid->item(row, 0))).toImage();
        }
        save_shot(d.get(), QStringLiteral("%1_twins_%2_mode%3").arg(QLatin1String(k_names[which])).arg(language).arg(mode));
        QVERIFY2(cell[0] != cell[1], qPrintable(QStringLiteral("the twins look alike in the column: \"%1\"")
                                                    .arg(grid->item(0, 0)->text())));
        const QStringList problems = unfit_table_texts(d.get()) + screen_checks::redrawn_cell_problems(d.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
        d.reset();
        QVERIFY(QFile::remove(cables ? measure_setup::cable_list_path() : measure_setup::signal_list_path()));
    }

    // Its four columns fit beside the scroll bar: none is cut at the right edge.
    void the_signal_list_columns_fit_the_table()
    {
        std::unique_ptr<QDialog> d = make_dialog(3);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const QStringList problems = screen_checks::scroll_bar_problems(d.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(tst_measure_setup_looks)
#include "tst_measure_setup_looks.moc"
