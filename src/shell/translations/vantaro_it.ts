<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>About Vantaro</source>
        <translation>Informazioni su Vantaro</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Announcements</source>
        <extracomment>The list of what was announced, each roll, move and end of a game, the latest last.</extracomment>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>What the main window&apos;s picture is called: the board, the status strip and the news.</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>A side&apos;s colour in brackets after a player&apos;s name: &quot;Goldie (gold) rolls 2 and 5.&quot;</extracomment>
        <translation>oro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>column %d, row %d</source>
        <translation>colonna %d, riga %d</translation>
    </message>
    <message>
        <source>gold gutter, row %d</source>
        <translation>canaletta dorata, riga %d</translation>
    </message>
    <message>
        <source>teal gutter, row %d</source>
        <translation>canaletta turchese, riga %d</translation>
    </message>
    <message>
        <source>%s (%s) rolls %d and %d.</source>
        <translation>%s (%s) ottiene %d e %d.</translation>
    </message>
    <message>
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) non può muovere e passa il turno.</translation>
    </message>
    <message>
        <source>%s (%s) has won the game.</source>
        <translation>%s (%s) ha vinto la partita.</translation>
    </message>
    <message>
        <source>%s (%s) takes back the move.</source>
        <extracomment>Undo Move took back the turn&apos;s first move: &quot;Goldie (gold) takes back the move.&quot;</extracomment>
        <translation>%s (%s) annulla la mossa.</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Biglia dorata</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Biglia turchese</translation>
    </message>
    <message>
        <source>free-marble token</source>
        <translation>gettone</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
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
        <translation>%s muove dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>%s moves from the %s, to %s.</source>
        <translation>%s muove dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>Captures the teal marble at %s.</source>
        <extracomment>One captured marble and its cell: &quot;Captures the teal marble at column 3, row 5.&quot;</extracomment>
        <translation>Cattura la biglia turchese nella %s.</translation>
    </message>
    <message>
        <source>Captures the gold marble at %s.</source>
        <translation>Cattura la biglia dorata nella %s.</translation>
    </message>
    <message numerus="yes">
        <source>Captures %d teal marbles at %s.</source>
        <comment>Captures %d teal marble at %s.</comment>
        <extracomment>Several captured marbles (the count) and the list of their cells.</extracomment>
        <translation>
            <numerusform>Cattura %d biglia turchese: %s.</numerusform>
            <numerusform>Cattura %d biglie turchesi: %s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Captures %d gold marbles at %s.</source>
        <comment>Captures %d gold marble at %s.</comment>
        <translation>
            <numerusform>Cattura %d biglia dorata: %s.</numerusform>
            <numerusform>Cattura %d biglie dorate: %s.</numerusform>
        </translation>
    </message>
    <message>
        <source>The marble falls into a sinkhole and is lost.</source>
        <translation>La biglia cade in una voragine ed è perduta.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points, but there is no place in the gutter for the free marble.</source>
        <translation>Gettone raccolto, 50 punti, ma nella canaletta non c&apos;è posto per la biglia libera.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the gold gutter, row %d.</source>
        <extracomment>The gutter row where the new marble forms.</extracomment>
        <translation>Gettone raccolto, 50 punti: una nuova biglia nella canaletta dorata, riga %d.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the teal gutter, row %d.</source>
        <translation>Gettone raccolto, 50 punti: una nuova biglia nella canaletta turchese, riga %d.</translation>
    </message>
    <message>
        <source>Hint: move from %s, to %s.</source>
        <extracomment>The hinted move: the cell it leaves, the cell it lands on.</extracomment>
        <translation>Suggerimento: muovi dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>Hint: move from the %s, to %s.</source>
        <translation>Suggerimento: muovi dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>Gold marble, selected</source>
        <translation>Biglia dorata, selezionata</translation>
    </message>
    <message>
        <source>Teal marble, selected</source>
        <translation>Biglia turchese, selezionata</translation>
    </message>
    <message>
        <source>free-marble token, possible move</source>
        <extracomment>A token the selected marble can land on.</extracomment>
        <translation>gettone, mossa possibile</translation>
    </message>
    <message>
        <source>empty, possible move</source>
        <extracomment>An empty cell the selected marble can land on.</extracomment>
        <translation>vuota, mossa possibile</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s, the computer): score %d, %d marbles left.</source>
        <comment>%s (%s, the computer): score %d, %d marble left.</comment>
        <extracomment>The side the computer plays: name, colour, score, marbles left (the count). The name there is always the computer&apos;s (&quot;Computer&quot;), so a language need not say it twice.</extracomment>
        <translation>
            <numerusform>%s (%s): %d punti, resta %d biglia.</numerusform>
            <numerusform>%s (%s): %d punti, restano %d biglie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s): score %d, %d marbles left.</source>
        <comment>%s (%s): score %d, %d marble left.</comment>
        <translation>
            <numerusform>%s (%s): %d punti, resta %d biglia.</numerusform>
            <numerusform>%s (%s): %d punti, restano %d biglie.</numerusform>
        </translation>
    </message>
    <message>
        <source>%s to move.</source>
        <translation>Tocca a %s.</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Dadi non ancora lanciati.</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d (used).</source>
        <extracomment>This turn&apos;s dice, both used.</extracomment>
        <translation>Dadi %d (usato) e %d (usato).</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d.</source>
        <extracomment>This turn&apos;s dice, the first one used.</extracomment>
        <translation>Dadi %d (usato) e %d.</translation>
    </message>
    <message>
        <source>Dice %d and %d (used).</source>
        <extracomment>This turn&apos;s dice, the second one used.</extracomment>
        <translation>Dadi %d e %d (usato).</translation>
    </message>
    <message>
        <source>Dice %d and %d.</source>
        <extracomment>This turn&apos;s dice, neither used yet.</extracomment>
        <translation>Dadi %d e %d.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer at the start of a sentence, where its name &quot;Computer&quot; stands for a player&apos;s: &quot;Computer (teal) rolls 2 and 5.&quot;, &quot;Computer has won the game!&quot; (German: &quot;Der Computer&quot;, French: &quot;L&apos;ordinateur&quot;).</extracomment>
        <translation>Il computer</translation>
    </message>
    <message>
        <source>%d%%</source>
        <extracomment>A chance of winning in whole percents, on the board beside a hinted move and in the hint&apos;s words: &quot;62%&quot;.</extracomment>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>Then from %s, to %s.</source>
        <extracomment>The hinted turn&apos;s second move, after &quot;Hint: move from ..., to ...&quot;.</extracomment>
        <translation>Poi dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>Then from the %s, to %s.</source>
        <translation>Poi dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>Chance of winning: %s.</source>
        <extracomment>The hinted turn&apos;s chance of winning, as a percent text: &quot;Chance of winning: 62%.&quot;</extracomment>
        <translation>Probabilità di vittoria: %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from %s, to %s.</source>
        <extracomment>One of the next best turns after the hint, its chance first: &quot;Next best, 58%: from column 2, row 4, to column 5, row 4.&quot;</extracomment>
        <translation>Altra buona mossa, %s: dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from the %s, to %s.</source>
        <translation>Altra buona mossa, %s: dalla %s, alla %s.</translation>
    </message>
    <message>
        <source>%s at %s dropped.</source>
        <extracomment>A marble put down again by keys: &quot;Gold marble at column 3, row 5 dropped.&quot;</extracomment>
        <translation>%s, %s: selezione annullata.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible move.</source>
        <extracomment>A marble taken by keys, the place and its one destination.</extracomment>
        <translation>%s, %s: selezionata, %d mossa possibile.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible moves.</source>
        <translation>%s, %s: selezionata, %d mosse possibili.</translation>
    </message>
    <message>
        <source>no move</source>
        <extracomment>A turn in which nothing could move, in the review&apos;s table of turns.</extracomment>
        <translation>nessuna mossa</translation>
    </message>
    <message>
        <source>from %s, to %s</source>
        <extracomment>One move of a turn in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5&quot;.</extracomment>
        <translation>dalla %s, alla %s</translation>
    </message>
    <message>
        <source>from the %s, to %s</source>
        <translation>dalla %s, alla %s</translation>
    </message>
    <message>
        <source>%s, then %s</source>
        <extracomment>A turn&apos;s two moves in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5, then from column 4, row 1, to column 4, row 4&quot;.</extracomment>
        <translation>%s, poi %s</translation>
    </message>
    <message>
        <source>Computer to move.</source>
        <extracomment>Whose turn it is, when it is the computer&apos;s under its own name &quot;Computer&quot;: the computer as the language says it there (&quot;À l&apos;ordinateur de jouer.&quot;).</extracomment>
        <translation>Tocca al computer.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An error has occurred during creation of the main window.</source>
        <translation>Si è verificato un errore durante la creazione della finestra principale.</translation>
    </message>
    <message>
        <source>Unable to save the settings - make sure this disk is not locked.</source>
        <translation>Impossibile salvare le impostazioni: verifica che il disco non sia protetto da scrittura.</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>Impossibile caricare le impostazioni: verranno usate quelle predefinite.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>Si è verificato un errore nel giocatore computer, che non può muovere.</translation>
    </message>
    <message>
        <source>Unable to locate help file.</source>
        <translation>File della guida non trovato.</translation>
    </message>
    <message>
        <source>Error: 01</source>
        <translation>Errore: 01</translation>
    </message>
    <message>
        <source>Unknown Error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Keys and Commands</source>
        <translation>Tasti e comandi</translation>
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
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The sad face of the message that says no move is possible.</extracomment>
        <translation>Faccina triste</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Biglia dorata</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Biglia turchese</translation>
    </message>
    <message>
        <source>Vantaro, with gold and teal marbles on the board</source>
        <translation>Vantaro, con biglie dorate e turchesi sul campo</translation>
    </message>
