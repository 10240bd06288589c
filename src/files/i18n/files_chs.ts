<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>There is nothing to save</source>
        <translation>没有可保存的数据</translation>
    </message>
    <message>
        <source>No reading recorded</source>
        <translation>没有记录读数</translation>
    </message>
    <message>
        <source>Try again once Run has recorded a reading</source>
        <translation>请在运行记录读数后再试</translation>
    </message>
    <message>
        <source>The file holds no calibration</source>
        <translation>该文件不含校准数据</translation>
    </message>
    <message>
        <source>The file holds no reading</source>
        <translation>该文件不含读数</translation>
    </message>
    <message>
        <source>The file holds no trace</source>
        <translation>该文件不含迹线数据</translation>
    </message>
    <message>
        <source>There is no calibration to save</source>
        <translation>没有可保存的校准</translation>
    </message>
    <message>
        <source>No sweep since the last change</source>
        <translation>上次更改后尚无扫描</translation>
    </message>
    <message>
        <source>Try again once a trace is shown</source>
        <translation>显示迹线后再试一次</translation>
    </message>
    <message>
        <source>Please input the file name</source>
        <translation>请输入文件名</translation>
    </message>
    <message>
        <source>File already exists,overwrite?</source>
        <translation>文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Import the file in place of the recorded trend?</source>
        <translation>导入该文件并替换已记录的趋势吗？</translation>
    </message>
    <message>
        <source>%1 keeps the trend on the screen, where %2 stores it</source>
        <translation>%1则在屏幕上保留趋势，可用“%2”保存</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>File Operation Finished</source>
        <translation>文件操作完成</translation>
    </message>
    <message>
        <source>This document is not a measurement file</source>
        <translation>该文件不是测量文件</translation>
    </message>
    <message>
        <source>frequency out of range</source>
        <translation>频率超出范围</translation>
    </message>
    <message>
        <source>stop distance beyond the reach of the file's sweep</source>
        <translation>终止距离超出文件扫描所能达到的范围</translation>
    </message>
    <message>
        <source>Line %1: %2 is no number</source>
        <translation>第 %1 行：%2 不是数字</translation>
    </message>
    <message>
        <source>Line %1: %2 lies outside %3 to %4</source>
        <translation>第 %1 行：%2 超出 %3 至 %4 的范围</translation>
    </message>
    <message>
        <source>Line %1 holds %2 values where %3 belong</source>
        <translation>第 %1 行有 %2 个数值，应为 %3 个</translation>
    </message>
    <message>
        <source>Line %1 does not begin with &quot;%2&quot;</source>
        <translation>第 %1 行不以“%2”开头</translation>
    </message>
    <message>
        <source>Rows of values from line %1: %2, where the header names %3 points</source>
        <translation>自第 %1 行起的数值行：%2 行，而文件头为 %3 点</translation>
    </message>
    <message>
        <source>Line %1 has an empty field</source>
        <translation>第 %1 行有空字段</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a value this line takes</source>
        <translation>第 %1 行：%2 不是该行可取的值</translation>
    </message>
    <message>
        <source>Lines %1 to %2: the standards' readings give no calibration</source>
        <translation>第 %1 至 %2 行：校准件的读数无法构成校准</translation>
    </message>
    <message>
        <source>From line %1: the frequencies are not those of a sweep</source>
        <translation>自第 %1 行起：频率不构成一次扫描</translation>
    </message>
    <message>
        <source>The cable's velocity in force (%1) reaches %2 over the file's sweep</source>
        <translation>当前电缆传播速度（%1）在该文件的扫描下只能达到 %2</translation>
    </message>
    <message>
        <source>The file's stop distance is %1: set the velocity it was saved with, then import it again</source>
        <translation>文件的终止距离为 %1：请设置保存该文件时的传播速度后再导入</translation>
    </message>
    <message>
        <source>The sweep reaches %1, the stop distance is %2</source>
        <translation>扫描可达 %1，终止距离为 %2</translation>
    </message>
    <message>
        <source>distance out of range</source>
        <translation>距离超出范围</translation>
    </message>
    <message>
        <source>Confirm Delete ?</source>
        <translation>确认删除？</translation>
    </message>
    <message>
        <source>Save Calibration Plot Image File</source>
        <translation>保存校准曲线图片</translation>
    </message>
    <message>
        <source>Save Calibration Data File</source>
        <translation>保存校准数据文件</translation>
    </message>
    <message>
        <source>Import Calibration Data File</source>
        <translation>导入校准数据文件</translation>
    </message>
    <message>
        <source>Delete Calibration Data File</source>
        <translation>删除校准数据文件</translation>
    </message>
    <message>
        <source>Save Measure Plot Image File</source>
        <translation>保存测量曲线图片</translation>
    </message>
    <message>
        <source>Save Measure Data File</source>
        <translation>保存测量数据文件</translation>
    </message>
    <message>
        <source>Import Measure Data File</source>
        <translation>导入测量数据文件</translation>
    </message>
    <message>
        <source>Delete Measure Data File</source>
        <translation>删除测量数据文件</translation>
    </message>
    <message>
        <source>Save Power Meter Plot Image File</source>
        <translation>保存功率计曲线图片</translation>
    </message>
    <message>
        <source>Save Power Meter Data File</source>
        <translation>保存功率计数据文件</translation>
    </message>
    <message>
        <source>Import Power Meter Data File</source>
        <translation>导入功率计数据文件</translation>
    </message>
    <message>
        <source>Delete Power Meter Data File</source>
        <translation>删除功率计数据文件</translation>
    </message>
    <message>
        <source>Save Spectrum Plot Image File</source>
        <translation>保存频谱曲线图片</translation>
    </message>
    <message>
        <source>Save Spectrum Data File</source>
        <translation>保存频谱数据文件</translation>
    </message>
    <message>
        <source>Import Spectrum Data File</source>
        <translation>导入频谱数据文件</translation>
    </message>
    <message>
        <source>Delete Spectrum Data File</source>
        <translation>删除频谱数据文件</translation>
    </message>
    <message>
        <source>This file isn't a DTF data file</source>
        <translation>该文件不是DTF数据文件</translation>
    </message>
    <message>
        <source>This file isn't a VSWR data file</source>
        <translation>该文件不是VSWR数据文件</translation>
    </message>
    <message>
        <source>This file isn't a FreqRL data file</source>
        <translation>该文件不是FreqRL数据文件</translation>
    </message>
    <message>
        <source>This file isn't a FreqVSWR data file</source>
        <translation>该文件不是FreqVSWR数据文件</translation>
    </message>
    <message>
        <source>This file isn't a CableRL data file</source>
        <translation>该文件不是CableRL数据文件</translation>
    </message>
    <message>
        <source>The file could not be deleted</source>
        <translation>文件无法删除</translation>
    </message>
    <message>
        <source>MMddyyyyhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Image Files (*.jpg)</source>
        <translation>图片文件 (*.jpg)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Csv Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>本地存储</translation>
    </message>
    <message>
        <source>External Storage</source>
        <translation>外部存储</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>This document is not a calibration file</source>
        <translation>该文件不是校准文件</translation>
    </message>
    <message>
        <source>This document is not a TPM data file</source>
        <translation>该文件不是TPM数据文件</translation>
    </message>
    <message>
        <source>This document is not a DPM data file</source>
        <translation>该文件不是DPM数据文件</translation>
    </message>
    <message>
        <source>This document is not a SPM data file</source>
        <translation>该文件不是SPM数据文件</translation>
    </message>
    <message>
        <source>This document is not a spectrum file</source>
        <translation>该文件不是频谱文件</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete</source>
        <translation>文件已损坏或不完整</translation>
    </message>
    <message>
        <source>The point count is not available on this instrument</source>
        <translation>本仪器不支持该点数</translation>
    </message>
    <message>
        <source>The file is too long: more than %1 lines</source>
        <translation>文件过长：超过 %1 行</translation>
    </message>
    <message>
        <source>The file is too large: %1</source>
        <translation>文件过大：%1</translation>
    </message>
    <message>
        <source>A file of this kind holds at most %1</source>
        <translation>此类文件最多 %1</translation>
    </message>
    <message>
        <source>A file name cannot hold any of \ / : * ? " &lt; &gt; |</source>
        <translation>文件名不能包含 \ / : * ? " &lt; &gt; | 中的任何字符</translation>
    </message>
    <message>
        <source>A file name cannot begin or end with a dot or a blank, nor hold ".."</source>
        <translation>文件名不能以点或空格开头或结尾，也不能包含".."</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>列表为空</translation>
    </message>
    <message>
        <source>Replace the calibration in force?</source>
        <translation>替换当前使用的校准吗？</translation>
    </message>
    <message>
        <source>The file&apos;s calibration: %1</source>
        <translation>文件中的校准：%1</translation>
    </message>
    <message>
        <source>Import the file&apos;s sweep %1?</source>
        <translation>导入文件的扫描 %1 吗？</translation>
    </message>
    <message>
        <source>The calibration in force goes off</source>
        <translation>当前使用的校准将关闭</translation>
    </message>
    <message>
        <source>The file was not imported</source>
        <translation>文件未导入</translation>
    </message>
    <message>
        <source>The file's sweep %1 ... %2 MHz lies beyond the RaroDur kit's reach, %3 ... %4 MHz</source>
        <translation>文件的扫描范围 %1 ... %2 MHz 超出 RaroDur 校准件的覆盖范围 %3 ... %4 MHz</translation>
    </message>
    <message>
        <source>Nothing was imported. To import it, choose another kit in Calibration Parameter</source>
        <translation>未导入任何内容。如需导入，请在校准参数中选择其他校准件</translation>
    </message>
    <message>
        <source>The calibration kit is now %1, in place of %2</source>
        <translation>校准件已由 %2 改为 %1</translation>
    </message>
    <message>
        <source>Replace the calibration in force and the kit?</source>
        <translation>替换当前使用的校准和校准件吗？</translation>
    </message>
    <message>
        <source>%1, with the %2 kit in place of %3</source>
        <translation>%1，校准件由 %3 改为 %2</translation>
    </message>
    <message>
        <source>No calibration in force</source>
        <translation>当前没有生效的校准</translation>
    </message>
    <message>
        <source>No trace is measured without one; what is stored is as it was. Calibrate first</source>
        <translation>没有校准就不会测量迹线；已存储的内容保持不变。请先校准</translation>
    </message>
    <message>
        <source>The file name is too long: at most %1 bytes, a letter beyond A-Z counting two or three</source>
        <translation>文件名过长：最多 %1 字节，A-Z 以外的字母计两到三个字节</translation>
    </message>
    <message>
        <source>Saved as %1 (%2)</source>
        <translation>已保存为 %1（%2）</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the calibration in force and its sweep</source>
        <translation>已导入 %1：它替换了当前的校准及其扫描设置</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the sweep, the distances and the trace in force</source>
        <translation>已导入 %1：它替换了当前的扫描、距离和曲线</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the recorded trend and the meter&apos;s settings</source>
        <translation>已导入 %1：它替换了记录的趋势和功率计设置</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the spectrum settings and trace</source>
        <translation>已导入 %1：它替换了频谱设置和曲线</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what an import replaced, then the kit</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>No kit here reproduces its terms, so no standard can be measured alone over it: measure all three standards</source>
        <translation>此处没有校准件能重现其校准项，因此不能在其上单独测量一个校准标准：请测量全部三个校准标准</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the file's calibration, then what its kit not found means</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the kit now, then what its kit not found means</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The trend is stored in %1; %2 keeps it on the screen</source>
        <translation>趋势已保存在 %1；%2则在屏幕上保留趋势</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file, then its storage</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The file holds the memory trace shown</source>
        <translation>文件保存的是所显示的存储曲线</translation>
    </message>
    <message>
        <source>The file holds the measured trace, not the memory trace shown with it</source>
        <translation>文件保存的是测量曲线，而非一同显示的存储曲线</translation>
    </message>
    <message>
        <source>Data+Memory</source>
        <translation>数据+存储</translation>
    </message>
    <message>
        <source>Data-Memory</source>
        <translation>数据-存储</translation>
    </message>
    <message>
        <source>The file holds the %1 trace shown, not the measured trace</source>
        <translation>文件保存的是所显示的%1曲线，而非测量曲线</translation>
    </message>
    <message>
        <source>The file holds the measured trace, not the %1 trace shown</source>
        <translation>文件保存的是测量曲线，而非所显示的%1曲线</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the file saved, then the trace it holds</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the file's calibration, then what it replaces</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the calibration in force</source>
        <translation>已导入 %1：它替换了当前的校准</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the stored calibration, and its sweep is in force</source>
        <translation>已导入 %1：它替换了已保存的校准，其扫描设置现已生效</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the stored calibration, and is in force</source>
        <translation>已导入 %1：它替换了已保存的校准，现已生效</translation>
    </message>
    <message>
        <source>%1 was imported: it is the calibration in force, and its sweep</source>
        <translation>已导入 %1：它现为当前的校准，其扫描设置亦然</translation>
    </message>
    <message>
        <source>%1 was imported: it is the calibration in force</source>
        <translation>已导入 %1：它现为当前的校准</translation>
    </message>
    <message>
        <source>Nothing was imported: the program holds every calibration to 6 digits, and a start would refuse this one stored. Its raw sweeps alone (the first 9 values of each row) import, solved with the Default kit</source>
        <translation>未导入任何内容：本程序以 6 位有效数字保存每个校准，保存此校准后下次启动会拒绝它。仅含原始扫描（每行前 9 个值）的文件可以导入，并用 Default 校准件求解</translation>
    </message>
    <message>
        <source>The file's calibration is written to %1 significant digits, where a calibration file holds %2</source>
        <translation>文件中的校准以 %1 位有效数字写入，而校准文件应为 %2 位</translation>
    </message>
</context>
<context>
    <name>rvx_preview_screen</name>
    <message>
        <source>Image Preview</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>rvx_save_import</name>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort By Time</source>
        <translation>按时间排序</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
