<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>Format</name>
        <message>
            <source>B</source>
            <comment>bytes</comment>
            <translation>B</translation>
        </message>
        <message>
            <source>KB</source>
            <comment>kilobytes</comment>
            <translation>KB</translation>
        </message>
        <message>
            <source>MB</source>
            <comment>megabytes</comment>
            <translation>MB</translation>
        </message>
        <message>
            <source>GB</source>
            <comment>gigabytes</comment>
            <translation>GB</translation>
        </message>
        <message>
            <source>TB</source>
            <comment>terabytes</comment>
            <translation>TB</translation>
        </message>
        <message>
            <source>%1/s</source>
            <comment>transfer speed</comment>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <comment>time left</comment>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>time left</comment>
            <translation>%1 s</translation>
        </message>
    </context>
    <context>
        <name>GameCard</name>
        <message>
            <source>Your game</source>
            <translation>Tu juego</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalado</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>No instalado</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Cambiar la configuración del juego</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Build %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 en disco</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Elige la carpeta del juego</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Versión del launcher %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Preparando…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Quedan %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reanudar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>En curso…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparar</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jugar</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Comprobando archivos</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Descargando</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Verificando</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Aplicando cambios</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Instalando…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Actualizando…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Reparando…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Conexión perdida, reconectando…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Conexión perdida, reconectando (intento %1 de %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Ocultar contraseña</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostrar contraseña</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Instalar Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Elige la carpeta para los archivos del juego. Si el juego ya está en este equipo, elige su carpeta y el launcher la usará.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Carpeta del juego</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Elige una carpeta para el juego.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Elegir carpeta</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>El juego ya está instalado en esta carpeta. El launcher comprobará sus archivos y lo usará.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Usar esta carpeta</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Comprobando el tamaño de la descarga…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>No hay suficiente espacio libre: el juego necesita %1 en este disco y hay %2 libres. Libera espacio o elige otra carpeta.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>No se pudo comprobar el tamaño de la descarga; hay %1 libres en este disco. El espacio se vuelve a comprobar antes de escribir nada.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>No se pudo comprobar el tamaño de la descarga. El espacio se vuelve a comprobar antes de escribir nada.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Descarga: %1 · Espacio necesario: %2 · Libre: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Buscando actualizaciones del launcher…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Intentar de nuevo</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Descargando la actualización del launcher…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Descomprimiendo la actualización del launcher…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>No se pudo verificar la actualización del launcher. Puedes continuar con esta versión.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>No se pudo descargar la actualización del launcher. Puedes continuar con esta versión.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>No se pudo descomprimir la actualización del launcher. Puedes continuar con esta versión.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>No se pudo instalar la actualización del launcher. Puedes continuar con esta versión.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Launcher de Orv — Actualización</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Comunidad</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Sitio oficial</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>Preguntas frecuentes</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Foros</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Soporte</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>No se pudo abrir el navegador web. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Termina de iniciar sesión con %1 en tu navegador…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>El inicio de sesión con %1 no se completó. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Iniciando sesión con Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam no indicó ninguna cuenta para este juego. Inicia sesión con tu usuario y contraseña.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Error al iniciar sesión con Steam: no se puede acceder al servicio de inicio de sesión del juego. Inténtalo de nuevo o inicia sesión con tu usuario y contraseña.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam no responde. Asegúrate de que Steam esté abierto o inicia sesión con tu usuario y contraseña.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Error al iniciar sesión. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>El servicio de inicio de sesión envió una respuesta que el launcher no entiende. Inténtalo más tarde.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>No se pudo establecer una conexión segura con el servicio de inicio de sesión. Comprueba la fecha y la hora del equipo e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>El servicio de inicio de sesión no puede iniciar tu sesión ahora mismo (%1). Inténtalo más tarde.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>No se puede acceder al servicio de inicio de sesión. Comprueba tu conexión a Internet e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>El inicio de sesión con una red social no está disponible en este ordenador en este momento. Inicia sesión con tu usuario y contraseña.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Se detuvo el inicio de sesión con Steam: el servicio de inicio de sesión de Steam de este ordenador lo ejecuta otro usuario. Inicia sesión con tu usuario y contraseña.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>El usuario o la contraseña no son correctos. Compruébalos e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>El servicio de inicio de sesión no respondió a tiempo. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Error al iniciar sesión: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Launcher de Orv — Iniciar sesión</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Tu aventura continúa. Inicia sesión para descargar, actualizar y jugar.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>¡Hola de nuevo! Introduce los datos de tu cuenta.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Usuario o correo electrónico</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>nombre@ejemplo.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Tu contraseña</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Recordarme</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>¿Olvidaste tu contraseña?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Iniciando sesión…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>o continúa con</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Iniciar sesión con Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>¿Nuevo en Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Crear una cuenta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Idioma de la interfaz</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Introduce los datos de tu cuenta.</translation>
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
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Reparar archivos del juego</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Desinstalar el juego</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Cerrar sesión</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Error en la reparación</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Error en la actualización</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Error en la instalación</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>La descarga se detuvo por un error desconocido.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>No se pudo iniciar el juego</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>El cliente del juego %1 falta o no se puede ejecutar. Repara el juego para restaurarlo.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Noticias</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Bienvenido a Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Explora las marismas, reúne a tu grupo y forja tu propia leyenda.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Últimas noticias</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Todas las noticias</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Aún no hay noticias. ¡Vuelve pronto!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Listo para jugar</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>El juego aún no está instalado</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparar</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>No se pudo comprobar la actualización</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>No se puede acceder al servidor de contenido. Puedes jugar a la versión instalada o volver a intentarlo.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>No se puede acceder al servidor de contenido. Comprueba tu conexión a internet y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>La última tarea no terminó: los archivos del juego pueden estar dañados.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Hay una descarga en curso</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>¿Pausar y salir? Continuará donde se quedó la próxima vez que inicies el launcher.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Pausar y salir</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>¿Detener la descarga?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Lo descargado hasta ahora se conserva; «Reanudar» continúa desde ahí.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>¿Crear la carpeta?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>La carpeta %1 no existe. ¿Crearla y usarla para el juego?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>El juego está listo para jugar</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Launcher de Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Reparación terminada: se comprobaron todos los archivos del juego y vuelven a estar completos.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>Se perdió la conexión con el servidor de contenido y no se pudo restablecer. Comprueba tu conexión a internet y pulsa Reintentar: la descarga continuará desde donde se detuvo.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Juego</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Carpeta del juego</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Elegir carpeta</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Iniciar el juego en pantalla completa</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Idioma de la interfaz</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Descargas entre pares</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Comparte archivos del juego con otros jugadores para acelerar las descargas.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Introduce un puerto entre 1024 y 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Límite de velocidad de descarga en KB/s (0: sin límite)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Todavía no hay noticias</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Últimas noticias</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Todas las noticias</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>No se pudieron cargar más noticias.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>No se pudieron cargar las noticias. Comprueba tu conexión e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>No se pudieron cargar las noticias destacadas.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>No se pudieron cargar las ofertas.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>El servicio de noticias no respondió a tiempo.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Desinstalar Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Revisando la carpeta del juego…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Eliminando los archivos del juego… %1 %</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Se eliminarán todos los archivos de %1 (%2 en disco). La configuración del launcher se mantiene.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Desinstalar</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>No hay ninguna carpeta del juego definida, así que no hay nada que desinstalar.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>La carpeta del juego es la raíz de una unidad. El launcher no la eliminará.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>La carpeta del juego es tu carpeta personal o la contiene. El launcher no la eliminará.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>La carpeta del juego contiene el propio launcher. El launcher no la eliminará.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>La carpeta del juego es un enlace simbólico. El launcher no eliminará nada a través de él.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Hay una descarga en curso. Espera a que termine y luego desinstala.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>No se puede leer la carpeta del juego. No se ha eliminado nada.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>No se encontró ningún juego instalado en esta carpeta, así que no se ha eliminado nada.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher: informe de error</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Enviando el informe…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>¡Gracias! El informe se ha enviado (número %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>¡Gracias! El informe se ha enviado.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>El informe se ha eliminado sin enviarlo.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>No se pudo enviar el informe. Se conserva y se enviará la próxima vez que se inicie el launcher.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>No se encontró el informe de error, así que no hay nada que enviar.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Este archivo no es un informe de error de este launcher y no se enviará.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Esta instalación no puede enviar informes de error. El informe se queda en la carpeta «crashes» del launcher.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>El launcher se cerró inesperadamente</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Se ha guardado un informe de error. Enviarlo nos ayuda a encontrar y solucionar el problema.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Tamaño del informe: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Versión del launcher: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>¿Qué estabas haciendo cuando ocurrió? (opcional)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Reiniciar el launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Enviar informe</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>No enviar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
</TS>
