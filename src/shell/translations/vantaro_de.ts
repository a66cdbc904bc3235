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
        <source>%s moves from </source>
        <extracomment>Followed by the cell a marble leaves: &quot;Goldie moves from column 2, row 5&quot;.</extracomment>
        <translation>%s zieht von </translation>
    </message>
    <message>
        <source>%s moves from the </source>
        <translation>%s zieht aus der </translation>
    </message>
    <message>
        <source>, to </source>
        <extracomment>Between the cell a marble leaves and the cell it lands on.</extracomment>
        <translation>, nach </translation>
    </message>
    <message>
        <source> Captures the teal marble at </source>
        <extracomment>Followed by the cell of the captured marble: &quot;... at column 3, row 5.&quot;</extracomment>
        <translation> Schlägt die türkisfarbene Murmel in </translation>
    </message>
    <message>
        <source> Captures the gold marble at </source>
        <translation> Schlägt die goldene Murmel in </translation>
    </message>
    <message>
        <source> Captures %d teal marbles at </source>
        <translation> Schlägt %d türkisfarbene Murmeln in </translation>
    </message>
    <message>
        <source> Captures %d gold marbles at </source>
        <translation> Schlägt %d goldene Murmeln in </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of several cells of captured marbles.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source> The marble falls into a sinkhole and is lost.</source>
        <translation> Die Murmel fällt in ein Schluckloch und ist verloren.</translation>
    </message>
    <message>
        <source> Collects a free-marble token, 50 points</source>
        <extracomment>Followed by where the new marble forms, or that it finds no place.</extracomment>
        <translation> Sammelt eine Marke ein, 50 Punkte</translation>
    </message>
    <message>
        <source>: a new marble in the gold gutter, row %d.</source>
        <translation>: eine neue Murmel in der Rinne Gold, Reihe %d.</translation>
    </message>
    <message>
        <source>: a new marble in the teal gutter, row %d.</source>
        <translation>: eine neue Murmel in der Rinne Türkis, Reihe %d.</translation>
    </message>
    <message>
        <source>, but there is no place in the gutter for the free marble.</source>
        <translation>, aber in der Rinne ist kein Platz für die freie Murmel.</translation>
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
        <extracomment>A cell with nothing on it (an unused sinkhole reads the same).</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, gewählt</translation>
    </message>
    <message>
        <source>, possible move</source>
        <extracomment>After &quot;empty&quot;: the selected marble can land here.</extracomment>
        <translation>, möglicher Zug</translation>
    </message>
    <message>
        <source>gold gutter</source>
        <translation>Rinne Gold</translation>
    </message>
    <message>
        <source>teal gutter</source>
        <translation>Rinne Türkis</translation>
    </message>
    <message>
        <source>column %d</source>
        <translation>Spalte %d</translation>
    </message>
    <message>
        <source>row %d</source>
        <translation>Reihe %d</translation>
    </message>
    <message>
        <source>, the computer</source>
        <extracomment>After the colour of the side the computer plays: &quot;Tealia (teal, the computer)&quot;.</extracomment>
        <translation>, der Computer</translation>
    </message>
    <message>
        <source> %s to move.</source>
        <translation> %s ist am Zug.</translation>
    </message>
    <message>
        <source> No dice rolled yet.</source>
        <translation> Noch nicht gewürfelt.</translation>
    </message>
    <message>
        <source> (used)</source>
        <extracomment>After a die&apos;s face when the die has been used this turn.</extracomment>
        <translation> (verbraucht)</translation>
    </message>
    <message>
        <source> Dice %d%s and %d%s.</source>
        <extracomment>Each die&apos;s face, each followed by &quot; (used)&quot; or nothing.</extracomment>
        <translation> Würfel %d%s und %d%s.</translation>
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
        <source>Hint: move from </source>
        <extracomment>Followed by the cell the hinted move leaves: &quot;Hint: move from column 2, row 5&quot;.</extracomment>
        <translation>Tipp: Zug von </translation>
    </message>
    <message>
        <source>Hint: move from the </source>
        <extracomment>Followed by a gutter: &quot;Hint: move from the gold gutter, row 1&quot;.</extracomment>
        <translation>Tipp: Zug aus der </translation>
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
            <numerusform>%s (%s%s): %d Punkte, noch %d Murmel.</numerusform>
            <numerusform>%s (%s%s): %d Punkte, noch %d Murmeln.</numerusform>
        </translation>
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
        <translation>Die Einstellungen können nicht gespeichert werden - ist der Datenträger gesperrt?</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>Die Einstellungen können nicht geladen werden - es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>Der Computerspieler hat einen Fehler und kann nicht ziehen.</translation>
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
</context>
<context>
    <name>ImageNames</name>
    <message>
        <source>Die showing 1</source>
        <translation>Würfel mit 1</translation>
    </message>
    <message>
        <source>Die showing 2</source>
        <translation>Würfel mit 2</translation>
    </message>
    <message>
        <source>Die showing 3</source>
        <translation>Würfel mit 3</translation>
    </message>
    <message>
        <source>Die showing 4</source>
        <translation>Würfel mit 4</translation>
    </message>
    <message>
        <source>Die showing 5</source>
        <translation>Würfel mit 5</translation>
    </message>
    <message>
        <source>Die showing 6</source>
        <translation>Würfel mit 6</translation>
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
        <translation>Schade</translation>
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
        <translation>&amp;Mittlerer PC</translation>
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
        <translation>&amp;Spielanleitung...</translation>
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
        <translation>%.14s ist nicht am Zug, klicken Sie auf eine %s Murmel.</translation>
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
        <translation>Mittlerer PC</translation>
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
        <translation>Vantaro 1.0 - Murmeln, Würfel und Schlucklöcher.
Vom Vantaro-Team.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
