<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>rvx_measure_signal_style</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Signal List</source>
        <translation>Lista de señales</translation>
    </message>
    <message>
        <source>Signal Standard</source>
        <translation>Estándar de señal</translation>
    </message>
    <message>
        <source>Start Frequency[MHz]</source>
        <translation>Frec. inicial[MHz]</translation>
    </message>
    <message>
        <source>Stop Frequency[MHz]</source>
        <translation>Frec. final[MHz]</translation>
    </message>
    <message>
        <source>Signal standard %1 cannot be used</source>
        <translation>El estándar de señal %1 no se puede usar</translation>
    </message>
</context>
<context>
    <name>rvx_measure_cable_style</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cable List</source>
        <translation>Lista de cables</translation>
    </message>
    <message>
        <source>Cable Name</source>
        <translation>Nombre del cable</translation>
    </message>
    <message>
        <source>Prop Vel</source>
        <translation>Vel. prop.</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Frecuencia 1</translation>
    </message>
    <message>
        <source>CL 1</source>
        <translation>PC 1</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Frecuencia 2</translation>
    </message>
    <message>
        <source>CL 2</source>
        <translation>PC 2</translation>
    </message>
    <message>
        <source>Cable %1 cannot be used</source>
        <translation>El cable %1 no se puede usar</translation>
    </message>
</context>
<context>
    <name>rvx_measure_frequency_set</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Freq Parameter</source>
        <translation>Parámetros de frecuencia</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>Frec. inicial:</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>Frec. final:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Signal Standard:</source>
        <translation>Estándar:</translation>
    </message>
</context>
<context>
    <name>rvx_measure_distance_set</name>
    <message>
        <source>dB/m</source>
        <translation>dB/m</translation>
    </message>
    <message>
        <source>dB/ft</source>
        <translation>dB/pie</translation>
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
        <source>DTF Parameter</source>
        <translation>Parámetros DTF</translation>
    </message>
    <message>
        <source>Start Dist:</source>
        <translation>Dist. inicial:</translation>
    </message>
    <message>
        <source>Stop Dist:</source>
        <translation>Dist. final:</translation>
    </message>
    <message>
        <source>Dmax:</source>
        <translation>Dmáx:</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>Frec. inicial:</translation>
    </message>
    <message>
        <source>MinΔF:</source>
        <translation>ΔF mín:</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>Frec. final:</translation>
    </message>
    <message>
        <source>ΔD:</source>
        <translation>ΔD:</translation>
    </message>
    <message>
        <source>Cable Type:</source>
        <translation>Tipo de cable:</translation>
    </message>
    <message>
        <source>Prop Vel:</source>
        <translation>Vel. de prop.:</translation>
    </message>
    <message>
        <source>Cable Loss:</source>
        <translation>Pérdida cable:</translation>
    </message>
    <message>
        <source>Cable Cal</source>
        <translation>Cal. cable</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Window Function</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Kaiser</source>
        <translation>Kaiser</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Maximum distance below 1: narrow the frequency span or raise the velocity.</source>
        <translation>Distancia máxima menor que 1: reduzca el intervalo de frecuencia o aumente la velocidad.</translation>
    </message>
