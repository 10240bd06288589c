#include "tst_calibration_state_net_steps.h"

#include "calibration_test_util.h"
#include "outside_targets.h"
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"

#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/next_start.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/writer/file_writer.h"
#include "calibration/ecal_port.h"
#include "engine/engine_calibration.h"
#include "calibration/rvx_calibration.h"
#include "files/data_file.h"
#include "files/measure_data_file.h"
#include "measure/rvx_measure.h"
#include "measure_setup/core/sweep_range.h"
#include "system/rvx_dlg_sysset.h"
#include "widgets/rvx_char_input.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace state_net {

bool operator==(const sweep& a, const sweep& b)
{
    return a.points_index == b.points_index && same_as_written(a.start, b.start) && same_as_written(a.stop, b.stop);
}

QString sweep_text(const sweep& s)
{
    return QStringLiteral("%1..%2 MHz, %3 points")
        .arg(csv_number(s.start), csv_number(s.stop),
             s.points_index >= 0 && s.points_index < 6 ? g_points_text[s.points_index] : QStringLiteral("?"));
}

visible_state state_in_force()
{
    visible_state s;
    s.kit_type = g_devtest_setting.cal_kit_type;
    s.open_phase = g_devtest_setting.cal_open_phase;
    s.short_phase = g_devtest_setting.cal_short_phase;
    s.swept = {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
    s.cal_on = g_cal_on != 0;
    return s;
}

QString state_text(const visible_state& s)
{
    static const char* const kits[] = {"Default", "User Define", "electronic"};
    const QString kit = s.kit_type >= 0 && s.kit_type < 3 ? QLatin1String(kits[s.kit_type])
                                                          : QStringLiteral("kit %1").arg(s.kit_type);
    return QStringLiteral("%1 (%2/%3), %4, %5")
        .arg(kit, csv_number(s.open_phase), csv_number(s.short_phase), sweep_text(s.swept),
             s.cal_on ? QStringLiteral("Cal.On") : QStringLiteral("Cal.Off"));
}

bool same_state(const visible_state& a, const visible_state& b)
{
    // The phases as the settings keep them, under every kit: the electronic kit's
    // calibration does without them, the user's settings still hold them.
    return a.kit_type == b.kit_type && same_as_written(a.open_phase, b.open_phase)
           && same_as_written(a.short_phase, b.short_phase) && a.swept == b.swept && a.cal_on == b.cal_on;
}

run::run(std::uint64_t seed) : seed(seed), rng(seed) {}
run::~run() = default;

int run::pick(int n)
{
    return int(std::uniform_int_distribution<int>(0, n - 1)(rng));
}

bool run::chance(int percent)
{
    return pick(100) < percent;
}

void run::note(const QString& what)
{
    current += QStringLiteral("; ") + what;
}

double row_sum(int mode)
{
    double sum = 0.0;
    for (int i = 0; i < k_trace_points; ++i)
        sum += g_trace_pages[0][mode][i] * (1 + i % 7);
    return sum;
}

namespace {

using cal_test::is;

QAbstractButton* key(QWidget* w, const char* name)
{
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no key %s on %s", name, w->metaObject()->className());
    return b;
}

// Plays the user in front of every dialog a step opens. A step's plan takes the dialogs
// it is about (true: handled); a question box gets Yes or No from the generator; a
// number pad or keyboard the next text of `typed` (none left: Cancel); any other dialog
// its way back.
struct driver {
    run& r;
    modal_answers answers;
    QStringList typed;
    std::function<bool(QDialog*)> plan;
    int yes_percent = 75;

    driver(run& r, QWidget* screen) : r(r), answers(screen)
    {
        answers.guard(30000);
        answers.act = [this](QDialog* d) { answer(d); };
    }
    ~driver()
    {
        if (answers.timed_out)
            r.problems << QStringLiteral("a dialog stayed in front and was closed (%1)").arg(r.current);
    }
    driver(const driver&) = delete;
    driver& operator=(const driver&) = delete;

    void answer(QDialog* d)
    {
        if (plan && plan(d))
            return;
        if (qobject_cast<rvx_message_box*>(d)) {
            const QString said = cal_test::text_of(*d, "lblMsg1");
            if (d->findChild<QPushButton*>(QStringLiteral("btnOkB"))->isVisible()) {
                r.note(QStringLiteral("box \"%1\"").arg(said));
                modal_answers::answer_box(d, true);
                return;
            }
            const bool yes = r.always_yes || r.chance(yes_percent);
            r.note(QStringLiteral("\"%1\" %2").arg(said, yes ? QStringLiteral("Yes") : QStringLiteral("No")));
            modal_answers::answer_box(d, yes);
            return;
        }
        if (auto* pad = qobject_cast<rvx_num_input*>(d)) {
            if (typed.isEmpty()) {
                key(pad, "btnCancel")->click();
                return;
            }
            pad->set_input_text(typed.takeFirst());
            key(pad, "btnEnter")->click();
            return;
        }
        if (qobject_cast<rvx_char_input*>(d)) {
            if (typed.isEmpty()) {
                d->reject();
                return;
            }
            d->findChild<QLineEdit*>(QStringLiteral("edtInput"))->setText(typed.takeFirst());
            key(d, "btnCharInputEnter")->click();
            return;
        }
        QTest::keyClick(d, Qt::Key_Escape);
    }
};

// The save / import dialog: a save under the typed name part `name`, or the import of
// `name` picked from the list (none: OK with nothing picked). A dialog that stays open
// after OK (nothing picked, a file it could not read, a question answered No) is left
// with its Back key.
std::function<bool(QDialog*)> save_import_plan(driver& d, const QString& name, bool save)
{
    return [&d, name, save](QDialog* dlg) {
        if (!is(dlg, "rvx_save_import"))
            return false;
        if (save) {
            d.typed << name;
            key(dlg, "edtSaveImportOth")->click();
        } else if (!name.isEmpty()) {
            auto* table = dlg->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
            if (!touch_file_row(table, name))
                d.r.note(QStringLiteral("%1 not listed").arg(name));
        }
        key(dlg, "btnSaveImportOK")->click();
        if (dlg->isVisible())
            key(dlg, "btnSaveImportBack")->click();
        return true;
    };
}

// The calibration screen as the main menu opens it, left with its Home key.
template <typename F>
void on_calibration_screen(run& r, F body)
{
    rvx_calibration s(nullptr);
    s.show();
    driver d(r, &s);
    body(s, d);
    key(&s, "btnCalibrationHome")->click();
}

// The measurement screen in `mode`, left with its Home key (which stores its settings).
template <typename F>
void on_measure_screen(run& r, int mode, F body)
{
    g_measure_mode = mode;
    rvx_measure m(nullptr);
    m.show();
    driver d(r, &m);
    body(m, d);
    m.on_btnMeasureHome_clicked();
}

QString number_text(double v)
{
    return QString::number(v, 'g', 7);
}

// A frequency for a sweep edge: mostly a plain one of the band, sometimes inside the
// stored full-band kit's reach, now and then one the entry holds back into its range.
double some_frequency(run& r)
{
    double lo = 0.0, hi = 0.0;
    if (r.chance(40) && stored_kit_reach(&lo, &hi))
        return std::round(lo + (hi - lo) * r.pick(1001) / 1000.0);
    switch (r.pick(10)) {
    case 0:
        return 0.5; // below the band
    case 1:
        return 7000.0; // above it
    default:
        return double(1 + r.pick(6000));
    }
}

// --- the steps -----------------------------------------------------------------------

// In Calibration Parameter: User Define, with the open and short phases typed when given.
void user_define_kit(driver& d, QDialog* dlg, const QStringList& phases)
{
    key(dlg, "rbCalKitUserDef")->click();
    if (phases.isEmpty())
        return;
    d.typed << phases[0];
    key(dlg, "edtCalibrationInitPhase_Open")->click();
    d.typed << phases[1];
    key(dlg, "edtCalibrationInitPhase_Short")->click();
}

// Ok on Calibration Parameter; Back when Ok left it open.
void parameter_ok(QDialog* dlg)
{
    key(dlg, "btnCalibrationSetOK")->click();
    if (dlg->isVisible())
        key(dlg, "btnCalibrationSetBack")->click();
}

// Calibration Parameter: Default, User Define (with phases typed) or the electronic kit.
void step_kit(run& r)
{
    const int kit = r.pick(3);
    static const char* const names[] = {"Default", "User Define", "electronic"};
    r.current = QStringLiteral("kit %1").arg(QLatin1String(names[kit]));
    QStringList phases;
    if (kit == 1 && r.chance(60)) {
        static const char* const typed[] = {"-20", "-35.5", "10", "90", "-180", "400"};
        phases << QLatin1String(typed[r.pick(6)]) << QLatin1String(typed[r.pick(6)]);
        r.note(QStringLiteral("phases %1, %2").arg(phases[0], phases[1]));
    }
    on_calibration_screen(r, [&](rvx_calibration& s, driver& d) {
        d.plan = [&](QDialog* dlg) {
            if (!is(dlg, "rvx_calibration_set"))
                return false;
            auto* group = dlg->findChild<QGroupBox*>(QStringLiteral("gpbSelCalKitType"));
            if (kit < 2 && !group->isChecked())
                QTest::keyClick(group, Qt::Key_Space); // the kit group over the electronic kit
            if (kit == 0) {
                key(dlg, "rbCalKitPNA")->click();
            } else if (kit == 1) {
                user_define_kit(d, dlg, phases);
            } else {
                key(dlg, "chkSelECalKit")->click();
            }
            parameter_ok(dlg);
            return true;
        };
        key(&s, "btnCalibrationSet")->click();
    });
}

// Calibration Parameter: start, stop and point count.
void step_sweep(run& r)
{
    double start = some_frequency(r);
    double stop = some_frequency(r);
    if (start > stop)
        std::swap(start, stop);
    const bool set_start = r.chance(80), set_stop = r.chance(80);
    const int points = r.chance(70) ? r.pick(4) : -1;
    r.current = QStringLiteral("sweep");
    if (set_start)
        r.note(QStringLiteral("start %1").arg(number_text(start)));
    if (set_stop)
        r.note(QStringLiteral("stop %1").arg(number_text(stop)));
    if (points >= 0)
        r.note(QStringLiteral("%1 points").arg(g_points_text[points]));
    on_calibration_screen(r, [&](rvx_calibration& s, driver& d) {
        d.plan = [&](QDialog* dlg) {
            if (!is(dlg, "rvx_calibration_set"))
                return false;
            if (set_start) {
                d.typed << number_text(start);
                key(dlg, "edtCalibrationFrequencyStart")->click();
            }
            if (set_stop) {
                d.typed << number_text(stop);
                key(dlg, "edtCalibrationFrequencyEnd")->click();
            }
            static const char* const radios[] = {"rbPoint137", "rbPoint275", "rbPoint551", "rbPoint1103"};
            if (points >= 0)
                key(dlg, radios[points])->click();
            key(dlg, "btnCalibrationSetOK")->click();
            if (dlg->isVisible())
                key(dlg, "btnCalibrationSetBack")->click();
            return true;
        };
        key(&s, "btnCalibrationSet")->click();
    });
}

// The standards on the calibration screen, in an order of the generator's (now and then
// one left out); with the electronic kit any standard key runs the full-band sequence.
void step_calibrate(run& r)
{
    QList<int> order{0, 1, 2};
    std::shuffle(order.begin(), order.end(), r.rng);
    if (r.chance(15))
        order.removeLast();
    r.current = QStringLiteral("calibrate");
    static const char* const keys[] = {"btnCalibrationOpen", "btnCalibrationShort", "btnCalibration50oms"};
    on_calibration_screen(r, [&](rvx_calibration& s, driver& d) {
        d.yes_percent = 90;
        for (int slot : order) {
            r.note(calibration_component_text(slot));
            key(&s, keys[slot])->click();
            if (g_devtest_setting.cal_kit_type == 2)
                break;
        }
    });
}

// File -> Save Data on the calibration screen, under one of a few names.
void step_save_calibration(run& r)
{
    const QString name = QStringLiteral("c%1").arg(r.pick(4));
    r.current = QStringLiteral("save calibration as %1").arg(name);
    on_calibration_screen(r, [&](rvx_calibration& s, driver& d) {
        d.plan = save_import_plan(d, name, true);
        key(&s, "btnCalibrationFileOp")->click();
        key(&s, "btnCalibrationFileSaveData")->click();
    });
}

QString pick_file(run& r, const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::System, QDir::Name);
    if (names.isEmpty() || r.chance(5))
        return QString();
    return names[r.pick(int(names.size()))];
}

// File -> Import Data on the calibration screen.
void step_import_calibration(run& r)
{
    const QString name = pick_file(r, QStringLiteral("CalibrationData"));
    r.current = QStringLiteral("import calibration %1").arg(name.isEmpty() ? QStringLiteral("(none picked)") : name);
    on_calibration_screen(r, [&](rvx_calibration& s, driver& d) {
        d.plan = save_import_plan(d, name, false);
        key(&s, "btnCalibrationFileOp")->click();
        key(&s, "btnCalibrationFileImportData")->click();
    });
}

// A sweep on the measurement screen in one of the modes, then File -> Save Data.
void step_measure_and_save(run& r)
{
    static const int modes[] = {0, 2, 3, 4};
    const int mode = modes[r.pick(4)];
    const QString name = QStringLiteral("m%1").arg(r.pick(4));
    r.current = QStringLiteral("measure in mode %1, save as %2").arg(mode).arg(name);
    on_measure_screen(r, mode, [&](rvx_measure& m, driver& d) {
        const double before = row_sum(mode);
        m.on_btnMeasureSingleRun_clicked();
        if (!QTest::qWaitFor([&m] { return m.idle; }, 60000))
            r.problems << QStringLiteral("the sweep did not end (%1)").arg(r.current);
        if (g_trace_measured[mode] && !g_trace_imported[mode] && row_sum(mode) != before) {
            r.measured_at[mode] = {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
            r.measured_sum[mode] = row_sum(mode);
            r.note(QStringLiteral("swept"));
        }
        d.plan = save_import_plan(d, name, true);
        m.on_btnMeasureFileSaveData_clicked();
    });
}

// The mode a measurement file is of, by its first line's tag (2 when none is).
int file_mode(const QString& path)
{
    QFile f(path);
    QByteArray first;
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && f.open(QIODevice::ReadOnly))
        first = f.readLine(256);
    const QStringList fields = split_csv_line(QString::fromUtf8(first).trimmed());
    for (int m = 0; m < 5; ++m)
        if (fields.contains(measure_data_file::type_tag(m)))
            return m;
    return 2;
}

// The measurement files written at a sweep beyond the reach of the stored full-band kit
// in force (none under another kit), which that kit cannot hold; the reach in *lo, *hi.
QStringList files_beyond_kit_reach(double* lo, double* hi)
{
    QStringList beyond;
    if (g_devtest_setting.cal_kit_type != 2 || !stored_kit_reach(lo, hi))
        return beyond;
    const QString folder = QStringLiteral("MeasureData");
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name)) {
        QVector<QStringList> rows;
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isSymLink()
            || data_file::read_rows(path, 9, measure_data_file::max_lines(), &rows) != data_file::imported)
            continue;
        const data_file::sweep_header sweep = data_file::read_sweep(rows);
        if (sweep.start < *lo || sweep.stop > *hi)
            beyond << name;
    }
    return beyond;
}

