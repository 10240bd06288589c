<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_spectrum_set</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Spectrum Settings</source>
        <translation>Ajustes de espectro</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Detector Type</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho
de banda</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Scan Time</source>
        <translation>Tiempo de barrido</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>ACP</source>
        <translation>ACP</translation>
    </message>
    <message>
        <source>Channel Power</source>
        <translation>Potencia de canal</translation>
    </message>
    <message>
        <source>OBW</source>
        <translation>OBW</translation>
    </message>
    <message>
        <source>EBW</source>
        <translation>EBW</translation>
    </message>
    <message>
        <source>C/N Ratio</source>
        <translation>Relación C/N</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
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
        <source>Center Freq:</source>
        <translation>Frec. central:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Signal Standard:</source>
        <translation>Estándar de señal:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplaz.:</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>Atten:</source>
        <translation>Atenuación:</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Cuadrícula:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Compensate</source>
        <translation>Compensar</translation>
    </message>
    <message>
        <source>Pos Peak</source>
        <translation>Pico pos.</translation>
    </message>
    <message>
        <source>Neg Peak</source>
        <translation>Pico neg.</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>RBW:</source>
        <translation>RBW:</translation>
    </message>
    <message>
        <source>VBW:</source>
        <translation>VBW:</translation>
    </message>
    <message>
        <source>RBW/VBW:</source>
        <translation>RBW/VBW:</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <source>Sweep Time:</source>
        <translation>Tiempo de barrido:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>dBmV</source>
        <translation>dBmV</translation>
    </message>
    <message>
        <source>dBuV</source>
        <translation>dBuV</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Main channel bandwidth:</source>
        <translation>Ancho del canal principal:</translation>
    </message>
    <message>
        <source>Adjacent channel bandwidth:</source>
        <translation>Ancho del canal adyacente:</translation>
    </message>
    <message>
        <source>Channel spacing:</source>
        <translation>Separación de canales:</translation>
    </message>
    <message>
        <source>Integration bandwidth:</source>
        <translation>Ancho de integración:</translation>
    </message>
    <message>
        <source>Channel power span:</source>
        <translation>Intervalo de potencia de canal:</translation>
    </message>
    <message>
        <source>Max hold:</source>
        <translation>Retención máx.:</translation>
    </message>
    <message>
        <source>OBW Span:</source>
        <translation>Intervalo OBW:</translation>
    </message>
    <message>
        <source>Power ratio:</source>
        <translation>Relación de potencia:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>EBW Span:</source>
        <translation>Intervalo EBW:</translation>
    </message>
    <message>
        <source>EBW X dB:</source>
        <translation>EBW X dB:</translation>
    </message>
    <message>
        <source>Offset frequency:</source>
        <translation>Frec. de desplazamiento:</translation>
    </message>
    <message>
        <source>Noise bandwidth:</source>
        <translation>Ancho de ruido:</translation>
    </message>
    <message>
        <source>Carrier bandwidth:</source>
        <translation>Ancho de portadora:</translation>
    </message>
    <message>
        <source>20dB/div</source>
        <translation>20dB/div</translation>
    </message>
    <message>
        <source>10dB/div</source>
        <translation>10dB/div</translation>
    </message>
    <message>
        <source>1dB/div</source>
        <translation>1dB/div</translation>
    </message>
    <message>
        <source>300 KHz</source>
        <translation>300 KHz</translation>
    </message>
    <message>
        <source>100 KHz</source>
        <translation>100 KHz</translation>
    </message>
    <message>
        <source>30 KHz</source>
        <translation>30 KHz</translation>
    </message>
    <message>
        <source>10 KHz</source>
        <translation>10 KHz</translation>
    </message>
    <message>
        <source>3 KHz</source>
        <translation>3 KHz</translation>
    </message>
    <message>
        <source>1 KHz</source>
        <translation>1 KHz</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> segundos</translation>
    </message>
</context>
</TS>
