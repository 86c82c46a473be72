<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Legjobb idők</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Adja meg a nevét:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Megnyerte a játékot, de az ideje nem fért fel a legjobb idők listájára!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Névtelen</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Az ideje (%n másodperc, szint: %1) megmarad: a Tarnhollow bezáráskor menti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Az ideje (%n másodperc, szint: %1) nem lesz elmentve.</numerusform>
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
        <translation>Megnyerte ezt a szabad játékot!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Kezdő</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Haladó</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Isteni</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nem érvényes egész szám</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bomba maradt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nem kezdődött el</translation>
    </message>
    <message>
        <source>running</source>
        <translation>folyamatban</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>szünetel</translation>
    </message>
    <message>
        <source>won</source>
        <translation>megnyerve</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>elvesztve</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>fedett</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>zászlós bomba</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>zászló</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>kérdőjel</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Tábla: %1, %2, %3, a játék %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n sor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n oszlop</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>A nyílbillentyűk, a Home, az End, a Page Up és a Page Down mezőt választ; a Szóköz vagy az Enter felfedi; az F zászlót tesz rá; az R megismétli az utolsó felfedést vagy zászlózást; az S bemondja a hátralévő bombákat, a másodperceket és a játék állását.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, a játék %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n mező felfedve</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>a játék elvesztve</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>megnyerve %n másodperc alatt</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>a játék megnyerve</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Beállításfájl: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>A hiba oka: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>nincs írási jog ehhez a fájlhoz</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>nincs írási jog ebben a mappában: %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>nincs írási jog</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>a lemez megtelt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>a lemez írásvédett</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>az útvonal egy mappa</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>az útvonal túl hosszú</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>az útvonal szimbolikus linkek hurkába fut</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>az útvonal egy része fájl, nem mappa</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>a fájl mappája nem létezik, és nem hozható létre</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>egy másik program használja a beállításfájlt</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>a rendszer jelentése: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>az útvonal nem szabályos fájl</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>a fájl nem adatbázis</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>a fájl sérült</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>a fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>az adatbázis jelentése: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>a fájl táblaszerkezete sérült (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>a fájl sérült (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>a fájl fejléce sérült</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, és egy másik program használja</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; nem őrizhető meg más néven: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>A beállításfájl sérült volt. Más néven megmaradt, és helyette új készült.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Sérült fájl, változatlanul megőrizve: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Új beállításfájl: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Ami még olvasható volt, a sérült fájlban marad: nem sikerült átmásolni az új beállításfájlba (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>A sérült fájlból semmit sem lehetett kiolvasni.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n még olvasható érték átkerült az új beállításfájlba.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>hibás kulcsútvonal: „%1”</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>a kulcs nem létezik</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nem sikerült létrehozni a kulcsot: %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>a beállításfájlt nem sikerült megnyitni</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nem sikerült kiolvasni az értéket: „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nem sikerült beírni az értéket: „%1”</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>a beállításfájlnak nincs nyitott kulcsa</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>a beállításfájl elutasította az írást</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Érvénytelen adattípus: „%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>a tárolt „%1” érték nem szöveg</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>a tárolt „%1” érték nem 32 bites szám</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>hiányzó érték: „%1”</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>A beállítások és a legjobb idők ebben a futásban nem lesznek elmentve.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>A beállítások és a legjobb idők nem lesznek elmentve, amíg ez fennáll.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Az ablak újabb bezárása még egyszer megpróbálja a mentést, aztán a Tarnhollow kilép, akár sikerült a mentés, akár nem.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>A Tab a táblára visz</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Hátralévő bombák</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Másodperc</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Ranglistás</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Szabad játék</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Legjobb idők</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatikus felfedés</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Kérdőjelek</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Zászlóvédelem</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Egy üres mező felfedése a körülötte lévő üres területet is felfedi.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>A jobb gomb a zászló után kérdőjelet is tesz.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>A bal gomb nem nyúl a zászlós mezőkhöz.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Szabad játék</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Sorok (max. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Oszlopok (max. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombák (&lt; S×O):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Hibás bevitel</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Legjobb idők</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1. hely:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Készítette</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ötlet</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
</context>
</TS>
