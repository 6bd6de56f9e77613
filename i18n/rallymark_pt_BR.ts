<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>O broker recusou: outra versão de MQTT</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>O broker recusou o ID de cliente da quadra</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>O broker recusou: usuário ou senha incorretos</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>O broker recusou o login: não autorizado</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>O broker recusou: esta quadra está bloqueada</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>O broker recusou a conexão</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n atualização em espera</numerusform>
            <numerusform>%n atualização em espera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n atualização em espera</numerusform>
            <numerusform>%n atualizações em espera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n descartada</numerusform>
            <numerusform>%n descartadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Publicando no placar.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>O broker não está acessível</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; tentando de novo</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>O certificado do broker não é confiável</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Este usuário não pode publicar por esta quadra</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>offline</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Verifique o endereço e a porta do broker.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Posição %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Imagem salva</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF salvo</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Arquivo CSV salvo</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>Arquivo JSON salvo</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Arquivo salvo</translation>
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
        <translation>Ponto para o time 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Retirar um ponto do time 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Retirar um ponto do time 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Ponto para o time 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Primeiro tempo do time 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Segundo tempo do time 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Primeiro tempo do time 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Segundo tempo do time 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Substituições, líberos e sanções</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Troca de quadra</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Página do placar ao vivo</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Escalações</translation>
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
        <translation>Sair desta partida e voltar ao menu? A partida será perdida.</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Marcado com Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Súmula</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Quem saca primeiro?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>O time 1 saca primeiro</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>O time 2 saca primeiro</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>SAQUE</translation>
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
    <message>
        <source>Signatures</source>
        <translation>Assinaturas</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>Tempo 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Terceiro tempo do time 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Terceiro tempo do time 2</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Sem escalação</translation>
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
        <translation>Nenhuma partida salva ainda.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Excluir a partida?</translation>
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
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>aprovada</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  ou  %2</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Ponto para o time 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Retirar um ponto do time 1</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Ponto para o time 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Retirar um ponto do time 2</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Primeiro / segundo tempo do time 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Primeiro / segundo tempo do time 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK, Concluído</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Estas teclas</translation>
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
        <translation>Compartilhar</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Placar ao vivo</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Escaneie o código para acompanhar a partida.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Broker do painel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Usuário (opcional)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Parar ao vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Publicar via TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Painel do torneio…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Configurações do painel do torneio</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Painel do torneio</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>O broker de onde os painéis leem esta quadra.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Página ao vivo</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Voltar ao código da página ao vivo</translation>
    </message>
