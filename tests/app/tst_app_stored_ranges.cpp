// Every key of every settings file is held to the range its entry applies: a value just
// inside an end is kept, one beyond either end (or text that is not a value of the key's
// form) gives the key its default, and nothing else changes, neither another value of
// the record nor another file. The ranges in the table below are written down from the
// entries (dialog fields, radio groups, lists, the on-screen keyboard), not taken from
// the code under test.
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app_test_util.h"
#include "damaged_ini.h"
#include "settings_class.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

namespace {

struct settings_file {
    QString name;
    QString group;
    std::function<void()> load; // the loader as its caller runs it
    std::function<void()> save; // writes what the loader left in memory
};

QString keywords[3];

const QVector<settings_file>& settings_files()
{
    static const QVector<settings_file> files = {
        {k_system_setting_file, "/System-Setting", [] { load_system_setting(); }, [] { save_system_setting(); }},
        {k_user_info_file, "/user_info-Setting", [] { load_user_info_setting(); }, [] { save_user_info_setting(); }},
        {k_signal_setting_file, "/Signal-Setting", [] { load_signal_setting(); }, [] { save_signal_setting(); }},
        {k_cable_setting_file, "/Cable-Setting", [] { load_cable_setting(); }, [] { save_cable_setting(); }},
        {k_devtest_setting_file, "/DevTest-Setting", [] { load_devtest_setting(); }, [] { save_devtest_setting(); }},
        {k_gain_setting_file, "/gain-Setting", [] { load_gain_table(); }, [] { save_gain_table(); }},
        {k_keyword_setting_file, "/keyword-Setting",
         [] { load_keyword_setting(&keywords[0], &keywords[1], &keywords[2]); },
         [] { save_keyword_setting(keywords[0], keywords[1], keywords[2]); }},
        {k_spectrum_setting_file, "/Spectrum-Setting", [] { load_spectrum_setting(); }, [] { save_spectrum_setting(); }},
        {k_tpm_setting_file, "/Tpm-Dev-Setting", [] { load_tpm_dev_setting(); }, [] { save_tpm_dev_setting(); }},
    };
    return files;
}

const settings_file& file_named(const QString& name)
{
    for (const settings_file& f : settings_files())
        if (f.name == name)
            return f;
    qFatal("no settings file %s", qPrintable(name));
}

// Every record in its default state, written to its file.
void write_defaults()
{
    load_default_system_para();
    g_pm_setting.dev_type_idx = 0;
    load_default_tpm_para();
    load_default_spectrum_para();
    std::fill(std::begin(keywords), std::end(keywords), QStringLiteral("*"));
    for (const settings_file& f : settings_files())
        f.save();
}

QMap<QString, QByteArray> all_files()
{
    QMap<QString, QByteArray> bytes;
    for (const settings_file& f : settings_files())
        bytes.insert(f.name, file_bytes(path_of(f.name)));
    return bytes;
}

bool put_file(const QString& name, const QByteArray& bytes)
{
    QFile f(path_of(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A test/DTF settings file as a save writes it once `key`, of the stored calibration's
// kit record, was found damaged: the record as unknown; any other key leaves `bytes`.
QByteArray with_kit_record_unknown(const QByteArray& bytes, const QString& key)
{
    if (!key.startsWith(QLatin1String("/CalStored")))
        return bytes;
    QByteArray out;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith("CalStoredKitType="))
            out += "CalStoredKitType=-2\n";
        else if (line.startsWith("CalStoredPhase"))
            out += line.left(line.indexOf('=') + 1) + "0\n";
        else if (!line.isEmpty())
            out += line + '\n';
    }
    return out;
}

// The defaults file of `file` with `key` set to `text` as the settings class writes it.
bool write_key(const settings_file& file, const QByteArray& defaults, const QString& key, const QString& text)
{
    return put_file(file.name, defaults)
           && settings_class::write(path_of(file.name), {{file.group + key, QVariant(text)}});
}

QString stored(const settings_file& file, const QString& key)
{
    return settings_class::text(path_of(file.name), file.group.mid(1) + key);
}

// A row of the walk: a value kept at (or near) an end, and the texts beyond the ends
// (an empty text: a key missing, or one no value of its form).
struct key_rule {
    QString file;
    QString key;
    QString kept;
    QStringList beyond;
};

// What a reading of power-meter series i can be on either meter type, dBm, dB or %:
// a power within +-100 dBm, the crest factor (3) and a DPM's return loss (4) the
// difference of two powers, a percentage 0..100 (a TPM's CCDF 4, duty cycles 7 and 8,
// a DPM's CCDF 9), a DPM's VSWR (5) 1 and up beside a TPM's unshown fifth field of 16
// signed bits in tenths. Texts just beyond.
QStringList beyond_reading(int i)
{
    if (i == 3 || i == 4)
        return {"-201", "201"};
    if (i == 5)
        return {"-3277"};
    if (i == 8 || i == 9)
        return {"-1", "101"};
    return {"-101", "101"};
}

QVector<key_rule> key_rules()
{
    const QString long_keyword(25, QLatin1Char('k'));
    const QString sys = k_system_setting_file;
    const QString user = k_user_info_file;
    const QString sig = k_signal_setting_file;
    const QString cab = k_cable_setting_file;
    const QString dev = k_devtest_setting_file;
    const QString gain = k_gain_setting_file;
    const QString kw = k_keyword_setting_file;
    const QString spec = k_spectrum_setting_file;
    const QString pm = k_tpm_setting_file;
    QVector<key_rule> rules = {
        // System: radio groups and the address octets 0..255.
        {sys, "/LanguageIndex", "2", {"-1", "3", "99999999999", "English"}},
        {sys, "/UnitIndex", "1", {"-1", "2"}},
        {sys, "/BackLightIndex", "3", {"-1", "4", ""}},
        {sys, "/DisplayModeIndex", "3", {"-1", "4"}},
        {sys, "/PowerModeIndex", "1", {"-1", "2"}},
        {sys, "/FanModeIndex", "2", {"-1", "3"}},
        {sys, "/EthIp0", "0", {"-1", "256", ""}},
        {sys, "/EthIp1", "0", {"-1", "256"}},
        {sys, "/EthIp2", "255", {"-1", "256"}},
        {sys, "/EthIp3", "0", {"-1", "256"}},
        {sys, "/EthMask0", "0", {"-1", "256"}},
        {sys, "/EthMask1", "0", {"-1", "256"}},
        {sys, "/EthMask2", "0", {"-1", "256"}},
        {sys, "/EthMask3", "255", {"-1", "256"}},
        {sys, "/EthGateway0", "0", {"-1", "256"}},
        {sys, "/EthGateway1", "0", {"-1", "256"}},
        {sys, "/EthGateway2", "255", {"-1", "256"}},
        {sys, "/EthGateway3", "0", {"-1", "256"}},
        // User information: texts no entry limits; a missing one takes its default.
        {user, "/Company", "ACME", {""}},
        {user, "/Operator", "Operator", {""}},
        {user, "/Provider", "Provider", {""}},
        {user, "/Location", "Location", {""}},
        {user, "/CableType", "RG58", {""}},
        {user, "/CableSN", "42", {""}},
        // Signal: the frequency entries 1..5999 and 2..6000 MHz, 1 MHz apart; points
        // 137..1103; the type index, which no entry sets, any 32-bit number.
        {sig, "/SignalTypeIndex", "-2147483648", {"-2147483649", "2147483648", "1.5"}},
        {sig, "/SignalProvider", "GSM", {""}},
        {sig, "/SignalName", "GSM900 Downlink", {""}},
        {sig, "/SignalStartFreq", "5999", {"0.99", "5999.5", "1e300"}},
        {sig, "/SignalEndFreq", "2", {"1.99", "6000.5"}},
        {sig, "/SignalResolutionPnts", "3", {"-1", "4"}},
        // Cable: velocity 0.01..1, losses 0..5 dB/m, the loss line's points in the band.
        {cab, "/CableTypeIndex", "2147483647", {"-2147483649", "2147483648"}},
        {cab, "/CableName", "RG58", {""}},
        {cab, "/CableVf", "0.01", {"0.001", "5", "1e300", "-1"}},
        {cab, "/CableRl", "5", {"-0.1", "5.1", "1e300"}},
        {cab, "/CableFRQ1", "1", {"0.5", "6001"}},
        {cab, "/CableRL1", "5", {"-1", "5.5"}},
        {cab, "/CableFRQ2", "6000", {"0.5", "6001"}},
        {cab, "/CableRL2", "5", {"-1", "5.5"}},
        // Test/DTF: start 0..cap - 1, stop 1..cap (4921.2, 1500 m in feet); window,
        // kit and scale type radios; kit phases one turn either way; the scale lines
        // within their mode's row.
        {dev, "/StartDistance", "3", {"-1", "4920.3", "4"}},
        {dev, "/EndDistance", "4921.2", {"1e-300", "0.5", "4921.3"}},
        {dev, "/WindowIndex", "3", {"-1", "4"}},
        {dev, "/CalKitType", "2", {"-1", "3"}},
        {dev, "/CalIninPhaseOpen", "-360", {"-360.5", "1e308"}},
        {dev, "/CalIninPhaseShort", "360", {"-1e308", "360.5"}},
        // The User Define phases typed last, kept while another kit is in force.
        {dev, "/CalUserPhaseOpen", "-360", {"-360.5", "1e308"}},
        {dev, "/CalUserPhaseShort", "360", {"-1e308", "360.5"}},
        // The kit the stored calibration was measured with (-1 none recorded, -2 unknown).
        {dev, "/CalStoredKitType", "-2", {"-3", "3"}},
        {dev, "/CalStoredPhaseOpen", "-360", {"-360.5", "1e308"}},
        {dev, "/CalStoredPhaseShort", "360", {"-1e308", "360.5"}},
        {dev, "/CalSmoothEnable", "0", {"on", ""}},
        {dev, "/MeasureSmoothEnable", "1", {"on"}},
        {dev, "/MeasureAverageEnable", "1", {"on"}},
        // Gain stages: the calibration's windows around 3, 6, -10, 12, -32, 24 dB.
        {gain, "/3dB", "3.2", {"2.6", "3.4"}},
        {gain, "/6dB", "5.5", {"5.3", "60"}},
        {gain, "/-10dB", "-9.5", {"-11.1", "-8.9"}},
        {gain, "/12dB", "13", {"10.7", "13.3"}},
        {gain, "/-32dB", "-30", {"-1e9", "-25.5"}},
        {gain, "/24dB", "25", {"21.5", "26.5", ""}},
        // Keywords: the on-screen keyboard's 1..24 characters.
        {kw, "/keyword0", "abc", {"", long_keyword}},
        {kw, "/keyword1", QString(24, QLatin1Char('k')), {"", long_keyword}},
        {kw, "/keyword2", "x", {"", long_keyword}},
        // Spectrum: the settings dialog's entries.
        {spec, "/StartFreq", "300", {"299", "3999.5"}},
        {spec, "/StopFreq", "4000", {"300.5", "4001"}},
        {spec, "/CenterFrq", "300.5", {"300", "4000"}},
        {spec, "/SpanFrq", "3700", {"0.5", "3701"}},
        {spec, "/VBW", "0.3", {"0.2", "301"}},
        {spec, "/RBW", "1", {"0.9", "301"}},
        {spec, "/fOffsetdB", "-80", {"-81", "31"}},
        {spec, "/fThreshod", "-200", {"-201", "61"}},
        {spec, "/ScanTime", "200", {"-1", "201"}},
        {spec, "/fAtten", "30", {"-1", "31"}},
        {spec, "/nRBW_VS_VBW_Idx", "2", {"-1", "3"}},
        {spec, "/nScanTimeType", "1", {"-1", "2"}},
        {spec, "/bCompensateEnable", "1", {"on"}},
        {spec, "/DetectorTypeIdx", "3", {"-1", "4"}},
        {spec, "/TriggerTypeIdx", "2", {"-1", "3"}},
        {spec, "/TraceTypeIdx", "5", {"-1", "6"}},
        {spec, "/UnitTypeIdx", "3", {"-1", "4"}},
        {spec, "/nGridTypeIdx", "2", {"-1", "3"}},
        {spec, "/SmoothEnable", "1", {"on"}},
        {spec, "/AverageEnable", "1", {"on"}},
        {spec, "/fACP_MainChnBW", "4000", {"299", "4001"}},
        {spec, "/fACP_AdjChnBW", "300", {"299", "4001"}},
        {spec, "/fACP_ChnSpacing", "300", {"299", "4001"}},
        {spec, "/fChnPwr_IntegrationBW", "300", {"299", "4001"}},
        {spec, "/fChnPwr_ChnPwrSpan", "300", {"299", "4001"}},
        {spec, "/fOBW_MaxHold", "4000", {"299", "4001"}},
        {spec, "/fOBW_Span", "4000", {"299", "4001"}},
        {spec, "/fOBW_PwrRatio", "100", {"-1", "101"}},
        {spec, "/fEBW_MaxHold", "4000", {"299", "4001"}},
        {spec, "/fEBW_Span", "300", {"299", "4001"}},
        {spec, "/fEBW_XdB", "-150", {"-151", "1"}},
        {spec, "/fCNRatio_OffsetFrq", "300", {"299", "4001"}},
        {spec, "/fCNRatio_NoiseBW", "300", {"299", "4001"}},
        {spec, "/fCNRatio_CarrierBW", "300", {"299", "4001"}},
        // Power meter: the settings dialog's entries, for either meter type.
        {pm, "/bFrqTypeIdx", "1", {"on"}},
        {pm, "/bModeIdx", "1", {"on"}},
        {pm, "/bUnitIdx", "1", {"on"}},
        {pm, "/bLmtEn", "1", {"on"}},
        {pm, "/bCCDFThEnable", "0", {"on"}},
        {pm, "/fCCDFThreshold", "-40", {"-41", "57.5", "1e300"}},
        {pm, "/fFrq", "4200", {"49", "4201"}},
        {pm, "/nFrqIdx", "10", {"-1", "11"}},
        {pm, "/nPlotInterval", "60", {"0", "61"}},
        {pm, "/nPlotTotalSeconds", "7200", {"1", "7201"}},
        {pm, "/nTimeSpanIdx", "3", {"-1", "4"}},
    };
    // Scale lines of modes 0..4 within the rows (-60, 0), (1, 65), (-60, 0), (1, 65),
    // (-30, 0); the scale type radios.
    const double rows[5][2] = {{-60, 0}, {1, 65}, {-60, 0}, {1, 65}, {-30, 0}};
    for (int m = 0; m < 5; ++m) {
        const QString n = QString::number(m);
        const QString below = QString::number(rows[m][0] - 0.5);
        const QString above = QString::number(rows[m][1] + 0.5);
        rules.push_back({dev, "/MeasureScaleType" + n, "2", {"-1", "3"}});
        rules.push_back({dev, "/ScaleRange_MIN_" + n, QString::number(rows[m][1] - 1), {below, above}});
        rules.push_back({dev, "/ScaleRange_MAX_" + n, QString::number(rows[m][0] + 1), {below, above}});
    }
    // Limits of the ten readings: the limit entries' ranges over both meter types for
    // readings 0 and 6 (-40..53 dBm), 2 and 7 (-40..57) and 1 (-40..53); what a reading
    // of the series can be for the others and for every plot range.
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        QStringList limit = beyond_reading(i);
        if (i == 0 || i == 1 || i == 6)
            limit = QStringList{"-41", "54"};
        else if (i == 2 || i == 7)
            limit = QStringList{"-41", "58"};
        const bool percent = i == 8 || i == 9;
        const QString low_kept = i == 0 || i == 1 || i == 2 || i == 6 || i == 7 ? "-40" : percent ? "0" : "-1";
        rules.push_back({pm, "/fPlotLmt_IDX_MIN_" + n, percent ? "0" : "-1", beyond_reading(i)});
        rules.push_back({pm, "/fPlotLmt_IDX_MAX_" + n, "19", beyond_reading(i)});
        rules.push_back({pm, "/fValLmt_IDX_MIN_" + n, low_kept, limit});
        rules.push_back({pm, "/fValLmt_IDX_MAX_" + n, "19", limit});
    }
    return rules;
}

} // namespace

