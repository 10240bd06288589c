#include "widgets/name_display.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>

#include <algorithm>

namespace {

const char k_whole_name[] = "rvx_whole_name";
const char k_elider_name[] = "rvx_name_elider";
const char k_fitter_name[] = "rvx_name_column_fitter";
constexpr int k_air_px = 4;

void elide_to_width(QAbstractButton* field)
{
    const QString name = field->property(k_whole_name).toString();
    QStyleOptionButton option;
    option.initFrom(field);
    option.features = QStyleOptionButton::Flat;
    const QRect contents = field->style()->subElementRect(QStyle::SE_PushButtonContents, &option, field);
    // A little air at either edge, as every caption has.
    const int room = std::max(0, contents.width() - 2 * k_air_px);
    field->setText(field->fontMetrics().elidedText(name, Qt::ElideMiddle, room));
}

// Elides the field's name again when its width or font changes.
class name_elider : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            elide_to_width(static_cast<QAbstractButton*>(watched));
        return QObject::eventFilter(watched, e);
    }
};

void elide_label(QLabel* label)
{
    const QString text = label->property(k_whole_name).toString();
    // An unshown label has no width of its own yet: it is elided when it is shown.
    if (!label->isVisible()) {
        label->setText(text);
        return;
    }
    const int room = std::max(0, label->contentsRect().width() - 2 * label->margin());
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, room);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

// Elides the label's text again when it is shown or its width or font changes.
class label_elider : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            elide_label(static_cast<QLabel*>(watched));
        return QObject::eventFilter(watched, e);
    }
};

// Gives `w` an elider of kind E once. An explicit minimum: the layout stops taking the
// text's width as the least the widget may have, and so as the least the window may have.
template <class E>
void watch_with(QWidget* w)
{
    if (w->findChild<QObject*>(QLatin1String(k_elider_name), Qt::FindDirectChildrenOnly))
        return;
    w->setMinimumWidth(1);
    auto* elider = new E(w);
    elider->setObjectName(QLatin1String(k_elider_name));
    w->installEventFilter(elider);
}

// Keeps a one-column file list as wide as its widest name: the stretched column is
// never narrower than the header's minimum section, and the list scrolls by pixels (by
// items, one column could not scroll at all). While it scrolls, the caption stands at
// the left, where it is seen. Fitted again when the list's width, font or style change.
class name_column_fitter : public QObject {
public:
    explicit name_column_fitter(QTableWidget* t)
        : QObject(t), table(t), own_alignment(t->horizontalHeader()->defaultAlignment())
    {
    }

    void fit()
    {
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.widget = table;
        int widest = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, 0);
            widest = std::max(widest, table->itemDelegate()->sizeHint(option, index).width());
        }
        QHeaderView* header = table->horizontalHeader();
        header->setMinimumSectionSize(widest > 0 ? widest : -1);
        const bool scrolls = widest > table->viewport()->width();
        header->setDefaultAlignment(scrolls ? Qt::AlignLeft | Qt::AlignVCenter : own_alignment);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            fit();
        return QObject::eventFilter(watched, e);
    }

private:
    QTableWidget* table;
    Qt::Alignment own_alignment;
};

} // namespace

void show_name_in_field(QAbstractButton* field, const QString& name)
{
    watch_with<name_elider>(field);
    field->setProperty(k_whole_name, name);
    elide_to_width(field);
}

QString name_in_field(const QAbstractButton* field)
{
    return field->property(k_whole_name).toString();
}

void let_names_scroll(QTableWidget* table)
{
    // Found by its name: the helper classes carry no meta-object of their own.
    auto* fitter = static_cast<name_column_fitter*>(
        table->findChild<QObject*>(QLatin1String(k_fitter_name), Qt::FindDirectChildrenOnly));
    if (!fitter) {
        fitter = new name_column_fitter(table);
        fitter->setObjectName(QLatin1String(k_fitter_name));
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->installEventFilter(fitter);
        table->viewport()->installEventFilter(fitter);
    }
    fitter->fit();
}

void show_text_in_label(QLabel* label, const QString& text)
{
    watch_with<label_elider>(label);
    label->setProperty(k_whole_name, text);
    elide_label(label);
}

QString text_in_label(const QLabel* label)
{
    return label->property(k_whole_name).toString();
}
