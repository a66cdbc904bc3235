<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About Vantaro</source>
        <translation>Sobre o Vantaro</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Announcements</source>
        <extracomment>The list of what was announced, each roll, move and end of a game, the latest last.</extracomment>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>What the main window&apos;s picture is called: the board, the status strip and the news.</extracomment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>A side&apos;s colour in brackets after a player&apos;s name: &quot;Goldie (gold) rolls 2 and 5.&quot;</extracomment>
        <translation>ouro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>column %d, row %d</source>
        <translation>coluna %d, linha %d</translation>
    </message>
    <message>
        <source>gold gutter, row %d</source>
        <translation>canaleta dourada, linha %d</translation>
    </message>
    <message>
        <source>teal gutter, row %d</source>
        <translation>canaleta turquesa, linha %d</translation>
    </message>
    <message>
        <source>%s (%s) rolls %d and %d.</source>
        <translation>%s (%s) tira %d e %d.</translation>
    </message>
    <message>
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) não tem jogada e passa a vez.</translation>
    </message>
    <message>
        <source>%s (%s) has won the game.</source>
        <translation>%s (%s) venceu a partida.</translation>
    </message>
    <message>
        <source>%s (%s) takes back the move.</source>
        <extracomment>Undo Move took back the turn&apos;s first move: &quot;Goldie (gold) takes back the move.&quot;</extracomment>
        <translation>%s (%s) desfaz a jogada.</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Bolinha dourada</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Bolinha turquesa</translation>
    </message>
    <message>
        <source>free-marble token</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two sentences of one announcement or of the status strip&apos;s words: a space, or nothing in a language that writes its sentences without one.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>%s and %s</source>
        <extracomment>The last two of several cells in a list: &quot;column 4, row 5 and column 5, row 5&quot;.</extracomment>
        <translation>%s e %s</translation>
    </message>
    <message>
        <source>%s; %s</source>
        <extracomment>A cell before the rest of a list: &quot;column 3, row 5; column 4, row 5 and ...&quot;.</extracomment>
        <translation>%s; %s</translation>
    </message>
    <message>
        <source>%s moves from %s, to %s.</source>
        <extracomment>A move: the mover&apos;s name, the cell it leaves, the cell it lands on: &quot;Goldie moves from column 2, row 5, to column 8, row 5.&quot;</extracomment>
        <translation>%s move da %s, para a %s.</translation>
    </message>
    <message>
        <source>%s moves from the %s, to %s.</source>
        <translation>%s move da %s, para a %s.</translation>
    </message>
    <message>
        <source>Captures the teal marble at %s.</source>
        <extracomment>One captured marble and its cell: &quot;Captures the teal marble at column 3, row 5.&quot;</extracomment>
        <translation>Captura a bolinha turquesa na %s.</translation>
    </message>
    <message>
        <source>Captures the gold marble at %s.</source>
        <translation>Captura a bolinha dourada na %s.</translation>
    </message>
    <message numerus="yes">
        <source>Captures %d teal marbles at %s.</source>
        <comment>Captures %d teal marble at %s.</comment>
        <extracomment>Several captured marbles (the count) and the list of their cells.</extracomment>
        <translation>
            <numerusform>Captura %d bolinha turquesa: %s.</numerusform>
            <numerusform>Captura %d bolinhas turquesa: %s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Captures %d gold marbles at %s.</source>
        <comment>Captures %d gold marble at %s.</comment>
        <translation>
            <numerusform>Captura %d bolinha dourada: %s.</numerusform>
            <numerusform>Captura %d bolinhas douradas: %s.</numerusform>
        </translation>
    </message>
    <message>
        <source>The marble falls into a sinkhole and is lost.</source>
        <translation>A bolinha cai em um sumidouro e se perde.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points, but there is no place in the gutter for the free marble.</source>
        <translation>Ficha coletada, 50 pontos, mas não há lugar na canaleta para a bolinha livre.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the gold gutter, row %d.</source>
        <extracomment>The gutter row where the new marble forms.</extracomment>
        <translation>Ficha coletada, 50 pontos: uma nova bolinha na canaleta dourada, linha %d.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the teal gutter, row %d.</source>
        <translation>Ficha coletada, 50 pontos: uma nova bolinha na canaleta turquesa, linha %d.</translation>
    </message>
    <message>
        <source>Hint: move from %s, to %s.</source>
        <extracomment>The hinted move: the cell it leaves, the cell it lands on.</extracomment>
        <translation>Dica: mova da %s, para a %s.</translation>
    </message>
    <message>
        <source>Hint: move from the %s, to %s.</source>
        <translation>Dica: mova da %s, para a %s.</translation>
    </message>
    <message>
        <source>Gold marble, selected</source>
        <translation>Bolinha dourada, selecionada</translation>
    </message>
    <message>
        <source>Teal marble, selected</source>
        <translation>Bolinha turquesa, selecionada</translation>
    </message>
    <message>
        <source>free-marble token, possible move</source>
        <extracomment>A token the selected marble can land on.</extracomment>
        <translation>ficha, jogada possível</translation>
    </message>
    <message>
        <source>empty, possible move</source>
        <extracomment>An empty cell the selected marble can land on.</extracomment>
        <translation>vazia, jogada possível</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s, the computer): score %d, %d marbles left.</source>
        <comment>%s (%s, the computer): score %d, %d marble left.</comment>
        <extracomment>The side the computer plays: name, colour, score, marbles left (the count). The name there is always the computer&apos;s (&quot;Computer&quot;), so a language need not say it twice.</extracomment>
        <translation>
            <numerusform>%s (%s): %d pontos, resta %d bolinha.</numerusform>
            <numerusform>%s (%s): %d pontos, restam %d bolinhas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s): score %d, %d marbles left.</source>
        <comment>%s (%s): score %d, %d marble left.</comment>
        <translation>
            <numerusform>%s (%s): %d pontos, resta %d bolinha.</numerusform>
            <numerusform>%s (%s): %d pontos, restam %d bolinhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%s to move.</source>
        <translation>Vez de %s.</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Os dados ainda não foram lançados.</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d (used).</source>
        <extracomment>This turn&apos;s dice, both used.</extracomment>
        <translation>Dados %d (usado) e %d (usado).</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d.</source>
        <extracomment>This turn&apos;s dice, the first one used.</extracomment>
        <translation>Dados %d (usado) e %d.</translation>
    </message>
    <message>
        <source>Dice %d and %d (used).</source>
        <extracomment>This turn&apos;s dice, the second one used.</extracomment>
        <translation>Dados %d e %d (usado).</translation>
    </message>
    <message>
        <source>Dice %d and %d.</source>
        <extracomment>This turn&apos;s dice, neither used yet.</extracomment>
        <translation>Dados %d e %d.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer at the start of a sentence, where its name &quot;Computer&quot; stands for a player&apos;s: &quot;Computer (teal) rolls 2 and 5.&quot;, &quot;Computer has won the game!&quot; (German: &quot;Der Computer&quot;, French: &quot;L&apos;ordinateur&quot;).</extracomment>
        <translation>O computador</translation>
    </message>
    <message>
        <source>%d%%</source>
        <extracomment>A chance of winning in whole percents, on the board beside a hinted move and in the hint&apos;s words: &quot;62%&quot;.</extracomment>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>Then from %s, to %s.</source>
        <extracomment>The hinted turn&apos;s second move, after &quot;Hint: move from ..., to ...&quot;.</extracomment>
        <translation>Em seguida, da %s, para a %s.</translation>
    </message>
    <message>
        <source>Then from the %s, to %s.</source>
        <translation>Em seguida, da %s, para a %s.</translation>
    </message>
    <message>
        <source>Chance of winning: %s.</source>
        <extracomment>The hinted turn&apos;s chance of winning, as a percent text: &quot;Chance of winning: 62%.&quot;</extracomment>
        <translation>Chance de vitória: %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from %s, to %s.</source>
        <extracomment>One of the next best turns after the hint, its chance first: &quot;Next best, 58%: from column 2, row 4, to column 5, row 4.&quot;</extracomment>
        <translation>Outra boa jogada, %s: da %s, para a %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from the %s, to %s.</source>
        <translation>Outra boa jogada, %s: da %s, para a %s.</translation>
    </message>
    <message>
        <source>%s at %s dropped.</source>
        <extracomment>A marble put down again by keys: &quot;Gold marble at column 3, row 5 dropped.&quot;</extracomment>
        <translation>%s, %s: seleção desfeita.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible move.</source>
        <extracomment>A marble taken by keys, the place and its one destination.</extracomment>
        <translation>%s, %s: selecionada, %d jogada possível.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible moves.</source>
        <translation>%s, %s: selecionada, %d jogadas possíveis.</translation>
    </message>
    <message>
        <source>no move</source>
        <extracomment>A turn in which nothing could move, in the review&apos;s table of turns.</extracomment>
        <translation>nenhuma jogada</translation>
    </message>
    <message>
        <source>from %s, to %s</source>
        <extracomment>One move of a turn in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5&quot;.</extracomment>
        <translation>da %s, para a %s</translation>
    </message>
    <message>
        <source>from the %s, to %s</source>
        <translation>da %s, para a %s</translation>
    </message>
    <message>
        <source>%s, then %s</source>
        <extracomment>A turn&apos;s two moves in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5, then from column 4, row 1, to column 4, row 4&quot;.</extracomment>
        <translation>%s e, em seguida, %s</translation>
    </message>
    <message>
        <source>Computer to move.</source>
        <extracomment>Whose turn it is, when it is the computer&apos;s under its own name &quot;Computer&quot;: the computer as the language says it there (&quot;À l&apos;ordinateur de jouer.&quot;).</extracomment>
        <translation>Vez do computador.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An error has occurred during creation of the main window.</source>
        <translation>Ocorreu um erro ao criar a janela principal.</translation>
    </message>
    <message>
        <source>Unable to save the settings - make sure this disk is not locked.</source>
        <translation>Não foi possível salvar as configurações: o disco está protegido contra gravação?</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>Não foi possível carregar as configurações: serão usadas as configurações padrão.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>Ocorreu um erro no computador, que não pode jogar.</translation>
    </message>
    <message>
        <source>Unable to locate help file.</source>
        <translation>Arquivo de ajuda não encontrado.</translation>
    </message>
    <message>
        <source>Error: 01</source>
        <translation>Erro: 01</translation>
    </message>
    <message>
        <source>Unknown Error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Keys and Commands</source>
        <translation>Teclas e comandos</translation>
    </message>
