/*
 * Talks to a calibration module over a serial port and turns the data it holds into the stored kit
 * file. The free functions pass the shared descriptor g_ecal_fd to whatever object g_module points
 * at: the built-in one, or one given to ecal_set_module. The port has to be open before an id,
 * state or block is asked for. ecal_read_characterization reads six blocks, checks them, resamples
 * them to 551 points, writes the file and then sets the sweep. It writes g_ecal_id into the file
 * as it finds it, so that must be set beforehand.
 */
#include "calibration/ecal_port.h"

#include "calibration/calibration_core.h"

#include "app/base/board.h"
#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/calfiles/calibration_data_rule.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/sweep_in_force.h"
#include "engine/dsp_board.h"
#include "engine/engine_calibration.h"
#include "engine/engine_spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

const QString k_ecal_no_id = QStringLiteral("------------");

namespace {
ecal_module g_builtin_module;
ecal_module* g_module = &g_builtin_module;

constexpr int k_ecal_points_index = 2; // the kit file is written at 551 points
constexpr int k_ecal_kit_points = 551;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters. The
// unsigned cast keeps a byte of 0x80 or more from being sign-extended over the higher ones.
uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24);
}

// The bits are copied, since reading them through a float pointer would break the aliasing rules.
// Bytes 00 00 80 3F give 0x3F800000, which is 1.0.
double le_float(const char* p)
{
    const uint32_t bits = le32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
} // namespace

ecal_module::~ecal_module() = default;

int ecal_module::open(const QByteArray& device)
{
    return serial_open(device.constData());
}

void ecal_module::configure(int fd)
{
    if (fd > 0)
        serial_set_speed(fd, 115200);
    serial_set_params(fd, 8, 1, 'N');
}

void ecal_module::close(int fd)
{
    serial_close(fd);
}

QString ecal_module::read_id(int)
{
    const QString simulated = hw_sim_ecal_module_id();
    return simulated.isEmpty() ? k_ecal_no_id : simulated;
}

void ecal_module::select_state(int, int) {}

// Reports success with a block of zeros. Its header then has a count of 0, which
// ecal_header_usable turns down, so a characterization read from the built-in module ends without
// writing a file.
bool ecal_module::read_block(int, int, int, char* block)
{
    std::memset(block, 0, k_ecal_block_bytes);
    return true;
}

void ecal_module::standards(const double* mhz, int n, std::complex<double>* open, std::complex<double>* shrt,
                            std::complex<double>* load)
{
    kit_model(mhz, n, k_default_kit_phase, k_default_kit_phase, open, shrt, load);
}

// Only the pointer is kept, so the module must outlive its use here; nullptr brings the built-in
// one back. Change modules with the port closed, as the descriptor is closed through the module in
// force at that time.
void ecal_set_module(ecal_module* module)
{
    g_module = module ? module : &g_builtin_module;
}

void ecal_open_port()
{
    // An open descriptor is closed before it is overwritten, or it would be lost and stay open.
    if (g_ecal_fd != -1)
        ecal_close_port();
    g_ecal_fd = g_module->open(g_ecal_port_name.toLatin1());
    g_module->configure(g_ecal_fd);
}

void ecal_close_port()
{
    g_module->close(g_ecal_fd);
    g_ecal_fd = -1;
}

QString ecal_read_id()
{
    return g_module->read_id(g_ecal_fd);
}

void ecal_select_state(int state)
{
    g_module->select_state(g_ecal_fd, state);
}

bool ecal_read_block(int standard, int part, char* block)
{
    return g_module->read_block(g_ecal_fd, standard, part, block);
}

// Takes the values from the module's standards() and reads no block, so the port is not used. The
// arrays are sized to n first because the module writes straight into them.
QByteArray ecal_kit_t_file_text(const QString& id, const QString& stamp, double start, double stop, int n)
{
    using calibration_core::cplx;
    const QVector<double> axis = calibration_core::sweep_axis(start, stop, n);
    QVector<cplx> t[3] = {QVector<cplx>(n), QVector<cplx>(n), QVector<cplx>(n)};
    g_module->standards(axis.constData(), n, t[0].data(), t[1].data(), t[2].data());
    return calibration_core::kit_t_file_text(id, stamp, start, stop, t[0], t[1], t[2]);
}

