// A box line made of lists is shortened by whole names, each list on its own, never
// across the end of a list or its cause; breaking and eliding a name keeps a letter
// with its accent.
#include "widgets/box_lists.h"
#include "widgets/name_display.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QtTest>

namespace {

// The graphemes of `text`, as the eye reads them.
QStringList graphemes_of(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    int from = 0;
    for (int to = f.toNextBoundary(); to > 0; to = f.toNextBoundary()) {
        out << text.mid(from, to - from);
        from = to;
    }
    return out;
}

// True when every break point and cut of `shown` (zero-width spaces, "…") stands between
// whole graphemes of `name`: nothing in `shown` but zero-width spaces, the ellipsis and
// whole graphemes of the name, in their order.
bool keeps_graphemes(const QString& name, const QString& shown)
{
    const QStringList whole = graphemes_of(name);
    for (const QString& g : graphemes_of(shown)) {
        if (g == QString(QChar(0x200B)) || g == QString(QChar(0x2026)))
            continue;
        if (!whole.contains(g))
            return false;
    }
    // No zero-width space nor ellipsis is glued to a letter as one grapheme, nor does a
    // combining mark start a grapheme of its own after one.
    for (const QString& g : graphemes_of(shown))
        if (g.size() > 1 && (g.contains(QChar(0x200B)) || g.contains(QChar(0x2026))))
            return false;
    return true;
}

const QString k_decomposed_es = QString::fromUtf8("Medicion\u0301_pe\u0301rdida_de_retorno_an\u0303o_").repeated(12);

} // namespace

class tst_widgets_box_lists : public QObject {
    Q_OBJECT

private slots:
    void a_line_of_lists_is_cut_by_whole_names_data()
    {
        QTest::addColumn<int>("room"); // characters the line may take
        QTest::addColumn<QString>("line");
        // Not copied: 3 long names (links), copied: 6 short ones.
        const QString all = "Not copied: alpha_long_1, bravo_long_2, charlie_long_3 (It is a link, not a file); Copied: ";
        QTest::newRow("room for everything") << 1000 << all + "d1, e2, f3, g4, h5, i6";
        QTest::newRow("the longer list loses names at its end, the shorter keeps all")
            << 112 << all + "d1, e2, f3 and 3 more";
        QTest::newRow("one name each: fewer names may take more room")
            << 100 << "Not copied: alpha_long_1 and 2 more (It is a link, not a file); Copied: d1 and 5 more";
        QTest::newRow("no room for a name: captions, cause and counts whole")
            << 70 << "Not copied: 3 files (It is a link, not a file); Copied: 6 files";
        QTest::newRow("no room at all: the same, for the box to scroll")
            << 10 << "Not copied: 3 files (It is a link, not a file); Copied: 6 files";
    }
    void a_line_of_lists_is_cut_by_whole_names()
    {
        QFETCH(int, room);
        QFETCH(QString, line);
        const QVector<named_list> parts{
            listed(QStringLiteral("Not copied: %1 (%2)"), {"alpha_long_1", "bravo_long_2", "charlie_long_3"},
                   QStringLiteral("It is a link, not a file")),
            listed(QStringLiteral("Copied: %1"), {"d1", "e2", "f3", "g4", "h5", "i6"})};
        QCOMPARE(fit_lists(parts, QStringLiteral("; "), [room](const QString& t) { return t.size() <= room; }), line);
    }

    // A list kept whole (files left out, which the user must act on) is never cut: the
    // lists that are not whole give way, down to their count, and where even that is
    // too long the line stays so for the box to scroll.
    void a_list_kept_whole_is_never_cut_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("line");
        const QString kept = "Not copied: alpha_long_1, bravo_long_2, charlie_long_3 (It is a link, not a file); Copied: ";
        QTest::newRow("room for everything") << 1000 << kept + "d1, e2, f3, g4, h5, i6";
        QTest::newRow("the other list loses names at its end") << 112 << kept + "d1, e2, f3 and 3 more";
        QTest::newRow("the other list counted, the whole one named") << 100 << kept + "6 files";
        QTest::newRow("no room at all: the whole one still named") << 10 << kept + "6 files";
    }
    void a_list_kept_whole_is_never_cut()
    {
        QFETCH(int, room);
        QFETCH(QString, line);
        named_list left_out = listed(QStringLiteral("Not copied: %1 (%2)"), {"alpha_long_1", "bravo_long_2", "charlie_long_3"},
                                     QStringLiteral("It is a link, not a file"));
        left_out.whole = true;
        const QVector<named_list> parts{left_out, listed(QStringLiteral("Copied: %1"), {"d1", "e2", "f3", "g4", "h5", "i6"})};
        QCOMPARE(fit_lists(parts, QStringLiteral("; "), [room](const QString& t) { return t.size() <= room; }), line);
        QVERIFY(has_whole_list(parts));
        QVERIFY(!has_whole_list({parts[1]}));
        // Every list whole: the line with every name, whatever the room.
        QCOMPARE(fit_lists(all_whole(parts), QStringLiteral("; "), [](const QString&) { return false; }),
                 whole_lists(parts, QStringLiteral("; ")));
    }

    void a_list_of_one_and_a_text_alone()
    {
        const QVector<named_list> parts{listed(QStringLiteral("Kept: %1"), {"x.csv"}), unlisted(QStringLiteral("1 file is no longer there"))};
        QCOMPARE(fit_lists(parts, QStringLiteral("; "), [](const QString& t) { return t.size() <= 5; }),
                 QStringLiteral("Kept: 1 file; 1 file is no longer there"));
        QCOMPARE(whole_lists(parts, QStringLiteral("; ")), QStringLiteral("Kept: x.csv; 1 file is no longer there"));
        QCOMPARE(separator_of(QStringLiteral("%1; %2")), QStringLiteral("; "));
        QCOMPARE(separator_of(QStringLiteral("%1。%2")), QString::fromUtf8("。"));
        // A cause holding "%1" is no place for the names.
        QCOMPARE(whole_lists({listed(QStringLiteral("Kept: %1 (%2)"), {"a"}, QStringLiteral("100%1 odd"))}, QString()),
                 QStringLiteral("Kept: a (100%1 odd)"));
    }

    void breaking_a_name_keeps_a_letter_with_its_accent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("decomposed Spanish") << k_decomposed_es;
        QTest::newRow("decomposed Vietnamese, two marks") << QString::fromUtf8("Tra\u0302\u0300n_Vie\u0323\u0302t_").repeated(30);
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\U0001D49C\U0001D49E_file_").repeated(30);
    }
    void breaking_a_name_keeps_a_letter_with_its_accent()
    {
        QFETCH(QString, name);
        const QFontMetrics fm(QApplication::font());
        const QString broken = breakable_words(name, fm, 200);
        QVERIFY(broken.contains(QChar(0x200B)));
        QVERIFY2(keeps_graphemes(name, broken), qPrintable(broken));
        QCOMPARE(QString(broken).remove(QChar(0x200B)), name);
        // Cut in its middle to any width, as a name field, a cell or a label does.
        for (int px = 40; px < fm.horizontalAdvance(name); px += 37) {
            const QString cut = fm.elidedText(name, Qt::ElideMiddle, px);
            QVERIFY2(keeps_graphemes(name, cut), qPrintable(QStringLiteral("%1 px: %2").arg(px).arg(cut)));
        }
    }
};

QTEST_MAIN(tst_widgets_box_lists)
#include "tst_widgets_box_lists.moc"
