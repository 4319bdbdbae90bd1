<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Register %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Program listing</source>
        <translation>Listado del programa</translation>
    </message>
    <message>
        <source>executing</source>
        <translation>en ejecución</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Scroll listing up</source>
        <translation>Desplazar el listado hacia arriba</translation>
    </message>
    <message>
        <source>Scroll listing down</source>
        <translation>Desplazar el listado hacia abajo</translation>
    </message>
    <message>
        <source>Increase register %1</source>
        <translation>Aumentar el registro %1</translation>
    </message>
    <message>
        <source>Decrease register %1</source>
        <translation>Disminuir el registro %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Help is not yet available. We apologize for the inconvenience</source>
        <translation>La ayuda aún no está disponible. Disculpe las molestias</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Untitled</source>
        <comment>the name of a document never saved</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>No se pudo abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>No se pudo leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB, too large for a program</source>
        <translation>
            <numerusform>más de %n MB, demasiado grande para un programa</numerusform>
            <numerusform>más de %n MB, demasiado grande para un programa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a line of more than %n characters, too long for a program</source>
        <translation>
            <numerusform>una línea de más de %n carácter, demasiado larga para un programa</numerusform>
            <numerusform>una línea de más de %n caracteres, demasiado larga para un programa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Line out of range</source>
        <translation>Esa línea no existe</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Line Number Expected</source>
        <translation>Falta el número de línea</translation>
    </message>
    <message>
        <source>Invalid Operation</source>
        <translation>Instrucción desconocida</translation>
    </message>
    <message>
        <source>Valid Register Expected</source>
        <translation>Se esperaba un registro del 0 al 9</translation>
    </message>
    <message>
        <source>Invalid Argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Too Many Arguments</source>
        <translation>Demasiados argumentos</translation>
    </message>
    <message>
        <source>Empty Program</source>
        <translation>El programa está vacío</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Número de línea repetido</translation>
    </message>
    <message>
        <source>(Line %1) Error: %2</source>
        <translation>(Línea %1) Error: %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>el inicio</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>línea %1, END</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>línea %1, vacía</translation>
    </message>
    <message>
        <source>line %1, %2 register %3; register %3 is %4</source>
        <translation>línea %1, %2 registro %3; el registro %3 vale %4</translation>
    </message>
    <message>
        <source>back to step %1, %2</source>
        <translation>de vuelta al paso %1, %2</translation>
    </message>
    <message>
        <source>step %1, %2</source>
        <translation>paso %1, %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Ir a la línea...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>Set S&amp;peed...</source>
        <translation>&amp;Velocidad...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de Pelmora...</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Depurar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Read Re&amp;gisters</source>
        <translation>&amp;Leer registros</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Paso &amp;atrás</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>Ejecutar hacia a&amp;trás</translation>
    </message>
    <message>
        <source>Go &amp;to Step...</source>
        <translation>&amp;Ir al paso...</translation>
    </message>
    <message>
        <source>Toggle Break&amp;point</source>
        <translation>&amp;Conmutar punto de interrupción</translation>
    </message>
    <message>
        <source>&amp;Clear All Breakpoints</source>
        <translation>&amp;Borrar todos los puntos de interrupción</translation>
    </message>
    <message>
        <source>Run &amp;History</source>
        <translation>&amp;Historial de la ejecución</translation>
    </message>
    <message>
        <source>&amp;Flow Graph</source>
        <translation>&amp;Diagrama de flujo</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>INC register %1: go to line %2</source>
        <translation>INC registro %1: ir a la línea %2</translation>
    </message>
    <message>
        <source>DEB register %1: if not empty go to line %2, else line %3</source>
        <translation>DEB registro %1: si no está vacío, ir a la línea %2, si no, línea %3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>no instruction: the machine stays here</source>
        <translation>sin instrucción: la máquina se queda aquí</translation>
    </message>
    <message>
        <source>no instruction</source>
        <translation>sin instrucción</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>línea %1, %2</translation>
    </message>
    <message>
        <source>; never reached</source>
        <translation>; nunca se alcanza</translation>
    </message>
    <message>
        <source>; never reaches END</source>
        <translation>; nunca llega a END</translation>
    </message>
    <message>
        <source>; executing</source>
        <translation>; en ejecución</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Pelmora programs (%1)</source>
        <translation>Programas de Pelmora (%1)</translation>
    </message>
    <message>
        <source>Text files (%1 %2)</source>
        <translation>Archivos de texto (%1 %2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>documents::frmGoToLine</name>
    <message>
        <source>Go To Line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Enter Line Number:</source>
        <translation>Número de línea:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>documents::frmSaveChanges</name>
    <message>
        <source>Save changes before closing?</source>
        <translation>¿Guardar los cambios antes de cerrar?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>flow::FlowGraphView</name>
    <message>
        <source>Flow graph</source>
        <translation>Diagrama de flujo</translation>
    </message>
    <message>
        <source>Flow graph; arrow keys follow the arrows, E the arrow for an empty register, Left goes back.</source>
        <translation>Diagrama de flujo; las teclas de flecha siguen las flechas, E la flecha del registro vacío, Izquierda vuelve atrás.</translation>
    </message>
</context>
<context>
    <name>flow::frmFlowGraph</name>
    <message>
        <source>Flow Graph</source>
        <translation>Diagrama de flujo</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodos</translation>
    </message>
    <message>
        <source>Nodes in line order</source>
        <translation>Nodos en orden de línea</translation>
    </message>
    <message>
        <source>Dashed arrow (e): the register is empty. Grey: never reached. Tinted: never reaches END.</source>
        <translation>Flecha discontinua (e): el registro está vacío. Gris: nunca se alcanza. Coloreado: nunca llega a END.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Nodes as a List</source>
        <translation>&amp;Nodos como lista</translation>
    </message>
    <message>
        <source>The graph cannot be drawn: %1</source>
        <translation>El diagrama no se puede dibujar: %1</translation>
    </message>
    <message>
        <source>Export Flow Graph</source>
        <translation>Exportar el diagrama de flujo</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Graphviz DOT text (*.dot)</source>
        <translation>Texto DOT de Graphviz (*.dot)</translation>
    </message>
    <message>
        <source>Name the file with %1.</source>
        <translation>Nombre el archivo con %1.</translation>
    </message>
    <message>
        <source>The graph could not be written to %1.</source>
        <translation>No se pudo escribir el diagrama en %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Pelmora developers</source>
        <translation>El equipo de Pelmora</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Programmer:</source>
        <translation>Programador:</translation>
    </message>
    <message>
        <source>A teaching tool of the Pelmora project</source>
        <translation>Material didáctico del proyecto Pelmora</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind.</source>
        <translation>Este programa se ofrece tal cual, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
</context>
<context>
    <name>panel::PanelAccessibility</name>
    <message>
        <source>line %1, empty</source>
        <translation>línea %1, vacía</translation>
    </message>
    <message>
        <source>%1; register %2 is %3</source>
        <translation>%1; el registro %2 vale %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>línea %1, END</translation>
    </message>
    <message>
        <source>line %1, INC register %2, go to %3</source>
        <translation>línea %1, INC registro %2, ir a %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2, go to %3 or %4</source>
        <translation>línea %1, DEB registro %2, ir a %3 o %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Program scroll bar</source>
        <translation>Barra de desplazamiento del programa</translation>
    </message>
    <message>
        <source>breakpoint at line %1</source>
        <translation>punto de interrupción en la línea %1</translation>
    </message>
    <message>
        <source>breakpoint set at line %1</source>
        <translation>punto de interrupción puesto en la línea %1</translation>
    </message>
    <message>
        <source>breakpoint removed from line %1</source>
        <translation>punto de interrupción quitado de la línea %1</translation>
    </message>
    <message>
        <source>all breakpoints cleared</source>
        <translation>todos los puntos de interrupción quitados</translation>
    </message>
    <message>
        <source>no program line here for a breakpoint</source>
        <translation>aquí no hay ninguna línea de programa para un punto de interrupción</translation>
    </message>
    <message>
        <source>line %1, DEB register %2: %3 to %4, go to line %5</source>
        <translation>línea %1, DEB registro %2: de %3 a %4, ir a la línea %5</translation>
    </message>
    <message>
        <source>line %1, DEB register %2 is empty: go to line %3</source>
        <translation>línea %1, DEB registro %2 vacío: ir a la línea %3</translation>
    </message>
    <message>
        <source>%1; no register changed</source>
        <translation>%1; ningún registro cambió</translation>
    </message>
    <message>
        <source>register %1 is %2</source>
        <translation>el registro %1 vale %2</translation>
    </message>
    <message>
        <source>reset: at line 1</source>
        <translation>reiniciado: en la línea 1</translation>
    </message>
    <message>
        <source>Program horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal del programa</translation>
    </message>
    <message numerus="yes">
        <source>stopped at END after %n steps</source>
        <translation>
            <numerusform>detenido en END tras %n paso</numerusform>
            <numerusform>detenido en END tras %n pasos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>panel::frmGoToStep</name>
    <message>
        <source>Go to Step</source>
        <translation>Ir al paso</translation>
    </message>
    <message>
        <source>&amp;Step (%1 to %2):</source>
        <translation>&amp;Paso (%1 a %2):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step number: type a whole number from %2 to %3.</source>
        <translation>«%1» no es un número de paso: escriba un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>Steps are counted from 0: type a number from %1 to %2.</source>
        <translation>Los pasos se cuentan desde 0: escriba un número de %1 a %2.</translation>
    </message>
    <message>
        <source>The run has reached step %1 only: type a number from %2 to %1.</source>
        <translation>La ejecución solo ha llegado al paso %1: escriba un número de %2 a %1.</translation>
    </message>
    <message>
        <source>Steps before %1 are no longer kept: type a number from %1 to %2.</source>
        <translation>Los pasos anteriores al %1 ya no se guardan: escriba un número de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>panel::frmHistory</name>
    <message>
        <source>Run History</source>
        <translation>Historial de la ejecución</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Steps around the one shown</source>
        <translation>Pasos alrededor del mostrado</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>No run yet: press Run or Reset.</source>
        <translation>Aún no hay ejecución: pulse Run o Reset.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Before the first step</source>
        <translation>Antes del primer paso</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
</context>
<context>
    <name>panel::frmMain</name>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Breakpoint at line %1</source>
        <translation>Punto de interrupción en la línea %1</translation>
    </message>
    <message>
        <source>Run Back stopped at step %1</source>
        <translation>Ejecución hacia atrás detenida en el paso %1</translation>
    </message>
    <message>
        <source>Running back</source>
        <translation>Ejecutando hacia atrás</translation>
    </message>
    <message>
        <source>%1; breakpoint at line %2</source>
        <translation>%1; punto de interrupción en la línea %2</translation>
    </message>
</context>
<context>
    <name>panel::frmSpeed</name>
    <message>
        <source>Delay when playing:</source>
        <translation>Pausa entre pasos:</translation>
    </message>
    <message>
        <source>/ 1000 sec</source>
        <translation>/ 1000 s</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Set Sepped</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Delay when playing, in thousandths of a second</source>
        <translation>Pausa entre pasos, en milésimas de segundo</translation>
    </message>
    <message>
        <source>enter a number greater than 0</source>
        <translation>introduzca un número mayor que 0</translation>
    </message>
</context>
</TS>
