<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
            <translation>Vaše hra</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Nainstalováno</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nenainstalováno</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Změnit nastavení hry</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Sestavení %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 na disku</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Vyberte složku hry</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Verze spouštěče %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pozastaveno</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Příprava…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 z %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Zbývá %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pozastavit</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Pokračovat</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zastavit</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Probíhá…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Zkusit znovu</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualizovat</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Opravit</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Hrát</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Nainstalovat</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Kontrola souborů</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Stahování</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Ověřování</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Použití změn</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Instalace…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aktualizace…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Oprava…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Spojení ztraceno, obnovuje se…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Spojení ztraceno, obnovuje se (pokus %1 z %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Skrýt heslo</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Zobrazit heslo</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Instalace Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Vyberte složku pro soubory hry. Pokud už hru v tomto počítači máte, vyberte její složku a spouštěč ji použije.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Složka hry</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Vyberte složku pro hru.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Vybrat složku</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>Hra je v této složce už nainstalována. Spouštěč zkontroluje její soubory a použije ji.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Použít tuto složku</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Nainstalovat</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Zjišťuje se velikost stahování…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Nedostatek volného místa: hra potřebuje %1 na tomto disku a volných je %2. Uvolněte místo nebo vyberte jinou složku.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>Velikost stahování se nepodařilo zjistit; na tomto disku je volných %1. Místo se znovu ověří, než se cokoli zapíše.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>Velikost stahování se nepodařilo zjistit. Místo se znovu ověří, než se cokoli zapíše.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Stahování: %1 · Potřebné místo: %2 · Volné: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Hledání aktualizací spouštěče…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Zkusit znovu</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Ukončit</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Verze %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Stahování aktualizace launcheru…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Rozbalování aktualizace launcheru…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>Aktualizaci launcheru se nepodařilo ověřit. Můžete pokračovat s touto verzí.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>Aktualizaci launcheru se nepodařilo stáhnout. Můžete pokračovat s touto verzí.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>Aktualizaci launcheru se nepodařilo rozbalit. Můžete pokračovat s touto verzí.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>Aktualizaci launcheru se nepodařilo nainstalovat. Můžete pokračovat s touto verzí.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Pokračovat</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Spouštěč Orv — Aktualizace</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Komunita</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Oficiální web</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>Časté dotazy</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Fóra</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Podpora</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Webový prohlížeč se nepodařilo otevřít. Zkuste to znovu.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Dokončete přihlášení přes %1 ve webovém prohlížeči…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>Přihlášení přes %1 nebylo dokončeno. Zkuste to znovu.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Přihlašování přes Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam pro tuto hru neuvedl žádný účet. Přihlaste se jménem a heslem.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Přihlášení přes Steam selhalo: přihlašovací služba hry není dostupná. Zkuste to znovu nebo se přihlaste jménem a heslem.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam neodpovídá. Ujistěte se, že Steam běží, nebo se přihlaste jménem a heslem.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Přihlášení se nezdařilo. Zkuste to znovu.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>Přihlašovací služba poslala odpověď, které spouštěč nerozumí. Zkuste to později.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>K přihlašovací službě se nepodařilo navázat zabezpečené spojení. Zkontrolujte datum a čas v počítači a zkuste to znovu.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>Přihlašovací služba vás teď nemůže přihlásit (%1). Zkuste to později.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>Přihlašovací služba není dostupná. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>Přihlášení přes sociální síť teď na tomto počítači není k dispozici. Přihlas se svým loginem a heslem.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Přihlášení přes Steam bylo zastaveno: přihlašovací službu Steamu na tomto počítači spouští jiný uživatel. Přihlas se svým loginem a heslem.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>Přihlašovací jméno nebo heslo není správné. Zkontrolujte je a zkuste to znovu.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>Přihlašovací služba neodpověděla včas. Zkuste to znovu.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Přihlášení se nezdařilo: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Spouštěč Orv — Přihlášení</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Vaše dobrodružství pokračuje. Přihlaste se a stahujte, aktualizujte a hrajte.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Přihlásit se</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Vítejte zpět! Zadejte údaje svého účtu.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Jméno nebo e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>jmeno@priklad.cz</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Heslo</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Vaše heslo</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Zapamatovat si mě</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Zapomněli jste heslo?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Přihlašování…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>nebo pokračujte přes</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Přihlásit se přes Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Jste v Orv poprvé?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Vytvořit účet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Jazyk rozhraní</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Zadejte údaje ke svému účtu.</translation>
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
            <translation>Nastavení</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Účet</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Opravit soubory hry</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Odinstalovat hru</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Odhlásit se</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Oprava se nezdařila</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Aktualizace se nezdařila</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Instalace se nezdařila</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>Stahování se zastavilo kvůli neznámé chybě.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Hru se nepodařilo spustit</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>Herní klient %1 chybí nebo jej nelze spustit. Opravte hru, abyste jej obnovili.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Domů</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Novinky</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Vítejte v Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Prozkoumejte močály, sežeňte družinu a vytvořte si vlastní legendu.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Více informací</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Nejnovější zprávy</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Všechny novinky</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Zatím žádné novinky. Brzy se vraťte!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Připraveno ke hře</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>Hra zatím není nainstalována</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Opravit</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Zkusit znovu</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>Aktualizaci se nepodařilo ověřit</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Server s obsahem není dostupný. Můžete hrát nainstalovanou verzi nebo to zkusit znovu.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Server s obsahem není dostupný. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>Poslední úloha nebyla dokončena: herní soubory mohou být poškozené.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Probíhá stahování</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Pozastavit a ukončit? Při příštím spuštění launcheru bude pokračovat tam, kde skončilo.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Pozastavit a ukončit</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Pokračovat</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Zastavit stahování?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Dosud stažená data zůstanou zachována; „Pokračovat“ naváže od tohoto místa.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zastavit</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Vytvořit složku?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>Složka %1 neexistuje. Vytvořit ji a použít pro hru?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Vytvořit</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>Hra je připravena ke hraní</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Spouštěč Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Oprava dokončena: všechny soubory hry byly zkontrolovány a jsou opět v pořádku.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>Spojení s obsahovým serverem se přerušilo a nepodařilo se ho obnovit. Zkontrolujte připojení k internetu a stiskněte Zkusit znovu: stahování bude pokračovat tam, kde skončilo.</translation>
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
            <translation>Nastavení</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavřít</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Hra</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Složka hry</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Vybrat složku</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Spouštět hru na celou obrazovku</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Jazyk</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Jazyk rozhraní</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Síť</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Stahování peer-to-peer</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Sdílejte soubory hry s ostatními hráči a urychlete stahování.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Zadejte port od 1024 do 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložit</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Omezení rychlosti stahování v KB/s (0: bez omezení)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Zatím žádné novinky</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Zkusit znovu</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Nejnovější zprávy</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Všechny novinky</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Zavřít</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Další novinky se nepodařilo načíst.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Novinky se nepodařilo načíst. Zkontrolujte připojení a zkuste to znovu.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Hlavní novinky se nepodařilo načíst.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Nabídky se nepodařilo načíst.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>Služba novinek neodpověděla včas.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Odinstalovat Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Kontroluje se složka hry…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Odstraňují se soubory hry… %1 %</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Všechny soubory ve složce %1 budou odstraněny (%2 na disku). Nastavení launcheru zůstane beze změny.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavřít</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Odinstalovat</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Není nastavena žádná složka hry, takže není co odinstalovat.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>Složka hry je kořenem disku. Launcher ji neodstraní.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>Složka hry je vaše domovská složka nebo ji obsahuje. Launcher ji neodstraní.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>Složka hry obsahuje samotný launcher. Launcher ji neodstraní.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>Složka hry je symbolický odkaz. Launcher jeho prostřednictvím nic neodstraní.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Probíhá stahování. Počkejte, až skončí, a pak hru odinstalujte.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Složku hry nelze přečíst. Nic nebylo odstraněno.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>V této složce nebyla nalezena žádná nainstalovaná hra, takže nic nebylo odstraněno.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – hlášení o pádu</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Odesílání hlášení…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Děkujeme! Hlášení bylo odesláno (číslo %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Děkujeme! Hlášení bylo odesláno.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>Hlášení bylo smazáno bez odeslání.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Hlášení se nepodařilo odeslat. Zůstane uloženo a odešle se při příštím spuštění launcheru.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>Hlášení o pádu nebylo nalezeno, není co odeslat.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Tento soubor není hlášením o pádu tohoto launcheru a nebude odeslán.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Z této instalace nelze odesílat hlášení o pádech. Hlášení zůstává ve složce „crashes“ launcheru.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>Launcher se neočekávaně ukončil</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Hlášení o pádu bylo uloženo. Jeho odesláním nám pomůžete problém najít a opravit.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Velikost hlášení: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Verze launcheru: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Co jste dělali, když k tomu došlo? (nepovinné)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Restartovat launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Odeslat hlášení</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Neodesílat</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavřít</translation>
        </message>
    </context>
</TS>
