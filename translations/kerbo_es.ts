<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>Es posible que la actualización haya fallado; descargue el instalador desde el sitio web para asegurarse de que todo está bien.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Actualización rechazada: la versión no está firmada</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Actualización rechazada: el script es demasiado largo</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Actualización rechazada: %1 no forma parte de la versión firmada</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Actualización rechazada: %1 es demasiado grande</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Actualización rechazada: el script no puede cambiar el ajuste %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Actualización rechazada: la actualización es demasiado grande</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Error al actualizar: sin permiso en la carpeta</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Actualización fallida: un archivo quedaría fuera de la carpeta del programa</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Actualización rechazada: %1 no es el archivo que nombra la versión</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Actualización fallida: la descarga de %1 tardó demasiado</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Error al actualizar: no se pudo descargar</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Actualización rechazada: el nuevo Kerbo no sería la versión %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>Kerbo captura la pantalla, una región o la ventana activa, le permite anotar la imagen y la sube.
Con --capture, el Kerbo que ya se ejecuta en esta sesión inicia esa captura, o uno nuevo arranca con ella; los atajos propios de un escritorio pueden ejecutar estas órdenes.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Mostrar el número de versión y salir.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Capturar toda la pantalla, una región o la ventana activa.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Solo un --capture a la vez.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Captura desconocida &apos;%1&apos;: use screen, region o window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>Kerbo necesita una sesión gráfica y no pudo abrir la pantalla del escritorio (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>Kerbo necesita una sesión gráfica (un escritorio X11 o Wayland), y aquí no hay ninguna: no están definidas ni DISPLAY ni WAYLAND_DISPLAY. Inicie Kerbo desde el escritorio o en un terminal del escritorio.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Subidas recientes</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Borrar en el servicio...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Conservar las últimas</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>No caduca nunca</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducada</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Caduca el %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Aún no hay subidas</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>La dirección está en el portapapeles.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>No se pudo escribir el historial de subidas</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>¿Borrar esta captura en el servicio?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>Su dirección deja de funcionar enseguida para todos los que la tengan.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>No se pudo borrar la captura</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Se subió a %1 y Kerbo usa ahora %2. Bórrela en la página de ese servicio.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>La captura se borró en el servicio.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Datos de inicio de sesión no válidos</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>Kerbo ya se ejecuta en esta sesión: ahora muestra su configuración.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>Kerbo ya se ejecuta en esta sesión, pero no respondió: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>Kerbo se ejecuta desde su carpeta de compilación (%1): no se registra para iniciarse al entrar en la sesión.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>la respuesta es demasiado grande</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>no se encontró el host</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>la conexión se cerró antes de completar la respuesta</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>se agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>error de TLS: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>No se pudo contactar con el servicio en %1: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Hay una nueva versión de Kerbo disponible.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Este Kerbo está instalado para todo el sistema, por lo que no puede actualizarse solo: actualice el paquete instalado con el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>Kerbo se ejecuta aquí como root y así no se actualiza: inícielo con su propio usuario para actualizarlo, o actualice el paquete instalado con el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>La actualización no pudo iniciarse.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Hay una nueva versión de Kerbo, pero %1. Kerbo sigue funcionando como está.</translation>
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
        <translation>Lápiz (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Texto (Ctrl+T)</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Deshacer Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Rehacer Ctrl+Y</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cancel Crop</source>
        <translation>Cancelar recorte</translation>
    </message>
    <message>
        <source>Arrow Line (Ctrl+A)</source>
        <translation>Flecha (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Actualizando Kerbo</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Actualizar a la nueva versión</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Pulse Ctrl+Win+D para empezar</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Capturar pantalla Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Capturar región Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Actualización de Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Hay una nueva versión de Kerbo lista para actualizar</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Seleccionar y mover (Ctrl+M); el botón derecho del ratón mueve con cualquier herramienta</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Rectángulo (Ctrl+R)</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Actualización fallida: el servicio no respondió a tiempo</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Actualización rechazada: el actualizador no se ejecuta como root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Actualización fallida: el servicio no indicó la versión más reciente</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Actualización detenida: el servicio no ofrece ninguna versión más nueva que %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Actualización rechazada: la versión no está firmada por el editor</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Actualización rechazada: la versión ofrecida como %1 está firmada como %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Actualización fallida: no se pudo descargar el script de actualización</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Actualización rechazada: el script de actualización no es el que firmó el editor</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Actualización fallida: el script de actualización no se puede leer</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Cierre esta ventana para iniciar Kerbo de nuevo.</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>Kerbo no pudo hacer una captura de pantalla.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Subidas recientes</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Aún no hay subidas</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Todas las subidas...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: capture desde este menú o con las teclas que asignó en la configuración de su escritorio</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturar región</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Capturar ventana Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>El servicio respondió: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>En GNOME las capturas vienen de xdg-desktop-portal-gnome: asegúrese de que está instalado y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>En KDE Plasma las capturas vienen de xdg-desktop-portal-kde: asegúrese de que está instalado y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>En sway las capturas vienen de xdg-desktop-portal-wlr, que las hace con grim y deja marcar un área con slurp: instale los tres (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Puede que su escritorio no ofrezca capturas a los programas (Weston no las ofrece); en GNOME, KDE Plasma y sway instale su backend del portal (xdg-desktop-portal-gnome, -kde, o -wlr con grim y slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>En Wayland un programa solo obtiene los píxeles de la pantalla a través de la interfaz Screenshot del portal del escritorio (org.freedesktop.portal.Screenshot), y esta sesión no ofrece ninguna. Instale xdg-desktop-portal y el backend de su escritorio: xdg-desktop-portal-gnome en GNOME, xdg-desktop-portal-kde en KDE Plasma, xdg-desktop-portal-wlr con grim y slurp en sway; luego cierre la sesión y vuelva a entrar. Algunos escritorios, como Weston, no ofrecen capturas a los programas.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>El portal del escritorio no aceptó la petición (%1). Inténtelo de nuevo; si sigue fallando, cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>El diálogo de captura del escritorio quedó abierto sin respuesta. Vuelva a capturar cuando esté listo.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>El portal del escritorio aceptó la petición, pero no entregó ninguna imagen en 30 segundos.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>El escritorio canceló una captura que no necesitaba respuesta suya. Si le preguntó si Kerbo puede hacer capturas, vuelva a capturar y elija Permitir.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>En KDE Plasma, asegúrese de que xdg-desktop-portal-kde está instalado y al día, y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Una vez respondió Denegar cuando su escritorio preguntó si las aplicaciones pueden hacer capturas, y desde entonces rechaza todas. Para que vuelva a preguntar, ejecute esta orden, luego capture y elija Permitir:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>El portal de capturas de sway (xdg-desktop-portal-wlr) hace las imágenes con grim y deja marcar un área con slurp, y a este sistema le falta %1. Instale ambos (sudo apt install grim slurp) y vuelva a capturar.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim y slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>El portal de capturas de sway escribe cada imagen en %1 y no puede escribir allí: hay otra cosa en su lugar. Elimine %1 (puede pertenecer a otro usuario) y vuelva a capturar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>El servicio de capturas del escritorio no pudo hacer la imagen; puede que se haya detenido o bloqueado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>El escritorio escribió la captura en %1, pero Kerbo no puede leerla (%2). Inténtelo de nuevo; si sigue fallando, compruebe que el disco no está lleno.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>No se pudo codificar la imagen como PNG.</translation>
    </message>
</context>
<context>
    <name>ReachNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Kerbo is running</source>
        <translation>Kerbo está en marcha</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Su escritorio no muestra iconos en la bandeja del sistema, así que Kerbo no tiene icono allí.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Capture con %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Una tecla que su escritorio asigne a kerbo --capture screen, region o window también captura; ejecutar kerbo de nuevo abre la configuración.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 está ocupada por otro programa, así que no inicia ninguna captura. Libérela en la configuración del teclado de su escritorio o asigne allí %2 a una tecla de su elección.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 están ocupadas por otro programa, así que no inician ninguna captura. Libérelas en la configuración del teclado de su escritorio o asigne allí %2 a teclas de su elección.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Salir de Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>La dirección del servicio debe empezar por https:// o http:// y nombrar un host, por ejemplo https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>La dirección del servicio es solo un esquema y un host, sin ruta: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>La dirección %1 es http:// sin cifrar en otra máquina: su correo y su contraseña viajarían sin cifrar. Use una dirección https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Configuración de Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tiene una cuenta?</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>Correo      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Actualizar automáticamente a nuevas versiones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Datos de inicio de sesión no válidos</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;¡Regístrese ahora!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;¿La olvidó?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Dirección del servicio</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Servicio: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Ninguna cuenta iniciada</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>Kerbo ha iniciado sesión como %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>No hay ningún llavero disponible para guardar la contraseña, así que Kerbo la pedirá de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Su cuenta ha sido aceptada.</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Sin sesión: se necesita de nuevo la contraseña de %1</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>Kerbo ya no tiene su contraseña.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>El llavero ya no guarda ninguna contraseña para %1: es un llavero nuevo o se eliminó la entrada. Escriba de nuevo la contraseña aquí; una imagen que espera para subirse se sube en cuanto se acepte la cuenta.</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En este escritorio (Wayland) solo el propio escritorio define los atajos de teclado, así que Ctrl+Super+D, R y W no son de Kerbo aquí. Añada un atajo personalizado en la configuración de teclado del escritorio para cada orden que quiera en una tecla:&lt;/p&gt;&lt;p&gt;Capturar la pantalla:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capturar una región:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capturar una ventana:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;El README de Kerbo explica los pasos para GNOME, KDE Plasma y sway. El menú de la bandeja, donde el escritorio muestra una, captura como siempre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Caja de censura</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Color personalizado…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Grosor %1 px (rueda del ratón)</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Línea (Mayús: 0°, 45° o 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Marcador numerado</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>no hay actualizador en %1</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>el actualizador no se puede ejecutar (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>el actualizador terminó nada más empezar</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>el actualizador no llegó a abrirse</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Descripción (opcional)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>No hay nada que subir: la imagen está vacía.</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>No hay nada que guardar: la imagen está vacía.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Archivos de imagen (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la imagen en %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>No hay nada que copiar: la imagen está vacía.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Datos de inicio de sesión no válidos</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nada que enviar</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>El servicio no aceptó la imagen y no dio ningún motivo.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>No se pudieron obtener los grupos de subida</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>Sin ellos, Kerbo no puede subir ahora. Aún puede guardar o copiar la imagen.</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Volver al editor</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>¿Descartar la imagen anotada?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>Sus anotaciones se pierden. «Volver al editor» las conserva.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Borrar tras</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>No se puede escribir el historial de subidas: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Captura de Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Dirección de la captura</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Forma del enlace</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Copiar la dirección en cuanto termine una subida</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Dirección de la página</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Enlace directo</translation>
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
        <translation>Ningún navegador web abrió la dirección.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>Kerbo no encontró ningún navegador web para abrir
%1
Copie la dirección y ábrala usted mismo en un navegador.</translation>
    </message>
</context>
</TS>
