<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_calibration</name>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Please connect the &apos;Open&apos; calibration</source>
        <translation>Conecte el estándar de calibración &apos;Abierto&apos;</translation>
    </message>
    <message>
        <source>Please connect the &apos;Short&apos; calibration</source>
        <translation>Conecte el estándar de calibración &apos;Corto&apos;</translation>
    </message>
    <message>
        <source>Please connect the &apos;Load&apos; calibration</source>
        <translation>Conecte el estándar de calibración &apos;Carga&apos;</translation>
    </message>
    <message>
        <source>The RaroDur kit cannot be calibrated on this screen</source>
        <translation>El kit RaroDur no se puede calibrar en esta pantalla</translation>
    </message>
</context>
</TS>
