<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_dlg_sysset</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Retroilum.</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo Pantalla</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Info. Usuario</translation>
    </message>
    <message>
        <source>Fan Mode</source>
        <translation>Modo Ventil.</translation>
    </message>
    <message>
        <source>Power Mode</source>
        <translation>Modo Energía</translation>
    </message>
    <message>
        <source>Eth Setting</source>
        <translation>Red Ethernet</translation>
    </message>
    <message>
        <source>Touch Screen Cal</source>
        <translation>Cal. Táctil</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterm.</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Fecha y Hora</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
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
        <source>Default Colors</source>
        <translation>Colores Predet.</translation>
    </message>
    <message>
        <source>Black-White</source>
        <translation>Blanco y Negro</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto Contraste</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>Visión Nocturna</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Cable Type</source>
        <translation>Tipo de Cable</translation>
    </message>
    <message>
        <source>Cable S/N</source>
        <translation>N/S de Cable</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Siempre Encendido</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Siempre Apagado</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Ahorro de Energía</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Máscara:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_about</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Disk Info</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>Modo Fábrica</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Act. Firmware</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Información de Versión</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Información del Dispositivo</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Información de Discos</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Información de Batería</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versión Hardware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión Software:</translation>
    </message>
    <message>
        <source>Linux Kernel Version:</source>
        <translation>Versión Núcleo Linux:</translation>
    </message>
    <message>
        <source>Qt Version:</source>
        <translation>Versión Qt:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de Serie:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>Tensión Batería:</translation>
    </message>
    <message>
        <source>RF Subsystem Status:</source>
        <translation>Estado RF:</translation>
    </message>
    <message>
        <source>DSP Subsystem Status:</source>
        <translation>Estado DSP:</translation>
    </message>
    <message>
        <source>Main Control Unit Status:</source>
        <translation>Estado Unidad Central:</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Disco Local:</translation>
    </message>
    <message>
        <source>SD Card:</source>
        <translation>Tarjeta SD:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Used(%)</source>
        <translation>Usado(%)</translation>
    </message>
    <message>
        <source>Battery Status:</source>
        <translation>Estado Batería:</translation>
    </message>
    <message>
        <source>Full Charge Capacity:</source>
        <translation>Capacidad Completa:</translation>
    </message>
    <message>
        <source>Remaining Percentage:</source>
        <translation>Porcentaje Restante:</translation>
    </message>
    <message>
        <source>Remaining Time:</source>
        <translation>Tiempo Restante:</translation>
    </message>
    <message>
        <source>Remaining Capacity:</source>
        <translation>Capacidad Restante:</translation>
    </message>
    <message>
        <source>Discharging...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>rvx_help_update</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualizar Firmware</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Por Nombre</translation>
    </message>
    <message>
        <source>Sort By Time</source>
        <translation>Por Fecha</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de Archivo</translation>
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
    <name>QObject</name>
    <message>
        <source> with Power Meter plugin</source>
        <translation> con módulo medidor de potencia</translation>
    </message>
    <message>
        <source>[Factory Mode]</source>
        <translation>[Modo Fábrica]</translation>
    </message>
    <message>
        <source>Temperature too high !</source>
        <translation>¡Temperatura demasiado alta!</translation>
    </message>
    <message>
        <source>Switch to auto mode</source>
        <translation>Se cambia a modo automático</translation>
    </message>
    <message>
        <source>Load Default Parameters?</source>
        <translation>¿Cargar parámetros predeterminados?</translation>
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
        <source>Net Storage</source>
        <translation>Almacenamiento en Red</translation>
    </message>
    <message>
        <source>Please Enter File Name</source>
        <translation>Introduzca el nombre del archivo</translation>
    </message>
    <message>
        <source>No firmware was updated.</source>
        <translation>No se actualizó ningún firmware.</translation>
    </message>
    <message>
        <source>Every line of the user information goes back to its default</source>
        <translation>Cada línea de la información de usuario vuelve a su valor predeterminado</translation>
    </message>
    <message>
        <source>The language, the display mode and every setting go back to their defaults</source>
        <translation>El idioma, el modo de pantalla y todos los ajustes vuelven a sus valores predeterminados</translation>
    </message>
    <message>
        <source>The language, the display mode and every setting go back to their defaults, and the calibration in force goes off</source>
        <translation>El idioma, el modo de pantalla y todos los ajustes vuelven a sus valores predeterminados, y la calibración en uso se desactiva</translation>
    </message>
    <message>
        <source>The stick holds no firmware file</source>
        <translation>La memoria USB no contiene ningún archivo de firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.bin) are listed from the stick&apos;s top folder</source>
        <translation>Se listan los archivos de firmware (*.bin) de la carpeta principal de la memoria USB</translation>
    </message>
    <message>
        <source>Nothing was reset: every setting in force is kept</source>
        <translation>No se restableció nada: se conservan todos los ajustes en uso</translation>
    </message>
    <message>
        <source>Every setting in force is kept until the program ends</source>
        <translation>Se conservan todos los ajustes en uso hasta que se cierre el programa</translation>
    </message>
</context>
</TS>
