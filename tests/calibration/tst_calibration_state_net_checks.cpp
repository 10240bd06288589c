/*
 * Compares the state the process holds with what its files on the disk say, and adds a sentence to
 * the run's `problems` for each rule that does not hold; a caller learns the result from that list
 * alone. Paths are relative, so the current directory decides which disk is looked at. Some rules
 * are judged by reading files and globals, while the start and import rules run the program's own
 * code on a temporary copy of the disk. Around such a trial `process_state` keeps the globals and
 * puts them back, and `state_print` taken before and after proves it. `files_checked` carries over
 * between calls, so an unchanged file is not examined again.
 */
#include "tst_calibration_state_net_checks.h"
#include "tst_calibration_state_net_steps.h"

#include "calibration_test_util.h"
#include "outside_targets.h"

#include "app/base/board.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/next_start.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "files/cal_data_file.h"
#include "files/data_file.h"
#include "files/measure_data_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace state_net {

namespace {

// The stored calibration as its file holds it: the sweep of its first three lines and
// its rows (9 raw values and 6 parts of the terms each).
struct stored_calibration {
    // True when the three sweep lines all parsed. The rows are not judged by it, and callers must
    // test it before they use `swept` or `rows`.
    bool there = false;
    sweep swept;
    QVector<QStringList> rows;
};

// A missing file, a link or an unreadable sweep line gives `there` false rather than an error, so
// the caller decides whether having no stored calibration breaks a rule.
stored_calibration read_stored_calibration()
{
    stored_calibration out;
    const QString path = g_data_dir + k_last_cal_file;
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return out;
    const QByteArray bytes = cal_test::file_bytes(path);
    // 15 is the 9 raw values and 6 term parts of a calibration row; the three sweep lines use
    // their first cell.
    const QVector<QStringList> table = parse_csv_table(bytes, k_cal_file_max_lines, 15);
    bool a = false, b = false, c = false;
    out.swept.start = csv_cell_number(table, 0, 0, &a);
    out.swept.stop = csv_cell_number(table, 1, 0, &b);
    out.swept.points_index = table.value(2).value(0).toInt(&c);
    out.there = a && b && c;
    // With the sweep lines cut off, row i belongs to point i. A table of three lines or fewer
    // leaves no rows.
    out.rows = table.mid(3);
    return out;
}

sweep sweep_in_force()
{
    return {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
}

// The first value in force that is not the stored one as written; empty when all are.
QString first_difference(const stored_calibration& stored, int n)
{
    // Too few rows is a difference in itself and keeps the loop below inside the list. Rows beyond
    // `n` are not looked at.
    if (stored.rows.size() < n)
        return QStringLiteral("the file holds %1 rows for %2 points").arg(stored.rows.size()).arg(n);
    for (int i = 0; i < n; ++i) {
        const QStringList& row = stored.rows[i];
        // The fields in the file's column order: raw values at s * 3 + c, then the real and
        // imaginary part of each term from 9 on. For example, s = 2, c = 1 is field 7, and term k
        // = 1 takes fields 11 and 12.
        double in_force[15];
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                in_force[s * 3 + c] = g_cal_raw[s][c][i];
        for (int k = 0; k < 3; ++k) {
            const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], size_t(i), 0);
            in_force[9 + 2 * k] = GSL_REAL(z);
            in_force[10 + 2 * k] = GSL_IMAG(z);
        }
        // The file holds rounded text, so the values are compared as they would be written; an
        // exact comparison would report differences that come from the rounding alone. A cell
        // missing from the row reads as 0.
        for (int f = 0; f < 15; ++f)
            if (!same_as_written(row.value(f).toDouble(), in_force[f]))
                return QStringLiteral("point %1, field %2: stored %3, in force %4")
                    .arg(i)
                    .arg(f)
                    .arg(row.value(f), csv_number(in_force[f]));
    }
    return QString();
}

// The returned kit means something only when `*read` comes back true, so the caller has to look at
// both.
calibration_kit kit_record_on_disk(bool* read)
{
    stored_start s;
    *read = read_stored_start(&s);
    return {s.cal_kit_type, s.cal_open_phase, s.cal_short_phase};
}

