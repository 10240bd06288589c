#pragma once
// The electronic calibration module's sequence: a small progress dialog that checks the
// module, then has its worker measure the module's open, short and load standards one
// after the other without the user changing connectors, and stores the result as the
// stored full-band calibration (kit file and measured file, for the sweep in force).
// Run it with exec(), read `completed`, delete it.
#include "app/base/file_io.h"

#include <QDialog>
#include <QObject>
#include <memory>

class QPaintEvent;
class QTimer;
template <class Worker>
class rvx_worker_host;
namespace Ui {
class rvx_calibration_ecal_process;
}

// Worker of the sequence: one standard (g_sweep_slot 0..2) per request; after the third
// it computes X1..X3 and writes both files of the stored calibration as a pair.
class rvx_calibration_ecal_thread : public QObject
{
    Q_OBJECT
public:
    explicit rvx_calibration_ecal_thread(QObject* parent = nullptr);
    ~rvx_calibration_ecal_thread() override;

    double scale_factor = 1.0;  // simulation factors of the last standard
    double offset_factor = 1.0;
    int wait_ms = 500;          // the module settles this long on each standard
    bool files_written = false; // the third standard's files were stored
    // Why they were not, handed to the dialog with the completion signal.
    write_failure files_failure = write_failure::none;

signals:
    void calibration_ecal_done();

public slots:
    void do_ecal_calibration();
    bool write_raw_data();
};

// Writes the stored calibration for the sweep in force from the measured standards:
// the kit model of the calibration kit's phases (T1..T3) and the raw standards with
// X1..X3. False, leaving both files as they were, when they cannot be written.
write_result write_ecal_files_for_sweep();

class rvx_calibration_ecal_process : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_calibration_ecal_process(QWidget* parent = nullptr);
    ~rvx_calibration_ecal_process() override;

    // True once all three standards were measured and both files stored; false when the
    // module was refused or the files could not be written.
    bool completed = false;
    // True once the module was accepted and the calibration cleared for its standards.
    bool started = false;
    // Why the files could not be stored, when the standards were measured but they
    // could not; none otherwise.
    write_failure files_failure = write_failure::none;

    // Opens the module's port and compares its identity with the one the stored files
    // came from; a different module (neither identity twelve dashes) is taken only when
    // the user agrees, or agreed already (`agreed_id`). Returns whether the sequence goes
    // on (the identity is then taken).
    bool ecal_open_and_check_id();
    // The same question asked before the sequence is made, by the screen that runs it:
    // whether the kit data stored belong to another module is what the question of the
    // calibration Ecal replaces is asked with. False when the user keeps the data; true
    // otherwise, with `*agreed_id` the module's identity when the user agreed to it.
    static bool module_agreed_first(QObject* owner, QString* agreed_id);
    // A module identity the user agreed to overwrite the kit data for.
    QString agreed_id;

signals:
    void go_ecal_calibration();
    void need_ui_update();

public slots:
    void ui_update();
    void system_set_display_mode(QWidget* w);
    void tmr_update();
    void calibration_ecal_over();
    // Closing is refused while a standard is being measured.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void finish();

    Ui::rvx_calibration_ecal_process* ui;
    std::unique_ptr<rvx_worker_host<rvx_calibration_ecal_thread>> worker;
    QTimer* start_timer = nullptr;
    bool running = false;
};
