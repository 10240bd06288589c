<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>High Speed</source>
        <translation>Alta velocidad</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>Baja velocidad</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Please Do Calibration</source>
        <translation>Por favor, realice la calibración</translation>
    </message>
    <message>
        <source>AutoRun[On]</source>
        <translation>AutoEjec.[Sí]</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>No Valid Memory</source>
        <translation>No hay memoria válida</translation>
    </message>
    <message>
        <source>Data copy to memory finished</source>
        <translation>Datos copiados a la memoria</translation>
    </message>
    <message>
        <source>The memory file could not be written</source>
        <translation>No se pudo escribir el archivo de memoria</translation>
    </message>
    <message>
        <source>[Power Saving Mode]</source>
        <translation>[Modo ahorro]</translation>
    </message>
    <message>
        <source>[Standby Mode]</source>
        <translation>[Modo espera]</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[Modo estándar]</translation>
    </message>
    <message>
        <source>DTF Return Loss</source>
        <translation>DTF Pérdida de retorno</translation>
    </message>
    <message>
        <source>DTF SWR</source>
        <translation>DTF ROE</translation>
    </message>
    <message>
        <source>Frequency RL</source>
        <translation>Frecuencia PR</translation>
    </message>
    <message>
        <source>Frequency SWR</source>
        <translation>Frecuencia ROE</translation>
    </message>
    <message>
        <source>Cable Loss</source>
        <translation>Pérdida de cable</translation>
    </message>
    <message>
        <source>Cal.On</source>
        <translation>Cal.Sí</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>Cal.No</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Promedio:</translation>
    </message>
    <message>
        <source> [MHz]</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Smooth[On]</source>
        <translation>Suavizado[Sí]</translation>
    </message>
    <message>
        <source>Smooth[Off]</source>
        <translation>Suavizado[No]</translation>
    </message>
    <message>
        <source>Average[On]</source>
        <translation>Promedio[Sí]</translation>
    </message>
    <message>
        <source>Average[Off]</source>
        <translation>Promedio[No]</translation>
    </message>
    <message>
        <source>RL/SWR</source>
        <translation>PR/ROE</translation>
    </message>
    <message>
        <source>SWR/RL</source>
        <translation>ROE/PR</translation>
    </message>
    <message>
        <source>The screenshot could not be written</source>
        <translation>No se pudo guardar la captura</translation>
    </message>
    <message>
        <source>frequency interval</source>
        <translation>intervalo de frecuencia</translation>
    </message>
    <message>
        <source> must greater than MinΔF:</source>
        <translation> debe ser mayor que MinΔF:</translation>
    </message>
    <message>
        <source>Please fix this error in the parameter menu</source>
        <translation>Corrija este error en el menú de parámetros</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>No trace of %1 has been copied to memory</source>
        <translation>No se ha copiado ninguna traza de %1 a la memoria</translation>
    </message>
    <message>
        <source>The stored memory could not be read</source>
        <translation>No se pudo leer la memoria guardada</translation>
    </message>
    <message>
        <source>The memory was taken at another range: %1</source>
        <translation>La memoria se tomó en otro rango: %1</translation>
    </message>
    <message>
        <source>It shows again once that range is in force</source>
        <translation>Se mostrará de nuevo cuando ese rango vuelva a estar en uso</translation>
    </message>
    <message>
        <source>The memory before is kept</source>
        <translation>Se conserva la memoria anterior</translation>
    </message>
    <message>
        <source>No memory is taken</source>
        <translation>No se toma ninguna memoria</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then why it was not read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and kept as it is. No memory is in force</source>
        <translation>%1 está dañado y se conserva tal como está. No hay ninguna memoria en uso</translation>
    </message>
</context>
<context>
    <name>rvx_measure</name>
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
        <translation>Aceptar</translation>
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
        <source>Cal.On</source>
        <translation>Cal.Sí</translation>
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
        <source>Mark 1-1</source>
        <translation>Mark 1-1</translation>
    </message>
    <message>
        <source>Mark 1-2</source>
        <translation>Mark 1-2</translation>
    </message>
    <message>
        <source>Mark 1-3</source>
        <translation>Mark 1-3</translation>
    </message>
    <message>
        <source>Mark 1-4</source>
        <translation>Mark 1-4</translation>
    </message>
    <message>
        <source>Mark 1-5</source>
        <translation>Mark 1-5</translation>
    </message>
    <message>
        <source>Mark 2-1</source>
        <translation>Mark 2-1</translation>
    </message>
    <message>
        <source>Mark 2-2</source>
        <translation>Mark 2-2</translation>
    </message>
    <message>
        <source>Mark 2-3</source>
        <translation>Mark 2-3</translation>
    </message>
    <message>
        <source>Mark 2-4</source>
        <translation>Mark 2-4</translation>
    </message>
    <message>
        <source>Mark 2-5</source>
        <translation>Mark 2-5</translation>
    </message>
    <message>
        <source>L1:</source>
        <translation>L1:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>L2:</source>
        <translation>L2:</translation>
    </message>
    <message>
        <source>L3:</source>
        <translation>L3:</translation>
    </message>
    <message>
        <source>L4:</source>
        <translation>L4:</translation>
    </message>
    <message>
        <source>L5:</source>
        <translation>L5:</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>551</source>
        <translation>551</translation>
    </message>
    <message>
        <source>Start Freq.</source>
        <translation>Frec. inicial</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Stop Freq.</source>
        <translation>Frec. final</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>Start Dist.</source>
        <translation>Dist. inicial</translation>
    </message>
    <message>
        <source>Stop Dist.</source>
        <translation>Dist. final</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texto</translation>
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
        <source>Cal Mode</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>Baja velocidad</translation>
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
        <translation>Auto ejec.</translation>
    </message>
    <message>
        <source>Single Run</source>
        <translation>Ejec. única</translation>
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
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>M4</source>
        <translation>M4</translation>
    </message>
    <message>
        <source>M5</source>
        <translation>M5</translation>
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
        <translation>Por defecto</translation>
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
        <source>DTF</source>
        <translation>DTF</translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation>VSWR</translation>
    </message>
    <message>
        <source>FRL</source>
        <translation>FRL</translation>
    </message>
    <message>
        <source>FSWR</source>
        <translation>FSWR</translation>
    </message>
    <message>
        <source>CRL</source>
        <translation>CRL</translation>
    </message>
</context>
</TS>
