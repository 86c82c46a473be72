<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Podaj swoje imię:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Gra wygrana, ale ten wynik nie trafił na listę najlepszych!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Twój czas na poziomie %1 (%n sekunda) jest zachowany: Tarnhollow zapisze go przy zamykaniu.</numerusform>
            <numerusform>Twój czas na poziomie %1 (%n sekundy) jest zachowany: Tarnhollow zapisze go przy zamykaniu.</numerusform>
            <numerusform>Twój czas na poziomie %1 (%n sekund) jest zachowany: Tarnhollow zapisze go przy zamykaniu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Twój czas na poziomie %1 (%n sekunda) nie został zapisany.</numerusform>
            <numerusform>Twój czas na poziomie %1 (%n sekundy) nie został zapisany.</numerusform>
            <numerusform>Twój czas na poziomie %1 (%n sekund) nie został zapisany.</numerusform>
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
        <translation>Gra bez rankingu wygrana!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Wprawny</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Zawodowiec</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Boski</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>pozostała %n bomba</numerusform>
            <numerusform>pozostały %n bomby</numerusform>
            <numerusform>pozostało %n bomb</numerusform>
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
        <translation>nierozpoczęta</translation>
    </message>
    <message>
        <source>running</source>
        <translation>w toku</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymana</translation>
    </message>
    <message>
        <source>won</source>
        <translation>wygrana</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>przegrana</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryte</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomba z flagą</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flaga</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>znak zapytania</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Plansza: %1, %2, %3, gra %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n kolumna</numerusform>
            <numerusform>%n kolumny</numerusform>
            <numerusform>%n kolumn</numerusform>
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
        <translation>Strzałki, Home, End, Page Up i Page Down wybierają pole; Spacja lub Enter je odkrywa; F stawia na nim flagę; R powtarza ostatnie odkrycie lub flagę; S podaje liczbę pozostałych bomb, sekundy i stan gry.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, gra %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>odkryto %n pole</numerusform>
            <numerusform>odkryto %n pola</numerusform>
            <numerusform>odkryto %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>gra przegrana</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>wygrana w %n sekundę</numerusform>
            <numerusform>wygrana w %n sekundy</numerusform>
            <numerusform>wygrana w %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>gra wygrana</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Plik danych: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Przyczyna: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>brak uprawnień do zapisu tego pliku</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>brak uprawnień do zapisu w katalogu %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>brak uprawnień do zapisu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>ścieżka wskazuje katalog</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>ścieżka jest za długa</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>ścieżka prowadzi w pętlę dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>część ścieżki jest plikiem, a nie katalogiem</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>jego katalog nie istnieje i nie można go utworzyć</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>inny program używa pliku danych</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>system zgłasza: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>ścieżka nie wskazuje zwykłego pliku</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>plik nie jest bazą danych</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>baza danych zgłasza: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>układ tabel w pliku jest uszkodzony (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>plik jest uszkodzony (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>nagłówek pliku jest uszkodzony</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, a do tego inny program używa tego pliku</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; nie można zmienić nazwy pliku: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Plik danych był uszkodzony. Zachowano go pod inną nazwą i utworzono nowy.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Uszkodzony plik, zachowany bez zmian: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nowy plik danych: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>To, co dało się jeszcze odczytać, zostaje w uszkodzonym pliku: nie udało się tego skopiować do nowego pliku danych (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Z uszkodzonego pliku nie dało się nic odczytać.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n wartość, którą dało się jeszcze odczytać, przeniesiono do nowego pliku danych.</numerusform>
            <numerusform>%n wartości, które dało się jeszcze odczytać, przeniesiono do nowego pliku danych.</numerusform>
            <numerusform>%n wartości, które dało się jeszcze odczytać, przeniesiono do nowego pliku danych.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>ścieżka klucza „%1” jest błędna</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>klucz nie istnieje</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>nie udało się otworzyć pliku danych</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się odczytać danych „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych „%1”</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>żaden klucz w pliku danych nie jest otwarty</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>plik danych odrzucił zapis</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych „%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>zapisana wartość „%1” nie jest tekstem</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>zapisana wartość „%1” nie jest liczbą 32-bitową</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>brak wartości „%1”</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Ustawienia i najlepsze czasy nie zostaną zapisane w tej sesji.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Ustawienia i najlepsze czasy nie będą zapisywane, dopóki to trwa.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Po ponownym zamknięciu okna Tarnhollow spróbuje zapisać jeszcze raz, a potem zakończy działanie, z zapisem lub bez.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab przechodzi do planszy</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Pozostałe bomby</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Z rankingiem</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Bez rankingu</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automatyczne odkrywanie</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Znaki zapytania</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Ochrona flag</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Odkrycie pustego pola odkrywa też puste pola wokół niego.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Prawy przycisk po fladze stawia też znak zapytania.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Lewy przycisk nie rusza pól z flagą.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Bez rankingu</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Wiersze (maks. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Kolumny (maks. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomby (w×k &gt; bomby):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Miejsce %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Pomysł</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
</context>
</TS>
