// Serial-number entry by pad, panel and PC keyboard: what the field keeps, how each way
// out ends the dialog, and that the panel's function keys do nothing here.
#include "app/state/state_settings.h"
#include "factory/rvx_set_sn.h"
#include "factory_support.h"
#include "widgets/modal_answers.h"
#include "widgets/rvx_frmpopup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace factory_test;

namespace {
// Calls `act` as each key pop-up shows (a child widget, not a window), before its event
// loop runs.
class pop_up_watch : public QObject {
public:
    explicit pop_up_watch(std::function<void()> act) : act(std::move(act)) { qApp->installEventFilter(this); }
    ~pop_up_watch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<rvx_frmpopup*>(o))
            act();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> act;
};

// One action of a script: a digit, B Backspace, C Clear, E Enter, X Escape/Cancel,
// a a letter, . and -, f F1, g F2.
void act(rvx_set_sn& d, const QString& how, QChar c)
{
    auto* edt = d.findChild<QLineEdit*>(QStringLiteral("edtInput"));
    if (how == QLatin1String("pad")) {
        QString name;
        if (c.isDigit())
            name = QStringLiteral("btnNum") + c;
        else
            name = QString::fromLatin1(c == 'B' ? "btnBackSpace" : c == 'C' ? "btnClear" : c == 'E' ? "btnEnter" : "btnCancel");
        d.findChild<QPushButton*>(name)->click();
        return;
    }
    int key = 0;
    if (c.isDigit())
        key = Qt::Key_0 + c.digitValue();
    else if (c == 'B')
        key = Qt::Key_Backspace;
    else if (c == 'E')
        key = how == QLatin1String("panel") ? Qt::Key_Equal : Qt::Key_Return;
    else if (c == 'X')
        key = Qt::Key_Escape;
    else if (c == '.')
        key = Qt::Key_Period;
    else if (c == '-')
        key = Qt::Key_Minus;
    else if (c == 'f')
        key = Qt::Key_F1;
    else if (c == 'g')
        key = Qt::Key_F2;
    if (how == QLatin1String("panel")) {
        d.do_uartkeypad_pressed(panel_index_of(key));
    } else if (c == 'a') {
        QTest::keyClick(edt, 'a');
    } else {
        QTest::keyClick(edt, Qt::Key(key), Qt::NoModifier);
    }
}
} // namespace

class tst_factory_set_sn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { install_keypad_and_backlight(this); }

    void entries_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("sn");
        QTest::newRow("pad 123 Enter") << "pad" << "123E" << true << "123";
        QTest::newRow("pad Enter on empty") << "pad" << "E" << false << "";
        QTest::newRow("pad Cancel") << "pad" << "123X" << false << "";
        QTest::newRow("pad 13 digits keep 9") << "pad" << "1234567890123E" << true << "123456789";
        QTest::newRow("pad Backspace") << "pad" << "12BE" << true << "1";
        QTest::newRow("pad Backspace on empty") << "pad" << "B7E" << true << "7";
        QTest::newRow("pad Clear then Enter") << "pad" << "12CE" << false << "";
        QTest::newRow("panel = is Enter") << "panel" << "123E" << true << "123";
        QTest::newRow("panel Escape") << "panel" << "123X" << false << "";
        QTest::newRow("panel . - F1 F2 do nothing") << "panel" << "1.-fg2E" << true << "12";
        QTest::newRow("panel Backspace") << "panel" << "12B3E" << true << "13";
        QTest::newRow("keyboard Return") << "keyboard" << "987E" << true << "987";
        QTest::newRow("keyboard letters refused") << "keyboard" << "1a2aE" << true << "12";
        QTest::newRow("keyboard 13 digits keep 9") << "keyboard" << "1234567890123E" << true << "123456789";
        QTest::newRow("keyboard Escape") << "keyboard" << "12X" << false << "";
    }
    void entries()
    {
        QFETCH(QString, how);
        QFETCH(QString, script);
        QFETCH(bool, accepted);
        QFETCH(QString, sn);
        g_backlight_opened = 0;
        const int mode = g_system_setting.display_mode_index;
        rvx_set_sn d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(keypad_holder_count(), 1);
        for (int i = 0; i < script.size(); ++i) {
            QVERIFY2(d.isVisible(), "closed before the end of the script");
            act(d, how, script[i]);
        }
        QVERIFY(!d.isVisible());
        QCOMPARE(d.accepted, accepted);
        QCOMPARE(d.sn_text, sn);
        QCOMPARE(keypad_holder_count(), 0);  // panel keys no longer reach it
        QCOMPARE(g_backlight_opened, 0);
        QCOMPARE(g_system_setting.display_mode_index, mode);
    }

    // Keys pressed quickly: a panel key that the keypad delivers while the pop-up of the
    // key before it is up (from inside that key's handling) goes through to the entry,
    // in order.
    void panel_keys_pass_the_key_pop_ups()
    {
        rvx_set_sn d;
        QList<int> next = {Qt::Key_2, Qt::Key_3, Qt::Key_Equal};
        int with_a_pop_up_up = 0;  // of those keys
        pop_up_watch watch([&] {
            if (next.isEmpty())
                return;
            const int index = panel_index_of(next.takeFirst());
            // From the pop-up's own event loop, as the worker's keys come.
            QMetaObject::invokeMethod(qApp, [&, index] {
                const rvx_frmpopup* pop_up = d.findChild<rvx_frmpopup*>();
                with_a_pop_up_up += pop_up && pop_up->isVisible() ? 1 : 0;
                emit g_keypad_thread->uartkeypad_pressed(index);
            }, Qt::QueuedConnection);
        });
        on_next_modal([](QWidget*) { emit g_keypad_thread->uartkeypad_pressed(panel_index_of(Qt::Key_1)); });
        d.exec();  // modal, as factory mode runs it
        QCOMPARE(with_a_pop_up_up, 3);
        QVERIFY(d.accepted);
        QCOMPARE(d.sn_text, QStringLiteral("123"));
    }

    void digit_faces_follow_the_display_mode()
    {
        const int saved = g_system_setting.display_mode_index;
        for (int mode = 0; mode < 4; ++mode) {
            g_system_setting.display_mode_index = mode;
            rvx_set_sn d;
            const QImage face = d.findChild<QPushButton*>(QStringLiteral("btnNum7"))->icon().pixmap(64, 64).toImage();
            QCOMPARE(face, QImage(QStringLiteral(":photo-ps/MODE%1_7.png").arg(mode)).scaled(face.size()).convertToFormat(face.format()));
        }
        g_system_setting.display_mode_index = saved;
    }
};

QTEST_MAIN(tst_factory_set_sn)
#include "tst_factory_set_sn.moc"
