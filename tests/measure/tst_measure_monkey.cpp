// A long, seeded random walk over the measurement screen: panel keys, PC keys and soft
// keys in any order, with sweeps landing in between and every dialog closed as soon as
// it opens. Afterwards the screen, the shared state, the read-outs and the files on disk
// must still be sound.
#include "measure/rvx_measure.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_workers.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Plays with whatever dialog or box opens over the screen, modal or not: a few presses
// of its buttons (from the event loop, so that a dialog they open is seen in turn), then
// it is closed. A dialog that does not go away on close() is rejected on the next tick.
class dialog_closer : public QObject {
public:
    QWidget* screen = nullptr;
    int closed = 0;
    int pressed = 0;

    explicit dialog_closer(quint32 seed)
        : rng(seed)
    {
        connect(&timer, &QTimer::timeout, this, [this] { sweep(); });
        timer.start(10);
    }

private:
    void sweep()
    {
        QList<QWidget*> open;
        if (QWidget* m = QApplication::activeModalWidget())
            open << m;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w) && !open.contains(w))
                open << w;
        for (QWidget* w : open) {
            if (w == screen || w == busy)
                continue;
            if (w == stubborn) {
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                w->hide();
                stubborn = nullptr;
                continue;
            }
            if (presses[w] < 4 && rng.bounded(3) != 0 && press_something(w)) {
                ++presses[w];
                break;
            }
            ++closed;
            w->close();
            if (w->isVisible())
                stubborn = w;
        }
    }

    bool press_something(QWidget* w)
    {
        for (QListWidget* list : w->findChildren<QListWidget*>())
            if (list->count() > 0)
                list->setCurrentRow(rng.bounded(list->count()));
        QList<QPushButton*> buttons;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisibleTo(w) && b->isEnabled())
                buttons << b;
        if (buttons.isEmpty())
            return false;
        QPointer<QPushButton> b = buttons[rng.bounded(buttons.size())];
        busy = w;
        ++pressed;
        QTimer::singleShot(0, this, [this, b] {
            busy = nullptr;
            if (b)
                b->click();
        });
        return true;
    }

    QRandomGenerator rng;
    QTimer timer;
    QPointer<QWidget> stubborn;
    QPointer<QWidget> busy; // a press on it is on its way
    QHash<QWidget*, int> presses;
};

const Qt::Key k_pc_keys[] = {Qt::Key_0,     Qt::Key_1,      Qt::Key_2,     Qt::Key_3,  Qt::Key_4,
                             Qt::Key_5,     Qt::Key_6,      Qt::Key_7,     Qt::Key_8,  Qt::Key_9,
                             Qt::Key_Period, Qt::Key_Minus, Qt::Key_Enter, Qt::Key_Return,
                             Qt::Key_Escape, Qt::Key_F1,    Qt::Key_F2,    Qt::Key_F3, Qt::Key_F4,
                             Qt::Key_F5,    Qt::Key_F6,     Qt::Key_F7,    Qt::Key_F8, Qt::Key_F9,
                             Qt::Key_F10,   Qt::Key_Equal,  Qt::Key_Backspace};

const QRegularExpression k_not_a_number(QStringLiteral("(^|[^a-z])(nan|inf)([^a-z]|$)"),
                                        QRegularExpression::CaseInsensitiveOption);

}  // namespace

class tst_measure_monkey : public QObject {
    Q_OBJECT

    std::unique_ptr<rvx_measure> screen;
    int reopened = 0;
    int sweeps = 0;
    QString trail; // the last events, for the failure message

    void open_screen(int mode)
    {
        g_measure_mode = mode;
        screen.reset(new rvx_measure(nullptr));
        // Short sweeps: the walk sees many of them land.
        screen->worker->wait_ms = 5;
        connect(screen->worker, &rvx_measure_thread::measure_done, this, [this] { ++sweeps; });
        screen->show();
    }

    void note(const QString& what)
    {
        trail += what + QLatin1Char(' ');
        if (trail.size() > 600)
            trail.remove(0, trail.size() - 600);
    }

