<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Puesto %1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Punto para el equipo 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Quitar un punto al equipo 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Quitar un punto al equipo 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Punto para el equipo 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Primer tiempo muerto del equipo 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Segundo tiempo muerto del equipo 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Primer tiempo muerto del equipo 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Segundo tiempo muerto del equipo 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Sustituciones, líberos y sanciones</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Cambio de campo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Página del marcador en vivo</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Alineaciones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>¿Salir de este partido y volver al menú? El partido se perderá.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Anotado con Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Acta</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>¿Quién saca primero?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>El equipo 1 saca primero</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>El equipo 2 saca primero</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>SAQUE</translation>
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
        <translation>Árbitro</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Sin alineación</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIAL</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Aún no hay partidos guardados.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>¿Eliminar el partido?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>Líbero</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>Nuevo jugador</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Valóranos</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Más apps</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Marcador en vivo</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Escanea el código para seguir el partido.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Bróker del tablero</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Cancha</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Usuario (opcional)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Detener en vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Publicar mediante TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Tablero del torneo…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Ajustes del tablero del torneo</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Tablero del torneo</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>El bróker del que los tableros leen esta cancha.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Página en vivo</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Volver al código de la página en vivo</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>CONFIGURACIÓN DEL PARTIDO</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>EQUIPO 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Nombre del equipo 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>EQUIPO 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Nombre del equipo 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>SETS DEL PARTIDO</translation>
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
        <translation>PUNTOS POR SET</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 PUNTOS</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 PUNTOS</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>El set decisivo de un partido a 3 o 5 sets
puede jugarse a 15.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>¿QUIÉN GANÓ EL SORTEO?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Toca el equipo que ganó el sorteo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SAQUE</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEPCIÓN</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>LADO DE CAMPO</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>ALINEACIONES INICIALES</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>¿Introducir ahora los seis jugadores iniciales de cada equipo?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Empezar de nuevo borra los nombres y cada elección.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>EMPEZAR DE NUEVO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>¿Salir de Rallymark?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>La configuración del partido no se guarda.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark no puede acceder a la red. Comprueba la conexión.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>¿Empezar un partido nuevo?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>El partido sin terminar se guarda en el historial como abandonado.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Solo en memoria; copia: Documentos</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Solo en memoria; sin copia</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Arbitraje</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Equipo 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Equipo 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Jugador en la posición 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Jugador en la posición 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Jugador en la posición 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Jugador en la posición 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Jugador en la posición 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Jugador en la posición 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Jugador que entra, líbero o sancionado</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amonestación</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Castigo</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Expulsión</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Descalificación</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Excepcional</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Nombrar líbero</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Demora</translation>
    </message>
</context>
<context>
    <name>OfficiatingNotice</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PreferenceToggle</name>
    <message>
        <source>ON</source>
        <comment>A preference turned on</comment>
        <translation>SÍ</translation>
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
        <translation>PREFERENCIAS</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Mantener la pantalla encendida al anotar</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Tiempos técnicos a los 8 y 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Marcador en vivo</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Página en vivo y tableros</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Equipos guardados</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>ACTA</translation>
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
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Anota cada jugada.
Descarga la app en Play Store.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>presentado por</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>los creadores de Rallymark, anotadores a pie de cancha</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>El marcador de voleibol a pie de cancha</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>EQUIPOS</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Añadir un equipo</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Aún no hay equipos guardados.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>EQUIPO</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Jugador o cuerpo técnico: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitán</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>¿Eliminar el equipo?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
</TS>
