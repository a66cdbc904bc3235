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
