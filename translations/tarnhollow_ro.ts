<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Cei mai buni timpi</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Introduceți numele:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Ați câștigat, dar timpul nu ajunge pentru lista celor mai buni timpi!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Timpul de %n secundă obținut la nivelul %1 este păstrat: Tarnhollow îl salvează la închidere.</numerusform>
            <numerusform>Timpul de %n secunde obținut la nivelul %1 este păstrat: Tarnhollow îl salvează la închidere.</numerusform>
            <numerusform>Timpul de %n de secunde obținut la nivelul %1 este păstrat: Tarnhollow îl salvează la închidere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Timpul de %n secundă obținut la nivelul %1 nu este salvat.</numerusform>
            <numerusform>Timpul de %n secunde obținut la nivelul %1 nu este salvat.</numerusform>
            <numerusform>Timpul de %n de secunde obținut la nivelul %1 nu este salvat.</numerusform>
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
        <translation>Ați câștigat acest joc fără clasament!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Începător</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Intermediar</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionist</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Divin</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nu este un număr întreg valid</translation>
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
        <translation>Renunță</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bombă rămasă</numerusform>
            <numerusform>%n bombe rămase</numerusform>
            <numerusform>%n de bombe rămase</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>neînceput</translation>
    </message>
    <message>
        <source>running</source>
        <translation>în desfășurare</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>în pauză</translation>
    </message>
    <message>
        <source>won</source>
        <translation>câștigat</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>pierdut</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>acoperită</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>goală</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bombă cu steag</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>steag</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>semn de întrebare</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombă</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Tabla: %1, %2, %3, joc %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rând</numerusform>
            <numerusform>%n rânduri</numerusform>
            <numerusform>%n de rânduri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n coloană</numerusform>
            <numerusform>%n coloane</numerusform>
            <numerusform>%n de coloane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bombă</numerusform>
            <numerusform>%n bombe</numerusform>
            <numerusform>%n de bombe</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Tastele săgeți, Home, End, Page Up și Page Down aleg o căsuță; Spațiu sau Enter o descoperă; F îi pune un steag; R repetă ultima descoperire sau ultimul steag; S spune bombele rămase, secundele și starea jocului.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, joc %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n căsuță descoperită</numerusform>
            <numerusform>%n căsuțe descoperite</numerusform>
            <numerusform>%n de căsuțe descoperite</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>joc pierdut</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>câștigat în %n secundă</numerusform>
            <numerusform>câștigat în %n secunde</numerusform>
            <numerusform>câștigat în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>joc câștigat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>rândul %1, coloana %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Fișierul de setări: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Cauza: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>lipsește permisiunea de scriere pentru acest fișier</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>lipsește permisiunea de scriere în dosarul %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>lipsește permisiunea de scriere</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>discul este plin</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>discul este doar pentru citire</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>calea este un dosar</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>calea este prea lungă</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>calea face o buclă prin legături simbolice</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>o parte a căii este un fișier, nu un dosar</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>dosarul fișierului nu există și nu poate fi creat</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>un alt program folosește fișierul de setări</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>sistemul raportează: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>calea nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>fișierul nu este o bază de date</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>fișierul este deteriorat</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>fișierul nu poate fi deschis</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>baza de date raportează: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>structura tabelelor din fișier este deteriorată (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>fișierul este deteriorat (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>antetul fișierului este deteriorat</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, iar un alt program îl folosește</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; fișierul nu poate fi păstrat sub alt nume: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Fișierul de setări era deteriorat. A fost păstrat sub alt nume și s-a creat unul nou.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Fișierul deteriorat, păstrat neschimbat: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Noul fișier de setări: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Ce se mai putea citi rămâne în fișierul deteriorat: nu a putut fi copiat în noul fișier de setări (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Nu s-a putut citi nimic din fișierul deteriorat.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valoare care se mai putea citi a trecut în noul fișier de setări.</numerusform>
            <numerusform>%n valori care se mai puteau citi au trecut în noul fișier de setări.</numerusform>
            <numerusform>%n de valori care se mai puteau citi au trecut în noul fișier de setări.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>calea cheii „%1” este incorectă</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>cheia nu există</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Cheia %1 nu a putut fi creată</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>fișierul de setări nu a putut fi deschis</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Datele pentru „%1” nu au putut fi citite</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Datele pentru „%1” nu au putut fi scrise</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>nicio cheie a fișierului de setări nu este deschisă</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>fișierul de setări a refuzat scrierea</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tip de date nevalid pentru „%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>valoarea stocată „%1” nu este text</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>valoarea stocată „%1” nu este un număr pe 32 de biți</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>valoarea „%1” lipsește</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Setările și cei mai buni timpi nu vor fi salvați în această sesiune.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Setările și cei mai buni timpi nu vor fi salvați cât timp durează situația.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>O nouă închidere a ferestrei mai încearcă o dată, apoi închide Tarnhollow, cu sau fără salvare.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab trece la tabla de joc</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombe rămase</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Joc nou</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Joc</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Cu clasament</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Fără clasament</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Cei mai buni timpi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Descoperire automată</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Semne de întrebare</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Protecția steagurilor</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Descoperirea unei căsuțe goale descoperă și împrejurimile ei goale.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Butonul drept pune și un semn de întrebare după steag.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Butonul stâng nu atinge căsuțele cu steag.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Fără clasament</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Rânduri (max. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Coloane (max. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombe (&lt; R×C):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Date incorecte</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Cei mai buni timpi</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Locul %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Despre Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Realizat de</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogramă</translation>
    </message>
</context>
</TS>
