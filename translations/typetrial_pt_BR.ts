<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>typetrial %1
MIT License
</source>
        <translation>typetrial %1
Licença MIT
</translation>
    </message>
    <message>
        <source>typetrial: %1
Try &apos;typetrial --help&apos; for more information.
</source>
        <translation>typetrial: %1
Experimente &quot;typetrial --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>a opção &quot;%1&quot; é ambígua</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>a opção &quot;--%1&quot; não permite argumento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>a opção &quot;%1&quot; requer um argumento</translation>
    </message>
    <message>
        <source>invalid line number &apos;%1&apos;</source>
        <translation>número de linha inválido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opção inválida -- &quot;%1&quot;</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando a mais &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial: a linha %1 está além do fim de &quot;%2&quot;, que tem %n linha
</numerusform>
            <numerusform>typetrial: a linha %1 está além do fim de &quot;%2&quot;, que tem %n linhas
</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: typetrial [--line N] [--no-history] [FILE]
  or:  typetrial [OPTION]... --lesson NAME
  or:  typetrial --lessons
  or:  typetrial --export-history FILE
Time how fast you type a line of text: the first line of FILE, or of
file.txt in the working directory when no FILE is given.

      --line N       start on line N of the file
      --lesson NAME  start on the lesson NAME of the course
      --lessons      list the lessons, each by its name and title, and exit
      --drill        start on a drill of the keys you miss most and type
                     slowest, made of the file&apos;s words or the word list&apos;s
      --no-history   record no trial in the history for this run
      --export-history FILE
                     write every trial of the history to FILE as CSV (&quot;-&quot;:
                     standard output), and exit
      --help         display this help and exit
      --version      output version information and exit

Qt&apos;s standard options are passed on to Qt, before &quot;--&quot; only:
  -platform NAME, -platformpluginpath PATH, -platformtheme NAME, -plugin NAME,
  -display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY,
  -qwindowicon ICON, -qwindowtitle TITLE, -session ID, -style NAME,
  -stylesheet FILE, -reverse, -widgetcount.

Full documentation: man typetrial
</source>
        <translation>Uso: typetrial [--line N] [--no-history] [ARQUIVO]
 ou: typetrial [OPÇÃO]... --lesson NOME
 ou: typetrial --lessons
 ou: typetrial --export-history ARQUIVO
Mede a rapidez com que você digita uma linha de texto: a primeira linha de
ARQUIVO ou, se nenhum ARQUIVO for dado, de file.txt no diretório de trabalho.

      --line N       começar na linha N do arquivo
      --lesson NOME  começar na lição NOME do curso
      --lessons      listar as lições, cada uma com seu nome e título, e sair
      --drill        começar com um exercício das teclas que você mais erra e
                     digita mais devagar, feito com as palavras do arquivo ou
                     da lista de palavras
      --no-history   não gravar nenhuma tentativa no histórico nesta execução
      --export-history ARQUIVO
                     gravar todas as tentativas do histórico em ARQUIVO como
                     CSV (&quot;-&quot;: saída padrão) e sair
      --help         mostrar esta ajuda e sair
      --version      mostrar informações de versão e sair

As opções padrão do Qt são repassadas ao Qt, somente antes de &quot;--&quot;:
  -platform NOME, -platformpluginpath CAMINHO, -platformtheme NOME,
  -plugin NOME, -display TELA, -geometry GEOMETRIA,
  -qwindowgeometry GEOMETRIA, -qwindowicon ÍCONE, -qwindowtitle TÍTULO,
  -session ID, -style NOME, -stylesheet ARQUIVO, -reverse, -widgetcount.

Documentação completa: man typetrial
</translation>
    </message>
    <message>
        <source>typetrial: there is no lesson &apos;%1&apos;; &apos;typetrial --lessons&apos; lists them
</source>
        <translation>typetrial: não existe a lição &quot;%1&quot;; &quot;typetrial --lessons&quot; lista as lições
