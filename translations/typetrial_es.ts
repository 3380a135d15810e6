<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>typetrial %1
MIT License
</source>
        <translation>typetrial %1
Licencia MIT
</translation>
    </message>
    <message>
        <source>typetrial: %1
Try &apos;typetrial --help&apos; for more information.
</source>
        <translation>typetrial: %1
Pruebe «typetrial --help» para más información.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>la opción «%1» es ambigua</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción «--%1» no admite ningún argumento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción «%1» requiere un argumento</translation>
    </message>
    <message>
        <source>invalid line number &apos;%1&apos;</source>
        <translation>número de línea no válido «%1»</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción no válida -- «%1»</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando de más «%1»</translation>
    </message>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial: la línea %1 está más allá del final de «%2», que tiene %n línea
</numerusform>
            <numerusform>typetrial: la línea %1 está más allá del final de «%2», que tiene %n líneas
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
        <translation>Uso: typetrial [--line N] [--no-history] [ARCHIVO]
 o:  typetrial [OPCIÓN]... --lesson NOMBRE
 o:  typetrial --lessons
 o:  typetrial --export-history ARCHIVO
Mide lo rápido que escribe una línea de texto: la primera línea de ARCHIVO o,
si no se da ningún ARCHIVO, de file.txt en el directorio de trabajo.

      --line N         empezar en la línea N del archivo
      --lesson NOMBRE  empezar en la lección NOMBRE del curso
      --lessons        mostrar las lecciones, cada una con su nombre y su
                       título, y salir
      --drill          empezar con un ejercicio de las teclas que más falla y
                       más despacio escribe, hecho con las palabras del
                       archivo o de la lista de palabras
      --no-history     no guardar ningún intento en el historial en esta sesión
      --export-history ARCHIVO
                       escribir todos los intentos del historial en ARCHIVO
                       como CSV («-»: salida estándar) y salir
      --help           mostrar esta ayuda y salir
      --version        mostrar la información de versión y salir

Las opciones estándar de Qt se pasan a Qt, solo antes de «--»:
  -platform NOMBRE, -platformpluginpath RUTA, -platformtheme NOMBRE,
  -plugin NOMBRE, -display PANTALLA, -geometry GEOMETRÍA,
  -qwindowgeometry GEOMETRÍA, -qwindowicon ICONO, -qwindowtitle TÍTULO,
  -session ID, -style NOMBRE, -stylesheet ARCHIVO, -reverse, -widgetcount.

Documentación completa: man typetrial
</translation>
    </message>
    <message>
        <source>typetrial: there is no lesson &apos;%1&apos;; &apos;typetrial --lessons&apos; lists them
</source>
        <translation>typetrial: no hay ninguna lección «%1»; «typetrial --lessons» las muestra