// --- the state of the process, kept across an import into a copy of the disk ----------

struct process_state {
    // The member initialisers take the copy, so constructing the object is the moment of keeping.
    // It has to be built before anything changes the globals, and restore() must be called by
    // hand, as no destructor does it.
    qint64 clock_offset = hw_clock_offset_ms();
    system_setting system = g_system_setting;
    user_info user = g_user_info;
    signal_setting signal = g_signal_setting;
    cable_setting cable = g_cable_setting;
    devtest_setting devtest = g_devtest_setting;
    calibration_kit stored_kit = g_stored_cal_kit;
    QString ecal_id = g_ecal_id;
    int measure_mode = g_measure_mode;
    int sweep_slot = g_sweep_slot;
    double dtf_time_step = g_dtf_time_step;
    std::unique_ptr<calibration_backup> calibration = std::make_unique<calibration_backup>();
    std::vector<QByteArray> arrays;
    std::vector<double> raw = keep_raw_sweeps();

    // Taking the array by reference keeps its full type, so `sizeof a` is the size of the whole
    // array and not of a pointer. It fits plain data only, since the bytes are copied as they
    // stand.
    template <typename T>
    static QByteArray bytes_of(const T& a)
    {
        return QByteArray(reinterpret_cast<const char*>(&a), int(sizeof a));
    }
    // Copies `sizeof a` bytes without checking the length of `b`, so `b` must come from bytes_of()
    // on the same global.
    template <typename T>
    static void put_back(T& a, const QByteArray& b)
    {
        std::memcpy(&a, b.constData(), sizeof a);
    }
    // "Cal.On" and the standards go back with the calibration backup.
    process_state()
    {
        // The position in this list is the only link between a global and its bytes. restore()
        // walks it in the same order, so a global added here needs its line at the same place
        // there.
        arrays = {bytes_of(g_dsp_raw),          bytes_of(g_trace_pages),
                  bytes_of(g_trace_measured),   bytes_of(g_trace_imported),   bytes_of(g_imported_sweep),
                  bytes_of(g_imported_x_axis),  bytes_of(g_x_axis),           bytes_of(g_phase_deg),
                  bytes_of(g_memory_x_axis),    bytes_of(g_memory_phase_deg), bytes_of(g_freq_axis),
                  bytes_of(g_gamma_buf),        bytes_of(g_gamma_copy)};
    }
    // The calibration backup goes back first and the single settings after it, so the values kept
    // here win wherever both set the same global.
    void restore()
    {
        calibration->restore();
        hw_set_clock_offset_ms(clock_offset);
        g_system_setting = system;
        g_user_info = user;
        g_signal_setting = signal;
        g_cable_setting = cable;
        g_devtest_setting = devtest;
        g_stored_cal_kit = stored_kit;
        g_ecal_id = ecal_id;
        g_measure_mode = measure_mode;
        g_sweep_slot = sweep_slot;
        g_dtf_time_step = dtf_time_step;
        // Index into `arrays`, moved on by each put_back below. One line left out or swapped would
        // copy the following arrays into the wrong globals, possibly past the end of a shorter
        // one.
        int i = 0;
        put_back_raw_sweeps(raw);
        put_back(g_dsp_raw, arrays[i++]);
        put_back(g_trace_pages, arrays[i++]);
        put_back(g_trace_measured, arrays[i++]);
        put_back(g_trace_imported, arrays[i++]);
        put_back(g_imported_sweep, arrays[i++]);
        put_back(g_imported_x_axis, arrays[i++]);
        put_back(g_x_axis, arrays[i++]);
        put_back(g_phase_deg, arrays[i++]);
        put_back(g_memory_x_axis, arrays[i++]);
        put_back(g_memory_phase_deg, arrays[i++]);
        put_back(g_freq_axis, arrays[i++]);
        put_back(g_gamma_buf, arrays[i++]);
        put_back(g_gamma_copy, arrays[i++]);
    }
};

// What a restore must bring back: the state, the raw sweeps, the terms and the traces.
QByteArray state_print()
{
    // Whole arrays are added byte for byte, so a change beyond the points of the current sweep
    // shows too.
    QByteArray out = calibration_print();
    out += process_state::bytes_of(g_cal_raw);
    out += process_state::bytes_of(g_trace_pages);
    return out;
}

