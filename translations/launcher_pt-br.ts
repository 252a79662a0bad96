<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
            <translation>Seu jogo</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalado</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Não instalado</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>Alterar configurações do jogo</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>Build %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>%1 em disco</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>Escolha a pasta do jogo</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>Versão do launcher %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausado</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>Preparando…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 restantes</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Retomar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Em andamento…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparar</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jogar</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>Verificando arquivos</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Baixando</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>Verificando</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>Aplicando alterações</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Instalando…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Atualizando…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>Reparando…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>Conexão perdida, reconectando…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>Conexão perdida, reconectando (tentativa %1 de %2)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>Ocultar senha</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostrar senha</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Instalar Orv</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>Escolha a pasta para os arquivos do jogo. Se o jogo já estiver neste computador, escolha a pasta dele e o launcher vai usá-la.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Pasta do jogo</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>Escolha uma pasta para o jogo.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Escolher pasta</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>O jogo já está instalado nesta pasta. O launcher vai verificar os arquivos e usá-lo.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>Usar esta pasta</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>Verificando o tamanho do download…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>Espaço livre insuficiente: o jogo precisa de %1 neste disco e há %2 livres. Libere espaço ou escolha outra pasta.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>Não foi possível verificar o tamanho do download; há %1 livres neste disco. O espaço é verificado de novo antes de gravar qualquer coisa.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>Não foi possível verificar o tamanho do download. O espaço é verificado de novo antes de gravar qualquer coisa.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>Download: %1 · Espaço necessário: %2 · Livre: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>Procurando atualizações do launcher…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Tentar de novo</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versão %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>Baixando a atualização do launcher…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>Descompactando a atualização do launcher…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>Não foi possível verificar a atualização do launcher. Você pode continuar com esta versão.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>Não foi possível baixar a atualização do launcher. Você pode continuar com esta versão.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>Não foi possível descompactar a atualização do launcher. Você pode continuar com esta versão.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>Não foi possível instalar a atualização do launcher. Você pode continuar com esta versão.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Launcher do Orv — Atualização</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>Comunidade</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>Site oficial</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>Perguntas frequentes</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>Fóruns</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Suporte</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>Não foi possível abrir o navegador. Tente novamente.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>Conclua o login com %1 no navegador…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>O login com %1 não foi concluído. Tente novamente.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Entrando com a Steam…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>A Steam não informou uma conta para este jogo. Entre com seu login e senha.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Falha ao entrar com a Steam: o serviço de login do jogo está inacessível. Tente novamente ou entre com seu login e senha.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>A Steam não respondeu. Verifique se a Steam está aberta ou entre com seu login e senha.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>Falha ao entrar. Tente novamente.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>O serviço de login enviou uma resposta que o launcher não entende. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>Não foi possível criar uma conexão segura com o serviço de login. Verifique a data e a hora do computador e tente novamente.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>O serviço de login não conseguiu conectar você agora (%1). Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>O serviço de login está inacessível. Verifique sua conexão com a internet e tente novamente.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>O login por rede social não está disponível neste computador no momento. Entre com seu login e sua senha.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>O login com a Steam foi interrompido: o serviço de login da Steam neste computador é executado por outro usuário. Entre com seu login e sua senha.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>O login ou a senha estão incorretos. Verifique-os e tente novamente.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>O serviço de login não respondeu a tempo. Tente novamente.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>Falha ao entrar: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Launcher do Orv — Entrar</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>Sua aventura continua. Entre para baixar, atualizar e jogar.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>Bem-vindo de volta! Informe os dados da sua conta.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>Login ou e-mail</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>nome@exemplo.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Senha</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>Sua senha</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Lembrar de mim</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Esqueceu a senha?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Entrando…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>ou continue com</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Entrar com a Steam</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Novo no Orv?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>Criar uma conta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Idioma da interface</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>Informe os dados da sua conta.</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>Reparar arquivos do jogo</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>Desinstalar o jogo</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sair da conta</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>Falha na reparação</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Falha na atualização</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>Falha na instalação</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>O download parou por um erro desconhecido.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>Não foi possível iniciar o jogo</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>O cliente do jogo %1 está ausente ou não pode ser executado. Repare o jogo para restaurá-lo.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Notícias</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Bem-vindo ao Orv</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>Explore os pântanos, reúna seu grupo e crie sua própria lenda.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>Últimas notícias</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Todas as notícias</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>Ainda não há notícias. Volte em breve!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>Pronto para jogar</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>O jogo ainda não está instalado</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparar</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>Não foi possível verificar a atualização</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>Não é possível acessar o servidor de conteúdo. Você pode jogar a versão instalada ou tentar novamente.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>Não é possível acessar o servidor de conteúdo. Verifique sua conexão com a internet e tente novamente.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>A última tarefa não terminou: os arquivos do jogo podem estar danificados.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>Há um download em andamento</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>Pausar e sair? O download continua de onde parou na próxima vez que você abrir o launcher.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>Pausar e sair</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>Parar o download?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>O que já foi baixado é mantido; “Retomar” continua a partir daí.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>Criar a pasta?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>A pasta %1 não existe. Criá-la e usá-la para o jogo?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Criar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>O jogo está pronto para jogar</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Launcher do Orv</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>Reparo concluído: todos os arquivos do jogo foram verificados e estão íntegros de novo.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>A conexão com o servidor de conteúdo foi perdida e não pôde ser restabelecida. Verifique sua conexão com a internet e pressione Tentar novamente: o download continua de onde parou.</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Jogo</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>Pasta do jogo</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Escolher pasta</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>Iniciar o jogo em tela cheia</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>Idioma da interface</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Rede</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>Downloads ponto a ponto</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>Compartilhe arquivos do jogo com outros jogadores para acelerar os downloads.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Porta</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>Informe uma porta de 1024 a 65535.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>Limite de velocidade de download em KB/s (0: sem limite)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>Ainda não há notícias</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Tentar novamente</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>Últimas notícias</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>Todas as notícias</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>Não foi possível carregar mais notícias.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>Não foi possível carregar as notícias. Verifique sua conexão e tente novamente.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>Não foi possível carregar as notícias em destaque.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>Não foi possível carregar as ofertas.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>O serviço de notícias não respondeu a tempo.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Desinstalar Orv</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>Verificando a pasta do jogo…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>Excluindo os arquivos do jogo… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>Todos os arquivos em %1 serão excluídos (%2 em disco). As configurações do launcher continuam como estão.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>Desinstalar</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>Nenhuma pasta do jogo foi definida, então não há nada para desinstalar.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>A pasta do jogo é a raiz de uma unidade. O launcher não vai excluí-la.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>A pasta do jogo é a sua pasta pessoal ou a contém. O launcher não vai excluí-la.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>A pasta do jogo contém o próprio launcher. O launcher não vai excluí-la.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>A pasta do jogo é um link simbólico. O launcher não vai excluir nada através dele.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>Um download está em andamento. Aguarde o término e depois desinstale.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>Não foi possível ler a pasta do jogo. Nada foi excluído.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>Nenhum jogo instalado foi encontrado nesta pasta, então nada foi excluído.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher – relatório de falha</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>Enviando o relatório…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>Obrigado! O relatório foi enviado (número %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>Obrigado! O relatório foi enviado.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>O relatório foi excluído sem ser enviado.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>Não foi possível enviar o relatório. Ele foi mantido e será enviado na próxima vez que o launcher for iniciado.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>O relatório de falha não foi encontrado, então não há nada para enviar.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>Este arquivo não é um relatório de falha deste launcher e não será enviado.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>Esta instalação não pode enviar relatórios de falha. O relatório fica na pasta "crashes" do launcher.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>O launcher fechou inesperadamente</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>Um relatório de falha foi salvo. Enviá-lo nos ajuda a encontrar e corrigir o problema.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>Tamanho do relatório: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>Versão do launcher: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>O que você estava fazendo quando aconteceu? (opcional)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>Reiniciar o launcher</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>Enviar relatório</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>Não enviar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
</TS>