</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Show &amp;weak keys</source>
        <translation>Mostrar las teclas &amp;débiles</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>No keyboard layout is known</source>
        <translation>No se conoce ninguna distribución de teclado</translation>
    </message>
    <message>
        <source>Next key: %1</source>
        <translation>Siguiente tecla: %1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Next key: %1 (%2)</source>
        <translation>Siguiente tecla: %1 (%2)</translation>
    </message>
    <message>
        <source>Next character: %1, which this layout has no key for</source>
        <translation>Siguiente carácter: %1, para el que esta distribución no tiene tecla</translation>
    </message>
    <message>
        <source>Nothing more to type</source>
        <translation>No queda nada por escribir</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Mayús+</translation>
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
        <translation>Fila guía</translation>
    </message>
    <message>
        <source>Home row: G and H</source>
        <translation>Fila guía: G y H</translation>
    </message>
    <message>
        <source>Top row: E and I</source>
        <translation>Fila superior: E e I</translation>
    </message>
    <message>
        <source>Top row: R and U</source>
        <translation>Fila superior: R y U</translation>
    </message>
    <message>
        <source>Top row: T and Y</source>
        <translation>Fila superior: T y Y</translation>
    </message>
    <message>
        <source>Top row: W and O</source>
        <translation>Fila superior: W y O</translation>
    </message>
    <message>
        <source>Top row: Q and P</source>
        <translation>Fila superior: Q y P</translation>
    </message>
    <message>
        <source>Bottom row: C, M, comma and period</source>
        <translation>Fila inferior: C, M, coma y punto</translation>
    </message>
    <message>
        <source>Bottom row: V, B and N</source>
        <translation>Fila inferior: V, B y N</translation>
    </message>
    <message>
        <source>Bottom row: X, Z and slash</source>
        <translation>Fila inferior: X, Z y barra</translation>
    </message>
    <message>
        <source>Capitals and Shift</source>
        <translation>Mayúsculas y Mayús</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Real words</source>
        <translation>Palabras reales</translation>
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
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Mejor PPM</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Mejor precisión</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off Open Recent.</source>
        <translation>%1 ya no existe; se quita de «Abrir reciente».</translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message>
        <source>The log failed twice: the line goes to standard error instead, and the program closes</source>
        <translation>El registro ha fallado dos veces: la línea va en su lugar a la salida de error estándar y el programa se cierra</translation>
    </message>
    <message>
        <source>Sample text</source>
        <comment>the label&apos;s name for screen readers</comment>
        <translation>Texto de muestra</translation>
    </message>
    <message>
        <source>Typing input</source>
        <translation>Entrada de escritura</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Sample file and line</source>
        <translation>Archivo de muestra y línea</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Muestra</translation>
    </message>
    <message>
        <source>&amp;Next Line</source>
        <translation>Línea &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Line</source>
        <translation>Línea &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>&amp;Ir a la línea…</translation>
    </message>
    <message>
        <source>His&amp;tory</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Guardar el historial</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About Typetrial</source>
        <translation>&amp;Acerca de Typetrial</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>About Typetrial</source>
        <translation>Acerca de Typetrial</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Measures how fast you type a line of text.&lt;/p&gt;&lt;p&gt;MIT License&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Mide lo rápido que escribe una línea de texto.&lt;/p&gt;&lt;p&gt;Licencia MIT&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open Sample</source>
        <translation>Abrir muestra</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Línea (de 1 a %1):</translation>
    </message>
    <message>
        <source>There is no line “%1”. Type a number from 1 to %2.</source>
        <translation>No hay ninguna línea «%1». Escriba un número de 1 a %2.</translation>
    </message>
    <message>
        <source>%1, line %2 of %3</source>
        <translation>%1, línea %2 de %3</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>%1, line %2, counting lines</source>
        <translation>%1, línea %2, contando líneas</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Ningún archivo abierto</translation>
    </message>
    <message>
        <source>This sample is empty: line %1 of the file holds no text, so no trial can be completed.</source>
        <translation>Esta muestra está vacía: la línea %1 del archivo no tiene texto, así que no se puede completar ningún intento.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is a byte that is not UTF-8 text%3. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Esta muestra, la línea %1 del archivo, no se puede escribir: el carácter %2 es un byte que no es texto UTF-8%3. Ninguna tecla lo escribe, así que no se puede completar ningún intento; la muestra se usa tal cual.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is the control character %3%4. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Esta muestra, la línea %1 del archivo, no se puede escribir: el carácter %2 es el carácter de control %3%4. Ninguna tecla lo escribe, así que no se puede completar ningún intento; la muestra se usa tal cual.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (%2), or save the file without it.</source>
        <translation>Esta muestra, la línea %1 del archivo, empieza con una marca de orden de bytes (U+FEFF), que no se ve: escríbala primero (%2) o guarde el archivo sin ella.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, holds characters that show as nothing: character %2 is %3%4; the label marks each one, and each is typed as it is (%5).</source>
        <translation>Esta muestra, la línea %1 del archivo, contiene caracteres que no se ven: el carácter %2 es %3%4; la etiqueta marca cada uno, y cada uno se escribe tal cual (%5).</translation>
    </message>
    <message>
        <source>It also holds characters that show as nothing: character %1 is %2%3; the label marks each one, and each is typed as it is (%4).</source>
        <translation>También contiene caracteres que no se ven: el carácter %1 es %2%3; la etiqueta marca cada uno, y cada uno se escribe tal cual (%4).</translation>
    </message>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (%n carácter así en total)</numerusform>
            <numerusform> (%n caracteres así en total)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Shift+U, its code in hexadecimal, then Space</source>
        <translation>Ctrl+Mayús+U, su código en hexadecimal y luego Espacio</translation>
    </message>
    <message>
        <source>No drill can be made: the sample file has no words to drill on, and the word list /usr/share/dict/words cannot be read (Debian&apos;s package wamerican has it).</source>
        <translation>No se puede crear ningún ejercicio: el archivo de muestra no tiene palabras con las que practicar, y no se puede leer la lista de palabras /usr/share/dict/words (la contiene el paquete wamerican de Debian).</translation>
    </message>
    <message>
        <source>&amp;Lessons…</source>
        <translation>&amp;Lecciones…</translation>
    </message>
    <message>
        <source>&amp;Drill Weak Keys</source>
        <translation>&amp;Practicar las teclas débiles</translation>
    </message>
    <message>
        <source>Drill: %1</source>
        <translation>Ejercicio: %1</translation>
    </message>
    <message>
        <source> · %1 WPM</source>
        <translation> · %1 PPM</translation>
    </message>
    <message>
        <source> · %1 WPM, %2 %</source>
        <translation> · %1 PPM, %2 %</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typing&lt;/b&gt;&lt;br&gt;The input box takes every key a line edit takes; paste is refused.&lt;br&gt;Tab: to the results list (Ctrl+Tab when the sample holds a tab)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Results list&lt;/b&gt;&lt;br&gt;Insert: a blank row &amp;nbsp; Esc: remove a blank row &amp;nbsp; Ctrl+Delete: delete a row&lt;br&gt;Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: open a text file &amp;nbsp; Ctrl+Q, Ctrl+W: quit&lt;br&gt;Ctrl+Page Down: next line &amp;nbsp; Ctrl+Page Up: previous line &amp;nbsp; Ctrl+G: go to line&lt;br&gt;Ctrl+H: history &amp;nbsp; F2: the keyboard &amp;nbsp; F1: these keys&lt;br&gt;Alt and the underlined letter: a menu &amp;nbsp; F10: the first menu&lt;/p&gt;&lt;p&gt;The keys typed in the moment a box like this one opens still go to the input.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Escritura&lt;/b&gt;&lt;br&gt;El cuadro de entrada acepta todas las teclas que acepta un campo de texto; pegar no está permitido.&lt;br&gt;Tab: a la lista de resultados (Ctrl+Tab cuando la muestra contiene un tabulador)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Lista de resultados&lt;/b&gt;&lt;br&gt;Insert: una fila en blanco &amp;nbsp; Esc: quitar una fila en blanco &amp;nbsp; Ctrl+Supr: borrar una fila&lt;br&gt;Arriba, Abajo, Re Pág, Av Pág, Inicio, Fin, Ctrl+Arriba, Ctrl+Abajo: moverse&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menús&lt;/b&gt;&lt;br&gt;Ctrl+O: abrir un archivo de texto &amp;nbsp; Ctrl+Q, Ctrl+W: salir&lt;br&gt;Ctrl+Av Pág: línea siguiente &amp;nbsp; Ctrl+Re Pág: línea anterior &amp;nbsp; Ctrl+G: ir a la línea&lt;br&gt;Ctrl+H: historial &amp;nbsp; F2: el teclado &amp;nbsp; F1: estas teclas&lt;br&gt;Alt y la letra subrayada: un menú &amp;nbsp; F10: el primer menú&lt;/p&gt;&lt;p&gt;Las teclas pulsadas en el momento en que se abre un cuadro como este siguen yendo a la entrada.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>history::CsvExport</name>
    <message>
        <source>%1: not a regular file; CSV is written to files only</source>
        <translation>%1: no es un archivo normal; el CSV solo se escribe en archivos</translation>
    </message>
    <message>
        <source>%1: this is the history itself</source>
        <translation>%1: este es el propio historial</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryReader</name>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: falta el controlador SQLite de Qt</translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message>
        <source>A trial could not be written to the history and is lost: %1</source>
        <translation>Un intento no se pudo escribir en el historial y se ha perdido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n intento no se pudo escribir en el historial y se ha perdido: %1</numerusform>
            <numerusform>%n intentos no se pudieron escribir en el historial y se han perdido: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryStore</name>
    <message>
        <source>%1: it is of a newer version (%2)</source>
        <translation>%1: es de una versión más reciente (%2)</translation>
    </message>
    <message>
        <source>%1: it is another program&apos;s database, not a typetrial history, and is left as it is</source>
        <translation>%1: es la base de datos de otro programa, no un historial de typetrial, y se deja como está</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: falta el controlador SQLite de Qt</translation>
    </message>
    <message>
        <source>any file: there is no home folder to keep it in</source>
        <translation>en ningún archivo: no hay carpeta personal donde guardarlo</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made (%2)</source>
        <translation>%1: no se puede crear su carpeta (%2)</translation>
    </message>
