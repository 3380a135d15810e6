<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>typetrial %1
MIT License
</source>
        <translation>typetrial %1
Лицензия MIT
</translation>
    </message>
    <message>
        <source>typetrial: %1
Try &apos;typetrial --help&apos; for more information.
</source>
        <translation>typetrial: %1
По команде «typetrial --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>параметр «%1» неоднозначен</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>нераспознанный параметр «%1»</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>параметр «--%1» не допускает аргументов</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметр «%1» требует аргумент</translation>
    </message>
    <message>
        <source>invalid line number &apos;%1&apos;</source>
        <translation>неверный номер строки «%1»</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>неверный параметр -- «%1»</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>лишний операнд «%1»</translation>
    </message>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial: строка %1 находится за концом «%2», в котором %n строка
</numerusform>
            <numerusform>typetrial: строка %1 находится за концом «%2», в котором %n строки
</numerusform>
            <numerusform>typetrial: строка %1 находится за концом «%2», в котором %n строк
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
        <translation>Использование: typetrial [--line N] [--no-history] [ФАЙЛ]
          или: typetrial [ПАРАМЕТР]... --lesson ИМЯ
          или: typetrial --lessons
          или: typetrial --export-history ФАЙЛ
Измеряет, как быстро вы набираете строку текста: первую строку ФАЙЛА или,
если ФАЙЛ не указан, файла file.txt в рабочем каталоге.

      --line N       начать со строки N файла
      --lesson ИМЯ   начать с урока ИМЯ из курса
      --lessons      вывести список уроков, каждый с именем и названием, и
                     выйти
      --drill        начать с упражнения на клавиши, в которых вы чаще всего
                     ошибаетесь и которые набираете медленнее всего, из слов
                     файла или списка слов
      --no-history   не записывать попытки в историю в этом запуске
      --export-history ФАЙЛ
                     записать все попытки из истории в ФАЙЛ в формате CSV
                     («-» — стандартный вывод) и выйти
      --help         показать эту справку и выйти
      --version      показать сведения о версии и выйти

Стандартные параметры Qt передаются Qt, только до «--»:
  -platform ИМЯ, -platformpluginpath ПУТЬ, -platformtheme ИМЯ, -plugin ИМЯ,
  -display ДИСПЛЕЙ, -geometry ГЕОМЕТРИЯ, -qwindowgeometry ГЕОМЕТРИЯ,
  -qwindowicon ЗНАЧОК, -qwindowtitle ЗАГОЛОВОК, -session ID, -style ИМЯ,
  -stylesheet ФАЙЛ, -reverse, -widgetcount.

Полная документация: man typetrial
</translation>
    </message>
    <message>
        <source>typetrial: there is no lesson &apos;%1&apos;; &apos;typetrial --lessons&apos; lists them
</source>
        <translation>typetrial: урока «%1» нет; их список выводит «typetrial --lessons»
</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Show &amp;weak keys</source>
        <translation>Показывать &amp;слабые клавиши</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>No keyboard layout is known</source>
        <translation>Раскладка клавиатуры неизвестна</translation>
    </message>
    <message>
        <source>Next key: %1</source>
        <translation>Следующая клавиша: %1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Next key: %1 (%2)</source>
        <translation>Следующая клавиша: %1 (%2)</translation>
    </message>
    <message>
        <source>Next character: %1, which this layout has no key for</source>
        <translation>Следующий символ: %1, для него в этой раскладке нет клавиши</translation>
    </message>
    <message>
        <source>Nothing more to type</source>
        <translation>Больше нечего набирать</translation>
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
        <translation>Основной ряд</translation>
    </message>
    <message>
        <source>Home row: G and H</source>
        <translation>Основной ряд: G и H</translation>
    </message>
    <message>
        <source>Top row: E and I</source>
        <translation>Верхний ряд: E и I</translation>
    </message>
    <message>
        <source>Top row: R and U</source>
        <translation>Верхний ряд: R и U</translation>
    </message>
    <message>
        <source>Top row: T and Y</source>
        <translation>Верхний ряд: T и Y</translation>
    </message>
    <message>
        <source>Top row: W and O</source>
        <translation>Верхний ряд: W и O</translation>
    </message>
    <message>
        <source>Top row: Q and P</source>
        <translation>Верхний ряд: Q и P</translation>
    </message>
    <message>
        <source>Bottom row: C, M, comma and period</source>
        <translation>Нижний ряд: C, M, запятая и точка</translation>
    </message>
    <message>
        <source>Bottom row: V, B and N</source>
        <translation>Нижний ряд: V, B и N</translation>
    </message>
    <message>
        <source>Bottom row: X, Z and slash</source>
        <translation>Нижний ряд: X, Z и косая черта</translation>
    </message>
    <message>
        <source>Capitals and Shift</source>
        <translation>Заглавные буквы и Shift</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Знаки препинания</translation>
    </message>
    <message>
        <source>Real words</source>
        <translation>Настоящие слова</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Предложения</translation>
    </message>
