<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>De broker weigert: andere MQTT-versie</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>De broker weigert de client-id van het veld</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>De broker weigert: verkeerde gebruiker of wachtwoord</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>De broker weigert de aanmelding: geen toegang</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>De broker weigert: dit veld is geblokkeerd</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>De broker weigert de verbinding</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n update wacht</numerusform>
            <numerusform>%n update wacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n update wacht</numerusform>
            <numerusform>%n updates wachten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n vervallen</numerusform>
            <numerusform>%n vervallen</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Publiceert naar het scorebord.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>De broker is onbereikbaar</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; opnieuw proberen</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Het certificaat van de broker wordt niet vertrouwd</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Deze gebruiker mag niet publiceren als dit veld</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>offline</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Controleer adres en poort van de broker.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Positie %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Afbeelding bewaard</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF bewaard</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV-bestand bewaard</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>JSON-bestand bewaard</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Bestand bewaard</translation>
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
        <translation>Punt voor team 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Punt van team 1 terugnemen</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Punt van team 2 terugnemen</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Punt voor team 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Eerste time-out van team 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Tweede time-out van team 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Eerste time-out van team 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Tweede time-out van team 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Wissels, libero&apos;s en sancties</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Wissel van speelhelft</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Pagina met live-stand</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Opstellingen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Deze wedstrijd verlaten en terug naar het menu? De wedstrijd gaat verloren.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Bijgehouden met Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Wedstrijdformulier</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Wie slaat als eerste op?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>Team 1 slaat als eerste op</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>Team 2 slaat als eerste op</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>OPSLAG</translation>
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
        <translation>Scheids</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Handtekeningen</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>T/O 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Derde time-out van team 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Derde time-out van team 2</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Geen opstelling</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>GESCHIEDENIS</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Nog geen wedstrijd bewaard.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Wedstrijd verwijderen?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>goedgekeurd</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  of  %2</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Punt voor team 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Punt van team 1 terugnemen</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Punt voor team 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Punt van team 2 terugnemen</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Eerste / tweede time-out van team 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Eerste / tweede time-out van team 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK, Klaar</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Deze toetsen</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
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
        <translation>Nieuwe speler</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Beoordeel ons</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Meer apps</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Live-stand</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Scan de code om de wedstrijd te volgen.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Broker van het bord</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Gebruiker (optioneel)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publiceren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Live stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Publiceren via TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Toernooibord…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Instellingen van het toernooibord</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Toernooibord</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>De broker waarvan de borden dit veld lezen.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Live-pagina</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Terug naar de code van de live-pagina</translation>
    </message>
</context>
<context>
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>De livepagina kon niet starten.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>WEDSTRIJDINSTELLINGEN</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>TEAM 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Naam van team 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TEAM 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Naam van team 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SETS IN DE WEDSTRIJD</translation>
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
        <translation>PUNTEN PER SET</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 PUNTEN</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 PUNTEN</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>De beslissende set van een wedstrijd over 3 of 5 sets
