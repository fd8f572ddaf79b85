<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionManager</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
    <message>
        <source>Update may have gone wrong, please download setup from the website to ensure everything is fine.</source>
        <translation>A atualização pode ter falhado: baixe o instalador no site para garantir que tudo esteja certo.</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed</source>
        <translation>Atualização recusada: a versão não está assinada</translation>
    </message>
    <message>
        <source>Update refused: the script is too long</source>
        <translation>Atualização recusada: o script é longo demais</translation>
    </message>
    <message>
        <source>Update refused: %1 is not part of the signed release</source>
        <translation>Atualização recusada: %1 não faz parte da versão assinada</translation>
    </message>
    <message>
        <source>Update refused: %1 is too large</source>
        <translation>Atualização recusada: %1 é grande demais</translation>
    </message>
    <message>
        <source>Update refused: the script may not change the setting %1</source>
        <translation>Atualização recusada: o script não pode alterar a configuração %1</translation>
    </message>
    <message>
        <source>Update refused: the update is too large</source>
        <translation>Atualização recusada: a atualização é grande demais</translation>
    </message>
    <message>
        <source>Update failed: cannot write the program folder</source>
        <translation>Falha na atualização: não é possível gravar na pasta do programa</translation>
    </message>
    <message>
        <source>Update failed: a file would land outside the program folder</source>
        <translation>Falha na atualização: um arquivo iria parar fora da pasta do programa</translation>
    </message>
    <message>
        <source>Update refused: %1 is not the file the release names</source>
        <translation>Atualização recusada: %1 não é o arquivo que a versão indica</translation>
    </message>
    <message>
        <source>Update failed: the download of %1 took too long</source>
        <translation>Falha na atualização: o download de %1 demorou demais</translation>
    </message>
    <message>
        <source>Update failed: a file could not be downloaded</source>
        <translation>Falha na atualização: não foi possível baixar um arquivo</translation>
    </message>
    <message>
        <source>Update refused: the updated Kerbo would not be version %1</source>
        <translation>Atualização recusada: o Kerbo atualizado não seria a versão %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kerbo captures the screen, a region or the window in front, lets you annotate the picture and uploads it.
With --capture, the Kerbo that already runs in this session starts that capture, or a new one starts with it; a desktop&apos;s own shortcuts can run these commands.</source>
        <translation>O Kerbo captura a tela, uma área ou a janela em primeiro plano, permite anotar a imagem e a envia.
