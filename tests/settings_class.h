#pragma once
// The settings class (QSettings) as the tests' reference reader and writer of INI files.
//
// The class keeps every file it has parsed in a cache for the whole process and trusts
// a cached copy whose size and time stamp match the file on disk: a file rewritten with
// the same length within one tick of the file system's clock reads as it was before
// (as do two rows of a table that write one file). So the class never opens a tested
// file itself here; it works on a copy under a name it has never seen.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace settings_class {

// A path in a folder of the working directory that no earlier call returned.
inline QString fresh_path()
{
    static QTemporaryDir dir(QDir::current().filePath(QStringLiteral("settings-class-XXXXXX")));
    static int count = 0;
    return dir.filePath(QStringLiteral("%1.ini").arg(++count));
}

// The file at `path` (none: empty) as the class reads it, through a fresh copy.
inline std::unique_ptr<QSettings> read(const QString& path, const char* codec = nullptr)
{
    const QString copy = fresh_path();
    QFile::copy(path, copy);
    auto s = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    if (codec)
        s->setIniCodec(codec);
    return s;
}

// One value as text, empty when the file or the key is missing.
inline QString text(const QString& path, const QString& key)
{
    return read(path)->value(key).toString();
}

// Sets `values` in the file at `path` (made when missing) as the class writes them, the
// way the instrument's own files were written. False when the file cannot be written.
inline bool write(const QString& path, const QList<QPair<QString, QVariant>>& values)
{
    const QString copy = fresh_path();
    QFile::copy(path, copy);
    {
        QSettings s(copy, QSettings::IniFormat);
        for (const auto& v : values)
            s.setValue(v.first, v.second);
        s.sync();
        // A format error (a byte-order mark, a section without "]") still writes.
        if (s.status() == QSettings::AccessError)
            return false;
    }
    QFile in(copy);
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size();
}

} // namespace settings_class
