#include "app/file_io.h"

#include <QFile>
#include <QSaveFile>

bool read_file_bytes(const QString& path, QByteArray* bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool write_file_whole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
    out.cancelWriting();
    return false;
}
