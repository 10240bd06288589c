#pragma once
// Radix-2 FFT and the chirp-z transform that evaluates N frequency samples on the
// Nd-point time grid of the distance-to-fault display. Plain functions over split
// real/imaginary arrays; no globals, safe to call from any thread.

// Sizes of the chirp transform by size index s = 0..3.
struct chirp_size
{
    int n;   // input samples
    int nd;  // output bins
    int m;   // FFT length of the convolution, 2 * nd
};
constexpr int k_chirp_size_count = 4;
constexpr chirp_size k_chirp_sizes[k_chirp_size_count] = {
    {137, 512, 1024}, {275, 1024, 2048}, {551, 2048, 4096}, {1103, 4096, 8192}};

// Constant tables of one chirp size, interleaved {re, im} pairs in natural order.
struct chirp_tables
{
    const double* pre;     // P[k] = e^(-i*pi*k^2/Nd), k = 0..N-1
    const double* filter;  // H[k], the M-point DFT of the conjugate chirp, k = 0..M-1
    const double* post;    // Q[n] = e^(-i*pi*n^2/Nd), n = -(N-1)..Nd-1 (N+Nd-1 entries)
};
// Tables for size index s (0..3); built once on first use, thread-safe.
chirp_tables chirp_tables_of(int s);

// Reorders both arrays into bit-reversed index order (count a power of two).
void bit_reverse_permute(double* re, double* im, int count);
// In-place forward DFT X[k] = sum x[n] e^(-i*2*pi*n*k/count), unscaled.
// count must be a power of two >= 2 (other counts are left untouched).
void fft_radix2(double* re, double* im, int count);
// In-place inverse DFT with the factor 1/count.
void ifft_radix2(double* re, double* im, int count);

// X[m] = sum_{k<N} x[k] e^(-i*2*pi*k*m/Nd), m = 0..Nd-1, unscaled, for size index
// s = 0..3 (Bluestein: pre-chirp, convolution by two FFTs of length M, post-chirp).
// Returns false and writes nothing for any other s.
bool dtf_chirp_transform(const double* re_in, const double* im_in, int s,
                         double* re_out, double* im_out);

// The same values as one zero-padded radix-2 FFT of length nd (a power of two with
// n <= nd). A quarter of the chirp transform's work; used where nd is a power of two.
bool dft_zero_padded(const double* re_in, const double* im_in, int n, int nd,
                     double* re_out, double* im_out);
