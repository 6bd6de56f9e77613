<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Posto %1</translation>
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
        <translation>Punto per la squadra 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Togli un punto alla squadra 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Togli un punto alla squadra 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Punto per la squadra 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Primo tempo di riposo della squadra 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Secondo tempo di riposo della squadra 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Primo tempo di riposo della squadra 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Secondo tempo di riposo della squadra 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Sostituzioni, liberi e sanzioni</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Cambio di campo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Pagina del punteggio live</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Formazioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Lasciare questa partita e tornare al menu? La partita andrà persa.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Segnato con Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Referto</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Chi batte per primo?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>La squadra 1 batte per prima</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>La squadra 2 batte per prima</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>BATTUTA</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>T/O 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>T/O 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>Arbitro</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Nessuna formazione</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>CRONOLOGIA</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Nessuna partita salvata.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Eliminare la partita?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>approvata</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Valutaci</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Altre app</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Punteggio live</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Scansiona il codice per seguire la partita.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Broker del tabellone</translation>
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
        <translation>Utente (facoltativo)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Ferma il live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Pubblica tramite TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Tabellone del torneo…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Impostazioni del tabellone del torneo</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Tabellone del torneo</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>Il broker da cui i tabelloni leggono questo campo.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Pagina live</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Torna al codice della pagina live</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>IMPOSTAZIONE PARTITA</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>SQUADRA 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Nome della squadra 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>SQUADRA 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Nome della squadra 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SET DELLA PARTITA</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1 SET</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3 SET</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5 SET</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>PUNTI PER SET</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 PUNTI</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 PUNTI</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>Il set decisivo di una partita a 3 o 5 set
