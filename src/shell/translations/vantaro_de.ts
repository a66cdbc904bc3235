<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About Vantaro</source>
        <translation>Über Vantaro</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>What the main window&apos;s picture is called: the board, the status strip and the news.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>A side&apos;s colour in brackets after a player&apos;s name: &quot;Goldie (gold) rolls 2 and 5.&quot;</extracomment>
        <translation>Gold</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>column %d, row %d</source>
        <translation>Spalte %d, Reihe %d</translation>
    </message>
    <message>
        <source>gold gutter, row %d</source>
        <translation>Rinne Gold, Reihe %d</translation>
    </message>
    <message>
        <source>teal gutter, row %d</source>
        <translation>Rinne Türkis, Reihe %d</translation>
    </message>
    <message>
        <source>%s (%s) rolls %d and %d.</source>
        <translation>%s (%s) würfelt %d und %d.</translation>
    </message>
    <message>
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) kann nicht ziehen; die andere Seite ist am Zug.</translation>
    </message>
    <message>
        <source>%s (%s) has won the game.</source>
        <translation>%s (%s) hat das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Goldene Murmel</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Türkisfarbene Murmel</translation>
    </message>
    <message>
        <source>free-marble token</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Announcements</source>
        <extracomment>The list of what was announced, each roll, move and end of a game, the latest last.</extracomment>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>%s (%s) takes back the move.</source>
        <extracomment>Undo Move took back the turn&apos;s first move: &quot;Goldie (gold) takes back the move.&quot;</extracomment>
        <translation>%s (%s) nimmt den Zug zurück.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two sentences of one announcement or of the status strip&apos;s words: a space, or nothing in a language that writes its sentences without one.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>%s and %s</source>
        <extracomment>The last two of several cells in a list: &quot;column 4, row 5 and column 5, row 5&quot;.</extracomment>
        <translation>%s und %s</translation>
    </message>
    <message>
        <source>%s; %s</source>
        <extracomment>A cell before the rest of a list: &quot;column 3, row 5; column 4, row 5 and ...&quot;.</extracomment>
        <translation>%s; %s</translation>
    </message>
    <message>
        <source>%s moves from %s, to %s.</source>
        <extracomment>A move: the mover&apos;s name, the cell it leaves, the cell it lands on: &quot;Goldie moves from column 2, row 5, to column 8, row 5.&quot;</extracomment>
        <translation>%s zieht von %s, nach %s.</translation>
    </message>
    <message>
        <source>%s moves from the %s, to %s.</source>
        <translation>%s zieht aus der %s, nach %s.</translation>
    </message>
    <message>
        <source>Captures the teal marble at %s.</source>
        <extracomment>One captured marble and its cell: &quot;Captures the teal marble at column 3, row 5.&quot;</extracomment>
        <translation>Geschlagen: die türkisfarbene Murmel auf %s.</translation>
    </message>
    <message>
        <source>Captures the gold marble at %s.</source>
        <translation>Geschlagen: die goldene Murmel auf %s.</translation>
    </message>
    <message numerus="yes">
        <source>Captures %d teal marbles at %s.</source>
        <comment>Captures %d teal marble at %s.</comment>
        <extracomment>Several captured marbles (the count) and the list of their cells.</extracomment>
        <translation>
            <numerusform>Geschlagen: %d türkisfarbene Murmel auf %s.</numerusform>
            <numerusform>Geschlagen: %d türkisfarbene Murmeln auf %s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Captures %d gold marbles at %s.</source>
        <comment>Captures %d gold marble at %s.</comment>
        <translation>
            <numerusform>Geschlagen: %d goldene Murmel auf %s.</numerusform>
            <numerusform>Geschlagen: %d goldene Murmeln auf %s.</numerusform>
        </translation>
    </message>
    <message>
        <source>The marble falls into a sinkhole and is lost.</source>
        <translation>Die Murmel fällt in ein Schluckloch und ist verloren.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points, but there is no place in the gutter for the free marble.</source>
        <translation>Marke eingesammelt, 50 Punkte, aber in der Rinne ist kein Platz für die freie Murmel.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the gold gutter, row %d.</source>
        <extracomment>The gutter row where the new marble forms.</extracomment>
        <translation>Marke eingesammelt, 50 Punkte: eine neue Murmel in der Rinne Gold, Reihe %d.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the teal gutter, row %d.</source>
        <translation>Marke eingesammelt, 50 Punkte: eine neue Murmel in der Rinne Türkis, Reihe %d.</translation>
    </message>
    <message>
        <source>Hint: move from %s, to %s.</source>
        <extracomment>The hinted move: the cell it leaves, the cell it lands on.</extracomment>
        <translation>Tipp: Zug von %s, nach %s.</translation>
    </message>
    <message>
        <source>Hint: move from the %s, to %s.</source>
        <translation>Tipp: Zug aus der %s, nach %s.</translation>
    </message>
    <message>
        <source>Gold marble, selected</source>
        <translation>Goldene Murmel, ausgewählt</translation>
    </message>
    <message>
        <source>Teal marble, selected</source>
        <translation>Türkisfarbene Murmel, ausgewählt</translation>
    </message>
    <message>
        <source>free-marble token, possible move</source>
        <extracomment>A token the selected marble can land on.</extracomment>
        <translation>Marke, möglicher Zug</translation>
    </message>
    <message>
        <source>empty, possible move</source>
        <extracomment>An empty cell the selected marble can land on.</extracomment>
        <translation>leer, möglicher Zug</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s, the computer): score %d, %d marbles left.</source>
        <comment>%s (%s, the computer): score %d, %d marble left.</comment>
        <extracomment>The side the computer plays: name, colour, score, marbles left (the count). The name there is always the computer&apos;s (&quot;Computer&quot;), so a language need not say it twice.</extracomment>
        <translation>
            <numerusform>%s (%s): %d Punkte, noch %d Murmel.</numerusform>
            <numerusform>%s (%s): %d Punkte, noch %d Murmeln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s): score %d, %d marbles left.</source>
        <comment>%s (%s): score %d, %d marble left.</comment>
        <translation>
            <numerusform>%s (%s): %d Punkte, noch %d Murmel.</numerusform>
            <numerusform>%s (%s): %d Punkte, noch %d Murmeln.</numerusform>
        </translation>
    </message>
    <message>
        <source>%s to move.</source>
        <translation>%s ist am Zug.</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Noch nicht gewürfelt.</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d (used).</source>
        <extracomment>This turn&apos;s dice, both used.</extracomment>
        <translation>Würfel %d (verbraucht) und %d (verbraucht).</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d.</source>
        <extracomment>This turn&apos;s dice, the first one used.</extracomment>
        <translation>Würfel %d (verbraucht) und %d.</translation>
    </message>
    <message>
        <source>Dice %d and %d (used).</source>
        <extracomment>This turn&apos;s dice, the second one used.</extracomment>
        <translation>Würfel %d und %d (verbraucht).</translation>
    </message>
    <message>
        <source>Dice %d and %d.</source>
        <extracomment>This turn&apos;s dice, neither used yet.</extracomment>
        <translation>Würfel %d und %d.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer at the start of a sentence, where its name &quot;Computer&quot; stands for a player&apos;s: &quot;Computer (teal) rolls 2 and 5.&quot;, &quot;Computer has won the game!&quot; (German: &quot;Der Computer&quot;, French: &quot;L&apos;ordinateur&quot;).</extracomment>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>%d%%</source>
        <extracomment>A chance of winning in whole percents, on the board beside a hinted move and in the hint&apos;s words: &quot;62%&quot;.</extracomment>
        <translation>%d&#xa0;%%</translation>
    </message>
    <message>
        <source>Then from %s, to %s.</source>
        <extracomment>The hinted turn&apos;s second move, after &quot;Hint: move from ..., to ...&quot;.</extracomment>
        <translation>Dann von %s, nach %s.</translation>
    </message>
    <message>
        <source>Then from the %s, to %s.</source>
        <translation>Dann aus der %s, nach %s.</translation>
    </message>
    <message>
        <source>Chance of winning: %s.</source>
        <extracomment>The hinted turn&apos;s chance of winning, as a percent text: &quot;Chance of winning: 62%.&quot;</extracomment>
        <translation>Gewinnchance: %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from %s, to %s.</source>
        <extracomment>One of the next best turns after the hint, its chance first: &quot;Next best, 58%: from column 2, row 4, to column 5, row 4.&quot;</extracomment>
        <translation>Ein weiterer guter Zug, %s: von %s, nach %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from the %s, to %s.</source>
        <translation>Ein weiterer guter Zug, %s: aus der %s, nach %s.</translation>
    </message>
    <message>
        <source>%s at %s dropped.</source>
        <extracomment>A marble put down again by keys: &quot;Gold marble at column 3, row 5 dropped.&quot;</extracomment>
        <translation>%s, %s: Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible move.</source>
        <extracomment>A marble taken by keys, the place and its one destination.</extracomment>
        <translation>%s, %s: ausgewählt, %d möglicher Zug.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible moves.</source>
        <translation>%s, %s: ausgewählt, %d mögliche Züge.</translation>
    </message>
    <message>
        <source>no move</source>
        <extracomment>A turn in which nothing could move, in the review&apos;s table of turns.</extracomment>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>from %s, to %s</source>
        <extracomment>One move of a turn in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5&quot;.</extracomment>
        <translation>von %s, nach %s</translation>
    </message>
    <message>
        <source>from the %s, to %s</source>
        <translation>aus der %s, nach %s</translation>
    </message>
    <message>
        <source>%s, then %s</source>
        <extracomment>A turn&apos;s two moves in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5, then from column 4, row 1, to column 4, row 4&quot;.</extracomment>
        <translation>%s, dann %s</translation>
    </message>
    <message>
        <source>Computer to move.</source>
        <extracomment>Whose turn it is, when it is the computer&apos;s under its own name &quot;Computer&quot;: the computer as the language says it there (&quot;À l&apos;ordinateur de jouer.&quot;).</extracomment>
        <translation>Der Computer ist am Zug.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An error has occurred during creation of the main window.</source>
        <translation>Beim Erstellen des Hauptfensters ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to save the settings - make sure this disk is not locked.</source>
        <translation>Die Einstellungen können nicht gespeichert werden – ist der Datenträger schreibgeschützt?</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>Die Einstellungen können nicht geladen werden – es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>Beim Computerspieler ist ein Fehler aufgetreten; er kann nicht ziehen.</translation>
    </message>
    <message>
        <source>Unable to locate help file.</source>
        <translation>Die Hilfedatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error: 01</source>
        <translation>Fehler: 01</translation>
    </message>
    <message>
        <source>Unknown Error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys and Commands</source>
        <translation>Tasten und Befehle</translation>
    </message>