</context>
<context>
    <name>rvx_measure_cable_cal</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cable Calibration</source>
        <translation>Calibración de cable</translation>
    </message>
    <message>
        <source>Cable Length:</source>
        <translation>Longitud del cable:</translation>
    </message>
    <message>
        <source>please connect OPEN load to calibrate</source>
        <translation>conecte la carga ABIERTA para calibrar</translation>
    </message>
    <message>
        <source>Under Cable Calibration...</source>
        <translation>Calibrando el cable...</translation>
    </message>
    <message>
        <source>Cable calibration failed</source>
        <translation>Falló la calibración del cable</translation>
    </message>
    <message>
        <source>The velocity and loss in force are kept.</source>
        <translation>Se conservan la velocidad y la pérdida vigentes.</translation>
    </message>
    <message>
        <source>The open end of a %1 cable may lie up to %2 away; the sweep in force, %3 ... %4 MHz with %5 points, reaches %6.</source>
        <translation>El extremo abierto de un cable de %1 puede estar hasta a %2; el barrido vigente, %3 ... %4 MHz con %5 puntos, alcanza %6.</translation>
    </message>
    <message>
        <source>Narrow the span to %1 MHz or less.</source>
        <translation>Reduzca el intervalo a %1 MHz o menos.</translation>
    </message>
    <message>
        <source>Narrow the span to %1 MHz or less, or take %2 points.</source>
        <translation>Reduzca el intervalo a %1 MHz o menos, o use %2 puntos.</translation>
    </message>
    <message>
        <source>The sweep in force, %1 ... %2 MHz, is too narrow to tell the open end of a %3 cable from its near end: widen the span to %4 MHz or more.</source>
        <translation>El barrido vigente, %1 ... %2 MHz, es demasiado estrecho para distinguir el extremo abierto de un cable de %3 de su extremo cercano: amplíe el intervalo a %4 MHz o más.</translation>
    </message>
    <message>
        <source>The sweep is not calibrated: calibrate first.</source>
        <translation>El barrido no está calibrado: calibre primero.</translation>
    </message>
    <message>
        <source>No open end between %1 and %2, where a %3 cable shows it (velocity 1 to 0.5): check that its far end is open and its length.</source>
        <translation>No hay extremo abierto entre %1 y %2, donde lo muestra un cable de %3 (velocidad 1 a 0,5): compruebe que su extremo lejano está abierto y su longitud.</translation>
    </message>
    <message>
        <source>The sweep did not come back.</source>
        <translation>El barrido no terminó.</translation>
    </message>
    <message>
        <source>Measured loss %1 dB/m is outside 0 to %2 dB/m, the range of a coaxial cable up to %3 MHz. The velocity and loss in force are kept.</source>
        <translation>La pérdida medida %1 dB/m está fuera de 0 a %2 dB/m, el rango de un cable coaxial hasta %3 MHz. Se conservan la velocidad y la pérdida vigentes.</translation>
    </message>
