<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>typetrial %1
MIT License
</source>
        <translation>typetrial %1
MIT-Lizenz
</translation>
    </message>
    <message>
        <source>typetrial: %1
Try &apos;typetrial --help&apos; for more information.
</source>
        <translation>typetrial: %1
„typetrial --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>Option „%1“ ist mehrdeutig</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>Option „--%1“ erlaubt kein Argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option „%1“ erfordert ein Argument</translation>
    </message>
    <message>
        <source>invalid line number &apos;%1&apos;</source>
        <translation>ungültige Zeilennummer „%1“</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- „%1“</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>zusätzlicher Operand „%1“</translation>
    </message>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial: Zeile %1 liegt hinter dem Ende von „%2“, das %n Zeile hat
</numerusform>
            <numerusform>typetrial: Zeile %1 liegt hinter dem Ende von „%2“, das %n Zeilen hat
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
        <translation>Aufruf: typetrial [--line N] [--no-history] [DATEI]
  oder: typetrial [OPTION]... --lesson NAME
  oder: typetrial --lessons
  oder: typetrial --export-history DATEI
Misst, wie schnell Sie eine Zeile Text tippen: die erste Zeile von DATEI oder,
wenn keine DATEI angegeben ist, von file.txt im Arbeitsverzeichnis.

      --line N       mit Zeile N der Datei beginnen
      --lesson NAME  mit der Lektion NAME des Kurses beginnen
      --lessons      die Lektionen mit Namen und Titel auflisten und beenden
      --drill        mit einer Übung der Tasten beginnen, die Sie am
                     häufigsten verfehlen und am langsamsten tippen, aus den
                     Wörtern der Datei oder der Wortliste
      --no-history   in diesem Lauf keinen Versuch im Verlauf speichern
      --export-history DATEI
                     alle Versuche des Verlaufs als CSV in DATEI schreiben
                     („-“: Standardausgabe) und beenden
      --help         diese Hilfe anzeigen und beenden
      --version      Versionsinformation anzeigen und beenden

Die Standardoptionen von Qt werden an Qt weitergegeben, nur vor „--“:
  -platform NAME, -platformpluginpath PFAD, -platformtheme NAME, -plugin NAME,
  -display DISPLAY, -geometry GEOMETRIE, -qwindowgeometry GEOMETRIE,
  -qwindowicon SYMBOL, -qwindowtitle TITEL, -session ID, -style NAME,
  -stylesheet DATEI, -reverse, -widgetcount.

Vollständige Dokumentation: man typetrial
</translation>
    </message>
    <message>
        <source>typetrial: there is no lesson &apos;%1&apos;; &apos;typetrial --lessons&apos; lists them
</source>
        <translation>typetrial: es gibt keine Lektion „%1“; „typetrial --lessons“ listet sie auf
</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Show &amp;weak keys</source>
        <translation>&amp;Schwache Tasten zeigen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>No keyboard layout is known</source>
        <translation>Keine Tastaturbelegung bekannt</translation>
    </message>
    <message>
        <source>Next key: %1</source>
        <translation>Nächste Taste: %1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Next key: %1 (%2)</source>
        <translation>Nächste Taste: %1 (%2)</translation>
    </message>
    <message>
        <source>Next character: %1, which this layout has no key for</source>
        <translation>Nächstes Zeichen: %1, für das diese Belegung keine Taste hat</translation>
    </message>
    <message>
        <source>Nothing more to type</source>
        <translation>Nichts mehr zu tippen</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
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
        <translation>Grundreihe</translation>
    </message>
    <message>
        <source>Home row: G and H</source>
        <translation>Grundreihe: G und H</translation>
    </message>
    <message>
        <source>Top row: E and I</source>
        <translation>Obere Reihe: E und I</translation>
    </message>
    <message>
        <source>Top row: R and U</source>
        <translation>Obere Reihe: R und U</translation>
    </message>
    <message>
        <source>Top row: T and Y</source>
        <translation>Obere Reihe: T und Y</translation>
    </message>
    <message>
        <source>Top row: W and O</source>
        <translation>Obere Reihe: W und O</translation>
    </message>
    <message>
        <source>Top row: Q and P</source>
        <translation>Obere Reihe: Q und P</translation>
    </message>
    <message>
        <source>Bottom row: C, M, comma and period</source>
        <translation>Untere Reihe: C, M, Komma und Punkt</translation>
    </message>
    <message>
        <source>Bottom row: V, B and N</source>
        <translation>Untere Reihe: V, B und N</translation>
    </message>
    <message>
        <source>Bottom row: X, Z and slash</source>
        <translation>Untere Reihe: X, Z und Schrägstrich</translation>
    </message>
    <message>
        <source>Capitals and Shift</source>
        <translation>Großbuchstaben und Umschalttaste</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>Real words</source>
        <translation>Echte Wörter</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Sätze</translation>
    </message>