</context>
<context>
    <name>ImageNames</name>
    <message>
        <source>Die showing 1</source>
        <translation>Dado: 1</translation>
    </message>
    <message>
        <source>Die showing 2</source>
        <translation>Dado: 2</translation>
    </message>
    <message>
        <source>Die showing 3</source>
        <translation>Dado: 3</translation>
    </message>
    <message>
        <source>Die showing 4</source>
        <translation>Dado: 4</translation>
    </message>
    <message>
        <source>Die showing 5</source>
        <translation>Dado: 5</translation>
    </message>
    <message>
        <source>Die showing 6</source>
        <translation>Dado: 6</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The sad face of the message that says no move is possible.</extracomment>
        <translation>Rosto triste</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Bolinha dourada</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Bolinha turquesa</translation>
    </message>
    <message>
        <source>Vantaro, with gold and teal marbles on the board</source>
        <translation>Vantaro, com bolinhas douradas e turquesa no tabuleiro</translation>
    </message>
</context>
<context>
    <name>KeptGames</name>
    <message>
        <source>The unfinished game cannot be continued: %s</source>
        <translation>A partida não terminada não pode ser continuada: %s</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to continue it?</source>
        <translation>Uma partida ficou sem terminar. Deseja continuá-la?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Vantaro game records (*.vrec)</source>
        <translation>Registros de partidas do Vantaro (*.vrec)</translation>
    </message>
    <message>
        <source>Open Record</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>Save Record As</source>
        <translation>Salvar registro como</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is too large to be a game record</source>
        <translation>o arquivo é grande demais para ser um registro de partida</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>it is not a Vantaro game record</source>
        <translation>não é um registro de partida do Vantaro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Vantaro</source>
        <translation>o arquivo foi criado por uma versão mais recente do Vantaro</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>não contém nenhuma partida</translation>
    </message>
    <message>
        <source>it ends in the middle of line %d</source>
        <translation>termina no meio da linha %d</translation>
    </message>
    <message>
        <source>line %d does not follow from the game&apos;s rules</source>
        <translation>a linha %d não segue as regras do jogo</translation>
    </message>
    <message>
        <source>line %d is damaged</source>
        <translation>a linha %d está danificada</translation>
    </message>
    <message>
        <source>The record cannot be opened: %s</source>
        <translation>Não foi possível abrir o registro: %s</translation>
    </message>
    <message>
        <source>The record cannot be saved in %s.</source>
        <translation>Não foi possível salvar o registro em %s.</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>THE GAME MENU
