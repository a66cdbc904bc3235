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
        <translation>%s (%s) obtient %d et %d.</translation>
    </message>
    <message>
        <source>%s (%s) has no move; the turn passes.</source>
        <translation>%s (%s) ne peut pas jouer et passe son tour.</translation>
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
        <translation>vide</translation>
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
        <source> </source>
        <extracomment>Between two sentences of one announcement or of the status strip&apos;s words: a space, or nothing in a language that writes its sentences without one.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>%s and %s</source>
        <extracomment>The last two of several cells in a list: &quot;column 4, row 5 and column 5, row 5&quot;.</extracomment>
        <translation>%s et %s</translation>
    </message>
    <message>
        <source>%s; %s</source>
        <extracomment>A cell before the rest of a list: &quot;column 3, row 5; column 4, row 5 and ...&quot;.</extracomment>
        <translation>%s&#xa0;; %s</translation>
    </message>
    <message>
        <source>%s moves from %s, to %s.</source>
        <extracomment>A move: the mover&apos;s name, the cell it leaves, the cell it lands on: &quot;Goldie moves from column 2, row 5, to column 8, row 5.&quot;</extracomment>
        <translation>%s joue de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>%s moves from the %s, to %s.</source>
        <translation>%s joue de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>Captures the teal marble at %s.</source>
        <extracomment>One captured marble and its cell: &quot;Captures the teal marble at column 3, row 5.&quot;</extracomment>
        <translation>Prend la bille turquoise en %s.</translation>
    </message>
    <message>
        <source>Captures the gold marble at %s.</source>
        <translation>Prend la bille dorée en %s.</translation>
    </message>
    <message numerus="yes">
        <source>Captures %d teal marbles at %s.</source>
        <comment>Captures %d teal marble at %s.</comment>
        <extracomment>Several captured marbles (the count) and the list of their cells.</extracomment>
        <translation>
            <numerusform>Prend %d bille turquoise en %s.</numerusform>
            <numerusform>Prend %d billes turquoise en %s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Captures %d gold marbles at %s.</source>
        <comment>Captures %d gold marble at %s.</comment>
        <translation>
            <numerusform>Prend %d bille dorée en %s.</numerusform>
            <numerusform>Prend %d billes dorées en %s.</numerusform>
        </translation>
    </message>
    <message>
        <source>The marble falls into a sinkhole and is lost.</source>
        <translation>La bille tombe dans un gouffre et est perdue.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points, but there is no place in the gutter for the free marble.</source>
        <translation>Ramasse un jeton, 50 points, mais la rigole n&apos;a pas de place pour la bille libre.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the gold gutter, row %d.</source>
        <extracomment>The gutter row where the new marble forms.</extracomment>
        <translation>Ramasse un jeton, 50 points&#xa0;: une nouvelle bille dans la rigole d&apos;Or, rangée %d.</translation>
    </message>
    <message>
        <source>Collects a free-marble token, 50 points: a new marble in the teal gutter, row %d.</source>
        <translation>Ramasse un jeton, 50 points&#xa0;: une nouvelle bille dans la rigole de Turquoise, rangée %d.</translation>
    </message>
    <message>
        <source>Hint: move from %s, to %s.</source>
        <extracomment>The hinted move: the cell it leaves, the cell it lands on.</extracomment>
        <translation>Indice&#xa0;: jouer de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>Hint: move from the %s, to %s.</source>
        <translation>Indice&#xa0;: jouer de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>Gold marble, selected</source>
        <translation>Bille dorée, sélectionnée</translation>
    </message>
    <message>
        <source>Teal marble, selected</source>
        <translation>Bille turquoise, sélectionnée</translation>
    </message>
    <message>
        <source>free-marble token, possible move</source>
        <extracomment>A token the selected marble can land on.</extracomment>
        <translation>jeton, coup possible</translation>
    </message>
    <message>
        <source>empty, possible move</source>
        <extracomment>An empty cell the selected marble can land on.</extracomment>
        <translation>vide, coup possible</translation>
    </message>
    <message numerus="yes">
        <source>%s (%s, the computer): score %d, %d marbles left.</source>
        <comment>%s (%s, the computer): score %d, %d marble left.</comment>
        <extracomment>The side the computer plays: name, colour, score, marbles left (the count). The name there is always the computer&apos;s (&quot;Computer&quot;), so a language need not say it twice.</extracomment>
        <translation>
            <numerusform>%s (%s)&#xa0;: %d points, %d bille restante.</numerusform>
            <numerusform>%s (%s)&#xa0;: %d points, %d billes restantes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%s (%s): score %d, %d marbles left.</source>
        <comment>%s (%s): score %d, %d marble left.</comment>
        <translation>
            <numerusform>%s (%s)&#xa0;: %d points, %d bille restante.</numerusform>
            <numerusform>%s (%s)&#xa0;: %d points, %d billes restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%s to move.</source>
        <translation>À %s de jouer.</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Aucun dé lancé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d (used).</source>
        <extracomment>This turn&apos;s dice, both used.</extracomment>
        <translation>Dés %d (joué) et %d (joué).</translation>
    </message>
    <message>
        <source>Dice %d (used) and %d.</source>
        <extracomment>This turn&apos;s dice, the first one used.</extracomment>
        <translation>Dés %d (joué) et %d.</translation>
    </message>
    <message>
        <source>Dice %d and %d (used).</source>
        <extracomment>This turn&apos;s dice, the second one used.</extracomment>
        <translation>Dés %d et %d (joué).</translation>
    </message>
    <message>
        <source>Dice %d and %d.</source>
        <extracomment>This turn&apos;s dice, neither used yet.</extracomment>
        <translation>Dés %d et %d.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer at the start of a sentence, where its name &quot;Computer&quot; stands for a player&apos;s: &quot;Computer (teal) rolls 2 and 5.&quot;, &quot;Computer has won the game!&quot; (German: &quot;Der Computer&quot;, French: &quot;L&apos;ordinateur&quot;).</extracomment>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message>
        <source>%d%%</source>
        <extracomment>A chance of winning in whole percents, on the board beside a hinted move and in the hint&apos;s words: &quot;62%&quot;.</extracomment>
        <translation>%d&#xa0;%%</translation>
    </message>
    <message>
        <source>Then from %s, to %s.</source>
        <extracomment>The hinted turn&apos;s second move, after &quot;Hint: move from ..., to ...&quot;.</extracomment>
        <translation>Puis de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>Then from the %s, to %s.</source>
        <translation>Puis de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>Chance of winning: %s.</source>
        <extracomment>The hinted turn&apos;s chance of winning, as a percent text: &quot;Chance of winning: 62%.&quot;</extracomment>
        <translation>Chances de gagner&#xa0;: %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from %s, to %s.</source>
        <extracomment>One of the next best turns after the hint, its chance first: &quot;Next best, 58%: from column 2, row 4, to column 5, row 4.&quot;</extracomment>
        <translation>Autre bon coup, %s&#xa0;: de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>Next best, %s: from the %s, to %s.</source>
        <translation>Autre bon coup, %s&#xa0;: de la %s, vers la %s.</translation>
    </message>
    <message>
        <source>%s at %s dropped.</source>
        <extracomment>A marble put down again by keys: &quot;Gold marble at column 3, row 5 dropped.&quot;</extracomment>
        <translation>%s, %s&#xa0;: sélection annulée.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible move.</source>
        <extracomment>A marble taken by keys, the place and its one destination.</extracomment>
        <translation>%s, %s&#xa0;: sélectionnée, %d coup possible.</translation>
    </message>
    <message>
        <source>%s at %s selected, %d possible moves.</source>
        <translation>%s, %s&#xa0;: sélectionnée, %d coups possibles.</translation>
    </message>
    <message>
        <source>no move</source>
        <extracomment>A turn in which nothing could move, in the review&apos;s table of turns.</extracomment>
        <translation>aucun coup</translation>
    </message>
    <message>
        <source>from %s, to %s</source>
        <extracomment>One move of a turn in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5&quot;.</extracomment>
        <translation>de la %s, vers la %s</translation>
    </message>
    <message>
        <source>from the %s, to %s</source>
        <translation>de la %s, vers la %s</translation>
    </message>
    <message>
        <source>%s, then %s</source>
        <extracomment>A turn&apos;s two moves in the review&apos;s table: &quot;from column 2, row 5, to column 8, row 5, then from column 4, row 1, to column 4, row 4&quot;.</extracomment>
        <translation>%s, puis %s</translation>
    </message>
    <message>
        <source>Computer to move.</source>
        <extracomment>Whose turn it is, when it is the computer&apos;s under its own name &quot;Computer&quot;: the computer as the language says it there (&quot;À l&apos;ordinateur de jouer.&quot;).</extracomment>
        <translation>À l&apos;ordinateur de jouer.</translation>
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
        <translation>Impossible d&apos;enregistrer les réglages&#xa0;: vérifiez que le disque n&apos;est pas protégé en écriture.</translation>
    </message>
    <message>
        <source>Unable to load settings - the default settings will be used.</source>
        <translation>Impossible de charger les réglages&#xa0;: les réglages par défaut seront utilisés.</translation>
    </message>
    <message>
        <source>The computer player has errored and cannot move.</source>
        <translation>L&apos;ordinateur a rencontré une erreur et ne peut pas jouer.</translation>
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
    <message>
        <source>Keys and Commands</source>
        <translation>Touches et commandes</translation>
    </message>