</context>
<context>
    <name>KeptGames</name>
    <message>
        <source>The unfinished game cannot be continued: %s</source>
        <translation>La partita interrotta non può essere ripresa: %s</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to continue it?</source>
        <translation>Una partita è rimasta a metà. Vuoi riprenderla?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Vantaro game records (*.vrec)</source>
        <translation>Registrazioni di partite Vantaro (*.vrec)</translation>
    </message>
    <message>
        <source>Open Record</source>
        <translation>Apri registrazione</translation>
    </message>
    <message>
        <source>Save Record As</source>
        <translation>Salva registrazione con nome</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is too large to be a game record</source>
        <translation>il file è troppo grande per essere una registrazione di partita</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>it is not a Vantaro game record</source>
        <translation>non è una registrazione di partita Vantaro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Vantaro</source>
        <translation>il file è stato creato con una versione più recente di Vantaro</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>non contiene nessuna partita</translation>
    </message>
    <message>
        <source>it ends in the middle of line %d</source>
        <translation>si interrompe a metà della riga %d</translation>
    </message>
    <message>
        <source>line %d does not follow from the game&apos;s rules</source>
        <translation>la riga %d non rispetta le regole del gioco</translation>
    </message>
    <message>
        <source>line %d is damaged</source>
        <translation>la riga %d è danneggiata</translation>
    </message>
    <message>
        <source>The record cannot be opened: %s</source>
        <translation>Impossibile aprire la registrazione: %s</translation>
    </message>
    <message>
        <source>The record cannot be saved in %s.</source>
        <translation>Impossibile salvare la registrazione in %s.</translation>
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
        <translation>IL MENU PARTITA
