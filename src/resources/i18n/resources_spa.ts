<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Alarm[Off]</source>
        <translation>Alarma[No]</translation>
    </message>
    <message>
        <source>Alarm[On]</source>
        <translation>Alarma[Sí]</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Todos No</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>Todos Sí</translation>
    </message>
    <message>
        <source>AutoRun[Off]</source>
        <translation>AutoEjec.[No]</translation>
    </message>
    <message>
        <source>Bottom Line</source>
        <translation>Línea inferior</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source>Maxium Input Range: </source>
        <translation>Rango máximo de entrada: </translation>
    </message>
    <message>
        <source>Minium Input Range: </source>
        <translation>Rango mínimo de entrada: </translation>
    </message>
    <message>
        <source>No More Alarm</source>
        <translation>No avisar más</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>On/[Off]</source>
        <translation>Sí/[No]</translation>
    </message>
    <message>
        <source>POWER IS LOW,PLEASE CHARGE THE BATTERY!</source>
        <translation>¡BATERÍA BAJA, POR FAVOR CARGUE LA BATERÍA!</translation>
    </message>
    <message>
        <source>Top Line</source>
        <translation>Línea superior</translation>
    </message>
    <message>
        <source>[On]/Off</source>
        <translation>[Sí]/No</translation>
    </message>
</context>
</TS>
