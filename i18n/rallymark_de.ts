<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Punkt für Team 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Punkt von Team 1 zurücknehmen</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Punkt von Team 2 zurücknehmen</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Punkt für Team 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Erste Auszeit von Team 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Zweite Auszeit von Team 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Erste Auszeit von Team 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Zweite Auszeit von Team 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Wechsel, Liberos und Strafen</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Seitenwechsel</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Live-Ergebnis-Seite</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Aufstellungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Dieses Spiel verlassen und zum Menü zurückkehren? Das Spiel geht verloren.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Gezählt mit Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Wer schlägt zuerst auf?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>Team 1 schlägt zuerst auf</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>Team 2 schlägt zuerst auf</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>AUFSCHLAG</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>AZ 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>AZ 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>SR</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Keine Aufstellung</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>VERLAUF</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Noch kein Spiel gespeichert.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Spiel löschen?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
        <translation>Neuer Spieler</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Live-Ergebnis</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Scanne den Code, um das Spiel zu verfolgen.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Board-Broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Benutzer (optional)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Live beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Über TLS senden</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Turnier-Board…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Einstellungen des Turnier-Boards</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Turnier-Board</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>Der Broker, von dem die Boards dieses Feld lesen.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Live-Seite</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Zurück zum Code der Live-Seite</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>SPIELEINSTELLUNG</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>TEAM 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Name von Team 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TEAM 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Name von Team 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SÄTZE IM SPIEL</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1 SATZ</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3 SÄTZE</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5 SÄTZE</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>PUNKTE PRO SATZ</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 PUNKTE</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 PUNKTE</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>Der Entscheidungssatz eines Spiels über 3 oder 5 Sätze
kann bis 15 gespielt werden.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>WER HAT DIE WAHL GEWONNEN?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Tippe auf das Team, das die Wahl gewonnen hat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>AUFSCHLAG</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>ANNAHME</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>SEITENWAHL</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>STARTAUFSTELLUNGEN</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Jetzt die sechs Startspieler jedes Teams eingeben?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Neu beginnen vergisst die Namen und jede Auswahl.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>NEU BEGINNEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Rallymark beenden?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>Die Spieleinstellung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark erreicht das Netzwerk nicht. Prüfe die Verbindung.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>Das unbeendete Spiel bleibt im Verlauf als abgebrochen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Nur im Speicher; Kopie: Dokumente</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Nur im Speicher; keine Kopie</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Schiedsgericht</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Team 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Team 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Spieler auf Position 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Spieler auf Position 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Spieler auf Position 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Spieler auf Position 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Spieler auf Position 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Spieler auf Position 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Einwechselnder Spieler, Libero oder Bestrafter</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Verwarnung</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Bestrafung</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Hinausstellung</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Disqualifikation</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Ausnahmewechsel</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Libero benennen</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Verzögerung</translation>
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
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Bildschirm beim Zählen anlassen</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Technische Auszeiten bei 8 und 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Live-Ergebnis</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Live-Ergebnis-Seite und Boards</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Gespeicherte Teams</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>SPIELBERICHT</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>SÄTZE</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Bild gespeichert</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Zähle jeden Ballwechsel.
Lade die App im Play Store.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>präsentiert von</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>den Machern von Rallymark, Anschreibern am Spielfeldrand</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Volleyball-Anschreiben am Spielfeldrand</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>TEAMS</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Noch kein Team gespeichert.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Spieler oder Betreuer: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitän</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Team löschen?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
</TS>
