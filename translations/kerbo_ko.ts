<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>예기치 않은 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>업데이트가 잘못되었을 수 있습니다. 모든 것이 정상인지 확인하려면 웹사이트에서 설치 프로그램을 내려받으세요.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>업데이트 거부: 릴리스에 서명이 없습니다</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>업데이트 거부: 스크립트가 너무 깁니다</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>업데이트 거부: %1 은(는) 서명된 릴리스에 속하지 않습니다</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>업데이트 거부: %1 이(가) 너무 큽니다</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>업데이트 거부: 스크립트는 설정 %1 을(를) 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>업데이트 거부: 업데이트가 너무 큽니다</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>업데이트 실패: 프로그램 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>업데이트 실패: 파일이 프로그램 폴더 밖에 놓이게 됩니다</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>업데이트 거부: %1 은(는) 릴리스가 지정한 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>업데이트 실패: %1 내려받기가 너무 오래 걸렸습니다</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>업데이트 실패: 파일을 내려받을 수 없습니다</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>업데이트 거부: 업데이트된 Kerbo가 버전 %1 이(가) 아닙니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo는 화면, 영역 또는 맨 앞 창을 캡처하고 그림에 주석을 달아 업로드합니다.
--capture를 쓰면 이 세션에서 이미 실행 중인 Kerbo가 캡처를 시작하거나, 새 Kerbo가 그 캡처와 함께 시작됩니다. 데스크톱의 단축키로 이 명령을 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>버전 번호를 출력하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>전체 화면, 영역 또는 맨 앞 창을 캡처합니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수 &apos;%1&apos; 입니다.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>--capture는 한 번에 하나만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>알 수 없는 캡처 &apos;%1&apos;: screen, region 또는 window를 쓰세요.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo에는 그래픽 세션이 필요한데 데스크톱의 디스플레이를 열 수 없었습니다 (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo에는 그래픽 세션(X11 또는 Wayland 데스크톱)이 필요한데 여기에는 없습니다. DISPLAY도 WAYLAND_DISPLAY도 설정되어 있지 않습니다. 데스크톱에서, 또는 데스크톱의 터미널에서 Kerbo를 시작하세요.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>최근 업로드</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>서비스에서 삭제...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>최근 항목 보관</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>만료되지 않음</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>%1 에 만료</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>아직 업로드가 없습니다</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>주소가 클립보드에 있습니다.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>업로드 기록을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>이 스크린샷을 서비스에서 삭제할까요?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>이 주소는 가진 모든 사람에게 즉시 작동하지 않게 됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>스크린샷을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>이것은 %1 에 올라갔고, Kerbo는 이제 %2 을(를) 씁니다. 그 서비스의 페이지에서 삭제하세요.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>스크린샷이 서비스에서 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>로그인 정보가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo가 이 세션에서 이미 실행 중입니다. 지금 설정을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo가 이 세션에서 이미 실행 중이지만 응답하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo가 빌드 폴더(%1)에서 실행 중이므로 로그인할 때 시작하도록 등록하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>호스트를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>응답이 끝나기 전에 연결이 닫혔습니다</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>TLS 오류: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>%1 의 서비스에 연결할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>새 버전의 Kerbo를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>여기서는 Kerbo가 root로 실행되어 그 상태로는 스스로 업데이트하지 않습니다. 업데이트하려면 자신의 사용자로 시작하거나, 시스템의 패키지 관리자로 설치된 패키지를 업데이트하세요.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>이 Kerbo는 시스템 전체에 설치되어 있어 스스로 업데이트할 수 없습니다. 시스템의 패키지 관리자로 설치된 패키지를 업데이트하세요.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>업데이트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>새 버전의 Kerbo가 있지만 %1. Kerbo는 지금 상태로 계속 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>LayerManager</name>
    <message>
        <source>%1 px</source>
        <extracomment>The width readout beside the pointer while the mouse wheel changes a tool&apos;s width.</extracomment>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Pen (Ctrl+D)</source>
        <translation>펜 (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>텍스트 (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>선택 및 이동 (Ctrl+M). 어떤 도구에서도 마우스 오른쪽 버튼으로 이동합니다</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>실행 취소 Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>다시 실행 Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>자르기 취소</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>화살표 (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>사각형 (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Kerbo 업데이트 중</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo가 스크린샷을 찍지 못했습니다.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Ctrl+Win+D를 눌러 시작하세요</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>화면 캡처 Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>영역 캡처 Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>새 버전으로 업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Kerbo 업데이트</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>새 버전의 Kerbo로 업데이트할 수 있습니다</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>업데이트 실패: 서비스가 제때 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>업데이트 거부: Updater는 root로 실행되지 않습니다</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>업데이트 실패: 서비스가 어느 버전이 최신인지 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>업데이트 중지: 서비스에 %1 보다 새 버전이 없습니다</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>업데이트 거부: 릴리스가 게시자의 서명을 받지 않았습니다</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>업데이트 거부: %1 (으)로 제공된 릴리스가 %2 (으)로 서명되어 있습니다</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>업데이트 실패: 업데이트 스크립트를 내려받을 수 없습니다</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>업데이트 거부: 업데이트 스크립트가 게시자가 서명한 것이 아닙니다</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>업데이트 실패: 업데이트 스크립트를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>이 창을 닫으면 Kerbo가 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>최근 업로드</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>아직 업로드가 없습니다</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>모든 업로드...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: 이 메뉴에서 또는 데스크톱 설정에서 지정한 키로 캡처합니다</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>창 캡처</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>창 캡처 Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>서비스 응답: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>GNOME에서는 xdg-desktop-portal-gnome이 스크린샷을 찍습니다. 설치되어 있는지 확인한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>KDE Plasma에서는 xdg-desktop-portal-kde가 스크린샷을 찍습니다. 설치되어 있는지 확인한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>sway에서는 xdg-desktop-portal-wlr이 grim으로 스크린샷을 찍고 slurp로 영역을 끌어 고르게 합니다. 세 가지를 모두 설치하세요 (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>데스크톱이 프로그램에 스크린샷을 전혀 제공하지 않을 수 있습니다(Weston은 제공하지 않음). GNOME, KDE Plasma, sway에서는 포털 백엔드(xdg-desktop-portal-gnome, -kde, 또는 grim과 slurp가 있는 -wlr)를 설치하세요.</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>Wayland에서는 프로그램이 데스크톱 포털의 Screenshot 인터페이스(org.freedesktop.portal.Screenshot)로만 화면 픽셀을 얻을 수 있는데, 이 세션에는 그것이 없습니다. xdg-desktop-portal과 데스크톱의 백엔드를 설치하세요. GNOME은 xdg-desktop-portal-gnome, KDE Plasma는 xdg-desktop-portal-kde, sway는 grim과 slurp가 있는 xdg-desktop-portal-wlr입니다. 그런 다음 로그아웃했다가 다시 로그인하세요. Weston처럼 프로그램에 스크린샷을 전혀 제공하지 않는 데스크톱도 있습니다.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>데스크톱 포털이 요청을 받지 않았습니다 (%1). 다시 시도하세요. 계속 실패하면 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>데스크톱의 스크린샷 대화 상자가 응답 없이 열린 채로 남았습니다. 준비되면 다시 캡처하세요.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>데스크톱 포털이 요청을 받았지만 30초 안에 그림을 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>데스크톱이 응답이 필요 없는 스크린샷을 취소했습니다. Kerbo가 스크린샷을 찍어도 되는지 물었다면 다시 캡처하고 &quot;허용&quot;을 고르세요.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>KDE Plasma에서는 xdg-desktop-portal-kde가 설치되어 있고 최신인지 확인한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>데스크톱이 애플리케이션의 스크린샷을 허용할지 물었을 때 &quot;거부&quot;라고 답해서, 그 뒤로 모든 스크린샷이 거부됩니다. 다시 묻게 하려면 이 명령을 실행한 뒤 캡처하고 &quot;허용&quot;을 고르세요:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>sway의 스크린샷 포털(xdg-desktop-portal-wlr)은 grim으로 그림을 찍고 slurp로 영역을 끌어 고르게 하는데, 이 시스템에는 %1 이(가) 없습니다. 둘 다 설치하고(sudo apt install grim slurp) 다시 캡처하세요.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim 및 slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>sway의 스크린샷 포털은 모든 그림을 %1 에 쓰는데, 그곳에 쓸 수 없습니다. 그 자리에 다른 것이 있습니다. %1 을(를) 지우고(다른 사용자의 것일 수 있음) 다시 캡처하세요.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>데스크톱의 스크린샷 서비스가 그림을 찍지 못했습니다. 멈췄거나 비정상 종료되었을 수 있습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>데스크톱이 스크린샷을 %1 에 썼지만 Kerbo가 읽을 수 없습니다 (%2). 다시 시도하세요. 계속 실패하면 폴더가 가득 차지 않았는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>그림을 PNG로 인코딩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo가 실행 중입니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>데스크톱에 트레이 아이콘이 표시되지 않으므로 Kerbo 아이콘도 없습니다.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>%1 으로 캡처합니다.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>데스크톱에서 kerbo --capture screen, region 또는 window에 지정한 키로도 캡처할 수 있으며, kerbo를 다시 실행하면 설정이 열립니다.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 은(는) 다른 프로그램이 사용 중이어서 캡처를 시작하지 않습니다. 데스크톱의 키보드 설정에서 해제하거나, 그곳에서 %2 을(를) 원하는 키에 지정하세요.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 은(는) 다른 프로그램이 사용 중이어서 캡처를 시작하지 않습니다. 데스크톱의 키보드 설정에서 해제하거나, 그곳에서 %2 을(를) 원하는 키에 지정하세요.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Kerbo 끝내기</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>서비스 주소는 https:// 또는 http://로 시작하고 호스트를 지정해야 합니다. 예: https://shots.example.com</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>서비스 주소는 경로 없이 스킴과 호스트만 씁니다: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>주소 %1 은(는) 다른 컴퓨터의 일반 http://입니다. 이메일과 비밀번호가 암호화되지 않은 채 전송됩니다. https:// 주소를 사용하세요.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Kerbo 설정</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>계정이 없으신가요?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;지금 가입하기&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>이메일      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;잊으셨나요?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>서비스 주소</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>시스템 시작 시 실행</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>새 버전으로 자동 업데이트</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo에 더 이상 비밀번호가 없습니다.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>키링에 %1 의 비밀번호가 더 이상 없습니다. 새 키링이거나 항목이 삭제되었습니다. 여기에 비밀번호를 다시 입력하세요. 계정이 승인되면 업로드를 기다리던 그림이 올라갑니다.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo가 %1 (으)로 로그인했습니다.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>비밀번호를 보관할 키링이 없으므로 Kerbo는 다음 시작 때 다시 물어봅니다.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>계정이 승인되었습니다.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>로그인 정보가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>서비스: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>로그인한 계정 없음</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>로그인하지 않음: %1 의 비밀번호가 다시 필요합니다</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 (으)로 로그인함</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 데스크톱(Wayland)에서는 데스크톱만 키보드 단축키를 설정할 수 있으므로 여기서는 Ctrl+Super+D, R, W가 Kerbo의 것이 아닙니다. 키에 지정하려는 명령마다 데스크톱의 키보드 설정에서 사용자 지정 단축키를 추가하세요:&lt;/p&gt;&lt;p&gt;화면 캡처:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;영역 캡처:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;창 캡처:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo의 README에 GNOME, KDE Plasma, sway용 단계가 있습니다. 데스크톱에 트레이가 있으면 트레이 메뉴로 이전처럼 캡처할 수 있습니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>직선 (Shift: 0°, 45°, 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>채운 사각형</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>번호 표시</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>가림 상자</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>사용자 지정 색…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>두께 %1 px (마우스 휠)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>%1 에 Updater가 없습니다</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>Updater를 실행할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>Updater가 시작하자마자 끝났습니다</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>Updater가 실행되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>제목 (선택)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>설명 (선택)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>편집기로 돌아가기</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>업로드할 것이 없습니다. 그림이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>주석을 단 그림을 버릴까요?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>주석이 사라집니다. &quot;편집기로 돌아가기&quot;를 누르면 유지됩니다.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>저장할 것이 없습니다. 그림이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>그림을 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>이미지 파일 (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>그림을 %1 에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>복사할 것이 없습니다. 그림이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>서비스가 그림을 받지 않았고 이유도 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>로그인 정보가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>업로드 그룹을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>지금은 그룹 없이 Kerbo가 업로드할 수 없습니다. 그림을 저장하거나 복사할 수는 있습니다.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>보낼 것이 없습니다</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>삭제 시점</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30일</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>폴더 %1 을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>업로드 기록을 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Kerbo 스크린샷</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>스크린샷 주소</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>링크 형식</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>업로드가 끝나면 바로 주소 복사</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>페이지 주소</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>직접 링크</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser opened the address.</source>
        <translation>주소를 연 웹 브라우저가 없습니다.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo가 다음 주소를 열 웹 브라우저를 찾지 못했습니다
%1
주소를 복사해 직접 브라우저에서 여세요.</translation>
    </message>
</context>
</TS>
