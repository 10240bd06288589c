#include "app/file_io.h"

#include <QBuffer>
#include <QFile>
#include <QPixmap>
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

bool copy_file_whole(const QString& from, const QString& to, QString* error)
{
    QFile in(from);
    QSaveFile out(to);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 copied = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    while (ok && !in.atEnd()) {
        const qint64 n = in.read(block.data(), block.size());
        ok = n > 0 && out.write(block.constData(), n) == n;
        copied += n;
    }
    if (ok && copied == in.size() && out.size() == copied && out.commit())
        return true;
    if (error)
        *error = QStringLiteral("cannot copy %1 to %2: %3")
                     .arg(from, to, in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
    out.cancelWriting();
    return false;
}

bool write_picture_whole(const QString& path, const QPixmap& picture, QByteArray* png)
{
    // Saved straight to a file, the picture goes through a buffered file whose last
    // block is written unchecked as it closes: a full disk would leave it cut.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG") || bytes.isEmpty()
        || !write_file_whole(path, bytes))
        return false;
    if (png)
        *png = bytes;
    return true;
}
