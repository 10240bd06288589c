<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_dlg_file_filter</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>File Filter</source>
        <translation>Filtro de archivos</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>DTF-Return Loss Files</source>
        <translation>Archivos DTF-Pérdida de retorno</translation>
    </message>
    <message>
        <source>Calibration Files</source>
        <translation>Archivos de calibración</translation>
    </message>
    <message>
        <source>DTF-VSWR Files</source>
        <translation>Archivos DTF-VSWR</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>FRQ-Return Loss Files</source>
        <translation>Archivos Frec-Pérdida de retorno</translation>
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
        <translation>Archivos Pérdida de cable</translation>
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
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_file_manager</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Administrador de archivos</translation>
    </message>
    <message>
        <source>Current Filter:All</source>
        <translation>Filtro actual: Todo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>ExternalDisk</source>
        <translation>Disco externo</translation>
    </message>
    <message>
        <source>InternalDisk</source>
        <translation>Disco interno</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Borrar selección</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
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
        <source>Shown: external disk</source>
        <translation>Mostrando: disco externo</translation>
    </message>
    <message>
        <source>Shown: internal disk</source>
        <translation>Mostrando: disco interno</translation>
    </message>
    <message>
        <source>Filter:All</source>
        <translation>Filtro: Todo</translation>
    </message>
    <message>
        <source>Filter:Calibration</source>
        <translation>Filtro: Calibración</translation>
    </message>
    <message>
        <source>Filter:Image Files</source>
        <translation>Filtro: Archivos de imagen</translation>
    </message>
    <message>
        <source>Filter:Power Meter Files</source>
        <translation>Filtro: Archivos PM</translation>
    </message>
    <message>
        <source>Filter:DTF-Return Loss</source>
        <translation>Filtro: DTF-Pérdida de retorno</translation>
    </message>
    <message>
        <source>Filter:DTF-VSWR</source>
        <translation>Filtro: DTF-VSWR</translation>
    </message>
    <message>
        <source>Filter:FRQ-Return Loss</source>
        <translation>Filtro: Frec-Pérdida de retorno</translation>
    </message>
    <message>
        <source>Filter:FRQ-VSWR</source>
        <translation>Filtro: Frec-VSWR</translation>
    </message>
    <message>
        <source>Filter:Cable Loss</source>
        <translation>Filtro: Pérdida de cable</translation>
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
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>La lista está vacía</translation>
    </message>
    <message>
        <source>No data folder takes its type</source>
        <translation>Ninguna carpeta de datos admite su tipo</translation>
    </message>
    <message>
        <source>No file was copied</source>
        <translation>No se copió ningún archivo</translation>
    </message>
    <message>
        <source>A file could not be copied</source>
        <translation>No se pudo copiar un archivo</translation>
    </message>
    <message>
        <source>%1 files could not be copied</source>
        <translation>No se pudieron copiar %1 archivos</translation>
    </message>
    <message>
        <source>A file could not be deleted</source>
        <translation>No se pudo borrar un archivo</translation>
    </message>
    <message>
        <source>%1 files could not be deleted</source>
        <translation>No se pudieron borrar %1 archivos</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>The stick was removed</source>
        <translation>Se retiró la memoria USB</translation>
    </message>
    <message>
        <source>The folder is write-protected</source>
        <translation>La carpeta está protegida contra escritura</translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>El archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>Not copied: %1</source>
        <translation>No copiado: %1</translation>
    </message>
    <message>
        <source>Not copied: %1 (%2)</source>
        <translation>No copiado: %1 (%2)</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>Conservado: %1</translation>
    </message>
    <message>
        <source>Kept: %1 (%2)</source>
        <translation>Conservado: %1 (%2)</translation>
    </message>
    <message>
        <source>No file was deleted</source>
        <translation>No se borró ningún archivo</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Borrado: %1</translation>
    </message>
    <message>
        <source>It is no longer there</source>
        <translation>Ya no está</translation>
    </message>
    <message>
        <source>It is a link, not a file</source>
        <translation>Es un enlace, no un archivo</translation>
    </message>
    <message>
        <source>%1 of %2 files were copied</source>
        <translation>Se copiaron %1 de %2 archivos</translation>
    </message>
    <message>
        <source>A link of that name is on the disk</source>
        <translation>Hay un enlace con ese nombre en el disco</translation>
    </message>
    <message>
        <source>A folder of that name is on the disk</source>
        <translation>Hay una carpeta con ese nombre en el disco</translation>
    </message>
    <message>
        <source>A file of that name is already on the disk</source>
        <translation>Ya hay un archivo con ese nombre en el disco</translation>
    </message>
    <message>
        <source>Nothing copied</source>
        <translation>Nada copiado</translation>
    </message>
    <message>
        <source>Partly copied</source>
        <translation>Copiado en parte</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_sysset</name>
    <message>
        <source>File Management</source>
        <translation>Gestión de archivos</translation>
    </message>
</context>
</TS>
