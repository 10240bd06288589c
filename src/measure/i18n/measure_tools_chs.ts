<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Limit1[X]</source>
        <translation>限值1[X]</translation>
    </message>
    <message>
        <source>Limit1[Y]</source>
        <translation>限值1[Y]</translation>
    </message>
    <message>
        <source>Limit2[X]</source>
        <translation>限值2[X]</translation>
    </message>
    <message>
        <source>Limit2[Y]</source>
        <translation>限值2[Y]</translation>
    </message>
    <message>
        <source>Limit3[X]</source>
        <translation>限值3[X]</translation>
    </message>
    <message>
        <source>Limit3[Y]</source>
        <translation>限值3[Y]</translation>
    </message>
    <message>
        <source>Limit4[X]</source>
        <translation>限值4[X]</translation>
    </message>
    <message>
        <source>Limit4[Y]</source>
        <translation>限值4[Y]</translation>
    </message>
    <message>
        <source>Limit5[X]</source>
        <translation>限值5[X]</translation>
    </message>
    <message>
        <source>Limit5[Y]</source>
        <translation>限值5[Y]</translation>
    </message>
    <message>
        <source> m</source>
        <translation> 米</translation>
    </message>
    <message>
        <source> Feet</source>
        <translation> 英尺</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
</context>
</TS>
