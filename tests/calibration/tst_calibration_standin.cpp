// The calibration screen in its short form: the three standard buttons, their prompts and
// the progress dialog, the calibration state they leave, and a measurement sweep that the
// calibration made possible.
#include "calibration/rvx_calibration.h"

#include "app/cal_files.h"
#include "app/settings_store.h"
#include "app/startup.h"
#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"
#include "measure/rvx_measure.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <functional>

#include <qwt_plot_curve.h>

namespace {

// Answers the dialogs shown on top of `screen`: logs each one's class and label texts
// when it shows (the progress dialog may close again within milliseconds), then hands it
// to `act` from the dialog's own event loop. A dialog still up after a minute is closed,
// so a hang fails the test instead of stalling it.
class modal_driver : public QObject {
public:
    // Copies of the text, not pointers to the dialog, so the entries stay readable after the
    // dialog is gone.
    struct seen {
        QString cls;
        QStringList lines;
    };
    // May be left empty: dialogs are then still logged and timed, but nothing answers them.
    std::function<void(QDialog*)> act;
    // Entries are in the order the dialogs were shown, which lets tests index them by position.
    QList<seen> log;
    // Set by watch() and never cleared, so one check after several clicks covers all of them.
    bool timed_out = false;

    // The filter sits on the application because the dialogs do not exist yet and can't be
    // filtered one by one. Dialogs shown before the driver is built are not logged, though watch()
    // can still time them.
    explicit modal_driver(QWidget* s) : screen(s)
    {
        qApp->installEventFilter(this);
        timer.setInterval(100);
        // Connecting to a lambda needs no declared slot, so the class does without Q_OBJECT. The
        // timer keeps firing inside a modal dialog's nested event loop, where the test body itself
        // is blocked.
        connect(&timer, &QTimer::timeout, this, [this] { watch(); });
        timer.start();
    }
    ~modal_driver() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        auto* d = qobject_cast<QDialog*>(obj);
        // The cast gives null for anything that isn't a dialog. `screen` is left out because it
        // may itself be a dialog, and isWindow() leaves out dialogs embedded in another widget.
        if (event->type() == QEvent::Show && d && d != screen && d->isWindow()) {
            seen s;
            s.cls = QString::fromLatin1(d->metaObject()->className());
            // isVisibleTo(d) asks whether the label would show once the dialog does, so labels
            // hidden on purpose are skipped whatever the state of the dialog itself.
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisibleTo(d) && !l->text().isEmpty())
                    s.lines << l->text();
            log << s;
            QPointer<QDialog> guarded(d);
            // An event filter runs before the dialog has handled its own show event, so answering
            // here would be too early. The zero timer defers the answer to the next pass of the
            // event loop. By then the dialog may have been closed or deleted, hence the guarded
            // pointer and the visibility check; `this` as context drops the call if the driver
            // goes first.
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded && guarded->isVisible() && act)
                    act(guarded);
            });
        }
        return QObject::eventFilter(obj, event);
    }

private:
    void watch()
    {
        // With stacked dialogs this is the one that currently takes input, so the age counted is
        // that of the dialog blocking progress.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == screen) {
            last = nullptr;
            return;
        }
        if (d != last) {
            last = d;
            age.start();
        } else if (age.elapsed() > 60000) {
            // The flag is raised before the dialog ends, so the test sees it as soon as the
            // blocked click returns.
            timed_out = true;
            d->done(QDialog::Rejected);
        }
    }
    QWidget* screen;
    QTimer timer;
    // Turns null when the dialog is deleted, so a new dialog at the same address is not taken for
    // the old one and starts with a fresh age.
    QPointer<QDialog> last;
    QElapsedTimer age;
};

// Prompts are answered with `ok`; the progress dialog is left to close by itself.
void answer_prompts(modal_driver& driver, bool ok)
{
    // `ok` is captured by value because the lambda outlives this call.
    driver.act = [ok](QDialog* d) {
        if (QLatin1String(d->metaObject()->className()) != QLatin1String("rvx_message_box"))
            return;
        // Where the wanted button is missing or hidden, as in a box with a single button, the
        // dialog is closed instead so its event loop can end.
        auto* b = d->findChild<QPushButton*>(ok ? QStringLiteral("btnOkA") : QStringLiteral("btnCancelA"));
        if (b && b->isVisible())
            b->click();
        else
            d->close();
    };
}