</context>
<context>
    <name>ImageNames</name>
    <message>
        <source>Die showing 1</source>
        <translation>Würfel: 1</translation>
    </message>
    <message>
        <source>Die showing 2</source>
        <translation>Würfel: 2</translation>
    </message>
    <message>
        <source>Die showing 3</source>
        <translation>Würfel: 3</translation>
    </message>
    <message>
        <source>Die showing 4</source>
        <translation>Würfel: 4</translation>
    </message>
    <message>
        <source>Die showing 5</source>
        <translation>Würfel: 5</translation>
    </message>
    <message>
        <source>Die showing 6</source>
        <translation>Würfel: 6</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The sad face of the message that says no move is possible.</extracomment>
        <translation>Trauriges Gesicht</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Goldene Murmel</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Türkisfarbene Murmel</translation>
    </message>
    <message>
        <source>Vantaro, with gold and teal marbles on the board</source>
        <translation>Vantaro, mit goldenen und türkisfarbenen Murmeln auf dem Spielfeld</translation>
    </message>
</context>
<context>
    <name>KeptGames</name>
    <message>
        <source>The unfinished game cannot be continued: %s</source>
        <translation>Das unterbrochene Spiel kann nicht fortgesetzt werden: %s</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to continue it?</source>
        <translation>Ein Spiel wurde nicht beendet. Möchten Sie es fortsetzen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Vantaro game records (*.vrec)</source>
        <translation>Vantaro-Spielaufzeichnungen (*.vrec)</translation>
    </message>
    <message>
        <source>Open Record</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Save Record As</source>
        <translation>Aufzeichnung speichern unter</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>Diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>Das ist keine Datei</translation>
    </message>
    <message>
        <source>it is too large to be a game record</source>
        <translation>Die Datei ist zu groß für eine Spielaufzeichnung</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a Vantaro game record</source>
        <translation>Die Datei ist keine Vantaro-Spielaufzeichnung</translation>
    </message>
    <message>
        <source>it was made by a newer version of Vantaro</source>
        <translation>Die Datei stammt von einer neueren Version von Vantaro</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>Die Datei enthält kein Spiel</translation>
    </message>
    <message>
        <source>it ends in the middle of line %d</source>
        <translation>Die Datei bricht mitten in Zeile %d ab</translation>
    </message>
    <message>
        <source>line %d does not follow from the game&apos;s rules</source>
        <translation>Zeile %d widerspricht den Spielregeln</translation>
    </message>
    <message>
        <source>line %d is damaged</source>
        <translation>Zeile %d ist beschädigt</translation>
    </message>
    <message>
        <source>The record cannot be opened: %s</source>
        <translation>Die Aufzeichnung kann nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <source>The record cannot be saved in %s.</source>
        <translation>Die Aufzeichnung kann nicht in %s gespeichert werden.</translation>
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
        <translation>DAS MENÜ SPIEL
