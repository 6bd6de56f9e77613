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
</context>
</TS>
