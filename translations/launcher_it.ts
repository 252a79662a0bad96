<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
            <translation>Il tuo gioco</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installato</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Non installato</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Modifica le impostazioni di gioco</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Build %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 su disco</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Scegli la cartella del gioco</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Versione del launcher %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>In pausa</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Preparazione…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 di %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 rimanenti</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Riprendi</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Interrompi</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>In corso…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Ripara</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Gioca</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installa</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Controllo dei file</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Download in corso</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Verifica</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Applicazione delle modifiche</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Installazione…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aggiornamento…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Riparazione…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Connessione persa, riconnessione…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Connessione persa, riconnessione (tentativo %1 di %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Nascondi password</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostra password</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Installa Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Scegli la cartella per i file di gioco. Se il gioco è già su questo computer, scegli la sua cartella e il launcher la userà.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Cartella del gioco</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Scegli una cartella per il gioco.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Scegli cartella</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>Il gioco è già installato in questa cartella. Il launcher ne controllerà i file e lo userà.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Usa questa cartella</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installa</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Verifica della dimensione del download…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Spazio libero insufficiente: il gioco richiede %1 su questo disco e ne sono liberi %2. Libera spazio o scegli un'altra cartella.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>Non è stato possibile verificare la dimensione del download; su questo disco sono liberi %1. Lo spazio viene verificato di nuovo prima di scrivere qualsiasi cosa.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>Non è stato possibile verificare la dimensione del download. Lo spazio viene verificato di nuovo prima di scrivere qualsiasi cosa.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Download: %1 · Spazio necessario: %2 · Libero: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Ricerca di aggiornamenti del launcher…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versione %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Download dell'aggiornamento del launcher…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Estrazione dell'aggiornamento del launcher…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>Impossibile verificare l'aggiornamento del launcher. Puoi continuare con questa versione.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>Impossibile scaricare l'aggiornamento del launcher. Puoi continuare con questa versione.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>Impossibile estrarre l'aggiornamento del launcher. Puoi continuare con questa versione.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>Impossibile installare l'aggiornamento del launcher. Puoi continuare con questa versione.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Launcher di Orv — Aggiornamento</translation>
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
            <translation>Sito ufficiale</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>Domande frequenti</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Forum</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Assistenza</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Impossibile aprire il browser web. Riprova.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Completa l'accesso con %1 nel browser…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>L'accesso con %1 non è stato completato. Riprova.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Accesso con Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam non ha indicato un account per questo gioco. Accedi con nome utente e password.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Accesso con Steam non riuscito: il servizio di accesso del gioco non è raggiungibile. Riprova o accedi con nome utente e password.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam non risponde. Assicurati che Steam sia in esecuzione o accedi con nome utente e password.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Accesso non riuscito. Riprova.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>Il servizio di accesso ha inviato una risposta che il launcher non comprende. Riprova più tardi.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Impossibile stabilire una connessione sicura con il servizio di accesso. Controlla data e ora del computer e riprova.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>Il servizio di accesso non può farti accedere in questo momento (%1). Riprova più tardi.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>Il servizio di accesso non è raggiungibile. Controlla la connessione a Internet e riprova.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>L'accesso tramite un social network non è disponibile su questo computer in questo momento. Accedi con il tuo login e la tua password.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>L'accesso con Steam è stato interrotto: il servizio di accesso di Steam su questo computer è eseguito da un altro utente. Accedi con il tuo login e la tua password.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>Il login o la password non sono corretti. Controllali e riprova.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>Il servizio di accesso non ha risposto in tempo. Riprova.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Accesso non riuscito: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Launcher di Orv — Accesso</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>La tua avventura continua. Accedi per scaricare, aggiornare e giocare.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Bentornato! Inserisci i dati del tuo account.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Nome utente o e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>nome@esempio.it</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>La tua password</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Ricordami</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Password dimenticata?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Accesso in corso…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>oppure continua con</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Accedi con Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Nuovo su Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Crea un account</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Lingua dell&apos;interfaccia</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Inserisci i dati del tuo account.</translation>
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
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Ripara i file di gioco</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Disinstalla il gioco</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Esci dall'account</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Riparazione non riuscita</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Aggiornamento non riuscito</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Installazione non riuscita</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>Il download si è interrotto per un errore sconosciuto.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Impossibile avviare il gioco</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>Il client di gioco %1 manca o non può essere avviato. Ripara il gioco per ripristinarlo.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Notizie</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Benvenuto in Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Esplora le paludi, raduna il tuo gruppo e scrivi la tua leggenda.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Scopri di più</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Ultime notizie</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Tutte le notizie</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Ancora nessuna notizia. Torna presto!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Pronto per giocare</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>Il gioco non è ancora installato</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Ripara</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>Impossibile verificare l’aggiornamento</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Il server dei contenuti non è raggiungibile. Puoi giocare con la versione installata o riprovare.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Il server dei contenuti non è raggiungibile. Controlla la connessione a Internet e riprova.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>L’ultima operazione non è terminata: i file del gioco potrebbero essere danneggiati.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>È in corso un download</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Mettere in pausa e uscire? Riprenderà da dove si è fermato al prossimo avvio del launcher.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Metti in pausa ed esci</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Interrompere il download?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Quanto scaricato finora viene conservato; «Riprendi» continua da lì.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Interrompi</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Creare la cartella?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>La cartella %1 non esiste. Crearla e usarla per il gioco?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crea</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>Il gioco è pronto</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Launcher di Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Riparazione completata: tutti i file del gioco sono stati controllati e sono di nuovo integri.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>La connessione al server dei contenuti si è interrotta e non è stato possibile ripristinarla. Controlla la connessione a internet e premi Riprova: il download riprenderà da dove si è fermato.</translation>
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
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Gioco</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Cartella del gioco</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Scegli cartella</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Avvia il gioco a schermo intero</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Lingua dell'interfaccia</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Rete</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Download peer-to-peer</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Condividi i file di gioco con altri giocatori per velocizzare i download.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Porta</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Inserisci una porta da 1024 a 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Limite di velocità di download in KB/s (0: nessun limite)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Ancora nessuna notizia</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Ultime notizie</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Tutte le notizie</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Impossibile caricare altre notizie.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Impossibile caricare le notizie. Controlla la connessione e riprova.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Impossibile caricare le notizie in evidenza.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Impossibile caricare le offerte.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>Il servizio notizie non ha risposto in tempo.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Disinstalla Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Controllo della cartella del gioco…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Eliminazione dei file del gioco… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Tutti i file in %1 verranno eliminati (%2 su disco). Le impostazioni del launcher restano invariate.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Disinstalla</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Non è impostata alcuna cartella del gioco, quindi non c’è nulla da disinstallare.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>La cartella del gioco è la radice di un’unità. Il launcher non la eliminerà.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>La cartella del gioco è la tua cartella home o la contiene. Il launcher non la eliminerà.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>La cartella del gioco contiene il launcher stesso. Il launcher non la eliminerà.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>La cartella del gioco è un collegamento simbolico. Il launcher non eliminerà nulla attraverso di esso.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>È in corso un download. Attendi che finisca, poi disinstalla.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Impossibile leggere la cartella del gioco. Non è stato eliminato nulla.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>In questa cartella non è stato trovato alcun gioco installato, quindi non è stato eliminato nulla.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – segnalazione di arresto anomalo</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Invio della segnalazione…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Grazie! La segnalazione è stata inviata (numero %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Grazie! La segnalazione è stata inviata.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>La segnalazione è stata eliminata senza essere inviata.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Non è stato possibile inviare la segnalazione. Viene conservata e sarà inviata al prossimo avvio del launcher.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>La segnalazione dell’arresto anomalo non è stata trovata, quindi non c’è nulla da inviare.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Questo file non è una segnalazione di arresto anomalo di questo launcher e non verrà inviato.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Questa installazione non può inviare segnalazioni di arresto anomalo. La segnalazione resta nella cartella «crashes» del launcher.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>Il launcher si è chiuso in modo imprevisto</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>È stata salvata una segnalazione dell’arresto anomalo. Inviandola ci aiuti a trovare e correggere il problema.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Dimensione della segnalazione: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Versione del launcher: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Cosa stavi facendo quando è successo? (facoltativo)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Riavvia il launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Invia segnalazione</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Non inviare</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
</TS>
