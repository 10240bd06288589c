/*
 * Supplies fixed file names, each with a leading slash so that it follows a directory path
 * directly, and looks up the name and tag of a memory trace by mode.
 */
#include "app/base/csv_file_names.h"

const QString k_last_cal_file = QStringLiteral("/last_cal_file.csv");
const QString k_ecal_t_file = QStringLiteral("/ecal_dataT.csv");
const QString k_ecal_x_file = QStringLiteral("/ecal_dataX.csv");

QString memory_trace_file_name(int mode)
{
    // The index is the mode, so the order must match the tags below.
    static const char* const names[5] = {"/last_memory_file_dtf.csv", "/last_memory_file_vswr.csv",
                                         "/last_memory_file_frl.csv", "/last_memory_file_fvswr.csv",
                                         "/last_memory_file_crl.csv"};
    return mode >= 0 && mode < 5 ? QLatin1String(names[mode]) : QString();
}

QString memory_trace_tag(int mode)
{
    static const char* const tags[5] = {"Memory_DTF", "Memory_VSWR", "Memory_FRL", "Memory_FVSWR",
                                        "Memory_CRL"};
    return mode >= 0 && mode < 5 ? QLatin1String(tags[mode]) : QString();
}
