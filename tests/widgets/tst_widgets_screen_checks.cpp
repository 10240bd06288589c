// The screen checks on small hand-made windows: each check finds the fault it is for
// and stays quiet on a sound window.
#include "app/styling.h"
#include "widgets/plot.h"
#include "widgets/screen_checks.h"
#include "widgets/stacked_marker.h"
#include "widgets/widgets_test_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

using namespace screen_checks;

namespace {

// A plain window with a fixed size, shown and exposed, at the top left of the screen.
struct window_fixture {
    QWidget window;
    explicit window_fixture(QSize size = QSize(300, 200))
    {
        window.setFixedSize(size);
        window.setObjectName(QStringLiteral("fixture"));
        window.setStyleSheet(QStringLiteral("QWidget#fixture { background: #ffffff; }"));
        window.move(device_screen().topLeft());
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Shown and the active window, as the dialog the user works in: its widgets take the
    // focus.
    bool show_active()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

QString joined(const QStringList& l)
{
    return l.join(QLatin1Char('\n'));
}

// Each of `found` in its own finding, in order, and nothing else; no finding for none.
bool finds_exactly(const QStringList& problems, const QStringList& found)
{
    if (problems.size() != found.size())
        return false;
    for (int i = 0; i < found.size(); ++i)
        if (!problems[i].contains(found[i]))
            return false;
    return true;
}

// A black plot over x 0 to 100 on `window` with five markers `items`: stacked as the
// trace screens attach theirs (their labels in `group`), or plain markers placed as the
// trace screens place theirs.
QwtPlot* marker_plot(QWidget* window, bool stacked, QwtPlotMarker* items[5], QVector<const QwtPlotMarker*>* group)
{
    auto* plot = new QwtPlot(window);
    plot->setGeometry(0, 0, 300, 200);
    plot->setCanvasBackground(Qt::black);
    plot->setAxisScale(QwtPlot::xBottom, 0.0, 100.0);
    if (stacked) {
        attach_stacked_markers(plot, items, group);
        return plot;
    }
    for (int k = 0; k < 5; ++k) {
        items[k] = new QwtPlotMarker;
        items[k]->setLineStyle(QwtPlotMarker::VLine);
        items[k]->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
        items[k]->attach(plot);
    }
    return plot;
}

// A list's cells drawn as the style does, the focused current row filled dark with its
// text turned white, as the lists' focus fill once drew it: the style draws the tick in
// the text colour.
class light_text_on_focus : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem copy(option);
        initStyleOption(&copy, index);
        copy.state &= ~QStyle::State_HasFocus;
        const auto* view = static_cast<const QAbstractItemView*>(parent());
        if (view->hasFocus() && index == view->currentIndex()) {
            painter->fillRect(copy.rect, QColor(0, 64, 152));
            copy.palette.setColor(QPalette::Text, Qt::white);
        }
        view->style()->drawControl(QStyle::CE_ItemViewItem, &copy, painter, view);
    }
};

// A list's cells drawn as the style does, the whole current row of the focused list
// filled in `fill`, as the lists' focus fill drew it: with nothing more, the list
// repaints only the cell its current index leaves, and the row left keeps its fill in
// the other columns.
class whole_row_fill : public QStyledItemDelegate {
public:
    whole_row_fill(QObject* parent, QColor fill) : QStyledItemDelegate(parent), fill(fill) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem copy(option);
        initStyleOption(&copy, index);
        copy.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        const auto* view = static_cast<const QAbstractItemView*>(parent());
        if (view->hasFocus() && index.row() == view->currentIndex().row())
            painter->fillRect(copy.rect, fill);
        view->style()->drawControl(QStyle::CE_ItemViewItem, &copy, painter, view);
    }

private:
    QColor fill;
};

// A list's cells drawn as the style does, but a selected row shown as selected only while
// the list has the focus: with the focus on OK, the row OK takes looks like any other.
class selection_while_focused : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem copy(option);
        initStyleOption(&copy, index);
        const auto* view = static_cast<const QAbstractItemView*>(parent());
        if (!view->hasFocus() && (copy.state & QStyle::State_Selected)) {
            copy.state &= ~QStyle::State_Selected;
            painter->fillRect(copy.rect, copy.palette.base());
        }
        view->style()->drawControl(QStyle::CE_ItemViewItem, &copy, painter, view);
    }
};

// One finding holding `found`, or none where `found` is empty.
bool finds_only(const QStringList& problems, const QString& found)
{
    return finds_exactly(problems, found.isEmpty() ? QStringList() : QStringList{found});
}

} // namespace