// A measurement file to import: under the stored full-band kit mostly one the kit cannot
// hold.
QString pick_measurement_file(run& r)
{
    double lo = 0.0, hi = 0.0;
    const QStringList beyond = files_beyond_kit_reach(&lo, &hi);
    if (!beyond.isEmpty() && r.chance(70)) {
        r.note(QStringLiteral("beyond the kit's %1..%2 MHz").arg(csv_number(lo), csv_number(hi)));
        return beyond[r.pick(int(beyond.size()))];
    }
    return pick_file(r, QStringLiteral("MeasureData"));
}

// File -> Import Data on the measurement screen, in the mode of the file picked.
void step_import_measurement(run& r)
{
    const QString name = pick_measurement_file(r);
    const int mode = name.isEmpty() ? 2 : file_mode(QStringLiteral("MeasureData/") + name);
    r.current = QStringLiteral("import measurement %1 in mode %2")
                    .arg(name.isEmpty() ? QStringLiteral("(none picked)") : name)
                    .arg(mode)
                + r.current;
    on_measure_screen(r, mode, [&](rvx_measure& m, driver& d) {
        d.plan = save_import_plan(d, name, false);
        m.on_btnMeasureFileImportData_clicked();
    });
}

// Ecal on the calibration screen.
void step_ecal(run& r)
{
    r.current = QStringLiteral("Ecal");
    on_calibration_screen(r, [&](rvx_calibration& s, driver&) { key(&s, "btnCalibrationEcal")->click(); });
}

