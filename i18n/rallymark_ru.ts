<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>Брокер отказал: другая версия MQTT</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>Брокер отклонил ID клиента площадки</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>Брокер отказал: неверный пользователь или пароль</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>Брокер отклонил вход: нет прав</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>Брокер отказал: эта площадка заблокирована</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>Брокер отклонил соединение</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n обновление ждёт</numerusform>
            <numerusform>%n обновление ждёт</numerusform>
            <numerusform>%n обновление ждёт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n обновление ждёт</numerusform>
            <numerusform>%n обновления ждут</numerusform>
            <numerusform>%n обновлений ждут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n отброшено</numerusform>
            <numerusform>%n отброшено</numerusform>
            <numerusform>%n отброшено</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Передача на табло.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>Брокер недоступен</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; повторная попытка</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Сертификату брокера нет доверия</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Этот пользователь не может публиковать от этой площадки</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>офлайн</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Проверьте адрес и порт брокера.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Позиция %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF сохранён</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV-файл сохранён</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>JSON-файл сохранён</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Файл сохранён</translation>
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
    <message>
        <source>Signatures</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>Т/А 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Третий тайм-аут команды 1</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Третий тайм-аут команды 2</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>утверждён</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  или  %2</translation>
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
        <source>Point for team 2</source>
        <translation>Очко команде 2</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Отменить очко команды 2</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Первый / второй тайм-аут команды 1</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Первый / второй тайм-аут команды 2</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>ОК, Готово</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Эти клавиши</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>Не удалось запустить страницу трансляции.</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Данные матча</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>ДАННЫЕ МАТЧА</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Соревнование</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Код страны</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Группа или этап</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Номер матча</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Мужчины, женщины, смешанный</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Взрослые, юниоры, юноши</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1-й судья</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Имя, страна или клуб</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2-й судья</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Секретарь</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Помощник секретаря</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Судья на линии %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>Удалить из истории матч от %1?</translation>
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
        <translation>номер %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Номер %1</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>тренер</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>Команда</translation>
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
        <source>Disqualification</source>
        <translation>Дисквалификация</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Предупреждение за задержку</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Наказание за задержку</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждения</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>наказания</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>удаления</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>тренер</translation>
    </message>
    <message>
        <source>team</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>наказание</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>удаление</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>дисквалификацию</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>удаление или дисквалификацию</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Выберите уходящего игрока.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Введите входящего игрока.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 не на площадке.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 уже на площадке.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 — либеро: используйте замену либеро.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 больше не может играть в этом матче.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 больше не может играть в этой партии.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 уже возвращался в этой партии.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 может вернуться только вместо %2.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 может быть заменён только на %2.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 уже играл в этой партии.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Правило 15.7: %1 может заменить %2 по правилам, поэтому исключительная замена не допускается.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>Команда сделала свои %1 замен в этой партии.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Замены %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1 вместо %2, исключительная.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1 вместо %2.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Введите либеро.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 уже либеро.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 уже играл: либеро назначают до игры.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Для этой команды не назначен либеро.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Выберите игрока на площадке.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>Между двумя заменами либеро должен быть сыгран розыгрыш.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 на площадке: играет только один либеро.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 в передней линии: либеро заменяет только игрока задней линии.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Правило 19.3.1.3: %1 подаёт, а либеро не может подавать.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Ни один либеро этой команды сейчас не может играть.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 не либеро этой команды.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (либеро) должен уйти: возвращается %2.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (либеро) вместо %2.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1 возвращается вместо %2 (либеро).</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 — либеро.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Выберите или введите наказанного игрока.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Удалить можно только игрока или тренера.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Правило 21.3.3: %1 дисквалифицирован: других санкций в этом матче нет.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Правило 21.3.2.3: у %1 наказание: второе грубое поведение в матче — удаление.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Правило 21.3.3: у %1 удаление: следующее нарушение в матче — дисквалификация.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 дисквалифицирован (правило 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>У %1 %2: шкала допускает %3 (правило 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Правило 21.3.3: %1 дисквалифицирован и не может играть в этом матче: исправьте расстановку до первой подачи.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Правило 15.7: %1 ушёл по исключительной замене и не может играть в этом матче: исправьте расстановку до первой подачи.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Очко и подача другой команде.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 должен быть заменён.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Правило 15.11.1.4: команда сделала свои %1 замен в этой партии.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Правило 15.11.1.4: команда взяла свои %1 тайм-аута в этой партии.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Следующий неправильный запрос — задержка (правило 15.11.3): нажмите «Задержка», чтобы наказать.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Неправильный запрос записан (правило 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>В этом матче замен нет.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>В этом матче нет либеро.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Правило 15.11.1.4: в этом матче замен нет.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Либеро в команде: не более %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Игроков в команде: не более %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Номер игрока: от %1 до %2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>Номер %1 уже есть в команде</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>В команде один капитан</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>В команде не более двух либеро</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>В команде не более двух помощников тренера</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Только один в команде: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Команде нужно название</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Нет имени: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>главный тренер</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>помощник тренера</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>массажист</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>врач</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Главный тренер</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Помощник тренера</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Массажист</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Врач</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>текст после закрывающей кавычки</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>ячейка в кавычках не закрыта</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>ячейка капитана содержит yes или пуста</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>ячейка либеро содержит yes или пуста</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>цвет записывается как #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>в ячейке номера нет ни номера, ни должности</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>строка заголовка называет столбцы number и name</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>в файле нет строки заголовка</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>у команды нет названия</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не читается</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>файл слишком велик для команды</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 Ничего прочитать не удалось; Rallymark начинает заново.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Спасено: матчей: %2, событий: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Файл настроек был повреждён. Он сохранён как %1.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Файл настроек %1 можно читать, но нельзя записывать. Его матчи открываются из истории и экспортируются, но ничего нового не сохраняется, пока запись снова не станет возможной.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>Незавершённый матч %1 – %2 нельзя продолжить: файл настроек вернул его повреждённым (%3). Он остаётся в истории как прерванный.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Правило 15.11.1.4: в этом матче тайм-аутов нет.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Правило 15.11.1.4: команда взяла свой тайм-аут в этой партии.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Партий в матче</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Очков для победы в партии</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Очков в решающей партии</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Предел партии (0: нет)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Предел решающей партии</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Разница для победы в партии</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Тайм-аутов за партию</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Длина тайм-аута (с)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Игроков на площадке</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>Команда делает переход</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Замен за партию</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Либеро в команде</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Технические тайм-ауты при</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Считать по очкам</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Технический тайм-аут (с)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Технический в решающей партии</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Смена сторон после партии</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Смена сторон каждые N очков</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Решающая партия: смена при</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Решающая партия: смена каждые</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Перерыв между партиями (с)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>нет (0) или больше %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>нечётное число от %1 до %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 или %3 для игры</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 или %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>до %1 возрастающих отметок от %2 до %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>Пляжный</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>Турнир</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>ПРАВИЛА</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>Обе команды</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Ведущая</translation>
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
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>файл настроек нельзя использовать</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>файл настроек пропал</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>файл настроек только для чтения</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> выигрывает партию.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> выигрывает матч.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> выиграла жеребьёвку и выбрала подачу.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> выиграла жеребьёвку и выбрала приём.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> выиграла жеребьёвку и выбрала сторону.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> – </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 партия.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>3-я партия будет до 15 очков.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>5-я партия будет до 15 очков.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n партия до %1 очков.</numerusform>
            <numerusform>%n партия до %1 очков.</numerusform>
            <numerusform>%n партия до %1 очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n партия до %1 очков.</numerusform>
            <numerusform>%n партии до %1 очков.</numerusform>
            <numerusform>%n партий до %1 очков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Техн. тайм-аут %1</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Set %1   %2</source>
        <translation>Партия %1   %2</translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3</source>
        <translation>Начало %1   Конец %2   Длительность %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Расстановка %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>Очко %1 команды %2 отменено при %3, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>Тайм-аут %1 команды %2 при %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Расстановки исправлены при %1: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%1 команды %2 при %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Матч</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Результат %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Общая длительность %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: выиграно %n очко, самая длинная серия подач %2, переход подачи %3 % (%4 из %5)</numerusform>
            <numerusform>%1: выиграно %n очка, самая длинная серия подач %2, переход подачи %3 % (%4 из %5)</numerusform>
            <numerusform>%1: выиграно %n очков, самая длинная серия подач %2, переход подачи %3 % (%4 из %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   До %2 партий, партия до %3 очков</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Состав %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Сохранение %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Сохранено в «Документы» как %1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Протокол: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Протокол матча, который вёлся в Rallymark.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>матч</translation>
    </message>
    <message>
        <source>set</source>
        <translation>партия</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>решение</translation>
    </message>
    <message>
        <source>team</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>what</source>
        <translation>что</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>секундомер</translation>
    </message>
    <message>
        <source>time</source>
        <translation>время</translation>
    </message>
    <message>
        <source>number</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>капитан</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>либеро</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Тайм-аут %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Расстановки исправлены: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>Очко %1:%2 (забито %3) отменено</translation>
    </message>
    <message>
        <source>event</source>
        <translation>событие</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>розыгрыш</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>очко</translation>
    </message>
    <message>
        <source>server</source>
        <translation>подача</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Команда A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Команда B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Команда A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Команда B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>До %1 партий, партия до %2 очков · %3 · всего %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Стартовая расстановка: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Партия %1</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>начало %1   конец %2   длительность %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ подача   P наказание   ╱ отменено</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2при %3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%1 команды %2 при %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Отменено: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Выиграно очков</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>Самая длинная серия подач</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Переход подачи</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 из %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Санкция</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, после %1</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Замена: %1 вместо %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, исключительная</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Назначен либеро: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Либеро %1 вместо %2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Либеро %1 уходит, возвращается %2</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, из-за перехода</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Технический тайм-аут</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Неправильный запрос: тайм-аут</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Неправильный запрос: замена</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>Смена сторон при %1</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Смена сторон</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>ПРОТОКОЛ</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Дата %1   Время %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>Из %1 партий до %2 очков   Матч %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>№ </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>По плану </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Начало %1   Конец %2   Длительность %3   Счёт %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Технические тайм-ауты </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>Т </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>Т</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>САНКЦИИ</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>Н</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>У</translation>
    </message>
    <message>
        <source>D</source>
        <comment>sanctions: disqualification</comment>
        <translation>Д</translation>
    </message>
    <message>
        <source>A/B</source>
        <comment>team A or B</comment>
        <translation>A/B</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>of volleyball</comment>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 партия %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Ещё: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>З</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>О</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Победитель %1   %2:%3   Начало матча %4   конец %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>УТВЕРЖДЕНИЕ</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1-й судья</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2-й судья</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Секретарь</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Помощник секретаря</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Судьи на линии</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Капитан A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Капитан B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Тренер A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Тренер B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>ЗАМЕЧАНИЯ</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Капитан %1 подписал с протестом</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Утверждено и опечатано, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>Партия %1: очко %2:%3 команды %4 отменено при %5:%6, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>Партия %1: расстановки исправлены при %2:%3: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>Партия %1: %2 команды %3 при %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… и ещё %1: см. сводку</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Штаб</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>ЛИСТ КОНТРОЛЯ ЛИБЕРО</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Либеро</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Вход/Выход</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Смена сторон при %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>после смены сторон</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>ПЕЧАТЬ</translation>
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
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1-я</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2-я</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3-я</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4-я</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5-я</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1-я</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Коснитесь квадрата</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Поделитесь рекордом</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
Скачайте приложение &apos;Rallymark&apos; в Play Маркете: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>Матч закрыт: его утверждение подписано.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Никто не подписывает как %1.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>Нет матча для подписи.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Эта подпись уже поставлена.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Эта подпись ставится после матча.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Сначала подписывает секретарь, затем второй судья, затем первый судья.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Сейчас никто не может подписать</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Сначала подпишите в рамке.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>Подписано: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>ПОДПИСИ</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Подпишите здесь</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>С протестом</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Подписать</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>Капитан команды A</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>Капитан команды B</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>Тренер команды A</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>Тренер команды B</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>Капитан команды A, после матча</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>Капитан команды B, после матча</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Секретарь</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2-й судья</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1-й судья</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Экспорт команды</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Импорт команды</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n игрок</numerusform>
            <numerusform>%n игрок</numerusform>
            <numerusform>%n игрок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n игрок</numerusform>
            <numerusform>%n игрока</numerusform>
            <numerusform>%n игроков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n член штаба</numerusform>
            <numerusform>%n член штаба</numerusform>
            <numerusform>%n член штаба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n член штаба</numerusform>
            <numerusform>%n члена штаба</numerusform>
            <numerusform>%n членов штаба</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Форма: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Либеро: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>Удалить %1 и её состав?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 на экранах светлее, чтобы читался</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 сохранён</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>В документах нет CSV-файлов</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 сохранена, игроков: %2</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 не импортирован: %2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>Выбрать другой файл</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> ДЕЛАЕТ ВЫБОР</translation>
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
        <translation> · партии %1–%2 · %3–%4 в партии %5</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>Подаёт первым</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>Подаёт вторым</translation>
    </message>
</context>
</TS>
