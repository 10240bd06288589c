// The spectrum screen's widget tree and its texts.
#include "spectrum/rvx_spectrum_form.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

using SP = QSizePolicy;

// The five palettes of the form, one row each: window text (and text, button text),
// its disabled form, button/window, light, midlight, dark, mid, base, disabled base,
// alternate base, disabled alternate base.
struct palette_row {
    // The rows below are filled by position, so a new or moved field means changing all five of
    // them. The values carry no alpha; QColor built from a QRgb ignores alpha and gives an opaque
    // colour.
    QRgb text, text_disabled, button, light, midlight, dark, mid, base, base_disabled, alt,
        alt_disabled;
};
// Background and light shades are all white, so panels with this row look flat; text, dark and mid
// are what stand out. The side stacks, some of their pages and the entry field use it.
const palette_row white_panel = {0x000000, 0x7f7f7f, 0xffffff, 0xffffff, 0xffffff, 0x7f7f7f,
                                 0xaaaaaa, 0xffffff, 0xffffff, 0xffffff, 0xffffff};
// The shades derive from the button colour 0xffaa00. Dark is half of each channel (0xaa = 170,
// half is 85 = 0x55), mid is two thirds (113 = 0x71), and light lies halfway to white (blue 0x00
// becomes 0x7f). Keep these relations when changing the colour.
const palette_row orange_title = {0x000000, 0x7f5500, 0xffaa00, 0xffd57f, 0xffbf3f, 0x7f5500,
                                  0xaa7100, 0xffffff, 0xffaa00, 0xffd47f, 0xffaa00};
// White text on grey. The disabled text 0x323232 is half of the face colour 0x646464, so a
// disabled button shows dark text on the same grey face.
const palette_row dark_button = {0xffffff, 0x323232, 0x646464, 0x969696, 0x7d7d7d, 0x323232,
                                 0x424242, 0x000000, 0x646464, 0x323232, 0x646464};
// One step lighter than dark_button, for the read-out labels of the left panel and the lines
// between them, so that they do not look like keys.
const palette_row grey_info = {0xffffff, 0x3e3e3e, 0x7d7d7d, 0xbcbcbc, 0x9c9c9c, 0x3e3e3e,
                               0x535353, 0x000000, 0x7d7d7d, 0x3e3e3e, 0x7d7d7d};
// Used by the side bar switch alone, which makes it stand out from the grey buttons around it.
const palette_row blue_switch = {0x000000, 0x00557f, 0x00aaff, 0x7fd5ff, 0x3fbfff, 0x00557f,
                                 0x0071aa, 0xffffff, 0x00aaff, 0x7fd4ff, 0x00aaff};

// The one palette helper of the form: gives w the row's palette and fills its background.
void set_form_palette(QWidget* w, const palette_row& r)
{
    // Starts from the default palette, so roles not set below, such as the selection highlight,
    // keep the application's colours.
    QPalette p;
    // Each group has to be filled separately. Active and Inactive get the same colours, so nothing
    // changes when the window loses activation; Disabled differs in text, base and alternate base.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        const QColor text(off ? r.text_disabled : r.text);
        p.setBrush(g, QPalette::WindowText, text);
        p.setBrush(g, QPalette::Text, text);
        p.setBrush(g, QPalette::ButtonText, text);
        p.setBrush(g, QPalette::Button, QColor(r.button));
        // Same colour as Button on purpose: labels and panels fill themselves with Window, push
        // buttons with Button, so one row serves every kind of widget.
        p.setBrush(g, QPalette::Window, QColor(r.button));
        p.setBrush(g, QPalette::Light, QColor(r.light));
        p.setBrush(g, QPalette::Midlight, QColor(r.midlight));
        p.setBrush(g, QPalette::Dark, QColor(r.dark));
        p.setBrush(g, QPalette::Mid, QColor(r.mid));
        p.setBrush(g, QPalette::Base, QColor(off ? r.base_disabled : r.base));
        p.setBrush(g, QPalette::AlternateBase, QColor(off ? r.alt_disabled : r.alt));
        // From here on the colours are the same for all five rows and so are not part of
        // palette_row. The QRgb cast makes the plain number select the packed-colour constructor
        // of QColor.
        p.setBrush(g, QPalette::BrightText, QColor(QRgb(0xffffff)));
        p.setBrush(g, QPalette::Shadow, QColor(QRgb(0x000000)));
        p.setBrush(g, QPalette::ToolTipBase, QColor(QRgb(0xffffdc)));
        p.setBrush(g, QPalette::ToolTipText, QColor(QRgb(0x000000)));
    }
    w->setPalette(p);
    // Without this a child label or plain page paints no background of its own and its parent's
    // colour shows through, whatever the palette says.
    w->setAutoFillBackground(true);
}

QGridLayout* page_grid(QWidget* page, const char* name)
{
    // Built with the page as parent, the grid becomes the page's layout at once and is deleted
    // with it. A widget can have one layout only, so call this once for a page.
    auto* g = new QGridLayout(page);
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(1);
    g->setContentsMargins(1, 1, 1, 1);
    return g;
}

QGridLayout* nested_grid(const char* name, int spacing = 1)
{
    // Has no parent yet. The grid gets an owner when the caller passes it to addLayout, so each
    // nested grid made here must be added to another layout.
    auto* g = new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(spacing);
    return g;
}

QWidget* stack_page(QStackedWidget* stack, const char* name, SP::Policy h = SP::Preferred,
                    SP::Policy v = SP::Preferred)
{
    auto* w = new QWidget();
    w->setObjectName(QString::fromLatin1(name));
    w->setSizePolicy(h, v);
    // The stack takes ownership of the page and appends it, so the page's index is simply its turn
    // of creation. The screen selects pages by number, so a page inserted or moved in setupUi
    // renumbers those after it.
    stack->addWidget(w);
    return w;
}

// The text is left empty here; retranslateUi fills in the texts, so that setupUi deals with
// structure alone.
QLabel* label(QWidget* parent, const char* name, SP::Policy h, SP::Policy v)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSizePolicy(h, v);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, SP::Policy h, SP::Policy v)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setSizePolicy(h, v);
    // Every button starts with the grey row. A caller that wants another colour has to set it
    // after this call.
    set_form_palette(b, dark_button);
    // A flat button draws no raised face until it is pressed, so its colour comes from the
    // background fill that set_form_palette has switched on.
    b->setFlat(true);
    return b;
}

QIcon icon(const char* path)
{
    QIcon i;
    // The empty size leaves the icon at the size of its picture; how large it is drawn is decided
    // by setIconSize on the button.
    i.addFile(QString::fromLatin1(path), QSize(), QIcon::Normal, QIcon::Off);
    return i;
}

// A right-menu page: its buttons one per row in column 0.
QWidget* menu_page(QStackedWidget* stack, const char* name, const char* grid_name,
                   std::initializer_list<std::pair<QPushButton**, const char*>> buttons,
                   QGridLayout** grid)
{
    QWidget* p = stack_page(stack, name);
    *grid = page_grid(p, grid_name);
    // The order of the list is the order on the screen: the first pair lands in row 0 at the top.
    int row = 0;
    // Each pair holds the address of a form member and its object name. The button is written
    // through that address, so the member may not be used before this loop has reached it. Name
    // and slot have to agree, as the automatic connection at the end of setupUi goes by the name.
    for (const auto& b : buttons) {
        *b.first = button(p, b.second, SP::Expanding, SP::Expanding);
        (*grid)->addWidget(*b.first, row++, 0);
    }
    return p;
}