</context>
<context>
    <name>LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Beste WpM</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Beste Genauigkeit</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off Open Recent.</source>
        <translation>%1 ist nicht mehr vorhanden; die Datei wird aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message>
        <source>The log failed twice: the line goes to standard error instead, and the program closes</source>
        <translation>Das Protokoll ist zweimal fehlgeschlagen: Die Zeile geht stattdessen in die Standardfehlerausgabe, und das Programm wird beendet</translation>
    </message>
    <message>
        <source>Sample text</source>
        <comment>the label&apos;s name for screen readers</comment>
        <translation>Vorlagentext</translation>
    </message>
    <message>
        <source>Typing input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Sample file and line</source>
        <translation>Vorlagendatei und Zeile</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Vorlage</translation>
    </message>
    <message>
        <source>&amp;Next Line</source>
        <translation>&amp;Nächste Zeile</translation>
    </message>
    <message>
        <source>&amp;Previous Line</source>
        <translation>&amp;Vorige Zeile</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>Zu &amp;Zeile gehen…</translation>
    </message>
    <message>
        <source>His&amp;tory</source>
        <translation>Ver&amp;lauf</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Verlauf…</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Verlauf &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About Typetrial</source>
        <translation>Ü&amp;ber Typetrial</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
        <message>
        <source>About Typetrial</source>
        <translation>Über Typetrial</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Measures how fast you type a line of text.&lt;/p&gt;&lt;p&gt;MIT License&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Misst, wie schnell Sie eine Zeile Text tippen.&lt;/p&gt;&lt;p&gt;MIT-Lizenz&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open Sample</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Zu Zeile gehen</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Zeile (1 bis %1):</translation>
    </message>
    <message>
        <source>There is no line “%1”. Type a number from 1 to %2.</source>
        <translation>Es gibt keine Zeile „%1“. Geben Sie eine Zahl von 1 bis %2 ein.</translation>
    </message>
    <message>
        <source>%1, line %2 of %3</source>
        <translation>%1, Zeile %2 von %3</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, line %2, counting lines</source>
        <translation>%1, Zeile %2, Zeilen werden gezählt</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Keine Datei geöffnet</translation>
    </message>
    <message>
        <source>This sample is empty: line %1 of the file holds no text, so no trial can be completed.</source>
        <translation>Diese Vorlage ist leer: Zeile %1 der Datei enthält keinen Text, daher kann kein Versuch abgeschlossen werden.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is a byte that is not UTF-8 text%3. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Diese Vorlage, Zeile %1 der Datei, lässt sich nicht tippen: Zeichen %2 ist ein Byte, das kein UTF-8-Text ist%3. Keine Taste tippt es, daher kann kein Versuch abgeschlossen werden; die Vorlage wird so verwendet, wie sie ist.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is the control character %3%4. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Diese Vorlage, Zeile %1 der Datei, lässt sich nicht tippen: Zeichen %2 ist das Steuerzeichen %3%4. Keine Taste tippt es, daher kann kein Versuch abgeschlossen werden; die Vorlage wird so verwendet, wie sie ist.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (%2), or save the file without it.</source>
        <translation>Diese Vorlage, Zeile %1 der Datei, beginnt mit einer Byte-Reihenfolge-Markierung (U+FEFF), die unsichtbar ist: Tippen Sie sie zuerst (%2), oder speichern Sie die Datei ohne sie.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, holds characters that show as nothing: character %2 is %3%4; the label marks each one, and each is typed as it is (%5).</source>
        <translation>Diese Vorlage, Zeile %1 der Datei, enthält unsichtbare Zeichen: Zeichen %2 ist %3%4; die Anzeige markiert jedes davon, und jedes wird getippt, wie es ist (%5).</translation>
    </message>
    <message>
        <source>It also holds characters that show as nothing: character %1 is %2%3; the label marks each one, and each is typed as it is (%4).</source>
        <translation>Sie enthält außerdem unsichtbare Zeichen: Zeichen %1 ist %2%3; die Anzeige markiert jedes davon, und jedes wird getippt, wie es ist (%4).</translation>
    </message>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (insgesamt %n solches Zeichen)</numerusform>
            <numerusform> (insgesamt %n solche Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Shift+U, its code in hexadecimal, then Space</source>
        <translation>Strg+Umschalt+U, sein Code hexadezimal, dann Leertaste</translation>
    </message>
    <message>
        <source>No drill can be made: the sample file has no words to drill on, and the word list /usr/share/dict/words cannot be read (Debian&apos;s package wamerican has it).</source>
        <translation>Es lässt sich keine Übung erstellen: Die Vorlagendatei hat keine Wörter zum Üben, und die Wortliste /usr/share/dict/words kann nicht gelesen werden (Debians Paket wamerican enthält sie).</translation>
    </message>
    <message>
        <source>&amp;Lessons…</source>
        <translation>&amp;Lektionen…</translation>
    </message>
    <message>
        <source>&amp;Drill Weak Keys</source>
        <translation>&amp;Schwache Tasten üben</translation>
    </message>
    <message>
        <source>Drill: %1</source>
        <translation>Übung: %1</translation>
    </message>
    <message>
        <source> · %1 WPM</source>
        <translation> · %1 WpM</translation>
    </message>
    <message>
        <source> · %1 WPM, %2 %</source>
        <translation> · %1 WpM, %2 %</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typing&lt;/b&gt;&lt;br&gt;The input box takes every key a line edit takes; paste is refused.&lt;br&gt;Tab: to the results list (Ctrl+Tab when the sample holds a tab)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Results list&lt;/b&gt;&lt;br&gt;Insert: a blank row &amp;nbsp; Esc: remove a blank row &amp;nbsp; Ctrl+Delete: delete a row&lt;br&gt;Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: open a text file &amp;nbsp; Ctrl+Q, Ctrl+W: quit&lt;br&gt;Ctrl+Page Down: next line &amp;nbsp; Ctrl+Page Up: previous line &amp;nbsp; Ctrl+G: go to line&lt;br&gt;Ctrl+H: history &amp;nbsp; F2: the keyboard &amp;nbsp; F1: these keys&lt;br&gt;Alt and the underlined letter: a menu &amp;nbsp; F10: the first menu&lt;/p&gt;&lt;p&gt;The keys typed in the moment a box like this one opens still go to the input.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tippen&lt;/b&gt;&lt;br&gt;Das Eingabefeld nimmt jede Taste an, die ein Textfeld annimmt; Einfügen aus der Zwischenablage wird abgelehnt.&lt;br&gt;Tab: zur Ergebnisliste (Strg+Tab, wenn die Vorlage einen Tabulator enthält)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ergebnisliste&lt;/b&gt;&lt;br&gt;Einfg: eine leere Zeile einfügen &amp;nbsp; Esc: eine leere Zeile entfernen &amp;nbsp; Strg+Entf: eine Zeile löschen&lt;br&gt;Hoch, Herunter, Bild aufwärts, Bild abwärts, Pos1, Ende, Strg+Hoch, Strg+Herunter: bewegen&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menüs&lt;/b&gt;&lt;br&gt;Strg+O: eine Textdatei öffnen &amp;nbsp; Strg+Q, Strg+W: beenden&lt;br&gt;Strg+Bild abwärts: nächste Zeile &amp;nbsp; Strg+Bild aufwärts: vorige Zeile &amp;nbsp; Strg+G: zu Zeile gehen&lt;br&gt;Strg+H: Verlauf &amp;nbsp; F2: die Tastatur &amp;nbsp; F1: diese Tasten&lt;br&gt;Alt und der unterstrichene Buchstabe: ein Menü &amp;nbsp; F10: das erste Menü&lt;/p&gt;&lt;p&gt;Tasten, die in dem Moment getippt werden, in dem sich ein Fenster wie dieses öffnet, gehen weiterhin in die Eingabe.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>history::CsvExport</name>
    <message>
        <source>%1: not a regular file; CSV is written to files only</source>
        <translation>%1: keine reguläre Datei; CSV wird nur in Dateien geschrieben</translation>
    </message>
    <message>
        <source>%1: this is the history itself</source>
        <translation>%1: das ist der Verlauf selbst</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryReader</name>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: Der SQLite-Treiber von Qt fehlt</translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message>
        <source>A trial could not be written to the history and is lost: %1</source>
        <translation>Ein Versuch konnte nicht in den Verlauf geschrieben werden und ist verloren: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n Versuch konnte nicht in den Verlauf geschrieben werden und ist verloren: %1</numerusform>
            <numerusform>%n Versuche konnten nicht in den Verlauf geschrieben werden und sind verloren: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryStore</name>
    <message>
        <source>%1: it is of a newer version (%2)</source>
        <translation>%1: Die Datei hat eine neuere Version (%2)</translation>
    </message>
    <message>
        <source>%1: it is another program&apos;s database, not a typetrial history, and is left as it is</source>
        <translation>%1: Das ist die Datenbank eines anderen Programms, kein Verlauf von typetrial, und sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: Der SQLite-Treiber von Qt fehlt</translation>
    </message>
    <message>
        <source>any file: there is no home folder to keep it in</source>
        <translation>in keiner Datei, denn es gibt keinen persönlichen Ordner für ihn</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made (%2)</source>
        <translation>%1: Der Ordner kann nicht angelegt werden (%2)</translation>
    </message>
</context>
<context>
    <name>history::HistoryTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>CPS</source>
        <translation>Z/s</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Genauigkeit (%)</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;All samples</source>
        <translation>&amp;Alle Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Characters missed most</source>
        <translation>Am häufigsten verfehlte Zeichen</translation>
    </message>
    <message>
        <source>Words per minute and accuracy over time</source>
        <translation>Wörter pro Minute und Genauigkeit im Zeitverlauf</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>history.csv</source>
        <translation>verlauf.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The trials could not be exported: %1</source>
        <translation>Die Versuche konnten nicht exportiert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>Versuche: %n</numerusform>
            <numerusform>Versuche: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time typing: %1</source>
        <translation>Tippzeit: %1</translation>
    </message>
    <message>
        <source>Best: %1 WPM</source>
        <translation>Bestwert: %1 WpM</translation>
    </message>
    <message>
        <source>Median of the last ten: %1 WPM</source>
        <translation>Median der letzten zehn: %1 WpM</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>Der Verlauf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Noch keine Versuche</translation>
    </message>
    <message>
        <source>Each sample you type to its end is added here, with its speed and accuracy.</source>
        <translation>Jede Vorlage, die Sie bis zum Ende tippen, erscheint hier, mit Tempo und Genauigkeit.</translation>
    </message>
    <message>
        <source>No trials of this sample yet</source>
        <translation>Noch keine Versuche mit dieser Vorlage</translation>
    </message>
    <message>
        <source>Each time you type it to its end, the trial is added here, with its speed and accuracy.</source>
        <translation>Jedes Mal, wenn Sie sie bis zum Ende tippen, erscheint der Versuch hier, mit Tempo und Genauigkeit.</translation>
    </message>
    <message>
        <source>Tick All samples for the trials of the others.</source>
        <translation>Kreuzen Sie „Alle Vorlagen“ an, um die Versuche der anderen zu sehen.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>%1 % of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message numerus="yes">
        <source>WPM (each point the mean of up to %n trials)</source>
        <translation>
            <numerusform>WpM (jeder Punkt das Mittel aus bis zu %n Versuch)</numerusform>
            <numerusform>WpM (jeder Punkt das Mittel aus bis zu %n Versuchen)</numerusform>
        </translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Genauigkeit (%)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Key time</source>
        <translation>Tastenzeit</translation>
    </message>
    <message>
        <source>Characters typed slowest</source>
        <translation>Am langsamsten getippte Zeichen</translation>
    </message>
    <message>
        <source>%1 s over %2</source>
        <translation>%1 s bei %2</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindowLoader</name>
    <message>
        <source>The history window cannot be shown: %1</source>
        <translation>Das Verlaufsfenster kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>history::RecordWriter</name>
    <message>
        <source>%1 was deleted or replaced while the program ran: the trials since are kept in a new history there</source>
        <translation>%1 wurde gelöscht oder ersetzt, während das Programm lief: Die Versuche seitdem werden dort in einem neuen Verlauf gespeichert</translation>
    </message>
    <message>
        <source>The history cannot be written to %1</source>
        <translation>Der Verlauf kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>history::RowToolTip</name>
    <message>
        <source>%1 WPM, %2 accuracy</source>
        <translation>%1 WpM, %2 Genauigkeit</translation>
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
        <translation>typetrial: keine Verbindung zu einer Anzeige möglich: %1</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are unset</source>
        <translation>DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>ui::Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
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