Undo Move (Ctrl+Z) - takes back the first move of your turn while the turn goes on, but not a move whose marble a sinkhole swallowed. It is greyed out when there is nothing to take back and while the computer plays.
Hint (H) - flashes the first move of the best turn and shows the chances of winning with the three best turns beside where they land; a screen reader says them too.
Computer Strength - Classic (the computer as it always played), Strong or Expert, all at the same pace. The choice is kept for the next start.</source>
        <extracomment>Help › Keys and Commands: the Game menu, named as in the menu.</extracomment>
        <translation>O MENU PARTIDA
Desfazer jogada (Ctrl+Z) – desfaz a primeira jogada da sua vez enquanto a vez continua, mas não uma jogada cuja bolinha um sumidouro engoliu. O comando fica cinza quando não há nada a desfazer e enquanto o computador joga.
Dica (H) – faz piscar a primeira jogada da melhor opção para a vez e mostra, ao lado de onde chegam, as chances de vitória das três melhores opções; um leitor de tela também as anuncia.
Força do computador – Clássico (o computador como sempre jogou), Forte ou Especialista, todos no mesmo ritmo. A escolha fica guardada para a próxima vez.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYBOARD
Arrow keys - move the keyboard cursor, a black and white frame, over the cells of both gutters and the field.
Tab, Shift+Tab - jump to the next or previous marble that can move; once a marble is selected, through the cells it can reach.
Space or Enter - presses on the cell under the cursor as the left mouse button would: selects a marble, moves the selected one there, or drops the selection.
Esc - drops the selection.
The cursor shows with the first key and hides when the mouse moves. Alt with a menu&apos;s underlined letter opens that menu, and every dialog works from the keyboard too.</source>
        <extracomment>Help › Keys and Commands: playing without a mouse.</extracomment>
        <translation>JOGANDO COM O TECLADO
