<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>Broker odmawia: inna wersja MQTT</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>Broker odrzuca identyfikator boiska</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>Broker odmawia: zły użytkownik lub hasło</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>Broker odmawia logowania: brak uprawnień</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>Broker odmawia: to boisko jest zablokowane</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>Broker odrzuca połączenie</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n aktualizacja czeka</numerusform>
            <numerusform>%n aktualizacja czeka</numerusform>
            <numerusform>%n aktualizacja czeka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n aktualizacja czeka</numerusform>
            <numerusform>%n aktualizacje czekają</numerusform>
            <numerusform>%n aktualizacji czeka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n odrzucona</numerusform>
            <numerusform>%n odrzucone</numerusform>
            <numerusform>%n odrzuconych</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Publikacja na tablicę.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>Broker jest nieosiągalny</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; ponawiam</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Certyfikat brokera nie jest zaufany</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Ten użytkownik nie może publikować jako to boisko</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>offline</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Sprawdź adres i port brokera.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Pozycja %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Zapisano obraz</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>Zapisano PDF</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Zapisano plik CSV</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>Zapisano plik JSON</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Zapisano plik</translation>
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
        <translation>SERWIS</translation>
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
    <message>
        <source>Signatures</source>
        <translation>Podpisy</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>Czas 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Trzecia przerwa drużyny 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Trzecia przerwa drużyny 2</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>zatwierdzony</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  lub  %2</translation>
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
        <source>Point for team 2</source>
        <translation>Punkt dla drużyny 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Cofnij punkt drużyny 2</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Pierwsza / druga przerwa drużyny 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Pierwsza / druga przerwa drużyny 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK, Gotowe</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Te klawisze</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>Nie udało się uruchomić strony na żywo.</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Dane meczu</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>DANE MECZU</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Kod kraju</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Hala</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Grupa lub faza</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Numer meczu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Mężczyźni, kobiety, mikst</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Seniorzy, juniorzy, młodzież</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>I sędzia</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Imię, kraj lub klub</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>II sędzia</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Sekretarz</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Asystent sekretarza</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Sędzia liniowy %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Podpisy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>Usunąć z historii mecz z %1?</translation>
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
        <translation>numer %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numer %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>trener</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>drużyna</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>Drużyna</translation>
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
        <source>Disqualification</source>
        <translation>Dyskwalifikacja</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Ostrzeżenie za opóźnianie</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Kara za opóźnianie</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżeniu</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>karze</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>wydaleniu</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>trener</translation>
    </message>
    <message>
        <source>team</source>
        <translation>drużyna</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>karę</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>wydalenie</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>dyskwalifikację</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>wydalenie lub dyskwalifikację</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Wybierz schodzącego zawodnika.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Wpisz wchodzącego zawodnika.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 nie jest na boisku.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 jest już na boisku.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 jest libero: użyj zmiany libero.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 nie może już grać w tym meczu.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 nie może już grać w tym secie.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 już wrócił w tym secie.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 może wrócić tylko za %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 może być zmieniony tylko przez %2.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 już grał w tym secie.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Przepis 15.7: %1 może legalnie zmienić %2, więc zmiana wyjątkowa jest niedozwolona.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>Drużyna wykorzystała %1 zmian w tym secie.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Zmiany %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 za %2, wyjątkowa.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 za %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Wpisz libero.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 jest już libero.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 już grał: libero wskazuje się przed grą.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Ta drużyna nie wskazała libero.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Wybierz zawodnika na boisku.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Między dwiema zmianami libero musi być rozegrana akcja.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 jest na boisku: gra tylko jeden libero naraz.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 jest w pierwszej linii: libero zmienia tylko zawodnika z drugiej linii.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Przepis 19.3.1.3: %1 ma zagrywać, a libero nie może zagrywać.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Żaden libero tej drużyny nie może teraz grać.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 nie jest libero tej drużyny.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (libero) musi zejść: wraca %2.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (libero) za %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 wraca za %2 (libero).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 jest libero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Wybierz lub wpisz ukaranego zawodnika.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Tylko zawodnik lub trener może zostać wydalony.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Przepis 21.3.3: %1 — dyskwalifikacja: żadnej dalszej kary w tym meczu.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Przepis 21.3.2.3: %1 ma karę: drugie niegrzeczne zachowanie w meczu to wydalenie.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Przepis 21.3.3: %1 ma wydalenie: kolejne niewłaściwe zachowanie w meczu to dyskwalifikacja.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 — dyskwalifikacja (przepis 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 ma %2: skala dopuszcza %3 (przepis 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Przepis 21.3.3: %1 jest zdyskwalifikowany i nie może grać w tym meczu: popraw ustawienie przed pierwszą zagrywką.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Przepis 15.7: %1 zszedł po zmianie wyjątkowej i nie może grać w tym meczu: popraw ustawienie przed pierwszą zagrywką.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Punkt i zagrywka dla drugiej drużyny.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 musi zostać zmieniony.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Przepis 15.11.1.4: drużyna wykorzystała %1 zmian w tym secie.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Przepis 15.11.1.4: drużyna wykorzystała %1 przerwy w tym secie.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Kolejna niewłaściwa prośba to opóźnianie (przepis 15.11.3): dotknij Opóźnienie, by ukarać.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Niewłaściwa prośba zapisana (przepis 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>W tym meczu nie ma zmian.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>W tym meczu nie ma libero.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Przepis 15.11.1.4: w tym meczu nie ma zmian.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Libero w drużynie: najwyżej %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Zawodników w drużynie: najwyżej %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Numer na koszulce: od %1 do %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>Numer %1 jest już w drużynie</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Drużyna ma jednego kapitana</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Drużyna ma najwyżej dwóch libero</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Drużyna ma najwyżej dwóch asystentów trenera</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Tylko jeden w drużynie: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Drużyna musi mieć nazwę</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Brak nazwiska: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>pierwszy trener</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>asystent trenera</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>fizjoterapeuta</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>lekarz</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Pierwszy trener</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Asystent trenera</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Fizjoterapeuta</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Lekarz</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>tekst po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>komórka w cudzysłowie nie jest zamknięta</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>komórka kapitana zawiera yes lub nic</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>komórka libero zawiera yes lub nic</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>kolor zapisuje się #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>komórka numeru nie zawiera numeru ani funkcji</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>wiersz nagłówka nazywa kolumny number i name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>plik nie ma wiersza nagłówka</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>drużyna nie ma nazwy</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>plik jest za duży na drużynę</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Nic nie dało się odczytać; Rallymark zaczyna od nowa.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Odzyskano: mecze: %2, zdarzenia: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Plik ustawień był uszkodzony. Zachowano go jako %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Plik ustawień %1 można odczytać, ale nie zapisać. Jego mecze można otworzyć w historii i wyeksportować, ale nic nowego nie zostanie zapisane, dopóki zapis nie będzie znów możliwy.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>Niedokończonego meczu %1 – %2 nie można wznowić: plik ustawień oddał go uszkodzonego (%3). Zostaje w historii jako przerwany.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Przepis 15.11.1.4: w tym meczu nie ma przerw.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Przepis 15.11.1.4: drużyna wykorzystała swoją przerwę w tym secie.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Sety w meczu</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Punkty do wygrania seta</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Punkty w secie decydującym</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Limit seta (0: brak)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Limit seta decydującego</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Przewaga do wygrania seta</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Czasy na set</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Długość czasu (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Zawodnicy na boisku</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>Drużyna rotuje</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Zmiany na set</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Libero w drużynie</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Przerwy techniczne przy</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Liczone wg punktów</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Przerwa techniczna (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Techniczna w secie decydującym</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Zmiana stron po secie</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Zmiana stron co N punktów</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Set decydujący: zmiana przy</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Set decydujący: zmiana co</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Przerwa między setami (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>brak (0) lub więcej niż %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>liczba nieparzysta od %1 do %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 lub %3 do rozegrania</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 lub %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>do %1 rosnących wartości od %2 do %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>to nie liczba</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>Plażowa</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>Turniej</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Halowa</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>ZASADY</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Obie drużyny</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Prowadzący</translation>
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
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>pliku ustawień nie da się użyć</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>pliku ustawień nie ma</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>plik ustawień jest tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wygrywa seta.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wygrywa mecz.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wygrywa losowanie i wybiera zagrywkę.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wygrywa losowanie i wybiera odbiór.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> wygrywa losowanie i wybiera stronę boiska.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> – </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>3. set będzie do 15 punktów.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>5. set będzie do 15 punktów.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set do %1 punktów.</numerusform>
            <numerusform>%n set do %1 punktów.</numerusform>
            <numerusform>%n set do %1 punktów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set do %1 punktów.</numerusform>
            <numerusform>%n sety do %1 punktów.</numerusform>
            <numerusform>%n setów do %1 punktów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Przerwa tech. %1</translation>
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
        <translation>Początek %1   Koniec %2   Czas %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Ustawienie %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Punkt %1 dla %2 cofnięty przy %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Przerwa %1 dla %2 przy %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Ustawienia poprawione przy %1: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 dla %2 przy %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Mecz</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Wynik %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Łączny czas %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n zdobyty punkt, najdłuższa seria zagrywek %2, side-out %3 % (%4 z %5)</numerusform>
            <numerusform>%1: %n zdobyte punkty, najdłuższa seria zagrywek %2, side-out %3 % (%4 z %5)</numerusform>
            <numerusform>%1: %n zdobytych punktów, najdłuższa seria zagrywek %2, side-out %3 % (%4 z %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   Do %2 setów, sety do %3 punktów</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Skład %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Zapisano w Dokumentach jako %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Protokół: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Protokół meczu prowadzony w Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>mecz</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>decyzja</translation>
    </message>
    <message>
        <source>team</source>
        <translation>drużyna</translation>
    </message>
    <message>
        <source>what</source>
        <translation>co</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>zegar</translation>
    </message>
    <message>
        <source>time</source>
        <translation>godzina</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numer</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwisko</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>kapitan</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Przerwa %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Ustawienia poprawione: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Punkt %1:%2 (zdobyty %3) cofnięty</translation>
    </message>
    <message>
        <source>event</source>
        <translation>zdarzenie</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>akcja</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>punkt dla</translation>
    </message>
    <message>
        <source>server</source>
        <translation>zagrywka</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Drużyna A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Drużyna B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Drużyna A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Drużyna B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>Do %1 setów, sety do %2 punktów · %3 · razem %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Ustawienie początkowe: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>początek %1   koniec %2   czas %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ zagrywka   P kara   ╱ cofnięty</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2przy %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 dla %2 przy %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Cofnięte: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Zdobyte punkty</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Najdłuższa seria zagrywek</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 z %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Kara</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, po %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Zmiana: %1 za %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, wyjątkowa</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Wskazany libero: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Libero %1 za %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Libero %1 schodzi, wraca %2</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, wymuszona rotacją</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Przerwa techniczna</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Niewłaściwa prośba: przerwa</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Niewłaściwa prośba: zmiana</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Zmiana stron przy %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Zmiana stron</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>PROTOKÓŁ</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Data %1   Godzina %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Do %1 setów, sety do %2 pkt   Mecz %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>Nr </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Planowo </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Początek %1   Koniec %2   Czas %3   Wynik %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Przerwy techniczne </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>Cz </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>Cz</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>KARY</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>W</translation>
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
        <translation>Wynik</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Więcej: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>WYNIKI</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Zwycięzca %1   %2:%3   Początek meczu %4   koniec %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>ZATWIERDZENIE</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>I sędzia</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>II sędzia</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Sekretarz</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Asystent sekretarza</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Sędziowie liniowi</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Kapitan A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Kapitan B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Trener A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Trener B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>UWAGI</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Kapitan %1 podpisał pod protestem</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Zatwierdzono i zapieczętowano, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Set %1: punkt %2:%3 dla %4 cofnięty przy %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Set %1: ustawienia poprawione przy %2:%3: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Set %1: %2 dla %3 przy %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… i %1 więcej: zob. podsumowanie</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Zejście</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Sztab</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>ARKUSZ KONTROLI LIBERO</translation>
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
        <translation>Wejście/Zejście</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Zmiana stron przy %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>po zmianie stron</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>PIECZĘĆ</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Dotknij kwadratu</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Udostępnij swój rekord</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Pobierz aplikację &apos;Rallymark&apos; ze Sklepu Play: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>Mecz jest zamknięty: jego zatwierdzenie jest podpisane.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Nikt nie podpisuje jako %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Nie ma meczu do podpisania.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Ten podpis już złożono.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Ten podpis składa się po meczu.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Najpierw podpisuje sekretarz, potem II sędzia, potem I sędzia.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Nikt nie może teraz podpisać</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Najpierw podpisz w ramce.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Podpisano: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>PODPISY</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Podpisz tutaj</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Pod protestem</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Podpisz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Kapitan drużyny A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Kapitan drużyny B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Trener drużyny A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Trener drużyny B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Kapitan drużyny A, po meczu</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Kapitan drużyny B, po meczu</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Sekretarz</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>II sędzia</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>I sędzia</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Eksportuj drużynę</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Importuj drużynę</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n zawodnik</numerusform>
            <numerusform>%n zawodnik</numerusform>
            <numerusform>%n zawodnik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n zawodnik</numerusform>
            <numerusform>%n zawodników</numerusform>
            <numerusform>%n zawodników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n osoba sztabu</numerusform>
            <numerusform>%n osoba sztabu</numerusform>
            <numerusform>%n osoba sztabu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n osoba sztabu</numerusform>
            <numerusform>%n osoby sztabu</numerusform>
            <numerusform>%n osób sztabu</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Koszulka: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Libero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>Usunąć %1 i skład?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 jest na ekranach jaśniejszy, by był czytelny</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Brak pliku CSV w dokumentach</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>Zapisano %1, zawodników: %2</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>Nie zaimportowano %1: %2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>Wybierz inny plik</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> WYBIERA</translation>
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
        <translation> · sety %1–%2 · %3–%4 w secie %5</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Serwuje pierwszy</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Serwuje drugi</translation>
    </message>
</context>
</TS>