</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Show &amp;weak keys</source>
        <translation>Mostrar as teclas &amp;fracas</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>No keyboard layout is known</source>
        <translation>Nenhum leiaute de teclado conhecido</translation>
    </message>
    <message>
        <source>Next key: %1</source>
        <translation>Próxima tecla: %1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Next key: %1 (%2)</source>
        <translation>Próxima tecla: %1 (%2)</translation>
    </message>
    <message>
        <source>Next character: %1, which this layout has no key for</source>
        <translation>Próximo caractere: %1, para o qual este layout não tem tecla</translation>
    </message>
    <message>
        <source>Nothing more to type</source>
        <translation>Nada mais a digitar</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Shift+</translation>
    </message>
    <message>
        <source>AltGr+</source>
        <translation>AltGr+</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Home row</source>
        <translation>Linha guia</translation>
    </message>
    <message>
        <source>Home row: G and H</source>
        <translation>Linha guia: G e H</translation>
    </message>
    <message>
        <source>Top row: E and I</source>
        <translation>Linha de cima: E e I</translation>
    </message>
    <message>
        <source>Top row: R and U</source>
        <translation>Linha de cima: R e U</translation>
    </message>
    <message>
        <source>Top row: T and Y</source>
        <translation>Linha de cima: T e Y</translation>
    </message>
    <message>
        <source>Top row: W and O</source>
        <translation>Linha de cima: W e O</translation>
    </message>
    <message>
        <source>Top row: Q and P</source>
        <translation>Linha de cima: Q e P</translation>
    </message>
    <message>
        <source>Bottom row: C, M, comma and period</source>
        <translation>Linha de baixo: C, M, vírgula e ponto</translation>
    </message>
    <message>
        <source>Bottom row: V, B and N</source>
        <translation>Linha de baixo: V, B e N</translation>
    </message>
    <message>
        <source>Bottom row: X, Z and slash</source>
        <translation>Linha de baixo: X, Z e barra</translation>
    </message>
    <message>
        <source>Capitals and Shift</source>
        <translation>Maiúsculas e Shift</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Algarismos</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Real words</source>
        <translation>Palavras reais</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frases</translation>
    </message>
