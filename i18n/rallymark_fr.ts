<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>Le broker refuse : autre version de MQTT</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>Le broker refuse l’identifiant du terrain</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>Le broker refuse : utilisateur ou mot de passe erroné</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>Le broker refuse la connexion : non autorisé</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>Le broker refuse : ce terrain est banni</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>Le broker refuse la connexion</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n mise à jour attend</numerusform>
            <numerusform>%n mise à jour attend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n mise à jour attend</numerusform>
            <numerusform>%n mises à jour attendent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n abandonnée</numerusform>
            <numerusform>%n abandonnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Publication vers le tableau.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>Le broker est injoignable</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; nouvel essai</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Le certificat du broker n’est pas fiable</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Cet utilisateur ne peut pas publier pour ce terrain</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Vérifiez l’adresse et le port du broker.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Poste %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF enregistré</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Fichier CSV enregistré</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>Fichier JSON enregistré</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fichier enregistré</translation>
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
        <translation>Point pour l&apos;équipe 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Retirer un point à l&apos;équipe 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Retirer un point à l&apos;équipe 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Point pour l&apos;équipe 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Premier temps mort de l&apos;équipe 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Second temps mort de l&apos;équipe 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Premier temps mort de l&apos;équipe 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Second temps mort de l&apos;équipe 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Remplacements, libéros et sanctions</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Changement de camp</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Page du score en direct</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Compositions</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Quitter ce match et revenir au menu ? Le match sera perdu.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Marqué avec Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Feuille de match</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Qui sert en premier ?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>L&apos;équipe 1 sert en premier</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>L&apos;équipe 2 sert en premier</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>TM 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>TM 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>Arbitre</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>TM 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Troisième temps mort de l&apos;équipe 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Troisième temps mort de l&apos;équipe 2</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Pas de composition</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIQUE</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Aucun match enregistré pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Supprimer le match ?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>approuvé</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  ou  %2</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Point pour l&apos;équipe 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Retirer un point à l&apos;équipe 1</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Point pour l&apos;équipe 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Retirer un point à l&apos;équipe 2</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Premier / second temps mort de l&apos;équipe 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Premier / second temps mort de l&apos;équipe 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK, Terminé</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Ces touches</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>Libéro</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Noter l&apos;app</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Autres applis</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Score en direct</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Scannez le code pour suivre le match.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Broker du tableau</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Utilisateur (facultatif)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Arrêter le direct</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Publier via TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Tableau du tournoi…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Réglages du tableau du tournoi</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Tableau du tournoi</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>Le broker d&apos;où les tableaux lisent ce terrain.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Page en direct</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Retour au code de la page en direct</translation>
    </message>
</context>
<context>
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>La page en direct n’a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>CONFIGURATION DU MATCH</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>ÉQUIPE 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Nom de l&apos;équipe 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>ÉQUIPE 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Nom de l&apos;équipe 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SETS DU MATCH</translation>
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
        <translation>POINTS PAR SET</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 POINTS</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 POINTS</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>Le set décisif d&apos;un match en 3 ou 5 sets
