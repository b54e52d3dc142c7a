<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>czerwono-niebieski splot wiklinowy</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>zielono-żółto-niebieska plecionka</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>czerwony robot-zabawka na niebieskim tle</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>czerwone róże na czarnym tle</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>winorośl z owocami na czarnym tle</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>winorośl z owocami na niebieskim tle</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>pięć błazenków</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>błazenki wśród trawy morskiej</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>spiralna muszla na tle tęczy</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>zamek na wzgórzu nocą</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>palma na plaży</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>ręka trzymająca karty do gry</translation>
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
        <translation>dwójka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>król</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Plansza Duvo32</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Wiersz %1, kolumna %2, dopasowana</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Wiersz %1, kolumna %2, %3, odkryta</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Wiersz %1, kolumna %2, zakryta</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Podgląd: %1 w miejscu %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Koniec podglądu. Wynik %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Para: %1, %2. Wynik %3, została %n karta.</numerusform>
            <numerusform>Para: %1, %2. Wynik %3, zostały %n karty.</numerusform>
            <numerusform>Para: %1, %2. Wynik %3, zostało %n kart.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Brak pary: %1, %2. Wynik %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Karty przetasowane.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>Nie można wczytać pliku mapy bitowej</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, wybrany wzór</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Wybierz rewers z mapy bitowej</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Mapy bitowe Windows (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Miejsce %1: %2, wynik %3</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Score : %1</source>
        <translation>Wynik : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Kolor i wartość</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Ta sama wartość</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Ten sam kolor</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Karty : %1 - Pozostało : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Nowa gra, %n karta. Wynik %1.</numerusform>
            <numerusform>Nowa gra, %n karty. Wynik %1.</numerusform>
            <numerusform>Nowa gra, %n kart. Wynik %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Gra wstrzymana.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Gra wznowiona.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Niestety ... Przegrana!<byte value="xd"/>
Czy chcesz zagrać ponownie?<byte value="xd"/>
(Odpowiedz nie, aby zakończyć)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Gratulacje ... Wygrana!<byte value="xd"/>
Czy chcesz zagrać ponownie?<byte value="xd"/>
(Odpowiedz nie, aby zakończyć)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>Czy chcesz zagrać ponownie?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Gra na czas włączona.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Gra na czas wyłączona.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Bez sygnału: gra nie jest na czas.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Sygnał zegara włączony.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Sygnał zegara wyłączony.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Oszukiwanie włączone: przytrzymaj C, aby podejrzeć.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Oszukiwanie wyłączone.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Opcje gry</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 na 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 na 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 na 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 na 50</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Szansa</translation>
    </message>
</context>
<context>
    <name>CSoundDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Wybierz plik Wave</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>Pliki Wave (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>Nazwa tego pliku lub jego folderu zawiera znak końca wiersza, więc Duvo32 nie może jej zachować w ustawieniach.
Zmień nazwę albo wybierz inny plik.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Gra pamięciowa w karty dla jednego gracza.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>potrzebny jest ekran graficzny, a nie udało się otworzyć żadnego</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>pominięto nieznane: %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>O programie Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 wersja 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Talia ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Wybierz ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>Z pliku :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Zasady gry ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Rodzaj gry</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Ten sam &amp;kolor</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Ta sama &amp;wartość</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>K&amp;olor i wartość</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Liczba kart</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Gra na &amp;czas</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>&amp;Sygnał zegara</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>Oszukiwanie &amp;dozwolone</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>W&amp;łącz</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>&amp;Zmień kolor okna</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Losowe tasowanie</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Ostrze&amp;gaj (dźwięk)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Szansa :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Rewers</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>&amp;Niewidoczny</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>&amp;Mieszany</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Dźwięki ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Start Duvo</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Przegrana</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Oszukiwanie</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Wpis na listę najlepszych</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - Osiągnięto świetny wynik!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Najlepsi</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Podaj swoje imię :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Pomoc Duvo32</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Nie znaleziono pliku pomocy&lt;/h1&gt;&lt;p&gt;Nie znaleziono lub nie można odczytać pliku pomocy &lt;b&gt;%1&lt;/b&gt;, więc ta pomoc nie może zostać wyświetlona.&lt;/p&gt;&lt;p&gt;Szukano go w tych folderach:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Ponowna instalacja Duvo32 przywróci go na miejsce.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dostępne tematy pokazuje &lt;a href=&quot;%1&quot;&gt;spis treści&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;Nie znaleziono tematu&lt;/h1&gt;&lt;p&gt;Plik pomocy &lt;b&gt;%1&lt;/b&gt; nie zawiera tematu o numerze kontekstu %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, odnośnik.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Wynik %1 i spada.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Nowa	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>&amp;Wstrzymaj	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>Najlepsze w&amp;yniki</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Zakończ	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>Opcje &amp;gry	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>&amp;Kolor okna ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>Gra na &amp;czas	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>&amp;Sygnał zegara	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>Pozwól &amp;oszukiwać	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;O programie Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Aby uzyskać pomoc, naciśnij F1</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Wybierz element, o którym chcesz uzyskać pomoc</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Rozpocznij nową grę (F2)
Nowa gra (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>Zmień kolor tła
Kolor okna</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>Wybierz opcje gry (F4)
Opcje gry (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Wstrzymaj bieżącą grę (F3)
Wstrzymaj grę (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Włącz lub wyłącz grę na czas (F5)
 Gra na czas (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>Włącz lub wyłącz sygnał zegara (F6)
Sygnał zegara (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Pozwól lub zabroń oszukiwać (F7)
 Oszukiwanie (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>Pokaż najlepsze wyniki</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Wznów wstrzymaną grę (Shift+F3)
Wznów grę (Shift+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>Jak zacząć grę w Duvo
Pierwsze kroki</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Pokazuje skróty klawiszowe
Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Pokaż informacje o programie, numer wersji i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Zakończ Duvo32
Zakończ</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Pokaż listę tematów pomocy
Tematy pomocy</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Pokaż pomoc do klikniętych przycisków, menu i okien
Pomoc</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Pokaż pomoc do bieżącego zadania lub polecenia
Pomoc</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Pokaż lub ukryj pasek narzędzi
Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Pokaż lub ukryj pasek stanu
Pasek stanu</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Ta sama wartość  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Karty :  50   -   Pozostało :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Gra wstrzymana  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Wynik : 3000  </translation>
    </message>
</context>
</TS>