// A bottom-row page: its buttons in one row.
QWidget* bottom_page(QStackedWidget* stack, const char* name, const char* grid_name,
                     std::initializer_list<std::pair<QPushButton**, const char*>> buttons,
                     QGridLayout** grid)
{
    // The fixed vertical policy, together with equal minimum and maximum button heights, holds the
    // row at one height while the plot area above takes the remaining space.
    QWidget* p = stack_page(stack, name, SP::Expanding, SP::Fixed);
    *grid = page_grid(p, grid_name);
    // The list runs left to right, the first pair in column 0.
    int column = 0;
    for (const auto& b : buttons) {
        *b.first = button(p, b.second, SP::Preferred, SP::Fixed);
        (*b.first)->setMinimumHeight(48);
        (*b.first)->setMaximumHeight(48);
        (*grid)->addWidget(*b.first, 0, column++);
    }
    return p;
}

// A page of measurement-function read-outs: title and value labels, two rows.
QWidget* readout_page(QStackedWidget* stack, const char* name, const char* grid_name,
                      std::initializer_list<std::pair<QLabel**, const char*>> labels, int per_row,
                      QGridLayout** grid, bool obw)
{
    QWidget* p = stack_page(stack, name, SP::Preferred, SP::Preferred);
    // A default-constructed QSizePolicy is Fixed in both directions, so this replaces the
    // Preferred policy that stack_page has just set.
    p->setSizePolicy(QSizePolicy());
    *grid = page_grid(p, grid_name);
    // Running number of the label, split into row and column by per_row. With 6 per row, label 7
    // goes to row 1, column 1; a list that does not fill its last row leaves the cells at the
    // right empty.
    int i = 0;
    // Captions and values alternate in the list, so with an even per_row each value stands to the
    // right of its caption. The obw flag swaps the minimum size: 20 wide with no minimum height,
    // where the other pages ask for 20 high with no minimum width.
    for (const auto& l : labels) {
        *l.first = label(p, l.second, SP::Expanding, SP::Preferred);
        (*l.first)->setMaximumHeight(20);
        (*l.first)->setMinimumSize(obw ? QSize(20, 0) : QSize(0, 20));
        (*grid)->addWidget(*l.first, i / per_row, i % per_row);
        ++i;
    }
    return p;
}

QString tr(const char* text)
{
    // The form class is not a QObject and has no tr() of its own. The context must stay
    // "rvx_spectrum", for translations are looked up under context and source text together; a
    // text without a translation comes back unchanged.
    return QCoreApplication::translate("rvx_spectrum", text);
}

} // namespace