Setas – movem o cursor do teclado, uma moldura preta e branca, pelas casas das duas canaletas e do tabuleiro.
Tab, Shift+Tab – pulam para a próxima bolinha ou para a anterior que pode jogar; com uma bolinha selecionada, pelas casas que ela alcança.
Espaço ou Enter – pressiona a casa sob o cursor como o botão esquerdo do mouse faria: seleciona uma bolinha, move a selecionada para lá ou desfaz a seleção.
Esc – desfaz a seleção.
O cursor aparece com a primeira tecla e some quando o mouse se move. Alt com a letra sublinhada de um menu abre esse menu, e todas as janelas também funcionam pelo teclado.</translation>
    </message>
    <message>
        <source>WITH A SCREEN READER
The board is a table of 10 rows and 17 columns: Gold&apos;s gutter, the field&apos;s 15 columns and Teal&apos;s gutter. Each cell says what is on it (a gold or teal marble, a free-marble token, or “empty”) and whether it is selected or a possible move, and takes the focus with the keyboard cursor. A hidden sinkhole reads “empty” like any other cell.
The status bar gives the names, the scores, the marbles left, whose turn it is and the dice, with those already used.
Every roll, move, capture, sinkhole, collected token and turn without a move is spoken as it happens, and so are the end of a game, a move taken back and a hint.</source>
        <extracomment>Help › Keys and Commands: what a screen reader finds and is told.</extracomment>
        <translation>COM UM LEITOR DE TELA
