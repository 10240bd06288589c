#pragma once
// Sweeps the benchmarks share.
#include <vector>

// A calibrated sweep of n points over 100 MHz .. 100 + (n - 1) MHz in distance-to-fault
// return loss, Hamming window, distances 0 .. end_m (1500 m reaches past the last bin).
void prepare_sweep(int n, double end_m = 1500.0);

// A smooth test input of n complex values.
void test_input(int n, std::vector<double>& re, std::vector<double>& im);
