#include "files/rvx_save_import.h"

#include "files/measure_data_file.h"

#include "app/settings_store.h"
#include "app/state_globals.h"
#include "app/state_tables.h"
#include "app/styling.h"
#include "shell/shell_services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>

namespace {
const char* const k_titles[16] = {
    QT_TRANSLATE_NOOP("QObject", "Save Calibration Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Calibration Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Calibration Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Calibration Data File"),
    QT_TRANSLATE_NOOP("QObject", "Save Measure Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Measure Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Measure Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Measure Data File"),
    QT_TRANSLATE_NOOP("QObject", "Save Power Meter Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Power Meter Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Power Meter Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Power Meter Data File"),
    QT_TRANSLATE_NOOP("QObject", "Save Spectrum Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Spectrum Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Spectrum Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Spectrum Data File"),
};
const char* const k_folders[4] = {"CalibrationData/", "MeasureData/", "PowerMeterData/", "SpectrumData/"};
const char* const k_captures[4] = {"orginal_calibration_capture.png", "orginal_capture.png",
                                   "orginal_powermeter_capture.png", "orginal_spectrum_capture.png"};

QString default_name(int code)
{
    static const char* const measure_types[5] = {"DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL"};
    const int action = code % 4;
    const int category = code / 4;
    QString type;
    if (category == 1 && g_measure_mode >= 0 && g_measure_mode < 5)
        type = QString::fromLatin1(action == 0 ? "ImageFile_" : "DataFile_")
            + QString::fromLatin1(measure_types[g_measure_mode]);
    else if (action == 0)
        type = QStringLiteral("ImageFile");
    else if (action == 1)
        type = QStringLiteral("DataFile");
    if (type.isEmpty())
        return QString();
    return type + QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

bool copy_file_whole(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (bytes.isEmpty())
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
} // namespace

rvx_save_import::rvx_save_import(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_save_import", 600, 400)
{
    code = g_file_op_mode >= 0 && g_file_op_mode < 16 ? g_file_op_mode : 5;
    auto* grid = new QGridLayout(this);
    grid->addWidget(make_title(QObject::tr(k_titles[code]), "lblSaveImportTitle"), 0, 0, 1, 2);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("strGridSaveImportFile"));
    grid->addWidget(list, 1, 0, 1, 2);
    edt_name = new QLineEdit(this);
    edt_name->setObjectName(QStringLiteral("edtSaveImportName"));
    edt_name->setMaxLength(64);
    grid->addWidget(edt_name, 2, 0, 1, 2);
    btn_ok = new QPushButton(code % 4 == 3 ? tr("Delete") : tr("Ok"), this);
    btn_ok->setObjectName(QStringLiteral("btnSaveImportOK"));
    btn_back = new QPushButton(tr("Back"), this);
    btn_back->setObjectName(QStringLiteral("btnSaveImportBack"));
    grid->addWidget(btn_ok, 3, 0);
    grid->addWidget(btn_back, 3, 1);
    connect(btn_ok, &QPushButton::clicked, this, &rvx_save_import::on_btnSaveImportOK_clicked);
    connect(btn_back, &QPushButton::clicked, this, &rvx_save_import::on_btnSaveImportBack_clicked);
    connect(list, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        file_name = t;
        if (code % 4 == 2)
            edt_name->setText(t);
    });
    set_keys(btn_ok, btn_back);

    edt_name->setText(default_name(code));
    edt_name->setReadOnly(code % 4 >= 2);
    fill_list();
    finish_setup();
}

QString rvx_save_import::folder() const
{
    return storage == 1 ? QStringLiteral("./mnt/usb/") : QString::fromLatin1(k_folders[code / 4]);
}

QString rvx_save_import::safe_file_name(const QString& typed, const QString& extension)
{
    // Only a plain name stays: no folder part, no parent reference, no hidden file.
    QString name = QFileInfo(typed.trimmed()).fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('\\')))
        return QString();
    if (!extension.isEmpty() && !name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    return name;
}

