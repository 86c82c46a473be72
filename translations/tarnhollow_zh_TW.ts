<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>最佳紀錄</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>請輸入您的名字：</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>您贏了這局，但成績未能進入最佳紀錄！</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>您在%1難度用時 %n 秒的成績已暫存：Tarnhollow 會在關閉時把它存檔。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>您在%1難度用時 %n 秒的成績不會存檔。</numerusform>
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
        <translation>您贏得了這局自訂遊戲！</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>高級</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>神級</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」不是有效的整數值</translation>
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
        <translation>確定</translation>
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
            <numerusform>剩下 %n 顆炸彈</numerusform>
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
        <translation>未開始</translation>
    </message>
    <message>
        <source>running</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>won</source>
        <translation>已獲勝</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>已失敗</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>未翻開</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>插了旗的炸彈</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>旗子</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>問號</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>炸彈</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>盤面：%1，%2，%3，遊戲%4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n 顆炸彈</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>方向鍵、Home、End、Page Up 和 Page Down 選擇格子；空白鍵或 Enter 翻開格子；F 插旗；R 重複上一次翻開或插旗；S 報告剩下的炸彈、秒數和遊戲狀態。</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1，%2，遊戲%3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>翻開了 %n 個格子</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>遊戲失敗</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>用時 %n 秒獲勝</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>game won</source>
        <translation>遊戲獲勝</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>資料檔：%1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>原因：%1。</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>沒有寫入此檔案的權限</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>沒有在資料夾 %1 中寫入的權限</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>沒有寫入權限</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟為唯讀</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>路徑是資料夾</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>路徑過長</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>路徑陷入符號連結的迴圈</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>路徑中有一部分是檔案而不是資料夾</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>所在資料夾不存在，且無法建立</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>另一個程式正在使用資料檔</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>系統回報：%1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>路徑不是一般檔案</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>檔案不是資料庫</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>檔案已損毀</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>資料庫回報：%1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>檔案的資料表結構已損毀（SQLite：%1）</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>檔案已損毀（SQLite：%1）</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>檔案標頭已損毀</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1，而且另一個程式正在使用該檔案</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1；也無法以其他名稱保留：%2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>資料檔已損毀。已將它改以其他名稱保留，並建立了新的資料檔。</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>已損毀的檔案（原樣保留）：%1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>新的資料檔：%1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>仍可讀取的內容留在已損毀的檔案中：無法複製到新的資料檔（%1）。</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>已損毀的檔案中沒有任何內容可以讀取。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n 個仍可讀取的值已移入新的資料檔。</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>機碼路徑「%1」格式錯誤</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>機碼不存在</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>無法建立機碼 %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>無法開啟資料檔</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>無法讀取「%1」的資料</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>無法寫入「%1」的資料</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>資料檔中沒有已開啟的機碼</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>資料檔拒絕了寫入</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」的資料類型無效</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>儲存的值「%1」不是文字</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>儲存的值「%1」不是 32 位元數字</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>缺少值「%1」</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>本次執行期間，設定和最佳紀錄將不會存檔。</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>在此情況持續期間，設定和最佳紀錄將不會存檔。</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>再次關閉視窗會再嘗試存檔一次，然後無論是否存檔成功都會結束 Tarnhollow。</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>按 Tab 鍵移到盤面</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>剩餘炸彈</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒數</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>排名難度</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>最佳紀錄</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>自動翻開</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>問號標記</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>旗子保護</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>翻開空白格子時，周圍相連的空白格子也會一併翻開。</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>右鍵在插旗之後還可以標上問號。</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>左鍵不會翻開插了旗的格子。</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>列數（最多 16）：</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>行數（最多 30）：</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>炸彈數（列×行&gt;炸彈）：</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>輸入有誤</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>最佳紀錄</translation>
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
        <translation>關於</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>製作</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>創意</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
</context>
</TS>