</context>
<context>
    <name>LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Уроки</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Лучшие сл/мин</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Лучшая точность</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off Open Recent.</source>
        <translation>%1 больше не существует; файл убран из списка «Открыть недавние».</translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message>
        <source>The log failed twice: the line goes to standard error instead, and the program closes</source>
        <translation>Запись в журнал дважды не удалась: строка выводится в стандартный поток ошибок, и программа закрывается</translation>
    </message>
    <message>
        <source>Sample text</source>
        <comment>the label&apos;s name for screen readers</comment>
        <translation>Текст образца</translation>
    </message>
    <message>
        <source>Typing input</source>
        <translation>Поле ввода</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Sample file and line</source>
        <translation>Файл образца и строка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Открыть &amp;недавние</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Образец</translation>
    </message>
    <message>
        <source>&amp;Next Line</source>
        <translation>&amp;Следующая строка</translation>
    </message>
    <message>
        <source>&amp;Previous Line</source>
        <translation>&amp;Предыдущая строка</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>Перейти к с&amp;троке…</translation>
    </message>
    <message>
        <source>His&amp;tory</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;История…</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Вести историю</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
    <message>
        <source>&amp;About Typetrial</source>
        <translation>&amp;О программе Typetrial</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>About Typetrial</source>
        <translation>О программе Typetrial</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Measures how fast you type a line of text.&lt;/p&gt;&lt;p&gt;MIT License&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Измеряет, как быстро вы набираете строку текста.&lt;/p&gt;&lt;p&gt;Лицензия MIT&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open Sample</source>
        <translation>Открыть образец</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Переход к строке</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Строка (от 1 до %1):</translation>
    </message>
    <message>
        <source>There is no line “%1”. Type a number from 1 to %2.</source>
        <translation>Строки «%1» нет. Введите число от 1 до %2.</translation>
    </message>
    <message>
        <source>%1, line %2 of %3</source>
        <translation>%1, строка %2 из %3</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>%1, line %2, counting lines</source>
        <translation>%1, строка %2, строки считаются</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Файл не открыт</translation>
    </message>
    <message>
        <source>This sample is empty: line %1 of the file holds no text, so no trial can be completed.</source>
        <translation>Этот образец пуст: строка %1 файла не содержит текста, поэтому ни одну попытку нельзя завершить.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is a byte that is not UTF-8 text%3. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Этот образец, строку %1 файла, нельзя набрать: символ %2 — байт, который не является текстом UTF-8%3. Ни одна клавиша его не набирает, поэтому ни одну попытку нельзя завершить; образец используется как есть.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is the control character %3%4. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Этот образец, строку %1 файла, нельзя набрать: символ %2 — управляющий символ %3%4. Ни одна клавиша его не набирает, поэтому ни одну попытку нельзя завершить; образец используется как есть.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (%2), or save the file without it.</source>
        <translation>Этот образец, строка %1 файла, начинается с метки порядка байтов (U+FEFF), которая не видна: наберите её первой (%2) или сохраните файл без неё.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, holds characters that show as nothing: character %2 is %3%4; the label marks each one, and each is typed as it is (%5).</source>
        <translation>Этот образец, строка %1 файла, содержит невидимые символы: символ %2 — %3%4; в поле образца каждый из них отмечен и набирается как есть (%5).</translation>
    </message>
    <message>
        <source>It also holds characters that show as nothing: character %1 is %2%3; the label marks each one, and each is typed as it is (%4).</source>
        <translation>В нём также есть невидимые символы: символ %1 — %2%3; в поле образца каждый из них отмечен и набирается как есть (%4).</translation>
    </message>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (всего %n такой символ)</numerusform>
            <numerusform> (всего %n таких символа)</numerusform>
            <numerusform> (всего %n таких символов)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Shift+U, its code in hexadecimal, then Space</source>
        <translation>Ctrl+Shift+U, его шестнадцатеричный код, затем пробел</translation>
    </message>
    <message>
        <source>No drill can be made: the sample file has no words to drill on, and the word list /usr/share/dict/words cannot be read (Debian&apos;s package wamerican has it).</source>
        <translation>Упражнение составить нельзя: в файле образца нет слов для упражнения, а список слов /usr/share/dict/words не читается (он есть в пакете Debian wamerican).</translation>
    </message>
    <message>
        <source>&amp;Lessons…</source>
        <translation>&amp;Уроки…</translation>
    </message>
    <message>
        <source>&amp;Drill Weak Keys</source>
        <translation>&amp;Упражнение на слабые клавиши</translation>
    </message>
    <message>
        <source>Drill: %1</source>
        <translation>Упражнение: %1</translation>
    </message>
    <message>
        <source> · %1 WPM</source>
        <translation> · %1 сл/мин</translation>
    </message>
    <message>
        <source> · %1 WPM, %2 %</source>
        <translation> · %1 сл/мин, %2 %</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Клавиатура</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typing&lt;/b&gt;&lt;br&gt;The input box takes every key a line edit takes; paste is refused.&lt;br&gt;Tab: to the results list (Ctrl+Tab when the sample holds a tab)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Results list&lt;/b&gt;&lt;br&gt;Insert: a blank row &amp;nbsp; Esc: remove a blank row &amp;nbsp; Ctrl+Delete: delete a row&lt;br&gt;Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: open a text file &amp;nbsp; Ctrl+Q, Ctrl+W: quit&lt;br&gt;Ctrl+Page Down: next line &amp;nbsp; Ctrl+Page Up: previous line &amp;nbsp; Ctrl+G: go to line&lt;br&gt;Ctrl+H: history &amp;nbsp; F2: the keyboard &amp;nbsp; F1: these keys&lt;br&gt;Alt and the underlined letter: a menu &amp;nbsp; F10: the first menu&lt;/p&gt;&lt;p&gt;The keys typed in the moment a box like this one opens still go to the input.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Набор&lt;/b&gt;&lt;br&gt;Поле ввода принимает все клавиши, которые принимает обычное текстовое поле; вставка запрещена.&lt;br&gt;Tab: к списку результатов (Ctrl+Tab, если в образце есть табуляция)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Список результатов&lt;/b&gt;&lt;br&gt;Insert: пустая строка &amp;nbsp; Esc: убрать пустую строку &amp;nbsp; Ctrl+Delete: удалить строку&lt;br&gt;Вверх, Вниз, Page Up, Page Down, Home, End, Ctrl+Вверх, Ctrl+Вниз: перемещение&lt;/p&gt;&lt;p&gt;&lt;b&gt;Меню&lt;/b&gt;&lt;br&gt;Ctrl+O: открыть текстовый файл &amp;nbsp; Ctrl+Q, Ctrl+W: выход&lt;br&gt;Ctrl+Page Down: следующая строка &amp;nbsp; Ctrl+Page Up: предыдущая строка &amp;nbsp; Ctrl+G: перейти к строке&lt;br&gt;Ctrl+H: история &amp;nbsp; F2: клавиатура &amp;nbsp; F1: эти клавиши&lt;br&gt;Alt и подчёркнутая буква: меню &amp;nbsp; F10: первое меню&lt;/p&gt;&lt;p&gt;Клавиши, нажатые в тот момент, когда открывается такое окно, по-прежнему попадают в поле ввода.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>history::CsvExport</name>
    <message>
        <source>%1: not a regular file; CSV is written to files only</source>
        <translation>%1: это не обычный файл; CSV записывается только в файлы</translation>
    </message>
    <message>
        <source>%1: this is the history itself</source>
        <translation>%1: это сама история</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryReader</name>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: нет драйвера SQLite для Qt</translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message>
        <source>A trial could not be written to the history and is lost: %1</source>
        <translation>Попытку не удалось записать в историю, она потеряна: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n попытку не удалось записать в историю, она потеряна: %1</numerusform>
            <numerusform>%n попытки не удалось записать в историю, они потеряны: %1</numerusform>
            <numerusform>%n попыток не удалось записать в историю, они потеряны: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryStore</name>
    <message>
        <source>%1: it is of a newer version (%2)</source>
        <translation>%1: файл более новой версии (%2)</translation>
    </message>
    <message>
        <source>%1: it is another program&apos;s database, not a typetrial history, and is left as it is</source>
        <translation>%1: это база данных другой программы, а не история typetrial, и она остаётся как есть</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1: нет драйвера SQLite для Qt</translation>
    </message>
    <message>
        <source>any file: there is no home folder to keep it in</source>
        <translation>ни в какой файл: нет домашней папки, где её хранить</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made (%2)</source>
        <translation>%1: не удаётся создать папку (%2)</translation>
    </message>