O tabuleiro é uma tabela de 10 linhas e 17 colunas: a canaleta de Ouro, as 15 colunas do tabuleiro e a canaleta de Turquesa. Cada casa diz o que há nela (uma bolinha dourada ou turquesa, uma ficha, ou “vazia”) e se está selecionada ou é uma jogada possível, e recebe o foco com o cursor do teclado. Um sumidouro escondido é lido como “vazia”, como qualquer outra casa.
A barra de status informa os nomes, os pontos, as bolinhas que restam, de quem é a vez e os dados, com os já usados.
Cada lançamento, jogada, captura, sumidouro, ficha coletada e vez sem jogada é anunciado na hora em que acontece, assim como o fim de uma partida, uma jogada desfeita e uma dica.</translation>
    </message>
    <message>
        <source>THE VIEW MENU
Zoom In (Ctrl++ or Ctrl+=) - shows the board one size bigger; in the Classic look each of its pixels stays a square of whole screen pixels.
Zoom Out (Ctrl+-) - shows it one size smaller.
Actual Size (Ctrl+0) - shows the board at its own size.
Full Screen (F11) - fills the screen with the board at the largest size that fits; F11 or Esc leaves it.
Look - Classic (the pictures the game always had) or Smooth (drawn smoothly at any size), and for the smooth look Light, Dark or Follow the Desktop (the desktop&apos;s own choice of light or dark).
A resized or maximised window shows the board at the largest size that fits. The zoom is kept for the next start.</source>
        <extracomment>Help › Keys and Commands: the View menu. The commands as the View menu names them, the keys as the menu shows them (Ctrl is &quot;Strg&quot; in German, &quot;Control&quot; in Spanish).</extracomment>
        <translation>O MENU EXIBIR
Ampliar (Ctrl++ ou Ctrl+=) – mostra o tabuleiro um tamanho maior; na aparência Clássico, cada pixel dele continua sendo um quadrado de pixels inteiros da tela.
Reduzir (Ctrl+-) – mostra-o um tamanho menor.
Tamanho real (Ctrl+0) – mostra o tabuleiro no seu tamanho original.
Tela cheia (F11) – enche a tela com o tabuleiro no maior tamanho que couber; F11 ou Esc sai dela.
Aparência – Clássico (as imagens de sempre do jogo) ou Suave (desenhado com suavidade em qualquer tamanho) e, para a aparência suave, Claro, Escuro ou Seguir a área de trabalho (a escolha entre claro e escuro da área de trabalho).
Uma janela redimensionada ou maximizada mostra o tabuleiro no maior tamanho que couber. O zoom fica guardado para a próxima vez.</translation>
    </message>
    <message>
        <source>THE GAMES THAT ARE KEPT
A game left unfinished is kept after every move and offered at the next start: Continue goes on where it stood, with the same dice to come. Every finished game is kept.
Statistics - how you do against each opponent (the Classic, Strong and Expert computers, another player at this screen): games, won, lost, winning share, best score, longest and current winning streak. Reset starts them afresh and keeps the games.
Replay - watches the finished games again on the board, move by move (First, Back, Next, Last; Older Game, Newer Game). The sinkholes show where they were found, and all of them at the last move.
Move History (View menu) - the game&apos;s rolls, moves and endings so far, in the words they were announced in.</source>
        <extracomment>Help › Keys and Commands: the games the program keeps, and the Game menu&apos;s Statistics.</extracomment>
        <translation>AS PARTIDAS GUARDADAS
Uma partida não terminada é guardada depois de cada jogada e oferecida na próxima vez que o jogo abrir: Continuar retoma de onde parou, com os mesmos dados por vir. Toda partida terminada é guardada.
Estatísticas – como você se sai contra cada adversário (os computadores Clássico, Forte e Especialista, outra pessoa nesta tela): partidas, vitórias, derrotas, aproveitamento, melhor pontuação, maior sequência de vitórias e sequência atual. Zerar recomeça as estatísticas e mantém as partidas.
Rever partida – mostra de novo as partidas terminadas no tabuleiro, jogada a jogada (Primeira, Voltar, Avançar, Última; Partida anterior, Partida seguinte). Os sumidouros aparecem onde foram encontrados, e todos na última jogada.
Histórico de jogadas (menu Exibir) – os lançamentos, jogadas e finais da partida até agora, nas palavras em que foram anunciados.</translation>
    </message>
    <message>
        <source>REVIEWING A GAME
