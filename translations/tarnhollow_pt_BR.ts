<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BestTimes</name>
    <message>
        <source>Stats</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Enter your Name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>You`ve won this Game, but your Score was too low!</source>
        <translation>Você venceu a partida, mas seu tempo não ficou entre os cinco melhores!</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is kept: Tarnhollow stores it when it closes.</source>
        <translation>
            <numerusform>Seu tempo de %n segundo no nível %1 foi guardado: o Tarnhollow o salvará ao ser fechado.</numerusform>
            <numerusform>Seu tempo de %n segundos no nível %1 foi guardado: o Tarnhollow o salvará ao ser fechado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time of %n second(s) on %1 is not stored.</source>
        <translation>
            <numerusform>Seu tempo de %n segundo no nível %1 não foi salvo.</numerusform>
            <numerusform>Seu tempo de %n segundos no nível %1 não foi salvo.</numerusform>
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
        <translation>Você venceu esta partida não ranqueada!</translation>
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
        <translation>Experiente</translation>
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
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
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
            <numerusform>%n bomba restante</numerusform>
            <numerusform>%n bombas restantes</numerusform>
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
        <translation>em andamento</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausada</translation>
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
        <translation>coberta</translation>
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
        <translation>As setas, Home, End, Page Up e Page Down escolhem uma célula; Espaço ou Enter a descobre; F coloca uma bandeira nela; R repete a última ação de descobrir ou de pôr bandeira; S informa as bombas restantes, os segundos e a situação da partida.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 bombs left, %2 seconds, %3 how the game stands</extracomment>
        <translation>%1, %2, partida %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cleared</source>
        <translation>
            <numerusform>%n célula descoberta</numerusform>
            <numerusform>%n células descobertas</numerusform>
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
        <translation>Arquivo de dados: %1</translation>
    </message>
    <message>
        <source>Cause: %1.</source>
        <translation>Causa: %1.</translation>
    </message>
    <message>
        <source>no permission to write this file</source>
        <translation>sem permissão para gravar este arquivo</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>sem permissão para gravar na pasta %1</translation>
    </message>
    <message>
        <source>no permission to write</source>
        <translation>sem permissão de gravação</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>o caminho é uma pasta</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>o caminho é longo demais</translation>
    </message>
    <message>
        <source>the path leads round a loop of symbolic links</source>
        <translation>o caminho entra em um laço de links simbólicos</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>uma parte do caminho é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>its folder does not exist and cannot be made</source>
        <translation>a pasta dele não existe e não pode ser criada</translation>
    </message>
    <message>
        <source>another program is using the store</source>
        <translation>outro programa está usando o arquivo de dados</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>o sistema informa: %1</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>o caminho não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>o arquivo não é um banco de dados</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>o arquivo não pode ser aberto</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>o banco de dados informa: %1</translation>
    </message>
    <message>
        <source>the file&apos;s table layout is damaged (SQLite: %1)</source>
        <translation>a estrutura de tabelas do arquivo está danificada (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (SQLite: %1)</source>
        <translation>o arquivo está danificado (SQLite: %1)</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>o cabeçalho do arquivo está danificado</translation>
    </message>
    <message>
        <source>%1, and another program is using it</source>
        <translation>%1, e outro programa o está usando</translation>
    </message>
    <message>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; não é possível renomeá-lo: %2</translation>
    </message>
    <message>
        <source>The store was damaged. It has been set aside, and a new store made.</source>
        <translation>O arquivo de dados estava danificado. Ele foi guardado com outro nome e um novo foi criado.</translation>
    </message>
    <message>
        <source>Damaged file, kept as it was: %1</source>
        <translation>Arquivo danificado, mantido como estava: %1</translation>
    </message>
    <message>
        <source>New store: %1</source>
        <translation>Novo arquivo de dados: %1</translation>
    </message>
    <message>
        <source>What could still be read stays in the damaged file: it could not be copied into the new store (%1).</source>
        <translation>O que ainda podia ser lido continua no arquivo danificado: não foi possível copiá-lo para o novo arquivo de dados (%1).</translation>
    </message>
    <message>
        <source>Nothing in the damaged file could be read.</source>
        <translation>Nada do arquivo danificado pôde ser lido.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that could still be read went over into the new store.</source>
        <translation>
            <numerusform>%n valor que ainda podia ser lido passou para o novo arquivo de dados.</numerusform>
            <numerusform>%n valores que ainda podiam ser lidos passaram para o novo arquivo de dados.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key path &quot;%1&quot; is malformed</source>
        <translation>o caminho de chave &quot;%1&quot; está malformado</translation>
    </message>
    <message>
        <source>the key does not exist</source>
        <translation>a chave não existe</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Falha ao criar a chave %1</translation>
    </message>
    <message>
        <source>the store could not be opened</source>
        <translation>não foi possível abrir o arquivo de dados</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Falha ao ler os dados de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao gravar os dados de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no key of the store is open</source>
        <translation>nenhuma chave do arquivo de dados está aberta</translation>
    </message>
    <message>
        <source>the store refused the write</source>
        <translation>o arquivo de dados recusou a gravação</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not text</source>
        <translation>o valor armazenado &quot;%1&quot; não é texto</translation>
    </message>
    <message>
        <source>the stored value &apos;%1&apos; is not a 32-bit number</source>
        <translation>o valor armazenado &quot;%1&quot; não é um número de 32 bits</translation>
    </message>
    <message>
        <source>the value &apos;%1&apos; is missing</source>
        <translation>o valor &quot;%1&quot; está faltando</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved this run.</source>
        <translation>As configurações e os melhores tempos não serão salvos nesta execução.</translation>
    </message>
    <message>
        <source>Settings and best times will not be saved while this lasts.</source>
        <translation>As configurações e os melhores tempos não serão salvos enquanto isso durar.</translation>
    </message>
    <message>
        <source>Closing the window again tries once more, then ends Tarnhollow saved or not.</source>
        <translation>Se você fechar a janela de novo, o Tarnhollow tentará salvar mais uma vez e depois será encerrado, com ou sem sucesso.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Tab moves to the board</source>
        <translation>Tab leva ao tabuleiro</translation>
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
        <translation>Ranqueado</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>Não ranqueado</translation>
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
        <translation>Descoberta automática</translation>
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
        <translation>Descobrir uma célula vazia também descobre as células vazias ao redor.</translation>
    </message>
    <message>
        <source>The right button also sets a question mark after the flag.</source>
        <translation>O botão direito também coloca um ponto de interrogação depois da bandeira.</translation>
    </message>
    <message>
        <source>The left button leaves flagged cells alone.</source>
        <translation>O botão esquerdo não mexe nas células com bandeira.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Unranked</source>
        <translation>Não ranqueado</translation>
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
        <translation>Valor incorreto</translation>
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
        <translation>%1º lugar:</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
