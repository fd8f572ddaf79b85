<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Сталася неочікувана помилка</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>Можливо, оновлення не вдалося: завантажте інсталятор із сайту, щоб усе працювало як слід.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Оновлення відхилено: випуск не підписано</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Оновлення відхилено: сценарій задовгий</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Оновлення відхилено: %1 не входить до підписаного випуску</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Оновлення відхилено: %1 завеликий</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Оновлення відхилено: сценарію не можна змінювати параметр %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Оновлення відхилено: оновлення завелике</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Оновлення не вдалося: немає запису до теки програми</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Оновлення не вдалося: файл опинився б поза текою програми</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Оновлення відхилено: %1 — не той файл, що вказаний у випуску</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Оновлення не вдалося: завантаження %1 тривало задовго</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Оновлення не вдалося: не вдалося завантажити файл</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Оновлення відхилено: оновлений Kerbo не був би версією %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo знімає екран, область або активне вікно, дає додати позначки й вивантажує зображення.
Із --capture знімок робить Kerbo, уже запущений у цьому сеансі, або новий, що з ним запускається; ці команди можна викликати комбінаціями клавіш стільниці.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Вивести номер версії й вийти.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Зняти весь екран, область або активне вікно.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Лише один --capture за раз.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Невідомий знімок «%1»: використовуйте screen, region або window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo потрібен графічний сеанс, а відкрити дисплей стільниці не вдалося (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo потрібен графічний сеанс (стільниця X11 або Wayland), а тут його немає: не задано ні DISPLAY, ні WAYLAND_DISPLAY. Запустіть Kerbo зі стільниці або в терміналі стільниці.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Нещодавні вивантаження</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Відкрити в браузері</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Видалити на службі...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Прибрати зі списку</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Зберігати останні</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Безстроково</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Термін минув</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Спливає %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Вивантажень поки немає</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>Адресу скопійовано до буфера обміну.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>Не вдалося записати історію вивантажень</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Видалити цей знімок екрана на службі?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Його адреса одразу перестане працювати для всіх, хто її має.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Не вдалося видалити знімок екрана</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Його вивантажено на %1, а Kerbo тепер використовує %2. Видаліть його на сторінці тієї служби.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>Знімок екрана видалено на службі.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Щось пішло не так</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Неправильні дані для входу</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo уже запущено в цьому сеансі: зараз він покаже налаштування.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo уже запущено в цьому сеансі, але він не відповів: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo запущено з теки збирання (%1): він не реєструє себе для запуску під час входу.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>відповідь завелика</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>у з’єднанні відмовлено</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>вузол не знайдено</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>з’єднання закрилося до завершення відповіді</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>час очікування вичерпано</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>помилка TLS: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Не вдалося зв’язатися зі службою за адресою %1: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Щось пішло не так</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Доступна нова версія Kerbo.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Тут Kerbo запущено від root, і так він себе не оновлює: запустіть його від свого користувача, щоб оновити, або оновіть встановлений пакунок системним менеджером пакунків.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Цей Kerbo встановлено для всієї системи, тож він не може оновити себе сам: оновіть встановлений пакунок системним менеджером пакунків.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>Не вдалося почати оновлення.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Доступна нова версія Kerbo, але %1. Kerbo працює далі як є.</translation>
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
        <translation>Виділити й перемістити (Ctrl+M); права кнопка миші переміщує в будь-якому інструменті</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Скасувати Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Повторити Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрізати</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Скасувати обрізання</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Стрілка (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Прямокутник (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Оновлення Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo не вдалося зробити знімок екрана.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Натисніть Ctrl+Win+D, щоб почати</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Знімок екрана Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Знімок області Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Встановити нову версію</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Оновлення Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Доступна нова версія Kerbo</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Оновлення не вдалося: служба не відповіла вчасно</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Оновлення відхилено: Updater не запускається від root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Оновлення не вдалося: служба не повідомила, яка версія найновіша</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Оновлення зупинено: служба не пропонує версії, новішої за %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Оновлення відхилено: випуск не підписано видавцем</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Оновлення відхилено: випуск, запропонований як %1, підписано як %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Оновлення не вдалося: не вдалося завантажити сценарій оновлення</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Оновлення відхилено: сценарій оновлення не той, що підписав видавець</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Оновлення не вдалося: сценарій оновлення не читається</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Закрийте це вікно, щоб знову запустити Kerbo.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Нещодавні вивантаження</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Вивантажень поки немає</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Усі вивантаження...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: знімки з цього меню або клавішами, призначеними в налаштуваннях робочого столу</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Знімок області</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Знімок вікна</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Знімок вікна Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>Відповідь служби: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>У GNOME знімки екрана робить xdg-desktop-portal-gnome: переконайтеся, що його встановлено, потім вийдіть із сеансу й увійдіть знову.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>У KDE Plasma знімки екрана робить xdg-desktop-portal-kde: переконайтеся, що його встановлено, потім вийдіть із сеансу й увійдіть знову.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>У sway знімки екрана робить xdg-desktop-portal-wlr: він знімає через grim і дає виділити область через slurp. Встановіть усі три (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Можливо, стільниця взагалі не дає програмам знімків екрана (Weston не дає); у GNOME, KDE Plasma і sway встановіть її модуль порталу (xdg-desktop-portal-gnome, -kde або -wlr із grim і slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>У Wayland програма отримує пікселі екрана лише через інтерфейс Screenshot порталу стільниці (org.freedesktop.portal.Screenshot), а цей сеанс його не надає. Встановіть xdg-desktop-portal і модуль вашої стільниці: xdg-desktop-portal-gnome у GNOME, xdg-desktop-portal-kde у KDE Plasma, xdg-desktop-portal-wlr із grim і slurp у sway; потім вийдіть із сеансу й увійдіть знову. Деякі стільниці, наприклад Weston, узагалі не дають програмам знімків екрана.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Портал стільниці не прийняв запит (%1). Спробуйте ще раз; якщо помилка повторюється, вийдіть із сеансу й увійдіть знову.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>Вікно знімків екрана стільниці лишилося відкритим без відповіді. Зробіть знімок знову, коли будете готові.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Портал стільниці прийняв запит, але за 30 секунд не дав зображення.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Стільниця скасувала знімок екрана, що не потребував вашої відповіді. Якщо вона питала, чи можна Kerbo робити знімки екрана, зробіть знімок знову й виберіть «Дозволити».</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>У KDE Plasma переконайтеся, що xdg-desktop-portal-kde встановлено й оновлено, потім вийдіть із сеансу й увійдіть знову.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Одного разу ви відповіли «Заборонити», коли стільниця спитала, чи можна програмам робити знімки екрана, і відтоді вона відхиляє всі знімки. Щоб питання з’явилося знову, виконайте цю команду, потім зробіть знімок і виберіть «Дозволити»:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Портал знімків екрана sway (xdg-desktop-portal-wlr) знімає через grim і дає виділити область через slurp, а в цій системі немає %1. Встановіть обидва (sudo apt install grim slurp) і зробіть знімок знову.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim і slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Портал знімків екрана sway записує кожне зображення в %1, а записати туди не може: на цьому місці щось інше. Видаліть %1 (він може належати іншому користувачеві) і зробіть знімок знову.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>Служба знімків екрана стільниці не змогла зробити знімок; можливо, вона зупинилася або впала. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Стільниця записала знімок екрана в %1, але Kerbo не може його прочитати (%2). Спробуйте ще раз; якщо помилка повторюється, перевірте, чи не переповнена тека.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Не вдалося закодувати зображення у PNG.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo запущено</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Стільниця не показує значків у системному лотку, тож Kerbo там не має значка.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Знімок: %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Клавіша, яку стільниця пов’язує з kerbo --capture screen, region або window, теж робить знімок; повторний запуск kerbo відкриває налаштування.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 зайняте іншою програмою й не запускає знімок. Звільніть його в налаштуваннях клавіатури стільниці або призначте там %2 на будь-яку клавішу.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 зайняті іншою програмою й не запускають знімок. Звільніть їх у налаштуваннях клавіатури стільниці або призначте там %2 на будь-які клавіші.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Вийти з Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>Адреса служби має починатися з https:// або http:// і вказувати вузол, наприклад https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>Адреса служби — це лише схема й вузол, без шляху: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>Адреса %1 — звичайний http:// на іншій машині: ваші e-mail і пароль передавалися б відкрито. Використайте адресу https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Налаштування Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>З’єднання</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Немає облікового запису?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Зареєструватися!&lt;/span&gt;&lt;/a&gt;</translation>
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
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Забули?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Адреса служби</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Запускати під час старту системи</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Автоматично оновлювати до нової версії</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo більше не має вашого пароля.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>У зв’язці ключів більше немає пароля для %1: зв’язка нова або запис вилучено. Введіть пароль тут ще раз; зображення, що чекає, вивантажиться, щойно обліковий запис буде прийнято.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo увійшов як %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Немає зв’язки ключів для зберігання пароля, тож Kerbo запитає його знову під час наступного запуску.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Ваш обліковий запис прийнято.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Неправильні дані для входу</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Помилка входу</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Служба: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Вхід не виконано</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Вхід не виконано: знову потрібен пароль %1</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Вхід виконано як %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;На цій стільниці (Wayland) комбінації клавіш задає лише сама стільниця, тож Ctrl+Super+D, R і W тут не належать Kerbo. Додайте власну комбінацію в налаштуваннях клавіатури стільниці для кожної команди, яку хочете викликати клавішею:&lt;/p&gt;&lt;p&gt;Знімок екрана:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Знімок області:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Знімок вікна:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;У README Kerbo описано кроки для GNOME, KDE Plasma і sway. Меню в системному лотку, де стільниця його показує, робить знімки як і раніше.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Лінія (Shift: 0°, 45° або 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Зафарбований прямокутник</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Нумерована позначка</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Пікселізація</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Зафарбовування</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Власний колір…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Товщина %1 px (коліщатко миші)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>у %1 немає Updater</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>Updater не запускається (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>Updater завершився одразу після запуску</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>Updater не запустився</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Заголовок (необов’язково)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Опис (необов’язково)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Повернутися до редактора</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Вивантаження...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Нічого вивантажувати: зображення порожнє.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Відкинути зображення з позначками?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Позначки буде втрачено. «Повернутися до редактора» збереже їх.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Нічого зберігати: зображення порожнє.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Зберегти зображення як</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Файли зображень (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Не вдалося зберегти зображення в %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Нічого копіювати: зображення порожнє.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>Служба не прийняла зображення й не пояснила чому.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Помилка вивантаження</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Неправильні дані для входу</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Помилка входу</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Щось пішло не так</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Не вдалося отримати групи вивантаження</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Без них Kerbo зараз не може вивантажувати. Зображення все ще можна зберегти або скопіювати.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Нічого надсилати</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Видалити через</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 тиждень</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 днів</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не вдається створити теку %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Не вдається записати історію вивантажень: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Знімок екрана Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Адреса знімка екрана</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Відкрити в браузері</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Вигляд посилання</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Копіювати адресу одразу після вивантаження</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Адреса сторінки</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Пряме посилання</translation>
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
        <translation>Жоден браузер не відкрив адресу.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo не знайшов браузера, щоб відкрити
%1
Скопіюйте адресу й відкрийте її в браузері самі.</translation>
    </message>
</context>
</TS>
