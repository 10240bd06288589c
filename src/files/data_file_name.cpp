#include "files/data_file_name.h"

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
    return QString();
}

bool is_data_file_name(const QString& name)
{
    return !name.isEmpty() && data_file_name_problem(name).isEmpty();
}
