<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Posição %1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Ponto para a equipa 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Retirar um ponto à equipa 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Retirar um ponto à equipa 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Ponto para a equipa 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Primeiro tempo da equipa 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Segundo tempo da equipa 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Primeiro tempo da equipa 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Segundo tempo da equipa 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Substituições, líberos e sanções</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Troca de campo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direto</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Página do resultado em direto</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Formações</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Sair deste jogo e voltar ao menu? O jogo será perdido.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Marcado com Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Boletim de jogo</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Quem serve primeiro?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>A equipa 1 serve primeiro</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>A equipa 2 serve primeiro</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>SERVIÇO</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>Tempo 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>Tempo 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>Árbitro</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Sem formação</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTÓRICO</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Ainda não há jogos guardados.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Eliminar o jogo?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>Líbero</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>Novo jogador</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Avalie-nos</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Mais apps</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Resultado em direto</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Leia o código para seguir o jogo.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Broker do quadro</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Utilizador (opcional)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Parar o direto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Publicar por TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Quadro do torneio…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Definições do quadro do torneio</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Quadro do torneio</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>O broker de onde os quadros leem este campo.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Página em direto</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Voltar ao código da página em direto</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>CONFIGURAÇÃO DO JOGO</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>EQUIPA 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Nome da equipa 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>EQUIPA 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Nome da equipa 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SETS DO JOGO</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1 SET</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3 SETS</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5 SETS</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>PONTOS POR SET</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 PONTOS</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 PONTOS</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>O set decisivo de um jogo de 3 ou 5 sets
pode ser jogado até 15.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>QUEM GANHOU O SORTEIO?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Toque na equipa que ganhou o sorteio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SERVIÇO</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEÇÃO</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>LADO DO CAMPO</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>FORMAÇÕES INICIAIS</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Introduzir agora os seis jogadores iniciais de cada equipa?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Recomeçar esquece os nomes e todas as escolhas.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>RECOMEÇAR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Sair do Rallymark?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>A configuração do jogo não é guardada.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>O Rallymark não consegue aceder à rede. Verifique a ligação.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Começar um novo jogo?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>O jogo por terminar fica no histórico como abandonado.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Só em memória; cópia: Documentos</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Só em memória; sem cópia</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Arbitragem</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Equipa 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Equipa 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Jogador na posição 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Jogador na posição 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Jogador na posição 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Jogador na posição 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Jogador na posição 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Jogador na posição 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Jogador que entra, líbero ou sancionado</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Penalização</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Expulsão</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Desqualificação</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Treinador</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Excecional</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Designar líbero</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Atraso</translation>
    </message>
</context>
<context>
    <name>OfficiatingNotice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PreferenceToggle</name>
    <message>
        <source>ON</source>
        <comment>A preference turned on</comment>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>DESLIGADO</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERÊNCIAS</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Manter o ecrã ligado durante o jogo</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Tempos técnicos aos 8 e 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Resultado em direto</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Página em direto e quadros</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Equipas guardadas</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>BOLETIM DE JOGO</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>SETS</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Imagem guardada</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar ficheiro</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Registe cada jogada.
Descarregue a app na Play Store.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>apresentado por</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>os criadores do Rallymark, marcadores à beira do campo</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>O marcador de voleibol à beira do campo</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>EQUIPAS</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Adicionar uma equipa</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Ainda não há equipas guardadas.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importar de CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>EQUIPA</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome da equipa</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Jogador ou equipa técnica: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitão</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Eliminar a equipa?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
</TS>