Com --capture, o Kerbo que já roda nesta sessão inicia essa captura, ou um novo começa com ela; os atalhos da área de trabalho podem executar esses comandos.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Print the version number and exit.</source>
        <translation>Mostra o número da versão e sai.</translation>
    </message>
    <message>
        <source>Capture the whole screen, a region or the window in front.</source>
        <translation>Captura a tela inteira, uma área ou a janela em primeiro plano.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one --capture at a time.</source>
        <translation>Apenas um --capture por vez.</translation>
    </message>
    <message>
        <source>Unknown capture &apos;%1&apos;: use screen, region or window.</source>
        <translation>Captura desconhecida &apos;%1&apos;: use screen, region ou window.</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Kerbo needs a graphical session, and it could not open the desktop&apos;s display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</source>
        <translation>O Kerbo precisa de uma sessão gráfica e não conseguiu abrir a tela da área de trabalho (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a terminal of the desktop.</source>
        <translation>O Kerbo precisa de uma sessão gráfica (uma área de trabalho X11 ou Wayland) e aqui não há nenhuma: nem DISPLAY nem WAYLAND_DISPLAY estão definidos. Inicie o Kerbo pela área de trabalho ou em um terminal dela.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Recent uploads</source>
        <translation>Envios recentes</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Delete on the service...</source>
        <translation>Excluir no serviço...</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Manter os últimos</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Nunca expira</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirada</translation>
    </message>
    <message>
        <source>Expires %1</source>
        <translation>Expira em %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Nenhum envio ainda</translation>
    </message>
    <message>
        <source>The address is on the clipboard.</source>
        <translation>O endereço está na área de transferência.</translation>
    </message>
    <message>
        <source>The upload history could not be written</source>
        <translation>Não foi possível gravar o histórico de envios</translation>
    </message>
    <message>
        <source>Delete this screenshot on the service?</source>
        <translation>Excluir esta captura de tela no serviço?</translation>
    </message>
    <message>
        <source>Its address stops working at once, for everyone who has it.</source>
        <translation>O endereço para de funcionar na hora, para todos que o têm.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Could not delete the screenshot</source>
        <translation>Não foi possível excluir a captura de tela</translation>
    </message>
    <message>
        <source>It went to %1, and Kerbo now uses %2. Delete it on that service&apos;s own page.</source>
        <translation>Ela foi enviada para %1, e o Kerbo agora usa %2. Exclua-a na página desse serviço.</translation>
    </message>
    <message>
        <source>The screenshot was deleted on the service.</source>
        <translation>A captura de tela foi excluída no serviço.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Dados de login inválidos</translation>
    </message>
</context>
<context>
    <name>KerboApp</name>
    <message>
        <source>Kerbo already runs in this session: it shows its settings now.</source>
        <translation>O Kerbo já roda nesta sessão: ele mostra suas configurações agora.</translation>
    </message>
    <message>
        <source>Kerbo already runs in this session but did not answer: %1</source>
        <translation>O Kerbo já roda nesta sessão, mas não respondeu: %1</translation>
    </message>
    <message>
        <source>Kerbo runs from its build folder (%1): it does not register itself to start at log-in.</source>
        <translation>O Kerbo roda da pasta de compilação (%1): ele não se registra para iniciar no login.</translation>
    </message>
</context>
<context>
    <name>KerboRestClient</name>
    <message>
        <source>the reply is too large</source>
        <translation>a resposta é grande demais</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexão recusada</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host não encontrado</translation>
    </message>
    <message>
        <source>the connection was closed before the reply was complete</source>
        <translation>a conexão foi encerrada antes de a resposta terminar</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>TLS failure: %1</source>
        <translation>falha de TLS: %1</translation>
    </message>
</context>
<context>
    <name>KerboService</name>
    <message>
        <source>Could not reach the service at %1: %2</source>
        <translation>Não foi possível acessar o serviço em %1: %2</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
</context>
<context>
    <name>KerboUpdate</name>
    <message>
        <source>A new version of Kerbo is available.</source>
        <translation>Uma nova versão do Kerbo está disponível.</translation>
    </message>
    <message>
        <source>Kerbo runs as root here, and does not update itself that way: start it as your own user to update it, or update the installed package with the system&apos;s package manager.</source>
        <translation>O Kerbo está rodando como root aqui e não se atualiza assim: inicie-o com o seu próprio usuário para atualizá-lo ou atualize o pacote instalado com o gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>This Kerbo is installed for the whole system, so it cannot update itself: update the installed package with the system&apos;s package manager.</source>
        <translation>Este Kerbo está instalado para todo o sistema, então não pode se atualizar sozinho: atualize o pacote instalado com o gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>The update could not start.</source>
        <translation>Não foi possível iniciar a atualização.</translation>
    </message>
    <message>
        <source>A new version of Kerbo is available, but %1. Kerbo keeps running as it is.</source>
        <translation>Uma nova versão do Kerbo está disponível, mas %1. O Kerbo continua funcionando como está.</translation>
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
        <translation>Caneta (Ctrl+D)</translation>
    </message>
    <message>
        <source>Text (Ctrl+T)</source>
        <translation>Texto (Ctrl+T)</translation>
    </message>
    <message>
        <source>Select and move (Ctrl+M); the right mouse button moves with any tool</source>
        <translation>Selecionar e mover (Ctrl+M); o botão direito do mouse move com qualquer ferramenta</translation>
    </message>
    <message>
        <source>Undo Ctrl+Z</source>
        <translation>Desfazer Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo Ctrl+Y</source>
        <translation>Refazer Ctrl+Y</translation>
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
        <translation>Seta (Ctrl+A)</translation>
    </message>
    <message>
        <source>Rectangle (Ctrl+R)</source>
        <translation>Retângulo (Ctrl+R)</translation>
    </message>
    <message>
        <source>Updating Kerbo</source>
        <translation>Atualizando o Kerbo</translation>
    </message>
    <message>
        <source>Kerbo could not take a screenshot.</source>
        <translation>O Kerbo não conseguiu capturar a tela.</translation>
    </message>
    <message>
        <source>Press Ctrl+Win+D to start</source>
        <translation>Pressione Ctrl+Win+D para começar</translation>
    </message>
    <message>
        <source>Capture screen Ctrl+Win+D</source>
        <translation>Capturar a tela Ctrl+Win+D</translation>
    </message>
    <message>
        <source>Capture region Ctrl+Win+R</source>
        <translation>Capturar uma área Ctrl+Win+R</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Update new version</source>
        <translation>&amp;Atualizar para a nova versão</translation>
    </message>
    <message>
        <source>Kerbo update</source>
        <translation>Atualização do Kerbo</translation>
    </message>
    <message>
        <source>New version of Kerbo is available for update</source>
        <translation>Uma nova versão do Kerbo está disponível para atualização</translation>
    </message>
    <message>
        <source>Update failed: the service did not answer in time</source>
        <translation>Falha na atualização: o serviço não respondeu a tempo</translation>
    </message>
    <message>
        <source>Update refused: the Updater does not run as root</source>
        <translation>Atualização recusada: o Updater não roda como root</translation>
    </message>
    <message>
        <source>Update failed: the service did not say which version is the newest</source>
        <translation>Falha na atualização: o serviço não informou qual é a versão mais recente</translation>
    </message>
    <message>
        <source>Update stopped: the service offers no newer version than %1</source>
        <translation>Atualização interrompida: o serviço não oferece versão mais nova que %1</translation>
    </message>
    <message>
        <source>Update refused: the release is not signed by the publisher</source>
        <translation>Atualização recusada: a versão não foi assinada pelo publicador</translation>
    </message>
    <message>
        <source>Update refused: the release offered as %1 is signed as %2</source>
        <translation>Atualização recusada: a versão oferecida como %1 está assinada como %2</translation>
    </message>
    <message>
        <source>Update failed: the update script could not be downloaded</source>
        <translation>Falha na atualização: não foi possível baixar o script de atualização</translation>
    </message>
    <message>
        <source>Update refused: the update script is not the one the publisher signed</source>
        <translation>Atualização recusada: o script de atualização não é o que o publicador assinou</translation>
    </message>
    <message>
        <source>Update failed: the update script cannot be read</source>
        <translation>Falha na atualização: o script de atualização não pode ser lido</translation>
    </message>
    <message>
        <source>Close this window to start Kerbo again.</source>
        <translation>Feche esta janela para iniciar o Kerbo de novo.</translation>
    </message>
    <message>
        <source>Recent uploads</source>
        <translation>Envios recentes</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Nenhum envio ainda</translation>
    </message>
    <message>
        <source>All uploads...</source>
        <translation>Todos os envios...</translation>
    </message>
    <message>
        <source>Kerbo: capture from this menu, or with the keys you bound in your desktop&apos;s settings</source>
        <translation>Kerbo: capture por este menu ou com as teclas definidas nas configurações da sua área de trabalho</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturar a tela</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturar uma área</translation>
    </message>
    <message>
        <source>Capture window</source>
        <translation>Capturar uma janela</translation>
    </message>
    <message>
        <source>Capture window Ctrl+Win+W</source>
        <translation>Capturar uma janela Ctrl+Win+W</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>The service said: %1</source>
        <translation>O serviço respondeu: %1</translation>
    </message>
</context>
<context>
    <name>PortalFailure</name>
    <message>
        <source>On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is installed, then log out and in again.</source>
        <translation>No GNOME, as capturas de tela vêm do xdg-desktop-portal-gnome: confira se ele está instalado, depois saia e entre de novo na sessão.</translation>
    </message>
    <message>
        <source>On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it is installed, then log out and in again.</source>
        <translation>No KDE Plasma, as capturas de tela vêm do xdg-desktop-portal-kde: confira se ele está instalado, depois saia e entre de novo na sessão.</translation>
    </message>
    <message>
        <source>On sway the screenshots come from xdg-desktop-portal-wlr, which takes them with grim and lets you drag an area with slurp: install all three (sudo apt install xdg-desktop-portal-wlr grim slurp).</source>
        <translation>No sway, as capturas de tela vêm do xdg-desktop-portal-wlr, que as tira com o grim e deixa você arrastar uma área com o slurp: instale os três (sudo apt install xdg-desktop-portal-wlr grim slurp).</translation>
    </message>
    <message>
        <source>Your desktop may offer no screenshots to programs at all (Weston offers none); on GNOME, KDE Plasma and sway install its portal backend (xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).</source>
        <translation>Sua área de trabalho pode não oferecer capturas de tela aos programas (o Weston não oferece); no GNOME, KDE Plasma e sway, instale o backend do portal (xdg-desktop-portal-gnome, -kde, ou -wlr com grim e slurp).</translation>
    </message>
    <message>
        <source>On Wayland a program gets the screen&apos;s pixels only from the desktop portal&apos;s Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers none. Install xdg-desktop-portal and your desktop&apos;s backend: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. Some desktops, such as Weston, offer no screenshots to programs at all.</source>
        <translation>No Wayland, um programa só obtém os pixels da tela pela interface Screenshot do portal da área de trabalho (org.freedesktop.portal.Screenshot), e esta sessão não oferece nenhuma. Instale o xdg-desktop-portal e o backend da sua área de trabalho: xdg-desktop-portal-gnome no GNOME, xdg-desktop-portal-kde no KDE Plasma, xdg-desktop-portal-wlr com grim e slurp no sway; depois saia e entre de novo na sessão. Algumas áreas de trabalho, como o Weston, não oferecem capturas de tela aos programas.</translation>
    </message>
    <message>
        <source>The desktop portal did not take the request (%1). Try again; if it keeps failing, log out and in again.</source>
        <translation>O portal da área de trabalho não aceitou o pedido (%1). Tente de novo; se continuar falhando, saia e entre de novo na sessão.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot dialog was left open without an answer. Capture again when you are ready.</source>
        <translation>A janela de captura da área de trabalho ficou aberta sem resposta. Capture de novo quando estiver pronto.</translation>
    </message>
    <message>
        <source>The desktop portal took the request but gave no picture within 30 seconds.</source>
        <translation>O portal da área de trabalho aceitou o pedido, mas não entregou nenhuma imagem em 30 segundos.</translation>
    </message>
    <message>
        <source>The desktop cancelled a screenshot that needed no answer from you. If it asked whether Kerbo may take screenshots, capture again and choose Allow.</source>
        <translation>A área de trabalho cancelou uma captura de tela que não precisava de resposta sua. Se ela perguntou se o Kerbo pode capturar a tela, capture de novo e escolha Permitir.</translation>
    </message>
    <message>
        <source>On KDE Plasma, make sure xdg-desktop-portal-kde is installed and up to date, then log out and in again.</source>
        <translation>No KDE Plasma, confira se o xdg-desktop-portal-kde está instalado e atualizado, depois saia e entre de novo na sessão.</translation>
    </message>
    <message>
        <source>You once answered Deny when your desktop asked whether applications may take screenshots, and it refuses every screenshot since. To be asked again, run this command, then capture and choose Allow:</source>
        <translation>Você respondeu Negar quando a área de trabalho perguntou se os aplicativos podem capturar a tela, e desde então ela recusa toda captura. Para ser perguntado de novo, execute este comando, depois capture e escolha Permitir:</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim and lets you drag an area with slurp, and this system lacks %1. Install both (sudo apt install grim slurp) and capture again.</source>
        <translation>O portal de captura do sway (xdg-desktop-portal-wlr) tira as imagens com o grim e deixa você arrastar uma área com o slurp, e falta %1 neste sistema. Instale os dois (sudo apt install grim slurp) e capture de novo.</translation>
    </message>
    <message>
        <source>grim and slurp</source>
        <translation>grim e slurp</translation>
    </message>
    <message>
        <source>sway&apos;s screenshot portal writes every picture to %1, and it cannot write there: something else is in its place. Remove %1 (it may belong to another user) and capture again.</source>
        <translation>O portal de captura do sway grava cada imagem em %1, e não consegue gravar ali: há outra coisa no lugar. Remova %1 (pode pertencer a outro usuário) e capture de novo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot service failed to take the picture; it may have stopped or crashed. Try again.</source>
        <translation>O serviço de captura da área de trabalho não conseguiu tirar a imagem; ele pode ter parado ou travado. Tente de novo.</translation>
    </message>
    <message>
        <source>The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try again; if it keeps failing, check that the folder is not full.</source>
        <translation>A área de trabalho gravou a captura de tela em %1, mas o Kerbo não consegue lê-la (%2). Tente de novo; se continuar falhando, confira se a pasta não está cheia.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Não foi possível codificar a imagem como PNG.</translation>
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
        <translation>O Kerbo está em execução</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so Kerbo has no icon there.</source>
        <translation>Sua área de trabalho não mostra ícones na bandeja, então o Kerbo não tem ícone lá.</translation>
    </message>
    <message>
        <source>Capture with %1.</source>
        <translation>Capture com %1.</translation>
    </message>
    <message>
        <source>A key your desktop binds to kerbo --capture screen, region or window captures too; running kerbo again opens the settings.</source>
        <translation>Uma tecla que sua área de trabalho associe a kerbo --capture screen, region ou window também captura; executar kerbo de novo abre as configurações.</translation>
    </message>
    <message>
        <source>%1 is taken by another program, so it starts no capture. Free it in your desktop&apos;s keyboard settings, or bind %2 to a key of your choice there.</source>
        <translation>%1 está em uso por outro programa, então não inicia nenhuma captura. Libere-o nas configurações de teclado da área de trabalho ou associe %2 a uma tecla de sua escolha lá.</translation>
    </message>
    <message>
        <source>%1 are taken by another program, so they start no capture. Free them in your desktop&apos;s keyboard settings, or bind %2 to keys of your choice there.</source>
        <translation>%1 estão em uso por outro programa, então não iniciam nenhuma captura. Libere-os nas configurações de teclado da área de trabalho ou associe %2 a teclas de sua escolha lá.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Quit Kerbo</source>
        <translation>Sair do Kerbo</translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>The service address must start with https:// or http:// and name a host, for example https://shots.example.com.</source>
        <translation>O endereço do serviço deve começar com https:// ou http:// e indicar um host, por exemplo https://shots.example.com.</translation>
    </message>
    <message>
        <source>The service address is a scheme and a host only, without a path: %1</source>
        <translation>O endereço do serviço é só um esquema e um host, sem caminho: %1</translation>
    </message>
    <message>
        <source>The address %1 is plain http:// on another machine: your e-mail and password would travel in clear. Use an https:// address.</source>
        <translation>O endereço %1 é http:// simples em outra máquina: seu e-mail e sua senha trafegariam sem criptografia. Use um endereço https://.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Kerbo Settings</source>
        <translation>Configurações do Kerbo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Sign up now!&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/signup&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Cadastre-se agora!&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email      </source>
        <translation>E-mail      </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Forgot?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1/forgot&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;Esqueceu?&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Endereço do serviço</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Run on system start</source>
        <translation>Executar ao iniciar o sistema</translation>
    </message>
    <message>
        <source>Auto-update on new version</source>
        <translation>Atualizar automaticamente quando houver nova versão</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Kerbo</source>
        <translation>Kerbo</translation>
    </message>
    <message>
        <source>Kerbo no longer has your password.</source>
        <translation>O Kerbo não tem mais a sua senha.</translation>
    </message>
    <message>
        <source>The keyring holds no password for %1 any more: a new keyring, or the entry was removed. Enter the password again here; a picture waiting for upload goes up once the account is accepted.</source>
        <translation>O chaveiro não guarda mais uma senha para %1: um chaveiro novo, ou a entrada foi removida. Digite a senha de novo aqui; uma imagem aguardando envio sobe assim que a conta for aceita.</translation>
    </message>
    <message>
        <source>Kerbo is signed in as %1.</source>
        <translation>O Kerbo está conectado como %1.</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password, so Kerbo will ask for it again at the next start.</source>
        <translation>Nenhum chaveiro está disponível para guardar a senha, então o Kerbo vai pedi-la de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>Your account has been accepted.</source>
        <translation>Sua conta foi aceita.</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Dados de login inválidos</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Service: %1</source>
        <translation>Serviço: %1</translation>
    </message>
    <message>
        <source>No account signed in</source>
        <translation>Nenhuma conta conectada</translation>
    </message>
    <message>
        <source>Not signed in: the password of %1 is needed again</source>
        <translation>Não conectado: a senha de %1 é necessária de novo</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Conectado como %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsNotice</name>
    <message>
        <source>&lt;p&gt;On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so Ctrl+Super+D, R and W are not Kerbo&apos;s here. Add a custom shortcut in the desktop&apos;s keyboard settings for each command you want on a key:&lt;/p&gt;&lt;p&gt;Capture the screen:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a region:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capture a window:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Kerbo&apos;s README gives the steps for GNOME, KDE Plasma and sway. The tray menu, where the desktop shows one, captures as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nesta área de trabalho (Wayland), só a própria área de trabalho define atalhos de teclado, então Ctrl+Super+D, R e W não são do Kerbo aqui. Adicione um atalho personalizado nas configurações de teclado da área de trabalho para cada comando que quiser em uma tecla:&lt;/p&gt;&lt;p&gt;Capturar a tela:&lt;br&gt;&lt;tt&gt;%1 --capture screen&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capturar uma área:&lt;br&gt;&lt;tt&gt;%1 --capture region&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Capturar uma janela:&lt;br&gt;&lt;tt&gt;%1 --capture window&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;O README do Kerbo traz os passos para GNOME, KDE Plasma e sway. O menu da bandeja, onde a área de trabalho mostrar uma, captura como antes.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Choose a colour</source>
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <source>Line (Shift: 0°, 45° or 90°)</source>
        <translation>Linha (Shift: 0°, 45° ou 90°)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Retângulo preenchido</translation>
    </message>
    <message>
        <source>Numbered marker</source>
        <translation>Marcador numerado</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizar</translation>
    </message>
    <message>
        <source>Redaction box</source>
        <translation>Tarja de ocultação</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Custom colour…</source>
        <translation>Cor personalizada…</translation>
    </message>
    <message>
        <source>Width %1 px (mouse wheel)</source>
        <translation>Espessura %1 px (roda do mouse)</translation>
    </message>
</context>
<context>
    <name>UpdaterLauncher</name>
    <message>
        <source>there is no Updater in %1</source>
        <translation>não há Updater em %1</translation>
    </message>
    <message>
        <source>the Updater cannot be run (%1)</source>
        <translation>o Updater não pode ser executado (%1)</translation>
    </message>
    <message>
        <source>the Updater ended as soon as it started</source>
        <translation>o Updater terminou logo que começou</translation>
    </message>
    <message>
        <source>the Updater did not come up</source>
        <translation>o Updater não subiu</translation>
    </message>
</context>
<context>
    <name>UploadDialog</name>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>PrevewLabel</source>
        <translation>PrevewLabel</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Descrição (opcional)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Back to editor</source>
        <translation>Voltar ao editor</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>There is nothing to upload: the picture is empty.</source>
        <translation>Não há nada para enviar: a imagem está vazia.</translation>
    </message>
    <message>
        <source>Discard the annotated picture?</source>
        <translation>Descartar a imagem anotada?</translation>
    </message>
    <message>
        <source>Its annotations are lost. &quot;Back to editor&quot; keeps them.</source>
        <translation>As anotações serão perdidas. &quot;Voltar ao editor&quot; as mantém.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>There is nothing to save: the picture is empty.</source>
        <translation>Não há nada para salvar: a imagem está vazia.</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Arquivos de imagem (*.png)</translation>
    </message>
    <message>
        <source>Save fail</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Não foi possível salvar a imagem em %1:
%2</translation>
    </message>
    <message>
        <source>There is nothing to copy: the picture is empty.</source>
        <translation>Não há nada para copiar: a imagem está vazia.</translation>
    </message>
    <message>
        <source>The service did not take the picture and gave no reason.</source>
        <translation>O serviço não aceitou a imagem e não informou o motivo.</translation>
    </message>
    <message>
        <source>Upload fail</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Invalid login information</source>
        <translation>Dados de login inválidos</translation>
    </message>
    <message>
        <source>Login fail</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>Could not get the upload groups</source>
        <translation>Não foi possível obter os grupos de envio</translation>
    </message>
    <message>
        <source>Kerbo cannot upload without them now. You can still save or copy the picture.</source>
        <translation>O Kerbo não pode enviar sem eles agora. Você ainda pode salvar ou copiar a imagem.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nada para enviar</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Excluir após</translation>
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
        <translation>1 dia</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Cannot write the upload history: %1</source>
        <translation>Não é possível gravar o histórico de envios: %1</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>Kerbo Screenshot</source>
        <translation>Captura de tela do Kerbo</translation>
    </message>
    <message>
        <source>Screenshot address</source>
        <translation>Endereço da captura de tela</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Link form</source>
        <translation>Formato do link</translation>
    </message>
    <message>
        <source>Copy the address as soon as an upload is done</source>
        <translation>Copiar o endereço assim que um envio terminar</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Endereço da página</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Link direto</translation>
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
        <translation>Nenhum navegador abriu o endereço.</translation>
    </message>
    <message>
        <source>Kerbo found no web browser to open
%1
Copy the address and open it in a browser yourself.</source>
        <translation>O Kerbo não encontrou nenhum navegador para abrir
%1
Copie o endereço e abra-o você mesmo em um navegador.</translation>
    </message>
</context>
</TS>