// The terms A, B, C in force, one vector after the other.
std::vector<cplx> terms_in_force()
{
    std::vector<cplx> out;
    for (const gsl_matrix_complex* m : g_abc_terms)
        for (int i = 0; i < term_length(m); ++i) {
            const gsl_complex z = gsl_matrix_complex_get(m, size_t(i), 0);
            out.emplace_back(GSL_REAL(z), GSL_IMAG(z));
        }
    return out;
}

// What the stored kit files give for the sweep in force under the phases in force, the
// state put back; empty when they give nothing.
std::vector<cplx> terms_the_kit_files_give()
{
    calibration_backup kept;
    const std::vector<cplx> terms = load_ecal_data() ? terms_in_force() : std::vector<cplx>();
    kept.restore();
    return terms;
}

// Calibration Parameter: the manual kit's phases changed (User Define with phases typed,
// or Default) and the electronic kit ticked again, in one visit or in two. When that
// leaves the electronic kit's calibration re-derived at the sweep before from kit files
// as they were, its terms are the ones those files gave before: the manual phases are no
// part of the electronic kit.
void step_phases_under_electronic_kit(run& r)
{
    const bool two_visits = r.chance(50);
    const bool user = r.chance(70);
    QStringList phases;
    if (user) {
        static const char* const typed[] = {"30", "-10", "-35.5", "90", "-180", "0"};
        phases << QLatin1String(typed[r.pick(6)]) << QLatin1String(typed[r.pick(6)]);
    }
    r.current = QStringLiteral("phases under the electronic kit: %1, electronic kit %2")
                    .arg(user ? QStringLiteral("User Define %1, %2").arg(phases[0], phases[1])
                              : QStringLiteral("Default"),
                         two_visits ? QStringLiteral("on a second visit") : QStringLiteral("in the same visit"));
    const visible_state before = state_in_force();
    const QByteArray files_before = cal_test::file_bytes(g_data_dir + k_ecal_t_file)
                                    + cal_test::file_bytes(g_data_dir + k_ecal_x_file);
    const std::vector<cplx> expected = terms_the_kit_files_give();
    on_calibration_screen(r, [&](rvx_calibration& s, driver& d) {
        int visit = 0;
        d.plan = [&](QDialog* dlg) {
            if (!is(dlg, "rvx_calibration_set"))
                return false;
            ++visit;
            if (!two_visits || visit == 1) {
                auto* group = dlg->findChild<QGroupBox*>(QStringLiteral("gpbSelCalKitType"));
                if (!group->isChecked())
                    QTest::keyClick(group, Qt::Key_Space);
                if (user)
                    user_define_kit(d, dlg, phases);
                else
                    key(dlg, "rbCalKitPNA")->click();
            }
            if (!two_visits || visit == 2)
                key(dlg, "chkSelECalKit")->click();
            parameter_ok(dlg);
            return true;
        };
        key(&s, "btnCalibrationSet")->click();
        if (two_visits)
            key(&s, "btnCalibrationSet")->click();
    });
    const visible_state after = state_in_force();
    const QByteArray files_after = cal_test::file_bytes(g_data_dir + k_ecal_t_file)
                                   + cal_test::file_bytes(g_data_dir + k_ecal_x_file);
    // Re-derived by the step: the electronic kit ticked from another (on the second visit
    // always), or its phases changed.
    const bool rederived = two_visits || before.kit_type != 2 || !same_as_written(before.open_phase, after.open_phase)
                           || !same_as_written(before.short_phase, after.short_phase);
    if (after.kit_type != 2 || !after.cal_on || !rederived || !(after.swept == before.swept)
        || files_after != files_before || expected.empty())
        return;
    r.note(QStringLiteral("terms re-derived compared"));
    if (terms_in_force() != expected)
        r.problems << QStringLiteral("the electronic kit's terms re-derived from the same files at %1 under phases "
                                     "%2/%3 are not the ones they gave under %4/%5")
                          .arg(sweep_text(after.swept), csv_number(after.open_phase), csv_number(after.short_phase),
                               csv_number(before.open_phase), csv_number(before.short_phase));
}