Zug zurücknehmen (Strg+Z) – nimmt den ersten Zug Ihrer Runde zurück, solange die Runde läuft, aber keinen Zug, dessen Murmel ein Schluckloch verschluckt hat. Der Befehl ist ausgegraut, wenn es nichts zurückzunehmen gibt und während der Computer zieht.
Tipp (H) – lässt den ersten Zug der besten Runde aufblinken und zeigt neben den Zielfeldern der drei besten Runden die Gewinnchance mit jeder von ihnen; ein Bildschirmleser sagt sie auch an.
Computerstärke – Klassisch (der Computer, wie er immer gespielt hat), Stark oder Experte, alle im selben Tempo. Die Wahl bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYBOARD
Arrow keys - move the keyboard cursor, a black and white frame, over the cells of both gutters and the field.
Tab, Shift+Tab - jump to the next or previous marble that can move; once a marble is selected, through the cells it can reach.
Space or Enter - presses on the cell under the cursor as the left mouse button would: selects a marble, moves the selected one there, or drops the selection.
Esc - drops the selection.
The cursor shows with the first key and hides when the mouse moves. Alt with a menu&apos;s underlined letter opens that menu, and every dialog works from the keyboard too.</source>
        <extracomment>Help › Keys and Commands: playing without a mouse.</extracomment>
        <translation>SPIELEN MIT DER TASTATUR
