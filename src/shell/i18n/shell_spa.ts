<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_main</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>MEASUREMENT</source>
        <translation>MEDICIÓN</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>CALIBRACIÓN</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>DTF-Return Loss</source>
        <translation>DTF-Pérd. Retorno</translation>
    </message>
    <message>
        <source>DTF-VSWR</source>
        <translation>DTF-ROE</translation>
    </message>
    <message>
        <source>Freq-Return Loss</source>
        <translation>Frec-Pérd. Retorno</translation>
    </message>
    <message>
        <source>Freq-VSWR</source>
        <translation>Frec-ROE</translation>
    </message>
    <message>
        <source>Cable Loss</source>
        <translation>Pérdida Cable</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Medidor Potencia</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Dsp Module Init</source>
        <translation>Inicio del Módulo DSP</translation>
    </message>
    <message>
        <source>Downloading Dsp Firmware...</source>
        <translation>Descargando firmware DSP...</translation>
    </message>
    <message>
        <source>System Init</source>
        <translation>Inicio del Sistema</translation>
    </message>
    <message>
        <source>Device Status Info</source>
        <translation>Estado del Dispositivo</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>Tensión de Batería:</translation>
    </message>
    <message>
        <source>RF Subsystem Status:</source>
        <translation>Estado Subsistema RF:</translation>
    </message>
    <message>
        <source>DSP Subsystem Status:</source>
        <translation>Estado Subsistema DSP:</translation>
    </message>
    <message>
        <source>Main Control Unit Status:</source>
        <translation>Estado Unidad de Control:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rvx_system_set_backlight</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Retroiluminación</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rvx_enumerate_external_disk</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>rvx_system_set_pwrmode_process</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Settting Power Mode...</source>
        <translation>Ajustando el modo de energía...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Error Fatal</translation>
    </message>
    <message>
        <source>External Storage Not Found.</source>
        <translation>No se encontró almacenamiento externo.</translation>
    </message>
    <message>
        <source>Downloading Dsp Firmware...</source>
        <translation>Descargando firmware DSP...</translation>
    </message>
    <message>
        <source>Established link to Dsp module...</source>
        <translation>Enlace con el módulo DSP establecido...</translation>
    </message>
    <message>
        <source>Loading Dsp module information...</source>
        <translation>Cargando información del módulo DSP...</translation>
    </message>
    <message>
        <source>power off the device ?</source>
        <translation>¿Apagar el dispositivo?</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>CALIBRACIÓN</translation>
    </message>
    <message>
        <source>Back To Measurement Mode</source>
        <translation>Volver a Medición</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Medidor Potencia</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>The stored calibration is damaged and was not loaded</source>
        <translation>La calibración guardada está dañada y no se cargó</translation>
    </message>
    <message>
        <source>%1 is kept as it is. Cal.Off until a new calibration is made</source>
        <translation>%1 se conserva tal como está. Cal.No hasta que se haga una nueva calibración</translation>
    </message>
    <message>
        <source>The serial number is not known; the file is kept as it is</source>
        <translation>El número de serie es desconocido; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>A calibration change was cut short</source>
        <translation>Se interrumpió un cambio de calibración</translation>
    </message>
    <message>
        <source>Cal.On, kit %1</source>
        <translation>Cal.Sí, kit %1</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>Cal.No</translation>
    </message>
    <message>
        <source>A folder</source>
        <translation>Una carpeta</translation>
    </message>
    <message>
        <source>A FIFO</source>
        <translation>Un FIFO</translation>
    </message>
    <message>
        <source>A link</source>
        <translation>Un enlace</translation>
    </message>
    <message>
        <source>A socket</source>
        <translation>Un socket</translation>
    </message>
    <message>
        <source>A file too large for a record</source>
        <translation>Un archivo demasiado grande para un registro</translation>
    </message>
    <message>
        <source>A device</source>
        <translation>Un dispositivo</translation>
    </message>
    <message>
        <source>%1 stood in its place and was removed</source>
        <translation>%1 ocupaba su lugar y se eliminó</translation>
    </message>
    <message>
        <source>%1 stood in its place and was set aside as %2</source>
        <translation>%1 ocupaba su lugar y se apartó como %2</translation>
    </message>
    <message>
        <source>No record of a calibration change was found</source>
        <translation>No se encontró el registro de un cambio de calibración</translation>
    </message>
    <message>
        <source>%1. No change is undone; the files are kept as they are</source>
        <translation>%1. No se deshace ningún cambio; los archivos se conservan tal como están</translation>
    </message>
    <message>
        <source>A calibration change was ended by a stop</source>
        <translation>Un cambio de calibración terminó con una parada</translation>
    </message>
    <message>
        <source>All its files had been stored: it is kept. %1</source>
        <translation>Todos sus archivos se habían guardado: se conserva. %1</translation>
    </message>
    <message>
        <source>A calibration change was cut short by a stop</source>
        <translation>Una parada interrumpió un cambio de calibración</translation>
    </message>
    <message>
        <source>The files are as they were before it: %1</source>
        <translation>Los archivos están como antes del cambio: %1</translation>
    </message>
    <message>
        <source>Its record could not be read, so its files may be of two changes; they are kept as they are. Cal.Off until a new calibration is made</source>
        <translation>Su registro no se pudo leer, así que sus archivos pueden ser de dos cambios; se conservan tal como están. Cal.No hasta que se haga una nueva calibración</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the cause, then what is kept</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1: the record that undoes it after a stop could not be stored. It goes on, each of its files stored whole; a stop during it is not undone</source>
        <translation>%1: no se pudo guardar el registro que lo deshace tras una parada. Continúa, cada archivo guardado entero; una parada durante él no se deshace</translation>
    </message>
    <message>
        <source>A calibration change runs without its record</source>
        <translation>Un cambio de calibración se hace sin su registro</translation>
    </message>
    <message>
        <source>%1 stands in its place and could not be set aside: every name to set it aside as is taken</source>
        <translation>%1 ocupa su lugar y no se pudo apartar: todos los nombres para apartarlo están ocupados</translation>
    </message>
    <message>
        <source>The record that undoes it after a stop could not be stored. It goes on, each of its files stored whole; a stop during it is not undone</source>
        <translation>No se pudo guardar el registro que lo deshace tras una parada. Continúa, cada archivo guardado entero; una parada durante él no se deshace</translation>
    </message>
    <message>
        <source>Files a stop left are no longer put back</source>
        <translation>Los archivos que dejó una parada ya no se restauran</translation>
    </message>
    <message>
        <source>The record that would put them back could not be rewritten, so it was removed. Kept as they are: %1</source>
        <translation>El registro que los restauraría no se pudo reescribir, así que se eliminó. Se conservan como están: %1</translation>
    </message>
    <message>
        <source>The calibration change is stored, but its record stays</source>
        <translation>El cambio de calibración está guardado, pero su registro permanece</translation>
    </message>
    <message>
        <source>Its record could not be ended: until the disk takes it, a start puts the files back as they were before the change</source>
        <translation>Su registro no se pudo cerrar: hasta que el disco lo admita, un arranque restaura los archivos como estaban antes del cambio</translation>
    </message>
    <message>
        <source>%1 stands in its place and could not be moved</source>
        <translation>%1 ocupa su lugar y no se pudo mover</translation>
    </message>
    <message>
        <source>%1 stands in its place and could not be moved (%2)</source>
        <translation>%1 ocupa su lugar y no se pudo mover (%2)</translation>
    </message>
    <message>
        <source>%1. No change is undone; the files are kept as they are. Until it is moved, each calibration change runs without a record</source>
        <translation>%1. No se deshace ningún cambio; los archivos se conservan como están. Hasta que se mueva, cada cambio de calibración se hace sin registro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>files, then why they were not put back</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cal.Off: free room on the disk, then run the Ecal again; until then each start tries again to put them back</source>
        <translation>Cal.No: libere espacio en el disco y vuelva a ejecutar el Ecal; hasta entonces cada arranque intenta restaurarlos de nuevo</translation>
    </message>
    <message>
        <source>Cal.Off: run the Ecal again; until then each start tries again to put them back</source>
        <translation>Cal.No: vuelva a ejecutar el Ecal; hasta entonces cada arranque intenta restaurarlos de nuevo</translation>
    </message>
    <message>
        <source>Cal.Off: free room on the disk, then calibrate again; until then each start tries again to put them back</source>
        <translation>Cal.No: libere espacio en el disco y vuelva a calibrar; hasta entonces cada arranque intenta restaurarlos de nuevo</translation>
    </message>
    <message>
        <source>Cal.Off: calibrate again; until then each start tries again to put them back</source>
        <translation>Cal.No: vuelva a calibrar; hasta entonces cada arranque intenta restaurarlos de nuevo</translation>
    </message>
    <message>
        <source>Not put back: %1. %2</source>
        <translation>No restaurados: %1. %2</translation>
    </message>
    <message>
        <source>The stored calibration was not loaded</source>
        <translation>La calibración guardada no se cargó</translation>
    </message>
    <message>
        <source>%1: %2. Cal.Off until a new calibration is made; the file is kept as it is</source>
        <translation>%1: %2. Cal.No hasta que se haga una nueva calibración; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>The power meter's default port is used; the file is kept as it is</source>
        <translation>Se usa el puerto predeterminado del medidor de potencia; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>The calibration kit could not be read from %1. Cal.Off until a new calibration is made</source>
        <translation>No se pudo leer el kit de calibración de %1. Cal.No hasta que se haga una nueva calibración</translation>
    </message>
    <message>
        <source>Cal.Off: the stored calibration does not match the defaults in force for %1; its file is kept as it is</source>
        <translation>Cal.No: la calibración guardada no corresponde a los valores predeterminados en uso de %1; su archivo se conserva tal como está</translation>
    </message>
</context>
</TS>
