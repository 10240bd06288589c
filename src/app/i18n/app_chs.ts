<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>The disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Its folder is missing</source>
        <translation>其文件夹不存在</translation>
    </message>
    <message>
        <source>A file stands where its folder belongs</source>
        <translation>其文件夹的位置上是一个文件</translation>
    </message>
    <message>
        <source>The disk is write-protected</source>
        <translation>磁盘有写保护</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>It is too large: %1</source>
        <translation>文件过大：%1</translation>
    </message>
    <message>
        <source>It cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Its defaults are in force and stored in its place</source>
        <translation>已使用其默认值，并已存入其位置</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1：%2。%3</translation>
    </message>
    <message>
        <source>No memory trace is loaded; the file is kept as it is</source>
        <translation>未加载存储迹线；文件保持原样</translation>
    </message>
    <message>
        <source>Its defaults are in force, but could not be stored in its place</source>
        <translation>已使用其默认值，但未能存入其位置</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what became of a file, then why</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>It holds no setting that can be read</source>
        <translation>其中没有可读取的设置</translation>
    </message>
    <message>
        <source>Its defaults are in force; the file is kept as it is</source>
        <translation>已使用其默认值；文件保持原样</translation>
    </message>
    <message>
        <source>These settings cannot be read: %1</source>
        <translation>无法读取这些设置：%1</translation>
    </message>
    <message>
        <source>Their defaults are in force; the file is kept as it is</source>
        <translation>已使用它们的默认值；文件保持原样</translation>
    </message>
    <message>
        <source>Its files are missing or damaged</source>
        <translation>其文件缺失或已损坏</translation>
    </message>
    <message>
        <source>Its kit file&apos;s %1 reflects %2 at point %3 (%4 MHz), more than any standard can</source>
        <translation>其校准件文件的%1在第%3点（%4 MHz）的反射为%2，超出任何标准件的可能</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开路</translation>
    </message>
    <message>
        <source>short</source>
        <translation>短路</translation>
    </message>
    <message>
        <source>load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>The settings (%1) and the calibration could not be saved</source>
        <translation>无法保存设置（%1）和校准</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>The calibration could not be saved</source>
        <translation>无法保存校准数据</translation>
    </message>
    <message>
        <source>The calibration in force and the stored one are kept</source>
        <translation>当前使用的校准和已保存的校准均保持不变</translation>
    </message>
    <message>
        <source>The stored calibration is kept</source>
        <translation>已保存的校准保持不变</translation>
    </message>
    <message>
        <source>The calibration in force is kept; none is stored</source>
        <translation>当前使用的校准保持不变；没有已保存的校准</translation>
    </message>
    <message>
        <source>No calibration is in force or stored</source>
        <translation>没有当前使用的校准，也没有已保存的校准</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the cause, then what is kept</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>At the next start they return to their stored or default values</source>
        <translation>下次启动时恢复为已保存的值或默认值</translation>
    </message>
    <message>
        <source>%1 keeps %2 ... %3 MHz, %4 points</source>
        <translation>%1 保存的是 %2 ... %3 MHz、%4 点</translation>
    </message>
    <message>
        <source>%1 keeps the calibration just made, under no kit</source>
        <translation>%1 保存的是刚完成的校准，未记录校准件</translation>
    </message>
    <message>
        <source>%1 keeps the standards just measured</source>
        <translation>%1 保存的是刚测量的标准件</translation>
    </message>
    <message>
        <source>%1 keeps its defaults</source>
        <translation>%1 保存的是默认值</translation>
    </message>
    <message>
        <source>%1 keeps the values just stored</source>
        <translation>%1 保存的是刚写入的值</translation>
    </message>
    <message>
        <source>the next start cannot read the sweep it comes up at</source>
        <translation>下次启动时无法读取扫描范围</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the stored calibration</source>
        <translation>下次启动时使用该扫描范围和已保存的校准</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the calibration off</source>
        <translation>下次启动时使用该扫描范围，校准关闭</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the stored calibration</source>
        <translation>下次启动时使用 %1 ... %2 MHz 和已保存的校准</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the calibration off</source>
        <translation>下次启动时使用 %1 ... %2 MHz，校准关闭</translation>
    </message>
    <message>
        <source>The calibration in force is kept until the program ends</source>
        <translation>当前使用的校准保持到程序结束</translation>
    </message>
    <message>
        <source>No calibration is in force</source>
        <translation>没有当前使用的校准</translation>
    </message>
</context>
<context>
    <name>stored_names</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>[NONE]</source>
        <translation>[无]</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>上行</translation>
    </message>
</context>
</TS>
