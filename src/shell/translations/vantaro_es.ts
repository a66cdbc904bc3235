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
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) no puede mover y pasa el turno.</translation>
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
        <translation>vacía</translation>
    </message>
    <message>
        <source>Announcements</source>
        <extracomment>The list of what was announced, each roll, move and end of a game, the latest last.</extracomment>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>%s (%s) takes back the move.</source>
        <extracomment>Undo Move took back the turn&apos;s first move: &quot;Goldie (gold) takes back the move.&quot;</extracomment>
        <translation>%s (%s) deshace la jugada.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two sentences of one announcement or of the status strip&apos;s words: a space, or nothing in a language that writes its sentences without one.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>%s and %s</source>
        <extracomment>The last two of several cells in a list: &quot;column 4, row 5 and column 5, row 5&quot;.</extracomment>
        <translation>%s y la %s</translation>
    </message>
    <message>
        <source>%s; %s</source>
        <extracomment>A cell before the rest of a list: &quot;column 3, row 5; column 4, row 5 and ...&quot;.</extracomment>
        <translation>%s; la %s</translation>
    </message>
    <message>
        <source>%s moves from %s, to %s.</source>
        <extracomment>A move: the mover&apos;s name, the cell it leaves, the cell it lands on: &quot;Goldie moves from column 2, row 5, to column 8, row 5.&quot;</extracomment>
        <translation>%s mueve de la %s, a la %s.</translation>
    </message>
    <message>
        <source>%s moves from the %s, to %s.</source>
        <translation>%s mueve del %s, a la %s.</translation>
    </message>
    <message>
        <source>Captures the teal marble at %s.</source>
        <extracomment>One captured marble and its cell: &quot;Captures the teal marble at column 3, row 5.&quot;</extracomment>
        <translation>Captura la canica turquesa en la %s.</translation>
    </message>
    <message>
        <source>Captures the gold marble at %s.</source>
        <translation>Captura la canica dorada en la %s.</translation>
    </message>
    <message numerus="yes">
        <source>Captures %d teal marbles at %s.</source>
        <comment>Captures %d teal marble at %s.</comment>
        <extracomment>Several captured marbles (the count) and the list of their cells.</extracomment>
        <translation>
            <numerusform>Captura %d canica turquesa en la %s.</numerusform>
            <numerusform>Captura %d canicas turquesa en la %s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Captures %d gold marbles at %s.</source>
        <comment>Captures %d gold marble at %s.</comment>
        <translation>
            <numerusform>Captura %d canica dorada en la %s.</numerusform>
            <numerusform>Captura %d canicas doradas en la %s.</numerusform>
        </translation>
    </message>
    <message>
        <source>The marble falls into a sinkhole and is lost.</source>
        <translation>La canica cae en un sumidero y se pierde.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points, but there is no place in the gutter for the free marble.</source>
        <translation>Recoge una ficha, 50 puntos, pero no hay sitio en el canal para la canica libre.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the gold gutter, row %d.</source>
        <extracomment>The gutter row where the new marble forms.</extracomment>
        <translation>Recoge una ficha, 50 puntos: una canica nueva en el canal de Oro, fila %d.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the teal gutter, row %d.</source>
        <translation>Recoge una ficha, 50 puntos: una canica nueva en el canal de Turquesa, fila %d.</translation>
    </message>
    <message>
        <source>Hint: move from %s, to %s.</source>
        <extracomment>The hinted move: the cell it leaves, the cell it lands on.</extracomment>
        <translation>Pista: mover de la %s, a la %s.</translation>
    </message>
    <message>
        <source>Hint: move from the %s, to %s.</source>
        <translation>Pista: mover del %s, a la %s.</translation>
    </message>
    <message>
        <source>Gold marble, selected</source>
        <translation>Canica dorada, seleccionada</translation>
    </message>
    <message>
        <source>Teal marble, selected</source>
        <translation>Canica turquesa, seleccionada</translation>
    </message>
    <message>
        <source>free-marble token, possible move</source>
        <extracomment>A token the selected marble can land on.</extracomment>
        <translation>ficha, jugada posible</translation>
    </message>
    <message>
        <source>empty, possible move</source>
        <extracomment>An empty cell the selected marble can land on.</extracomment>
        <translation>vacía, jugada posible</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s, the computer): score %d, %d marbles left.</source>
        <comment>%s (%s, the computer): score %d, %d marble left.</comment>
        <extracomment>The side the computer plays: name, colour, score, marbles left (the count). The name there is always the computer&apos;s (&quot;Computer&quot;), so a language need not say it twice.</extracomment>
        <translation>
            <numerusform>%s (%s): %d puntos, queda %d canica.</numerusform>
            <numerusform>%s (%s): %d puntos, quedan %d canicas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s): score %d, %d marbles left.</source>
        <comment>%s (%s): score %d, %d marble left.</comment>
        <translation>
            <numerusform>%s (%s): %d puntos, queda %d canica.</numerusform>
            <numerusform>%s (%s): %d puntos, quedan %d canicas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%s to move.</source>
        <translation>Turno de %s.</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Aún no se han tirado los dados.</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d (used).</source>
        <extracomment>This turn&apos;s dice, both used.</extracomment>
        <translation>Dados %d (usado) y %d (usado).</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d.</source>
        <extracomment>This turn&apos;s dice, the first one used.</extracomment>
        <translation>Dados %d (usado) y %d.</translation>
    </message>
    <message>
        <source>Dice %d and %d (used).</source>
        <extracomment>This turn&apos;s dice, the second one used.</extracomment>
        <translation>Dados %d y %d (usado).</translation>
    </message>
    <message>
        <source>Dice %d and %d.</source>
        <extracomment>This turn&apos;s dice, neither used yet.</extracomment>
        <translation>Dados %d y %d.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer at the start of a sentence, where its name &quot;Computer&quot; stands for a player&apos;s: &quot;Computer (teal) rolls 2 and 5.&quot;, &quot;Computer has won the game!&quot; (German: &quot;Der Computer&quot;, French: &quot;L&apos;ordinateur&quot;).</extracomment>
        <translation>El ordenador</translation>
    </message>
    <message>
        <source>%d%%</source>
        <extracomment>A chance of winning in whole percents, on the board beside a hinted move and in the hint&apos;s words: &quot;62%&quot;.</extracomment>
        <translation>%d&#xa0;%%</translation>
    </message>
    <message>
        <source>Then from %s, to %s.</source>
        <extracomment>The hinted turn&apos;s second move, after &quot;Hint: move from ..., to ...&quot;.</extracomment>
        <translation>Después, de la %s, a la %s.</translation>
    </message>
    <message>
        <source>Then from the %s, to %s.</source>
        <translation>Después, del %s, a la %s.</translation>
    </message>
    <message>
        <source>Chance of winning: %s.</source>
        <extracomment>The hinted turn&apos;s chance of winning, as a percent text: &quot;Chance of winning: 62%.&quot;</extracomment>
        <translation>Probabilidad de ganar: %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from %s, to %s.</source>
        <extracomment>One of the next best turns after the hint, its chance first: &quot;Next best, 58%: from column 2, row 4, to column 5, row 4.&quot;</extracomment>
        <translation>Otra buena jugada, %s: de la %s, a la %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from the %s, to %s.</source>
        <translation>Otra buena jugada, %s: del %s, a la %s.</translation>
    </message>
    <message>
        <source>%s at %s dropped.</source>
        <extracomment>A marble put down again by keys: &quot;Gold marble at column 3, row 5 dropped.&quot;</extracomment>
        <translation>%s, %s: selección anulada.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible move.</source>
        <extracomment>A marble taken by keys, the place and its one destination.</extracomment>
        <translation>%s, %s: seleccionada, %d jugada posible.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible moves.</source>
        <translation>%s, %s: seleccionada, %d jugadas posibles.</translation>
    </message>
    <message>
        <source>no move</source>
        <extracomment>A turn in which nothing could move, in the review&apos;s table of turns.</extracomment>
        <translation>ninguna jugada</translation>
    </message>
    <message>
        <source>from %s, to %s</source>
        <extracomment>One move of a turn in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5&quot;.</extracomment>
        <translation>de la %s, a la %s</translation>
    </message>
    <message>
        <source>from the %s, to %s</source>
        <translation>del %s, a la %s</translation>
    </message>
    <message>
        <source>%s, then %s</source>
        <extracomment>A turn&apos;s two moves in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5, then from column 4, row 1, to column 4, row 4&quot;.</extracomment>
        <translation>%s; después, %s</translation>
    </message>
    <message>
        <source>Computer to move.</source>
        <extracomment>Whose turn it is, when it is the computer&apos;s under its own name &quot;Computer&quot;: the computer as the language says it there (&quot;À l&apos;ordinateur de jouer.&quot;).</extracomment>
        <translation>Turno del ordenador.</translation>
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
        <translation>No se pueden guardar los ajustes: compruebe que el disco no esté protegido contra escritura.</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>No se pueden cargar los ajustes: se usarán los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>Se ha producido un error en el ordenador y no puede mover.</translation>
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
    <message>
        <source>Keys and Commands</source>
        <translation>Teclas y órdenes</translation>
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
        <translation>Cara triste</translation>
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
    <name>KeptGames</name>
    <message>
        <source>The unfinished game cannot be continued: %s</source>
        <translation>La partida sin terminar no se puede continuar: %s</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to continue it?</source>
        <translation>Quedó una partida sin terminar. ¿Quiere continuarla?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Vantaro game records (*.vrec)</source>
        <translation>Registros de partidas de Vantaro (*.vrec)</translation>
    </message>
    <message>
        <source>Open Record</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>Save Record As</source>
        <translation>Guardar registro como</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is too large to be a game record</source>
        <translation>el archivo es demasiado grande para ser un registro de partida</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>it is not a Vantaro game record</source>
        <translation>no es un registro de partida de Vantaro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Vantaro</source>
        <translation>se creó con una versión más reciente de Vantaro</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>no contiene ninguna partida</translation>
    </message>
    <message>
        <source>it ends in the middle of line %d</source>
        <translation>se interrumpe en mitad de la línea %d</translation>
    </message>
    <message>
        <source>line %d does not follow from the game&apos;s rules</source>
        <translation>la línea %d no se ajusta a las reglas del juego</translation>
    </message>
    <message>
        <source>line %d is damaged</source>
        <translation>la línea %d está dañada</translation>
    </message>
    <message>
        <source>The record cannot be opened: %s</source>
        <translation>No se puede abrir el registro: %s</translation>
    </message>
    <message>
        <source>The record cannot be saved in %s.</source>
        <translation>No se puede guardar el registro en %s.</translation>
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
        <translation>EL MENÚ PARTIDA