class tst_app_stored_ranges : public QObject {
    Q_OBJECT

    QMap<QString, QByteArray> defaults;

private slots:
    void init()
    {
        QDir(g_data_dir).removeRecursively();
        QVERIFY(QDir().mkdir(g_data_dir));
        write_defaults();
        defaults = all_files();
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }

    // The table names every key the files hold, and nothing else.
    void the_walk_covers_every_key_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keys");
        QTest::newRow("system") << k_system_setting_file << 18;
        QTest::newRow("user information") << k_user_info_file << 6;
        QTest::newRow("signal") << k_signal_setting_file << 6;
        QTest::newRow("cable") << k_cable_setting_file << 8;
        QTest::newRow("test/DTF") << k_devtest_setting_file << 29;
        QTest::newRow("gain") << k_gain_setting_file << 6;
        QTest::newRow("keywords") << k_keyword_setting_file << 3;
        QTest::newRow("spectrum") << k_spectrum_setting_file << 34;
        // 52 written; the device type comes from the attached meter, not the file.
        QTest::newRow("power meter") << k_tpm_setting_file << 51;
    }
    void the_walk_covers_every_key()
    {
        QFETCH(QString, file);
        QFETCH(int, keys);
        QStringList walked;
        for (const key_rule& r : key_rules())
            if (file == r.file)
                walked << r.key;
        QCOMPARE(walked.size(), keys);
        QCOMPARE(walked.removeDuplicates(), 0);
        const auto written = settings_class::read(path_of(file));
        written->beginGroup(file_named(file).group.mid(1));
        QStringList in_file = written->childKeys();
        in_file.removeAll(QStringLiteral("ClockOffsetMs"));
        in_file.removeAll(QStringLiteral("bDevTypeIdx"));
        for (QString& k : walked)
            k.remove(0, 1);
        walked.sort();
        in_file.sort();
        QCOMPARE(in_file, walked);
    }

    void every_key_keeps_its_range_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("beyond");
        for (const key_rule& r : key_rules())
            QTest::newRow(qPrintable(r.file.mid(1) + r.key)) << r.file << r.key << r.kept << r.beyond;
    }
    void every_key_keeps_its_range()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        QFETCH(QStringList, beyond);
        const settings_file& f = file_named(file);

        // A value inside is kept.
        QVERIFY(write_key(f, defaults[file], key, kept));
        f.load();
        f.save();
        QCOMPARE(stored(f, key), kept);

        for (const QString& text : beyond) {
            // The record holds the kept value, then the file brings one beyond an end.
            QVERIFY(write_key(f, defaults[file], key, kept));
            f.load();
            QVERIFY(write_key(f, defaults[file], key, text));
            const QMap<QString, QByteArray> before = all_files();
            f.load();
            // Loading writes nothing, in any file.
            QVERIFY2(all_files() == before, qPrintable(text));
            // The key took its default and every other value of the record is the
            // file's: written back, the file is the defaults file. A key of the stored
            // calibration's kit record beyond its range leaves no record to take: the
            // kit is unknown (-2, no phases).
            f.save();
            QVERIFY2(file_bytes(path_of(file)) == with_kit_record_unknown(defaults[file], key),
                     qPrintable(QStringLiteral("%1=%2 gave %3").arg(key, text, stored(f, key))));
        }
    }

    // The velocity of a cable no entry can give leaves the stored distances alone, and a
    // stop distance the entry refuses leaves the start alone.
    void one_value_out_of_range_changes_no_other()
    {
        QVERIFY(settings_class::write(path_of(k_devtest_setting_file),
                                      {{"DevTest-Setting/StartDistance", "2"}, {"DevTest-Setting/EndDistance", "6"}}));
        QVERIFY(settings_class::write(path_of(k_cable_setting_file), {{"Cable-Setting/CableVf", "0.001"},
                                                                        {"Cable-Setting/CableRl", "1e300"},
                                                                        {"Cable-Setting/CableName", "RG58"}}));
        load_all_setting();
        QCOMPARE(g_cable_setting.cable_vf, 1.0);
        QCOMPARE(g_cable_setting.cable_rl, 0.0);
        QCOMPARE(g_cable_setting.cable_name, QStringLiteral("RG58"));
        QCOMPARE(g_devtest_setting.start_distance, 2.0);
        QCOMPARE(g_devtest_setting.end_distance, 6.0);

        QVERIFY(settings_class::write(path_of(k_devtest_setting_file), {{"DevTest-Setting/EndDistance", "1e-300"}}));
        QVERIFY(load_devtest_setting());
        QCOMPARE(g_devtest_setting.start_distance, 2.0);
        QCOMPARE(g_devtest_setting.end_distance, 4.0);
    }

    // A system file that a power cut left empty, one of another encoding or of no text
    // at all, reads as the defaults: a panel in English with its backlight on.
    void unreadable_system_file_gives_the_defaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const auto& file : unreadable_system_files())
            QTest::newRow(file.first) << file.second;
        QTest::newRow("language beyond 32 bits") << QByteArray("[System-Setting]\nLanguageIndex=99999999999\n");
        QTest::newRow("language 7") << QByteArray("[System-Setting]\nLanguageIndex=7\n");
        QTest::newRow("language in words") << QByteArray("[System-Setting]\nLanguageIndex=English\n");
    }
    void unreadable_system_file_gives_the_defaults()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(put_file(k_system_setting_file, bytes));
        // The record held another state before.
        g_system_setting.language_index = 2;
        g_system_setting.backlight_index = 3;
        g_system_setting.eth_ip[0] = 10;
        load_system_setting();
        const system_setting d = system_setting_defaults();
        QCOMPARE(g_system_setting.language_index, 1);
        QCOMPARE(g_system_setting.backlight_index, d.backlight_index);
        QCOMPARE(g_system_setting.fan_mode_index, d.fan_mode_index);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(g_system_setting.eth_ip[i], d.eth_ip[i]);
            QCOMPARE(g_system_setting.eth_mask[i], d.eth_mask[i]);
            QCOMPARE(g_system_setting.eth_gateway[i], d.eth_gateway[i]);
        }
        // Written back, the defaults stand in the file, not zeros.
        QVERIFY(save_system_setting());
        QCOMPARE(settings_class::text(path_of(k_system_setting_file), "System-Setting/LanguageIndex"), QStringLiteral("1"));
        QCOMPARE(settings_class::text(path_of(k_system_setting_file), "System-Setting/EthIp0"), QStringLiteral("192"));
    }
};

QTEST_MAIN(tst_app_stored_ranges)
#include "tst_app_stored_ranges.moc"
