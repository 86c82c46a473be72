<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Введите своё имя:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Вы выиграли, но ваш результат не попал в таблицу рекордов!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Аноним</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Ваше время на уровне «%1» (%n секунда) сохранено в памяти: Tarnhollow запишет его при закрытии.</numerusform>
            <numerusform>Ваше время на уровне «%1» (%n секунды) сохранено в памяти: Tarnhollow запишет его при закрытии.</numerusform>
            <numerusform>Ваше время на уровне «%1» (%n секунд) сохранено в памяти: Tarnhollow запишет его при закрытии.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Ваше время на уровне «%1» (%n секунда) не сохранено.</numerusform>
            <numerusform>Ваше время на уровне «%1» (%n секунды) не сохранено.</numerusform>
            <numerusform>Ваше время на уровне «%1» (%n секунд) не сохранено.</numerusform>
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
        <translation>Вы выиграли игру без рейтинга!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Опытный</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Божественный</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>осталась %n бомба</numerusform>
            <numerusform>осталось %n бомбы</numerusform>
            <numerusform>осталось %n бомб</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не начата</translation>
    </message>
    <message>
        <source>running</source>
        <translation>идёт</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>на паузе</translation>
    </message>
    <message>
        <source>won</source>
        <translation>выиграна</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>проиграна</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрытая</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>бомба с флажком</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>флажок</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>знак вопроса</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>бомба</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Поле: %1, %2, %3, игра %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n столбец</numerusform>
            <numerusform>%n столбца</numerusform>
            <numerusform>%n столбцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n бомба</numerusform>
            <numerusform>%n бомбы</numerusform>
            <numerusform>%n бомб</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Стрелки, Home, End, Page Up и Page Down выбирают клетку; Пробел или Enter открывает её; F ставит на неё флажок; R повторяет последнее открытие или флажок; S сообщает, сколько осталось бомб, секунды и состояние игры.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, игра %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>открыта %n клетка</numerusform>
            <numerusform>открыто %n клетки</numerusform>
            <numerusform>открыто %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>игра проиграна</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>победа за %n секунду</numerusform>
            <numerusform>победа за %n секунды</numerusform>
            <numerusform>победа за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>игра выиграна</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>строка %1, столбец %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Файл данных: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Причина: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>нет прав на запись в этот файл</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>нет прав на запись в папку %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>нет прав на запись</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>путь указывает на папку</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>путь слишком длинный</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>путь ведёт в петлю символических ссылок</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>часть пути — файл, а не папка</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>его папка не существует, и её нельзя создать</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>файл данных используется другой программой</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>система сообщает: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>путь указывает не на обычный файл</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>файл не является базой данных</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>файл не удаётся открыть</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>база данных сообщает: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>структура таблиц файла повреждена (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>файл повреждён (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>заголовок файла повреждён</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, и к тому же файл используется другой программой</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; файл не удаётся переименовать: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Файл данных был повреждён. Он сохранён под другим именем, и создан новый.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Повреждённый файл (оставлен без изменений): %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Новый файл данных: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>То, что ещё можно было прочитать, осталось в повреждённом файле: скопировать это в новый файл данных не удалось (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Из повреждённого файла ничего не удалось прочитать.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n значение, которое ещё удалось прочитать, перенесено в новый файл данных.</numerusform>
            <numerusform>%n значения, которые ещё удалось прочитать, перенесены в новый файл данных.</numerusform>
            <numerusform>%n значений, которые ещё удалось прочитать, перенесены в новый файл данных.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>путь ключа «%1» имеет неверный формат</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>ключ не существует</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать ключ %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>не удалось открыть файл данных</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось прочитать данные «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать данные «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>ни один ключ файла данных не открыт</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>файл данных не принял запись</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>сохранённое значение «%1» не является текстом</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>сохранённое значение «%1» не является 32-битным числом</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>значение «%1» отсутствует</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Настройки и рекорды не будут сохранены в этом сеансе.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Настройки и рекорды не будут сохраняться, пока это продолжается.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Если снова закрыть окно, Tarnhollow ещё раз попробует сохранить данные и затем завершит работу в любом случае.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Клавиша Tab переводит на поле</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Осталось бомб</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Рейтинговая</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Без рейтинга</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Автооткрытие</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Знаки вопроса</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Защита флажков</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Открытие пустой клетки открывает и пустые клетки вокруг неё.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Правая кнопка после флажка ставит ещё и знак вопроса.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Левая кнопка не трогает клетки с флажками.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Без рейтинга</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Строки (макс. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Столбцы (макс. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Бомбы (&lt; строк×столб.):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Неверный ввод</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Место %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Идея</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
</TS>
