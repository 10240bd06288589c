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
        <source>Its folder is missing</source>
        <translation>Falta su carpeta</translation>
    </message>
    <message>
        <source>A file stands where its folder belongs</source>
        <translation>Hay un archivo donde debería estar su carpeta</translation>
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
    <message>
        <source>The settings (%1) and the calibration could not be saved</source>
        <translation>No se pudieron guardar los ajustes (%1) ni la calibración</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudieron guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>The calibration could not be saved</source>
        <translation>No se pudo guardar la calibración</translation>
    </message>
    <message>
        <source>The calibration in force and the stored one are kept</source>
        <translation>Se conservan la calibración en uso y la guardada</translation>
    </message>
    <message>
        <source>The stored calibration is kept</source>
        <translation>Se conserva la calibración guardada</translation>
    </message>
    <message>
        <source>The calibration in force is kept; none is stored</source>
        <translation>Se conserva la calibración en uso; no hay ninguna guardada</translation>
    </message>
    <message>
        <source>No calibration is in force or stored</source>
        <translation>No hay calibración en uso ni guardada</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the cause, then what is kept</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>At the next start they return to their stored or default values</source>
        <translation>En el próximo arranque vuelven a sus valores guardados o predeterminados</translation>
    </message>
    <message>
        <source>%1 keeps %2 ... %3 MHz, %4 points</source>
        <translation>%1 conserva %2 ... %3 MHz, %4 puntos</translation>
    </message>
    <message>
        <source>%1 keeps the calibration just made, under no kit</source>
        <translation>%1 conserva la calibración recién hecha, sin kit</translation>
    </message>
    <message>
        <source>%1 keeps the standards just measured</source>
        <translation>%1 conserva los estándares recién medidos</translation>
    </message>
    <message>
        <source>%1 keeps its defaults</source>
        <translation>%1 conserva sus valores predeterminados</translation>
    </message>
    <message>
        <source>%1 keeps the values just stored</source>
        <translation>%1 conserva los valores recién guardados</translation>
    </message>
    <message>
        <source>the next start cannot read the sweep it comes up at</source>
        <translation>el próximo arranque no puede leer el barrido con el que arranca</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the stored calibration</source>
        <translation>el próximo arranque usa ese barrido con la calibración guardada</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the calibration off</source>
        <translation>el próximo arranque usa ese barrido con la calibración desactivada</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the stored calibration</source>
        <translation>el próximo arranque usa %1 ... %2 MHz con la calibración guardada</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the calibration off</source>
        <translation>el próximo arranque usa %1 ... %2 MHz con la calibración desactivada</translation>
    </message>
    <message>
        <source>The calibration in force is kept until the program ends</source>
        <translation>La calibración en uso se conserva hasta que se cierre el programa</translation>
    </message>
    <message>
        <source>No calibration is in force</source>
        <translation>No hay calibración en uso</translation>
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
