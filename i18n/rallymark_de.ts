<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>Der Broker lehnt ab: andere MQTT-Version</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>Der Broker lehnt die Client-ID des Felds ab</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>Der Broker lehnt ab: falscher Benutzer oder Passwort</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>Der Broker lehnt die Anmeldung ab: nicht berechtigt</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>Der Broker lehnt ab: dieses Feld ist gesperrt</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>Der Broker lehnt die Verbindung ab</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n Meldung wartet</numerusform>
            <numerusform>%n Meldung wartet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n Meldung wartet</numerusform>
            <numerusform>%n Meldungen warten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n verworfen</numerusform>
            <numerusform>%n verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Sendet an die Anzeigetafel.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>Der Broker ist nicht erreichbar</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; neuer Versuch</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Dem Zertifikat des Brokers wird nicht vertraut</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Dieser Benutzer darf nicht für dieses Feld senden</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>offline</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Adresse und Port des Brokers prüfen.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Bild gespeichert</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF gespeichert</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV-Datei gespeichert</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>JSON-Datei gespeichert</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datei gespeichert</translation>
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
        <translation>ANGABE</translation>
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
    <message>
        <source>Signatures</source>
        <translation>Unterschriften</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>AZ 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Dritte Auszeit von Team 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Dritte Auszeit von Team 2</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>genehmigt</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  oder  %2</translation>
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
        <source>Point for team 2</source>
        <translation>Punkt für Team 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Punkt von Team 2 zurücknehmen</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Erste / zweite Auszeit von Team 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Erste / zweite Auszeit von Team 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK, Fertig</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Diese Tasten</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>Die Live-Seite konnte nicht starten.</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Spielangaben</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>SPIELANGABEN</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Halle</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Gruppe oder Runde</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Männer, Frauen, Mixed</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Aktive, Junioren, Jugend</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1. Schiedsrichter</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Name, Land oder Verein</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2. Schiedsrichter</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Anschreiber</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Assistent des Anschreibers</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Linienrichter %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Unterschriften</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>Das Spiel vom %1 aus dem Verlauf löschen?</translation>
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
        <translation>Nummer %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Nummer %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>Team</translation>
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
        <source>Disqualification</source>
        <translation>Disqualifikation</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Verzögerungsverwarnung</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Verzögerungsstrafe</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Verwarnung</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>Bestrafung</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>Hinausstellung</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>eine Verwarnung</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>eine Bestrafung</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>eine Hinausstellung</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>eine Disqualifikation</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>eine Hinausstellung oder eine Disqualifikation</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Wähle den Spieler, der das Feld verlässt.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Gib den Spieler ein, der hereinkommt.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 ist nicht auf dem Feld.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 ist schon auf dem Feld.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 ist Libero: nutze den Libero-Austausch.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 darf in diesem Spiel nicht mehr spielen.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 darf in diesem Satz nicht mehr spielen.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 ist in diesem Satz schon zurückgekehrt.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 darf nur für %2 zurückkommen.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 darf nur durch %2 ersetzt werden.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 hat in diesem Satz schon gespielt.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Regel 15.7: %1 darf %2 regulär ersetzen, ein Ausnahmewechsel ist daher nicht erlaubt.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>Das Team hat in diesem Satz seine %1 Wechsel gemacht.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Wechsel %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 für %2, Ausnahmewechsel.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 für %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Gib den Libero ein.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 ist schon Libero.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 hat schon gespielt: ein Libero wird vor dem Spielen benannt.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Für dieses Team wurde kein Libero benannt.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Wähle den Spieler auf dem Feld.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Zwischen zwei Libero-Austauschen muss ein Spielzug beendet sein.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 ist auf dem Feld: es spielt immer nur ein Libero.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 steht vorne: ein Libero ersetzt nur einen Hinterspieler.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Regel 19.3.1.3: %1 schlägt als Nächstes auf, und ein Libero darf nicht aufschlagen.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Kein Libero dieses Teams darf jetzt spielen.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 ist kein Libero dieses Teams.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (Libero) muss raus: %2 kommt zurück.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (Libero) für %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 zurück für %2 (Libero).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 ist Libero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Wähle oder gib den bestraften Spieler ein.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Nur ein Spieler oder ein Trainer kann hinausgestellt werden.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Regel 21.3.3: %1 ist disqualifiziert: keine weitere Sanktion in diesem Spiel.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Regel 21.3.2.3: %1 hat eine Bestrafung: ein zweites rohes Verhalten im Spiel ist eine Hinausstellung.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Regel 21.3.3: %1 hat eine Hinausstellung: ein weiteres Fehlverhalten im Spiel ist eine Disqualifikation.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 ist disqualifiziert (Regel 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 hat %2: die Skala lässt %3 zu (Regel 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regel 21.3.3: %1 ist disqualifiziert und darf in diesem Spiel nicht spielen: korrigiere die Aufstellung vor dem ersten Aufschlag.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regel 15.7: %1 ging durch einen Ausnahmewechsel und darf in diesem Spiel nicht spielen: korrigiere die Aufstellung vor dem ersten Aufschlag.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Punkt und Aufschlag für das andere Team.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 muss ausgewechselt werden.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Regel 15.11.1.4: das Team hat in diesem Satz seine %1 Wechsel gemacht.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Regel 15.11.1.4: das Team hat in diesem Satz seine %1 Auszeiten genommen.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Jeder weitere unzulässige Antrag ist eine Verzögerung (Regel 15.11.3): tippe auf Verzögerung, um sie zu bestrafen.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Unzulässiger Antrag festgehalten (Regel 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>In diesem Spiel gibt es keine Wechsel.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>In diesem Spiel gibt es keinen Libero.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Regel 15.11.1.4: In diesem Spiel gibt es keine Wechsel.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Liberos je Team: höchstens %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Spieler je Team: höchstens %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Eine Trikotnummer geht von %1 bis %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>Nummer %1 ist schon im Team</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Ein Team hat einen Kapitän</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Ein Team hat höchstens zwei Liberos</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Ein Team hat höchstens zwei Co-Trainer</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Nur eine Person je Team: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Ein Team braucht einen Namen</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Name fehlt: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>Cheftrainer</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>Co-Trainer</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>Physiotherapeut</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Cheftrainer</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Co-Trainer</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Physiotherapeut</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>eine Zelle in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>die Kapitän-Zelle enthält yes oder nichts</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>die Libero-Zelle enthält yes oder nichts</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>eine Farbe wird #rrggbb geschrieben</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>die Nummer-Zelle enthält weder Trikotnummer noch Funktion</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>die Kopfzeile nennt die Spalten number und name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>die Datei hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>das Team hat keinen Namen</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>die Datei ist zu groß für ein Team</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Nichts darin war lesbar; Rallymark beginnt neu.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Daraus gerettet: Spiele: %2, Ereignisse: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Die Einstellungsdatei war beschädigt. Sie bleibt erhalten als %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Die Einstellungsdatei %1 ist lesbar, aber nicht beschreibbar. Ihre Spiele lassen sich im Verlauf öffnen und exportieren, aber nichts Neues wird gespeichert, bis sie wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>Das unbeendete Spiel %1 gegen %2 kann nicht fortgesetzt werden: die Einstellungsdatei gab es beschädigt zurück (%3). Es bleibt im Verlauf, als abgebrochen.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Regel 15.11.1.4: In diesem Spiel gibt es keine Auszeiten.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Regel 15.11.1.4: das Team hat in diesem Satz seine Auszeit genommen.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Sätze im Spiel</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Punkte für einen Satz</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Punkte im Entscheidungssatz</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Punktgrenze (0: keine)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Punktgrenze Entscheidungssatz</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Vorsprung für den Satz</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Auszeiten pro Satz</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Dauer der Auszeit (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Spieler auf dem Feld</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>Das Team rotiert</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Wechsel pro Satz</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Liberos pro Team</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Technische Auszeiten bei</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Gezählt nach Punkten von</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Technische Auszeit (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Technische im Entscheidungssatz</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Seitenwechsel nach dem Satz</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Seitenwechsel alle N Punkte</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Entscheidungssatz: Wechsel bei</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Entscheidungssatz: Wechsel alle</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Pause zwischen Sätzen (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>keine (0) oder mehr als %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>eine ungerade Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 oder %3 zu spielen</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 oder %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>bis zu %1 steigende Marken von %2 bis %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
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
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Halle</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGELN</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Beide Teams</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Der Führende</translation>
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
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>der Speicher ist voll</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>die Einstellungsdatei ist nicht nutzbar</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>die Einstellungsdatei fehlt</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>die Einstellungsdatei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gewinnt den Satz.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gewinnt das Spiel.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gewann die Wahl und wählte den Aufschlag.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gewann die Wahl und wählte die Annahme.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gewann die Wahl und wählte die Spielfeldseite.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> gegen </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 Satz.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>Der 3. Satz geht bis 15 Punkte.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>Der 5. Satz geht bis 15 Punkte.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n Satz bis %1 Punkte.</numerusform>
            <numerusform>%n Satz bis %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n Satz bis %1 Punkte.</numerusform>
            <numerusform>%n Sätze bis %1 Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Technische Auszeit %1</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Set %1   %2</source>
        <translation>Satz %1   %2</translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3</source>
        <translation>Beginn %1   Ende %2   Dauer %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Aufstellung %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Punkt %1 von %2 bei %3 zurückgenommen, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Auszeit %1 von %2 bei %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Aufstellungen bei %1 korrigiert: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 von %2 bei %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Ergebnis %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Gesamtdauer %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n Punkt gewonnen, längste Aufschlagserie %2, Side-out %3 % (%4 von %5)</numerusform>
            <numerusform>%1: %n Punkte gewonnen, längste Aufschlagserie %2, Side-out %3 % (%4 von %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   %2 Gewinnsätze-Format bis %3 Punkte</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Kader %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Speichere %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>In Dokumente gespeichert als %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Spielbericht: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Der Spielbericht des Spiels, geführt mit Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>what</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>Satzuhr</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>Kapitän</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Auszeit %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Aufstellungen korrigiert: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Punkt %1:%2 (erzielt %3) zurückgenommen</translation>
    </message>
    <message>
        <source>event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>Spielzug</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>Punkt für</translation>
    </message>
    <message>
        <source>server</source>
        <translation>Aufschlag</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Team A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Team B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Team A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Team B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>%1 Sätze bis %2 Punkte · %3 · gesamt %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Startaufstellung: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>Beginn %1   Ende %2   Dauer %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ Aufschlag   P Bestrafung   ╱ zurückgenommen</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2bei %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 von %2 bei %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Zurückgenommen: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Gewonnene Punkte</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Längste Aufschlagserie</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 von %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanktion</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, nach %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Wechsel: %1 für %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, Ausnahmewechsel</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Libero benannt: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Libero %1 für %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Libero %1 raus, %2 zurück</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, durch die Rotation erzwungen</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Technische Auszeit</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Unzulässiger Antrag: Auszeit</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Unzulässiger Antrag: Wechsel</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Seitenwechsel bei %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Seitenwechsel</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>SPIELBERICHT</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Datum %1   Zeit %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>%1 Sätze bis %2 Punkte   Spiel %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>Nr. </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Angesetzt </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Beginn %1   Ende %2   Dauer %3   Stand %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Technische Auszeiten </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>A </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>STRAFEN</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>H</translation>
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
        <translation>Satz</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 Satz %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Weitere: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Sieger %1   %2:%3   Spielbeginn %4   Ende %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>GENEHMIGUNG</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1. Schiedsrichter</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2. Schiedsrichter</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Schreiber</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Assistent des Schreibers</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Linienrichter</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Kapitän A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Kapitän B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Trainer A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Trainer B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>BEMERKUNGEN</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Kapitän %1 unterschrieb unter Protest</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Genehmigt und versiegelt, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Satz %1: Punkt %2:%3 für %4 zurückgenommen bei %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Satz %1: Aufstellungen bei %2:%3 korrigiert: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Satz %1: %2 von %3 bei %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… und %1 weitere: siehe Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Betreuer</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>LIBERO-KONTROLLBLATT</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Seitenwechsel bei %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>nach dem Wechsel</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>SIEGEL</translation>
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
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Tippe auf das Quadrat</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Teile deinen Rekord</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Lade die App &apos;Rallymark&apos; im Play Store: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>Das Spiel ist abgeschlossen: Die Genehmigung ist unterschrieben.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Niemand unterschreibt als %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Es gibt kein Spiel zum Unterschreiben.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Diese Unterschrift liegt schon vor.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Diese Unterschrift folgt nach dem Spiel.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Zuerst unterschreibt der Anschreiber, dann der 2. Schiedsrichter, dann der 1. Schiedsrichter.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Niemand kann jetzt unterschreiben</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Zuerst im Feld unterschreiben.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Unterschrieben: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>UNTERSCHRIFTEN</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Hier unterschreiben</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Unter Protest</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Unterschreiben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Kapitän Mannschaft A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Kapitän Mannschaft B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Trainer Mannschaft A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Trainer Mannschaft B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Kapitän Mannschaft A, nach dem Spiel</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Kapitän Mannschaft B, nach dem Spiel</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Anschreiber</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2. Schiedsrichter</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1. Schiedsrichter</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Team exportieren</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Team importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n Betreuer</numerusform>
            <numerusform>%n Betreuer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n Betreuer</numerusform>
            <numerusform>%n Betreuer</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Trikot: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Libero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>%1 und seinen Kader löschen?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 wird auf den Bildschirmen heller gezeichnet, damit es lesbar ist</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Keine CSV-Datei im Dokumentenordner</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 mit %2 Spielern gespeichert</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 nicht importiert: %2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>Andere Datei wählen</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> WÄHLT</translation>
    </message>
</context>
<context>
    <name>matchResume</name>
    <message>
        <source> v </source>
        <comment>the two teams of the match</comment>
        <translation> gegen </translation>
    </message>
    <message>
        <source> · sets %1–%2 · %3–%4 in set %5</source>
        <translation> · Sätze %1–%2 · %3–%4 im %5. Satz</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Schlägt zuerst auf</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Schlägt als Zweiter auf</translation>
    </message>
</context>
</TS>
