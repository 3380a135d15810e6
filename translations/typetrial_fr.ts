<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>typetrial %1
MIT License
</source>
        <translation>typetrial %1
Licence MIT
</translation>
    </message>
    <message>
        <source>typetrial: %1
Try &apos;typetrial --help&apos; for more information.
</source>
        <translation>typetrial : %1
Saisissez « typetrial --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>l&apos;option « %1 » est ambiguë</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>l&apos;option « --%1 » ne prend pas d&apos;argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option « %1 » nécessite un argument</translation>
    </message>
    <message>
        <source>invalid line number &apos;%1&apos;</source>
        <translation>numéro de ligne non valide « %1 »</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option non valide -- « %1 »</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>opérande en trop « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial : la ligne %1 est au-delà de la fin de « %2 », qui compte %n ligne
</numerusform>
            <numerusform>typetrial : la ligne %1 est au-delà de la fin de « %2 », qui compte %n lignes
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
        <translation>Utilisation : typetrial [--line N] [--no-history] [FICHIER]
         ou : typetrial [OPTION]... --lesson NOM
         ou : typetrial --lessons
         ou : typetrial --export-history FICHIER
Mesure la vitesse à laquelle vous tapez une ligne de texte : la première
ligne de FICHIER ou, sans FICHIER, de file.txt dans le répertoire de travail.

      --line N       commencer à la ligne N du fichier
      --lesson NOM   commencer par la leçon NOM du cours
      --lessons      lister les leçons, chacune par son nom et son titre, puis
                     quitter
      --drill        commencer par un exercice des touches que vous manquez le
                     plus et tapez le plus lentement, fait des mots du fichier
                     ou de la liste de mots
      --no-history   n&apos;enregistrer aucun essai dans l&apos;historique pour cette
                     exécution
      --export-history FICHIER
                     écrire tous les essais de l&apos;historique dans FICHIER au
                     format CSV (« - » : sortie standard), puis quitter
      --help         afficher cette aide et quitter
      --version      afficher les informations de version et quitter

Les options standard de Qt sont transmises à Qt, avant « -- » seulement :
  -platform NOM, -platformpluginpath CHEMIN, -platformtheme NOM, -plugin NOM,
  -display AFFICHAGE, -geometry GÉOMÉTRIE, -qwindowgeometry GÉOMÉTRIE,
  -qwindowicon ICÔNE, -qwindowtitle TITRE, -session ID, -style NOM,
  -stylesheet FICHIER, -reverse, -widgetcount.

Documentation complète : man typetrial
</translation>
    </message>
    <message>
        <source>typetrial: there is no lesson &apos;%1&apos;; &apos;typetrial --lessons&apos; lists them
</source>
        <translation>typetrial : il n&apos;y a pas de leçon « %1 » ; « typetrial --lessons » les liste
</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Show &amp;weak keys</source>
        <translation>Montrer les touches &amp;faibles</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>No keyboard layout is known</source>
        <translation>Aucune disposition de clavier connue</translation>
    </message>
    <message>
        <source>Next key: %1</source>
        <translation>Touche suivante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Next key: %1 (%2)</source>
        <translation>Touche suivante : %1 (%2)</translation>
    </message>
    <message>
        <source>Next character: %1, which this layout has no key for</source>
        <translation>Caractère suivant : %1, pour lequel cette disposition n’a pas de touche</translation>
    </message>
    <message>
        <source>Nothing more to type</source>
        <translation>Plus rien à taper</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Maj+</translation>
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
        <translation>Rangée de repos</translation>
    </message>
    <message>
        <source>Home row: G and H</source>
        <translation>Rangée de repos&#xa0;: G et H</translation>
    </message>
    <message>
        <source>Top row: E and I</source>
        <translation>Rangée du haut&#xa0;: E et I</translation>
    </message>
    <message>
        <source>Top row: R and U</source>
        <translation>Rangée du haut&#xa0;: R et U</translation>
    </message>
    <message>
        <source>Top row: T and Y</source>
        <translation>Rangée du haut&#xa0;: T et Y</translation>
    </message>
    <message>
        <source>Top row: W and O</source>
        <translation>Rangée du haut&#xa0;: W et O</translation>
    </message>
    <message>
        <source>Top row: Q and P</source>
        <translation>Rangée du haut&#xa0;: Q et P</translation>
    </message>
    <message>
        <source>Bottom row: C, M, comma and period</source>
        <translation>Rangée du bas&#xa0;: C, M, virgule et point</translation>
    </message>
    <message>
        <source>Bottom row: V, B and N</source>
        <translation>Rangée du bas&#xa0;: V, B et N</translation>
    </message>
    <message>
        <source>Bottom row: X, Z and slash</source>
        <translation>Rangée du bas&#xa0;: X, Z et barre oblique</translation>
    </message>
    <message>
        <source>Capitals and Shift</source>
        <translation>Majuscules et touche Maj</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Ponctuation</translation>
    </message>
    <message>
        <source>Real words</source>
        <translation>Vrais mots</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Phrases</translation>
    </message>
