#include "engine/engine_dump.h"

#include "app/writer/file_writer.h"

void dump_append(QByteArray& out, double v, bool trailing_comma)
{
    out += QByteArray::number(v, 'g', 6);
    if (trailing_comma)
        out += ',';
}

bool dump_write(const QString& path, const QByteArray& data)
{
    // The program's one writer: whole or not at all, and never through a link that
    // stands under a dump's name.
    return bool(write_file_whole(path, data));
}
