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
        <source>%s moves from </source>
        <extracomment>Followed by the cell a marble leaves: &quot;Goldie moves from column 2, row 5&quot;.</extracomment>
        <translation>%s move da </translation>
    </message>
    <message>
        <source>%s moves from the </source>
        <translation>%s move da </translation>
    </message>
    <message>
        <source>, to </source>
        <extracomment>Between the cell a marble leaves and the cell it lands on.</extracomment>
        <translation>, para a </translation>
    </message>
    <message>
        <source> Captures the teal marble at </source>
        <extracomment>Followed by the cell of the captured marble: &quot;... at column 3, row 5.&quot;</extracomment>
        <translation> Captura a bolinha turquesa na </translation>
    </message>
    <message>
        <source> Captures the gold marble at </source>
        <translation> Captura a bolinha dourada na </translation>
    </message>
    <message>
        <source> Captures %d teal marbles at </source>
        <translation> Captura %d bolinhas turquesa: </translation>
    </message>
    <message>
        <source> Captures %d gold marbles at </source>
        <translation> Captura %d bolinhas douradas: </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of several cells of captured marbles.</extracomment>
        <translation> e </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the cells of captured marbles, before all but the last.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source> The marble falls into a sinkhole and is lost.</source>
        <translation> A bolinha cai em um sumidouro e se perde.</translation>
    </message>
    <message>
        <source> Collects a free-marble token, 50 points</source>
        <extracomment>Followed by where the new marble forms, or that it finds no place.</extracomment>
        <translation> Ficha coletada, 50 pontos</translation>
    </message>
    <message>
        <source>: a new marble in the gold gutter, row %d.</source>
        <translation>: uma nova bolinha na canaleta dourada, linha %d.</translation>
    </message>
    <message>
        <source>: a new marble in the teal gutter, row %d.</source>
        <translation>: uma nova bolinha na canaleta turquesa, linha %d.</translation>
    </message>
    <message>
        <source>, but there is no place in the gutter for the free marble.</source>
        <translation>, mas não há lugar na canaleta para a bolinha livre.</translation>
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
        <source>Hint: move from </source>
        <extracomment>Followed by the cell the hinted move leaves: &quot;Hint: move from column 2, row 5&quot;.</extracomment>
        <translation>Dica: mova da </translation>
    </message>
    <message>
        <source>Hint: move from the </source>
        <extracomment>Followed by a gutter: &quot;Hint: move from the gold gutter, row 1&quot;.</extracomment>
        <translation>Dica: mova da </translation>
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
        <extracomment>A cell with nothing on it (an unused sinkhole reads the same).</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selecionada</translation>
    </message>
    <message>
        <source>, possible move</source>
        <extracomment>After &quot;empty&quot;: the selected marble can land here.</extracomment>
        <translation>, jogada possível</translation>
    </message>
    <message>
        <source>gold gutter</source>
        <translation>canaleta dourada</translation>
    </message>
    <message>
        <source>teal gutter</source>
        <translation>canaleta turquesa</translation>
    </message>
    <message>
        <source>column %d</source>
        <translation>coluna %d</translation>
    </message>
    <message>
        <source>row %d</source>
        <translation>linha %d</translation>
    </message>
    <message>
        <source>, the computer</source>
        <extracomment>After the colour of the side the computer plays: &quot;Tealia (teal, the computer)&quot;.</extracomment>
        <translation>, o computador</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s%s): score %d, %d marbles left.</source>
        <comment>%s (%s%s): score %d, %d marble left.</comment>
        <extracomment>Name, colour, &quot;, the computer&quot; or nothing, the score, the marbles left (the count).</extracomment>
        <translation>
            <numerusform>%s (%s%s): %d pontos, resta %d bolinha.</numerusform>
            <numerusform>%s (%s%s): %d pontos, restam %d bolinhas.</numerusform>
        </translation>
    </message>
    <message>
        <source> %s to move.</source>
        <translation> Vez de %s.</translation>
    </message>
    <message>
        <source> No dice rolled yet.</source>
        <translation> Os dados ainda não foram lançados.</translation>
    </message>
    <message>
        <source> (used)</source>
        <extracomment>After a die&apos;s face when the die has been used this turn.</extracomment>
        <translation> (usado)</translation>
    </message>
    <message>
        <source> Dice %d%s and %d%s.</source>
        <extracomment>Each die&apos;s face, each followed by &quot; (used)&quot; or nothing.</extracomment>
        <translation> Dados %d%s e %d%s.</translation>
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
