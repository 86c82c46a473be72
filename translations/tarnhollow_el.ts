<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Καλύτεροι χρόνοι</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Εισαγάγετε το όνομά σας:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Κερδίσατε, αλλά ο χρόνος σας δεν μπαίνει στους καλύτερους χρόνους!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Ανώνυμος</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Ο χρόνος σας, %n δευτερόλεπτο στο επίπεδο %1, διατηρείται: το Tarnhollow θα τον αποθηκεύσει όταν κλείσει.</numerusform>
            <numerusform>Ο χρόνος σας, %n δευτερόλεπτα στο επίπεδο %1, διατηρείται: το Tarnhollow θα τον αποθηκεύσει όταν κλείσει.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Ο χρόνος σας, %n δευτερόλεπτο στο επίπεδο %1, δεν αποθηκεύεται.</numerusform>
            <numerusform>Ο χρόνος σας, %n δευτερόλεπτα στο επίπεδο %1, δεν αποθηκεύεται.</numerusform>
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
        <translation>Κερδίσατε αυτό το παιχνίδι χωρίς κατάταξη!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Αρχάριος</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Μέσος</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Επαγγελματίας</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Θεϊκός</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>Το «%1» δεν είναι έγκυρος ακέραιος αριθμός</translation>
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
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>απομένει %n βόμβα</numerusform>
            <numerusform>απομένουν %n βόμβες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>που δεν έχει ξεκινήσει</translation>
    </message>
    <message>
        <source>running</source>
        <translation>σε εξέλιξη</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>σε παύση</translation>
    </message>
    <message>
        <source>won</source>
        <translation>κερδισμένο</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>χαμένο</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>καλυμμένο</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>κενό</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>βόμβα με σημαία</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>σημαία</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>ερωτηματικό</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>βόμβα</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Ταμπλό: %1, %2, %3, παιχνίδι %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n γραμμή</numerusform>
            <numerusform>%n γραμμές</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n στήλη</numerusform>
            <numerusform>%n στήλες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n βόμβα</numerusform>
            <numerusform>%n βόμβες</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Τα βέλη, τα Home, End, Page Up και Page Down επιλέγουν ένα κελί· το Διάστημα ή το Enter το αποκαλύπτει· το F βάζει σημαία· το R επαναλαμβάνει την τελευταία αποκάλυψη ή σημαία· το S λέει τις βόμβες που απομένουν, τα δευτερόλεπτα και την κατάσταση του παιχνιδιού.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, παιχνίδι %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>αποκαλύφθηκε %n κελί</numerusform>
            <numerusform>αποκαλύφθηκαν %n κελιά</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>παιχνίδι χαμένο</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>νίκη σε %n δευτερόλεπτο</numerusform>
            <numerusform>νίκη σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>παιχνίδι κερδισμένο</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>γραμμή %1, στήλη %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Αρχείο ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Αιτία: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>δεν υπάρχει άδεια εγγραφής σε αυτό το αρχείο</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>δεν υπάρχει άδεια εγγραφής στον φάκελο %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>δεν υπάρχει άδεια εγγραφής</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ο δίσκος είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>η διαδρομή είναι φάκελος</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>η διαδρομή είναι πολύ μεγάλη</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>η διαδρομή κάνει κύκλο μέσα από συμβολικούς συνδέσμους</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>ένα μέρος της διαδρομής είναι αρχείο, όχι φάκελος</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>ο φάκελος του αρχείου δεν υπάρχει και δεν μπορεί να δημιουργηθεί</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>ένα άλλο πρόγραμμα χρησιμοποιεί το αρχείο ρυθμίσεων</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>το σύστημα αναφέρει: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>η διαδρομή δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>το αρχείο δεν είναι βάση δεδομένων</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>το αρχείο είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>το αρχείο δεν μπορεί να ανοιχτεί</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>η βάση δεδομένων αναφέρει: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>η δομή των πινάκων του αρχείου είναι κατεστραμμένη (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>το αρχείο είναι κατεστραμμένο (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>η κεφαλίδα του αρχείου είναι κατεστραμμένη</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, και ένα άλλο πρόγραμμα το χρησιμοποιεί</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1· το αρχείο δεν μπορεί να φυλαχτεί με άλλο όνομα: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Το αρχείο ρυθμίσεων ήταν κατεστραμμένο. Φυλάχτηκε με άλλο όνομα και δημιουργήθηκε νέο.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Κατεστραμμένο αρχείο, φυλαγμένο όπως ήταν: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Νέο αρχείο ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Ό,τι μπορούσε ακόμα να διαβαστεί μένει στο κατεστραμμένο αρχείο: δεν ήταν δυνατό να αντιγραφεί στο νέο αρχείο ρυθμίσεων (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Δεν ήταν δυνατό να διαβαστεί τίποτα από το κατεστραμμένο αρχείο.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n τιμή που μπορούσε ακόμα να διαβαστεί μεταφέρθηκε στο νέο αρχείο ρυθμίσεων.</numerusform>
            <numerusform>%n τιμές που μπορούσαν ακόμα να διαβαστούν μεταφέρθηκαν στο νέο αρχείο ρυθμίσεων.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>η διαδρομή κλειδιού «%1» είναι εσφαλμένη</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>το κλειδί δεν υπάρχει</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Αποτυχία δημιουργίας του κλειδιού %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>δεν ήταν δυνατό να ανοιχτεί το αρχείο ρυθμίσεων</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Αποτυχία ανάγνωσης δεδομένων για «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Αποτυχία εγγραφής δεδομένων για «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>κανένα κλειδί του αρχείου ρυθμίσεων δεν είναι ανοιχτό</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>το αρχείο ρυθμίσεων απέρριψε την εγγραφή</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Μη έγκυρος τύπος δεδομένων για «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>η αποθηκευμένη τιμή «%1» δεν είναι κείμενο</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>η αποθηκευμένη τιμή «%1» δεν είναι αριθμός 32 bit</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>η τιμή «%1» λείπει</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Οι ρυθμίσεις και οι καλύτεροι χρόνοι δεν θα αποθηκευτούν σε αυτή την εκτέλεση.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Οι ρυθμίσεις και οι καλύτεροι χρόνοι δεν θα αποθηκεύονται όσο διαρκεί αυτό.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Αν κλείσετε ξανά το παράθυρο, θα γίνει μία ακόμη προσπάθεια και μετά το Tarnhollow θα τερματιστεί, είτε αποθηκευτεί είτε όχι.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Με το Tab μεταβαίνετε στο ταμπλό</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Βόμβες που απομένουν</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Δευτερόλεπτα</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Με κατάταξη</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Χωρίς κατάταξη</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Καλύτεροι χρόνοι</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Αυτόματη αποκάλυψη</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Ερωτηματικά</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Προστασία σημαιών</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Η αποκάλυψη ενός κενού κελιού αποκαλύπτει και τα κενά κελιά γύρω του.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Το δεξί κουμπί βάζει και ερωτηματικό μετά τη σημαία.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Το αριστερό κουμπί αφήνει ανέγγιχτα τα κελιά με σημαία.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά με το Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Χωρίς κατάταξη</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Γραμμές (έως 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Στήλες (έως 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Βόμβες (&lt; Γ×Σ):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Μη έγκυρη εισαγωγή</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Καλύτεροι χρόνοι</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Θέση %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Σχετικά με το Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Δημιουργός</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ιδέα</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Εικονίδιο</translation>
    </message>
</context>
</TS>
