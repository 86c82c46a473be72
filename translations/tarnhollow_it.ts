<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Hai vinto la partita, ma il tuo tempo non rientra tra i cinque migliori!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Il tuo tempo di %n secondo al livello %1 è stato conservato: Tarnhollow lo salverà alla chiusura.</numerusform>
            <numerusform>Il tuo tempo di %n secondi al livello %1 è stato conservato: Tarnhollow lo salverà alla chiusura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Il tuo tempo di %n secondo al livello %1 non è stato salvato.</numerusform>
            <numerusform>Il tuo tempo di %n secondi al livello %1 non è stato salvato.</numerusform>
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
        <translation>Hai vinto questa partita non classificata!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionista</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Divino</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>resta %n bomba</numerusform>
            <numerusform>restano %n bombe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non iniziata</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vinta</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>persa</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomba con bandierina</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandierina</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>punto interrogativo</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Campo: %1, %2, %3, partita %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
            <numerusform>%n bombe</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>I tasti freccia, Home, Fine, Pag su e Pag giù scelgono una cella; Spazio o Invio la scopre; F vi mette una bandierina; R ripete l&apos;ultima scoperta o bandierina; S dice le bombe rimaste, i secondi e lo stato della partita.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, partita %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n cella scoperta</numerusform>
            <numerusform>%n celle scoperte</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>partita persa</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>partita vinta in %n secondo</numerusform>
            <numerusform>partita vinta in %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>partita vinta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>riga %1, colonna %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>File dei dati: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Causa: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>manca il permesso di scrivere in questo file</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>manca il permesso di scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>manca il permesso di scrittura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è in sola lettura</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>il percorso è una cartella</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>il percorso è troppo lungo</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>il percorso gira in tondo in un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>una parte del percorso è un file, non una cartella</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>la sua cartella non esiste e non può essere creata</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>un altro programma sta usando il file dei dati</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>il sistema riporta: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>il percorso non è un file normale</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>il file non è un database</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>il file non può essere aperto</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>il database riporta: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>la struttura delle tabelle del file è danneggiata (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>il file è danneggiato (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>l&apos;intestazione del file è danneggiata</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, e un altro programma lo sta usando</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; non può essere rinominato: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Il file dei dati era danneggiato. È stato conservato con un altro nome e ne è stato creato uno nuovo.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>File danneggiato, conservato così com&apos;era: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nuovo file dei dati: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Ciò che si poteva ancora leggere resta nel file danneggiato: non è stato possibile copiarlo nel nuovo file dei dati (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Non è stato possibile leggere nulla del file danneggiato.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valore ancora leggibile è passato nel nuovo file dei dati.</numerusform>
            <numerusform>%n valori ancora leggibili sono passati nel nuovo file dei dati.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>il percorso della chiave «%1» è malformato</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>la chiave non esiste</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>non è stato possibile aprire il file dei dati</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati di «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile scrivere i dati di «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>nessuna chiave del file dei dati è aperta</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>il file dei dati ha rifiutato la scrittura</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>il valore salvato «%1» non è un testo</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>il valore salvato «%1» non è un numero a 32 bit</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>manca il valore «%1»</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Impostazioni e migliori tempi non verranno salvati in questa sessione.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Impostazioni e migliori tempi non verranno salvati finché dura questa situazione.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Se chiudi di nuovo la finestra, Tarnhollow riprova a salvare una volta e poi si chiude comunque.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab porta al campo</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombe rimaste</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Classificata</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Non classificata</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Scoperta automatica</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Punti interrogativi</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Protezione bandierine</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Scoprire una cella vuota scopre anche le celle vuote intorno.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Il pulsante destro mette anche un punto interrogativo dopo la bandierina.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Il pulsante sinistro lascia stare le celle con la bandierina.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Non classificata</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Righe (max 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Colonne (max 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombe (&lt; righe×colonne):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Valore non valido</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1º posto:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Creato da</translation>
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
