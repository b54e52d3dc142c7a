<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>intreccio di vimini rosso e blu</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>graticcio intrecciato verde, giallo e blu</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>robot giocattolo rosso su blu</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>rose rosse su nero</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>viti con frutti su nero</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>viti con frutti su blu</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>cinque pesci pagliaccio</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>pesci pagliaccio tra le alghe</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>conchiglia a spirale su un arcobaleno</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>castello su una collina di notte</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>palma su una spiaggia</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>mano che tiene delle carte da gioco</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Tavolo di Duvo32</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Riga %1, colonna %2, accoppiata</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Riga %1, colonna %2, %3, scoperta</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Riga %1, colonna %2, coperta</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Sbirciata: %1 in %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Fine della sbirciata. Punteggio %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Coppia: %1, %2. Punteggio %3, resta %n carta.</numerusform>
            <numerusform>Coppia: %1, %2. Punteggio %3, restano %n carte.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Nessuna coppia: %1, %2. Punteggio %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Carte rimescolate.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>Impossibile caricare il file bitmap</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, disegno scelto</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Scegli un dorso da un file bitmap</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Bitmap di Windows (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Posto %1: %2, punteggio %3</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Score : %1</source>
        <translation>Punti : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partita in pausa</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Colore e valore</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Stesso valore</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Stesso seme</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Carte : %1 - Restanti : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Nuova partita, %n carta. Punteggio %1.</numerusform>
            <numerusform>Nuova partita, %n carte. Punteggio %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Partita in pausa.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partita ripresa.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Peccato ... Hai perso!<byte value="xd"/>
Vuoi giocare ancora?<byte value="xd"/>
(Rispondi no per uscire)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Complimenti ... Hai vinto!<byte value="xd"/>
Vuoi giocare ancora?<byte value="xd"/>
(Rispondi no per uscire)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>Vuoi giocare ancora?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Partita a tempo attiva.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Partita a tempo disattivata.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Nessun bip: la partita non è a tempo.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Bip del timer attivo.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Bip del timer disattivato.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Imbrogli ammessi: tieni premuto C per sbirciare.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Imbrogli vietati.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Opzioni di gioco</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 su 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 su 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 su 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 su 50</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilità</translation>
    </message>
</context>
<context>
    <name>CSoundDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Scegli un file Wave</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>File Wave (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>Il nome di questo file o della sua cartella contiene un a capo, perciò Duvo32 non può conservarlo nelle sue impostazioni.
Rinominalo, oppure scegli un altro file.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Gioco di memoria con le carte per un giocatore.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>serve uno schermo grafico, e non è stato possibile aprirne nessuno</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>ignorato perché sconosciuto: %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>Informazioni su Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 versione 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Mazzo ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Scegli ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>Da file :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Regole ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tipo di gioco</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Stesso s&amp;eme</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Stesso &amp;valore</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>&amp;Colore e valore</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Numero di carte</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Partita a &amp;tempo</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>&amp;Bip del timer</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>&amp;Imbrogli ammessi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>&amp;Attiva</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>Cambia colore &amp;finestra</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Mescolata casuale</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Avvisa (con s&amp;uono)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Probabilità :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Dorso</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>I&amp;nvisibile</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>&amp;Misti</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Suoni ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Avvio di Duvo</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Partita vinta</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Partita persa</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Imbroglio</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Ingresso nella classifica</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Classifica</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - Hai ottenuto un ottimo punteggio!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Inserisci il tuo nome :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Guida di Duvo32</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;File della guida non trovato&lt;/h1&gt;&lt;p&gt;Il file della guida &lt;b&gt;%1&lt;/b&gt; non è stato trovato o non si può leggere, perciò questa guida non può essere mostrata.&lt;/p&gt;&lt;p&gt;È stato cercato in queste cartelle:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstallando Duvo32 torna al suo posto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il &lt;a href=&quot;%1&quot;&gt;sommario&lt;/a&gt; elenca gli argomenti presenti.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;Argomento non trovato&lt;/h1&gt;&lt;p&gt;Il file della guida &lt;b&gt;%1&lt;/b&gt; non ha un argomento con il numero di contesto %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, collegamento.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Punteggio %1, in calo.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Nuova	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>Pa&amp;usa	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Esci	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>Opzioni di &amp;gioco	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>Colore della &amp;finestra ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>Partita a &amp;tempo	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>&amp;Bip del timer	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>&amp;Ammetti imbrogli	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>Come &amp;giocare</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;Informazioni su Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Per la guida, premi F1</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Scegli l’elemento su cui vuoi la guida</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Inizia una nuova partita (F2)
Nuova partita (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>Cambia il colore dello sfondo
Colore della finestra</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>Scegli le opzioni di gioco (F4)
Opzioni di gioco (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Metti in pausa la partita in corso (F3)
Pausa (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Attiva o disattiva la partita a tempo (F5)
 Partita a tempo (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>Attiva o disattiva il bip del timer (F6)
Bip del timer (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Ammetti o vieta gli imbrogli (F7)
 Imbrogli (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>Mostra la classifica</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Riprendi la partita in pausa (Maiusc+F3)
Riprendi la partita (Maiusc+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>Come iniziare una partita di Duvo
Per iniziare</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Mostra le scorciatoie da tastiera
Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright
Informazioni</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Esci da Duvo32
Esci</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Elenca gli argomenti della guida
Argomenti della guida</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Mostra la guida per i pulsanti, i menu e le finestre su cui fai clic
Guida</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Mostra la guida per l’attività o il comando in corso
Guida</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra o nascondi la barra degli strumenti
Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra o nascondi la barra di stato
Barra di stato</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Colore e valore  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Carte :  50   -   Restanti :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Partita in pausa  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Punti : 3000  </translation>
    </message>
</context>
</TS>