</context>
<context>
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>A página ao vivo não pôde iniciar.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>CONFIGURAÇÃO DA PARTIDA</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>TIME 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Nome do time 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TIME 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Nome do time 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SETS DA PARTIDA</translation>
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
        <translation>O set decisivo de uma partida de 3 ou 5 sets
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
        <translation>Toque no time que ganhou o sorteio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SAQUE</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEPÇÃO</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>LADO DA QUADRA</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>ESCALAÇÕES INICIAIS</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Informar agora os seis titulares de cada time?</translation>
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
        <translation>Recomeçar apaga os nomes e todas as escolhas.</translation>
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
        <translation>A configuração da partida não é salva.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>O Rallymark não consegue acessar a rede. Verifique a conexão.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Começar uma nova partida?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>A partida não terminada fica no histórico como abandonada.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Dados da partida</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>DADOS DA PARTIDA</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competição</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código do país</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Ginásio</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Grupo ou fase</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Número da partida</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Naipe</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Masculino, feminino, misto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Adulto, juvenil, infantojuvenil</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1º árbitro</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Nome, país ou clube</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2º árbitro</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Apontador</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Apontador assistente</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Juiz de linha %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Assinaturas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>Excluir do histórico a partida de %1?</translation>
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
        <translation>Só na memória; cópia em Documentos</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Só na memória; sem cópia</translation>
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
        <translation>Time 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Time 2</translation>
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
        <translation>Jogador que entra, líbero ou punido</translation>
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
        <translation>Penalidade</translation>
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
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Excepcional</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Definir líbero</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Retardamento</translation>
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
        <translation>Manter a tela ligada durante a partida</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Tempos técnicos aos 8 e 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Placar ao vivo</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Página ao vivo e painéis</translation>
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
        <translation>Times salvos</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>L</source>
        <comment>The mark of a libero player on a roster</comment>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>RuleSentence</name>
    <message>
        <source>number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>O número %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>o técnico</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>O técnico</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>o time</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>O time</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Penalidade</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Expulsão</translation>
    </message>
    <message>
        <source>Disqualification</source>
        <translation>Desqualificação</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Advertência por retardamento</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Penalidade por retardamento</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertência</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>penalidade</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>expulsão</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>técnico</translation>
    </message>
    <message>
        <source>team</source>
        <translation>time</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>uma advertência</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>uma penalidade</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>uma expulsão</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>uma desqualificação</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>uma expulsão ou uma desqualificação</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Escolha o jogador que sai.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Digite o jogador que entra.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 não está em quadra.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 já está em quadra.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 é líbero: use a troca de líbero.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 não pode voltar a jogar nesta partida.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 não pode voltar a jogar neste set.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 já voltou neste set.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 só pode voltar no lugar de %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 só pode ser substituído por %2.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 já jogou neste set.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Regra 15.7: %1 pode substituir %2 legalmente, então não é permitida uma substituição excepcional.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>O time fez suas %1 substituições neste set.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Subst. %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 entra no lugar de %2, excepcional.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 entra no lugar de %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Digite o líbero.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 já é líbero.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 já jogou: o líbero é definido antes de jogar.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Nenhum líbero foi definido para este time.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Escolha o jogador em quadra.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Deve haver um rali completo entre duas trocas de líbero.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 está em quadra: só joga um líbero por vez.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 está na rede: o líbero só substitui um jogador do fundo.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Regra 19.3.1.3: %1 vai sacar, e o líbero não pode sacar.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Nenhum líbero deste time pode jogar agora.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 não é líbero deste time.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (líbero) deve sair: %2 volta.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (líbero) entra no lugar de %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 volta no lugar de %2 (líbero).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 é líbero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Escolha ou digite o jogador punido.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Só um jogador ou um técnico pode ser expulso.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Regra 21.3.3: %1 está desqualificado: nenhuma outra sanção nesta partida.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Regra 21.3.2.3: %1 tem uma penalidade: uma segunda conduta grosseira na partida é expulsão.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Regra 21.3.3: %1 tem uma expulsão: outra má conduta na partida é desqualificação.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 está desqualificado (regra 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 tem %2: a escala permite %3 (regra 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regra 21.3.3: %1 está desqualificado e não pode jogar esta partida: corrija a formação antes do primeiro saque.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regra 15.7: %1 saiu por uma substituição excepcional e não pode jogar esta partida: corrija a formação antes do primeiro saque.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1 para %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Um ponto e o saque para o outro time.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 deve ser substituído.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Regra 15.11.1.4: o time fez suas %1 substituições neste set.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Regra 15.11.1.4: o time pediu seus %1 tempos neste set.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Outro pedido impróprio é retardamento (regra 15.11.3): toque em Retardamento para punir.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Pedido impróprio registrado (regra 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>Esta partida não tem substituições.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>Esta partida não tem líbero.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Regra 15.11.1.4: esta partida não tem substituições.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Líberos por time: no máximo %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Jogadores por time: no máximo %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Um número de camisa vai de %1 a %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>O número %1 já está no time</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Um time tem um só capitão</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Um time tem no máximo dois líberos</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Um time tem no máximo dois assistentes técnicos</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Só um por time: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Um time precisa de um nome</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Falta o nome: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>técnico principal</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>assistente técnico</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>fisioterapeuta</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>médico</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Técnico principal</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Assistente técnico</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Fisioterapeuta</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Médico</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>há texto após aspas de fechamento</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>uma célula entre aspas não está fechada</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>a célula de capitão tem yes ou nada</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>a célula de líbero tem yes ou nada</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>uma cor é escrita #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>a célula de número não tem número nem função</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>a linha de cabeçalho nomeia as colunas number e name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>o texto não é UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>o arquivo não tem linha de cabeçalho</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>o time não tem nome</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>o arquivo é grande demais para um time</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Nada pôde ser lido; o Rallymark começa do zero.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Recuperado: jogos: %2, eventos: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>O arquivo de configurações estava danificado. Ele fica guardado como %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>O arquivo de configurações %1 pode ser lido, mas não gravado. Seus jogos abrem no histórico e podem ser exportados, mas nada novo é salvo até ele poder ser gravado de novo.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>O jogo não terminado %1 x %2 não pode ser retomado: o arquivo de configurações o devolveu danificado (%3). Ele fica no histórico, como abandonado.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Regra 15.11.1.4: esta partida não tem tempos.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Regra 15.11.1.4: o time pediu seu tempo neste set.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Sets da partida</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Pontos para vencer um set</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Pontos do set decisivo</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Limite do set (0: nenhum)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Limite do set decisivo</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Vantagem para vencer o set</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Pedidos de tempo por set</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Duração do tempo (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Jogadores em quadra</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>A equipe faz rodízio</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Substituições por set</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Líberos por equipe</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Tempos técnicos aos</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Contados pelos pontos de</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Tempo técnico (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Técnico no set decisivo</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Troca de lado após o set</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Troca de lado a cada N pontos</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Set decisivo: troca aos</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Set decisivo: troca a cada</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Intervalo entre sets (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>nenhum (0) ou mais de %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>um número ímpar de %1 a %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 ou %3 a jogar</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 ou %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>até %1 marcas crescentes de %2 a %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>não é um número</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>Praia</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>Torneio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGRAS</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Ambas as equipes</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Quem lidera</translation>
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
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>o arquivo de configurações não pode ser usado</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>o arquivo de configurações sumiu</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>o arquivo de configurações é somente leitura</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> vence o set.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> vence a partida.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ganhou o sorteio e escolheu sacar.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ganhou o sorteio e escolheu receber.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ganhou o sorteio e escolheu a quadra.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> x </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>O 3º set será de 15 pontos.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>O 5º set será de 15 pontos.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set de %1 pontos.</numerusform>
            <numerusform>%n set de %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set de %1 pontos.</numerusform>
            <numerusform>%n sets de %1 pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Tempo técnico %1</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Set %1   %2</source>
        <translation>Set %1   %2</translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3</source>
        <translation>Início %1   Fim %2   Duração %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Formação %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Ponto %1 de %2 anulado com %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Tempo %1 de %2 com %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Formações corrigidas com %1: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 de %2 com %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Resultado %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Duração total %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n ponto ganho, maior sequência de saque %2, side-out %3 % (%4 de %5)</numerusform>
            <numerusform>%1: %n pontos ganhos, maior sequência de saque %2, side-out %3 % (%4 de %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   Melhor de %2 sets de %3 pontos</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Elenco %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Salvo em Documentos como %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Súmula: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>A súmula da partida, feita com Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>decisão</translation>
    </message>
    <message>
        <source>team</source>
        <translation>time</translation>
    </message>
    <message>
        <source>what</source>
        <translation>o quê</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>relógio</translation>
    </message>
    <message>
        <source>time</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>capitão</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>líbero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Formações corrigidas: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Ponto %1:%2 (marcado %3) anulado</translation>
    </message>
    <message>
        <source>event</source>
        <translation>evento</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>rali</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>ponto para</translation>
    </message>
    <message>
        <source>server</source>
        <translation>saque</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Time A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Time B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Time A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Time B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>Melhor de %1 sets de %2 pontos · %3 · total %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Formação inicial: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>início %1   fim %2   duração %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ saque   P penalidade   ╱ anulado</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2com %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 de %2 com %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Anulados: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Pontos ganhos</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Maior sequência de saque</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 de %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanção</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, após %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Substituição: %1 por %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, excepcional</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Líbero definido: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Líbero %1 entra no lugar de %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Líbero %1 sai, %2 volta</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, forçado pelo rodízio</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Tempo técnico</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Pedido impróprio: tempo</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Pedido impróprio: substituição</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Troca de quadra aos %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Troca de quadra</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>SÚMULA</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Data %1   Hora %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Melhor de %1 sets de %2 pontos   Jogo %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>Nº </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Previsto </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Início %1   Fim %2   Duração %3   Placar %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Tempos técnicos </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>T </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANÇÕES</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>D</source>
        <comment>sanctions: disqualification</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>A/B</source>
        <comment>team A or B</comment>
        <translation>A/B</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>of volleyball</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Mais: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Vencedor %1   %2:%3   Início do jogo %4   fim %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>APROVAÇÃO</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1º árbitro</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2º árbitro</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Apontador</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Apontador assistente</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Juízes de linha</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Capitão A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Capitão B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Técnico A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Técnico B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>OBSERVAÇÕES</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>O capitão %1 assinou sob protesto</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Aprovado e selado, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Set %1: ponto %2:%3 de %4 anulado com %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Set %1: formações corrigidas com %2:%3: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Set %1: %2 de %3 com %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… e mais %1: veja o resumo</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Comissão técnica</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>FOLHA DE CONTROLE DO LÍBERO</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Entra/Sai</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Troca de quadra em %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>após a troca</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>SELO</translation>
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
        <translation>SÚMULA</translation>
    </message>
</context>
<context>
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3º</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4º</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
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
        <translation>Imagem salva</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar arquivo</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Marque cada rali.
Baixe o app na Play Store.</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Toque no quadrado</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Compartilhe seu recorde</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Baixe o app &apos;Rallymark&apos; na Play Store: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Vinho</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>A partida está encerrada: sua aprovação está assinada.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Ninguém assina como %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Não há nenhuma partida para assinar.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Esta assinatura já foi dada.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Esta assinatura vem depois da partida.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Assina primeiro o apontador, depois o 2º árbitro e depois o 1º árbitro.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Ninguém pode assinar agora</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Assine primeiro no quadro.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Assinado: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>ASSINATURAS</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Assine aqui</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Sob protesto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Assinar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Capitão da equipe A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Capitão da equipe B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Técnico da equipe A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Técnico da equipe B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Capitão da equipe A, após a partida</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Capitão da equipe B, após a partida</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Apontador</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2º árbitro</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1º árbitro</translation>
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
        <translation>os criadores do Rallymark, apontadores à beira da quadra</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>O placar do vôlei à beira da quadra</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Exportar o time</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Importar um time</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n jogador</numerusform>
            <numerusform>%n jogador</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n jogador</numerusform>
            <numerusform>%n jogadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n membro da comissão técnica</numerusform>
            <numerusform>%n membro da comissão técnica</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n membro da comissão técnica</numerusform>
            <numerusform>%n da comissão técnica</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Camisa: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Líbero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>Excluir %1 e seu elenco?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 aparece mais claro nas telas, para ficar legível</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Nenhum arquivo CSV nos documentos</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 salvo: %2 jogadores</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 não importado: %2</translation>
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
        <translation>TIMES</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Adicionar um time</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Nenhum time salvo ainda.</translation>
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
        <translation>TIME</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome do time</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Jogador ou comissão técnica: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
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
        <translation>Excluir o time?</translation>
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
        <source>Choose another file</source>
        <translation>Escolher outro arquivo</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> ESCOLHE</translation>
    </message>
</context>
<context>
    <name>matchResume</name>
    <message>
        <source> v </source>
        <comment>the two teams of the match</comment>
        <translation> x </translation>
    </message>
    <message>
        <source> · sets %1–%2 · %3–%4 in set %5</source>
        <translation> · sets %1–%2 · %3–%4 no set %5</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Saca primeiro</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Saca em segundo</translation>
    </message>
</context>
</TS>
