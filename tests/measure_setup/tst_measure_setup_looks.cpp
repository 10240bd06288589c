// Every dialog of the sweep parameters in the four colour schemes and the three
// languages: each text fits its widget, scroll handles and boxes to tick stand out
// (pictures go to $RVX_SHOT_DIR when it is set).
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_cable_style.h"
#include "measure_setup/rvx_measure_distance_set.h"
#include "measure_setup/rvx_measure_frequency_set.h"
#include "measure_setup/rvx_measure_signal_style.h"

#include "measure_setup/core/param_list.h"

#include "app/file_io.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QFile>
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
        // its first focus on a key that shows it, and the lists' scroll handles and the
        // boxes to tick standing out.
        const QStringList clipped = clipped_texts(d.get()) + unfit_table_texts(d.get()) + off_screen(d.get())
                                    + screen_checks::focus_problems(d.get())
                                    + screen_checks::scroll_handle_problems(d.get())
                                    + screen_checks::unchecked_box_problems(d.get());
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
    // characters) differ only in their middle, where the name column shortens them: the
    // row in focus, touched or reached by the keys, shows its whole name under the list,
    // on lines of its own and nowhere cut, in every language; the list keeps to the panel
    // with its keys, and keeps its height as the focus goes from row to row.
    void the_row_in_focus_shows_its_whole_name_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("which");
        for (const shown_language& l : k_shown_languages)
            for (const int which : {2, 3})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(l.name), QLatin1String(k_names[which]))))
                    << QString::fromLatin1(l.catalogue) << l.language << which;
    }
    void the_row_in_focus_shows_its_whole_name()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, which);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        const QString half = QStringLiteral("[North_Tower_Sector_3_Feeder_").repeated(10).left(295);
        const QStringList names = {half + QStringLiteral("_A_") + half + QLatin1Char(']'),
                                   half + QStringLiteral("_B_") + half + QLatin1Char(']')};
        const bool cables = which == 2;
        QByteArray list;
        for (const QString& name : names)
            list += name.toUtf8() + (cables ? ",0.84,1000,0.196,2500,0.313,0,\n" : ",870,885,0,\n");
        QVERIFY(write_file_whole(cables ? measure_setup::cable_list_path() : measure_setup::signal_list_path(), list));
        std::unique_ptr<QDialog> d = make_dialog(which);
        QVERIFY(show_active(d.get()));
        auto* grid = d->findChild<QTableWidget*>();
        auto* line = d->findChild<QLabel*>(QStringLiteral("lblRowName"));
        QVERIFY(grid && line);
        const int list_height = grid->height();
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
            const QRect room = line->contentsRect();
            const QRect need = line->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                                                line->text());
            QVERIFY2(need.height() <= room.height() && need.width() <= room.width(),
                     qPrintable(QStringLiteral("needs %1x%2 in %3x%4").arg(need.width()).arg(need.height())
                                    .arg(room.width()).arg(room.height())));
            QCOMPARE(grid->height(), list_height);
        }
        save_shot(d.get(), QStringLiteral("%1_whole_name_%2").arg(QLatin1String(k_names[which])).arg(language));
        const QStringList problems = clipped_texts(d.get()) + off_screen(d.get()) + screen_checks::focus_problems(d.get());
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
