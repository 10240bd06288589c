<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Please input the file name</source>
        <translation>请输入文件名</translation>
    </message>
    <message>
        <source>File already exists,overwrite?</source>
        <translation>文件已存在，是否覆盖？</translation>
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
        <source>Delete</source>
        <translation>删除</translation>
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
</TS>
