#pragma once
// A file or folder that nothing the test starts can change while the object lives:
// read-only (a folder takes no new file), and marked immutable as well, since
// permissions do not stop root (the tests may run as root). Put back as it was when the
// object goes, so that its folder can be removed.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class write_protected
{
public:
    explicit write_protected(const QString& path) : path(path)
    {
        permissions = QFile::permissions(path);
        const bool folder = QFileInfo(path).isDir();
        QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (folder)
            read |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(path, read);
        if (::geteuid() == 0)
            set_immutable(true);
        // A write that would go through: the fixture would not show what it is for.
        QFile probe(folder ? path + QStringLiteral("/write-probe") : path);
        in_force = QFileInfo::exists(path) && !probe.open(QIODevice::WriteOnly | QIODevice::Append);
        if (!in_force && folder)
            probe.remove();
    }
    ~write_protected()
    {
        if (::geteuid() == 0)
            set_immutable(false);
        QFile::setPermissions(path, permissions);
    }
    write_protected(const write_protected&) = delete;
    write_protected& operator=(const write_protected&) = delete;

    // True when indeed nothing can be written.
    bool active() const { return in_force; }

private:
    void set_immutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    QString path;
    QFile::Permissions permissions;
    bool in_force = false;
};
