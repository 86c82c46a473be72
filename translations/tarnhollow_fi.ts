<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Parhaat ajat</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Anna nimesi:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Voitit pelin, mutta aikasi ei riittänyt parhaiden aikojen listalle!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Nimetön</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Aikasi (%n sekunti, taso %1) on tallessa: Tarnhollow tallentaa sen sulkeutuessaan.</numerusform>
            <numerusform>Aikasi (%n sekuntia, taso %1) on tallessa: Tarnhollow tallentaa sen sulkeutuessaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Aikaasi (%n sekunti, taso %1) ei tallenneta.</numerusform>
            <numerusform>Aikaasi (%n sekuntia, taso %1) ei tallenneta.</numerusform>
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
        <translation>Voitit tämän vapaan pelin!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Aloittelija</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Ammattilainen</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Jumalallinen</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>”%1” ei ole kelvollinen kokonaisluku</translation>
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
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n pommi jäljellä</numerusform>
            <numerusform>%n pommia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ei ole alkanut</translation>
    </message>
    <message>
        <source>running</source>
        <translation>käynnissä</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>tauolla</translation>
    </message>
    <message>
        <source>won</source>
        <translation>voitettu</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>hävitty</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>peitetty</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>liputettu pommi</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>lippu</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>kysymysmerkki</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>pommi</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Pelialue: %1, %2, %3, peli %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rivi</numerusform>
            <numerusform>%n riviä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n sarake</numerusform>
            <numerusform>%n saraketta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n pommi</numerusform>
            <numerusform>%n pommia</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Nuolinäppäimet, Home, End, Page Up ja Page Down valitsevat ruudun; välilyönti tai Enter avaa sen; F liputtaa sen; R toistaa viimeisen avauksen tai liputuksen; S kertoo jäljellä olevat pommit, sekunnit ja pelin tilanteen.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, peli %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n ruutu avattu</numerusform>
            <numerusform>%n ruutua avattu</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>peli hävitty</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>voitettu %n sekunnissa</numerusform>
            <numerusform>voitettu %n sekunnissa</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>peli voitettu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>rivi %1, sarake %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Asetustiedosto: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Syy: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>ei oikeutta kirjoittaa tähän tiedostoon</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>ei oikeutta kirjoittaa kansioon %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>ei kirjoitusoikeutta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>levy on täynnä</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>levy on kirjoitussuojattu</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>polku on kansio</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>polku on liian pitkä</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>polku kiertää symbolisten linkkien silmukassa</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>osa polusta on tiedosto eikä kansio</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>tiedoston kansiota ei ole eikä sitä voi luoda</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>toinen ohjelma käyttää asetustiedostoa</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>järjestelmä ilmoittaa: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>polku ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>tiedosto ei ole tietokanta</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>tiedosto on vioittunut</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>tiedostoa ei voi avata</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>tietokanta ilmoittaa: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>tiedoston taulurakenne on vioittunut (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>tiedosto on vioittunut (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>tiedoston otsake on vioittunut</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, ja toinen ohjelma käyttää sitä</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; tiedostoa ei voi siirtää talteen toisella nimellä: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Asetustiedosto oli vioittunut. Se on tallessa toisella nimellä, ja tilalle on luotu uusi.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Vioittunut tiedosto, tallessa sellaisenaan: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Uusi asetustiedosto: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Se, mikä vielä oli luettavissa, jää vioittuneeseen tiedostoon: sitä ei voitu kopioida uuteen asetustiedostoon (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Vioittuneesta tiedostosta ei voitu lukea mitään.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n vielä luettavissa ollut arvo siirtyi uuteen asetustiedostoon.</numerusform>
            <numerusform>%n vielä luettavissa ollutta arvoa siirtyi uuteen asetustiedostoon.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>avainpolku ”%1” on virheellinen</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>avainta ei ole olemassa</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Avaimen %1 luominen epäonnistui</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>asetustiedostoa ei voitu avata</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Arvon ”%1” lukeminen epäonnistui</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Arvon ”%1” kirjoittaminen epäonnistui</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>mikään asetustiedoston avain ei ole auki</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>asetustiedosto hylkäsi kirjoituksen</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Virheellinen tietotyyppi arvolle ”%1”</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>tallennettu arvo ”%1” ei ole tekstiä</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>tallennettu arvo ”%1” ei ole 32-bittinen luku</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>arvo ”%1” puuttuu</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Asetuksia ja parhaita aikoja ei tallenneta tällä käyttökerralla.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Asetuksia ja parhaita aikoja ei tallenneta niin kauan kuin tämä jatkuu.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Kun ikkunan sulkee uudelleen, tallennusta yritetään vielä kerran, ja sitten Tarnhollow sulkeutuu, onnistui tallennus tai ei.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Sarkain vie pelialueelle</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Pommeja jäljellä</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunnit</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Uusi peli</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Peli</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Kilpailu</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Vapaa peli</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Parhaat ajat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valinnat</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Automaattinen avaus</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Kysymysmerkit</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Lippusuojaus</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Tyhjän ruudun avaaminen avaa myös sen tyhjän ympäristön.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Oikea painike asettaa lipun jälkeen myös kysymysmerkin.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Vasen painike ei koske liputettuihin ruutuihin.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Vapaa peli</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Rivit (enint. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Sarakkeet (enint. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Pommit (&lt; R×S):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Virheellinen syöte</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Parhaat ajat</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Sija %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Kuvake</translation>
    </message>
</context>
</TS>
