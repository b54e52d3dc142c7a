<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackDesign</name>
    <message>
        <source>red and blue basket weave</source>
        <translation>trançado de cesto vermelho e azul</translation>
    </message>
    <message>
        <source>green, yellow and blue lattice weave</source>
        <translation>treliça trançada verde, amarela e azul</translation>
    </message>
    <message>
        <source>red toy robot on blue</source>
        <translation>robô de brinquedo vermelho sobre azul</translation>
    </message>
    <message>
        <source>red roses on black</source>
        <translation>rosas vermelhas sobre preto</translation>
    </message>
    <message>
        <source>vines with fruit on black</source>
        <translation>videiras com frutas sobre preto</translation>
    </message>
    <message>
        <source>vines with fruit on blue</source>
        <translation>videiras com frutas sobre azul</translation>
    </message>
    <message>
        <source>five clownfish</source>
        <translation>cinco peixes-palhaço</translation>
    </message>
    <message>
        <source>clownfish among sea grass</source>
        <translation>peixes-palhaço entre algas</translation>
    </message>
    <message>
        <source>spiral seashell on a rainbow</source>
        <translation>concha em espiral sobre um arco-íris</translation>
    </message>
    <message>
        <source>castle on a hill at night</source>
        <translation>castelo numa colina à noite</translation>
    </message>
    <message>
        <source>palm tree on a beach</source>
        <translation>palmeira numa praia</translation>
    </message>
    <message>
        <source>hand holding playing cards</source>
        <translation>mão segurando cartas de baralho</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Duvo32 board</source>
        <translation>Tabuleiro do Duvo32</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, matched</source>
        <translation>Linha %1, coluna %2, formou par</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, face up</source>
        <translation>Linha %1, coluna %2, %3, virada para cima</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Linha %1, coluna %2, virada para baixo</translation>
    </message>
    <message>
        <source>Peek: %1 at %2.</source>
        <translation>Espiada: %1 em %2.</translation>
    </message>
    <message>
        <source>Peek over. Score %1.</source>
        <translation>Fim da espiada. Pontuação %1.</translation>
    </message>
    <message numerus="yes">
        <source>Match: %1, %2. Score %3, %n cards left.</source>
        <translation>
            <numerusform>Par: %1, %2. Pontuação %3, resta %n carta.</numerusform>
            <numerusform>Par: %1, %2. Pontuação %3, restam %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match: %1, %2. Score %3.</source>
        <translation>Não é par: %1, %2. Pontuação %3.</translation>
    </message>
    <message>
        <source>Cards reshuffled.</source>
        <translation>Cartas embaralhadas de novo.</translation>
    </message>
</context>
<context>
    <name>CBackDlg</name>
    <message>
        <source>No File Selected</source>
        <translation>Nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Unable to Load Bitmap File</source>
        <translation>Não foi possível carregar o arquivo bitmap</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, desenho escolhido</translation>
    </message>
</context>
<context>
    <name>CDIB</name>
    <message>
        <source>Duvo32 - Select Back from Bitmap</source>
        <translation>Duvo32 - Escolher um verso de um bitmap</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.DIB, *.BMP)</source>
        <translation>Bitmaps do Windows (*.DIB, *.BMP)</translation>
    </message>
</context>
<context>
    <name>CHallOfFameDlg</name>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <translation>Lugar %1: %2, pontuação %3</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Score : %1</source>
        <translation>Pontos : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>Match Color and Value</source>
        <translation>Cor e valor</translation>
    </message>
    <message>
        <source>Match Face Value</source>
        <translation>Mesmo valor</translation>
    </message>
    <message>
        <source>Match Suite</source>
        <translation>Mesmo naipe</translation>
    </message>
    <message>
        <source>Cards : %1 - Remaining : %2</source>
        <translation>Cartas : %1 - Restam : %2</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n cards. Score %1.</source>
        <translation>
            <numerusform>Novo jogo, %n carta. Pontuação %1.</numerusform>
            <numerusform>Novo jogo, %n cartas. Pontuação %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game paused.</source>
        <translation>Jogo pausado.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Jogo retomado.</translation>
    </message>
    <message>
        <source>Sorry ... You Lost !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Que pena ... Você perdeu!<byte value="xd"/>
Quer jogar de novo?<byte value="xd"/>
(Responda não para sair)</translation>
    </message>
    <message>
        <source>Congratulations ... You Win !!<byte value="xd"/>
Do you want to play again ?<byte value="xd"/>
(Answer no to quit)</source>
        <translation>Parabéns ... Você venceu!<byte value="xd"/>
