<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_calibration</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[Modo Estándar]</translation>
    </message>
    <message>
        <source>[Power Saving Mode]</source>
        <translation>[Modo Ahorro]</translation>
    </message>
    <message>
        <source>[Standby Mode]</source>
        <translation>[Modo Espera]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Cal.Component</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Start Freq.</source>
        <translation>Frec. Inicio</translation>
    </message>
    <message>
        <source>Stop Freq.</source>
        <translation>Frec. Fin</translation>
    </message>
    <message>
        <source>Cal.valid</source>
        <translation>Cal.válida</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Ecal</source>
        <translation>Ecal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>Smooth[On]</source>
        <translation>Suav.[Sí]</translation>
    </message>
    <message>
        <source>Smooth[Off]</source>
        <translation>Suav.[No]</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar Datos</translation>
    </message>
    <message>
        <source>Save Pic</source>
        <translation>Guardar Imagen</translation>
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
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>Nav</translation>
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
        <source>Back To Measurement Mode</source>
        <translation>Volver a Medición</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source> [MHz]</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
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
        <source>Please connect the &apos;Open&apos; calibration</source>
        <translation>Conecte el estándar de calibración Abierto</translation>
    </message>
    <message>
        <source>Please connect the &apos;Short&apos; calibration</source>
        <translation>Conecte el estándar de calibración Corto</translation>
    </message>
    <message>
        <source>Please connect the &apos;Load&apos; calibration</source>
        <translation>Conecte el estándar de calibración Carga</translation>
    </message>
    <message>
        <source>Set 137, 275, 551 or 1103 data points first</source>
        <translation>Elija primero 137, 275, 551 o 1103 puntos</translation>
    </message>
    <message>
        <source>RaroDur calibration failed</source>
        <translation>Falló la calibración RaroDur</translation>
    </message>
    <message>
        <source>The full-band calibration could not be saved</source>
        <translation>No se pudo guardar la calibración de banda completa</translation>
    </message>
    <message>
        <source>The RaroDur calibration could not be saved</source>
        <translation>No se pudo guardar la calibración RaroDur</translation>
    </message>
    <message>
        <source>The screenshot could not be written</source>
        <translation>No se pudo guardar la captura</translation>
    </message>
    <message>
        <source>The standards measured make no calibration</source>
        <translation>Los estándares medidos no dan una calibración</translation>
    </message>
    <message>
        <source>Full-band calibration not completed</source>
        <translation>Calibración de banda completa no terminada</translation>
    </message>
    <message>
        <source>The kit could not be saved in %1</source>
        <translation>No se pudo guardar el kit en %1</translation>
    </message>
    <message>
        <source>The kit files are replaced too: the kit then reaches %1 ... %2 MHz in place of %3 ... %4 MHz</source>
        <translation>También se reemplazan los archivos del kit: el kit cubrirá entonces %1 ... %2 MHz en lugar de %3 ... %4 MHz</translation>
    </message>
    <message>
        <source>The kit becomes RaroDur in place of %1</source>
        <translation>El kit pasa a ser RaroDur en lugar de %1</translation>
    </message>
    <message>
        <source>This standard cannot be measured alone over the calibration in force</source>
        <translation>Este estándar no se puede medir solo sobre la calibración en uso</translation>
    </message>
    <message>
        <source>No kit here reproduces its terms: measure all three standards. %1 turns the calibration off and measures this one first</source>
        <translation>Ningún kit de aquí reproduce sus términos: mida los tres estándares. %1 desactiva la calibración y mide este primero</translation>
    </message>
    <message>
        <source>The kit then reaches %1 ... %2 MHz only: a sweep beyond it takes another Ecal</source>
        <translation>El kit cubrirá entonces solo %1 ... %2 MHz: un barrido más allá requiere otra Ecal</translation>
    </message>
    <message>
        <source>The RaroDur kit's files are replaced by the standards measured now over 1 ... 6000 MHz</source>
        <translation>Los archivos del kit RaroDur se reemplazan por los estándares medidos ahora en 1 ... 6000 MHz</translation>
    </message>
    <message>
        <source>The new one takes its place once Open, Short and Load are measured</source>
        <translation>La nueva ocupa su lugar una vez medidos Open, Short y Load</translation>
    </message>
</context>
<context>
    <name>rvx_calibration_ecal_process</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>ecal id different</source>
        <translation>ID de ecal distinto</translation>
    </message>
    <message>
        <source> vs</source>
        <translation> frente a</translation>
    </message>
    <message>
        <source>overwrite current data?</source>
        <translation>¿Sobrescribir los datos actuales?</translation>
    </message>
</context>
<context>
    <name>rvx_calibration_set</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Calibration Parameter</source>
        <translation>Parámetros de Calibración</translation>
    </message>
    <message>
        <source>Frequency Para</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Signal Standard:</source>
        <translation>Estándar:</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>Frec. Inicio:</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>Frec. Fin:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Cal kit type</source>
        <translation>Tipo de kit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>User Define</source>
        <translation>Definido</translation>
    </message>
    <message>
        <source>RaroDur</source>
        <translation>RaroDur</translation>
    </message>
    <message>
        <source>Electrical Length @ 1GHz</source>
        <translation>Longitud eléctrica @ 1GHz</translation>
    </message>
    <message>
        <source>Open Phase:</source>
        <translation>Fase Abierto:</translation>
    </message>
    <message>
        <source>Short Phase:</source>
        <translation>Fase Corto:</translation>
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
        <source>In force: %1 ... %2 MHz, %3 points, with the calibration on</source>
        <translation>En uso: %1 ... %2 MHz, %3 puntos, con la calibración activada</translation>
    </message>
    <message>
        <source>In force: %1 ... %2 MHz, %3 points, with the calibration off</source>
        <translation>En uso: %1 ... %2 MHz, %3 puntos, con la calibración desactivada</translation>
    </message>
    <message>
        <source>DTF needs a span of at least %1 at %2 points; this one is %3 MHz</source>
        <translation>DTF necesita un intervalo de al menos %1 con %2 puntos; este es de %3 MHz</translation>
    </message>
    <message>
        <source>Nothing is changed: the sweep, the kit and the calibration in force are kept</source>
        <translation>No se cambia nada: se conservan el barrido, el kit y la calibración en uso</translation>
    </message>
    <message>
        <source>RaroDur calibration failed</source>
        <translation>Falló la calibración RaroDur</translation>
    </message>
    <message>
        <source>%1. The kit and the calibration in force are kept</source>
        <translation>%1. Se conservan el kit y la calibración en uso</translation>
    </message>
    <message>
        <source>%1. The kit in force is kept</source>
        <translation>%1. Se conserva el kit en uso</translation>
    </message>
    <message>
        <source>The kit and the calibration in force are kept</source>
        <translation>Se conservan el kit y la calibración en uso</translation>
    </message>
    <message>
        <source>The kit in force is kept</source>
        <translation>Se conserva el kit en uso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The module's port in force is kept; the file is kept as it is</source>
        <translation>Se mantiene el puerto del módulo en uso; el archivo se conserva tal como está</translation>
    </message>
</context>
</TS>
