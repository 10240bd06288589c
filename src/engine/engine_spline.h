#pragma once
// Interpolating cubic spline with natural end conditions, the in-place resampler that
// the transform, the measurement screen and the module's characterization reader use to
// put a curve onto a point count, and resample_curve, by which every sweep column (the
// stored calibration's terms; a standard's phase and level through resample_standard in
// engine_calibration.h) is taken onto a sweep.

class CCubicSplineInterpolation
{
public:
    // Copies the first count samples; invalid (owning nothing) when x or y is null or
    // count <= 2. The abscissae must increase strictly; a fit that meets a zero
    // interval or a tiny pivot makes the object invalid.
    CCubicSplineInterpolation(const double* x, const double* y, int count);
    virtual ~CCubicSplineInterpolation();
    CCubicSplineInterpolation(const CCubicSplineInterpolation&) = delete;
    CCubicSplineInterpolation& operator=(const CCubicSplineInterpolation&) = delete;

    bool is_valid() const { return valid; }
    // Solves the slopes; false when a pivot is too small.
    bool fit();
    // The spline's value at x (the first or last segment is extended outside the
    // samples). Requires a valid object; an invalid one yields NaN.
    double evaluate(double x) const;
    // count equally spaced abscissae from the first to the last sample and the
    // spline's values there; false, writing nothing, when invalid or count < 2.
    // The outputs may alias the caller's input arrays.
    bool resample(int count, double* x_out, double* y_out);

private:
    int interval_of(double x) const;
    double segment(int k, double x) const;
    void release();

    bool valid = false;
    int n = 0;  // number of intervals
    int m = 0;  // output intervals of the last resample
    double* x = nullptr;
    double* y = nullptr;
    double* x_out = nullptr;
    double* y_out = nullptr;
    double* h = nullptr;
    double* upper = nullptr;
    double* slope = nullptr;
    double* lower = nullptr;
    double* diagonal = nullptr;
};

// Resamples the first n samples of x and y in place onto count points equally spaced
// from x[0] to x[n-1]. Both arrays must hold max(n, count) entries. Returns false and
// leaves them unchanged when the spline cannot be built (n <= 2, bad abscissae).
bool spline_resample_to(int n, double* x, double* y, int count);

// The same onto the current sweep point count (the signal settings' points index).
void spline_resample(int n, double* x, double* y);

// What the values of a curve are. A phase in degrees is one turn of the circle written
// as 0...360: between two samples it goes the short way round (355 then 5 passes 0, not
// 180), as the reflection it belongs to does.
enum class curve_kind { value, phase_deg };

// The curve through the samples (x[j], y[j]), j < n, x increasing strictly, at `count`
// points evenly spaced from `from` to `to` (the end pieces extended beyond the samples)
// into out: a natural cubic spline through three samples or more, a straight line
// between the two around each point for two (or where no spline fits), the one value
// for one. A phase curve is unwrapped first (each sample moved by whole turns to within
// half a turn of the one before), interpolated, and each result moved back by the turns
// of the sample nearest to it, so that every sample keeps its own value and the values
// between keep the samples' form. Nothing is written for n < 1 or count < 1.
void resample_curve(const double* x, const double* y, int n, double from, double to, int count, double* out,
                    curve_kind kind = curve_kind::value);
