#include "engine/engine_dump.h"

#include <QSaveFile>

void dump_append(QByteArray& out, double v, bool trailing_comma)
{
    out += QByteArray::number(v, 'g', 6);
    if (trailing_comma)
        out += ',';
}

bool dump_write(const QString& path, const QByteArray& data)
{
    // Unbuffered, so that a write that fails (a full disk) fails here and not unseen
    // inside commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
