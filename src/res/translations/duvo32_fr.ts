<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>vannerie rouge et bleue</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>treillis tressé vert, jaune et bleu</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>robot jouet rouge sur fond bleu</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>roses rouges sur fond noir</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>vignes avec leurs fruits sur fond noir</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>vignes avec leurs fruits sur fond bleu</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>cinq poissons-clowns</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>poissons-clowns dans les herbes marines</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>coquillage en spirale sur un arc-en-ciel</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>château sur une colline la nuit</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>palmier sur une plage</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>main tenant des cartes à jouer</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Plateau de Duvo32</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Ligne %1, colonne %2, appariée</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Ligne %1, colonne %2, %3, face visible</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Ligne %1, colonne %2, face cachée</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Coup d’œil : %1 en %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Fin du coup d’œil. Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Paire : %1, %2. Score %3, %n carte restante.</numerusform>
            <numerusform>Paire : %1, %2. Score %3, %n cartes restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Pas de paire : %1, %2. Score %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Cartes rebattues.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>Impossible de charger le fichier bitmap</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, motif choisi</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Choisir un dos dans une image bitmap</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Images bitmap Windows (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Place %1 : %2, score %3</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Score : %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Couleur et valeur</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Même valeur</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Même enseigne</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Cartes : %1 - Restantes : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Nouvelle partie, %n carte. Score %1.</numerusform>
            <numerusform>Nouvelle partie, %n cartes. Score %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Partie en pause.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partie reprise.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Dommage ... Vous avez perdu !<byte value="xd"/>
Voulez-vous rejouer ?<byte value="xd"/>
(Répondez non pour quitter)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Félicitations ... Vous avez gagné !<byte value="xd"/>
Voulez-vous rejouer ?<byte value="xd"/>
(Répondez non pour quitter)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>Voulez-vous rejouer ?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Chronomètre activé.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Chronomètre désactivé.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Pas de bip : le chronomètre est désactivé.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Bip du chrono activé.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Bip du chrono désactivé.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Triche activée : gardez C enfoncée pour jeter un coup d’œil.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Triche désactivée.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Options du jeu</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 sur 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 sur 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 sur 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 sur 50</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>CSoundDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Choisir un fichier Wave</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>Fichiers Wave (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>Le nom de ce fichier ou de son dossier contient un saut de ligne : Duvo32 ne peut pas le garder dans ses paramètres.
Renommez-le, ou choisissez un autre fichier.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Jeu de mémoire avec des cartes, pour un joueur.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>un affichage graphique est nécessaire, et aucun n’a pu être ouvert</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>ignoré car inconnu : %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>À propos de Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 version 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Jeu de cartes ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Choisir ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>Depuis un fichier :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Règles du jeu ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Type de jeu</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Même &amp;enseigne</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Même &amp;valeur</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>&amp;Couleur et valeur</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Nombre de cartes</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>&amp;Partie chronométrée</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>&amp;Bip du chrono</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>&amp;Triche permise</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>Couleur de la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Mélange au hasard</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Avertir (&amp;son)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Chance :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>&amp;Invisible</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>Dos &amp;mélangés</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Sons ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Lancement de Duvo</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Partie gagnée</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Partie perdue</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Triche</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Entrée au tableau d’honneur</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Tableau d’honneur</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - Vous avez réalisé un excellent score !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Veuillez saisir votre nom :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Aide de Duvo32</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Fichier d’aide introuvable&lt;/h1&gt;&lt;p&gt;Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; est introuvable ou illisible : cette aide ne peut pas être affichée.&lt;/p&gt;&lt;p&gt;Il a été cherché dans ces dossiers :&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Réinstaller Duvo32 le remet en place.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le &lt;a href=&quot;%1&quot;&gt;sommaire&lt;/a&gt; donne la liste des rubriques.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;Rubrique introuvable&lt;/h1&gt;&lt;p&gt;Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; n’a pas de rubrique de numéro de contexte %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, lien.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Score %1, en baisse.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Nouvelle	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>Pa&amp;use	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Tableau d’honneur</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Quitter	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>Options du &amp;jeu	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>Couleur de la &amp;fenêtre ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>&amp;Chronomètre	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>&amp;Bip du chrono	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>&amp;Autoriser la triche	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d’&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d’&amp;état</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>Comment &amp;jouer</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Raccourcis &amp;clavier</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;À propos de Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Pour l’aide, appuyez sur F1</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Choisissez l’élément sur lequel vous voulez de l’aide</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Commencer une nouvelle partie (F2)
Nouvelle partie (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>Changer la couleur du fond
Couleur de la fenêtre</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>Choisir les options du jeu (F4)
Options du jeu (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Mettre la partie en cours en pause (F3)
Pause (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Activer ou désactiver le chronomètre (F5)
 Chronomètre (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>Activer ou désactiver le bip du chronomètre (F6)
Bip (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Autoriser ou interdire la triche (F7)
 Triche (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>Afficher le tableau d’honneur</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Reprendre la partie en pause (Maj+F3)
Reprendre la partie (Maj+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>Pour bien commencer une partie de Duvo
Premiers pas</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Affiche les raccourcis clavier
Raccourcis clavier</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, sa version et son copyright
À propos</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Quitter Duvo32
Quitter</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Lister les rubriques d’aide
Rubriques d’aide</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Afficher l’aide sur les boutons, menus et fenêtres cliqués
Aide</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Afficher l’aide sur la tâche ou la commande en cours
Aide</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d’outils
Barre d’outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d’état
Barre d’état</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Couleur et valeur  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Cartes :  50   -   Restantes :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Partie en pause  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Score : 3000  </translation>
    </message>
</context>
</TS>