void Ui_rvx_spectrum::setupUi(QDialog* dialog)
{
    // A name that the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("rvx_spectrum"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->resize(800, 480);
    dialog->setSizePolicy(SP::Fixed, SP::Fixed);
    // Minimum and maximum pin the height to 480, while the width has no lower limit and Qt's
    // largest widget size as its upper one, so only the width can change from the 800 set above.
    dialog->setMinimumSize(0, 480);
    dialog->setMaximumSize(16777215, 480);
    // The later call decides: setModal(true) makes the dialog application-modal.
    dialog->setModal(true);

    gridLayout_48 = new QGridLayout(dialog);
    gridLayout_48->setObjectName(QStringLiteral("gridLayout_48"));
    gridLayout_48->setSpacing(1);
    gridLayout_48->setContentsMargins(1, 1, 1, 1);
    // One column of four rows fills the dialog: status row 0, information strip 1, main row 2 and
    // bottom row 3. The main row holds the stretching plot area and so takes the spare height.
    gridLayout_41 = nested_grid("gridLayout_41");

    // ---- status row
    gridLayout_47 = nested_grid("gridLayout_47", 6);
    lblPwrMode = label(dialog, "lblPwrMode", SP::Expanding, SP::Fixed);
    lblPwrMode->setFixedHeight(30);
    lblBusyMark = label(dialog, "lblBusyMark", SP::Preferred, SP::Fixed);
    // A fixed width keeps the time and battery beside it from shifting when the text changes
    // length.
    lblBusyMark->setFixedSize(100, 30);
    spacerStatus1 = new QSpacerItem(10, 20, SP::Fixed, SP::Minimum);
    lblTime = label(dialog, "lblTime", SP::Preferred, SP::Fixed);
    lblTime->setFixedHeight(30);
    spacerStatus2 = new QSpacerItem(5, 20, SP::Fixed, SP::Minimum);
    // Made without the button() helper, so it keeps the default palette. Icon size and button size
    // are both 42 by 21, which lets the battery picture cover the whole button.
    btnBatteryStatus = new QPushButton(dialog);
    btnBatteryStatus->setObjectName(QStringLiteral("btnBatteryStatus"));
    btnBatteryStatus->setSizePolicy(SP::Fixed, SP::Fixed);
    btnBatteryStatus->setFixedSize(42, 21);
    btnBatteryStatus->setAutoFillBackground(true);
    btnBatteryStatus->setFlat(true);
    btnBatteryStatus->setIconSize(QSize(42, 21));
    gridLayout_47->addWidget(lblPwrMode, 0, 0);
    gridLayout_47->addWidget(lblBusyMark, 0, 1);
    // The layout takes ownership of a spacer given to addItem, so the member pointer must not be
    // deleted separately.
    gridLayout_47->addItem(spacerStatus1, 0, 2);
    gridLayout_47->addWidget(lblTime, 0, 3);
    gridLayout_47->addItem(spacerStatus2, 0, 4);
    gridLayout_47->addWidget(btnBatteryStatus, 0, 5);
    gridLayout_41->addLayout(gridLayout_47, 0, 0);

    // ---- top information row
    gridLayout_40 = nested_grid("gridLayout_40");
    // Page numbers follow the order of creation below: markers 0, limits 1, scale 2, empty page 3,
    // then the five read-out pages 4 to 8. on_btnEnter_clicked and set_edt_input_back_focus act on
    // 0, 1 and 2 with these meanings, so a new page belongs at the end.
    sWidSpectrumTopMenu = new QStackedWidget(dialog);
    sWidSpectrumTopMenu->setObjectName(QStringLiteral("sWidSpectrumTopMenu"));
    sWidSpectrumTopMenu->setSizePolicy(SP::Preferred, SP::Fixed);

    pgMarkInfo = stack_page(sWidSpectrumTopMenu, "pgMarkInfo", SP::Preferred, SP::Fixed);
    gridLayout_6 = page_grid(pgMarkInfo, "gridLayout_6");
    // Holds addresses of the members, so that the loop can fill lblMark11 to lblMark25 directly.
    // The order has to match the names built from i.
    QLabel** marks[10] = {&lblMark11, &lblMark12, &lblMark13, &lblMark14, &lblMark15,
                          &lblMark21, &lblMark22, &lblMark23, &lblMark24, &lblMark25};
    for (int i = 0; i < 10; ++i) {
        // For i = 7 this gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, so "lblMark23". The bytes are kept
        // in a named variable because the label call takes a pointer into them.
        const QByteArray name = QStringLiteral("lblMark%1%2").arg(i / 5 + 1).arg(i % 5 + 1).toLatin1();
        *marks[i] = label(pgMarkInfo, name.constData(), SP::Expanding, SP::Fixed);
        (*marks[i])->setFixedHeight(20);
        // Same split as in the name, without the + 1: i = 7 goes to row 1, column 2.
        gridLayout_6->addWidget(*marks[i], i / 5, i % 5);
    }

    pgLmtInfo = stack_page(sWidSpectrumTopMenu, "pgLmtInfo", SP::Preferred, SP::Fixed);
    gridLayout_23 = page_grid(pgLmtInfo, "gridLayout_23");
    QLabel** lmt_labels[2][5] = {{&lblLmtX0, &lblLmtX1, &lblLmtX2, &lblLmtX3, &lblLmtX4},
                                 {&lblLmtY0, &lblLmtY1, &lblLmtY2, &lblLmtY3, &lblLmtY4}};
    // These fields are push buttons and not line edits: a tap goes to a slot such as
    // on_edtLmtLX0_clicked, and the value itself is typed in the entry panel.
    QPushButton** lmt_fields[2][5] = {{&edtLmtLX0, &edtLmtLX1, &edtLmtLX2, &edtLmtLX3, &edtLmtLX4},
                                      {&edtLmtLY0, &edtLmtLY1, &edtLmtLY2, &edtLmtLY3, &edtLmtLY4}};
    for (int row = 0; row < 2; ++row) {
        // Row 0 carries the X values of the five limit points and row 1 their Y values.
        const char axis = row == 0 ? 'X' : 'Y';
        for (int k = 0; k < 5; ++k) {
            const QByteArray lname = QStringLiteral("lblLmt%1%2").arg(axis).arg(k).toLatin1();
            QLabel* l = label(pgLmtInfo, lname.constData(), SP::Preferred, SP::Fixed);
            l->setMinimumSize(30, 20);
            l->setMaximumHeight(20);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            *lmt_labels[row][k] = l;
            // Row 1 with k = 3 gives "edtLmtLY3". The name must match the slot
            // on_edtLmtLY3_clicked, or a tap on the field does nothing.
            const QByteArray fname = QStringLiteral("edtLmtL%1%2").arg(axis).arg(k).toLatin1();
            // Only edtLmtLY2 gets the Preferred vertical policy. Minimum and maximum height are
            // both 20, so it still ends up as high as its neighbours.
            const bool tall = row == 1 && k == 2;
            QPushButton* f = button(pgLmtInfo, fname.constData(), SP::Expanding,
                                    tall ? SP::Preferred : SP::Fixed);
            f->setMinimumSize(80, 20);
            f->setMaximumHeight(20);
            *lmt_fields[row][k] = f;
            // Label and field of one point stand side by side: point k takes columns 2k and 2k +
            // 1, so k = 3 uses 6 and 7.
            gridLayout_23->addWidget(l, row, 2 * k);
            gridLayout_23->addWidget(f, row, 2 * k + 1);
        }
    }
    pgScaleInfo = stack_page(sWidSpectrumTopMenu, "pgScaleInfo");
    pgScaleInfo->setSizePolicy(QSizePolicy());
    // A page without content, at index 3. That is also the value top_menu_page starts with, so the
    // strip has a page to show when no tool is active.
    pgNull = stack_page(sWidSpectrumTopMenu, "pgNull");
    pgNull->setSizePolicy(QSizePolicy());
    // Twelve labels, six per row, make two rows of three caption and value pairs.
    pgACP = readout_page(sWidSpectrumTopMenu, "pgACP", "gridLayout_14",
                         {{&lblMainCHPwr, "lblMainCHPwr"}, {&lblMainCHPwrValue, "lblMainCHPwrValue"},
                          {&lblUpper, "lblUpper"}, {&lblUpperValue, "lblUpperValue"},
                          {&lblAdjCHBW, "lblAdjCHBW"}, {&lblAdjCHBWValue, "lblAdjCHBWValue"},
                          {&lblMainCHBW, "lblMainCHBW"}, {&lblMainCHBWValue, "lblMainCHBWValue"},
                          {&lblLower, "lblLower"}, {&lblLowerValue, "lblLowerValue"},
                          {&lblCHSpacing, "lblCHSpacing"}, {&lblCHSpacingValue, "lblCHSpacingValue"}},
                         6, &gridLayout_14, false);
    // Captions and values alternate; the ACP values ("-61.0492 dBm") are longer than
    // their captions, so the value columns take the larger share of the strip.
    for (int c = 0; c < 6; ++c)
        gridLayout_14->setColumnStretch(c, c % 2 ? 5 : 4);
    // Eight labels at four per row: two pairs in each of two rows.
    pgChnPwr = readout_page(sWidSpectrumTopMenu, "pgChnPwr", "gridLayout_15",
                            {{&lblCHPwr, "lblCHPwr"}, {&lblCHPwrValue, "lblCHPwrValue"},
                             {&lblIntegBW, "lblIntegBW"}, {&lblIntegBWValue, "lblIntegBWValue"},
                             {&lblPwrSpectralDensity, "lblPwrSpectralDensity"},
                             {&lblPwrSpectralDensityValue, "lblPwrSpectralDensityValue"},
                             {&lblCHPwrSpan, "lblCHPwrSpan"}, {&lblCHPwrSpanValue, "lblCHPwrSpanValue"}},
                            4, &gridLayout_15, false);
    // The only page built with the obw flag set, so its labels have a minimum width in place of a
    // minimum height.
    pgOBW = readout_page(sWidSpectrumTopMenu, "pgOBW", "gridLayout_16",
                         {{&lblOBW, "lblOBW"}, {&lblOBWValue, "lblOBWValue"},
                          {&lblOBWSpan, "lblOBWSpan"}, {&lblOBWSpanValue, "lblOBWSpanValue"},
                          {&lblTransmitFrqErr, "lblTransmitFrqErr"},
                          {&lblTransmitFrqErrValue, "lblTransmitFrqErrValue"},
                          {&lblPwrRatio, "lblPwrRatio"}, {&lblPwrRatioValue, "lblPwrRatioValue"}},
                         4, &gridLayout_16, true);
    // Six labels at four per row: the X dB pair starts the second row, and the other two cells
    // there stay empty.
    pgEBW = readout_page(sWidSpectrumTopMenu, "pgEBW", "gridLayout_19",
                         {{&lblEBW, "lblEBW"}, {&lblEBWValue, "lblEBWValue"},
                          {&lblEBWSpan, "lblEBWSpan"}, {&lblEBWSpanValue, "lblEBWSpanValue"},
                          {&lblEBWXdB, "lblEBWXdB"}, {&lblEBWXdBValue, "lblEBWXdBValue"}},
                         4, &gridLayout_19, false);
    // Laid out like the ACP page with twelve labels, but without column stretches, so the labels'
    // own sizes decide the widths.
    pgCNRatio = readout_page(sWidSpectrumTopMenu, "pgCNRatio", "gridLayout_20",
                             {{&lblCarrierPwr, "lblCarrierPwr"}, {&lblCarrierPwrValue, "lblCarrierPwrValue"},
                              {&lblNoisePwr, "lblNoisePwr"}, {&lblNoisePwrValue, "lblNoisePwrValue"},
                              {&lblOffsetFrq, "lblOffsetFrq"}, {&lblOffsetFrqValue, "lblOffsetFrqValue"},
                              {&lblCarrierBW, "lblCarrierBW"}, {&lblCarrierBWValue, "lblCarrierBWValue"},
                              {&lblNoiseBW, "lblNoiseBW"}, {&lblNoiseBWValue, "lblNoiseBWValue"},
                              {&lblCNRatio, "lblCNRatio"}, {&lblCNRatioValue, "lblCNRatioValue"}},
                             6, &gridLayout_20, false);
    gridLayout_40->addWidget(sWidSpectrumTopMenu, 0, 0);
    gridLayout_38 = nested_grid("gridLayout_38");
    // Built by hand because button() would give it the grey row and then need overriding. The
    // object name ties it to on_btnSideBarSwitch_clicked.
    btnSideBarSwitch = new QPushButton(dialog);
    btnSideBarSwitch->setObjectName(QStringLiteral("btnSideBarSwitch"));
    btnSideBarSwitch->setSizePolicy(SP::Preferred, SP::Preferred);
    btnSideBarSwitch->setFixedSize(48, 30);
    set_form_palette(btnSideBarSwitch, blue_switch);
    btnSideBarSwitch->setFlat(true);
    gridLayout_38->addWidget(btnSideBarSwitch, 0, 0);
    // Stands beside the stack and not on one of its pages, so it stays within reach whichever
    // information page is shown.
    gridLayout_40->addLayout(gridLayout_38, 0, 1);
    gridLayout_41->addLayout(gridLayout_40, 1, 0);

    // ---- main row
    gridLayout_37 = nested_grid("gridLayout_37");
    sWidSpectrumLeftMenu = new QStackedWidget(dialog);
    sWidSpectrumLeftMenu->setObjectName(QStringLiteral("sWidSpectrumLeftMenu"));
    sWidSpectrumLeftMenu->setSizePolicy(SP::Preferred, SP::Expanding);
    // Room for the 100 wide labels plus the margin of 1 on either side that page_grid sets. Change
    // the label width below together with this value.
    sWidSpectrumLeftMenu->setFixedWidth(102);
    set_form_palette(sWidSpectrumLeftMenu, white_panel);
    pgModeInfo = stack_page(sWidSpectrumLeftMenu, "pgModeInfo");
    gridLayout_7 = page_grid(pgModeInfo, "gridLayout_7");
    // Captions at even positions, their values at the odd ones right after. info and info_names
    // must keep the same order, or members and object names come apart.
    QLabel** info[12] = {&lblSpectrumCenterFrq, &lblSpectrumCenterFrqVision, &lblSpectrumSpan,
                         &lblSpectrumSpanVision, &lblSpectrumFrequencyStart,
                         &lblSpectrumFrequencyStartVision, &lblSpectrumFrequencyEnd,
                         &lblSpectrumFrequencyEndVision, &lblSpectrumRBW, &lblSpectrumRBWVision,
                         &lblSpectrumVBW, &lblSpectrumVBWVision};
    static const char* const info_names[12] = {
        "lblSpectrumCenterFrq", "lblSpectrumCenterFrqVision", "lblSpectrumSpan",
        "lblSpectrumSpanVision", "lblSpectrumFrequencyStart", "lblSpectrumFrequencyStartVision",
        "lblSpectrumFrequencyEnd", "lblSpectrumFrequencyEndVision", "lblSpectrumRBW",
        "lblSpectrumRBWVision", "lblSpectrumVBW", "lblSpectrumVBWVision"};
    QFrame** lines[6] = {&line, &line_0, &line_1, &line_2, &line_3, &line_4};
    static const char* const line_names[6] = {"line", "line_0", "line_1", "line_2", "line_3", "line_4"};
    // Each of the six groups takes three grid rows: caption 3g, value 3g + 1 and separator 3g + 2.
    // The RBW group, g = 4, uses rows 12, 13 and 14.
    for (int g = 0; g < 6; ++g) {
        for (int k = 0; k < 2; ++k) {
            // The index 2g + k walks through the pairs: g = 2, k = 1 gives entry 5,
            // lblSpectrumFrequencyStartVision.
            QLabel* l = label(pgModeInfo, info_names[2 * g + k], SP::Fixed, SP::Expanding);
            l->setFixedWidth(100);
            set_form_palette(l, grey_info);
            l->setAlignment(Qt::AlignCenter);
            *info[2 * g + k] = l;
            gridLayout_7->addWidget(l, 3 * g + k, 0);
        }
        auto* f = new QFrame(pgModeInfo);
        f->setObjectName(QString::fromLatin1(line_names[g]));
        f->setSizePolicy(SP::Preferred, SP::Preferred);
        f->setSizeIncrement(0, 2);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        // The first separator may take any width the column offers, while the other five are held
        // at exactly 100, like the labels.
        if (g == 0) {
            f->setMinimumSize(0, 2);
        } else {
            f->setMinimumSize(100, 2);
            f->setMaximumWidth(100);
        }
        set_form_palette(f, grey_info);
        *lines[g] = f;
        gridLayout_7->addWidget(f, 3 * g + 2, 0);
    }
    gridLayout_37->addWidget(sWidSpectrumLeftMenu, 0, 0);

    sWidSpectrumLeftMenuInput = new QStackedWidget(dialog);
    sWidSpectrumLeftMenuInput->setObjectName(QStringLiteral("sWidSpectrumLeftMenuInput"));
    // Two 100 wide keys with a gap of 1 need 201 and the three 66 wide keys with their gaps 200,
    // so both kinds of row line up within this width.
    sWidSpectrumLeftMenuInput->setFixedWidth(207);
    page = stack_page(sWidSpectrumLeftMenuInput, "page");
    gridLayout_30 = page_grid(page, "gridLayout_30");
    gridLayout_21 = nested_grid("gridLayout_21");
    lbledtTitle = label(page, "lbledtTitle", SP::Preferred, SP::Preferred);
    lbledtTitle->setFixedHeight(26);
    set_form_palette(lbledtTitle, orange_title);
    lbledtTitle->setAlignment(Qt::AlignCenter);
    // No validator is set, so the field accepts any character. The text is judged when Enter
    // passes it to evaluate_entry.
    edtInput = new QLineEdit(page);
    edtInput->setObjectName(QStringLiteral("edtInput"));
    edtInput->setSizePolicy(SP::Preferred, SP::Preferred);
    edtInput->setFixedHeight(30);
    set_form_palette(edtInput, white_panel);
    edtInput->setAlignment(Qt::AlignCenter);
    edtInput->setMaxLength(32767);
    gridLayout_18 = nested_grid("gridLayout_18");
    // The list starts with 1 and ends with 0 because it follows the places on the keypad, unlike
    // the array in keyPressEvent, which is indexed by digit.
    QPushButton** digits[10] = {&btnNum1, &btnNum2, &btnNum3, &btnNum4, &btnNum5,
                                &btnNum6, &btnNum7, &btnNum8, &btnNum9, &btnNum0};
    for (int i = 0; i < 10; ++i) {
        // (i + 1) % 10 turns position into digit: i = 0 gives btnNum1 and i = 9 wraps round to
        // btnNum0.
        const QByteArray name = QStringLiteral("btnNum%1").arg((i + 1) % 10).toLatin1();
        *digits[i] = button(page, name.constData(), SP::Fixed, SP::Expanding);
        (*digits[i])->setFixedWidth(100);
        // Two keys per row: i = 9 lands in row 4, column 1, so 0 stands beside 9 and the digits
        // fill rows 0 to 4.
        gridLayout_18->addWidget(*digits[i], i / 2, i % 2);
    }
    gridLayout_17 = nested_grid("gridLayout_17");
    btnDot = button(page, "btnDot", SP::Fixed, SP::Expanding);
    btnMinus = button(page, "btnMinus", SP::Fixed, SP::Expanding);
    btnClear = button(page, "btnClear", SP::Fixed, SP::Expanding);
    int column = 0;
    // These three share one row, which two columns cannot hold, so they get a nested grid of their
    // own.
    for (QPushButton* b : {btnDot, btnMinus, btnClear}) {
        b->setFixedWidth(66);
        gridLayout_17->addWidget(b, 0, column++);
    }
    // Spans both digit columns in row 5, the first one free below the digits.
    gridLayout_18->addLayout(gridLayout_17, 5, 0, 1, 2);
    btnCancel = button(page, "btnCancel", SP::Fixed, SP::Expanding);
    btnEnter = button(page, "btnEnter", SP::Fixed, SP::Expanding);
    btnCancel->setFixedWidth(100);
    btnEnter->setFixedWidth(100);
    gridLayout_18->addWidget(btnCancel, 6, 0);
    gridLayout_18->addWidget(btnEnter, 6, 1);
    gridLayout_21->addWidget(lbledtTitle, 0, 1);
    gridLayout_21->addWidget(edtInput, 1, 1);
    gridLayout_21->addLayout(gridLayout_18, 2, 1);
    gridLayout_30->addLayout(gridLayout_21, 0, 0);
    // Has a column of its own between the information panel and the plot, not a page in the left
    // stack. keyPressEvent asks this widget whether it is visible before it lets "=" act as Enter.
    gridLayout_37->addWidget(sWidSpectrumLeftMenuInput, 0, 1);

    // ---- plot area
    gridLayout_36 = nested_grid("gridLayout_36");
    gridLayout_33 = nested_grid("gridLayout_33");
    lblSpectrumOffsetTitle = label(dialog, "lblSpectrumOffsetTitle", SP::Preferred, SP::Fixed);
    lblSpectrumOffsetTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSpectrumOffsetValue = label(dialog, "lblSpectrumOffsetValue", SP::Preferred, SP::Fixed);
    lblSpectrumTitle = label(dialog, "lblSpectrumTitle", SP::Expanding, SP::Fixed);
    lblSpectrumTitle->setAlignment(Qt::AlignCenter);
    gridLayout_33->addWidget(lblSpectrumOffsetTitle, 0, 0);
    gridLayout_33->addWidget(lblSpectrumOffsetValue, 0, 1);
    gridLayout_33->addWidget(lblSpectrumTitle, 0, 2);
    horizontalLayout_0 = new QHBoxLayout();
    horizontalLayout_0->setObjectName(QStringLiteral("horizontalLayout_0"));
    horizontalLayout_0->setSpacing(1);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setSizePolicy(SP::Expanding, SP::Expanding);
    pgPlot = stack_page(stackedWidget, "pgPlot", SP::Expanding, SP::Preferred);
    gridLayout_49 = page_grid(pgPlot, "gridLayout_49");
    // setupUi adds no widget to this layout; it is the place within pgPlot into which a plot can
    // be put. As a child of the page's grid it fills the page.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    gridLayout_49->addLayout(horizontalLayout, 0, 0);
    horizontalLayout_0->addWidget(stackedWidget, 0);
    gridLayout_28 = nested_grid("gridLayout_28");
    lblSpectrumXMin = label(dialog, "lblSpectrumXMin", SP::Expanding, SP::Fixed);
    lblSpectrumUnitConversion = label(dialog, "lblSpectrumUnitConversion", SP::Expanding, SP::Fixed);
    lblSpectrumUnitConversion->setAlignment(Qt::AlignCenter);
    lblSpectrumXMax = label(dialog, "lblSpectrumXMax", SP::Expanding, SP::Fixed);
    lblSpectrumXMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Under a right-to-left language Qt mirrors AlignRight to the left. The fixed direction keeps
    // the maximum at the right end of the axis.
    lblSpectrumXMax->setLayoutDirection(Qt::LeftToRight);
    gridLayout_28->addWidget(lblSpectrumXMin, 0, 0);
    gridLayout_28->addWidget(lblSpectrumUnitConversion, 0, 1);
    gridLayout_28->addWidget(lblSpectrumXMax, 0, 2);
    // Title row and axis row get the same height, so spare height goes to the plot between them.
    for (QLabel* l : {lblSpectrumOffsetTitle, lblSpectrumOffsetValue, lblSpectrumTitle,
                      lblSpectrumXMin, lblSpectrumUnitConversion, lblSpectrumXMax})
        l->setFixedHeight(30);
    spacerPlot = new QSpacerItem(5, 20, SP::Preferred, SP::Minimum);
    gridLayout_36->addLayout(gridLayout_33, 0, 0);
    gridLayout_36->addLayout(horizontalLayout_0, 1, 0);
    gridLayout_36->addLayout(gridLayout_28, 2, 0);
    // Stands in column 1 across all three rows, leaving a strip between the plot area and the
    // right menu.
    gridLayout_36->addItem(spacerPlot, 0, 1, 3, 1);
    gridLayout_37->addLayout(gridLayout_36, 0, 2);

    // ---- right menu
    sWidSpectrumRightMenu = new QStackedWidget(dialog);
    sWidSpectrumRightMenu->setObjectName(QStringLiteral("sWidSpectrumRightMenu"));
    sWidSpectrumRightMenu->setSizePolicy(SP::Maximum, SP::Expanding);
    sWidSpectrumRightMenu->setMinimumWidth(110);
    set_form_palette(sWidSpectrumRightMenu, white_panel);
    sWidSpectrumRightMenu->setFrameShape(QFrame::NoFrame);
    sWidSpectrumRightMenu->setFrameShadow(QFrame::Plain);
    sWidSpectrumRightMenu->setLineWidth(0);
    // Page numbers follow the order of the calls below, from the system page 0 to the file page 8,
    // the number that on_btnSpectrumFile_clicked hands to toggle_right_page. A page added in the
    // middle would shift the later ones.
    QStackedWidget* rm = sWidSpectrumRightMenu;
    sWidSpectrumPageSystem = menu_page(
        rm, "sWidSpectrumPageSystem", "gridLayout",
        {{&btnSpectrumSet, "btnSpectrumSet"}, {&btnSpectrumTraceMode, "btnSpectrumTraceMode"},
         {&btnSpectrumDisplay, "btnSpectrumDisplay"}, {&btnSpectrumDtoM, "btnSpectrumDtoM"},
         {&btnSpectrumAutoRun, "btnSpectrumAutoRun"}, {&btnSpectrumSingleRun, "btnSpectrumSingleRun"}},
        &gridLayout);
    sWidSpectrumPageDisplay = menu_page(
        rm, "sWidSpectrumPageDisplay", "gridLayout_2",
        {{&btnSpectrumDisplayData, "btnSpectrumDisplayData"},
         {&btnSpectrumDisplayMemory, "btnSpectrumDisplayMemory"},
         {&btnSpectrumDisplayDandM, "btnSpectrumDisplayDandM"},
         {&btnSpectrumDisplayDaddM, "btnSpectrumDisplayDaddM"},
         {&btnSpectrumDisplayDsubM, "btnSpectrumDisplayDsubM"},
         {&btnSpectrumDisplayBack, "btnSpectrumDisplayBack"}},
        &gridLayout_2);
    // Choosing a marker and setting it up are separate pages: this one lists M1 to M5, the next
    // holds the actions for one marker.
    sWidSpectrumPageMark = menu_page(
        rm, "sWidSpectrumPageMark", "gridLayout_3",
        {{&btnSpectrumMark1, "btnSpectrumMark1"}, {&btnSpectrumMark2, "btnSpectrumMark2"},
         {&btnSpectrumMark3, "btnSpectrumMark3"}, {&btnSpectrumMark4, "btnSpectrumMark4"},
         {&btnSpectrumMark5, "btnSpectrumMark5"}, {&btnSpectrumMarkOnOffAll, "btnSpectrumMarkOnOffAll"},
         {&btnSpectrumMarkBack, "btnSpectrumMarkBack"}},
        &gridLayout_3);
    sWidSpectrumPageMarkSet = menu_page(
        rm, "sWidSpectrumPageMarkSet", "gridLayout_4",
        {{&btnSpectrumMarkSetOnOff, "btnSpectrumMarkSetOnOff"},
         {&btnSpectrumMarkSetEdit, "btnSpectrumMarkSetEdit"},
         {&btnSpectrumMarkSetDiff, "btnSpectrumMarkSetDiff"},
         {&btnSpectrumMarkSetPeak, "btnSpectrumMarkSetPeak"},
         {&btnSpectrumMarkSetValley, "btnSpectrumMarkSetValley"},
         {&btnSpectrumMarkSetBack, "btnSpectrumMarkSetBack"}},
        &gridLayout_4);
    // Five buttons share the height that six or seven share on other pages. They expand both ways,
    // so each page fills the menu whatever its number of buttons.
    sWidSpectrumPageLmt = menu_page(
        rm, "sWidSpectrumPageLmt", "gridLayout_8",
        {{&btnSpectrumLimitOnOff, "btnSpectrumLimitOnOff"},
         {&btnSpectrumLimitSingleSeg, "btnSpectrumLimitSingleSeg"},
         {&btnSpectrumLimitMultiSeg, "btnSpectrumLimitMultiSeg"},
         {&btnSpectrumLimitAlarm, "btnSpectrumLimitAlarm"},
         {&btnSpectrumLimitBack, "btnSpectrumLimitBack"}},
        &gridLayout_8);
    sWidSpectrumPageScale = menu_page(
        rm, "sWidSpectrumPageScale", "gridLayout_9",
        {{&btnSpectrumScaleNormal, "btnSpectrumScaleNormal"},
         {&btnSpectrumScaleAuto, "btnSpectrumScaleAuto"},
         {&btnSpectrumScaleManual, "btnSpectrumScaleManual"},
         {&btnSpectrumScaleTop, "btnSpectrumScaleTop"},
         {&btnSpectrumScaleBottom, "btnSpectrumScaleBottom"},
         {&btnSpectrumScaleBack, "btnSpectrumScaleBack"}},
        &gridLayout_9);
    // Replaces the Preferred policy from stack_page with Fixed in both directions; the buttons on
    // the page keep their Expanding one.
    sWidSpectrumPageScale->setSizePolicy(QSizePolicy());
    sWidSpectrumPageFilter = menu_page(
        rm, "sWidSpectrumPageFilter", "gridLayout_10",
        {{&btnSpectrumFilterSmooth, "btnSpectrumFilterSmooth"},
         {&btnSpectrumFilterAverage, "btnSpectrumFilterAverage"},
         {&btnSpectrumFilterBack, "btnSpectrumFilterBack"}},
        &gridLayout_10);
    sWidSpectrumPageTraceMode = menu_page(
        rm, "sWidSpectrumPageTraceMode", "gridLayout_11",
        {{&btnTraceMode_ClearWhite, "btnTraceMode_ClearWhite"},
         {&btnTraceMode_MaxHold, "btnTraceMode_MaxHold"},
         {&btnTraceMode_MinHold, "btnTraceMode_MinHold"},
         {&btnTraceMode_VideoAvg, "btnTraceMode_VideoAvg"},
         {&btnTraceMode_PwrAvg, "btnTraceMode_PwrAvg"},
         {&btnTraceMode_Freeze, "btnTraceMode_Freeze"}, {&btnTraceMode_Back, "btnTraceMode_Back"}},
        &gridLayout_11);
    sWidSpectrumPageFileOp = menu_page(
        rm, "sWidSpectrumPageFileOp", "gridLayout_12",
        {{&btnSpectrumFileSaveData, "btnSpectrumFileSaveData"},
         {&btnSpectrumFileSaveImage, "btnSpectrumFileSaveImage"},
         {&btnSpectrumFileImportData, "btnSpectrumFileImportData"},
         {&btnSpectrumFileDel, "btnSpectrumFileDel"}, {&btnSpectrumFileBack, "btnSpectrumFileBack"}},
        &gridLayout_12);
    // Set after the pages are filled. The buttons have palettes of their own from button(), so the
    // white shows just in the gaps and margins of 1 between them.
    for (QWidget* p : {sWidSpectrumPageSystem, sWidSpectrumPageDisplay, sWidSpectrumPageMark})
        set_form_palette(p, white_panel);
    // These pages get no palette of their own: they inherit the white row from the stack, so
    // switching on the fill is enough.
    for (QWidget* p : {sWidSpectrumPageMarkSet, sWidSpectrumPageLmt, sWidSpectrumPageFileOp})
        p->setAutoFillBackground(true);
    for (QPushButton* b : {btnSpectrumSet, btnSpectrumDisplay, btnSpectrumDtoM, btnSpectrumAutoRun,
                           btnSpectrumSingleRun, btnSpectrumDisplayMemory, btnSpectrumDisplayDandM,
                           btnSpectrumDisplayDaddM, btnSpectrumDisplayDsubM, btnSpectrumDisplayBack})
        b->setIconSize(QSize(90, 55));
    btnSpectrumFileSaveData->setIconSize(QSize(22, 22));
    btnSpectrumFileSaveImage->setIconSize(QSize(22, 22));
    btnSpectrumFileImportData->setIcon(icon(":/photo-ps/document-open.png"));
    btnSpectrumFileDel->setIcon(icon(":/photo-ps/edit-delete.png"));
    btnSpectrumFileBack->setIcon(icon(":/photo-ps/back.png"));
    for (QPushButton* b : {btnSpectrumFileImportData, btnSpectrumFileDel, btnSpectrumFileBack})
        b->setIconSize(QSize(22, 22));
    // Goes into column 4 at the right end; the plot area in column 2 is what stretches between the
    // panels.
    gridLayout_37->addWidget(sWidSpectrumRightMenu, 0, 4);
    gridLayout_41->addLayout(gridLayout_37, 2, 0);

    // ---- bottom row
    sWidSpectrumPageBottom = new QStackedWidget(dialog);
    sWidSpectrumPageBottom->setObjectName(QStringLiteral("sWidSpectrumPageBottom"));
    sWidSpectrumPageBottom->setSizePolicy(SP::Expanding, SP::Fixed);
    // Index 0 of the bottom stack, with the eight main keys.
    pgOperate = bottom_page(
        sWidSpectrumPageBottom, "pgOperate", "gridLayout_5",
        {{&btnShortCut, "btnShortCut"}, {&btnSpectrumModeSwitch, "btnSpectrumModeSwitch"},
         {&btnSpectrumMark, "btnSpectrumMark"}, {&btnSpectrumLmt, "btnSpectrumLmt"},
         {&btnSpectrumAutoScale, "btnSpectrumAutoScale"},
         {&btnSpectrumDigitalFilter, "btnSpectrumDigitalFilter"},
         {&btnSpectrumFile, "btnSpectrumFile"}, {&btnSpectrumHome, "btnSpectrumHome"}},
        &gridLayout_5);
    // Matched by position with the operate array below, so both lists must change together. Entry
    // 7, the home picture, goes to btnSpectrumHome.
    static const char* const bottom_icons[8] = {
        ":/photo-ps/emblem-shared32.png",  ":/photo-ps/mail-send-receive.png",
        ":/photo-ps/bookmark-add.png",     ":/photo-ps/glade.png",
        ":/photo-ps/view-fullscreen.png",  ":/photo-ps/configuration-editor.png",
        ":/photo-ps/system-file-manager.png", ":/photo-ps/user-home.png"};
    QPushButton* const operate[8] = {btnShortCut, btnSpectrumModeSwitch, btnSpectrumMark,
                                     btnSpectrumLmt, btnSpectrumAutoScale, btnSpectrumDigitalFilter,
                                     btnSpectrumFile, btnSpectrumHome};
    for (int i = 0; i < 8; ++i) {
        operate[i]->setIcon(icon(bottom_icons[i]));
        operate[i]->setIconSize(QSize(32, 32));
    }
    // Index 1 of the bottom stack: Scan and the five measurement functions.
    pgMode = bottom_page(sWidSpectrumPageBottom, "pgMode", "gridLayout_13",
                         {{&btnModeScan, "btnModeScan"}, {&btnModeACP, "btnModeACP"},
                          {&btnModeChanPwr, "btnModeChanPwr"}, {&btnModeOBW, "btnModeOBW"},
                          {&btnModeEBW, "btnModeEBW"}, {&btnModeCNRatio, "btnModeCNRatio"}},
                         &gridLayout_13);
    gridLayout_41->addWidget(sWidSpectrumPageBottom, 3, 0);
    gridLayout_48->addLayout(gridLayout_41, 0, 0);

    // ---- tab order: the order the widgets were made above, which is the order they
    // stand: the status row, the limit values row by row and ">", the entry keys, each
    // right-hand page top to bottom, then the bottom rows left to right.

    retranslateUi(dialog);

    // Choosing the start pages by number works only now that all pages have been added; on an
    // empty stack an index has no page to select.
    sWidSpectrumLeftMenuInput->setCurrentIndex(0);
    sWidSpectrumLeftMenu->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(0);
    sWidSpectrumRightMenu->setCurrentIndex(0);
    // Index 1 is pgMode, the second page added; pgOperate is index 0.
    sWidSpectrumPageBottom->setCurrentIndex(1);
    sWidSpectrumTopMenu->setCurrentIndex(0);

    // Connects each signal to the dialog's slot called on_<object name>_<signal>, so it must run
    // after all widgets have been made and named. A slot whose widget name does not match stays
    // unconnected, with just a warning at run time. Connecting one of these slots by hand as well
    // would run it twice per click.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_rvx_spectrum::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Dialog"));
    lblPwrMode->setText(tr("[Standard Mode]"));
    lblBusyMark->setText(tr("Idle"));
    lblTime->setText(tr("Time"));
    // Indexed by digit here, 0 first, so that the text at i belongs to the button at i; the keypad
    // order in setupUi starts with 1.
    QPushButton* const digits[10] = {btnNum0, btnNum1, btnNum2, btnNum3, btnNum4,
                                     btnNum5, btnNum6, btnNum7, btnNum8, btnNum9};
    static const char* const digit_texts[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 10; ++i)
        digits[i]->setText(tr(digit_texts[i]));
    btnDot->setText(tr("."));
    btnMinus->setText(tr("-"));
    btnClear->setText(tr("Clear"));
    btnCancel->setText(tr("Cancel"));
    btnEnter->setText(tr("Enter"));
    edtInput->setInputMask(QString());

    lblSpectrumCenterFrq->setText(tr("Center Freq."));
    // The texts of the value labels here and below are fixed and not read from the settings, so
    // they hold only until the screen writes its own.
    lblSpectrumCenterFrqVision->setText(tr("500 MHz"));
    lblSpectrumSpan->setText(tr("Span"));
    lblSpectrumSpanVision->setText(tr("1.0 MHz"));
    lblSpectrumFrequencyStart->setText(tr("Start Freq."));
    lblSpectrumFrequencyStartVision->setText(tr("25 MHz"));
    lblSpectrumFrequencyEnd->setText(tr("Stop Freq."));
    lblSpectrumFrequencyEndVision->setText(tr("1000 MHz"));
    lblSpectrumRBW->setText(tr("RBW"));
    lblSpectrumRBWVision->setText(tr("1.0 MHz"));
    lblSpectrumVBW->setText(tr("VBW"));
    lblSpectrumVBWVision->setText(tr("1.0 MHz"));

    // The spaces belong to the source text. Translations are found by exact match, so removing
    // them here would lose the translated text.
    lblSpectrumOffsetTitle->setText(tr(" Offset: "));
    lblSpectrumOffsetValue->setText(tr("0 [dBm]"));
    lblSpectrumTitle->setText(tr("Spectrum"));
    lblSpectrumXMin->setText(tr("min"));
    lblSpectrumUnitConversion->setText(tr("unit"));
    lblSpectrumXMax->setText(tr("max"));

    // One shared source text for the eight Back buttons, one for each right-hand page except the
    // system page.
    for (QPushButton* b : {btnSpectrumDisplayBack, btnSpectrumMarkBack, btnSpectrumMarkSetBack,
                           btnSpectrumLimitBack, btnSpectrumScaleBack, btnSpectrumFilterBack,
                           btnTraceMode_Back, btnSpectrumFileBack})
        b->setText(tr("Back"));
    btnSpectrumSet->setText(tr("Parameter"));
    btnSpectrumTraceMode->setText(tr("Trace Mode"));
    btnSpectrumDisplay->setText(tr("Display"));
    btnSpectrumDtoM->setText(tr("Data->Mem"));
    // keyPressEvent replaces this text with "AutoRun[Off]" when Escape ends the repetition, so
    // calling retranslateUi again on a live screen would reset it, as it does every other text
    // changed at run time.
    btnSpectrumAutoRun->setText(tr("Auto Run"));
    btnSpectrumSingleRun->setText(tr("Single Run"));
    btnSpectrumDisplayData->setText(tr("Only Data"));
    btnSpectrumDisplayMemory->setText(tr("Only Memory"));
    btnSpectrumDisplayDandM->setText(tr("Data Memory"));
    btnSpectrumDisplayDaddM->setText(tr("Data+Memory"));
    btnSpectrumDisplayDsubM->setText(tr("Data-Memory"));
    QPushButton* const marks[5] = {btnSpectrumMark1, btnSpectrumMark2, btnSpectrumMark3,
                                   btnSpectrumMark4, btnSpectrumMark5};
    static const char* const mark_texts[5] = {"M1", "M2", "M3", "M4", "M5"};
    for (int i = 0; i < 5; ++i)
        marks[i]->setText(tr(mark_texts[i]));
    btnSpectrumMarkOnOffAll->setText(tr("All Off"));
    btnSpectrumMarkSetOnOff->setText(tr("On/Off"));
    btnSpectrumMarkSetEdit->setText(tr("Edit"));
    btnSpectrumMarkSetPeak->setText(tr("Peak"));
    btnSpectrumMarkSetValley->setText(tr("Valley"));
    btnSpectrumLimitOnOff->setText(tr("On/Off"));
    btnSpectrumLimitSingleSeg->setText(tr("Single Limit"));
    btnSpectrumLimitMultiSeg->setText(tr("Multi-Segment"));
    btnSpectrumLimitAlarm->setText(tr("Alarm"));
    btnSpectrumScaleNormal->setText(tr("Default"));
    btnSpectrumScaleAuto->setText(tr("Auto"));
    btnSpectrumScaleManual->setText(tr("Manual"));
    btnSpectrumScaleTop->setText(tr("Top"));
    btnSpectrumScaleBottom->setText(tr("Bottom"));
    btnSpectrumFilterSmooth->setText(tr("Smooth"));
    btnSpectrumFilterAverage->setText(tr("Average"));
    btnTraceMode_ClearWhite->setText(tr("Clear White"));
    btnTraceMode_MaxHold->setText(tr("Max Hold"));
    btnTraceMode_MinHold->setText(tr("Min Hold"));
    btnTraceMode_VideoAvg->setText(tr("Video Avg"));
    btnTraceMode_PwrAvg->setText(tr("Power Avg"));
    btnTraceMode_Freeze->setText(tr("Freeze"));
    btnSpectrumFileSaveData->setText(tr("Save Data"));
    btnSpectrumFileSaveImage->setText(tr("Save Pic"));
    btnSpectrumFileImportData->setText(tr("Import"));
    btnSpectrumFileDel->setText(tr("Delete"));

    btnShortCut->setText(tr("Nav"));
    btnSpectrumModeSwitch->setText(tr("Mode"));
    btnSpectrumMark->setText(tr("Marker"));
    btnSpectrumLmt->setText(tr("Limit"));
    btnSpectrumAutoScale->setText(tr("Scale"));
    btnSpectrumDigitalFilter->setText(tr("Smooth/Average"));
    btnSpectrumFile->setText(tr("File"));
    btnSpectrumHome->setText(tr("Return"));
    btnModeScan->setText(tr("Scan"));
    btnModeACP->setText(tr("ACP"));
    btnModeChanPwr->setText(tr("Chan Pwr"));
    btnModeOBW->setText(tr("OBW"));
    btnModeEBW->setText(tr("EBW"));
    btnModeCNRatio->setText(tr("C/N Ratio"));

    // Same order as the marks array in setupUi: position 7 is lblMark23 and gets "Mark 2-3".
    QLabel* const mark_labels[10] = {lblMark11, lblMark12, lblMark13, lblMark14, lblMark15,
                                     lblMark21, lblMark22, lblMark23, lblMark24, lblMark25};
    static const char* const mark_label_texts[10] = {"Mark 1-1", "Mark 1-2", "Mark 1-3", "Mark 1-4",
                                                     "Mark 1-5", "Mark 2-1", "Mark 2-2", "Mark 2-3",
                                                     "Mark 2-4", "Mark 2-5"};
    for (int i = 0; i < 10; ++i)
        mark_labels[i]->setText(tr(mark_label_texts[i]));
    QLabel* const lmt_labels[10] = {lblLmtX0, lblLmtX1, lblLmtX2, lblLmtX3, lblLmtX4,
                                    lblLmtY0, lblLmtY1, lblLmtY2, lblLmtY3, lblLmtY4};
    static const char* const lmt_texts[5] = {"L1:", "L2:", "L3:", "L4:", "L5:"};
    // i % 5 gives both rows the same captions: position 7, lblLmtY2, gets "L3:". The captions
    // count from 1, while the object names and limit_points count from 0.
    for (int i = 0; i < 10; ++i)
        lmt_labels[i]->setText(tr(lmt_texts[i % 5]));
    // The fields are push buttons, so the value they display is simply their button text.
    for (QPushButton* f : {edtLmtLX0, edtLmtLX1, edtLmtLX2, edtLmtLX3, edtLmtLX4, edtLmtLY0,
                           edtLmtLY1, edtLmtLY2, edtLmtLY3, edtLmtLY4})
        f->setText(tr("0"));

    // Dashes stand in each value label of the read-out pages until a measurement result is written
    // there. A label added to one of those pages needs an entry in this list as well, or it starts
    // out blank.
    for (QLabel* v : {lblMainCHPwrValue, lblUpperValue, lblAdjCHBWValue, lblMainCHBWValue,
                      lblLowerValue, lblCHSpacingValue, lblCHPwrValue, lblIntegBWValue,
                      lblPwrSpectralDensityValue, lblCHPwrSpanValue, lblOBWValue, lblOBWSpanValue,
                      lblTransmitFrqErrValue, lblPwrRatioValue, lblEBWValue, lblEBWSpanValue,
                      lblEBWXdBValue, lblCarrierPwrValue, lblNoisePwrValue, lblOffsetFrqValue,
                      lblCarrierBWValue, lblNoiseBWValue, lblCNRatioValue})
        v->setText(tr("------"));
    // The colon is part of each caption, as caption and value are separate labels with nothing
    // drawn between them.
    lblMainCHPwr->setText(tr("Main CH Pwr:"));
    lblUpper->setText(tr("Upper:"));
    lblAdjCHBW->setText(tr("Adj CH BW:"));
    lblMainCHBW->setText(tr("Main CH BW:"));
    lblLower->setText(tr("Lower:"));
    lblCHSpacing->setText(tr("CH Spacing:"));
    lblCHPwr->setText(tr("CH Pwr:"));
    lblIntegBW->setText(tr("Integ BW:"));
    lblPwrSpectralDensity->setText(tr("Pwr Spectral Density:"));
    lblCHPwrSpan->setText(tr("CH Pwr Span:"));
    lblOBW->setText(tr("OBW:"));
    lblOBWSpan->setText(tr("OBW Span:"));
    lblTransmitFrqErr->setText(tr("Transmit Frq Err:"));
    lblPwrRatio->setText(tr("Pwr Ratio:"));
    lblEBW->setText(tr("EBW:"));
    lblEBWSpan->setText(tr("EBW Span:"));
    lblEBWXdB->setText(tr("EBW X dB:"));
    lblCarrierPwr->setText(tr("Carrier Pwr:"));
    lblNoisePwr->setText(tr("Noise Pwr:"));
    lblOffsetFrq->setText(tr("Offset Frq:"));
    lblCarrierBW->setText(tr("Carrier BW:"));
    lblNoiseBW->setText(tr("Noise BW:"));
    lblCNRatio->setText(tr("C/N Ratio:"));
    btnSideBarSwitch->setText(QString());
}
