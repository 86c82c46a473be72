<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>¡Ha ganado la partida, pero su tiempo no entra entre los cinco mejores!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Su tiempo de %n segundo en el nivel %1 se conserva: Tarnhollow lo guardará al cerrarse.</numerusform>
            <numerusform>Su tiempo de %n segundos en el nivel %1 se conserva: Tarnhollow lo guardará al cerrarse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Su tiempo de %n segundo en el nivel %1 no se ha guardado.</numerusform>
            <numerusform>Su tiempo de %n segundos en el nivel %1 no se ha guardado.</numerusform>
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
        <translation>¡Ha ganado esta partida sin clasificación!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Divino</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button of the Unranked dialog and of the name prompt</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>queda %n bomba</numerusform>
            <numerusform>quedan %n bombas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganada</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cubierta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomba con bandera</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandera</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Tablero: %1, %2, %3, partida %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s)</source>
        <translation>
            <numerusform>%n bomba</numerusform>
            <numerusform>%n bombas</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs left, the seconds and how the game stands.</source>
        <translation>Las flechas, Inicio, Fin, Re Pág y Av Pág eligen una celda; Espacio o Intro la descubre; F le pone una bandera; R repite la última acción de descubrir o poner bandera; S dice las bombas que quedan, los segundos y cómo va la partida.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, partida %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n celda descubierta</numerusform>
            <numerusform>%n celdas descubiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>partida perdida</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>partida ganada en %n segundo</numerusform>
            <numerusform>partida ganada en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>partida ganada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Archivo de datos: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Causa: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>no hay permiso para escribir en este archivo</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>no hay permiso para escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>no hay permiso de escritura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>la ruta es una carpeta</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>la ruta es demasiado larga</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>la ruta da vueltas en un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>una parte de la ruta es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>su carpeta no existe y no se puede crear</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>otro programa está usando el archivo de datos</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>el sistema informa: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>la ruta no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>la base de datos informa: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>la estructura de tablas del archivo está dañada (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>el archivo está dañado (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>la cabecera del archivo está dañada</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, y otro programa lo está usando</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; no se puede renombrar: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>El archivo de datos estaba dañado. Se ha guardado con otro nombre y se ha creado uno nuevo.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Archivo dañado, conservado tal cual: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Nuevo archivo de datos: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>Lo que aún se podía leer sigue en el archivo dañado: no se pudo copiar al nuevo archivo de datos (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>No se pudo leer nada del archivo dañado.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valor que aún se podía leer ha pasado al nuevo archivo de datos.</numerusform>
            <numerusform>%n valores que aún se podían leer han pasado al nuevo archivo de datos.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>la ruta de clave «%1» está mal formada</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>la clave no existe</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>no se pudo abrir el archivo de datos</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron leer los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron escribir los datos de «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>no hay ninguna clave abierta en el archivo de datos</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>el archivo de datos rechazó la escritura</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>el valor guardado «%1» no es texto</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>el valor guardado «%1» no es un número de 32 bits</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>falta el valor «%1»</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>La configuración y los mejores tiempos no se guardarán en esta sesión.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>La configuración y los mejores tiempos no se guardarán mientras esto dure.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Si vuelve a cerrar la ventana, Tarnhollow intentará guardar una vez más y después se cerrará, se haya guardado o no.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab lleva al tablero</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombas restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Con clasificación</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Sin clasificación</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Despeje automático</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Interrogaciones</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Protección de banderas</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Al descubrir una celda vacía se descubren también las celdas vacías de alrededor.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>El botón derecho también pone un signo de interrogación después de la bandera.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>El botón izquierdo no toca las celdas con bandera.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Sin clasificación</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Filas (máx. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Columnas (máx. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombas (&lt; filas×columnas):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Valor incorrecto</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>Puesto %1:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Creado por</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
</context>
</TS>