</context>
<context>
    <name>ImageNames</name>
    <message>
        <source>Die showing 1</source>
        <translation>Dé&#xa0;: 1</translation>
    </message>
    <message>
        <source>Die showing 2</source>
        <translation>Dé&#xa0;: 2</translation>
    </message>
    <message>
        <source>Die showing 3</source>
        <translation>Dé&#xa0;: 3</translation>
    </message>
    <message>
        <source>Die showing 4</source>
        <translation>Dé&#xa0;: 4</translation>
    </message>
    <message>
        <source>Die showing 5</source>
        <translation>Dé&#xa0;: 5</translation>
    </message>
    <message>
        <source>Die showing 6</source>
        <translation>Dé&#xa0;: 6</translation>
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
    <name>KeptGames</name>
    <message>
        <source>The unfinished game cannot be continued: %s</source>
        <translation>La partie interrompue ne peut pas être reprise&#xa0;: %s</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to continue it?</source>
        <translation>Une partie n&apos;a pas été terminée. Voulez-vous la reprendre&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Vantaro game records (*.vrec)</source>
        <translation>Enregistrements de parties Vantaro (*.vrec)</translation>
    </message>
    <message>
        <source>Open Record</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>Save Record As</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is too large to be a game record</source>
        <translation>le fichier est trop volumineux pour être un enregistrement de partie</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is not a Vantaro game record</source>
        <translation>ce n&apos;est pas un enregistrement de partie Vantaro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Vantaro</source>
        <translation>le fichier a été créé par une version plus récente de Vantaro</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>le fichier ne contient aucune partie</translation>
    </message>
    <message>
        <source>it ends in the middle of line %d</source>
        <translation>le fichier s&apos;arrête au milieu de la ligne %d</translation>
    </message>
    <message>
        <source>line %d does not follow from the game&apos;s rules</source>
        <translation>la ligne %d n&apos;est pas conforme aux règles du jeu</translation>
    </message>
    <message>
        <source>line %d is damaged</source>
        <translation>la ligne %d est endommagée</translation>
    </message>
    <message>
        <source>The record cannot be opened: %s</source>
        <translation>L&apos;enregistrement ne peut pas être ouvert&#xa0;: %s</translation>
    </message>
    <message>
        <source>The record cannot be saved in %s.</source>
        <translation>Impossible d&apos;enregistrer la partie dans %s.</translation>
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
        <translation>LE MENU PARTIE