    // The state every event must leave behind.
    void check_state(const char* where)
    {
        const QByteArray ctx = QByteArray(where) + " after: " + trail.toUtf8();
        QVERIFY2(g_signal_setting.start_freq >= 1.0 && g_signal_setting.start_freq <= 6000.0,
                 ctx.constData());
        QVERIFY2(g_signal_setting.stop_freq >= 1.0 && g_signal_setting.stop_freq <= 6000.0,
                 ctx.constData());
        QVERIFY2(g_signal_setting.start_freq < g_signal_setting.stop_freq, ctx.constData());
        QVERIFY2(g_signal_setting.points_index >= 0 && g_signal_setting.points_index <= 3,
                 ctx.constData());
        QVERIFY2(g_measure_mode >= 0 && g_measure_mode <= 4, ctx.constData());
        for (QLabel* l : screen->findChildren<QLabel*>()) {
            const QString name = l->objectName();
            if (!name.startsWith(QLatin1String("lblMark")) && !name.startsWith(QLatin1String("lblLmt"))
                && !name.startsWith(QLatin1String("lblMeasure")))
                continue;
            QVERIFY2(!k_not_a_number.match(l->text()).hasMatch(),
                     (name + QStringLiteral(" = ") + l->text() + QStringLiteral(" ")).toUtf8()
                         + ctx);
        }
    }

    // The pages of every mode hold numbers once no sweep is in flight.
    void check_pages(const char* where)
    {
        QVERIFY2(QTest::qWaitFor([this] { return screen->idle; }, 15000), where);
        const int n = points_for_index(g_signal_setting.points_index);
        for (int p = 0; p < k_trace_page_count; ++p)
            for (int m = 0; m < 5; ++m)
                for (int i = 0; i < n; ++i)
                    if (!std::isfinite(g_trace_pages[p][m][i]))
                        QFAIL(qPrintable(QStringLiteral("%1: page %2 mode %3 point %4 is %5 after: %6")
                                             .arg(QLatin1String(where))
                                             .arg(p)
                                             .arg(m)
                                             .arg(i)
                                             .arg(g_trace_pages[p][m][i])
                                             .arg(trail)));
    }

