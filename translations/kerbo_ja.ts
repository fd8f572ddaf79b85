<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>更新に失敗した可能性があります。すべてが正常に動作するよう、Web サイトからセットアップをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>更新を拒否しました: リリースが署名されていません</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>更新を拒否しました: スクリプトが長すぎます</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>更新を拒否しました: %1 は署名済みリリースに含まれていません</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>更新を拒否しました: %1 が大きすぎます</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>更新を拒否しました: スクリプトは設定 %1 を変更できません</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>更新を拒否しました: 更新が大きすぎます</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>更新に失敗しました: プログラムのフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>更新に失敗しました: ファイルがプログラムのフォルダーの外に置かれてしまいます</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>更新を拒否しました: %1 はリリースが示すファイルではありません</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>更新に失敗しました: %1 のダウンロードに時間がかかりすぎました</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>更新に失敗しました: ファイルをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>更新を拒否しました: 更新後の Kerbo がバージョン %1 になりません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo は画面、範囲、または最前面のウィンドウをキャプチャし、画像に注釈を付けてアップロードします。
--capture を付けると、このセッションですでに動いている Kerbo がキャプチャを始めるか、新しい Kerbo がそれとともに起動します。デスクトップのショートカットからこれらのコマンドを実行できます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>バージョン番号を表示して終了します。</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>画面全体、範囲、または最前面のウィンドウをキャプチャします。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>--capture は一度に一つだけです。</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>不明なキャプチャ &apos;%1&apos; です。screen、region、window のいずれかを使ってください。</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo にはグラフィカルセッションが必要ですが、デスクトップのディスプレイを開けませんでした (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;)。</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo にはグラフィカルセッション (X11 または Wayland のデスクトップ) が必要ですが、ここにはありません。DISPLAY も WAYLAND_DISPLAY も設定されていません。デスクトップから、またはデスクトップの端末から Kerbo を起動してください。</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>最近のアップロード</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>サービス上で削除...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>保持する件数</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>期限なし</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>%1 に期限切れ</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>まだアップロードはありません</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>アドレスをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>アップロード履歴を書き込めませんでした</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>このスクリーンショットをサービス上で削除しますか?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>そのアドレスは、持っている全員にとってすぐに使えなくなります。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>スクリーンショットを削除できませんでした</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>これは %1 にアップロードされましたが、Kerbo は現在 %2 を使っています。そのサービスのページで削除してください。</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>スクリーンショットはサービス上で削除されました。</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>ログイン情報が正しくありません</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo はこのセッションですでに動いています。設定を表示します。</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo はこのセッションですでに動いていますが、応答しませんでした: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo はビルドフォルダー (%1) から動いているため、ログイン時に起動するよう登録しません。</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>応答が大きすぎます</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>ホストが見つかりません</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>応答が終わる前に接続が閉じられました</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>タイムアウトしました</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>TLS エラー: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>%1 のサービスに接続できませんでした: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Kerbo の新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>ここでは Kerbo が root として動作しているため、その状態では自分を更新しません。更新するにはご自分のユーザーで起動するか、システムのパッケージマネージャーでインストール済みのパッケージを更新してください。</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>この Kerbo はシステム全体にインストールされているため、自分では更新できません。システムのパッケージマネージャーでインストール済みのパッケージを更新してください。</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>更新を開始できませんでした。</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Kerbo の新しいバージョンがありますが、%1。Kerbo はこのまま動作を続けます。</translation>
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
        <translation>ペン (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>テキスト (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>選択して移動 (Ctrl+M)。どのツールでもマウスの右ボタンで移動できます</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>元に戻す Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>やり直す Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>切り抜きを取り消す</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>矢印 (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>四角形 (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Kerbo を更新しています</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo はスクリーンショットを撮れませんでした。</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Ctrl+Win+D を押して開始</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>画面をキャプチャ Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>範囲をキャプチャ Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>新しいバージョンに更新(&amp;U)</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Kerbo の更新</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Kerbo の新しいバージョンに更新できます</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>更新に失敗しました: サービスが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>更新を拒否しました: Updater は root としては動作しません</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>更新に失敗しました: サービスがどのバージョンが最新かを示しませんでした</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>更新を中止しました: サービスには %1 より新しいバージョンがありません</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>更新を拒否しました: リリースが発行元によって署名されていません</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>更新を拒否しました: %1 として提供されたリリースは %2 として署名されています</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>更新に失敗しました: 更新スクリプトをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>更新を拒否しました: 更新スクリプトが発行元の署名したものではありません</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>更新に失敗しました: 更新スクリプトを読み込めません</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>このウィンドウを閉じると Kerbo がもう一度起動します。</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>最近のアップロード</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>まだアップロードはありません</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>すべてのアップロード...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: このメニューから、またはデスクトップの設定で割り当てたキーでキャプチャします</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>ウィンドウをキャプチャ</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>ウィンドウをキャプチャ Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>サービスの応答: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>GNOME ではスクリーンショットは xdg-desktop-portal-gnome が撮ります。インストールされていることを確認してから、ログアウトしてもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>KDE Plasma ではスクリーンショットは xdg-desktop-portal-kde が撮ります。インストールされていることを確認してから、ログアウトしてもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>sway ではスクリーンショットは xdg-desktop-portal-wlr が grim で撮り、slurp で範囲をドラッグできます。3 つともインストールしてください (sudo apt install xdg-desktop-portal-wlr grim slurp)。</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>お使いのデスクトップはプログラムにスクリーンショットをまったく提供しないかもしれません (Weston は提供しません)。GNOME、KDE Plasma、sway ではポータルのバックエンド (xdg-desktop-portal-gnome、-kde、または grim と slurp 付きの -wlr) をインストールしてください。</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>Wayland では、プログラムが画面のピクセルを得られるのはデスクトップポータルの Screenshot インターフェース (org.freedesktop.portal.Screenshot) からだけですが、このセッションにはありません。xdg-desktop-portal とお使いのデスクトップのバックエンドをインストールしてください: GNOME では xdg-desktop-portal-gnome、KDE Plasma では xdg-desktop-portal-kde、sway では grim と slurp 付きの xdg-desktop-portal-wlr。その後、ログアウトしてもう一度ログインしてください。Weston のように、プログラムにスクリーンショットをまったく提供しないデスクトップもあります。</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>デスクトップポータルが要求を受け付けませんでした (%1)。もう一度試してください。失敗が続く場合は、ログアウトしてもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>デスクトップのスクリーンショットのダイアログが応答のないまま開いていました。準備ができたらもう一度キャプチャしてください。</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>デスクトップポータルは要求を受け付けましたが、30 秒以内に画像を返しませんでした。</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>デスクトップが、あなたの応答を必要としないスクリーンショットを取り消しました。Kerbo にスクリーンショットを許可するか尋ねられた場合は、もう一度キャプチャして「許可」を選んでください。</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>KDE Plasma では、xdg-desktop-portal-kde がインストールされていて最新であることを確認してから、ログアウトしてもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>デスクトップがアプリケーションにスクリーンショットを許可するか尋ねたときに「拒否」と答えたため、それ以来すべてのスクリーンショットが拒否されています。もう一度尋ねられるようにするには、このコマンドを実行してからキャプチャし、「許可」を選んでください:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>sway のスクリーンショットのポータル (xdg-desktop-portal-wlr) は grim で画像を撮り、slurp で範囲をドラッグできますが、このシステムには %1 がありません。両方をインストールして (sudo apt install grim slurp)、もう一度キャプチャしてください。</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim と slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>sway のスクリーンショットのポータルはすべての画像を %1 に書き出しますが、そこに書き込めません。別のものがその場所にあります。%1 を削除して (別のユーザーのものかもしれません)、もう一度キャプチャしてください。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>デスクトップのスクリーンショットサービスが画像を撮れませんでした。停止したかクラッシュした可能性があります。もう一度試してください。</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>デスクトップはスクリーンショットを %1 に書き出しましたが、Kerbo はそれを読み込めません (%2)。もう一度試してください。失敗が続く場合は、フォルダーがいっぱいでないか確認してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>画像を PNG にエンコードできませんでした。</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo は動作中です</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>お使いのデスクトップにはトレイアイコンが表示されないため、Kerbo のアイコンはありません。</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>%1 でキャプチャします。</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>デスクトップで kerbo --capture screen、region、window に割り当てたキーでもキャプチャできます。kerbo をもう一度実行すると設定が開きます。</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 は別のプログラムが使用しているため、キャプチャを開始しません。デスクトップのキーボード設定で解放するか、そこで %2 を好きなキーに割り当ててください。</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 は別のプログラムが使用しているため、キャプチャを開始しません。デスクトップのキーボード設定で解放するか、そこで %2 を好きなキーに割り当ててください。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Kerbo を終了</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>サービスのアドレスは https:// または http:// で始まり、ホストを指定する必要があります (例: https://shots.example.com)。</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>サービスのアドレスはスキームとホストだけで、パスは付けません: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>アドレス %1 は別のマシン上の暗号化されていない http:// です。メールアドレスとパスワードが平文で送られてしまいます。https:// のアドレスを使ってください。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Kerbo の設定</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>アカウントをお持ちでないですか?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;今すぐ登録&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>メール      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;お忘れですか?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>サービスのアドレス</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>システムの起動時に実行</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>新しいバージョンに自動更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo はパスワードを保持していません。</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>キーリングに %1 のパスワードがもうありません (新しいキーリングか、項目が削除されました)。ここでパスワードをもう一度入力してください。アカウントが受け付けられると、アップロード待ちの画像が送信されます。</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo は %1 としてサインインしています。</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>パスワードを保存するキーリングがないため、Kerbo は次回の起動時にもう一度パスワードを尋ねます。</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>アカウントが受け付けられました。</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>ログイン情報が正しくありません</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>サービス: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>サインインしているアカウントはありません</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>サインインしていません: %1 のパスワードがもう一度必要です</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 としてサインイン中</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このデスクトップ (Wayland) ではキーボードショートカットを設定できるのはデスクトップ自身だけなので、ここでは Ctrl+Super+D、R、W は Kerbo のものではありません。キーに割り当てたいコマンドごとに、デスクトップのキーボード設定でカスタムショートカットを追加してください:&lt;/p&gt;&lt;p&gt;画面をキャプチャ:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;範囲をキャプチャ:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;ウィンドウをキャプチャ:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo の README に GNOME、KDE Plasma、sway での手順があります。デスクトップがトレイを表示する場合、トレイメニューからは今までどおりキャプチャできます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>直線（Shift: 0°、45°、90°）</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>塗りつぶし四角形</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>番号マーカー</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>塗りつぶしで隠す</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>カスタム色…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>太さ %1 px（マウスホイール）</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>%1 に Updater がありません</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>Updater を実行できません (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>Updater が起動してすぐに終了しました</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>Updater が起動しませんでした</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>タイトル (任意)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>説明 (任意)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>エディターに戻る</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>アップロードするものがありません。画像が空です。</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>注釈を付けた画像を破棄しますか?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>注釈は失われます。「エディターに戻る」を選ぶと残ります。</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>保存するものがありません。画像が空です。</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>画像に名前を付けて保存</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>画像ファイル (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>画像を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>コピーするものがありません。画像が空です。</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>サービスは画像を受け付けず、理由も示しませんでした。</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>ログイン情報が正しくありません</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>アップロードグループを取得できませんでした</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>現在、Kerbo はグループがないとアップロードできません。画像の保存やコピーはできます。</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>送信するものがありません</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>削除までの期間</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 週間</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 日</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>アップロード履歴を書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Kerbo スクリーンショット</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>スクリーンショットのアドレス</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>リンクの形式</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>アップロードが終わったらすぐにアドレスをコピー</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>ページのアドレス</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>直接リンク</translation>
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
        <translation>アドレスを開いた Web ブラウザーはありません。</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo は次のアドレスを開く Web ブラウザーを見つけられませんでした
%1
アドレスをコピーして、ご自分でブラウザーで開いてください。</translation>
    </message>
</context>
</TS>
