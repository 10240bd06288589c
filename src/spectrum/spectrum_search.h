#pragma once
// Peak search over integer samples: turning points (local maxima and minima) with or
// without a hysteresis, the end points, grouping into peak segments above a level and
// the refinement of each segment. Nothing on the screen calls them; they stay a small
// library with its own self-test. Printing goes to the given stream.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace spectrum_search {

struct turning_point {
    int32_t value = 0;
    int32_t index = 0;
    int32_t curvature = 0;  // d2 - d1: negative a maximum, positive a minimum, 0 neither
};
using turning_list = std::vector<turning_point>;

struct segment_result {
    int32_t index = 0;
    int32_t weight = 0;
    int32_t value = 0;
};

struct peak_segment {
    int first = 0;  // positions in the turning-point list
    int last = 0;
    segment_result result;
};
using segment_list = std::vector<peak_segment>;

struct segment_parameters {
    int32_t drop = 0;       // least depth of the minimum between two peaks
    int32_t value_gap = 0;  // least level difference of two peaks
    int32_t index_gap = 0;  // least index distance of two peaks
};

// (first index above level) * 65536 + length of the span up to the last one; 0 if none.
int32_t span_above_level(const int32_t* v, int start, int count, int32_t level);
int32_t range_mean(const int32_t* v, int start, int count);
int32_t range_squared_deviation(const int32_t* v, int start, int count);
void weighted_middle_value(const int32_t* v, int start, int count, segment_result* out);

void find_turning_points(const int32_t* v, int count, int32_t hysteresis, turning_list* out);
// Every change of direction, a plateau reported once at its first sample.
void find_turning_points_exact(const int32_t* v, int count, turning_list* out);
// Adds the first and last samples as end points (nothing for an empty list).
void filter_turning_points(const int32_t* v, int count, turning_list* list, int32_t margin);
void select_turning_points(const turning_list& list, int32_t level, const segment_parameters& p,
                           segment_list* out);
void split_peak_segments(const int32_t* v, const turning_list& list, segment_list* segments,
                         int32_t level, int32_t tolerance);

void print_turning_points(const turning_list& list, std::FILE* out);
void print_peak_segments(const turning_list& list, const segment_list& segments, std::FILE* out);

// The whole chain over a fixed table of 43 samples; returns 0.
int turning_points_selftest(std::FILE* out);

}  // namespace spectrum_search