Quer jogar de novo?<byte value="xd"/>
(Responda não para sair)</translation>
    </message>
    <message>
        <source>Do you want to play again ?</source>
        <translation>Quer jogar de novo?</translation>
    </message>
    <message>
        <source>Timer on.</source>
        <translation>Cronômetro ligado.</translation>
    </message>
    <message>
        <source>Timer off.</source>
        <translation>Cronômetro desligado.</translation>
    </message>
    <message>
        <source>No timer beep: the timer is off.</source>
        <translation>Sem bipe: o cronômetro está desligado.</translation>
    </message>
    <message>
        <source>Timer beep on.</source>
        <translation>Bipe do cronômetro ligado.</translation>
    </message>
    <message>
        <source>Timer beep off.</source>
        <translation>Bipe do cronômetro desligado.</translation>
    </message>
    <message>
        <source>Cheat on: hold C to peek.</source>
        <translation>Trapaça ligada: segure C para espiar.</translation>
    </message>
    <message>
        <source>Cheat off.</source>
        <translation>Trapaça desligada.</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Duvo32 - Game Options</source>
        <translation>Duvo32 - Opções do jogo</translation>
    </message>
</context>
<context>
    <name>CRuleDlg</name>
    <message>
        <source>1 in 5</source>
        <translation>1 em 5</translation>
    </message>
    <message>
        <source>1 in 10</source>
        <translation>1 em 10</translation>
    </message>
    <message>
        <source>1 in 25</source>
        <translation>1 em 25</translation>
    </message>
    <message>
        <source>1 in 50</source>
        <translation>1 em 50</translation>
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
        <translation>Nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Duvo32 - Select Wave File</source>
        <translation>Duvo32 - Escolher um arquivo Wave</translation>
    </message>
    <message>
        <source>Wave files (*.WAV)</source>
        <translation>Arquivos Wave (*.WAV)</translation>
    </message>
</context>
<context>
    <name>ChooseOpenFile</name>
    <message>
        <source>The name of this file or of its folder holds a line break, so Duvo32 cannot keep it in its settings.
Rename it, or choose another file.</source>
        <translation>O nome deste arquivo ou de sua pasta contém uma quebra de linha, por isso o Duvo32 não pode guardá-lo nas configurações.
Renomeie-o ou escolha outro arquivo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Card memory game for one player.</source>
        <translation>Jogo da memória com cartas para um jogador.</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none could be opened</source>
        <translation>é preciso uma tela gráfica, e nenhuma pôde ser aberta</translation>
    </message>
    <message>
        <source>ignoring what it does not know: %1</source>
        <translation>ignorando o que não conhece: %1</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Duvo32</source>
        <translation>Sobre o Duvo32</translation>
    </message>
    <message>
        <source>Duvo32 Version 3.0</source>
        <translation>Duvo32 versão 3.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Deck ... </source>
        <translation>Baralho ... </translation>
    </message>
    <message>
        <source>&amp;Select ...</source>
        <translation>&amp;Escolher ...</translation>
    </message>
    <message>
        <source>From File :</source>
        <translation>De um arquivo :</translation>
    </message>
    <message>
        <source>Game Rules ... </source>
        <translation>Regras ... </translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tipo de jogo</translation>
    </message>
    <message>
        <source>Match &amp;Suite</source>
        <translation>Mesmo &amp;naipe</translation>
    </message>
    <message>
        <source>Match &amp;Value</source>
        <translation>Mesmo &amp;valor</translation>
    </message>
    <message>
        <source>&amp;Match Color &amp;&amp; Value</source>
        <translation>&amp;Cor e valor</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Número de cartas</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Jogo cr&amp;onometrado</translation>
    </message>
    <message>
        <source>Timer &amp;Beep</source>
        <translation>&amp;Bipe do cronômetro</translation>
    </message>
    <message>
        <source>C&amp;heat enable</source>
        <translation>&amp;Trapaça permitida</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>E&amp;nable</source>
        <translation>&amp;Ativar</translation>
    </message>
    <message>
        <source>Change &amp;Window Color</source>
        <translation>Mudar cor da &amp;janela</translation>
    </message>
    <message>
        <source>Random Shuffle</source>
        <translation>Embaralhar ao acaso</translation>
    </message>
    <message>
        <source>&amp;Warn (Play Sound)</source>
        <translation>Avi&amp;sar (com som)</translation>
    </message>
    <message>
        <source>Odds :</source>
        <translation>Chance :</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>&amp;Invisible</source>
        <translation>&amp;Invisível</translation>
    </message>
    <message>
        <source>Mi&amp;x Matched</source>
        <translation>&amp;Misturados</translation>
    </message>
    <message>
        <source>Sounds ... </source>
        <translation>Sons ... </translation>
    </message>
    <message>
        <source>Start Duvo</source>
        <translation>Início do Duvo</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Jogo vencido</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Jogo perdido</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Trapaça</translation>
    </message>
    <message>
        <source>Achieve High Score</source>
        <translation>Entrada no quadro de honra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Duvo32 - Hall of Fame</source>
        <translation>Duvo32 - Quadro de honra</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Duvo32 - You have achieved a great score !!!</source>
        <translation>Duvo32 - Você fez uma ótima pontuação!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>Please Enter Your Name :</source>
        <translation>Digite o seu nome :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Duvo32 Help</source>
        <translation>Ajuda do Duvo32</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help file not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read, so this help cannot be shown.&lt;/p&gt;&lt;p&gt;It was looked for in these folders:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalling Duvo32 puts it back.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Arquivo de ajuda não encontrado&lt;/h1&gt;&lt;p&gt;O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; não foi encontrado ou não pôde ser lido, por isso esta ajuda não pode ser exibida.&lt;/p&gt;&lt;p&gt;Ele foi procurado nestas pastas:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Reinstalar o Duvo32 o coloca de volta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt; for the topics there are.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O &lt;a href=&quot;%1&quot;&gt;conteúdo&lt;/a&gt; mostra os tópicos que existem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; has no topic with the context number %2.&lt;/p&gt;%3</source>
        <translation>&lt;h1&gt;Tópico não encontrado&lt;/h1&gt;&lt;p&gt;O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; não tem nenhum tópico com o número de contexto %2.&lt;/p&gt;%3</translation>
    </message>
    <message>
        <source>%1, link.</source>
        <translation>%1, link.</translation>
    </message>