// Copies the regular files of the data folders into `to` (links and the like are not
// the program's files, and the copy does without them).
bool copy_disk(const QString& to)
{
    // The copy keeps the same relative folders, so making `to` the current directory is enough to
    // point the program's paths at it. Files directly in each folder are taken, not those in
    // subfolders. QFile::copy refuses a target that exists, so `to` must not hold these files yet.
    QStringList folders;
    for (const char* d : k_data_directories)
        folders << QString::fromLatin1(d);
    folders << g_data_dir;
    for (const QString& folder : folders) {
        if (!QDir().mkpath(to + QLatin1Char('/') + folder))
            return false;
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& f : files)
            if (f.isFile() && !f.isSymLink() && !QFile::copy(f.filePath(), to + QLatin1Char('/') + f.filePath()))
                return false;
    }
    return true;
}

// A file counts as changed when its size or its modification time in milliseconds differs from the
// noted one; the content is not read.
QString file_key(const QFileInfo& f)
{
    return QStringLiteral("%1 %2").arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
}

// The regular files of a folder the program wrote that the checks have not yet found
// good as they stand now.
QStringList new_files(run& r, const QString& folder, const QString& pattern)
{
    // A path never noted gives an empty string, which no key equals, so a new file is listed. The
    // noted path must be spelled as the folder listing gives it, or the file is listed again.
    QStringList out;
    const QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : files)
        if (f.isFile() && !f.isSymLink() && r.files_checked.value(f.filePath()) != file_key(f))
            out << f.filePath();
    return out;
}

void mark_checked(run& r, const QString& path)
{
    // The key is taken now, not when the file was listed, so call this on the original file with
    // its disk as the current directory.
    r.files_checked[path] = file_key(QFileInfo(path));
}

} // namespace

// The rule is held in both directions. Cal.On needs a stored calibration with the sweep, the kit
// and the values in force; Cal.Off needs that no stored calibration fits both the kit and the
// sweep in force.
void check_calibration_rule(run& r)
{
    const stored_calibration stored = read_stored_calibration();
    const calibration_kit kit = calibration_kit_in_force();
    bool record_read = false;
    const calibration_kit on_disk = kit_record_on_disk(&record_read);
    // Three things must agree: the stored calibration's kit as the process remembers it, the kit
    // recorded in the settings on the disk, and the kit in force. An unreadable record counts as
    // no match.
    const bool of_kit = stored.there && stored_calibration_kit_in_force() && record_read
                        && same_calibration_kit(on_disk, kit);
    const bool of_sweep = stored.there && stored.swept == sweep_in_force();
    if (g_cal_on) {
        // Stands apart from the chain below, so it can be reported together with one of the
        // chain's problems. The chain itself stops at its first mismatch.
        if (!calibration_in_force())
            r.problems << QStringLiteral("Cal.On without a calibration of %1 points in force").arg(current_points());
        if (!stored.there)
            r.problems << QStringLiteral("Cal.On with no stored calibration");
        else if (!of_sweep)
            r.problems << QStringLiteral("Cal.On at %1, the stored calibration is of %2")
                              .arg(sweep_text(sweep_in_force()), sweep_text(stored.swept));
        else if (!of_kit)
            r.problems << QStringLiteral("Cal.On under kit %1 (%2/%3); the stored calibration's kit is %4 (%5/%6), "
                                         "recorded on the disk as %7 (%8/%9)")
                              .arg(kit.type)
                              .arg(csv_number(kit.open_phase), csv_number(kit.short_phase))
                              .arg(g_stored_cal_kit.type)
                              .arg(csv_number(g_stored_cal_kit.open_phase), csv_number(g_stored_cal_kit.short_phase))
                              .arg(on_disk.type)
                              .arg(csv_number(on_disk.open_phase), csv_number(on_disk.short_phase));
        else if (calibration_in_force()) {
            // The test for a calibration in force comes first because the comparison reads the raw
            // values and terms at all current points.
            const QString differs = first_difference(stored, current_points());
            if (!differs.isEmpty())
                r.problems << QStringLiteral("the calibration in force is not the stored one: ") + differs;
        }
    } else if (of_kit && of_sweep) {
        // Catches, for example, a return to the stored kit and sweep that leaves the calibration
        // switched off.
        r.problems << QStringLiteral("Cal.Off, yet a calibration of the kit and sweep in force (%1) is stored")
                          .arg(sweep_text(sweep_in_force()));
    }
}

