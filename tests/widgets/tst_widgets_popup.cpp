// Key pop-up: geometry over the key, life of about 100 ms, nesting.
#include "app/styling.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets_test_util.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_widgets_popup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { use_language_font(1); }

    void geometry_over_the_key_data()
    {
        QTest::addColumn<QRect>("key");
        QTest::addColumn<QRect>("popup");
        // 1.2 times each side, one pixel less where the product is whole; centred, extra
        // pixel on the right; bottom edge a quarter of the key above the key's bottom.
        QTest::newRow("80x60 at (10,100)") << QRect(10, 100, 80, 60) << QRect(3, 74, 95, 71);
        QTest::newRow("100x50") << QRect(200, 100, 100, 50) << QRect(191, 79, 119, 59);
        QTest::newRow("81x62 not multiples of 5") << QRect(0, 100, 81, 62) << QRect(-8, 73, 97, 74);
        QTest::newRow("top row rises outside") << QRect(5, 0, 80, 60) << QRect(-2, -26, 95, 71);
        QTest::newRow("1x1") << QRect(0, 0, 1, 1) << QRect(0, 0, 1, 1);
    }
    void geometry_over_the_key()
    {
        QFETCH(QRect, key);
        QFETCH(QRect, popup);
        QCOMPARE(popup_hint_geometry(key), popup);
        // The pop-up's bottom edge stays a quarter of the key above the key's bottom.
        QCOMPARE(popup.bottom(), key.bottom() - key.height() / 4);
    }

    void shows_over_the_key_then_goes()
    {
        QWidget screen;
        screen.resize(400, 300);
        auto* key = new QPushButton(&screen);
        key->setGeometry(10, 100, 80, 60);
        screen.show();
        QRect seen;
        QString text;
        // Posted now, run by the pop-up's own loop while it stands.
        QTimer::singleShot(0, [&] {
            auto* popup = screen.findChild<rvx_frmpopup*>();
            QVERIFY(popup);
            QVERIFY(popup->isVisible());
            QVERIFY(!popup->isWindow()); // drawn inside the screen, no window of its own
            seen = popup->geometry();
            text = popup->findChild<QPushButton*>(QStringLiteral("btnMsg"))->text();
        });
        show_popup_hint(key, QStringLiteral("7"));
        QCOMPARE(seen, QRect(3, 74, 95, 71));
        QCOMPARE(text, QStringLiteral("7"));
        QVERIFY(!screen.findChild<rvx_frmpopup*>()); // deleted before the call returned
    }

    void empty_text_shows_an_empty_pop_up()
    {
        QWidget screen;
        auto* key = new QPushButton(&screen);
        key->setGeometry(10, 100, 80, 60);
        bool shown = false;
        QTimer::singleShot(0, [&] { shown = screen.findChild<rvx_frmpopup*>() != nullptr; });
        show_popup_hint(key, QString());
        QVERIFY(shown);
    }

    void a_key_during_a_pop_up_nests_and_both_close()
    {
        QWidget screen;
        auto* a = new QPushButton(&screen);
        auto* b = new QPushButton(&screen);
        a->setGeometry(10, 100, 80, 60);
        b->setGeometry(100, 100, 80, 60);
        QStringList order;
        int at_once = 0;
        // From inside the first pop-up's loop: a second key, and inside its loop a count.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] { at_once = screen.findChildren<rvx_frmpopup*>().size(); });
            show_popup_hint(b, QStringLiteral("b"));
            order << QStringLiteral("b");
        });
        show_popup_hint(a, QStringLiteral("a"));
        order << QStringLiteral("a");
        QCOMPARE(at_once, 2);
        QCOMPARE(order, (QStringList{QStringLiteral("b"), QStringLiteral("a")})); // innermost first
        QVERIFY(screen.findChildren<rvx_frmpopup*>().isEmpty());
    }

    void no_key_no_pop_up()
    {
        // Any pop-up shown on the way would pass this filter, however briefly it lived.
        struct show_watch : QObject {
            int popups = 0;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Show && o->inherits("rvx_frmpopup"))
                    ++popups;
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        show_popup_hint(nullptr, QStringLiteral("x"));
        qApp->removeEventFilter(&watch);
        QCOMPARE(watch.popups, 0);
    }

    // The pop-up stands over the key in the key colours of the mode, its text whole.
    void screenshots_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("mode 0") << 0 << key_background_color(0) << key_text_color(0);
        QTest::newRow("mode 3") << 3 << key_background_color(3) << key_text_color(3);
    }
    void screenshots()
    {
        QFETCH(int, mode);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        display_mode_scope scope(mode);
        QWidget screen;
        screen.resize(200, 200);
        apply_display_mode(&screen);
        auto* key = new QPushButton(QStringLiteral("7"), &screen);
        key->setGeometry(60, 100, 80, 60);
        screen.show();
        QImage shot;
        QStringList clipped{QStringLiteral("no pop-up")};
        QTimer::singleShot(0, [&] {
            save_shot(&screen, QStringLiteral("popup_mode%1").arg(mode));
            shot = screen.grab().toImage();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<rvx_frmpopup*>(w) && w->isVisible())
                    clipped = clipped_texts(w);
            for (QObject* o : screen.findChildren<rvx_frmpopup*>())
                if (static_cast<QWidget*>(o)->isVisible())
                    clipped = clipped_texts(static_cast<QWidget*>(o));
        });
        show_popup_hint(key, QStringLiteral("Backspace"));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String(", "))));
        // The pop-up rises above the key: the strip above it carries the key colours of
        // the mode, and the pop-up its text.
        const QRect popup = popup_hint_geometry(key->geometry());
        const QImage above = shot.copy(QRect(popup.topLeft(), QPoint(popup.right(), key->y() - 1)));
        QVERIFY(pixels_of(above, background) * 2 > above.width() * above.height());
        QVERIFY(pixels_of(shot.copy(popup), text, 40) >= 10);
    }
};

QTEST_MAIN(tst_widgets_popup)
#include "tst_widgets_popup.moc"