Review (Game menu, and Replay&apos;s Review button) - the chance of winning after each turn of the game on the board, of the one just finished or of the game replayed: a graph of Gold&apos;s chance, a red dot on each of a player&apos;s turns that lost 5 points or more against the best one, and a table of the turns with the best turn beside those, which a screen reader reads cell by cell; the turn chosen in the table is marked on the graph and said in full below it. The turns are judged on every core while a bar shows how far it has come; Cancel or Esc stops it. Of a game still going on only the turns already over are judged, from what both players saw: no sinkhole is given away.</source>
        <extracomment>Help › Keys and Commands: the Game menu&apos;s Review, also in Replay.</extracomment>
        <translation>ANALISAR UMA PARTIDA
Análise (menu Partida e botão Análise em Rever partida) – a chance de vitória após cada turno da partida no tabuleiro, da que acabou de terminar ou da partida revista: um gráfico da chance de Ouro, um ponto vermelho em cada turno de um jogador que perdeu 5 pontos ou mais em relação à melhor opção, e uma tabela dos turnos, com a melhor opção ao lado desses, que um leitor de tela lê célula por célula; o turno escolhido na tabela é marcado no gráfico e escrito por inteiro abaixo. Os turnos são avaliados em todos os núcleos do processador enquanto uma barra mostra o andamento; Cancelar ou Esc interrompe a análise. De uma partida ainda em andamento só os turnos já encerrados são avaliados, a partir do que os dois jogadores viram: nenhum sumidouro é revelado.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Cannot find your home directory, so the game has no directory of its own.</source>
        <translation>Não foi possível encontrar sua pasta pessoal: o jogo fica sem uma pasta própria.</translation>
    </message>
    <message>
        <source>Cannot make the game&apos;s directory %s.</source>
        <translation>Não foi possível criar a pasta do jogo %s.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s belongs to another user.</source>
        <translation>A pasta do jogo %s pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s can be written by other users.</source>
        <translation>Outros usuários podem gravar na pasta do jogo %s.</translation>
    </message>
    <message>
        <source>%s belongs to another user.</source>
        <translation>%s pertence a outro usuário.</translation>
    </message>
    <message>
        <source>Cannot enter the game&apos;s directory %s.</source>
        <translation>Não foi possível acessar a pasta do jogo %s.</translation>
    </message>
    <message>
        <source>The folder %s above the game&apos;s directory can be written by other users.</source>
        <translation>Outros usuários podem gravar na pasta %s, que contém a pasta do jogo.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animação</translation>
    </message>
    <message>
        <source>&amp;Fast Computer</source>
        <translation>PC &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Medium Computer</source>
        <translation>PC &amp;médio</translation>
    </message>
    <message>
        <source>&amp;Slow Computer</source>
        <translation>PC &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Show Mo&amp;ves</source>
        <translation>&amp;Ver jogadas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Desfazer jogada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Computer &amp;Strength</source>
        <translation>&amp;Força do computador</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Forte</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How To Play...</source>
        <translation>&amp;Regras do jogo...</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Sobre o Vantaro...</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>A&amp;parência</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Suave</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>C&amp;laro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Seguir a área de &amp;trabalho</translation>
    </message>
    <message>
        <source>&amp;Keys and Commands...</source>
        <translation>&amp;Teclas e comandos...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tatísticas</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rever partida</translation>
    </message>
    <message>
        <source>Move &amp;History</source>
        <translation>&amp;Histórico de jogadas</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>A&amp;brir registro...</translation>
    </message>
    <message>
        <source>Save Record &amp;As...</source>
        <translation>Salvar registro &amp;como...</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Anális&amp;e</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%.14s, you cannot move the computer&apos;s marbles.  Click on a gold marble.</source>
        <translation>%.14s, você não pode mover as bolinhas do computador. Clique em uma bolinha dourada.</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>dourada</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>It is not %.14s&apos;s turn, click on a %s marble.</source>
        <translation>Não é a vez de %.14s: clique em uma bolinha %s.</translation>
    </message>
    <message>
        <source>Sorry %.14s, there was no place for the free marble to form.</source>
        <translation>Que pena, %.14s: não havia lugar para a bolinha livre.</translation>
    </message>
    <message>
        <source>The computer has no moves.</source>
        <translation>O computador não tem jogadas possíveis.</translation>
    </message>
    <message>
        <source>Sorry %.14s, no moves could be detected.</source>
        <translation>Que pena, %.14s: nenhuma jogada possível.</translation>
    </message>
    <message>
        <source>%.14s has won the game! Do you want to play again?</source>
        <translation>%.14s venceu a partida! Quer jogar de novo?</translation>
    </message>
    <message>
        <source>The number of sinkholes must be between %d and %d.</source>
        <translation>O número de sumidouros deve estar entre %d e %d.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>MoveHistoryDialog</name>
    <message>
        <source>Move History</source>
        <translation>Histórico de jogadas</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Nada aconteceu ainda.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Show Moves</source>
        <translation>Ver jogadas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Fast Computer</source>
        <translation>PC rápido</translation>
    </message>
    <message>
        <source>Medium Computer</source>
        <translation>PC médio</translation>
    </message>
    <message>
        <source>Slow Computer</source>
        <translation>PC lento</translation>
    </message>
    <message>
        <source>Number Of Sinkholes:</source>
        <translation>Sumidouros:</translation>
    </message>
    <message>
        <source>Vantaro Options</source>
        <translation>Opções do Vantaro</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>ReplayDialog</name>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primeira</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>&amp;Older Game</source>
        <translation>Partida a&amp;nterior</translation>
    </message>
    <message>
        <source>Ne&amp;wer Game</source>
        <translation>Partida &amp;seguinte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rever partida</translation>
    </message>
    <message>
        <source>the Classic computer</source>
        <translation>o computador (Clássico)</translation>
    </message>
    <message>
        <source>the Strong computer</source>
        <translation>o computador (Forte)</translation>
    </message>
    <message>
        <source>the Expert computer</source>
        <translation>o computador (Especialista)</translation>
    </message>
    <message>
        <source>another player</source>
        <translation>outra pessoa</translation>
    </message>
    <message>
        <source>%s won, %d to %d.</source>
        <translation>%s venceu, %d a %d.</translation>
    </message>
    <message>
        <source>Game %d of %d: %s against %s, begun %s. %s