Deshacer jugada (Control+Z) – anula la primera jugada de su turno mientras el turno sigue, salvo una jugada cuya canica se tragó un sumidero. La orden aparece en gris cuando no hay nada que deshacer y mientras juega el ordenador.
Pista (H) – hace parpadear la primera jugada del mejor turno y muestra, junto a donde llegan, las probabilidades de ganar de los tres mejores turnos; un lector de pantalla también las anuncia.
Nivel del ordenador – Clásico (el ordenador tal como ha jugado siempre), Fuerte o Experto, todos al mismo ritmo. La elección se conserva para la próxima vez.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYBOARD
Arrow keys - move the keyboard cursor, a black and white frame, over the cells of both gutters and the field.
Tab, Shift+Tab - jump to the next or previous marble that can move; once a marble is selected, through the cells it can reach.
Space or Enter - presses on the cell under the cursor as the left mouse button would: selects a marble, moves the selected one there, or drops the selection.
Esc - drops the selection.
The cursor shows with the first key and hides when the mouse moves. Alt with a menu&apos;s underlined letter opens that menu, and every dialog works from the keyboard too.</source>
        <extracomment>Help › Keys and Commands: playing without a mouse.</extracomment>
        <translation>JUGAR CON EL TECLADO
Flechas – mueven el cursor del teclado, un marco blanco y negro, por las casillas de ambos canales y del tablero.
Tabulador, Mayúsculas+Tabulador – saltan a la canica siguiente o anterior que puede mover; con una canica seleccionada, por las casillas a las que puede llegar.
Espacio o Intro – pulsa la casilla bajo el cursor como lo haría el botón izquierdo del ratón: selecciona una canica, mueve allí la seleccionada o anula la selección.
Escape – anula la selección.
El cursor aparece con la primera tecla y desaparece al mover el ratón. Alt con la letra subrayada de un menú abre ese menú, y todas las ventanas funcionan también con el teclado.</translation>
    </message>
    <message>
        <source>WITH A SCREEN READER
