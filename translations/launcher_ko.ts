<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
            <translation>%1/초</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <comment>time left</comment>
            <translation>%1시간 %2분</translation>
        </message>
        <message>
            <source>%1 min</source>
            <comment>time left</comment>
            <translation>%1분</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>time left</comment>
            <translation>%1초</translation>
        </message>
    </context>
    <context>
        <name>GameCard</name>
        <message>
            <source>Your game</source>
            <translation>내 게임</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>설치됨</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>설치되지 않음</translation>
        </message>
        <message>
            <source>Change game settings</source>
            <translation>게임 설정 변경</translation>
        </message>
        <message>
            <source>Build %1</source>
            <translation>빌드 %1</translation>
        </message>
        <message>
            <source>%1 on disk</source>
            <translation>디스크 사용량 %1</translation>
        </message>
    </context>
    <context>
        <name>GameFolderDialog</name>
        <message>
            <source>Choose the game folder</source>
            <translation>게임 폴더 선택</translation>
        </message>
    </context>
    <context>
        <name>GameFooter</name>
        <message>
            <source>Launcher version %1</source>
            <translation>런처 버전 %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>일시 중지됨</translation>
        </message>
        <message>
            <source>Preparing…</source>
            <translation>준비 중…</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 남음</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>일시 중지</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>중지</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>진행 중…</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>복구</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>게임 시작</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>설치</translation>
        </message>
        <message>
            <source>Checking files</source>
            <translation>파일 확인 중</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>다운로드 중</translation>
        </message>
        <message>
            <source>Verifying</source>
            <translation>검증 중</translation>
        </message>
        <message>
            <source>Applying</source>
            <translation>변경 사항 적용 중</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>설치 중…</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>업데이트 중…</translation>
        </message>
        <message>
            <source>Repairing…</source>
            <translation>복구 중…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting…</source>
            <translation>연결이 끊어졌습니다. 다시 연결하는 중…</translation>
        </message>
        <message>
            <source>Connection lost, reconnecting (attempt %1 of %2)…</source>
            <translation>연결이 끊겼습니다. 다시 연결하는 중(%2회 중 %1회째)…</translation>
        </message>
    </context>
    <context>
        <name>InputField</name>
        <message>
            <source>Hide password</source>
            <translation>비밀번호 숨기기</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>비밀번호 표시</translation>
        </message>
    </context>
    <context>
        <name>InstallDialog</name>
        <message>
            <source>Install Orv</source>
            <translation>Orv 설치</translation>
        </message>
        <message>
            <source>Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.</source>
            <translation>게임 파일을 저장할 폴더를 선택하세요. 이 컴퓨터에 이미 게임이 있다면 해당 폴더를 선택하면 런처가 그대로 사용합니다.</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>게임 폴더</translation>
        </message>
        <message>
            <source>Choose a folder for the game.</source>
            <translation>게임을 설치할 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>폴더 선택</translation>
        </message>
        <message>
            <source>The game is already installed in this folder. The launcher will check its files and use it.</source>
            <translation>이 폴더에 이미 게임이 설치되어 있습니다. 런처가 파일을 확인한 뒤 사용합니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Use this folder</source>
            <translation>이 폴더 사용</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>설치</translation>
        </message>
        <message>
            <source>Checking the download size…</source>
            <translation>다운로드 크기 확인 중…</translation>
        </message>
        <message>
            <source>Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.</source>
            <translation>여유 공간이 부족합니다. 게임에 이 디스크의 %1이(가) 필요하지만 %2만 비어 있습니다. 공간을 확보하거나 다른 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.</source>
            <translation>다운로드 크기를 확인할 수 없습니다. 이 디스크의 여유 공간은 %1입니다. 파일을 쓰기 전에 공간을 다시 확인합니다.</translation>
        </message>
        <message>
            <source>The download size could not be checked. The space is checked again before anything is written.</source>
            <translation>다운로드 크기를 확인할 수 없습니다. 파일을 쓰기 전에 공간을 다시 확인합니다.</translation>
        </message>
        <message>
            <source>Download: %1 · Disk space needed: %2 · Free: %3</source>
            <translation>다운로드: %1 · 필요한 디스크 공간: %2 · 여유 공간: %3</translation>
        </message>
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
        <message>
            <source>Checking for launcher updates…</source>
            <translation>런처 업데이트 확인 중…</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>버전 %1</translation>
        </message>
        <message>
            <source>Downloading the launcher update…</source>
            <translation>런처 업데이트를 다운로드하는 중…</translation>
        </message>
        <message>
            <source>Unpacking the launcher update…</source>
            <translation>런처 업데이트의 압축을 푸는 중…</translation>
        </message>
        <message>
            <source>The launcher update could not be verified. You can go on with this version.</source>
            <translation>런처 업데이트를 확인할 수 없습니다. 이 버전으로 계속할 수 있습니다.</translation>
        </message>
        <message>
            <source>The launcher update could not be downloaded. You can go on with this version.</source>
            <translation>런처 업데이트를 다운로드할 수 없습니다. 이 버전으로 계속할 수 있습니다.</translation>
        </message>
        <message>
            <source>The launcher update could not be unpacked. You can go on with this version.</source>
            <translation>런처 업데이트의 압축을 풀 수 없습니다. 이 버전으로 계속할 수 있습니다.</translation>
        </message>
        <message>
            <source>The launcher update could not be installed. You can go on with this version.</source>
            <translation>런처 업데이트를 설치할 수 없습니다. 이 버전으로 계속할 수 있습니다.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Orv Launcher — Update</source>
            <translation>Orv 런처 — 업데이트</translation>
        </message>
    </context>
    <context>
        <name>LinksCard</name>
        <message>
            <source>Community</source>
            <translation>커뮤니티</translation>
        </message>
        <message>
            <source>Official website</source>
            <translation>공식 웹사이트</translation>
        </message>
        <message>
            <source>FAQ</source>
            <translation>자주 묻는 질문</translation>
        </message>
        <message>
            <source>Forums</source>
            <translation>포럼</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>고객 지원</translation>
        </message>
    </context>
    <context>
        <name>LoginSession</name>
        <message>
            <source>The web browser could not be opened. Please try again.</source>
            <translation>웹 브라우저를 열 수 없습니다. 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>Finish signing in with %1 in your web browser…</source>
            <translation>웹 브라우저에서 %1 로그인을 완료하세요…</translation>
        </message>
        <message>
            <source>Signing in with %1 did not complete. Please try again.</source>
            <translation>%1 로그인이 완료되지 않았습니다. 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>Signing in with Steam…</source>
            <translation>Steam으로 로그인하는 중…</translation>
        </message>
        <message>
            <source>Steam did not name an account for this game. Please sign in with your login and password.</source>
            <translation>Steam에서 이 게임의 계정을 확인하지 못했습니다. 아이디와 비밀번호로 로그인해 주세요.</translation>
        </message>
        <message>
            <source>Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.</source>
            <translation>Steam 로그인에 실패했습니다. 게임 로그인 서비스에 연결할 수 없습니다. 다시 시도하거나 아이디와 비밀번호로 로그인해 주세요.</translation>
        </message>
        <message>
            <source>Steam did not answer. Make sure Steam is running, or sign in with your login and password.</source>
            <translation>Steam이 응답하지 않습니다. Steam이 실행 중인지 확인하거나 아이디와 비밀번호로 로그인해 주세요.</translation>
        </message>
        <message>
            <source>Signing in failed. Please try again.</source>
            <translation>로그인에 실패했습니다. 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>The login service sent an answer the launcher does not understand. Please try again later.</source>
            <translation>로그인 서비스에서 런처가 이해할 수 없는 응답을 보냈습니다. 나중에 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>A secure connection to the login service could not be made. Check your computer's date and time, then try again.</source>
            <translation>로그인 서비스와 보안 연결을 만들 수 없습니다. 컴퓨터의 날짜와 시간을 확인한 뒤 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>The login service could not sign you in right now (%1). Please try again later.</source>
            <translation>지금은 로그인 서비스에서 로그인할 수 없습니다(%1). 나중에 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>The login service cannot be reached. Check your internet connection and try again.</source>
            <translation>로그인 서비스에 연결할 수 없습니다. 인터넷 연결을 확인한 뒤 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>Signing in through a social network is not available on this computer right now. Please sign in with your login and password.</source>
            <translation>지금은 이 컴퓨터에서 소셜 네트워크로 로그인할 수 없습니다. 로그인 정보와 비밀번호로 로그인하세요.</translation>
        </message>
        <message>
            <source>Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.</source>
            <translation>Steam 로그인이 중단되었습니다: 이 컴퓨터의 Steam 로그인 서비스를 다른 사용자가 실행하고 있습니다. 로그인 정보와 비밀번호로 로그인하세요.</translation>
        </message>
        <message>
            <source>The login or password is incorrect. Please check them and try again.</source>
            <translation>로그인 또는 비밀번호가 올바르지 않습니다. 확인한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The login service did not answer in time. Please try again.</source>
            <translation>로그인 서비스가 제시간에 응답하지 않았습니다. 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Signing in failed: %1</source>
            <translation>로그인하지 못했습니다: %1</translation>
        </message>
    </context>
    <context>
        <name>LoginWindow</name>
        <message>
            <source>Orv Launcher — Sign in</source>
            <translation>Orv 런처 — 로그인</translation>
        </message>
        <message>
            <source>ORV</source>
            <translation>ORV</translation>
        </message>
        <message>
            <source>Your adventure continues. Sign in to download, update and play.</source>
            <translation>모험은 계속됩니다. 로그인하고 다운로드, 업데이트, 플레이를 즐기세요.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>Welcome back! Enter your account details.</source>
            <translation>다시 오신 것을 환영합니다! 계정 정보를 입력하세요.</translation>
        </message>
        <message>
            <source>Login or e-mail</source>
            <translation>아이디 또는 이메일</translation>
        </message>
        <message>
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>비밀번호</translation>
        </message>
        <message>
            <source>Your password</source>
            <translation>비밀번호 입력</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>로그인 상태 유지</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>비밀번호를 잊으셨나요?</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>로그인하는 중…</translation>
        </message>
        <message>
            <source>or continue with</source>
            <translation>또는 다음으로 계속</translation>
        </message>
        <message>
            <source>Sign in with Steam</source>
            <translation>Steam으로 로그인</translation>
        </message>
        <message>
            <source>New to Orv?</source>
            <translation>Orv가 처음이신가요?</translation>
        </message>
        <message>
            <source>Create an account</source>
            <translation>계정 만들기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>인터페이스 언어</translation>
        </message>
        <message>
            <source>Enter your account details.</source>
            <translation>계정 정보를 입력하세요.</translation>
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
            <translation>설정</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>계정</translation>
        </message>
        <message>
            <source>Repair game files</source>
            <translation>게임 파일 복구</translation>
        </message>
        <message>
            <source>Uninstall game</source>
            <translation>게임 제거</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>로그아웃</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Repair failed</source>
            <translation>복구 실패</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>업데이트 실패</translation>
        </message>
        <message>
            <source>Installation failed</source>
            <translation>설치 실패</translation>
        </message>
        <message>
            <source>The download stopped with an unknown error.</source>
            <translation>알 수 없는 오류로 다운로드가 중단되었습니다.</translation>
        </message>
        <message>
            <source>The game could not be started</source>
            <translation>게임을 시작할 수 없습니다</translation>
        </message>
        <message>
            <source>The game client %1 is missing or cannot be run. Repair the game to restore it.</source>
            <translation>게임 클라이언트 %1이(가) 없거나 실행할 수 없습니다. 게임을 복구해 다시 설치하세요.</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>홈</translation>
        </message>
        <message>
            <source>News</source>
            <translation>뉴스</translation>
        </message>
        <message>
            <source>Welcome to Orv</source>
            <translation>Orv에 오신 것을 환영합니다</translation>
        </message>
        <message>
            <source>Explore the marshlands, gather your party and carve your own legend.</source>
            <translation>습지대를 탐험하고 동료를 모아 당신만의 전설을 만드세요.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>Latest news</source>
            <translation>최신 뉴스</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>전체 뉴스</translation>
        </message>
        <message>
            <source>No news yet. Check back soon!</source>
            <translation>아직 뉴스가 없습니다. 곧 다시 확인해 주세요!</translation>
        </message>
        <message>
            <source>Ready to play</source>
            <translation>플레이 준비 완료</translation>
        </message>
        <message>
            <source>The game is not installed yet</source>
            <translation>게임이 아직 설치되지 않았습니다</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>복구</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>The update could not be checked</source>
            <translation>업데이트를 확인할 수 없습니다</translation>
        </message>
        <message>
            <source>The content server cannot be reached. You can play the installed version or try again.</source>
            <translation>콘텐츠 서버에 연결할 수 없습니다. 설치된 버전으로 플레이하거나 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The content server cannot be reached. Check your internet connection and try again.</source>
            <translation>콘텐츠 서버에 연결할 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The last job did not finish: the game files may be damaged.</source>
            <translation>마지막 작업이 끝나지 않았습니다. 게임 파일이 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>A download is running</source>
            <translation>다운로드가 진행 중입니다</translation>
        </message>
        <message>
            <source>Pause it and quit? It goes on from where it stopped the next time you start the launcher.</source>
            <translation>일시 중지하고 종료할까요? 다음에 런처를 시작하면 멈춘 곳부터 계속됩니다.</translation>
        </message>
        <message>
            <source>Pause and quit</source>
            <translation>일시 중지 후 종료</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>계속 진행</translation>
        </message>
        <message>
            <source>Stop the download?</source>
            <translation>다운로드를 중지할까요?</translation>
        </message>
        <message>
            <source>What was downloaded so far is kept; Resume goes on from there.</source>
            <translation>지금까지 다운로드한 내용은 유지되며, ‘계속’을 누르면 그 지점부터 이어집니다.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>중지</translation>
        </message>
        <message>
            <source>Create the folder?</source>
            <translation>폴더를 만들까요?</translation>
        </message>
        <message>
            <source>The folder %1 does not exist. Create it and use it for the game?</source>
            <translation>%1 폴더가 없습니다. 폴더를 만들어 게임에 사용할까요?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>만들기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>The game is ready to play</source>
            <translation>게임을 플레이할 준비가 되었습니다</translation>
        </message>
        <message>
            <source>Orv Launcher</source>
            <translation>Orv 런처</translation>
        </message>
        <message>
            <source>Repair finished: every game file was checked and is whole again.</source>
            <translation>복구 완료: 모든 게임 파일을 확인했으며 다시 온전합니다.</translation>
        </message>
        <message>
            <source>The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.</source>
            <translation>콘텐츠 서버와의 연결이 끊겼고 복구하지 못했습니다. 인터넷 연결을 확인한 뒤 다시 시도를 누르세요. 다운로드는 멈춘 지점부터 이어집니다.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>게임</translation>
        </message>
        <message>
            <source>Game folder</source>
            <translation>게임 폴더</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>폴더 선택</translation>
        </message>
        <message>
            <source>Start the game in full screen</source>
            <translation>전체 화면으로 게임 시작</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Interface language</source>
            <translation>인터페이스 언어</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>네트워크</translation>
        </message>
        <message>
            <source>Peer-to-peer downloads</source>
            <translation>P2P 다운로드</translation>
        </message>
        <message>
            <source>Share game files with other players to speed up downloads.</source>
            <translation>다른 플레이어와 게임 파일을 공유해 다운로드 속도를 높입니다.</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>포트</translation>
        </message>
        <message>
            <source>Enter a port from 1024 to 65535.</source>
            <translation>1024에서 65535 사이의 포트를 입력하세요.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Download speed limit in KB/s (0: no limit)</source>
            <translation>다운로드 속도 제한(KB/s, 0: 제한 없음)</translation>
        </message>
    </context>
    <context>
        <name>FeedStatus</name>
        <message>
            <source>No news yet</source>
            <translation>아직 소식이 없습니다</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>다시 시도</translation>
        </message>
    </context>
    <context>
        <name>LatestNews</name>
        <message>
            <source>Latest news</source>
            <translation>최신 뉴스</translation>
        </message>
        <message>
            <source>All news</source>
            <translation>전체 뉴스</translation>
        </message>
    </context>
    <context>
        <name>NewsArticle</name>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>NewsFeed</name>
        <message>
            <source>More news could not be loaded.</source>
            <translation>소식을 더 불러오지 못했습니다.</translation>
        </message>
        <message>
            <source>The news could not be loaded. Check your connection and try again.</source>
            <translation>소식을 불러오지 못했습니다. 연결을 확인하고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The featured news could not be loaded.</source>
            <translation>주요 소식을 불러오지 못했습니다.</translation>
        </message>
        <message>
            <source>The offers could not be loaded.</source>
            <translation>혜택 정보를 불러오지 못했습니다.</translation>
        </message>
        <message>
            <source>The news service did not answer in time.</source>
            <translation>소식 서비스가 제시간에 응답하지 않았습니다.</translation>
        </message>
    </context>
    <context>
        <name>UninstallDialog</name>
        <message>
            <source>Uninstall Orv</source>
            <translation>Orv 제거</translation>
        </message>
        <message>
            <source>Looking at the game folder…</source>
            <translation>게임 폴더를 확인하는 중…</translation>
        </message>
        <message>
            <source>Deleting the game files… %1%</source>
            <translation>게임 파일을 삭제하는 중… %1%</translation>
        </message>
        <message>
            <source>Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.</source>
            <translation>%1 안의 모든 파일이 삭제됩니다(디스크 사용량 %2). 런처 설정은 그대로 유지됩니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>No game folder is set, so there is nothing to uninstall.</source>
            <translation>게임 폴더가 설정되지 않아 제거할 것이 없습니다.</translation>
        </message>
        <message>
            <source>The game folder is the root of a drive. The launcher will not delete it.</source>
            <translation>게임 폴더가 드라이브의 루트입니다. 런처는 이 폴더를 삭제하지 않습니다.</translation>
        </message>
        <message>
            <source>The game folder is your home folder or contains it. The launcher will not delete it.</source>
            <translation>게임 폴더가 홈 폴더이거나 홈 폴더를 포함합니다. 런처는 이 폴더를 삭제하지 않습니다.</translation>
        </message>
        <message>
            <source>The game folder contains the launcher itself. The launcher will not delete it.</source>
            <translation>게임 폴더에 런처 자체가 들어 있습니다. 런처는 이 폴더를 삭제하지 않습니다.</translation>
        </message>
        <message>
            <source>The game folder is a symbolic link. The launcher will not delete anything through it.</source>
            <translation>게임 폴더가 심볼릭 링크입니다. 런처는 이 링크를 통해 아무것도 삭제하지 않습니다.</translation>
        </message>
        <message>
            <source>A download is running. Wait until it ends, then uninstall.</source>
            <translation>다운로드가 진행 중입니다. 끝날 때까지 기다린 후 제거하세요.</translation>
        </message>
        <message>
            <source>The game folder cannot be read. Nothing was deleted.</source>
            <translation>게임 폴더를 읽을 수 없습니다. 아무것도 삭제되지 않았습니다.</translation>
        </message>
        <message>
            <source>No installed game was found in this folder, so nothing was deleted.</source>
            <translation>이 폴더에서 설치된 게임을 찾지 못해 아무것도 삭제되지 않았습니다.</translation>
        </message>
    </context>
    <context>
        <name>CrashReporterWindow</name>
        <message>
            <source>Orv Launcher crash report</source>
            <translation>Orv Launcher 오류 보고서</translation>
        </message>
        <message>
            <source>Sending the report…</source>
            <translation>보고서를 보내는 중…</translation>
        </message>
        <message>
            <source>Thank you! The report was sent (number %1).</source>
            <translation>감사합니다! 보고서를 보냈습니다(번호 %1).</translation>
        </message>
        <message>
            <source>Thank you! The report was sent.</source>
            <translation>감사합니다! 보고서를 보냈습니다.</translation>
        </message>
        <message>
            <source>The report was deleted without sending.</source>
            <translation>보고서를 보내지 않고 삭제했습니다.</translation>
        </message>
        <message>
            <source>The report could not be sent. It is kept and will be sent the next time the launcher starts.</source>
            <translation>보고서를 보내지 못했습니다. 보고서는 보관되며 다음에 런처를 시작할 때 전송됩니다.</translation>
        </message>
        <message>
            <source>The crash report could not be found, so there is nothing to send.</source>
            <translation>오류 보고서를 찾을 수 없어 보낼 내용이 없습니다.</translation>
        </message>
        <message>
            <source>This file is not a crash report of this launcher and will not be sent.</source>
            <translation>이 파일은 이 런처의 오류 보고서가 아니므로 전송하지 않습니다.</translation>
        </message>
        <message>
            <source>Crash reports cannot be sent from this installation. The report stays in the launcher's "crashes" folder.</source>
            <translation>이 설치에서는 오류 보고서를 보낼 수 없습니다. 보고서는 런처의 "crashes" 폴더에 남아 있습니다.</translation>
        </message>
        <message>
            <source>The launcher closed unexpectedly</source>
            <translation>런처가 예기치 않게 종료되었습니다</translation>
        </message>
        <message>
            <source>A crash report was saved. Sending it helps us find and fix the problem.</source>
            <translation>오류 보고서가 저장되었습니다. 보고서를 보내 주시면 문제를 찾아 해결하는 데 도움이 됩니다.</translation>
        </message>
        <message>
            <source>Report size: %1</source>
            <translation>보고서 크기: %1</translation>
        </message>
        <message>
            <source>Launcher version: %1</source>
            <translation>런처 버전: %1</translation>
        </message>
        <message>
            <source>What were you doing when it happened? (optional)</source>
            <translation>문제가 발생했을 때 무엇을 하고 계셨나요? (선택 사항)</translation>
        </message>
        <message>
            <source>Restart the launcher</source>
            <translation>런처 다시 시작</translation>
        </message>
        <message>
            <source>Send report</source>
            <translation>보고서 보내기</translation>
        </message>
        <message>
            <source>Don't send</source>
            <translation>보내지 않기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
</TS>