</context>
<context>
    <name>LowScoreWarning</name>
    <message>
        <source>Score %1 and falling.</source>
        <translation>Pontuação %1 e caindo.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New	F2</source>
        <translation>&amp;Novo	F2</translation>
    </message>
    <message>
        <source>&amp;Pause	F3</source>
        <translation>&amp;Pausar	F3</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Quadro de honra</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Sair	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Game Options	F4</source>
        <translation>Opções do &amp;jogo	F4</translation>
    </message>
    <message>
        <source>&amp;Window Color ...</source>
        <translation>Cor da ja&amp;nela ...</translation>
    </message>
    <message>
        <source>Set &amp;Timer	F5</source>
        <translation>&amp;Cronômetro	F5</translation>
    </message>
    <message>
        <source>Timer &amp;Beep	F6</source>
        <translation>&amp;Bipe do cronômetro	F6</translation>
    </message>
    <message>
        <source>Enable &amp;Cheat	F7</source>
        <translation>Permitir &amp;trapaça	F7</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atalhos de t&amp;eclado</translation>
    </message>
    <message>
        <source>&amp;About Duvo32...</source>
        <translation>&amp;Sobre o Duvo32...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Para obter ajuda, pressione F1</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Escolha o item sobre o qual deseja ajuda</translation>
    </message>
    <message>
        <source>Start a new game (F2)
New Game (F2)</source>
        <translation>Começar um novo jogo (F2)
Novo jogo (F2)</translation>
    </message>
    <message>
        <source>Change the background color
Window Color</source>
        <translation>Mudar a cor do fundo
Cor da janela</translation>
    </message>
    <message>
        <source>Select the game options (F4)
Game Options (F4)</source>
        <translation>Escolher as opções do jogo (F4)
Opções do jogo (F4)</translation>
    </message>
    <message>
        <source>Pause the current game (F3)
Pause Game (F3)</source>
        <translation>Pausar o jogo atual (F3)
Pausar jogo (F3)</translation>
    </message>
    <message>
        <source>Toggle game timer (F5)
 Toggle Timer (F5)</source>
        <translation>Ligar ou desligar o cronômetro (F5)
 Cronômetro (F5)</translation>
    </message>
    <message>
        <source>Toggle timer beeper (F6)
Toggle Beeper (F6)</source>
        <translation>Ligar ou desligar o bipe do cronômetro (F6)
Bipe (F6)</translation>
    </message>
    <message>
        <source>Enable / Disable cheat mode (F7)
 Toggle Cheat Mode (F7)</source>
        <translation>Permitir ou proibir a trapaça (F7)
 Trapaça (F7)</translation>
    </message>
    <message>
        <source>Display Hall of Fame Information</source>
        <translation>Mostrar o quadro de honra</translation>
    </message>
    <message>
        <source>Restart paused game (Shift+F3)
Restart Game (Shift+F3)</source>
        <translation>Retomar o jogo pausado (Shift+F3)
Retomar jogo (Shift+F3)</translation>
    </message>
    <message>
        <source>Gets you started on a game of Duvo
Get Started</source>
        <translation>Como começar um jogo de Duvo
Primeiros passos</translation>
    </message>
    <message>
        <source>Shows keyboard shortcuts
Keyboard Help</source>
        <translation>Mostra os atalhos de teclado
Atalhos de teclado</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar informações do programa, número da versão e copyright
Sobre</translation>
    </message>
    <message>
        <source>Exit Duvo32
Exit</source>
        <translation>Sair do Duvo32
Sair</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Listar os tópicos da ajuda
Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Mostrar ajuda sobre os botões, menus e janelas clicados
Ajuda</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Mostrar ajuda sobre a tarefa ou o comando atual
Ajuda</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas
Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar ou ocultar a barra de status
Barra de status</translation>
    </message>
    <message>
        <source>  Match Color and Value  </source>
        <translation>  Mesmo valor  </translation>
    </message>
    <message>
        <source>  Cards :  50   -   Remaining :  50    </source>
        <translation>  Cartas :  50   -   Restam :  50    </translation>
    </message>
    <message>
        <source>  Game Paused  </source>
        <translation>  Jogo pausado  </translation>
    </message>
    <message>
        <source>  Score : 3000  </source>
        <translation>  Pontos : 3000  </translation>
    </message>
</context>
</TS>