The board is a table of 10 rows and 17 columns: Gold&apos;s gutter, the field&apos;s 15 columns and Teal&apos;s gutter. Each cell says what is on it (a gold or teal marble, a free-marble token, or “empty”) and whether it is selected or a possible move, and takes the focus with the keyboard cursor. A hidden sinkhole reads “empty” like any other cell.
The status bar gives the names, the scores, the marbles left, whose turn it is and the dice, with those already used.
Every roll, move, capture, sinkhole, collected token and turn without a move is spoken as it happens, and so are the end of a game, a move taken back and a hint.</source>
        <extracomment>Help › Keys and Commands: what a screen reader finds and is told.</extracomment>
        <translation>CON UN LECTOR DE PANTALLA
El tablero es una tabla de 10 filas y 17 columnas: el canal de Oro, las 15 columnas del tablero y el canal de Turquesa. Cada casilla dice qué hay en ella (una canica dorada o turquesa, una ficha, o «vacía») y si está seleccionada o es una jugada posible, y recibe el foco con el cursor del teclado. Un sumidero oculto se lee «vacía» como cualquier otra casilla.
La barra de estado da los nombres, las puntuaciones, las canicas que quedan, de quién es el turno y los dados, con los ya usados.
Cada tirada, jugada, captura, sumidero, ficha recogida y turno sin jugada se anuncia en el momento, igual que el final de una partida, una jugada deshecha y una pista.</translation>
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
        <translation>EL MENÚ VER
