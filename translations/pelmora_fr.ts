<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Register %1</source>
        <translation>Registre %1</translation>
    </message>
    <message>
        <source>Program listing</source>
        <translation>Liste du programme</translation>
    </message>
    <message>
        <source>executing</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Scroll listing up</source>
        <translation>Faire défiler la liste vers le haut</translation>
    </message>
    <message>
        <source>Scroll listing down</source>
        <translation>Faire défiler la liste vers le bas</translation>
    </message>
    <message>
        <source>Increase register %1</source>
        <translation>Augmenter le registre %1</translation>
    </message>
    <message>
        <source>Decrease register %1</source>
        <translation>Diminuer le registre %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Help is not yet available. We apologize for the inconvenience</source>
        <translation>L’aide n’est pas encore disponible. Veuillez nous en excuser</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Untitled</source>
        <comment>the name of a document never saved</comment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB, too large for a program</source>
        <translation>
            <numerusform>plus de %n Mo, trop grand pour un programme</numerusform>
            <numerusform>plus de %n Mo, trop grand pour un programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a line of more than %n characters, too long for a program</source>
        <translation>
            <numerusform>une ligne de plus de %n caractère, trop longue pour un programme</numerusform>
            <numerusform>une ligne de plus de %n caractères, trop longue pour un programme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Line out of range</source>
        <translation>Cette ligne n’existe pas</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Line Number Expected</source>
        <translation>Numéro de ligne attendu</translation>
    </message>
    <message>
        <source>Invalid Operation</source>
        <translation>Instruction inconnue</translation>
    </message>
    <message>
        <source>Valid Register Expected</source>
        <translation>Registre de 0 à 9 attendu</translation>
    </message>
    <message>
        <source>Invalid Argument</source>
        <translation>Argument non valide</translation>
    </message>
    <message>
        <source>Too Many Arguments</source>
        <translation>Trop d’arguments</translation>
    </message>
    <message>
        <source>Empty Program</source>
        <translation>Le programme est vide</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Numéro de ligne déjà utilisé</translation>
    </message>
    <message>
        <source>(Line %1) Error: %2</source>
        <translation>(Ligne %1) Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>le début</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>ligne %1, END</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>ligne %1, vide</translation>
    </message>
    <message>
        <source>line %1, %2 register %3; register %3 is %4</source>
        <translation>ligne %1, %2 registre %3&#xa0;; le registre %3 vaut %4</translation>
    </message>
    <message>
        <source>back to step %1, %2</source>
        <translation>retour à l&apos;étape %1, %2</translation>
    </message>
    <message>
        <source>step %1, %2</source>
        <translation>étape %1, %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Aller à la ligne...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>Set S&amp;peed...</source>
        <translation>&amp;Vitesse...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Pelmora...</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>Dé&amp;bogage</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Read Re&amp;gisters</source>
        <translation>Lire les regi&amp;stres</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Pas en &amp;arrière</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>E&amp;xécuter à rebours</translation>
    </message>
    <message>
        <source>Go &amp;to Step...</source>
        <translation>Aller à l&apos;é&amp;tape...</translation>
    </message>
    <message>
        <source>Toggle Break&amp;point</source>
        <translation>&amp;Basculer le point d&apos;arrêt</translation>
    </message>
    <message>
        <source>&amp;Clear All Breakpoints</source>
        <translation>&amp;Effacer tous les points d&apos;arrêt</translation>
    </message>
    <message>
        <source>Run &amp;History</source>
        <translation>&amp;Historique de l&apos;exécution</translation>
    </message>
    <message>
        <source>&amp;Flow Graph</source>
        <translation>&amp;Graphe de flot</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>INC register %1: go to line %2</source>
        <translation>INC registre %1 : aller à la ligne %2</translation>
    </message>
    <message>
        <source>DEB register %1: if not empty go to line %2, else line %3</source>
        <translation>DEB registre %1 : s’il n’est pas vide, aller à la ligne %2, sinon ligne %3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>no instruction: the machine stays here</source>
        <translation>aucune instruction : la machine reste ici</translation>
    </message>
    <message>
        <source>no instruction</source>
        <translation>aucune instruction</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>ligne %1, %2</translation>
    </message>
    <message>
        <source>; never reached</source>
        <translation>; jamais atteinte</translation>
    </message>
    <message>
        <source>; never reaches END</source>
        <translation>; n’atteint jamais END</translation>
    </message>
    <message>
        <source>; executing</source>
        <translation>; en cours d’exécution</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Pelmora programs (%1)</source>
        <translation>Programmes Pelmora (%1)</translation>
    </message>
    <message>
        <source>Text files (%1 %2)</source>
        <translation>Fichiers texte (%1 %2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>documents::frmGoToLine</name>
    <message>
        <source>Go To Line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Enter Line Number:</source>
        <translation>Numéro de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>documents::frmSaveChanges</name>
    <message>
        <source>Save changes before closing?</source>
        <translation>Enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>flow::FlowGraphView</name>
    <message>
        <source>Flow graph</source>
        <translation>Graphe de flot</translation>
    </message>
    <message>
        <source>Flow graph; arrow keys follow the arrows, E the arrow for an empty register, Left goes back.</source>
        <translation>Graphe de flot ; les touches fléchées suivent les flèches, E la flèche du registre vide, Gauche revient en arrière.</translation>
    </message>
</context>
<context>
    <name>flow::frmFlowGraph</name>
    <message>
        <source>Flow Graph</source>
        <translation>Graphe de flot</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Nodes in line order</source>
        <translation>Nœuds dans l’ordre des lignes</translation>
    </message>
    <message>
        <source>Dashed arrow (e): the register is empty. Grey: never reached. Tinted: never reaches END.</source>
        <translation>Flèche pointillée (e) : le registre est vide. Gris : jamais atteint. Teinté : n’atteint jamais END.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Nodes as a List</source>
        <translation>&amp;Nœuds en liste</translation>
    </message>
    <message>
        <source>The graph cannot be drawn: %1</source>
        <translation>Le graphe ne peut pas être dessiné : %1</translation>
    </message>
    <message>
        <source>Export Flow Graph</source>
        <translation>Exporter le graphe de flux</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Graphviz DOT text (*.dot)</source>
        <translation>Texte DOT de Graphviz (*.dot)</translation>
    </message>
    <message>
        <source>Name the file with %1.</source>
        <translation>Nommez le fichier avec %1.</translation>
    </message>
    <message>
        <source>The graph could not be written to %1.</source>
        <translation>Le graphe n’a pas pu être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Pelmora developers</source>
        <translation>L’équipe Pelmora</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Programmer:</source>
        <translation>Réalisation&#xa0;:</translation>
    </message>
    <message>
        <source>A teaching tool of the Pelmora project</source>
        <translation>Un outil pédagogique du projet Pelmora</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind.</source>
        <translation>Ce programme est fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>ligne %1, vide</translation>
    </message>
    <message>
        <source>%1; register %2 is %3</source>
        <translation>%1&#xa0;; le registre %2 vaut %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>ligne %1, END</translation>
    </message>
    <message>
        <source>line %1, INC register %2, go to %3</source>
        <translation>ligne %1, INC registre %2, aller à %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2, go to %3 or %4</source>
        <translation>ligne %1, DEB registre %2, aller à %3 ou %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Program scroll bar</source>
        <translation>Barre de défilement du programme</translation>
    </message>
    <message>
        <source>breakpoint at line %1</source>
        <translation>point d’arrêt à la ligne %1</translation>
    </message>
    <message>
        <source>breakpoint set at line %1</source>
        <translation>point d’arrêt posé à la ligne %1</translation>
    </message>
    <message>
        <source>breakpoint removed from line %1</source>
        <translation>point d’arrêt retiré de la ligne %1</translation>
    </message>
    <message>
        <source>all breakpoints cleared</source>
        <translation>tous les points d’arrêt supprimés</translation>
    </message>
    <message>
        <source>no program line here for a breakpoint</source>
        <translation>aucune ligne de programme ici pour un point d’arrêt</translation>
    </message>
    <message>
        <source>line %1, DEB register %2: %3 to %4, go to line %5</source>
        <translation>ligne %1, DEB registre %2&#xa0;: %3 à %4, aller à la ligne %5</translation>
    </message>
    <message>
        <source>line %1, DEB register %2 is empty: go to line %3</source>
        <translation>ligne %1, DEB registre %2 vide&#xa0;: aller à la ligne %3</translation>
    </message>
    <message>
        <source>%1; no register changed</source>
        <translation>%1&#xa0;; aucun registre modifié</translation>
    </message>
    <message>
        <source>register %1 is %2</source>
        <translation>le registre %1 vaut %2</translation>
    </message>
    <message>
        <source>reset: at line 1</source>
        <translation>réinitialisé&#xa0;: à la ligne 1</translation>
    </message>
    <message>
        <source>Program horizontal scroll bar</source>
        <translation>Barre de défilement horizontale du programme</translation>
    </message>
    <message numerus="yes">
        <source>stopped at END after %n steps</source>
        <translation>
            <numerusform>arrêté sur END après %n pas</numerusform>
            <numerusform>arrêté sur END après %n pas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>panel::frmGoToStep</name>
    <message>
        <source>Go to Step</source>
        <translation>Aller à l&apos;étape</translation>
    </message>
    <message>
        <source>&amp;Step (%1 to %2):</source>
        <translation>É&amp;tape (%1 à %2)&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step number: type a whole number from %2 to %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro d&apos;étape&#xa0;: tapez un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>Steps are counted from 0: type a number from %1 to %2.</source>
        <translation>Les étapes sont comptées à partir de 0&#xa0;: tapez un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>The run has reached step %1 only: type a number from %2 to %1.</source>
        <translation>L&apos;exécution n&apos;est arrivée qu&apos;à l&apos;étape %1&#xa0;: tapez un nombre de %2 à %1.</translation>
    </message>
    <message>
        <source>Steps before %1 are no longer kept: type a number from %1 to %2.</source>
        <translation>Les étapes avant %1 ne sont plus gardées&#xa0;: tapez un nombre de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>panel::frmHistory</name>
    <message>
        <source>Run History</source>
        <translation>Historique de l&apos;exécution</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Steps around the one shown</source>
        <translation>Étapes autour de celle affichée</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>No run yet: press Run or Reset.</source>
        <translation>Pas encore d&apos;exécution&#xa0;: appuyez sur Run ou Reset.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Before the first step</source>
        <translation>Avant la première étape</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
</context>
<context>
    <name>panel::frmMain</name>
    <message>
        <source>Running</source>
        <translation>En marche</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Breakpoint at line %1</source>
        <translation>Point d’arrêt à la ligne %1</translation>
    </message>
    <message>
        <source>Run Back stopped at step %1</source>
        <translation>Exécution à rebours arrêtée à l&apos;étape %1</translation>
    </message>
    <message>
        <source>Running back</source>
        <translation>Exécution à rebours</translation>
    </message>
    <message>
        <source>%1; breakpoint at line %2</source>
        <translation>%1&#xa0;; point d&apos;arrêt à la ligne %2</translation>
    </message>
</context>
<context>
    <name>panel::frmSpeed</name>
    <message>
        <source>Delay when playing:</source>
        <translation>Pause entre les pas&#xa0;:</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Set Sepped</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Delay when playing, in thousandths of a second</source>
        <translation>Pause entre les pas, en millièmes de seconde</translation>
    </message>
    <message>
        <source>enter a number greater than 0</source>
        <translation>entrez un nombre supérieur à 0</translation>
    </message>
</context>
</TS>
