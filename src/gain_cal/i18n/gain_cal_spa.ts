<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>    Frq:  </source>
        <translation>    Frec:  </translation>
    </message>
    <message>
        <source>Mhz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>    Vpp:  ------</source>
        <translation>    Vpp:  ------</translation>
    </message>
    <message>
        <source>    Vpp:  </source>
        <translation>    Vpp:  </translation>
    </message>
    <message>
        <source>Frq: </source>
        <translation>Frec: </translation>
    </message>
    <message>
        <source>Vpp: </source>
        <translation>Vpp: </translation>
    </message>
    <message>
        <source>Gain: ------</source>
        <translation>Ganancia: ------</translation>
    </message>
    <message>
        <source>Vpp:  ------</source>
        <translation>Vpp:  ------</translation>
    </message>
    <message>
        <source>Gain: </source>
        <translation>Ganancia: </translation>
    </message>
    <message>
        <source>Vpp:  </source>
        <translation>Vpp:  </translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Capture failed</source>
        <translation>Captura fallida</translation>
    </message>
    <message>
        <source>The search was stopped</source>
        <translation>La búsqueda se detuvo</translation>
    </message>
    <message>
        <source>No gain was calibrated</source>
        <translation>No se calibró ninguna ganancia</translation>
    </message>
    <message>
        <source>Gain file not written</source>
        <translation>Archivo de ganancia no escrito</translation>
    </message>
    <message>
        <source>The previous calibration is kept</source>
        <translation>Se conserva la calibración anterior</translation>
    </message>
    <message>
        <source>%1: the previous calibration is kept</source>
        <translation>%1: se conserva la calibración anterior</translation>
    </message>
    <message>
        <source>Gain Calibration</source>
        <translation>Calibración de ganancia</translation>
    </message>
</context>
<context>
    <name>rvx_gain_calibration_set</name>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>Frec. inicial:</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>Frec. final:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Paso:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_usr_gain_cal</name>
    <message>
        <source>Gain Calibriation</source>
        <translation>Calibración de ganancia</translation>
    </message>
    <message>
        <source>    Frq:</source>
        <translation>    Frec:</translation>
    </message>
    <message>
        <source>    Vpp:</source>
        <translation>    Vpp:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Scan Frequency</source>
        <translation>Buscar frecuencia</translation>
    </message>
    <message>
        <source>Gain Cal</source>
        <translation>Cal. ganancia</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Escribir archivo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere por favor...</translation>
    </message>
    <message>
        <source>Frq:</source>
        <translation>Frec:</translation>
    </message>
    <message>
        <source>Vpp:</source>
        <translation>Vpp:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
</TS>
