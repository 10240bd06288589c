<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_dlg_power_meter</name>
    <message>
        <source>Leave the power meter and drop the recorded trend?</source>
        <translation>¿Salir del medidor de potencia y descartar la tendencia registrada?</translation>
    </message>
    <message>
        <source>Start a new run and drop the recorded trend?</source>
        <translation>¿Iniciar una nueva medición y descartar la tendencia registrada?</translation>
    </message>
    <message>
        <source>%1 keeps it on the screen, where %2 stores it</source>
        <translation>%1 la conserva en la pantalla, donde %2 la almacena</translation>
    </message>
    <message>
        <source>Total reflection</source>
        <translation>Reflexión total</translation>
    </message>
    <message>
        <source>Reflected &gt; forward</source>
        <translation>Reflejada &gt; directa</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>      0</source>
        <translation>      0</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>3600</source>
        <translation>3600</translation>
    </message>
    <message>
        <source>Average Power</source>
        <translation>Potencia media</translation>
    </message>
    <message>
        <source>Average Power:</source>
        <translation>Pot. media:</translation>
    </message>
    <message>
        <source>Average Power:0.000 dBm</source>
        <translation>Pot. media:0.000 dBm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Band:</source>
        <translation>Banda:</translation>
    </message>
    <message>
        <source>Band:1840~1850MHz</source>
        <translation>Banda:1840~1850MHz</translation>
    </message>
    <message>
        <source>Band:954~960MHz</source>
        <translation>Banda:954~960MHz</translation>
    </message>
    <message>
        <source>Band:CDMA1900</source>
        <translation>Banda:CDMA1900</translation>
    </message>
    <message>
        <source>Band:CDMA2000</source>
        <translation>Banda:CDMA2000</translation>
    </message>
    <message>
        <source>Band:CDMA800</source>
        <translation>Banda:CDMA800</translation>
    </message>
    <message>
        <source>Band:EGSM900</source>
        <translation>Banda:EGSM900</translation>
    </message>
    <message>
        <source>Band:GSM1800</source>
        <translation>Banda:GSM1800</translation>
    </message>
    <message>
        <source>Band:GSM900</source>
        <translation>Banda:GSM900</translation>
    </message>
    <message>
        <source>Band:TD-SCDMA</source>
        <translation>Banda:TD-SCDMA</translation>
    </message>
    <message>
        <source>Band:WCDMA</source>
        <translation>Banda:WCDMA</translation>
    </message>
    <message>
        <source>Band:WLAN2.4G</source>
        <translation>Banda:WLAN2.4G</translation>
    </message>
    <message>
        <source>Burst Power</source>
        <translation>Pot. ráfaga</translation>
    </message>
    <message>
        <source>Burst Power:</source>
        <translation>Pot. ráfaga:</translation>
    </message>
    <message>
        <source>Burst Power:0.000 dBm</source>
        <translation>Pot. ráfaga:0.000 dBm</translation>
    </message>
    <message>
        <source>CCDF:</source>
        <translation>CCDF:</translation>
    </message>
    <message>
        <source>CCDF:0.00 %</source>
        <translation>CCDF:0.00 %</translation>
    </message>
    <message>
        <source>CCDF:17dBm</source>
        <translation>CCDF:17dBm</translation>
    </message>
    <message>
        <source>CREST:</source>
        <translation>Cresta:</translation>
    </message>
    <message>
        <source>CREST:0.000 dB</source>
        <translation>Cresta:0.000 dB</translation>
    </message>
    <message>
        <source>Crest Factor:</source>
        <translation>F. cresta:</translation>
    </message>
    <message>
        <source>Crest Factor:0.000 dB</source>
        <translation>F. cresta:0.000 dB</translation>
    </message>
    <message>
        <source>DUTY CYCLE:0.00 %</source>
        <translation>Ciclo útil:0.00 %</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Duty Cycle:</source>
        <translation>Ciclo útil:</translation>
    </message>
    <message>
        <source>Duty Cycle:0.00 %</source>
        <translation>Ciclo útil:0.00 %</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Forward Power</source>
        <translation>Pot. directa</translation>
    </message>
    <message>
        <source>Forward Power:</source>
        <translation>Pot. directa:</translation>
    </message>
    <message>
        <source>Forward Power:0.000 dBm</source>
        <translation>Pot. directa:0.000 dBm</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source>Maxium Input Range: </source>
        <translation>Rango máximo: </translation>
    </message>
    <message>
        <source>Minium Input Range: </source>
        <translation>Rango mínimo: </translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Mode:Burst</source>
        <translation>Modo:Ráfaga</translation>
    </message>
    <message>
        <source>Mode:Normal</source>
        <translation>Modo:Normal</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Peak Power</source>
        <translation>Pot. pico</translation>
    </message>
    <message>
        <source>Peak Power:</source>
        <translation>Pot. pico:</translation>
    </message>
    <message>
        <source>Peak Power:0.000 dBm</source>
        <translation>Pot. pico:0.000 dBm</translation>
    </message>
    <message>
        <source>Power Meter Init</source>
        <translation>Iniciando medidor</translation>
    </message>
    <message>
        <source>Power Meter Init.    </source>
        <translation>Iniciando medidor.    </translation>
    </message>
    <message>
        <source>Power Meter Init..   </source>
        <translation>Iniciando medidor..   </translation>
    </message>
    <message>
        <source>Power Meter Init...  </source>
        <translation>Iniciando medidor...  </translation>
    </message>
    <message>
        <source>Power Meter Init.... </source>
        <translation>Iniciando medidor.... </translation>
    </message>
    <message>
        <source>Power Meter Init.....</source>
        <translation>Iniciando medidor.....</translation>
    </message>
    <message>
        <source>RL:</source>
        <translation>PR:</translation>
    </message>
    <message>
        <source>RL:0.000 dB</source>
        <translation>PR:0.000 dB</translation>
    </message>
    <message>
        <source>Reflected Power</source>
        <translation>Pot. reflejada</translation>
    </message>
    <message>
        <source>Reflected Power:</source>
        <translation>Pot. reflejada:</translation>
    </message>
    <message>
        <source>Reflected Power:0.000 dBm</source>
        <translation>Pot. reflejada:0.000 dBm</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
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
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>The power meter does not answer.</source>
        <translation>El medidor no responde.</translation>
    </message>
    <message>
        <source>The power meter's readings are out of range: %1</source>
        <translation>Las lecturas del medidor están fuera de rango: %1</translation>
    </message>
    <message>
        <source>The run stopped; no sample had been recorded</source>
        <translation>La medición se detuvo; no se había registrado ninguna muestra</translation>
    </message>
    <message>
        <source>The run stopped; the sample recorded before is kept</source>
        <translation>La medición se detuvo; se conserva la muestra registrada antes</translation>
    </message>
    <message>
        <source>The run stopped; the %1 samples recorded before are kept</source>
        <translation>La medición se detuvo; se conservan las %1 muestras registradas antes</translation>
    </message>
    <message>
        <source>The power meter's port was lost.</source>
        <translation>Se perdió el puerto del medidor.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Time Span:0.1us</source>
        <translation>Intervalo:0.1us</translation>
    </message>
    <message>
        <source>Time Span:150us</source>
        <translation>Intervalo:150us</translation>
    </message>
    <message>
        <source>Time Span:15us </source>
        <translation>Intervalo:15us </translation>
    </message>
    <message>
        <source>Time Span:1us  </source>
        <translation>Intervalo:1us  </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>VSWR:</source>
        <translation>ROE:</translation>
    </message>
    <message>
        <source>VSWR:0.000</source>
        <translation>ROE:0.000</translation>
    </message>
    <message>
        <source>open power meter error!</source>
        <translation>¡Error al abrir el medidor!</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>The power meter port %1 could not be opened</source>
        <translation>No se pudo abrir el puerto del medidor %1</translation>
    </message>
    <message>
        <source>No power meter answered on %1</source>
        <translation>Ningún medidor de potencia respondió en %1</translation>
    </message>
    <message>
        <source>The power meter port %1 was lost</source>
        <translation>Se perdió el puerto del medidor %1</translation>
    </message>
    <message>
        <source>The power meter screen closes</source>
        <translation>La pantalla del medidor de potencia se cierra</translation>
    </message>
    <message>
        <source>The recorded trend was dropped</source>
        <translation>Se descartó la tendencia registrada</translation>
    </message>
    <message>
        <source>A %1 answered on the port; the trend was of a %2</source>
        <translation>Respondió un %1 en el puerto; la tendencia era de un %2</translation>
    </message>
    <message>
        <source>It is stored in %1; %2 keeps it on the screen</source>
        <translation>Está almacenada en %1; %2 la conserva en la pantalla</translation>
    </message>
</context>
</TS>
