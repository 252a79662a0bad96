<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Format</name>
        <message>
            <source>B</source>
            <comment>bytes</comment>
            <translation>o</translation>
        </message>
        <message>
            <source>KB</source>
            <comment>kilobytes</comment>
            <translation>Ko</translation>
        </message>
        <message>
            <source>MB</source>
            <comment>megabytes</comment>
            <translation>Mo</translation>
        </message>
        <message>
            <source>GB</source>
            <comment>gigabytes</comment>
            <translation>Go</translation>
        </message>
        <message>
            <source>TB</source>
            <comment>terabytes</comment>
            <translation>To</translation>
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
            <translation>Votre jeu</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installé</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Non installé</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Modifier les paramètres du jeu</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Build %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 sur le disque</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Choisissez le dossier du jeu</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Version du lanceur %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Préparation…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 restant(s)</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reprendre</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>En cours…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Réparer</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Vérification des fichiers</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Téléchargement</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Vérification</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Application des modifications</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Installation…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Mise à jour…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Réparation…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Connexion perdue, reconnexion…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Connexion perdue, reconnexion (tentative %1 sur %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Masquer le mot de passe</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Afficher le mot de passe</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Installer Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Choisissez le dossier des fichiers du jeu. Si le jeu est déjà sur cet ordinateur, choisissez son dossier et le lanceur l'utilisera.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Dossier du jeu</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Choisissez un dossier pour le jeu.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>Le jeu est déjà installé dans ce dossier. Le lanceur va vérifier ses fichiers et l'utiliser.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Utiliser ce dossier</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Vérification de la taille du téléchargement…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Espace libre insuffisant : le jeu a besoin de %1 sur ce disque et %2 sont libres. Libérez de l'espace ou choisissez un autre dossier.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>La taille du téléchargement n'a pas pu être vérifiée ; %1 sont libres sur ce disque. L'espace est vérifié à nouveau avant toute écriture.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>La taille du téléchargement n'a pas pu être vérifiée. L'espace est vérifié à nouveau avant toute écriture.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Téléchargement : %1 · Espace disque nécessaire : %2 · Libre : %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Recherche de mises à jour du lanceur…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Téléchargement de la mise à jour du lanceur…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Décompression de la mise à jour du lanceur…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>La mise à jour du lanceur n'a pas pu être vérifiée. Vous pouvez continuer avec cette version.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>La mise à jour du lanceur n'a pas pu être téléchargée. Vous pouvez continuer avec cette version.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>La mise à jour du lanceur n'a pas pu être décompressée. Vous pouvez continuer avec cette version.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>La mise à jour du lanceur n'a pas pu être installée. Vous pouvez continuer avec cette version.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Lanceur Orv — Mise à jour</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Communauté</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Site officiel</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>FAQ</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Forums</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Assistance</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Impossible d'ouvrir le navigateur web. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Terminez la connexion avec %1 dans votre navigateur…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>La connexion avec %1 n'a pas abouti. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Connexion avec Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam n'a indiqué aucun compte pour ce jeu. Connectez-vous avec votre identifiant et votre mot de passe.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>La connexion avec Steam a échoué : le service de connexion du jeu est injoignable. Réessayez ou connectez-vous avec votre identifiant et votre mot de passe.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam ne répond pas. Vérifiez que Steam est lancé ou connectez-vous avec votre identifiant et votre mot de passe.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>La connexion a échoué. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>Le service de connexion a renvoyé une réponse que le lanceur ne comprend pas. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Impossible d'établir une connexion sécurisée avec le service de connexion. Vérifiez la date et l'heure de votre ordinateur, puis réessayez.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>Le service de connexion ne peut pas vous connecter pour le moment (%1). Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>Le service de connexion est injoignable. Vérifiez votre connexion Internet et réessayez.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>La connexion via un réseau social n'est pas disponible sur cet ordinateur pour le moment. Connecte-toi avec ton identifiant et ton mot de passe.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>La connexion avec Steam a été arrêtée : le service de connexion Steam de cet ordinateur est exécuté par un autre utilisateur. Connecte-toi avec ton identifiant et ton mot de passe.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>L&apos;identifiant ou le mot de passe est incorrect. Vérifiez-les et réessayez.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>Le service de connexion n&apos;a pas répondu à temps. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>La connexion a échoué : %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Lanceur Orv — Connexion</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Votre aventure continue. Connectez-vous pour télécharger, mettre à jour et jouer.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Bon retour ! Saisissez les informations de votre compte.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Identifiant ou e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>nom@exemple.fr</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Votre mot de passe</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Se souvenir de moi</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Mot de passe oublié ?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Connexion…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>ou continuer avec</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Se connecter avec Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Nouveau sur Orv ?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Créer un compte</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Langue de l&apos;interface</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Saisissez les informations de votre compte.</translation>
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
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Réparer les fichiers du jeu</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Désinstaller le jeu</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Se déconnecter</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Échec de la réparation</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Échec de l'installation</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>Le téléchargement s'est arrêté à cause d'une erreur inconnue.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Impossible de lancer le jeu</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>Le client du jeu %1 est introuvable ou ne peut pas être lancé. Réparez le jeu pour le restaurer.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Actualités</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Bienvenue dans Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Explorez les marais, rassemblez votre groupe et forgez votre propre légende.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Dernières actualités</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Toutes les actualités</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Aucune actualité pour le moment. Revenez bientôt !</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Prêt à jouer</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>Le jeu n'est pas encore installé</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Réparer</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>La mise à jour n’a pas pu être vérifiée</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Le serveur de contenu est injoignable. Vous pouvez jouer à la version installée ou réessayer.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Le serveur de contenu est injoignable. Vérifiez votre connexion Internet et réessayez.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>La dernière opération n’est pas allée à son terme : les fichiers du jeu sont peut-être endommagés.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Un téléchargement est en cours</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Mettre en pause et quitter ? Le téléchargement reprendra là où il s’est arrêté au prochain démarrage du lanceur.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Mettre en pause et quitter</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Arrêter le téléchargement ?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>Ce qui a déjà été téléchargé est conservé ; « Reprendre » continue à partir de là.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Créer le dossier ?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>Le dossier %1 n’existe pas. Le créer et l’utiliser pour le jeu ?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Créer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>Le jeu est prêt</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Lanceur Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Réparation terminée : tous les fichiers du jeu ont été vérifiés et sont de nouveau intacts.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>La connexion au serveur de contenu a été perdue et n'a pas pu être rétablie. Vérifiez votre connexion Internet et appuyez sur Réessayer : le téléchargement reprendra là où il s'est arrêté.</translation>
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
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Jeu</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Dossier du jeu</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Lancer le jeu en plein écran</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Langue de l'interface</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Réseau</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Téléchargements en pair à pair</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Partagez les fichiers du jeu avec d'autres joueurs pour accélérer les téléchargements.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Saisissez un port entre 1024 et 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Limite de vitesse de téléchargement en Ko/s (0 : aucune limite)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Aucune actualité pour le moment</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Dernières actualités</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Toutes les actualités</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Impossible de charger plus d'actualités.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Impossible de charger les actualités. Vérifiez votre connexion et réessayez.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Impossible de charger les actualités à la une.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Impossible de charger les offres.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>Le service d'actualités n'a pas répondu à temps.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Désinstaller Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Examen du dossier du jeu…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Suppression des fichiers du jeu… %1 %</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Tous les fichiers de %1 seront supprimés (%2 sur le disque). Les paramètres du lanceur sont conservés.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Désinstaller</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Aucun dossier de jeu n’est défini : il n’y a rien à désinstaller.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>Le dossier du jeu est la racine d’un disque. Le lanceur ne le supprimera pas.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>Le dossier du jeu est votre dossier personnel ou le contient. Le lanceur ne le supprimera pas.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>Le dossier du jeu contient le lanceur lui-même. Le lanceur ne le supprimera pas.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>Le dossier du jeu est un lien symbolique. Le lanceur ne supprimera rien à travers lui.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Un téléchargement est en cours. Attendez qu’il se termine, puis désinstallez.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Le dossier du jeu est illisible. Rien n’a été supprimé.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>Aucun jeu installé n’a été trouvé dans ce dossier : rien n’a été supprimé.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – rapport de plantage</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Envoi du rapport…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Merci ! Le rapport a été envoyé (numéro %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Merci ! Le rapport a été envoyé.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>Le rapport a été supprimé sans être envoyé.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Le rapport n’a pas pu être envoyé. Il est conservé et sera envoyé au prochain démarrage du launcher.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>Le rapport de plantage est introuvable : il n’y a rien à envoyer.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Ce fichier n’est pas un rapport de plantage de ce launcher et ne sera pas envoyé.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Cette installation ne peut pas envoyer de rapports de plantage. Le rapport reste dans le dossier « crashes » du launcher.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>Le launcher s’est fermé de manière inattendue</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Un rapport de plantage a été enregistré. En l’envoyant, vous nous aidez à trouver et corriger le problème.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Taille du rapport : %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Version du launcher : %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>Que faisiez-vous quand c’est arrivé ? (facultatif)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Redémarrer le launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Envoyer le rapport</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Ne pas envoyer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
</TS>
