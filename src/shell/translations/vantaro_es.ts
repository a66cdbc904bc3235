<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About Vantaro</source>
        <translation>Acerca de Vantaro</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>What the main window&apos;s picture is called: the board, the status strip and the news.</extracomment>
        <translation>Juego</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>A side&apos;s colour in brackets after a player&apos;s name: &quot;Goldie (gold) rolls 2 and 5.&quot;</extracomment>
        <translation>Oro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>column %d, row %d</source>
        <translation>columna %d, fila %d</translation>
    </message>
    <message>
        <source>gold gutter, row %d</source>
        <translation>canal de Oro, fila %d</translation>
    </message>
    <message>
        <source>teal gutter, row %d</source>
        <translation>canal de Turquesa, fila %d</translation>
    </message>
    <message>
        <source>%s (%s) rolls %d and %d.</source>
        <translation>%s (%s) saca %d y %d.</translation>
    </message>
    <message>
        <source>%s moves from </source>
        <extracomment>Followed by the cell a marble leaves: &quot;Goldie moves from column 2, row 5&quot;.</extracomment>
        <translation>%s mueve desde la </translation>
    </message>
    <message>
        <source>%s moves from the </source>
        <translation>%s mueve desde el </translation>
    </message>
    <message>
        <source>, to </source>
        <extracomment>Between the cell a marble leaves and the cell it lands on.</extracomment>
        <translation> a la </translation>
    </message>
    <message>
        <source> Captures the teal marble at </source>
        <extracomment>Followed by the cell of the captured marble: &quot;... at column 3, row 5.&quot;</extracomment>
        <translation> Captura la canica turquesa en </translation>
    </message>
    <message>
        <source> Captures the gold marble at </source>
        <translation> Captura la canica dorada en </translation>
    </message>
    <message>
        <source> Captures %d teal marbles at </source>
        <translation> Captura %d canicas turquesa en </translation>
    </message>
    <message>
        <source> Captures %d gold marbles at </source>
        <translation> Captura %d canicas doradas en </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of several cells of captured marbles.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source> The marble falls into a sinkhole and is lost.</source>
        <translation> La canica cae en un sumidero y se pierde.</translation>
    </message>
    <message>
        <source> Collects a free-marble token, 50 points</source>
        <extracomment>Followed by where the new marble forms, or that it finds no place.</extracomment>
        <translation> Recoge una ficha, 50 puntos</translation>
    </message>
    <message>
        <source>: a new marble in the gold gutter, row %d.</source>
        <translation>: una canica nueva en el canal de Oro, fila %d.</translation>
    </message>
    <message>
        <source>: a new marble in the teal gutter, row %d.</source>
        <translation>: una canica nueva en el canal de Turquesa, fila %d.</translation>
    </message>
    <message>
        <source>, but there is no place in the gutter for the free marble.</source>
        <translation>, pero no hay sitio en el canal para la canica libre.</translation>
    </message>
    <message>
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) no tiene jugada; el turno pasa.</translation>
    </message>
    <message>
        <source>%s (%s) has won the game.</source>
        <translation>%s (%s) ha ganado la partida.</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Canica dorada</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Canica turquesa</translation>
    </message>
    <message>
        <source>free-marble token</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell with nothing on it (an unused sinkhole reads the same).</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, seleccionada</translation>
    </message>
    <message>
        <source>, possible move</source>
        <extracomment>After &quot;empty&quot;: the selected marble can land here.</extracomment>
        <translation>, jugada posible</translation>
    </message>
    <message>
        <source>gold gutter</source>
        <translation>canal de Oro</translation>
    </message>
    <message>
        <source>teal gutter</source>
        <translation>canal de Turquesa</translation>
    </message>
    <message>
        <source>column %d</source>
        <translation>columna %d</translation>
    </message>
    <message>
        <source>row %d</source>
        <translation>fila %d</translation>
    </message>
    <message>
        <source>, the computer</source>
        <extracomment>After the colour of the side the computer plays: &quot;Tealia (teal, the computer)&quot;.</extracomment>
        <translation>, el ordenador</translation>
    </message>
    <message>
        <source> %s to move.</source>
        <translation> Turno de %s.</translation>
    </message>
    <message>
        <source> No dice rolled yet.</source>
        <translation> Aún no se han tirado los dados.</translation>
    </message>
    <message>
        <source> (used)</source>
        <extracomment>After a die&apos;s face when the die has been used this turn.</extracomment>
        <translation> (usado)</translation>
    </message>
    <message>
        <source> Dice %d%s and %d%s.</source>
        <extracomment>Each die&apos;s face, each followed by &quot; (used)&quot; or nothing.</extracomment>
        <translation> Dados %d%s y %d%s.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <extracomment>The list of what was announced, each roll, move and end of a game, the latest last.</extracomment>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>%s (%s) takes back the move.</source>
        <extracomment>Undo Move took back the turn&apos;s first move: &quot;Goldie (gold) takes back the move.&quot;</extracomment>
        <translation>%s (%s) deshace la jugada.</translation>
    </message>
    <message>
        <source>Hint: move from </source>
        <extracomment>Followed by the cell the hinted move leaves: &quot;Hint: move from column 2, row 5&quot;.</extracomment>
        <translation>Pista: mover desde la </translation>
    </message>
    <message>
        <source>Hint: move from the </source>
        <extracomment>Followed by a gutter: &quot;Hint: move from the gold gutter, row 1&quot;.</extracomment>
        <translation>Pista: mover desde el </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the cells of captured marbles, before all but the last.</extracomment>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s%s): score %d, %d marbles left.</source>
        <comment>%s (%s%s): score %d, %d marble left.</comment>
        <extracomment>Name, colour, &quot;, the computer&quot; or nothing, the score, the marbles left (the count).</extracomment>
        <translation>
            <numerusform>%s (%s%s): %d puntos, queda %d canica.</numerusform>
            <numerusform>%s (%s%s): %d puntos, quedan %d canicas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An error has occurred during creation of the main window.</source>
        <translation>Se ha producido un error al crear la ventana principal.</translation>
    </message>
    <message>
        <source>Unable to save the settings - make sure this disk is not locked.</source>
        <translation>No se pueden guardar los ajustes: compruebe que el disco no esté bloqueado.</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>No se pueden cargar los ajustes: se usarán los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>El jugador ordenador ha fallado y no puede mover.</translation>
    </message>
    <message>
        <source>Unable to locate help file.</source>
        <translation>No se encuentra el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Error: 01</source>
        <translation>Error: 01</translation>
    </message>
    <message>
        <source>Unknown Error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ImageNames</name>
    <message>
        <source>Die showing 1</source>
        <translation>Dado con 1</translation>
    </message>
    <message>
        <source>Die showing 2</source>
        <translation>Dado con 2</translation>
    </message>
    <message>
        <source>Die showing 3</source>
        <translation>Dado con 3</translation>
    </message>
    <message>
        <source>Die showing 4</source>
        <translation>Dado con 4</translation>
    </message>
    <message>
        <source>Die showing 5</source>
        <translation>Dado con 5</translation>
    </message>
    <message>
        <source>Die showing 6</source>
        <translation>Dado con 6</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The sad face of the message that says no move is possible.</extracomment>
        <translation>Lo siento</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Canica dorada</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Canica turquesa</translation>
    </message>
    <message>
        <source>Vantaro, with gold and teal marbles on the board</source>
        <translation>Vantaro, con canicas doradas y turquesa en el tablero</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Cannot find your home directory, so the game has no directory of its own.</source>
        <translation>No se encuentra su carpeta personal, así que el juego no tiene carpeta propia.</translation>
    </message>
    <message>
        <source>Cannot make the game&apos;s directory %s.</source>
        <translation>No se puede crear la carpeta del juego %s.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s belongs to another user.</source>
        <translation>La carpeta del juego %s pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s can be written by other users.</source>
        <translation>Otros usuarios pueden escribir en la carpeta del juego %s.</translation>
    </message>
    <message>
        <source>%s belongs to another user.</source>
        <translation>%s pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Cannot enter the game&apos;s directory %s.</source>
        <translation>No se puede entrar en la carpeta del juego %s.</translation>
    </message>
    <message>
        <source>The folder %s above the game&apos;s directory can be written by other users.</source>
        <translation>Otros usuarios pueden escribir en la carpeta %s, que contiene la carpeta del juego.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animación</translation>
    </message>
    <message>
        <source>&amp;Fast Computer</source>
        <translation>Ordenador &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Medium Computer</source>
        <translation>Ordenador &amp;medio</translation>
    </message>
    <message>
        <source>&amp;Slow Computer</source>
        <translation>Ordenador &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Show Mo&amp;ves</source>
        <translation>Ver &amp;jugadas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How To Play...</source>
        <translation>&amp;Cómo jugar...</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Acerca de ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Computer &amp;Strength</source>
        <translation>&amp;Nivel del ordenador</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Fuerte</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>Asp&amp;ecto</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Suave</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>Cla&amp;ro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Seguir el &amp;escritorio</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Otra partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>%.14s, no puede mover las canicas del ordenador. Haga clic en una canica dorada.</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>dorada</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>It is not %.14s&apos;s turn, click on a %s marble.</source>
        <translation>No es el turno de %.14s, haga clic en una canica %s.</translation>
    </message>
    <message>
        <source>Sorry %.14s, there was no place for the free marble to form.</source>
        <translation>Lo siento, %.14s, no había sitio para la canica libre.</translation>
    </message>
    <message>
        <source>The computer has no moves.</source>
        <translation>El ordenador no tiene jugadas.</translation>
    </message>
    <message>
        <source>Sorry %.14s, no moves could be detected.</source>
        <translation>Lo siento, %.14s, no hay ninguna jugada posible.</translation>
    </message>
    <message>
        <source>%.14s has won the game! Do you want to play again?</source>
        <translation>¡%.14s ha ganado la partida! ¿Quiere jugar otra vez?</translation>
    </message>
    <message>
        <source>The number of sinkholes must be between %d and %d.</source>
        <translation>El número de sumideros debe estar entre %d y %d.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Show Moves</source>
        <translation>Ver jugadas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Ritmo de animación</translation>
    </message>
    <message>
        <source>Fast Computer</source>
        <translation>Ordenador rápido</translation>
    </message>
    <message>
        <source>Medium Computer</source>
        <translation>Ordenador medio</translation>
    </message>
    <message>
        <source>Slow Computer</source>
        <translation>Ordenador lento</translation>
    </message>
    <message>
        <source>Number Of Sinkholes:</source>
        <translation>N.º de sumideros:</translation>
    </message>
    <message>
        <source>Vantaro Options</source>
        <translation>Opciones de Vantaro</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>RollDialog</name>
    <message>
        <source>%s has won the roll.</source>
        <translation>%s ha ganado la tirada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Welcome To Vantaro.
Please type the players&apos; names.</source>
        <translation>Bienvenido a Vantaro.
Escriba los nombres.</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Ordenador rival</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Vantaro 1.0 - marbles, dice and hidden sinkholes.
Made by the Vantaro team.</source>
        <translation>Vantaro 1.0 - canicas, dados y sumideros ocultos.
Hecho por el equipo de Vantaro.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