Ampliar (Control++ o Control+=) – muestra el tablero un tamaño más grande; con el aspecto Clásico, cada uno de sus píxeles sigue siendo un cuadrado de píxeles enteros de la pantalla.
Reducir (Control+-) – lo muestra un tamaño más pequeño.
Tamaño real (Control+0) – muestra el tablero a su tamaño original.
Pantalla completa (F11) – llena la pantalla con el tablero al mayor tamaño que quepa; F11 o Escape la cierra.
Aspecto – Clásico (las imágenes de siempre del juego) o Suave (dibujado con suavidad a cualquier tamaño), y para el aspecto suave Claro, Oscuro o Seguir el escritorio (la elección de claro u oscuro del escritorio).
Una ventana redimensionada o maximizada muestra el tablero al mayor tamaño que quepa. El zoom se conserva para la próxima vez.</translation>
    </message>
    <message>
        <source>THE GAMES THAT ARE KEPT
A game left unfinished is kept after every move and offered at the next start: Continue goes on where it stood, with the same dice to come. Every finished game is kept.
Statistics - how you do against each opponent (the Classic, Strong and Expert computers, another player at this screen): games, won, lost, winning share, best score, longest and current winning streak. Reset starts them afresh and keeps the games.
Replay - watches the finished games again on the board, move by move (First, Back, Next, Last; Older Game, Newer Game). The sinkholes show where they were found, and all of them at the last move.
Move History (View menu) - the game&apos;s rolls, moves and endings so far, in the words they were announced in.</source>
        <extracomment>Help › Keys and Commands: the games the program keeps, and the Game menu&apos;s Statistics.</extracomment>
        <translation>LAS PARTIDAS QUE SE GUARDAN
Una partida sin terminar se guarda después de cada jugada y se ofrece al iniciar la próxima vez: Continuar la retoma donde estaba, con los mismos dados por venir. Cada partida terminada se guarda.
Estadísticas – cómo le va contra cada rival (los ordenadores Clásico, Fuerte y Experto, otra persona en esta pantalla): partidas, ganadas, perdidas, porcentaje de victorias, mejor puntuación, racha de victorias más larga y actual. Reiniciar las empieza de nuevo y conserva las partidas.
Repetición – muestra de nuevo las partidas terminadas en el tablero, jugada a jugada (Primera, Atrás, Siguiente, Última; Partida anterior, Partida posterior). Los sumideros aparecen donde se encontraron, y todos en la última jugada.
Historial de jugadas (menú Ver) – las tiradas, jugadas y finales de la partida hasta ahora, con las palabras con que se anunciaron.</translation>
    </message>
    <message>
        <source>REVIEWING A GAME