// SETTINGS -> Load Default, then Return.
void step_load_default(run& r)
{
    r.current = QStringLiteral("Load Default");
    rvx_dlg_sysset dlg(nullptr);
    dlg.show();
    driver d(r, &dlg);
    d.yes_percent = 60;
    key(&dlg, "btnLoadDefault")->click();
    // The defaults bring the language of the defaults: the net reads English.
    g_system_setting.language_index = 1;
    apply_language(1);
    key(&dlg, "btnHome")->click();
}

using action = void (*)(run&);
struct named_action {
    action act;
    int weight;
};
// The steps of the user, with how often each comes.
const named_action k_user_steps[] = {{step_kit, 12},          {step_sweep, 16},          {step_calibrate, 16},
                                     {step_save_calibration, 8}, {step_import_calibration, 8},
                                     {step_measure_and_save, 8}, {step_import_measurement, 8},
                                     {step_ecal, 8},          {step_load_default, 4},
                                     {step_phases_under_electronic_kit, 6}};
// Those that store something: the ones a disk failure is tried on.
const named_action k_store_steps[] = {{step_kit, 1},           {step_sweep, 1},   {step_calibrate, 1},
                                      {step_import_calibration, 1}, {step_ecal, 1}, {step_load_default, 1},
                                      {step_import_measurement, 1}, {step_save_calibration, 1},
                                      {step_phases_under_electronic_kit, 1}};

