<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Millors temps</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Introduïu el vostre nom:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Heu guanyat, però el vostre temps no arriba a la llista de millors temps!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anònim</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>El vostre temps de %n segon al nivell %1 es conserva: el Tarnhollow el desarà en tancar-se.</numerusform>
            <numerusform>El vostre temps de %n segons al nivell %1 es conserva: el Tarnhollow el desarà en tancar-se.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>El vostre temps de %n segon al nivell %1 no es desa.</numerusform>
            <numerusform>El vostre temps de %n segons al nivell %1 no es desa.</numerusform>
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
        <translation>Heu guanyat aquesta partida sense classificació!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Principiant</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Intermedi</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Diví</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no és un valor enter vàlid</translation>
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
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>queda %n bomba</numerusform>
            <numerusform>queden %n bombes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segon</numerusform>
            <numerusform>%n segons</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>no començada</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curs</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>won</source>
        <translation>guanyada</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perduda</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tapada</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomba amb bandera</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandera</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>interrogant</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Tauler: %1, %2, %3, partida %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
            <numerusform>%n bombes</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Les fletxes, Inici, Fi, Re Pàg i Av Pàg trien una casella; l&apos;espai o la tecla de retorn la destapa; F hi posa una bandera; R repeteix l&apos;última destapada o bandera; S diu les bombes que queden, els segons i com va la partida.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, partida %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n casella destapada</numerusform>
            <numerusform>%n caselles destapades</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>partida perduda</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>guanyada en %n segon</numerusform>
            <numerusform>guanyada en %n segons</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>partida guanyada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Fitxer de configuració: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Causa: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>no hi ha permís per a escriure en aquest fitxer</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>no hi ha permís per a escriure a la carpeta %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>no hi ha permís d&apos;escriptura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disc és ple</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disc és només de lectura</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>el camí és una carpeta</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>el camí és massa llarg</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>el camí entra en un bucle d&apos;enllaços simbòlics</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>una part del camí és un fitxer, no una carpeta</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>la carpeta del fitxer no existeix i no es pot crear</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>un altre programa està utilitzant el fitxer de configuració</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>el sistema informa: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>el camí no és un fitxer normal</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>el fitxer no és una base de dades</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el fitxer és malmès</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no es pot obrir el fitxer</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>la base de dades informa: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>l&apos;estructura de taules del fitxer és malmesa (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>el fitxer és malmès (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>la capçalera del fitxer és malmesa</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, i un altre programa l&apos;està utilitzant</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; no es pot conservar amb un altre nom: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>El fitxer de configuració estava malmès. S&apos;ha conservat amb un altre nom i se n&apos;ha creat un de nou.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Fitxer malmès, conservat tal com era: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Fitxer de configuració nou: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>El que encara es podia llegir es queda al fitxer malmès: no s&apos;ha pogut copiar al fitxer de configuració nou (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>No s&apos;ha pogut llegir res del fitxer malmès.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valor que encara es podia llegir ha passat al fitxer de configuració nou.</numerusform>
            <numerusform>%n valors que encara es podien llegir han passat al fitxer de configuració nou.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>el camí de clau «%1» no és vàlid</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>la clau no existeix</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No s&apos;ha pogut crear la clau %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>no s&apos;ha pogut obrir el fitxer de configuració</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No s&apos;han pogut llegir les dades de «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No s&apos;han pogut escriure les dades de «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>no hi ha cap clau del fitxer de configuració oberta</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>el fitxer de configuració ha rebutjat l&apos;escriptura</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipus de dades no vàlid per a «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>el valor desat «%1» no és text</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>el valor desat «%1» no és un nombre de 32 bits</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>falta el valor «%1»</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>La configuració i els millors temps no es desaran durant aquesta execució.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>La configuració i els millors temps no es desaran mentre això duri.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Si torneu a tancar la finestra, es tornarà a provar una vegada i després el Tarnhollow es tancarà, tant si s&apos;ha desat com si no.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab passa al tauler</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombes restants</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segons</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Amb classificació</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Sense classificació</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Millors temps</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Destapament automàtic</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Interrogants</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Protecció de banderes</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Destapar una casella buida també destapa les caselles buides del voltant.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>El botó dret també posa un interrogant després de la bandera.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>El botó esquerre no toca les caselles amb bandera.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant al Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Sense classificació</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Files (màx. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Columnes (màx. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombes (&lt; F×C):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Entrada incorrecta</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Millors temps</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Posició %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Quant al Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Creat per</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
</context>
</TS>
