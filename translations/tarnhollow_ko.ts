<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>이름을 입력하세요:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>게임에서 이겼지만 최고 기록에 들지 못했습니다!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>익명</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>%1 단계의 %n초 기록은 보관되어 있습니다. Tarnhollow를 닫을 때 저장합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>%1 단계의 %n초 기록은 저장되지 않습니다.</numerusform>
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
        <translation>자유 게임에서 이겼습니다!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>초급</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>중급</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>신급</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”은(는) 올바른 정수 값이 아닙니다</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>남은 폭탄 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>시작 전</translation>
    </message>
    <message>
        <source>running</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>won</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>닫힌 칸</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>깃발 꽂은 폭탄</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>깃발</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>물음표</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>폭탄</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>게임판: %1, %2, %3, 게임 %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n행</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n열</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>폭탄 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>화살표 키, Home, End, Page Up, Page Down으로 칸을 고르고, Space나 Enter로 칸을 열고, F로 깃발을 꽂고, R로 마지막 열기나 깃발 꽂기를 반복하고, S로 남은 폭탄, 초, 게임 상황을 듣습니다.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, 게임 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n칸 열림</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>게임 패배</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>%n초 만에 승리</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>게임 승리</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>%1행 %2열</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>데이터 파일: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>원인: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>이 파일에 쓸 권한 없음</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>%1 폴더에 쓸 권한 없음</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>쓰기 권한 없음</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용임</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>경로가 폴더임</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>경로가 너무 김</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>경로가 심볼릭 링크의 순환에 빠짐</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>경로 중간에 폴더가 아닌 파일이 있음</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>파일이 들어갈 폴더가 없고 만들 수도 없음</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>다른 프로그램이 데이터 파일을 사용 중</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>시스템 보고: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>경로가 일반 파일이 아님</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>파일이 데이터베이스가 아님</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>파일이 손상됨</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>파일을 열 수 없음</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>데이터베이스 보고: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>파일의 테이블 구조가 손상됨(SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>파일이 손상됨(SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>파일 헤더가 손상됨</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, 또한 다른 프로그램이 이 파일을 사용 중</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; 다른 이름으로 보관할 수도 없음: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>데이터 파일이 손상되었습니다. 손상된 파일은 다른 이름으로 보관하고 새 데이터 파일을 만들었습니다.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>손상된 파일(그대로 보관): %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>새 데이터 파일: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>아직 읽을 수 있던 내용은 손상된 파일에 남아 있습니다. 새 데이터 파일로 복사하지 못했습니다(%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>손상된 파일에서 아무것도 읽지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>아직 읽을 수 있던 값 %n개를 새 데이터 파일로 옮겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>키 경로 “%1”의 형식이 잘못됨</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>키가 없음</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>키 %1을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>데이터 파일을 열 수 없음</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>“%1”의 데이터를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>“%1”의 데이터를 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>데이터 파일에 열린 키가 없음</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>데이터 파일이 쓰기를 거부함</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”의 데이터 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>저장된 값 “%1”이(가) 텍스트가 아님</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>저장된 값 “%1”이(가) 32비트 숫자가 아님</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>값 “%1”이(가) 없음</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>이번 실행 동안에는 설정과 최고 기록이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>이 상태가 계속되는 동안에는 설정과 최고 기록이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>창을 다시 닫으면 한 번 더 저장을 시도한 뒤, 저장 여부와 관계없이 Tarnhollow를 끝냅니다.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab 키로 게임판으로 이동</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>남은 폭탄</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>기록 게임</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>자유 게임</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>자동 열기</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>물음표</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>깃발 보호</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>빈 칸을 열면 주변의 빈 칸도 함께 열립니다.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>오른쪽 버튼으로 깃발 다음에 물음표도 표시합니다.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>왼쪽 버튼으로는 깃발을 꽂은 칸을 열지 않습니다.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tarnhollow 정보</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>자유 게임</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>행 수(최대 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>열 수(최대 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>폭탄 수(행×열&gt;폭탄):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>입력이 잘못되었습니다</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1위:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Tarnhollow 정보</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>제작</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>아이디어</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
</TS>
