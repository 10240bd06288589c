#pragma once
// The direct distance transform of the 1103-point sweep without its table of
// 4096 x 1103 kernel values.
//
// The kernel of bin i and sweep point q is e^(j*2*pi*theta) where theta is the phase
// w = (dt*i)*(start + df*q) cycles quantised down to 0.01 degree. Since dt*df*nd = 1
// and 36000 / nd = 1125 / (nd / 32), moving q on by p = nd / 32 points turns the
// quantised phase by exactly 1125*i hundredths of a degree, a 32nd root of unity.
// So each bin is a sum over the p residues of q modulo p of the kernel at the
// residue times the residue's 32-point DFT: p table look-ups per bin instead of N.
// Where a phase lands (within rounding) on a 0.01-degree step, floating point may
// round either way at different q of one residue; those few entries are evaluated
// as the plain kernel does and kept as corrections, so the sums equal the plain
// kernel's to rounding.

#include <cstddef>
#include <cstdint>
#include <vector>

// Index k = 0..35999 of the quantised kernel phase of bin i and point q in the
// 0.01-degree sine and cosine tables, evaluated exactly as the plain kernel is.
int dtf_kernel_phase_index(double bin_time_us, double freq_mhz);

class dtf_quantised_kernel
{
public:
    // Builds the residue table for n points on nd bins (nd a power of two >= 32,
    // 0 < n). False, leaving the kernel empty, for other sizes.
    bool build(double start_mhz, double df_mhz, double dt_us, int n, int nd);
    // Frees every table.
    void release();
    bool empty() const { return n_ == 0; }
    int points() const { return n_; }
    int bins() const { return nd_; }
    // Bytes held by the tables.
    size_t bytes() const;
    // Entries where the residue form had to be corrected to match the plain kernel.
    size_t corrections() const { return fixes_.size(); }

    // h_j = sum_q Gamma_q * K(j, q) for bins j = first..last (0 <= first <= last < nd),
    // unscaled, into out_re[j - first] and out_im[j - first]. Works in buffers of the
    // kernel (freed with it): one transform at a time per kernel.
    void transform(const double* gamma_re, const double* gamma_im, int first, int last,
                   double* out_re, double* out_im);

private:
    struct fix
    {
        uint16_t q;
        uint16_t k_plain;    // index the plain kernel uses
        uint16_t k_residue;  // index the residue form implies
    };
    int n_ = 0;
    int nd_ = 0;
    int period_ = 0;               // residues: nd / 32
    std::vector<uint16_t> index_;  // nd rows of period indices
    std::vector<uint32_t> fix_first_;  // nd + 1 offsets into fixes_
    std::vector<fix> fixes_;
    std::vector<double> sums_re_, sums_im_;  // residue sums and their turned copies
};
