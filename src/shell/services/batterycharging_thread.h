#pragma once
// Battery worker of the screens that keep worker threads of their own (calibration and
// power meter): reads the battery level on its thread and reports it queued.
#include <QObject>

class QThread;

class rvx_batterycharging_thread : public QObject {
    Q_OBJECT
public:
    explicit rvx_batterycharging_thread(QObject* parent = nullptr);
    ~rvx_batterycharging_thread() override;

public slots:
    // Emits batterycharging_report(level) when the level could be read; nothing else.
    void check_batterycharging();

signals:
    void batterycharging_report(int nIndex);
};

// Sets up a screen's battery worker: a new thread of lowest priority, the worker moved
// to it, the screen's signal gocheck_batterycharging() wired to the worker's request and
// the worker's report to the screen's slot batterycharging_checkover(int). The worker is
// deleted on its own thread when the thread finishes. Returns the running thread; the
// worker is stored in *worker when that is given.
QThread* start_battery_worker(QObject* screen, rvx_batterycharging_thread** worker = nullptr);

// Ends the battery thread (its worker goes with it), waits for it, deletes it and sets
// the pointer to null. Safe to call again.
void stop_battery_worker(QThread*& thread);
