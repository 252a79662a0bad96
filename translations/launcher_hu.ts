<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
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
            <translation>kB</translation>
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
            <translation>%1 ó %2 perc</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1 perc</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>time left</comment>
            <translation>%1 mp</translation>
        </message>
    </context>
    <context>
        <name>GameCard</name>
        <message>
            <source>Your game</source>
            <translation>A játékod</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Telepítve</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nincs telepítve</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Játékbeállítások módosítása</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>%1. build</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 a lemezen</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Válaszd ki a játék mappáját</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Indító verziója: %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Szüneteltetve</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Előkészítés…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Még %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Szünet</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Leállítás</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Folyamatban…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Újra</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Frissítés</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Javítás</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Játék</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Telepítés</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Fájlok ellenőrzése</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Letöltés</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Ellenőrzés</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Módosítások alkalmazása</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Telepítés…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Frissítés…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Javítás…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>A kapcsolat megszakadt, újracsatlakozás…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>A kapcsolat megszakadt, újracsatlakozás (%1. próbálkozás, összesen %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Jelszó elrejtése</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Jelszó megjelenítése</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Az Orv telepítése</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Válaszd ki a játékfájlok mappáját. Ha a játék már megvan ezen a számítógépen, válaszd ki a mappáját, és az indító azt fogja használni.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Játékmappa</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Válassz mappát a játéknak.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Mappa kiválasztása</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>A játék már telepítve van ebbe a mappába. Az indító ellenőrzi a fájljait, és azt használja.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Ennek a mappának a használata</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Telepítés</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>A letöltési méret ellenőrzése…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Nincs elég szabad hely: a játéknak %1 kell ezen a lemezen, és %2 szabad. Szabadíts fel helyet, vagy válassz másik mappát.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>A letöltési méretet nem sikerült ellenőrizni; ezen a lemezen %1 szabad. A helyet újra ellenőrizzük, mielőtt bármit írnánk.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>A letöltési méretet nem sikerült ellenőrizni. A helyet újra ellenőrizzük, mielőtt bármit írnánk.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Letöltés: %1 · Szükséges hely: %2 · Szabad: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Indítófrissítések keresése…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Próbáld újra</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Kilépés</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Verzió: %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>A launcher frissítésének letöltése…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>A launcher frissítésének kicsomagolása…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>A launcher frissítését nem sikerült ellenőrizni. Folytathatod ezzel a verzióval.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>A launcher frissítését nem sikerült letölteni. Folytathatod ezzel a verzióval.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>A launcher frissítését nem sikerült kicsomagolni. Folytathatod ezzel a verzióval.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>A launcher frissítését nem sikerült telepíteni. Folytathatod ezzel a verzióval.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Orv indító — Frissítés</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Közösség</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Hivatalos weboldal</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>GYIK</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Fórumok</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Ügyfélszolgálat</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Nem sikerült megnyitni a böngészőt. Próbáld újra.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Fejezd be a bejelentkezést (%1) a böngészőben…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>A bejelentkezés (%1) nem fejeződött be. Próbáld újra.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Bejelentkezés Steammel…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>A Steam nem adott meg fiókot ehhez a játékhoz. Jelentkezz be a felhasználóneveddel és jelszavaddal.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>A Steames bejelentkezés sikertelen: a játék bejelentkezési szolgáltatása nem érhető el. Próbáld újra, vagy jelentkezz be a felhasználóneveddel és jelszavaddal.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>A Steam nem válaszol. Ellenőrizd, hogy fut-e a Steam, vagy jelentkezz be a felhasználóneveddel és jelszavaddal.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>A bejelentkezés sikertelen. Próbáld újra.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>A bejelentkezési szolgáltatás olyan választ küldött, amelyet az indító nem ért. Próbáld újra később.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Nem sikerült biztonságos kapcsolatot létesíteni a bejelentkezési szolgáltatással. Ellenőrizd a számítógép dátumát és idejét, majd próbáld újra.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>A bejelentkezési szolgáltatás most nem tud bejelentkeztetni (%1). Próbáld újra később.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>A bejelentkezési szolgáltatás nem érhető el. Ellenőrizd az internetkapcsolatot, és próbáld újra.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>A közösségi hálózaton keresztüli bejelentkezés most nem érhető el ezen a számítógépen. Jelentkezz be a felhasználóneveddel és a jelszavaddal.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>A Steames bejelentkezés leállt: a számítógép Steam-bejelentkezési szolgáltatását egy másik felhasználó futtatja. Jelentkezz be a felhasználóneveddel és a jelszavaddal.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>A felhasználónév vagy a jelszó helytelen. Ellenőrizd őket, és próbáld újra.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>A bejelentkezési szolgáltatás nem válaszolt időben. Próbáld újra.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>A bejelentkezés sikertelen: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Orv indító — Bejelentkezés</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>A kaland folytatódik. Jelentkezz be a letöltéshez, frissítéshez és játékhoz.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Bejelentkezés</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Üdv újra! Add meg a fiókod adatait.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Felhasználónév vagy e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>nev@pelda.hu</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Jelszó</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>A jelszavad</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Emlékezz rám</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Elfelejtetted a jelszavad?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Bejelentkezés…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>vagy folytasd ezzel:</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Bejelentkezés Steammel</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Új vagy az Orv-ban?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Fiók létrehozása</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Felület nyelve</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Add meg a fiókod adatait.</translation>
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
            <translation>Beállítások</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Fiók</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Játékfájlok javítása</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Játék eltávolítása</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Kijelentkezés</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>A javítás sikertelen</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>A frissítés sikertelen</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>A telepítés sikertelen</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>A letöltés ismeretlen hiba miatt leállt.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>A játékot nem sikerült elindítani</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>A(z) %1 játékkliens hiányzik vagy nem indítható. Javítsd a játékot a helyreállításához.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Főoldal</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Hírek</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Üdv az Orv világában</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Fedezd fel a mocsárvidéket, gyűjtsd össze a csapatod, és írd meg a saját legendádat.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>További információ</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Legfrissebb hírek</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Összes hír</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Még nincsenek hírek. Nézz vissza később!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Indulásra kész</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>A játék még nincs telepítve</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Javítás</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Újra</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>A frissítést nem sikerült ellenőrizni</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>A tartalomszerver nem érhető el. Játszhatsz a telepített verzióval, vagy próbáld újra.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>A tartalomszerver nem érhető el. Ellenőrizd az internetkapcsolatot, és próbáld újra.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>Az utolsó művelet nem fejeződött be: a játékfájlok sérültek lehetnek.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Letöltés van folyamatban</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Szüneteltetés és kilépés? A launcher következő indításakor ott folytatódik, ahol abbamaradt.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Szüneteltetés és kilépés</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Leállítod a letöltést?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Az eddig letöltött adatok megmaradnak; a „Folytatás” innen folytatja.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Leállítás</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Létrehozod a mappát?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>A(z) %1 mappa nem létezik. Létrehozod, és ezt használod a játékhoz?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Létrehozás</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>A játék készen áll</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Orv indító</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>A javítás kész: a játék minden fájlja ellenőrizve, és újra ép.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>A kapcsolat a tartalomszerverrel megszakadt, és nem sikerült helyreállítani. Ellenőrizd az internetkapcsolatot, és nyomd meg az Újra gombot: a letöltés ott folytatódik, ahol abbamaradt.</translation>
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
            <translation>Beállítások</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Játék</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Játékmappa</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Mappa kiválasztása</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>A játék indítása teljes képernyőn</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Nyelv</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Felület nyelve</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Hálózat</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Peer-to-peer letöltés</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Oszd meg a játékfájlokat más játékosokkal a gyorsabb letöltésért.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Adj meg egy portot 1024 és 65535 között.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Mentés</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Letöltési sebességkorlát KB/s-ban (0: nincs korlát)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Még nincsenek hírek</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Újra</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Legfrissebb hírek</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Összes hír</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>További híreket nem sikerült betölteni.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>A híreket nem sikerült betölteni. Ellenőrizd a kapcsolatot, és próbáld újra.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>A kiemelt híreket nem sikerült betölteni.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Az ajánlatokat nem sikerült betölteni.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>A hírszolgáltatás nem válaszolt időben.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Az Orv eltávolítása</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>A játékmappa ellenőrzése…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>A játékfájlok törlése… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>A(z) %1 mappa minden fájlja törlődik (%2 a lemezen). Az indító beállításai megmaradnak.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Eltávolítás</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Nincs megadva játékmappa, így nincs mit eltávolítani.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>A játékmappa egy meghajtó gyökere. Az indító nem törli.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>A játékmappa a saját mappája, vagy tartalmazza azt. Az indító nem törli.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>A játékmappa magát az indítót is tartalmazza. Az indító nem törli.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>A játékmappa szimbolikus hivatkozás. Az indító semmit sem töröl rajta keresztül.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Letöltés van folyamatban. Várja meg a végét, majd távolítsa el a játékot.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>A játékmappa nem olvasható. Semmi sem lett törölve.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>Ebben a mappában nem található telepített játék, így semmi sem lett törölve.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – összeomlási jelentés</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>A jelentés küldése…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Köszönjük! A jelentést elküldtük (azonosító: %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Köszönjük! A jelentést elküldtük.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>A jelentést küldés nélkül töröltük.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>A jelentést nem sikerült elküldeni. Megmarad, és a launcher következő indításakor elküldjük.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>Az összeomlási jelentés nem található, így nincs mit elküldeni.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Ez a fájl nem ennek a launchernek az összeomlási jelentése, ezért nem küldjük el.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Erről a telepítésről nem lehet összeomlási jelentést küldeni. A jelentés a launcher „crashes” mappájában marad.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>A launcher váratlanul bezárult</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Összeomlási jelentés készült. Ha elküldöd, segítesz megtalálni és kijavítani a hibát.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>A jelentés mérete: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>A launcher verziója: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Mit csináltál, amikor ez történt? (nem kötelező)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>A launcher újraindítása</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Jelentés küldése</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Ne küldje el</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
    </context>
</TS>
