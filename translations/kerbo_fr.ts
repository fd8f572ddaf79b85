<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>La mise à jour a peut-être échoué : téléchargez le programme d&apos;installation depuis le site web pour vous assurer que tout fonctionne.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Mise à jour refusée : la version n&apos;est pas signée</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Mise à jour refusée : le script est trop long</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Mise à jour refusée : %1 ne fait pas partie de la version signée</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Mise à jour refusée : %1 est trop volumineux</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Mise à jour refusée : le script ne peut pas modifier le paramètre %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Mise à jour refusée : la mise à jour est trop volumineuse</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Échec de la mise à jour : impossible d&apos;écrire dans le dossier du programme</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Échec de la mise à jour : un fichier atterrirait hors du dossier du programme</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Mise à jour refusée : %1 n&apos;est pas le fichier que nomme la version</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Échec de la mise à jour : le téléchargement de %1 a pris trop de temps</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Échec de la mise à jour : un fichier n&apos;a pas pu être téléchargé</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Mise à jour refusée : le Kerbo mis à jour ne serait pas la version %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo capture l&apos;écran, une zone ou la fenêtre au premier plan, vous laisse annoter l&apos;image et l&apos;envoie.
Avec --capture, le Kerbo qui tourne déjà dans cette session lance cette capture, ou un nouveau démarre avec elle ; les raccourcis du bureau peuvent lancer ces commandes.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Affiche le numéro de version et quitte.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Capture tout l&apos;écran, une zone ou la fenêtre au premier plan.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Un seul --capture à la fois.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Capture inconnue « %1 » : utilisez screen, region ou window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo a besoin d&apos;une session graphique et n&apos;a pas pu ouvrir l&apos;affichage du bureau (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo a besoin d&apos;une session graphique (un bureau X11 ou Wayland) et il n&apos;y en a pas ici : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini. Lancez Kerbo depuis le bureau, ou dans un terminal du bureau.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Envois récents</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Supprimer sur le service...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Garder les derniers</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>N&apos;expire jamais</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirée</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Expire le %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Aucun envoi pour l&apos;instant</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>L&apos;adresse est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>L&apos;historique des envois n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Supprimer cette capture d&apos;écran sur le service ?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Son adresse cesse aussitôt de fonctionner, pour tous ceux qui l&apos;ont.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Impossible de supprimer la capture d&apos;écran</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Elle a été envoyée à %1, et Kerbo utilise maintenant %2. Supprimez-la sur la page de ce service.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>La capture d&apos;écran a été supprimée sur le service.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Quelque chose s&apos;est mal passé</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Identifiants de connexion invalides</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo tourne déjà dans cette session : il affiche maintenant ses paramètres.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo tourne déjà dans cette session mais n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo s&apos;exécute depuis son dossier de compilation (%1) : il ne s&apos;inscrit pas pour démarrer à l&apos;ouverture de session.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>la réponse est trop volumineuse</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>la connexion a été fermée avant la fin de la réponse</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>échec TLS : %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Impossible de joindre le service à %1 : %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Quelque chose s&apos;est mal passé</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Une nouvelle version de Kerbo est disponible.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Kerbo s&apos;exécute ici en tant que root et ne se met pas à jour ainsi : lancez-le avec votre propre utilisateur pour le mettre à jour, ou mettez à jour le paquet installé avec le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Ce Kerbo est installé pour tout le système et ne peut donc pas se mettre à jour lui-même : mettez à jour le paquet installé avec le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>La mise à jour n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Une nouvelle version de Kerbo est disponible, mais %1. Kerbo continue de fonctionner tel quel.</translation>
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
        <translation>Stylo (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Texte (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Sélectionner et déplacer (Ctrl+M) ; le bouton droit de la souris déplace avec n&apos;importe quel outil</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Annuler Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Rétablir Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Annuler le rognage</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Flèche (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Rectangle (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Mise à jour de Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo n&apos;a pas pu faire de capture d&apos;écran.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Appuyez sur Ctrl+Win+D pour commencer</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Capturer l&apos;écran Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Capturer une zone Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Installer la nouvelle version</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Mise à jour de Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Une nouvelle version de Kerbo est disponible</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Échec de la mise à jour : le service n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Mise à jour refusée : l&apos;Updater ne s&apos;exécute pas en tant que root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Échec de la mise à jour : le service n&apos;a pas indiqué quelle version est la plus récente</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Mise à jour arrêtée : le service ne propose pas de version plus récente que %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Mise à jour refusée : la version n&apos;est pas signée par l&apos;éditeur</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Mise à jour refusée : la version proposée comme %1 est signée comme %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Échec de la mise à jour : le script de mise à jour n&apos;a pas pu être téléchargé</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Mise à jour refusée : le script de mise à jour n&apos;est pas celui que l&apos;éditeur a signé</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Échec de la mise à jour : le script de mise à jour est illisible</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Fermez cette fenêtre pour relancer Kerbo.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Envois récents</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Aucun envoi pour l&apos;instant</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Tous les envois...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo : capturez depuis ce menu ou avec les touches définies dans les paramètres de votre bureau</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturer l&apos;écran</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Capturer une fenêtre</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Capturer une fenêtre Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>Le service a répondu : %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>Sous GNOME, les captures d&apos;écran viennent de xdg-desktop-portal-gnome : vérifiez qu&apos;il est installé, puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>Sous KDE Plasma, les captures d&apos;écran viennent de xdg-desktop-portal-kde : vérifiez qu&apos;il est installé, puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>Sous sway, les captures d&apos;écran viennent de xdg-desktop-portal-wlr, qui les prend avec grim et vous laisse tracer une zone avec slurp : installez les trois (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Votre bureau n&apos;offre peut-être aucune capture d&apos;écran aux programmes (Weston n&apos;en offre pas) ; sous GNOME, KDE Plasma et sway, installez son moteur de portail (xdg-desktop-portal-gnome, -kde, ou -wlr avec grim et slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>Sous Wayland, un programme n&apos;obtient les pixels de l&apos;écran que par l&apos;interface Screenshot du portail du bureau (org.freedesktop.portal.Screenshot), et cette session n&apos;en offre pas. Installez xdg-desktop-portal et le moteur de votre bureau : xdg-desktop-portal-gnome sous GNOME, xdg-desktop-portal-kde sous KDE Plasma, xdg-desktop-portal-wlr avec grim et slurp sous sway ; puis fermez la session et rouvrez-la. Certains bureaux, comme Weston, n&apos;offrent aucune capture d&apos;écran aux programmes.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>Le portail du bureau n&apos;a pas accepté la demande (%1). Réessayez ; si l&apos;échec persiste, fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>La boîte de dialogue de capture du bureau est restée ouverte sans réponse. Capturez à nouveau quand vous êtes prêt.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>Le portail du bureau a accepté la demande mais n&apos;a fourni aucune image en 30 secondes.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>Le bureau a annulé une capture d&apos;écran qui ne demandait pas de réponse de votre part. S&apos;il a demandé si Kerbo peut faire des captures d&apos;écran, capturez à nouveau et choisissez Autoriser.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>Sous KDE Plasma, vérifiez que xdg-desktop-portal-kde est installé et à jour, puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Vous avez un jour répondu Refuser quand votre bureau a demandé si les applications peuvent faire des captures d&apos;écran, et depuis il les refuse toutes. Pour qu&apos;il vous redemande, lancez cette commande, puis capturez et choisissez Autoriser :</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>Le portail de capture de sway (xdg-desktop-portal-wlr) prend les images avec grim et vous laisse tracer une zone avec slurp, et il manque %1 à ce système. Installez les deux (sudo apt install grim slurp) et capturez à nouveau.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim et slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>Le portail de capture de sway écrit chaque image dans %1, et il ne peut pas y écrire : autre chose occupe sa place. Supprimez %1 (il peut appartenir à un autre utilisateur) et capturez à nouveau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>Le service de capture du bureau n&apos;a pas réussi à prendre l&apos;image ; il s&apos;est peut-être arrêté ou planté. Réessayez.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>Le bureau a écrit la capture d&apos;écran dans %1, mais Kerbo ne peut pas la lire (%2). Réessayez ; si l&apos;échec persiste, vérifiez que le dossier n&apos;est pas plein.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée en PNG.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo est lancé</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Votre bureau n&apos;affiche pas d&apos;icônes de zone de notification : Kerbo n&apos;y a donc pas d&apos;icône.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Capturez avec %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Une touche que votre bureau associe à kerbo --capture screen, region ou window capture aussi ; relancer kerbo ouvre les paramètres.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 est pris par un autre programme et ne lance donc pas de capture. Libérez-le dans les paramètres du clavier de votre bureau, ou associez-y %2 à une touche de votre choix.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 sont pris par un autre programme et ne lancent donc pas de capture. Libérez-les dans les paramètres du clavier de votre bureau, ou associez-y %2 à des touches de votre choix.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Quitter Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>L&apos;adresse du service doit commencer par https:// ou http:// et nommer un hôte, par exemple https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>L&apos;adresse du service se compose d&apos;un schéma et d&apos;un hôte seulement, sans chemin : %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>L&apos;adresse %1 est en http:// simple sur une autre machine : votre e-mail et votre mot de passe circuleraient en clair. Utilisez une adresse https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Paramètres de Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Pas encore de compte ?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;S&apos;inscrire&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Oublié ?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Adresse du service</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Mise à jour automatique à chaque nouvelle version</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo n&apos;a plus votre mot de passe.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>Le trousseau ne contient plus de mot de passe pour %1 : nouveau trousseau, ou entrée supprimée. Saisissez à nouveau le mot de passe ici ; une image en attente d&apos;envoi part dès que le compte est accepté.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo est connecté en tant que %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Aucun trousseau n&apos;est disponible pour garder le mot de passe : Kerbo le redemandera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Votre compte a été accepté.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Identifiants de connexion invalides</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Service : %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Aucun compte connecté</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Non connecté : le mot de passe de %1 est de nouveau nécessaire</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sur ce bureau (Wayland), seul le bureau définit les raccourcis clavier : Ctrl+Super+D, R et W n&apos;appartiennent donc pas à Kerbo ici. Ajoutez un raccourci personnalisé dans les paramètres du clavier du bureau pour chaque commande que vous voulez sur une touche :&lt;/p&gt;&lt;p&gt;Capturer l&apos;écran:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capturer une zone:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capturer une fenêtre:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Le README de Kerbo donne les étapes pour GNOME, KDE Plasma et sway. Le menu de la zone de notification, là où le bureau en affiche un, capture comme avant.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Ligne (Maj : 0°, 45° ou 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Repère numéroté</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixeliser</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Cache opaque</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Couleur personnalisée…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Épaisseur %1 px (molette)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>il n&apos;y a pas d&apos;Updater dans %1</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>l&apos;Updater ne peut pas être lancé (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>l&apos;Updater s&apos;est arrêté dès son lancement</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>l&apos;Updater n&apos;a pas démarré</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titre (facultatif)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Description (facultative)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Retour à l&apos;éditeur</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Il n&apos;y a rien à envoyer : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Abandonner l&apos;image annotée ?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Ses annotations seront perdues. « Retour à l&apos;éditeur » les garde.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Il n&apos;y a rien à enregistrer : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Fichiers image (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1 :
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Il n&apos;y a rien à copier : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>Le service n&apos;a pas accepté l&apos;image et n&apos;a donné aucune raison.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Identifiants de connexion invalides</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Quelque chose s&apos;est mal passé</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Impossible d&apos;obtenir les groupes d&apos;envoi</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Kerbo ne peut pas envoyer sans eux pour l&apos;instant. Vous pouvez toujours enregistrer ou copier l&apos;image.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Rien à envoyer</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Supprimer après</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Impossible d&apos;écrire l&apos;historique des envois : %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Capture d&apos;écran Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Adresse de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Forme du lien</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Copier l&apos;adresse dès qu&apos;un envoi est terminé</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Adresse de la page</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Lien direct</translation>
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
        <translation>Aucun navigateur web n&apos;a ouvert l&apos;adresse.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo n&apos;a trouvé aucun navigateur web pour ouvrir
%1
Copiez l&apos;adresse et ouvrez-la vous-même dans un navigateur.</translation>
    </message>
</context>
</TS>