peut se jouer en 15 points.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>QUI A GAGNÉ LE TIRAGE ?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Touchez l&apos;équipe qui a gagné le tirage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RÉCEPTION</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>CÔTÉ DU TERRAIN</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>COMPOSITIONS DE DÉPART</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Saisir maintenant les six joueurs de départ de chaque équipe ?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Recommencer efface les noms et chaque choix.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>RECOMMENCER</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Quitter Rallymark ?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>La configuration du match n&apos;est pas conservée.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark n&apos;accède pas au réseau. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Commencer un nouveau match ?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>Le match inachevé est conservé dans l&apos;historique comme abandonné.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Détails du match</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>DÉTAILS DU MATCH</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Compétition</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Code pays</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Poule ou phase</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Numéro du match</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Hommes, femmes, mixte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Senior, junior, jeunes</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1er arbitre</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Nom, pays ou club</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2e arbitre</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Marqueur assistant</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Juge de ligne %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>Supprimer de l’historique le match du %1 ?</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>En mémoire ; copie dans Documents</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>En mémoire ; pas de copie</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Arbitrage</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Équipe 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Équipe 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Joueur au poste 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Joueur au poste 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Joueur au poste 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Joueur au poste 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Joueur au poste 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Joueur au poste 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Joueur entrant, libéro ou sanctionné</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Pénalité</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Expulsion</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Disqualification</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Exceptionnel</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Libéro</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Nommer le libéro</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Retard</translation>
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
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>PRÉFÉRENCES</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Garder l&apos;écran allumé pendant le match</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Temps morts techniques à 8 et 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Score en direct</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Page du score en direct et tableaux</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Équipes enregistrées</translation>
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
        <translation>le numéro %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Le numéro %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>l&apos;entraîneur</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>L&apos;entraîneur</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>l&apos;équipe</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>L&apos;équipe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Pénalité</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Expulsion</translation>
    </message>
    <message>
        <source>Disqualification</source>
        <translation>Disqualification</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Avertissement pour retard</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Pénalité pour retard</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>pénalité</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>expulsion</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>entraîneur</translation>
    </message>
    <message>
        <source>team</source>
        <translation>équipe</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>un avertissement</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>une pénalité</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>une expulsion</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>une disqualification</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>une expulsion ou une disqualification</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Choisissez le joueur qui sort.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Saisissez le joueur qui entre.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 n&apos;est pas sur le terrain.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 est déjà sur le terrain.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 est libéro : utilisez le remplacement du libéro.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 ne peut plus jouer dans ce match.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 ne peut plus jouer dans ce set.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 est déjà revenu dans ce set.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 ne peut revenir qu&apos;à la place de %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 ne peut être remplacé que par %2.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 a déjà joué dans ce set.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Règle 15.7 : %1 peut remplacer %2 régulièrement, un remplacement exceptionnel n&apos;est donc pas permis.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>L&apos;équipe a fait ses %1 remplacements dans ce set.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Rempl. %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 entre pour %2, exceptionnel.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 entre pour %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Saisissez le libéro.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 est déjà libéro.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 a joué : un libéro est nommé avant de jouer.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Aucun libéro n&apos;a été nommé pour cette équipe.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Choisissez le joueur sur le terrain.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Un échange doit être joué entre deux remplacements du libéro.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 est sur le terrain : un seul libéro joue à la fois.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 est à l&apos;avant : un libéro ne remplace qu&apos;un arrière.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Règle 19.3.1.3 : %1 doit servir, et un libéro ne peut pas servir.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Aucun libéro de cette équipe ne peut jouer maintenant.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 n&apos;est pas un libéro de cette équipe.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (libéro) doit sortir : %2 revient.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (libéro) entre pour %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 revient pour %2 (libéro).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 est libéro.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Choisissez ou saisissez le joueur sanctionné.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Seul un joueur ou un entraîneur peut être exclu.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Règle 21.3.3 : %1 est disqualifié : plus aucune sanction dans ce match.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Règle 21.3.2.3 : %1 a une pénalité : une seconde conduite grossière dans le match est une expulsion.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Règle 21.3.3 : %1 a une expulsion : une nouvelle inconduite dans le match est une disqualification.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 est disqualifié (règle 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 a %2 : l&apos;échelle permet %3 (règle 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Règle 21.3.3 : %1 est disqualifié et ne peut pas jouer ce match : corrigez la formation avant le premier service.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Règle 15.7 : %1 est sorti par un remplacement exceptionnel et ne peut pas jouer ce match : corrigez la formation avant le premier service.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1 pour %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Un point et le service à l&apos;autre équipe.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 doit être remplacé.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Règle 15.11.1.4 : l&apos;équipe a fait ses %1 remplacements dans ce set.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Règle 15.11.1.4 : l&apos;équipe a pris ses %1 temps morts dans ce set.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Toute nouvelle demande irrégulière est un retard (règle 15.11.3) : touchez Retard pour la sanctionner.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Demande irrégulière enregistrée (règle 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>Ce match n&apos;a pas de remplacements.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>Ce match n&apos;a pas de libéro.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Règle 15.11.1.4 : ce match n&apos;a pas de remplacements.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Libéros par équipe : au plus %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Joueurs par équipe : au plus %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Un numéro de maillot va de %1 à %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>Le numéro %1 est déjà dans l’équipe</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Une équipe a un seul capitaine</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Une équipe a au plus deux libéros</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Une équipe a au plus deux entraîneurs adjoints</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Un seul par équipe : %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Une équipe a besoin d’un nom</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Nom manquant : %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>entraîneur principal</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>entraîneur adjoint</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>kinésithérapeute</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>médecin</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Entraîneur principal</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Entraîneur adjoint</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Kinésithérapeute</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Médecin</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>une cellule entre guillemets n’est pas fermée</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>la cellule capitaine contient yes ou rien</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>la cellule libéro contient yes ou rien</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>une couleur s’écrit #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>la cellule numéro ne contient ni numéro ni fonction</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>la ligne d’en-tête nomme les colonnes number et name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>le fichier n’a pas de ligne d’en-tête</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>l’équipe n’a pas de nom</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>le fichier est trop gros pour une équipe</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Rien n’a pu y être lu ; Rallymark repart à zéro.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Récupéré : matchs : %2, événements : %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Le fichier des réglages était endommagé. Il est conservé sous %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Le fichier des réglages %1 est lisible mais pas inscriptible. Ses matchs s’ouvrent depuis l’historique et s’exportent, mais rien de nouveau n’est enregistré avant qu’il redevienne inscriptible.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>Le match inachevé %1 contre %2 ne peut pas reprendre : le fichier des réglages l’a rendu endommagé (%3). Il reste dans l’historique, comme abandonné.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Règle 15.11.1.4 : ce match n&apos;a pas de temps morts.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Règle 15.11.1.4 : l&apos;équipe a pris son temps mort dans ce set.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Sets du match</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Points pour gagner un set</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Points du set décisif</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Plafond d&apos;un set (0 : aucun)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Plafond du set décisif</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Écart pour gagner un set</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Temps morts par set</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Durée du temps mort (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Joueurs sur le terrain</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>L&apos;équipe effectue la rotation</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Remplacements par set</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Libéros par équipe</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Temps morts techniques à</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Compté sur les points de</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Temps mort technique (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Technique au set décisif</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Changement de côté après un set</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Changement de côté tous les N points</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Set décisif : changement à</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Set décisif : changement tous les</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Pause entre les sets (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>aucun (0) ou plus de %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>un nombre impair de %1 à %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 ou %3 à jouer</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 ou %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>jusqu&apos;à %1 valeurs croissantes de %2 à %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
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
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>RÈGLES</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Les deux équipes</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Le meneur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>le fichier des réglages est inutilisable</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>le fichier des réglages a disparu</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>le fichier des réglages est en lecture seule</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> remporte le set.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> remporte le match.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> a gagné le tirage au sort et choisi de servir.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> a gagné le tirage au sort et choisi de recevoir.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> a gagné le tirage au sort et choisi le côté.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> contre </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>Le 3e set se joue en 15 points.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>Le 5e set se joue en 15 points.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set de %1 points.</numerusform>
            <numerusform>%n set de %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set de %1 points.</numerusform>
            <numerusform>%n sets de %1 points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>TM tech. %1</translation>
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
        <translation>Début %1   Fin %2   Durée %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Formation %1 : %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Point %1 de %2 annulé à %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Temps mort %1 de %2 à %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Formations corrigées à %1 : %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Résultat %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Durée totale %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1 : %n point gagné, plus longue série au service %2, side-out %3 % (%4 sur %5)</numerusform>
            <numerusform>%1 : %n points gagnés, plus longue série au service %2, side-out %3 % (%4 sur %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   Au meilleur des %2 sets en %3 points</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Effectif %1 : %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Enregistré dans Documents sous %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Feuille de match : %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>La feuille de match, tenue avec Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>match</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>décision</translation>
    </message>
    <message>
        <source>team</source>
        <translation>équipe</translation>
    </message>
    <message>
        <source>what</source>
        <translation>quoi</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>chrono</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>capitaine</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libéro</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Temps mort %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Formations corrigées : %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Point %1:%2 (marqué %3) annulé</translation>
    </message>
    <message>
        <source>event</source>
        <translation>événement</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>échange</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>marqueur</translation>
    </message>
    <message>
        <source>server</source>
        <translation>serveur</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Équipe A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Équipe B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Équipe A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Équipe B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>Au meilleur des %1 sets en %2 points · %3 · total %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Formation de départ : </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>début %1   fin %2   durée %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ service   P pénalité   ╱ annulé</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2à %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 de %2 à %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Annulés : </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Points gagnés</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Plus longue série au service</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 sur %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanction</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, après %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Remplacement : %1 pour %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, exceptionnel</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Libéro nommé : %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Libéro %1 entre pour %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Libéro %1 sort, %2 revient</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, imposé par la rotation</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Temps mort technique</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Demande irrégulière : temps mort</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Demande irrégulière : remplacement</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Changement de côté à %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Changement de côté</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>FEUILLE DE MATCH</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Date %1   Heure %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Au meilleur des %1 sets en %2 points   Match %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>N° </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Prévu </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Début %1   Fin %2   Durée %3   Score %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Temps morts techniques </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>TM </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>TM</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANCTIONS</translation>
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
        <translation>Score</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Autres : </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RÉSULTATS</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>R</translation>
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
        <translation>Durée</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Vainqueur %1   %2:%3   Début du match %4   fin %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>APPROBATION</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1er arbitre</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2e arbitre</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Marqueur adjoint</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Juges de ligne</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Capitaine A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Capitaine B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Entraîneur A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Entraîneur B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>REMARQUES</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Le capitaine %1 a signé sous réserve</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Approuvé et scellé, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Set %1 : point %2:%3 de %4 annulé à %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Set %1 : formations corrigées à %2:%3 : %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Set %1 : %2 de %3 à %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… et %1 de plus : voir le résumé</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Encadrement</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>FEUILLE DE CONTRÔLE DU LIBÉRO</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libéro</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Entrée/Sortie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Changement de côté à %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>après le changement</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>SCEAU</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>FEUILLE DE MATCH</translation>
    </message>
</context>
<context>
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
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
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Notez le score de chaque échange.
Téléchargez l&apos;appli sur le Play Store.</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Touchez le carré</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Partagez votre record</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Téléchargez l’appli &apos;Rallymark&apos; sur le Play Store : 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>Le match est clos : son approbation est signée.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Personne ne signe en tant que %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Il n&apos;y a aucun match à signer.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Cette signature est déjà donnée.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Cette signature vient après le match.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Le marqueur signe d&apos;abord, puis le 2e arbitre, puis le 1er arbitre.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Personne ne peut signer maintenant</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Signez d’abord dans le cadre.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Signé : %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>SIGNATURES</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Signez ici</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Sous réserve</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Capitaine de l’équipe A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Capitaine de l’équipe B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Entraîneur de l’équipe A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Entraîneur de l’équipe B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Capitaine de l’équipe A, après le match</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Capitaine de l’équipe B, après le match</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2e arbitre</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1er arbitre</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>présenté par</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>les créateurs de Rallymark, marqueurs au bord du terrain</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Le score du volley au bord du terrain</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Exporter l’équipe</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Importer une équipe</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n joueur</numerusform>
            <numerusform>%n joueur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n joueur</numerusform>
            <numerusform>%n joueurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n encadrant</numerusform>
            <numerusform>%n encadrant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n encadrant</numerusform>
            <numerusform>%n encadrants</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Maillot : %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Libéro : %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>Supprimer %1 et son effectif ?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 est affiché plus clair, pour rester lisible</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Aucun fichier CSV dans les documents</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 enregistré : %2 joueurs</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 non importé : %2</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>ÉQUIPES</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Ajouter une équipe</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Aucune équipe enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importer depuis un CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Joueur ou encadrement : </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitaine</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libéro</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Supprimer l&apos;équipe ?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Choose another file</source>
        <translation>Choisir un autre fichier</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> CHOISIT</translation>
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
        <translation> · sets %1–%2 · %3–%4 au set %5</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Sert en premier</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Sert en second</translation>
    </message>
</context>
</TS>