Annulla mossa (Ctrl+Z) – annulla la prima mossa del tuo turno finché il turno continua, ma non una mossa la cui biglia è stata inghiottita da una voragine. Il comando è disattivato quando non c&apos;è nulla da annullare e mentre gioca il computer.
Suggerimento (H) – fa lampeggiare la prima mossa del turno migliore e mostra, accanto a dove arrivano, le probabilità di vincere dei tre turni migliori; anche un lettore di schermo le annuncia.
Forza del computer – Classico (il computer come ha sempre giocato), Forte o Esperto, tutti allo stesso ritmo. La scelta resta per il prossimo avvio.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYBOARD
Arrow keys - move the keyboard cursor, a black and white frame, over the cells of both gutters and the field.
Tab, Shift+Tab - jump to the next or previous marble that can move; once a marble is selected, through the cells it can reach.
Space or Enter - presses on the cell under the cursor as the left mouse button would: selects a marble, moves the selected one there, or drops the selection.
Esc - drops the selection.
The cursor shows with the first key and hides when the mouse moves. Alt with a menu&apos;s underlined letter opens that menu, and every dialog works from the keyboard too.</source>
        <extracomment>Help › Keys and Commands: playing without a mouse.</extracomment>
        <translation>GIOCARE CON LA TASTIERA