</context>
<context>
    <name>LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Melhor PPM</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Melhor precisão</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off Open Recent.</source>
        <translation>%1 não existe mais; ele é retirado de &quot;Abrir recente&quot;.</translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message>
        <source>The log failed twice: the line goes to standard error instead, and the program closes</source>
        <translation>A gravação no registro falhou duas vezes: a linha vai para a saída de erro padrão, e o programa é fechado</translation>
    </message>
    <message>
        <source>Sample text</source>
        <comment>the label&apos;s name for screen readers</comment>
        <translation>Texto modelo</translation>
    </message>
    <message>
        <source>Typing input</source>
        <translation>Entrada de digitação</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Sample file and line</source>
        <translation>Arquivo modelo e linha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>&amp;Next Line</source>
        <translation>&amp;Próxima linha</translation>
    </message>
    <message>
        <source>&amp;Previous Line</source>
        <translation>Linha &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>&amp;Ir para a linha…</translation>
    </message>
    <message>
        <source>His&amp;tory</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Histórico…</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Manter histórico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About Typetrial</source>
        <translation>&amp;Sobre o Typetrial</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>About Typetrial</source>
        <translation>Sobre o Typetrial</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Measures how fast you type a line of text.&lt;/p&gt;&lt;p&gt;MIT License&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Mede a rapidez com que você digita uma linha de texto.&lt;/p&gt;&lt;p&gt;Licença MIT&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open Sample</source>
        <translation>Abrir modelo</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Ir para a linha</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Linha (de 1 a %1):</translation>
    </message>
    <message>
        <source>There is no line “%1”. Type a number from 1 to %2.</source>
        <translation>Não existe a linha “%1”. Digite um número de 1 a %2.</translation>
    </message>
    <message>
        <source>%1, line %2 of %3</source>
        <translation>%1, linha %2 de %3</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>%1, line %2, counting lines</source>
        <translation>%1, linha %2, contando linhas</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Nenhum arquivo aberto</translation>
    </message>
    <message>
        <source>This sample is empty: line %1 of the file holds no text, so no trial can be completed.</source>
        <translation>Este modelo está vazio: a linha %1 do arquivo não tem texto, então nenhuma tentativa pode ser concluída.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is a byte that is not UTF-8 text%3. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Este modelo, a linha %1 do arquivo, não pode ser digitado: o caractere %2 é um byte que não é texto UTF-8%3. Nenhuma tecla o digita, então nenhuma tentativa pode ser concluída; o modelo é usado como está.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is the control character %3%4. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Este modelo, a linha %1 do arquivo, não pode ser digitado: o caractere %2 é o caractere de controle %3%4. Nenhuma tecla o digita, então nenhuma tentativa pode ser concluída; o modelo é usado como está.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (%2), or save the file without it.</source>
        <translation>Este modelo, a linha %1 do arquivo, começa com uma marca de ordem de bytes (U+FEFF), que não aparece: digite-a primeiro (%2) ou salve o arquivo sem ela.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, holds characters that show as nothing: character %2 is %3%4; the label marks each one, and each is typed as it is (%5).</source>
        <translation>Este modelo, a linha %1 do arquivo, contém caracteres que não aparecem: o caractere %2 é %3%4; o rótulo marca cada um, e cada um é digitado como está (%5).</translation>
    </message>
    <message>
        <source>It also holds characters that show as nothing: character %1 is %2%3; the label marks each one, and each is typed as it is (%4).</source>
        <translation>Ele também contém caracteres que não aparecem: o caractere %1 é %2%3; o rótulo marca cada um, e cada um é digitado como está (%4).</translation>
    </message>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (%n caractere assim no total)</numerusform>
            <numerusform> (%n caracteres assim no total)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Shift+U, its code in hexadecimal, then Space</source>
        <translation>Ctrl+Shift+U, o código dele em hexadecimal e depois Espaço</translation>
    </message>
    <message>
        <source>No drill can be made: the sample file has no words to drill on, and the word list /usr/share/dict/words cannot be read (Debian&apos;s package wamerican has it).</source>
        <translation>Não é possível montar um exercício: o arquivo modelo não tem palavras para praticar, e a lista de palavras /usr/share/dict/words não pode ser lida (o pacote wamerican do Debian a contém).</translation>
    </message>
    <message>
        <source>&amp;Lessons…</source>
        <translation>&amp;Lições…</translation>
    </message>
    <message>
        <source>&amp;Drill Weak Keys</source>
        <translation>Praticar teclas &amp;fracas</translation>
    </message>
    <message>
        <source>Drill: %1</source>
        <translation>Exercício: %1</translation>
    </message>
    <message>
        <source> · %1 WPM</source>
        <translation> · %1 PPM</translation>
    </message>
    <message>
        <source> · %1 WPM, %2 %</source>
        <translation> · %1 PPM, %2%</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typing&lt;/b&gt;&lt;br&gt;The input box takes every key a line edit takes; paste is refused.&lt;br&gt;Tab: to the results list (Ctrl+Tab when the sample holds a tab)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Results list&lt;/b&gt;&lt;br&gt;Insert: a blank row &amp;nbsp; Esc: remove a blank row &amp;nbsp; Ctrl+Delete: delete a row&lt;br&gt;Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: open a text file &amp;nbsp; Ctrl+Q, Ctrl+W: quit&lt;br&gt;Ctrl+Page Down: next line &amp;nbsp; Ctrl+Page Up: previous line &amp;nbsp; Ctrl+G: go to line&lt;br&gt;Ctrl+H: history &amp;nbsp; F2: the keyboard &amp;nbsp; F1: these keys&lt;br&gt;Alt and the underlined letter: a menu &amp;nbsp; F10: the first menu&lt;/p&gt;&lt;p&gt;The keys typed in the moment a box like this one opens still go to the input.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Digitação&lt;/b&gt;&lt;br&gt;A caixa de entrada aceita todas as teclas que um campo de texto aceita; colar é recusado.&lt;br&gt;Tab: para a lista de resultados (Ctrl+Tab quando o modelo contém uma tabulação)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Lista de resultados&lt;/b&gt;&lt;br&gt;Insert: uma linha em branco &amp;nbsp; Esc: remover uma linha em branco &amp;nbsp; Ctrl+Delete: excluir uma linha&lt;br&gt;Acima, Abaixo, Page Up, Page Down, Home, End, Ctrl+Acima, Ctrl+Abaixo: mover&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: abrir um arquivo de texto &amp;nbsp; Ctrl+Q, Ctrl+W: sair&lt;br&gt;Ctrl+Page Down: próxima linha &amp;nbsp; Ctrl+Page Up: linha anterior &amp;nbsp; Ctrl+G: ir para a linha&lt;br&gt;Ctrl+H: histórico &amp;nbsp; F2: o teclado &amp;nbsp; F1: estas teclas&lt;br&gt;Alt e a letra sublinhada: um menu &amp;nbsp; F10: o primeiro menu&lt;/p&gt;&lt;p&gt;As teclas digitadas no momento em que uma caixa como esta se abre continuam indo para a entrada.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>history::CsvExport</name>
    <message>
        <source>%1: not a regular file; CSV is written to files only</source>
        <translation>%1: não é um arquivo comum; o CSV só é gravado em arquivos</translation>
    </message>
    <message>
        <source>%1: this is the history itself</source>
        <translation>%1: este é o próprio histórico</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryReader</name>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: falta o driver SQLite do Qt</translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message>
        <source>A trial could not be written to the history and is lost: %1</source>
        <translation>Uma tentativa não pôde ser gravada no histórico e foi perdida: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n tentativa não pôde ser gravada no histórico e foi perdida: %1</numerusform>
            <numerusform>%n tentativas não puderam ser gravadas no histórico e foram perdidas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryStore</name>
    <message>
        <source>%1: it is of a newer version (%2)</source>
        <translation>%1: é de uma versão mais recente (%2)</translation>
    </message>
    <message>
        <source>%1: it is another program&apos;s database, not a typetrial history, and is left as it is</source>
        <translation>%1: é o banco de dados de outro programa, não um histórico do typetrial, e é deixado como está</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: falta o driver SQLite do Qt</translation>
    </message>
    <message>
        <source>any file: there is no home folder to keep it in</source>
        <translation>em nenhum arquivo: não há pasta pessoal onde guardá-lo</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made (%2)</source>
        <translation>%1: não é possível criar a pasta (%2)</translation>
    </message>
