<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Register %1</source>
        <translation>Register %1</translation>
    </message>
    <message>
        <source>Program listing</source>
        <translation>Programmliste</translation>
    </message>
    <message>
        <source>executing</source>
        <translation>wird ausgeführt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Scroll listing up</source>
        <translation>Liste nach oben rollen</translation>
    </message>
    <message>
        <source>Scroll listing down</source>
        <translation>Liste nach unten rollen</translation>
    </message>
    <message>
        <source>Increase register %1</source>
        <translation>Register %1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease register %1</source>
        <translation>Register %1 verringern</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Help is not yet available. We apologize for the inconvenience</source>
        <translation>Eine Hilfe gibt es noch nicht. Wir bitten um Entschuldigung</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Untitled</source>
        <comment>the name of a document never saved</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB, too large for a program</source>
        <translation>
            <numerusform>größer als %n MB und damit zu groß für ein Programm</numerusform>
            <numerusform>größer als %n MB und damit zu groß für ein Programm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a line of more than %n characters, too long for a program</source>
        <translation>
            <numerusform>eine Zeile mit mehr als %n Zeichen und damit zu lang für ein Programm</numerusform>
            <numerusform>eine Zeile mit mehr als %n Zeichen und damit zu lang für ein Programm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Line out of range</source>
        <translation>Diese Zeile gibt es nicht</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Line Number Expected</source>
        <translation>Zeilennummer erwartet</translation>
    </message>
    <message>
        <source>Invalid Operation</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Valid Register Expected</source>
        <translation>Register 0 bis 9 erwartet</translation>
    </message>
    <message>
        <source>Invalid Argument</source>
        <translation>Ungültige Angabe</translation>
    </message>
    <message>
        <source>Too Many Arguments</source>
        <translation>Zu viele Angaben</translation>
    </message>
    <message>
        <source>Empty Program</source>
        <translation>Das Programm ist leer</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Zeilennummer doppelt vergeben</translation>
    </message>
    <message>
        <source>(Line %1) Error: %2</source>
        <translation>(Zeile %1) Fehler: %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>der Anfang</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>Zeile %1, END</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>Zeile %1, leer</translation>
    </message>
    <message>
        <source>line %1, %2 register %3; register %3 is %4</source>
        <translation>Zeile %1, %2 Register %3; Register %3 ist %4</translation>
    </message>
    <message>
        <source>back to step %1, %2</source>
        <translation>zurück bei Schritt %1, %2</translation>
    </message>
    <message>
        <source>step %1, %2</source>
        <translation>Schritt %1, %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>Set S&amp;peed...</source>
        <translation>&amp;Geschwindigkeit...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Pelmora...</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>Fehler&amp;suche</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Read Re&amp;gisters</source>
        <translation>&amp;Register vorlesen</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Schritt z&amp;urück</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>Rückwärts &amp;laufen</translation>
    </message>
    <message>
        <source>Go &amp;to Step...</source>
        <translation>&amp;Gehe zu Schritt...</translation>
    </message>
    <message>
        <source>Toggle Break&amp;point</source>
        <translation>&amp;Haltepunkt umschalten</translation>
    </message>
    <message>
        <source>&amp;Clear All Breakpoints</source>
        <translation>&amp;Alle Haltepunkte entfernen</translation>
    </message>
    <message>
        <source>Run &amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Flow Graph</source>
        <translation>&amp;Flussdiagramm</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>INC register %1: go to line %2</source>
        <translation>INC Register %1: gehe zu Zeile %2</translation>
    </message>
    <message>
        <source>DEB register %1: if not empty go to line %2, else line %3</source>
        <translation>DEB Register %1: wenn nicht leer, gehe zu Zeile %2, sonst Zeile %3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>no instruction: the machine stays here</source>
        <translation>keine Anweisung: die Maschine bleibt hier stehen</translation>
    </message>
    <message>
        <source>no instruction</source>
        <translation>keine Anweisung</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>; never reached</source>
        <translation>; wird nie erreicht</translation>
    </message>
    <message>
        <source>; never reaches END</source>
        <translation>; erreicht nie END</translation>
    </message>
    <message>
        <source>; executing</source>
        <translation>; wird ausgeführt</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Pelmora programs (%1)</source>
        <translation>Pelmora-Programme (%1)</translation>
    </message>
    <message>
        <source>Text files (%1 %2)</source>
        <translation>Textdateien (%1 %2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>documents::frmGoToLine</name>
    <message>
        <source>Go To Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Enter Line Number:</source>
        <translation>Zeilennummer:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>documents::frmSaveChanges</name>
    <message>
        <source>Save changes before closing?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>flow::FlowGraphView</name>
    <message>
        <source>Flow graph</source>
        <translation>Flussdiagramm</translation>
    </message>
    <message>
        <source>Flow graph; arrow keys follow the arrows, E the arrow for an empty register, Left goes back.</source>
        <translation>Flussdiagramm; die Pfeiltasten folgen den Pfeilen, E dem Pfeil für ein leeres Register, Links geht zurück.</translation>
    </message>
</context>
<context>
    <name>flow::frmFlowGraph</name>
    <message>
        <source>Flow Graph</source>
        <translation>Flussdiagramm</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Nodes in line order</source>
        <translation>Knoten in Zeilenfolge</translation>
    </message>
    <message>
        <source>Dashed arrow (e): the register is empty. Grey: never reached. Tinted: never reaches END.</source>
        <translation>Gestrichelter Pfeil (e): das Register ist leer. Grau: wird nie erreicht. Getönt: erreicht nie END.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Nodes as a List</source>
        <translation>Knoten als &amp;Liste</translation>
    </message>
    <message>
        <source>The graph cannot be drawn: %1</source>
        <translation>Das Diagramm kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Export Flow Graph</source>
        <translation>Flussdiagramm exportieren</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Graphviz DOT text (*.dot)</source>
        <translation>Graphviz-DOT-Text (*.dot)</translation>
    </message>
    <message>
        <source>Name the file with %1.</source>
        <translation>Geben Sie der Datei die Endung %1.</translation>
    </message>
    <message>
        <source>The graph could not be written to %1.</source>
        <translation>Das Diagramm konnte nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Pelmora developers</source>
        <translation>Das Pelmora-Team</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Programmer:</source>
        <translation>Umsetzung:</translation>
    </message>
    <message>
        <source>A teaching tool of the Pelmora project</source>
        <translation>Ein Lehrmittel des Pelmora-Projekts</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind.</source>
        <translation>Dieses Programm wird so, wie es ist, ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>panel::PanelAccessibility</name>
    <message>
        <source>line %1, empty</source>
        <translation>Zeile %1, leer</translation>
    </message>
    <message>
        <source>%1; register %2 is %3</source>
        <translation>%1; Register %2 ist %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>Zeile %1, END</translation>
    </message>
    <message>
        <source>line %1, INC register %2, go to %3</source>
        <translation>Zeile %1, INC Register %2, weiter bei %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2, go to %3 or %4</source>
        <translation>Zeile %1, DEB Register %2, weiter bei %3 oder %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Program scroll bar</source>
        <translation>Bildlaufleiste des Programms</translation>
    </message>
    <message>
        <source>breakpoint at line %1</source>
        <translation>Haltepunkt in Zeile %1</translation>
    </message>
    <message>
        <source>breakpoint set at line %1</source>
        <translation>Haltepunkt in Zeile %1 gesetzt</translation>
    </message>
    <message>
        <source>breakpoint removed from line %1</source>
        <translation>Haltepunkt in Zeile %1 entfernt</translation>
    </message>
    <message>
        <source>all breakpoints cleared</source>
        <translation>alle Haltepunkte entfernt</translation>
    </message>
    <message>
        <source>no program line here for a breakpoint</source>
        <translation>hier steht keine Programmzeile für einen Haltepunkt</translation>
    </message>
    <message>
        <source>line %1, DEB register %2: %3 to %4, go to line %5</source>
        <translation>Zeile %1, DEB Register %2: %3 auf %4, weiter bei Zeile %5</translation>
    </message>
    <message>
        <source>line %1, DEB register %2 is empty: go to line %3</source>
        <translation>Zeile %1, DEB Register %2 ist leer: weiter bei Zeile %3</translation>
    </message>
    <message>
        <source>%1; no register changed</source>
        <translation>%1; kein Register geändert</translation>
    </message>
    <message>
        <source>register %1 is %2</source>
        <translation>Register %1 ist %2</translation>
    </message>
    <message>
        <source>reset: at line 1</source>
        <translation>zurückgesetzt: bei Zeile 1</translation>
    </message>
    <message>
        <source>Program horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste des Programms</translation>
    </message>
    <message numerus="yes">
        <source>stopped at END after %n steps</source>
        <translation>
            <numerusform>bei END nach %n Schritt angehalten</numerusform>
            <numerusform>bei END nach %n Schritten angehalten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>panel::frmGoToStep</name>
    <message>
        <source>Go to Step</source>
        <translation>Gehe zu Schritt</translation>
    </message>
    <message>
        <source>&amp;Step (%1 to %2):</source>
        <translation>&amp;Schritt (%1 bis %2):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step number: type a whole number from %2 to %3.</source>
        <translation>„%1“ ist keine Schrittnummer: Geben Sie eine ganze Zahl von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>Steps are counted from 0: type a number from %1 to %2.</source>
        <translation>Schritte werden ab 0 gezählt: Geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>The run has reached step %1 only: type a number from %2 to %1.</source>
        <translation>Der Lauf ist erst bei Schritt %1: Geben Sie eine Zahl von %2 bis %1 ein.</translation>
    </message>
    <message>
        <source>Steps before %1 are no longer kept: type a number from %1 to %2.</source>
        <translation>Schritte vor %1 sind nicht mehr gespeichert: Geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>panel::frmHistory</name>
    <message>
        <source>Run History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Steps around the one shown</source>
        <translation>Schritte um den gezeigten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>No run yet: press Run or Reset.</source>
        <translation>Noch kein Lauf: Drücken Sie Run oder Reset.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Before the first step</source>
        <translation>Vor dem ersten Schritt</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
</context>
<context>
    <name>panel::frmMain</name>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <source>Breakpoint at line %1</source>
        <translation>Haltepunkt in Zeile %1</translation>
    </message>
    <message>
        <source>Run Back stopped at step %1</source>
        <translation>Rückwärtslauf bei Schritt %1 angehalten</translation>
    </message>
    <message>
        <source>Running back</source>
        <translation>Läuft rückwärts</translation>
    </message>
    <message>
        <source>%1; breakpoint at line %2</source>
        <translation>%1; Haltepunkt in Zeile %2</translation>
    </message>
</context>
<context>
    <name>panel::frmSpeed</name>
    <message>
        <source>Delay when playing:</source>
        <translation>Pause je Schritt:</translation>
    </message>
    <message>
        <source>/ 1000 sec</source>
        <translation>/ 1000 s</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Set Sepped</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Delay when playing, in thousandths of a second</source>
        <translation>Pause je Schritt, in Tausendstelsekunden</translation>
    </message>
    <message>
        <source>enter a number greater than 0</source>
        <translation>eine Zahl größer als 0 eingeben</translation>
    </message>
</context>
</TS>