Frecce – spostano il cursore della tastiera, una cornice bianca e nera, sulle caselle delle due canalette e del campo.
Tab, Shift+Tab – passano alla biglia successiva o precedente che può muovere; con una biglia selezionata, alle caselle che può raggiungere.
Spazio o Invio – premono sulla casella sotto il cursore come farebbe il tasto sinistro del mouse: selezionano una biglia, vi muovono quella selezionata o annullano la selezione.
Esc – annulla la selezione.
Il cursore compare al primo tasto e scompare quando si muove il mouse. Alt con la lettera sottolineata di un menu apre quel menu, e ogni finestra si usa anche con la tastiera.</translation>
    </message>
    <message>
        <source>WITH A SCREEN READER
The board is a table of 10 rows and 17 columns: Gold&apos;s gutter, the field&apos;s 15 columns and Teal&apos;s gutter. Each cell says what is on it (a gold or teal marble, a free-marble token, or “empty”) and whether it is selected or a possible move, and takes the focus with the keyboard cursor. A hidden sinkhole reads “empty” like any other cell.
The status bar gives the names, the scores, the marbles left, whose turn it is and the dice, with those already used.
Every roll, move, capture, sinkhole, collected token and turn without a move is spoken as it happens, and so are the end of a game, a move taken back and a hint.</source>
        <extracomment>Help › Keys and Commands: what a screen reader finds and is told.</extracomment>
        <translation>CON UN LETTORE DI SCHERMO
Il campo è una tabella di 10 righe e 17 colonne: la canaletta di Oro, le 15 colonne del campo e la canaletta di Turchese. Ogni casella dice che cosa contiene (una biglia dorata o turchese, un gettone, o “vuota”) e se è selezionata o è una mossa possibile, e riceve il focus con il cursore della tastiera. Una voragine nascosta si legge “vuota” come ogni altra casella.
La barra di stato dà i nomi, i punteggi, le biglie rimaste, a chi tocca e i dadi, con quelli già usati.
Ogni lancio, mossa, cattura, voragine, gettone raccolto e turno senza mosse viene annunciato nel momento in cui avviene, come la fine di una partita, una mossa annullata e un suggerimento.</translation>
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
        <translation>IL MENU VISUALIZZA
Ingrandisci (Ctrl++ o Ctrl+=) – mostra il campo di una misura più grande; con l&apos;aspetto Classico ogni suo pixel resta un quadrato di pixel interi dello schermo.
Riduci (Ctrl+-) – lo mostra di una misura più piccolo.
Dimensioni reali (Ctrl+0) – mostra il campo nella sua misura originale.
Schermo intero (F11) – riempie lo schermo con il campo nella misura più grande che ci sta; F11 o Esc lo chiude.
Aspetto – Classico (le immagini di sempre del gioco) o Liscio (disegnato in modo nitido a ogni misura) e, per l&apos;aspetto liscio, Chiaro, Scuro o Come il desktop (la scelta tra chiaro e scuro del desktop).
Una finestra ridimensionata o ingrandita mostra il campo nella misura più grande che ci sta. L&apos;ingrandimento resta per il prossimo avvio.</translation>
    </message>
    <message>
        <source>THE GAMES THAT ARE KEPT
A game left unfinished is kept after every move and offered at the next start: Continue goes on where it stood, with the same dice to come. Every finished game is kept.
Statistics - how you do against each opponent (the Classic, Strong and Expert computers, another player at this screen): games, won, lost, winning share, best score, longest and current winning streak. Reset starts them afresh and keeps the games.
Replay - watches the finished games again on the board, move by move (First, Back, Next, Last; Older Game, Newer Game). The sinkholes show where they were found, and all of them at the last move.
Move History (View menu) - the game&apos;s rolls, moves and endings so far, in the words they were announced in.</source>
        <extracomment>Help › Keys and Commands: the games the program keeps, and the Game menu&apos;s Statistics.</extracomment>
        <translation>LE PARTITE CONSERVATE
