<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
            <translation>%1 小时 %2 分钟</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1 分钟</translation>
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
            <translation>您的游戏</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未安装</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>更改游戏设置</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>版本号 %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>占用磁盘 %1</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>选择游戏文件夹</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>启动器版本 %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>正在准备…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>剩余 %1</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>正在处理…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修复</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>开始游戏</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>正在检查文件</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>正在下载</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>正在校验</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>正在应用更改</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>正在安装…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>正在更新…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>正在修复…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>连接已断开，正在重新连接…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>连接已断开，正在重新连接（第 %1 次，共 %2 次）…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>隐藏密码</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>显示密码</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>安装 Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>请选择存放游戏文件的文件夹。如果这台电脑上已经装有游戏，请选择其所在文件夹，启动器将直接使用它。</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>游戏文件夹</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>请为游戏选择一个文件夹。</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>此文件夹中已安装游戏。启动器将检查其文件并使用它。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>使用此文件夹</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>正在检查下载大小…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>可用空间不足：游戏在此磁盘上需要 %1，而可用空间为 %2。请释放空间或选择其他文件夹。</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>无法检查下载大小；此磁盘可用空间为 %1。写入任何内容之前会再次检查空间。</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>无法检查下载大小。写入任何内容之前会再次检查空间。</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>下载：%1 · 所需磁盘空间：%2 · 可用：%3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>正在检查启动器更新…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>再试一次</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>正在下载启动器更新…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>正在解压启动器更新…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>无法验证启动器更新。您可以继续使用此版本。</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>无法下载启动器更新。您可以继续使用此版本。</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>无法解压启动器更新。您可以继续使用此版本。</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>无法安装启动器更新。您可以继续使用此版本。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Orv 启动器 — 更新</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>社区</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>官方网站</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>常见问题</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>论坛</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>客服支持</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>无法打开网页浏览器，请重试。</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>请在网页浏览器中完成 %1 登录…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>%1 登录未完成，请重试。</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>正在通过 Steam 登录…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam 未提供此游戏的账号。请使用账号和密码登录。</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>通过 Steam 登录失败：无法连接游戏的登录服务。请重试，或使用账号和密码登录。</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam 没有响应。请确认 Steam 正在运行，或使用账号和密码登录。</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>登录失败，请重试。</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>登录服务返回了启动器无法识别的响应。请稍后重试。</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>无法与登录服务建立安全连接。请检查电脑的日期和时间，然后重试。</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>登录服务暂时无法为您登录（%1）。请稍后重试。</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>无法连接登录服务。请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>此电脑目前无法通过社交网络登录。请使用账号和密码登录。</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Steam 登录已停止：此电脑上的 Steam 登录服务由其他用户运行。请使用账号和密码登录。</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>登录名或密码不正确。请检查后重试。</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>登录服务未及时响应。请重试。</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>登录失败：%1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Orv 启动器 — 登录</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>你的冒险仍在继续。登录即可下载、更新并开始游戏。</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>欢迎回来！请输入您的账号信息。</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>账号或电子邮箱</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>您的密码</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>记住我</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>忘记密码？</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>正在登录…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>或通过以下方式继续</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>通过 Steam 登录</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>初次接触 Orv？</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>创建账号</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>界面语言</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>请输入您的账户信息。</translation>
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
            <translation>设置</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>账号</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>修复游戏文件</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>卸载游戏</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>退出登录</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>修复失败</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>更新失败</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>安装失败</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>下载因未知错误而停止。</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>无法启动游戏</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>游戏客户端 %1 缺失或无法运行。请修复游戏以恢复它。</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>主页</translation>
        </message>
        <message>
            <source>News</source>
            <translation>新闻</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>欢迎来到 Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>探索沼泽之地，召集你的队伍，书写属于你的传奇。</translation>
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
            <translation>全部新闻</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>暂无新闻，请稍后再来看看！</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>可以开始游戏</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>游戏尚未安装</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修复</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>无法检查更新</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>无法连接内容服务器。您可以游玩已安装的版本，或重试。</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>无法连接内容服务器。请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>上一个任务未完成：游戏文件可能已损坏。</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>正在下载</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>暂停并退出？下次启动启动器时将从中断处继续。</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>暂停并退出</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>继续进行</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>停止下载？</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>已下载的内容会保留；点击“继续”可从中断处接着下载。</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>创建文件夹？</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>文件夹 %1 不存在。要创建它并用于游戏吗？</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>游戏已可以开始</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Orv 启动器</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>修复完成：所有游戏文件均已检查并恢复完好。</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>与内容服务器的连接已断开且无法恢复。请检查网络连接并点击“重试”：下载会从中断处继续。</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>游戏</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>游戏文件夹</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>以全屏模式启动游戏</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>界面语言</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>网络</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>P2P 下载</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>与其他玩家共享游戏文件，以加快下载速度。</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>请输入 1024 到 65535 之间的端口。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>下载速度上限（KB/s，0 表示不限速）</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>暂无新闻</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重试</translation>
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
            <translation>全部新闻</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>无法加载更多新闻。</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>无法加载新闻。请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>无法加载精选新闻。</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>无法加载优惠信息。</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>新闻服务未能及时响应。</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>卸载 Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>正在检查游戏文件夹…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>正在删除游戏文件… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>%1 中的所有文件都将被删除（占用磁盘 %2）。启动器设置保持不变。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>卸载</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>未设置游戏文件夹，没有可卸载的内容。</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>游戏文件夹是磁盘的根目录。启动器不会删除它。</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>游戏文件夹是您的主文件夹或包含主文件夹。启动器不会删除它。</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>游戏文件夹包含启动器本身。启动器不会删除它。</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>游戏文件夹是一个符号链接。启动器不会通过它删除任何内容。</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>正在下载。请等待下载结束后再卸载。</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>无法读取游戏文件夹。未删除任何内容。</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>此文件夹中未找到已安装的游戏，因此未删除任何内容。</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv 启动器崩溃报告</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>正在发送报告…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>谢谢！报告已发送（编号 %1）。</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>谢谢！报告已发送。</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>报告已删除，未发送。</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>报告发送失败。报告已保留，将在下次启动启动器时发送。</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>找不到崩溃报告，没有可发送的内容。</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>此文件不是本启动器的崩溃报告，不会被发送。</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>此安装无法发送崩溃报告。报告保留在启动器的“crashes”文件夹中。</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>启动器意外关闭</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>已保存一份崩溃报告。发送它可以帮助我们找到并解决问题。</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>报告大小：%1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>启动器版本：%1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>发生问题时您在做什么？（可选）</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>重新启动启动器</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>发送报告</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>不发送</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
</TS>
