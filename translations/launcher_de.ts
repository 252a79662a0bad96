<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
            <translation>%1 Std. %2 Min.</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1 Min.</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>time left</comment>
            <translation>%1 Sek.</translation>
        </message>
    </context>
    <context>
        <name>GameCard</name>
        <message>
            <source>Your game</source>
            <translation>Dein Spiel</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installiert</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Spieleinstellungen ändern</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Build %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 auf dem Datenträger</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Spielordner auswählen</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Launcher-Version %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Angehalten</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Wird vorbereitet…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Noch %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Anhalten</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Fortsetzen</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Läuft…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparieren</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Dateien werden geprüft</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Wird heruntergeladen</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Überprüfung</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Änderungen werden übernommen</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Installation…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aktualisierung…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Reparatur…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Verbindung verloren, neuer Versuch…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Verbindung verloren, neuer Versuch (%1 von %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Passwort verbergen</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Passwort anzeigen</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Orv installieren</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Wähle den Ordner für die Spieldateien. Ist das Spiel bereits auf diesem Computer, wähle seinen Ordner, und der Launcher verwendet ihn.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Spielordner</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Wähle einen Ordner für das Spiel.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Ordner wählen</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>Das Spiel ist in diesem Ordner bereits installiert. Der Launcher prüft seine Dateien und verwendet es.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Diesen Ordner verwenden</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Downloadgröße wird geprüft…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Nicht genug freier Speicher: Das Spiel braucht %1 auf diesem Laufwerk, frei sind %2. Gib Speicher frei oder wähle einen anderen Ordner.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>Die Downloadgröße konnte nicht geprüft werden; auf diesem Laufwerk sind %1 frei. Der Speicher wird erneut geprüft, bevor etwas geschrieben wird.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>Die Downloadgröße konnte nicht geprüft werden. Der Speicher wird erneut geprüft, bevor etwas geschrieben wird.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Download: %1 · Benötigter Speicher: %2 · Frei: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Suche nach Launcher-Updates…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Launcher-Update wird heruntergeladen…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Launcher-Update wird entpackt…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>Das Launcher-Update konnte nicht überprüft werden. Du kannst mit dieser Version weitermachen.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>Das Launcher-Update konnte nicht heruntergeladen werden. Du kannst mit dieser Version weitermachen.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>Das Launcher-Update konnte nicht entpackt werden. Du kannst mit dieser Version weitermachen.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>Das Launcher-Update konnte nicht installiert werden. Du kannst mit dieser Version weitermachen.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Orv-Launcher — Aktualisierung</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Community</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Offizielle Website</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>FAQ</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Foren</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Support</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Der Webbrowser konnte nicht geöffnet werden. Bitte versuche es erneut.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Schließe die Anmeldung mit %1 in deinem Webbrowser ab…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>Die Anmeldung mit %1 wurde nicht abgeschlossen. Bitte versuche es erneut.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Anmeldung mit Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam hat kein Konto für dieses Spiel genannt. Bitte melde dich mit Login und Passwort an.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Die Anmeldung mit Steam ist fehlgeschlagen: Der Anmeldedienst des Spiels ist nicht erreichbar. Versuche es erneut oder melde dich mit Login und Passwort an.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam antwortet nicht. Stelle sicher, dass Steam läuft, oder melde dich mit Login und Passwort an.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Die Anmeldung ist fehlgeschlagen. Bitte versuche es erneut.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>Der Anmeldedienst hat eine Antwort gesendet, die der Launcher nicht versteht. Bitte versuche es später erneut.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Es konnte keine sichere Verbindung zum Anmeldedienst hergestellt werden. Prüfe Datum und Uhrzeit deines Computers und versuche es erneut.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>Der Anmeldedienst kann dich gerade nicht anmelden (%1). Bitte versuche es später erneut.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>Der Anmeldedienst ist nicht erreichbar. Prüfe deine Internetverbindung und versuche es erneut.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>Die Anmeldung über ein soziales Netzwerk ist auf diesem Computer gerade nicht möglich. Bitte melde dich mit deinem Login und Passwort an.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Die Anmeldung mit Steam wurde abgebrochen: Der Steam-Anmeldedienst auf diesem Computer wird von einem anderen Benutzer ausgeführt. Bitte melde dich mit deinem Login und Passwort an.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>Login oder Passwort ist falsch. Bitte prüfe beides und versuche es erneut.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>Der Anmeldedienst hat nicht rechtzeitig geantwortet. Bitte versuche es erneut.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Die Anmeldung ist fehlgeschlagen: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Orv-Launcher — Anmelden</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Dein Abenteuer geht weiter. Melde dich an, um herunterzuladen, zu aktualisieren und zu spielen.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Willkommen zurück! Gib deine Kontodaten ein.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Login oder E-Mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>name@beispiel.de</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Dein Passwort</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Angemeldet bleiben</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Passwort vergessen?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Anmeldung…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>oder weiter mit</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Mit Steam anmelden</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Neu bei Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Konto erstellen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Sprache der Oberfläche</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Gib deine Kontodaten ein.</translation>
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
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Spieldateien reparieren</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Spiel deinstallieren</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Reparatur fehlgeschlagen</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Aktualisierung fehlgeschlagen</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Installation fehlgeschlagen</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>Der Download wurde durch einen unbekannten Fehler abgebrochen.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Das Spiel konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>Der Spielclient %1 fehlt oder kann nicht ausgeführt werden. Repariere das Spiel, um ihn wiederherzustellen.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Neuigkeiten</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Willkommen bei Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Erkunde die Marschen, sammle deine Gruppe und schreibe deine eigene Legende.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Neueste Meldungen</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Alle Neuigkeiten</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Noch keine Neuigkeiten. Schau bald wieder vorbei!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Bereit zum Spielen</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>Das Spiel ist noch nicht installiert</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparieren</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>Das Update konnte nicht geprüft werden</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Der Inhaltsserver ist nicht erreichbar. Du kannst die installierte Version spielen oder es erneut versuchen.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Der Inhaltsserver ist nicht erreichbar. Prüfe deine Internetverbindung und versuche es erneut.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>Der letzte Vorgang wurde nicht abgeschlossen: Die Spieldateien könnten beschädigt sein.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Ein Download läuft</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Anhalten und beenden? Beim nächsten Start des Launchers geht es dort weiter, wo es aufgehört hat.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Anhalten und beenden</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Weitermachen</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Download stoppen?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Was bisher heruntergeladen wurde, bleibt erhalten; „Fortsetzen“ macht dort weiter.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Ordner erstellen?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>Der Ordner %1 existiert nicht. Soll er erstellt und für das Spiel verwendet werden?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>Das Spiel ist bereit</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Orv-Launcher</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Reparatur abgeschlossen: Alle Spieldateien wurden geprüft und sind wieder vollständig.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>Die Verbindung zum Inhaltsserver ist abgebrochen und konnte nicht wiederhergestellt werden. Prüfe deine Internetverbindung und drücke Erneut versuchen: Der Download geht dort weiter, wo er aufgehört hat.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Spiel</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Spielordner</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Ordner wählen</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Spiel im Vollbild starten</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Sprache der Oberfläche</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Peer-to-Peer-Downloads</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Teile Spieldateien mit anderen Spielern, um Downloads zu beschleunigen.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Gib einen Port von 1024 bis 65535 ein.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Download-Geschwindigkeit begrenzen, in KB/s (0: keine Grenze)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Noch keine Neuigkeiten</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Neueste Meldungen</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Alle Neuigkeiten</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Weitere Neuigkeiten konnten nicht geladen werden.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Die Neuigkeiten konnten nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Die Top-Neuigkeiten konnten nicht geladen werden.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Die Angebote konnten nicht geladen werden.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>Der Nachrichtendienst hat nicht rechtzeitig geantwortet.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Orv deinstallieren</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Der Spielordner wird geprüft…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Die Spieldateien werden gelöscht… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Alle Dateien in %1 werden gelöscht (%2 auf dem Datenträger). Deine Launcher-Einstellungen bleiben erhalten.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Deinstallieren</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Es ist kein Spielordner festgelegt, daher gibt es nichts zu deinstallieren.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>Der Spielordner ist das Stammverzeichnis eines Laufwerks. Der Launcher löscht ihn nicht.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>Der Spielordner ist dein Benutzerordner oder enthält ihn. Der Launcher löscht ihn nicht.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>Der Spielordner enthält den Launcher selbst. Der Launcher löscht ihn nicht.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>Der Spielordner ist eine symbolische Verknüpfung. Der Launcher löscht nichts über sie.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Ein Download läuft. Warte, bis er beendet ist, und deinstalliere dann.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Der Spielordner kann nicht gelesen werden. Es wurde nichts gelöscht.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>In diesem Ordner wurde kein installiertes Spiel gefunden, daher wurde nichts gelöscht.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – Absturzbericht</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Bericht wird gesendet…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Vielen Dank! Der Bericht wurde gesendet (Nummer %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Vielen Dank! Der Bericht wurde gesendet.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>Der Bericht wurde ohne Senden gelöscht.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Der Bericht konnte nicht gesendet werden. Er bleibt erhalten und wird beim nächsten Start des Launchers gesendet.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>Der Absturzbericht wurde nicht gefunden, daher gibt es nichts zu senden.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Diese Datei ist kein Absturzbericht dieses Launchers und wird nicht gesendet.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Von dieser Installation können keine Absturzberichte gesendet werden. Der Bericht bleibt im Ordner „crashes“ des Launchers.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>Der Launcher wurde unerwartet beendet</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Ein Absturzbericht wurde gespeichert. Wenn Sie ihn senden, helfen Sie uns, das Problem zu finden und zu beheben.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Berichtsgröße: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Launcher-Version: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Was haben Sie getan, als es passiert ist? (optional)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Launcher neu starten</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Bericht senden</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Nicht senden</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
</TS>
