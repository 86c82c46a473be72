<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Nejlepší časy</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Zadejte své jméno:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Vyhráli jste, ale na tabulku nejlepších časů to nestačí!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Váš čas na úrovni %1 (%n sekunda) je uchován: Tarnhollow jej uloží při ukončení.</numerusform>
            <numerusform>Váš čas na úrovni %1 (%n sekundy) je uchován: Tarnhollow jej uloží při ukončení.</numerusform>
            <numerusform>Váš čas na úrovni %1 (%n sekund) je uchován: Tarnhollow jej uloží při ukončení.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Váš čas na úrovni %1 (%n sekunda) nebyl uložen.</numerusform>
            <numerusform>Váš čas na úrovni %1 (%n sekundy) nebyl uložen.</numerusform>
            <numerusform>Váš čas na úrovni %1 (%n sekund) nebyl uložen.</numerusform>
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
        <translation>Vyhráli jste tuto nehodnocenou hru!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Nováček</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Zkušený</translation>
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
        <translation>„%1“ není platné celé číslo</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>zbývá %n bomba</numerusform>
            <numerusform>zbývají %n bomby</numerusform>
            <numerusform>zbývá %n bomb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ještě nezačala</translation>
    </message>
    <message>
        <source>running</source>
        <translation>běží</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pozastavena</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vyhrána</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>prohrána</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryté</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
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
        <translation>otazník</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Hrací plocha: %1, %2, %3, hra %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n řádek</numerusform>
            <numerusform>%n řádky</numerusform>
            <numerusform>%n řádků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n sloupec</numerusform>
            <numerusform>%n sloupce</numerusform>
            <numerusform>%n sloupců</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
            <numerusform>%n bomby</numerusform>
            <numerusform>%n bomb</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Šipky, Home, End, Page Up a Page Down vybírají pole; mezerník nebo Enter je odkryje; F na ně dá vlajku; R zopakuje poslední odkrytí nebo vlajku; S řekne počet zbývajících bomb, sekundy a stav hry.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, hra %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>odkryto %n pole</numerusform>
            <numerusform>odkryta %n pole</numerusform>
            <numerusform>odkryto %n polí</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>hra prohrána</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>vyhráno za %n sekundu</numerusform>
            <numerusform>vyhráno za %n sekundy</numerusform>
            <numerusform>vyhráno za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>hra vyhrána</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>řádek %1, sloupec %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Datový soubor: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Příčina: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>chybí oprávnění k zápisu do tohoto souboru</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>chybí oprávnění k zápisu do složky %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>chybí oprávnění k zápisu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>cesta vede ke složce</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>cesta je příliš dlouhá</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>cesta vede do smyčky symbolických odkazů</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>část cesty je soubor, nikoli složka</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>jeho složka neexistuje a nelze ji vytvořit</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>datový soubor používá jiný program</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>systém hlásí: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>cesta nevede k běžnému souboru</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>soubor není databáze</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>soubor je poškozen</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>soubor nelze otevřít</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>databáze hlásí: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>rozvržení tabulek v souboru je poškozeno (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>soubor je poškozen (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>hlavička souboru je poškozena</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1 a navíc soubor používá jiný program</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; soubor nelze přejmenovat: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Datový soubor byl poškozen. Byl ponechán pod jiným názvem a byl vytvořen nový.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Poškozený soubor, ponechaný beze změny: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nový datový soubor: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Co se ještě dalo přečíst, zůstává v poškozeném souboru: nepodařilo se to zkopírovat do nového datového souboru (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Z poškozeného souboru se nepodařilo nic přečíst.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n hodnota, kterou se ještě podařilo přečíst, byla převedena do nového datového souboru.</numerusform>
            <numerusform>%n hodnoty, které se ještě podařilo přečíst, byly převedeny do nového datového souboru.</numerusform>
            <numerusform>%n hodnot, které se ještě podařilo přečíst, bylo převedeno do nového datového souboru.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>cesta ke klíči „%1“ je chybná</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>klíč neexistuje</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nepodařilo se vytvořit klíč %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>datový soubor nelze otevřít</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nepodařilo se načíst data pro „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nepodařilo se uložit data pro „%1“</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>v datovém souboru není otevřen žádný klíč</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>datový soubor zápis odmítl</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný datový typ pro „%1“</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>uložená hodnota „%1“ není text</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>uložená hodnota „%1“ není 32bitové číslo</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>hodnota „%1“ chybí</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Nastavení a nejlepší časy se při tomto spuštění neuloží.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Nastavení a nejlepší časy se nebudou ukládat, dokud tento stav potrvá.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Když okno zavřete znovu, Tarnhollow se pokusí uložit ještě jednou a pak se ukončí, ať se to podaří, nebo ne.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab přejde na hrací plochu</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Zbývající bomby</translation>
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
        <translation>Hodnocená</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Nehodnocená</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Nejlepší časy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatické odkrývání</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Otazníky</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Ochrana vlajek</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Odkrytí prázdného pole odkryje i prázdná pole kolem něj.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Pravé tlačítko po vlajce nabídne i otazník.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Levé tlačítko nechává pole s vlajkou být.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Nehodnocená</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Řádky (max. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Sloupce (max. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomby (ř×s &gt; bomby):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Neplatné zadání</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Nejlepší časy</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1. místo:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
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
