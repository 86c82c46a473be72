<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>请输入您的名字：</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>您赢得了这局游戏，但成绩未能进入排行榜！</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>您在%1难度下用时 %n 秒的成绩已暂存：Tarnhollow 会在关闭时保存它。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>您在%1难度下用时 %n 秒的成绩不会被保存。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that ends in a letter or a number</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You`ve won this Unranked Game!</source>
        <translation>您赢得了这局自定义游戏！</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>神级</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>剩余 %n 颗炸弹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>running</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>won</source>
        <translation>已获胜</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>已失败</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>未翻开</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>插了旗的炸弹</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>旗子</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>问号</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>炸弹</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>盘面：%1，%2，%3，%4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n 颗炸弹</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>方向键、Home、End、Page Up 和 Page Down 选择格子；空格键或 Enter 翻开格子；F 插旗；R 重复上一次翻开或插旗；S 报告剩余炸弹数、秒数和游戏状态。</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>翻开了 %n 个格子</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>游戏失败</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>用时 %n 秒获胜</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>game won</source>
        <translation>游戏已获胜</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>数据文件：%1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>原因：%1。</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>没有写入此文件的权限</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>没有在文件夹 %1 中写入的权限</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>没有写入权限</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>该路径是一个文件夹</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>路径过长</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>路径陷入了符号链接循环</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>路径中有一部分是文件而不是文件夹</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>所在文件夹不存在，且无法创建</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>另一个程序正在使用数据文件</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>系统报告：%1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>该路径不是普通文件</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>该文件不是数据库</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>数据库报告：%1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>文件的表结构已损坏（SQLite：%1）</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>文件已损坏（SQLite：%1）</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>文件头已损坏</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1，并且另一个程序正在使用该文件</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1；并且无法将其重命名：%2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>数据文件已损坏。已将其改名保留，并新建了数据文件。</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>已损坏的文件（原样保留）：%1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>新数据文件：%1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>仍可读取的内容留在已损坏的文件中：无法将其复制到新数据文件（%1）。</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>已损坏的文件中没有任何内容可以读取。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n 个仍可读取的值已转入新数据文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>键路径“%1”格式错误</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>该键不存在</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>无法创建键 %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>无法打开数据文件</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法读取“%1”的数据</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法写入“%1”的数据</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>数据文件中没有已打开的键</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>数据文件拒绝了写入</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>存储的值“%1”不是文本</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>存储的值“%1”不是 32 位数字</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>缺少值“%1”</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>本次运行期间，设置和最佳成绩将不会被保存。</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>在此情况持续期间，设置和最佳成绩将不会被保存。</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>再次关闭窗口会再尝试保存一次，然后无论是否保存成功都会退出 Tarnhollow。</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>按 Tab 键移到盘面</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>剩余炸弹</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>自动翻开</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>问号标记</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>旗子保护</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>翻开空白格子时，周围相连的空白格子也会一并翻开。</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>右键在插旗之后还可以标上问号。</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>左键不会翻开插了旗的格子。</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>行数（最多 16）：</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>列数（最多 30）：</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>炸弹数（行×列&gt;炸弹）：</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>输入有误</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>第 %1 名：</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>制作</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>创意</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
</TS>