Annuler le coup (Ctrl+Z) – reprend le premier coup de votre tour tant que le tour continue, sauf un coup dont la bille a été engloutie par un gouffre. La commande est grisée quand il n&apos;y a rien à reprendre et pendant que l&apos;ordinateur joue.
Indice (H) – fait clignoter le premier coup du meilleur tour et affiche, à côté de leurs arrivées, les chances de gagner des trois meilleurs tours&#xa0;; un lecteur d&apos;écran les annonce aussi.
Force de l&apos;ordinateur – Classique (l&apos;ordinateur tel qu&apos;il a toujours joué), Fort ou Expert, tous au même rythme. Le choix est conservé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYBOARD
Arrow keys - move the keyboard cursor, a black and white frame, over the cells of both gutters and the field.
Tab, Shift+Tab - jump to the next or previous marble that can move; once a marble is selected, through the cells it can reach.
Space or Enter - presses on the cell under the cursor as the left mouse button would: selects a marble, moves the selected one there, or drops the selection.
Esc - drops the selection.
The cursor shows with the first key and hides when the mouse moves. Alt with a menu&apos;s underlined letter opens that menu, and every dialog works from the keyboard too.</source>
        <extracomment>Help › Keys and Commands: playing without a mouse.</extracomment>
        <translation>JOUER AU CLAVIER
