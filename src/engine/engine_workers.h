#pragma once
// Sweep workers: each runs one sweep per request on its own thread and reports by a
// queued completion signal; the screen reads the shared buffers only after it.
#include <QObject>

// One cable-and-antenna sweep: board read, simulated raw data, correction, per-mode
// processing into the trace pages.
class rvx_measure_thread : public QObject
{
    Q_OBJECT
public:
    explicit rvx_measure_thread(QObject* parent = nullptr);
    ~rvx_measure_thread() override;

    double scale_factor = 1.0;   // simulation factors of the last sweep
    double offset_factor = 1.0;
    int wait_ms = 300;           // a sweep lasts at least this long

    // The debug dump of the last sweep, taken in measurement mode `mode`
    // ("RawData/RawData_<mode>.csv").
    bool write_raw_measure_csv(int mode);

signals:
    void measure_done();

public slots:
    void do_measure();
};

// One calibration standard (g_sweep_slot 0 open, 1 short, 2 load); after the third
// the calibration is solved and made current; the screen that asked for it stores it.
class rvx_calibration_thread : public QObject
{
    Q_OBJECT
public:
    explicit rvx_calibration_thread(QObject* parent = nullptr);
    ~rvx_calibration_thread() override;

    double scale_factor = 1.0;
    double offset_factor = 1.0;

signals:
    void calibration_done();

public slots:
    void do_calibration();
    bool write_raw_data();
};

// One simulated 551-point spectrum trace into page 0 and 2 of mode 5.
class rvx_spectrum_thread : public QObject
{
    Q_OBJECT
public:
    explicit rvx_spectrum_thread(QObject* parent = nullptr);
    ~rvx_spectrum_thread() override;

signals:
    void measure_done();

public slots:
    void do_measure();
};

// Simulation factors for a sweep from two draws of the pseudo-random generator.
struct sim_factors
{
    double scale;
    double offset;
};
// Factors of a measurement sweep in mode 0..4 (any other mode gives {1, 1}).
sim_factors measure_factors(int mode, int first_draw, int second_draw);
sim_factors calibration_factors(int first_draw, int second_draw);
sim_factors spectrum_factors(int first_draw, int second_draw);

// One simulated acquisition of standard `slot` (0 open, 1 short, 2 load) into
// g_cal_raw: a board read, then the built-in reference sweep of the standard for the
// current point count, scaled by fresh factors (returned), and in debug mode its dump.
// Any other slot only reads the board and gives {1, 1}. Shared by the calibration
// workers (one standard per button, and the electronic calibration module's sequence).
sim_factors acquire_standard(int slot);
// The debug dump of standard `slot` ("RawData/RawData_Cal_Open.csv", "..._Short.csv",
// "..._50om.csv"); false for any other slot or when the file cannot be written.
bool write_standard_csv(int slot);
