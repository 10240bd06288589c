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
    <message>
        <source>%1 next row, %2 row before</source>
        <translation>%1 fila siguiente, %2 anterior</translation>
    </message>
    <message>
        <source>%1 scrolls down, %2 up</source>
        <translation>%1 desplaza hacia abajo, %2 hacia arriba</translation>
    </message>
    <message>
        <source>%1 scrolls left, %2 right</source>
        <translation>%1 a la izquierda, %2 a la derecha</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two hints</comment>
        <translation>; </translation>
    </message>
</context>
</TS>
