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
        <message>
            <source>Build %1</source>
            <translation>Kompilacja %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 na dysku</translation>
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
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Utracono połączenie, ponowne łączenie…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Utracono połączenie, ponowne łączenie (próba %1 z %2)…</translation>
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
        <message>
            <source>Checking the download size…</source>
            <translation>Sprawdzanie rozmiaru pobierania…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Za mało wolnego miejsca: gra potrzebuje %1 na tym dysku, a wolne jest %2. Zwolnij miejsce lub wybierz inny folder.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>Nie udało się sprawdzić rozmiaru pobierania; na tym dysku wolne jest %1. Miejsce zostanie sprawdzone ponownie, zanim cokolwiek zostanie zapisane.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>Nie udało się sprawdzić rozmiaru pobierania. Miejsce zostanie sprawdzone ponownie, zanim cokolwiek zostanie zapisane.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Pobieranie: %1 · Potrzebne miejsce: %2 · Wolne: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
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
            <source>Orv Launcher — Update</source>
            <translation>Launcher Orv — Aktualizacja</translation>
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
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>Logowanie przez serwis społecznościowy jest teraz niedostępne na tym komputerze. Zaloguj się za pomocą loginu i hasła.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Logowanie przez Steam zostało przerwane: usługa logowania Steam na tym komputerze jest uruchomiona przez innego użytkownika. Zaloguj się za pomocą loginu i hasła.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>Login lub hasło są nieprawidłowe. Sprawdź je i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>Usługa logowania nie odpowiedziała na czas. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Logowanie nie powiodło się: %1</translation>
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
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Język interfejsu</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Wprowadź dane swojego konta.</translation>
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
        <message>
            <source>The update could not be checked</source>
            <translation>Nie udało się sprawdzić aktualizacji</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Serwer z zawartością jest nieosiągalny. Możesz grać w zainstalowaną wersję lub spróbować ponownie.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Serwer z zawartością jest nieosiągalny. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>Ostatnie zadanie nie zostało ukończone: pliki gry mogą być uszkodzone.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Trwa pobieranie</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Wstrzymać i zakończyć? Przy następnym uruchomieniu launchera pobieranie będzie kontynuowane od miejsca, w którym się zatrzymało.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Wstrzymaj i zakończ</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Kontynuuj</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Zatrzymać pobieranie?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>To, co już pobrano, zostaje zachowane; „Wznów” kontynuuje od tego miejsca.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Utworzyć folder?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>Folder %1 nie istnieje. Utworzyć go i użyć dla gry?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Utwórz</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>Gra jest gotowa</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Launcher Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Naprawa zakończona: wszystkie pliki gry zostały sprawdzone i znów są kompletne.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>Utracono połączenie z serwerem treści i nie udało się go przywrócić. Sprawdź połączenie z internetem i naciśnij Ponów: pobieranie będzie kontynuowane od miejsca, w którym się zatrzymało.</translation>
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
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Limit prędkości pobierania w KB/s (0: bez limitu)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Brak aktualności</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Ponów</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Najnowsze wiadomości</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Wszystkie wiadomości</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Nie udało się wczytać kolejnych aktualności.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Nie udało się wczytać aktualności. Sprawdź połączenie i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Nie udało się wczytać wyróżnionych aktualności.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Nie udało się wczytać ofert.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>Serwis aktualności nie odpowiedział na czas.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Odinstaluj Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Sprawdzanie folderu gry…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Usuwanie plików gry… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Wszystkie pliki w %1 zostaną usunięte (%2 na dysku). Ustawienia launchera pozostaną bez zmian.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Odinstaluj</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Nie ustawiono folderu gry, więc nie ma czego odinstalować.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>Folder gry to katalog główny dysku. Launcher go nie usunie.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>Folder gry to Twój folder domowy lub go zawiera. Launcher go nie usunie.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>Folder gry zawiera sam launcher. Launcher go nie usunie.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>Folder gry jest dowiązaniem symbolicznym. Launcher niczego przez nie nie usunie.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Trwa pobieranie. Poczekaj, aż się zakończy, a potem odinstaluj.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Nie można odczytać folderu gry. Nic nie zostało usunięte.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>W tym folderze nie znaleziono zainstalowanej gry, więc nic nie zostało usunięte.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – raport o awarii</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Wysyłanie raportu…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Dziękujemy! Raport został wysłany (numer %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Dziękujemy! Raport został wysłany.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>Raport został usunięty bez wysyłania.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Nie udało się wysłać raportu. Zostanie zachowany i wysłany przy następnym uruchomieniu launchera.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>Nie znaleziono raportu o awarii, więc nie ma czego wysłać.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Ten plik nie jest raportem o awarii tego launchera i nie zostanie wysłany.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Z tej instalacji nie można wysyłać raportów o awariach. Raport pozostaje w folderze „crashes” launchera.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>Launcher nieoczekiwanie się zamknął</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Zapisano raport o awarii. Wysyłając go, pomagasz nam znaleźć i naprawić problem.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Rozmiar raportu: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Wersja launchera: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Co robiłeś, gdy to się stało? (opcjonalnie)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Uruchom ponownie launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Wyślij raport</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Nie wysyłaj</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
</TS>