Una partita interrotta viene conservata dopo ogni mossa e proposta all&apos;avvio successivo: Riprendi la continua da dove era rimasta, con gli stessi dadi a venire. Ogni partita conclusa viene conservata.
Statistiche – come va contro ogni avversario (i computer Classico, Forte ed Esperto, un&apos;altra persona davanti a questo schermo): partite, vinte, perse, percentuale di vittorie, punteggio migliore, serie di vittorie più lunga e attuale. Azzera le fa ripartire da capo e conserva le partite.
Rivedi partita – mostra di nuovo le partite concluse sul campo, mossa per mossa (Prima, Indietro, Avanti, Ultima; Partita precedente, Partita successiva). Le voragini compaiono dove sono state trovate, e tutte all&apos;ultima mossa.
Cronologia mosse (menu Visualizza) – i lanci, le mosse e le fini di partita finora, con le parole con cui sono stati annunciati.</translation>
    </message>
    <message>
        <source>REVIEWING A GAME
Review (Game menu, and Replay&apos;s Review button) - the chance of winning after each turn of the game on the board, of the one just finished or of the game replayed: a graph of Gold&apos;s chance, a red dot on each of a player&apos;s turns that lost 5 points or more against the best one, and a table of the turns with the best turn beside those, which a screen reader reads cell by cell; the turn chosen in the table is marked on the graph and said in full below it. The turns are judged on every core while a bar shows how far it has come; Cancel or Esc stops it. Of a game still going on only the turns already over are judged, from what both players saw: no sinkhole is given away.</source>
        <extracomment>Help › Keys and Commands: the Game menu&apos;s Review, also in Replay.</extracomment>
        <translation>ANALIZZARE UNA PARTITA
Analisi (menu Partita e pulsante Analisi in Rivedi partita) – la probabilità di vittoria dopo ogni turno della partita sul campo, di quella appena conclusa o della partita rivista: un grafico della probabilità di Oro, un punto rosso su ogni turno di un giocatore che ha perso 5 punti o più rispetto al migliore, e una tabella dei turni, con accanto a quelli il turno migliore, che un lettore di schermo legge cella per cella; il turno scelto nella tabella è segnato nel grafico e scritto per intero sotto. I turni vengono valutati su tutti i core del processore mentre una barra mostra l&apos;avanzamento; Annulla o Esc interrompe l&apos;analisi. Di una partita ancora in corso si valutano solo i turni già conclusi, in base a ciò che entrambi i giocatori hanno visto: nessuna voragine viene svelata.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Cannot find your home directory, so the game has no directory of its own.</source>
        <translation>Impossibile trovare la tua cartella personale: il gioco resta senza una cartella propria.</translation>
    </message>
    <message>
        <source>Cannot make the game&apos;s directory %s.</source>
        <translation>Impossibile creare la cartella del gioco %s.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s belongs to another user.</source>
        <translation>La cartella del gioco %s appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s can be written by other users.</source>
        <translation>Altri utenti possono scrivere nella cartella del gioco %s.</translation>
    </message>
    <message>
        <source>%s belongs to another user.</source>
        <translation>%s appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>Cannot enter the game&apos;s directory %s.</source>
        <translation>Impossibile accedere alla cartella del gioco %s.</translation>
    </message>
    <message>
        <source>The folder %s above the game&apos;s directory can be written by other users.</source>
        <translation>Altri utenti possono scrivere nella cartella %s, che contiene la cartella del gioco.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animazione</translation>
    </message>
    <message>
        <source>&amp;Fast Computer</source>
        <translation>Computer &amp;veloce</translation>
    </message>
    <message>
        <source>&amp;Medium Computer</source>
        <translation>Computer &amp;medio</translation>
    </message>
    <message>
        <source>&amp;Slow Computer</source>
        <translation>Computer &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>Show Mo&amp;ves</source>
        <translation>Vedi m&amp;osse</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Annulla mossa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Computer &amp;Strength</source>
        <translation>&amp;Forza del computer</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classico</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Forte</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How To Play...</source>
        <translation>&amp;Regole del gioco...</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Informazioni su Vantaro...</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>&amp;Aspetto</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Liscio</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>C&amp;hiaro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scuro</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Come il &amp;desktop</translation>
    </message>
    <message>
        <source>&amp;Keys and Commands...</source>
        <translation>&amp;Tasti e comandi...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rivedi partita</translation>
    </message>
    <message>
        <source>Move &amp;History</source>
        <translation>&amp;Cronologia mosse</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>&amp;Apri registrazione...</translation>
    </message>
    <message>
        <source>Save Record &amp;As...</source>
        <translation>&amp;Salva registrazione con nome...</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalisi</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>%.14s, non puoi muovere le biglie del computer. Fai clic su una biglia dorata.</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>dorata</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>turchese</translation>
    </message>
    <message>
        <source>It is not %.14s&apos;s turn, click on a %s marble.</source>
        <translation>Non è il turno di %.14s: fai clic su una biglia %s.</translation>
    </message>
    <message>
        <source>Sorry %.14s, there was no place for the free marble to form.</source>
        <translation>Peccato, %.14s: non c&apos;era posto per la biglia libera.</translation>
    </message>
    <message>
        <source>The computer has no moves.</source>
        <translation>Il computer non ha mosse possibili.</translation>
    </message>
    <message>
        <source>Sorry %.14s, no moves could be detected.</source>
        <translation>Peccato, %.14s: nessuna mossa possibile.</translation>
    </message>
    <message>
        <source>%.14s has won the game! Do you want to play again?</source>
        <translation>%.14s ha vinto la partita! Vuoi giocare ancora?</translation>
    </message>
    <message>
        <source>The number of sinkholes must be between %d and %d.</source>
        <translation>Il numero di voragini deve essere compreso tra %d e %d.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
