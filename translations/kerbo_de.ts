<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>Die Aktualisierung ist möglicherweise fehlgeschlagen. Bitte laden Sie das Installationsprogramm von der Website herunter, damit alles in Ordnung ist.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Update abgelehnt: Die Version ist nicht signiert</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Update abgelehnt: Das Skript ist zu lang</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Update abgelehnt: %1 gehört nicht zur signierten Version</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Update abgelehnt: %1 ist zu groß</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Update abgelehnt: Das Skript darf die Einstellung %1 nicht ändern</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Update abgelehnt: Das Update ist zu groß</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Update fehlgeschlagen: Ordner schreibgeschützt</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Update fehlgeschlagen: Eine Datei läge außerhalb des Programmordners</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Update abgelehnt: %1 ist nicht die Datei, die die Version nennt</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Update fehlgeschlagen: Der Download von %1 dauerte zu lange</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Update fehlgeschlagen: Download nicht möglich</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Update abgelehnt: Das neue Kerbo wäre nicht Version %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo nimmt den Bildschirm, einen Bereich oder das vordere Fenster auf, lässt Sie das Bild beschriften und lädt es hoch.
Mit --capture startet das Kerbo, das in dieser Sitzung schon läuft, diese Aufnahme, oder ein neues startet mit ihr; die Tastenkürzel eines Desktops können diese Befehle ausführen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Die Versionsnummer ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Den ganzen Bildschirm, einen Bereich oder das vordere Fenster aufnehmen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Nur ein --capture auf einmal.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Unbekannte Aufnahme &apos;%1&apos;: screen, region oder window verwenden.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo braucht eine grafische Sitzung und konnte die Anzeige des Desktops nicht öffnen (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo braucht eine grafische Sitzung (einen X11- oder Wayland-Desktop), und hier gibt es keine: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Starten Sie Kerbo vom Desktop aus oder in einem Terminal des Desktops.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Letzte Uploads</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Im Dienst löschen...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Die letzten behalten:</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Läuft nie ab</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Läuft ab: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Noch keine Uploads</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>Die Adresse ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>Der Upload-Verlauf konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Diesen Screenshot im Dienst löschen?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Seine Adresse funktioniert sofort nicht mehr, für alle, die sie haben.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Der Screenshot konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Er ging an %1, und Kerbo nutzt jetzt %2. Löschen Sie ihn auf der Seite dieses Dienstes.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>Der Screenshot wurde im Dienst gelöscht.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgegangen</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Ungültige Anmeldedaten</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo läuft in dieser Sitzung bereits: Es zeigt jetzt seine Einstellungen.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo läuft in dieser Sitzung bereits, hat aber nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo läuft aus seinem Build-Ordner (%1): Es trägt sich nicht für den Start bei der Anmeldung ein.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>die Antwort ist zu groß</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>die Verbindung wurde geschlossen, bevor die Antwort vollständig war</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>TLS-Fehler: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Der Dienst unter %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgegangen</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Eine neue Version von Kerbo ist verfügbar.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Dieses Kerbo ist für das ganze System installiert und kann sich daher nicht selbst aktualisieren: Aktualisieren Sie das installierte Paket mit der Paketverwaltung des Systems.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Kerbo läuft hier als root und aktualisiert sich so nicht selbst: Starten Sie es als Ihr eigener Benutzer, um es zu aktualisieren, oder aktualisieren Sie das installierte Paket mit der Paketverwaltung des Systems.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>Das Update konnte nicht starten.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Eine neue Version von Kerbo ist verfügbar, aber %1. Kerbo läuft unverändert weiter.</translation>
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
        <translation>Stift (Strg+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Text (Strg+T)</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Rückgängig Strg+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Wiederholen Strg+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Zuschneiden abbrechen</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Pfeil (Strg+A)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Kerbo wird aktualisiert</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>Neue Version &amp;installieren</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Strg+Win+D drücken, um zu beginnen</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Bildschirm aufnehmen Strg+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Bereich aufnehmen Strg+Win+R</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Kerbo-Aktualisierung</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Eine neue Version von Kerbo steht zur Aktualisierung bereit</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Auswählen und verschieben (Strg+M); die rechte Maustaste verschiebt mit jedem Werkzeug</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Rechteck (Strg+R)</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Update fehlgeschlagen: Der Dienst hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Update abgelehnt: Der Updater läuft nicht als root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Update fehlgeschlagen: Der Dienst nannte keine neueste Version</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Update beendet: Der Dienst bietet keine neuere Version als %1 an</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Update abgelehnt: Die Version ist nicht vom Herausgeber signiert</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Update abgelehnt: Die als %1 angebotene Version ist als %2 signiert</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Update fehlgeschlagen: Das Update-Skript konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Update abgelehnt: Das Update-Skript ist nicht das vom Herausgeber signierte</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Update fehlgeschlagen: Das Update-Skript ist nicht lesbar</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Schließen Sie dieses Fenster, um Kerbo wieder zu starten.</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo konnte kein Bildschirmfoto aufnehmen.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Letzte Uploads</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Noch keine Uploads</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Alle Uploads...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: Aufnehmen über dieses Menü oder mit den Tasten, die Sie in den Einstellungen Ihres Desktops belegt haben</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Fenster aufnehmen Strg+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>Der Dienst meldet: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>Unter GNOME kommen die Bildschirmfotos von xdg-desktop-portal-gnome: Stellen Sie sicher, dass es installiert ist, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>Unter KDE Plasma kommen die Bildschirmfotos von xdg-desktop-portal-kde: Stellen Sie sicher, dass es installiert ist, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>Unter sway kommen die Bildschirmfotos von xdg-desktop-portal-wlr, das sie mit grim aufnimmt und einen Bereich mit slurp aufziehen lässt: Installieren Sie alle drei (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Ihr Desktop bietet Programmen vielleicht gar keine Bildschirmfotos an (Weston bietet keine); unter GNOME, KDE Plasma und sway installieren Sie sein Portal-Backend (xdg-desktop-portal-gnome, -kde, oder -wlr mit grim und slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>Unter Wayland bekommt ein Programm die Pixel des Bildschirms nur über die Screenshot-Schnittstelle des Desktop-Portals (org.freedesktop.portal.Screenshot), und diese Sitzung bietet keine. Installieren Sie xdg-desktop-portal und das Backend Ihres Desktops: xdg-desktop-portal-gnome unter GNOME, xdg-desktop-portal-kde unter KDE Plasma, xdg-desktop-portal-wlr mit grim und slurp unter sway; melden Sie sich dann ab und wieder an. Manche Desktops, etwa Weston, bieten Programmen gar keine Bildschirmfotos an.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Das Desktop-Portal hat die Anfrage nicht angenommen (%1). Versuchen Sie es noch einmal; scheitert es weiter, melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>Der Bildschirmfoto-Dialog des Desktops blieb ohne Antwort offen. Nehmen Sie erneut auf, wenn Sie so weit sind.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Das Desktop-Portal hat die Anfrage angenommen, aber binnen 30 Sekunden kein Bild geliefert.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Der Desktop hat ein Bildschirmfoto abgebrochen, für das er Sie nichts fragen musste. Hat er gefragt, ob Kerbo Bildschirmfotos aufnehmen darf, nehmen Sie erneut auf und wählen Sie Erlauben.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>Stellen Sie unter KDE Plasma sicher, dass xdg-desktop-portal-kde installiert und aktuell ist, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Sie haben einmal Verweigern gewählt, als Ihr Desktop fragte, ob Anwendungen Bildschirmfotos aufnehmen dürfen, und seitdem lehnt er jedes Bildschirmfoto ab. Damit er wieder fragt, führen Sie diesen Befehl aus, nehmen dann auf und wählen Erlauben:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Das Bildschirmfoto-Portal von sway (xdg-desktop-portal-wlr) nimmt Bilder mit grim auf und lässt einen Bereich mit slurp aufziehen, und diesem System fehlt %1. Installieren Sie beide (sudo apt install grim slurp) und nehmen Sie erneut auf.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim und slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Das Bildschirmfoto-Portal von sway schreibt jedes Bild nach %1 und kann dort nicht schreiben: Etwas anderes steht an seiner Stelle. Entfernen Sie %1 (es kann einem anderen Benutzer gehören) und nehmen Sie erneut auf.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>Der Bildschirmfoto-Dienst des Desktops konnte das Bild nicht aufnehmen; vielleicht wurde er beendet oder ist abgestürzt. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Der Desktop hat das Bildschirmfoto nach %1 geschrieben, aber Kerbo kann es nicht lesen (%2). Versuchen Sie es noch einmal; scheitert es weiter, prüfen Sie, ob der Datenträger voll ist.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo läuft</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Ihr Desktop zeigt keine Symbole im Systemabschnitt der Kontrollleiste, daher hat Kerbo dort kein Symbol.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Aufnehmen mit %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Eine Taste, die Ihr Desktop an kerbo --capture screen, region oder window bindet, nimmt ebenso auf; ein erneuter Aufruf von kerbo öffnet die Einstellungen.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 ist von einem anderen Programm belegt und startet daher keine Aufnahme. Geben Sie die Kombination in den Tastatureinstellungen Ihres Desktops frei oder binden Sie dort %2 an eine Taste Ihrer Wahl.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 sind von einem anderen Programm belegt und starten daher keine Aufnahme. Geben Sie die Kombinationen in den Tastatureinstellungen Ihres Desktops frei oder binden Sie dort %2 an Tasten Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Kerbo beenden</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>Die Dienstadresse muss mit https:// oder http:// beginnen und einen Host nennen, zum Beispiel https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>Die Dienstadresse besteht nur aus Schema und Host, ohne Pfad: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>Die Adresse %1 ist unverschlüsseltes http:// auf einem anderen Rechner: Ihre E-Mail-Adresse und Ihr Passwort würden im Klartext übertragen. Verwenden Sie eine https://-Adresse.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Kerbo-Einstellungen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-Mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Neue Versionen automatisch installieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Ungültige Anmeldedaten</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Jetzt registrieren!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Vergessen?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Dienstadresse</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Dienst: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Kein Konto angemeldet</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo ist als %1 angemeldet.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Es ist kein Schlüsselbund verfügbar, um das Passwort aufzubewahren, daher fragt Kerbo beim nächsten Start erneut danach.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Ihr Konto wurde angenommen.</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Nicht angemeldet: Das Passwort von %1 wird wieder gebraucht</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo hat Ihr Passwort nicht mehr.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>Der Schlüsselbund enthält kein Passwort für %1 mehr: ein neuer Schlüsselbund, oder der Eintrag wurde entfernt. Geben Sie das Passwort hier erneut ein; ein Bild, das auf das Hochladen wartet, wird hochgeladen, sobald das Konto angenommen ist.</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf diesem Desktop (Wayland) legt nur der Desktop selbst Tastenkürzel fest, daher gehören Strg+Super+D, R und W hier nicht Kerbo. Legen Sie in den Tastatureinstellungen des Desktops für jeden Befehl, den Sie auf einer Taste haben möchten, ein eigenes Tastenkürzel an:&lt;/p&gt;&lt;p&gt;Bildschirm aufnehmen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Bereich aufnehmen:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Fenster aufnehmen:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbos README beschreibt die Schritte für GNOME, KDE Plasma und sway. Das Menü im Infobereich, wo der Desktop einen zeigt, nimmt weiter auf wie bisher.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Schwärzen (Kasten)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Eigene Farbe …</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Breite %1 px (Mausrad)</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Linie (Umschalt: 0°, 45° oder 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Nummerierte Markierung</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>in %1 gibt es keinen Updater</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>der Updater lässt sich nicht ausführen (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>der Updater endete gleich nach dem Start</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>der Updater kam nicht hoch</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titel (optional)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Beschreibung (optional)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Es gibt nichts hochzuladen: Das Bild ist leer.</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Es gibt nichts zu speichern: Das Bild ist leer.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Bilddateien (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Es gibt nichts zu kopieren: Das Bild ist leer.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Ungültige Anmeldedaten</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nichts zu senden</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>Der Dienst hat das Bild nicht angenommen und keinen Grund genannt.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgegangen</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Die Upload-Gruppen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Ohne sie kann Kerbo jetzt nicht hochladen. Sie können das Bild aber speichern oder kopieren.</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Zurück zum Editor</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Das beschriftete Bild verwerfen?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Seine Anmerkungen gehen verloren. „Zurück zum Editor“ behält sie.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Löschen nach</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tagen</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Der Upload-Verlauf kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Kerbo-Screenshot</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Adresse des Screenshots</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Form des Links</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Die Adresse nach jedem Upload sofort kopieren</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Adresse der Seite</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Direkter Link</translation>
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
        <translation>Kein Webbrowser hat die Adresse geöffnet.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo hat keinen Webbrowser gefunden, um
%1
zu öffnen. Kopieren Sie die Adresse und öffnen Sie sie selbst in einem Browser.</translation>
    </message>
</context>
</TS>
