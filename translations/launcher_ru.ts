<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Format</name>
        <message>
            <source>B</source>
            <comment>bytes</comment>
            <translation>Б</translation>
        </message>
        <message>
            <source>KB</source>
            <comment>kilobytes</comment>
            <translation>КБ</translation>
        </message>
        <message>
            <source>MB</source>
            <comment>megabytes</comment>
            <translation>МБ</translation>
        </message>
        <message>
            <source>GB</source>
            <comment>gigabytes</comment>
            <translation>ГБ</translation>
        </message>
        <message>
            <source>TB</source>
            <comment>terabytes</comment>
            <translation>ТБ</translation>
        </message>
        <message>
            <source>%1/s</source>
            <comment>transfer speed</comment>
            <translation>%1/с</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <comment>time left</comment>
            <translation>%1 ч %2 мин</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>time left</comment>
            <translation>%1 с</translation>
        </message>
    </context>
    <context>
        <name>GameCard</name>
        <message>
            <source>Your game</source>
            <translation>Ваша игра</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Установлена</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Не установлена</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Изменить настройки игры</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Сборка %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 на диске</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Выберите папку игры</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Версия лаунчера %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Приостановлено</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Подготовка…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 из %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Осталось %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Выполняется…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Играть</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Установить</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Проверка файлов</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Проверка целостности</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Применение изменений</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Установка…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Обновление…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Восстановление…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Соединение потеряно, переподключение…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Соединение потеряно, переподключение (попытка %1 из %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Скрыть пароль</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Показать пароль</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Установка Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Выберите папку для файлов игры. Если игра уже есть на этом компьютере, выберите её папку, и лаунчер будет использовать её.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Папка игры</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Выберите папку для игры.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Выбрать папку</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>В этой папке уже установлена игра. Лаунчер проверит её файлы и будет использовать её.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Использовать эту папку</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Установить</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Проверка размера загрузки…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Недостаточно свободного места: игре нужно %1 на этом диске, а свободно %2. Освободите место или выберите другую папку.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>Не удалось проверить размер загрузки; на этом диске свободно %1. Место будет проверено ещё раз, прежде чем что-либо будет записано.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>Не удалось проверить размер загрузки. Место будет проверено ещё раз, прежде чем что-либо будет записано.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Загрузка: %1 · Нужно места: %2 · Свободно: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Проверка обновлений лаунчера…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Попробовать снова</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Версия %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Загрузка обновления лаунчера…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Распаковка обновления лаунчера…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>Не удалось проверить обновление лаунчера. Можно продолжить с этой версией.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>Не удалось загрузить обновление лаунчера. Можно продолжить с этой версией.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>Не удалось распаковать обновление лаунчера. Можно продолжить с этой версией.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>Не удалось установить обновление лаунчера. Можно продолжить с этой версией.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Лаунчер Orv — Обновление</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Сообщество</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Официальный сайт</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>Вопросы и ответы</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Форумы</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Поддержка</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Не удалось открыть веб-браузер. Попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Завершите вход через %1 в веб-браузере…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>Вход через %1 не завершён. Попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Вход через Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam не указал учётную запись для этой игры. Войдите с помощью логина и пароля.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Не удалось войти через Steam: сервис входа игры недоступен. Попробуйте ещё раз или войдите с помощью логина и пароля.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam не отвечает. Убедитесь, что Steam запущен, или войдите с помощью логина и пароля.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Не удалось войти. Попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>Сервис входа прислал ответ, который лаунчер не понимает. Попробуйте позже.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Не удалось установить защищённое соединение с сервисом входа. Проверьте дату и время на компьютере и попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>Сервис входа сейчас не может выполнить вход (%1). Попробуйте позже.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>Сервис входа недоступен. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>Вход через социальную сеть сейчас недоступен на этом компьютере. Войдите с помощью логина и пароля.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Вход через Steam остановлен: службу входа Steam на этом компьютере запустил другой пользователь. Войдите с помощью логина и пароля.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>Неверный логин или пароль. Проверьте их и попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>Сервис входа не ответил вовремя. Попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Не удалось войти: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Лаунчер Orv — Вход</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Ваше приключение продолжается. Войдите, чтобы скачивать, обновлять и играть.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>С возвращением! Введите данные учётной записи.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Логин или e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Ваш пароль</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Запомнить меня</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Забыли пароль?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Выполняется вход…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>или продолжите через</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Войти через Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Впервые в Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Создать учётную запись</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Язык интерфейса</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Введите данные своей учётной записи.</translation>
        </message>
    </context>
    <context>
        <name>MainHeader</name>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Учётная запись</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Восстановить файлы игры</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Удалить игру</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Выйти из учётной записи</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Не удалось восстановить игру</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Не удалось обновить игру</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Не удалось установить игру</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>Загрузка прервалась из-за неизвестной ошибки.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Не удалось запустить игру</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>Игровой клиент %1 отсутствует или не запускается. Восстановите игру, чтобы вернуть его.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Новости</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Добро пожаловать в Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Исследуйте топи, соберите отряд и создайте свою легенду.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Последние новости</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Все новости</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Новостей пока нет. Загляните позже!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Готово к игре</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>Игра ещё не установлена</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>Не удалось проверить обновление</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Сервер с файлами игры недоступен. Можно играть в установленную версию или повторить попытку.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Сервер с файлами игры недоступен. Проверьте подключение к интернету и повторите попытку.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>Последняя операция не завершилась: файлы игры могут быть повреждены.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Идёт загрузка</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Приостановить и выйти? При следующем запуске лаунчера загрузка продолжится с того места, где остановилась.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Приостановить и выйти</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Остановить загрузку?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Уже загруженное сохраняется; «Продолжить» продолжит с этого места.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Создать папку?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>Папка %1 не существует. Создать её и использовать для игры?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>Игра готова к запуску</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Лаунчер Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Восстановление завершено: все файлы игры проверены и снова в порядке.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>Соединение с сервером контента потеряно, и восстановить его не удалось. Проверьте подключение к интернету и нажмите «Повторить»: загрузка продолжится с того места, где остановилась.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Игра</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Папка игры</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Выбрать папку</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Запускать игру в полноэкранном режиме</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Язык интерфейса</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Пиринговая загрузка</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Обмениваться файлами игры с другими игроками, чтобы ускорить загрузку.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Введите порт от 1024 до 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Ограничение скорости загрузки, КБ/с (0 — без ограничения)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Новостей пока нет</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Повторить</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Последние новости</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Все новости</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Не удалось загрузить больше новостей.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Не удалось загрузить новости. Проверьте подключение и повторите попытку.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Не удалось загрузить главные новости.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Не удалось загрузить предложения.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>Служба новостей не ответила вовремя.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Удаление Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Проверяем папку игры…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Удаляем файлы игры… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Все файлы в папке %1 будут удалены (%2 на диске). Настройки лаунчера останутся без изменений.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Папка игры не задана, удалять нечего.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>Папка игры — корень диска. Лаунчер не будет её удалять.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>Папка игры — ваша домашняя папка или содержит её. Лаунчер не будет её удалять.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>Папка игры содержит сам лаунчер. Лаунчер не будет её удалять.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>Папка игры — символическая ссылка. Лаунчер ничего не будет удалять через неё.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Идёт загрузка. Дождитесь её окончания, затем удалите игру.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Не удаётся прочитать папку игры. Ничего не удалено.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>В этой папке не найдена установленная игра, поэтому ничего не удалено.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher — отчёт о сбое</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Отправка отчёта…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Спасибо! Отчёт отправлен (номер %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Спасибо! Отчёт отправлен.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>Отчёт удалён без отправки.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Не удалось отправить отчёт. Он сохранён и будет отправлен при следующем запуске лаунчера.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>Отчёт о сбое не найден, отправлять нечего.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Этот файл не является отчётом о сбое этого лаунчера и не будет отправлен.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>С этой установки нельзя отправлять отчёты о сбоях. Отчёт остаётся в папке «crashes» лаунчера.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>Лаунчер неожиданно закрылся</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Отчёт о сбое сохранён. Отправив его, вы поможете нам найти и исправить проблему.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Размер отчёта: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Версия лаунчера: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Что вы делали, когда это произошло? (необязательно)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Перезапустить лаунчер</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Отправить отчёт</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Не отправлять</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
</TS>
