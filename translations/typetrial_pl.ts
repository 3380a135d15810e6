<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>typetrial %1
MIT License
</source>
        <translation>typetrial %1
Licencja MIT
</translation>
    </message>
    <message>
        <source>typetrial: %1
Try &apos;typetrial --help&apos; for more information.
</source>
        <translation>typetrial: %1
Polecenie „typetrial --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>opcja „%1” jest niejednoznaczna</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja „%1”</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>opcja „--%1” nie przyjmuje argumentu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcja „%1” wymaga argumentu</translation>
    </message>
    <message>
        <source>invalid line number &apos;%1&apos;</source>
        <translation>nieprawidłowy numer wiersza „%1”</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>nieprawidłowa opcja -- „%1”</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadmiarowy argument „%1”</translation>
    </message>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial: wiersz %1 jest za końcem pliku „%2”, który ma %n wiersz
</numerusform>
            <numerusform>typetrial: wiersz %1 jest za końcem pliku „%2”, który ma %n wiersze
</numerusform>
            <numerusform>typetrial: wiersz %1 jest za końcem pliku „%2”, który ma %n wierszy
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
        <translation>Użycie: typetrial [--line N] [--no-history] [PLIK]
  lub:  typetrial [OPCJA]... --lesson NAZWA
  lub:  typetrial --lessons
  lub:  typetrial --export-history PLIK
Mierzy, jak szybko piszesz wiersz tekstu: pierwszy wiersz PLIKU lub, gdy nie
podano PLIKU, pliku file.txt w katalogu roboczym.

      --line N        zacznij od wiersza N pliku
      --lesson NAZWA  zacznij od lekcji NAZWA z kursu
      --lessons       wypisz lekcje, każdą z nazwą i tytułem, i zakończ
      --drill         zacznij od ćwiczenia klawiszy, na których najczęściej
                      się mylisz i które piszesz najwolniej, ze słów pliku lub
                      listy słów
      --no-history    nie zapisuj w tym uruchomieniu żadnej próby w historii
      --export-history PLIK
                      zapisz wszystkie próby z historii do PLIKU jako CSV
                      („-”: standardowe wyjście) i zakończ
      --help          wyświetl tę pomoc i zakończ
      --version       wyświetl informacje o wersji i zakończ

Standardowe opcje Qt są przekazywane do Qt, tylko przed „--”:
  -platform NAZWA, -platformpluginpath ŚCIEŻKA, -platformtheme NAZWA,
  -plugin NAZWA, -display EKRAN, -geometry GEOMETRIA,
  -qwindowgeometry GEOMETRIA, -qwindowicon IKONA, -qwindowtitle TYTUŁ,
  -session ID, -style NAZWA, -stylesheet PLIK, -reverse, -widgetcount.

Pełna dokumentacja: man typetrial
</translation>
    </message>
    <message>
        <source>typetrial: there is no lesson &apos;%1&apos;; &apos;typetrial --lessons&apos; lists them
</source>
        <translation>typetrial: nie ma lekcji „%1”; „typetrial --lessons” wyświetla ich listę
</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Show &amp;weak keys</source>
        <translation>Pokaż &amp;słabe klawisze</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>No keyboard layout is known</source>
        <translation>Nieznany układ klawiatury</translation>
    </message>
    <message>
        <source>Next key: %1</source>
        <translation>Następny klawisz: %1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Next key: %1 (%2)</source>
        <translation>Następny klawisz: %1 (%2)</translation>
    </message>
    <message>
        <source>Next character: %1, which this layout has no key for</source>
        <translation>Następny znak: %1, dla którego ten układ nie ma klawisza</translation>
    </message>
    <message>
        <source>Nothing more to type</source>
        <translation>Nie ma już nic do pisania</translation>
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
        <translation>Rząd podstawowy</translation>
    </message>
    <message>
        <source>Home row: G and H</source>
        <translation>Rząd podstawowy: G i H</translation>
    </message>
    <message>
        <source>Top row: E and I</source>
        <translation>Górny rząd: E i I</translation>
    </message>
    <message>
        <source>Top row: R and U</source>
        <translation>Górny rząd: R i U</translation>
    </message>
    <message>
        <source>Top row: T and Y</source>
        <translation>Górny rząd: T i Y</translation>
    </message>
    <message>
        <source>Top row: W and O</source>
        <translation>Górny rząd: W i O</translation>
    </message>
    <message>
        <source>Top row: Q and P</source>
        <translation>Górny rząd: Q i P</translation>
    </message>
    <message>
        <source>Bottom row: C, M, comma and period</source>
        <translation>Dolny rząd: C, M, przecinek i kropka</translation>
    </message>
    <message>
        <source>Bottom row: V, B and N</source>
        <translation>Dolny rząd: V, B i N</translation>
    </message>
    <message>
        <source>Bottom row: X, Z and slash</source>
        <translation>Dolny rząd: X, Z i ukośnik</translation>
    </message>
    <message>
        <source>Capitals and Shift</source>
        <translation>Wielkie litery i Shift</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Interpunkcja</translation>
    </message>
    <message>
        <source>Real words</source>
        <translation>Prawdziwe słowa</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Zdania</translation>
    </message>
