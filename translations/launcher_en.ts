<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
            <translation>Your game</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installed</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Not installed</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Change game settings</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Build %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 on disk</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Choose the game folder</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Launcher version %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Paused</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Preparing…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 left</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Resume</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Working…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Repair</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Install</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Checking files</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Downloading</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Verifying</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Applying</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Installing…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Updating…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Repairing…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Connection lost, reconnecting…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Connection lost, reconnecting (attempt %1 of %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Hide password</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Show password</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Install Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Game folder</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Choose a folder for the game.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Choose folder</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>The game is already installed in this folder. The launcher will check its files and use it.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Use this folder</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Install</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Checking the download size…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>The download size could not be checked. The space is checked again before anything is written.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Download: %1 · Disk space needed: %2 · Free: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Checking for launcher updates…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Try again</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Downloading the launcher update…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Unpacking the launcher update…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>The launcher update could not be verified. You can go on with this version.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>The launcher update could not be downloaded. You can go on with this version.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>The launcher update could not be unpacked. You can go on with this version.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>The launcher update could not be installed. You can go on with this version.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Orv Launcher — Update</translation>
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
            <translation>Official website</translation>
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
            <translation>Support</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>The web browser could not be opened. Please try again.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Finish signing in with %1 in your web browser…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>Signing in with %1 did not complete. Please try again.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Signing in with Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam did not name an account for this game. Please sign in with your login and password.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Signing in failed. Please try again.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>The login service sent an answer the launcher does not understand. Please try again later.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>The login service could not sign you in right now (%1). Please try again later.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>The login service cannot be reached. Check your internet connection and try again.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>The login or password is incorrect. Please check them and try again.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>The login service did not answer in time. Please try again.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Signing in failed: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Orv Launcher — Sign in</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Your adventure continues. Sign in to download, update and play.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Sign in</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Welcome back! Enter your account details.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Login or e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Your password</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Remember me</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Forgot password?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Signing in…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>or continue with</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Sign in with Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>New to Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Create an account</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Interface language</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Enter your account details.</translation>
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
            <translation>Settings</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Repair game files</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Uninstall game</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sign out</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Repair failed</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Update failed</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Installation failed</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>The download stopped with an unknown error.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>The game could not be started</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>The game client %1 is missing or cannot be run. Repair the game to restore it.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>News</source>
            <translation>News</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Welcome to Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Explore the marshlands, gather your party and carve your own legend.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Learn more</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Latest news</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>All news</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>No news yet. Check back soon!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Ready to play</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>The game is not installed yet</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Repair</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>The update could not be checked</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>The content server cannot be reached. You can play the installed version or try again.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>The content server cannot be reached. Check your internet connection and try again.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>The last job did not finish: the game files may be damaged.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>A download is running</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Pause and quit</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Keep going</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Stop the download?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>What was downloaded so far is kept; Resume goes on from there.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Create the folder?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>The folder %1 does not exist. Create it and use it for the game?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Create</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>The game is ready to play</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Orv Launcher</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Repair finished: every game file was checked and is whole again.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</translation>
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
            <translation>Settings</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Game</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Game folder</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Choose folder</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Start the game in full screen</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Interface language</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Network</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Peer-to-peer downloads</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Share game files with other players to speed up downloads.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Enter a port from 1024 to 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Download speed limit in KB/s (0: no limit)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>No news yet</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Latest news</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>All news</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>More news could not be loaded.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>The news could not be loaded. Check your connection and try again.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>The featured news could not be loaded.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>The offers could not be loaded.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>The news service did not answer in time.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Uninstall Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Looking at the game folder…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Deleting the game files… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Uninstall</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>No game folder is set, so there is nothing to uninstall.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>The game folder is the root of a drive. The launcher will not delete it.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>The game folder is your home folder or contains it. The launcher will not delete it.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>The game folder contains the launcher itself. The launcher will not delete it.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>The game folder is a symbolic link. The launcher will not delete anything through it.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>A download is running. Wait until it ends, then uninstall.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>The game folder cannot be read. Nothing was deleted.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>No installed game was found in this folder, so nothing was deleted.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher crash report</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Sending the report…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Thank you! The report was sent (number %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Thank you! The report was sent.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>The report was deleted without sending.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>The report could not be sent. It is kept and will be sent the next time the launcher starts.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>The crash report could not be found, so there is nothing to send.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>This file is not a crash report of this launcher and will not be sent.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>The launcher closed unexpectedly</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>A crash report was saved. Sending it helps us find and fix the problem.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Report size: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Launcher version: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>What were you doing when it happened? (optional)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Restart the launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Send report</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Don't send</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
</TS>
