<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>El broker rechaza: otra versión de MQTT</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>El broker rechaza el ID de cliente de la pista</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>El broker rechaza: usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>El broker rechaza el acceso: no autorizado</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>El broker rechaza: esta pista está bloqueada</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>El broker rechaza la conexión</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n actualización en espera</numerusform>
            <numerusform>%n actualización en espera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n actualización en espera</numerusform>
            <numerusform>%n actualizaciones en espera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n descartada</numerusform>
            <numerusform>%n descartadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Publicando en el marcador.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>El broker no está accesible</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; reintentando</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>El certificado del broker no es de confianza</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Este usuario no puede publicar como esta pista</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>sin red</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Revisa la dirección y el puerto del broker.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Puesto %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF guardado</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Archivo CSV guardado</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>Archivo JSON guardado</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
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
    <message>
        <source>Signatures</source>
        <translation>Firmas</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>TM 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Tercer tiempo muerto del equipo 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Tercer tiempo muerto del equipo 2</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>aprobado</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  o  %2</translation>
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
        <source>Point for team 2</source>
        <translation>Punto para el equipo 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Quitar un punto al equipo 2</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Primer / segundo tiempo muerto del equipo 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Primer / segundo tiempo muerto del equipo 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>Aceptar, Listo</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Estas teclas</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>La página en directo no pudo iniciarse.</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Datos del partido</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>DATOS DEL PARTIDO</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competición</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Pabellón</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Grupo o fase</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Número de partido</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Rama</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Masculino, femenino, mixto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Sénior, júnior, juvenil</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1.er árbitro</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Nombre, país o club</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2.º árbitro</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Anotador</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Anotador asistente</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Juez de línea %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Firmas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>¿Eliminar del historial el partido del %1?</translation>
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
        <translation>el número %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>El número %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>el entrenador</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>El entrenador</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>el equipo</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>El equipo</translation>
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
        <source>Disqualification</source>
        <translation>Descalificación</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Amonestación por demora</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Castigo por demora</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>amonestación</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>castigo</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>expulsión</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>entrenador</translation>
    </message>
    <message>
        <source>team</source>
        <translation>equipo</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>una amonestación</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>un castigo</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>una expulsión</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>una descalificación</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>una expulsión o una descalificación</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Elige al jugador que sale.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Escribe el jugador que entra.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 no está en la cancha.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 ya está en la cancha.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 es líbero: usa el reemplazo del líbero.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 no puede volver a jugar en este partido.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 no puede volver a jugar en este set.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 ya ha vuelto en este set.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 solo puede volver en lugar de %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 solo puede ser sustituido por %2.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 ya ha jugado en este set.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Regla 15.7: %1 puede sustituir a %2 legalmente, así que no se permite una sustitución excepcional.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>El equipo ha hecho sus %1 sustituciones en este set.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Sust. %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 entra por %2, excepcional.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 entra por %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Escribe el líbero.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 ya es líbero.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 ya ha jugado: un líbero se nombra antes de jugar.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>No se nombró ningún líbero para este equipo.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Elige al jugador en la cancha.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Debe completarse una jugada entre dos reemplazos del líbero.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 está en la cancha: juega un líbero a la vez.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 está en la zona de ataque: el líbero solo reemplaza a un zaguero.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Regla 19.3.1.3: %1 va a sacar y un líbero no puede sacar.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Ningún líbero de este equipo puede jugar ahora.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 no es líbero de este equipo.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (líbero) debe salir: vuelve %2.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (líbero) entra por %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 vuelve por %2 (líbero).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 es líbero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Elige o escribe el jugador sancionado.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Solo un jugador o un entrenador puede ser expulsado.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Regla 21.3.3: %1 está descalificado: ninguna otra sanción en este partido.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Regla 21.3.2.3: %1 tiene un castigo: una segunda conducta grosera en el partido es una expulsión.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Regla 21.3.3: %1 tiene una expulsión: otra mala conducta en el partido es una descalificación.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 está descalificado (regla 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1 tiene %2: la escala permite %3 (regla 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regla 21.3.3: %1 está descalificado y no puede jugar este partido: corrige la alineación antes del primer saque.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Regla 15.7: %1 salió por una sustitución excepcional y no puede jugar este partido: corrige la alineación antes del primer saque.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1 para %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Un punto y el saque para el otro equipo.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 debe ser sustituido.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Regla 15.11.1.4: el equipo ha hecho sus %1 sustituciones en este set.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Regla 15.11.1.4: el equipo ha pedido sus %1 tiempos muertos en este set.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Otra petición improcedente es una demora (regla 15.11.3): toca Demora para sancionarla.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Petición improcedente registrada (regla 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>Este partido no tiene sustituciones.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>Este partido no tiene líbero.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Regla 15.11.1.4: este partido no tiene sustituciones.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Líberos por equipo: como máximo %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Jugadores por equipo: como máximo %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Un dorsal va del %1 al %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>El número %1 ya está en el equipo</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Un equipo tiene un solo capitán</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Un equipo tiene como máximo dos líberos</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Un equipo tiene como máximo dos entrenadores asistentes</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Solo uno por equipo: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Un equipo necesita un nombre</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Falta el nombre: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>primer entrenador</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>entrenador asistente</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>fisioterapeuta</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>médico</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Primer entrenador</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Entrenador asistente</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Fisioterapeuta</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Médico</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>hay texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una celda entre comillas no está cerrada</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>la celda de capitán lleva yes o nada</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>la celda de líbero lleva yes o nada</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>un color se escribe #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>la celda de número no tiene dorsal ni cargo</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>la fila de cabecera nombra las columnas number y name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no es UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>el archivo no tiene fila de cabecera</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>el equipo no tiene nombre</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>el archivo es demasiado grande para un equipo</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 No se pudo leer nada; Rallymark empieza de cero.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Recuperado: partidos: %2, eventos: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>El archivo de ajustes estaba dañado. Se guarda como %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>El archivo de ajustes %1 se puede leer pero no escribir. Sus partidos se abren desde el historial y se exportan, pero no se guarda nada nuevo hasta que se pueda escribir otra vez.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>El partido sin terminar %1 contra %2 no puede reanudarse: el archivo de ajustes lo devolvió dañado (%3). Queda en el historial, como abandonado.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Regla 15.11.1.4: este partido no tiene tiempos muertos.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Regla 15.11.1.4: el equipo ha pedido su tiempo muerto en este set.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Sets del partido</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Puntos para ganar un set</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Puntos del set decisivo</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Tope del set (0: ninguno)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Tope del set decisivo</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Ventaja para ganar un set</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Tiempos muertos por set</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Duración del tiempo muerto (s)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Jugadores en pista</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>El equipo rota</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Sustituciones por set</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Líberos por equipo</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Tiempos técnicos a los</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Contados con los puntos de</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Tiempo técnico (s)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Técnico en el set decisivo</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Cambio de campo tras un set</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Cambio de campo cada N puntos</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Set decisivo: cambio a los</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Set decisivo: cambio cada</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Descanso entre sets (s)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>ninguno (0) o más de %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>un número impar de %1 a %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 o %3 a jugar</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 o %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>hasta %1 marcas crecientes de %2 a %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGLAS</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Ambos equipos</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>El que va delante</translation>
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
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>el archivo de ajustes no se puede usar</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>el archivo de ajustes ha desaparecido</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>el archivo de ajustes es de solo lectura</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gana el set.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> gana el partido.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ganó el sorteo y eligió sacar.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ganó el sorteo y eligió recibir.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> ganó el sorteo y eligió el campo.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> contra </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>El 3.º set será a 15 puntos.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>El 5.º set será a 15 puntos.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set de %1 puntos.</numerusform>
            <numerusform>%n set de %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set de %1 puntos.</numerusform>
            <numerusform>%n sets de %1 puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Tiempo técnico %1</translation>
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
        <translation>Inicio %1   Fin %2   Duración %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Alineación %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Punto %1 de %2 anulado con %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Tiempo muerto %1 de %2 con %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Alineaciones corregidas con %1: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 de %2 con %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partido</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Resultado %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Duración total %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n punto ganado, racha de saque más larga %2, side-out %3 % (%4 de %5)</numerusform>
            <numerusform>%1: %n puntos ganados, racha de saque más larga %2, side-out %3 % (%4 de %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   Al mejor de %2 sets a %3 puntos</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Plantilla %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Guardado en Documentos como %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Acta: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>El acta del partido, llevada con Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>partido</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>decisión</translation>
    </message>
    <message>
        <source>team</source>
        <translation>equipo</translation>
    </message>
    <message>
        <source>what</source>
        <translation>qué</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>reloj</translation>
    </message>
    <message>
        <source>time</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>capitán</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>líbero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Tiempo muerto %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Alineaciones corregidas: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Punto %1:%2 (anotado %3) anulado</translation>
    </message>
    <message>
        <source>event</source>
        <translation>evento</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>jugada</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>punto para</translation>
    </message>
    <message>
        <source>server</source>
        <translation>saque</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Equipo A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Equipo B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Equipo A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Equipo B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>Al mejor de %1 sets a %2 puntos · %3 · total %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Alineación inicial: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>inicio %1   fin %2   duración %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ saque   P castigo   ╱ anulado</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2con %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 de %2 con %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Anulados: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Puntos ganados</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Racha de saque más larga</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 de %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanción</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, tras %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Sustitución: %1 por %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, excepcional</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Líbero nombrado: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Líbero %1 entra por %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Líbero %1 sale, vuelve %2</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, forzado por la rotación</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Tiempo técnico</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Petición improcedente: tiempo muerto</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Petición improcedente: sustitución</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Cambio de campo a %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Cambio de campo</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>ACTA</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Fecha %1   Hora %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Al mejor de %1 sets a %2 puntos   Partido %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>N.º </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Previsto </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Inicio %1   Fin %2   Duración %3   Resultado %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Tiempos técnicos </translation>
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
        <translation>SANCIONES</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>C</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Más: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>S</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Ganador %1   %2:%3   Inicio del partido %4   fin %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>APROBACIÓN</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1.er árbitro</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2.º árbitro</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Anotador</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Anotador asistente</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Jueces de línea</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Capitán A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Capitán B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Entrenador A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Entrenador B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>OBSERVACIONES</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>El capitán %1 firmó bajo protesta</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Aprobado y sellado, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Set %1: punto %2:%3 de %4 anulado con %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Set %1: alineaciones corregidas con %2:%3: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Set %1: %2 de %3 con %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… y %1 más: ver el resumen</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Cuerpo técnico</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>HOJA DE CONTROL DEL LÍBERO</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Líbero</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Entra/Sale</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Cambio de campo en %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>tras el cambio</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>SELLO</translation>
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
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.º</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Toca el cuadrado</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Comparte tu récord</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Descarga la app &apos;Rallymark&apos; en Play Store: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Celeste</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>El partido está cerrado: su aprobación está firmada.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Nadie firma como %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>No hay ningún partido que firmar.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Esta firma ya está dada.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Esta firma va después del partido.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Firma primero el anotador, luego el 2.º árbitro y luego el 1.er árbitro.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Nadie puede firmar ahora</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Firme primero en el recuadro.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Firmado: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>FIRMAS</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Firme aquí</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>Bajo protesta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Capitán del equipo A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Capitán del equipo B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Entrenador del equipo A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Entrenador del equipo B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Capitán del equipo A, tras el partido</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Capitán del equipo B, tras el partido</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Anotador</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2.º árbitro</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1.er árbitro</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Exportar el equipo</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Importar un equipo</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n jugador</numerusform>
            <numerusform>%n jugador</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n jugador</numerusform>
            <numerusform>%n jugadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n miembro del cuerpo técnico</numerusform>
            <numerusform>%n miembro del cuerpo técnico</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n miembro del cuerpo técnico</numerusform>
            <numerusform>%n del cuerpo técnico</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Camiseta: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Líbero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>¿Borrar %1 y su plantilla?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 se muestra más claro en pantalla para que se lea</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>No hay archivos CSV en documentos</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 guardado: %2 jugadores</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 no importado: %2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>Elegir otro archivo</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> ELIGE</translation>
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
        <translation> · sets %1–%2 · %3–%4 en el set %5</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Saca primero</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Saca segundo</translation>
    </message>
</context>
</TS>