Pfeiltasten – bewegen den Tastaturrahmen, einen schwarz-weißen Rahmen, über die Felder beider Rinnen und des Spielfelds.
Tab, Umschalt+Tab – springen zur nächsten oder vorigen Murmel, die ziehen kann; ist eine Murmel ausgewählt, durch die Felder, die sie erreichen kann.
Leertaste oder Eingabetaste – drückt auf das Feld unter dem Rahmen wie die linke Maustaste: wählt eine Murmel aus, zieht die ausgewählte dorthin oder hebt die Auswahl auf.
Esc – hebt die Auswahl auf.
Der Rahmen erscheint mit der ersten Taste und verschwindet, sobald sich die Maus bewegt. Alt mit dem unterstrichenen Buchstaben eines Menüs öffnet dieses Menü, und jeder Dialog lässt sich ebenfalls mit der Tastatur bedienen.</translation>
    </message>
    <message>
        <source>WITH A SCREEN READER
The board is a table of 10 rows and 17 columns: Gold&apos;s gutter, the field&apos;s 15 columns and Teal&apos;s gutter. Each cell says what is on it (a gold or teal marble, a free-marble token, or “empty”) and whether it is selected or a possible move, and takes the focus with the keyboard cursor. A hidden sinkhole reads “empty” like any other cell.
The status bar gives the names, the scores, the marbles left, whose turn it is and the dice, with those already used.
Every roll, move, capture, sinkhole, collected token and turn without a move is spoken as it happens, and so are the end of a game, a move taken back and a hint.</source>
        <extracomment>Help › Keys and Commands: what a screen reader finds and is told.</extracomment>
        <translation>MIT EINEM BILDSCHIRMLESER
