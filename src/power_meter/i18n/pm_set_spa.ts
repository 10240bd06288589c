<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_dlg_power_meter_set</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Frequency Band</source>
        <translation>Banda de frec.</translation>
    </message>
    <message>
        <source>Time Span</source>
        <translation>Intervalo
de tiempo</translation>
    </message>
    <message>
        <source>CCDF</source>
        <translation>CCDF</translation>
    </message>
    <message>
        <source>Measure Time</source>
        <translation>Tiempo
de medida</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Valores
predeterminados</translation>
    </message>
    <message>
        <source>Power meter system software info</source>
        <translation>Software del medidor</translation>
    </message>
    <message>
        <source>Power meter device version info</source>
        <translation>Versión del medidor</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versión de hardware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Build in</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definida</translation>
    </message>
    <message>
        <source>Build in frequency</source>
        <translation>Frecuencia integrada</translation>
    </message>
    <message>
        <source>User Defined Frequency</source>
        <translation>Frecuencia propia</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Time Span Setting</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>0.1 us</source>
        <translation>0.1 us</translation>
    </message>
    <message>
        <source>1 us</source>
        <translation>1 us</translation>
    </message>
    <message>
        <source>15 us</source>
        <translation>15 us</translation>
    </message>
    <message>
        <source>150 us</source>
        <translation>150 us</translation>
    </message>
    <message>
        <source>CCDF Threshold Setting</source>
        <translation>Umbral CCDF</translation>
    </message>
    <message>
        <source>Threshold: </source>
        <translation>Umbral: </translation>
    </message>
    <message>
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message>
        <source>Measure Time Setting</source>
        <translation>Tiempo de medida</translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>Intervalo: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Mín:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx:</translation>
    </message>
    <message>
        <source>Average Power (-40~20 dBm)</source>
        <translation>Potencia media (-40~20 dBm)</translation>
    </message>
    <message>
        <source>Reflected Power (-40~23 dBm)</source>
        <translation>Potencia reflejada (-40~23 dBm)</translation>
    </message>
    <message>
        <source>Peak Power (-40~23 dBm)</source>
        <translation>Potencia de pico (-40~23 dBm)</translation>
    </message>
    <message>
        <source>Average Power (-40~25 dBm)</source>
        <translation>Potencia media (-40~25 dBm)</translation>
    </message>
    <message>
        <source>Burst Power (-40~25 dBm)</source>
        <translation>Potencia de ráfaga (-40~25 dBm)</translation>
    </message>
    <message>
        <source>Peak Power (-40~25 dBm)</source>
        <translation>Potencia de pico (-40~25 dBm)</translation>
    </message>
    <message>
        <source>Forward Power (0~53 dBm)</source>
        <translation>Potencia directa (0~53 dBm)</translation>
    </message>
    <message>
        <source>Peak Power (0~57 dBm)</source>
        <translation>Potencia de pico (0~57 dBm)</translation>
    </message>
    <message>
        <source>Reflected Power (-30~53 dBm)</source>
        <translation>Potencia reflejada (-30~53 dBm)</translation>
    </message>
    <message>
        <source>Burst Power (0~53 dBm)</source>
        <translation>Potencia de ráfaga (0~53 dBm)</translation>
    </message>
    <message>
        <source>Load Default Parameters?</source>
        <translation>¿Cargar los parámetros predeterminados?</translation>
    </message>
    <message>
        <source>CDMA 800(870~885MHz)</source>
        <translation>CDMA 800
(870~885MHz)</translation>
    </message>
    <message>
        <source>GSM900(930~954MHz)</source>
        <translation>GSM900
(930~954MHz)</translation>
    </message>
    <message>
        <source>EGSM900(930~935MHz)</source>
        <translation>EGSM900
(930~935MHz)</translation>
    </message>
    <message>
        <source>954~960MHz</source>
        <translation>954~960MHz</translation>
    </message>
    <message>
        <source>GSM1800(1805~1820MHz)</source>
        <translation>GSM1800
(1805~1820MHz)</translation>
    </message>
    <message>
        <source>1840~1850MHz</source>
        <translation>1840~1850MHz</translation>
    </message>
    <message>
        <source>CDMA 1900(1930~1990MHz)</source>
        <translation>CDMA 1900
(1930~1990MHz)</translation>
    </message>
    <message>
        <source>TD-SCDMA(2010~2025MHz)</source>
        <translation>TD-SCDMA
(2010~2025MHz)</translation>
    </message>
    <message>
        <source>CDMA2000(2110~2125MHz)</source>
        <translation>CDMA2000
(2110~2125MHz)</translation>
    </message>
    <message>
        <source>WCDMA(2130~2145MHz)</source>
        <translation>WCDMA
(2130~2145MHz)</translation>
    </message>
    <message>
        <source>WLAN2.4G(2400~2483.5MHz)</source>
        <translation>WLAN2.4G
(2400~2483.5MHz)</translation>
    </message>
    <message>
        <source>Every power meter setting goes back to its default</source>
        <translation>Todos los ajustes del medidor vuelven a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Drop the recorded trend for the new settings?</source>
        <translation>¿Descartar la tendencia registrada por los nuevos ajustes?</translation>
    </message>
    <message>
        <source>%1 keeps it with its band, time span, CCDF and interval</source>
        <translation>%1 la conserva con su banda, intervalo de tiempo, CCDF e intervalo de muestreo</translation>
    </message>
    <message>
        <source>It is stored in %1; %2 keeps it with its band, time span, CCDF and interval</source>
        <translation>Está almacenada en %1; %2 la conserva con su banda, intervalo de tiempo, CCDF e intervalo de muestreo</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_power_meter</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
</TS>
