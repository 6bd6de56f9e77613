<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Poste %1</translation>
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
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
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
</context>
</TS>