Das Spielfeld ist eine Tabelle aus 10 Reihen und 17 Spalten: die Rinne von Gold, die 15 Spalten des Spielfelds und die Rinne von Türkis. Jedes Feld sagt, was darauf liegt (eine goldene oder türkisfarbene Murmel, eine Marke oder „leer“) und ob es ausgewählt oder ein möglicher Zug ist, und erhält mit dem Tastaturrahmen den Fokus. Ein verstecktes Schluckloch heißt „leer“ wie jedes andere Feld.
Die Statusleiste nennt die Namen, die Punkte, die verbleibenden Murmeln, wer am Zug ist und die Würfel, mit den schon verwendeten.
Jeder Wurf, jeder Zug, jedes Schlagen, jedes Schluckloch, jede eingesammelte Marke und jede Runde ohne möglichen Zug wird angesagt, sobald es geschieht, ebenso das Ende einer Partie, ein zurückgenommener Zug und ein Tipp.</translation>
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
        <translation>DAS MENÜ ANSICHT
Vergrößern (Strg++ oder Strg+=) – zeigt das Spielfeld eine Stufe größer; in der Darstellung „Klassisch“ bleibt jedes seiner Pixel ein Quadrat aus ganzen Bildschirmpixeln.
Verkleinern (Strg+-) – zeigt es eine Stufe kleiner.
Originalgröße (Strg+0) – zeigt das Spielfeld in seiner eigenen Größe.
Vollbild (F11) – füllt den Bildschirm mit dem Spielfeld in der größten Stufe, die hineinpasst; F11 oder Esc beendet es.
Darstellung – Klassisch (die Bilder, die das Spiel immer hatte) oder Glatt (in jeder Größe glatt gezeichnet), und für die glatte Darstellung Hell, Dunkel oder Wie der Desktop (die Wahl des Desktops zwischen hell und dunkel).
Ein vergrößertes oder maximiertes Fenster zeigt das Spielfeld in der größten Stufe, die hineinpasst. Die Vergrößerung bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>THE GAMES THAT ARE KEPT
A game left unfinished is kept after every move and offered at the next start: Continue goes on where it stood, with the same dice to come. Every finished game is kept.
Statistics - how you do against each opponent (the Classic, Strong and Expert computers, another player at this screen): games, won, lost, winning share, best score, longest and current winning streak. Reset starts them afresh and keeps the games.
Replay - watches the finished games again on the board, move by move (First, Back, Next, Last; Older Game, Newer Game). The sinkholes show where they were found, and all of them at the last move.
Move History (View menu) - the game&apos;s rolls, moves and endings so far, in the words they were announced in.</source>
        <extracomment>Help › Keys and Commands: the games the program keeps, and the Game menu&apos;s Statistics.</extracomment>
        <translation>DIE AUFBEWAHRTEN SPIELE
Ein nicht beendetes Spiel wird nach jedem Zug aufbewahrt und beim nächsten Start angeboten: Fortsetzen macht dort weiter, wo es stand, mit denselben Würfen, die noch kommen. Jedes beendete Spiel wird aufbewahrt.
Statistik – wie Sie gegen jeden Gegner abschneiden (die Computer Klassisch, Stark und Experte, eine andere Person an diesem Bildschirm): Spiele, gewonnen, verloren, Siegquote, beste Punktzahl, längste und aktuelle Siegesserie. Zurücksetzen beginnt sie neu und behält die Spiele.
Wiederholung – zeigt die beendeten Spiele noch einmal auf dem Spielfeld, Zug um Zug (Erster, Zurück, Weiter, Letzter; Älteres Spiel, Neueres Spiel). Die Schlucklöcher erscheinen dort, wo sie gefunden wurden, und beim letzten Zug alle.
Zugverlauf (Menü Ansicht) – die bisherigen Würfe, Züge und Spielenden, in den Worten, in denen sie angesagt wurden.</translation>
    </message>
    <message>
        <source>REVIEWING A GAME
