<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Voer je naam in:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Je hebt gewonnen, maar je tijd is niet goed genoeg voor de ranglijst!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anoniem</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Je tijd van %n seconde op niveau %1 blijft bewaard: Tarnhollow slaat die op bij het afsluiten.</numerusform>
            <numerusform>Je tijd van %n seconden op niveau %1 blijft bewaard: Tarnhollow slaat die op bij het afsluiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Je tijd van %n seconde op niveau %1 wordt niet opgeslagen.</numerusform>
            <numerusform>Je tijd van %n seconden op niveau %1 wordt niet opgeslagen.</numerusform>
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
        <translation>Je hebt dit vrije spel gewonnen!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Goddelijk</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>nog %n bom</numerusform>
            <numerusform>nog %n bommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>niet begonnen</translation>
    </message>
    <message>
        <source>running</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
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
        <translation>bedekt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bom met vlag</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>vlag</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>vraagteken</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bom</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Speelveld: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n kolom</numerusform>
            <numerusform>%n kolommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bom</numerusform>
            <numerusform>%n bommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>De pijltjestoetsen, Home, End, Page Up en Page Down kiezen een vakje; de spatiebalk of Enter opent het; F zet er een vlag op; R herhaalt het laatste openen of vlaggen; S noemt de resterende bommen, de seconden en de stand van het spel.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n vakje geopend</numerusform>
            <numerusform>%n vakjes geopend</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>spel verloren</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>gewonnen in %n seconde</numerusform>
            <numerusform>gewonnen in %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>spel gewonnen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>rij %1, kolom %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Opslagbestand: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Oorzaak: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>geen schrijfrechten voor dit bestand</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>geen schrijfrechten in de map %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>geen schrijfrechten</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>het pad is een map</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>het pad is te lang</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>het pad loopt rond in een kring van symbolische koppelingen</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>een deel van het pad is een bestand, geen map</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>de map van het bestand bestaat niet en kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>een ander programma gebruikt het opslagbestand</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>het systeem meldt: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>het pad is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>het bestand is geen database</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>het bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>de database meldt: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>de tabelindeling van het bestand is beschadigd (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>het bestand is beschadigd (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>de kop van het bestand is beschadigd</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, en een ander programma gebruikt het bestand</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; het bestand kan niet worden hernoemd: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Het opslagbestand was beschadigd. Het is onder een andere naam bewaard en er is een nieuw opslagbestand gemaakt.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Beschadigd bestand, ongewijzigd bewaard: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nieuw opslagbestand: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Wat nog leesbaar was, blijft in het beschadigde bestand: het kon niet naar het nieuwe opslagbestand worden gekopieerd (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Er kon niets uit het beschadigde bestand worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n waarde die nog leesbaar was, is overgezet naar het nieuwe opslagbestand.</numerusform>
            <numerusform>%n waarden die nog leesbaar waren, zijn overgezet naar het nieuwe opslagbestand.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>het sleutelpad ‘%1’ is ongeldig</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>de sleutel bestaat niet</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kan sleutel %1 niet aanmaken</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>het opslagbestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor ‘%1’ niet lezen</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor ‘%1’ niet opslaan</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>er is geen sleutel van het opslagbestand geopend</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>het opslagbestand weigerde het schrijven</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>de opgeslagen waarde ‘%1’ is geen tekst</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>de opgeslagen waarde ‘%1’ is geen 32-bits getal</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>de waarde ‘%1’ ontbreekt</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Instellingen en beste tijden worden deze keer niet opgeslagen.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Instellingen en beste tijden worden niet opgeslagen zolang dit duurt.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Als je het venster nog eens sluit, probeert Tarnhollow nog één keer op te slaan en sluit daarna af, of het lukt of niet.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab gaat naar het speelveld</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Resterende bommen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Met ranglijst</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Vrij spel</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatisch openen</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Vraagtekens</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Vlagbescherming</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Het openen van een leeg vakje opent ook de lege vakjes eromheen.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>De rechtermuisknop zet na de vlag ook een vraagteken.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>De linkermuisknop laat vakjes met een vlag met rust.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Vrij spel</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Rijen (max. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Kolommen (max. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bommen (&lt; R×K):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Ongeldige invoer</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Plaats %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Over Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Gemaakt door</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
</context>
</TS>