template <size_t N>
action pick_action(run& r, const named_action (&table)[N])
{
    int total = 0;
    for (const auto& a : table)
        total += a.weight;
    int at = r.pick(total);
    for (const auto& a : table) {
        if (at < a.weight)
            return a.act;
        at -= a.weight;
    }
    return table[0].act;
}

// What the next start reads of the kit: the kit type and phases of the test settings.
visible_state next_start_read(bool* known)
{
    visible_state s;
    stored_start stored;
    const next_start_state next = next_start_finds();
    *known = read_stored_start(&stored) && next.known;
    s.kit_type = stored.kit_type;
    s.open_phase = stored.open_phase;
    s.short_phase = stored.short_phase;
    s.swept = {next.start, next.stop, next.points_index};
    s.cal_on = next.calibrated;
    return s;
}

// A restart: the state before, what the stored files said the start would find, and
// what it found.
void restart_and_compare(run& r, bool expect_unchanged)
{
    const visible_state before = state_in_force();
    bool known = false;
    const visible_state told = next_start_read(&known);
    restart_program();
    r.measured_at.clear();
    r.measured_sum.clear();
    const visible_state after = state_in_force();
    if (!known)
        r.problems << QStringLiteral("before the restart the settings files could not be read");
    else if (!same_state(after, told))
        r.problems << QStringLiteral("the restart came up with %1; the stored files said %2")
                          .arg(state_text(after), state_text(told));
    if (expect_unchanged && !same_state(after, before))
        r.problems << QStringLiteral("the restart came up with %1; in force before it: %2")
                          .arg(state_text(after), state_text(before));
}

void step_restart(run& r)
{
    r.current = QStringLiteral("restart");
    restart_and_compare(r, true);
}

// A store stopped between two writes: every write from the n-th on fails, as after a
// kill, and the program starts again.
void step_kill(run& r)
{
    const action act = pick_action(r, k_store_steps);
    const int n = 1 + r.pick(4);
    {
        const write_fault_for_test killed(ENOSPC, n, 0);
        act(r);
    }
    r.current = QStringLiteral("killed from write %1 of [%2], restart").arg(n).arg(r.current);
    restart_and_compare(r, false);
}

// The temporary files of stores cut short below the working directory (the program's
// folders and the working directory itself).
QStringList unfinished_stores_left()
{
    QStringList out;
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (is_unfinished_store_name(QFile::encodeName(it.fileName())))
            out << path;
    }
    return out;
}

