#include "files/data_file_name.h"

#include <QFile>
#include <QObject>
#include <QRegularExpression>

QString data_file_name_problem(const QString& name)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"));
    if (name.contains(refused))
        return QObject::tr("A file name cannot hold any of \\ / : * ? \" < > |");
    if (name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('.'))
        || name.endsWith(QLatin1Char('.')) || name != name.trimmed())
        return QObject::tr("A file name cannot begin or end with a dot or a blank, nor hold \"..\"");
    // The disk counts a name in the bytes it stores, two or three for a letter beyond
    // ASCII: a longer one would fail only once written, as if the disk were at fault.
    if (QFile::encodeName(name).size() > k_file_name_bytes_max)
        return QObject::tr("The file name is too long: at most %1 bytes, a letter beyond A-Z counting two or three")
            .arg(k_file_name_bytes_max);
    return QString();
}

bool is_data_file_name(const QString& name)
{
    return !name.isEmpty() && data_file_name_problem(name).isEmpty();
}
