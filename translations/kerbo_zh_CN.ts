<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>发生了意外错误</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>更新可能出错了，请从网站下载安装程序，以确保一切正常。</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>更新被拒绝：该版本未签名</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>更新被拒绝：脚本过长</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>更新被拒绝：%1 不属于已签名的版本</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>更新被拒绝：%1 过大</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>更新被拒绝：脚本不得更改设置 %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>更新被拒绝：更新过大</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>更新失败：无法写入程序文件夹</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>更新失败：某个文件会落到程序文件夹之外</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>更新被拒绝：%1 不是该版本所指明的文件</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>更新失败：下载 %1 耗时过长</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>更新失败：无法下载某个文件</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>更新被拒绝：更新后的 Kerbo 不会是版本 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo 可截取屏幕、区域或前台窗口，让您为图片添加标注并上传。
使用 --capture 时，本会话中已运行的 Kerbo 会开始截图，否则会启动一个新的 Kerbo；桌面自己的快捷键可以运行这些命令。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>打印版本号并退出。</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>截取整个屏幕、某个区域或前台窗口。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>一次只能使用一个 --capture。</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>未知的截图方式“%1”：请使用 screen、region 或 window。</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo 需要图形会话，但无法打开桌面的显示 (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;)。</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo 需要图形会话（X11 或 Wayland 桌面），但这里没有：DISPLAY 和 WAYLAND_DISPLAY 都未设置。请从桌面或桌面中的终端启动 Kerbo。</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>最近上传</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>在服务上删除...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>保留最近</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>永不过期</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>还没有上传</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>地址已在剪贴板中。</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>无法写入上传历史</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>要在服务上删除此截图吗？</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>它的地址会立即失效，对所有拥有它的人都是如此。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>无法删除截图</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>它被上传到了 %1，而 Kerbo 现在使用 %2。请在那个服务自己的页面上删除它。</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>截图已在服务上删除。</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出错了</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>登录信息无效</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo 已在此会话中运行：现在显示它的设置。</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo 已在此会话中运行，但没有响应：%1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo 从其构建文件夹 (%1) 运行：它不会将自己注册为登录时启动。</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>回复过大</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>找不到主机</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>连接在回复完成前已关闭</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>TLS 失败：%1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>无法访问位于 %1 的服务：%2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出错了</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Kerbo 有新版本可用。</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Kerbo 在这里以 root 身份运行，不会以这种方式自我更新：请以您自己的用户身份启动它来更新，或用系统的软件包管理器更新已安装的软件包。</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>此 Kerbo 是为整个系统安装的，因此无法自行更新：请用系统的软件包管理器更新已安装的软件包。</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>无法开始更新。</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Kerbo 有新版本可用，但%1。Kerbo 会保持现状继续运行。</translation>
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
        <translation>画笔 (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>文字 (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>选择并移动 (Ctrl+M)；使用任何工具时都可用鼠标右键移动</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>撤销 Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>重做 Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>取消裁剪</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>箭头 (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>矩形 (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>正在更新 Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo 无法截图。</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>按 Ctrl+Win+D 开始</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>截取屏幕 Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>截取区域 Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>更新到新版本(&amp;U)</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Kerbo 更新</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Kerbo 有新版本可供更新</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>更新失败：服务未及时响应</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>更新被拒绝：Updater 不以 root 身份运行</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>更新失败：服务没有说明哪个版本是最新的</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>更新已停止：服务没有提供比 %1 更新的版本</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>更新被拒绝：该版本不是由发布者签名的</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>更新被拒绝：以 %1 提供的版本被签名为 %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>更新失败：无法下载更新脚本</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>更新被拒绝：更新脚本不是发布者签名的那一个</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>更新失败：无法读取更新脚本</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>关闭此窗口以重新启动 Kerbo。</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>最近上传</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>还没有上传</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>所有上传...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo：从此菜单截取，或使用您在桌面设置中绑定的按键</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>截取屏幕</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>截取窗口</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>截取窗口 Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>服务返回：%1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>在 GNOME 上，截图来自 xdg-desktop-portal-gnome：请确认它已安装，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>在 KDE Plasma 上，截图来自 xdg-desktop-portal-kde：请确认它已安装，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>在 sway 上，截图来自 xdg-desktop-portal-wlr，它用 grim 截图并让您用 slurp 拖出区域：请安装这三个 (sudo apt install xdg-desktop-portal-wlr grim slurp)。</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>您的桌面可能根本不向程序提供截图（Weston 就不提供）；在 GNOME、KDE Plasma 和 sway 上请安装其门户后端（xdg-desktop-portal-gnome、-kde，或带 grim 和 slurp 的 -wlr）。</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>在 Wayland 上，程序只能通过桌面门户的 Screenshot 接口 (org.freedesktop.portal.Screenshot) 获取屏幕像素，而此会话没有提供。请安装 xdg-desktop-portal 和您桌面的后端：GNOME 上为 xdg-desktop-portal-gnome，KDE Plasma 上为 xdg-desktop-portal-kde，sway 上为带 grim 和 slurp 的 xdg-desktop-portal-wlr；然后注销并重新登录。有些桌面（例如 Weston）根本不向程序提供截图。</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>桌面门户没有接受该请求 (%1)。请重试；如果一直失败，请注销并重新登录。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>桌面的截图对话框一直打开而没有得到回答。准备好后请重新截图。</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>桌面门户接受了请求，但在 30 秒内没有提供图片。</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>桌面取消了一次无需您回答的截图。如果它询问过是否允许 Kerbo 截图，请重新截图并选择“允许”。</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>在 KDE Plasma 上，请确认 xdg-desktop-portal-kde 已安装且为最新，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>您曾在桌面询问是否允许应用程序截图时回答了“拒绝”，此后它拒绝所有截图。要再次被询问，请运行此命令，然后截图并选择“允许”：</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>sway 的截图门户 (xdg-desktop-portal-wlr) 用 grim 截图并让您用 slurp 拖出区域，而此系统缺少 %1。请安装两者 (sudo apt install grim slurp) 后重新截图。</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim 和 slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>sway 的截图门户会把每张图片写到 %1，但无法写入那里：那个位置被别的东西占用。请删除 %1（它可能属于另一个用户）后重新截图。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>桌面的截图服务未能截取图片；它可能已停止或崩溃。请重试。</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>桌面已将截图写到 %1，但 Kerbo 无法读取它 (%2)。请重试；如果一直失败，请检查该文件夹是否已满。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>无法将图片编码为 PNG。</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo 正在运行</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>您的桌面不显示托盘图标，因此 Kerbo 在那里没有图标。</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>使用 %1 截图。</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>桌面绑定到 kerbo --capture screen、region 或 window 的按键也可以截图；再次运行 kerbo 会打开设置。</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 已被其他程序占用，因此不会开始截图。请在桌面的键盘设置中释放它，或在那里把 %2 绑定到您选择的按键。</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 已被其他程序占用，因此不会开始截图。请在桌面的键盘设置中释放它们，或在那里把 %2 绑定到您选择的按键。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>退出 Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>服务地址必须以 https:// 或 http:// 开头并指明主机，例如 https://shots.example.com。</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>服务地址只能包含协议和主机，不能有路径：%1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>地址 %1 是另一台机器上的普通 http://：您的电子邮件和密码将以明文传输。请使用 https:// 地址。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Kerbo 设置</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账户？</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;立即注册！&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>电子邮件      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;忘记了？&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>服务地址</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>系统启动时运行</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>有新版本时自动更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo 已不再保存您的密码。</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>密钥环中已没有 %1 的密码：可能是新的密钥环，或该条目已被删除。请在此重新输入密码；账户被接受后，等待上传的图片就会上传。</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo 已以 %1 身份登录。</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>没有可用的密钥环来保存密码，因此 Kerbo 下次启动时会再次询问。</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>您的账户已被接受。</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>登录信息无效</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>服务：%1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>未登录账户</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>未登录：需要重新输入 %1 的密码</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已以 %1 身份登录</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在此桌面 (Wayland) 上只有桌面本身可以设置键盘快捷键，因此 Ctrl+Super+D、R 和 W 在这里不归 Kerbo 所有。请在桌面的键盘设置中为每个想用按键触发的命令添加自定义快捷键:&lt;/p&gt;&lt;p&gt;截取屏幕:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;截取区域:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;截取窗口:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo 的 README 给出了 GNOME、KDE Plasma 和 sway 的步骤。在桌面显示托盘的地方，托盘菜单仍可照常截图。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>直线（Shift：0°、45° 或 90°）</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>实心矩形</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>编号标记</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>遮挡框</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>自定义颜色…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>粗细 %1 px（鼠标滚轮）</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>%1 中没有 Updater</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>无法运行 Updater (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>Updater 一启动就结束了</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>Updater 没有启动</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>标题（可选）</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>描述（可选）</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>返回编辑器</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>没有可上传的内容：图片是空的。</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>要丢弃已标注的图片吗？</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>其标注将会丢失。“返回编辑器”可保留它们。</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>没有可保存的内容：图片是空的。</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>图片文件 (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>无法将图片保存到 %1：
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>没有可复制的内容：图片是空的。</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>服务未接受图片，也没有说明原因。</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>登录信息无效</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出错了</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>无法获取上传分组</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Kerbo 现在没有它们就无法上传。您仍然可以保存或复制图片。</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>没有可发送的内容</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>删除时间</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>无法写入上传历史：%1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Kerbo 截图</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>截图地址</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>链接格式</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>上传完成后立即复制地址</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>页面地址</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>直接链接</translation>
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
        <translation>没有网页浏览器打开该地址。</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo 找不到可以打开以下地址的网页浏览器
%1
请复制该地址，自行在浏览器中打开。</translation>
    </message>
</context>
</TS>
