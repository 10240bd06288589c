#pragma once
// A test program whose slowest functions CTest runs as an entry of their own, beside the
// rest, so that neither comes near its time limit on a busy machine. RVX_FUNCTIONS_APART
// names those functions (separated by commas): with RVX_RUN_APART=1 the program runs only
// them, else every other one; unset, it runs them all, as QTEST_MAIN does.
#include <QApplication>
#include <QMetaMethod>
#include <QtTest>

template <class T>
int run_functions_apart(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    T test;
    QTEST_SET_MAIN_SOURCE_PATH
    QStringList arguments = app.arguments();
    const QByteArray named = qgetenv("RVX_FUNCTIONS_APART");
    if (!named.isEmpty()) {
        const QList<QByteArray> apart = named.split(',');
        const bool run_apart = qgetenv("RVX_RUN_APART") == "1";
        const QMetaObject* meta = test.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            const QByteArray name = m.name();
            if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount() > 0
                || name.endsWith("_data") || name == "initTestCase" || name == "cleanupTestCase" || name == "init"
                || name == "cleanup")
                continue;
            if (apart.contains(name) == run_apart)
                arguments << QString::fromLatin1(name);
        }
    }
    return QTest::qExec(&test, arguments);
}
