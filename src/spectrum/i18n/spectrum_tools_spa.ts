<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_spectrum</name>
    <message>
        <source>All On</source>
        <translation>Todos Sí</translation>
    </message>
</context>
</TS>