// Asks next_start_finds() and the stored settings what a start would come up with, without making
// one; check_next_start() makes the start and compares the values as well.
void check_stored_is_in_force(run& r)
{
    const visible_state now = state_in_force();
    const next_start_state next = next_start_finds();
    stored_start stored;
    if (!next.known || !read_stored_start(&stored)) {
        r.problems << QStringLiteral("the settings files cannot be read");
        return;
    }
    // Begins as a copy of the state in force, so a field the stored files are not asked about
    // compares equal and cannot raise a false problem.
    visible_state told = now;
    told.kit_type = stored.kit_type;
    told.open_phase = stored.open_phase;
    told.short_phase = stored.short_phase;
    told.swept = {next.start, next.stop, next.points_index};
    told.cal_on = next.calibrated;
    if (!same_state(told, now))
        r.problems << QStringLiteral("in force: %1; the next start would find %2").arg(state_text(now), state_text(told));
}

namespace {
// The calibration in force over the points of its sweep: the raw standards and the terms.
std::vector<double> calibration_values()
{
    // The cap keeps the copies below within k_raw_points, however many points the sweep has.
    const int n = std::min(current_points(), int(k_raw_points));
    std::vector<double> out;
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c)
            out.insert(out.end(), g_cal_raw[s][c], g_cal_raw[s][c] + n);
    for (const gsl_matrix_complex* m : g_abc_terms) {
        const int len = term_length(m);
        // The length goes in front of the values so that terms of other lengths cannot pass as
        // equal. Lengths 3, 0, 3 and 0, 3, 3 give vectors of the same size, but the first length,
        // 3 against 0, tells them apart.
        out.push_back(len);
        for (int i = 0; i < len; ++i) {
            const gsl_complex z = gsl_matrix_complex_get(m, size_t(i), 0);
            out.push_back(GSL_REAL(z));
            out.push_back(GSL_IMAG(z));
        }
    }
    return out;
}

// Whether two calibrations are one as the stored file keeps them (six digits).
bool same_values(const std::vector<double>& a, const std::vector<double>& b)
{
    // Besides being a difference, unequal sizes would let the loop read past the end of `b`.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same_as_written(a[i], b[i]))
            return false;
    return true;
}
} // namespace

// Makes a real restart on a copy of the disk, notes what comes up, then returns the process to
// where it was, so the run goes on as if no start had happened.
void check_next_start(run& r)
{
    QTemporaryDir copy;
    const QString home = QDir::currentPath();
    if (!copy.isValid() || !copy_disk(copy.path())) {
        r.problems << QStringLiteral("the disk could not be copied for the start check");
        return;
    }
    // These must be taken before the restart, which overwrites the globals they are read from.
    const visible_state now = state_in_force();
    const std::vector<double> in_force = calibration_values();
    const QByteArray print_before = state_print();
    visible_state came;
    std::vector<double> came_values;
    {
        // The order matters: keep the globals, move to the copy, restart, read the results, move
        // back, restore. Results read after restore() would be the old state compared with itself,
        // and a restart before the move would work on the run's own disk.
        process_state kept;
        QDir::setCurrent(copy.path());
        restart_program();
        came = state_in_force();
        came_values = calibration_values();
        QDir::setCurrent(home);
        kept.restore();
    }
    // The mark "(net)" tells a failure of the test's own keeping and restoring from a rule the
    // program broke.
    if (state_print() != print_before)
        r.problems << QStringLiteral("(net) the state of the process was not put back after the start check");
    // The values are compared only under Cal.On and once the visible states agree. They are
    // compared as written, because the restarted program has them from the file's rounded text
    // while the running one may hold more digits.
    if (!same_state(came, now))
        r.problems << QStringLiteral("in force: %1; a start on the stored files comes up with %2")
                          .arg(state_text(now), state_text(came));
    else if (now.cal_on && !same_values(came_values, in_force))
        r.problems << QStringLiteral("a start on the stored files comes up with another calibration than the one in "
                                     "force");
}

