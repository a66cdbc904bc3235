<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About Vantaro</source>
        <translation>À propos de Vantaro</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>What the main window&apos;s picture is called: the board, the status strip and the news.</extracomment>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>A side&apos;s colour in brackets after a player&apos;s name: &quot;Goldie (gold) rolls 2 and 5.&quot;</extracomment>
        <translation>Or</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>column %d, row %d</source>
        <translation>colonne %d, rangée %d</translation>
    </message>
    <message>
        <source>gold gutter, row %d</source>
        <translation>rigole d&apos;Or, rangée %d</translation>
    </message>
    <message>
        <source>teal gutter, row %d</source>
        <translation>rigole de Turquoise, rangée %d</translation>
    </message>
    <message>
        <source>%s (%s) rolls %d and %d.</source>
        <translation>%s (%s) lance %d et %d.</translation>
    </message>
    <message>
        <source>%s moves from </source>
        <extracomment>Followed by the cell a marble leaves: &quot;Goldie moves from column 2, row 5&quot;.</extracomment>
        <translation>%s joue de la </translation>
    </message>
    <message>
        <source>%s moves from the </source>
        <translation>%s joue de la </translation>
    </message>
    <message>
        <source>, to </source>
        <extracomment>Between the cell a marble leaves and the cell it lands on.</extracomment>
        <translation> à la </translation>
    </message>
    <message>
        <source> Captures the teal marble at </source>
        <extracomment>Followed by the cell of the captured marble: &quot;... at column 3, row 5.&quot;</extracomment>
        <translation> Prend la bille turquoise en </translation>
    </message>
    <message>
        <source> Captures the gold marble at </source>
        <translation> Prend la bille dorée en </translation>
    </message>
    <message>
        <source> Captures %d teal marbles at </source>
        <translation> Prend %d billes turquoise en </translation>
    </message>
    <message>
        <source> Captures %d gold marbles at </source>
        <translation> Prend %d billes dorées en </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of several cells of captured marbles.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source> The marble falls into a sinkhole and is lost.</source>
        <translation> La bille tombe dans un gouffre et est perdue.</translation>
    </message>
    <message>
        <source> Collects a free-marble token, 50 points</source>
        <extracomment>Followed by where the new marble forms, or that it finds no place.</extracomment>
        <translation> Ramasse un jeton, 50 points</translation>
    </message>
    <message>
        <source>: a new marble in the gold gutter, row %d.</source>
        <translation>&#xa0;: une nouvelle bille dans la rigole d&apos;Or, rangée %d.</translation>
    </message>
    <message>
        <source>: a new marble in the teal gutter, row %d.</source>
        <translation>&#xa0;: une nouvelle bille dans la rigole de Turquoise, rangée %d.</translation>
    </message>
    <message>
        <source>, but there is no place in the gutter for the free marble.</source>
        <translation>, mais la rigole n&apos;a pas de place pour la bille libre.</translation>
    </message>
    <message>
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) ne peut pas jouer&#xa0;; la main passe.</translation>
    </message>
    <message>
        <source>%s (%s) has won the game.</source>
        <translation>%s (%s) a gagné la partie.</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Bille dorée</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Bille turquoise</translation>
    </message>
    <message>
        <source>free-marble token</source>
        <translation>jeton</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell with nothing on it (an unused sinkhole reads the same).</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, sélectionnée</translation>
    </message>
    <message>
        <source>, possible move</source>
        <extracomment>After &quot;empty&quot;: the selected marble can land here.</extracomment>
        <translation>, coup possible</translation>
    </message>
    <message>
        <source>gold gutter</source>
        <translation>rigole d&apos;Or</translation>
    </message>
    <message>
        <source>teal gutter</source>
        <translation>rigole de Turquoise</translation>
    </message>
    <message>
        <source>column %d</source>
        <translation>colonne %d</translation>
    </message>
    <message>
        <source>row %d</source>
        <translation>rangée %d</translation>
    </message>
    <message>
        <source>, the computer</source>
        <extracomment>After the colour of the side the computer plays: &quot;Tealia (teal, the computer)&quot;.</extracomment>
        <translation>, l&apos;ordinateur</translation>
    </message>
    <message>
        <source> %s to move.</source>
        <translation> À %s de jouer.</translation>
    </message>
    <message>
        <source> No dice rolled yet.</source>
        <translation> Aucun dé lancé pour l&apos;instant.</translation>
    </message>
    <message>
        <source> (used)</source>
        <extracomment>After a die&apos;s face when the die has been used this turn.</extracomment>
        <translation> (joué)</translation>
    </message>
    <message>
        <source> Dice %d%s and %d%s.</source>
        <extracomment>Each die&apos;s face, each followed by &quot; (used)&quot; or nothing.</extracomment>
        <translation> Dés %d%s et %d%s.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <extracomment>The list of what was announced, each roll, move and end of a game, the latest last.</extracomment>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>%s (%s) takes back the move.</source>
        <extracomment>Undo Move took back the turn&apos;s first move: &quot;Goldie (gold) takes back the move.&quot;</extracomment>
        <translation>%s (%s) annule le coup.</translation>
    </message>
    <message>
        <source>Hint: move from </source>
        <extracomment>Followed by the cell the hinted move leaves: &quot;Hint: move from column 2, row 5&quot;.</extracomment>
        <translation>Indice&#xa0;: jouer de la </translation>
    </message>
    <message>
        <source>Hint: move from the </source>
        <extracomment>Followed by a gutter: &quot;Hint: move from the gold gutter, row 1&quot;.</extracomment>
        <translation>Indice&#xa0;: jouer de la </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the cells of captured marbles, before all but the last.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s%s): score %d, %d marbles left.</source>
        <comment>%s (%s%s): score %d, %d marble left.</comment>
        <extracomment>Name, colour, &quot;, the computer&quot; or nothing, the score, the marbles left (the count).</extracomment>
        <translation>
            <numerusform>%s (%s%s)&#xa0;: %d points, %d bille restante.</numerusform>
            <numerusform>%s (%s%s)&#xa0;: %d points, %d billes restantes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An error has occurred during creation of the main window.</source>
        <translation>Une erreur s&apos;est produite lors de la création de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Unable to save the settings - make sure this disk is not locked.</source>
        <translation>Impossible d&apos;enregistrer les réglages - vérifiez que ce disque n&apos;est pas verrouillé.</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>Impossible de charger les réglages - les réglages par défaut seront utilisés.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>Le joueur ordinateur a rencontré une erreur et ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Unable to locate help file.</source>
        <translation>Fichier d&apos;aide introuvable.</translation>
    </message>
    <message>
        <source>Error: 01</source>
        <translation>Erreur&#xa0;: 01</translation>
    </message>
    <message>
        <source>Unknown Error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ImageNames</name>
    <message>
        <source>Die showing 1</source>
        <translation>Dé montrant 1</translation>
    </message>
    <message>
        <source>Die showing 2</source>
        <translation>Dé montrant 2</translation>
    </message>
    <message>
        <source>Die showing 3</source>
        <translation>Dé montrant 3</translation>
    </message>
    <message>
        <source>Die showing 4</source>
        <translation>Dé montrant 4</translation>
    </message>
    <message>
        <source>Die showing 5</source>
        <translation>Dé montrant 5</translation>
    </message>
    <message>
        <source>Die showing 6</source>
        <translation>Dé montrant 6</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The sad face of the message that says no move is possible.</extracomment>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>Gold marble</source>
        <translation>Bille dorée</translation>
    </message>
    <message>
        <source>Teal marble</source>
        <translation>Bille turquoise</translation>
    </message>
    <message>
        <source>Vantaro, with gold and teal marbles on the board</source>
        <translation>Vantaro, avec des billes dorées et turquoise sur le plateau</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Cannot find your home directory, so the game has no directory of its own.</source>
        <translation>Votre dossier personnel est introuvable&#xa0;: le jeu n&apos;a donc pas de dossier à lui.</translation>
    </message>
    <message>
        <source>Cannot make the game&apos;s directory %s.</source>
        <translation>Impossible de créer le dossier du jeu %s.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s belongs to another user.</source>
        <translation>Le dossier du jeu %s appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The game&apos;s directory %s can be written by other users.</source>
        <translation>D&apos;autres utilisateurs peuvent écrire dans le dossier du jeu %s.</translation>
    </message>
    <message>
        <source>%s belongs to another user.</source>
        <translation>%s appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Cannot enter the game&apos;s directory %s.</source>
        <translation>Impossible d&apos;entrer dans le dossier du jeu %s.</translation>
    </message>
    <message>
        <source>The folder %s above the game&apos;s directory can be written by other users.</source>
        <translation>D&apos;autres utilisateurs peuvent écrire dans le dossier %s, qui contient le dossier du jeu.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Fast Computer</source>
        <translation>Ordinateur &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;Medium Computer</source>
        <translation>Ordinateur &amp;moyen</translation>
    </message>
    <message>
        <source>&amp;Slow Computer</source>
        <translation>Ordinateur &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Bruitages</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Show Mo&amp;ves</source>
        <translation>Voir les &amp;coups</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;How To Play...</source>
        <translation>&amp;Comment jouer...</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>À &amp;propos ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Computer &amp;Strength</source>
        <translation>&amp;Force de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Fort</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>Apparen&amp;ce</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Lisse</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>Cl&amp;air</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Suivre le &amp;bureau</translation>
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
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>%.14s, vous ne pouvez pas jouer les billes de l&apos;ordinateur. Cliquez sur une bille dorée.</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>dorée</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>The colour of the side to move, filled into &quot;click on a %s marble&quot;.</extracomment>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>It is not %.14s&apos;s turn, click on a %s marble.</source>
        <translation>Ce n&apos;est pas le tour de %.14s, cliquez sur une bille %s.</translation>
    </message>
    <message>
        <source>Sorry %.14s, there was no place for the free marble to form.</source>
        <translation>Désolé %.14s, il n&apos;y avait pas de place pour la bille libre.</translation>
    </message>
    <message>
        <source>The computer has no moves.</source>
        <translation>L&apos;ordinateur ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Sorry %.14s, no moves could be detected.</source>
        <translation>Désolé %.14s, aucun coup n&apos;est possible.</translation>
    </message>
    <message>
        <source>%.14s has won the game! Do you want to play again?</source>
        <translation>%.14s a gagné la partie&#xa0;! Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>The number of sinkholes must be between %d and %d.</source>
        <translation>Le nombre de gouffres doit être compris entre %d et %d.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Bruitages</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Show Moves</source>
        <translation>Voir les coups</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Vitesse d&apos;animation</translation>
    </message>
    <message>
        <source>Fast Computer</source>
        <translation>Ordinateur rapide</translation>
    </message>
    <message>
        <source>Medium Computer</source>
        <translation>Ordinateur moyen</translation>
    </message>
    <message>
        <source>Slow Computer</source>
        <translation>Ordinateur lent</translation>
    </message>
    <message>
        <source>Number Of Sinkholes:</source>
        <translation>Nombre de gouffres&#xa0;:</translation>
    </message>
    <message>
        <source>Vantaro Options</source>
        <translation>Options de Vantaro</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>RollDialog</name>
    <message>
        <source>%s has won the roll.</source>
        <translation>%s a gagné le lancer.</translation>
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
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Welcome To Vantaro.
Please type the players&apos; names.</source>
        <translation>Bienvenue dans Vantaro.
Saisissez le nom des joueurs.</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Vantaro 1.0 - marbles, dice and hidden sinkholes.
Made by the Vantaro team.</source>
        <translation>Vantaro 1.0 - billes, dés et gouffres cachés.
Réalisé par l&apos;équipe Vantaro.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
