<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Please input the file name</source>
        <translation>Introduzca el nombre del archivo</translation>
    </message>
    <message>
        <source>File already exists,overwrite?</source>
        <translation>El archivo ya existe, ¿sobrescribir?</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>No se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>File Operation Finished</source>
        <translation>Operación de archivo terminada</translation>
    </message>
    <message>
        <source>This document is not a measurement file</source>
        <translation>Este documento no es un archivo de medida</translation>
    </message>
    <message>
        <source>frequency out of range</source>
        <translation>frecuencia fuera de rango</translation>
    </message>
    <message>
        <source>Confirm Delete ?</source>
        <translation>¿Confirmar borrado?</translation>
    </message>
    <message>
        <source>Save Calibration Plot Image File</source>
        <translation>Guardar imagen de calibración</translation>
    </message>
    <message>
        <source>Save Calibration Data File</source>
        <translation>Guardar datos de calibración</translation>
    </message>
    <message>
        <source>Import Calibration Data File</source>
        <translation>Importar datos de calibración</translation>
    </message>
    <message>
        <source>Delete Calibration Data File</source>
        <translation>Borrar datos de calibración</translation>
    </message>
    <message>
        <source>Save Measure Plot Image File</source>
        <translation>Guardar imagen de medida</translation>
    </message>
    <message>
        <source>Save Measure Data File</source>
        <translation>Guardar datos de medida</translation>
    </message>
    <message>
        <source>Import Measure Data File</source>
        <translation>Importar datos de medida</translation>
    </message>
    <message>
        <source>Delete Measure Data File</source>
        <translation>Borrar datos de medida</translation>
    </message>
    <message>
        <source>Save Power Meter Plot Image File</source>
        <translation>Guardar imagen del medidor de potencia</translation>
    </message>
    <message>
        <source>Save Power Meter Data File</source>
        <translation>Guardar datos del medidor de potencia</translation>
    </message>
    <message>
        <source>Import Power Meter Data File</source>
        <translation>Importar datos del medidor de potencia</translation>
    </message>
    <message>
        <source>Delete Power Meter Data File</source>
        <translation>Borrar datos del medidor de potencia</translation>
    </message>
    <message>
        <source>Save Spectrum Plot Image File</source>
        <translation>Guardar imagen del espectro</translation>
    </message>
    <message>
        <source>Save Spectrum Data File</source>
        <translation>Guardar datos del espectro</translation>
    </message>
    <message>
        <source>Import Spectrum Data File</source>
        <translation>Importar datos del espectro</translation>
    </message>
    <message>
        <source>Delete Spectrum Data File</source>
        <translation>Borrar datos del espectro</translation>
    </message>
    <message>
        <source>This file isn't a DTF data file</source>
        <translation>Este archivo no es de datos DTF</translation>
    </message>
    <message>
        <source>This file isn't a VSWR data file</source>
        <translation>Este archivo no es de datos VSWR</translation>
    </message>
    <message>
        <source>This file isn't a FreqRL data file</source>
        <translation>Este archivo no es de datos FreqRL</translation>
    </message>
    <message>
        <source>This file isn't a FreqVSWR data file</source>
        <translation>Este archivo no es de datos FreqVSWR</translation>
    </message>
    <message>
        <source>This file isn't a CableRL data file</source>
        <translation>Este archivo no es de datos CableRL</translation>
    </message>
    <message>
        <source>The file could not be deleted</source>
        <translation>No se pudo borrar el archivo</translation>
    </message>
</context>
<context>
    <name>rvx_preview_screen</name>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>rvx_save_import</name>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