// A missing label gives a text such as "<no lblCalibrationOnOff>", so the comparison fails with
// the name in its message instead of dereferencing null.
QString text_of(QWidget& s, const char* name)
{
    auto* l = s.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Never returns null: qFatal ends the whole run, so callers can chain click() or text() directly.
QPushButton* button(QWidget& s, const char* name)
{
    auto* b = s.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

// The dot is painted as the texture of the widget's background brush, so the check compares its
// pixels with the image resource. A missing widget counts as not showing.
bool dot_shows(QWidget& s, const char* name, const QString& image)
{
    auto* w = s.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w)
        return false;
    return w->palette().brush(w->backgroundRole()).texture().toImage() == QPixmap(image).toImage();
}

const QString k_green = QStringLiteral(":photo-ps/GreenDot0.png");
const QString k_red = QStringLiteral(":photo-ps/RedDot0.png");

} // namespace

class tst_calibration_standin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        install_engine_services();
    }

    // Qt Test runs this before each test function and each data row. The calibration state lives
    // in globals that outlast a screen, so without the reset one test's result would leak into the
    // next.
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        QDir().mkpath(QStringLiteral("MeasureData"));
        // With the stored file gone, finding it later proves that the test itself caused it to be
        // written.
        QFile::remove(g_data_dir + k_last_cal_file);
        g_cal_on = 0;
        std::memset(g_cal_std_done, 0, sizeof g_cal_std_done);
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
        g_cal_from_measure = 0;
        g_measure_mode = 0;
        g_work_velocity = 1.0;
    }

    void prompt_of_each_standard_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::newRow("open") << 0 << "Please connect the 'Open' calibration";
        QTest::newRow("short") << 1 << "Please connect the 'Short' calibration";
        QTest::newRow("load") << 2 << "Please connect the 'Load' calibration";
        // Slots outside 0 to 2 must give an empty text, on both sides of the range.
        QTest::newRow("measurement slot") << 3 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void prompt_of_each_standard()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        QCOMPARE(calibration_prompt_text(slot), text);
    }

    void the_three_standards_make_the_calibration_valid()
    {
        rvx_calibration s(nullptr);
        s.show();
        QCOMPARE(g_sweep_slot, int(slot_measure));
        QCOMPARE(button(s, "btnCalibrationOpen")->text(), QStringLiteral("Open"));
        QCOMPARE(button(s, "btnCalibrationShort")->text(), QStringLiteral("Short"));
        QCOMPARE(button(s, "btnCalibration50oms")->text(), QStringLiteral("Load"));
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
        QVERIFY(dot_shows(s, "widCalibrationOnOff", k_red));

        modal_driver driver(&s);
        answer_prompts(driver, true);
        const char* const names[3] = {"btnCalibrationOpen", "btnCalibrationShort", "btnCalibration50oms"};
        for (int slot = 0; slot < 3; ++slot) {
            // The checks below rely on click() returning only after the prompt and the progress
            // dialog have finished; the driver answers from inside their event loops.
            button(s, names[slot])->click();
            QVERIFY(!driver.timed_out);
            QCOMPARE(g_sweep_slot, slot);
            QCOMPARE(int(g_cal_std_done[slot]), 1);
            // The calibration turns valid only with the third standard: 0 after slots 0 and 1,
            // then 1 after slot 2.
            QCOMPARE(int(g_cal_on), slot == 2 ? 1 : 0);
        }
        // Each standard: its prompt, then the progress dialog.
        QCOMPARE(driver.log.size(), 6);
        const char* const prompts[3] = {"Please connect the 'Open' calibration",
                                        "Please connect the 'Short' calibration",
                                        "Please connect the 'Load' calibration"};
        for (int slot = 0; slot < 3; ++slot) {
            // Two log entries per standard: slot 1, for example, has its prompt at index 2 and its
            // progress dialog at index 3.
            QCOMPARE(driver.log[2 * slot].cls, QStringLiteral("rvx_message_box"));
            QVERIFY(driver.log[2 * slot].lines.contains(QStringLiteral("Tip")));
            QVERIFY2(driver.log[2 * slot].lines.contains(QString::fromLatin1(prompts[slot])),
                     qPrintable(driver.log[2 * slot].lines.join(QLatin1Char('|'))));
            QCOMPARE(driver.log[2 * slot + 1].cls, QStringLiteral("rvx_calibration_process"));
        }
        const QFileInfo last_cal(g_data_dir + k_last_cal_file);
        QVERIFY(last_cal.isFile());
        QVERIFY(last_cal.size() > 0);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QVERIFY(s.findChild<QLabel*>(QStringLiteral("lblCalibrationOnOff"))->styleSheet().contains(
            QStringLiteral("Green")));
        for (const char* dot : {"widCalibrationOnOff", "widCalibrationOpen", "widCalibrationShort",
                                "widCalibrationLoad"})
            QVERIFY2(dot_shows(s, dot, k_green), dot);

        // Measuring a standard again keeps the calibration valid and stores it again.
        QFile::remove(g_data_dir + k_last_cal_file);
        button(s, "btnCalibrationShort")->click();
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).isFile());
    }

    void a_cancelled_prompt_measures_nothing()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_driver driver(&s);
        answer_prompts(driver, false);
        button(s, "btnCalibrationShort")->click();
        // A single entry means the progress dialog never opened.
        QCOMPARE(driver.log.size(), 1);
        QCOMPARE(driver.log[0].cls, QStringLiteral("rvx_message_box"));
        QCOMPARE(g_sweep_slot, int(slot_short)); // the selection stays
        QCOMPARE(int(g_cal_std_done[1]), 0);
        QCOMPARE(int(g_cal_on), 0);
        QVERIFY(dot_shows(s, "widCalibrationShort", k_red));
    }

    void the_full_band_kit_is_refused()
    {
        // Set before the screen is built, so the choice is in place whenever the screen reads it.
        g_devtest_setting.cal_kit_type = 2;
        rvx_calibration s(nullptr);
        s.show();
        modal_driver driver(&s);
        answer_prompts(driver, true);
        button(s, "btnCalibrationOpen")->click();
        // The error box takes the place of the prompt, and no progress dialog follows even though
        // the driver accepts whatever it is offered.
        QCOMPARE(driver.log.size(), 1);
        QVERIFY(driver.log[0].lines.contains(QStringLiteral("Error")));
        QVERIFY(driver.log[0].lines.contains(
            QStringLiteral("The RaroDur kit cannot be calibrated on this screen")));
        QCOMPARE(int(g_cal_std_done[0]), 0);
        QCOMPARE(int(g_cal_on), 0);
    }

    void home_from_the_measurement_screen()
    {
        g_cal_from_measure = 1;
        rvx_calibration s(nullptr);
        QPushButton* home = s.home_button();
        QCOMPARE(home->text(), QStringLiteral("Back To Measurement Mode"));
        s.show();
        // Checked after show(), when the layout has given the button its real width: label and
        // icon together must fit inside it.
        QVERIFY(home->fontMetrics().horizontalAdvance(home->text()) + home->iconSize().width() < home->width());
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(!s.isVisible());
        QCOMPARE(int(g_cal_from_measure), 0);
    }

    // The whole path a user takes: calibrate here, then sweep in DTF mode.
    void a_calibration_lets_the_dtf_sweep_draw_a_trace()
    {
        {
            // The inner scope destroys the driver and then the screen before the measurement
            // starts, so only the calibration globals carry over and this driver can't answer the
            // next screen's dialogs.
            rvx_calibration s(nullptr);
            s.show();
            modal_driver driver(&s);
            answer_prompts(driver, true);
            for (const char* name : {"btnCalibrationOpen", "btnCalibrationShort", "btnCalibration50oms"})
                button(s, name)->click();
            QVERIFY(!driver.timed_out);
            QCOMPARE(int(g_cal_on), 1);
            QTest::keyClick(&s, Qt::Key_Escape);
        }
        g_measure_mode = 0;
        rvx_measure m(nullptr);
        m.show();
        modal_driver driver(&m); // an opening tip, if any, is closed
        QCOMPARE(text_of(m, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        m.on_btnMeasureSingleRun_clicked();
        // Leaving idle straight after the call shows that the run was accepted; the next line then
        // spins the event loop until the sweep ends or 10 seconds pass.
        QVERIFY2(!m.idle, "the sweep was refused");
        QTRY_VERIFY_WITH_TIMEOUT(m.idle, 10000);
        for (const auto& seen : driver.log)
            QVERIFY2(!seen.lines.contains(QStringLiteral("Please Do Calibration")),
                     qPrintable(seen.lines.join(QLatin1Char('|'))));
        const QwtSeriesData<QPointF>* data = m.trace_curves[0]->data();
        QCOMPARE(int(data->size()), 551);
        // The limits start beyond any expected value, so the first sample replaces both: a first y
        // of -20 gives lo = hi = -20. They part only if a later sample differs.
        double lo = 1e9;
        double hi = -1e9;
        for (size_t i = 0; i < data->size(); ++i) {
            // Tested before the limits are updated, because comparisons with NaN are always false
            // and would hide it from lo and hi.
            QVERIFY(std::isfinite(data->sample(i).y()));
            lo = qMin(lo, data->sample(i).y());
            hi = qMax(hi, data->sample(i).y());
        }
        QVERIFY2(hi > lo, "the trace is flat");
        // Index 550 is the last of the 551 points, so this pins the end of the distance axis: 3.97
        // passes, 4.06 fails.
        QVERIFY(qAbs(data->sample(550).x() - 4.0) < 0.05);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_calibration_standin)
#include "tst_calibration_standin.moc"