</context>
<context>
    <name>MoveHistoryDialog</name>
    <message>
        <source>Move History</source>
        <translation>Cronologia mosse</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Non è ancora successo nulla.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Show Moves</source>
        <translation>Vedi mosse</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Velocità animazione</translation>
    </message>
    <message>
        <source>Fast Computer</source>
        <translation>Computer veloce</translation>
    </message>
    <message>
        <source>Medium Computer</source>
        <translation>Computer medio</translation>
    </message>
    <message>
        <source>Slow Computer</source>
        <translation>Computer lento</translation>
    </message>
    <message>
        <source>Number Of Sinkholes:</source>
        <translation>Numero di voragini:</translation>
    </message>
    <message>
        <source>Vantaro Options</source>
        <translation>Opzioni di Vantaro</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>ReplayDialog</name>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Prima</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ultima</translation>
    </message>
    <message>
        <source>&amp;Older Game</source>
        <translation>Partita p&amp;recedente</translation>
    </message>
    <message>
        <source>Ne&amp;wer Game</source>
        <translation>Partita &amp;successiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rivedi partita</translation>
    </message>
    <message>
        <source>the Classic computer</source>
        <translation>il computer (Classico)</translation>
    </message>
    <message>
        <source>the Strong computer</source>
        <translation>il computer (Forte)</translation>
    </message>
    <message>
        <source>the Expert computer</source>
        <translation>il computer (Esperto)</translation>
    </message>
    <message>
        <source>another player</source>
        <translation>un&apos;altra persona</translation>
    </message>
    <message>
        <source>%s won, %d to %d.</source>
        <translation>%s ha vinto, %d a %d.</translation>
    </message>
    <message>
        <source>Game %d of %d: %s against %s, begun %s. %s
Move %d of %d.</source>
        <translation>Partita %d di %d: %s contro %s, iniziata il %s. %s