Move %d of %d.</source>
        <translation>Partida %d de %d: %s contra %s, iniciada em %s. %s
Jogada %d de %d.</translation>
    </message>
    <message>
        <source>No finished game has been kept yet.</source>
        <translation>Nenhuma partida terminada foi guardada ainda.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Anális&amp;e</translation>
    </message>
    <message>
        <source>Move %d of %d.</source>
        <translation>Jogada %d de %d.</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Graph of Gold&apos;s chance of winning after each turn</source>
        <translation>Gráfico da chance de vitória de Ouro após cada turno</translation>
    </message>
    <message>
        <source>Turns judged</source>
        <translation>Turnos avaliados</translation>
    </message>
    <message>
        <source>Turns and chances</source>
        <translation>Turnos e chances</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análise da partida</translation>
    </message>
    <message>
        <source>%d and %d</source>
        <extracomment>The dice of a turn in the review&apos;s table: &quot;5 and 3&quot;.</extracomment>
        <translation>%d e %d</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <extracomment>The turn that was best, and the chance of winning it gave: &quot;from column 2, row 5, to column 8, row 5 (70%)&quot;.</extracomment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>Judging the turns: %d of %d.</source>
        <translation>Avaliando os turnos: %d de %d.</translation>
    </message>
    <message>
        <source>No turn lost 5 points or more against the best one.</source>
        <translation>Nenhum turno perdeu 5 pontos ou mais em relação à melhor opção.</translation>
    </message>
    <message numerus="yes">
        <source>%d turns lost 5 points or more against the best one: red on the graph, the best turn in the table.</source>
        <comment>%d turn lost 5 points or more against the best one: red on the graph, the best turn in the table.</comment>
        <extracomment>How many of the people&apos;s turns are marked on the graph and in the table.</extracomment>
        <translation>
            <numerusform>%d turno perdeu 5 pontos ou mais em relação à melhor opção: em vermelho no gráfico, com a melhor opção na tabela.</numerusform>
            <numerusform>%d turnos perderam 5 pontos ou mais em relação à melhor opção: em vermelho no gráfico, com a melhor opção na tabela.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%s (gold) against %s (teal): Gold&apos;s chance of winning after each turn; Teal&apos;s is the rest.</source>
        <extracomment>Above the graph: Gold&apos;s name, Teal&apos;s name.</extracomment>
        <translation>%s (Ouro) contra %s (Turquesa): a chance de vitória de Ouro após cada turno; o resto cabe a Turquesa.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Gold&apos;s chance</source>
        <translation>Chance de Ouro</translation>
    </message>
    <message>
        <source>Points lost</source>
        <extracomment>How many points of the mover&apos;s chance of winning the turn lost against the best one.</extracomment>
        <translation>Pontos perdidos</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Melhor opção</translation>
    </message>
    <message>
        <source>No turn of this game has been played yet.</source>
        <translation>Ainda não foi jogado nenhum turno nesta partida.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. It lost %s points; the best turn: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table, one that lost 5 points or more: its number, the player, the dice, the turn in words, the points lost, the best turn in words with its chance.</extracomment>
        <translation>Turno %s, %s, %s: %s. Perdeu %s pontos; a melhor opção: %s.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. Gold&apos;s chance after it: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table: its number, the player, the dice, the turn in words, Gold&apos;s chance once it was over.</extracomment>
        <translation>Turno %s, %s, %s: %s. Chance de Ouro depois dele: %s.</translation>
    </message>
