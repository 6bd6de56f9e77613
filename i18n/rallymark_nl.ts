<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Positie %1</translation>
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
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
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
</context>
</TS>
