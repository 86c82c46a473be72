<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Bästa tider</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Ange ditt namn:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Du vann spelet, men tiden räckte inte till en plats bland de bästa tiderna!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Din tid på %n sekund på nivån %1 finns kvar: Tarnhollow sparar den när programmet stängs.</numerusform>
            <numerusform>Din tid på %n sekunder på nivån %1 finns kvar: Tarnhollow sparar den när programmet stängs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Din tid på %n sekund på nivån %1 sparas inte.</numerusform>
            <numerusform>Din tid på %n sekunder på nivån %1 sparas inte.</numerusform>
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
        <translation>Du har vunnit det här orankade spelet!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Nybörjare</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Proffs</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Gudomlig</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>”%1” är inte ett giltigt heltal</translation>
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
            <numerusform>%n bomb kvar</numerusform>
            <numerusform>%n bomber kvar</numerusform>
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
        <translation>inte startat</translation>
    </message>
    <message>
        <source>running</source>
        <translation>pågår</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausat</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vunnet</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>förlorat</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>dold</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomb med flagga</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flagga</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>frågetecken</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomb</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Spelplan: %1, %2, %3, spelet %4</translation>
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
            <numerusform>%n kolumn</numerusform>
            <numerusform>%n kolumner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomb</numerusform>
            <numerusform>%n bomber</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Piltangenterna, Home, End, Page Up och Page Down väljer en ruta; blanksteg eller Enter öppnar den; F sätter en flagga på den; R upprepar den senaste öppningen eller flaggan; S anger bomberna kvar, sekunderna och hur spelet står.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, spelet %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n ruta öppnad</numerusform>
            <numerusform>%n rutor öppnade</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>spelet förlorat</translation>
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
        <translation>spelet vunnet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>rad %1, kolumn %2</translation>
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
        <translation>Orsak: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>ingen behörighet att skriva till den här filen</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>ingen behörighet att skriva i mappen %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>ingen skrivbehörighet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disken är skrivskyddad</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>sökvägen är en mapp</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>sökvägen är för lång</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>sökvägen går runt i en slinga av symboliska länkar</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>en del av sökvägen är en fil, inte en mapp</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>filens mapp finns inte och kan inte skapas</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>ett annat program använder datafilen</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>systemet rapporterar: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>sökvägen är inte en vanlig fil</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>filen är ingen databas</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>filen är skadad</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>filen kan inte öppnas</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>databasen rapporterar: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>filens tabellstruktur är skadad (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>filen är skadad (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>filhuvudet är skadat</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, och ett annat program använder den</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; den kan inte sparas undan under ett annat namn: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Datafilen var skadad. Den har sparats undan under ett annat namn och en ny datafil har skapats.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Skadad fil, sparad som den var: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Ny datafil: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Det som fortfarande gick att läsa finns kvar i den skadade filen: det kunde inte kopieras till den nya datafilen (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Ingenting i den skadade filen gick att läsa.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n värde som fortfarande gick att läsa fördes över till den nya datafilen.</numerusform>
            <numerusform>%n värden som fortfarande gick att läsa fördes över till den nya datafilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>nyckelsökvägen ”%1” är felaktig</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>nyckeln finns inte</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Det gick inte att skapa nyckeln %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>datafilen kunde inte öppnas</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Det gick inte att läsa data för ”%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Det gick inte att skriva data för ”%1”</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>ingen nyckel i datafilen är öppen</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>datafilen vägrade skrivningen</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ogiltig datatyp för ”%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>det sparade värdet ”%1” är ingen text</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>det sparade värdet ”%1” är inget 32-bitarstal</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>värdet ”%1” saknas</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Inställningar och bästa tider sparas inte under den här körningen.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Inställningar och bästa tider sparas inte så länge detta pågår.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Stängs fönstret igen görs ett nytt försök, sedan avslutas Tarnhollow, sparat eller inte.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tabb flyttar till spelplanen</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bomber kvar</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Rankat</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Orankat</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Bästa tider</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatisk öppning</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Frågetecken</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Flaggskydd</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Öppnas en tom ruta öppnas också de tomma rutorna runt den.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Höger knapp sätter också ett frågetecken efter flaggan.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Vänster knapp lämnar rutor med flagga orörda.</translation>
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
        <translation>Orankat</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Rader (högst 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Kolumner (högst 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomber (&lt; R×K):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Felaktig inmatning</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Bästa tider</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Plats %1:</translation>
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
        <translation>Skapat av</translation>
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