// A store really stopped at its rename, as a kill or a power cut there leaves it: the
// n-th write is on the disk under its temporary name, nothing after it is written, and
// the program starts again. The next start removes what the store left (and nothing of
// the user's, a hidden file that merely looks like it), and comes up with one whole
// state: where the step left the record of a calibration change it was in, the one
// before the step; else as the stored files say (the step's own stores all done, or a
// store of one file).
void step_kill_at_rename(run& r)
{
    const action act = pick_action(r, k_store_steps);
    // Any of its writes, the first ones more often: every store step writes one.
    const int n = 1 + std::min(r.pick(12), r.pick(12));
    bool known_before = false;
    const visible_state before = next_start_read(&known_before);
    const QString users_own = g_data_dir + QStringLiteral("/.LastCal.csv.Ab3dE9");
    QFile own(users_own);
    if (!own.open(QIODevice::WriteOnly) || own.write("the user's own\n") <= 0)
        r.problems << QStringLiteral("(net) the user's hidden file could not be written");
    own.close();
    int seen = 0;
    {
        const write_fault_for_test killed(ENOSPC, n, 0, QString(), true);
        act(r);
        seen = killed.writes_seen();
    }
    const int left = int(unfinished_stores_left().size());
    // A record marked complete undoes nothing: the start keeps the files the change stored.
    QFile record_file(settings_file_path(k_calibration_change_record));
    change_record record;
    const bool record_left = record_file.open(QIODevice::ReadOnly)
                             && !(parse_change_record(record_file.readAll(), &record) && record.complete);
    record_file.close();
    r.current = QStringLiteral("killed at the rename of write %1 of %2 of [%3] (%4 left%5), restart")
                    .arg(n)
                    .arg(seen)
                    .arg(r.current)
                    .arg(left)
                    .arg(record_left ? QStringLiteral(", a change's record") : QString());
    if (record_left) {
        restart_program();
        r.measured_at.clear();
        r.measured_sum.clear();
        const visible_state after = state_in_force();
        const cut_change_undo cut = calibration_change_cut_at_start();
        if (!cut.found || !cut.undone)
            r.problems << QStringLiteral("the start did not undo the calibration change cut short");
        else if (!known_before)
            r.problems << QStringLiteral("before the step the settings files could not be read");
        else if (!same_state(after, before))
            r.problems << QStringLiteral("the start after a change cut short came up with %1; before it: %2")
                              .arg(state_text(after), state_text(before));
    } else {
        restart_and_compare(r, false);
    }
    const QStringList still = unfinished_stores_left();
    if (!still.isEmpty())
        r.problems << QStringLiteral("the start left what stores cut short left: ") + still.join(QLatin1String(", "));
    if (!QFileInfo(users_own).isFile())
        r.problems << QStringLiteral("the start removed the user's hidden file ") + users_own;
    QFile::remove(users_own);
}

// What a version that did not undo a cut change left when it was stopped between the two
// kit files: the kit (T) file of another write than the measured (X) one. The next start
// takes no calibration from them and, under the electronic kit, says that the Ecal is to
// be run again.
void step_split_kit_pair(run& r)
{
    r.current = QStringLiteral("kit files left of two writes by an earlier version, restart");
    const QString t = g_data_dir + k_ecal_t_file;
    const QByteArray stamp = cal_test::kit_stamp(t);
    QByteArray bytes = cal_test::file_bytes(t);
    const int at = bytes.indexOf(',');
    if (!QFileInfo(t).isFile() || QFileInfo(t).isSymLink() || stamp.size() != 16 || at < 0) {
        r.note(QStringLiteral("no pair stored"));
        return;
    }
    bytes.replace(at + 1, stamp.size(), QByteArray(stamp).replace(0, 1, stamp.startsWith('0') ? "1" : "0"));
    QFile f(t);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        r.problems << QStringLiteral("(net) the kit file could not be written");
    f.close();
    restart_and_compare(r, false);
    if (g_devtest_setting.cal_kit_type == 2
        && !start_sweep_lines_told().join(QLatin1Char(' ')).contains(QStringLiteral("run the Ecal again")))
        r.problems << QStringLiteral("the start under the electronic kit said nothing of its files of two writes (%1)")
                          .arg(start_sweep_lines_told().join(QStringLiteral(" | ")));
}

// The bytes of the stored calibration and the kit files, and what the settings files
// give the next start.
QStringList stored_files_now()
{
    QStringList out;
    for (const QString& name : {k_last_cal_file, k_ecal_t_file, k_ecal_x_file})
        out << name + QLatin1Char(' ') + QString::fromLatin1(cal_test::file_bytes(g_data_dir + name).toBase64());
    stored_start s;
    const bool read = read_stored_start(&s);
    out << QStringLiteral("settings %1 %2 %3 %4 kit %5 %6 %7 of the calibration %8 %9 %10")
               .arg(read)
               .arg(csv_number(s.start), csv_number(s.stop))
               .arg(s.points_index)
               .arg(s.kit_type)
               .arg(csv_number(s.open_phase), csv_number(s.short_phase))
               .arg(s.cal_kit_type)
               .arg(csv_number(s.cal_open_phase), csv_number(s.cal_short_phase));
    return out;
}

} // namespace

visible_state next_start_state_read(bool* known)
{
    return next_start_read(known);
}

