<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_dlg_file_filter</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>File Filter</source>
        <translation>Filtro de Archivos</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de Archivo</translation>
    </message>
    <message>
        <source>DTF-Return Loss Files</source>
        <translation>Archivos de DTF-Perdidas retorno</translation>
    </message>
    <message>
        <source>Calibration Files</source>
        <translation>Archivos de Calibracion</translation>
    </message>
    <message>
        <source>DTF-VSWR Files</source>
        <translation>Archivos DTF-VSWR</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de Imagen</translation>
    </message>
    <message>
        <source>FRQ-Return Loss Files</source>
        <translation>Archivos Frec-Return Loss</translation>
    </message>
    <message>
        <source>Power Meter Files</source>
        <translation>Archivos PM</translation>
    </message>
    <message>
        <source>FRQ-VSWR Files</source>
        <translation>Archivos Frec-VSWR</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Cable Loss Files</source>
        <translation>Archivos Perdidas cable</translation>
    </message>
    <message>
        <source>DOC Files</source>
        <translation>Archivos DOC</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Custom Filter</source>
        <translation>Filtro personalizado</translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Regresar</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_file_manager</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Administrador de Archivos</translation>
    </message>
    <message>
        <source>Current Filter:All</source>
        <translation>Filtro Actual: Todo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>ExternalDisk</source>
        <translation>Disco Externo</translation>
    </message>
    <message>
        <source>InternalDisk</source>
        <translation>Disco Interno</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar Todo</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Funcion Eliminar seleccionado</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copiar a</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Regresar</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar Todo</translation>
    </message>
    <message>
        <source>Copy to internal disk</source>
        <translation>Copiar al disco interno</translation>
    </message>
    <message>
        <source>Copy to external disk</source>
        <translation>Copiar al disco externo</translation>
    </message>
    <message>
        <source>Filter:All</source>
        <translation>Filtro: Todo</translation>
    </message>
    <message>
        <source>Filter:Calibration</source>
        <translation>Filtro: Calibracion</translation>
    </message>
    <message>
        <source>Filter:Image Files</source>
        <translation>Filtro: Archivos de Imagen</translation>
    </message>
    <message>
        <source>Filter:Power Meter Files</source>
        <translation>Filtro: Archivos PM</translation>
    </message>
    <message>
        <source>Filter:DTF-Return Loss</source>
        <translation>Filtro: DTF-Perdidas retorno</translation>
    </message>
    <message>
        <source>Filter:DTF-VSWR</source>
        <translation>Filtro: DTF-VSWR</translation>
    </message>
    <message>
        <source>Filter:FRQ-Return Loss</source>
        <translation>Filtro: Frec-Return Loss</translation>
    </message>
    <message>
        <source>Filter:FRQ-VSWR</source>
        <translation>Filtro: Frec-VSWR</translation>
    </message>
    <message>
        <source>Filter:Cable Loss</source>
        <translation>Filtro: Perdidas cable</translation>
    </message>
    <message>
        <source>Filter:PDF Files</source>
        <translation>Filtro: Archivos PDF</translation>
    </message>
    <message>
        <source>Filter:WORD Files</source>
        <translation>Filtro: Archivos WORD</translation>
    </message>
    <message>
        <source>Filter:SpectrumData</source>
        <translation>Filtro: Datos de espectro</translation>
    </message>
    <message>
        <source>Confirm Delete ?</source>
        <translation>¿Confirmar borrado?</translation>
    </message>
    <message>
        <source>File Operation Finished</source>
        <translation>Operación de archivo terminada</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Ningun archivo seleccionado</translation>
    </message>
    <message>
        <source>Files of unknown type were not copied</source>
        <translation>Archivos de tipo desconocido no copiados</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_sysset</name>
    <message>
        <source>File Management</source>
        <translation>Gestion de Archivos</translation>
    </message>
</context>
</TS>
