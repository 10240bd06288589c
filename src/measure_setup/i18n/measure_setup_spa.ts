<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_measure_distance_set</name>
    <message>
        <source>DTF Parameter</source>
        <translation>Parámetros DTF</translation>
    </message>
    <message>
        <source>Start Dist:</source>
        <translation>Dist. inicial:</translation>
    </message>
    <message>
        <source>Stop Dist:</source>
        <translation>Dist. final:</translation>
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
        <source>Prop Vel:</source>
        <translation>Vel. de prop.:</translation>
    </message>
    <message>
        <source>Cable Loss:</source>
        <translation>Pérdida de cable:</translation>
    </message>
    <message>
        <source>Dmax:</source>
        <translation>Dmáx:</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgadas</translation>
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
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Kaiser</source>
        <translation>Kaiser</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
</context>
<context>
    <name>rvx_measure_frequency_set</name>
    <message>
        <source>Freq Parameter</source>
        <translation>Parámetros de frecuencia</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>Frec. inicial:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>Frec. final:</translation>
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
