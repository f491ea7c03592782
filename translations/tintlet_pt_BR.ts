<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>BmpEncoder</name>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>A imagem é grande demais para um arquivo BMP</translation>
    </message>
</context>
<context>
    <name>ColourFormat</name>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tintlet: cannot write to standard output
</source>
        <translation>tintlet: não foi possível escrever na saída padrão
</translation>
    </message>
    <message>
        <source>Usage: tintlet [--help | --version | --check-screen]

Tintlet composes a foreground and a background colour from their red, green
and blue channels, shows the pair on a sample text, and reads colours off the
screen through a capture window docked to the main window. Pictures of the
screen save as BMP files. It needs an X11 display (DISPLAY).

  --help     print this help and exit
  --version  print the version and exit
  --check-screen
             check how Tintlet reads the screen here, print what it found
             and exit: 0 when the screen can be read, 1 when it cannot

Qt&apos;s standard options, such as -display, are accepted; any other argument
is ignored.

Home page: %1
</source>
        <translation>Uso: tintlet [--help | --version | --check-screen]

O Tintlet compõe uma cor de texto e uma cor de fundo a partir dos canais
vermelho, verde e azul, mostra o par sobre um texto de exemplo e lê cores da
tela por meio de uma janela de captura encaixada na janela principal. As
imagens da tela são salvas como arquivos BMP. Ele precisa de uma tela X11
(DISPLAY).

  --help     mostrar esta ajuda e sair
  --version  mostrar a versão e sair
  --check-screen
             verificar como o Tintlet lê a tela aqui, mostrar o que encontrou
             e sair: 0 quando a tela pode ser lida, 1 quando não pode

As opções padrão do Qt, como -display, são aceitas; qualquer outro argumento
é ignorado.

Página inicial: %1
</translation>
    </message>
    <message>
        <source>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT licence: free to use, change and share, with no warranty.
</source>
        <translation>Tintlet %1
Copyright (c) %2 The Tintlet developers
Licença MIT: livre para usar, modificar e compartilhar, sem nenhuma garantia.
</translation>
    </message>
    <message>
        <source>
Picking a colour from the screen, with no main window:
       tintlet --pick [--format NAME] [--copy]

  --pick         pick a colour anywhere on the screen and print it: click it,
                 or move with the arrow keys and press Enter; Escape cancels.
                 Exits with 0 after a pick, 1 when cancelled, 2 when the
                 screen cannot be read
  --format NAME  print the colour in format NAME (default hex-bare, RRGGBB),
                 one of:
%1
  --copy         also put it on the clipboard, and keep it there from the
                 background until another program takes the clipboard

A desktop&apos;s key binding can run &quot;tintlet --pick --copy&quot;; the menu entry&apos;s
&quot;Pick a colour&quot; action does just that.
</source>
        <translation>
Capturar uma cor da tela, sem janela principal:
       tintlet --pick [--format NOME] [--copy]

  --pick         capturar uma cor em qualquer lugar da tela e imprimi-la:
                 clicar nela, ou mover-se com as setas e pressionar Enter;
                 Esc cancela. Termina com 0 após capturar, 1 se cancelado,
                 2 se a tela não puder ser lida
  --format NOME  imprimir a cor no formato NOME (padrão hex-bare, RRGGBB),
                 um destes:
%1
  --copy         colocá-la também na área de transferência e mantê-la lá em
                 segundo plano até que outro programa assuma a área

Um atalho do ambiente pode executar &quot;tintlet --pick --copy&quot;; a ação
&quot;Capturar uma cor da tela&quot; da entrada do menu faz exatamente isso.
</translation>
    </message>
    <message>
        <source>--format needs a format name: %1</source>
        <translation>--format precisa de um nome de formato: %1</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats: %2</source>
        <translation>formato &quot;%1&quot; desconhecido; os formatos: %2</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texto de exemplo</translation>
    </message>
    <message>
        <source>WCAG 2</source>
        <translation>WCAG 2</translation>
    </message>
    <message>
        <source>APCA</source>
        <translation>APCA</translation>
    </message>
    <message>
        <source>Show the pair as seen with</source>
        <translation>Mostrar o par como visto com</translation>
    </message>
    <message>
        <source>Nearest colours that pass AA for normal text</source>
        <translation>Cores mais próximas que passam em AA para texto normal</translation>
    </message>
    <message>
        <source>Use as foreground</source>
        <translation>Usar como texto</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Usar como fundo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The pair as it is.</source>
        <translation>O par como ele é.</translation>
    </message>
    <message>
        <source>%1, passes already</source>
        <translation>%1, já passa</translation>
    </message>
    <message>
        <source>Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Define a cor do texto como %1, a cor mais próxima do seu matiz que passa em AA para texto normal.</translation>
    </message>
    <message>
        <source>Sets the background to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Define a cor de fundo como %1, a cor mais próxima do seu matiz que passa em AA para texto normal.</translation>
    </message>
