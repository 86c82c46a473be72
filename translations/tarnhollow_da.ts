<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Bedste tider</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Indtast dit navn:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Du vandt spillet, men din tid var ikke god nok til de bedste tider!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Din tid på %n sekund på niveauet %1 er bevaret: Tarnhollow gemmer den, når programmet lukkes.</numerusform>
            <numerusform>Din tid på %n sekunder på niveauet %1 er bevaret: Tarnhollow gemmer den, når programmet lukkes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Din tid på %n sekund på niveauet %1 bliver ikke gemt.</numerusform>
            <numerusform>Din tid på %n sekunder på niveauet %1 bliver ikke gemt.</numerusform>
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
        <translation>Du har vundet dette urangerede spil!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Nybegynder</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Øvet</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionel</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Guddommelig</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>»%1« er ikke et gyldigt heltal</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bombe tilbage</numerusform>
            <numerusform>%n bomber tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ikke startet</translation>
    </message>
    <message>
        <source>running</source>
        <translation>i gang</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>på pause</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vundet</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>tabt</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tildækket</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tomt</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bombe med flag</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>spørgsmålstegn</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombe</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Spilleplade: %1, %2, %3, spillet %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n række</numerusform>
            <numerusform>%n rækker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n kolonne</numerusform>
            <numerusform>%n kolonner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bombe</numerusform>
            <numerusform>%n bomber</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Piletasterne, Home, End, Page Up og Page Down vælger et felt; mellemrum eller Enter afdækker det; F sætter et flag på det; R gentager den seneste afdækning eller det seneste flag; S fortæller de resterende bomber, sekunderne og spillets stilling.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, spillet %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n felt afdækket</numerusform>
            <numerusform>%n felter afdækket</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>spillet tabt</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>vundet på %n sekund</numerusform>
            <numerusform>vundet på %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>spillet vundet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>række %1, kolonne %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Datafil: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Årsag: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>ingen tilladelse til at skrive til denne fil</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>ingen tilladelse til at skrive i mappen %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>ingen skrivetilladelse</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disken er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>stien er en mappe</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>stien er for lang</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>stien går i ring gennem symbolske links</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>en del af stien er en fil, ikke en mappe</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>filens mappe findes ikke og kan ikke oprettes</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>et andet program bruger datafilen</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>systemet melder: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>stien er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>filen er ikke en database</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>filen er beskadiget</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>filen kan ikke åbnes</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>databasen melder: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>filens tabelopbygning er beskadiget (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>filen er beskadiget (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>filens hoved er beskadiget</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, og et andet program bruger den</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; den kan ikke gemmes under et andet navn: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Datafilen var beskadiget. Den er gemt under et andet navn, og en ny datafil er oprettet.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Beskadiget fil, bevaret som den var: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Ny datafil: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Det, der stadig kunne læses, bliver i den beskadigede fil: det kunne ikke kopieres til den nye datafil (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Intet i den beskadigede fil kunne læses.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n værdi, der stadig kunne læses, er overført til den nye datafil.</numerusform>
            <numerusform>%n værdier, der stadig kunne læses, er overført til den nye datafil.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>nøglestien »%1« er ugyldig</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>nøglen findes ikke</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nøglen %1 kunne ikke oprettes</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>datafilen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Data for »%1« kunne ikke læses</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Data for »%1« kunne ikke skrives</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>ingen nøgle i datafilen er åben</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>datafilen afviste skrivningen</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ugyldig datatype for »%1«</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>den gemte værdi »%1« er ikke tekst</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>den gemte værdi »%1« er ikke et 32-bit-tal</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>værdien »%1« mangler</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Indstillinger og bedste tider bliver ikke gemt under denne kørsel.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Indstillinger og bedste tider bliver ikke gemt, så længe dette varer.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Lukkes vinduet igen, forsøges der én gang til, og så afsluttes Tarnhollow, gemt eller ej.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab flytter til spillepladen</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bomber tilbage</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nyt spil</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Rangeret</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Urangeret</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Bedste tider</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valgmuligheder</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatisk afdækning</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Spørgsmålstegn</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Flagbeskyttelse</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Afdækkes et tomt felt, afdækkes de tomme felter omkring det også.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Højre knap sætter også et spørgsmålstegn efter flaget.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Venstre knap lader felter med flag være.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Urangeret</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Rækker (maks. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Kolonner (maks. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomber (&lt; R×K):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Ugyldigt input</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Bedste tider</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Plads %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Om Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Lavet af</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idé</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
</context>
</TS>
