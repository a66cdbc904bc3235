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
        <source>%s moves from </source>
        <extracomment>Followed by the cell a marble leaves: &quot;Goldie moves from column 2, row 5&quot;.</extracomment>
        <translation>%s muove dalla </translation>
    </message>
    <message>
        <source>%s moves from the </source>
        <translation>%s muove dalla </translation>
    </message>
    <message>
        <source>, to </source>
        <extracomment>Between the cell a marble leaves and the cell it lands on.</extracomment>
        <translation>, alla </translation>
    </message>
    <message>
        <source> Captures the teal marble at </source>
        <extracomment>Followed by the cell of the captured marble: &quot;... at column 3, row 5.&quot;</extracomment>
        <translation> Cattura la biglia turchese nella </translation>
    </message>
    <message>
        <source> Captures the gold marble at </source>
        <translation> Cattura la biglia dorata nella </translation>
    </message>
    <message>
        <source> Captures %d teal marbles at </source>
        <translation> Cattura %d biglie turchesi: </translation>
    </message>
    <message>
        <source> Captures %d gold marbles at </source>
        <translation> Cattura %d biglie dorate: </translation>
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
        <translation> La biglia cade in una voragine ed è perduta.</translation>
    </message>
    <message>
        <source> Collects a free-marble token, 50 points</source>
        <extracomment>Followed by where the new marble forms, or that it finds no place.</extracomment>
        <translation> Gettone raccolto, 50 punti</translation>
    </message>
    <message>
        <source>: a new marble in the gold gutter, row %d.</source>
        <translation>: una nuova biglia nella canaletta dorata, riga %d.</translation>
    </message>
    <message>
        <source>: a new marble in the teal gutter, row %d.</source>
        <translation>: una nuova biglia nella canaletta turchese, riga %d.</translation>
    </message>
    <message>
        <source>, but there is no place in the gutter for the free marble.</source>
        <translation>, ma nella canaletta non c&apos;è posto per la biglia libera.</translation>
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
        <source>Hint: move from </source>
        <extracomment>Followed by the cell the hinted move leaves: &quot;Hint: move from column 2, row 5&quot;.</extracomment>
        <translation>Suggerimento: muovi dalla </translation>
    </message>
    <message>
        <source>Hint: move from the </source>
        <extracomment>Followed by a gutter: &quot;Hint: move from the gold gutter, row 1&quot;.</extracomment>
        <translation>Suggerimento: muovi dalla </translation>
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
        <extracomment>A cell with nothing on it (an unused sinkhole reads the same).</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selezionata</translation>
    </message>
    <message>
        <source>, possible move</source>
        <extracomment>After &quot;empty&quot;: the selected marble can land here.</extracomment>
        <translation>, mossa possibile</translation>
    </message>
    <message>
        <source>gold gutter</source>
        <translation>canaletta dorata</translation>
    </message>
    <message>
        <source>teal gutter</source>
        <translation>canaletta turchese</translation>
    </message>
    <message>
        <source>column %d</source>
        <translation>colonna %d</translation>
    </message>
    <message>
        <source>row %d</source>
        <translation>riga %d</translation>
    </message>
    <message>
        <source>, the computer</source>
        <extracomment>After the colour of the side the computer plays: &quot;Tealia (teal, the computer)&quot;.</extracomment>
        <translation>, il computer</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s%s): score %d, %d marbles left.</source>
        <comment>%s (%s%s): score %d, %d marble left.</comment>
        <extracomment>Name, colour, &quot;, the computer&quot; or nothing, the score, the marbles left (the count).</extracomment>
        <translation>
            <numerusform>%s (%s%s): %d punti, resta %d biglia.</numerusform>
            <numerusform>%s (%s%s): %d punti, restano %d biglie.</numerusform>
        </translation>
    </message>
    <message>
        <source> %s to move.</source>
        <translation> Tocca a %s.</translation>
    </message>
    <message>
        <source> No dice rolled yet.</source>
        <translation> Dadi non ancora lanciati.</translation>
    </message>
    <message>
        <source> (used)</source>
        <extracomment>After a die&apos;s face when the die has been used this turn.</extracomment>
        <translation> (usato)</translation>
    </message>
    <message>
        <source> Dice %d%s and %d%s.</source>
        <extracomment>Each die&apos;s face, each followed by &quot; (used)&quot; or nothing.</extracomment>
        <translation> Dadi %d%s e %d%s.</translation>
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