</context>
<context>
    <name>ContrastTexts</name>
    <message>
        <source>pass</source>
        <translation>passa</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>falha</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visão normal</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto com protanopia: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto com deuteranopia: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto com tritanopia: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto com acromatopsia: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>APCA Lc %1 — body text: %2, content text: %3, large text: %4, headlines: %5</source>
        <translation>APCA Lc %1 — texto corrido: %2, texto de conteúdo: %3, texto grande: %4, títulos: %5</translation>
    </message>
    <message>
        <source>Contrast %1:1 — AA normal text: %2, AA large text: %3, AAA normal text: %4</source>
        <translation>Contraste %1:1 — AA texto normal: %2, AA texto grande: %3, AAA texto normal: %4</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy as #RRGGBB</source>
        <translation>Copiar como #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as rgb(r, g, b)</source>
        <translation>Copiar como rgb(r, g, b)</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tintlet: cannot draw on this display (a depth of %1 bits); Tintlet needs a true-colour display of 15 bits or more
</source>
        <translation>tintlet: não é possível desenhar nesta tela (profundidade de %1 bits); o Tintlet precisa de uma tela em cores reais de 15 bits ou mais
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>larger than %1 bytes</source>
        <translation>maior que %1 bytes</translation>
    </message>
    <message>
        <source>the file does not end with a whole line</source>
        <translation>o arquivo não termina com uma linha completa</translation>
    </message>
    <message>
        <source>not a Tintlet history file</source>
        <translation>não é um arquivo de histórico do Tintlet</translation>
    </message>
    <message>
        <source>not three fields</source>
        <translation>não tem três campos</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>hora inválida</translation>
    </message>
    <message>
        <source>bad id</source>
        <translation>identificador inválido</translation>
    </message>
    <message>
        <source>bad colour</source>
        <translation>cor inválida</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>mais de %1 entradas</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The history is locked by another program</source>
        <translation>O histórico está bloqueado por outro programa</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Não foi possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2) and cannot be moved aside</source>
        <translation>O arquivo de histórico %1 está danificado (%2) e não pode ser posto de lado</translation>
    </message>
    <message>
        <source>Cannot write the history file %1: %2</source>
        <translation>Não foi possível gravar o arquivo de histórico %1: %2</translation>
    </message>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>o arquivo de histórico estava danificado (%1); ele foi guardado como %2 e um novo foi iniciado</translation>
    </message>
