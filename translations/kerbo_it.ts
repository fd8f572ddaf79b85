<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>L&apos;aggiornamento potrebbe non essere riuscito: scarica il programma di installazione dal sito web per assicurarti che tutto funzioni.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Aggiornamento rifiutato: la versione non è firmata</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Aggiornamento rifiutato: lo script è troppo lungo</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Aggiornamento rifiutato: %1 non fa parte della versione firmata</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Aggiornamento rifiutato: %1 è troppo grande</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Aggiornamento rifiutato: lo script non può modificare l&apos;impostazione %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Aggiornamento rifiutato: l&apos;aggiornamento è troppo grande</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Aggiornamento non riuscito: impossibile scrivere nella cartella del programma</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Aggiornamento non riuscito: un file finirebbe fuori dalla cartella del programma</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Aggiornamento rifiutato: %1 non è il file indicato dalla versione</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Aggiornamento non riuscito: il download di %1 ha richiesto troppo tempo</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Aggiornamento non riuscito: impossibile scaricare un file</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Aggiornamento rifiutato: il Kerbo aggiornato non sarebbe la versione %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo cattura lo schermo, un&apos;area o la finestra in primo piano, ti lascia annotare l&apos;immagine e la carica.
Con --capture, il Kerbo già in esecuzione in questa sessione avvia quella cattura, oppure ne parte uno nuovo con essa; le scorciatoie del desktop possono eseguire questi comandi.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Stampa il numero di versione ed esce.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Cattura l&apos;intero schermo, un&apos;area o la finestra in primo piano.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Un solo --capture alla volta.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Cattura sconosciuta &apos;%1&apos;: usa screen, region o window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo ha bisogno di una sessione grafica e non è riuscito ad aprire il display del desktop (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo ha bisogno di una sessione grafica (un desktop X11 o Wayland) e qui non ce n&apos;è: né DISPLAY né WAYLAND_DISPLAY sono impostati. Avvia Kerbo dal desktop o in un terminale del desktop.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Caricamenti recenti</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia l&apos;indirizzo</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Elimina dal servizio...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Conserva gli ultimi</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Non scade mai</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Scaduta</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Scade il %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Ancora nessun caricamento</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>L&apos;indirizzo è negli appunti.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>Impossibile scrivere la cronologia dei caricamenti</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Eliminare questa schermata dal servizio?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Il suo indirizzo smette subito di funzionare, per chiunque lo abbia.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Impossibile eliminare la schermata</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>È stata caricata su %1, e ora Kerbo usa %2. Eliminala dalla pagina di quel servizio.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>La schermata è stata eliminata dal servizio.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Dati di accesso non validi</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo è già in esecuzione in questa sessione: ora mostra le sue impostazioni.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo è già in esecuzione in questa sessione ma non ha risposto: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo è eseguito dalla sua cartella di compilazione (%1): non si registra per l&apos;avvio all&apos;accesso.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>la risposta è troppo grande</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host non trovato</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>la connessione è stata chiusa prima che la risposta fosse completa</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>errore TLS: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Impossibile raggiungere il servizio su %1: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>È disponibile una nuova versione di Kerbo.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Qui Kerbo è eseguito come root e in questo modo non si aggiorna: avvialo con il tuo utente per aggiornarlo, oppure aggiorna il pacchetto installato con il gestore di pacchetti del sistema.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Questo Kerbo è installato per tutto il sistema, quindi non può aggiornarsi da solo: aggiorna il pacchetto installato con il gestore di pacchetti del sistema.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>Impossibile avviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>È disponibile una nuova versione di Kerbo, ma %1. Kerbo continua a funzionare così com&apos;è.</translation>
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
        <translation>Penna (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Testo (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Seleziona e sposta (Ctrl+M); il tasto destro del mouse sposta con qualsiasi strumento</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Annulla Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Ripeti Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Annulla ritaglio</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Freccia (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Rettangolo (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Aggiornamento di Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo non ha potuto acquisire una schermata.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Premi Ctrl+Win+D per iniziare</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Cattura lo schermo Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Cattura un&apos;area Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Installa la nuova versione</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Aggiornamento di Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>È disponibile una nuova versione di Kerbo</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Aggiornamento non riuscito: il servizio non ha risposto in tempo</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Aggiornamento rifiutato: l&apos;Updater non viene eseguito come root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Aggiornamento non riuscito: il servizio non ha indicato quale versione è la più recente</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Aggiornamento interrotto: il servizio non offre versioni più recenti della %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Aggiornamento rifiutato: la versione non è firmata dall&apos;editore</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Aggiornamento rifiutato: la versione offerta come %1 è firmata come %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Aggiornamento non riuscito: impossibile scaricare lo script di aggiornamento</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Aggiornamento rifiutato: lo script di aggiornamento non è quello firmato dall&apos;editore</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Aggiornamento non riuscito: lo script di aggiornamento non può essere letto</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Chiudi questa finestra per riavviare Kerbo.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Caricamenti recenti</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Ancora nessun caricamento</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Tutti i caricamenti...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: cattura da questo menu o con i tasti assegnati nelle impostazioni del desktop</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Cattura lo schermo</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Cattura un&apos;area</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Cattura una finestra</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Cattura una finestra Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>Il servizio ha risposto: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>Su GNOME le schermate arrivano da xdg-desktop-portal-gnome: assicurati che sia installato, poi esci e rientra nella sessione.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>Su KDE Plasma le schermate arrivano da xdg-desktop-portal-kde: assicurati che sia installato, poi esci e rientra nella sessione.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>Su sway le schermate arrivano da xdg-desktop-portal-wlr, che le acquisisce con grim e ti fa trascinare un&apos;area con slurp: installa tutti e tre (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Il desktop potrebbe non offrire schermate ai programmi (Weston non ne offre); su GNOME, KDE Plasma e sway installa il suo backend del portale (xdg-desktop-portal-gnome, -kde, o -wlr con grim e slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>Su Wayland un programma ottiene i pixel dello schermo solo dall&apos;interfaccia Screenshot del portale del desktop (org.freedesktop.portal.Screenshot), e questa sessione non ne offre. Installa xdg-desktop-portal e il backend del tuo desktop: xdg-desktop-portal-gnome su GNOME, xdg-desktop-portal-kde su KDE Plasma, xdg-desktop-portal-wlr con grim e slurp su sway; poi esci e rientra nella sessione. Alcuni desktop, come Weston, non offrono schermate ai programmi.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Il portale del desktop non ha accettato la richiesta (%1). Riprova; se continua a non riuscire, esci e rientra nella sessione.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>La finestra delle schermate del desktop è rimasta aperta senza risposta. Cattura di nuovo quando sei pronto.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Il portale del desktop ha accettato la richiesta ma non ha fornito alcuna immagine entro 30 secondi.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Il desktop ha annullato una schermata che non richiedeva una tua risposta. Se ha chiesto se Kerbo può acquisire schermate, cattura di nuovo e scegli Consenti.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>Su KDE Plasma, assicurati che xdg-desktop-portal-kde sia installato e aggiornato, poi esci e rientra nella sessione.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Una volta hai risposto Nega quando il desktop ha chiesto se le applicazioni possono acquisire schermate, e da allora le rifiuta tutte. Per ricevere di nuovo la domanda, esegui questo comando, poi cattura e scegli Consenti:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Il portale delle schermate di sway (xdg-desktop-portal-wlr) acquisisce le immagini con grim e ti fa trascinare un&apos;area con slurp, e a questo sistema manca %1. Installa entrambi (sudo apt install grim slurp) e cattura di nuovo.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim e slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Il portale delle schermate di sway scrive ogni immagine in %1, e lì non può scrivere: al suo posto c&apos;è qualcos&apos;altro. Rimuovi %1 (potrebbe appartenere a un altro utente) e cattura di nuovo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>Il servizio delle schermate del desktop non è riuscito ad acquisire l&apos;immagine; potrebbe essersi fermato o bloccato. Riprova.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Il desktop ha scritto la schermata in %1, ma Kerbo non riesce a leggerla (%2). Riprova; se continua a non riuscire, controlla che la cartella non sia piena.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Impossibile codificare l&apos;immagine come PNG.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo è in esecuzione</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Il desktop non mostra icone nell&apos;area di notifica, quindi Kerbo non vi ha un&apos;icona.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Cattura con %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Anche un tasto che il desktop associa a kerbo --capture screen, region o window avvia una cattura; eseguire di nuovo kerbo apre le impostazioni.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 è occupato da un altro programma, quindi non avvia alcuna cattura. Liberalo nelle impostazioni della tastiera del desktop, oppure associa lì %2 a un tasto a tua scelta.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 sono occupati da un altro programma, quindi non avviano alcuna cattura. Liberali nelle impostazioni della tastiera del desktop, oppure associa lì %2 a tasti a tua scelta.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Esci da Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>L&apos;indirizzo del servizio deve iniziare con https:// o http:// e indicare un host, per esempio https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>L&apos;indirizzo del servizio è solo uno schema e un host, senza percorso: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>L&apos;indirizzo %1 è un semplice http:// su un&apos;altra macchina: e-mail e password viaggerebbero in chiaro. Usa un indirizzo https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Impostazioni di Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Registrati ora!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Dimenticata?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Indirizzo del servizio</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Avvia all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Aggiorna automaticamente a ogni nuova versione</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo non ha più la tua password.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>Il portachiavi non contiene più una password per %1: un nuovo portachiavi, o la voce è stata rimossa. Inserisci di nuovo la password qui; un&apos;immagine in attesa di caricamento parte appena l&apos;account è accettato.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo ha effettuato l&apos;accesso come %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Nessun portachiavi è disponibile per conservare la password, quindi Kerbo la chiederà di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Il tuo account è stato accettato.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Dati di accesso non validi</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Servizio: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Nessun account connesso</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Accesso non effettuato: serve di nuovo la password di %1</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Accesso effettuato come %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Su questo desktop (Wayland) solo il desktop stesso imposta le scorciatoie da tastiera, quindi qui Ctrl+Super+D, R e W non sono di Kerbo. Aggiungi una scorciatoia personalizzata nelle impostazioni della tastiera del desktop per ogni comando che vuoi su un tasto:&lt;/p&gt;&lt;p&gt;Cattura lo schermo:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Cattura un&apos;area:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Cattura una finestra:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Il README di Kerbo spiega i passaggi per GNOME, KDE Plasma e sway. Il menu nell&apos;area di notifica, dove il desktop ne mostra una, cattura come prima.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Linea (Maiusc: 0°, 45° o 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Segnaposto numerato</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixela</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Riquadro di oscuramento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Colore personalizzato…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Spessore %1 px (rotellina)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>non c&apos;è alcun Updater in %1</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>l&apos;Updater non può essere eseguito (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>l&apos;Updater si è chiuso appena avviato</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>l&apos;Updater non si è avviato</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titolo (facoltativo)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Descrizione (facoltativa)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Torna all&apos;editor</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva come...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Non c&apos;è nulla da caricare: l&apos;immagine è vuota.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Scartare l&apos;immagine annotata?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Le sue annotazioni andranno perse. &quot;Torna all&apos;editor&quot; le conserva.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Non c&apos;è nulla da salvare: l&apos;immagine è vuota.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Salva l&apos;immagine come</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>File immagine (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Impossibile salvare l&apos;immagine in %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Non c&apos;è nulla da copiare: l&apos;immagine è vuota.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>Il servizio non ha accettato l&apos;immagine e non ha dato motivi.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Dati di accesso non validi</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Impossibile ottenere i gruppi di caricamento</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Kerbo ora non può caricare senza di essi. Puoi comunque salvare o copiare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Niente da inviare</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Elimina dopo</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Impossibile scrivere la cronologia dei caricamenti: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Schermata di Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Indirizzo della schermata</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Formato del link</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Copia l&apos;indirizzo appena termina un caricamento</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Indirizzo della pagina</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Link diretto</translation>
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
        <translation>Nessun browser web ha aperto l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo non ha trovato alcun browser web per aprire
%1
Copia l&apos;indirizzo e aprilo tu in un browser.</translation>
    </message>
</context>
</TS>