</context>
<context>
    <name>LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Meilleur MPM</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Meilleure précision</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off Open Recent.</source>
        <translation>%1 n&apos;existe plus&#xa0;; il est retiré de «&#xa0;Ouvrir un fichier récent&#xa0;».</translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message>
        <source>The log failed twice: the line goes to standard error instead, and the program closes</source>
        <translation>Le journal a échoué deux fois&#xa0;: la ligne va à la place sur la sortie d&apos;erreur standard, et le programme se ferme</translation>
    </message>
    <message>
        <source>Sample text</source>
        <comment>the label&apos;s name for screen readers</comment>
        <translation>Texte modèle</translation>
    </message>
    <message>
        <source>Typing input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Sample file and line</source>
        <translation>Fichier modèle et ligne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>&amp;Next Line</source>
        <translation>Ligne &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous Line</source>
        <translation>Ligne &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>&amp;Aller à la ligne…</translation>
    </message>
    <message>
        <source>His&amp;tory</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Conserver l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;About Typetrial</source>
        <translation>À &amp;propos de Typetrial</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>About Typetrial</source>
        <translation>À propos de Typetrial</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Measures how fast you type a line of text.&lt;/p&gt;&lt;p&gt;MIT License&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typetrial&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Mesure la vitesse à laquelle vous tapez une ligne de texte.&lt;/p&gt;&lt;p&gt;Licence MIT&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open Sample</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Ligne (1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>There is no line “%1”. Type a number from 1 to %2.</source>
        <translation>Il n&apos;y a pas de ligne «&#xa0;%1&#xa0;». Tapez un nombre de 1 à %2.</translation>
    </message>
    <message>
        <source>%1, line %2 of %3</source>
        <translation>%1, ligne %2 sur %3</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1, line %2, counting lines</source>
        <translation>%1, ligne %2, comptage des lignes</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Aucun fichier ouvert</translation>
    </message>
    <message>
        <source>This sample is empty: line %1 of the file holds no text, so no trial can be completed.</source>
        <translation>Ce modèle est vide&#xa0;: la ligne %1 du fichier ne contient aucun texte, aucun essai ne peut donc être terminé.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is a byte that is not UTF-8 text%3. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Ce modèle, ligne %1 du fichier, ne peut pas être tapé&#xa0;: le caractère %2 est un octet qui n&apos;est pas du texte UTF-8%3. Aucune touche ne le tape, aucun essai ne peut donc être terminé&#xa0;; le modèle est utilisé tel quel.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, cannot be typed: character %2 is the control character %3%4. No key types it, so no trial can be completed; the sample is used as it is.</source>
        <translation>Ce modèle, ligne %1 du fichier, ne peut pas être tapé&#xa0;: le caractère %2 est le caractère de contrôle %3%4. Aucune touche ne le tape, aucun essai ne peut donc être terminé&#xa0;; le modèle est utilisé tel quel.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (%2), or save the file without it.</source>
        <translation>Ce modèle, ligne %1 du fichier, commence par une marque d&apos;ordre des octets (U+FEFF), qui ne s&apos;affiche pas&#xa0;: tapez-la d&apos;abord (%2), ou enregistrez le fichier sans elle.</translation>
    </message>
    <message>
        <source>This sample, line %1 of the file, holds characters that show as nothing: character %2 is %3%4; the label marks each one, and each is typed as it is (%5).</source>
        <translation>Ce modèle, ligne %1 du fichier, contient des caractères qui ne s&apos;affichent pas&#xa0;: le caractère %2 est %3%4&#xa0;; l&apos;étiquette marque chacun d&apos;eux, et chacun se tape tel quel (%5).</translation>
    </message>
    <message>
        <source>It also holds characters that show as nothing: character %1 is %2%3; the label marks each one, and each is typed as it is (%4).</source>
        <translation>Il contient aussi des caractères qui ne s&apos;affichent pas&#xa0;: le caractère %1 est %2%3&#xa0;; l&apos;étiquette marque chacun d&apos;eux, et chacun se tape tel quel (%4).</translation>
    </message>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (%n tel caractère en tout)</numerusform>
            <numerusform> (%n tels caractères en tout)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Shift+U, its code in hexadecimal, then Space</source>
        <translation>Ctrl+Maj+U, son code en hexadécimal, puis Espace</translation>
    </message>
    <message>
        <source>No drill can be made: the sample file has no words to drill on, and the word list /usr/share/dict/words cannot be read (Debian&apos;s package wamerican has it).</source>
        <translation>Aucun exercice ne peut être créé&#xa0;: le fichier modèle n&apos;a pas de mots sur lesquels s&apos;exercer, et la liste de mots /usr/share/dict/words ne peut pas être lue (le paquet Debian wamerican la contient).</translation>
    </message>
    <message>
        <source>&amp;Lessons…</source>
        <translation>&amp;Leçons…</translation>
    </message>
    <message>
        <source>&amp;Drill Weak Keys</source>
        <translation>&amp;Exercer les touches faibles</translation>
    </message>
    <message>
        <source>Drill: %1</source>
        <translation>Exercice&#xa0;: %1</translation>
    </message>
    <message>
        <source> · %1 WPM</source>
        <translation> · %1 MPM</translation>
    </message>
    <message>
        <source> · %1 WPM, %2 %</source>
        <translation> · %1 MPM, %2 %</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Typing&lt;/b&gt;&lt;br&gt;The input box takes every key a line edit takes; paste is refused.&lt;br&gt;Tab: to the results list (Ctrl+Tab when the sample holds a tab)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Results list&lt;/b&gt;&lt;br&gt;Insert: a blank row &amp;nbsp; Esc: remove a blank row &amp;nbsp; Ctrl+Delete: delete a row&lt;br&gt;Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O: open a text file &amp;nbsp; Ctrl+Q, Ctrl+W: quit&lt;br&gt;Ctrl+Page Down: next line &amp;nbsp; Ctrl+Page Up: previous line &amp;nbsp; Ctrl+G: go to line&lt;br&gt;Ctrl+H: history &amp;nbsp; F2: the keyboard &amp;nbsp; F1: these keys&lt;br&gt;Alt and the underlined letter: a menu &amp;nbsp; F10: the first menu&lt;/p&gt;&lt;p&gt;The keys typed in the moment a box like this one opens still go to the input.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Saisie&lt;/b&gt;&lt;br&gt;La zone de saisie accepte toutes les touches d&apos;un champ de texte&amp;nbsp;; le collage est refusé.&lt;br&gt;Tab&amp;nbsp;: vers la liste des résultats (Ctrl+Tab quand le modèle contient une tabulation)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Liste des résultats&lt;/b&gt;&lt;br&gt;Inser&amp;nbsp;: une ligne vide &amp;nbsp; Échap&amp;nbsp;: retirer une ligne vide &amp;nbsp; Ctrl+Suppr&amp;nbsp;: supprimer une ligne&lt;br&gt;Haut, Bas, Page préc, Page suiv, Début, Fin, Ctrl+Haut, Ctrl+Bas&amp;nbsp;: se déplacer&lt;/p&gt;&lt;p&gt;&lt;b&gt;Menus&lt;/b&gt;&lt;br&gt;Ctrl+O&amp;nbsp;: ouvrir un fichier texte &amp;nbsp; Ctrl+Q, Ctrl+W&amp;nbsp;: quitter&lt;br&gt;Ctrl+Page suiv&amp;nbsp;: ligne suivante &amp;nbsp; Ctrl+Page préc&amp;nbsp;: ligne précédente &amp;nbsp; Ctrl+G&amp;nbsp;: aller à la ligne&lt;br&gt;Ctrl+H&amp;nbsp;: historique &amp;nbsp; F2 : le clavier &amp;nbsp; F1&amp;nbsp;: ces touches&lt;br&gt;Alt et la lettre soulignée&amp;nbsp;: un menu &amp;nbsp; F10&amp;nbsp;: le premier menu&lt;/p&gt;&lt;p&gt;Les touches tapées au moment où une boîte comme celle-ci s&apos;ouvre vont toujours dans la saisie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>history::CsvExport</name>
    <message>
        <source>%1: not a regular file; CSV is written to files only</source>
        <translation>%1&#xa0;: pas un fichier ordinaire&#xa0;; le CSV ne s&apos;écrit que dans des fichiers</translation>
    </message>
    <message>
        <source>%1: this is the history itself</source>
        <translation>%1&#xa0;: c&apos;est l&apos;historique lui-même</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryReader</name>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1&#xa0;: le pilote SQLite de Qt est absent</translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message>
        <source>A trial could not be written to the history and is lost: %1</source>
        <translation>Un essai n&apos;a pas pu être écrit dans l&apos;historique et est perdu&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n essai n&apos;a pas pu être écrit dans l&apos;historique et est perdu&#xa0;: %1</numerusform>
            <numerusform>%n essais n&apos;ont pas pu être écrits dans l&apos;historique et sont perdus&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryStore</name>
    <message>
        <source>%1: it is of a newer version (%2)</source>
        <translation>%1&#xa0;: il est d&apos;une version plus récente (%2)</translation>
    </message>
    <message>
        <source>%1: it is another program&apos;s database, not a typetrial history, and is left as it is</source>
        <translation>%1&#xa0;: c&apos;est la base de données d&apos;un autre programme, pas un historique de typetrial, et elle est laissée telle quelle</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s SQLite driver is missing</source>
        <translation>%1&#xa0;: le pilote SQLite de Qt est absent</translation>
    </message>
    <message>
        <source>any file: there is no home folder to keep it in</source>
        <translation>dans aucun fichier&#xa0;: il n&apos;y a pas de dossier personnel où le garder</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made (%2)</source>
        <translation>%1&#xa0;: son dossier ne peut pas être créé (%2)</translation>
    </message>
</context>
<context>
    <name>history::HistoryTableModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>CPS</source>
        <translation>CPS</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>MPM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Précision (%)</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;All samples</source>
        <translation>&amp;Tous les modèles</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>Characters missed most</source>
        <translation>Caractères les plus manqués</translation>
    </message>
    <message>
        <source>Words per minute and accuracy over time</source>
        <translation>Mots par minute et précision au fil du temps</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>history.csv</source>
        <translation>historique.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The trials could not be exported: %1</source>
        <translation>Les essais n&apos;ont pas pu être exportés&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>Essais&#xa0;: %n</numerusform>
            <numerusform>Essais&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time typing: %1</source>
        <translation>Temps de frappe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best: %1 WPM</source>
        <translation>Meilleur&#xa0;: %1 MPM</translation>
    </message>
    <message>
        <source>Median of the last ten: %1 WPM</source>
        <translation>Médiane des dix derniers&#xa0;: %1 MPM</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>L&apos;historique ne peut pas être lu</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Aucun essai pour l&apos;instant</translation>
    </message>
    <message>
        <source>Each sample you type to its end is added here, with its speed and accuracy.</source>
        <translation>Chaque modèle que vous tapez jusqu&apos;au bout s&apos;ajoute ici, avec sa vitesse et sa précision.</translation>
    </message>
    <message>
        <source>No trials of this sample yet</source>
        <translation>Aucun essai de ce modèle pour l&apos;instant</translation>
    </message>
    <message>
        <source>Each time you type it to its end, the trial is added here, with its speed and accuracy.</source>
        <translation>Chaque fois que vous le tapez jusqu&apos;au bout, l&apos;essai s&apos;ajoute ici, avec sa vitesse et sa précision.</translation>
    </message>
    <message>
        <source>Tick All samples for the trials of the others.</source>
        <translation>Cochez «&#xa0;Tous les modèles&#xa0;» pour les essais des autres.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>%1 % of %2</source>
        <translation>%1 % sur %2</translation>
    </message>
    <message numerus="yes">
        <source>WPM (each point the mean of up to %n trials)</source>
        <translation>
            <numerusform>MPM (chaque point est la moyenne d&apos;au plus %n essai)</numerusform>
            <numerusform>MPM (chaque point est la moyenne d&apos;au plus %n essais)</numerusform>
        </translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>MPM</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Précision (%)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Key time</source>
        <translation>Temps par touche</translation>
    </message>
    <message>
        <source>Characters typed slowest</source>
        <translation>Caractères tapés le plus lentement</translation>
    </message>
    <message>
        <source>%1 s over %2</source>
        <translation>%1 s sur %2</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindowLoader</name>
    <message>
        <source>The history window cannot be shown: %1</source>
        <translation>La fenêtre Historique ne peut pas être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L&apos;historique ne peut pas être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>history::RecordWriter</name>
    <message>
        <source>%1 was deleted or replaced while the program ran: the trials since are kept in a new history there</source>
        <translation>%1 a été supprimé ou remplacé pendant que le programme tournait&#xa0;: les essais depuis sont conservés dans un nouvel historique au même endroit</translation>
    </message>
    <message>
        <source>The history cannot be written to %1</source>
        <translation>L&apos;historique ne peut pas être écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>history::RowToolTip</name>
    <message>
        <source>%1 WPM, %2 accuracy</source>
        <translation>%1 MPM, %2 de précision</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>typetrial: cannot connect to a display: %1</source>
        <translation>typetrial : impossible de se connecter à un affichage : %1</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are unset</source>
        <translation>DISPLAY et WAYLAND_DISPLAY ne sont pas définies</translation>
    </message>
</context>
<context>
    <name>ui::Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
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