// Examines the files that are new or changed since the last call: measurement files by reading
// them, the two kit files as a pair, and calibrations by importing them into a copy of the disk.
void check_written_files_import(run& r)
{
    // Measurement files: by the import's own rule, which reads and changes nothing.
    for (const QString& path : new_files(r, QStringLiteral("MeasureData"), QStringLiteral("*.csv"))) {
        QVector<QStringList> rows;
        data_file::import_status status = data_file::read_rows(path, 9, measure_data_file::max_lines(), &rows);
        // The mode comes from the type tag in the file's first row, second cell. It stays -1 when
        // no tag matches.
        int mode = -1;
        for (int m = 0; m < 5; ++m)
            if (data_file::text_at(rows, 0, 1) == measure_data_file::type_tag(m))
                mode = m;
        measure_data_file::contents file;
        // The contents are read only if the rows were, so the status reported is that of the first
        // stage that refused the file.
        if (status == data_file::imported)
            status = measure_data_file::read_contents(rows, mode, g_system_setting.unit_index, &file);
        if (status != data_file::imported)
            r.problems << QStringLiteral("%1, written by the program, is refused by its import (%2)").arg(path).arg(status);
        // Marked whether taken or refused, so one state of a file is reported once.
        mark_checked(r, path);
    }

    // Kit files: the pair of one write, of one grid (read only). A kill between the two
    // writes leaves two of different writes, which the stamps tell apart and no reader
    // takes: that is the one way to have them.
    const QFileInfo t(g_data_dir + k_ecal_t_file), x(g_data_dir + k_ecal_x_file);
    // Both files must be there to be judged. A lone one is passed over and left unmarked, so it is
    // looked at once its partner appears.
    const bool t_ours = t.isFile() && !t.isSymLink(), x_ours = x.isFile() && !x.isSymLink();
    if (t_ours && x_ours && (r.files_checked.value(t.filePath()) != file_key(t)
                             || r.files_checked.value(x.filePath()) != file_key(x))) {
        double lo = 0.0, hi = 0.0;
        const QByteArray t_stamp = cal_test::kit_stamp(t.filePath()), x_stamp = cal_test::kit_stamp(x.filePath());
        const bool one_write = t_stamp == x_stamp;
        // Equal stamps must give a readable pair, whatever the last step was. Different stamps are
        // a problem unless the last step was killed; then they are noted on that step, which needs
        // `r.steps` to hold one already.
        if (one_write ? !stored_kit_reach(&lo, &hi) : !r.last_step_killed)
            r.problems << QStringLiteral("the stored kit files are not one pair (stamps %1 and %2)")
                              .arg(QString::fromLatin1(t_stamp), QString::fromLatin1(x_stamp));
        else if (!one_write)
            r.steps.last() += QStringLiteral("; kit files left of two writes");
        mark_checked(r, t.filePath());
        mark_checked(r, x.filePath());
    }

    // Calibration files and the last calibration: imported into a copy of the disk, with
    // the state of the process kept and put back.
    const QStringList calibrations = new_files(r, QStringLiteral("CalibrationData"), QStringLiteral("*.csv"));
    // mid(1) drops the separator the constant begins with for joining to the folder, since the
    // listing matches bare file names.
    const QStringList last = new_files(r, g_data_dir, k_last_cal_file.mid(1));
    // Leaves before the disk is copied, so a step that wrote no calibration costs little here.
    if (calibrations.isEmpty() && last.isEmpty())
        return;
    QTemporaryDir copy;
    const QString home = QDir::currentPath();
    if (!copy.isValid() || !copy_disk(copy.path())) {
        r.problems << QStringLiteral("the disk could not be copied for the import check");
        return;
    }
    const QByteArray print_before = state_print();
    {
        // Imports change the globals and may store files. The first is undone by restore(), and
        // the second falls on the copy because the paths in `calibrations` are relative.
        process_state kept;
        QDir::setCurrent(copy.path());
        for (const QString& path : calibrations) {
            data_file::refusal why;
            // The callback agrees to whatever sweep the file's header names, so a sweep other than
            // the current one is no ground for refusal here.
            const data_file::import_status status
                = cal_data_file::import_file(path, [](const data_file::sweep_header&) { return true; }, &why);
            if (status != data_file::imported)
                r.problems << QStringLiteral("%1, written by the program, is refused by its import (%2, line %3)")
                                  .arg(path)
                                  .arg(status)
                                  .arg(why.line);
        }
        if (!last.isEmpty()) {
            // Starts as `missing`, so a reader that leaves it unset counts as a refusal.
            last_cal_outcome found = last_cal_outcome::missing;
            load_last_cal_file(&found);
            if (found == last_cal_outcome::damaged || found == last_cal_outcome::missing)
                r.problems << QStringLiteral("the stored calibration is refused by the start-up's reader");
        }
        QDir::setCurrent(home);
        kept.restore();
    }
    if (state_print() != print_before)
        r.problems << QStringLiteral("(net) the state of the process was not put back after the import check");
    // Done back in the home directory, so the keys are those of the original files. A copy has its
    // own modification time, and its key would make the original look changed at the next call.
    for (const QString& path : calibrations + last)
        mark_checked(r, path);
}

