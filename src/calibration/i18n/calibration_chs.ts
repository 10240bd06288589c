<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_calibration</name>
    <message>
        <source>Open</source>
        <translation>开路</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短路</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Please connect the &apos;Open&apos; calibration</source>
        <translation>请连接开路校准件</translation>
    </message>
    <message>
        <source>Please connect the &apos;Short&apos; calibration</source>
        <translation>请连接短路校准件</translation>
    </message>
    <message>
        <source>Please connect the &apos;Load&apos; calibration</source>
        <translation>请连接负载校准件</translation>
    </message>
    <message>
        <source>The RaroDur kit cannot be calibrated on this screen</source>
        <translation>RaroDur 校准件不能在此界面校准</translation>
    </message>
</context>
</TS>
