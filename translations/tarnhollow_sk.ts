<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Najlepšie časy</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Zadajte svoje meno:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Vyhrali ste, ale váš čas nestačí na zoznam najlepších časov!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Váš čas (%n sekunda, úroveň %1) zostáva zachovaný: Tarnhollow ho uloží pri zatvorení.</numerusform>
            <numerusform>Váš čas (%n sekundy, úroveň %1) zostáva zachovaný: Tarnhollow ho uloží pri zatvorení.</numerusform>
            <numerusform>Váš čas (%n sekúnd, úroveň %1) zostáva zachovaný: Tarnhollow ho uloží pri zatvorení.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Váš čas (%n sekunda, úroveň %1) sa neuloží.</numerusform>
            <numerusform>Váš čas (%n sekundy, úroveň %1) sa neuloží.</numerusform>
            <numerusform>Váš čas (%n sekúnd, úroveň %1) sa neuloží.</numerusform>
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
        <translation>Vyhrali ste túto nehodnotenú hru!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Začiatočník</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionál</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Božský</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ nie je platné celé číslo</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>zostáva %n bomba</numerusform>
            <numerusform>zostávajú %n bomby</numerusform>
            <numerusform>zostáva %n bômb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nezačatá</translation>
    </message>
    <message>
        <source>running</source>
        <translation>prebieha</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pozastavená</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vyhraná</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>prehraná</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryté</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomba s vlajkou</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>vlajka</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>otáznik</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Hracia plocha: %1, %2, %3, hra %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n riadok</numerusform>
            <numerusform>%n riadky</numerusform>
            <numerusform>%n riadkov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n stĺpec</numerusform>
            <numerusform>%n stĺpce</numerusform>
            <numerusform>%n stĺpcov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
            <numerusform>%n bomby</numerusform>
            <numerusform>%n bômb</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Šípky, Home, End, Page Up a Page Down vyberajú políčko; medzerník alebo Enter ho odkryje; F naň položí vlajku; R zopakuje posledné odkrytie alebo vlajku; S povie zostávajúce bomby, sekundy a stav hry.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, hra %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>odkryté %n políčko</numerusform>
            <numerusform>odkryté %n políčka</numerusform>
            <numerusform>odkrytých %n políčok</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>hra prehraná</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>výhra za %n sekundu</numerusform>
            <numerusform>výhra za %n sekundy</numerusform>
            <numerusform>výhra za %n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>hra vyhraná</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Súbor nastavení: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Príčina: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>chýba povolenie na zápis do tohto súboru</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>chýba povolenie na zápis do priečinka %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>chýba povolenie na zápis</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je iba na čítanie</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>cesta je priečinok</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>cesta je príliš dlhá</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>cesta vedie do slučky symbolických odkazov</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>časť cesty je súbor, nie priečinok</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>priečinok súboru neexistuje a nedá sa vytvoriť</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>súbor nastavení používa iný program</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>systém hlási: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>cesta nie je bežný súbor</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>súbor nie je databáza</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>súbor je poškodený</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>súbor sa nedá otvoriť</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>databáza hlási: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>štruktúra tabuliek v súbore je poškodená (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>súbor je poškodený (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>hlavička súboru je poškodená</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1 a používa ho iný program</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; súbor sa nedá uchovať pod iným názvom: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Súbor nastavení bol poškodený. Zostal uchovaný pod iným názvom a vytvoril sa nový.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Poškodený súbor, uchovaný bez zmien: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nový súbor nastavení: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Čo sa ešte dalo prečítať, zostáva v poškodenom súbore: nepodarilo sa to skopírovať do nového súboru nastavení (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Z poškodeného súboru sa nedalo nič prečítať.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n hodnota, ktorá sa ešte dala prečítať, prešla do nového súboru nastavení.</numerusform>
            <numerusform>%n hodnoty, ktoré sa ešte dali prečítať, prešli do nového súboru nastavení.</numerusform>
            <numerusform>%n hodnôt, ktoré sa ešte dali prečítať, prešlo do nového súboru nastavení.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>cesta ku kľúču „%1“ je chybná</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>kľúč neexistuje</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kľúč %1 sa nepodarilo vytvoriť</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>súbor nastavení sa nepodarilo otvoriť</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Údaje pre „%1“ sa nepodarilo načítať</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Údaje pre „%1“ sa nepodarilo zapísať</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>nie je otvorený žiadny kľúč súboru nastavení</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>súbor nastavení odmietol zápis</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný typ údajov pre „%1“</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>uložená hodnota „%1“ nie je text</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>uložená hodnota „%1“ nie je 32-bitové číslo</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>hodnota „%1“ chýba</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Nastavenia a najlepšie časy sa počas tohto spustenia neuložia.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Nastavenia a najlepšie časy sa neuložia, kým to trvá.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Opätovné zatvorenie okna to skúsi ešte raz a potom Tarnhollow ukončí, či už sa uložilo, alebo nie.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab prejde na hraciu plochu</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Zostávajúce bomby</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Hodnotená</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Nehodnotená</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Najlepšie časy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatické odkrývanie</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Otázniky</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Ochrana vlajok</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Odkrytie prázdneho políčka odkryje aj jeho prázdne okolie.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Pravé tlačidlo po vlajke nastaví aj otáznik.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Ľavé tlačidlo nechá políčka s vlajkou na pokoji.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Nehodnotená</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Riadky (max. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Stĺpce (max. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomby (r×s &gt; bomby):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Nesprávny vstup</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Najlepšie časy</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1. miesto:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Nápad</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
</context>
</TS>