void check_frequencies(run& r)
{
    const int n = current_points();
    const sweep now = sweep_in_force();
    // The tolerances scale with the stop frequency: at a stop of 3000 MHz the first point may be
    // off by 0.000003 MHz and the last by 0.003 MHz. With fewer than two points there are no two
    // ends to compare.
    if (n > 1
        && (std::fabs(g_freq_axis[0] - now.start) > 1e-9 * now.stop
            || std::fabs(g_freq_axis[n - 1] - now.stop) > 1e-6 * now.stop))
        r.problems << QStringLiteral("the frequency axis runs %1..%2 MHz over %3 points at %4")
                          .arg(g_freq_axis[0])
                          .arg(g_freq_axis[n - 1])
                          .arg(n)
                          .arg(sweep_text(now));
    for (int m = 0; m < 5; ++m) {
        if (g_trace_imported[m]) {
            // An imported row is plotted over the current axis, so it must have been read at the
            // sweep in force now.
            const sweep taken{g_imported_sweep[m].start, g_imported_sweep[m].stop, g_imported_sweep[m].points_index};
            if (!(taken == now))
                r.problems << QStringLiteral("the imported row of mode %1 was read at %2, shown at %3")
                                  .arg(m)
                                  .arg(sweep_text(taken), sweep_text(now));
            if (!g_trace_measured[m])
                r.problems << QStringLiteral("the row of mode %1 is marked imported but not measured").arg(m);
        } else if (g_trace_measured[m] && r.measured_at.contains(m) && r.measured_sum.value(m) == row_sum(m)
                   && !(r.measured_at.value(m) == now)) {
            // Reached only if the row's sum is still the one noted with its sweep. Another sum
            // means the row has been filled anew since, and the noted sweep no longer speaks for
            // it.
            r.problems << QStringLiteral("the row of mode %1 was swept at %2, is shown at %3")
                              .arg(m)
                              .arg(sweep_text(r.measured_at.value(m)), sweep_text(now));
        }
    }
}

void check_outside(run& r)
{
    // The watch on outside targets is optional; a run without one skips this part.
    if (r.outside) {
        const QString changed = r.outside->changes();
        if (!changed.isEmpty())
            r.problems << QStringLiteral("outside the disk: ") + changed;
    }
    // Compares top-level names, not contents. `top_entries` must be taken with the same filters
    // and sorting, or equal folders would differ.
    const QStringList now
        = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (now != r.top_entries)
        r.problems << QStringLiteral("the working directory holds %1, it held %2")
                          .arg(now.join(QLatin1Char(' ')), r.top_entries.join(QLatin1Char(' ')));
    // Compared to the last byte, newline included, which works because set_up_disk() writes the
    // note without text translation.
    if (cal_test::file_bytes(QStringLiteral("user_note.txt")) != "kept as it is\n")
        r.problems << QStringLiteral("user_note.txt changed");
}

} // namespace state_net