</context>
<context>
    <name>history::HistoryTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>CPS</source>
        <translation>CPS</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisão (%)</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Correções</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;All samples</source>
        <translation>&amp;Todos os modelos</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractere</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Characters missed most</source>
        <translation>Caracteres mais errados</translation>
    </message>
    <message>
        <source>Words per minute and accuracy over time</source>
        <translation>Palavras por minuto e precisão ao longo do tempo</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>history.csv</source>
        <translation>historico.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The trials could not be exported: %1</source>
        <translation>Não foi possível exportar as tentativas: %1</translation>
    </message>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>Tentativas: %n</numerusform>
            <numerusform>Tentativas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time typing: %1</source>
        <translation>Tempo digitando: %1</translation>
    </message>
    <message>
        <source>Best: %1 WPM</source>
        <translation>Melhor: %1 PPM</translation>
    </message>
    <message>
        <source>Median of the last ten: %1 WPM</source>
        <translation>Mediana das últimas dez: %1 PPM</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>Não é possível ler o histórico</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Nenhuma tentativa ainda</translation>
    </message>
    <message>
        <source>Each sample you type to its end is added here, with its speed and accuracy.</source>
        <translation>Cada modelo que você digitar até o fim é adicionado aqui, com a velocidade e a precisão.</translation>
    </message>
    <message>
        <source>No trials of this sample yet</source>
        <translation>Nenhuma tentativa deste modelo ainda</translation>
    </message>
    <message>
        <source>Each time you type it to its end, the trial is added here, with its speed and accuracy.</source>
        <translation>Cada vez que você o digitar até o fim, a tentativa é adicionada aqui, com a velocidade e a precisão.</translation>
    </message>
    <message>
        <source>Tick All samples for the trials of the others.</source>
        <translation>Marque &quot;Todos os modelos&quot; para ver as tentativas dos outros.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>%1 % of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message numerus="yes">
        <source>WPM (each point the mean of up to %n trials)</source>
        <translation>
            <numerusform>PPM (cada ponto é a média de até %n tentativa)</numerusform>
            <numerusform>PPM (cada ponto é a média de até %n tentativas)</numerusform>
        </translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisão (%)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Key time</source>
        <translation>Tempo por tecla</translation>
    </message>
    <message>
        <source>Characters typed slowest</source>
        <translation>Caracteres digitados mais devagar</translation>
    </message>
    <message>
        <source>%1 s over %2</source>
        <translation>%1 s em %2</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindowLoader</name>
    <message>
        <source>The history window cannot be shown: %1</source>
        <translation>Não é possível mostrar a janela do histórico: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
</context>
<context>
    <name>history::RecordWriter</name>
    <message>
        <source>%1 was deleted or replaced while the program ran: the trials since are kept in a new history there</source>
        <translation>%1 foi excluído ou substituído enquanto o programa rodava: as tentativas desde então são mantidas lá em um novo histórico</translation>
    </message>
    <message>
        <source>The history cannot be written to %1</source>
        <translation>Não é possível gravar o histórico: %1</translation>
    </message>
</context>
<context>
    <name>history::RowToolTip</name>
    <message>
        <source>%1 WPM, %2 accuracy</source>
        <translation>%1 PPM, %2 de precisão</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>typetrial: cannot connect to a display: %1</source>
        <translation>typetrial: não é possível conectar a uma tela: %1</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are unset</source>
        <translation>DISPLAY e WAYLAND_DISPLAY não estão definidas</translation>
    </message>
</context>
<context>
    <name>ui::Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>ui::KeyboardView</name>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Caps</source>
        <translation>Caps</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
</context>
<context>
    <name>ui::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
