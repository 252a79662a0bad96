<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
            <translation>%1/秒</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <comment>time left</comment>
            <translation>%1 小時 %2 分鐘</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1 分鐘</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>time left</comment>
            <translation>%1 秒</translation>
        </message>
    </context>
    <context>
        <name>GameCard</name>
        <message>
            <source>Your game</source>
            <translation>您的遊戲</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安裝</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>變更遊戲設定</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>版本號 %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>佔用磁碟 %1</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>選擇遊戲資料夾</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>啟動器版本 %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暫停</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>正在準備…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>剩餘 %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>正在處理…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重試</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修復</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>開始遊戲</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安裝</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>正在檢查檔案</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>正在下載</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>正在驗證</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>正在套用變更</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>正在安裝…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>正在更新…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>正在修復…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>連線中斷，正在重新連線…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>連線已中斷，正在重新連線（第 %1 次，共 %2 次）…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>隱藏密碼</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>顯示密碼</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>安裝 Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>請選擇存放遊戲檔案的資料夾。如果這台電腦上已經裝有遊戲，請選擇其所在資料夾，啟動器將直接使用它。</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>遊戲資料夾</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>請為遊戲選擇一個資料夾。</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>選擇資料夾</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>此資料夾中已安裝遊戲。啟動器將檢查其檔案並使用它。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>使用此資料夾</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安裝</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>正在檢查下載大小…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>可用空間不足：遊戲在此磁碟上需要 %1，而可用空間為 %2。請釋放空間或選擇其他資料夾。</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>無法檢查下載大小；此磁碟可用空間為 %1。寫入任何內容之前會再次檢查空間。</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>無法檢查下載大小。寫入任何內容之前會再次檢查空間。</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>下載：%1 · 所需磁碟空間：%2 · 可用：%3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>正在檢查啟動器更新…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>再試一次</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>正在下載啟動器更新…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>正在解壓縮啟動器更新…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>無法驗證啟動器更新。您可以繼續使用此版本。</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>無法下載啟動器更新。您可以繼續使用此版本。</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>無法解壓縮啟動器更新。您可以繼續使用此版本。</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>無法安裝啟動器更新。您可以繼續使用此版本。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Orv 啟動器 — 更新</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>社群</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>官方網站</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>常見問題</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>論壇</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>客服支援</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>無法開啟網頁瀏覽器，請再試一次。</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>請在網頁瀏覽器中完成 %1 登入…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>%1 登入未完成，請再試一次。</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>正在透過 Steam 登入…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam 未提供此遊戲的帳號。請使用帳號和密碼登入。</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>透過 Steam 登入失敗：無法連線至遊戲的登入服務。請再試一次，或使用帳號和密碼登入。</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam 沒有回應。請確認 Steam 正在執行，或使用帳號和密碼登入。</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>登入失敗，請再試一次。</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>登入服務回傳了啟動器無法識別的回應。請稍後再試。</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>無法與登入服務建立安全連線。請檢查電腦的日期和時間，然後再試一次。</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>登入服務暫時無法為您登入（%1）。請稍後再試。</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>無法連線至登入服務。請檢查網路連線後再試一次。</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>這台電腦目前無法透過社群網路登入。請使用帳號和密碼登入。</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Steam 登入已停止：這台電腦上的 Steam 登入服務由其他使用者執行。請使用帳號和密碼登入。</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>登入名稱或密碼不正確。請檢查後再試一次。</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>登入服務未及時回應。請再試一次。</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>登入失敗：%1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Orv 啟動器 — 登入</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>你的冒險仍在繼續。登入即可下載、更新並開始遊戲。</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>歡迎回來！請輸入您的帳號資訊。</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>帳號或電子郵件</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>您的密碼</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>記住我</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>忘記密碼？</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>正在登入…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>或透過以下方式繼續</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>透過 Steam 登入</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>初次接觸 Orv？</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>建立帳號</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>介面語言</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>請輸入您的帳戶資料。</translation>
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
            <translation>設定</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>帳號</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>修復遊戲檔案</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>解除安裝遊戲</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>登出</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>修復失敗</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>更新失敗</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>安裝失敗</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>下載因未知錯誤而停止。</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>無法啟動遊戲</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>遊戲用戶端 %1 遺失或無法執行。請修復遊戲以還原它。</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>主頁</translation>
        </message>
        <message>
            <source>News</source>
            <translation>新聞</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>歡迎來到 Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>探索沼澤之地，召集你的隊伍，書寫屬於你的傳奇。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>最新消息</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>全部新聞</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>暫無新聞，請稍後再來看看！</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>可以開始遊戲</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>遊戲尚未安裝</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修復</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重試</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>無法檢查更新</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>無法連線至內容伺服器。您可以遊玩已安裝的版本，或再試一次。</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>無法連線至內容伺服器。請檢查網路連線後再試一次。</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>上一個工作未完成：遊戲檔案可能已損毀。</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>正在下載</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>暫停並結束？下次啟動啟動器時會從中斷處繼續。</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>暫停並結束</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>繼續進行</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>停止下載？</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>已下載的內容會保留；按「繼續」可從中斷處接著下載。</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>建立資料夾？</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>資料夾 %1 不存在。要建立它並用於遊戲嗎？</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>建立</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>遊戲已可以開始</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Orv 啟動器</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>修復完成：所有遊戲檔案皆已檢查並恢復完整。</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>與內容伺服器的連線已中斷且無法恢復。請檢查網路連線並按下「重試」：下載會從中斷處繼續。</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>遊戲</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>遊戲資料夾</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>選擇資料夾</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>以全螢幕模式啟動遊戲</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>介面語言</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>網路</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>P2P 下載</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>與其他玩家分享遊戲檔案，以加快下載速度。</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>請輸入 1024 到 65535 之間的連接埠。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>下載速度上限（KB/s，0 表示不限速）</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>目前還沒有新聞</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重試</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>最新消息</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>全部新聞</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>無法載入更多新聞。</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>無法載入新聞。請檢查網路連線後再試一次。</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>無法載入精選新聞。</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>無法載入優惠資訊。</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>新聞服務未能及時回應。</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>解除安裝 Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>正在檢查遊戲資料夾…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>正在刪除遊戲檔案… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>%1 中的所有檔案都將被刪除（佔用磁碟 %2）。啟動器設定保持不變。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>解除安裝</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>尚未設定遊戲資料夾，沒有可解除安裝的內容。</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>遊戲資料夾是磁碟的根目錄。啟動器不會刪除它。</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>遊戲資料夾是您的主資料夾或包含主資料夾。啟動器不會刪除它。</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>遊戲資料夾包含啟動器本身。啟動器不會刪除它。</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>遊戲資料夾是一個符號連結。啟動器不會透過它刪除任何內容。</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>正在下載。請等待下載結束後再解除安裝。</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>無法讀取遊戲資料夾。未刪除任何內容。</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>此資料夾中找不到已安裝的遊戲，因此未刪除任何內容。</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv 啟動器當機報告</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>正在傳送報告…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>謝謝！報告已傳送（編號 %1）。</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>謝謝！報告已傳送。</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>報告已刪除，未傳送。</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>無法傳送報告。報告已保留，將在下次啟動啟動器時傳送。</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>找不到當機報告，沒有可傳送的內容。</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>此檔案不是本啟動器的當機報告，不會被傳送。</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>此安裝無法傳送當機報告。報告保留在啟動器的「crashes」資料夾中。</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>啟動器意外關閉</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>已儲存一份當機報告。傳送它可以協助我們找出並解決問題。</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>報告大小：%1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>啟動器版本：%1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>問題發生時您在做什麼？（選填）</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>重新啟動啟動器</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>傳送報告</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>不要傳送</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
</TS>
