<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>נא להזין את שמך:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>ניצחת במשחק, אבל הזמן שלך לא נכנס לטבלת השיאים!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>אלמוני</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>הזמן שלך ברמת %1, שנייה %n, שמור בזיכרון: Tarnhollow יכתוב אותו בעת הסגירה.</numerusform>
            <numerusform>הזמן שלך ברמת %1, %n שניות, שמור בזיכרון: Tarnhollow יכתוב אותו בעת הסגירה.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>הזמן שלך ברמת %1, שנייה %n, לא יישמר.</numerusform>
            <numerusform>הזמן שלך ברמת %1, %n שניות, לא יישמר.</numerusform>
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
        <translation>ניצחת במשחק הלא מדורג!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>מתחיל</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>מיומן</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>מקצוען</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>על-אנושי</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>הערך &quot;%1&quot; אינו מספר שלם תקין</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; otherwise</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The OK button of the Unranked dialog and of every message box</extracomment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>נותרה פצצה %n</numerusform>
            <numerusform>נותרו %n פצצות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>שנייה %n</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>טרם התחיל</translation>
    </message>
    <message>
        <source>running</source>
        <translation>מתנהל</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>won</source>
        <translation>הסתיים בניצחון</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>הסתיים בהפסד</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>מכוסה</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>פצצה עם דגל</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>דגל</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>סימן שאלה</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>פצצה</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>לוח: %1, %2, %3, המשחק %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>שורה %n</numerusform>
            <numerusform>%n שורות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>עמודה %n</numerusform>
            <numerusform>%n עמודות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>פצצה %n</numerusform>
            <numerusform>%n פצצות</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>מקשי החיצים, Home, End, Page Up ו-Page Down בוחרים תא; רווח או Enter חושפים אותו; F מסמן אותו בדגל; R חוזר על החשיפה או הסימון האחרונים; S מודיע כמה פצצות נותרו, כמה שניות עברו ומה מצב המשחק.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, המשחק %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>נחשף תא %n</numerusform>
            <numerusform>נחשפו %n תאים</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>המשחק הסתיים בהפסד</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>ניצחון תוך שנייה %n</numerusform>
            <numerusform>ניצחון תוך %n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>המשחק הסתיים בניצחון</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>שורה %1, עמודה %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>קובץ הנתונים: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>הסיבה: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>אין הרשאה לכתוב לקובץ הזה</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>אין הרשאה לכתוב בתיקייה %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>אין הרשאת כתיבה</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>הדיסק מיועד לקריאה בלבד</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>הנתיב הוא תיקייה</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>הנתיב ארוך מדי</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>הנתיב מסתובב בלולאה של קישורים סימבוליים</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>חלק מהנתיב הוא קובץ ולא תיקייה</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>התיקייה שלו אינה קיימת ואי אפשר ליצור אותה</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>תוכנה אחרת משתמשת בקובץ הנתונים</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>המערכת מדווחת: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>הנתיב אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>הקובץ אינו מסד נתונים</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>הקובץ פגום</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>אי אפשר לפתוח את הקובץ</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>מסד הנתונים מדווח: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>מבנה הטבלאות בקובץ פגום (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>הקובץ פגום (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>הכותרת של הקובץ פגומה</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, ותוכנה אחרת משתמשת בו</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; ואי אפשר לשנות את שמו: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>קובץ הנתונים היה פגום. הוא נשמר בשם אחר ונוצר קובץ חדש.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>הקובץ הפגום, שנשמר כפי שהיה: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>קובץ הנתונים החדש: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>מה שעוד היה קריא נשאר בקובץ הפגום: לא ניתן היה להעתיק אותו לקובץ הנתונים החדש (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>לא ניתן היה לקרוא דבר מהקובץ הפגום.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>ערך %n שעוד היה קריא הועבר לקובץ הנתונים החדש.</numerusform>
            <numerusform>%n ערכים שעוד היו קריאים הועברו לקובץ הנתונים החדש.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>נתיב המפתח &quot;%1&quot; שגוי</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>המפתח אינו קיים</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>יצירת המפתח %1 נכשלה</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>לא ניתן היה לפתוח את קובץ הנתונים</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>קריאת הנתונים של &quot;%1&quot; נכשלה</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>כתיבת הנתונים של &quot;%1&quot; נכשלה</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>אף מפתח בקובץ הנתונים אינו פתוח</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>קובץ הנתונים דחה את הכתיבה</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>סוג הנתונים של &quot;%1&quot; שגוי</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>הערך השמור &quot;%1&quot; אינו טקסט</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>הערך השמור &quot;%1&quot; אינו מספר של 32 סיביות</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>הערך &quot;%1&quot; חסר</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>ההגדרות והשיאים לא יישמרו בהפעלה הזאת.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>ההגדרות והשיאים לא יישמרו כל עוד המצב הזה נמשך.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>סגירה נוספת של החלון תנסה לשמור פעם אחת נוספת, ואז תסיים את Tarnhollow, בין שהשמירה הצליחה ובין שלא.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>מקש Tab מעביר ללוח</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>פצצות שנותרו</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>מדורג</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>לא מדורג</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>חשיפה אוטומטית</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>סימן שאלה</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>הגנת דגלים</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>חשיפת תא ריק חושפת גם את התאים הריקים שסביבו.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>הלחצן הימני מוסיף גם סימן שאלה אחרי הדגל.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>הלחצן השמאלי לא חושף תאים שמסומנים בדגל.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>לא מדורג</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>שורות (עד 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>עמודות (עד 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>פצצות (&lt; שורות×עמודות):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>הקלט שגוי</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>מקום %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>מאת</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>רעיון</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>סמל</translation>
    </message>
</context>
</TS>
