<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>أفضل الأوقات</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>أدخل اسمك:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>فزت باللعبة، لكن وقتك لم يدخل قائمة أفضل الأوقات!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>مجهول</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>حُفظ وقتك في المستوى %1 (%n ثانية) مؤقتًا: سيكتبه Tarnhollow في ملف البيانات عند إغلاقه.</numerusform>
            <numerusform>حُفظ وقتك في المستوى %1 (%n ثانية) مؤقتًا: سيكتبه Tarnhollow في ملف البيانات عند إغلاقه.</numerusform>
            <numerusform>حُفظ وقتك في المستوى %1 (%n ثانيتان) مؤقتًا: سيكتبه Tarnhollow في ملف البيانات عند إغلاقه.</numerusform>
            <numerusform>حُفظ وقتك في المستوى %1 (%n ثوانٍ) مؤقتًا: سيكتبه Tarnhollow في ملف البيانات عند إغلاقه.</numerusform>
            <numerusform>حُفظ وقتك في المستوى %1 (%n ثانية) مؤقتًا: سيكتبه Tarnhollow في ملف البيانات عند إغلاقه.</numerusform>
            <numerusform>حُفظ وقتك في المستوى %1 (%n ثانية) مؤقتًا: سيكتبه Tarnhollow في ملف البيانات عند إغلاقه.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>لن يُحفظ وقتك في المستوى %1 (%n ثانية).</numerusform>
            <numerusform>لن يُحفظ وقتك في المستوى %1 (%n ثانية).</numerusform>
            <numerusform>لن يُحفظ وقتك في المستوى %1 (%n ثانيتان).</numerusform>
            <numerusform>لن يُحفظ وقتك في المستوى %1 (%n ثوانٍ).</numerusform>
            <numerusform>لن يُحفظ وقتك في المستوى %1 (%n ثانية).</numerusform>
            <numerusform>لن يُحفظ وقتك في المستوى %1 (%n ثانية).</numerusform>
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
        <translation>فزت بهذه اللعبة غير المصنفة!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>مبتدئ</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>محترف</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>خارق</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>القيمة «%1» ليست عددًا صحيحًا صالحًا</translation>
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
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>بقيت %n قنبلة</numerusform>
            <numerusform>بقيت %n قنبلة</numerusform>
            <numerusform>بقيت %n قنبلتان</numerusform>
            <numerusform>بقيت %n قنابل</numerusform>
            <numerusform>بقيت %n قنبلة</numerusform>
            <numerusform>بقيت %n قنبلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>لم تبدأ</translation>
    </message>
    <message>
        <source>running</source>
        <translation>جارية</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>won</source>
        <translation>انتهت بالفوز</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>انتهت بالخسارة</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>مغطاة</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>قنبلة عليها علم</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>علم</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>علامة استفهام</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>قنبلة</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>اللوحة: %1، %2، %3، اللعبة %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n صف</numerusform>
            <numerusform>%n صف</numerusform>
            <numerusform>%n صفان</numerusform>
            <numerusform>%n صفوف</numerusform>
            <numerusform>%n صفًا</numerusform>
            <numerusform>%n صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n عمود</numerusform>
            <numerusform>%n عمود</numerusform>
            <numerusform>%n عمودان</numerusform>
            <numerusform>%n أعمدة</numerusform>
            <numerusform>%n عمودًا</numerusform>
            <numerusform>%n عمود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n قنبلة</numerusform>
            <numerusform>%n قنبلة</numerusform>
            <numerusform>%n قنبلتان</numerusform>
            <numerusform>%n قنابل</numerusform>
            <numerusform>%n قنبلة</numerusform>
            <numerusform>%n قنبلة</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>تختار مفاتيح الأسهم وHome وEnd وPage Up وPage Down خلية؛ ويكشفها مفتاح المسافة أو Enter؛ ويضع F عليها علمًا؛ ويكرر R آخر كشف أو علم؛ ويُخبر S بالقنابل الباقية والثواني وحال اللعبة.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1، %2، اللعبة %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>كُشفت %n خلية</numerusform>
            <numerusform>كُشفت %n خلية</numerusform>
            <numerusform>كُشفت %n خليتان</numerusform>
            <numerusform>كُشفت %n خلايا</numerusform>
            <numerusform>كُشفت %n خلية</numerusform>
            <numerusform>كُشفت %n خلية</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>خسرت اللعبة</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>فزت في %n ثانية</numerusform>
            <numerusform>فزت في %n ثانية</numerusform>
            <numerusform>فزت في %n ثانيتين</numerusform>
            <numerusform>فزت في %n ثوانٍ</numerusform>
            <numerusform>فزت في %n ثانية</numerusform>
            <numerusform>فزت في %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>فزت باللعبة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>الصف %1، العمود %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>ملف البيانات: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>السبب: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>لا إذن بالكتابة في هذا الملف</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>لا إذن بالكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>لا إذن بالكتابة</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>المسار مجلد</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>المسار طويل جدًا</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>المسار يدور في حلقة من الروابط الرمزية</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>جزء من المسار ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>مجلد الملف غير موجود ولا يمكن إنشاؤه</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>برنامج آخر يستخدم ملف البيانات</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>النظام يفيد: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>المسار ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>الملف ليس قاعدة بيانات</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>الملف تالف</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>تعذّر فتح الملف</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>قاعدة البيانات تفيد: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>بنية جداول الملف تالفة (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>الملف تالف (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>ترويسة الملف تالفة</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1، وبرنامج آخر يستخدمه</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1؛ ولا يمكن حفظه باسم آخر: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>كان ملف البيانات تالفًا. حُفظ باسم آخر، وأُنشئ ملف بيانات جديد.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>الملف التالف، محفوظ كما كان: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>ملف البيانات الجديد: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>ما أمكنت قراءته باقٍ في الملف التالف: تعذّر نسخه إلى ملف البيانات الجديد (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>تعذّرت قراءة أي شيء من الملف التالف.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>نُقلت %n قيمة أمكنت قراءتها إلى ملف البيانات الجديد.</numerusform>
            <numerusform>نُقلت %n قيمة أمكنت قراءتها إلى ملف البيانات الجديد.</numerusform>
            <numerusform>نُقلت %n قيمتان أمكنت قراءتهما إلى ملف البيانات الجديد.</numerusform>
            <numerusform>نُقلت %n قيم أمكنت قراءتها إلى ملف البيانات الجديد.</numerusform>
            <numerusform>نُقلت %n قيمة أمكنت قراءتها إلى ملف البيانات الجديد.</numerusform>
            <numerusform>نُقلت %n قيمة أمكنت قراءتها إلى ملف البيانات الجديد.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>مسار المفتاح «%1» غير سليم</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>المفتاح غير موجود</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>تعذّر إنشاء المفتاح %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>تعذّر فتح ملف البيانات</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>تعذّرت قراءة بيانات «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>تعذّرت كتابة بيانات «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>لا مفتاح مفتوح في ملف البيانات</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>رفض ملف البيانات الكتابة</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>نوع البيانات غير صالح في «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>القيمة المحفوظة «%1» ليست نصًا</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>القيمة المحفوظة «%1» ليست عددًا من 32 بت</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>القيمة «%1» مفقودة</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>لن تُحفظ الإعدادات وأفضل الأوقات في هذه الجلسة.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>لن تُحفظ الإعدادات وأفضل الأوقات ما دام هذا مستمرًا.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>إغلاق النافذة مرة أخرى يحاول الحفظ مرة أخيرة، ثم يُنهي Tarnhollow سواء حُفظ أم لا.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>ينقل المفتاح Tab إلى اللوحة</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>القنابل الباقية</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>مصنفة</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>غير مصنفة</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>أفضل الأوقات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>الكشف التلقائي</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>علامة الاستفهام</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>حماية الأعلام</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>كشف خلية فارغة يكشف أيضًا الخلايا الفارغة حولها.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>يضع الزر الأيمن أيضًا علامة استفهام بعد العلم.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>لا يكشف الزر الأيسر الخلايا التي عليها علم.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>؟</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عنْ Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>غير مصنفة</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>الصفوف (16 كحد أقصى):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>الأعمدة (30 كحد أقصى):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>القنابل (&lt; الصفوف×الأعمدة):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>إدخال غير صحيح</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>أفضل الأوقات</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>المركز %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>عنْ Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>من صنع</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>الفكرة</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
</TS>