</context>
<context>
    <name>rvx_param_list_dialog</name>
    <message>
        <source>The list is empty</source>
        <translation>La lista está vacía</translation>
    </message>
    <message>
        <source>The list file holds no row that can be read.</source>
        <translation>El archivo de la lista no contiene ninguna fila legible.</translation>
    </message>
    <message>
        <source>Use the built-in list?</source>
        <translation>¿Usar la lista incorporada?</translation>
    </message>
    <message>
        <source>The built-in list is stored in the list file&apos;s place.</source>
        <translation>La lista incorporada se ha guardado en lugar del archivo de la lista.</translation>
    </message>
    <message>
        <source>The file&apos;s own lines are kept after it.</source>
        <translation>Las líneas propias del archivo se conservan después de ella.</translation>
    </message>
    <message>
        <source>The built-in list is shown, but could not be stored in the file&apos;s place.</source>
        <translation>Se muestra la lista incorporada, pero no se pudo guardar en lugar del archivo.</translation>
    </message>
    <message>
        <source>%1 %2 out of range %3..%4</source>
        <translation>%1 %2 fuera del rango %3..%4</translation>
    </message>
    <message>
        <source>No row is chosen</source>
        <translation>Ninguna fila elegida</translation>
    </message>
    <message>
        <source>Touch a row to choose it; %1 keeps what is in force.</source>
        <translation>Toque una fila para elegirla; %1 conserva lo vigente.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Change the sweep to %1?</source>
        <translation>¿Cambiar el barrido a %1?</translation>
    </message>
    <message>
        <source>%1 - %2 MHz, %3 points</source>
        <translation>%1 - %2 MHz, %3 puntos</translation>
    </message>
    <message>
        <source>The calibration in force goes off</source>
        <translation>La calibración en uso se desactiva</translation>
    </message>
    <message>
        <source>Change the kit to %1?</source>
        <translation>¿Cambiar el kit a %1?</translation>
    </message>
    <message>
        <source>Change the sweep to %1 and the kit to %2?</source>
        <translation>¿Cambiar el barrido a %1 y el kit a %2?</translation>
    </message>
    <message>
        <source>The RaroDur kit files were not written together</source>
        <translation>Los archivos del kit RaroDur no se escribieron juntos</translation>
    </message>
    <message>
        <source>Its calibration cannot be had from them. %1; run the Ecal again</source>
        <translation>Su calibración no se puede obtener de ellos. %1; vuelva a ejecutar el Ecal</translation>
    </message>
    <message>
        <source>The calibration in force is kept for its sweep alone</source>
        <translation>La calibración en uso se conserva solo para su barrido</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>Cal.Off</translation>
    </message>
    <message>
        <source>The sweep in force is kept</source>
        <translation>Se conserva el barrido en uso</translation>
    </message>
    <message>
        <source>RaroDur calibration failed</source>
        <translation>Falló la calibración RaroDur</translation>
    </message>
    <message>
        <source>%1. The sweep in force is kept; choose another kit in Calibration Parameter</source>
        <translation>%1. Se conserva el barrido en uso; elija otro kit en Parámetros de Calibración</translation>
    </message>
    <message>
        <source>The RaroDur kit reaches %1 ... %2 MHz</source>
        <translation>El kit RaroDur abarca %1 ... %2 MHz</translation>
    </message>
    <message>
        <source>The sweep %1 ... %2 MHz is narrowed to %3 ... %4 MHz</source>
        <translation>El barrido %1 ... %2 MHz se reduce a %3 ... %4 MHz</translation>
    </message>
    <message>
        <source>The RaroDur kit reaches %1 ... %2 MHz only</source>
        <translation>El kit RaroDur solo abarca %1 ... %2 MHz</translation>
    </message>
    <message>
        <source>The sweep in force is kept. Choose a sweep within that range, or another kit in Calibration Parameter</source>
        <translation>Se conserva el barrido en uso. Elija un barrido dentro de ese rango, u otro kit en Parámetros de Calibración</translation>
    </message>
    <message>
        <source>The sweep, the kit and the calibration in force are kept</source>
        <translation>Se conservan el barrido, el kit y la calibración en uso</translation>
    </message>
    <message>
        <source>The sweep and the kit in force are kept</source>
        <translation>Se conservan el barrido y el kit en uso</translation>
    </message>
    <message>
        <source>The sweep, the kit and the calibration in force are kept until the program ends</source>
        <translation>Se conservan el barrido, el kit y la calibración en uso hasta que se cierre el programa</translation>
    </message>
    <message>
        <source>The sweep and the kit in force are kept until the program ends</source>
        <translation>Se conservan el barrido y el kit en uso hasta que se cierre el programa</translation>
    </message>
    <message>
        <source>The built-in list is shown; the file is kept as it is</source>
        <translation>Se muestra la lista incorporada; el archivo se conserva tal como está</translation>
    </message>
    <message>
        <source>The built-in list is shown and stored in its place</source>
        <translation>Se muestra la lista incorporada y se guarda en su lugar</translation>
    </message>
    <message>
        <source>The built-in list is shown, but could not be stored in its place</source>
        <translation>Se muestra la lista incorporada, pero no se pudo guardar en su lugar</translation>
    </message>
    <message>
        <source>The RaroDur calibration of the new sweep could not be saved</source>
        <translation>No se pudo guardar la calibración RaroDur del nuevo barrido</translation>
    </message>
    <message>
        <source>RaroDur</source>
        <comment>calibration kit</comment>
        <translation>RaroDur</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>calibration kit</comment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>User Define (%1 / %2)</source>
        <comment>calibration kit, open and short phase</comment>
        <translation>Definido (%1 / %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a calibration's sweep, then its kit</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Replace the calibration in force and the kit?</source>
        <translation>¿Reemplazar la calibración en uso y el kit?</translation>
    </message>
    <message>
        <source>Replace the calibration in force?</source>
        <translation>¿Reemplazar la calibración en uso?</translation>
    </message>
    <message>
        <source>Replace the stored calibration and the kit?</source>
        <translation>¿Reemplazar la calibración guardada y el kit?</translation>
    </message>
    <message>
        <source>Replace the stored calibration?</source>
        <translation>¿Reemplazar la calibración guardada?</translation>
    </message>
    <message>
        <source>The stored calibration is replaced too</source>
        <translation>También se reemplaza la calibración guardada</translation>
    </message>
    <message>
        <source>The stored calibration is replaced: it does not come back</source>
        <translation>Se reemplaza la calibración guardada: no vuelve</translation>
    </message>
    <message>
        <source>The calibration stored for %1 is replaced: it does not come back</source>
        <translation>Se reemplaza la calibración guardada para %1: no vuelve</translation>
    </message>
</context>
</TS>
