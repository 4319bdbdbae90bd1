<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Register %1</source>
        <translation>Registrador %1</translation>
    </message>
    <message>
        <source>Program listing</source>
        <translation>Listagem do programa</translation>
    </message>
    <message>
        <source>executing</source>
        <translation>em execução</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Scroll listing up</source>
        <translation>Rolar a listagem para cima</translation>
    </message>
    <message>
        <source>Scroll listing down</source>
        <translation>Rolar a listagem para baixo</translation>
    </message>
    <message>
        <source>Increase register %1</source>
        <translation>Aumentar o registrador %1</translation>
    </message>
    <message>
        <source>Decrease register %1</source>
        <translation>Diminuir o registrador %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Help is not yet available. We apologize for the inconvenience</source>
        <translation>A ajuda ainda não está disponível. Pedimos desculpas pelo transtorno</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Untitled</source>
        <comment>the name of a document never saved</comment>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>Não foi possível abrir “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB, too large for a program</source>
        <translation>
            <numerusform>maior que %n MB, grande demais para um programa</numerusform>
            <numerusform>maior que %n MB, grande demais para um programa</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>Não foi possível ler “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>a line of more than %n characters, too long for a program</source>
        <translation>
            <numerusform>uma linha com mais de %n caractere, longa demais para um programa</numerusform>
            <numerusform>uma linha com mais de %n caracteres, longa demais para um programa</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Line out of range</source>
        <translation>Esta linha não existe</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Line Number Expected</source>
        <translation>Número de linha esperado</translation>
    </message>
    <message>
        <source>Invalid Operation</source>
        <translation>Instrução desconhecida</translation>
    </message>
    <message>
        <source>Valid Register Expected</source>
        <translation>Registrador de 0 a 9 esperado</translation>
    </message>
    <message>
        <source>Invalid Argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Too Many Arguments</source>
        <translation>Argumentos demais</translation>
    </message>
    <message>
        <source>Empty Program</source>
        <translation>O programa está vazio</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Número de linha repetido</translation>
    </message>
    <message>
        <source>(Line %1) Error: %2</source>
        <translation>(Linha %1) Erro: %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>o início</translation>
    </message>
    <message>
        <source>line %1, END</source>
        <translation>linha %1, END</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>linha %1, vazia</translation>
    </message>
    <message>
        <source>line %1, %2 register %3; register %3 is %4</source>
        <translation>linha %1, %2 registrador %3; o registrador %3 vale %4</translation>
    </message>
    <message>
        <source>back to step %1, %2</source>
        <translation>de volta ao passo %1, %2</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Ir para a linha...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Efeitos sonoros</translation>
    </message>
    <message>
        <source>Set S&amp;peed...</source>
        <translation>Definir &amp;velocidade...</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Depurar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Read Re&amp;gisters</source>
        <translation>&amp;Ler os registradores</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Passo para &amp;trás</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>E&amp;xecutar para trás</translation>
    </message>
    <message>
        <source>Go &amp;to Step...</source>
        <translation>&amp;Ir para o passo...</translation>
    </message>
    <message>
        <source>Toggle Break&amp;point</source>
        <translation>&amp;Alternar ponto de interrupção</translation>
    </message>
    <message>
        <source>&amp;Clear All Breakpoints</source>
        <translation>Re&amp;mover todos os pontos de interrupção</translation>
    </message>
    <message>
        <source>Run &amp;History</source>
        <translation>&amp;Histórico da execução</translation>
    </message>
    <message>
        <source>&amp;Flow Graph</source>
        <translation>&amp;Grafo de fluxo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Conteúdo...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre o Pelmora...</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>INC register %1: go to line %2</source>
        <translation>INC registrador %1: vai para a linha %2</translation>
    </message>
    <message>
        <source>DEB register %1: if not empty go to line %2, else line %3</source>
        <translation>DEB registrador %1: se não estiver vazio, vai para a linha %2; senão, para a linha %3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>no instruction: the machine stays here</source>
        <translation>nenhuma instrução: a máquina fica aqui</translation>
    </message>
    <message>
        <source>no instruction</source>
        <translation>nenhuma instrução</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>linha %1, %2</translation>
    </message>
    <message>
        <source>; never reached</source>
        <translation>; nunca alcançada</translation>
    </message>
    <message>
        <source>; never reaches END</source>
        <translation>; nunca chega a END</translation>
    </message>
    <message>
        <source>; executing</source>
        <translation>; em execução</translation>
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
        <translation>Programas do Pelmora (%1)</translation>
    </message>
    <message>
        <source>Text files (%1 %2)</source>
        <translation>Arquivos de texto (%1 %2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>documents::frmGoToLine</name>
    <message>
        <source>Go To Line</source>
        <translation>Ir para a linha</translation>
    </message>
    <message>
        <source>Enter Line Number:</source>
        <translation>Número da linha:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Salvar as alterações antes de fechar?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>flow::FlowGraphView</name>
    <message>
        <source>Flow graph</source>
        <translation>Grafo de fluxo</translation>
    </message>
    <message>
        <source>Flow graph; arrow keys follow the arrows, E the arrow for an empty register, Left goes back.</source>
        <translation>Grafo de fluxo; as teclas de seta seguem as setas, E a seta do registrador vazio, Esquerda volta.</translation>
    </message>
</context>
<context>
    <name>flow::frmFlowGraph</name>
    <message>
        <source>Flow Graph</source>
        <translation>Grafo de fluxo</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nós</translation>
    </message>
    <message>
        <source>Nodes in line order</source>
        <translation>Nós na ordem das linhas</translation>
    </message>
    <message>
        <source>Dashed arrow (e): the register is empty. Grey: never reached. Tinted: never reaches END.</source>
        <translation>Seta tracejada (e): o registrador está vazio. Cinza: nunca alcançado. Colorido: nunca chega a END.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar à janela</translation>
    </message>
    <message>
        <source>&amp;Nodes as a List</source>
        <translation>&amp;Nós em lista</translation>
    </message>
    <message>
        <source>The graph cannot be drawn: %1</source>
        <translation>Não é possível desenhar o grafo: %1</translation>
    </message>
    <message>
        <source>Export Flow Graph</source>
        <translation>Exportar o grafo de fluxo</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Graphviz DOT text (*.dot)</source>
        <translation>Texto DOT do Graphviz (*.dot)</translation>
    </message>
    <message>
        <source>Name the file with %1.</source>
        <translation>Use no nome do arquivo a extensão %1.</translation>
    </message>
    <message>
        <source>The graph could not be written to %1.</source>
        <translation>Não foi possível gravar o grafo em %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Pelmora developers</source>
        <translation>A equipe do Pelmora</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Programmer:</source>
        <translation>Programação:</translation>
    </message>
    <message>
        <source>A teaching tool of the Pelmora project</source>
        <translation>Uma ferramenta didática do projeto Pelmora</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind.</source>
        <translation>Este programa é fornecido como está, sem garantia de nenhum tipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versão %1.%2</translation>
    </message>
</context>
<context>
    <name>panel::PanelAccessibility</name>
    <message>
        <source>line %1, END</source>
        <translation>linha %1, END</translation>
    </message>
    <message>
        <source>line %1, INC register %2, go to %3</source>
        <translation>linha %1, INC registrador %2, vai para %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2, go to %3 or %4</source>
        <translation>linha %1, DEB registrador %2, vai para %3 ou %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>line %1, empty</source>
        <translation>linha %1, vazia</translation>
    </message>
    <message>
        <source>%1; register %2 is %3</source>
        <translation>%1; o registrador %2 vale %3</translation>
    </message>
    <message>
        <source>line %1, DEB register %2: %3 to %4, go to line %5</source>
        <translation>linha %1, DEB registrador %2: de %3 para %4, vai para a linha %5</translation>
    </message>
    <message>
        <source>line %1, DEB register %2 is empty: go to line %3</source>
        <translation>linha %1, DEB registrador %2 vazio: vai para a linha %3</translation>
    </message>
    <message>
        <source>breakpoint at line %1</source>
        <translation>ponto de interrupção na linha %1</translation>
    </message>
    <message>
        <source>breakpoint set at line %1</source>
        <translation>ponto de interrupção definido na linha %1</translation>
    </message>
    <message>
        <source>breakpoint removed from line %1</source>
        <translation>ponto de interrupção removido da linha %1</translation>
    </message>
    <message>
        <source>all breakpoints cleared</source>
        <translation>todos os pontos de interrupção removidos</translation>
    </message>
    <message>
        <source>no program line here for a breakpoint</source>
        <translation>nenhuma linha de programa aqui para um ponto de interrupção</translation>
    </message>
    <message numerus="yes">
        <source>stopped at END after %n steps</source>
        <translation>
            <numerusform>parou em END após %n passo</numerusform>
            <numerusform>parou em END após %n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; no register changed</source>
        <translation>%1; nenhum registrador alterado</translation>
    </message>
    <message>
        <source>register %1 is %2</source>
        <translation>o registrador %1 vale %2</translation>
    </message>
    <message>
        <source>reset: at line 1</source>
        <translation>reiniciado: na linha 1</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Program scroll bar</source>
        <translation>Barra de rolagem do programa</translation>
    </message>
    <message>
        <source>Program horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal do programa</translation>
    </message>
</context>
<context>
    <name>panel::frmGoToStep</name>
    <message>
        <source>Go to Step</source>
        <translation>Ir para o passo</translation>
    </message>
    <message>
        <source>&amp;Step (%1 to %2):</source>
        <translation>&amp;Passo (%1 a %2):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step number: type a whole number from %2 to %3.</source>
        <translation>“%1” não é um número de passo: digite um número inteiro de %2 a %3.</translation>
    </message>
    <message>
        <source>Steps are counted from 0: type a number from %1 to %2.</source>
        <translation>Os passos são contados a partir de 0: digite um número de %1 a %2.</translation>
    </message>
    <message>
        <source>The run has reached step %1 only: type a number from %2 to %1.</source>
        <translation>A execução só chegou ao passo %1: digite um número de %2 a %1.</translation>
    </message>
    <message>
        <source>Steps before %1 are no longer kept: type a number from %1 to %2.</source>
        <translation>Os passos anteriores a %1 não são mais guardados: digite um número de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>panel::frmHistory</name>
    <message>
        <source>Run History</source>
        <translation>Histórico da execução</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Steps around the one shown</source>
        <translation>Passos em torno do que é mostrado</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>No run yet: press Run or Reset.</source>
        <translation>Nenhuma execução ainda: pressione Executar ou Reiniciar.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>Before the first step</source>
        <translation>Antes do primeiro passo</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
</context>
<context>
    <name>panel::frmMain</name>
    <message>
        <source>Breakpoint at line %1</source>
        <translation>Ponto de interrupção na linha %1</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>Run Back stopped at step %1</source>
        <translation>Execução para trás parada no passo %1</translation>
    </message>
    <message>
        <source>Running back</source>
        <translation>Executando para trás</translation>
    </message>
    <message>
        <source>%1; breakpoint at line %2</source>
        <translation>%1; ponto de interrupção na linha %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Executando</translation>
    </message>
</context>
<context>
    <name>panel::frmSpeed</name>
    <message>
        <source>Delay when playing:</source>
        <translation>Pausa entre os passos:</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Set Sepped</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Delay when playing, in thousandths of a second</source>
        <translation>Pausa entre os passos, em milésimos de segundo</translation>
    </message>
    <message>
        <source>enter a number greater than 0</source>
        <translation>digite um número maior que 0</translation>
    </message>
</context>
</TS>
