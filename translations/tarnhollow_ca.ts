<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that ends in a letter or a number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You`ve won this Unranked Game!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; otherwise</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
