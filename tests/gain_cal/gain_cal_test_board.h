#pragma once
// Test doubles of the gain-calibration tests: a board that records every register write
// and serves capture blocks of a chosen level.
#include "gain_cal/gain_frontend.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_store.h"
#include "app/state/state_settings.h"
#include "engine/dsp_board.h"
#include "shell/shell_test_support.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QVector>
#include <QPair>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace gain_test {

// A board that records every register write and gain-table hand-over and serves
// capture blocks whose channel-A level it computes from the front end's state.
struct recording_board : dsp_link
{
    QVector<QPair<int, int>> writes;
    int reads = 0;
    int loads = 0;
    double loaded[6] = {};
    bool fail_reads = false;
    // Level (ADC counts, may be fractional) for the current registers.
    std::function<double(const recording_board&)> level = [](const recording_board&) { return 0.0; };
    int captures_this_arming = 0;
    // When set, serves the whole block (4098 bytes) in place of the level pattern.
    std::function<void(const recording_board&, unsigned char*)> serve;

    int reg(int code) const
    {
        for (int i = writes.size() - 1; i >= 0; --i)
            if (writes[i].first == code)
                return writes[i].second;
        return -1;
    }
    int write_reg(int code, int value) override
    {
        writes << qMakePair(code, value);
        if (code == k_reg_arm)
            captures_this_arming = 0;
        return 1;
    }
    bool read_block(int, char* buffer) override
    {
        ++reads;
        std::memset(buffer, 0, k_dsp_block_bytes);
        if (fail_reads)
            return false;
        if (serve) {
            serve(*this, reinterpret_cast<unsigned char*>(buffer));
            return true;
        }
        // Spread 12 x level over the 3 captures x 4 windows of one arming, so the
        // averaged level carries the fraction too.
        const int total = int(std::lround(level(*this) * 12.0));
        const int c = captures_this_arming++ % 3;
        for (int w = 0; w < 4; ++w) {
            const int slot = c * 4 + w;
            const int pp = total / 12 + (slot < total % 12 ? 1 : 0);
            for (int i = 0; i < 100; ++i) {
                const int v = 128 + ((i % 2) ? pp - pp / 2 : -(pp / 2));
                buffer[2 + 4 * (50 + 100 * w + i)] = char(static_cast<unsigned char>(v));
            }
        }
        for (int i = 0; i < k_capture_samples; ++i)
            if (i < 50 || i >= 450)
                buffer[2 + 4 * i] = char(128);
        return true;
    }
    void load_gain_table(const double* gains) override
    {
        ++loads;
        std::copy(gains, gains + 6, loaded);
    }
    QVector<QPair<int, int>> writes_from(int first) const { return writes.mid(first); }
};

// Default settings and an empty settings folder, as every test starts.
inline void reset_settings()
{
    load_default_system_para();
    QDir(settings_file_path(QString())).removeRecursively();
    shell_test::make_settings_dir();
}

} // namespace gain_test