Flèches – déplacent le curseur clavier, un cadre noir et blanc, sur les cases des deux rigoles et du plateau.
Tab, Maj+Tab – passent à la bille suivante ou précédente qui peut jouer&#xa0;; une fois une bille sélectionnée, aux cases qu&apos;elle peut atteindre.
Espace ou Entrée – appuie sur la case sous le curseur comme le bouton gauche de la souris&#xa0;: sélectionne une bille, y joue la bille sélectionnée ou annule la sélection.
Échap – annule la sélection.
Le curseur apparaît à la première touche et disparaît dès que la souris bouge. Alt avec la lettre soulignée d&apos;un menu ouvre ce menu, et chaque fenêtre se pilote aussi au clavier.</translation>
    </message>
    <message>
        <source>WITH A SCREEN READER
The board is a table of 10 rows and 17 columns: Gold&apos;s gutter, the field&apos;s 15 columns and Teal&apos;s gutter. Each cell says what is on it (a gold or teal marble, a free-marble token, or “empty”) and whether it is selected or a possible move, and takes the focus with the keyboard cursor. A hidden sinkhole reads “empty” like any other cell.
The status bar gives the names, the scores, the marbles left, whose turn it is and the dice, with those already used.
Every roll, move, capture, sinkhole, collected token and turn without a move is spoken as it happens, and so are the end of a game, a move taken back and a hint.</source>
        <extracomment>Help › Keys and Commands: what a screen reader finds and is told.</extracomment>
        <translation>AVEC UN LECTEUR D&apos;ÉCRAN
Le plateau est un tableau de 10 rangées et 17 colonnes&#xa0;: la rigole d&apos;Or, les 15 colonnes du plateau et la rigole de Turquoise. Chaque case dit ce qu&apos;elle contient (une bille dorée ou turquoise, un jeton, ou «&#xa0;vide&#xa0;») et si elle est sélectionnée ou un coup possible, et prend le focus avec le curseur clavier. Un gouffre caché se lit «&#xa0;vide&#xa0;» comme n&apos;importe quelle case.
La barre d&apos;état donne les noms, les scores, les billes restantes, à qui c&apos;est de jouer et les dés, avec ceux déjà joués.
Chaque lancer, coup, prise, gouffre, jeton ramassé et tour sans coup possible est annoncé au moment où il se produit, de même que la fin d&apos;une partie, un coup annulé et un indice.</translation>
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
        <translation>LE MENU AFFICHAGE
