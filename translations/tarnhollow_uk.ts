<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Введіть своє ім’я:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Ви виграли, але ваш результат не потрапив до таблиці рекордів!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Анонім</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Ваш час на рівні «%1» (%n секунда) збережено в пам’яті: Tarnhollow запише його під час закриття.</numerusform>
            <numerusform>Ваш час на рівні «%1» (%n секунди) збережено в пам’яті: Tarnhollow запише його під час закриття.</numerusform>
            <numerusform>Ваш час на рівні «%1» (%n секунд) збережено в пам’яті: Tarnhollow запише його під час закриття.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Ваш час на рівні «%1» (%n секунда) не збережено.</numerusform>
            <numerusform>Ваш час на рівні «%1» (%n секунди) не збережено.</numerusform>
            <numerusform>Ваш час на рівні «%1» (%n секунд) не збережено.</numerusform>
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
        <translation>Ви виграли гру без рейтингу!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Досвідчений</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Професіонал</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Божественний</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є допустимим цілим числом</translation>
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
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>залишилася %n бомба</numerusform>
            <numerusform>залишилося %n бомби</numerusform>
            <numerusform>залишилося %n бомб</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не розпочата</translation>
    </message>
    <message>
        <source>running</source>
        <translation>триває</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>на паузі</translation>
    </message>
    <message>
        <source>won</source>
        <translation>виграна</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>програна</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрита</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожня</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>бомба з прапорцем</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>прапорець</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>знак питання</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>бомба</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Поле: %1, %2, %3, гра %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n рядок</numerusform>
            <numerusform>%n рядки</numerusform>
            <numerusform>%n рядків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n стовпець</numerusform>
            <numerusform>%n стовпці</numerusform>
            <numerusform>%n стовпців</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n бомба</numerusform>
            <numerusform>%n бомби</numerusform>
            <numerusform>%n бомб</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Стрілки, Home, End, Page Up і Page Down вибирають клітинку; Пробіл або Enter відкриває її; F ставить на неї прапорець; R повторює останнє відкриття чи прапорець; S повідомляє, скільки залишилося бомб, секунди і стан гри.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, гра %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>відкрито %n клітинку</numerusform>
            <numerusform>відкрито %n клітинки</numerusform>
            <numerusform>відкрито %n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>гру програно</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>перемога за %n секунду</numerusform>
            <numerusform>перемога за %n секунди</numerusform>
            <numerusform>перемога за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>гру виграно</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>рядок %1, стовпець %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Файл даних: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Причина: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>немає прав на запис до цього файлу</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>немає прав на запис до теки %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>немає прав на запис</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнений</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>шлях вказує на теку</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>шлях задовгий</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>шлях веде в петлю символічних посилань</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>частина шляху — файл, а не тека</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>його тека не існує, і її не можна створити</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>файл даних використовує інша програма</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>система повідомляє: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>шлях вказує не на звичайний файл</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>файл не є базою даних</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл пошкоджено</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>файл не вдається відкрити</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>база даних повідомляє: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>структуру таблиць файлу пошкоджено (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>файл пошкоджено (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>заголовок файлу пошкоджено</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, і до того ж файл використовує інша програма</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; файл не вдається перейменувати: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Файл даних було пошкоджено. Його збережено під іншою назвою і створено новий.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Пошкоджений файл (залишено без змін): %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Новий файл даних: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Те, що ще можна було прочитати, залишилося в пошкодженому файлі: скопіювати це до нового файлу даних не вдалося (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>З пошкодженого файлу нічого не вдалося прочитати.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n значення, яке ще вдалося прочитати, перенесено до нового файлу даних.</numerusform>
            <numerusform>%n значення, які ще вдалося прочитати, перенесено до нового файлу даних.</numerusform>
            <numerusform>%n значень, які ще вдалося прочитати, перенесено до нового файлу даних.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>шлях ключа «%1» має неправильний формат</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>ключ не існує</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не вдалося створити ключ %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>не вдалося відкрити файл даних</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не вдалося прочитати дані «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не вдалося записати дані «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>жоден ключ файлу даних не відкрито</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>файл даних не прийняв запис</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Неприпустимий тип даних «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>збережене значення «%1» не є текстом</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>збережене значення «%1» не є 32-бітним числом</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>значення «%1» відсутнє</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Налаштування і рекорди не буде збережено в цьому сеансі.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Налаштування і рекорди не зберігатимуться, доки це триває.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Якщо знову закрити вікно, Tarnhollow ще раз спробує зберегти дані й потім завершить роботу в будь-якому разі.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Клавіша Tab переводить на поле</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Залишилося бомб</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Рейтингова</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Без рейтингу</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Автовідкриття</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Знаки питання</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Захист прапорців</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Відкриття порожньої клітинки відкриває й порожні клітинки навколо неї.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Права кнопка після прапорця ставить ще й знак питання.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Ліва кнопка не чіпає клітинок із прапорцями.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Без рейтингу</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Рядки (макс. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Стовпці (макс. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Бомби (&lt; рядк.×стовп.):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Неправильне введення</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Місце %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ідея</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
</TS>
