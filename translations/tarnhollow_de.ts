<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Name eingeben:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Sie haben gewonnen, aber Ihre Zeit reicht nicht für die Bestenliste!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Ihre Zeit von %n Sekunde auf der Stufe „%1“ bleibt erhalten: Tarnhollow speichert sie beim Beenden.</numerusform>
            <numerusform>Ihre Zeit von %n Sekunden auf der Stufe „%1“ bleibt erhalten: Tarnhollow speichert sie beim Beenden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Ihre Zeit von %n Sekunde auf der Stufe „%1“ wird nicht gespeichert.</numerusform>
            <numerusform>Ihre Zeit von %n Sekunden auf der Stufe „%1“ wird nicht gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that ends in a letter or a number</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You`ve won this Unranked Game!</source>
        <translation>Sie haben dieses ungewertete Spiel gewonnen!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Göttlich</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; otherwise</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The OK button of the Unranked dialog and of every message box</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n Bombe übrig</numerusform>
            <numerusform>%n Bomben übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>Bombe mit Flagge</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Spielfeld: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n Bombe</numerusform>
            <numerusform>%n Bomben</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld; Leertaste oder Eingabetaste deckt es auf; F setzt eine Flagge darauf; R wiederholt das letzte Aufdecken oder Flaggensetzen; S nennt die übrigen Bomben, die Sekunden und den Spielstand.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n Feld aufgedeckt</numerusform>
            <numerusform>%n Felder aufgedeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>Spiel verloren</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>in %n Sekunde gewonnen</numerusform>
            <numerusform>in %n Sekunden gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>Spiel gewonnen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Speicherdatei: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Ursache: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>keine Schreibberechtigung für diese Datei</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>keine Schreibberechtigung im Ordner %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>keine Schreibberechtigung</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>der Pfad ist ein Ordner</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>der Pfad führt im Kreis durch symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>ein Teil des Pfades ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>der Ordner der Datei existiert nicht und kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>ein anderes Programm verwendet die Speicherdatei</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>das System meldet: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>der Pfad ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>die Datenbank meldet: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>der Tabellenaufbau der Datei ist beschädigt (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>die Datei ist beschädigt (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>der Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, und ein anderes Programm verwendet die Datei</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; die Datei lässt sich nicht umbenennen: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Die Speicherdatei war beschädigt. Sie wurde unter anderem Namen aufbewahrt und eine neue angelegt.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Beschädigte Datei, unverändert aufbewahrt: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Neue Speicherdatei: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Was noch lesbar war, bleibt in der beschädigten Datei: Es ließ sich nicht in die neue Speicherdatei übernehmen (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Aus der beschädigten Datei ließ sich nichts lesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n noch lesbarer Wert wurde in die neue Speicherdatei übernommen.</numerusform>
            <numerusform>%n noch lesbare Werte wurden in die neue Speicherdatei übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>der Schlüsselpfad „%1“ ist fehlerhaft</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>der Schlüssel existiert nicht</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>die Speicherdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>kein Schlüssel der Speicherdatei ist geöffnet</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>die Speicherdatei hat das Schreiben abgelehnt</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>der gespeicherte Wert „%1“ ist kein Text</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>der gespeicherte Wert „%1“ ist keine 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>der Wert „%1“ fehlt</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Einstellungen und Bestzeiten werden in dieser Sitzung nicht gespeichert.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Einstellungen und Bestzeiten werden nicht gespeichert, solange dies andauert.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Beim nächsten Schließen des Fensters versucht Tarnhollow noch einmal zu speichern und wird dann in jedem Fall beendet.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab wechselt zum Spielfeld</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Verbleibende Bomben</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Ungewertet</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatisch aufdecken</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Flaggenschutz</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Das Aufdecken eines leeren Feldes deckt auch die leere Umgebung auf.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Die rechte Maustaste setzt nach der Flagge auch ein Fragezeichen.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Die linke Maustaste lässt Felder mit Flagge unberührt.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Ungewertet</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Zeilen (max. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Spalten (max. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomben (&lt; Z×S):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Platz %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Über Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
</TS>
