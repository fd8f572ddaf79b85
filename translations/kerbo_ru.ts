<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>Возможно, обновление прошло неудачно: скачайте установщик с сайта, чтобы всё работало как следует.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Обновление отклонено: выпуск не подписан</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Обновление отклонено: сценарий слишком длинный</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Обновление отклонено: %1 не входит в подписанный выпуск</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Обновление отклонено: %1 слишком велик</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Обновление отклонено: сценарию нельзя менять параметр %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Обновление отклонено: обновление слишком велико</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Обновление не удалось: нет записи в папку программы</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Обновление не удалось: файл оказался бы вне папки программы</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Обновление отклонено: %1 — не тот файл, что указан в выпуске</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Обновление не удалось: загрузка %1 длилась слишком долго</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Обновление не удалось: не удалось скачать файл</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Обновление отклонено: обновлённый Kerbo не был бы версией %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo снимает экран, область или активное окно, даёт добавить пометки и загружает изображение.
С --capture снимок делает Kerbo, уже запущенный в этом сеансе, или новый, который с ним запускается; эти команды можно вызывать сочетаниями клавиш рабочего стола.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Вывести номер версии и выйти.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Снять весь экран, область или активное окно.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Только один --capture за раз.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Неизвестный снимок «%1»: используйте screen, region или window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo нужен графический сеанс, а открыть дисплей рабочего стола не удалось (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo нужен графический сеанс (рабочий стол X11 или Wayland), а здесь его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY. Запустите Kerbo с рабочего стола или в терминале рабочего стола.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Недавние загрузки</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Удалить на службе...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Хранить последние</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Срок истёк</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Истекает %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Загрузок пока нет</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>Адрес скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>Не удалось записать историю загрузок</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Удалить этот снимок экрана на службе?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Его адрес сразу перестанет работать для всех, у кого он есть.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Не удалось удалить снимок экрана</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Он был загружен на %1, а Kerbo теперь использует %2. Удалите его на странице той службы.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>Снимок экрана удалён на службе.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Неверные данные для входа</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo уже запущен в этом сеансе: сейчас он покажет настройки.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo уже запущен в этом сеансе, но не ответил: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo запущен из папки сборки (%1): он не регистрирует себя для запуска при входе в систему.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>ответ слишком велик</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>в соединении отказано</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>узел не найден</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>соединение закрылось до окончания ответа</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>время ожидания истекло</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>ошибка TLS: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Не удалось связаться со службой по адресу %1: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Доступна новая версия Kerbo.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Здесь Kerbo запущен от root и так себя не обновляет: запустите его от своего пользователя, чтобы обновить, или обновите установленный пакет системным менеджером пакетов.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Этот Kerbo установлен для всей системы и не может обновить себя сам: обновите установленный пакет системным менеджером пакетов.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>Не удалось начать обновление.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Доступна новая версия Kerbo, но %1. Kerbo продолжает работать как есть.</translation>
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
        <translation>Перо (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Текст (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Выделить и переместить (Ctrl+M); правая кнопка мыши перемещает в любом инструменте</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Отменить Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Повторить Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Отменить обрезку</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Стрелка (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Прямоугольник (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Обновление Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo не удалось сделать снимок экрана.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Нажмите Ctrl+Win+D, чтобы начать</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Снимок экрана Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Снимок области Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Установить новую версию</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Обновление Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Доступна новая версия Kerbo</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Обновление не удалось: служба не ответила вовремя</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Обновление отклонено: Updater не запускается от root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Обновление не удалось: служба не сообщила, какая версия новейшая</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Обновление остановлено: служба не предлагает версии новее %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Обновление отклонено: выпуск не подписан издателем</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Обновление отклонено: выпуск, предложенный как %1, подписан как %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Обновление не удалось: не удалось скачать сценарий обновления</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Обновление отклонено: сценарий обновления не тот, что подписал издатель</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Обновление не удалось: сценарий обновления не читается</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Закройте это окно, чтобы снова запустить Kerbo.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Недавние загрузки</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Загрузок пока нет</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Все загрузки...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: снимки из этого меню или клавишами, назначенными в настройках рабочего стола</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Снимок окна Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>Ответ службы: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>В GNOME снимки экрана делает xdg-desktop-portal-gnome: убедитесь, что он установлен, затем выйдите из сеанса и войдите снова.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>В KDE Plasma снимки экрана делает xdg-desktop-portal-kde: убедитесь, что он установлен, затем выйдите из сеанса и войдите снова.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>В sway снимки экрана делает xdg-desktop-portal-wlr: он снимает через grim и даёт выделить область через slurp. Установите все три (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Возможно, рабочий стол вообще не даёт программам снимков экрана (Weston не даёт); в GNOME, KDE Plasma и sway установите его модуль портала (xdg-desktop-portal-gnome, -kde или -wlr с grim и slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>В Wayland программа получает пиксели экрана только через интерфейс Screenshot портала рабочего стола (org.freedesktop.portal.Screenshot), а этот сеанс его не предоставляет. Установите xdg-desktop-portal и модуль вашего рабочего стола: xdg-desktop-portal-gnome в GNOME, xdg-desktop-portal-kde в KDE Plasma, xdg-desktop-portal-wlr с grim и slurp в sway; затем выйдите из сеанса и войдите снова. Некоторые рабочие столы, например Weston, вообще не дают программам снимков экрана.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Портал рабочего стола не принял запрос (%1). Попробуйте ещё раз; если ошибка повторяется, выйдите из сеанса и войдите снова.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>Окно снимков экрана рабочего стола осталось открытым без ответа. Сделайте снимок снова, когда будете готовы.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Портал рабочего стола принял запрос, но за 30 секунд не дал изображения.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Рабочий стол отменил снимок экрана, который не требовал вашего ответа. Если он спрашивал, можно ли Kerbo делать снимки экрана, сделайте снимок снова и выберите «Разрешить».</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>В KDE Plasma убедитесь, что xdg-desktop-portal-kde установлен и обновлён, затем выйдите из сеанса и войдите снова.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Однажды вы ответили «Запретить», когда рабочий стол спросил, можно ли приложениям делать снимки экрана, и с тех пор он отклоняет все снимки. Чтобы вопрос появился снова, выполните эту команду, затем сделайте снимок и выберите «Разрешить»:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Портал снимков экрана sway (xdg-desktop-portal-wlr) снимает через grim и даёт выделить область через slurp, а в этой системе нет %1. Установите оба (sudo apt install grim slurp) и сделайте снимок снова.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim и slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Портал снимков экрана sway записывает каждое изображение в %1, а записать туда не может: на этом месте что-то другое. Удалите %1 (он может принадлежать другому пользователю) и сделайте снимок снова.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>Служба снимков экрана рабочего стола не смогла сделать снимок; возможно, она остановилась или упала. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Рабочий стол записал снимок экрана в %1, но Kerbo не может его прочитать (%2). Попробуйте ещё раз; если ошибка повторяется, проверьте, не переполнена ли папка.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Не удалось закодировать изображение в PNG.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo запущен</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Рабочий стол не показывает значки в области уведомлений, поэтому у Kerbo там нет значка.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Снимок: %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Клавиша, которую рабочий стол связывает с kerbo --capture screen, region или window, тоже делает снимок; повторный запуск kerbo открывает настройки.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 занято другой программой и не запускает снимок. Освободите его в настройках клавиатуры рабочего стола или назначьте там %2 на любую клавишу.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 заняты другой программой и не запускают снимок. Освободите их в настройках клавиатуры рабочего стола или назначьте там %2 на любые клавиши.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Выйти из Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>Адрес службы должен начинаться с https:// или http:// и указывать узел, например https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>Адрес службы — это только схема и узел, без пути: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>Адрес %1 — обычный http:// на другой машине: ваши e-mail и пароль передавались бы открыто. Используйте адрес https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Настройки Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет учётной записи?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Зарегистрироваться!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Забыли?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Адрес службы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Запускать при старте системы</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Автоматически обновлять до новой версии</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>У Kerbo больше нет вашего пароля.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>В связке ключей больше нет пароля для %1: связка новая или запись удалена. Введите пароль здесь ещё раз; ожидающее изображение загрузится, как только учётная запись будет принята.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo вошёл как %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Нет связки ключей для хранения пароля, поэтому Kerbo спросит его снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Ваша учётная запись принята.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Неверные данные для входа</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Служба: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Вход не выполнен: снова нужен пароль %1</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Вход выполнен как %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;На этом рабочем столе (Wayland) сочетания клавиш задаёт только сам рабочий стол, поэтому Ctrl+Super+D, R и W здесь не принадлежат Kerbo. Добавьте своё сочетание в настройках клавиатуры рабочего стола для каждой команды, которую хотите вызывать клавишей:&lt;/p&gt;&lt;p&gt;Снимок экрана:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Снимок области:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Снимок окна:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;В README Kerbo описаны шаги для GNOME, KDE Plasma и sway. Меню в области уведомлений, где рабочий стол её показывает, делает снимки как прежде.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Линия (Shift: 0°, 45° или 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Нумерованная метка</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Пикселизация</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Закрашивание</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Свой цвет…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Толщина %1 px (колесо мыши)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>в %1 нет Updater</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>Updater не запускается (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>Updater завершился сразу после запуска</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>Updater не запустился</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Заголовок (необязательно)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Описание (необязательно)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Вернуться в редактор</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Нечего загружать: изображение пустое.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Отбросить изображение с пометками?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Пометки будут потеряны. «Вернуться в редактор» сохранит их.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Нечего сохранять: изображение пустое.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Сохранить изображение как</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Файлы изображений (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить изображение в %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Нечего копировать: изображение пустое.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>Служба не приняла изображение и не объяснила почему.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Неверные данные для входа</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Не удалось получить группы загрузки</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Без них Kerbo сейчас не может загружать. Изображение всё ещё можно сохранить или скопировать.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Нечего отправлять</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Удалить через</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Не удаётся записать историю загрузок: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Снимок экрана Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Адрес снимка экрана</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Вид ссылки</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Копировать адрес сразу после загрузки</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Адрес страницы</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Прямая ссылка</translation>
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
        <translation>Ни один браузер не открыл адрес.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo не нашёл браузера, чтобы открыть
%1
Скопируйте адрес и откройте его в браузере сами.</translation>
    </message>
</context>
</TS>
