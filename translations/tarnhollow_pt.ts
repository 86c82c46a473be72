<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Introduza o seu nome:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Ganhou a partida, mas o seu tempo não ficou entre os melhores!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>O seu tempo de %n segundo no nível %1 ficou guardado: o Tarnhollow grava-o ao fechar.</numerusform>
            <numerusform>O seu tempo de %n segundos no nível %1 ficou guardado: o Tarnhollow grava-o ao fechar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>O seu tempo de %n segundo no nível %1 não vai ser gravado.</numerusform>
            <numerusform>O seu tempo de %n segundos no nível %1 não vai ser gravado.</numerusform>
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
        <translation>Ganhou esta partida sem classificação!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Novice</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Intermédio</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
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
        <translation>«%1» não é um número inteiro válido</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message numerus="yes">
        <source>%n bomb(s) left</source>
        <translation>
            <numerusform>%n bomba por encontrar</numerusform>
            <numerusform>%n bombas por encontrar</numerusform>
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
        <translation>não iniciada</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em curso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>em pausa</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganha</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tapada</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>flagged bomb</source>
        <translation>bomba com bandeira</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandeira</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>ponto de interrogação</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>Board: %1, %2, %3, %4</source>
        <extracomment>%1 rows, %2 columns, %3 bombs, %4 how the game stands</extracomment>
        <translation>Tabuleiro: %1, %2, %3, partida %4</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n coluna</numerusform>
            <numerusform>%n colunas</numerusform>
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
        <translation>As setas, Home, End, Page Up e Page Down escolhem uma casa; Espaço ou Enter destapa-a; F põe-lhe uma bandeira; R repete o último destapar ou a última bandeira; S diz as bombas por encontrar, os segundos e o estado da partida.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, partida %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n casa destapada</numerusform>
            <numerusform>%n casas destapadas</numerusform>
        </translation>
    </message>
    <message>
        <source>game lost</source>
        <translation>partida perdida</translation>
    </message>
    <message numerus="yes">
        <source>won in %n second(s)</source>
        <translation>
            <numerusform>partida ganha em %n segundo</numerusform>
            <numerusform>partida ganha em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of what a press did: &quot;14 cells cleared, 98 bombs left&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>game won</source>
        <translation>partida ganha</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name and the number it shows: &quot;Bombs left: 10&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where the chosen cell of the board lies: %1 its row, %2 its column, from 1</extracomment>
        <translation>linha %1, coluna %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store file: %1</source>
        <translation>Ficheiro de dados: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Causa: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>sem permissão para escrever neste ficheiro</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>sem permissão para escrever na pasta %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>sem permissão de escrita</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é só de leitura</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>o caminho é uma pasta</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>o caminho é demasiado longo</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>o caminho anda em círculo por ligações simbólicas</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>uma parte do caminho é um ficheiro, não uma pasta</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>a pasta do ficheiro não existe e não pode ser criada</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>outro programa está a usar o ficheiro de dados</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>o sistema indica: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>o caminho não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>o ficheiro não é uma base de dados</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o ficheiro está danificado</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>o ficheiro não pode ser aberto</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>a base de dados indica: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>a estrutura das tabelas do ficheiro está danificada (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>o ficheiro está danificado (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>o cabeçalho do ficheiro está danificado</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, e outro programa está a usá-lo</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; não é possível guardá-lo com outro nome: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>O ficheiro de dados estava danificado. Foi guardado com outro nome e criou-se um novo.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Ficheiro danificado, mantido tal como estava: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Novo ficheiro de dados: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>O que ainda se podia ler fica no ficheiro danificado: não foi possível copiá-lo para o novo ficheiro de dados (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Não foi possível ler nada do ficheiro danificado.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valor que ainda se podia ler passou para o novo ficheiro de dados.</numerusform>
            <numerusform>%n valores que ainda se podiam ler passaram para o novo ficheiro de dados.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>o caminho da chave «%1» está mal formado</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>a chave não existe</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>não foi possível abrir o ficheiro de dados</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Não foi possível ler os dados de «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível escrever os dados de «%1»</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>nenhuma chave do ficheiro de dados está aberta</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>o ficheiro de dados recusou a escrita</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para «%1»</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>o valor guardado «%1» não é texto</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>o valor guardado «%1» não é um número de 32 bits</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>falta o valor «%1»</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>As definições e os melhores tempos não vão ser gravados nesta execução.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>As definições e os melhores tempos não vão ser gravados enquanto isto durar.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Se fechar a janela de novo, o Tarnhollow tenta gravar mais uma vez e depois termina, com ou sem gravação.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab passa para o tabuleiro</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombas por encontrar</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Classificado</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Não classificado</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Destapar automático</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Pontos de interrogação</translation>
    </message>
    <message>
        <source>Flag Protection</source>
        <translation>Proteção de bandeiras</translation>
    </message>
    <message>
        <source>Uncovering an empty cell also uncovers its empty surroundings.</source>
        <translation>Destapar uma casa vazia também destapa as casas vazias à volta.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>O botão direito também põe um ponto de interrogação depois da bandeira.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>O botão esquerdo não mexe nas casas com bandeira.</translation>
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
        <translation>Não classificado</translation>
    </message>
    <message>
        <source>Rows (max 16):</source>
        <translation>Linhas (máx. 16):</translation>
    </message>
    <message>
        <source>Lines (max 30):</source>
        <translation>Colunas (máx. 30):</translation>
    </message>
    <message>
        <source>Bombs (rows*lines&gt;bombs):</source>
        <translation>Bombas (&lt; linhas×colunas):</translation>
    </message>
    <message>
        <source>Input Incorrect</source>
        <translation>Entrada incorreta</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Stats</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Platz %1:</source>
        <translation>%1.º lugar:</translation>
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
        <translation>Criado por</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ideia</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
</context>
</TS>
