// Factory mode and every test dialog in each language and display mode: every text
// translated and fitting its widget, the first focus on a key that shows it, scroll
// handles and boxes to tick standing out. With RVX_SHOT_DIR set, a picture of each is saved.
#include "factory/rvx_external_io_test.h"
#include "factory/rvx_factorymode.h"
#include "factory/rvx_fan_test.h"
#include "factory/rvx_keypad_test.h"
#include "factory/rvx_lcd_test.h"
#include "factory/rvx_set_sn.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

class tst_factory_looks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void every_text_fits_and_is_translated_data() { add_mode_and_language_rows(); }
    void every_text_fits_and_is_translated()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, mode);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope dm(mode);
        // Factory mode's software row names the mode, its longest text.
        const std::function<QDialog*()> makers[] = {
            [] {
                g_debug_mode = 1;
                auto* d = new rvx_factorymode;
                g_debug_mode = 0;
                return d;
            },      [] { return new rvx_set_sn; },
            [] { return new rvx_keypad_test; },      [] { return new rvx_fan_test; },
            [] { return new rvx_external_io_test; }, [] { return new rvx_lcd_test; },
        };
        for (const auto& make : makers) {
            std::unique_ptr<QDialog> d(make());
            QVERIFY(show_active(d.get()));
            const QString name = QLatin1String(d->metaObject()->className());
            const QStringList unfit =
                clipped_texts(d.get()) + unfit_table_texts(d.get()) + screen_checks::cut_cell_problems(d.get())
                + screen_checks::focus_problems(d.get()) + screen_checks::scroll_handle_problems(d.get())
                + screen_checks::unchecked_box_problems(d.get());
            QVERIFY2(unfit.isEmpty(), qPrintable(name + ": " + unfit.join(", ")));
            if (language != 1) {
                const QString title = named_child<QLabel>(d.get(), "lblTitle")->text();
                QVERIFY2(!title.contains(QLatin1String("Test")) && !title.contains(QLatin1String("Mode"))
                             && !title.contains(QLatin1String("Set SN")),
                         qPrintable(name + ": " + title));
            }
            save_shot(d.get(), QStringLiteral("%1_lang%2_mode%3").arg(name).arg(language).arg(mode));
            // The LED test key names the LED it has just lit: both of its texts fit.
            if (auto* led = d->findChild<QPushButton*>(QStringLiteral("btnFunc02"))) {
                for (int press = 0; press < 2; ++press) {
                    led->click();
                    QVERIFY2(clipped_texts(d.get()).isEmpty(), qPrintable(name + ": " + clipped_texts(d.get()).join(", ")));
                }
            }
            if (auto* lcd = qobject_cast<rvx_lcd_test*>(d.get())) {
                for (int i = 0; i < 3; ++i)
                    QTest::mousePress(lcd, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
                save_shot(lcd, QStringLiteral("%1_lang%2_mode%3_red").arg(name).arg(language).arg(mode));
            }
            d->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

QTEST_MAIN(tst_factory_looks)
#include "tst_factory_looks.moc"