Review (Game menu, and Replay&apos;s Review button) - the chance of winning after each turn of the game on the board, of the one just finished or of the game replayed: a graph of Gold&apos;s chance, a red dot on each of a player&apos;s turns that lost 5 points or more against the best one, and a table of the turns with the best turn beside those, which a screen reader reads cell by cell; the turn chosen in the table is marked on the graph and said in full below it. The turns are judged on every core while a bar shows how far it has come; Cancel or Esc stops it. Of a game still going on only the turns already over are judged, from what both players saw: no sinkhole is given away.</source>
        <extracomment>Help › Keys and Commands: the Game menu&apos;s Review, also in Replay.</extracomment>
        <translation>EIN SPIEL ANALYSIEREN
Analyse (Menü Spiel und Schaltfläche Analyse in der Wiederholung) – die Gewinnchance nach jeder Runde des Spiels auf dem Spielfeld, des eben beendeten oder des wiederholten Spiels: ein Diagramm der Gewinnchance von Gold, ein roter Punkt bei jeder Runde eines Spielers, die gegenüber der besten 5 Punkte oder mehr verloren hat, und eine Tabelle der Runden, die bei diesen die beste Runde nennt und die ein Bildschirmleser Zelle für Zelle vorliest; die in der Tabelle gewählte Runde ist im Diagramm markiert und steht darunter ausgeschrieben. Die Runden werden auf allen Prozessorkernen bewertet, während ein Balken den Fortschritt zeigt; Abbrechen oder Esc bricht die Analyse ab. Von einem laufenden Spiel werden nur die schon beendeten Runden bewertet, nach dem, was beide Spieler gesehen haben: Kein Schluckloch wird verraten.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Cannot find your home directory, so the game has no directory of its own.</source>
        <translation>Ihr persönliches Verzeichnis ist nicht zu finden, daher hat das Spiel kein Spielverzeichnis.</translation>
    </message>
    <message>
        <source>Cannot make the game&apos;s directory %s.</source>
        <translation>Das Spielverzeichnis %s kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s belongs to another user.</source>
        <translation>Das Spielverzeichnis %s gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s can be written by other users.</source>
        <translation>Das Spielverzeichnis %s ist für andere Benutzer beschreibbar.</translation>
    </message>
    <message>
        <source>%s belongs to another user.</source>
        <translation>%s gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Cannot enter the game&apos;s directory %s.</source>
        <translation>In das Spielverzeichnis %s kann nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>The folder %s above the game&apos;s directory can be written by other users.</source>
        <translation>Der Ordner %s oberhalb des Spielverzeichnisses ist für andere Benutzer beschreibbar.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Fast Computer</source>
        <translation>&amp;Schneller PC</translation>
    </message>
    <message>
        <source>&amp;Medium Computer</source>
        <translation>&amp;Mittelschneller PC</translation>
    </message>
    <message>
        <source>&amp;Slow Computer</source>
        <translation>&amp;Langsamer PC</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Klangeffekte</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Show Mo&amp;ves</source>
        <translation>&amp;Züge zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How To Play...</source>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Computer &amp;Strength</source>
        <translation>Computer&amp;stärke</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Stark</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Glatt</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>&amp;Wie der Desktop</translation>
    </message>
    <message>
        <source>&amp;Keys and Commands...</source>
        <translation>&amp;Tasten und Befehle...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>St&amp;atistik</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiederholung</translation>
    </message>
    <message>
        <source>Move &amp;History</source>
        <translation>&amp;Zugverlauf</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>&amp;Aufzeichnung öffnen...</translation>
    </message>
    <message>
        <source>Save Record &amp;As...</source>
        <translation>Aufzeichnung &amp;speichern unter...</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Ana&amp;lyse</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>%.14s, Sie können nicht für den Computer ziehen. Klicken Sie auf eine goldene Murmel.</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>goldene</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>türkisfarbene</translation>
    </message>
    <message>
        <source>It is not %.14s&apos;s turn, click on a %s marble.</source>
        <translation>%.14s ist nicht am Zug: Klicken Sie auf eine %s Murmel.</translation>
    </message>
    <message>
        <source>Sorry %.14s, there was no place for the free marble to form.</source>
        <translation>Schade, %.14s, in der Rinne war kein Platz für die freie Murmel.</translation>
    </message>
    <message>
        <source>The computer has no moves.</source>
        <translation>Der Computer kann nicht ziehen.</translation>
    </message>
    <message>
        <source>Sorry %.14s, no moves could be detected.</source>
        <translation>Schade, %.14s, es ist kein Zug möglich.</translation>
    </message>
    <message>
        <source>%.14s has won the game! Do you want to play again?</source>
        <translation>%.14s hat das Spiel gewonnen! Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>The number of sinkholes must be between %d and %d.</source>
        <translation>Die Anzahl der Schlucklöcher muss zwischen %d und %d liegen.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Spiel wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>MoveHistoryDialog</name>
    <message>
        <source>Move History</source>
        <translation>Zugverlauf</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Bisher ist nichts geschehen.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Show Moves</source>
        <translation>Züge zeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Fast Computer</source>
        <translation>Schneller PC</translation>
    </message>
    <message>
        <source>Medium Computer</source>
        <translation>Mittelschneller PC</translation>
    </message>
    <message>
        <source>Slow Computer</source>
        <translation>Langsamer PC</translation>
    </message>
    <message>
        <source>Number Of Sinkholes:</source>
        <translation>Schlucklöcher:</translation>
    </message>
    <message>
        <source>Vantaro Options</source>
        <translation>Vantaro-Optionen</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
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
        <translation>&amp;Erster</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzter</translation>
    </message>
    <message>
        <source>&amp;Older Game</source>
        <translation>&amp;Älteres Spiel</translation>
    </message>
    <message>
        <source>Ne&amp;wer Game</source>
        <translation>&amp;Neueres Spiel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>the Classic computer</source>
        <translation>den Computer (Klassisch)</translation>
    </message>
    <message>
        <source>the Strong computer</source>
        <translation>den Computer (Stark)</translation>
    </message>
    <message>
        <source>the Expert computer</source>
        <translation>den Computer (Experte)</translation>
    </message>
    <message>
        <source>another player</source>
        <translation>eine andere Person</translation>
    </message>
    <message>
        <source>%s won, %d to %d.</source>
        <translation>%s hat gewonnen, %d zu %d.</translation>
    </message>
    <message>
        <source>Game %d of %d: %s against %s, begun %s. %s
