<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
            <translation>%1 godz. %2 min</translation>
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
            <translation>Twoja gra</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Zainstalowana</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nie zainstalowana</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Zmień ustawienia gry</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Wybierz folder gry</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Wersja launchera %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Wstrzymano</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Przygotowywanie…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 z %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Pozostało %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Wstrzymaj</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Wznów</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Trwa…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Ponów</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualizuj</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Napraw</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Graj</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Zainstaluj</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Sprawdzanie plików</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Pobieranie</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Weryfikacja</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Wprowadzanie zmian</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Instalowanie…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aktualizowanie…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Naprawianie…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Ukryj hasło</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Pokaż hasło</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Instalacja Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Wybierz folder na pliki gry. Jeśli gra jest już na tym komputerze, wybierz jej folder, a launcher z niego skorzysta.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Folder gry</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Wybierz folder dla gry.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Wybierz folder</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>Gra jest już zainstalowana w tym folderze. Launcher sprawdzi jej pliki i z niej skorzysta.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Użyj tego folderu</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Zainstaluj</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Pobieranie aktualizacji launchera…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Rozpakowywanie aktualizacji launchera…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>Nie udało się zweryfikować aktualizacji launchera. Możesz kontynuować z tą wersją.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>Nie udało się pobrać aktualizacji launchera. Możesz kontynuować z tą wersją.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>Nie udało się rozpakować aktualizacji launchera. Możesz kontynuować z tą wersją.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>Nie udało się zainstalować aktualizacji launchera. Możesz kontynuować z tą wersją.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Kontynuuj</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Launcher Orv</translation>
        </message>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Sprawdzanie aktualizacji launchera…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Spróbuj ponownie</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Zakończ</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Wersja %1</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Społeczność</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Oficjalna strona</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>FAQ</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Fora</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Pomoc techniczna</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Nie udało się otworzyć przeglądarki. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Dokończ logowanie przez %1 w przeglądarce…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>Logowanie przez %1 nie zostało ukończone. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Logowanie przez Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam nie wskazał konta dla tej gry. Zaloguj się loginem i hasłem.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Logowanie przez Steam nie powiodło się: usługa logowania gry jest nieosiągalna. Spróbuj ponownie lub zaloguj się loginem i hasłem.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam nie odpowiada. Upewnij się, że Steam jest uruchomiony, lub zaloguj się loginem i hasłem.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Logowanie nie powiodło się. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>Usługa logowania przysłała odpowiedź, której launcher nie rozumie. Spróbuj ponownie później.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Nie udało się nawiązać bezpiecznego połączenia z usługą logowania. Sprawdź datę i godzinę na komputerze, a potem spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>Usługa logowania nie może teraz Cię zalogować (%1). Spróbuj ponownie później.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>Usługa logowania jest nieosiągalna. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Launcher Orv — Logowanie</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Twoja przygoda trwa. Zaloguj się, aby pobierać, aktualizować i grać.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Zaloguj się</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Witaj ponownie! Podaj dane swojego konta.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Login lub e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>nazwa@przyklad.pl</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Hasło</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Twoje hasło</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Zapamiętaj mnie</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Nie pamiętasz hasła?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Logowanie…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>lub kontynuuj przez</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Zaloguj się przez Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Pierwszy raz w Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Utwórz konto</translation>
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
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Napraw pliki gry</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Odinstaluj grę</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Wyloguj się</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Orv Launcher — Main</source>
            <translation>Launcher Orv — Strona główna</translation>
        </message>
        <message>
            <source>Repair failed</source>
            <translation>Naprawa nie powiodła się</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Aktualizacja nie powiodła się</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Instalacja nie powiodła się</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>Pobieranie zostało przerwane z powodu nieznanego błędu.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Nie udało się uruchomić gry</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>Brakuje klienta gry %1 lub nie można go uruchomić. Napraw grę, aby go przywrócić.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Strona główna</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Aktualności</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Witaj w Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Przemierzaj mokradła, zbierz drużynę i stwórz własną legendę.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Dowiedz się więcej</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Najnowsze wiadomości</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Wszystkie wiadomości</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Na razie brak wiadomości. Zajrzyj wkrótce!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Gotowe do gry</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>Gra nie jest jeszcze zainstalowana</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Napraw</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Ponów</translation>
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
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Gra</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Folder gry</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Wybierz folder</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Uruchamiaj grę na pełnym ekranie</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Język interfejsu</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Sieć</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Pobieranie peer-to-peer</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Udostępniaj pliki gry innym graczom, aby przyspieszyć pobieranie.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Podaj port od 1024 do 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
    </context>
</TS>
