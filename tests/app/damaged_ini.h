#pragma once
// A damaged settings value for the tests of every INI reader.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>

// An INI value in the settings class's "@Variant(...)" form, escaped as the class writes
// it, that claims a polygon of 555 million points: decoding it tries to allocate
// gigabytes. No file the program writes holds such a value.
inline QByteArray huge_polygon_ini_value()
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(QMetaType::QPolygon) << qint8(0) << quint32(555000000);
    QByteArray text("@Variant(");
    for (char c : payload)
        text += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    return text + ')';
}