</context>
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>KeptAside</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>maior que %1 bytes</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 session</source>
        <translation>tintlet: nenhuma tela X: DISPLAY não está definida; o Tintlet precisa de uma sessão X11</translation>
    </message>
    <message>
        <source>tintlet: cannot open the X display &quot;%1&quot;; Tintlet needs an X11 session</source>
        <translation>tintlet: não foi possível abrir a tela X &quot;%1&quot;; o Tintlet precisa de uma sessão X11</translation>
    </message>
    <message>
        <source>tintlet: cannot start: %1</source>
        <translation>tintlet: não foi possível iniciar: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenReader</name>
    <message>
        <source>No screenshot portal runs on this desktop: nothing on the session bus provides org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Nenhum portal de captura de tela está em execução neste ambiente: nada no barramento de sessão fornece org.freedesktop.portal.Desktop (%1). Instale o xdg-desktop-portal e o back-end deste ambiente (xdg-desktop-portal-gnome, -kde, ou -wlr com grim) e entre na sessão novamente. Execute &quot;tintlet --check-screen&quot; para ver como o Tintlet lê a tela aqui.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, -kde, or -wlr with grim, whichever fits this desktop, then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>O portal do ambiente (xdg-desktop-portal) está em execução, mas não oferece a interface Screenshot: o back-end dele para este ambiente está faltando ou não iniciou (%1). Instale o xdg-desktop-portal-gnome, -kde, ou -wlr com grim, o que for adequado a este ambiente, e entre na sessão novamente. Execute &quot;tintlet --check-screen&quot; para ver como o Tintlet lê a tela aqui.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not take the request (%1). Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>O portal de captura de tela do ambiente não aceitou a solicitação (%1). Verifique se o xdg-desktop-portal e o back-end deste ambiente (xdg-desktop-portal-gnome, -kde ou -wlr) estão instalados e em execução. Execute &quot;tintlet --check-screen&quot; para ver como o Tintlet lê a tela aqui.</translation>
    </message>
    <message>
        <source>Tintlet cannot read this desktop&apos;s screen: there is no D-Bus session bus to reach the desktop&apos;s screenshot portal. Start the program from the desktop&apos;s own session, where xdg-desktop-portal runs. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>O Tintlet não consegue ler a tela deste ambiente: não há um barramento de sessão D-Bus para chegar ao portal de captura de tela do ambiente. Inicie o programa a partir da própria sessão do ambiente, onde o xdg-desktop-portal está em execução. Execute &quot;tintlet --check-screen&quot; para ver como o Tintlet lê a tela aqui.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.</source>
        <translation>O portal de captura de tela do ambiente não respondeu em %1 s. Verifique se o xdg-desktop-portal e o back-end deste ambiente (xdg-desktop-portal-gnome, -kde ou -wlr) estão instalados e em execução.</translation>
    </message>
    <message>
        <source>The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop&apos;s privacy settings (GNOME asks the first time), then try again.</source>
        <translation>O ambiente não permitiu que o Tintlet capturasse a tela. Permita capturas de tela para o Tintlet nas configurações de privacidade do ambiente (o GNOME pergunta na primeira vez) e tente novamente.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal could not take a screenshot. Check that this desktop&apos;s portal back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>O portal de captura de tela do ambiente não conseguiu capturar a tela. Verifique se o back-end do portal deste ambiente está instalado com o que ele precisa (o xdg-desktop-portal-wlr precisa do grim). Execute &quot;tintlet --check-screen&quot; para ver como o Tintlet lê a tela aqui.</translation>
    </message>
    <message>
        <source>The screenshot the desktop&apos;s portal wrote could not be read (%1).</source>
        <translation>Não foi possível ler a captura de tela gravada pelo portal do ambiente (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal named %1 as its screenshot, which is not a regular file.</source>
        <translation>O portal de captura de tela do ambiente indicou %1 como sua captura, que não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The session bus closed while Tintlet waited for the desktop&apos;s screenshot portal, as when the desktop session ends. No screenshot was taken.</source>
        <translation>O barramento de sessão foi fechado enquanto o Tintlet esperava o portal de captura de tela do ambiente, como quando a sessão do ambiente termina. Nenhuma captura de tela foi feita.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal reported an error and took no screenshot (response %1). Try again; if the error stays, the log of this desktop&apos;s portal back end tells why (xdg-desktop-portal-wlr, for one, fails so without grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>O portal de captura de tela do ambiente informou um erro e não capturou a tela (resposta %1). Tente de novo; se o erro continuar, o log do back-end do portal deste ambiente diz o motivo (o xdg-desktop-portal-wlr, por exemplo, falha assim sem o grim). Execute &quot;tintlet --check-screen&quot; para ver como o Tintlet lê a tela aqui.</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>The screen could not be read: there is no X display to read it from.</source>
        <translation>Não foi possível ler a tela: não há nenhum display X de onde lê-la.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>(not set)</source>
        <translation>(não definida)</translation>
    </message>
    <message>
        <source>Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</source>
        <translation>Sessão: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</translation>
    </message>
    <message>
        <source>Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</source>
        <translation>Sessão: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</translation>
    </message>
    <message>
        <source>Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>Sessão: nenhuma (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read: Tintlet needs an X display (DISPLAY), which XWayland gives on a Wayland desktop.</source>
        <translation>Resultado: a tela não pode ser lida: o Tintlet precisa de uma tela X (DISPLAY), que o XWayland fornece em um ambiente Wayland.</translation>
    </message>
    <message>
        <source>Not used: %1: %2</source>
        <translation>Não usado: %1: %2</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Escolhido: %1</translation>
    </message>
    <message>
        <source>Test read: %1x%2 pixels in %3 ms, %4</source>
        <translation>Leitura de teste: %1x%2 pixels em %3 ms, %4</translation>
    </message>
    <message>
        <source>more than one colour</source>
        <translation>mais de uma cor</translation>
    </message>
    <message>
        <source>one colour only (a blank screen, or no real pixels)</source>
        <translation>uma cor só (uma tela vazia, ou nenhum pixel real)</translation>
    </message>
    <message>
        <source>Test read: failed: %1</source>
        <translation>Leitura de teste: falhou: %1</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read.</source>
        <translation>Resultado: a tela não pode ser lida.</translation>
    </message>
    <message>
        <source>Result: the screen can be read.</source>
        <translation>Resultado: a tela pode ser lida.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Not enough memory to read the screen (%1×%2).</source>
        <translation>Memória insuficiente para ler a tela (%1×%2).</translation>
    </message>
</context>
<context>
    <name>ScreenReaderFactory</name>
    <message>
        <source>X11 (the X server&apos;s root window)</source>
        <translation>X11 (a janela raiz do servidor X)</translation>
    </message>
    <message>
        <source>Wayland screen copy (%1)</source>
        <translation>Cópia de tela do Wayland (%1)</translation>
    </message>
    <message>
        <source>Screenshot portal (org.freedesktop.portal.Screenshot)</source>
        <translation>Portal de captura de tela (org.freedesktop.portal.Screenshot)</translation>
    </message>
    <message>
        <source>TINTLET_SCREEN_READER=%1 names another reader</source>
        <translation>TINTLET_SCREEN_READER=%1 indica outro método de leitura</translation>
    </message>
    <message>
        <source>names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); left aside</source>
        <translation>não indica nenhum método de leitura (x11, portal, wayland, wayland-ext, wayland-wlr); ignorado</translation>
    </message>
    <message>
        <source>on a Wayland desktop the X server (XWayland) holds only X programs&apos; pixels</source>
        <translation>em um ambiente Wayland, o servidor X (XWayland) só contém os pixels dos programas X</translation>
    </message>
    <message>
        <source>the compositor does not offer it</source>
        <translation>o compositor não a oferece</translation>
    </message>
    <message>
        <source>the compositor cannot be reached (%1)</source>
        <translation>não foi possível contatar o compositor (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>not JSON at byte %1: %2</source>
        <translation>não é JSON no byte %1: %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>not version 1</source>
        <translation>não é a versão 1</translation>
    </message>
    <message>
        <source>historySize is not a whole number from 1 to %1</source>
        <translation>historySize não é um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>magnifierZoom is not a whole number from %1 to %2</source>
        <translation>magnifierZoom não é um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>templates is not a list of at most %1</source>
        <translation>templates não é uma lista de no máximo %1 itens</translation>
    </message>
    <message>
        <source>a template without a name or a text</source>
        <translation>um modelo sem nome ou sem texto</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; is not valid</source>
        <translation>o modelo &quot;%1&quot; não é válido</translation>
    </message>
    <message>
        <source>lastFormat is not a text</source>
        <translation>lastFormat não é um texto</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used</source>
        <translation>o arquivo de configurações %1 está danificado (%2); ele foi guardado como %3 e os valores padrão são usados</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); the defaults are used</source>
        <translation>o arquivo de configurações %1 está danificado (%2); os valores padrão são usados</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The settings are locked by another program</source>
        <translation>As configurações estão bloqueadas por outro programa</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Não foi possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>The damaged settings file %1 cannot be moved aside</source>
        <translation>O arquivo de configurações danificado %1 não pode ser posto de lado</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>THIS SOFTWARE IS DISTRIBUTED &quot;AS IS&quot;
WITHOUT WARRANTY OF ANY KIND AS TO
PERFORMANCE, MERCHANTABILITY OR FITNESS
FOR A PARTICULAR PURPOSE, WHETHER
EXPRESSED OR IMPLIED.
BECAUSE OF THE MANY HARDWARE AND
SOFTWARE ENVIRONMENTS INTO WHICH IT
MAY BE PUT, NO WARRANTY OF FITNESS
FOR A PARTICULAR PURPOSE IS OFFERED.
GOOD PRACTICE IS TO TEST ANY PROGRAM
THOROUGHLY WITH NON-CRITICAL DATA
BEFORE RELYING ON IT.
THE USER MUST ASSUME
THE ENTIRE RISK
OF USING THE SOFTWARE.</source>
        <translation>ESTE SOFTWARE É DISTRIBUÍDO &quot;NO ESTADO
EM QUE SE ENCONTRA&quot;, SEM GARANTIA DE
QUALQUER TIPO QUANTO A DESEMPENHO,
COMERCIABILIDADE OU ADEQUAÇÃO A UM
FIM ESPECÍFICO, SEJA EXPRESSA OU
IMPLÍCITA.
DEVIDO AOS MUITOS AMBIENTES DE
HARDWARE E SOFTWARE EM QUE PODE SER
USADO, NÃO SE OFERECE GARANTIA DE
ADEQUAÇÃO A UM FIM ESPECÍFICO.
É BOA PRÁTICA TESTAR MINUCIOSAMENTE
QUALQUER PROGRAMA COM DADOS NÃO
CRÍTICOS ANTES DE CONFIAR NELE.
O USUÁRIO ASSUME TODO O RISCO
DO USO DO SOFTWARE.</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Sobre ...</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tintlet v. %1</source>
        <translation>Tintlet versão %1</translation>
    </message>
    <message>
        <source>Made by</source>
        <comment>followed by the maker&apos;s name on the same line</comment>
        <translation>Feito pela</translation>
    </message>
    <message>
        <source>the Tintlet team</source>
        <comment>the maker&apos;s name, after &quot;Made by&quot;</comment>
        <translation>equipe do Tintlet</translation>
    </message>
    <message>
        <source>Share it freely.</source>
        <translation>Compartilhe à vontade.</translation>
    </message>
    <message>
        <source>Tintlet logo</source>
        <translation>Logotipo do Tintlet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Isenção de responsabilidade</translation>
    </message>
    <message>
        <source>Disclaimer scroll bar</source>
        <translation>Barra de rolagem da isenção de responsabilidade</translation>
    </message>
    <message>
        <source>Disclaimer horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal da isenção de responsabilidade</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page.</source>
        <translation>Abre a página web dos desenvolvedores.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker.</source>
        <translation>Escreve um e-mail para os desenvolvedores.</translation>
    </message>
    <message>
        <source>Closes the About window.</source>
        <translation>Fecha a janela Sobre.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Saves the capture window&apos;s picture as a BMP file.</source>
        <translation>Salva a imagem da janela de captura como arquivo BMP.</translation>
    </message>
    <message>
        <source>Update screen capture form</source>
        <translation>Atualizar a janela de captura</translation>
    </message>
    <message>
        <source>Takes a new snapshot in the capture window and makes it the active window.</source>
        <translation>Tira um novo instantâneo na janela de captura e a torna a janela ativa.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Opens the About window.</source>
        <translation>Abre a janela Sobre.</translation>
    </message>
    <message>
        <source>Full screen capture and save to a file</source>
        <translation>Capturar a tela inteira e salvar em um arquivo</translation>
    </message>
    <message>
        <source>Captures the whole screen and saves it as a BMP file.</source>
        <translation>Captura a tela inteira e a salva como arquivo BMP.</translation>
    </message>
    <message>
        <source>Show/Hide forms</source>
        <translation>Mostrar/ocultar janelas</translation>
    </message>
    <message>
        <source>Drops down the window menu: hide or show the capture window, hide the main window.</source>
        <translation>Abre o menu de janelas: ocultar ou mostrar a janela de captura, ocultar a janela principal.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Atalho: %1.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2.</source>
        <comment>what the control does, then its key</comment>
        <translation>%1 Atalho: %2.</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Sample
color
text</source>
        <comment>three short lines</comment>
        <translation>Amostra
de texto
colorido</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Blue scale</source>
        <translation>Escala de azul</translation>
    </message>
    <message>
        <source>Green scale</source>
        <translation>Escala de verde</translation>
    </message>
    <message>
        <source>Red scale</source>
        <translation>Escala de vermelho</translation>
    </message>
    <message>
        <source>Background blue</source>
        <translation>Azul do fundo</translation>
    </message>
    <message>
        <source>Background green</source>
        <translation>Verde do fundo</translation>
    </message>
    <message>
        <source>Background red</source>
        <translation>Vermelho do fundo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Foreground red</source>
        <translation>Vermelho do texto</translation>
    </message>
    <message>
        <source>Foreground green</source>
        <translation>Verde do texto</translation>
    </message>
    <message>
        <source>Foreground blue</source>
        <translation>Azul do texto</translation>
    </message>
    <message>
        <source>Background red value</source>
        <translation>Valor do vermelho do fundo</translation>
    </message>
    <message>
        <source>Background green value</source>
        <translation>Valor do verde do fundo</translation>
    </message>
    <message>
        <source>Background blue value</source>
        <translation>Valor do azul do fundo</translation>
    </message>
    <message>
        <source>Foreground red value</source>
        <translation>Valor do vermelho do texto</translation>
    </message>
    <message>
        <source>Foreground green value</source>
        <translation>Valor do verde do texto</translation>
    </message>
    <message>
        <source>Foreground blue value</source>
        <translation>Valor do azul do texto</translation>
    </message>
    <message>
        <source>Foreground hex</source>
        <translation>Hex do texto</translation>
    </message>
    <message>
        <source>Foreground integer</source>
        <translation>Inteiro do texto</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Hex do fundo</translation>
    </message>
    <message>
        <source>Background integer</source>
        <translation>Inteiro do fundo</translation>
    </message>
    <message>
        <source>A press sets the channel of the colour being edited to the pressed column.</source>
        <translation>Um clique ajusta o canal da cor em edição para a coluna clicada.</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Menu de janelas</translation>
    </message>
    <message>
        <source>Hide screen capture window</source>
        <translation>Ocultar a janela de captura</translation>
    </message>
    <message>
        <source>Hide main window</source>
        <translation>Ocultar a janela principal</translation>
    </message>
    <message>
        <source>BMP File (*.bmp)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Arquivo BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Show screen capture window</source>
        <translation>Mostrar a janela de captura</translation>
    </message>
    <message>
        <source>Can&apos;t hide main window while screen capture window not visible</source>
        <translation>Não é possível ocultar a janela principal enquanto a janela de captura não estiver visível</translation>
    </message>
    <message>
        <source>Contrast...</source>
        <translation>Contraste...</translation>
    </message>
    <message>
        <source>Use the nearest passing foreground</source>
        <translation>Usar a cor de texto mais próxima que passa</translation>
    </message>
    <message>
        <source>Use the nearest passing background</source>
        <translation>Usar a cor de fundo mais próxima que passa</translation>
    </message>
    <message>
        <source>Show as seen with</source>
        <translation>Mostrar como visto com</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Text %1 on %2. %3</source>
        <comment>the sample&apos;s text colour, its background, then the contrast lines</comment>
        <translation>Texto %1 sobre %2. %3</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Colar cor</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Trocar texto e fundo</translation>
    </message>
    <message>
        <source>Color history...</source>
        <translation>Histórico de cores...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
</context>
<context>
    <name>Tdcform</name>
    <message>
        <source>Screen capture</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Screen picture</source>
        <translation>Imagem da tela</translation>
    </message>
    <message>
        <source>The screen beneath this window. The arrow keys move the pointer over it one pixel, ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited.</source>
        <translation>A tela sob esta janela. As teclas de seta movem o ponteiro sobre ela um pixel, dez com Shift; Espaço ou Enter pega o pixel sob o ponteiro para a cor em edição.</translation>
    </message>
    <message>
        <source>R: %1 G: %2 B: %3</source>
        <comment>the red, green and blue channels of the pixel under the pointer</comment>
        <translation>R: %1 G: %2 B: %3</translation>
    </message>
</context>
<context>
    <name>WaylandScreenReader</name>
    <message>
        <source>Tintlet cannot reach the Wayland compositor to read the screen (%1). Run &quot;tintlet --check-screen&quot; to see which way of reading the screen works on this desktop.</source>
        <translation>O Tintlet não consegue contatar o compositor Wayland para ler a tela (%1). Execute &quot;tintlet --check-screen&quot; para ver qual forma de ler a tela funciona neste ambiente.</translation>
    </message>
    <message>
        <source>This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen from it. Install xdg-desktop-portal and this desktop&apos;s portal back end (xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where TINTLET_SCREEN_READER is set, unset it.</source>
        <translation>Este compositor não oferece nenhuma cópia de tela que o Tintlet possa usar (%1), então o Tintlet não consegue ler a tela por ele. Instale o xdg-desktop-portal e o back-end de portal deste ambiente (xdg-desktop-portal-gnome, -kde ou -wlr) e inicie o Tintlet novamente; se TINTLET_SCREEN_READER estiver definida, remova-a.</translation>
    </message>
    <message>
        <source>The compositor did not answer Tintlet&apos;s request for the screen&apos;s pixels (%1).</source>
        <translation>O compositor não respondeu à solicitação do Tintlet pelos pixels da tela (%1).</translation>
    </message>
    <message>
        <source>The compositor would not copy the screen for Tintlet (%1).</source>
        <translation>O compositor se recusou a copiar a tela para o Tintlet (%1).</translation>
    </message>
    <message>
        <source>The compositor gave the screen&apos;s pixels in a form Tintlet cannot read (%1).</source>
        <translation>O compositor entregou os pixels da tela em um formato que o Tintlet não consegue ler (%1).</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>The screen could not be read whole: the X server refused part of it, as when the screen changes size during the read. Try again.</source>
        <translation>Não foi possível ler a tela inteira: o servidor X recusou parte dela, como quando a tela muda de tamanho durante a leitura. Tente de novo.</translation>
    </message>
</context>
<context>
    <name>app::ColourTools</name>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>o arquivo do histórico estava danificado (%1); foi guardado como %2 e um novo foi iniciado</translation>
    </message>
    <message>
        <source>The color history could not be read (%1). The file was kept as %2, and a new history was begun.</source>
        <translation>Não foi possível ler o histórico de cores (%1). O arquivo foi guardado como %2 e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The clipboard holds no text to read as a color.</source>
        <translation>A área de transferência não contém texto para ler como cor.</translation>
    </message>
    <message>
        <source>“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.</source>
        <translation>&quot;%1&quot; não é uma cor que o Tintlet saiba ler. O Tintlet lê #RRGGBB e #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, um inteiro compactado, QColor(r, g, b), nomes de cores CSS e trios r, g, b.</translation>
    </message>
    <message>
        <source>“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color looks different on every background.</source>
        <translation>&quot;%1&quot; não é totalmente opaca. O Tintlet aceita apenas cores opacas: uma cor transparente parece diferente em cada fundo.</translation>
    </message>
    <message>
        <source>“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in to %2, keeping its hue and lightness.</source>
        <translation>&quot;%1&quot; está fora das cores do sRGB, com as quais o Tintlet trabalha. Foi trazida para %2, mantendo o matiz e a luminosidade.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Não foi possível salvar as configurações: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriedades personalizadas CSS (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Hex codes, one a line (*.txt)</source>
        <translation>Códigos hex, um por linha (*.txt)</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Histórico de cores</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it.</source>
        <translation>As mais recentes primeiro. Enter torna uma cor a cor em edição, Delete a remove, Ctrl+C a copia.</translation>
    </message>
    <message>
        <source>Copy format</source>
        <translation>Formato de cópia</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Formatos de cópia</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Limpar...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Configurações...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Makes the color the one being edited (Enter)</source>
        <translation>Torna a cor a cor em edição (Enter)</translation>
    </message>
    <message>
        <source>Copies the selected colors in the chosen format (Ctrl+C)</source>
        <translation>Copia as cores selecionadas no formato escolhido (Ctrl+C)</translation>
    </message>
    <message>
        <source>Removes the selected colors from the history (Delete)</source>
        <translation>Remove as cores selecionadas do histórico (Delete)</translation>
    </message>
    <message>
        <source>Saves the selected colors, or the whole history, as a palette file</source>
        <translation>Salva as cores selecionadas, ou todo o histórico, como arquivo de paleta</translation>
    </message>
    <message>
        <source>Adds the colors of a GIMP palette or a list of hex codes</source>
        <translation>Adiciona as cores de uma paleta do GIMP ou de uma lista de códigos hex</translation>
    </message>
    <message>
        <source>%1, near %2, added %3</source>
        <translation>%1, perto de %2, adicionada em %3</translation>
    </message>
    <message>
        <source>%1, near %2</source>
        <translation>%1, perto de %2</translation>
    </message>
    <message>
        <source>No colors yet: picks and pastes go here.</source>
        <translation>Ainda não há cores: as cores capturadas e coladas aparecem aqui.</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Cores: %1</translation>
    </message>
    <message>
        <source>Remove every color from the history?</source>
        <translation>Remover todas as cores do histórico?</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Exportar cores</translation>
    </message>
    <message>
        <source>tintlet-colors.gpl</source>
        <translation>tintlet-cores.gpl</translation>
    </message>
    <message>
        <source>Tintlet colors</source>
        <translation>Cores do Tintlet</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importar cores</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.txt)</source>
        <translation>Paletas (*.gpl *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 is no palette: it is not a regular file.</source>
        <translation>%1 não é uma paleta: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is no palette: line %2 holds characters no text file has.</source>
        <translation>%1 não é uma paleta: a linha %2 contém caracteres que nenhum arquivo de texto tem.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a palette may have.</source>
        <translation>%1 é maior que os %2 bytes que uma paleta pode ter.</translation>
    </message>
    <message>
        <source>%1 has more than the %2 colors a palette may have; line %3 is one too many.</source>
        <translation>%1 tem mais que as %2 cores que uma paleta pode ter; a linha %3 é uma a mais.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex codes, one a line.</source>
        <translation>A linha %2 de %1 não é uma cor: &quot;%3&quot;. O Tintlet importa paletas do GIMP (.gpl) e listas de códigos hex, um por linha.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 não contém cores para importar.</translation>
    </message>
    <message>
        <source>The history keeps %1 colors: the first %1 of the %2 in %3 went in.</source>
        <translation>O histórico guarda %1 cores: entraram as primeiras %1 das %2 de %3.</translation>
    </message>
</context>
<context>
    <name>pick::PickSession</name>
    <message>
        <source>Pick a colour</source>
        <translation>Capturar uma cor</translation>
    </message>
    <message>
        <source>Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; A changes the averaging; Space or Enter picks; Escape cancels.</source>
        <translation>Captura uma cor da tela. As setas movem um pixel, dez com Shift; mais e menos mudam o zoom; A muda a média; Espaço ou Enter captura; Esc cancela.</translation>
    </message>
    <message>
        <source>No screen at %1, %2</source>
        <translation>Nenhuma tela em %1, %2</translation>
    </message>
    <message>
        <source>#%1, red %2, green %3, blue %4, at %5, %6 on %7</source>
        <translation>#%1, vermelho %2, verde %3, azul %4, em %5, %6 em %7</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>R %1  G %2  B %3</source>
        <translation>R %1  G %2  B %3</translation>
    </message>
    <message>
        <source>%1, %2 on %3</source>
        <translation>%1, %2 em %3</translation>
    </message>
    <message>
        <source>No screen here</source>
        <translation>Nenhuma tela aqui</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1×, average %2×%2</source>
        <translation>Zoom %1×, média %2×%2</translation>
    </message>
</context>
<context>
    <name>settings::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>History size</source>
        <translation>Tamanho do histórico</translation>
    </message>
    <message>
        <source>Copy templates</source>
        <translation>Modelos de cópia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>&amp;Add template</source>
        <translation>&amp;Adicionar modelo</translation>
    </message>
    <message>
        <source>&amp;Remove template</source>
        <translation>&amp;Remover modelo</translation>
    </message>
    <message>
        <source>A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} {RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); {name} (the nearest CSS name); a format&apos;s name such as {hex} or {oklch}; a format&apos;s part such as {hsl.h} or {oklch.c}; {{ and }} for braces.</source>
        <translation>Um modelo é texto com marcadores: {r} {g} {b} (0 a 255); {RR} {GG} {BB} {RRGGBB}, e em minúsculas {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 a 1); {name} (o nome CSS mais próximo); o nome de um formato como {hex} ou {oklch}; uma parte de um formato como {hsl.h} ou {oklch.c}; {{ e }} para as chaves.</translation>
    </message>
    <message>
        <source>History si&amp;ze:</source>
        <translation>&amp;Tamanho do histórico:</translation>
    </message>
    <message>
        <source>Copy &amp;templates:</source>
        <translation>&amp;Modelos de cópia:</translation>
    </message>
    <message>
        <source>template-%1</source>
        <translation>modelo-%1</translation>
    </message>
    <message>
        <source>(not a template)</source>
        <translation>(não é um modelo)</translation>
    </message>
    <message>
        <source>Template %1 has no name.</source>
        <translation>O modelo %1 não tem nome.</translation>
    </message>
    <message>
        <source>“%1” cannot name a template: a name is letters, digits, “-” and “_”.</source>
        <translation>&quot;%1&quot; não pode nomear um modelo: um nome tem letras, dígitos, &quot;-&quot; e &quot;_&quot;.</translation>
    </message>
    <message>
        <source>“%1” is the name of a built-in format; give the template another.</source>
        <translation>&quot;%1&quot; é o nome de um formato embutido; dê outro ao modelo.</translation>
    </message>
    <message>
        <source>Two templates are called “%1”.</source>
        <translation>Dois modelos se chamam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template “%1” is empty.</source>
        <translation>O modelo &quot;%1&quot; está vazio.</translation>
    </message>
    <message>
        <source>The template “%1” has an unknown placeholder, {%2}.</source>
        <translation>O modelo &quot;%1&quot; tem um marcador desconhecido, {%2}.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “{” is not closed.</source>
        <translation>No modelo &quot;%1&quot;, uma &quot;{&quot; não está fechada.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “}” closes nothing; “}}” stands for a brace.</source>
        <translation>No modelo &quot;%1&quot;, uma &quot;}&quot; não fecha nada; &quot;}}&quot; representa uma chave.</translation>
    </message>
</context>
</TS>