Zoom avant (Ctrl++ ou Ctrl+=) – agrandit le plateau d&apos;un cran&#xa0;; dans l&apos;apparence Classique, chacun de ses pixels reste un carré de pixels entiers de l&apos;écran.
Zoom arrière (Ctrl+-) – le réduit d&apos;un cran.
Taille réelle (Ctrl+0) – montre le plateau à sa taille d&apos;origine.
Plein écran (F11) – remplit l&apos;écran avec le plateau à la plus grande taille possible&#xa0;; F11 ou Échap en sort.
Apparence – Classique (les images de toujours du jeu) ou Lisse (dessiné avec netteté à toutes les tailles), et pour l&apos;apparence lisse Clair, Sombre ou Suivre le bureau (le choix clair ou sombre du bureau).
Une fenêtre redimensionnée ou agrandie montre le plateau à la plus grande taille qui y tient. Le zoom est conservé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>THE GAMES THAT ARE KEPT
A game left unfinished is kept after every move and offered at the next start: Continue goes on where it stood, with the same dice to come. Every finished game is kept.
Statistics - how you do against each opponent (the Classic, Strong and Expert computers, another player at this screen): games, won, lost, winning share, best score, longest and current winning streak. Reset starts them afresh and keeps the games.
Replay - watches the finished games again on the board, move by move (First, Back, Next, Last; Older Game, Newer Game). The sinkholes show where they were found, and all of them at the last move.
Move History (View menu) - the game&apos;s rolls, moves and endings so far, in the words they were announced in.</source>
        <extracomment>Help › Keys and Commands: the games the program keeps, and the Game menu&apos;s Statistics.</extracomment>
        <translation>LES PARTIES CONSERVÉES