</context>
<context>
    <name>RollDialog</name>
    <message>
        <source>%s has won the roll.</source>
        <translation>%s venceu o lançamento.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
    <message>
        <source>%s rolls %d.</source>
        <extracomment>What a screen reader says for a player&apos;s line in the opening roll: the name and the number on that player&apos;s die (&quot;Goldie rolls 5.&quot;).</extracomment>
        <translation>%s tira um %d.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zerar...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Against the Classic computer</source>
        <translation>Contra o computador (Clássico)</translation>
    </message>
    <message>
        <source>Against the Strong computer</source>
        <translation>Contra o computador (Forte)</translation>
    </message>
    <message>
        <source>Against the Expert computer</source>
        <translation>Contra o computador (Especialista)</translation>
    </message>
    <message>
        <source>Against another player at this screen</source>
        <translation>Contra outra pessoa nesta tela</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Ainda não há partidas terminadas.</translation>
    </message>
    <message>
        <source>Games: %d. Won: %d. Lost: %d. Winning share: %d %%.</source>
        <translation>Partidas: %d. Vitórias: %d. Derrotas: %d. Aproveitamento: %d%%.</translation>
    </message>
    <message>
        <source>Best score: %d. Longest winning streak: %d. Current winning streak: %d.</source>
        <translation>Melhor pontuação: %d. Maior sequência de vitórias: %d. Sequência atual: %d.</translation>
    </message>
    <message>
        <source>%d files in the history are not finished games and are not counted.</source>
        <translation>%d arquivos do histórico não são partidas terminadas e não são contados.</translation>
    </message>
    <message>
        <source>Start the statistics afresh? The games played so far are no longer counted; their records are kept.</source>
        <translation>Recomeçar as estatísticas? As partidas jogadas até agora deixam de contar; seus registros são mantidos.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Welcome To Vantaro.
Please type the players&apos; names.</source>
        <translation>Bem-vindos ao Vantaro.
Digitem os nomes.</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Contra o PC</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Vantaro 1.0 - marbles, dice and hidden sinkholes.
Made by the Vantaro team.</source>
        <translation>Vantaro 1.0 – bolinhas, dados e sumidouros ocultos.
Feito pela equipe do Vantaro.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
