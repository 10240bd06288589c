#pragma once
// What a test puts under the name of a file the program stores, to see that no store
// goes through it: a symbolic link to a FIFO, to a device node (a pseudo-terminal whose
// master end the object holds), to a file or a folder outside the working directory, or
// to a name there with nothing behind it; or a FIFO standing at the name itself. What a
// link leads to lies in a folder of the object's own (or is the device), and changes()
// tells whether any of it changed since it was put there: a file's bytes, a FIFO or a
// folder replaced, a file made where there was none, a byte sent to the device.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

class outside_targets {
public:
    static constexpr const char* fifo = "a link to a FIFO outside";
    static constexpr const char* device = "a link to a device node";
    static constexpr const char* file = "a link to a file outside";
    static constexpr const char* folder = "a link to a folder outside";
    static constexpr const char* nothing = "a link to nothing outside";
    static constexpr const char* fifo_here = "a FIFO at the name";
    static QStringList kinds() { return {fifo, device, file, folder, nothing, fifo_here}; }

    outside_targets()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return;
        const char* name = ::ptsname(master);
        struct stat st {};
        if (!name || ::stat(name, &st) != 0 || !S_ISCHR(st.st_mode))
            return;
        pty = QString::fromLocal8Bit(name);
        pty_id = st.st_rdev;
    }
    ~outside_targets()
    {
        if (master >= 0)
            ::close(master);
    }
    outside_targets(const outside_targets&) = delete;
    outside_targets& operator=(const outside_targets&) = delete;

    bool ready() const { return outside.isValid() && !pty.isEmpty(); }
    QString folder_path() const { return outside.path(); }

    // Puts `kind` at `path` (where nothing stands yet), each link leading to an entry of
    // its own; true when it is in place.
    bool put(const QString& kind, const QString& path)
    {
        const QString n = QString::number(++count);
        QString target;
        bool made = true;
        if (kind == QLatin1String(fifo_here)) {
            made = ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
            fifo_paths << path;
        } else if (kind == QLatin1String(fifo)) {
            target = outside.filePath("fifo" + n);
            made = ::mkfifo(QFile::encodeName(target).constData(), 0644) == 0;
            fifo_paths << target;
        } else if (kind == QLatin1String(device)) {
            target = pty;
        } else if (kind == QLatin1String(file)) {
            target = outside.filePath("file" + n + ".csv");
            QFile f(target);
            made = f.open(QIODevice::WriteOnly) && f.write("kept outside," + n.toLatin1() + "\n") > 0;
        } else if (kind == QLatin1String(folder)) {
            target = outside.filePath("folder" + n);
            made = QDir().mkpath(target);
        } else if (kind == QLatin1String(nothing)) {
            target = outside.filePath("nothing" + n + ".csv");
        } else {
            return false;
        }
        if (!target.isEmpty())
            made = made && QFile::link(target, path);
        before = snapshot();
        return made;
    }

    // The FIFOs put so far, for ends_within to let a reader waiting on one go on.
    QStringList fifos() const { return fifo_paths; }

    // Empty when everything a link leads to is as it was put; else what changed.
    QString changes() const
    {
        QStringList changed;
        const QMap<QString, QByteArray> now = snapshot();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (now.value(it.key()) != it.value())
                changed << it.key() + " changed";
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (!before.contains(it.key()))
                changed << it.key() + " made";
        struct stat st {};
        if (::stat(QFile::encodeName(pty).constData(), &st) != 0 || !S_ISCHR(st.st_mode) || st.st_rdev != pty_id)
            changed << pty + " is no longer the device";
        char byte = 0;
        if (master >= 0 && ::read(master, &byte, 1) > 0)
            changed << pty + " was written to";
        return changed.join("; ");
    }

private:
    // Every entry of the folder, by its name: a regular file with its bytes, anything
    // else with its type.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(outside.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st {};
            QByteArray what = "gone";
            if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
                what = S_ISREG(st.st_mode)    ? QByteArray("file ")
                       : S_ISFIFO(st.st_mode) ? QByteArray("fifo")
                       : S_ISDIR(st.st_mode)  ? QByteArray("folder")
                                              : QByteArray("other");
                QFile f(path);
                if (S_ISREG(st.st_mode) && f.open(QIODevice::ReadOnly))
                    what += f.readAll();
            }
            out.insert(QDir(outside.path()).relativeFilePath(path), what);
        }
        return out;
    }

    QTemporaryDir outside;
    int master = -1;
    QString pty;
    dev_t pty_id = 0;
    int count = 0;
    QStringList fifo_paths;
    QMap<QString, QByteArray> before;
};
