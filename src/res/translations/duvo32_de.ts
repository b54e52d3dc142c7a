<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>rot-blaues Korbgeflecht</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>grün-gelb-blaues Gittergeflecht</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>roter Spielzeugroboter auf Blau</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>rote Rosen auf Schwarz</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>Reben mit Früchten auf Schwarz</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>Reben mit Früchten auf Blau</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>fünf Clownfische</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>Clownfische im Seegras</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>Spiralmuschel auf einem Regenbogen</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>Burg auf einem Hügel bei Nacht</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>Palme an einem Strand</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>Hand mit Spielkarten</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Duvo32-Spielfeld</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Reihe %1, Spalte %2, abgelegt</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Reihe %1, Spalte %2, %3, aufgedeckt</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Reihe %1, Spalte %2, verdeckt</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Spicken: %1 in %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Spicken vorbei. Punkte %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Paar: %1, %2. Punkte %3, noch %n Karte.</numerusform>
            <numerusform>Paar: %1, %2. Punkte %3, noch %n Karten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Kein Paar: %1, %2. Punkte %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Karten neu gemischt.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>Die Bitmap-Datei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Rückseite aus Bitmap wählen</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Windows-Bitmaps (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Platz %1: %2, Punkte %3</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Score : %1</source>
        <translation>Punkte : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Farbe und Wert</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Gleicher Wert</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Gleiche Farbe</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Karten : %1 - Übrig : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Neues Spiel, %n Karte. Punkte %1.</numerusform>
            <numerusform>Neues Spiel, %n Karten. Punkte %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Spiel angehalten.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Spiel fortgesetzt.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Schade ... Sie haben verloren!<byte value="xd"/>
Möchten Sie noch einmal spielen?<byte value="xd"/>
(Mit Nein beenden Sie das Spiel)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Glückwunsch ... Sie haben gewonnen!<byte value="xd"/>
Möchten Sie noch einmal spielen?<byte value="xd"/>
(Mit Nein beenden Sie das Spiel)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Spiel auf Zeit ein.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Spiel auf Zeit aus.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Kein Signalton: Es wird nicht auf Zeit gespielt.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Signalton ein.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Signalton aus.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Schummeln ein: C gedrückt halten zum Spicken.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Schummeln aus.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Spieloptionen</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 zu 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 zu 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 zu 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 zu 50</translation>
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
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Wave-Datei wählen</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>Wave-Dateien (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>Der Name dieser Datei oder ihres Ordners enthält einen Zeilenumbruch, daher kann Duvo32 ihn nicht in seinen Einstellungen speichern.
Benennen Sie sie um, oder wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Gedächtnisspiel mit Karten für einen Spieler.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>eine grafische Anzeige wird benötigt, und es ließ sich keine öffnen</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>übergangen, weil unbekannt: %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>Info über Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 Version 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Kartenrücken ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Wählen ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>Aus Datei :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Spielregeln ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Gleiche &amp;Farbe</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Gleicher &amp;Wert</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>Farbe &amp;&amp; Wert &amp;gleich</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Anzahl der Karten</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Auf &amp;Zeit spielen</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>&amp;Signalton</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>S&amp;chummeln erlauben</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>&amp;Einschalten</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>Fensterfarbe ä&amp;ndern</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Zufälliges Mischen</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Warnen (mit &amp;Klang)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Chance :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>&amp;Unsichtbar</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>Ge&amp;mischt</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Klänge ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Duvo starten</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Spiel gewonnen</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Spiel verloren</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Schummeln</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Eintrag in die Bestenliste</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - Sie haben ein tolles Ergebnis erzielt!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Bitte geben Sie Ihren Namen ein :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Duvo32-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Hilfedatei nicht gefunden&lt;/h1&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden oder konnte nicht gelesen werden, daher kann diese Hilfe nicht angezeigt werden.&lt;/p&gt;&lt;p&gt;Gesucht wurde in diesen Ordnern:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Eine Neuinstallation von Duvo32 stellt sie wieder her.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Welche Themen es gibt, zeigt der &lt;a href=&quot;%1&quot;&gt;Inhalt&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;Thema nicht gefunden&lt;/h1&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; hat kein Thema mit der Kontextnummer %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, Link.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Punkte %1, Tendenz fallend.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Neu	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>&amp;Pause	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>B&amp;estenliste</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Beenden	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>&amp;Spieloptionen	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>&amp;Fensterfarbe ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>Auf &amp;Zeit spielen	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>Signal&amp;ton	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>S&amp;chummeln erlauben	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;Info über Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Wählen Sie ein Objekt, zu dem Sie Hilfe möchten</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Ein neues Spiel beginnen (F2)
Neues Spiel (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>Die Hintergrundfarbe ändern
Fensterfarbe</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>Die Spieloptionen wählen (F4)
Spieloptionen (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Das laufende Spiel anhalten (F3)
Spiel anhalten (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Spiel auf Zeit ein- oder ausschalten (F5)
 Auf Zeit spielen (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>Signalton der Zeitmessung ein- oder ausschalten (F6)
Signalton (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Schummeln erlauben oder verbieten (F7)
 Schummeln (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>Die Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Das angehaltene Spiel fortsetzen (Umschalt+F3)
Spiel fortsetzen (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>So spielen Sie Duvo
Spielanleitung</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Zeigt die Tastenkürzel
Tastenkürzel</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Duvo32 beenden
Beenden</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Die Hilfethemen auflisten
Hilfethemen</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Farbe und Wert  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Karten :  50   -   Übrig :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Spiel angehalten  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Punkte : 3000  </translation>
    </message>
</context>
</TS>