QByteArray calibration_print()
{
    QByteArray out = state_text(state_in_force()).toUtf8();
    out += QByteArray(reinterpret_cast<const char*>(g_cal_raw), 3 * sizeof g_cal_raw[0]);
    out += QByteArray(reinterpret_cast<const char*>(g_cal_std_done), sizeof g_cal_std_done);
    for (const gsl_matrix_complex* m : g_abc_terms) {
        const int n = term_length(m);
        out += QByteArray::number(n);
        if (n > 0)
            out += QByteArray(reinterpret_cast<const char*>(m->data), int(sizeof(double) * 2 * n));
    }
    return out;
}

QString sequence_name(sequence s)
{
    switch (s) {
    case sequence::calibrate: return QStringLiteral("calibrate");
    case sequence::open_standard: return QStringLiteral("the open standard again");
    case sequence::import: return QStringLiteral("import the calibration");
    case sequence::kit_default: return QStringLiteral("kit Default");
    case sequence::kit_user: return QStringLiteral("kit User Define");
    case sequence::kit_electronic: return QStringLiteral("kit electronic");
    case sequence::ecal: return QStringLiteral("Ecal");
    case sequence::load_default: return QStringLiteral("Load Default");
    case sequence::save: return QStringLiteral("save the calibration");
    }
    return QString();
}

void run_sequence(run& r, sequence s)
{
    r.always_yes = true;
    r.current = sequence_name(s);
    switch (s) {
    case sequence::calibrate:
        on_calibration_screen(r, [&](rvx_calibration& screen, driver&) {
            for (const char* k : {"btnCalibrationOpen", "btnCalibrationShort", "btnCalibration50oms"}) {
                key(&screen, k)->click();
                if (g_devtest_setting.cal_kit_type == 2)
                    break; // one key runs the whole full-band sequence
            }
        });
        break;
    case sequence::open_standard:
        on_calibration_screen(r, [&](rvx_calibration& screen, driver&) { key(&screen, "btnCalibrationOpen")->click(); });
        break;
    case sequence::import: {
        const QStringList names
            = QDir(QStringLiteral("CalibrationData")).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        const QString name = names.value(0);
        if (name.isEmpty())
            r.problems << QStringLiteral("(net) no calibration file to import");
        on_calibration_screen(r, [&](rvx_calibration& screen, driver& d) {
            d.plan = save_import_plan(d, name, false);
            key(&screen, "btnCalibrationFileOp")->click();
            key(&screen, "btnCalibrationFileImportData")->click();
        });
        break;
    }
    case sequence::kit_default:
    case sequence::kit_user:
    case sequence::kit_electronic:
        on_calibration_screen(r, [&](rvx_calibration& screen, driver& d) {
            d.plan = [&](QDialog* dlg) {
                if (!is(dlg, "rvx_calibration_set"))
                    return false;
                auto* group = dlg->findChild<QGroupBox*>(QStringLiteral("gpbSelCalKitType"));
                if (s != sequence::kit_electronic && !group->isChecked())
                    QTest::keyClick(group, Qt::Key_Space);
                if (s == sequence::kit_default)
                    key(dlg, "rbCalKitPNA")->click();
                else if (s == sequence::kit_user)
                    user_define_kit(d, dlg, {QStringLiteral("-35.5"), QStringLiteral("10")});
                else
                    key(dlg, "chkSelECalKit")->click();
                parameter_ok(dlg);
                return true;
            };
            key(&screen, "btnCalibrationSet")->click();
        });
        break;
    case sequence::ecal:
        step_ecal(r);
        break;
    case sequence::load_default:
        step_load_default(r);
        break;
    case sequence::save:
        on_calibration_screen(r, [&](rvx_calibration& screen, driver& d) {
            d.plan = save_import_plan(d, QStringLiteral("c0"), true);
            key(&screen, "btnCalibrationFileOp")->click();
            key(&screen, "btnCalibrationFileSaveData")->click();
        });
        break;
    }
    r.always_yes = false;
}

namespace {

// Everything of the calibration in force, to tell whether a step changed it.
QByteArray calibration_in_force_print()
{
    QByteArray out(reinterpret_cast<const char*>(g_cal_raw), 3 * sizeof g_cal_raw[0]);
    out += state_text(state_in_force()).toUtf8();
    out += QByteArray(reinterpret_cast<const char*>(g_cal_std_done), sizeof g_cal_std_done);
    return out;
}

// One write of a store fails for a full disk: the store is refused whole, and a store
// that changed nothing in force left the stored files as they were. Or one write of the
// record of a calibration change fails (the record itself, its complete mark, its
// removal): the change goes on, and the rules hold after it as after any other.
void step_full_disk(run& r)
{
    const action act = pick_action(r, k_store_steps);
    const int n = 1 + r.pick(4);
    if (r.chance(30)) {
        {
            const write_fault_for_test record_refused(ENOSPC, n, n, k_calibration_change_record.mid(1), false, true);
            act(r);
        }
        r.current = QStringLiteral("disk full at write %1 of the change record of [%2]").arg(n).arg(r.current);
        return;
    }
    const QStringList files_before = stored_files_now();
    const QByteArray before = calibration_in_force_print();
    {
        const write_fault_for_test full(ENOSPC, n, n);
        act(r);
    }
    r.current = QStringLiteral("disk full at write %1 of [%2]").arg(n).arg(r.current);
    if (calibration_in_force_print() != before)
        return; // the store went through (the failing write was not one of its own)
    const QStringList files_after = stored_files_now();
    for (int i = 0; i < files_before.size(); ++i)
        if (files_after.value(i) != files_before[i])
            r.problems << QStringLiteral("nothing changed in force, yet a stored file did: %1 was %2")
                              .arg(files_after.value(i).left(160), files_before[i].left(160));
}

} // namespace

