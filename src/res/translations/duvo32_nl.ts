<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>rood-blauw mandenvlechtwerk</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>groen-geel-blauw gevlochten traliewerk</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>rode speelgoedrobot op blauw</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>rode rozen op zwart</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>wijnranken met vruchten op zwart</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>wijnranken met vruchten op blauw</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>vijf clownvissen</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>clownvissen in zeegras</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>spiraalschelp op een regenboog</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>kasteel op een heuvel bij nacht</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>palmboom op een strand</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>hand met speelkaarten</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>king</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Speelveld van Duvo32</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Rij %1, kolom %2, weggelegd</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Rij %1, kolom %2, %3, open</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Rij %1, kolom %2, gesloten</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Spieken: %1 op %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Spieken voorbij. Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Paar: %1, %2. Score %3, nog %n kaart.</numerusform>
            <numerusform>Paar: %1, %2. Score %3, nog %n kaarten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Geen paar: %1, %2. Score %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Kaarten opnieuw geschud.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Geen bestand gekozen</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>Kan het bitmapbestand niet laden</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, gekozen</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Achterkant uit bitmap kiezen</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Windows-bitmaps (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anoniem</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Plaats %1: %2, score %3</translation>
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
        <translation>Spel gepauzeerd</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Kleur en waarde</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Zelfde waarde</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Zelfde kleur</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Kaarten : %1 - Over : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Nieuw spel, %n kaart. Score %1.</numerusform>
            <numerusform>Nieuw spel, %n kaarten. Score %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Spel gepauzeerd.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Spel hervat.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Helaas ... U hebt verloren!<byte value="xd"/>
Wilt u nog eens spelen?<byte value="xd"/>
(Antwoord nee om te stoppen)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Gefeliciteerd ... U hebt gewonnen!<byte value="xd"/>
Wilt u nog eens spelen?<byte value="xd"/>
(Antwoord nee om te stoppen)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>Wilt u nog eens spelen?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Spel op tijd aan.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Spel op tijd uit.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Geen pieptoon: het spel is niet op tijd.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Pieptoon aan.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Pieptoon uit.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Spieken aan: houd C ingedrukt om te spieken.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Spieken uit.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Spelopties</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 op 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 op 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 op 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 op 50</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Kans</translation>
    </message>
</context>
<context>
    <name>CSoundDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Geen bestand gekozen</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Wave-bestand kiezen</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>Wave-bestanden (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>De naam van dit bestand of van de map ervan bevat een regeleinde, dus Duvo32 kan hem niet in de instellingen bewaren.
Geef het een andere naam, of kies een ander bestand.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Geheugenspel met kaarten voor één speler.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>er is een grafisch scherm nodig, en er kon er geen worden geopend</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>genegeerd omdat onbekend: %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>Over Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 versie 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Kaartspel ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Kiezen ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>Uit bestand :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Spelregels ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Speltype</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Zelfde &amp;kleur</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Zelfde &amp;waarde</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>Kl&amp;eur en waarde</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Aantal kaarten</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Spel op &amp;tijd</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>&amp;Pieptoon</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>&amp;Spieken toestaan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>&amp;Inschakelen</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>Vensterkleur wij&amp;zigen</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Willekeurig schudden</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Waarsch&amp;uwen (geluid)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Kans :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>&amp;Onzichtbaar</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>&amp;Gemengd</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Geluiden ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Start van Duvo</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Spel gewonnen</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Spel verloren</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Spieken</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Plaats in de eregalerij</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Eregalerij</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - U hebt een geweldige score behaald!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Eregalerij</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Voer uw naam in :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Hulp bij Duvo32</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Helpbestand niet gevonden&lt;/h1&gt;&lt;p&gt;Het helpbestand &lt;b&gt;%1&lt;/b&gt; is niet gevonden of kon niet worden gelezen, dus deze hulp kan niet worden getoond.&lt;/p&gt;&lt;p&gt;Er is gezocht in deze mappen:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Na een herinstallatie van Duvo32 is het er weer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De &lt;a href=&quot;%1&quot;&gt;inhoud&lt;/a&gt; toont welke onderwerpen er zijn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;Onderwerp niet gevonden&lt;/h1&gt;&lt;p&gt;Het helpbestand &lt;b&gt;%1&lt;/b&gt; heeft geen onderwerp met contextnummer %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, koppeling.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Score %1 en dalend.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Nieuw	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>&amp;Pauze	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Eregalerij</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Afsluiten	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>&amp;Spelopties	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>&amp;Vensterkleur ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>Spel op &amp;tijd	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>&amp;Pieptoon	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>Spie&amp;ken toestaan	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Zo speelt u</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>S&amp;neltoetsen</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;Over Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Druk op F1 voor hulp</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Kies een onderdeel waarover u hulp wilt</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Een nieuw spel beginnen (F2)
Nieuw spel (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>De achtergrondkleur wijzigen
Vensterkleur</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>De spelopties kiezen (F4)
Spelopties (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Het huidige spel pauzeren (F3)
Spel pauzeren (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Spel op tijd aan- of uitzetten (F5)
 Spel op tijd (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>De pieptoon van de tijd aan- of uitzetten (F6)
Pieptoon (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Spieken toestaan of verbieden (F7)
 Spieken (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>De eregalerij tonen</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Het gepauzeerde spel hervatten (Shift+F3)
Spel hervatten (Shift+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>Zo begint u aan een spel Duvo
Aan de slag</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Toont de sneltoetsen
Sneltoetsen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programma-informatie, versienummer en copyright tonen
Over</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Duvo32 afsluiten
Afsluiten</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>De helponderwerpen tonen
Helponderwerpen</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Hulp tonen bij aangeklikte knoppen, menu’s en vensters
Help</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hulp tonen bij de huidige taak of opdracht
Help</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>De werkbalk tonen of verbergen
Werkbalk</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>De statusbalk tonen of verbergen
Statusbalk</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Kleur en waarde  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Kaarten :  50   -   Over :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Spel gepauzeerd  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Score : 3000  </translation>
    </message>
</context>
</TS>
