/*
 * Holds the pointers through which the spectrum screen reaches its widgets, together with the two
 * functions that fill and label them. The dialog works on an object of the class in namespace Ui:
 * setupUi has to run first, then the slots read and write widgets through the members. The
 * measurement-function slots, for example, pick a page of sWidSpectrumTopMenu by number and write
 * their results into that page's value labels. Page numbers and object names are therefore part of
 * the contract between this form and the dialog's code.
 */
#pragma once
// The widget tree of the spectrum screen, written by hand in the shape a designer form
// would have: setupUi builds the 800x480 tree on the dialog (status row, top
// information row, left information and numeric-entry columns, plot area, right menu,
// bottom row), retranslateUi sets the texts in the context "rvx_spectrum", and the
// slots of the dialog are connected by name.
#include <QString>

// Forward declarations are enough for pointers; a source file that calls into a widget has to
// include that widget's Qt header itself, as the measurement-function code does for
// QStackedWidget.
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QWidget;

// The members have no initial values, so reading one before setupUi has run is undefined. There is
// no destructor either: deleting this object frees none of the widgets it points to.
class Ui_rvx_spectrum
{
public:
    QGridLayout *gridLayout_48, *gridLayout_41, *gridLayout_47, *gridLayout_40, *gridLayout_38,
        *gridLayout_37, *gridLayout_36;
    // status row
    QLabel *lblPwrMode, *lblBusyMark, *lblTime;
    // Spacers are layout items, not widgets or QObjects: they have no object name and cannot be
    // found or styled as children of the dialog.
    QSpacerItem *spacerStatus1, *spacerStatus2, *spacerPlot;
    QPushButton* btnBatteryStatus;
    // top information row
    QStackedWidget* sWidSpectrumTopMenu;
    // run_function selects these pages by number: 4 for ACP, 5 for channel power, 6 for OBW, 7 for
    // EBW and 8 for the carrier-to-noise ratio. That is the order of this declaration counted from
    // 0, so a page put in before pgACP means changing those numbers too.
    QWidget *pgMarkInfo, *pgLmtInfo, *pgScaleInfo, *pgNull, *pgACP, *pgChnPwr, *pgOBW, *pgEBW,
        *pgCNRatio;
    QGridLayout *gridLayout_6, *gridLayout_23, *gridLayout_14, *gridLayout_15, *gridLayout_16,
        *gridLayout_19, *gridLayout_20;
    QLabel *lblMark11, *lblMark12, *lblMark13, *lblMark14, *lblMark15;
    QLabel *lblMark21, *lblMark22, *lblMark23, *lblMark24, *lblMark25;
    QLabel *lblLmtX0, *lblLmtX1, *lblLmtX2, *lblLmtX3, *lblLmtX4;
    QLabel *lblLmtY0, *lblLmtY1, *lblLmtY2, *lblLmtY3, *lblLmtY4;
    // Buttons in spite of the prefix: they report a click and show a text, but cannot be typed
    // into.
    QPushButton *edtLmtLX0, *edtLmtLX1, *edtLmtLX2, *edtLmtLX3, *edtLmtLX4;
    QPushButton *edtLmtLY0, *edtLmtLY1, *edtLmtLY2, *edtLmtLY3, *edtLmtLY4;
    // The ACP slot lists its value labels in the order in which acp_texts returns its strings,
    // which differs from the order here. run_function pairs the two lists by position, so a label
    // swapped there would show another quantity's value.
    QLabel *lblMainCHPwr, *lblMainCHPwrValue, *lblUpper, *lblUpperValue, *lblAdjCHBW,
        *lblAdjCHBWValue, *lblMainCHBW, *lblMainCHBWValue, *lblLower, *lblLowerValue,
        *lblCHSpacing, *lblCHSpacingValue;
    QLabel *lblCHPwr, *lblCHPwrValue, *lblIntegBW, *lblIntegBWValue, *lblPwrSpectralDensity,
        *lblPwrSpectralDensityValue, *lblCHPwrSpan, *lblCHPwrSpanValue;
    QLabel *lblOBW, *lblOBWValue, *lblOBWSpan, *lblOBWSpanValue, *lblTransmitFrqErr,
        *lblTransmitFrqErrValue, *lblPwrRatio, *lblPwrRatioValue;
    QLabel *lblEBW, *lblEBWValue, *lblEBWSpan, *lblEBWSpanValue, *lblEBWXdB, *lblEBWXdBValue;
    QLabel *lblCarrierPwr, *lblCarrierPwrValue, *lblNoisePwr, *lblNoisePwrValue, *lblOffsetFrq,
        *lblOffsetFrqValue, *lblCarrierBW, *lblCarrierBWValue, *lblNoiseBW, *lblNoiseBWValue,
        *lblCNRatio, *lblCNRatioValue;
    QPushButton* btnSideBarSwitch;
    // left information column
    QStackedWidget* sWidSpectrumLeftMenu;
    QWidget* pgModeInfo;
    QGridLayout* gridLayout_7;
    QLabel *lblSpectrumCenterFrq, *lblSpectrumCenterFrqVision, *lblSpectrumSpan,
        *lblSpectrumSpanVision, *lblSpectrumFrequencyStart, *lblSpectrumFrequencyStartVision,
        *lblSpectrumFrequencyEnd, *lblSpectrumFrequencyEndVision, *lblSpectrumRBW,
        *lblSpectrumRBWVision, *lblSpectrumVBW, *lblSpectrumVBWVision;
    QFrame *line, *line_0, *line_1, *line_2, *line_3, *line_4;
    // numeric-entry column
    QStackedWidget* sWidSpectrumLeftMenuInput;
    QWidget* page;
    QGridLayout *gridLayout_30, *gridLayout_21, *gridLayout_18, *gridLayout_17;
    QLabel* lbledtTitle;
    // The form's one real line edit; the other members with this prefix are buttons.
    QLineEdit* edtInput;
    QPushButton *btnNum1, *btnNum2, *btnNum3, *btnNum4, *btnNum5, *btnNum6, *btnNum7, *btnNum8,
        *btnNum9, *btnNum0, *btnDot, *btnMinus, *btnClear, *btnCancel, *btnEnter;
    // plot area
    QGridLayout *gridLayout_33, *gridLayout_28, *gridLayout_49;
    QHBoxLayout *horizontalLayout_0, *horizontalLayout;
    QLabel *lblSpectrumOffsetTitle, *lblSpectrumOffsetValue, *lblSpectrumTitle, *lblSpectrumXMin,
        *lblSpectrumUnitConversion, *lblSpectrumXMax;
    QStackedWidget* stackedWidget;
    QWidget* pgPlot;
    // right menu
    QStackedWidget* sWidSpectrumRightMenu;
    QWidget *sWidSpectrumPageSystem, *sWidSpectrumPageDisplay, *sWidSpectrumPageMark,
        *sWidSpectrumPageMarkSet, *sWidSpectrumPageLmt, *sWidSpectrumPageScale,
        *sWidSpectrumPageFilter, *sWidSpectrumPageTraceMode, *sWidSpectrumPageFileOp;
    QGridLayout *gridLayout, *gridLayout_2, *gridLayout_3, *gridLayout_4, *gridLayout_8,
        *gridLayout_9, *gridLayout_10, *gridLayout_11, *gridLayout_12;
    QPushButton *btnSpectrumSet, *btnSpectrumTraceMode, *btnSpectrumDisplay, *btnSpectrumDtoM,
        *btnSpectrumAutoRun, *btnSpectrumSingleRun;
    QPushButton *btnSpectrumDisplayData, *btnSpectrumDisplayMemory, *btnSpectrumDisplayDandM,
        *btnSpectrumDisplayDaddM, *btnSpectrumDisplayDsubM, *btnSpectrumDisplayBack;
    QPushButton *btnSpectrumMark1, *btnSpectrumMark2, *btnSpectrumMark3, *btnSpectrumMark4,
        *btnSpectrumMark5, *btnSpectrumMarkOnOffAll, *btnSpectrumMarkBack;
    QPushButton *btnSpectrumMarkSetOnOff, *btnSpectrumMarkSetEdit, *btnSpectrumMarkSetDiff,
        *btnSpectrumMarkSetPeak, *btnSpectrumMarkSetValley, *btnSpectrumMarkSetBack;
    QPushButton *btnSpectrumLimitOnOff, *btnSpectrumLimitSingleSeg, *btnSpectrumLimitMultiSeg,
        *btnSpectrumLimitAlarm, *btnSpectrumLimitBack;
    QPushButton *btnSpectrumScaleNormal, *btnSpectrumScaleAuto, *btnSpectrumScaleManual,
        *btnSpectrumScaleTop, *btnSpectrumScaleBottom, *btnSpectrumScaleBack;
    QPushButton *btnSpectrumFilterSmooth, *btnSpectrumFilterAverage, *btnSpectrumFilterBack;
    QPushButton *btnTraceMode_ClearWhite, *btnTraceMode_MaxHold, *btnTraceMode_MinHold,
        *btnTraceMode_VideoAvg, *btnTraceMode_PwrAvg, *btnTraceMode_Freeze, *btnTraceMode_Back;
    QPushButton *btnSpectrumFileSaveData, *btnSpectrumFileSaveImage, *btnSpectrumFileImportData,
        *btnSpectrumFileDel, *btnSpectrumFileBack;
    // bottom row
    QStackedWidget* sWidSpectrumPageBottom;
    // run_function puts the bottom row on page 0 before it measures, so a press on a function key
    // also sets which keys stand here afterwards.
    QWidget *pgOperate, *pgMode;
    QGridLayout *gridLayout_5, *gridLayout_13;
    QPushButton *btnShortCut, *btnSpectrumModeSwitch, *btnSpectrumMark, *btnSpectrumLmt,
        *btnSpectrumAutoScale, *btnSpectrumDigitalFilter, *btnSpectrumFile, *btnSpectrumHome;
    // The slots of the five function keys store 1 for ACP, 2 for channel power, 3 for OBW, 4 for
    // EBW and 5 for the carrier-to-noise ratio in measure_function.
    QPushButton *btnModeScan, *btnModeACP, *btnModeChanPwr, *btnModeOBW, *btnModeEBW,
        *btnModeCNRatio;

    void setupUi(QDialog* dialog);
    // Writes to widgets that already exist, so it needs setupUi to have run; kept apart from it,
    // the texts can be set again without building the tree twice.
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// Adds nothing to its base; the namespace lets the form share its name with the dialog class.
class rvx_spectrum : public Ui_rvx_spectrum
{
};
} // namespace Ui
