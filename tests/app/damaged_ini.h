#pragma once
// Damaged settings values for the tests of every INI reader.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QTextCodec>
#include <QVariant>
#include <QVector>

// `payload` (a QDataStream of the settings class's format) in the "@Variant(...)" form,
// every byte escaped as the class writes it.
inline QByteArray variant_ini_text(const QByteArray& payload)
{
    QByteArray text("@Variant(");
    for (char c : payload)
        text += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    return text + ')';
}

// A value in "@Variant(...)" form as the settings class writes it for `v`.
inline QByteArray variant_ini_value(const QVariant& v)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << v;
    return variant_ini_text(payload);
}

// An INI value in the settings class's "@Variant(...)" form, escaped as the class writes
// it, that claims a polygon of 555 million points: decoding it tries to allocate
// gigabytes. No file the program writes holds such a value.
inline QByteArray huge_polygon_ini_value()
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(QMetaType::QPolygon) << qint8(0) << quint32(555000000);
    return variant_ini_text(payload);
}

// System settings files no reader can take a value from, by name: one a power cut left
// empty, one of bytes that are no text, and one of another encoding (UTF-16 with its
// byte-order mark) that in UTF-8 would ask for Spanish with the brightest backlight.
inline QVector<QPair<const char*, QByteArray>> unreadable_system_files()
{
    QByteArray binary;
    for (int i = 0; i < 512; ++i)
        binary += char((i * 73 + 11) & 0xFF);
    const QString text = QStringLiteral("[System-Setting]\nLanguageIndex=2\nBackLightIndex=3\nEthIp0=10\n");
    const QByteArray utf16 = QByteArray("\xFF\xFE") + QTextCodec::codecForName("UTF-16LE")->fromUnicode(text);
    return {{"empty", QByteArray()}, {"binary", binary}, {"UTF-16", utf16}};
}
