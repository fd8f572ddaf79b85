<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Er is een onverwachte fout opgetreden</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>De update is mogelijk mislukt: download het installatieprogramma van de website om zeker te zijn dat alles in orde is.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Update geweigerd: de release is niet ondertekend</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Update geweigerd: het script is te lang</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Update geweigerd: %1 hoort niet bij de ondertekende release</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Update geweigerd: %1 is te groot</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Update geweigerd: het script mag de instelling %1 niet wijzigen</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Update geweigerd: de update is te groot</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Update mislukt: kan niet in de programmamap schrijven</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Update mislukt: een bestand zou buiten de programmamap terechtkomen</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Update geweigerd: %1 is niet het bestand dat de release noemt</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Update mislukt: het downloaden van %1 duurde te lang</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Update mislukt: een bestand kon niet worden gedownload</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Update geweigerd: de bijgewerkte Kerbo zou niet versie %1 zijn</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo legt het scherm, een gebied of het voorste venster vast, laat u de afbeelding annoteren en uploadt die.
Met --capture start de Kerbo die al in deze sessie draait die vastlegging, of start er een nieuwe mee; de sneltoetsen van het bureaublad kunnen deze opdrachten uitvoeren.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Toont het versienummer en sluit af.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Legt het hele scherm, een gebied of het voorste venster vast.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Eén --capture tegelijk.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Onbekende vastlegging &apos;%1&apos;: gebruik screen, region of window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo heeft een grafische sessie nodig en kon het scherm van het bureaublad niet openen (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo heeft een grafische sessie nodig (een X11- of Wayland-bureaublad), en die is er hier niet: DISPLAY noch WAYLAND_DISPLAY is ingesteld. Start Kerbo vanaf het bureaublad, of in een terminal op het bureaublad.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Recente uploads</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Verwijderen op de dienst...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>De laatste bewaren</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Verloopt nooit</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Verlopen</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Verloopt %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Zonder titel</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Nog geen uploads</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>Het adres staat op het klembord.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>De uploadgeschiedenis kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Deze schermafdruk op de dienst verwijderen?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Het adres werkt meteen niet meer, voor iedereen die het heeft.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Kan de schermafdruk niet verwijderen</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Hij ging naar %1, en Kerbo gebruikt nu %2. Verwijder hem op de pagina van die dienst.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>De schermafdruk is op de dienst verwijderd.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Ongeldige aanmeldgegevens</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo draait al in deze sessie: het toont nu zijn instellingen.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo draait al in deze sessie maar antwoordde niet: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo draait vanuit zijn buildmap (%1): het meldt zich niet aan om bij het aanmelden te starten.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>het antwoord is te groot</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>verbinding geweigerd</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host niet gevonden</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>de verbinding werd gesloten voordat het antwoord compleet was</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>TLS-fout: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>De dienst op %1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Er is een nieuwe versie van Kerbo beschikbaar.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Kerbo draait hier als root en werkt zichzelf zo niet bij: start het als uw eigen gebruiker om het bij te werken, of werk het geïnstalleerde pakket bij met het pakketbeheer van het systeem.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Deze Kerbo is voor het hele systeem geïnstalleerd en kan zichzelf dus niet bijwerken: werk het geïnstalleerde pakket bij met het pakketbeheer van het systeem.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>De update kon niet starten.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Er is een nieuwe versie van Kerbo beschikbaar, maar %1. Kerbo blijft werken zoals het is.</translation>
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
        <translation>Pen (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Tekst (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Selecteren en verplaatsen (Ctrl+M); de rechtermuisknop verplaatst met elk gereedschap</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Ongedaan maken Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Opnieuw Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Bijsnijden annuleren</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Pijl (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Rechthoek (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Kerbo wordt bijgewerkt</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo kon geen schermafdruk maken.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Druk op Ctrl+Win+D om te beginnen</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Scherm vastleggen Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Gebied vastleggen Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>Nieuwe versie &amp;installeren</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Kerbo-update</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Er is een nieuwe versie van Kerbo beschikbaar</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Update mislukt: de dienst antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Update geweigerd: de Updater draait niet als root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Update mislukt: de dienst zei niet welke versie de nieuwste is</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Update gestopt: de dienst biedt geen nieuwere versie dan %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Update geweigerd: de release is niet door de uitgever ondertekend</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Update geweigerd: de release die als %1 wordt aangeboden, is ondertekend als %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Update mislukt: het updatescript kon niet worden gedownload</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Update geweigerd: het updatescript is niet het script dat de uitgever ondertekende</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Update mislukt: het updatescript kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Sluit dit venster om Kerbo opnieuw te starten.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Recente uploads</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Nog geen uploads</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Alle uploads...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: leg vast via dit menu of met de toetsen die u in de instellingen van uw bureaublad hebt ingesteld</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Scherm vastleggen</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Gebied vastleggen</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Venster vastleggen</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Venster vastleggen Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>De dienst antwoordde: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>Op GNOME komen de schermafdrukken van xdg-desktop-portal-gnome: controleer of het geïnstalleerd is, meld u dan af en weer aan.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>Op KDE Plasma komen de schermafdrukken van xdg-desktop-portal-kde: controleer of het geïnstalleerd is, meld u dan af en weer aan.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>Op sway komen de schermafdrukken van xdg-desktop-portal-wlr, dat ze maakt met grim en u met slurp een gebied laat slepen: installeer alle drie (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Uw bureaublad biedt programma’s mogelijk helemaal geen schermafdrukken (Weston biedt er geen); installeer op GNOME, KDE Plasma en sway de portaal-backend (xdg-desktop-portal-gnome, -kde, of -wlr met grim en slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>Op Wayland krijgt een programma de pixels van het scherm alleen via de Screenshot-interface van het bureaubladportaal (org.freedesktop.portal.Screenshot), en deze sessie biedt die niet. Installeer xdg-desktop-portal en de backend van uw bureaublad: xdg-desktop-portal-gnome op GNOME, xdg-desktop-portal-kde op KDE Plasma, xdg-desktop-portal-wlr met grim en slurp op sway; meld u daarna af en weer aan. Sommige bureaubladen, zoals Weston, bieden programma’s helemaal geen schermafdrukken.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Het bureaubladportaal nam het verzoek niet aan (%1). Probeer het opnieuw; als het blijft mislukken, meld u af en weer aan.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>Het schermafdrukvenster van het bureaublad bleef open zonder antwoord. Leg opnieuw vast wanneer u klaar bent.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Het bureaubladportaal nam het verzoek aan maar gaf binnen 30 seconden geen afbeelding.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Het bureaublad annuleerde een schermafdruk waarvoor geen antwoord van u nodig was. Als het vroeg of Kerbo schermafdrukken mag maken, leg dan opnieuw vast en kies Toestaan.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>Controleer op KDE Plasma of xdg-desktop-portal-kde geïnstalleerd en bijgewerkt is, meld u dan af en weer aan.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>U antwoordde ooit Weigeren toen uw bureaublad vroeg of programma’s schermafdrukken mogen maken, en sindsdien weigert het elke schermafdruk. Voer deze opdracht uit om het opnieuw gevraagd te worden, leg dan vast en kies Toestaan:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Het schermafdrukportaal van sway (xdg-desktop-portal-wlr) maakt afbeeldingen met grim en laat u met slurp een gebied slepen, en op dit systeem ontbreekt %1. Installeer beide (sudo apt install grim slurp) en leg opnieuw vast.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim en slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Het schermafdrukportaal van sway schrijft elke afbeelding naar %1, en kan daar niet schrijven: er staat iets anders op die plaats. Verwijder %1 (het kan van een andere gebruiker zijn) en leg opnieuw vast.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>De schermafdrukdienst van het bureaublad kon de afbeelding niet maken; hij is mogelijk gestopt of vastgelopen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Het bureaublad schreef de schermafdruk naar %1, maar Kerbo kan hem niet lezen (%2). Probeer het opnieuw; als het blijft mislukken, controleer dan of de map niet vol is.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>De afbeelding kon niet als PNG worden gecodeerd.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo draait</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Uw bureaublad toont geen pictogrammen in het systeemvak, dus Kerbo heeft daar geen pictogram.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Leg vast met %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Een toets die uw bureaublad aan kerbo --capture screen, region of window koppelt, legt ook vast; kerbo opnieuw starten opent de instellingen.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 is bezet door een ander programma en start dus geen vastlegging. Maak het vrij in de toetsenbordinstellingen van uw bureaublad, of koppel daar %2 aan een toets naar keuze.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 zijn bezet door een ander programma en starten dus geen vastlegging. Maak ze vrij in de toetsenbordinstellingen van uw bureaublad, of koppel daar %2 aan toetsen naar keuze.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Kerbo afsluiten</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>Het adres van de dienst moet beginnen met https:// of http:// en een host noemen, bijvoorbeeld https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>Het adres van de dienst is alleen een schema en een host, zonder pad: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>Het adres %1 is gewoon http:// op een andere machine: uw e-mailadres en wachtwoord zouden onversleuteld verstuurd worden. Gebruik een https://-adres.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Kerbo-instellingen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nog geen account?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Nu registreren!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Vergeten?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Adres van de dienst</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Starten bij systeemstart</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Automatisch bijwerken bij een nieuwe versie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo heeft uw wachtwoord niet meer.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>De sleutelbos bevat geen wachtwoord meer voor %1: een nieuwe sleutelbos, of het item is verwijderd. Voer het wachtwoord hier opnieuw in; een afbeelding die op uploaden wacht, gaat omhoog zodra het account is geaccepteerd.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo is aangemeld als %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Er is geen sleutelbos om het wachtwoord te bewaren, dus Kerbo vraagt er bij de volgende start opnieuw om.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Uw account is geaccepteerd.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Ongeldige aanmeldgegevens</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Dienst: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Geen account aangemeld</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Niet aangemeld: het wachtwoord van %1 is opnieuw nodig</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Aangemeld als %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Op dit bureaublad (Wayland) stelt alleen het bureaublad zelf sneltoetsen in, dus Ctrl+Super+D, R en W zijn hier niet van Kerbo. Voeg in de toetsenbordinstellingen van het bureaublad een eigen sneltoets toe voor elke opdracht die u onder een toets wilt:&lt;/p&gt;&lt;p&gt;Het scherm vastleggen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Een gebied vastleggen:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Een venster vastleggen:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;De README van Kerbo beschrijft de stappen voor GNOME, KDE Plasma en sway. Het menu in het systeemvak, waar het bureaublad er een toont, legt vast zoals voorheen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Kies een kleur</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Lijn (Shift: 0°, 45° of 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gevulde rechthoek</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Genummerde markering</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixeleren</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Afdekvlak</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Eigen kleur…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Dikte %1 px (muiswiel)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>er is geen Updater in %1</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>de Updater kan niet worden gestart (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>de Updater stopte zodra hij begon</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>de Updater kwam niet op</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titel (optioneel)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Beschrijving (optioneel)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Terug naar editor</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Er is niets te uploaden: de afbeelding is leeg.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>De geannoteerde afbeelding weggooien?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>De aantekeningen gaan verloren. &quot;Terug naar editor&quot; houdt ze.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Er is niets op te slaan: de afbeelding is leeg.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Afbeeldingsbestanden (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Er is niets te kopiëren: de afbeelding is leeg.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>De dienst nam de afbeelding niet aan en gaf geen reden.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Ongeldige aanmeldgegevens</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Kan de uploadgroepen niet ophalen</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Kerbo kan nu niet zonder deze uploaden. U kunt de afbeelding nog wel opslaan of kopiëren.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Niets te versturen</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Verwijderen na</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dagen</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Kan de uploadgeschiedenis niet schrijven: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Kerbo-schermafdruk</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Adres van de schermafdruk</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Vorm van de link</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Het adres kopiëren zodra een upload klaar is</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Adres van de pagina</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Directe link</translation>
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
        <translation>Geen webbrowser heeft het adres geopend.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo vond geen webbrowser om
%1
te openen. Kopieer het adres en open het zelf in een browser.</translation>
    </message>
</context>
</TS>
