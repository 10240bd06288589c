<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Bottom Line</source>
        <translation>Línea inferior</translation>
    </message>
    <message>
        <source>Top Line</source>
        <translation>Línea superior</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>Todos Sí</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Todos No</translation>
    </message>
    <message>
        <source>[On]/Off</source>
        <translation>[Sí]/No</translation>
    </message>
    <message>
        <source>On/[Off]</source>
        <translation>Sí/[No]</translation>
    </message>
    <message>
        <source>Alarm[On]</source>
        <translation>Alarma[Sí]</translation>
    </message>
    <message>
        <source>Alarm[Off]</source>
        <translation>Alarma[No]</translation>
    </message>
    <message>
        <source>AutoRun[Off]</source>
        <translation>AutoEjec.[No]</translation>
    </message>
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
        <source>Minium Input Range: </source>
        <translation>Rango mínimo de entrada: </translation>
    </message>
    <message>
        <source>Maxium Input Range: </source>
        <translation>Rango máximo de entrada: </translation>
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
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
</context>
<context>
    <name>rvx_measure</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
