<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_message_box</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Message Title</source>
        <translation>Título del mensaje</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casilla</translation>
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
<context>
    <name>rvx_num_input</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Input Parameter</source>
        <translation>Introducir parámetro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>rvx_char_input</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>rvx_calibration_process</name>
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
</context>
<context>
    <name>rvx_frmpopup</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings (%1) and the calibration could not be saved</source>
        <translation>No se pudieron guardar los ajustes (%1) ni la calibración</translation>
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
        <source>Esc</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Open calibration...</source>
        <translation>Calibración en abierto...</translation>
    </message>
    <message>
        <source>Short calibration...</source>
        <translation>Calibración en corto...</translation>
    </message>
    <message>
        <source>Load calibration...</source>
        <translation>Calibración con carga...</translation>
    </message>
    <message>
        <source>A stored file was not read</source>
        <translation>Un archivo guardado no se leyó</translation>
    </message>
    <message>
        <source>%1 stored files were not read</source>
        <translation>%1 archivos guardados no se leyeron</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudieron guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>The calibration could not be saved</source>
        <translation>No se pudo guardar la calibración</translation>
    </message>
    <message>
        <source>The calibration in force and the stored one are kept</source>
        <translation>Se conservan la calibración en uso y la guardada</translation>
    </message>
    <message>
        <source>The stored calibration is kept</source>
        <translation>Se conserva la calibración guardada</translation>
    </message>
    <message>
        <source>The calibration in force is kept; none is stored</source>
        <translation>Se conserva la calibración en uso; no hay ninguna guardada</translation>
    </message>
    <message>
        <source>No calibration is in force or stored</source>
        <translation>No hay calibración en uso ni guardada</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the cause, then what is kept</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>At the next start they return to their stored or default values</source>
        <translation>En el próximo arranque vuelven a sus valores guardados o predeterminados</translation>
    </message>
    <message>
        <source>%1 keeps %2 ... %3 MHz, %4 points</source>
        <translation>%1 conserva %2 ... %3 MHz, %4 puntos</translation>
    </message>
    <message>
        <source>%1 keeps the calibration just made, under no kit</source>
        <translation>%1 conserva la calibración recién hecha, sin kit</translation>
    </message>
    <message>
        <source>%1 keeps the standards just measured</source>
        <translation>%1 conserva los estándares recién medidos</translation>
    </message>
    <message>
        <source>%1 keeps its defaults</source>
        <translation>%1 conserva sus valores predeterminados</translation>
    </message>
    <message>
        <source>%1 keeps the values just stored</source>
        <translation>%1 conserva los valores recién guardados</translation>
    </message>
    <message>
        <source>the next start cannot read the sweep it comes up at</source>
        <translation>el próximo arranque no puede leer el barrido con el que arranca</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the stored calibration</source>
        <translation>el próximo arranque usa ese barrido con la calibración guardada</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the calibration off</source>
        <translation>el próximo arranque usa ese barrido con la calibración desactivada</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the stored calibration</source>
        <translation>el próximo arranque usa %1 ... %2 MHz con la calibración guardada</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the calibration off</source>
        <translation>el próximo arranque usa %1 ... %2 MHz con la calibración desactivada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files left changed, then what the next start finds</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The calibration in force is kept until the program ends</source>
        <translation>La calibración en uso se conserva hasta que se cierre el programa</translation>
    </message>
    <message>
        <source>No calibration is in force</source>
        <translation>No hay calibración en uso</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what is kept, then what the next start finds</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the files not read, then a state they lost</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
</context>
</TS>
