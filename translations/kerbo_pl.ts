<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Wystąpił nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>Aktualizacja mogła się nie powieść: pobierz instalator ze strony internetowej, aby upewnić się, że wszystko działa.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Aktualizacja odrzucona: wydanie nie jest podpisane</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Aktualizacja odrzucona: skrypt jest za długi</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Aktualizacja odrzucona: %1 nie należy do podpisanego wydania</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Aktualizacja odrzucona: %1 jest za duży</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Aktualizacja odrzucona: skrypt nie może zmieniać ustawienia %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Aktualizacja odrzucona: aktualizacja jest za duża</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Aktualizacja nie powiodła się: nie można zapisać w folderze programu</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Aktualizacja nie powiodła się: plik trafiłby poza folder programu</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Aktualizacja odrzucona: %1 nie jest plikiem wskazanym przez wydanie</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Aktualizacja nie powiodła się: pobieranie %1 trwało zbyt długo</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Aktualizacja nie powiodła się: nie można pobrać pliku</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Aktualizacja odrzucona: zaktualizowany Kerbo nie byłby wersją %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo przechwytuje ekran, obszar lub okno na pierwszym planie, pozwala dodać adnotacje i wysyła obraz.
Z --capture przechwytywanie rozpoczyna Kerbo działający już w tej sesji albo nowy, który z nim startuje; skróty pulpitu mogą uruchamiać te polecenia.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Wypisuje numer wersji i kończy.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Przechwytuje cały ekran, obszar lub okno na pierwszym planie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Tylko jedno --capture naraz.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Nieznane przechwytywanie „%1”: użyj screen, region lub window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo potrzebuje sesji graficznej i nie mógł otworzyć ekranu pulpitu (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo potrzebuje sesji graficznej (pulpitu X11 lub Wayland), a tutaj jej nie ma: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY. Uruchom Kerbo z pulpitu albo w terminalu pulpitu.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Ostatnio wysłane</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Usuń w usłudze...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Zachowaj ostatnie</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Nigdy nie wygasa</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Wygasł</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Wygasa %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Jeszcze nic nie wysłano</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>Adres jest w schowku.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>Nie można zapisać historii wysyłania</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Usunąć ten zrzut ekranu w usłudze?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Jego adres od razu przestaje działać dla wszystkich, którzy go mają.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Nie można usunąć zrzutu ekranu</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Trafił do %1, a Kerbo używa teraz %2. Usuń go na stronie tamtej usługi.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>Zrzut ekranu został usunięty w usłudze.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Nieprawidłowe dane logowania</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo już działa w tej sesji: teraz pokazuje swoje ustawienia.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo już działa w tej sesji, ale nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo działa z folderu kompilacji (%1): nie rejestruje się do uruchamiania przy logowaniu.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>odpowiedź jest zbyt duża</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>nie znaleziono hosta</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>połączenie zostało zamknięte przed końcem odpowiedzi</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>przekroczono limit czasu</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>błąd TLS: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Nie można połączyć się z usługą pod adresem %1: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Dostępna jest nowa wersja programu Kerbo.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Kerbo działa tu jako root i w ten sposób się nie aktualizuje: uruchom go jako własny użytkownik, aby go zaktualizować, albo zaktualizuj zainstalowany pakiet menedżerem pakietów systemu.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Ten Kerbo jest zainstalowany dla całego systemu, więc nie może sam się zaktualizować: zaktualizuj zainstalowany pakiet menedżerem pakietów systemu.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>Nie można rozpocząć aktualizacji.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Dostępna jest nowa wersja programu Kerbo, ale %1. Kerbo działa dalej bez zmian.</translation>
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
        <translation>Pióro (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Tekst (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Zaznacz i przesuń (Ctrl+M); prawy przycisk myszy przesuwa w każdym narzędziu</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Cofnij Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Ponów Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Anuluj przycinanie</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Strzałka (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Prostokąt (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Aktualizacja Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo nie mógł wykonać zrzutu ekranu.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Naciśnij Ctrl+Win+D, aby zacząć</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Przechwyć ekran Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Przechwyć obszar Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Zainstaluj nową wersję</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Aktualizacja programu Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Dostępna jest nowa wersja programu Kerbo</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Aktualizacja nie powiodła się: usługa nie odpowiedziała na czas</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Aktualizacja odrzucona: Updater nie działa jako root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Aktualizacja nie powiodła się: usługa nie podała, która wersja jest najnowsza</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Aktualizacja przerwana: usługa nie oferuje wersji nowszej niż %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Aktualizacja odrzucona: wydanie nie jest podpisane przez wydawcę</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Aktualizacja odrzucona: wydanie oferowane jako %1 jest podpisane jako %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Aktualizacja nie powiodła się: nie można pobrać skryptu aktualizacji</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Aktualizacja odrzucona: skrypt aktualizacji nie jest tym, który podpisał wydawca</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Aktualizacja nie powiodła się: nie można odczytać skryptu aktualizacji</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Zamknij to okno, aby ponownie uruchomić Kerbo.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Ostatnio wysłane</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Jeszcze nic nie wysłano</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Wszystkie wysłane...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: przechwytuj z tego menu lub klawiszami ustawionymi w ustawieniach pulpitu</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Przechwyć ekran</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Przechwyć obszar</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Przechwyć okno</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Przechwyć okno Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>Usługa odpowiedziała: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>W GNOME zrzuty ekranu pochodzą z xdg-desktop-portal-gnome: upewnij się, że jest zainstalowany, a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>W KDE Plasma zrzuty ekranu pochodzą z xdg-desktop-portal-kde: upewnij się, że jest zainstalowany, a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>W sway zrzuty ekranu pochodzą z xdg-desktop-portal-wlr, który wykonuje je przez grim i pozwala zaznaczyć obszar przez slurp: zainstaluj wszystkie trzy (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Pulpit może w ogóle nie udostępniać programom zrzutów ekranu (Weston ich nie udostępnia); w GNOME, KDE Plasma i sway zainstaluj jego backend portalu (xdg-desktop-portal-gnome, -kde albo -wlr z grim i slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>W Wayland program dostaje piksele ekranu tylko przez interfejs Screenshot portalu pulpitu (org.freedesktop.portal.Screenshot), a ta sesja go nie udostępnia. Zainstaluj xdg-desktop-portal i backend swojego pulpitu: xdg-desktop-portal-gnome w GNOME, xdg-desktop-portal-kde w KDE Plasma, xdg-desktop-portal-wlr z grim i slurp w sway; potem wyloguj się i zaloguj ponownie. Niektóre pulpity, jak Weston, w ogóle nie udostępniają programom zrzutów ekranu.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Portal pulpitu nie przyjął żądania (%1). Spróbuj ponownie; jeśli nadal się nie udaje, wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>Okno zrzutów ekranu pulpitu pozostało otwarte bez odpowiedzi. Przechwyć ponownie, gdy będziesz gotowy.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Portal pulpitu przyjął żądanie, ale w ciągu 30 sekund nie dał obrazu.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Pulpit anulował zrzut ekranu, który nie wymagał Twojej odpowiedzi. Jeśli zapytał, czy Kerbo może wykonywać zrzuty ekranu, przechwyć ponownie i wybierz Zezwól.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>W KDE Plasma upewnij się, że xdg-desktop-portal-kde jest zainstalowany i aktualny, a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Kiedyś odpowiedziałeś Odmów, gdy pulpit zapytał, czy aplikacje mogą wykonywać zrzuty ekranu, i od tej pory odrzuca każdy zrzut. Aby pytanie pojawiło się znowu, uruchom to polecenie, a potem przechwyć i wybierz Zezwól:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Portal zrzutów ekranu sway (xdg-desktop-portal-wlr) wykonuje obrazy przez grim i pozwala zaznaczyć obszar przez slurp, a w tym systemie brakuje %1. Zainstaluj oba (sudo apt install grim slurp) i przechwyć ponownie.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim i slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Portal zrzutów ekranu sway zapisuje każdy obraz w %1 i nie może tam pisać: na tym miejscu jest coś innego. Usuń %1 (może należeć do innego użytkownika) i przechwyć ponownie.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>Usługa zrzutów ekranu pulpitu nie wykonała obrazu; mogła się zatrzymać lub ulec awarii. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Pulpit zapisał zrzut ekranu w %1, ale Kerbo nie może go odczytać (%2). Spróbuj ponownie; jeśli nadal się nie udaje, sprawdź, czy folder nie jest pełny.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Nie można zakodować obrazu jako PNG.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo działa</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Pulpit nie pokazuje ikon w zasobniku, więc Kerbo nie ma tam ikony.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Przechwytuj za pomocą %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Klawisz, który pulpit przypisze do kerbo --capture screen, region lub window, także przechwytuje; ponowne uruchomienie kerbo otwiera ustawienia.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 jest zajęty przez inny program, więc nie uruchamia przechwytywania. Zwolnij go w ustawieniach klawiatury pulpitu albo przypisz tam %2 do wybranego klawisza.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 są zajęte przez inny program, więc nie uruchamiają przechwytywania. Zwolnij je w ustawieniach klawiatury pulpitu albo przypisz tam %2 do wybranych klawiszy.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Zakończ Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>Adres usługi musi zaczynać się od https:// lub http:// i wskazywać hosta, na przykład https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>Adres usługi to tylko schemat i host, bez ścieżki: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>Adres %1 to zwykły http:// na innym komputerze: e-mail i hasło byłyby przesyłane jawnie. Użyj adresu https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Ustawienia programu Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Zarejestruj się!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Nie pamiętasz?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Adres usługi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Aktualizuj automatycznie do nowej wersji</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo nie ma już Twojego hasła.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>Pęk kluczy nie zawiera już hasła dla %1: nowy pęk kluczy albo usunięty wpis. Wpisz tu hasło ponownie; obraz czekający na wysłanie zostanie wysłany, gdy konto zostanie przyjęte.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo jest zalogowany jako %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Brak pęku kluczy do przechowania hasła, więc Kerbo poprosi o nie ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Twoje konto zostało przyjęte.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Nieprawidłowe dane logowania</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Usługa: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Brak zalogowanego konta</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Nie zalogowano: ponownie potrzebne jest hasło dla %1</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Zalogowano jako %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na tym pulpicie (Wayland) tylko sam pulpit ustawia skróty klawiszowe, więc Ctrl+Super+D, R i W nie należą tu do Kerbo. Dodaj własny skrót w ustawieniach klawiatury pulpitu dla każdego polecenia, które chcesz mieć pod klawiszem:&lt;/p&gt;&lt;p&gt;Przechwyć ekran:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Przechwyć obszar:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Przechwyć okno:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;README programu Kerbo opisuje kroki dla GNOME, KDE Plasma i sway. Menu w zasobniku, tam gdzie pulpit go pokazuje, przechwytuje jak dotąd.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Linia (Shift: 0°, 45° lub 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Wypełniony prostokąt</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Numerowany znacznik</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselizacja</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Zasłona</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Własny kolor…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Grubość %1 px (kółko myszy)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>w %1 nie ma programu Updater</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>nie można uruchomić programu Updater (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>Updater zakończył działanie zaraz po uruchomieniu</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>Updater się nie uruchomił</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Tytuł (opcjonalnie)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Opis (opcjonalnie)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Wróć do edytora</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Nie ma czego wysłać: obraz jest pusty.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Odrzucić obraz z adnotacjami?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Adnotacje zostaną utracone. „Wróć do edytora” je zachowuje.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Nie ma czego zapisać: obraz jest pusty.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Pliki obrazów (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Zapisywanie nie powiodło się</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Nie można zapisać obrazu w %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Nie ma czego skopiować: obraz jest pusty.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>Usługa nie przyjęła obrazu i nie podała powodu.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Nieprawidłowe dane logowania</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Nie można pobrać grup wysyłania</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Kerbo nie może teraz wysyłać bez nich. Nadal możesz zapisać lub skopiować obraz.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nic do wysłania</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Usuń po</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 tydzień</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Nie można zapisać historii wysyłania: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Zrzut ekranu Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Adres zrzutu ekranu</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Postać odnośnika</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Kopiuj adres zaraz po zakończeniu wysyłania</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Adres strony</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Bezpośredni odnośnik</translation>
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
        <translation>Żadna przeglądarka nie otworzyła adresu.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo nie znalazł przeglądarki, aby otworzyć
%1
Skopiuj adres i otwórz go samodzielnie w przeglądarce.</translation>
    </message>
</context>
</TS>