</context>
<context>
    <name>history::HistoryTableModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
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
        <translation>Precisión (%)</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Correcciones</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;All samples</source>
        <translation>&amp;Todas las muestras</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Characters missed most</source>
        <translation>Caracteres más fallados</translation>
    </message>
    <message>
        <source>Words per minute and accuracy over time</source>
        <translation>Palabras por minuto y precisión a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>history.csv</source>
        <translation>historial.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The trials could not be exported: %1</source>
        <translation>No se pudieron exportar los intentos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>Intentos: %n</numerusform>
            <numerusform>Intentos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time typing: %1</source>
        <translation>Tiempo escribiendo: %1</translation>
    </message>
    <message>
        <source>Best: %1 WPM</source>
        <translation>Mejor: %1 PPM</translation>
    </message>
    <message>
        <source>Median of the last ten: %1 WPM</source>
        <translation>Mediana de los últimos diez: %1 PPM</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>No se puede leer el historial</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Aún no hay intentos</translation>
    </message>
    <message>
        <source>Each sample you type to its end is added here, with its speed and accuracy.</source>
        <translation>Cada muestra que escriba hasta el final se añade aquí, con su velocidad y su precisión.</translation>
    </message>
    <message>
        <source>No trials of this sample yet</source>
        <translation>Aún no hay intentos de esta muestra</translation>
    </message>
    <message>
        <source>Each time you type it to its end, the trial is added here, with its speed and accuracy.</source>
        <translation>Cada vez que la escriba hasta el final, el intento se añade aquí, con su velocidad y su precisión.</translation>
    </message>
    <message>
        <source>Tick All samples for the trials of the others.</source>
        <translation>Marque «Todas las muestras» para ver los intentos de las demás.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
            <numerusform>PPM (cada punto es la media de hasta %n intento)</numerusform>
            <numerusform>PPM (cada punto es la media de hasta %n intentos)</numerusform>
        </translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisión (%)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Key time</source>
        <translation>Tiempo por tecla</translation>
    </message>
    <message>
        <source>Characters typed slowest</source>
        <translation>Caracteres escritos más despacio</translation>
    </message>
    <message>
        <source>%1 s over %2</source>
        <translation>%1 s en %2</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindowLoader</name>
    <message>
        <source>The history window cannot be shown: %1</source>
        <translation>No se puede mostrar la ventana del historial: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
</context>
<context>
    <name>history::RecordWriter</name>
    <message>
        <source>%1 was deleted or replaced while the program ran: the trials since are kept in a new history there</source>
        <translation>%1 se borró o se sustituyó mientras el programa se ejecutaba: los intentos desde entonces se guardan allí en un historial nuevo</translation>
    </message>
    <message>
        <source>The history cannot be written to %1</source>
        <translation>No se puede escribir el historial: %1</translation>
    </message>
</context>
<context>
    <name>history::RowToolTip</name>
    <message>
        <source>%1 WPM, %2 accuracy</source>
        <translation>%1 PPM, %2 de precisión</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>typetrial: cannot connect to a display: %1</source>
        <translation>typetrial: no se puede conectar con una pantalla: %1</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are unset</source>
        <translation>DISPLAY y WAYLAND_DISPLAY no están definidas</translation>
    </message>
</context>
<context>
    <name>ui::Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
