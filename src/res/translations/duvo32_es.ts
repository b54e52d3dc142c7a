<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>cestería roja y azul</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>celosía tejida verde, amarilla y azul</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>robot de juguete rojo sobre azul</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>rosas rojas sobre negro</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>parras con fruta sobre negro</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>parras con fruta sobre azul</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>cinco peces payaso</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>peces payaso entre algas</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>concha en espiral sobre un arcoíris</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>castillo en una colina de noche</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>palmera en una playa</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>mano con naipes</translation>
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
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Tablero de Duvo32</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Fila %1, columna %2, emparejada</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Fila %1, columna %2, %3, boca arriba</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Fila %1, columna %2, boca abajo</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Vistazo: %1 en %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Fin del vistazo. Puntuación %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Pareja: %1, %2. Puntuación %3, queda %n carta.</numerusform>
            <numerusform>Pareja: %1, %2. Puntuación %3, quedan %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Sin pareja: %1, %2. Puntuación %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Cartas barajadas de nuevo.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>No se puede cargar el archivo de mapa de bits</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, diseño elegido</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Elegir un reverso de un mapa de bits</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Mapas de bits de Windows (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Puesto %1: %2, puntuación %3</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Score : %1</source>
        <translation>Puntos : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Color y valor</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Mismo valor</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Mismo palo</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Cartas : %1 - Quedan : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Partida nueva, %n carta. Puntuación %1.</numerusform>
            <numerusform>Partida nueva, %n cartas. Puntuación %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Partida en pausa.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partida reanudada.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Lo siento ... ¡Ha perdido!<byte value="xd"/>
¿Quiere volver a jugar?<byte value="xd"/>
(Responda no para salir)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Enhorabuena ... ¡Ha ganado!<byte value="xd"/>
¿Quiere volver a jugar?<byte value="xd"/>
(Responda no para salir)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>¿Quiere volver a jugar?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Cronómetro activado.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Cronómetro desactivado.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Sin pitido: el cronómetro está desactivado.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Pitido del reloj activado.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Pitido del reloj desactivado.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Trampas activadas: mantenga pulsada la C para echar un vistazo.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Trampas desactivadas.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Opciones del juego</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 de cada 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 de cada 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 de cada 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 de cada 50</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilidad</translation>
    </message>
</context>
<context>
    <name>CSoundDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Elegir un archivo Wave</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>Archivos Wave (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>El nombre de este archivo o de su carpeta contiene un salto de línea, así que Duvo32 no puede guardarlo en su configuración.
Cámbielo de nombre o elija otro archivo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Juego de memoria con cartas para un jugador.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>se necesita una pantalla gráfica y no se pudo abrir ninguna</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>se pasa por alto lo que no conoce: %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>Acerca de Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 versión 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Baraja ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Elegir ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>De un archivo :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Reglas ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tipo de juego</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Mismo &amp;palo</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Mismo &amp;valor</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>&amp;Color y valor</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Número de cartas</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Partida cro&amp;nometrada</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>Pitido del &amp;reloj</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>&amp;Trampas permitidas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>Cam&amp;biar color de ventana</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Barajado al azar</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Avisar (con &amp;sonido)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Probabilidad :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>&amp;Invisible</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>&amp;Mezclados</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Sonidos ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Inicio de Duvo</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Partida ganada</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Partida perdida</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Trampa</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Entrada en el cuadro de honor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Cuadro de honor</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - ¡Ha conseguido una gran puntuación!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Escriba su nombre :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Ayuda de Duvo32</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;No se encuentra el archivo de ayuda&lt;/h1&gt;&lt;p&gt;No se ha encontrado o no se ha podido leer el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;, así que esta ayuda no se puede mostrar.&lt;/p&gt;&lt;p&gt;Se ha buscado en estas carpetas:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Al reinstalar Duvo32 vuelve a su sitio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El &lt;a href=&quot;%1&quot;&gt;contenido&lt;/a&gt; muestra los temas que hay.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;No se encuentra el tema&lt;/h1&gt;&lt;p&gt;El archivo de ayuda &lt;b&gt;%1&lt;/b&gt; no tiene ningún tema con el número de contexto %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, enlace.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Puntuación %1 y bajando.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Nueva	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>&amp;Pausa	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Cuadro de honor</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Salir	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>Opciones del &amp;juego	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>Color de la &amp;ventana ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>&amp;Cronómetro	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>&amp;Pitido del reloj	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>Permitir &amp;trampas	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Ata&amp;jos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;Acerca de Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Para obtener ayuda, pulse F1</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Elija el elemento sobre el que desea ayuda</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Empezar una partida nueva (F2)
Partida nueva (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>Cambiar el color de fondo
Color de la ventana</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>Elegir las opciones del juego (F4)
Opciones del juego (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Poner en pausa la partida actual (F3)
Pausa (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Activar o desactivar el cronómetro (F5)
 Cronómetro (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>Activar o desactivar el pitido del reloj (F6)
Pitido (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Permitir o prohibir las trampas (F7)
 Trampas (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>Mostrar el cuadro de honor</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Reanudar la partida en pausa (Mayús+F3)
Reanudar partida (Mayús+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>Cómo empezar una partida de Duvo
Primeros pasos</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Muestra los atajos de teclado
Atajos de teclado</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar información del programa, número de versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Salir de Duvo32
Salir</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Mostrar los temas de ayuda
Temas de ayuda</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Mostrar ayuda sobre los botones, menús y ventanas en que pulse
Ayuda</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Mostrar ayuda sobre la tarea o la orden actual
Ayuda</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Color y valor  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Cartas :  50   -   Quedan :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Partida en pausa  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Puntos : 3000  </translation>
    </message>
</context>
</TS>
