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
    </context>
    <context>
        <name>LauncherUpdateWindow</name>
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
            <source>Orv Launcher</source>
            <translation>Orv 런처</translation>
        </message>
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
            <source>Orv Launcher — Main</source>
            <translation>Orv 런처 — 메인</translation>
        </message>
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
    </context>
</TS>
