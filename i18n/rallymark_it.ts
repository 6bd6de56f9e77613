<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>Il broker rifiuta: altra versione MQTT</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>Il broker rifiuta l’ID client del campo</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>Il broker rifiuta: utente o password errati</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>Il broker rifiuta l’accesso: non autorizzato</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>Il broker rifiuta: questo campo è bloccato</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>Il broker rifiuta la connessione</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n aggiornamento in attesa</numerusform>
            <numerusform>%n aggiornamento in attesa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n aggiornamento in attesa</numerusform>
            <numerusform>%n aggiornamenti in attesa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n scartato</numerusform>
            <numerusform>%n scartati</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Pubblicazione sul tabellone.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>Il broker non è raggiungibile</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; nuovo tentativo</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Il certificato del broker non è attendibile</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Questo utente non può pubblicare per questo campo</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>offline</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Controlla indirizzo e porta del broker.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Posto %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Immagine salvata</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF salvato</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>File CSV salvato</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>File JSON salvato</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File salvato</translation>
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
    <message>
        <source>Signatures</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>T/O 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Terzo tempo di riposo della squadra 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Terzo tempo di riposo della squadra 2</translation>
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
    <message>
        <source>%1  or  %2</source>
        <translation>%1  o  %2</translation>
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
        <source>Point for team 2</source>
        <translation>Punto per la squadra 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Togli un punto alla squadra 2</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Primo / secondo tempo della squadra 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Primo / secondo tempo della squadra 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK, Fatto</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Questi tasti</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>La pagina live non è partita.</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Dati della gara</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>DATI DELLA GARA</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competizione</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Codice paese</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Palestra</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Girone o fase</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Numero gara</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Maschile, femminile, misto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Senior, junior, giovanile</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1° arbitro</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Nome, paese o società</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2° arbitro</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Segnapunti</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Segnapunti associato</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Giudice di linea %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Osservazioni</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>Eliminare dalla cronologia la partita del %1?</translation>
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
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Liberi per squadra: al massimo %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Giocatori per squadra: al massimo %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Un numero di maglia va da %1 a %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>Il numero %1 è già in squadra</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Una squadra ha un solo capitano</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Una squadra ha al massimo due liberi</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Una squadra ha al massimo due vice allenatori</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Uno solo per squadra: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Una squadra ha bisogno di un nome</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Nome mancante: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>primo allenatore</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>vice allenatore</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>fisioterapista</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>medico</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Primo allenatore</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Vice allenatore</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Fisioterapista</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Medico</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>testo dopo una virgoletta di chiusura</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una cella tra virgolette non è chiusa</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>la cella capitano contiene yes o niente</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>la cella libero contiene yes o niente</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>un colore si scrive #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>la cella numero non ha né numero di maglia né ruolo</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>la riga d’intestazione nomina le colonne number e name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>il file non ha una riga d’intestazione</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>la squadra non ha un nome</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non è leggibile</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>il file è troppo grande per una squadra</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Non è stato possibile leggere nulla; Rallymark riparte da zero.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Recuperato: gare: %2, eventi: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Il file delle impostazioni era danneggiato. È conservato come %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Il file delle impostazioni %1 si legge ma non si scrive. Le sue gare si aprono dallo storico e si esportano, ma nulla di nuovo viene salvato finché non torna scrivibile.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>La gara non finita %1 contro %2 non può riprendere: il file delle impostazioni l’ha restituita danneggiata (%3). Resta nello storico, come abbandonata.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Regola 15.11.1.4: in questa partita non ci sono tempi di riposo.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Regola 15.11.1.4: la squadra ha chiesto il suo tempo di riposo in questo set.</translation>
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
    <message>
        <source>Technical timeout %1</source>
        <translation>Tempo tecnico %1</translation>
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
    <message>
        <source>SCORESHEET</source>
        <translation>REFERTO</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Data %1   Ora %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Al meglio dei %1 set a %2 punti   Gara %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>N. </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Previsto </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Inizio %1   Fine %2   Durata %3   Punteggio %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Tempi tecnici </translation>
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
        <translation>SANZIONI</translation>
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
        <translation>S</translation>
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
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Altre: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RISULTATI</translation>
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
        <translation>Durata</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Vincitore %1   %2:%3   Inizio gara %4   fine %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>APPROVAZIONE</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1° arbitro</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2° arbitro</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Segnapunti</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Segnapunti associato</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Giudici di linea</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Capitano A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Capitano B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Allenatore A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Allenatore B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>OSSERVAZIONI</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Il capitano %1 ha firmato con riserva</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Approvato e sigillato, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Set %1: punto %2:%3 di %4 annullato sul %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Set %1: formazioni corrette sul %2:%3: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Set %1: %2 di %3 sul %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… e altre %1: vedi il riepilogo</translation>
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
        <translation>Esce</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>FOGLIO DI CONTROLLO DEL LIBERO</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Entra/Esce</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Cambio di campo a %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>dopo il cambio</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>SIGILLO</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Tocca il quadrato</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Condividi il tuo record</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Scarica l’app &apos;Rallymark&apos; dal Play Store: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu navy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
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
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Nessuno può firmare ora</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Prima firma nel riquadro.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Firmato: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>FIRME</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Firma qui</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Con riserva</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Capitano squadra A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Capitano squadra B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Allenatore squadra A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Allenatore squadra B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Capitano squadra A, dopo la gara</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Capitano squadra B, dopo la gara</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Segnapunti</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2° arbitro</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1° arbitro</translation>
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
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n giocatore</numerusform>
            <numerusform>%n giocatore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n giocatore</numerusform>
            <numerusform>%n giocatori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n membro dello staff</numerusform>
            <numerusform>%n membro dello staff</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n membro dello staff</numerusform>
            <numerusform>%n membri dello staff</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Maglia: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Libero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>Eliminare %1 e la sua rosa?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 appare più chiaro sugli schermi, per restare leggibile</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Nessun file CSV nei documenti</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 salvato: %2 giocatori</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 non importato: %2</translation>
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
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> SCEGLIE</translation>
    </message>
</context>
<context>
    <name>matchResume</name>
    <message>
        <source> v </source>
        <comment>the two teams of the match</comment>
        <translation> – </translation>
    </message>
    <message>
        <source> · sets %1–%2 · %3–%4 in set %5</source>
        <translation> · set %1–%2 · %3–%4 nel set %5</translation>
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
