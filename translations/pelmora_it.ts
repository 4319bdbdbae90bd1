<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Register %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Program listing</source>
        <translation>Listato del programma</translation>
    </message>
    <message>
        <source>executing</source>
        <translation>in esecuzione</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Scroll listing up</source>
        <translation>Scorri il listato verso l&apos;alto</translation>
    </message>
    <message>
        <source>Scroll listing down</source>
        <translation>Scorri il listato verso il basso</translation>
    </message>
    <message>
        <source>Increase register %1</source>
        <translation>Incrementa il registro %1</translation>
    </message>
    <message>
        <source>Decrease register %1</source>
        <translation>Decrementa il registro %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Help is not yet available. We apologize for the inconvenience</source>
        <translation>La guida non è ancora disponibile. Ci scusiamo per l&apos;inconveniente</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Untitled</source>
        <comment>the name of a document never saved</comment>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB, too large for a program</source>
        <translation>
            <numerusform>più di %n MB, troppo grande per un programma</numerusform>
            <numerusform>più di %n MB, troppo grande per un programma</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>a line of more than %n characters, too long for a program</source>
        <translation>
            <numerusform>una riga con più di %n carattere, troppo lunga per un programma</numerusform>
            <numerusform>una riga con più di %n caratteri, troppo lunga per un programma</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Line out of range</source>
        <translation>Questa riga non esiste</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Line Number Expected</source>
        <translation>Atteso un numero di riga</translation>
    </message>
    <message>
        <source>Invalid Operation</source>
        <translation>Istruzione sconosciuta</translation>
    </message>
    <message>
        <source>Valid Register Expected</source>
        <translation>Atteso un registro da 0 a 9</translation>
    </message>
    <message>
        <source>Invalid Argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>Too Many Arguments</source>
        <translation>Troppi argomenti</translation>
    </message>
    <message>
        <source>Empty Program</source>
        <translation>Il programma è vuoto</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Numero di riga già usato</translation>
    </message>
    <message>
        <source>(Line %1) Error: %2</source>
        <translation>(Riga %1) Errore: %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>l&apos;inizio</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>riga %1, END</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>riga %1, vuota</translation>
    </message>
    <message>
        <source>line %1, %2 register %3; register %3 is %4</source>
        <translation>riga %1, %2 registro %3; il registro %3 vale %4</translation>
    </message>
    <message>
        <source>back to step %1, %2</source>
        <translation>ritorno al passo %1, %2</translation>
    </message>
    <message>
        <source>step %1, %2</source>
        <translation>passo %1, %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Vai alla riga...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>Set S&amp;peed...</source>
        <translation>Imposta &amp;velocità...</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>Read Re&amp;gisters</source>
        <translation>&amp;Leggi i registri</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Passo &amp;indietro</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>Esegui all&apos;indie&amp;tro</translation>
    </message>
    <message>
        <source>Go &amp;to Step...</source>
        <translation>&amp;Vai al passo...</translation>
    </message>
    <message>
        <source>Toggle Break&amp;point</source>
        <translation>Attiva/&amp;disattiva punto di interruzione</translation>
    </message>
    <message>
        <source>&amp;Clear All Breakpoints</source>
        <translation>&amp;Rimuovi tutti i punti di interruzione</translation>
    </message>
    <message>
        <source>Run &amp;History</source>
        <translation>&amp;Cronologia dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>&amp;Flow Graph</source>
        <translation>&amp;Grafo di flusso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommario...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni su Pelmora...</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>INC register %1: go to line %2</source>
        <translation>INC registro %1: vai alla riga %2</translation>
    </message>
    <message>
        <source>DEB register %1: if not empty go to line %2, else line %3</source>
        <translation>DEB registro %1: se non è vuoto vai alla riga %2, altrimenti alla riga %3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>no instruction: the machine stays here</source>
        <translation>nessuna istruzione: la macchina resta qui</translation>
    </message>
    <message>
        <source>no instruction</source>
        <translation>nessuna istruzione</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>riga %1, %2</translation>
    </message>
    <message>
        <source>; never reached</source>
        <translation>; mai raggiunta</translation>
    </message>
    <message>
        <source>; never reaches END</source>
        <translation>; non raggiunge mai END</translation>
    </message>
    <message>
        <source>; executing</source>
        <translation>; in esecuzione</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Pelmora programs (%1)</source>
        <translation>Programmi Pelmora (%1)</translation>
    </message>
    <message>
        <source>Text files (%1 %2)</source>
        <translation>File di testo (%1 %2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
</context>
<context>
    <name>documents::frmGoToLine</name>
    <message>
        <source>Go To Line</source>
        <translation>Vai alla riga</translation>
    </message>
    <message>
        <source>Enter Line Number:</source>
        <translation>Numero di riga:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>documents::frmSaveChanges</name>
    <message>
        <source>Save changes before closing?</source>
        <translation>Salvare le modifiche prima di chiudere?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>flow::FlowGraphView</name>
    <message>
        <source>Flow graph</source>
        <translation>Grafo di flusso</translation>
    </message>
    <message>
        <source>Flow graph; arrow keys follow the arrows, E the arrow for an empty register, Left goes back.</source>
        <translation>Grafo di flusso; i tasti freccia seguono le frecce, E la freccia del registro vuoto, Sinistra torna indietro.</translation>
    </message>
</context>
<context>
    <name>flow::frmFlowGraph</name>
    <message>
        <source>Flow Graph</source>
        <translation>Grafo di flusso</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodi</translation>
    </message>
    <message>
        <source>Nodes in line order</source>
        <translation>Nodi in ordine di riga</translation>
    </message>
    <message>
        <source>Dashed arrow (e): the register is empty. Grey: never reached. Tinted: never reaches END.</source>
        <translation>Freccia tratteggiata (e): il registro è vuoto. Grigio: mai raggiunto. Colorato: non raggiunge mai END.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;mpicciolisci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>&amp;Nodes as a List</source>
        <translation>&amp;Nodi come elenco</translation>
    </message>
    <message>
        <source>The graph cannot be drawn: %1</source>
        <translation>Impossibile disegnare il grafo: %1</translation>
    </message>
    <message>
        <source>Export Flow Graph</source>
        <translation>Esporta il grafo di flusso</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Graphviz DOT text (*.dot)</source>
        <translation>Testo DOT di Graphviz (*.dot)</translation>
    </message>
    <message>
        <source>Name the file with %1.</source>
        <translation>Dare al file l&apos;estensione %1.</translation>
    </message>
    <message>
        <source>The graph could not be written to %1.</source>
        <translation>Impossibile scrivere il grafo in %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Pelmora developers</source>
        <translation>Gli sviluppatori di Pelmora</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Programmer:</source>
        <translation>Sviluppo:</translation>
    </message>
    <message>
        <source>A teaching tool of the Pelmora project</source>
        <translation>Uno strumento didattico del progetto Pelmora</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind.</source>
        <translation>Questo programma è fornito così com&apos;è, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versione %1.%2</translation>
    </message>
</context>
<context>
    <name>panel::PanelAccessibility</name>
    <message>
        <source>line %1, END</source>
        <translation>riga %1, END</translation>
    </message>
    <message>
        <source>line %1, INC register %2, go to %3</source>
        <translation>riga %1, INC registro %2, vai a %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2, go to %3 or %4</source>
        <translation>riga %1, DEB registro %2, vai a %3 o %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>riga %1, vuota</translation>
    </message>
    <message>
        <source>%1; register %2 is %3</source>
        <translation>%1; il registro %2 vale %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2: %3 to %4, go to line %5</source>
        <translation>riga %1, DEB registro %2: da %3 a %4, vai alla riga %5</translation>
    </message>
    <message>
        <source>line %1, DEB register %2 is empty: go to line %3</source>
        <translation>riga %1, DEB registro %2 vuoto: vai alla riga %3</translation>
    </message>
    <message>
        <source>breakpoint at line %1</source>
        <translation>punto di interruzione alla riga %1</translation>
    </message>
    <message>
        <source>breakpoint set at line %1</source>
        <translation>punto di interruzione impostato alla riga %1</translation>
    </message>
    <message>
        <source>breakpoint removed from line %1</source>
        <translation>punto di interruzione rimosso dalla riga %1</translation>
    </message>
    <message>
        <source>all breakpoints cleared</source>
        <translation>tutti i punti di interruzione rimossi</translation>
    </message>
    <message>
        <source>no program line here for a breakpoint</source>
        <translation>nessuna riga di programma qui per un punto di interruzione</translation>
    </message>
    <message numerus="yes">
        <source>stopped at END after %n steps</source>
        <translation>
            <numerusform>fermato a END dopo %n passo</numerusform>
            <numerusform>fermato a END dopo %n passi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; no register changed</source>
        <translation>%1; nessun registro modificato</translation>
    </message>
    <message>
        <source>register %1 is %2</source>
        <translation>il registro %1 vale %2</translation>
    </message>
    <message>
        <source>reset: at line 1</source>
        <translation>azzerato: alla riga 1</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Program scroll bar</source>
        <translation>Barra di scorrimento del programma</translation>
    </message>
    <message>
        <source>Program horizontal scroll bar</source>
        <translation>Barra di scorrimento orizzontale del programma</translation>
    </message>
</context>
<context>
    <name>panel::frmGoToStep</name>
    <message>
        <source>Go to Step</source>
        <translation>Vai al passo</translation>
    </message>
    <message>
        <source>&amp;Step (%1 to %2):</source>
        <translation>&amp;Passo (da %1 a %2):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step number: type a whole number from %2 to %3.</source>
        <translation>«%1» non è un numero di passo: digitare un numero intero da %2 a %3.</translation>
    </message>
    <message>
        <source>Steps are counted from 0: type a number from %1 to %2.</source>
        <translation>I passi si contano da 0: digitare un numero da %1 a %2.</translation>
    </message>
    <message>
        <source>The run has reached step %1 only: type a number from %2 to %1.</source>
        <translation>L&apos;esecuzione è arrivata solo al passo %1: digitare un numero da %2 a %1.</translation>
    </message>
    <message>
        <source>Steps before %1 are no longer kept: type a number from %1 to %2.</source>
        <translation>I passi prima del %1 non sono più conservati: digitare un numero da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>panel::frmHistory</name>
    <message>
        <source>Run History</source>
        <translation>Cronologia dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Steps around the one shown</source>
        <translation>Passi attorno a quello mostrato</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>No run yet: press Run or Reset.</source>
        <translation>Nessuna esecuzione: premere Esegui o Azzera.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Before the first step</source>
        <translation>Prima del primo passo</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inizio</translation>
    </message>
</context>
<context>
    <name>panel::frmMain</name>
    <message>
        <source>Breakpoint at line %1</source>
        <translation>Punto di interruzione alla riga %1</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>Run Back stopped at step %1</source>
        <translation>Esecuzione all&apos;indietro fermata al passo %1</translation>
    </message>
    <message>
        <source>Running back</source>
        <translation>Esecuzione all&apos;indietro</translation>
    </message>
    <message>
        <source>%1; breakpoint at line %2</source>
        <translation>%1; punto di interruzione alla riga %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
</context>
<context>
    <name>panel::frmSpeed</name>
    <message>
        <source>Delay when playing:</source>
        <translation>Pausa tra i passi:</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Set Sepped</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Delay when playing, in thousandths of a second</source>
        <translation>Pausa tra i passi, in millesimi di secondo</translation>
    </message>
    <message>
        <source>enter a number greater than 0</source>
        <translation>inserire un numero maggiore di 0</translation>
    </message>
</context>
</TS>
