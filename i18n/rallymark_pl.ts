<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Pozycja %1</translation>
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
        <translation>Punkt dla drużyny 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Cofnij punkt drużyny 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Cofnij punkt drużyny 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Punkt dla drużyny 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Pierwsza przerwa drużyny 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Druga przerwa drużyny 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Pierwsza przerwa drużyny 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Druga przerwa drużyny 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Zmiany, libero i kary</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Zmiana stron</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Strona wyniku na żywo</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Opuścić ten mecz i wrócić do menu? Mecz zostanie utracony.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Zapisano w Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Kto zagrywa pierwszy?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>Drużyna 1 zagrywa pierwsza</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>Drużyna 2 zagrywa pierwsza</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>ZAGRYWKA</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>Czas 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>Czas 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>Sędzia</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Brak ustawienia</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIA</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Brak zapisanych meczów.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Usunąć mecz?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>JĘZYK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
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
        <translation>Nowy zawodnik</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Oceń nas</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Więcej aplikacji</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Wynik na żywo</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Zeskanuj kod, aby śledzić mecz.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Broker tablicy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Boisko</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Użytkownik (opcjonalnie)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publikuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Zakończ na żywo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Publikuj przez TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Tablica turnieju…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Ustawienia tablicy turnieju</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Tablica turnieju</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>Broker, z którego tablice czytają to boisko.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Strona na żywo</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Wróć do kodu strony na żywo</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>USTAWIENIA MECZU</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>DRUŻYNA 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Nazwa drużyny 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>DRUŻYNA 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Nazwa drużyny 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SETY W MECZU</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1 SET</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3 SETY</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5 SETÓW</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>PUNKTY W SECIE</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 PUNKTÓW</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 PUNKTÓW</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>Decydujący set meczu na 3 lub 5 setów
można grać do 15.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>KTO WYGRAŁ LOSOWANIE?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Dotknij drużyny, która wygrała losowanie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>ZAGRYWKA</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PRZYJĘCIE</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>STRONA BOISKA</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>USTAWIENIA POCZĄTKOWE</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Wpisać teraz sześciu zawodników wyjściowych każdej drużyny?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Zacznij od nowa usuwa nazwy i każdy wybór.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>OD NOWA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Zamknąć Rallymark?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>Ustawienia meczu nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark nie może połączyć się z siecią. Sprawdź połączenie.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Rozpocząć nowy mecz?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>Niedokończony mecz zostanie w historii jako przerwany.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Tylko w pamięci; kopia: Dokumenty</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Tylko w pamięci; bez kopii</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Sędziowanie</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Drużyna 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Drużyna 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Zawodnik na pozycji 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Zawodnik na pozycji 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Zawodnik na pozycji 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Zawodnik na pozycji 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Zawodnik na pozycji 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Zawodnik na pozycji 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Zawodnik wchodzący, libero lub ukarany</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Kara</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Wydalenie</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Dyskwalifikacja</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Drużyna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Wyjątkowa</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Wskaż libero</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Opóźnienie</translation>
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
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>WYŁ.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>USTAWIENIA</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Nie wygaszaj ekranu podczas meczu</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Przerwy techniczne przy 8 i 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Wynik na żywo</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Strona na żywo i tablice</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Zapisane drużyny</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>PROTOKÓŁ</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>SETY</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Obraz zapisany</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopiuj plik</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Zapisuj wynik każdej akcji.
Pobierz aplikację ze Sklepu Play.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>przedstawia</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>twórcy Rallymark, sekretarze przy boisku</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Wynik siatkówki przy boisku</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>DRUŻYNY</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Dodaj drużynę</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Brak zapisanych drużyn.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importuj z CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>DRUŻYNA</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Eksportuj jako CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nazwa drużyny</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Zawodnik lub sztab: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitan</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Usunąć drużynę?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
</context>
</TS>
