<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Limit1[X]</source>
        <translation>Límite1[X]</translation>
    </message>
    <message>
        <source>Limit1[Y]</source>
        <translation>Límite1[Y]</translation>
    </message>
    <message>
        <source>Limit2[X]</source>
        <translation>Límite2[X]</translation>
    </message>
    <message>
        <source>Limit2[Y]</source>
        <translation>Límite2[Y]</translation>
    </message>
    <message>
        <source>Limit3[X]</source>
        <translation>Límite3[X]</translation>
    </message>
    <message>
        <source>Limit3[Y]</source>
        <translation>Límite3[Y]</translation>
    </message>
    <message>
        <source>Limit4[X]</source>
        <translation>Límite4[X]</translation>
    </message>
    <message>
        <source>Limit4[Y]</source>
        <translation>Límite4[Y]</translation>
    </message>
    <message>
        <source>Limit5[X]</source>
        <translation>Límite5[X]</translation>
    </message>
    <message>
        <source>Limit5[Y]</source>
        <translation>Límite5[Y]</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source> Feet</source>
        <translation> Pies</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
</context>
</TS>