Move %d of %d.</source>
        <translation>Spiel %d von %d: %s gegen %s, begonnen am %s. %s
Zug %d von %d.</translation>
    </message>
    <message>
        <source>No finished game has been kept yet.</source>
        <translation>Es wurde noch kein beendetes Spiel aufbewahrt.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Anal&amp;yse</translation>
    </message>
    <message>
        <source>Move %d of %d.</source>
        <translation>Zug %d von %d.</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Graph of Gold&apos;s chance of winning after each turn</source>
        <translation>Diagramm der Gewinnchance von Gold nach jeder Runde</translation>
    </message>
    <message>
        <source>Turns judged</source>
        <translation>Bewertete Runden</translation>
    </message>
    <message>
        <source>Turns and chances</source>
        <translation>Runden und Chancen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>%d and %d</source>
        <extracomment>The dice of a turn in the review&apos;s table: &quot;5 and 3&quot;.</extracomment>
        <translation>%d und %d</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <extracomment>The turn that was best, and the chance of winning it gave: &quot;from column 2, row 5, to column 8, row 5 (70%)&quot;.</extracomment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>Judging the turns: %d of %d.</source>
        <translation>Die Runden werden bewertet: %d von %d.</translation>
    </message>
    <message>
        <source>No turn lost 5 points or more against the best one.</source>
        <translation>Keine Runde hat gegenüber der besten 5 Punkte oder mehr verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%d turns lost 5 points or more against the best one: red on the graph, the best turn in the table.</source>
        <comment>%d turn lost 5 points or more against the best one: red on the graph, the best turn in the table.</comment>
        <extracomment>How many of the people&apos;s turns are marked on the graph and in the table.</extracomment>
        <translation>
            <numerusform>%d Runde hat gegenüber der besten 5 Punkte oder mehr verloren: rot im Diagramm, die beste Runde in der Tabelle.</numerusform>
            <numerusform>%d Runden haben gegenüber der besten 5 Punkte oder mehr verloren: rot im Diagramm, die beste Runde in der Tabelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%s (gold) against %s (teal): Gold&apos;s chance of winning after each turn; Teal&apos;s is the rest.</source>
        <extracomment>Above the graph: Gold&apos;s name, Teal&apos;s name.</extracomment>
        <translation>%s (Gold) gegen %s (Türkis): die Gewinnchance von Gold nach jeder Runde; der Rest entfällt auf Türkis.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielte Züge</translation>
    </message>
    <message>
        <source>Gold&apos;s chance</source>
        <translation>Chance von Gold</translation>
    </message>
    <message>
        <source>Points lost</source>
        <extracomment>How many points of the mover&apos;s chance of winning the turn lost against the best one.</extracomment>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>No turn of this game has been played yet.</source>
        <translation>In diesem Spiel wurde noch keine Runde gespielt.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. It lost %s points; the best turn: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table, one that lost 5 points or more: its number, the player, the dice, the turn in words, the points lost, the best turn in words with its chance.</extracomment>
        <translation>Runde %s, %s, %s: %s. Sie hat %s Punkte verloren; die beste Runde: %s.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. Gold&apos;s chance after it: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table: its number, the player, the dice, the turn in words, Gold&apos;s chance once it was over.</extracomment>
        <translation>Runde %s, %s, %s: %s. Chance von Gold danach: %s.</translation>
    </message>
