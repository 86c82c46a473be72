<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Beste tider</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Skriv inn navnet ditt:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Du vant, men tiden din holdt ikke til listen over beste tider!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Tiden din på %n sekund på nivået %1 er tatt vare på: Tarnhollow lagrer den når programmet avsluttes.</numerusform>
            <numerusform>Tiden din på %n sekunder på nivået %1 er tatt vare på: Tarnhollow lagrer den når programmet avsluttes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Tiden din på %n sekund på nivået %1 blir ikke lagret.</numerusform>
            <numerusform>Tiden din på %n sekunder på nivået %1 blir ikke lagret.</numerusform>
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
        <translation>Du vant et fritt spill!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Nybegynner</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonell</translation>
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
        <translation>«%1» er ikke et gyldig heltall</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bombe igjen</numerusform>
            <numerusform>%n bomber igjen</numerusform>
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
        <translation>er ikke startet</translation>
    </message>
    <message>
        <source>running</source>
        <translation>pågår</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>er satt på pause</translation>
    </message>
    <message>
        <source>won</source>
        <translation>er vunnet</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>er tapt</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tildekket</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bombe med flagg</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flagg</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>spørsmålstegn</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombe</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Brett: %1, %2, %3, spillet %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rad</numerusform>
            <numerusform>%n rader</numerusform>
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
        <translation>Piltastene, Home, End, Page Up og Page Down velger en rute; mellomrom eller Enter avdekker den; F setter flagg på den; R gjentar siste avdekking eller flagging; S forteller hvor mange bomber som er igjen, sekundene og hvordan spillet står.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, spillet %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n rute avdekket</numerusform>
            <numerusform>%n ruter avdekket</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>spillet er tapt</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>vunnet på %n sekund</numerusform>
            <numerusform>vunnet på %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>spillet er vunnet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>rad %1, kolonne %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Innstillingsfil: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Årsak: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>ingen tillatelse til å skrive til denne filen</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>ingen tillatelse til å skrive i mappen %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>ingen skrivetillatelse</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er full</translation>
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
        <translation>stien går i ring gjennom symbolske lenker</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>en del av stien er en fil, ikke en mappe</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>mappen til filen finnes ikke og kan ikke opprettes</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>et annet program bruker innstillingsfilen</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>systemet melder: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>stien er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>filen er ikke en database</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>filen er skadet</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>filen kan ikke åpnes</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>databasen melder: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>tabelloppsettet i filen er skadet (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>filen er skadet (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>filhodet er skadet</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, og et annet program bruker den</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; filen kan ikke tas vare på under et annet navn: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Innstillingsfilen var skadet. Den er tatt vare på under et annet navn, og en ny er opprettet.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Skadet fil, bevart uendret: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Ny innstillingsfil: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Det som fortsatt kunne leses, blir liggende i den skadede filen: det kunne ikke kopieres til den nye innstillingsfilen (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Ingenting i den skadede filen kunne leses.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n verdi som fortsatt kunne leses, ble overført til den nye innstillingsfilen.</numerusform>
            <numerusform>%n verdier som fortsatt kunne leses, ble overført til den nye innstillingsfilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>nøkkelstien «%1» er ugyldig</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>nøkkelen finnes ikke</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kunne ikke opprette nøkkelen %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>innstillingsfilen kunne ikke åpnes</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Kunne ikke lese data for «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kunne ikke skrive data for «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>ingen nøkkel i innstillingsfilen er åpen</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>innstillingsfilen avviste skrivingen</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ugyldig datatype for «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>den lagrede verdien «%1» er ikke tekst</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>den lagrede verdien «%1» er ikke et 32-biters tall</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>verdien «%1» mangler</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Innstillinger og beste tider blir ikke lagret denne gangen.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Innstillinger og beste tider blir ikke lagret så lenge dette varer.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Lukker du vinduet igjen, prøves lagringen én gang til, og så avsluttes Tarnhollow, lagret eller ikke.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab flytter til brettet</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bomber igjen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spill</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Rangert</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Fritt spill</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Beste tider</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatisk avdekking</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Spørsmålstegn</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Flaggbeskyttelse</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Når en tom rute avdekkes, avdekkes også de tomme rutene rundt den.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Høyre knapp setter også et spørsmålstegn etter flagget.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Venstre knapp lar ruter med flagg være i fred.</translation>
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
        <translation>Fritt spill</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Rader (maks 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Kolonner (maks 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomber (&lt; R×K):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Ugyldig inndata</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Beste tider</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Plass %1:</translation>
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
        <translation>Laget av</translation>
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