// The count is 16 bits, low byte first: 0x27 at offset 5 and 0x02 at offset 6 give 551. Start and
// stop are 4-byte floats at offsets 9 and 13.
ecal_block_header ecal_parse_header(const char* block)
{
    const auto* u = reinterpret_cast<const unsigned char*>(block);
    return {int(u[5]) | (int(u[6]) << 8), le_float(block + 9), le_float(block + 13)};
}

// k is not checked and must lie in 0 to k_ecal_block_samples - 1.
double ecal_block_sample(const char* block, int k)
{
    return le_float(block + k_ecal_header_bytes + 4 * k);
}

// The upper limit on count keeps later loops inside the sample arrays, which hold
// k_ecal_block_samples values each.
bool ecal_header_usable(const ecal_block_header& h)
{
    return h.count >= 3 && h.count <= k_ecal_block_samples && std::isfinite(h.start)
        && std::isfinite(h.stop) && h.stop > h.start;
}

// Every check comes before the file is written, so a false return leaves the stored kit file and
// the sweep in force as they were.
bool ecal_read_characterization()
{
    // parts[standard * 2 + part]: real and imaginary samples of open, short, load
    std::vector<std::vector<double>> parts(6, std::vector<double>(k_ecal_block_samples));
    std::vector<char> block(k_ecal_block_bytes);
    ecal_block_header header{0, 0.0, 0.0};
    for (int standard = 0; standard < 3; ++standard) {
        for (int part = 0; part < 2; ++part) {
            // Cleared for each read, so that bytes a read does not fill are zero and not left over
            // from the block before.
            std::fill(block.begin(), block.end(), 0);
            if (!ecal_read_block(standard, part, block.data()))
                return false;
            // All samples are decoded, whatever the count, because the header that counts is known
            // only once the load's real part has come. Those beyond the count are ignored later.
            for (int k = 0; k < k_ecal_block_samples; ++k)
                parts[standard * 2 + part][k] = ecal_block_sample(block.data(), k);
            if (part == 0) // the header of the last real part (the load's) counts
                header = ecal_parse_header(block.data());
        }
    }
    if (!ecal_header_usable(header))
        return false;
    // A block garbled on its way holds samples no standard reflects: the module's data is
    // taken only when every sample of its grid is a number.
    for (const std::vector<double>& samples : parts)
        if (!std::all_of(samples.begin(), samples.begin() + header.count, [](double v) { return std::isfinite(v); }))
            return false;

    const int n = header.count;
    // A module's standards need not be ideal (an open of 0.98), but none reflects more
    // than it receives: a sample beyond that was garbled, as a kit file holding it is.
    for (int standard = 0; standard < 3; ++standard)
        for (int k = 0; k < n; ++k)
            if (!kit_standard_possible(parts[standard * 2][k], parts[standard * 2 + 1][k]))
                return false;
    QVector<calibration_core::cplx> t[3];
    for (int standard = 0; standard < 3; ++standard) {
        std::vector<double> resampled[2];
        for (int part = 0; part < 2; ++part) {
            // The resampling works in place, so the buffers must hold the larger of the two grids:
            // for n = 201 they have 551 entries, of which the first 201 are filled here. For n
            // above 551 they keep n entries, and only the first 551 are used afterwards.
            std::vector<double> x(k_ecal_kit_points > n ? k_ecal_kit_points : n);
            std::vector<double> y(x.size());
            const QVector<double> grid = calibration_core::sweep_axis(header.start, header.stop, n);
            std::copy(grid.begin(), grid.end(), x.begin());
            std::copy(parts[standard * 2 + part].begin(), parts[standard * 2 + part].begin() + n, y.begin());
            if (!spline_resample_to(n, x.data(), y.data(), k_ecal_kit_points))
                return false;
            resampled[part] = y;
        }
        t[standard].resize(k_ecal_kit_points);
        for (int i = 0; i < k_ecal_kit_points; ++i)
            t[standard][i] = calibration_core::cplx(resampled[0][i], resampled[1][i]);
    }
    // Only the kit file is written here, so it takes the stamp from stored_kit_x_stamp and not a
    // new one, which no measured file would carry.
    const QByteArray text =
        calibration_core::kit_t_file_text(g_ecal_id, stored_kit_x_stamp(), header.start, header.stop, t[0],
                                          t[1], t[2]);
    if (!write_file_whole(g_data_dir + k_ecal_t_file, text))
        return false;
    // Done only once the file is stored, so the sweep never moves to a grid whose kit data failed
    // to be saved.
    set_sweep_in_force(header.start, header.stop, k_ecal_points_index);
    return true;
}
