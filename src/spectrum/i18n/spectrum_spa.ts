<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_spectrum</name>
    <message>
        <source> Offset: </source>
        <translation> Desplaz.: </translation>
    </message>
    <message>
        <source>Center Freq.</source>
        <translation>Frec. central</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Trace Mode</source>
        <translation>Modo de traza</translation>
    </message>
    <message>
        <source>Clear White</source>
        <translation>Borrar/Escribir</translation>
    </message>
    <message>
        <source>Max Hold</source>
        <translation>Retención máx.</translation>
    </message>
    <message>
        <source>Min Hold</source>
        <translation>Retención mín.</translation>
    </message>
    <message>
        <source>Video Avg</source>
        <translation>Prom. vídeo</translation>
    </message>
    <message>
        <source>Power Avg</source>
        <translation>Prom. potencia</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>OBW:</source>
        <translation>OBW:</translation>
    </message>
    <message>
        <source>EBW:</source>
        <translation>EBW:</translation>
    </message>
    <message>
        <source>EBW X dB:</source>
        <translation>EBW X dB:</translation>
    </message>
    <message>
        <source>Pwr Spectral Density:</source>
        <translation>Densidad espectral:</translation>
    </message>
    <message>
        <source>Transmit Frq Err:</source>
        <translation>Error frec. transm.:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[Modo estándar]</translation>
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
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Start Freq.</source>
        <translation>Frec. inicial</translation>
    </message>
    <message>
        <source>Stop Freq.</source>
        <translation>Frec. final</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Data-&gt;Mem</source>
        <translation>Datos-&gt;Mem</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Medición continua</translation>
    </message>
    <message>
        <source>Single Run</source>
        <translation>Medición única</translation>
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
        <source>All Off</source>
        <translation>Todos No</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Sí/No</translation>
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
        <translation>Predeterminado</translation>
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
        <translation>Suavizado</translation>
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
        <translation>Borrar</translation>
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
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Chan Pwr</source>
        <translation>Potencia de canal</translation>
    </message>
    <message>
        <source>C/N Ratio</source>
        <translation>Relación C/N</translation>
    </message>
    <message>
        <source>Mark 1-1</source>
        <translation>Marcador 1-1</translation>
    </message>
    <message>
        <source>Mark 1-2</source>
        <translation>Marcador 1-2</translation>
    </message>
    <message>
        <source>Mark 1-3</source>
        <translation>Marcador 1-3</translation>
    </message>
    <message>
        <source>Mark 1-4</source>
        <translation>Marcador 1-4</translation>
    </message>
    <message>
        <source>Mark 1-5</source>
        <translation>Marcador 1-5</translation>
    </message>
    <message>
        <source>Mark 2-1</source>
        <translation>Marcador 2-1</translation>
    </message>
    <message>
        <source>Mark 2-2</source>
        <translation>Marcador 2-2</translation>
    </message>
    <message>
        <source>Mark 2-3</source>
        <translation>Marcador 2-3</translation>
    </message>
    <message>
        <source>Mark 2-4</source>
        <translation>Marcador 2-4</translation>
    </message>
    <message>
        <source>Mark 2-5</source>
        <translation>Marca 2-5</translation>
    </message>
    <message>
        <source>Main CH Pwr:</source>
        <translation>Pot. canal:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Adj CH BW:</source>
        <translation>BW adyac.:</translation>
    </message>
    <message>
        <source>Main CH BW:</source>
        <translation>BW canal:</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>CH Spacing:</source>
        <translation>Separación:</translation>
    </message>
    <message>
        <source>CH Pwr:</source>
        <translation>Potencia de canal:</translation>
    </message>
    <message>
        <source>Integ BW:</source>
        <translation>BW Integr:</translation>
    </message>
    <message>
        <source>CH Pwr Span:</source>
        <translation>Intervalo pot. canal:</translation>
    </message>
    <message>
        <source>OBW Span:</source>
        <translation>Intervalo OBW:</translation>
    </message>
    <message>
        <source>Pwr Ratio:</source>
        <translation>Relación de potencia:</translation>
    </message>
    <message>
        <source>EBW Span:</source>
        <translation>Intervalo EBW:</translation>
    </message>
    <message>
        <source>Carrier Pwr:</source>
        <translation>Pot. portadora:</translation>
    </message>
    <message>
        <source>Noise Pwr:</source>
        <translation>Pot. ruido:</translation>
    </message>
    <message>
        <source>Offset Frq:</source>
        <translation>Frec. desplaz.:</translation>
    </message>
    <message>
        <source>Carrier BW:</source>
        <translation>BW portadora:</translation>
    </message>
    <message>
        <source>Noise BW:</source>
        <translation>BW de ruido:</translation>
    </message>
    <message>
        <source>C/N Ratio:</source>
        <translation>Relación C/N:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Data copy to memory finished</source>
        <translation>Copia de datos a memoria terminada</translation>
    </message>
    <message>
        <source>No Valid Memory</source>
        <translation>No hay memoria válida</translation>
    </message>
    <message>
        <source>Bottom Line</source>
        <translation>Línea inferior</translation>
    </message>
    <message>
        <source>Top Line</source>
        <translation>Línea superior</translation>
    </message>
    <message>
        <source>The change of range cleared the memory</source>
        <translation>El cambio de rango borró la memoria</translation>
    </message>
    <message>
        <source>No trace has been copied to memory</source>
        <translation>No se ha copiado ninguna traza a la memoria</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> [KHz]</source>
        <translation> [KHz]</translation>
    </message>
    <message>
        <source> [dBm]</source>
        <translation> [dBm]</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
</context>
</TS>