Review (Game menu, and Replay&apos;s Review button) - the chance of winning after each turn of the game on the board, of the one just finished or of the game replayed: a graph of Gold&apos;s chance, a red dot on each of a player&apos;s turns that lost 5 points or more against the best one, and a table of the turns with the best turn beside those, which a screen reader reads cell by cell; the turn chosen in the table is marked on the graph and said in full below it. The turns are judged on every core while a bar shows how far it has come; Cancel or Esc stops it. Of a game still going on only the turns already over are judged, from what both players saw: no sinkhole is given away.</source>
        <extracomment>Help › Keys and Commands: the Game menu&apos;s Review, also in Replay.</extracomment>
        <translation>ANALIZAR UNA PARTIDA
Análisis (menú Partida y botón Análisis de la ventana Repetición) – la probabilidad de ganar tras cada turno de la partida que está en el tablero, de la que acaba de terminar o de la partida repetida: un gráfico de la probabilidad de Oro, un punto rojo en cada turno de un jugador que perdió 5 puntos o más frente al mejor, y una tabla de los turnos, con el mejor turno junto a estos, que un lector de pantalla lee celda a celda; el turno elegido en la tabla se marca en el gráfico y aparece completo debajo. Los turnos se evalúan en todos los núcleos del procesador mientras una barra muestra el avance; Cancelar o Escape detiene el análisis. De una partida todavía en curso solo se evalúan los turnos ya terminados, a partir de lo que vieron ambos jugadores: no se revela ningún sumidero.</translation>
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
        <translation>No se puede acceder a la carpeta del juego %s.</translation>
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
    <message>
        <source>&amp;Keys and Commands...</source>
        <translation>&amp;Teclas y órdenes...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetición</translation>
    </message>
    <message>
        <source>Move &amp;History</source>
        <translation>&amp;Historial de jugadas</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>&amp;Abrir registro...</translation>
    </message>
    <message>
        <source>Save Record &amp;As...</source>
        <translation>&amp;Guardar registro como...</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Anál&amp;isis</translation>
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
        <translation>No es el turno de %.14s: haga clic en una canica %s.</translation>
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
    <name>MoveHistoryDialog</name>
    <message>
        <source>Move History</source>
        <translation>Historial de jugadas</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Todavía no ha pasado nada.</translation>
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
        <translation>Sumideros:</translation>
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
    <name>ReplayDialog</name>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>&amp;Older Game</source>
        <translation>Partida &amp;anterior</translation>
    </message>
    <message>
        <source>Ne&amp;wer Game</source>
        <translation>Partida p&amp;osterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>the Classic computer</source>
        <translation>el ordenador (Clásico)</translation>
    </message>
    <message>
        <source>the Strong computer</source>
        <translation>el ordenador (Fuerte)</translation>
    </message>
    <message>
        <source>the Expert computer</source>
        <translation>el ordenador (Experto)</translation>
    </message>
    <message>
        <source>another player</source>
        <translation>otra persona</translation>
    </message>
    <message>
        <source>%s won, %d to %d.</source>
        <translation>%s ganó, %d a %d.</translation>
    </message>
    <message>
        <source>Game %d of %d: %s against %s, begun %s. %s
Move %d of %d.</source>
        <translation>Partida %d de %d: %s contra %s, empezada el %s. %s
