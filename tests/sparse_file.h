#pragma once
// A file of `size` bytes that costs no disk: `head` (the start of a file of the kind the
// test puts in a reader's place), then zeros the file system does not store. False when
// it cannot be made.
#include <QByteArray>
#include <QFile>
#include <QString>

// A few gigabytes: beyond any file a reader takes, and beyond what a whole read could
// hold in one array.
constexpr qint64 k_sparse_file_size = qint64(3) << 30;

inline bool make_sparse_file(const QString& path, const QByteArray& head = QByteArray(),
                             qint64 size = k_sparse_file_size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size() && f.resize(size);
}
