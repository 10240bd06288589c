<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_factorymode</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>Modo de fábrica</translation>
    </message>
    <message>
        <source>Lcd Test</source>
        <translation>Prueba LCD</translation>
    </message>
    <message>
        <source>Fan Test</source>
        <translation>Prueba ventil.</translation>
    </message>
    <message>
        <source>KeyPad Test</source>
        <translation>Prueba teclado</translation>
    </message>
    <message>
        <source>IO Test</source>
        <translation>Prueba E/S</translation>
    </message>
    <message>
        <source>Led Test</source>
        <translation>Prueba LED</translation>
    </message>
    <message>
        <source>Touch Cal</source>
        <translation>Cal. táctil</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Act. firmware</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Información de versión</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Información de batería</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Información de disco</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>Linux Kernel Version:</source>
        <translation>Núcleo Linux:</translation>
    </message>
    <message>
        <source>Linux File System Version:</source>
        <translation>Sist. archivos:</translation>
    </message>
    <message>
        <source>Qt Version:</source>
        <translation>Qt:</translation>
    </message>
    <message>
        <source>EC Firmware Version:</source>
        <translation>Firmware EC:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Battery Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>Tensión:</translation>
    </message>
    <message>
        <source>Full Charge Capacity:</source>
        <translation>Capacidad total:</translation>
    </message>
    <message>
        <source>Remaining Percentage:</source>
        <translation>Porcentaje:</translation>
    </message>
    <message>
        <source>Remaining Time:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Remaining Capacity:</source>
        <translation>Capacidad restante:</translation>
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
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Used(%)</source>
        <translation>Usado(%)</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Disco local:</translation>
    </message>
    <message>
        <source>SD Card:</source>
        <translation>Tarjeta SD:</translation>
    </message>
</context>
<context>
    <name>rvx_set_sn</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Set SN</source>
        <translation>Fijar N.º de serie</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>rvx_keypad_test</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>KeyPad Test</source>
        <translation>Prueba de teclado</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Sanp</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rvx_fan_test</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Fan Test</source>
        <translation>Prueba de ventiladores</translation>
    </message>
    <message>
        <source>Left Fan</source>
        <translation>Ventilador izq.</translation>
    </message>
    <message>
        <source>Right Fan</source>
        <translation>Ventilador der.</translation>
    </message>
    <message>
        <source>Left and Right Fan</source>
        <translation>Ambos ventiladores</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>Todos enc.</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Todos apag.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rvx_external_io_test</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>External IO Test</source>
        <translation>Prueba de E/S externa</translation>
    </message>
    <message>
        <source>Set to ON</source>
        <translation>Poner en ON</translation>
    </message>
    <message>
        <source>Set to OFF</source>
        <translation>Poner en OFF</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rvx_lcd_test</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Lcd Test</source>
        <translation>Prueba LCD</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Factory Mode</source>
        <translation>Modo de fábrica</translation>
    </message>
    <message>
        <source>Green Led On</source>
        <translation>LED en verde</translation>
    </message>
    <message>
        <source>Red Led On</source>
        <translation>LED en rojo</translation>
    </message>
    <message>
        <source>Lcd Test</source>
        <translation>Prueba LCD</translation>
    </message>
    <message>
        <source>save version snapshot finished.</source>
        <translation>captura de versión guardada.</translation>
    </message>
    <message>
        <source>save version snapshot failed.</source>
        <translation>no se pudo guardar la captura de versión.</translation>
    </message>
    <message>
        <source>The serial number must have nine digits.</source>
        <translation>El número de serie debe tener nueve dígitos.</translation>
    </message>
    <message>
        <source>The serial number could not be saved.</source>
        <translation>No se pudo guardar el número de serie.</translation>
    </message>
    <message>
        <source>The title shows none of its text; the file is kept as it is</source>
        <translation>El título no muestra nada de su texto; el archivo se conserva tal como está</translation>
    </message>
</context>
</TS>
