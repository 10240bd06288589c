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
    // Unbuffered: every byte reaches the temporary file inside write(), where a full
    // disk shows. A buffered file writes its last block only inside commit(), which
    // does not check that write and would rename a short file into place.
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(bytes) == bytes.size()
        && out.size() == bytes.size() && out.commit())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
    out.cancelWriting();
    return false;
}
