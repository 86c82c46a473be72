<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Saisissez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Vous avez gagné, mais votre temps ne suffit pas pour entrer au classement&#xa0;!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Votre temps de %n seconde au niveau %1 est conservé&#xa0;: Tarnhollow l’enregistrera à la fermeture.</numerusform>
            <numerusform>Votre temps de %n secondes au niveau %1 est conservé&#xa0;: Tarnhollow l’enregistrera à la fermeture.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Votre temps de %n seconde au niveau %1 n’est pas enregistré.</numerusform>
            <numerusform>Votre temps de %n secondes au niveau %1 n’est pas enregistré.</numerusform>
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
        <translation>Vous avez gagné cette partie libre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Divin</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bombe restante</numerusform>
            <numerusform>%n bombes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non commencée</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdue</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bombe avec drapeau</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d’interrogation</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombe</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Plateau&#xa0;: %1, %2, %3, partie %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bombe</numerusform>
            <numerusform>%n bombes</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Les flèches, Début, Fin, Page précédente et Page suivante choisissent une case&#xa0;; Espace ou Entrée la découvre&#xa0;; F y pose un drapeau&#xa0;; R répète la dernière découverte ou le dernier drapeau&#xa0;; S annonce les bombes restantes, les secondes et l’état de la partie.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, partie %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n case découverte</numerusform>
            <numerusform>%n cases découvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>partie perdue</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>partie gagnée en %n seconde</numerusform>
            <numerusform>partie gagnée en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>partie gagnée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Fichier de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Cause&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>aucune permission d’écriture sur ce fichier</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>aucune permission d’écriture dans le dossier %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>aucune permission d’écriture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>le chemin est un dossier</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>le chemin est trop long</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>le chemin tourne en boucle à travers des liens symboliques</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>une partie du chemin est un fichier et non un dossier</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>le dossier du fichier n’existe pas et ne peut pas être créé</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>un autre programme utilise le fichier de données</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>le système signale&#xa0;: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>le chemin n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>le fichier n’est pas une base de données</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>la base de données signale&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>la structure des tables du fichier est endommagée (SQLite&#xa0;: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>le fichier est endommagé (SQLite&#xa0;: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>l’en-tête du fichier est endommagé</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, et un autre programme utilise le fichier</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1&#xa0;; le fichier ne peut pas être renommé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>Le fichier de données était endommagé. Il a été conservé sous un autre nom et un nouveau fichier a été créé.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Fichier endommagé, conservé tel quel&#xa0;: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nouveau fichier de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Ce qui pouvait encore être lu reste dans le fichier endommagé&#xa0;: la copie vers le nouveau fichier de données a échoué (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Rien n’a pu être lu dans le fichier endommagé.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valeur encore lisible a été reprise dans le nouveau fichier de données.</numerusform>
            <numerusform>%n valeurs encore lisibles ont été reprises dans le nouveau fichier de données.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>le chemin de clé «&#xa0;%1&#xa0;» est mal formé</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>la clé n’existe pas</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>le fichier de données n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>aucune clé du fichier de données n’est ouverte</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>le fichier de données a refusé l’écriture</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>la valeur enregistrée «&#xa0;%1&#xa0;» n’est pas du texte</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>la valeur enregistrée «&#xa0;%1&#xa0;» n’est pas un nombre de 32 bits</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>la valeur «&#xa0;%1&#xa0;» est absente</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>Les réglages et les meilleurs temps ne seront pas enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>Les réglages et les meilleurs temps ne seront pas enregistrés tant que cela durera.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Si vous refermez la fenêtre, Tarnhollow essaiera encore une fois d’enregistrer, puis se fermera dans tous les cas.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab pour aller au plateau</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombes restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Partie classée</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Partie libre</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Découverte automatique</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Points d’interrogation</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Protection des drapeaux</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Découvrir une case vide découvre aussi les cases vides qui l’entourent.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>Le bouton droit pose aussi un point d’interrogation après le drapeau.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>Le bouton gauche ne touche pas aux cases marquées d’un drapeau.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Partie libre</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Lignes (max. 16)&#xa0;:</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Colonnes (max. 30)&#xa0;:</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombes (&lt; L×C)&#xa0;:</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Saisie incorrecte</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Rang %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Réalisé par</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
</TS>