</context>
<context>
    <name>history::HistoryTableModel</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>CPS</source>
        <translation>Зн/с</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>Сл/мин</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Точность (%)</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Исправления</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>&amp;All samples</source>
        <translation>&amp;Все образцы</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Экспорт в CSV…</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Characters missed most</source>
        <translation>Символы с наибольшим числом ошибок</translation>
    </message>
    <message>
        <source>Words per minute and accuracy over time</source>
        <translation>Слова в минуту и точность во времени</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>history.csv</source>
        <translation>история.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The trials could not be exported: %1</source>
        <translation>Не удалось экспортировать попытки: %1</translation>
    </message>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>Time typing: %1</source>
        <translation>Время набора: %1</translation>
    </message>
    <message>
        <source>Best: %1 WPM</source>
        <translation>Лучший результат: %1 сл/мин</translation>
    </message>
    <message>
        <source>Median of the last ten: %1 WPM</source>
        <translation>Медиана последних десяти: %1 сл/мин</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>Историю не удаётся прочитать</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Попыток пока нет</translation>
    </message>
    <message>
        <source>Each sample you type to its end is added here, with its speed and accuracy.</source>
        <translation>Каждый образец, набранный до конца, добавляется сюда вместе со скоростью и точностью.</translation>
    </message>
    <message>
        <source>No trials of this sample yet</source>
        <translation>С этим образцом попыток пока нет</translation>
    </message>
    <message>
        <source>Each time you type it to its end, the trial is added here, with its speed and accuracy.</source>
        <translation>Каждый раз, когда вы наберёте его до конца, попытка добавляется сюда вместе со скоростью и точностью.</translation>
    </message>
    <message>
        <source>Tick All samples for the trials of the others.</source>
        <translation>Отметьте «Все образцы», чтобы увидеть попытки с другими образцами.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>%1 % of %2</source>
        <translation>%1 % из %2</translation>
    </message>
    <message numerus="yes">
        <source>WPM (each point the mean of up to %n trials)</source>
        <translation>
            <numerusform>Сл/мин (каждая точка — среднее до %n попытки)</numerusform>
            <numerusform>Сл/мин (каждая точка — среднее до %n попыток)</numerusform>
            <numerusform>Сл/мин (каждая точка — среднее до %n попыток)</numerusform>
        </translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>Сл/мин</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Точность (%)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Key time</source>
        <translation>Время нажатия</translation>
    </message>
    <message>
        <source>Characters typed slowest</source>
        <translation>Символы, набираемые медленнее всего</translation>
    </message>
    <message>
        <source>%1 s over %2</source>
        <translation>%1 с за %2</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindowLoader</name>
    <message>
        <source>The history window cannot be shown: %1</source>
        <translation>Окно истории не удаётся показать: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Историю не удаётся прочитать: %1</translation>
    </message>
</context>
<context>
    <name>history::RecordWriter</name>
    <message>
        <source>%1 was deleted or replaced while the program ran: the trials since are kept in a new history there</source>
        <translation>%1 был удалён или заменён во время работы программы: попытки с тех пор сохраняются там в новой истории</translation>
    </message>
    <message>
        <source>The history cannot be written to %1</source>
        <translation>Историю не удаётся записать: %1</translation>
    </message>
</context>
<context>
    <name>history::RowToolTip</name>
    <message>
        <source>%1 WPM, %2 accuracy</source>
        <translation>%1 сл/мин, точность %2</translation>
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
        <translation>typetrial: не удаётся подключиться к дисплею: %1</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are unset</source>
        <translation>переменные DISPLAY и WAYLAND_DISPLAY не заданы</translation>
    </message>
</context>
<context>
    <name>ui::Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