void rvx_save_import::fill_list()
{
    list->clear();
    static const char* const filters[4] = {"*.jpg", "*.csv", "*.csv", "*"};
    const QFileInfoList files = QDir(folder()).entryInfoList(
        QStringList() << QString::fromLatin1(filters[code % 4]), QDir::Files, QDir::Time);
    for (const QFileInfo& fi : files) {
        auto* item = new QListWidgetItem(fi.fileName(), list);
        if (code % 4 == 3)
            item->setCheckState(Qt::Unchecked);
    }
}

void rvx_save_import::on_btnSaveImportOK_clicked()
{
    const int action = code % 4;
    const int category = code / 4;
    bool close_after = true;
    if (action == 0 || action == 1) {
        const QString name = safe_file_name(edt_name->text(), action == 0 ? QStringLiteral(".jpg")
                                                                          : QStringLiteral(".csv"));
        if (name.isEmpty()) {
            show_box(2, QObject::tr("Please input the file name"));
            return;
        }
        file_name = name;
        QDir().mkpath(folder());
        const QString path = folder() + name;
        bool go = true;
        bool finished_due = true;
        if (QFileInfo::exists(path)) {
            go = show_box(1, QObject::tr("File already exists,overwrite?"), QString(), true);
            finished_due = false;
        }
        if (go) {
            bool written = false;
            if (action == 0)
                written = copy_file_whole(QString::fromLatin1(k_captures[category]), path);
            else if (category == 1)
                written = measure_data_file::write_file(
                    path, g_measure_mode,
                    QDateTime::currentDateTime().toString(QObject::tr("MM-dd-yyyy hh:mm")));
            if (!written)
                show_box(2, QObject::tr("The file could not be written"));
            else if (finished_due)
                show_box(0, QObject::tr("File Operation Finished"));
        }
    } else if (action == 2) {
        const QString name = safe_file_name(file_name, QString());
        const QString path = folder() + name;
        if (category != 1) {
            show_box(0, QObject::tr("File Operation Finished"));
        } else {
            static const char* const wrong[5] = {
                QT_TRANSLATE_NOOP("QObject", "This file isn't a DTF data file"),
                QT_TRANSLATE_NOOP("QObject", "This file isn't a VSWR data file"),
                QT_TRANSLATE_NOOP("QObject", "This file isn't a FreqRL data file"),
                QT_TRANSLATE_NOOP("QObject", "This file isn't a FreqVSWR data file"),
                QT_TRANSLATE_NOOP("QObject", "This file isn't a CableRL data file")};
            switch (name.isEmpty() ? measure_data_file::cannot_open
                                   : measure_data_file::import_file(path, g_measure_mode)) {
            case measure_data_file::imported:
                show_box(0, QObject::tr("File Operation Finished"));
                break;
            case measure_data_file::cannot_open:
                show_box(2, QObject::tr("This document is not a measurement file"));
                close_after = false;
                break;
            case measure_data_file::wrong_type:
                show_box(2, g_measure_mode >= 0 && g_measure_mode < 5
                                ? QObject::tr(wrong[g_measure_mode])
                                : QObject::tr("This document is not a measurement file"));
                break;
            case measure_data_file::incomplete:
                show_box(2, QObject::tr("This document is not a measurement file"));
                break;
            case measure_data_file::out_of_range:
                show_box(2, QObject::tr("frequency out of range"));
                break;
            }
        }
    } else {
        if (show_box(0, QObject::tr("Confirm Delete ?"), QString(), true)) {
            bool all_removed = true;
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->checkState() != Qt::Checked)
                    continue;
                const QString name = safe_file_name(list->item(i)->text(), QString());
                if (name.isEmpty() || !QFile::remove(folder() + name))
                    all_removed = false;
            }
            // A file that stayed is not reported as deleted.
            if (all_removed)
                show_box(0, QObject::tr("File Operation Finished"));
            else
                show_box(2, QObject::tr("The file could not be deleted"));
        }
        fill_list();
        close_after = false;
    }
    if (close_after)
        leave();
}

void rvx_save_import::on_btnSaveImportBack_clicked()
{
    leave();
}
