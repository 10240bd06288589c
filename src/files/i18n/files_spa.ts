<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>There is nothing to save</source>
        <translation>No hay nada que guardar</translation>
    </message>
    <message>
        <source>No reading recorded</source>
        <translation>No se ha registrado ninguna lectura</translation>
    </message>
    <message>
        <source>Try again once Run has recorded a reading</source>
        <translation>Vuelva a intentarlo cuando Iniciar haya registrado una lectura</translation>
    </message>
    <message>
        <source>The file holds no calibration</source>
        <translation>El archivo no contiene ninguna calibración</translation>
    </message>
    <message>
        <source>The file holds no reading</source>
        <translation>El archivo no contiene ninguna lectura</translation>
    </message>
    <message>
        <source>The file holds no trace</source>
        <translation>El archivo no contiene ninguna traza</translation>
    </message>
    <message>
        <source>There is no calibration to save</source>
        <translation>No hay ninguna calibración que guardar</translation>
    </message>
    <message>
        <source>No sweep since the last change</source>
        <translation>Sin barrido desde el último cambio</translation>
    </message>
    <message>
        <source>Try again once a trace is shown</source>
        <translation>Inténtelo de nuevo cuando se vea una traza</translation>
    </message>
    <message>
        <source>Please input the file name</source>
        <translation>Introduzca el nombre del archivo</translation>
    </message>
    <message>
        <source>File already exists,overwrite?</source>
        <translation>El archivo ya existe, ¿sobrescribir?</translation>
    </message>
    <message>
        <source>Import the file in place of the recorded trend?</source>
        <translation>¿Importar el archivo en lugar de la tendencia registrada?</translation>
    </message>
    <message>
        <source>%1 keeps the trend on the screen, where %2 stores it</source>
        <translation>%1 conserva la tendencia en la pantalla, donde %2 la almacena</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>No se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>File Operation Finished</source>
        <translation>Operación de archivo terminada</translation>
    </message>
    <message>
        <source>This document is not a measurement file</source>
        <translation>Este documento no es un archivo de medida</translation>
    </message>
    <message>
        <source>frequency out of range</source>
        <translation>frecuencia fuera de rango</translation>
    </message>
    <message>
        <source>stop distance beyond the reach of the file's sweep</source>
        <translation>distancia final fuera del alcance del barrido del archivo</translation>
    </message>
    <message>
        <source>Line %1: %2 is no number</source>
        <translation>Línea %1: %2 no es un número</translation>
    </message>
    <message>
        <source>Line %1: %2 lies outside %3 to %4</source>
        <translation>Línea %1: %2 está fuera de %3 a %4</translation>
    </message>
    <message>
        <source>Line %1 holds %2 values where %3 belong</source>
        <translation>La línea %1 tiene %2 valores donde corresponden %3</translation>
    </message>
    <message>
        <source>Line %1 does not begin with &quot;%2&quot;</source>
        <translation>La línea %1 no empieza por «%2»</translation>
    </message>
    <message>
        <source>Rows of values from line %1: %2, where the header names %3 points</source>
        <translation>Filas de valores desde la línea %1: %2, donde el encabezado indica %3 puntos</translation>
    </message>
    <message>
        <source>Line %1 has an empty field</source>
        <translation>La línea %1 tiene un campo vacío</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a value this line takes</source>
        <translation>Línea %1: %2 no es un valor que admita esta línea</translation>
    </message>
    <message>
        <source>Lines %1 to %2: the standards' readings give no calibration</source>
        <translation>Líneas %1 a %2: las lecturas de los estándares no dan una calibración</translation>
    </message>
    <message>
        <source>From line %1: the frequencies are not those of a sweep</source>
        <translation>Desde la línea %1: las frecuencias no son las de un barrido</translation>
    </message>
    <message>
        <source>The cable's velocity in force (%1) reaches %2 over the file's sweep</source>
        <translation>La velocidad del cable en uso (%1) alcanza %2 con el barrido del archivo</translation>
    </message>
    <message>
        <source>The file's stop distance is %1: set the velocity it was saved with, then import it again</source>
        <translation>La distancia final del archivo es %1: ajuste la velocidad con la que se guardó e impórtelo de nuevo</translation>
    </message>
    <message>
        <source>The sweep reaches %1, the stop distance is %2</source>
        <translation>El barrido alcanza %1, la distancia final es %2</translation>
    </message>
    <message>
        <source>distance out of range</source>
        <translation>distancia fuera de rango</translation>
    </message>
    <message>
        <source>Confirm Delete ?</source>
        <translation>¿Confirmar borrado?</translation>
    </message>
    <message>
        <source>Save Calibration Plot Image File</source>
        <translation>Guardar imagen de calibración</translation>
    </message>
    <message>
        <source>Save Calibration Data File</source>
        <translation>Guardar datos de calibración</translation>
    </message>
    <message>
        <source>Import Calibration Data File</source>
        <translation>Importar datos de calibración</translation>
    </message>
    <message>
        <source>Delete Calibration Data File</source>
        <translation>Borrar datos de calibración</translation>
    </message>
    <message>
        <source>Save Measure Plot Image File</source>
        <translation>Guardar imagen de medida</translation>
    </message>
    <message>
        <source>Save Measure Data File</source>
        <translation>Guardar datos de medida</translation>
    </message>
    <message>
        <source>Import Measure Data File</source>
        <translation>Importar datos de medida</translation>
    </message>
    <message>
        <source>Delete Measure Data File</source>
        <translation>Borrar datos de medida</translation>
    </message>
    <message>
        <source>Save Power Meter Plot Image File</source>
        <translation>Guardar imagen del medidor de potencia</translation>
    </message>
    <message>
        <source>Save Power Meter Data File</source>
        <translation>Guardar datos del medidor de potencia</translation>
    </message>
    <message>
        <source>Import Power Meter Data File</source>
        <translation>Importar datos del medidor de potencia</translation>
    </message>
    <message>
        <source>Delete Power Meter Data File</source>
        <translation>Borrar datos del medidor de potencia</translation>
    </message>
    <message>
        <source>Save Spectrum Plot Image File</source>
        <translation>Guardar imagen del espectro</translation>
    </message>
    <message>
        <source>Save Spectrum Data File</source>
        <translation>Guardar datos del espectro</translation>
    </message>
    <message>
        <source>Import Spectrum Data File</source>
        <translation>Importar datos del espectro</translation>
    </message>
    <message>
        <source>Delete Spectrum Data File</source>
        <translation>Borrar datos del espectro</translation>
    </message>
    <message>
        <source>This file isn't a DTF data file</source>
        <translation>Este archivo no es de datos DTF</translation>
    </message>
    <message>
        <source>This file isn't a VSWR data file</source>
        <translation>Este archivo no es de datos VSWR</translation>
    </message>
    <message>
        <source>This file isn't a FreqRL data file</source>
        <translation>Este archivo no es de datos FreqRL</translation>
    </message>
    <message>
        <source>This file isn't a FreqVSWR data file</source>
        <translation>Este archivo no es de datos FreqVSWR</translation>
    </message>
    <message>
        <source>This file isn't a CableRL data file</source>
        <translation>Este archivo no es de datos CableRL</translation>
    </message>
    <message>
        <source>The file could not be deleted</source>
        <translation>No se pudo borrar el archivo</translation>
    </message>
    <message>
        <source>MMddyyyyhhmmss</source>
        <translation>MMddyyyyhhmmss</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Image Files (*.jpg)</source>
        <translation>Imágenes (*.jpg)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Csv Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Almacenamiento local</translation>
    </message>
    <message>
        <source>External Storage</source>
        <translation>Almacenamiento externo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>This document is not a calibration file</source>
        <translation>Este documento no es un archivo de calibración</translation>
    </message>
    <message>
        <source>This document is not a TPM data file</source>
        <translation>Este documento no es un archivo de datos TPM</translation>
    </message>
    <message>
        <source>This document is not a DPM data file</source>
        <translation>Este documento no es un archivo de datos DPM</translation>
    </message>
    <message>
        <source>This document is not a SPM data file</source>
        <translation>Este documento no es un archivo de datos SPM</translation>
    </message>
    <message>
        <source>This document is not a spectrum file</source>
        <translation>Este documento no es un archivo de espectro</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete</source>
        <translation>El archivo está dañado o incompleto</translation>
    </message>
    <message>
        <source>The point count is not available on this instrument</source>
        <translation>El número de puntos no está disponible en este instrumento</translation>
    </message>
    <message>
        <source>The file is too long: more than %1 lines</source>
        <translation>El archivo es demasiado largo: más de %1 líneas</translation>
    </message>
    <message>
        <source>The file is too large: %1</source>
        <translation>El archivo es demasiado grande: %1</translation>
    </message>
    <message>
        <source>A file of this kind holds at most %1</source>
        <translation>Un archivo de este tipo ocupa como máximo %1</translation>
    </message>
    <message>
        <source>A file name cannot hold any of \ / : * ? " &lt; &gt; |</source>
        <translation>Un nombre de archivo no puede contener \ / : * ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>A file name cannot begin or end with a dot or a blank, nor hold ".."</source>
        <translation>Un nombre de archivo no puede empezar ni terminar con punto o espacio, ni contener ".."</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>No se ha seleccionado ningún archivo</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>La lista está vacía</translation>
    </message>
    <message>
        <source>Replace the calibration in force?</source>
        <translation>¿Reemplazar la calibración en uso?</translation>
    </message>
    <message>
        <source>The file&apos;s calibration: %1</source>
        <translation>Calibración del archivo: %1</translation>
    </message>
    <message>
        <source>Import the file&apos;s sweep %1?</source>
        <translation>¿Importar el barrido del archivo, %1?</translation>
    </message>
    <message>
        <source>The calibration in force goes off</source>
        <translation>La calibración en uso se desactiva</translation>
    </message>
    <message>
        <source>The file was not imported</source>
        <translation>El archivo no se importó</translation>
    </message>
    <message>
        <source>The file's sweep %1 ... %2 MHz lies beyond the RaroDur kit's reach, %3 ... %4 MHz</source>
        <translation>El barrido del archivo, %1 ... %2 MHz, queda fuera del alcance del kit RaroDur, %3 ... %4 MHz</translation>
    </message>
    <message>
        <source>Nothing was imported. To import it, choose another kit in Calibration Parameter</source>
        <translation>No se importó nada. Para importarlo, elija otro kit en Parámetros de Calibración</translation>
    </message>
    <message>
        <source>The calibration kit is now %1, in place of %2</source>
        <translation>El kit de calibración es ahora %1, en lugar de %2</translation>
    </message>
    <message>
        <source>Replace the calibration in force and the kit?</source>
        <translation>¿Reemplazar la calibración en uso y el kit?</translation>
    </message>
    <message>
        <source>%1, with the %2 kit in place of %3</source>
        <translation>%1, con el kit %2 en lugar de %3</translation>
    </message>
    <message>
        <source>No calibration in force</source>
        <translation>No hay ninguna calibración en vigor</translation>
    </message>
    <message>
        <source>No trace is measured without one; what is stored is as it was. Calibrate first</source>
        <translation>Sin ella no se mide ninguna traza; lo guardado sigue como estaba. Calibre primero</translation>
    </message>
    <message>
        <source>The file name is too long: at most %1 bytes, a letter beyond A-Z counting two or three</source>
        <translation>El nombre del archivo es demasiado largo: como máximo %1 bytes, y una letra fuera de A-Z cuenta dos o tres</translation>
    </message>
    <message>
        <source>Saved as %1 (%2)</source>
        <translation>Guardado como %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the calibration in force and its sweep</source>
        <translation>Se importó %1: sustituyó la calibración vigente y su barrido</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the sweep, the distances and the trace in force</source>
        <translation>Se importó %1: sustituyó el barrido, las distancias y la traza vigentes</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the recorded trend and the meter&apos;s settings</source>
        <translation>Se importó %1: sustituyó la tendencia registrada y los ajustes del medidor</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the spectrum settings and trace</source>
        <translation>Se importó %1: sustituyó los ajustes y la traza del espectro</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what an import replaced, then the kit</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No kit here reproduces its terms, so no standard can be measured alone over it: measure all three standards</source>
        <translation>Ningún kit de aquí reproduce sus términos, así que no se puede medir un estándar solo sobre ella: mida los tres estándares</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the file's calibration, then what its kit not found means</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the kit now, then what its kit not found means</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The trend is stored in %1; %2 keeps it on the screen</source>
        <translation>La tendencia está almacenada en %1; %2 la conserva en la pantalla</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file, then its storage</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The file holds the memory trace shown</source>
        <translation>El archivo contiene la traza de memoria mostrada</translation>
    </message>
    <message>
        <source>The file holds the measured trace, not the memory trace shown with it</source>
        <translation>El archivo contiene la traza medida, no la traza de memoria mostrada con ella</translation>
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
        <source>The file holds the %1 trace shown, not the measured trace</source>
        <translation>El archivo contiene la traza %1 mostrada, no la traza medida</translation>
    </message>
    <message>
        <source>The file holds the measured trace, not the %1 trace shown</source>
        <translation>El archivo contiene la traza medida, no la traza %1 mostrada</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the file saved, then the trace it holds</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the file's calibration, then what it replaces</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the calibration in force</source>
        <translation>Se importó %1: sustituyó la calibración vigente</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the stored calibration, and its sweep is in force</source>
        <translation>Se importó %1: sustituyó la calibración guardada, y su barrido está vigente</translation>
    </message>
    <message>
        <source>%1 was imported: it replaced the stored calibration, and is in force</source>
        <translation>Se importó %1: sustituyó la calibración guardada, y está vigente</translation>
    </message>
    <message>
        <source>%1 was imported: it is the calibration in force, and its sweep</source>
        <translation>Se importó %1: es la calibración vigente, con su barrido</translation>
    </message>
    <message>
        <source>%1 was imported: it is the calibration in force</source>
        <translation>Se importó %1: es la calibración vigente</translation>
    </message>
    <message>
        <source>Nothing was imported: the program holds every calibration to 6 digits, and a start would refuse this one stored. Its raw sweeps alone (the first 9 values of each row) import, solved with the Default kit</source>
        <translation>No se importó nada: el programa guarda cada calibración con 6 cifras, y un arranque rechazaría esta guardada. Sus barridos en bruto solos (los 9 primeros valores de cada fila) se importan, resueltos con el kit Default</translation>
    </message>
    <message>
        <source>The file's calibration is written to %1 significant digits, where a calibration file holds %2</source>
        <translation>La calibración del archivo está escrita con %1 cifras significativas, donde un archivo de calibración tiene %2</translation>
    </message>
</context>
<context>
    <name>rvx_preview_screen</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa de imagen</translation>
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
<context>
    <name>rvx_save_import</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Administrador de archivos</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>Sort By Time</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