</context>
<context>
    <name>LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lekcje</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Najlepsze sł/min</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Najlepsza dokładność</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off Open Recent.</source>
        <translation>%1 już nie istnieje; plik zostaje usunięty z listy „Ostatnio otwierane”.</translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message>
        <source>The log failed twice: the line goes to standard error instead, and the program closes</source>
        <translation>Zapis do dziennika dwa razy się nie powiódł: wiersz trafia zamiast tego na standardowe wyjście błędów, a program się zamyka</translation>
    </message>
    <message>
        <source>Sample text</source>
        <comment>the label&apos;s name for screen readers</comment>
        <translation>Tekst wzoru</translation>
    </message>
    <message>
        <source>Typing input</source>
        <translation>Pole wpisywania</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Sample file and line</source>
        <translation>Plik wzoru i wiersz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>O&amp;twórz…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Ostatnio otwierane</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Wzór</translation>
    </message>
    <message>
        <source>&amp;Next Line</source>
        <translation>&amp;Następny wiersz</translation>
    </message>
    <message>
        <source>&amp;Previous Line</source>
        <translation>&amp;Poprzedni wiersz</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>Przejdź do &amp;wiersza…</translation>
    </message>
    <message>
        <source>His&amp;tory</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historia…</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Zapisuj historię</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
    <message>
        <source>&amp;About Typetrial</source>
        <translation>&amp;O programie Typetrial</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>About Typetrial</source>
        <translation>O programie Typetrial</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Measures how fast you type a line of text.&lt;/p&gt;&lt;p&gt;MIT License&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Mierzy, jak szybko piszesz wiersz tekstu.&lt;/p&gt;&lt;p&gt;Licencja MIT&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open Sample</source>
        <translation>Otwórz wzór</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Przejdź do wiersza</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Wiersz (od 1 do %1):</translation>
    </message>
    <message>
        <source>There is no line “%1”. Type a number from 1 to %2.</source>
        <translation>Nie ma wiersza „%1”. Wpisz liczbę od 1 do %2.</translation>
    </message>
    <message>
        <source>%1, line %2 of %3</source>
        <translation>%1, wiersz %2 z %3</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, wiersz %2</translation>
    </message>
    <message>
        <source>%1, line %2, counting lines</source>
        <translation>%1, wiersz %2, liczenie wierszy</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Nie otwarto pliku</translation>
    </message>
    <message>
        <source>This sample is empty: line %1 of the file holds no text, so no trial can be completed.</source>
        <translation>Ten wzór jest pusty: wiersz %1 pliku nie zawiera tekstu, więc żadnej próby nie można ukończyć.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is a byte that is not UTF-8 text%3. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Tego wzoru, wiersza %1 pliku, nie da się wpisać: znak %2 to bajt, który nie jest tekstem UTF-8%3. Żaden klawisz go nie wpisuje, więc żadnej próby nie można ukończyć; wzór jest używany bez zmian.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is the control character %3%4. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Tego wzoru, wiersza %1 pliku, nie da się wpisać: znak %2 to znak sterujący %3%4. Żaden klawisz go nie wpisuje, więc żadnej próby nie można ukończyć; wzór jest używany bez zmian.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (%2), or save the file without it.</source>
        <translation>Ten wzór, wiersz %1 pliku, zaczyna się od znacznika kolejności bajtów (U+FEFF), który jest niewidoczny: wpisz go najpierw (%2) albo zapisz plik bez niego.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, holds characters that show as nothing: character %2 is %3%4; the label marks each one, and each is typed as it is (%5).</source>
        <translation>Ten wzór, wiersz %1 pliku, zawiera niewidoczne znaki: znak %2 to %3%4; etykieta oznacza każdy z nich, a każdy wpisuje się tak, jak jest (%5).</translation>
    </message>
    <message>
        <source>It also holds characters that show as nothing: character %1 is %2%3; the label marks each one, and each is typed as it is (%4).</source>
        <translation>Zawiera też niewidoczne znaki: znak %1 to %2%3; etykieta oznacza każdy z nich, a każdy wpisuje się tak, jak jest (%4).</translation>
    </message>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (łącznie %n taki znak)</numerusform>
            <numerusform> (łącznie %n takie znaki)</numerusform>
            <numerusform> (łącznie %n takich znaków)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Shift+U, its code in hexadecimal, then Space</source>
        <translation>Ctrl+Shift+U, jego kod szesnastkowo, potem spacja</translation>
    </message>
    <message>
        <source>No drill can be made: the sample file has no words to drill on, and the word list /usr/share/dict/words cannot be read (Debian&apos;s package wamerican has it).</source>
        <translation>Nie da się przygotować ćwiczenia: plik wzoru nie ma słów do ćwiczenia, a listy słów /usr/share/dict/words nie można odczytać (zawiera ją pakiet Debiana wamerican).</translation>
    </message>
    <message>
        <source>&amp;Lessons…</source>
        <translation>&amp;Lekcje…</translation>
    </message>
    <message>
        <source>&amp;Drill Weak Keys</source>
        <translation>Ćwicz &amp;słabe klawisze</translation>
    </message>
    <message>
        <source>Drill: %1</source>
        <translation>Ćwiczenie: %1</translation>
    </message>
    <message>
        <source> · %1 WPM</source>
        <translation> · %1 sł/min</translation>
    </message>
    <message>
        <source> · %1 WPM, %2 %</source>
        <translation> · %1 sł/min, %2%</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Klawiatura</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typing&lt;/b&gt;&lt;br&gt;The input box takes every key a line edit takes; paste is refused.&lt;br&gt;Tab: to the results list (Ctrl+Tab when the sample holds a tab)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Results list&lt;/b&gt;&lt;br&gt;Insert: a blank row &amp;nbsp; Esc: remove a blank row &amp;nbsp; Ctrl+Delete: delete a row&lt;br&gt;Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: open a text file &amp;nbsp; Ctrl+Q, Ctrl+W: quit&lt;br&gt;Ctrl+Page Down: next line &amp;nbsp; Ctrl+Page Up: previous line &amp;nbsp; Ctrl+G: go to line&lt;br&gt;Ctrl+H: history &amp;nbsp; F2: the keyboard &amp;nbsp; F1: these keys&lt;br&gt;Alt and the underlined letter: a menu &amp;nbsp; F10: the first menu&lt;/p&gt;&lt;p&gt;The keys typed in the moment a box like this one opens still go to the input.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Pisanie&lt;/b&gt;&lt;br&gt;Pole wpisywania przyjmuje każdy klawisz, który przyjmuje pole tekstowe; wklejanie jest zablokowane.&lt;br&gt;Tab: do listy wyników (Ctrl+Tab, gdy wzór zawiera tabulator)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Lista wyników&lt;/b&gt;&lt;br&gt;Insert: pusty wiersz &amp;nbsp; Esc: usuń pusty wiersz &amp;nbsp; Ctrl+Delete: usuń wiersz&lt;br&gt;Góra, Dół, Page Up, Page Down, Home, End, Ctrl+Góra, Ctrl+Dół: przesuwanie&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menu&lt;/b&gt;&lt;br&gt;Ctrl+O: otwórz plik tekstowy &amp;nbsp; Ctrl+Q, Ctrl+W: zakończ&lt;br&gt;Ctrl+Page Down: następny wiersz &amp;nbsp; Ctrl+Page Up: poprzedni wiersz &amp;nbsp; Ctrl+G: przejdź do wiersza&lt;br&gt;Ctrl+H: historia &amp;nbsp; F2: klawiatura &amp;nbsp; F1: te klawisze&lt;br&gt;Alt i podkreślona litera: menu &amp;nbsp; F10: pierwsze menu&lt;/p&gt;&lt;p&gt;Klawisze wciśnięte w chwili, gdy otwiera się okno takie jak to, nadal trafiają do pola wpisywania.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>history::CsvExport</name>
    <message>
        <source>%1: not a regular file; CSV is written to files only</source>
        <translation>%1: to nie jest zwykły plik; CSV zapisuje się tylko do plików</translation>
    </message>
    <message>
        <source>%1: this is the history itself</source>
        <translation>%1: to jest sama historia</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryReader</name>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: brak sterownika SQLite dla Qt</translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message>
        <source>A trial could not be written to the history and is lost: %1</source>
        <translation>Nie udało się zapisać próby w historii i została utracona: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n próba nie została zapisana w historii i przepadła: %1</numerusform>
            <numerusform>%n próby nie zostały zapisane w historii i przepadły: %1</numerusform>
            <numerusform>%n prób nie zostało zapisanych w historii i przepadło: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryStore</name>
    <message>
        <source>%1: it is of a newer version (%2)</source>
        <translation>%1: plik jest w nowszej wersji (%2)</translation>
    </message>
    <message>
        <source>%1: it is another program&apos;s database, not a typetrial history, and is left as it is</source>
        <translation>%1: to baza danych innego programu, nie historia typetrial, i zostaje bez zmian</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: brak sterownika SQLite dla Qt</translation>
    </message>
    <message>
        <source>any file: there is no home folder to keep it in</source>
        <translation>do żadnego pliku: nie ma folderu domowego, w którym można by ją trzymać</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made (%2)</source>
        <translation>%1: nie można utworzyć folderu (%2)</translation>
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
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>CPS</source>
        <translation>Zn/s</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>Sł/min</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Dokładność (%)</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Poprawki</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&amp;All samples</source>
        <translation>&amp;Wszystkie wzory</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksportuj CSV…</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Characters missed most</source>
        <translation>Znaki z największą liczbą błędów</translation>
    </message>
    <message>
        <source>Words per minute and accuracy over time</source>
        <translation>Słowa na minutę i dokładność w czasie</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>history.csv</source>
        <translation>historia.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The trials could not be exported: %1</source>
        <translation>Nie udało się wyeksportować prób: %1</translation>
    </message>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>Time typing: %1</source>
        <translation>Czas pisania: %1</translation>
    </message>
    <message>
        <source>Best: %1 WPM</source>
        <translation>Najlepszy: %1 sł/min</translation>
    </message>
    <message>
        <source>Median of the last ten: %1 WPM</source>
        <translation>Mediana ostatnich dziesięciu: %1 sł/min</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>Nie można odczytać historii</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Jeszcze nie ma prób</translation>
    </message>
    <message>
        <source>Each sample you type to its end is added here, with its speed and accuracy.</source>
        <translation>Każdy wzór wpisany do końca trafia tutaj, z szybkością i dokładnością.</translation>
    </message>
    <message>
        <source>No trials of this sample yet</source>
        <translation>Jeszcze nie ma prób z tym wzorem</translation>
    </message>
    <message>
        <source>Each time you type it to its end, the trial is added here, with its speed and accuracy.</source>
        <translation>Za każdym razem, gdy wpiszesz go do końca, próba trafia tutaj, z szybkością i dokładnością.</translation>
    </message>
    <message>
        <source>Tick All samples for the trials of the others.</source>
        <translation>Zaznacz „Wszystkie wzory”, aby zobaczyć próby z pozostałymi wzorami.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>%1 % of %2</source>
        <translation>%1 % z %2</translation>
    </message>
    <message numerus="yes">
        <source>WPM (each point the mean of up to %n trials)</source>
        <translation>
            <numerusform>Sł/min (każdy punkt to średnia z maksymalnie %n próby)</numerusform>
            <numerusform>Sł/min (każdy punkt to średnia z maksymalnie %n prób)</numerusform>
            <numerusform>Sł/min (każdy punkt to średnia z maksymalnie %n prób)</numerusform>
        </translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>Sł/min</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Dokładność (%)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Key time</source>
        <translation>Czas klawisza</translation>
    </message>
    <message>
        <source>Characters typed slowest</source>
        <translation>Znaki pisane najwolniej</translation>
    </message>
    <message>
        <source>%1 s over %2</source>
        <translation>%1 s przy %2</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindowLoader</name>
    <message>
        <source>The history window cannot be shown: %1</source>
        <translation>Nie można wyświetlić okna historii: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Nie można odczytać historii: %1</translation>
    </message>
</context>
<context>
    <name>history::RecordWriter</name>
    <message>
        <source>%1 was deleted or replaced while the program ran: the trials since are kept in a new history there</source>
        <translation>%1 został usunięty lub zastąpiony w trakcie działania programu: próby od tej chwili są zapisywane tam w nowej historii</translation>
    </message>
    <message>
        <source>The history cannot be written to %1</source>
        <translation>Nie można zapisać historii: %1</translation>
    </message>
</context>
<context>
    <name>history::RowToolTip</name>
    <message>
        <source>%1 WPM, %2 accuracy</source>
        <translation>%1 sł/min, dokładność %2</translation>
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
        <translation>typetrial: nie można połączyć się z ekranem: %1</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are unset</source>
        <translation>zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione</translation>
    </message>
</context>
<context>
    <name>ui::Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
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
        <translation>AltGr</translation>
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
