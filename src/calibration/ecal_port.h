#pragma once
// The electronic calibration module on its serial device: opening and closing the
// port, the module's identity, switching it to one of its standards, its 4096-byte
// data blocks and its characterization data (the known reflection of its open, short
// and load over frequency). The module answers through an ecal_module; the built-in
// one answers as this desktop build does (the port never opens, the identity is twelve
// dashes unless the simulated board names one, hw_sim_ecal_module_id; blocks read as
// zeros; its standards are one fixed characterization, ecal_module::standards). A test
// or a board driver installs its own.
#include <QByteArray>
#include <QString>

#include <complex>

constexpr int k_ecal_block_bytes = 4096;
constexpr int k_ecal_block_samples = 1008;
constexpr int k_ecal_header_bytes = 64;
// Twelve dashes: no module (or no module's data).
extern const QString k_ecal_no_id;

class ecal_module
{
public:
    virtual ~ecal_module();
    // The board serial layer: a descriptor above 0 when the device opened.
    virtual int open(const QByteArray& device);
    virtual void configure(int fd);
    virtual void close(int fd);
    virtual QString read_id(int fd);
    virtual void select_state(int fd, int state);
    // One block of standard 0..2, part 0 real or 1 imaginary; false when not read.
    virtual bool read_block(int fd, int standard, int part, char* block);
    // The module's own characterization: the reflection of its open, short and load at
    // n frequencies (MHz). It is the electronic kit's model, the same for every Ecal
    // with this module, whatever manual kit was chosen before: the standards inside a
    // module do not change with the user's kit. The simulated module's blocks hold no
    // characterization, so it has one fixed one: the Default kit's model (open and short
    // lagging 12 degrees per GHz, reflecting fully; an ideal load).
    virtual void standards(const double* mhz, int n, std::complex<double>* open, std::complex<double>* shrt,
                           std::complex<double>* load);
};
// Installs `module` (not owned); null restores the built-in desktop answers.
void ecal_set_module(ecal_module* module);

// Closes a port still open, opens g_ecal_port_name into g_ecal_fd and sets it to
// 115200 baud, 8 data bits, 1 stop bit, no parity. A failed open is not reported.
void ecal_open_port();
// serial close of g_ecal_fd, then g_ecal_fd = -1.
void ecal_close_port();
QString ecal_read_id();
// Switches the module to its open (0), short (1) or load (2) standard.
void ecal_select_state(int state);
bool ecal_read_block(int standard, int part, char* block);
// The kit file "/ecal_dataT.csv" of the module installed, as every full-band kit write
// makes it: the header (identity `id`, the pair's `stamp`, n points from start to stop,
// MHz) and the module's standards (ecal_module::standards) at those n points.
QByteArray ecal_kit_t_file_text(const QString& id, const QString& stamp, double start, double stop, int n);

// Header of a characterization block: sample count (16 bits at offset 5), start and
// stop in MHz (32-bit floats at 9 and 13), little-endian.
struct ecal_block_header
{
    int count;
    double start;
    double stop;
};
ecal_block_header ecal_parse_header(const char* block);
// Sample k (0..1007) of a block: a little-endian float at 64 + 4k.
double ecal_block_sample(const char* block, int k);
// Whether a header describes a usable grid: 3..1008 samples (the spline needs three,
// a block holds 1008), finite start below stop.
bool ecal_header_usable(const ecal_block_header& h);

// Reads the module's six blocks (open, short, load; real then imaginary part each),
// resamples every part onto 551 points over the module's range and writes the kit file
// "/ecal_dataT.csv" whole; then sets the sweep to that range at 551 points (in memory).
// False, with nothing written or changed, when a block is not read, its header is not
// usable, a sample of the grid is not a finite number, a standard reflects more than a
// standard can (kit_standard_possible) or the file cannot be written.
bool ecal_read_characterization();
