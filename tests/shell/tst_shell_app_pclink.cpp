// The running program's PC link, played by a PC on a pseudo-terminal, over more files
// than its one-byte fields hold: the count reads as the most the byte holds, and the
// names past it are still reached by index as far as the index byte goes.
#include "program_with_pc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString calibration_name(int i)
{
    return QStringLiteral("CalFile_%1.csv").arg(i, 3, 10, QLatin1Char('0'));
}

} // namespace

class tst_shell_app_pclink : public QObject {
    Q_OBJECT
private slots:
    // 301 calibration files: the count answers 255, not the 45 of its low eight bits; the
    // 255th and 256th files (indices 254 and 255) answer by name and are sent whole.
    void a_count_beyond_its_byte_is_capped()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        for (int i = 0; i < 301; ++i) {
            QFile f(work.path() + QStringLiteral("/CalibrationData/") + calibration_name(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("File Name:,CalFile_" + QByteArray::number(i) + "\n");
        }
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        pclink_pc::pc_end& pc = session.pc;

        QCOMPARE(uint8_t(pc.ask(pclink_pc::request('i', 0), 12).at(3)), uint8_t(255));
        for (int index : {254, 255}) {
            const QByteArray name = calibration_name(index).toLatin1();
            QCOMPARE(pc.ask(pclink_pc::request('n', 0, index), 9 + name.size()).mid(8), name + '\0');
            const QByteArray path = "CalibrationData/" + name;
            const QByteArray data = "File Name:,CalFile_" + QByteArray::number(index) + "\n";
            QCOMPARE(pc.ask(pclink_pc::request('s', 0, index), 13 + path.size() + data.size()).mid(12),
                     path + data + '\0');
        }
        session.line.stop();
    }
};

QTEST_GUILESS_MAIN(tst_shell_app_pclink)
#include "tst_shell_app_pclink.moc"
