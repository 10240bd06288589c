// The X server of the tests that show the running program on a desktop takes its display
// number from RVX_TEST_X_DISPLAYS when that is set: a range is searched for a free
// number, one number is taken or not at all, and a value that names none starts no
// server; unset or empty, the server takes the first free number itself.
#include "x_server.h"

#include <QtTest>

#include <memory>

#include <unistd.h>

using program_test::x_server;

namespace {
// Sets RVX_TEST_X_DISPLAYS for one scope and puts back what it was.
class displays_scope {
public:
    explicit displays_scope(const QString& value)
        : was_set(qEnvironmentVariableIsSet("RVX_TEST_X_DISPLAYS")), was(qgetenv("RVX_TEST_X_DISPLAYS"))
    {
        if (value.isNull())
            qunsetenv("RVX_TEST_X_DISPLAYS");
        else
            qputenv("RVX_TEST_X_DISPLAYS", value.toLatin1());
    }
    ~displays_scope()
    {
        if (was_set)
            qputenv("RVX_TEST_X_DISPLAYS", was);
        else
            qunsetenv("RVX_TEST_X_DISPLAYS");
    }

private:
    bool was_set;
    QByteArray was;
};

int display_number(const QString& display)
{
    bool ok = false;
    const int n = display.startsWith(QLatin1Char(':')) ? display.mid(1).toInt(&ok) : -1;
    return ok ? n : -1;
}

// Twenty numbers far above those a server takes by itself, apart for each process so
// that two runs of this test side by side seldom meet.
int first_of_own_range()
{
    return 2000 + int(::getpid() % 1000) * 20;
}
} // namespace

class tst_shell_x_server : public QObject {
    Q_OBJECT
private slots:
    // Two servers on one range: the first takes a number of it, the second the next
    // free one, never the first's.
    void a_range_is_searched_for_a_free_display()
    {
        const int first = first_of_own_range();
        displays_scope range(QStringLiteral("%1-%2").arg(first).arg(first + 19));
        x_server one, two;
        const int a = display_number(one.start());
        QVERIFY2(a >= first && a <= first + 19, qPrintable(QString::number(a)));
        const int b = display_number(two.start());
        QVERIFY2(b >= first && b <= first + 19, qPrintable(QString::number(b)));
        QVERIFY(b != a);
    }

    // One number is that display, ":" or not; held by another server, no server starts
    // (and the wait ends with the refused one, not after a time-out).
    void one_number_is_that_display_or_none()
    {
        const int first = first_of_own_range();
        int taken = -1;
        auto holder = std::make_unique<x_server>();
        {
            displays_scope range(QStringLiteral("%1-%2").arg(first).arg(first + 19));
            taken = display_number(holder->start());
            QVERIFY2(taken >= first && taken <= first + 19, qPrintable(QString::number(taken)));
        }
        {
            displays_scope same(QString::number(taken));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no display of .* is free")));
            x_server second;
            QVERIFY(second.start().isEmpty());
        }
        holder.reset(); // its display is free again
        displays_scope colon(QLatin1Char(':') + QString::number(taken));
        x_server again;
        QCOMPARE(again.start(), QLatin1Char(':') + QString::number(taken));
    }

    // A value that names no display starts no server, and says why; unset or empty, the
    // server takes a number as it always did.
    void a_value_naming_no_display_starts_none_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("a word") << QStringLiteral("abc");
        QTest::newRow("a range upside down") << QStringLiteral("50-40");
        QTest::newRow("a negative number") << QStringLiteral("-3");
        QTest::newRow("three ends") << QStringLiteral("1-2-3");
    }
    void a_value_naming_no_display_starts_none()
    {
        QFETCH(QString, value);
        {
            displays_scope bad(value);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names no display number")));
            x_server server;
            QVERIFY(server.start().isEmpty());
        }
        for (const QString& unset : {QString(), QString(QLatin1String(""))}) {
            displays_scope as_unset(unset);
            x_server server;
            QVERIFY(display_number(server.start()) >= 0);
        }
    }
};

QTEST_GUILESS_MAIN(tst_shell_x_server)
#include "tst_shell_x_server.moc"