può essere giocato ai 15.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRONTI</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>CHI HA VINTO IL SORTEGGIO?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Tocca la squadra che ha vinto il sorteggio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>BATTUTA</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RICEZIONE</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>LATO DEL CAMPO</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>FORMAZIONI INIZIALI</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Inserire ora i sei giocatori titolari di ogni squadra?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Ricominciare cancella i nomi e ogni scelta.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>RICOMINCIA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Uscire da Rallymark?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>L&apos;impostazione della partita non viene salvata.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark non raggiunge la rete. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>La partita non conclusa resta nella cronologia come abbandonata.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Solo in memoria; copia: Documenti</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Solo in memoria; nessuna copia</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Arbitraggio</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Squadra 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Squadra 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Giocatore in posizione 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Giocatore in posizione 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Giocatore in posizione 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Giocatore in posizione 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Giocatore in posizione 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Giocatore in posizione 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Giocatore entrante, libero o sanzionato</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ammonizione</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Penalizzazione</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Espulsione</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Squalifica</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Eccezionale</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Nomina libero</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Ritardo</translation>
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
        <translation>SÌ</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENZE</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Schermo acceso durante il punteggio</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Tempi tecnici a 8 e 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Punteggio live</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Pagina live e tabelloni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Squadre salvate</translation>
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
        <translation>il numero %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Il numero %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>l&apos;allenatore</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>L&apos;allenatore</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>la squadra</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>La squadra</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ammonizione</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Penalizzazione</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Espulsione</translation>
    </message>
    <message>
        <source>Disqualification</source>
        <translation>Squalifica</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Ammonizione per ritardo</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Penalizzazione per ritardo</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ammonizione</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>penalizzazione</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>espulsione</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>allenatore</translation>
    </message>
    <message>
        <source>team</source>
        <translation>squadra</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>un&apos;ammonizione</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>una penalizzazione</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>un&apos;espulsione</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>una squalifica</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>un&apos;espulsione o una squalifica</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Scegli il giocatore che esce.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Scrivi il giocatore che entra.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 non è in campo.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 è già in campo.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 è un libero: usa il cambio del libero.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 non può più giocare in questa partita.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 non può più giocare in questo set.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 è già rientrato in questo set.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 può rientrare solo al posto di %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 può essere sostituito solo da %2.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 ha già giocato in questo set.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Regola 15.7: %1 può sostituire %2 regolarmente, quindi una sostituzione eccezionale non è ammessa.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>La squadra ha fatto le sue %1 sostituzioni in questo set.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Sost. %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 entra per %2, eccezionale.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 entra per %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Scrivi il libero.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 è già un libero.</translation>
    </message>
    <message>
        <source>A team names at most 2 liberos.</source>
        <translation>Una squadra nomina al massimo 2 liberi.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 ha giocato: un libero si nomina prima di giocare.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Nessun libero è stato nominato per questa squadra.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Scegli il giocatore in campo.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Tra due cambi del libero deve essere giocata un&apos;azione.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 è in campo: gioca un solo libero alla volta.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 è in prima linea: il libero sostituisce solo un giocatore di seconda linea.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Regola 19.3.1.3: %1 deve battere, e il libero non può battere.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Nessun libero di questa squadra può giocare ora.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 non è un libero di questa squadra.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (libero) deve uscire: rientra %2.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (libero) entra per %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 rientra per %2 (libero).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 è un libero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Scegli o scrivi il giocatore sanzionato.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Solo un giocatore o un allenatore può essere allontanato.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Regola 21.3.3: %1 è squalificato: nessuna altra sanzione in questa partita.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Regola 21.3.2.3: %1 ha una penalizzazione: una seconda condotta scorretta nella partita è un&apos;espulsione.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Regola 21.3.3: %1 ha un&apos;espulsione: un&apos;altra scorrettezza nella partita è una squalifica.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 è squalificato (regola 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 ha %2: la scala consente %3 (regola 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regola 21.3.3: %1 è squalificato e non può giocare questa partita: correggi la formazione prima della prima battuta.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regola 15.7: %1 è uscito per una sostituzione eccezionale e non può giocare questa partita: correggi la formazione prima della prima battuta.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1 a %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Un punto e la battuta all&apos;altra squadra.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 deve essere sostituito.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Regola 15.11.1.4: la squadra ha fatto le sue %1 sostituzioni in questo set.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Regola 15.11.1.4: la squadra ha chiesto i suoi %1 tempi di riposo in questo set.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Un&apos;altra richiesta impropria è un ritardo (regola 15.11.3): tocca Ritardo per sanzionarla.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Richiesta impropria registrata (regola 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>In questa partita non ci sono sostituzioni.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>In questa partita non c&apos;è il libero.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Regola 15.11.1.4: in questa partita non ci sono sostituzioni.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Set della partita</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Punti per vincere un set</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Punti del set decisivo</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Tetto del set (0: nessuno)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Tetto del set decisivo</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Scarto per vincere il set</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Time-out per set</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Durata del time-out (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Giocatori in campo</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>La squadra ruota</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Sostituzioni per set</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Liberi per squadra</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Time-out tecnici a</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Contati sui punti di</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Time-out tecnico (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Tecnico nel set decisivo</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Cambio campo dopo un set</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Cambio campo ogni N punti</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Set decisivo: cambio a</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Set decisivo: cambio ogni</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Intervallo tra i set (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>nessuno (0) o più di %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>un numero dispari da %1 a %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 o %3 da giocare</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 o %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>fino a %1 valori crescenti da %2 a %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzate</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGOLE</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Chi conduce</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>il file delle impostazioni non è utilizzabile</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>il file delle impostazioni è sparito</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>il file delle impostazioni è di sola lettura</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> vince il set.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> vince la partita.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ha vinto il sorteggio e scelto la battuta.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ha vinto il sorteggio e scelto la ricezione.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ha vinto il sorteggio e scelto il campo.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> contro </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>Il 3° set sarà a 15 punti.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>Il 5° set sarà a 15 punti.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set da %1 punti.</numerusform>
            <numerusform>%n set da %1 punti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set da %1 punti.</numerusform>
            <numerusform>%n set da %1 punti.</numerusform>
        </translation>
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
        <translation>Inizio %1   Fine %2   Durata %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Formazione %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Punto %1 di %2 annullato sul %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Tempo di riposo %1 di %2 sul %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Formazioni corrette sul %1: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 di %2 sul %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Risultato %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Durata totale %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n punto vinto, serie di battute più lunga %2, cambio palla %3 % (%4 su %5)</numerusform>
            <numerusform>%1: %n punti vinti, serie di battute più lunga %2, cambio palla %3 % (%4 su %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   Al meglio dei %2 set a %3 punti</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Rosa %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvataggio di %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Salvato in Documenti come %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Referto: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Il referto della partita, compilato con Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>partita</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>decisione</translation>
    </message>
    <message>
        <source>team</source>
        <translation>squadra</translation>
    </message>
    <message>
        <source>what</source>
        <translation>cosa</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>cronometro</translation>
    </message>
    <message>
        <source>time</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>capitano</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Tempo di riposo %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Formazioni corrette: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Punto %1:%2 (segnato %3) annullato</translation>
    </message>
    <message>
        <source>event</source>
        <translation>evento</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>azione</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>punto a</translation>
    </message>
    <message>
        <source>server</source>
        <translation>battitore</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Squadra A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Squadra B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Squadra A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Squadra B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>Al meglio dei %1 set a %2 punti · %3 · totale %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Formazione iniziale: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>inizio %1   fine %2   durata %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ battuta   P penalizzazione   ╱ annullato</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2sul %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 di %2 sul %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Annullati: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Punti vinti</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Serie di battute più lunga</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Cambio palla</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 su %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanzione</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, dopo %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Sostituzione: %1 per %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, eccezionale</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Libero nominato: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Libero %1 entra per %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Libero %1 esce, rientra %2</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, imposto dalla rotazione</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Tempo tecnico</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Richiesta impropria: tempo di riposo</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Richiesta impropria: sostituzione</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Cambio di campo a %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Cambio di campo</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>REFERTO</translation>
    </message>
</context>
<context>
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1°</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2°</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3°</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4°</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5°</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1°</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>SET</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Immagine salvata</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Segna il punteggio di ogni scambio.
Scarica l&apos;app dal Play Store.</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>La partita è chiusa: la sua approvazione è firmata.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Nessuno firma come %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Non c&apos;è nessuna partita da firmare.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Questa firma è già stata data.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Questa firma viene dopo la partita.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Firma prima il segnapunti, poi il 2° arbitro, poi il 1° arbitro.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>offerto da</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>i creatori di Rallymark, segnapunti a bordo campo</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Il punteggio della pallavolo a bordo campo</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Esporta la squadra</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Importa una squadra</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>SQUADRE</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Aggiungi una squadra</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Nessuna squadra salvata.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTA</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>SQUADRA</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Esporta come CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome della squadra</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Giocatore o staff: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitano</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Eliminare la squadra?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Choose another file</source>
        <translation>Scegli un altro file</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Serve per primo</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Serve per secondo</translation>
    </message>
</context>
</TS>
