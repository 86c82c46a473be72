<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>En İyi Süreler</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Adınızı girin:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Oyunu kazandınız, ancak süreniz en iyi süreler arasına giremedi!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>%1 seviyesindeki %n saniyelik süreniz saklanıyor: Tarnhollow kapanırken onu kaydedecek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>%1 seviyesindeki %n saniyelik süreniz kaydedilmeyecek.</numerusform>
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
        <translation>Bu serbest oyunu kazandınız!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Acemi</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesyonel</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Tanrısal</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” geçerli bir tam sayı değil</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bomba kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>başlamadı</translation>
    </message>
    <message>
        <source>running</source>
        <translation>sürüyor</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>won</source>
        <translation>kazanıldı</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>kaybedildi</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bayraklı bomba</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bayrak</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>soru işareti</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Oyun alanı: %1, %2, %3, oyun %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n satır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n sütun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Ok tuşları, Home, End, Page Up ve Page Down bir kare seçer; Boşluk veya Enter onu açar; F ona bayrak koyar; R son açmayı ya da son bayrağı yineler; S kalan bombaları, saniyeleri ve oyunun durumunu söyler.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, oyun %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n kare açıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>oyun kaybedildi</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>oyun %n saniyede kazanıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>oyun kazanıldı</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>%1. satır, %2. sütun</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Veri dosyası: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Neden: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>bu dosyaya yazma izni yok</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>%1 klasörüne yazma izni yok</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>yazma izni yok</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk salt okunur</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>yol bir klasör</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>yol çok uzun</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>yol, sembolik bağlantılardan oluşan bir döngüye giriyor</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>yolun bir parçası klasör değil, dosya</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>dosyanın klasörü yok ve oluşturulamıyor</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>veri dosyasını başka bir program kullanıyor</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>sistemin bildirdiği: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>yol normal bir dosya değil</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>dosya bir veritabanı değil</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>dosya hasarlı</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>dosya açılamıyor</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>veritabanının bildirdiği: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>dosyanın tablo yapısı hasarlı (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>dosya hasarlı (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>dosyanın başlığı hasarlı</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1 ve dosyayı başka bir program kullanıyor</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; dosya başka bir adla saklanamıyor: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Veri dosyası hasarlıydı. Başka bir adla saklandı ve yeni bir veri dosyası oluşturuldu.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Hasarlı dosya, olduğu gibi saklandı: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Yeni veri dosyası: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Hâlâ okunabilenler hasarlı dosyada kalıyor: yeni veri dosyasına kopyalanamadı (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Hasarlı dosyadan hiçbir şey okunamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>Hâlâ okunabilen %n değer yeni veri dosyasına aktarıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>“%1” anahtar yolu hatalı</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>anahtar yok</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>%1 anahtarı oluşturulamadı</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>veri dosyası açılamadı</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>“%1” verisi okunamadı</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>“%1” verisi yazılamadı</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>veri dosyasında açık anahtar yok</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>veri dosyası yazmayı reddetti</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1” için geçersiz veri türü</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>kayıtlı “%1” değeri metin değil</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>kayıtlı “%1” değeri 32 bitlik bir sayı değil</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>“%1” değeri eksik</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Ayarlar ve en iyi süreler bu çalıştırmada kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Bu durum sürdükçe ayarlar ve en iyi süreler kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Pencereyi yeniden kapatmak bir kez daha dener, ardından kaydedilsin ya da kaydedilmesin Tarnhollow&apos;u kapatır.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab ile oyun alanına geçilir</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Kalan Bomba</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Yeni Oyun</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Sıralamalı</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>En İyi Süreler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Otomatik Açma</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Soru İşareti</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Bayrak Koruması</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Boş bir kareyi açmak çevresindeki boş kareleri de açar.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Sağ düğme bayraktan sonra soru işareti de koyar.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Sol düğme bayraklı karelere dokunmaz.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tarnhollow Hakkında</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Satır (en çok 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Sütun (en çok 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bomba (&lt; satır×sütun):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Geçersiz Giriş</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>En İyi Süreler</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1. sıra:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Tarnhollow Hakkında</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Yapımcı</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Fikir</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
</context>
</TS>
