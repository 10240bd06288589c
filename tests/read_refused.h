#pragma once
// A file this process cannot open while the object lives, as a read error or a mode
// that keeps the user out would leave it: mode 0000, and, since root opens any file
// whatever its mode (the tests may run as root), the capabilities that let it do so
// are taken out of the process's effective set meanwhile (kept permitted, and given
// back when the object goes). The mode is put back too.
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class read_refused
{
public:
    explicit read_refused(const QString& path) : path(path)
    {
        permissions = QFile::permissions(path);
        QFile::setPermissions(path, QFile::Permissions());
        if (capabilities(&saved)) {
            __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
            lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
            lowered_caps = set_capabilities(lowered);
        }
        QFile probe(path);
        in_force = QFile::exists(path) && !probe.open(QIODevice::ReadOnly);
    }
    ~read_refused()
    {
        if (lowered_caps)
            set_capabilities(saved);
        QFile::setPermissions(path, permissions);
    }
    read_refused(const read_refused&) = delete;
    read_refused& operator=(const read_refused&) = delete;

    // True when indeed the file cannot be opened for reading.
    bool active() const { return in_force; }

private:
    static bool capabilities(__user_cap_data_struct (*out)[2])
    {
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, *out) == 0;
    }
    static bool set_capabilities(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QString path;
    QFile::Permissions permissions;
    __user_cap_data_struct saved[2] = {};
    bool lowered_caps = false;
    bool in_force = false;
};
