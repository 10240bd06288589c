<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>The disk is write-protected</source>
        <translation>El disco está protegido contra escritura</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It is too large: %1</source>
        <translation>Es demasiado grande: %1</translation>
    </message>
    <message>
        <source>It cannot be read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>Its defaults are in force and stored in its place</source>
        <translation>Rigen sus valores predeterminados, guardados en su lugar</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>No memory trace is loaded; the file is kept as it is</source>
        <translation>No se carga ninguna traza de memoria; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>Its defaults are in force, but could not be stored in its place</source>
        <translation>Rigen sus valores predeterminados, pero no se pudieron guardar en su lugar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what became of a file, then why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It holds no setting that can be read</source>
        <translation>No contiene ningún ajuste legible</translation>
    </message>
    <message>
        <source>Its defaults are in force; the file is kept as it is</source>
        <translation>Rigen sus valores predeterminados; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>These settings cannot be read: %1</source>
        <translation>No se pueden leer estos ajustes: %1</translation>
    </message>
    <message>
        <source>Their defaults are in force; the file is kept as it is</source>
        <translation>Rigen sus valores predeterminados; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>Its files are missing or damaged</source>
        <translation>Sus archivos faltan o están dañados</translation>
    </message>
    <message>
        <source>Its kit file&apos;s %1 reflects %2 at point %3 (%4 MHz), more than any standard can</source>
        <translation>El %1 de su archivo de kit refleja %2 en el punto %3 (%4 MHz), más de lo que puede un estándar</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>short</source>
        <translation>cortocircuito</translation>
    </message>
    <message>
        <source>load</source>
        <translation>carga</translation>
    </message>
</context>
<context>
    <name>stored_names</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>[NONE]</source>
        <translation>[NINGUNO]</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Ascendente</translation>
    </message>
</context>
</TS>
