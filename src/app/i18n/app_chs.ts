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
