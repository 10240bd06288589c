<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>-10dB On/[Off]</source>
        <translation>-10dB Sí/[No]</translation>
    </message>
    <message>
        <source>-10dB [On]/Off</source>
        <translation>-10dB [Sí]/No</translation>
    </message>
    <message>
        <source>-32dB On/[Off]</source>
        <translation>-32dB Sí/[No]</translation>
    </message>
    <message>
        <source>-32dB [On]/Off</source>
        <translation>-32dB [Sí]/No</translation>
    </message>
    <message>
        <source>Input/[Output]</source>
        <translation>Entrada/[Salida]</translation>
    </message>
    <message>
        <source>[Input]/Output</source>
        <translation>[Entrada]/Salida</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Ganancia:</translation>
    </message>
    <message>
        <source>MMddyyyyhhmmss</source>
        <translation>MMddyyyyhhmmss</translation>
    </message>
    <message>
        <source>The raw data file was not written</source>
        <translation>No se escribió el archivo de datos brutos</translation>
    </message>
    <message>
        <source>No raw data file was written</source>
        <translation>No se escribió ningún archivo de datos brutos</translation>
    </message>
    <message>
        <source>A sweep takes 1 to %1 frequencies</source>
        <translation>Un barrido admite de 1 a %1 frecuencias</translation>
    </message>
    <message>
        <source>This range gives %1: choose a larger step</source>
        <translation>Este rango da %1: elija un paso mayor</translation>
    </message>
</context>
<context>
    <name>rvx_gain_calibration</name>
    <message>
        <source>-10dB On/[Off]</source>
        <translation>-10dB Sí/[No]</translation>
    </message>
    <message>
        <source>-32dB On/[Off]</source>
        <translation>-32dB Sí/[No]</translation>
    </message>
    <message>
        <source>[Input]/Output</source>
        <translation>[Entrada]/Salida</translation>
    </message>
    <message>
        <source>Gain: 0 dB</source>
        <translation>Ganancia: 0 dB</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Gain Cal</source>
        <translation>Cal. Ganancia</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Single Scan</source>
        <translation>Captura única</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Frq</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Vpp</source>
        <translation>Vpp</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Only Data</source>
        <translation>Solo datos</translation>
    </message>
    <message>
        <source>Only Memory</source>
        <translation>Solo memoria</translation>
    </message>
    <message>
        <source>Data Memory</source>
        <translation>Datos y memoria</translation>
    </message>
    <message>
        <source>Data+Memory</source>
        <translation>Datos+Memoria</translation>
    </message>
    <message>
        <source>Data-Memory</source>
        <translation>Datos-Memoria</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Todo Apagado</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Enc./Apag.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Valley</source>
        <translation>Valle</translation>
    </message>
    <message>
        <source>Single Limit</source>
        <translation>Límite único</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>Multisegmento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predet.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>Save Pic</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Smooth/Average</source>
        <translation>Suav./Prom.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Start Dist.</source>
        <translation>Dist. inicial</translation>
    </message>
    <message>
        <source>Stop Dist.</source>
        <translation>Dist. final</translation>
    </message>
</context>
</TS>
