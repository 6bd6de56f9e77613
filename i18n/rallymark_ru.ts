<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Позиция %1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Очко команде 1</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Отменить очко команды 1</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Отменить очко команды 2</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Очко команде 2</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Первый тайм-аут команды 1</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Второй тайм-аут команды 1</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Первый тайм-аут команды 2</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Второй тайм-аут команды 2</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Замены, либеро и санкции</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Смена сторон</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Страница счёта онлайн</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Расстановки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Покинуть матч и вернуться в меню? Матч будет потерян.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Счёт вёлся в Rallymark</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Кто подаёт первым?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>Команда 1 подаёт первой</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>Команда 2 подаёт первой</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>ПОДАЧА</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>Т/А 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>Т/А 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>Судья</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Нет расстановки</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>ИСТОРИЯ</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Сохранённых матчей пока нет.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Удалить матч?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>Либеро</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>Новый игрок</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Счёт онлайн</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Отсканируйте код, чтобы следить за матчем.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Брокер табло</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Площадка</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Пользователь (необяз.)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Публиковать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>Публиковать через TLS</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Табло турнира…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Настройки табло турнира</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Табло турнира</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>Брокер, от которого табло получают эту площадку.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Онлайн-страница</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Назад к коду онлайн-страницы</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>НАСТРОЙКА МАТЧА</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>КОМАНДА 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Название команды 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>КОМАНДА 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Название команды 2</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>ПАРТИЙ В МАТЧЕ</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1 ПАРТИЯ</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3 ПАРТИИ</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5 ПАРТИЙ</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>ОЧКОВ В ПАРТИИ</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 ОЧКОВ</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 ОЧКОВ</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>Решающая партия матча из 3 или 5 партий
может играться до 15.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>КТО ВЫИГРАЛ ЖЕРЕБЬЁВКУ?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Нажмите на команду, выигравшую жеребьёвку.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>ПОДАЧА</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>ПРИЁМ</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>СТОРОНА</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>СТАРТОВЫЕ РАССТАНОВКИ</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Ввести сейчас шесть стартовых игроков каждой команды?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Начать заново — названия и выбор будут сброшены.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>ЗАНОВО</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Выйти из Rallymark?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>Настройка матча не сохранится.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark не может подключиться к сети. Проверьте соединение.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Начать новый матч?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>Незавершённый матч останется в истории как прерванный.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Только в памяти; копия: Документы</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Только в памяти; копии нет</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Судейство</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Команда 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Команда 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>Игрок в зоне 1</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>Игрок в зоне 2</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>Игрок в зоне 3</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>Игрок в зоне 4</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>Игрок в зоне 5</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>Игрок в зоне 6</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Входящий игрок, либеро или наказанный</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Наказание</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Дисквалификация</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>Исключительная</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Либеро</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Назначить либеро</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Задержка</translation>
    </message>
</context>
<context>
    <name>OfficiatingNotice</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PreferenceToggle</name>
    <message>
        <source>ON</source>
        <comment>A preference turned on</comment>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>ВЫКЛ</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Не гасить экран во время матча</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>Технические тайм-ауты при 8 и 16</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Счёт онлайн</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Онлайн-страница и табло</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Сохранённые команды</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>ПРОТОКОЛ</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>ПАРТИИ</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Изображение сохранено</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Ведите счёт каждого розыгрыша.
Скачайте приложение в Play Маркете.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>представляют</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>создатели Rallymark, секретари у площадки</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Счёт волейбола у площадки</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>КОМАНДЫ</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Добавить команду</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Сохранённых команд пока нет.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Импорт из CSV</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>ИМПОРТ</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Название команды</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Игрок или штаб: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Капитан</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Либеро</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Удалить команду?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
</TS>