    // Files are written whole: pictures decode, text files end with their line,
    // no temporary file of an interrupted write is left behind.
    void check_files()
    {
        static const QRegularExpression temp(QStringLiteral("\\.[a-z0-9]+\\.[A-Za-z0-9]{6}$"));
        QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo fi(path);
            QVERIFY2(!temp.match(fi.fileName()).hasMatch(), qPrintable(path));
            const QString suffix = fi.suffix().toLower();
            if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg")) {
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            } else if (suffix == QLatin1String("csv")) {
                QFile f(path);
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
                const QByteArray all = f.readAll();
                QVERIFY2(!all.contains("nan") && !all.contains("inf"), qPrintable(path));
                const QList<QByteArray> lines = all.trimmed().split('\n');
                QVERIFY2(!lines.isEmpty() && !lines[0].isEmpty(), qPrintable(path));
                // A data file announces its point count; every point is there, whole.
                int points = -1;
                int header = 0;
                for (const QByteArray& line : lines) {
                    if (!line.contains(':'))
                        break;
                    ++header;
                    if (line.startsWith("Signal Resolution Pnts:,"))
                        points = line.mid(line.indexOf(',') + 1).trimmed().toInt();
                }
                if (points > 0 && fi.fileName().startsWith(QLatin1String("DataFile_"))) {
                    QCOMPARE(lines.size(), header + points);
                    const int fields = lines[header].count(',');
                    for (int i = header; i < lines.size(); ++i)
                        QVERIFY2(lines[i].count(',') == fields && !lines[i].endsWith(','),
                                 qPrintable(path + QStringLiteral(" line %1").arg(i + 1)));
                }
            }
        }
    }

    void one_event(QRandomGenerator& rng)
    {
        const int kind = rng.bounded(100);
        if (kind < 5) {
            // A press on the plot (picking fills the entry field when it is open).
            const QPoint at(rng.bounded(800), rng.bounded(480));
            note(QStringLiteral("press%1,%2").arg(at.x()).arg(at.y()));
            QMouseEvent ev(QEvent::MouseButtonPress, at, screen->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(screen.get(), &ev);
        } else if (kind < 40) {
            const int index = rng.bounded(32);
            note(QStringLiteral("pad%1").arg(index));
            screen->do_uartkeypad_pressed(index);
        } else if (kind < 60) {
            const Qt::Key key = k_pc_keys[rng.bounded(int(sizeof k_pc_keys / sizeof k_pc_keys[0]))];
            note(QStringLiteral("key%1").arg(QKeySequence(key).toString()));
            QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(screen.get(), &ev);
        } else {
            QList<QPushButton*> buttons;
            for (QPushButton* b : screen->findChildren<QPushButton*>())
                if (b->isVisibleTo(screen.get()) && b->isEnabled()
                    && b->objectName() != QLatin1String("btnMeasureHome"))
                    buttons << b;
            if (buttons.isEmpty())
                return;
            QPushButton* b = buttons[rng.bounded(buttons.size())];
            note(b->objectName());
            b->click();
        }
        // Now and then the loop runs on between events, so that sweeps land and dialogs
        // come and go among them: until the sweep in flight lands, or for a few turns,
        // each of which waits for the next event (a landing, a tick, a dialog's timer).
        // The landing is counted, not read from `idle`: auto-run requests the next sweep
        // in the same slot that marks the screen idle. A sweep that never lands fails
        // the walk here, where it happened.
        if (rng.bounded(8) == 0) {
            if (!screen->idle && rng.bounded(2) == 0) {
                const int landed = sweeps;
                QVERIFY2(QTest::qWaitFor([this, landed] { return sweeps > landed || !screen->isVisible(); }, 30000),
                         qPrintable(QStringLiteral("the sweep in flight did not land after: ") + trail));
            } else {
                for (int turns = rng.bounded(1, 8); turns > 0; --turns)
                    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            }
        }
    }

private slots:
    void initTestCase()
    {
        // The offscreen platform warns on every dialog it shows; keep the log readable.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            if (!m.contains(QLatin1String("propagateSizeHints")))
                previous(t, c, m);
        });
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        QDir().mkpath(QStringLiteral("MeasureData"));
        g_work_velocity = 1.0;
        rvx_calibration_thread cal;
        for (int slot = 0; slot < 3; ++slot) {
            g_sweep_slot = slot;
            cal.do_calibration();
        }
        QVERIFY(g_cal_on);
    }

    void cleanup()
    {
        screen.reset();
    }

    void random_walk_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("seed");
        const char* names[5] = {"dtf rl", "dtf swr", "freq rl", "freq swr", "cable loss"};
        QList<quint32> seeds{20240611u, 7u};
        if (qEnvironmentVariableIsSet("RVX_MONKEY_SEED"))
            seeds = {quint32(qEnvironmentVariableIntValue("RVX_MONKEY_SEED"))};
        for (quint32 seed : seeds)
            for (int mode = 0; mode < 5; ++mode)
                QTest::newRow(qPrintable(QStringLiteral("%1 seed %2").arg(QLatin1String(names[mode])).arg(seed)))
                    << mode << seed;
    }
    void random_walk()
    {
        QFETCH(int, mode);
        QFETCH(quint32, seed);
        trail.clear();
        QRandomGenerator rng(seed + quint32(mode));
        // A longer walk on demand, when hunting for a fault by hand.
        const int steps = qEnvironmentVariableIsSet("RVX_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("RVX_MONKEY_STEPS")
                              : 300;
        sweeps = 0;
        reopened = 0;
        open_screen(mode);
        dialog_closer closer(seed * 31u + quint32(mode));
        closer.screen = screen.get();
        for (int step = 0; step < steps; ++step) {
            one_event(rng);
            if (QTest::currentTestFailed())
                return;
            if (!screen->isVisible()) {
                // Closed by Escape: it stopped cleanly; open it again where it was.
                QVERIFY(screen->worker_thread == nullptr);
                check_state("closed");
                if (QTest::currentTestFailed())
                    return;
                note(QStringLiteral("[reopen]"));
                ++reopened;
                open_screen(mode);
                closer.screen = screen.get();
            }
            check_state("step");
            if (QTest::currentTestFailed())
                return;
        }
        // Stop any automatic repetition, let the last sweep land, and look at the result.
        if (screen->auto_run)
            screen->on_btnMeasureAutoRun_clicked();
        check_pages("end");
        screen->ui_update();
        check_state("end");
        check_files();
        screen.reset();
        qInfo("%d sweeps landed, %d presses in dialogs, %d dialogs closed, reopened %d times",
              sweeps, closer.pressed, closer.closed, reopened);
    }
};

QTEST_MAIN(tst_measure_monkey)
#include "tst_measure_monkey.moc"
