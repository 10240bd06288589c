#pragma once
// A write-protected folder (chmod a-w) while the object lives, met as a user meets it.
// The tests run as root, whom such a folder does not stop (CAP_DAC_OVERRIDE): for the
// same span the calling thread gives that capability up from its effective set. Linux
// capabilities belong to a thread, so what the code under test does on this (the GUI)
// thread is held back, and the permitted set, left alone, gives it back at the end.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class write_protected_folder
{
public:
    explicit write_protected_folder(const QString& folder) : path(QFile::encodeName(folder))
    {
        struct stat st {};
        if (::stat(path.constData(), &st) != 0 || ::chmod(path.constData(), st.st_mode & 07555) != 0)
            return;
        mode_before = st.st_mode & 07777;
        dropped = set_dac_override(false);
        in_force = !can_create_in_folder();
    }
    ~write_protected_folder()
    {
        if (dropped)
            set_dac_override(true);
        if (mode_before)
            ::chmod(path.constData(), mode_before);
    }
    write_protected_folder(const write_protected_folder&) = delete;
    write_protected_folder& operator=(const write_protected_folder&) = delete;

    // The folder refuses a new file to this thread: the protection is in force.
    bool active() const { return in_force; }

private:
    static bool set_dac_override(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0}; // 0: this thread
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        const unsigned bit = 1u << (CAP_DAC_OVERRIDE % 32);
        __user_cap_data_struct& word = data[CAP_DAC_OVERRIDE / 32];
        if (on)
            word.effective |= word.permitted & bit;
        else
            word.effective &= ~bit;
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    bool can_create_in_folder() const
    {
        const QByteArray probe = path + "/.write_probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.constData());
        return true;
    }

    QByteArray path;
    mode_t mode_before = 0;
    bool dropped = false;
    bool in_force = false;
};