Jugada %d de %d.</translation>
    </message>
    <message>
        <source>No finished game has been kept yet.</source>
        <translation>Todavía no se ha guardado ninguna partida terminada.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Anál&amp;isis</translation>
    </message>
    <message>
        <source>Move %d of %d.</source>
        <translation>Jugada %d de %d.</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Graph of Gold&apos;s chance of winning after each turn</source>
        <translation>Gráfico de la probabilidad de victoria de Oro tras cada turno</translation>
    </message>
    <message>
        <source>Turns judged</source>
        <translation>Turnos evaluados</translation>
    </message>
    <message>
        <source>Turns and chances</source>
        <translation>Turnos y probabilidades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>%d and %d</source>
        <extracomment>The dice of a turn in the review&apos;s table: &quot;5 and 3&quot;.</extracomment>
        <translation>%d y %d</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <extracomment>The turn that was best, and the chance of winning it gave: &quot;from column 2, row 5, to column 8, row 5 (70%)&quot;.</extracomment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>Judging the turns: %d of %d.</source>
        <translation>Evaluando los turnos: %d de %d.</translation>
    </message>
    <message>
        <source>No turn lost 5 points or more against the best one.</source>
        <translation>Ningún turno perdió 5 puntos o más frente al mejor.</translation>
    </message>
    <message numerus="yes">
        <source>%d turns lost 5 points or more against the best one: red on the graph, the best turn in the table.</source>
        <comment>%d turn lost 5 points or more against the best one: red on the graph, the best turn in the table.</comment>
        <extracomment>How many of the people&apos;s turns are marked on the graph and in the table.</extracomment>
        <translation>
            <numerusform>%d turno perdió 5 puntos o más frente al mejor: en rojo en el gráfico, con el mejor turno en la tabla.</numerusform>
            <numerusform>%d turnos perdieron 5 puntos o más frente al mejor: en rojo en el gráfico, con el mejor turno en la tabla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%s (gold) against %s (teal): Gold&apos;s chance of winning after each turn; Teal&apos;s is the rest.</source>
        <extracomment>Above the graph: Gold&apos;s name, Teal&apos;s name.</extracomment>
        <translation>%s (Oro) contra %s (Turquesa): la probabilidad de victoria de Oro tras cada turno; el resto corresponde a Turquesa.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Gold&apos;s chance</source>
        <translation>Probabilidad de Oro</translation>
    </message>
    <message>
        <source>Points lost</source>
        <extracomment>How many points of the mover&apos;s chance of winning the turn lost against the best one.</extracomment>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Mejor turno</translation>
    </message>
    <message>
        <source>No turn of this game has been played yet.</source>
        <translation>Todavía no se ha jugado ningún turno de esta partida.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. It lost %s points; the best turn: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table, one that lost 5 points or more: its number, the player, the dice, the turn in words, the points lost, the best turn in words with its chance.</extracomment>
        <translation>Turno %s, %s, %s: %s. Perdió %s puntos; el mejor turno: %s.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. Gold&apos;s chance after it: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table: its number, the player, the dice, the turn in words, Gold&apos;s chance once it was over.</extracomment>
        <translation>Turno %s, %s, %s: %s. Probabilidad de Oro después: %s.</translation>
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
    <message>
        <source>%s rolls %d.</source>
        <extracomment>What a screen reader says for a player&apos;s line in the opening roll: the name and the number on that player&apos;s die (&quot;Goldie rolls 5.&quot;).</extracomment>
        <translation>%s saca un %d.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Reiniciar...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Against the Classic computer</source>
        <translation>Contra el ordenador (Clásico)</translation>
    </message>
    <message>
        <source>Against the Strong computer</source>
        <translation>Contra el ordenador (Fuerte)</translation>
    </message>
    <message>
        <source>Against the Expert computer</source>
        <translation>Contra el ordenador (Experto)</translation>
    </message>
    <message>
        <source>Against another player at this screen</source>
        <translation>Contra otra persona en esta pantalla</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Todavía no hay partidas terminadas.</translation>
    </message>
    <message>
        <source>Games: %d. Won: %d. Lost: %d. Winning share: %d %%.</source>
        <translation>Partidas: %d. Ganadas: %d. Perdidas: %d. Porcentaje de victorias: %d %%.</translation>
    </message>
    <message>
        <source>Best score: %d. Longest winning streak: %d. Current winning streak: %d.</source>
        <translation>Mejor puntuación: %d. Racha de victorias más larga: %d. Racha actual: %d.</translation>
    </message>
    <message>
        <source>%d files in the history are not finished games and are not counted.</source>
        <translation>%d archivos del historial no son partidas terminadas y no se cuentan.</translation>
    </message>
    <message>
        <source>Start the statistics afresh? The games played so far are no longer counted; their records are kept.</source>
        <translation>¿Empezar las estadísticas de nuevo? Las partidas jugadas hasta ahora dejan de contar; sus registros se conservan.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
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
        <translation>Bienvenidos a Vantaro.
Escriban los nombres.</translation>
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
        <translation>Vantaro 1.0 – canicas, dados y sumideros ocultos.
Hecho por el equipo de Vantaro.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
