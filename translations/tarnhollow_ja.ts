<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>名前を入力してください：</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>クリアしましたが、タイムが記録に届きませんでした！</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>名無し</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>%1のタイム %n 秒は保持されています。Tarnhollow の終了時に保存します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>%1のタイム %n 秒は保存されません。</numerusform>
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
        <translation>カスタムゲームをクリアしました！</translation>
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
        <translation>上級</translation>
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
        <translation>「%1」は有効な整数値ではありません</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>残りの爆弾 %n 個</numerusform>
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
        <translation>開始前</translation>
    </message>
    <message>
        <source>running</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ゲームクリア</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>閉じたマス</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>旗を立てた爆弾</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>疑問符</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>爆弾</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>盤面：%1、%2、%3、%4</translation>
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
            <numerusform>爆弾 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>矢印キー、Home、End、Page Up、Page Down でマスを選びます。スペースか Enter でマスを開き、F で旗を立て、R で直前の「開く」か「旗」を繰り返し、S で残りの爆弾、秒数、ゲームの状況を読み上げます。</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>開いたマス %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>%n 秒でクリア</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>game won</source>
        <translation>ゲームクリア</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>%1 行目、%2 列目</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>保存ファイル：%1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>原因：%1。</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>このファイルへの書き込み権限がありません</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>フォルダー %1 への書き込み権限がありません</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>書き込み権限がありません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>パスがフォルダーを指しています</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>パスが長すぎます</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>パスがシンボリックリンクのループになっています</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>パスの途中にフォルダーではなくファイルがあります</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>保存先のフォルダーが存在せず、作成もできません</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>別のプログラムが保存ファイルを使用しています</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>システムからの報告：%1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>パスが通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>ファイルがデータベースではありません</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが壊れています</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>データベースからの報告：%1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>ファイルのテーブル構造が壊れています（SQLite: %1）</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>ファイルが壊れています（SQLite: %1）</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>ファイルのヘッダーが壊れています</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1。さらに、別のプログラムがこのファイルを使用しています</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1。ファイルを退避することもできません：%2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>保存ファイルが壊れていました。壊れたファイルは退避し、新しい保存ファイルを作成しました。</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>壊れたファイル（そのまま保管）：%1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>新しい保存ファイル：%1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>読み取れたデータは壊れたファイルに残っています。新しい保存ファイルにはコピーできませんでした（%1）。</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>壊れたファイルからは何も読み取れませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>読み取れた %n 個の値を新しい保存ファイルに移しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>キーのパス「%1」が正しくありません</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>キーが存在しません</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>保存ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>「%1」のデータを読み込めませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを書き込めませんでした</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>保存ファイルのキーが開かれていません</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>保存ファイルが書き込みを拒否しました</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が正しくありません</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>保存された値「%1」がテキストではありません</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>保存された値「%1」が 32 ビットの数値ではありません</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>値「%1」がありません</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>今回の実行中は、設定とベストタイムを保存できません。</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>この状態が続く間は、設定とベストタイムを保存できません。</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>もう一度ウィンドウを閉じると保存を再試行し、保存できたかどうかにかかわらず Tarnhollow を終了します。</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab キーで盤面に移動します</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>残りの爆弾</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>自動で開く</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>疑問符</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>旗の保護</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>空白のマスを開くと、周りの空白のマスもまとめて開きます。</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>右ボタンで、旗の次に疑問符も付けられます。</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>旗を立てたマスは左ボタンで開きません。</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>行数（最大 16）：</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>列数（最大 30）：</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>爆弾数（行×列&gt;爆弾）：</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>入力が正しくありません</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1 位：</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>制作</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>原案</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
</TS>
