<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Waktu Terbaik</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Masukkan nama Anda:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Anda menang, tetapi waktu Anda tidak cukup untuk masuk daftar waktu terbaik!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Waktu Anda, %n detik di tingkat %1, tetap dicatat: Tarnhollow akan menyimpannya saat ditutup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Waktu Anda, %n detik di tingkat %1, tidak disimpan.</numerusform>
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
        <translation>Anda memenangkan permainan tanpa peringkat ini!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Pemula</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Menengah</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Dewa</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” bukan bilangan bulat yang valid</translation>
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
        <translation>Oke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bom tersisa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n detik</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>belum dimulai</translation>
    </message>
    <message>
        <source>running</source>
        <translation>berjalan</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>dijeda</translation>
    </message>
    <message>
        <source>won</source>
        <translation>menang</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>kalah</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tertutup</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>kosong</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bom berbendera</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bendera</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>tanda tanya</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bom</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Papan: %1, %2, %3, permainan: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n baris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n kolom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bom</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Tombol panah, Home, End, Page Up, dan Page Down memilih kotak; Spasi atau Enter membukanya; F memasang bendera; R mengulangi pembukaan atau pemasangan bendera terakhir; S menyebutkan sisa bom, detik, dan keadaan permainan.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, permainan: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n kotak terbuka</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>permainan: kalah</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>menang dalam %n detik</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>permainan: menang</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>baris %1, kolom %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Berkas pengaturan: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Penyebab: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>tidak ada izin untuk menulis berkas ini</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>tidak ada izin untuk menulis di folder %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>tidak ada izin menulis</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk penuh</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk hanya-baca</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>jalur berupa folder</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>jalur terlalu panjang</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>jalur berputar dalam lingkaran tautan simbolik</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>sebagian jalur berupa berkas, bukan folder</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>folder berkas tidak ada dan tidak dapat dibuat</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>program lain sedang memakai berkas pengaturan</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>sistem melaporkan: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>jalur bukan berkas biasa</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>berkas bukan basis data</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>berkas rusak</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>berkas tidak dapat dibuka</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>basis data melaporkan: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>susunan tabel berkas rusak (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>berkas rusak (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>header berkas rusak</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, dan program lain sedang memakainya</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; berkas tidak dapat disimpan dengan nama lain: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Berkas pengaturan rusak. Berkas itu disimpan dengan nama lain, dan berkas pengaturan baru telah dibuat.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Berkas rusak, disimpan apa adanya: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Berkas pengaturan baru: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Data yang masih terbaca tetap berada di berkas rusak: data itu tidak dapat disalin ke berkas pengaturan baru (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Tidak ada isi berkas rusak yang dapat dibaca.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n nilai yang masih terbaca dipindahkan ke berkas pengaturan baru.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>jalur kunci “%1” tidak valid</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>kunci tidak ada</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Gagal membuat kunci %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>berkas pengaturan tidak dapat dibuka</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Gagal membaca data untuk “%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Gagal menulis data untuk “%1”</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>tidak ada kunci berkas pengaturan yang terbuka</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>berkas pengaturan menolak penulisan</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Jenis data tidak valid untuk “%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>nilai tersimpan “%1” bukan teks</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>nilai tersimpan “%1” bukan bilangan 32-bit</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>nilai “%1” tidak ada</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Pengaturan dan waktu terbaik tidak akan disimpan selama sesi ini.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Pengaturan dan waktu terbaik tidak akan disimpan selama keadaan ini berlangsung.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Jika jendela ditutup lagi, penyimpanan dicoba sekali lagi, lalu Tarnhollow ditutup, berhasil disimpan atau tidak.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab berpindah ke papan</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Sisa bom</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Mulai Baru</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Permainan</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Berperingkat</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Tanpa Peringkat</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Waktu Terbaik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Buka Otomatis</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Tanda Tanya</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Perlindungan Bendera</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Membuka kotak kosong juga membuka kotak kosong di sekitarnya.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Tombol kanan juga memasang tanda tanya setelah bendera.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Tombol kiri tidak menyentuh kotak berbendera.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang Tarnhollow</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Tanpa Peringkat</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Baris (maks. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Kolom (maks. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bom (&lt; B×K):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Masukan Salah</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Waktu Terbaik</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Peringkat %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Tentang Tarnhollow</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Dibuat oleh</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ide</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
</context>
</TS>
