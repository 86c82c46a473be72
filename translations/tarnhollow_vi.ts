<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Thời gian tốt nhất</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Nhập tên của bạn:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Bạn đã thắng, nhưng thời gian chưa đủ để vào bảng thời gian tốt nhất!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Vô danh</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Thời gian %n giây của bạn ở cấp độ %1 vẫn được giữ: Tarnhollow sẽ lưu lại khi đóng.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Thời gian %n giây của bạn ở cấp độ %1 không được lưu.</numerusform>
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
        <translation>Bạn đã thắng ván không xếp hạng này!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Sơ cấp</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Trung cấp</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Chuyên nghiệp</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Thần thánh</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” không phải là số nguyên hợp lệ</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>còn %n quả bom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>chưa bắt đầu</translation>
    </message>
    <message>
        <source>running</source>
        <translation>đang chơi</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>đang tạm dừng</translation>
    </message>
    <message>
        <source>won</source>
        <translation>đã thắng</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>đã thua</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>chưa mở</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>trống</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bom có cờ</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>cờ</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>dấu hỏi</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bom</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Bàn chơi: %1, %2, %3, ván %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n hàng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n cột</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n quả bom</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Các phím mũi tên, Home, End, Page Up và Page Down chọn một ô; Space hoặc Enter mở ô đó; F cắm cờ; R lặp lại lần mở hoặc cắm cờ gần nhất; S cho biết số bom còn lại, số giây và tình hình ván chơi.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, ván %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>đã mở %n ô</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>ván đã thua</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>thắng trong %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>ván đã thắng</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>hàng %1, cột %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Tệp cài đặt: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Nguyên nhân: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>không có quyền ghi tệp này</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>không có quyền ghi vào thư mục %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>không có quyền ghi</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>đĩa đã đầy</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>đĩa chỉ cho phép đọc</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>đường dẫn là một thư mục</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>đường dẫn quá dài</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>đường dẫn đi vòng qua một chuỗi liên kết tượng trưng</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>một phần của đường dẫn là tệp, không phải thư mục</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>thư mục chứa tệp không tồn tại và không thể tạo</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>một chương trình khác đang dùng tệp cài đặt</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>hệ thống báo: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>đường dẫn không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>tệp không phải là cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>tệp bị hỏng</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>không thể mở tệp</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>cơ sở dữ liệu báo: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>cấu trúc bảng của tệp bị hỏng (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>tệp bị hỏng (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>phần đầu của tệp bị hỏng</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, và một chương trình khác đang dùng tệp</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; không thể giữ lại tệp dưới tên khác: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Tệp cài đặt bị hỏng. Tệp đã được giữ lại dưới tên khác, và một tệp cài đặt mới đã được tạo.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Tệp bị hỏng, giữ nguyên như cũ: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Tệp cài đặt mới: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Những gì còn đọc được vẫn nằm trong tệp bị hỏng: không thể sao chép sang tệp cài đặt mới (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Không đọc được gì từ tệp bị hỏng.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n giá trị còn đọc được đã chuyển sang tệp cài đặt mới.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>đường dẫn khóa “%1” không hợp lệ</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>khóa không tồn tại</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Không thể tạo khóa %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>không thể mở tệp cài đặt</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Không thể đọc dữ liệu của “%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Không thể ghi dữ liệu của “%1”</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>không có khóa nào của tệp cài đặt đang mở</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>tệp cài đặt từ chối việc ghi</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Kiểu dữ liệu không hợp lệ cho “%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>giá trị đã lưu “%1” không phải là văn bản</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>giá trị đã lưu “%1” không phải là số 32 bit</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>thiếu giá trị “%1”</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Cài đặt và thời gian tốt nhất sẽ không được lưu trong lần chạy này.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Cài đặt và thời gian tốt nhất sẽ không được lưu khi tình trạng này còn kéo dài.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Đóng cửa sổ lần nữa sẽ thử lưu thêm một lần, rồi thoát Tarnhollow dù lưu được hay không.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Nhấn Tab để chuyển đến bàn chơi</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Số bom còn lại</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Ván mới</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Trò chơi</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Xếp hạng</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Không xếp hạng</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Thời gian tốt nhất</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Tự động mở</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Dấu hỏi</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Bảo vệ cờ</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Mở một ô trống cũng mở luôn các ô trống xung quanh.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Nút phải cũng đặt dấu hỏi sau cờ.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Nút trái không động đến các ô đã cắm cờ.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Không xếp hạng</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Hàng (tối đa 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Cột (tối đa 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bom (&lt; H×C):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Dữ liệu nhập không đúng</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Thời gian tốt nhất</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Hạng %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Tác giả</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ý tưởng</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Biểu tượng</translation>
    </message>
</context>
</TS>