namespace {
QStringList g_start_sweep_lines;
} // namespace

QStringList start_sweep_lines_told()
{
    return g_start_sweep_lines;
}

void restart_program()
{
    // What a new process holds before main() runs.
    forget_change_records_as_a_new_process();
    put_cal_on(0);
    put_cal_standards(0, 0, 0);
    zero_raw_sweeps();
    std::memset(g_dsp_raw, 0, sizeof g_dsp_raw);
    clear_trace_pages();
    g_signal_setting = signal_setting{};
    g_devtest_setting = devtest_setting{};
    g_stored_cal_kit = {k_cal_kit_unrecorded, 0.0, 0.0};
    g_ecal_id = k_ecal_no_id;
    g_measure_mode = 0;
    g_sweep_slot = slot_measure;
    g_cal_from_measure = 0;
    g_debug_mode = 0;
    // main()'s steps that read the disk.
    create_data_directories();
    remove_unfinished_stores_at_start();
    compute_startup_calibration();
    load_all_setting();
    g_system_setting.language_index = 1; // the net reads English
    apply_language(1);
    measure_setup::hold_stored_sweep_to_kit();
    g_start_sweep_lines = measure_setup::take_start_sweep_lines();
    apply_debug_mode();
}

void split_kit_pair_and_restart(run& r)
{
    step_split_kit_pair(r);
}

void ecal_then_phases_under_electronic_kit(run& r)
{
    step_ecal(r);
    r.steps << r.current;
    step_phases_under_electronic_kit(r);
    r.steps << r.current;
}

void first_start(run& r)
{
    QDir().mkpath(g_data_dir);
    QDir().mkpath(QStringLiteral("MeasureData"));
    // Where the program stores its kit and calibration (and, in the measurement folder,
    // a name the import lists) stand links to what lies outside its disk: a store
    // replaces the link, and nothing it leads to may change.
    r.outside = std::make_unique<outside_targets>();
    if (!r.outside->ready()
        || !r.outside->put(outside_targets::file, g_data_dir + k_last_cal_file)
        || !r.outside->put(outside_targets::nothing, g_data_dir + k_ecal_t_file)
        || !r.outside->put(outside_targets::folder, g_data_dir + k_ecal_x_file)
        || !r.outside->put(outside_targets::device, settings_file_path(k_devtest_setting_file))
        || !r.outside->put(outside_targets::file, QStringLiteral("MeasureData/outside.csv")))
        r.problems << QStringLiteral("the links to outside targets could not be put in place");
    // Something of the user's beside the instrument's folders.
    QFile note(QStringLiteral("user_note.txt"));
    if (!note.open(QIODevice::WriteOnly) || note.write("kept as it is\n") <= 0)
        r.problems << QStringLiteral("user_note.txt could not be written");
    note.close();
    restart_program();
    r.top_entries = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void random_step(run& r)
{
    r.current.clear();
    r.last_step_faulted = false;
    r.last_step_killed = false;
    // A dialog a step's own player is gone for is a fault of the net: said, and answered
    // as the player would, so that the run goes on to say it.
    driver stray(r, nullptr);
    stray.plan = [&r](QDialog* d) {
        r.problems << QStringLiteral("(net) %1 came with no step to answer it (%2)")
                          .arg(QLatin1String(d->metaObject()->className()), cal_test::text_of(*d, "lblMsg1"));
        return false;
    };
    QElapsedTimer took;
    took.start();
    const int at = r.pick(100);
    if (at < 8) {
        step_restart(r);
    } else if (at < 13) {
        r.last_step_faulted = r.last_step_killed = true;
        (r.chance(50) ? step_kill_at_rename : step_kill)(r);
    } else if (at < 15) {
        r.last_step_faulted = r.last_step_killed = true;
        step_split_kit_pair(r);
    } else if (at < 19) {
        r.last_step_faulted = true;
        step_full_disk(r);
    } else {
        // A file the kit in force cannot hold is tried as soon as there is one.
        double lo = 0.0, hi = 0.0;
        if (!files_beyond_kit_reach(&lo, &hi).isEmpty() && r.chance(30))
            step_import_measurement(r);
        else
            pick_action(r, k_user_steps)(r);
    }
    r.steps << r.current;
    if (r.log_steps)
        qInfo("step %d (%lld ms): %s", int(r.steps.size()) - 1, took.elapsed(), qPrintable(r.current));
}

} // namespace state_net