</context>
<context>
    <name>RollDialog</name>
    <message>
        <source>%s has won the roll.</source>
        <translation>%s hat den Wurf gewonnen.</translation>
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
        <translation>%s würfelt eine %d.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Against the Classic computer</source>
        <translation>Gegen den Computer (Klassisch)</translation>
    </message>
    <message>
        <source>Against the Strong computer</source>
        <translation>Gegen den Computer (Stark)</translation>
    </message>
    <message>
        <source>Against the Expert computer</source>
        <translation>Gegen den Computer (Experte)</translation>
    </message>
    <message>
        <source>Against another player at this screen</source>
        <translation>Gegen eine andere Person an diesem Bildschirm</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Noch keine beendeten Spiele.</translation>
    </message>
    <message>
        <source>Games: %d. Won: %d. Lost: %d. Winning share: %d %%.</source>
        <translation>Spiele: %d. Gewonnen: %d. Verloren: %d. Siegquote: %d %%.</translation>
    </message>
    <message>
        <source>Best score: %d. Longest winning streak: %d. Current winning streak: %d.</source>
        <translation>Beste Punktzahl: %d. Längste Siegesserie: %d. Aktuelle Siegesserie: %d.</translation>
    </message>
    <message>
        <source>%d files in the history are not finished games and are not counted.</source>
        <translation>%d Dateien im Verlauf sind keine beendeten Spiele und werden nicht gezählt.</translation>
    </message>
    <message>
        <source>Start the statistics afresh? The games played so far are no longer counted; their records are kept.</source>
        <translation>Die Statistik neu beginnen? Die bisher gespielten Spiele zählen nicht mehr; ihre Aufzeichnungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Welcome To Vantaro.
Please type the players&apos; names.</source>
        <translation>Willkommen bei Vantaro.
Bitte geben Sie die Namen ein.</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Vantaro 1.0 - marbles, dice and hidden sinkholes.
Made by the Vantaro team.</source>
        <translation>Vantaro 1.0 – Murmeln, Würfel, versteckte Schlucklöcher.
Vom Vantaro-Team.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
