#pragma once
// The running program with its PC link on a pseudo-terminal pair (socat), and the PC at
// the other end, opened once the program holds its line.
#include "running_program.h"

#include "../files/pclink_pc.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

struct program_with_pc {
    QTemporaryDir line_dir;
    pclink_pc::pty_pair line;
    program_test::running_program program;
    pclink_pc::pc_end pc;

    // Starts the program in `work` with its PC link on a new line; true once the PC's end
    // is open and the program holds its own.
    bool start(const QString& work)
    {
        if (!line.start(line_dir.path()))
            return program.fail("the PC link's pty pair was not made");
        program.extra_environment.insert(QStringLiteral("RVX_PORT_PCLINK"), line.device);
        if (!program.start(work))
            return false;
        const QString device = QFileInfo(line.device).symLinkTarget();
        if (!QTest::qWaitFor([&] { return program_test::process_has_open(program.app.processId(), device); }, 30000))
            return program.fail("the program did not open its PC link within 30000 ms");
        return pc.open(line.peer) || program.fail("the PC's end of the link did not open");
    }
};