Mossa %d di %d.</translation>
    </message>
    <message>
        <source>No finished game has been kept yet.</source>
        <translation>Non è ancora stata conservata nessuna partita conclusa.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalisi</translation>
    </message>
    <message>
        <source>Move %d of %d.</source>
        <translation>Mossa %d di %d.</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Graph of Gold&apos;s chance of winning after each turn</source>
        <translation>Grafico della probabilità di vittoria di Oro dopo ogni turno</translation>
    </message>
    <message>
        <source>Turns judged</source>
        <translation>Turni valutati</translation>
    </message>
    <message>
        <source>Turns and chances</source>
        <translation>Turni e probabilità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analisi della partita</translation>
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
        <translation>Valutazione dei turni: %d di %d.</translation>
    </message>
    <message>
        <source>No turn lost 5 points or more against the best one.</source>
        <translation>Nessun turno ha perso 5 punti o più rispetto al migliore.</translation>
    </message>
    <message numerus="yes">
        <source>%d turns lost 5 points or more against the best one: red on the graph, the best turn in the table.</source>
        <comment>%d turn lost 5 points or more against the best one: red on the graph, the best turn in the table.</comment>
        <extracomment>How many of the people&apos;s turns are marked on the graph and in the table.</extracomment>
        <translation>
            <numerusform>%d turno ha perso 5 punti o più rispetto al migliore: in rosso nel grafico, il turno migliore nella tabella.</numerusform>
            <numerusform>%d turni hanno perso 5 punti o più rispetto al migliore: in rosso nel grafico, il turno migliore nella tabella.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%s (gold) against %s (teal): Gold&apos;s chance of winning after each turn; Teal&apos;s is the rest.</source>
        <extracomment>Above the graph: Gold&apos;s name, Teal&apos;s name.</extracomment>
        <translation>%s (Oro) contro %s (Turchese): la probabilità di vittoria di Oro dopo ogni turno; il resto spetta a Turchese.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Mosse giocate</translation>
    </message>
    <message>
        <source>Gold&apos;s chance</source>
        <translation>Probabilità di Oro</translation>
    </message>
    <message>
        <source>Points lost</source>
        <extracomment>How many points of the mover&apos;s chance of winning the turn lost against the best one.</extracomment>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Turno migliore</translation>
    </message>
    <message>
        <source>No turn of this game has been played yet.</source>
        <translation>Non è ancora stato giocato nessun turno di questa partita.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. It lost %s points; the best turn: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table, one that lost 5 points or more: its number, the player, the dice, the turn in words, the points lost, the best turn in words with its chance.</extracomment>
        <translation>Turno %s, %s, %s: %s. Ha perso %s punti; il turno migliore: %s.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. Gold&apos;s chance after it: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table: its number, the player, the dice, the turn in words, Gold&apos;s chance once it was over.</extracomment>
        <translation>Turno %s, %s, %s: %s. Probabilità di Oro dopo: %s.</translation>
    </message>
</context>
<context>
    <name>RollDialog</name>
    <message>
        <source>%s has won the roll.</source>
        <translation>%s ha vinto il lancio.</translation>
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
        <translation>%s ottiene un %d.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Azzera...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Against the Classic computer</source>
        <translation>Contro il computer (Classico)</translation>
    </message>
    <message>
        <source>Against the Strong computer</source>
        <translation>Contro il computer (Forte)</translation>
    </message>
    <message>
        <source>Against the Expert computer</source>
        <translation>Contro il computer (Esperto)</translation>
    </message>
    <message>
        <source>Against another player at this screen</source>
        <translation>Contro un&apos;altra persona davanti a questo schermo</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Ancora nessuna partita conclusa.</translation>
    </message>
    <message>
        <source>Games: %d. Won: %d. Lost: %d. Winning share: %d %%.</source>
        <translation>Partite: %d. Vinte: %d. Perse: %d. Percentuale di vittorie: %d%%.</translation>
    </message>
    <message>
        <source>Best score: %d. Longest winning streak: %d. Current winning streak: %d.</source>
        <translation>Punteggio migliore: %d. Serie di vittorie più lunga: %d. Serie attuale: %d.</translation>
    </message>
    <message>
        <source>%d files in the history are not finished games and are not counted.</source>
        <translation>%d file della cronologia non sono partite concluse e non vengono contati.</translation>
    </message>
    <message>
        <source>Start the statistics afresh? The games played so far are no longer counted; their records are kept.</source>
        <translation>Ricominciare le statistiche? Le partite giocate finora non vengono più contate; le loro registrazioni restano.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Welcome To Vantaro.
Please type the players&apos; names.</source>
        <translation>Benvenuti in Vantaro.
Scrivete i nomi dei giocatori.</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Contro il PC</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Vantaro 1.0 - marbles, dice and hidden sinkholes.
Made by the Vantaro team.</source>
        <translation>Vantaro 1.0 – biglie, dadi e voragini nascoste.
Realizzato dal team di Vantaro.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