kan tot 15 gespeeld worden.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>WIE WON DE TOSS?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Tik op het team dat de toss won.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>OPSLAG</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>SPEELHELFT</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>BASISOPSTELLINGEN</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Nu de zes basisspelers van elk team invoeren?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Opnieuw beginnen wist de namen en elke keuze.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>OPNIEUW</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Rallymark afsluiten?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>De wedstrijdinstellingen worden niet bewaard.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Geen verbinding</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark kan het netwerk niet bereiken. Controleer de verbinding.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Een nieuwe wedstrijd beginnen?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>De onafgemaakte wedstrijd blijft in de geschiedenis als gestaakt.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
</context>
<context>
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Wedstrijd­gegevens</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>WEDSTRIJDGEGEVENS</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competitie</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Landcode</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sporthal</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Poule of ronde</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Wedstrijdnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Heren, dames, gemengd</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Senioren, junioren, jeugd</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1e scheidsrechter</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Naam, land of club</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2e scheidsrechter</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Assistent-teller</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Lijnrechter %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Handtekeningen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>De wedstrijd van %1 uit de geschiedenis verwijderen?</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>In geheugen; kopie in Documenten</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>In geheugen; geen kopie</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Scheidsrechters</translation>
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
        <translation>Speler op positie 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Speler op positie 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Speler op positie 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Speler op positie 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Speler op positie 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Speler op positie 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Inkomende speler, libero of gestrafte</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Wissel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Straf</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Verwijdering</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Diskwalificatie</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Libero aanwijzen</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Vertraging</translation>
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
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>UIT</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>VOORKEUREN</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Scherm aan houden tijdens het tellen</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Technische time-outs bij 8 en 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Live-stand</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Live-pagina en borden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Bewaarde teams</translation>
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
        <translation>nummer %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Nummer %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>de coach</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>De coach</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>het team</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>Het team</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Straf</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Verwijdering</translation>
    </message>
    <message>
        <source>Disqualification</source>
        <translation>Diskwalificatie</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Waarschuwing voor vertraging</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Straf voor vertraging</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>straf</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>verwijdering</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>coach</translation>
    </message>
    <message>
        <source>team</source>
        <translation>team</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>een waarschuwing</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>een straf</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>een verwijdering</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>een diskwalificatie</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>een verwijdering of een diskwalificatie</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Kies de speler die eruit gaat.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Typ de speler die erin komt.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 staat niet in het veld.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 staat al in het veld.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 is libero: gebruik de liberowissel.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 mag in deze wedstrijd niet meer spelen.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 mag in deze set niet meer spelen.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 is in deze set al teruggekomen.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 mag alleen terugkomen voor %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 mag alleen door %2 worden vervangen.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 heeft in deze set al gespeeld.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Regel 15.7: %1 mag %2 regulier vervangen, dus een uitzonderingswissel is niet toegestaan.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>Het team heeft zijn %1 wissels in deze set gedaan.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Wissels %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 erin voor %2, uitzondering.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 erin voor %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Typ de libero.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 is al libero.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 heeft gespeeld: een libero wordt vóór het spelen aangewezen.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Voor dit team is geen libero aangewezen.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Kies de speler in het veld.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Tussen twee liberowissels moet een rally zijn gespeeld.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 staat in het veld: er speelt één libero tegelijk.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 staat voorin: een libero vervangt alleen een achterspeler.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Regel 19.3.1.3: %1 moet opslaan, en een libero mag niet opslaan.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Geen libero van dit team mag nu spelen.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 is geen libero van dit team.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (libero) moet eruit: %2 komt terug.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (libero) erin voor %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 terug voor %2 (libero).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 is libero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Kies of typ de bestrafte speler.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Alleen een speler of een coach kan worden verwijderd.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Regel 21.3.3: %1 is gediskwalificeerd: geen verdere sanctie in deze wedstrijd.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Regel 21.3.2.3: %1 heeft een straf: een tweede onbehoorlijk gedrag in de wedstrijd is een verwijdering.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Regel 21.3.3: %1 heeft een verwijdering: verder wangedrag in de wedstrijd is een diskwalificatie.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 is gediskwalificeerd (regel 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 heeft %2: de schaal staat %3 toe (regel 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regel 21.3.3: %1 is gediskwalificeerd en mag deze wedstrijd niet spelen: verbeter de opstelling vóór de eerste opslag.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regel 15.7: %1 ging eruit met een uitzonderingswissel en mag deze wedstrijd niet spelen: verbeter de opstelling vóór de eerste opslag.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1 voor %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Een punt en de opslag voor het andere team.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 moet worden gewisseld.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Regel 15.11.1.4: het team heeft zijn %1 wissels in deze set gedaan.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Regel 15.11.1.4: het team heeft zijn %1 time-outs in deze set genomen.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Een volgend onjuist verzoek is vertraging (regel 15.11.3): tik op Vertraging om die te bestraffen.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Onjuist verzoek genoteerd (regel 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>Deze wedstrijd kent geen wissels.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>Deze wedstrijd kent geen libero.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Regel 15.11.1.4: deze wedstrijd kent geen wissels.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Libero&apos;s per team: hoogstens %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Spelers per team: hoogstens %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Een rugnummer loopt van %1 tot %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>Nummer %1 zit al in het team</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Een team heeft één aanvoerder</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Een team heeft hoogstens twee libero&apos;s</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Een team heeft hoogstens twee assistent-coaches</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Eén per team: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Een team heeft een naam nodig</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Naam ontbreekt: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>hoofdcoach</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>assistent-coach</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>fysiotherapeut</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>arts</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Hoofdcoach</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Assistent-coach</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Fysiotherapeut</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Arts</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>een cel tussen aanhalingstekens is niet gesloten</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>de aanvoerdercel bevat yes of niets</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>de liberocel bevat yes of niets</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>een kleur schrijf je als #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>de nummercel bevat geen rugnummer en geen functie</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>de kopregel noemt de kolommen number en name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>de tekst is geen UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>het bestand heeft geen kopregel</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>het team heeft geen naam</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand is niet leesbaar</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>het bestand is te groot voor een team</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Er kon niets uit gelezen worden; Rallymark begint opnieuw.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Gered: wedstrijden: %2, gebeurtenissen: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Het instellingenbestand was beschadigd. Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Het instellingenbestand %1 is leesbaar maar niet schrijfbaar. De wedstrijden erin zijn te openen vanuit de geschiedenis en te exporteren, maar er wordt niets nieuws bewaard tot het weer schrijfbaar is.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>De onafgemaakte wedstrijd %1 tegen %2 kan niet verder: het instellingenbestand gaf hem beschadigd terug (%3). Hij blijft in de geschiedenis, als afgebroken.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Regel 15.11.1.4: deze wedstrijd kent geen time-outs.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Regel 15.11.1.4: het team heeft zijn time-out in deze set genomen.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Sets in de wedstrijd</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Punten voor een set</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Punten in de beslissende set</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Plafond van een set (0: geen)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Plafond beslissende set</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Voorsprong voor een set</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Time-outs per set</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Duur time-out (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Spelers in het veld</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>Het team draait door</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Wissels per set</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Libero&apos;s per team</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Technische time-outs bij</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Geteld op de punten van</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Technische time-out (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Technisch in beslissende set</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Van kant wisselen na een set</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Van kant wisselen elke N punten</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Beslissende set: wissel bij</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Beslissende set: wissel elke</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Pauze tussen sets (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>geen (0) of meer dan %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>een oneven aantal van %1 tot %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 of %3 te spelen</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 of %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>tot %1 oplopende punten van %2 tot %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>geen getal</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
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
        <translation>Toernooi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Zaal</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGELS</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Beide teams</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>De leider</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>het instellingenbestand is onbruikbaar</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>het instellingenbestand is weg</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>het instellingenbestand is alleen-lezen</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wint de set.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wint de wedstrijd.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> won de toss en koos de opslag.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> won de toss en koos de ontvangst.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> won de toss en koos de speelhelft.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> tegen </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>De 3e set gaat tot 15 punten.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>De 5e set gaat tot 15 punten.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set van %1 punten.</numerusform>
            <numerusform>%n set van %1 punten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set van %1 punten.</numerusform>
            <numerusform>%n sets van %1 punten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Technische time-out %1</translation>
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
        <translation>Begin %1   Einde %2   Duur %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Opstelling %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Punt %1 van %2 teruggenomen bij %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Time-out %1 van %2 bij %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Opstellingen verbeterd bij %1: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 van %2 bij %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Wedstrijd</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Uitslag %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Totale duur %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n punt gewonnen, langste opslagreeks %2, side-out %3 % (%4 van %5)</numerusform>
            <numerusform>%1: %n punten gewonnen, langste opslagreeks %2, side-out %3 % (%4 van %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   Best of %2 sets tot %3 punten</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Selectie %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 opslaan</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Opgeslagen in Documenten als %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Wedstrijdformulier: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Het wedstrijdformulier, bijgehouden met Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>wedstrijd</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>beslissing</translation>
    </message>
    <message>
        <source>team</source>
        <translation>team</translation>
    </message>
    <message>
        <source>what</source>
        <translation>wat</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>klok</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nummer</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>aanvoerder</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Time-out %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Opstellingen verbeterd: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Punt %1:%2 (gescoord %3) teruggenomen</translation>
    </message>
    <message>
        <source>event</source>
        <translation>gebeurtenis</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>rally</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>punt voor</translation>
    </message>
    <message>
        <source>server</source>
        <translation>opslag</translation>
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
        <translation>Best of %1 sets tot %2 punten · %3 · totaal %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Beginopstelling: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>begin %1   einde %2   duur %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ opslag   P straf   ╱ teruggenomen</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2bij %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 van %2 bij %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Teruggenomen: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Gewonnen punten</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Langste opslagreeks</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 van %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanctie</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, na %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Wissel: %1 voor %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, uitzondering</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Libero aangewezen: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Libero %1 erin voor %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Libero %1 eruit, %2 terug</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, door de rotatie</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Technische time-out</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Onjuist verzoek: time-out</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Onjuist verzoek: wissel</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Wisseling van speelhelft bij %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Wisseling van speelhelft</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>WEDSTRIJDFORMULIER</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Datum %1   Tijd %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Best of %1 sets tot %2 punten   Wedstrijd %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>Nr. </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Gepland </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Begin %1   Einde %2   Duur %3   Stand %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Technische time-outs </translation>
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
        <translation>SANCTIES</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>V</translation>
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
        <translation>Stand</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Meer: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>UITSLAG</translation>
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
        <translation>Duur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Winnaar %1   %2:%3   Begin wedstrijd %4   einde %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>GOEDKEURING</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1e scheidsrechter</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2e scheidsrechter</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Assistent-teller</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Lijnrechters</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Aanvoerder A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Aanvoerder B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Coach A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Coach B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>OPMERKINGEN</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Aanvoerder %1 tekende onder protest</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Goedgekeurd en verzegeld, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Set %1: punt %2:%3 van %4 teruggenomen bij %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Set %1: opstellingen verbeterd bij %2:%3: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Set %1: %2 van %3 bij %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… en nog %1: zie de samenvatting</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Staf</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>LIBERO-CONTROLEBLAD</translation>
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
        <translation>In/Uit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Wisseling van speelhelft bij %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>na de wisseling</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>ZEGEL</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>WEDSTRIJDFORMULIER</translation>
    </message>
</context>
<context>
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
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
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Afbeelding bewaard</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Bestand kopiëren</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Houd de stand van elke rally bij.
Download de app in de Play Store.</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Tik op het vierkant</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Deel je record</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Download de app &apos;Rallymark&apos; in de Play Store: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>De wedstrijd is gesloten: de goedkeuring is ondertekend.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Niemand tekent als %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Er is geen wedstrijd om te ondertekenen.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Deze handtekening is al gegeven.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Deze handtekening komt na de wedstrijd.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Eerst tekent de teller, dan de 2e scheidsrechter, dan de 1e scheidsrechter.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Niemand kan nu tekenen</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Teken eerst in het vak.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Getekend: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>HANDTEKENINGEN</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Hier tekenen</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Onder protest</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Aanvoerder team A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Aanvoerder team B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Coach team A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Coach team B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Aanvoerder team A, na de wedstrijd</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Aanvoerder team B, na de wedstrijd</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2e scheidsrechter</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1e scheidsrechter</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>aangeboden door</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>de makers van Rallymark, tellers langs het veld</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Volleybal tellen langs het veld</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Team exporteren</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Team importeren</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n speler</numerusform>
            <numerusform>%n speler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n speler</numerusform>
            <numerusform>%n spelers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n begeleider</numerusform>
            <numerusform>%n begeleider</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n begeleider</numerusform>
            <numerusform>%n begeleiders</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Shirt: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Libero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>%1 en de selectie verwijderen?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 wordt lichter getoond, zodat het leesbaar is</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 bewaard</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet bewaard: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Geen CSV-bestand in documenten</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 bewaard: %2 spelers</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 niet geïmporteerd: %2</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>TEAMS</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Team toevoegen</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Nog geen team bewaard.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importeren uit CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTEREN</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporteren als CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamnaam</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Speler of staf: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Aanvoerder</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Team verwijderen?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>Choose another file</source>
        <translation>Ander bestand kiezen</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> KIEST</translation>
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
        <translation> · sets %1–%2 · %3–%4 in set %5</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Serveert eerst</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Serveert als tweede</translation>
    </message>
</context>
</TS>