Une partie interrompue est conservée après chaque coup et proposée au démarrage suivant&#xa0;: Reprendre la poursuit là où elle en était, avec les mêmes dés à venir. Chaque partie terminée est conservée.
Statistiques – vos résultats contre chaque adversaire (les ordinateurs Classique, Fort et Expert, un autre joueur devant cet écran)&#xa0;: parties, gagnées, perdues, part de victoires, meilleur score, plus longue série de victoires et série en cours. Réinitialiser les recommence et conserve les parties.
Revoir la partie – rejoue les parties terminées sur le plateau, coup par coup (Début, Précédent, Suivant, Fin&#xa0;; Partie plus ancienne, Partie plus récente). Les gouffres apparaissent là où ils ont été trouvés, et tous au dernier coup.
Historique des coups (menu Affichage) – les lancers, coups et fins de partie jusqu&apos;ici, dans les mots où ils ont été annoncés.</translation>
    </message>
    <message>
        <source>REVIEWING A GAME
Review (Game menu, and Replay&apos;s Review button) - the chance of winning after each turn of the game on the board, of the one just finished or of the game replayed: a graph of Gold&apos;s chance, a red dot on each of a player&apos;s turns that lost 5 points or more against the best one, and a table of the turns with the best turn beside those, which a screen reader reads cell by cell; the turn chosen in the table is marked on the graph and said in full below it. The turns are judged on every core while a bar shows how far it has come; Cancel or Esc stops it. Of a game still going on only the turns already over are judged, from what both players saw: no sinkhole is given away.</source>
        <extracomment>Help › Keys and Commands: the Game menu&apos;s Review, also in Replay.</extracomment>
        <translation>ANALYSER UNE PARTIE
Analyse de la partie (menu Partie, ou bouton Analyse dans Revoir la partie) – les chances de gagner après chaque tour de la partie sur le plateau, de celle qui vient de finir ou de la partie revue&#xa0;: un graphique des chances d&apos;Or, un point rouge sur chaque tour d&apos;un joueur qui a perdu 5 points ou plus par rapport au meilleur, et un tableau des tours, avec le meilleur tour en regard de ceux-ci, qu&apos;un lecteur d&apos;écran lit cellule par cellule&#xa0;; le tour choisi dans le tableau est marqué sur le graphique et écrit en entier en dessous. Les tours sont évalués sur tous les cœurs du processeur pendant qu&apos;une barre montre l&apos;avancement&#xa0;; Annuler ou Échap interrompt l&apos;analyse. D&apos;une partie encore en cours, seuls les tours déjà terminés sont évalués, d&apos;après ce que les deux joueurs ont vu&#xa0;: aucun gouffre n&apos;est dévoilé.</translation>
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
        <translation>Impossible d&apos;accéder au dossier du jeu %s.</translation>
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
        <translation>&amp;Règles du jeu...</translation>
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
    <message>
        <source>&amp;Keys and Commands...</source>
        <translation>&amp;Touches et commandes...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Revoir la partie</translation>
    </message>
    <message>
        <source>Move &amp;History</source>
        <translation>&amp;Historique des coups</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>&amp;Ouvrir un enregistrement...</translation>
    </message>
    <message>
        <source>Save Record &amp;As...</source>
        <translation>Enregistrer la partie &amp;sous...</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalyse de la partie</translation>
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
        <translation>Ce n&apos;est pas à %.14s de jouer&#xa0;: cliquez sur une bille %s.</translation>
    </message>
    <message>
        <source>Sorry %.14s, there was no place for the free marble to form.</source>
        <translation>Désolé, %.14s&#xa0;: il n&apos;y avait pas de place pour la bille libre.</translation>
    </message>
    <message>
        <source>The computer has no moves.</source>
        <translation>L&apos;ordinateur ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Sorry %.14s, no moves could be detected.</source>
        <translation>Désolé, %.14s&#xa0;: aucun coup n&apos;est possible.</translation>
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
    <name>MoveHistoryDialog</name>
    <message>
        <source>Move History</source>
        <translation>Historique des coups</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Il ne s&apos;est encore rien passé.</translation>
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
    <name>ReplayDialog</name>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Older Game</source>
        <translation>Partie plus &amp;ancienne</translation>
    </message>
    <message>
        <source>Ne&amp;wer Game</source>
        <translation>Partie plus &amp;récente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>the Classic computer</source>
        <translation>l&apos;ordinateur (Classique)</translation>
    </message>
    <message>
        <source>the Strong computer</source>
        <translation>l&apos;ordinateur (Fort)</translation>
    </message>
    <message>
        <source>the Expert computer</source>
        <translation>l&apos;ordinateur (Expert)</translation>
    </message>
    <message>
        <source>another player</source>
        <translation>un autre joueur</translation>
    </message>
    <message>
        <source>%s won, %d to %d.</source>
        <translation>%s a gagné, %d à %d.</translation>
    </message>
    <message>
        <source>Game %d of %d: %s against %s, begun %s. %s
Move %d of %d.</source>
        <translation>Partie %d sur %d&#xa0;: %s contre %s, commencée le %s. %s
Coup %d sur %d.</translation>
    </message>
    <message>
        <source>No finished game has been kept yet.</source>
        <translation>Aucune partie terminée n&apos;a encore été conservée.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>Move %d of %d.</source>
        <translation>Coup %d sur %d.</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Graph of Gold&apos;s chance of winning after each turn</source>
        <translation>Graphique des chances d&apos;Or de gagner après chaque tour</translation>
    </message>
    <message>
        <source>Turns judged</source>
        <translation>Tours évalués</translation>
    </message>
    <message>
        <source>Turns and chances</source>
        <translation>Tours et chances</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>%d and %d</source>
        <extracomment>The dice of a turn in the review&apos;s table: &quot;5 and 3&quot;.</extracomment>
        <translation>%d et %d</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <extracomment>The turn that was best, and the chance of winning it gave: &quot;from column 2, row 5, to column 8, row 5 (70%)&quot;.</extracomment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>Judging the turns: %d of %d.</source>
        <translation>Évaluation des tours&#xa0;: %d sur %d.</translation>
    </message>
    <message>
        <source>No turn lost 5 points or more against the best one.</source>
        <translation>Aucun tour n&apos;a perdu 5 points ou plus par rapport au meilleur.</translation>
    </message>
    <message numerus="yes">
        <source>%d turns lost 5 points or more against the best one: red on the graph, the best turn in the table.</source>
        <comment>%d turn lost 5 points or more against the best one: red on the graph, the best turn in the table.</comment>
        <extracomment>How many of the people&apos;s turns are marked on the graph and in the table.</extracomment>
        <translation>
            <numerusform>%d tour a perdu 5 points ou plus par rapport au meilleur&#xa0;: en rouge sur le graphique, le meilleur tour dans le tableau.</numerusform>
            <numerusform>%d tours ont perdu 5 points ou plus par rapport au meilleur&#xa0;: en rouge sur le graphique, le meilleur tour dans le tableau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%s (gold) against %s (teal): Gold&apos;s chance of winning after each turn; Teal&apos;s is the rest.</source>
        <extracomment>Above the graph: Gold&apos;s name, Teal&apos;s name.</extracomment>
        <translation>%s (Or) contre %s (Turquoise)&#xa0;: les chances d&apos;Or de gagner après chaque tour&#xa0;; le reste revient à Turquoise.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Coups joués</translation>
    </message>
    <message>
        <source>Gold&apos;s chance</source>
        <translation>Chances d&apos;Or</translation>
    </message>
    <message>
        <source>Points lost</source>
        <extracomment>How many points of the mover&apos;s chance of winning the turn lost against the best one.</extracomment>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>No turn of this game has been played yet.</source>
        <translation>Aucun tour de cette partie n&apos;a encore été joué.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. It lost %s points; the best turn: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table, one that lost 5 points or more: its number, the player, the dice, the turn in words, the points lost, the best turn in words with its chance.</extracomment>
        <translation>Tour %s, %s, %s&#xa0;: %s. Il a perdu %s points&#xa0;; le meilleur tour&#xa0;: %s.</translation>
    </message>
    <message>
        <source>Turn %s, %s, %s: %s. Gold&apos;s chance after it: %s.</source>
        <extracomment>The chosen turn of the review&apos;s table: its number, the player, the dice, the turn in words, Gold&apos;s chance once it was over.</extracomment>
        <translation>Tour %s, %s, %s&#xa0;: %s. Chances d&apos;Or après ce tour&#xa0;: %s.</translation>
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
    <message>
        <source>%s rolls %d.</source>
        <extracomment>What a screen reader says for a player&apos;s line in the opening roll: the name and the number on that player&apos;s die (&quot;Goldie rolls 5.&quot;).</extracomment>
        <translation>%s obtient un %d.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Against the Classic computer</source>
        <translation>Contre l&apos;ordinateur (Classique)</translation>
    </message>
    <message>
        <source>Against the Strong computer</source>
        <translation>Contre l&apos;ordinateur (Fort)</translation>
    </message>
    <message>
        <source>Against the Expert computer</source>
        <translation>Contre l&apos;ordinateur (Expert)</translation>
    </message>
    <message>
        <source>Against another player at this screen</source>
        <translation>Contre un autre joueur devant cet écran</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Games: %d. Won: %d. Lost: %d. Winning share: %d %%.</source>
        <translation>Parties&#xa0;: %d. Gagnées&#xa0;: %d. Perdues&#xa0;: %d. Part de victoires&#xa0;: %d&#xa0;%%.</translation>
    </message>
    <message>
        <source>Best score: %d. Longest winning streak: %d. Current winning streak: %d.</source>
        <translation>Meilleur score&#xa0;: %d. Plus longue série de victoires&#xa0;: %d. Série en cours&#xa0;: %d.</translation>
    </message>
    <message>
        <source>%d files in the history are not finished games and are not counted.</source>
        <translation>%d fichiers de l&apos;historique ne sont pas des parties terminées et ne sont pas comptés.</translation>
    </message>
    <message>
        <source>Start the statistics afresh? The games played so far are no longer counted; their records are kept.</source>
        <translation>Recommencer les statistiques&#xa0;? Les parties jouées jusqu&apos;ici ne sont plus comptées&#xa0;; leurs enregistrements sont conservés.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Vantaro 1.0 – billes, dés et gouffres cachés.
Réalisé par l&apos;équipe Vantaro.</translation>
    </message>
    <message>
        <source>Vantaro</source>
        <translation>Vantaro</translation>
    </message>
</context>
</TS>