class tst_widgets_screen_checks : public QObject {
    Q_OBJECT

private slots:
    // A row that the list's edge cuts to a sliver shows none of its text: it scrolls, and
    // is no text hidden; a whole row whose text does not show is.
    void a_row_cut_by_the_lists_edge_is_no_hidden_text_data()
    {
        QTest::addColumn<int>("shown"); // pixels of the last row in sight
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("found");
        QTest::newRow("a sliver in sight") << 2 << "#000000" << "";
        QTest::newRow("a whole row in white on white") << 30 << "#ffffff" << "cell 1,0 \"\": text not drawn";
    }
    void a_row_cut_by_the_lists_edge_is_no_hidden_text()
    {
        QFETCH(int, shown);
        QFETCH(QString, colour);
        QFETCH(QString, found);
        window_fixture f;
        auto* table = new QTableWidget(2, 1, &f.window);
        table->setObjectName(QStringLiteral("strGridFiles"));
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(30);
        table->setFrameShape(QFrame::NoFrame);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setGeometry(10, 10, 200, 30 + shown);
        table->setStyleSheet(QStringLiteral("QTableWidget { color: %1; background: #ffffff; }").arg(colour));
        for (int r = 0; r < 2; ++r)
            table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("File_%1").arg(r)));
        table->item(0, 0)->setForeground(QColor(Qt::black));
        QVERIFY(f.show());
        QVERIFY2(finds_only(text_contrast_problems(&f.window), found), qPrintable(joined(text_contrast_problems(&f.window))));
    }

    // A group box's title is a text like any other: the toolkit's black title on a dark
    // scheme's window ("Device Status Info" on the start-up page) is found.
    void a_group_title_is_measured_against_the_window_data()
    {
        QTest::addColumn<QString>("window_colour");
        QTest::addColumn<QString>("title_colour");
        QTest::addColumn<QString>("found");
        QTest::newRow("black on the dark window") << "#363533" << "" << "is 1.";
        QTest::newRow("light amber on the dark window") << "#363533" << "color: #ffb000;" << "";
        QTest::newRow("black on white") << "#ffffff" << "" << "";
        QTest::newRow("white on white") << "#ffffff" << "color: #ffffff;" << "not drawn";
    }
    void a_group_title_is_measured_against_the_window()
    {
        QFETCH(QString, window_colour);
        QFETCH(QString, title_colour);
        QFETCH(QString, found);
        window_fixture f;
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture { background: %1; } QGroupBox { %2 }")
                                   .arg(window_colour, title_colour));
        auto* box = new QGroupBox(QStringLiteral("Device Status Info"), &f.window);
        box->setObjectName(QStringLiteral("gpbSample"));
        box->setGeometry(10, 10, 260, 120);
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(finds_only(problems, found.isEmpty() ? QString() : QStringLiteral("gpbSample title")),
                 qPrintable(joined(problems)));
        if (!found.isEmpty())
            QVERIFY2(problems[0].contains(found), qPrintable(joined(problems)));
    }

    void text_contrast_is_measured_against_the_pixels_behind_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("found");
        QTest::newRow("black on white") << "color: #000000; background: #ffffff;" << "";
        QTest::newRow("grey on grey") << "color: #777777; background: #888888;" << "is 1.";
        QTest::newRow("white on white") << "color: #ffffff; background: #ffffff;" << "not drawn";
        // The window's white must not count: the label paints its own dark grey.
        QTest::newRow("black on its own dark grey") << "color: #000000; background: #333333;" << "is 1.";
        QTest::newRow("white on blue key colour") << "color: #ffffff; background: #004098;" << "";
        // "Cal.Off" on the title strip: the warning red is as dark as the strip.
        QTest::newRow("red on the title strip") << "color: #ff0000; background: #004098;" << "is 2.";
    }
    void text_contrast_is_measured_against_the_pixels_behind()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, found);
        window_fixture f;
        auto* label = new QLabel(QStringLiteral("Return Loss"), &f.window);
        label->setObjectName(QStringLiteral("lblSample"));
        label->setGeometry(10, 10, 200, 40);
        label->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(sheet));
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("lblSample")) && problems[0].contains(found),
                     qPrintable(joined(problems)));
        // The window is left as it was.
        QCOMPARE(label->text(), QStringLiteral("Return Loss"));
    }

    // The program's own 13 px font: its thin strokes, and the thinner ones of Chinese
    // glyphs, never reach the text's colour, so a colour that reads on paper may not as
    // drawn. Solid strokes (a bold 24 px caption) do reach it.
    void text_contrast_is_taken_from_the_stroke_cores_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("found");
        const QColor panel(64, 64, 64), light(240, 240, 240);
        const QString chinese = QStringLiteral("\u524D\u9053\u529F\u7387\uFF1A");
        QTest::newRow("night-vision orange 4.9:1, \"99 %\"")
            << "99 %" << QColor(245, 160, 40) << panel << false << false << "drawn with stroke cores";
        QTest::newRow("night-vision orange 4.9:1, Chinese")
            << chinese << QColor(245, 160, 40) << panel << false << false << "drawn with stroke cores";
        QTest::newRow("night-vision key caption 5.5:1, \"*\"")
            << "*" << QColor(255, 172, 64) << panel << true << false << "drawn with stroke cores";
        QTest::newRow("lighter orange 6.2:1, Chinese") << chinese << QColor(255, 188, 100) << panel << false << false << "";
        QTest::newRow("lighter key caption 7.7:1, \"*\"") << "*" << QColor(255, 216, 160) << panel << true << false << "";
        QTest::newRow("green 4.5:1, Chinese")
            << QStringLiteral("\u5DF2\u6821\u51C6") << QColor(0, 128, 0) << light << false << false
            << "drawn with stroke cores";
        QTest::newRow("green 4.5:1, bold 24 px") << "Cal.On" << QColor(0, 128, 0) << light << false << true << "";
        QTest::newRow("black, Chinese") << chinese << QColor(0, 0, 0) << light << false << false << "";
    }
    void text_contrast_is_taken_from_the_stroke_cores()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, key);
        QFETCH(bool, bold);
        QFETCH(QString, found);
        window_fixture f;
        QWidget* w = key ? static_cast<QWidget*>(new QPushButton(text, &f.window))
                         : static_cast<QWidget*>(new QLabel(text, &f.window));
        w->setObjectName(QStringLiteral("sample"));
        w->setGeometry(10, 10, 200, 40);
        QFont font = application_font(QStringLiteral("Fixedsys"));
        if (bold) {
            font.setPixelSize(24);
            font.setBold(true);
        }
        w->setFont(font);
        w->setStyleSheet(QStringLiteral("* { color: %1; background: %2; border: none; }")
                             .arg(colour.name(), background.name()));
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    // A key centres its icon and caption together: the caption is measured as drawn,
    // not together with the icon that moves into its place once it is blanked.
    void a_caption_beside_an_icon_is_measured_alone()
    {
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Return"), &f.window);
        key->setObjectName(QStringLiteral("btnHome"));
        key->setGeometry(10, 10, 150, 40);
        key->setFont(application_font(QStringLiteral("Fixedsys")));
        // A dark disc as the menu keys' icons have, barely apart from the key's blue.
        QPixmap icon(24, 24);
        icon.fill(QColor(0, 32, 90));
        key->setIcon(QIcon(icon));
        key->setIconSize(icon.size());
        key->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #004098; border: none; }"));
        QVERIFY(f.show());
        QCOMPARE(joined(text_contrast_problems(&f.window)), QString());
        QVERIFY(!key->icon().isNull());
    }

    void table_cells_are_measured_one_by_one()
    {
        window_fixture f;
        auto* table = new QTableWidget(2, 2, &f.window);
        table->setObjectName(QStringLiteral("tableSample"));
        table->setGeometry(10, 10, 280, 120);
        table->setStyleSheet(QStringLiteral("QTableWidget { background: #ffffff; color: #000000; }"));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("File%1").arg(r * 2 + c)));
        table->item(1, 0)->setForeground(QColor(0xee, 0xee, 0xee));
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("cell 1,0")), qPrintable(joined(problems)));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("File0"));
    }

    // Selected text in a field: the toolkit's own light-blue selection left the
    // keyboard's white name at 3.69:1. The selected text is read against the selection
    // (not the selection against the field), and the field keeps its selection.
    void selected_text_must_stand_out_from_its_selection_data()
    {
        QTest::addColumn<QColor>("selection");
        QTest::addColumn<QColor>("selected_text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("white on the toolkit's blue")
            << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white)
            << QStringList{QStringLiteral("edtSample selected \"DataFile\": selected text #ffffff on #308cc6 is 3.69:1")};
        // The selection stands out from the field, its text does not.
        QTest::newRow("dark grey on the keys' blue")
            << QColor(0, 64, 152) << QColor(48, 48, 48) << QStringList{QStringLiteral("selected \"DataFile\": selected text")};
        QTest::newRow("white on the keys' blue") << QColor(0, 64, 152) << QColor(Qt::white) << QStringList();
    }
    void selected_text_must_stand_out_from_its_selection()
    {
        QFETCH(QColor, selection);
        QFETCH(QColor, selected_text);
        QFETCH(QStringList, found);
        window_fixture f;
        auto* field = new QLineEdit(QStringLiteral("DataFile_DTF"), &f.window);
        field->setObjectName(QStringLiteral("edtSample"));
        field->setGeometry(10, 10, 200, 30);
        field->setFont(application_font(QStringLiteral("Fixedsys")));
        QPalette pal = field->palette();
        pal.setColor(QPalette::Highlight, selection);
        pal.setColor(QPalette::HighlightedText, selected_text);
        field->setPalette(pal);
        field->setSelection(8, -8);
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        QCOMPARE(field->selectedText(), QStringLiteral("DataFile"));
        QCOMPARE(field->cursorPosition(), 0);
    }

    void a_disabled_key_must_be_dimmer_but_readable_data()
    {
        QTest::addColumn<QString>("disabled_colour");
        QTest::addColumn<QString>("found");
        QTest::newRow("dimmed half way") << "#808080" << "";
        QTest::newRow("as bright as enabled") << "#000000" << "not visibly dimmer";
        QTest::newRow("too faint") << "#e0e0e0" << "(disabled)";
    }
    void a_disabled_key_must_be_dimmer_but_readable()
    {
        QFETCH(QString, disabled_colour);
        QFETCH(QString, found);
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Save"), &f.window);
        key->setObjectName(QStringLiteral("btnSave"));
        key->setGeometry(10, 10, 120, 50);
        key->setStyleSheet(QStringLiteral("QPushButton { color: #000000; background: #ffffff; border: none; }"
                                          "QPushButton:disabled { color: %1; }").arg(disabled_colour));
        key->setEnabled(false);
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
        QVERIFY(!key->isEnabled());
    }

    void a_check_mark_must_stand_out_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("found");
        QTest::newRow("dark mark") << "#000000" << "";
        QTest::newRow("pale mark on white") << "#eeeeee" << "mark #eeeeee on #ffffff";
        QTest::newRow("no mark") << "#ffffff" << "the same as unchecked";
    }
    void a_check_mark_must_stand_out()
    {
        QFETCH(QString, mark);
        QFETCH(QString, found);
        window_fixture f;
        auto* box = new QCheckBox(QStringLiteral("Alarm"), &f.window);
        box->setObjectName(QStringLiteral("chkAlarm"));
        box->setGeometry(10, 10, 150, 30);
        box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 16px; height: 16px; background: #ffffff;"
                                          " border: 1px solid #000000; }"
                                          "QCheckBox::indicator:checked { background: %1; }").arg(mark));
        QVERIFY(f.show());
        const QStringList problems = indicator_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
        QVERIFY(!box->isChecked());
    }

    // A focused key stands out from the same key without the focus: a pale highlight
    // among white keys, or the warm grey among grey keys that High Contrast once had,
    // leaves the user guessing which key the panel moves, and a key that shows no focus
    // at all leaves them blind.
    void a_focused_key_must_stand_out_data()
    {
        QTest::addColumn<QString>("key_rule");
        QTest::addColumn<QString>("focus_rule");
        QTest::addColumn<QString>("found");
        const QString white_key = QStringLiteral("color: #000000; background: #ffffff;");
        const QString grey_key = QStringLiteral("color: #ffffff; background: #505050;");
        QTest::newRow("black highlight among white keys")
            << white_key << "color: #ffffff; background: #000000;" << "";
        QTest::newRow("pale highlight among white keys")
            << white_key << "background: #dddddd;" << "btnSave: focus mark #dddddd on #ffffff";
        QTest::newRow("warm grey highlight among grey keys")
            << grey_key << "background: #6e6256;" << "btnSave: focus mark #6e6256 on #505050";
        QTest::newRow("light highlight among grey keys")
            << grey_key << "color: #000000; background: #e6e0d6;" << "";
        QTest::newRow("focus not shown") << white_key << "" << "btnSave: has the focus and does not show it";
    }
    void a_focused_key_must_stand_out()
    {
        QFETCH(QString, key_rule);
        QFETCH(QString, focus_rule);
        QFETCH(QString, found);
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Save"), &f.window);
        key->setObjectName(QStringLiteral("btnSave"));
        key->setGeometry(10, 10, 120, 50);
        key->setStyleSheet(QStringLiteral("QPushButton { border: none; %1 } QPushButton:focus { %2 }")
                               .arg(key_rule, focus_rule));
        QObject::connect(key, &QPushButton::clicked, [] {});
        QVERIFY(f.show_active());
        key->setFocus();
        QVERIFY(key->hasFocus());
        const QStringList problems = focus_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
        // The check hands the focus back.
        QVERIFY(key->hasFocus());
    }

    // The widget a window first gives the focus to must be a key. The status line's
    // battery gauge and a title bar drawn as a key only look like keys: pressing them
    // does nothing. Taking no focus, they leave it to the first real key.
    void the_first_focus_must_fall_on_a_key_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("takes_focus");
        QTest::addColumn<QString>("found");
        const QString no_key = QStringLiteral("btnFirst: has the focus but is no key");
        QTest::newRow("battery gauge") << "gauge" << true << no_key;
        QTest::newRow("title bar drawn as a key") << "title" << true << no_key;
        QTest::newRow("battery gauge that takes no focus") << "gauge" << false << "";
        QTest::newRow("title bar that takes no focus") << "title" << false << "";
        QTest::newRow("key with a handler") << "key" << true << "";
    }
    void the_first_focus_must_fall_on_a_key()
    {
        QFETCH(QString, first);
        QFETCH(bool, takes_focus);
        QFETCH(QString, found);
        window_fixture f;
        auto* lead = new QPushButton(&f.window);
        lead->setObjectName(QStringLiteral("btnFirst"));
        lead->setGeometry(10, 10, 120, 30);
        if (first == QLatin1String("gauge")) {
            lead->setStyleSheet(QStringLiteral("QPushButton { border: 0px; border-image: url(:photo-ps/Battery100.png); }"));
        } else {
            lead->setText(first == QLatin1String("title") ? QStringLiteral("Number Input") : QStringLiteral("Save"));
            lead->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #ffffff; background: #004098; }"));
        }
        if (first == QLatin1String("key"))
            QObject::connect(lead, &QPushButton::clicked, [] {});
        if (!takes_focus)
            lead->setFocusPolicy(Qt::NoFocus);
        auto* next = new QPushButton(QStringLiteral("Enter"), &f.window);
        next->setObjectName(QStringLiteral("btnEnter"));
        next->setGeometry(10, 60, 120, 30);
        QObject::connect(next, &QPushButton::clicked, [] {});
        // The program's keys, which show their focus.
        set_button_style(f.window.children());
        QVERIFY(f.show_active());
        QCOMPARE(f.window.focusWidget(), takes_focus ? lead : next);
        const QStringList problems = focus_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    // Every kind of key shows its focus, however it got it: a key whose image covers the
    // highlight behind it, radio buttons and tab bars that the platform style marks only
    // after a Tab. The program's button style frames each of them.
    void every_kind_of_key_shows_its_focus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("button_style");
        QTest::addColumn<QString>("found");
        const QString unseen = QStringLiteral(": has the focus and does not show it");
        for (const char* kind : {"image key", "radio button", "tab bar"}) {
            const QString name = QLatin1String(kind);
            const QString who = name == QLatin1String("tab bar") ? QStringLiteral("qt_tabwidget_tabbar")
                                                                  : QStringLiteral("keyFocus");
            QTest::newRow(kind) << name << false << who + unseen;
            QTest::newRow(qPrintable(name + QStringLiteral(", button style"))) << name << true << "";
        }
    }
    void every_kind_of_key_shows_its_focus()
    {
        QFETCH(QString, kind);
        QFETCH(bool, button_style);
        QFETCH(QString, found);
        window_fixture f;
        f.window.setStyleSheet(f.window.styleSheet()
                               + QStringLiteral("QPushButton { border: none; background: #004098; }"
                                                "QPushButton:focus { background: #ffcc66; }"));
        QWidget* key = nullptr;
        if (kind == QLatin1String("image key")) {
            // A backlight level key: its bar image covers it whole.
            auto* b = new QPushButton(&f.window);
            QPixmap bar(40, 60);
            bar.fill(QColor(40, 190, 60));
            b->setIcon(QIcon(bar));
            b->setIconSize(bar.size());
            b->setGeometry(10, 10, 40, 60);
            QObject::connect(b, &QPushButton::clicked, [] {});
            key = b;
        } else if (kind == QLatin1String("radio button")) {
            key = new QRadioButton(QStringLiteral("DTF-Return Loss Files"), &f.window);
            key->setGeometry(10, 10, 250, 40);
        } else {
            auto* tabs = new QTabWidget(&f.window);
            tabs->addTab(new QWidget, QStringLiteral("ExternalDisk"));
            tabs->addTab(new QWidget, QStringLiteral("InternalDisk"));
            tabs->setGeometry(10, 10, 280, 150);
            key = tabs->tabBar();
        }
        if (key->objectName().isEmpty())
            key->setObjectName(QStringLiteral("keyFocus"));
        if (button_style)
            set_button_style(f.window.children());
        QVERIFY(f.show_active());
        key->setFocus();
        QVERIFY(key->hasFocus());
        const QStringList problems = focus_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    // Where a checked key is drawn as selected (the sort order of a file list), the focus
    // must look otherwise: a focus fill in the checked key's colour makes two keys that
    // look selected, and on the checked key itself it is not seen at all. A frame is
    // told from the fill, on either.
    void the_focus_is_told_from_a_checked_key_data()
    {
        QTest::addColumn<QString>("focus_rule");
        QTest::addColumn<bool>("button_style");
        QTest::addColumn<bool>("on_checked");
        QTest::addColumn<QString>("found");
        const QString fill = QStringLiteral("QPushButton:focus { color: #000000; background: #ffcc66; }");
        QTest::newRow("fill of the checked key's colour") << fill << false << false
                                                          << "btnSortByName: the focused key looks like a checked one";
        QTest::newRow("that fill on the checked key") << fill << false << true
                                                      << "btnSortByTime: has the focus and does not show it";
        QTest::newRow("frame of the button style") << "" << true << false << "";
        QTest::newRow("frame on the checked key") << "" << true << true << "";
    }
    void the_focus_is_told_from_a_checked_key()
    {
        QFETCH(QString, focus_rule);
        QFETCH(bool, button_style);
        QFETCH(bool, on_checked);
        QFETCH(QString, found);
        window_fixture f;
        f.window.setStyleSheet(f.window.styleSheet()
                               + QStringLiteral("QPushButton { border: none; color: #ffffff; background: #004098; }")
                               + focus_rule
                               + QStringLiteral("QPushButton:checked { color: #000000; background: #ffcc66; }"));
        auto* by_name = new QPushButton(QStringLiteral("Sort By Name"), &f.window);
        by_name->setObjectName(QStringLiteral("btnSortByName"));
        by_name->setGeometry(10, 10, 120, 40);
        auto* by_time = new QPushButton(QStringLiteral("Sort By Time"), &f.window);
        by_time->setObjectName(QStringLiteral("btnSortByTime"));
        by_time->setGeometry(140, 10, 120, 40);
        for (QPushButton* k : {by_name, by_time})
            k->setCheckable(true);
        by_time->setChecked(true);
        if (button_style)
            set_button_style(f.window.children());
        QVERIFY(f.show_active());
        QPushButton* focused = on_checked ? by_time : by_name;
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        const QStringList problems = focus_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
        // The keys are left as they were.
        QVERIFY(by_time->isChecked() && !by_name->isChecked() && focused->hasFocus());
    }

    // A list takes the focus as a key: its current row shows it at 3:1, and one Tab takes
    // it on to the next key. The platform's own mark is a faint cell; a table walks its
    // cells with Tab, so that the keys after it are never reached; an empty list that
    // takes the focus shows nothing. The button style mends each.
    void a_list_shows_its_focus_and_lets_it_go_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("button_style");
        QTest::addColumn<QStringList>("list_found");
        QTest::addColumn<QStringList>("tab_found");
        const QString faint = QStringLiteral("strGridFiles: focus mark of its current row");
        const QString kept = QStringLiteral("strGridFiles: keeps the focus: Tab moves inside it");
        const QString unreached = QStringLiteral("btnBack: Tab from QTableWidget strGridFiles never reaches it");
        QTest::newRow("three rows") << 3 << false << QStringList{faint, kept} << QStringList{unreached};
        QTest::newRow("three rows, button style") << 3 << true << QStringList() << QStringList();
        QTest::newRow("empty") << 0 << false << QStringList{QStringLiteral("strGridFiles: takes the focus and does not show it")}
                               << QStringList();
        QTest::newRow("empty, button style") << 0 << true << QStringList() << QStringList();
    }
    void a_list_shows_its_focus_and_lets_it_go()
    {
        QFETCH(int, rows);
        QFETCH(bool, button_style);
        QFETCH(QStringList, list_found);
        QFETCH(QStringList, tab_found);
        window_fixture f(QSize(400, 260));
        f.window.setStyleSheet(f.window.styleSheet() + selection_style(0)
                               + QStringLiteral("QPushButton { border: none; color: #ffffff; background: #004098; }"));
        auto* table = new QTableWidget(rows, 3, &f.window);
        table->setObjectName(QStringLiteral("strGridFiles"));
        table->setGeometry(10, 10, 380, 180);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("DataFile_%1_%2").arg(r).arg(c)));
        auto* back = new QPushButton(QStringLiteral("Back"), &f.window);
        back->setObjectName(QStringLiteral("btnBack"));
        back->setGeometry(10, 210, 120, 40);
        QObject::connect(back, &QPushButton::clicked, [] {});
        if (button_style)
            set_button_style(f.window.children());
        QVERIFY(f.show_active());
        // The focus comes to the list by Tab when the list takes it.
        if (table->focusPolicy() & Qt::TabFocus) {
            table->setFocus(Qt::TabFocusReason);
            QVERIFY(table->hasFocus());
        }
        QWidget* had = f.window.focusWidget();
        const QStringList list_problems = list_focus_problems(&f.window);
        QVERIFY2(finds_exactly(list_problems, list_found), qPrintable(joined(list_problems)));
        const QStringList tab_problems = tab_order_problems(&f.window);
        QVERIFY2(finds_exactly(tab_problems, tab_found), qPrintable(joined(tab_problems)));
        // The focus and the current row are left as they were.
        QCOMPARE(f.window.focusWidget(), had);
        QCOMPARE(table->currentRow(), rows > 0 && had == table ? 0 : -1);
    }

    // A row looks chosen only where OK takes it, and looks so with the focus and without:
    // a fill over the current row of the focused list made the first row look chosen as
    // Tab entered the list with nothing chosen ("No file selected"), and, repainted only
    // in the cell it left, two rows after Down; a grey beside light stripes stood 2.98:1
    // from them, and took another colour than the chosen row had once the focus moved on
    // to OK; a selection drawn only while the list has the focus left the row OK takes
    // looking like any other. The button style draws the chosen row in the selection's
    // colours, focused or not, and frames the current row alone.
    void one_row_looks_chosen_data()
    {
        QTest::addColumn<QString>("fill"); // "focus only": selection_while_focused
        QTest::addColumn<QStringList>("found");
        const QString entered = QStringLiteral("strGridFiles: Tab enters it with no row chosen, and rows [1] look chosen");
        const QString two = QStringLiteral("strGridFiles: after Down row 2 is chosen, and rows [1, 2] look chosen");
        QTest::newRow("the row left keeps its fill") << "#004098" << QStringList{entered, two};
        QTest::newRow("a fill close to the stripes")
            << "#909090"
            << QStringList{entered, two,
                           QStringLiteral("strGridFiles: its chosen row #909090 beside a row #f7f7f7 is 2.98:1, needs 3.00:1"),
                           QStringLiteral("strGridFiles: its chosen row is #909090 with the focus and #003080 without")};
        QTest::newRow("the selection shown while focused")
            << "focus only"
            << QStringList{QStringLiteral("strGridFiles: with the focus on past it, row 2 is chosen, and rows [] look chosen"),
                           QStringLiteral("strGridFiles: its chosen row is #003183 with the focus and #ffffff without")};
        QTest::newRow("button style") << "" << QStringList();
    }
    void one_row_looks_chosen()
    {
        QFETCH(QString, fill);
        QFETCH(QStringList, found);
        window_fixture f(QSize(400, 260));
        f.window.setStyleSheet(f.window.styleSheet() + selection_style(0));
        auto* table = new QTableWidget(4, 3, &f.window);
        table->setObjectName(QStringLiteral("strGridFiles"));
        table->setGeometry(10, 10, 380, 180);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setAlternatingRowColors(true);
        QPalette stripes = table->palette();
        stripes.setColor(QPalette::Base, Qt::white);
        stripes.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
        table->setPalette(stripes);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("Cable_%1_%2").arg(r).arg(c)));
        if (fill.isEmpty())
            set_button_style(f.window.children());
        else if (fill == QLatin1String("focus only"))
            table->setItemDelegate(new selection_while_focused(table));
        else
            table->setItemDelegate(new whole_row_fill(table, QColor(fill)));
        QVERIFY(f.show_active());
        table->setFocus(Qt::TabFocusReason);
        auto* ok = new QPushButton(QStringLiteral("Ok"), &f.window); // where Tab goes on to
        ok->setGeometry(10, 210, 120, 40);
        ok->show();
        const QStringList problems = chosen_row_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        // The focus stays where it was.
        QVERIFY(table->hasFocus());
    }

    // A key that is all image (a keypad digit) shows an outline at rest; the focus frame
    // stands out at 3:1 from it, or the focused key looks like any other: High Contrast's
    // light grey outline stood 1.27:1 from a frame in its focus colour, Night Vision's
    // orange 1.22:1. Each mode's own outline stands clear of the frame the button style
    // draws.
    void the_focus_frame_is_told_from_the_keys_outline_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("found");
        const char* const own[4] = {"#00205a", "#5a5a5a", "#787878", "#6e4614"};
        for (int m = 0; m < 4; ++m)
            QTest::newRow(qPrintable(QStringLiteral("mode %1, its own outline").arg(m)))
                << m << QString::fromLatin1(own[m]) << "";
        // The outlines the images first had, and the default colours' navy on a
        // Black-White key.
        QTest::newRow("mode 2, light grey outline")
            << 2 << "#c8c8c8" << "btnNum7: focus mark #e6e0d6 beside the outline #c8c8c8 its image shows at rest is 1.27:1";
        QTest::newRow("mode 3, orange outline")
            << 3 << "#f5a028" << "btnNum7: focus mark #e68c28 beside the outline #f5a028 its image shows at rest is 1.22:1";
        QTest::newRow("mode 1, navy outline")
            << 1 << "#00205a" << "btnNum7: focus mark #000000 beside the outline #00205a its image shows at rest is 1.35:1";
    }
    void the_focus_frame_is_told_from_the_keys_outline()
    {
        QFETCH(int, mode);
        QFETCH(QString, outline);
        QFETCH(QString, found);
        display_mode_scope scheme(mode);
        window_fixture f(QSize(300, 200));
        apply_display_mode(&f.window);
        auto* first = new QPushButton(QStringLiteral("Home"), &f.window);
        first->setObjectName(QStringLiteral("btnHome"));
        first->setGeometry(10, 130, 120, 40);
        QObject::connect(first, &QPushButton::clicked, [] {});
        // A digit key as the keypads draw it: a rounded key image, smaller than the key.
        QPixmap image(40, 40);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setPen(QPen(QColor(outline), 2));
            p.setBrush(QColor(display_scheme(mode).key));
            p.drawRoundedRect(QRectF(1, 1, 38, 38), 4, 4);
        }
        auto* digit = new QPushButton(&f.window);
        digit->setObjectName(QStringLiteral("btnNum7"));
        digit->setIcon(QIcon(image));
        digit->setIconSize(image.size());
        digit->setGeometry(10, 10, 80, 80);
        QObject::connect(digit, &QPushButton::clicked, [] {});
        set_button_style(f.window.children());
        QVERIFY(f.show_active());
        first->setFocus();
        const QStringList problems = focus_stop_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    // The current tab names the page shown: it stands out at 3:1 from the other tabs. The
    // toolkit's own current tab is a shade lighter than the rest; the mode's tab sheet
    // draws it as the checked key.
    void the_current_tab_stands_out_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("found");
        QTest::newRow("toolkit's tabs") << false << "qt_tabwidget_tabbar: its current tab \"InternalDisk\"";
        for (int m = 0; m < 4; ++m)
            QTest::newRow(qPrintable(QStringLiteral("tab sheet, mode %1").arg(m))) << true << "";
    }
    void the_current_tab_stands_out()
    {
        QFETCH(bool, sheet);
        QFETCH(QString, found);
        const int mode = QString::fromLatin1(QTest::currentDataTag()).right(1).toInt();
        window_fixture f;
        if (sheet)
            f.window.setStyleSheet(f.window.styleSheet() + tab_style(mode));
        auto* tabs = new QTabWidget(&f.window);
        tabs->addTab(new QWidget, QStringLiteral("ExternalDisk"));
        tabs->addTab(new QWidget, QStringLiteral("InternalDisk"));
        tabs->setCurrentIndex(1);
        tabs->setGeometry(10, 10, 280, 150);
        QVERIFY(f.show());
        const QStringList problems = tab_bar_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    // Every Tab stop shows the focus at 3:1, from what its mark covers and from what lies
    // beside it, and a stop where no key does anything takes none. The platform's marks of
    // a field, a combo box and a group box with a tick are faint tints; a frame at a key's
    // edge in the colour of the window round it makes the key look smaller; a plot's
    // picker gives the canvas a focus it does not show. The button style and the trace
    // screens' picker mend each.
    void every_tab_stop_shows_its_focus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("mended");
        QTest::addColumn<QString>("found");
        QTest::newRow("field") << "field" << false << "QLineEdit edtInput: focus mark";
        QTest::newRow("field, button style") << "field" << true << "";
        QTest::newRow("combo box") << "combo box" << false << "QComboBox cBoxSaveImportChoix: focus mark";
        QTest::newRow("combo box, button style") << "combo box" << true << "";
        QTest::newRow("group box") << "group box" << false << "QGroupBox gpbSelCalKitType: focus mark";
        QTest::newRow("group box, button style") << "group box" << true << "";
        QTest::newRow("frame at the key's edge")
            << "key" << false << "QPushButton btnSave: focus mark #ffcc66 beside #f0f0f0 around it is 1.31:1";
        QTest::newRow("key, button style") << "key" << true << "";
        QTest::newRow("plot picker")
            << "plot" << false << "QwtPlotCanvas: Tab stops on it, and no key does anything there";
        QTest::newRow("trace screens' picker") << "plot" << true << "";
    }
    void every_tab_stop_shows_its_focus()
    {
        QFETCH(QString, kind);
        QFETCH(bool, mended);
        QFETCH(QString, found);
        window_fixture f(QSize(400, 260));
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture { background: #f0f0f0; }"
                                              "QPushButton { border: none; color: #ffffff; background: #004098; }"));
        auto* first = new QPushButton(QStringLiteral("Home"), &f.window);
        first->setObjectName(QStringLiteral("btnHome"));
        first->setGeometry(10, 200, 120, 40);
        QObject::connect(first, &QPushButton::clicked, [] {});
        // The key the walk starts from shows its focus in every row.
        set_button_style(QObjectList{first});
        QWidget* stop = nullptr;
        if (kind == QLatin1String("field")) {
            stop = new QLineEdit(QStringLiteral("25.5"), &f.window);
            stop->setObjectName(QStringLiteral("edtInput"));
        } else if (kind == QLatin1String("combo box")) {
            auto* c = new QComboBox(&f.window);
            c->addItems({QStringLiteral("Image Files (*.jpg)"), QStringLiteral("Csv Files (*.csv)")});
            c->setObjectName(QStringLiteral("cBoxSaveImportChoix"));
            stop = c;
        } else if (kind == QLatin1String("group box")) {
            auto* g = new QGroupBox(QStringLiteral("Cal kit type"), &f.window);
            g->setCheckable(true);
            g->setObjectName(QStringLiteral("gpbSelCalKitType"));
            // Its radio button takes no focus: the row is about the box.
            (new QRadioButton(QStringLiteral("Default"), g))->setFocusPolicy(Qt::NoFocus);
            QObject::connect(g, &QGroupBox::clicked, [] {});
            stop = g;
        } else if (kind == QLatin1String("key")) {
            auto* k = new QPushButton(QStringLiteral("Save"), &f.window);
            k->setObjectName(QStringLiteral("btnSave"));
            QObject::connect(k, &QPushButton::clicked, [] {});
            if (!mended)
                k->setStyleSheet(QStringLiteral("QPushButton { border: 2px solid #004098; outline: none; }"
                                                "QPushButton:focus { border-color: #ffcc66; }"));
            stop = k;
        } else {
            auto* plot = new QwtPlot(&f.window);
            if (mended)
                new TrackerPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                                  plot->canvas());
            else
                new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                                  plot->canvas());
            stop = plot;
        }
        stop->setGeometry(10, 10, kind == QLatin1String("plot") ? 300 : 200, kind == QLatin1String("plot") ? 170 : 30);
        if (kind == QLatin1String("group box"))
            stop->setGeometry(10, 10, 200, 60);
        if (mended && kind != QLatin1String("plot"))
            set_button_style(f.window.children());
        QVERIFY(f.show_active());
        first->setFocus();
        const QStringList problems = focus_stop_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
        // The check hands the focus back.
        QVERIFY(first->hasFocus());
    }

    // A tick on a list's focused row reads at 3:1 as it does on the other rows: a focus
    // fill that turns the row's text colour light draws the style's tick in it, light in
    // the white box. The button style draws the box in the cell's own colours.
    void a_tick_on_the_focused_row_stands_out_data()
    {
        QTest::addColumn<bool>("button_style");
        QTest::addColumn<QString>("found");
        QTest::newRow("light text on the focus fill")
            << false << "strGridFiles: the tick on its focused current row #d4d4d4 on #ffffff is 1.48:1";
        QTest::newRow("button style") << true << "";
    }
    void a_tick_on_the_focused_row_stands_out()
    {
        QFETCH(bool, button_style);
        QFETCH(QString, found);
        window_fixture f(QSize(400, 260));
        f.window.setStyleSheet(f.window.styleSheet() + selection_style(0));
        auto* table = new QTableWidget(3, 1, &f.window);
        table->setObjectName(QStringLiteral("strGridFiles"));
        table->setGeometry(10, 10, 380, 180);
        for (int r = 0; r < 3; ++r) {
            auto* item = new QTableWidgetItem(QStringLiteral("DataFile_DTF_%1.csv").arg(r));
            item->setCheckState(Qt::Unchecked);
            table->setItem(r, 0, item);
        }
        if (button_style)
            set_button_style(f.window.children());
        else
            table->setItemDelegate(new light_text_on_focus(table));
        QVERIFY(f.show_active());
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentCell(1, 0);
        const QStringList problems = ticked_row_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
        // The rows are left as they were: none ticked, the focus on the same row.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(table->item(r, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(table->currentRow(), 1);
        QVERIFY(table->hasFocus());
    }

    // Two states of an indicator must differ in lightness, not in hue alone: the
    // backlight's lit green and unlit grey bars (1.20:1), a checked key red where the
    // others are blue. Keys that each show a picture of their own are no states.
    // Tab walks the stops in the order they stand: rows top to bottom, each left to right;
    // a column that stands apart (the keys beside a list, beside the plot) top to bottom,
    // before the row below it. Each finding names the step that goes elsewhere. The
    // layouts are the file manager's (a list, its key column, a full-width key below) and
    // the trace screens' (a plot with a right-hand column and a bottom row of keys).
    void tab_follows_the_order_the_keys_stand_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QStringList>("found");
        const QStringList beside_list = {"strGridFiles", "btnFilter", "btnSelectAll", "btnCopyTo", "btnDelete", "btnHome"};
        QTest::newRow("column beside a list, as it stands") << "list" << beside_list << QStringList();
        QTest::newRow("column beside a list, as created")
            << "list" << QStringList{"strGridFiles", "btnSelectAll", "btnDelete", "btnCopyTo", "btnFilter", "btnHome"}
            << QStringList{"QTableWidget strGridFiles: Tab goes on to QPushButton btnSelectAll, the keys stand with "
                           "QPushButton btnFilter next",
                           "QPushButton btnSelectAll: Tab goes on to QPushButton btnDelete, the keys stand with "
                           "QPushButton btnCopyTo next",
                           "QPushButton btnDelete: Tab goes on to QPushButton btnCopyTo",
                           "QPushButton btnCopyTo: Tab goes on to QPushButton btnFilter",
                           "QPushButton btnFilter: Tab goes on to QPushButton btnHome"};
        // The ring read from any key: the wrap from the last to the first is no fault.
        QTest::newRow("column beside a list, from the middle")
            << "list" << QStringList{"btnCopyTo", "btnDelete", "btnHome", "strGridFiles", "btnFilter", "btnSelectAll"}
            << QStringList();
        const QStringList panel = {"btnSide", "btnKey1", "btnKey2", "btnKey3", "btnRow1", "btnRow2", "btnRow3", "btnHome"};
        QTest::newRow("right-hand column, then the bottom row") << "panel" << panel << QStringList();
        QTest::newRow("a column key last")
            << "panel" << QStringList{"btnSide", "btnKey1", "btnKey2", "btnRow1", "btnRow2", "btnRow3", "btnHome", "btnKey3"}
            << QStringList{"QPushButton btnKey2: Tab goes on to QPushButton btnRow1, the keys stand with QPushButton "
                           "btnKey3 next",
                           "QPushButton btnHome: Tab goes on to QPushButton btnKey3, the keys stand with QPushButton "
                           "btnSide next",
                           "QPushButton btnKey3: Tab goes on to QPushButton btnSide, the keys stand with QPushButton "
                           "btnRow1 next"};
        // Keys in a grid, as a keyboard's: row by row, not down the columns.
        QTest::newRow("a grid row by row") << "grid" << QStringList{"btn1", "btn2", "btn3", "btn4", "btn5", "btn6"}
                                           << QStringList();
        QTest::newRow("a grid down its columns")
            << "grid" << QStringList{"btn1", "btn4", "btn2", "btn5", "btn3", "btn6"}
            << QStringList{"btn1: Tab goes on to QPushButton btn4", "btn4: Tab goes on to QPushButton btn2",
                           "btn2: Tab goes on to QPushButton btn5", "btn5: Tab goes on to QPushButton btn3",
                           "btn3: Tab goes on to QPushButton btn6"};
    }
    void tab_follows_the_order_the_keys_stand()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, chain);
        QFETCH(QStringList, found);
        window_fixture f(QSize(400, 300));
        QHash<QString, QRect> places;
        if (layout == QLatin1String("list")) {
            places = {{"strGridFiles", {5, 5, 280, 230}}, {"btnFilter", {290, 5, 105, 50}},
                      {"btnSelectAll", {290, 60, 105, 50}}, {"btnCopyTo", {290, 115, 105, 50}},
                      {"btnDelete", {290, 170, 105, 50}}, {"btnHome", {5, 245, 390, 50}}};
        } else if (layout == QLatin1String("panel")) {
            // The plot takes no focus; the side bar key stands above the column.
            (new QFrame(&f.window))->setGeometry(5, 30, 300, 200);
            places = {{"btnSide", {310, 2, 85, 24}},    {"btnKey1", {310, 30, 85, 60}}, {"btnKey2", {310, 95, 85, 60}},
                      {"btnKey3", {310, 160, 85, 60}},  {"btnRow1", {5, 240, 95, 55}},  {"btnRow2", {105, 240, 95, 55}},
                      {"btnRow3", {205, 240, 95, 55}},  {"btnHome", {305, 240, 90, 55}}};
        } else {
            for (int k = 0; k < 6; ++k)
                places.insert(QStringLiteral("btn%1").arg(k + 1), QRect(10 + 62 * (k % 3), 10 + 44 * (k / 3), 60, 40));
        }
        QList<QWidget*> stops;
        for (const QString& name : chain) {
            QWidget* w = nullptr;
            if (name.startsWith(QLatin1String("strGrid"))) {
                w = new QTableWidget(3, 1, &f.window);
            } else {
                auto* key = new QPushButton(name.mid(3), &f.window);
                QObject::connect(key, &QPushButton::clicked, [] {});
                w = key;
            }
            w->setObjectName(name);
            w->setGeometry(places.value(name));
            stops << w;
        }
        for (int i = 1; i < stops.size(); ++i)
            QWidget::setTabOrder(stops[i - 1], stops[i]);
        set_button_style(f.window.children());
        QVERIFY(f.show_active());
        stops.front()->setFocus();
        const QStringList problems = tab_sequence_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        // The focus is handed back.
        QVERIFY(stops.front()->hasFocus());
    }

    // Tab enters a group of radio buttons at the checked one, the choice in force, as
    // into the DTF parameters' "Window Function" with Hamming chosen: the platform enters
    // at the first ("Rectangular") until a button of the group has had the focus. The
    // button style makes the checked one the stop.
    void tab_enters_a_radio_group_at_the_checked_one_data()
    {
        QTest::addColumn<bool>("button_style");
        QTest::addColumn<QString>("found");
        QTest::newRow("platform") << false
                                  << "QRadioButton rbWinFun0: Tab enters its group here, not at the checked QRadioButton "
                                     "rbWinFun1";
        QTest::newRow("button style") << true << "";
    }
    void tab_enters_a_radio_group_at_the_checked_one()
    {
        QFETCH(bool, button_style);
        QFETCH(QString, found);
        window_fixture f(QSize(300, 220));
        auto* before = new QPushButton(QStringLiteral("Cable Cal"), &f.window);
        before->setObjectName(QStringLiteral("btnCableLengthCal"));
        before->setGeometry(10, 10, 120, 30);
        QObject::connect(before, &QPushButton::clicked, [] {});
        auto* group = new QGroupBox(QStringLiteral("Window Function"), &f.window);
        group->setObjectName(QStringLiteral("grpmeasureSetWindowStyle"));
        group->setGeometry(10, 50, 180, 120);
        QRadioButton* radios[3];
        for (int k = 0; k < 3; ++k) {
            radios[k] = new QRadioButton(QStringList{"Rectangular", "Hamming", "Kaiser"}[k], group);
            radios[k]->setObjectName(QStringLiteral("rbWinFun%1").arg(k));
            radios[k]->setGeometry(5, 20 + 30 * k, 170, 28);
        }
        radios[1]->setChecked(true);
        auto* ok = new QPushButton(QStringLiteral("Ok"), &f.window);
        ok->setObjectName(QStringLiteral("btnMeasureSetOK"));
        ok->setGeometry(10, 180, 120, 30);
        QObject::connect(ok, &QPushButton::clicked, [] {});
        if (button_style)
            set_button_style(f.window.children());
        QVERIFY(f.show_active());
        before->setFocus();
        const QStringList problems = tab_sequence_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
        // By the keyboard itself: one Tab from the key above lands in the group.
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button_style ? radios[1] : radios[0]);
        // Shift+Tab back into it from below.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button_style ? radios[1] : radios[0]);
    }

    void a_state_is_not_told_by_hue_alone_data()
    {
        QTest::addColumn<QColor>("lit");
        QTest::addColumn<QColor>("unlit");
        QTest::addColumn<bool>("own_pictures");
        QTest::addColumn<QString>("checked_fill");
        QTest::addColumn<QStringList>("found");
        const QColor green(40, 190, 60);
        const QString amber = QStringLiteral("#ffcc66");
        QTest::newRow("green and grey bars")
            << green << QColor(150, 150, 150) << false << amber
            << QStringList{QStringLiteral("QPushButton btnBklLv1: its image and that of QPushButton btnBklLv3 differ by hue "
                                          "alone: #28be3c against #969696 is 1.20:1")};
        QTest::newRow("green and dark bars") << green << QColor(48, 48, 48) << false << amber << QStringList();
        QTest::newRow("a picture on each key") << green << QColor(150, 150, 150) << true << amber << QStringList();
        QTest::newRow("checked key red among blue ones")
            << green << QColor(48, 48, 48) << false << QStringLiteral("#c80000")
            << QStringList{QStringLiteral("QPushButton btnSortByName: checked and unchecked differ by hue alone")};
    }
    void a_state_is_not_told_by_hue_alone()
    {
        QFETCH(QColor, lit);
        QFETCH(QColor, unlit);
        QFETCH(bool, own_pictures);
        QFETCH(QString, checked_fill);
        QFETCH(QStringList, found);
        window_fixture f(QSize(400, 200));
        f.window.setStyleSheet(f.window.styleSheet()
                               + QStringLiteral("QPushButton { border: none; color: #ffffff; background: #004098; }"
                                                "QPushButton:checked { color: #ffffff; background: %1; }")
                                     .arg(checked_fill));
        // Level 2 of 4: two bars lit, two not; or four bars of four shades.
        for (int k = 0; k < 4; ++k) {
            QPixmap bar(40, 60);
            bar.fill(own_pictures ? QColor::fromHsv(k * 90, 200, 200) : (k < 2 ? lit : unlit));
            auto* key = new QPushButton(&f.window);
            key->setObjectName(QStringLiteral("btnBklLv%1").arg(k + 1));
            key->setIcon(QIcon(bar));
            key->setIconSize(bar.size());
            key->setGeometry(10 + 50 * k, 10, 40, 60);
        }
        auto* sort = new QPushButton(QStringLiteral("Sort By Name"), &f.window);
        sort->setObjectName(QStringLiteral("btnSortByName"));
        sort->setCheckable(true);
        sort->setGeometry(10, 100, 120, 40);
        QVERIFY(f.show());
        const QStringList problems = hue_only_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        QVERIFY(!sort->isChecked());
    }

    // A window in front that holds a focus but is not the active window (a dialog over it
    // closed and the platform activated nothing) marks no key, though the panel's keys
    // press the one with the focus.
    void a_window_in_front_must_be_the_active_one_data()
    {
        QTest::addColumn<bool>("activated");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("found");
        QTest::newRow("left inactive") << false << true
                                       << "btnMeasure: has the focus of QWidget fixture, which is in front but not active";
        QTest::newRow("activated again") << true << true << "";
        // Active, yet no key took the focus: the first Tab marks one.
        QTest::newRow("active, no focus") << true << false
                                          << "fixture: no key has the focus, though QPushButton btnMeasure could take it";
    }
    void a_window_in_front_must_be_the_active_one()
    {
        QFETCH(bool, activated);
        QFETCH(bool, focused);
        QFETCH(QString, found);
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Measure"), &f.window);
        key->setObjectName(QStringLiteral("btnMeasure"));
        key->setGeometry(10, 10, 120, 40);
        QObject::connect(key, &QPushButton::clicked, [] {});
        set_button_style(f.window.children());
        QVERIFY(f.show_active());
        QVERIFY(key->hasFocus());
        // A window over it, active, then hidden: the platform activates no other.
        QWidget over;
        over.setGeometry(QRect(device_screen().topLeft() + QPoint(20, 20), QSize(100, 60)));
        over.show();
        over.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&over));
        over.hide();
        QTRY_VERIFY(!QApplication::activeWindow());
        if (activated) {
            f.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.window));
        }
        if (!focused)
            key->clearFocus();
        const QStringList problems = window_focus_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    void a_widget_past_its_parent_or_the_screen_is_found_data()
    {
        QTest::addColumn<QRect>("child");
        QTest::addColumn<QPoint>("window_offset");
        QTest::addColumn<QString>("found");
        QTest::newRow("inside") << QRect(10, 10, 100, 30) << QPoint(0, 0) << "";
        QTest::newRow("key cut at the right") << QRect(250, 10, 100, 30) << QPoint(0, 0) << "btnChild";
        QTest::newRow("key cut at the bottom") << QRect(10, 180, 100, 30) << QPoint(0, 0) << "btnChild";
        QTest::newRow("window off the screen") << QRect(10, 10, 100, 30) << QPoint(600, 0) << "leaves the screen";
    }
    void a_widget_past_its_parent_or_the_screen_is_found()
    {
        QFETCH(QRect, child);
        QFETCH(QPoint, window_offset);
        QFETCH(QString, found);
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Ok"), &f.window);
        key->setObjectName(QStringLiteral("btnChild"));
        key->setGeometry(child);
        f.window.move(device_screen().topLeft() + window_offset);
        QVERIFY(f.show());
        const QStringList problems = geometry_problems(&f.window, device_screen());
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
    }

    void scroll_bars_only_where_there_is_something_to_scroll_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column_width");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("found");
        QTest::newRow("fits, as needed") << 2 << 60 << int(Qt::ScrollBarAsNeeded) << "";
        QTest::newRow("long list scrolls") << 40 << 60 << int(Qt::ScrollBarAsNeeded) << "";
        QTest::newRow("fits, bar always on") << 2 << 60 << int(Qt::ScrollBarAlwaysOn) << "shown while everything fits";
        QTest::newRow("too wide, bar off") << 2 << 400 << int(Qt::ScrollBarAlwaysOff) << "wider than the area";
    }
    void scroll_bars_only_where_there_is_something_to_scroll()
    {
        QFETCH(int, rows);
        QFETCH(int, column_width);
        QFETCH(int, policy);
        QFETCH(QString, found);
        window_fixture f;
        auto* table = new QTableWidget(rows, 2, &f.window);
        table->setObjectName(QStringLiteral("tableFiles"));
        table->setGeometry(10, 10, 280, 180);
        table->horizontalHeader()->setDefaultSectionSize(column_width);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(policy));
        table->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(policy));
        QVERIFY(f.show());
        const QStringList problems = scroll_bar_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() >= 1 && problems[0].contains(found), qPrintable(joined(problems)));
    }

    void cut_cells_and_headers_are_found_data()
    {
        QTest::addColumn<int>("column_width");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("fits") << 200 << "Name" << "a.csv" << QStringList();
        QTest::newRow("cell shortened") << 60 << "Name" << "measurement_2016_12_20.csv" << QStringList{"cell 0,0"};
        QTest::newRow("header shortened") << 60 << "Nombre del archivo" << "a.csv" << QStringList{"section 0"};
    }
    void cut_cells_and_headers_are_found()
    {
        QFETCH(int, column_width);
        QFETCH(QString, header);
        QFETCH(QString, cell);
        QFETCH(QStringList, found);
        window_fixture f;
        auto* table = new QTableWidget(1, 1, &f.window);
        table->setObjectName(QStringLiteral("tableFiles"));
        table->setGeometry(10, 10, 280, 180);
        table->setWordWrap(false);
        table->setHorizontalHeaderLabels({header});
        table->setItem(0, 0, new QTableWidgetItem(cell));
        table->setColumnWidth(0, column_width);
        QVERIFY(f.show());
        const QStringList problems = cut_text_problems(&f.window);
        QVERIFY2(problems.size() == found.size(), qPrintable(joined(problems)));
        for (int i = 0; i < found.size(); ++i)
            QVERIFY2(problems[i].contains(found[i]), qPrintable(joined(problems)));
    }

    // The file manager's "Copy to external disk" as it was: a key exactly as wide as its
    // caption (no padding), a key cutting its last letters (padding that leaves less
    // room than the caption needs), and the same key with room to spare.
    void a_caption_keeps_inside_its_key_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("room");   // key width less the caption's advance
        QTest::addColumn<QStringList>("found");
        QTest::newRow("room on both sides") << 0 << 16 << QStringList();
        QTest::newRow("padded, room on both sides") << 4 << 16 << QStringList();
        QTest::newRow("touching both edges") << 0 << 0 << QStringList{"from the key's left edge", "from the key's right edge"};
        QTest::newRow("last letters cut") << 4 << -10 << QStringList{"cut, shows"};
    }
    void a_caption_keeps_inside_its_key()
    {
        QFETCH(int, padding);
        QFETCH(int, room);
        QFETCH(QStringList, found);
        window_fixture f(QSize(400, 100));
        auto* key = new QPushButton(QStringLiteral("Copy to external disk"), &f.window);
        key->setObjectName(QStringLiteral("btnCopyTo"));
        key->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #004098; border-style: flat;"
                                          " padding: 0px %1px; }").arg(padding));
        key->setGeometry(10, 10, key->fontMetrics().horizontalAdvance(key->text()) + room, 60);
        QVERIFY(f.show());
        const QStringList problems = caption_fit_problems(&f.window);
        QVERIFY2(problems.size() == found.size(), qPrintable(joined(problems)));
        for (int i = 0; i < found.size(); ++i)
            QVERIFY2(problems[i].contains(QLatin1String("btnCopyTo")) && problems[i].contains(found[i]),
                     qPrintable(joined(problems)));
    }

    // A label narrower than its text is cut by the pixels it shows, whatever the font's
    // metrics promise; a label that fits is not. Labels need no margin: no edge shows.
    void a_cut_label_is_found_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits exactly") << 0 << false;
        QTest::newRow("short by a letter") << -8 << true;
    }
    void a_cut_label_is_found()
    {
        QFETCH(int, room);
        QFETCH(bool, cut);
        window_fixture f;
        auto* label = new QLabel(QStringLiteral("Medidor Potencia"), &f.window);
        label->setObjectName(QStringLiteral("lblMeasurePowerMeter"));
        label->setStyleSheet(QStringLiteral("QLabel { color: #000000; }"));
        label->setGeometry(10, 10, label->fontMetrics().horizontalAdvance(label->text()) + room, 30);
        QVERIFY(f.show());
        const QStringList problems = caption_fit_problems(&f.window);
        if (cut)
            QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("lblMeasurePowerMeter"))
                         && problems[0].contains(QLatin1String("cut")),
                     qPrintable(joined(problems)));
        else
            QCOMPARE(joined(problems), QString());
    }

    // The Spanish main menu's "Pérdida Cable" and "Medidor Potencia", 5 pixels apart on the
    // window, read as one phrase; further apart, or parted by a line or their keys, they
    // read as two. A caption ending in a colon leads to its value.
    void neighbouring_captions_stay_apart_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("found");
        QTest::newRow("5 px apart") << "Pérdida Cable" << 5 << "" << "px apart on one background";
        QTest::newRow("20 px apart") << "Pérdida Cable" << 20 << "" << "";
        QTest::newRow("5 px apart, a line between") << "Pérdida Cable" << 5 << "line" << "";
        QTest::newRow("5 px apart, each on its key") << "Pérdida Cable" << 5 << "keys" << "";
        QTest::newRow("caption and its value") << "Average:" << 5 << "" << "";
    }
    void neighbouring_captions_stay_apart()
    {
        QFETCH(QString, left);
        QFETCH(int, gap);
        QFETCH(QString, between);
        QFETCH(QString, found);
        window_fixture f(QSize(500, 100));
        QWidget* a;
        QWidget* b;
        if (between == QLatin1String("keys")) {
            a = new QPushButton(left, &f.window);
            b = new QPushButton(QStringLiteral("Medidor Potencia"), &f.window);
            f.window.setStyleSheet(f.window.styleSheet()
                                   + QStringLiteral("QPushButton { color: #ffffff; background: #004098;"
                                                    " border-style: flat; padding: 0px; }"));
        } else {
            a = new QLabel(left, &f.window);
            b = new QLabel(QStringLiteral("Medidor Potencia"), &f.window);
        }
        a->setObjectName(QStringLiteral("captionA"));
        b->setObjectName(QStringLiteral("captionB"));
        // Each exactly as wide as its text: the gap between the widgets is the gap
        // between the letters, give or take their side bearings.
        const int wa = a->fontMetrics().horizontalAdvance(left);
        a->setGeometry(10, 30, wa, 30);
        b->setGeometry(10 + wa + gap, 30, b->fontMetrics().horizontalAdvance(QStringLiteral("Medidor Potencia")), 30);
        if (between == QLatin1String("line")) {
            auto* line = new QFrame(&f.window);
            line->setGeometry(10 + wa + gap / 2, 25, 1, 40);
            line->setStyleSheet(QStringLiteral("background: #808080;"));
        }
        QVERIFY(f.show());
        const QStringList problems = caption_gap_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("captionA"))
                         && problems[0].contains(QLatin1String("captionB")) && problems[0].contains(found),
                     qPrintable(joined(problems)));
    }

    // Texts that keep no room from what is drawn beside them, as in Spanish: "Componente"
    // on its panel's frame, a row header on the table's grid line, "All On" running into
    // the next radio's indicator; each with room to spare stays quiet.
    void a_text_keeps_clear_of_what_is_drawn_beside_it_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("room"); // pixels given beyond what the text needs
        QTest::addColumn<QString>("found");
        QTest::newRow("label on its frame") << "label" << 0 << "lblCompName \"Componente\": 0 px from a mark";
        QTest::newRow("label inside its frame") << "label" << 6 << "";
        QTest::newRow("row header on the grid line") << "row header" << 0 << "row header 0 \"Hardware Version:\"";
        QTest::newRow("row header clear of the grid line") << "row header" << 12 << "";
        // A descender on the divider under its row is named as below the text, not as
        // the corner of the divider beside it.
        QTest::newRow("descender on the divider below") << "row" << 0 << "(#808080) at its bottom";
        QTest::newRow("descender clear of the divider below") << "row" << 6 << "";
        QTest::newRow("radio on the next indicator") << "radio" << 0 << "rbAllFanOn \"All On\"";
        QTest::newRow("radio clear of the next indicator") << "radio" << 12 << "";
    }
    void a_text_keeps_clear_of_what_is_drawn_beside_it()
    {
        QFETCH(QString, kind);
        QFETCH(int, room);
        QFETCH(QString, found);
        window_fixture f(QSize(400, 200));
        f.window.setStyleSheet(f.window.styleSheet() + QStringLiteral("QLabel,QRadioButton{color:#000000;}"));
        if (kind == QLatin1String("label")) {
            auto* label = new QLabel(QStringLiteral("Componente"), &f.window);
            label->setObjectName(QStringLiteral("lblCompName"));
            label->setStyleSheet(QStringLiteral("QLabel{border:1px solid #808080;padding:0px %1px;}").arg(room));
            label->setGeometry(10, 10, label->fontMetrics().horizontalAdvance(label->text()) + 2 + 2 * room, 30);
        } else if (kind == QLatin1String("row")) {
            // A row just one line high: the line's descent runs down to its frame.
            auto* label = new QLabel(QStringLiteral("Upper:"), &f.window);
            label->setObjectName(QStringLiteral("lblUpper"));
            label->setStyleSheet(QStringLiteral("QLabel{border:1px solid #808080;padding:0px 12px;}"));
            label->setGeometry(10, 10, label->fontMetrics().horizontalAdvance(label->text()) + 40,
                               label->fontMetrics().height() + 2 + 2 * room);
        } else if (kind == QLatin1String("row header")) {
            auto* table = new QTableWidget(1, 1, &f.window);
            table->setObjectName(QStringLiteral("strGridVersionInfo"));
            table->setGeometry(10, 10, 380, 100);
            table->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#000000;gridline-color:#808080;}"
                                                "QHeaderView::section{background:#ffffff;color:#000000;"
                                                "border:1px solid #808080;padding:0px;}"));
            table->setVerticalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Hardware Version:")));
            table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("V1.0")));
            table->horizontalHeader()->hide();
            // The device tables take no focus: no focus frame around a cell.
            table->setFocusPolicy(Qt::NoFocus);
            const int text = table->fontMetrics().horizontalAdvance(QStringLiteral("Hardware Version:"));
            table->verticalHeader()->setFixedWidth(text + 2 + room);
        } else {
            auto* on = new QRadioButton(QStringLiteral("All On"), &f.window);
            on->setObjectName(QStringLiteral("rbAllFanOn"));
            // The button ends where its text does; the next indicator follows.
            QStyleOptionButton opt;
            opt.initFrom(on);
            opt.text = on->text();
            const int text_end = on->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, on).left()
                                 + on->fontMetrics().horizontalAdvance(on->text());
            on->setGeometry(10, 10, text_end + 1, 30);
            auto* off = new QRadioButton(QStringLiteral("All Off"), &f.window);
            off->setObjectName(QStringLiteral("rbAllFanOff"));
            off->adjustSize();
            off->move(on->geometry().right() + 1 + room, 10);
        }
        QVERIFY(f.show());
        const QStringList problems = text_margin_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found.isEmpty() ? QStringList() : QStringList{found}), qPrintable(joined(problems)));
    }

    // A list whose columns are sized to their contents, as the cable list, every text
    // with room: blanking the texts to find their ink must not move the grid lines, or
    // every text looks crowded; a last row that the view's edge cuts runs on out of sight
    // and is not crowded by that edge.
    void a_table_sized_to_its_texts_is_measured_as_shown_data()
    {
        QTest::addColumn<bool>("cut"); // the last row half out of view
        QTest::newRow("all rows shown") << false;
        QTest::newRow("last row cut by the view") << true;
    }
    void a_table_sized_to_its_texts_is_measured_as_shown()
    {
        QFETCH(bool, cut);
        window_fixture f(QSize(400, 300));
        // On the window, as the dialogs carry the tables' sheet.
        f.window.setStyleSheet(f.window.styleSheet()
                               + QStringLiteral("QTableWidget{background:#ffffff;color:#000000;gridline-color:#808080;"
                                                "border:1px solid #808080;}"
                                                "QTableWidget::item{border:0px solid transparent;padding:0px 4px;}"
                                                "QHeaderView::section{background:#ffffff;color:#000000;"
                                                "border:1px solid #808080;padding:6px;}"));
        auto* table = new QTableWidget(3, 2, &f.window);
        table->setObjectName(QStringLiteral("strGridMeasureCable"));
        table->setHorizontalHeaderLabels({QStringLiteral("Prop Vel"), QStringLiteral("CL 2")});
        for (int r = 0; r < 3; ++r) {
            // Values narrower than the headers: the headers size their columns.
            table->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
            table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
        }
        table->verticalHeader()->hide();
        table->setFocusPolicy(Qt::NoFocus);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->horizontalHeader()->setStretchLastSection(false);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->setGeometry(10, 10, 300, 200);
        QVERIFY(f.show());
        if (cut) {
            const int row = table->rowHeight(0);
            table->setFixedHeight(table->horizontalHeader()->height() + 2 * row + row / 2 + 2 * table->frameWidth());
            QTRY_VERIFY(table->visualItemRect(table->item(2, 0)).bottom() >= table->viewport()->height());
        }
        const QStringList problems = text_margin_problems(&f.window);
        QCOMPARE(joined(problems), QString());
    }

    // A window whose layout needs more than the display, as the main menu with the Spanish
    // mode row: the layout grows it off the screen, even with that row on a page not shown.
    void a_window_its_layout_grows_past_the_screen_is_found_data()
    {
        QTest::addColumn<int>("caption_width");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("fits") << 700 << QStringList();
        QTest::newRow("826 px wide")
            << 826 << QStringList{QStringLiteral("needs 826x"), QStringLiteral("leaves the screen")};
    }
    void a_window_its_layout_grows_past_the_screen_is_found()
    {
        QFETCH(int, caption_width);
        QFETCH(QStringList, found);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setObjectName(QStringLiteral("rvx_main"));
        window.setGeometry(QRect(device_screen().topLeft(), QSize(800, 480)));
        auto* stack = new QStackedWidget(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        stack->addWidget(new QLabel(QStringLiteral("MEASUREMENT")));
        auto* row = new QLabel(QStringLiteral("Frec-Pérd. Retorno"));
        row->setMinimumWidth(caption_width);
        stack->addWidget(row);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = window_fit_problems(device_screen());
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    void plot_lines_must_stand_out_from_the_canvas_data()
    {
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("grid");
        QTest::addColumn<QString>("found");
        QTest::newRow("yellow and grey on black") << QColor(Qt::yellow) << QColor(128, 128, 128) << "";
        QTest::newRow("dark blue curve on black") << QColor(0, 0, 128) << QColor(128, 128, 128) << "curve 'S11'";
        QTest::newRow("faint grid") << QColor(Qt::yellow) << QColor(40, 40, 40) << "grid";
    }
    void plot_lines_must_stand_out_from_the_canvas()
    {
        QFETCH(QColor, curve);
        QFETCH(QColor, grid);
        QFETCH(QString, found);
        window_fixture f;
        auto* plot = new QwtPlot(&f.window);
        plot->setGeometry(0, 0, 300, 200);
        plot->setCanvasBackground(Qt::black);
        auto* c = new QwtPlotCurve(QStringLiteral("S11"));
        c->setPen(curve, 2);
        c->setSamples(QVector<QPointF>{{0, 0}, {1, 1}, {2, 0}});
        c->attach(plot);
        auto* g = new QwtPlotGrid;
        g->setMajorPen(grid, 1, Qt::DotLine);
        g->attach(plot);
        QVERIFY(f.show());
        const QStringList problems = plot_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
    }

    // A caption straight on the window's background, as the main menu's: the first
    // design's menu blue reads at 3.82:1 under white; a background of two colours must
    // be read on both, not only where the caption reads best.
    void a_caption_reads_on_all_of_the_background_behind_it_data()
    {
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::addColumn<QString>("found");
        QTest::newRow("deep menu blue") << QColor(56, 88, 210) << QColor(56, 88, 210) << "";
        QTest::newRow("first menu blue") << QColor(90, 120, 250) << QColor(90, 120, 250) << "#5a78fa behind part of it is 3.82";
        QTest::newRow("reads on the left half only") << QColor(0, 64, 152) << QColor(90, 120, 250) << "#5a78fa behind part of it";
    }
    void a_caption_reads_on_all_of_the_background_behind_it()
    {
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QFETCH(QString, found);
        QWidget window;
        window.setFixedSize(300, 100);
        window.move(device_screen().topLeft());
        // The window's background is a picture, as the menu's bg0 image.
        QPixmap back(300, 100);
        back.fill(right);
        QPainter(&back).fillRect(0, 0, 150, 100, left);
        QPalette pal = window.palette();
        pal.setBrush(QPalette::Window, QBrush(back));
        window.setPalette(pal);
        window.setStyleSheet(QStringLiteral("QLabel{color:rgb(255,255,255);}"));
        auto* caption = new QLabel(QStringLiteral("MEASUREMENT"), &window);
        caption->setObjectName(QStringLiteral("lblMainMeasure"));
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(50, 30, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = caption_background_problems(&window);
        QVERIFY2(finds_exactly(problems, found.isEmpty() ? QStringList() : QStringList{QStringLiteral("lblMainMeasure")})
                     && (found.isEmpty() || problems[0].contains(found)),
                 qPrintable(joined(problems)));
        QCOMPARE(caption->text(), QStringLiteral("MEASUREMENT"));
    }

    // A checkable group box beside a check box on a dark window, as "Cal kit type" and
    // "RaroDur" of the calibration parameters: the style's own indicator is a white box
    // whose near-white mark cannot be seen, and a box of its own colours looks unlike
    // the check box beside it.
    void a_group_box_indicator_is_drawn_like_the_check_boxes_data()
    {
        QTest::addColumn<QString>("group_rules");
        QTest::addColumn<QStringList>("found");
        const QString dark_box = QStringLiteral(
            "::indicator{width:12px;height:12px;border:1px solid #dcdcdc;background-color:#1e1e1e;}"
            "::indicator:checked{background-color:#ffffff;}");
        QTest::newRow("drawn as the check box") << QStringLiteral("QGroupBox") + dark_box << QStringList();
        QTest::newRow("the style's own")
            << QString()
            << QStringList{QStringLiteral("mark #"), QStringLiteral("indicator box"), QStringLiteral("indicator mark")};
        // Its mark reads, but the box is not the check box's.
        QTest::newRow("light box beside a dark one")
            << QStringLiteral("QGroupBox::indicator{width:12px;height:12px;border:1px solid #dcdcdc;"
                              "background-color:#ffffff;}QGroupBox::indicator:checked{background-color:#c86400;}")
            << QStringList{QStringLiteral("indicator box #ffffff unlike QCheckBox chkSelECalKit's #1e1e1e"),
                           QStringLiteral("indicator mark #c86400 unlike")};
    }
    void a_group_box_indicator_is_drawn_like_the_check_boxes()
    {
        QFETCH(QString, group_rules);
        QFETCH(QStringList, found);
        window_fixture f(QSize(300, 120));
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture{background:#363533;}"
                                              "QGroupBox,QCheckBox{color:#ffffff;}"
                                              "QCheckBox::indicator{width:12px;height:12px;border:1px solid #dcdcdc;"
                                              "background-color:#1e1e1e;}"
                                              "QCheckBox::indicator:checked{background-color:#ffffff;}")
                               + group_rules);
        auto* kit = new QGroupBox(QStringLiteral("Cal kit type"), &f.window);
        kit->setObjectName(QStringLiteral("gpbSelCalKitType"));
        kit->setCheckable(true);
        kit->setGeometry(10, 10, 150, 80);
        auto* inner = new QCheckBox(QStringLiteral("Default"), kit);
        inner->setGeometry(10, 30, 100, 30);
        auto* raro = new QCheckBox(QStringLiteral("RaroDur"), &f.window);
        raro->setObjectName(QStringLiteral("chkSelECalKit"));
        raro->setGeometry(170, 10, 100, 30);
        kit->setChecked(false);
        QVERIFY(f.show());
        const QStringList problems = group_box_indicator_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        // Checking and unchecking for the pictures leaves the box and its children as they were.
        QVERIFY(!kit->isChecked());
        QVERIFY(!inner->isEnabled());
        QVERIFY(!raro->isChecked());
    }

    // A box to tick shows unticked: the toolkit's light grey outline on white, or a white
    // box's edge on a dark row, leaves nothing to see; a box that stands out by its edge,
    // or by its fill, is seen. Check boxes, radio buttons, a group box's title and the
    // tick boxes of a list's rows, in the rows as they are (the selected one too).
    void an_unchecked_box_stands_out_from_what_lies_round_it_data()
    {
        QTest::addColumn<QString>("kind"); // "check box", "radio", "group box" or "list"
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("found");
        const QString box = QStringLiteral("::indicator{width:12px;height:12px;border:1px solid %1;background-color:%2;}");
        QTest::newRow("check box, pale edge on white")
            << "check box" << QStringLiteral("QCheckBox") + box.arg("#bcbcbc", "#ffffff")
            << "QCheckBox chkAlarm: its unchecked box #bcbcbc beside #ffffff is 1.";
        QTest::newRow("check box, dark edge") << "check box" << QStringLiteral("QCheckBox") + box.arg("#6e6e6e", "#ffffff")
                                              << "";
        QTest::newRow("check box, dark fill, pale edge")
            << "check box" << QStringLiteral("QCheckBox") + box.arg("#e0e0e0", "#1e1e1e") << "";
        QTest::newRow("radio, pale edge")
            << "radio" << QStringLiteral("QRadioButton") + box.arg("#d0d0d0", "#ffffff") + "QRadioButton::indicator{border-radius:7px;}"
            << "QRadioButton rbFast: its unchecked box";
        QTest::newRow("group box, pale edge")
            << "group box" << QStringLiteral("QGroupBox") + box.arg("#d0d0d0", "#ffffff")
            << "QGroupBox gpbKit: its unchecked box";
        QTest::newRow("group box, dark edge") << "group box" << QStringLiteral("QGroupBox") + box.arg("#6e6e6e", "#ffffff")
                                              << "";
        QTest::newRow("list, the toolkit's box") << "list" << QString() << "QTableWidget tableFiles row 1: its unchecked box";
        QTest::newRow("list, a dark edge") << "list" << QStringLiteral("QAbstractItemView") + box.arg("#6e6e6e", "#ffffff")
                                           << "";
        // On the selected row (the second): a box of the selection's own dark colour.
        QTest::newRow("list, a dark box on a dark selection")
            << "list"
            << QStringLiteral("QAbstractItemView") + box.arg("#102040", "#102040")
                   + "QAbstractItemView{selection-background-color:#102040;}"
            << "QTableWidget tableFiles row 2: its unchecked box #102040 beside #102040 is 1.00:1";
        QTest::newRow("list, the toolkit's box on dark rows")
            << "list" << QStringLiteral("QAbstractItemView{background-color:#363533;alternate-background-color:#363533;}")
            << "QTableWidget tableFiles row 1: its unchecked box";
    }
    void an_unchecked_box_stands_out_from_what_lies_round_it()
    {
        QFETCH(QString, kind);
        QFETCH(QString, rules);
        QFETCH(QString, found);
        window_fixture f;
        f.window.setStyleSheet(f.window.styleSheet() + rules);
        QTableWidget* table = nullptr;
        QAbstractButton* button = nullptr;
        QGroupBox* group = nullptr;
        if (kind == QLatin1String("check box")) {
            button = new QCheckBox(QStringLiteral("Alarm"), &f.window);
            button->setObjectName(QStringLiteral("chkAlarm"));
        } else if (kind == QLatin1String("radio")) {
            button = new QRadioButton(QStringLiteral("Fast"), &f.window);
            button->setObjectName(QStringLiteral("rbFast"));
        } else if (kind == QLatin1String("group box")) {
            group = new QGroupBox(QStringLiteral("Cal kit type"), &f.window);
            group->setObjectName(QStringLiteral("gpbKit"));
            group->setCheckable(true);
            group->setGeometry(10, 10, 150, 80);
        } else {
            table = new QTableWidget(40, 1, &f.window);
            table->setObjectName(QStringLiteral("tableFiles"));
            table->setGeometry(10, 10, 280, 180);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            for (int r = 0; r < 40; ++r) {
                auto* item = new QTableWidgetItem(QStringLiteral("DataFile_%1.csv").arg(r));
                item->setCheckState(r == 2 ? Qt::Checked : Qt::Unchecked);
                table->setItem(r, 0, item);
            }
            table->selectRow(1);
        }
        if (button) {
            button->setGeometry(10, 10, 150, 30);
            button->setChecked(true);
        }
        if (group)
            group->setChecked(true);
        QVERIFY(f.show());
        const QStringList problems = unchecked_box_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
        // The boxes are put back as they were.
        if (button)
            QVERIFY(button->isChecked());
        if (group)
            QVERIFY(group->isChecked());
        if (table) {
            QCOMPARE(table->item(2, 0)->checkState(), Qt::Checked);
            QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
        }
    }

    // A scroll bar shows how much of a list lies out of sight only where its handle stands
    // out from its groove: the toolkit's own light grey handle does not.
    void a_scroll_handle_stands_out_from_its_groove_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("found");
        QTest::newRow("the toolkit's") << QString() << "QTableWidget tableFiles: its vertical scroll bar's handle";
        QTest::newRow("a dark handle in a light groove")
            << "QScrollBar:vertical{background-color:#f0f0f0;width:16px;border:1px solid #787878;}"
               "QScrollBar::handle{background-color:#787878;min-height:20px;}"
               "QScrollBar::add-line,QScrollBar::sub-line{height:0px;border:none;}"
               "QScrollBar::add-page,QScrollBar::sub-page{background:none;}"
            << "";
        QTest::newRow("a pale handle framed at 3:1")
            << "QScrollBar:vertical{background-color:#363533;width:16px;border:1px solid #969696;}"
               "QScrollBar::handle{background-color:#505050;border:1px solid #969696;min-height:20px;}"
               "QScrollBar::add-line,QScrollBar::sub-line{height:0px;border:none;}"
               "QScrollBar::add-page,QScrollBar::sub-page{background:none;}"
            << "QTableWidget tableFiles: its vertical scroll bar's handle #505050 in its groove #363533";
    }
    void a_scroll_handle_stands_out_from_its_groove()
    {
        QFETCH(QString, rules);
        QFETCH(QString, found);
        window_fixture f;
        f.window.setStyleSheet(f.window.styleSheet() + rules);
        auto* table = new QTableWidget(40, 1, &f.window);
        table->setObjectName(QStringLiteral("tableFiles"));
        table->setGeometry(10, 10, 280, 180);
        QVERIFY(f.show());
        QVERIFY(table->verticalScrollBar()->isVisible());
        const QStringList problems = scroll_handle_problems(&f.window);
        QVERIFY2(finds_only(problems, found), qPrintable(joined(problems)));
    }

    // The limit line on a dark plot beside a green trace and green marker lines, as in
    // the dark colour schemes: of the same green it cannot be told from them.
    void a_limit_line_is_told_from_traces_and_markers_data()
    {
        QTest::addColumn<QColor>("limit");
        QTest::addColumn<bool>("limit_shown");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("cyan") << QColor(0, 255, 255) << true << QStringList();
        QTest::newRow("the trace's green")
            << QColor(0, 255, 0) << true
            << QStringList{QStringLiteral("limit line #00ff00 cannot be told from curve 0 #00ff00"),
                           QStringLiteral("from marker 0 line #00ff00")};
        QTest::newRow("a darker green") << QColor(0, 200, 0) << true << QStringList{QStringLiteral("curve 0"),
                                                                                     QStringLiteral("marker 0")};
        QTest::newRow("the memory trace's red") << QColor(255, 0, 0) << true << QStringList{QStringLiteral("curve 1")};
        QTest::newRow("green, hidden") << QColor(0, 255, 0) << false << QStringList();
    }
    void a_limit_line_is_told_from_traces_and_markers()
    {
        QFETCH(QColor, limit);
        QFETCH(bool, limit_shown);
        QFETCH(QStringList, found);
        window_fixture f;
        auto* plot = new QwtPlot(&f.window);
        plot->setGeometry(0, 0, 300, 200);
        plot->setCanvasBackground(QColor(54, 53, 51));
        const QVector<QPointF> trace{{0, 10}, {1, 30}, {2, 10}};
        auto* data = new QwtPlotCurve;
        data->setPen(QColor(0, 255, 0));
        data->setSamples(trace);
        data->attach(plot);
        auto* memory = new QwtPlotCurve;
        memory->setPen(QColor(255, 0, 0));
        memory->setSamples(QVector<QPointF>{{0, 5}, {2, 5}});
        memory->attach(plot);
        auto* marker = new QwtPlotMarker;
        marker->setLineStyle(QwtPlotMarker::VLine);
        marker->setLinePen(QColor(0, 255, 0));
        marker->setValue(1, 0);
        marker->attach(plot);
        auto* line = new LimitCurve(2);
        line->setPen(limit);
        line->setSamples(QVector<QPointF>{{0, 20}, {2, 20}});
        line->setVisible(limit_shown);
        line->attach(plot);
        QVERIFY(f.show());
        const QStringList problems = limit_line_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // Marker labels on a plot: five markers on one point drew "M1" ... "M5" as one blob
    // at the top-left corner of the spectrum plot. Stacked, as the trace screens stack
    // them, they read one under another. A label right of a line at the end of the axis
    // ran past the canvas and was cut; the trace screens turn it to the left there.
    void plot_labels_are_not_drawn_over_one_another_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("apart") << QVector<double>{10, 40, 70} << false << -1 << QStringList();
        QTest::newRow("on one point")
            << QVector<double>{0, 0, 0} << false << -1
            << QStringList{QStringLiteral("'M1' and 'M2'"), QStringLiteral("'M1' and 'M3'"),
                           QStringLiteral("'M2' and 'M3'")};
        QTest::newRow("half a label apart") << QVector<double>{0, 3, 70} << false << -1
                                            << QStringList{QStringLiteral("'M1' and 'M2'")};
        QTest::newRow("on one point, one hidden") << QVector<double>{0, 0, 70} << false << 1 << QStringList();
        QTest::newRow("on one point, stacked") << QVector<double>{0, 0, 0} << true << -1 << QStringList();
        QTest::newRow("on the last point")
            << QVector<double>{50, 100} << false << -1
            << QStringList{QStringLiteral("label 'M2' runs past the canvas's right edge")};
        QTest::newRow("partly past the edge")
            << QVector<double>{97} << false << -1
            << QStringList{QStringLiteral("label 'M1' runs past the canvas's right edge")};
        QTest::newRow("on the last point, turned") << QVector<double>{100, 100, 97} << true << -1 << QStringList();
    }
    void plot_labels_are_not_drawn_over_one_another()
    {
        QFETCH(QVector<double>, x);
        QFETCH(bool, stacked);
        QFETCH(int, hidden);
        QFETCH(QStringList, found);
        window_fixture f;
        QwtPlotMarker* items[5];
        QVector<const QwtPlotMarker*> group;
        marker_plot(&f.window, stacked, items, &group);
        for (int k = 0; k < 5; ++k) {
            QwtText label(QStringLiteral("M%1").arg(k + 1));
            label.setColor(Qt::yellow);
            items[k]->setLabel(label);
            items[k]->setLinePen(QColor(Qt::green), 0, Qt::DashDotLine);
            items[k]->setXValue(k < x.size() ? x[k] : 0.0);
            if (stacked)
                set_marker_label_side(items[k], items[k]->xValue(), 101);
            items[k]->setVisible(k < x.size() && k != hidden);
        }
        QVERIFY(f.show());
        const QStringList problems = plot_label_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // A limit line across the top of the plot ran through the marker labels ("M4",
    // "ΔM51"): a curve drawn through a label's letters is found, and the trace screens'
    // labels stand on a ground of their own that no curve crosses.
    void a_line_through_a_label_is_found_data()
    {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<int>("line_px");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("limit line through plain labels")
            << false << true << 10
            << QStringList{QStringLiteral("label 'M1' is crossed by the limit line"),
                           QStringLiteral("label '\u25B3M21' is crossed by the limit line")};
        QTest::newRow("trace through plain labels")
            << false << false << 10
            << QStringList{QStringLiteral("label 'M1' is crossed by curve 0"),
                           QStringLiteral("label '\u25B3M21' is crossed by curve 0")};
        QTest::newRow("limit line below plain labels") << false << true << 100 << QStringList();
        QTest::newRow("limit line through stacked labels") << true << true << 10 << QStringList();
        QTest::newRow("trace through stacked labels") << true << false << 10 << QStringList();
    }
    void a_line_through_a_label_is_found()
    {
        QFETCH(bool, stacked);
        QFETCH(bool, limit);
        QFETCH(int, line_px);
        QFETCH(QStringList, found);
        window_fixture f;
        QwtPlotMarker* items[5];
        QVector<const QwtPlotMarker*> group;
        QwtPlot* plot = marker_plot(&f.window, stacked, items, &group);
        plot->setAxisScale(QwtPlot::yLeft, 0.0, 100.0);
        const QString names[2] = {QStringLiteral("M1"), QStringLiteral("\u25B3M21")};
        for (int k = 0; k < 5; ++k) {
            QwtText label(k < 2 ? names[k] : QString());
            label.setColor(Qt::green);
            items[k]->setLabel(label);
            items[k]->setLinePen(QColor(Qt::green), 0, Qt::DashDotLine);
            items[k]->setXValue(20.0 + 40.0 * k);
            items[k]->setVisible(k < 2);
        }
        QwtPlotCurve* line = limit ? new LimitCurve(2) : new QwtPlotCurve;
        line->setPen(limit ? QColor(255, 130, 255) : QColor(Qt::yellow));
        line->attach(plot);
        QVERIFY(f.show());
        const double y = plot->canvasMap(QwtPlot::yLeft).invTransform(line_px);
        line->setSamples(QVector<QPointF>{{0.0, y}, {100.0, y}});
        plot->replot();
        const QStringList problems = plot_label_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        QVERIFY(line->isVisible());
    }

    // Texts left in English on a Chinese or Spanish screen: the file-type choice of the
    // save dialog stayed "All Files (*.*)" in its list. Names, units and file names are
    // the same in every language.
    void an_untranslated_text_is_found_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("found");
        const QStringList spanish_items{QStringLiteral("Archivos CSV (*.csv)"), QStringLiteral("Todos los archivos (*.*)")};
        QTest::newRow("spanish") << 2 << QStringLiteral("Nombre de archivo:") << spanish_items << QStringList();
        QTest::newRow("spanish, a combo box item in English")
            << 2 << QStringLiteral("Nombre de archivo:")
            << QStringList{QStringLiteral("Archivos CSV (*.csv)"), QStringLiteral("All Files (*.*)")}
            << QStringList{QStringLiteral("item 1: \"All Files (*.*)\" is not translated (All Files)")};
        QTest::newRow("spanish, a label in English") << 2 << QStringLiteral("File Name:") << spanish_items
                                                     << QStringList{QStringLiteral("lblSample: \"File Name:\"")};
        // Words the Spanish catalogues write themselves, names, units and files.
        QTest::newRow("spanish, names and units")
            << 2 << QStringLiteral("Manual DTF 1000 MHz -45 dBm DataFile_DTF_1.csv Linux armv7l") << spanish_items << QStringList();
        QTest::newRow("chinese") << 0 << QStringLiteral("文件名:") << QStringList{QStringLiteral("CSV 文件 (*.csv)")}
                                 << QStringList();
        QTest::newRow("chinese, a key in English") << 0 << QStringLiteral("Return") << QStringList{QStringLiteral("CSV 文件 (*.csv)")}
                                                   << QStringList{QStringLiteral("(Return)")};
        QTest::newRow("english") << 1 << QStringLiteral("File Name:") << QStringList{QStringLiteral("All Files (*.*)")}
                                 << QStringList();
    }
    void an_untranslated_text_is_found()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QFETCH(QStringList, found);
        window_fixture f(QSize(500, 200));
        auto* layout = new QVBoxLayout(&f.window);
        QWidget* text = caption == QLatin1String("Return") ? static_cast<QWidget*>(new QPushButton(caption))
                                                           : new QLabel(caption);
        text->setObjectName(QStringLiteral("lblSample"));
        layout->addWidget(text);
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("cBoxSample"));
        box->addItems(items);
        layout->addWidget(box);
        QVERIFY(f.show());
        const QStringList problems = untranslated_text_problems(&f.window, language);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // A disabled key that shows information (the file picked for import) is read like
    // enabled text; a plain disabled key beside it may stay dim.
    void an_information_field_reads_like_enabled_text_data()
    {
        QTest::addColumn<QString>("disabled_colour");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("as enabled") << "#ffffff" << QStringList();
        QTest::newRow("dimmed as a disabled key")
            << "#b0b0b0" << QStringList{QStringLiteral("QPushButton edtName \"DataFile_DTF\": text #b0b0b0 on #505050")};
    }
    void an_information_field_reads_like_enabled_text()
    {
        QFETCH(QString, disabled_colour);
        QFETCH(QStringList, found);
        window_fixture f;
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture{background:#363533;}"
                                              "QPushButton{color:#ffffff;background:#505050;border:none;}"
                                              "QPushButton:disabled{color:#b0b0b0;}"
                                              "QPushButton[rvx_information=\"true\"]:disabled{color:%1;}")
                                   .arg(disabled_colour));
        auto* name = new QPushButton(QStringLiteral("DataFile_DTF"), &f.window);
        name->setObjectName(QStringLiteral("edtName"));
        name->setGeometry(10, 10, 150, 30);
        name->setEnabled(false);
        show_as_information(name);
        auto* key = new QPushButton(QStringLiteral("Delete"), &f.window);
        key->setObjectName(QStringLiteral("btnDelete"));
        key->setGeometry(10, 60, 150, 30);
        key->setEnabled(false);
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        if (!found.isEmpty())
            QVERIFY2(problems[0].contains(QLatin1String("needs 4.50:1 (information)")), qPrintable(problems[0]));
        QCOMPARE(text_contrast(&f.window, key) >= k_disabled_text_contrast, true);
        QVERIFY(!name->isEnabled());
    }

    // Values shown for reading, disabled: a value key (a calibration phase while the
    // default kit holds it), a label and a field read as text at 4.5:1, as the high
    // contrast scheme's disabled grey on its keys did not (3.72:1); a plain disabled key
    // beside them may stay at 3:1. Bold strokes reach their colour.
    void a_disabled_value_reads_as_text_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("disabled_colour");
        QTest::addColumn<QStringList>("found");
        const QString dim = QStringLiteral("#b0b0b0");
        const QString readable = QStringLiteral("#d8d8d8");
        QTest::newRow("value key, dim")
            << "value key" << dim
            << QStringList{QStringLiteral("QPushButton edtPhase \"-20\": text #b0b0b0 on #505050 is 3.72:1, "
                                          "needs 4.50:1 (information)")};
        QTest::newRow("value key, readable") << "value key" << readable << QStringList();
        QTest::newRow("label, dim") << "label" << dim
                                    << QStringList{QStringLiteral("QLabel lblPhase \"-20\": text #b0b0b0 on #505050")};
        QTest::newRow("label, readable") << "label" << readable << QStringList();
        QTest::newRow("field, dim") << "field" << dim
                                    << QStringList{QStringLiteral("QLineEdit edtInput \"-20\": text #b0b0b0 on #505050")};
        QTest::newRow("key, dim") << "key" << dim << QStringList();
    }
    void a_disabled_value_reads_as_text()
    {
        QFETCH(QString, kind);
        QFETCH(QString, disabled_colour);
        QFETCH(QStringList, found);
        window_fixture f;
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture{background:#363533;}"
                                              "QPushButton,QLabel,QLineEdit{color:#ffffff;background:#505050;border:none;"
                                              "font:bold 24px;}"
                                              "QPushButton:disabled,QLabel:disabled,QLineEdit:disabled{color:%1;}")
                                   .arg(disabled_colour));
        QWidget* shown = nullptr;
        if (kind == QLatin1String("label"))
            shown = new QLabel(QStringLiteral("-20"), &f.window);
        else if (kind == QLatin1String("field"))
            shown = new QLineEdit(QStringLiteral("-20"), &f.window);
        else
            shown = new QPushButton(kind == QLatin1String("key") ? QStringLiteral("Save") : QStringLiteral("-20"),
                                    &f.window);
        shown->setObjectName(kind == QLatin1String("label")   ? QStringLiteral("lblPhase")
                             : kind == QLatin1String("field") ? QStringLiteral("edtInput")
                             : kind == QLatin1String("key")   ? QStringLiteral("btnSave")
                                                              : QStringLiteral("edtPhase"));
        shown->setGeometry(10, 10, 150, 40);
        shown->setEnabled(false);
        QVERIFY(f.show());
        QCOMPARE(shows_information(shown), kind != QLatin1String("key"));
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // The Cal.On and Cal.Off dots of the status line: a red dot on the Black-White grey
    // strip is lost in it; on white, or pale on the grey, it stands out. A dot drawn in
    // its background's own colour shows nothing.
    void a_state_mark_stands_out_from_what_lies_behind_data()
    {
        QTest::addColumn<QColor>("dot");
        QTest::addColumn<QColor>("behind");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("red on the grey strip")
            << QColor(220, 30, 30) << QColor(102, 102, 102)
            << QStringList{QStringLiteral("QWidget widCalibrationOnOff: mark #dc1e1e on #666666 is 1.16:1")};
        QTest::newRow("pale red on the grey strip") << QColor(255, 176, 176) << QColor(102, 102, 102) << QStringList();
        QTest::newRow("red on white") << QColor(220, 30, 30) << QColor(Qt::white) << QStringList();
        QTest::newRow("grey on the grey strip")
            << QColor(102, 102, 102) << QColor(102, 102, 102)
            << QStringList{QStringLiteral("QWidget widCalibrationOnOff: mark draws nothing")};
    }
    void a_state_mark_stands_out_from_what_lies_behind()
    {
        QFETCH(QColor, dot);
        QFETCH(QColor, behind);
        QFETCH(QStringList, found);
        window_fixture f;
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture{background:%1;}").arg(behind.name()));
        QPixmap image(16, 16);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(dot);
            p.drawEllipse(QRectF(1, 1, 14, 14));
        }
        auto* mark = new QWidget(&f.window);
        mark->setObjectName(QStringLiteral("widCalibrationOnOff"));
        mark->setGeometry(20, 20, 16, 16);
        mark->setAutoFillBackground(true);
        QPalette pal;
        pal.setBrush(QPalette::All, mark->backgroundRole(), QBrush(image));
        mark->setPalette(pal);
        // A label beside it is no mark.
        auto* label = new QLabel(QStringLiteral("Cal.Off"), &f.window);
        label->setGeometry(40, 18, 80, 20);
        QVERIFY(f.show());
        const QStringList problems = state_mark_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
        QVERIFY(mark->autoFillBackground());
    }

    // A table left white on a dark scheme's window is a white panel; in Night Vision a
    // window mostly white is found as a whole too. The light schemes may be light.
    void a_white_panel_in_a_dark_scheme_is_found_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("table");
        QTest::addColumn<QStringList>("found");
        const QColor white(255, 255, 255), dark(54, 53, 51);
        QTest::newRow("white table, High Contrast")
            << 2 << white << QStringList{QStringLiteral("QTableWidget strGridFiles: a white panel")};
        QTest::newRow("white table, Night Vision")
            << 3 << white
            << QStringList{QStringLiteral("near white in Night Vision, at most 10%"),
                           QStringLiteral("QTableWidget strGridFiles: a white panel")};
        QTest::newRow("near-white table, Night Vision")
            << 3 << QColor(226, 230, 240)
            << QStringList{QStringLiteral("QWidget fixture: 6"), QStringLiteral("QTableWidget strGridFiles")};
        QTest::newRow("dark table, Night Vision") << 3 << dark << QStringList();
        QTest::newRow("white table, Default Colors") << 0 << white << QStringList();
        QTest::newRow("white table, Black-White") << 1 << white << QStringList();
    }
    void a_white_panel_in_a_dark_scheme_is_found()
    {
        QFETCH(int, mode);
        QFETCH(QColor, table);
        QFETCH(QStringList, found);
        display_mode_scope scheme(mode);
        window_fixture f(QSize(300, 200));
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture{background:#363533;}"
                                              "QTableWidget{background:%1;border:none;}")
                                   .arg(table.name()));
        auto* list = new QTableWidget(3, 1, &f.window);
        list->setObjectName(QStringLiteral("strGridFiles"));
        list->setGeometry(0, 0, 300, 140);
        list->horizontalHeader()->hide();
        list->verticalHeader()->hide();
        // A white caption on the dark window is text, no panel.
        auto* label = new QLabel(QStringLiteral("Internal Disk"), &f.window);
        label->setStyleSheet(QStringLiteral("color:#ffffff;"));
        label->setGeometry(10, 150, 200, 40);
        QVERIFY(f.show());
        const QStringList problems = white_panel_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // Open, Short and Load done or not: two dots that differ in hue only (red and green
    // of one lightness) read as one to a red-green blind eye; a dot that differs in
    // lightness, or a done mark with a tick, tells them apart. Lit and unlit level cells
    // must each stand out from the key they are drawn on, or the levels cannot be counted.
    void a_state_is_told_by_lightness_data()
    {
        QTest::addColumn<QColor>("done");
        QTest::addColumn<QColor>("not_done");
        QTest::addColumn<QColor>("unlit_cell");
        QTest::addColumn<QStringList>("found");
        const QColor cell(220, 220, 220);
        QTest::newRow("red and green dots")
            << QColor(0, 137, 0) << QColor(235, 78, 78) << cell
            << QStringList{QStringLiteral("QWidget widCalibrationOpen: its state and that of QWidget widCalibrationShort "
                                          "differ by hue alone")};
        QTest::newRow("dark green and light red dots") << QColor(0, 100, 0) << QColor(255, 176, 176) << cell << QStringList();
        QTest::newRow("unlit cell lost on the key")
            << QColor(0, 100, 0) << QColor(255, 176, 176) << QColor(48, 48, 48)
            << QStringList{QStringLiteral("QPushButton btnBklLv3: its state's image #303030 on #363533 is 1.08:1")};
    }
    void a_state_is_told_by_lightness()
    {
        QFETCH(QColor, done);
        QFETCH(QColor, not_done);
        QFETCH(QColor, unlit_cell);
        QFETCH(QStringList, found);
        window_fixture f(QSize(300, 200));
        f.window.setStyleSheet(QStringLiteral("QWidget#fixture{background:#363533;}"
                                              "QPushButton{border:none;background:#363533;}"));
        auto dot = [&](const char* name, const QColor& colour, int x) {
            QPixmap image(16, 16);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.end();
            auto* mark = new QWidget(&f.window);
            mark->setObjectName(QLatin1String(name));
            mark->setGeometry(x, 20, 16, 16);
            mark->setAutoFillBackground(true);
            QPalette pal;
            pal.setBrush(QPalette::All, mark->backgroundRole(), QBrush(image));
            mark->setPalette(pal);
        };
        dot("widCalibrationOpen", done, 20);
        dot("widCalibrationShort", not_done, 60);
        dot("widCalibrationLoad", not_done, 100);
        // Level 2 of 4: two cells lit, two not.
        for (int k = 0; k < 4; ++k) {
            QPixmap bar(20, 30);
            bar.fill(k < 2 ? QColor(40, 190, 60) : unlit_cell);
            auto* key = new QPushButton(&f.window);
            key->setObjectName(QStringLiteral("btnBklLv%1").arg(k + 1));
            key->setIcon(QIcon(bar));
            key->setIconSize(bar.size());
            key->setGeometry(20 + 40 * k, 80, 30, 40);
        }
        QVERIFY(f.show());
        const QStringList problems = state_lightness_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // Factory mode's software row, "200.100.100 [Factory Mode V1.0]", in a column that
    // the font's metrics say holds it, less the two pixels of padding the shared sheet
    // gives every cell: the cell draws it cut ("...") and the metrics never see it. With
    // room, or wrapped onto a second line, it shows whole.
    void a_cell_its_padding_cuts_is_found_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("metrics say it fits")
            << 0 << false << QStringList{QStringLiteral("QTableWidget strGridVersionInfo cell 0,0 \"200.100.100 [Factory Mode V1.0]\": cut")};
        QTest::newRow("room to spare") << 12 << false << QStringList();
        QTest::newRow("wrapped onto two lines") << -60 << true << QStringList();
    }
    void a_cell_its_padding_cuts_is_found()
    {
        QFETCH(int, room);
        QFETCH(bool, wrap);
        QFETCH(QStringList, found);
        window_fixture f(QSize(400, 200));
        f.window.setStyleSheet(f.window.styleSheet() + selection_style(0));
        auto* table = new QTableWidget(1, 1, &f.window);
        table->setObjectName(QStringLiteral("strGridVersionInfo"));
        table->setGeometry(10, 10, 380, 180);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setWordWrap(wrap);
        const QString text = QStringLiteral("200.100.100 [Factory Mode V1.0]");
        table->setItem(0, 0, new QTableWidgetItem(text));
        // What the metrics ask of a cell: its text and the view's margin on either side.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        table->setColumnWidth(0, table->fontMetrics().horizontalAdvance(text) + 2 * margin + room);
        table->setRowHeight(0, wrap ? 3 * table->fontMetrics().height() : table->fontMetrics().height() + 8);
        QVERIFY(f.show());
        const QStringList problems = cut_cell_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    // Traces and marker lines against the dotted grid of a dark plot: the night-vision
    // orange grid was as light as the yellow load curve and the green marker.
    void plot_lines_stand_out_from_the_grid_data()
    {
        QTest::addColumn<QColor>("grid");
        QTest::addColumn<bool>("grid_shown");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("dim grey") << QColor(92, 92, 92) << true << QStringList();
        QTest::newRow("night-vision orange")
            << QColor(245, 160, 40) << true
            << QStringList{QStringLiteral("curve 0 #ffff00 on grid #f5a028 is 1.97:1, needs 3.00:1"),
                           QStringLiteral("limit line #00ffff on grid #f5a028"),
                           QStringLiteral("marker 0 line #00ff00 on grid #f5a028")};
        QTest::newRow("white") << QColor(Qt::white) << true
                               << QStringList{QStringLiteral("curve 0"), QStringLiteral("limit line"),
                                              QStringLiteral("marker 0 line")};
        QTest::newRow("orange, grid off") << QColor(245, 160, 40) << false << QStringList();
    }
    void plot_lines_stand_out_from_the_grid()
    {
        QFETCH(QColor, grid);
        QFETCH(bool, grid_shown);
        QFETCH(QStringList, found);
        window_fixture f;
        auto* plot = new QwtPlot(&f.window);
        plot->setGeometry(0, 0, 300, 200);
        plot->setCanvasBackground(Qt::black);
        auto* g = new QwtPlotGrid;
        g->setPen(QPen(grid, 1, Qt::DotLine));
        g->enableX(grid_shown);
        g->enableY(grid_shown);
        g->attach(plot);
        auto* load = new QwtPlotCurve;
        load->setPen(QColor(255, 255, 0));
        load->setSamples(QVector<QPointF>{{0, 10}, {1, 30}, {2, 10}});
        load->attach(plot);
        auto* hidden = new QwtPlotCurve;
        hidden->setPen(QColor(245, 160, 40));
        hidden->setSamples(QVector<QPointF>{{0, 5}, {2, 5}});
        hidden->setVisible(false);
        hidden->attach(plot);
        auto* marker = new QwtPlotMarker;
        marker->setLineStyle(QwtPlotMarker::VLine);
        marker->setLinePen(QColor(0, 255, 0));
        marker->setValue(1, 0);
        marker->attach(plot);
        auto* line = new LimitCurve(3);
        line->setPen(QColor(0, 255, 255));
        line->setSamples(QVector<QPointF>{{0, 20}, {2, 20}});
        line->attach(plot);
        QVERIFY(f.show());
        const QStringList problems = plot_grid_problems(&f.window);
        QVERIFY2(finds_exactly(problems, found), qPrintable(joined(problems)));
    }

    void colour_difference_is_cie76_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("difference");
        // CIELAB (D65) of white is (100, 0, 0), of black (0, 0, 0), of pure red (53.24, 80.09, 67.20).
        QTest::newRow("white and black") << QColor(Qt::white) << QColor(Qt::black) << 100.0;
        QTest::newRow("red and black") << QColor(Qt::red) << QColor(Qt::black) << 117.34;
        QTest::newRow("the same") << QColor(0, 255, 0) << QColor(0, 255, 0) << 0.0;
    }
    void colour_difference_is_cie76()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, difference);
        QVERIFY2(qAbs(colour_difference(a, b) - difference) < 0.1, qPrintable(QString::number(colour_difference(a, b))));
        QCOMPARE(colour_difference(b, a), colour_difference(a, b));
    }
};

QTEST_MAIN(tst_widgets_screen_checks)
#include "tst_widgets_screen_checks.moc"
