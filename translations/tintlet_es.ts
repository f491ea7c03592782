<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>La imagen es demasiado grande para un archivo BMP</translation>
    </message>
</context>
<context>
    <name>ColourFormat</name>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tintlet: cannot write to standard output
</source>
        <translation>tintlet: no se puede escribir en la salida estándar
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

Tintlet compone un color de texto y un color de fondo a partir de sus canales
rojo, verde y azul, muestra el par sobre un texto de ejemplo y lee colores de
la pantalla mediante una ventana de captura acoplada a la ventana principal.
Las imágenes de la pantalla se guardan como archivos BMP. Necesita una
pantalla X11 (DISPLAY).

  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir
  --check-screen
             comprobar cómo lee Tintlet la pantalla aquí, mostrar lo que ha
             encontrado y salir: 0 si la pantalla se puede leer, 1 si no

Se aceptan las opciones estándar de Qt, como -display; cualquier otro
argumento se ignora.

Página web: %1
</translation>
    </message>
    <message>
        <source>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT licence: free to use, change and share, with no warranty.
</source>
        <translation>Tintlet %1
Copyright (c) %2 The Tintlet developers
Licencia MIT: libre para usar, modificar y compartir, sin ninguna garantía.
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
Tomar un color de la pantalla, sin ventana principal:
       tintlet --pick [--format NOMBRE] [--copy]

  --pick         tomar un color de cualquier parte de la pantalla e imprimirlo:
                 hacer clic en él, o moverse con las flechas y pulsar Intro;
                 Escape cancela. Termina con 0 tras tomarlo, 1 si se cancela,
                 2 si no se puede leer la pantalla
  --format NOMBRE imprimir el color en el formato NOMBRE (por omisión
                 hex-bare, RRGGBB), uno de:
%1
  --copy         ponerlo también en el portapapeles y mantenerlo allí en
                 segundo plano hasta que otro programa tome el portapapeles

Un atajo del escritorio puede ejecutar «tintlet --pick --copy»; la acción
«Tomar un color de la pantalla» de la entrada del menú hace justo eso.
</translation>
    </message>
    <message>
        <source>--format needs a format name: %1</source>
        <translation>--format necesita un nombre de formato: %1</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats: %2</source>
        <translation>formato «%1» desconocido; los formatos: %2</translation>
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
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texto de ejemplo</translation>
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
        <translation>Mostrar el par como se ve con</translation>
    </message>
    <message>
        <source>Nearest colours that pass AA for normal text</source>
        <translation>Colores más cercanos que cumplen AA para texto normal</translation>
    </message>
    <message>
        <source>Use as foreground</source>
        <translation>Usar como texto</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Usar como fondo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The pair as it is.</source>
        <translation>El par tal como es.</translation>
    </message>
    <message>
        <source>%1, passes already</source>
        <translation>%1, ya cumple</translation>
    </message>
    <message>
        <source>Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Fija el color del texto en %1, el color más cercano de su tono que cumple AA para texto normal.</translation>
    </message>
    <message>
        <source>Sets the background to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Fija el color de fondo en %1, el color más cercano de su tono que cumple AA para texto normal.</translation>
    </message>
</context>
<context>
    <name>ContrastTexts</name>
    <message>
        <source>pass</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con protanopía: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con deuteranopía: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con tritanopía: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con acromatopsia: %1 sobre %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>APCA Lc %1 — body text: %2, content text: %3, large text: %4, headlines: %5</source>
        <translation>APCA Lc %1 — texto de cuerpo: %2, texto de contenido: %3, texto grande: %4, titulares: %5</translation>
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
        <translation>tintlet: no se puede dibujar en esta pantalla (profundidad de %1 bits); Tintlet necesita una pantalla de color verdadero de 15 bits o más
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>larger than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>the file does not end with a whole line</source>
        <translation>el archivo no termina con una línea completa</translation>
    </message>
    <message>
        <source>not a Tintlet history file</source>
        <translation>no es un archivo de historial de Tintlet</translation>
    </message>
    <message>
        <source>not three fields</source>
        <translation>no tiene tres campos</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>hora no válida</translation>
    </message>
    <message>
        <source>bad id</source>
        <translation>identificador no válido</translation>
    </message>
    <message>
        <source>bad colour</source>
        <translation>color no válido</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>más de %1 entradas</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The history is locked by another program</source>
        <translation>El historial está bloqueado por otro programa</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>No se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2) and cannot be moved aside</source>
        <translation>El archivo de historial %1 está dañado (%2) y no se puede apartar</translation>
    </message>
    <message>
        <source>Cannot write the history file %1: %2</source>
        <translation>No se puede escribir el archivo de historial %1: %2</translation>
    </message>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>el archivo de historial estaba dañado (%1); se ha guardado como %2 y se ha empezado uno nuevo</translation>
    </message>
</context>
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>KeptAside</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 session</source>
        <translation>tintlet: no hay pantalla X: DISPLAY no está definida; Tintlet necesita una sesión X11</translation>
    </message>
    <message>
        <source>tintlet: cannot open the X display &quot;%1&quot;; Tintlet needs an X11 session</source>
        <translation>tintlet: no se puede abrir la pantalla X «%1»; Tintlet necesita una sesión X11</translation>
    </message>
    <message>
        <source>tintlet: cannot start: %1</source>
        <translation>tintlet: no se puede iniciar: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenReader</name>
    <message>
        <source>No screenshot portal runs on this desktop: nothing on the session bus provides org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>No hay ningún portal de capturas de pantalla en este escritorio: nada en el bus de sesión ofrece org.freedesktop.portal.Desktop (%1). Instale xdg-desktop-portal y el motor de este escritorio (xdg-desktop-portal-gnome, -kde, o -wlr con grim) y vuelva a iniciar sesión. Ejecute «tintlet --check-screen» para ver cómo lee Tintlet la pantalla aquí.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, -kde, or -wlr with grim, whichever fits this desktop, then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>El portal del escritorio (xdg-desktop-portal) funciona pero no ofrece la interfaz Screenshot: falta su motor para este escritorio o no se ha iniciado (%1). Instale xdg-desktop-portal-gnome, -kde, o -wlr con grim, el que corresponda a este escritorio, y vuelva a iniciar sesión. Ejecute «tintlet --check-screen» para ver cómo lee Tintlet la pantalla aquí.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not take the request (%1). Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>El portal de capturas de pantalla del escritorio no aceptó la solicitud (%1). Compruebe que xdg-desktop-portal y el motor de este escritorio (xdg-desktop-portal-gnome, -kde o -wlr) estén instalados y en funcionamiento. Ejecute «tintlet --check-screen» para ver cómo lee Tintlet la pantalla aquí.</translation>
    </message>
    <message>
        <source>Tintlet cannot read this desktop&apos;s screen: there is no D-Bus session bus to reach the desktop&apos;s screenshot portal. Start the program from the desktop&apos;s own session, where xdg-desktop-portal runs. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Tintlet no puede leer la pantalla de este escritorio: no hay un bus de sesión de D-Bus para llegar al portal de capturas de pantalla del escritorio. Inicie el programa desde la propia sesión del escritorio, donde funciona xdg-desktop-portal. Ejecute «tintlet --check-screen» para ver cómo lee Tintlet la pantalla aquí.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.</source>
        <translation>El portal de capturas de pantalla del escritorio no respondió en %1 s. Compruebe que xdg-desktop-portal y el motor de este escritorio (xdg-desktop-portal-gnome, -kde o -wlr) estén instalados y en funcionamiento.</translation>
    </message>
    <message>
        <source>The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop&apos;s privacy settings (GNOME asks the first time), then try again.</source>
        <translation>El escritorio no permitió que Tintlet hiciera una captura de pantalla. Permita las capturas de pantalla para Tintlet en la configuración de privacidad del escritorio (GNOME lo pregunta la primera vez) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal could not take a screenshot. Check that this desktop&apos;s portal back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>El portal de capturas de pantalla del escritorio no pudo hacer una captura. Compruebe que el motor del portal de este escritorio esté instalado con lo que necesita (xdg-desktop-portal-wlr necesita grim). Ejecute «tintlet --check-screen» para ver cómo lee Tintlet la pantalla aquí.</translation>
    </message>
    <message>
        <source>The screenshot the desktop&apos;s portal wrote could not be read (%1).</source>
        <translation>No se pudo leer la captura de pantalla que escribió el portal del escritorio (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal named %1 as its screenshot, which is not a regular file.</source>
        <translation>El portal de capturas de pantalla del escritorio indicó %1 como su captura, que no es un archivo normal.</translation>
    </message>
    <message>
        <source>The session bus closed while Tintlet waited for the desktop&apos;s screenshot portal, as when the desktop session ends. No screenshot was taken.</source>
        <translation>El bus de sesión se cerró mientras Tintlet esperaba al portal de capturas de pantalla del escritorio, como ocurre cuando termina la sesión del escritorio. No se hizo ninguna captura.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal reported an error and took no screenshot (response %1). Try again; if the error stays, the log of this desktop&apos;s portal back end tells why (xdg-desktop-portal-wlr, for one, fails so without grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>El portal de capturas de pantalla del escritorio informó de un error y no hizo ninguna captura (respuesta %1). Inténtelo de nuevo; si el error persiste, el registro del motor del portal de este escritorio indica el motivo (xdg-desktop-portal-wlr, por ejemplo, falla así sin grim). Ejecute «tintlet --check-screen» para ver cómo lee Tintlet la pantalla aquí.</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>The screen could not be read: there is no X display to read it from.</source>
        <translation>No se pudo leer la pantalla: no hay ningún display X del que leerla.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>(not set)</source>
        <translation>(sin definir)</translation>
    </message>
    <message>
        <source>Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</source>
        <translation>Sesión: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</translation>
    </message>
    <message>
        <source>Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</source>
        <translation>Sesión: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</translation>
    </message>
    <message>
        <source>Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>Sesión: ninguna (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read: Tintlet needs an X display (DISPLAY), which XWayland gives on a Wayland desktop.</source>
        <translation>Resultado: la pantalla no se puede leer: Tintlet necesita una pantalla X (DISPLAY), que XWayland proporciona en un escritorio Wayland.</translation>
    </message>
    <message>
        <source>Not used: %1: %2</source>
        <translation>No usado: %1: %2</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Elegido: %1</translation>
    </message>
    <message>
        <source>Test read: %1x%2 pixels in %3 ms, %4</source>
        <translation>Lectura de prueba: %1x%2 píxeles en %3 ms, %4</translation>
    </message>
    <message>
        <source>more than one colour</source>
        <translation>más de un color</translation>
    </message>
    <message>
        <source>one colour only (a blank screen, or no real pixels)</source>
        <translation>un solo color (una pantalla en blanco, o sin píxeles reales)</translation>
    </message>
    <message>
        <source>Test read: failed: %1</source>
        <translation>Lectura de prueba: fallida: %1</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read.</source>
        <translation>Resultado: la pantalla no se puede leer.</translation>
    </message>
    <message>
        <source>Result: the screen can be read.</source>
        <translation>Resultado: la pantalla se puede leer.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Not enough memory to read the screen (%1×%2).</source>
        <translation>No hay memoria suficiente para leer la pantalla (%1×%2).</translation>
    </message>
</context>
<context>
    <name>ScreenReaderFactory</name>
    <message>
        <source>X11 (the X server&apos;s root window)</source>
        <translation>X11 (la ventana raíz del servidor X)</translation>
    </message>
    <message>
        <source>Wayland screen copy (%1)</source>
        <translation>Copia de pantalla de Wayland (%1)</translation>
    </message>
    <message>
        <source>Screenshot portal (org.freedesktop.portal.Screenshot)</source>
        <translation>Portal de capturas de pantalla (org.freedesktop.portal.Screenshot)</translation>
    </message>
    <message>
        <source>TINTLET_SCREEN_READER=%1 names another reader</source>
        <translation>TINTLET_SCREEN_READER=%1 indica otro método de lectura</translation>
    </message>
    <message>
        <source>names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); left aside</source>
        <translation>no indica ningún método de lectura (x11, portal, wayland, wayland-ext, wayland-wlr); se ignora</translation>
    </message>
    <message>
        <source>on a Wayland desktop the X server (XWayland) holds only X programs&apos; pixels</source>
        <translation>en un escritorio Wayland, el servidor X (XWayland) solo contiene los píxeles de los programas X</translation>
    </message>
    <message>
        <source>the compositor does not offer it</source>
        <translation>el compositor no la ofrece</translation>
    </message>
    <message>
        <source>the compositor cannot be reached (%1)</source>
        <translation>no se puede contactar con el compositor (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>not JSON at byte %1: %2</source>
        <translation>no es JSON en el byte %1: %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>not version 1</source>
        <translation>no es la versión 1</translation>
    </message>
    <message>
        <source>historySize is not a whole number from 1 to %1</source>
        <translation>historySize no es un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>magnifierZoom is not a whole number from %1 to %2</source>
        <translation>magnifierZoom no es un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>templates is not a list of at most %1</source>
        <translation>templates no es una lista de %1 elementos como máximo</translation>
    </message>
    <message>
        <source>a template without a name or a text</source>
        <translation>una plantilla sin nombre o sin texto</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; is not valid</source>
        <translation>la plantilla «%1» no es válida</translation>
    </message>
    <message>
        <source>lastFormat is not a text</source>
        <translation>lastFormat no es un texto</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used</source>
        <translation>el archivo de configuración %1 está dañado (%2); se ha guardado como %3 y se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); the defaults are used</source>
        <translation>el archivo de configuración %1 está dañado (%2); se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The settings are locked by another program</source>
        <translation>La configuración está bloqueada por otro programa</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>No se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>The damaged settings file %1 cannot be moved aside</source>
        <translation>El archivo de configuración dañado %1 no se puede apartar</translation>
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
        <translation>ESTE SOFTWARE SE DISTRIBUYE «TAL CUAL»,
SIN GARANTÍA DE NINGÚN TIPO EN CUANTO
A RENDIMIENTO, COMERCIABILIDAD O
IDONEIDAD PARA UN FIN PARTICULAR,
EXPRESA O IMPLÍCITA.
DEBIDO A LOS MUCHOS ENTORNOS DE
HARDWARE Y SOFTWARE EN LOS QUE PUEDE
UTILIZARSE, NO SE OFRECE NINGUNA
GARANTÍA DE IDONEIDAD PARA UN FIN
PARTICULAR.
ES BUENA PRÁCTICA PROBAR A FONDO
CUALQUIER PROGRAMA CON DATOS NO
CRÍTICOS ANTES DE CONFIAR EN ÉL.
EL USUARIO ASUME TODO EL RIESGO
DEL USO DEL SOFTWARE.</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tintlet v. %1</source>
        <translation>Tintlet versión %1</translation>
    </message>
    <message>
        <source>Made by</source>
        <comment>followed by the maker&apos;s name on the same line</comment>
        <translation>Autores:</translation>
    </message>
    <message>
        <source>the Tintlet team</source>
        <comment>the maker&apos;s name, after &quot;Made by&quot;</comment>
        <translation>el equipo de Tintlet</translation>
    </message>
    <message>
        <source>Share it freely.</source>
        <translation>Compártalo libremente.</translation>
    </message>
    <message>
        <source>Tintlet logo</source>
        <translation>Logotipo de Tintlet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Descargo de responsabilidad</translation>
    </message>
    <message>
        <source>Disclaimer scroll bar</source>
        <translation>Barra de desplazamiento del descargo de responsabilidad</translation>
    </message>
    <message>
        <source>Disclaimer horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal del descargo de responsabilidad</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page.</source>
        <translation>Abre la página web de los desarrolladores.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker.</source>
        <translation>Escribe un correo electrónico a los desarrolladores.</translation>
    </message>
    <message>
        <source>Closes the About window.</source>
        <translation>Cierra la ventana «Acerca de».</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Saves the capture window&apos;s picture as a BMP file.</source>
        <translation>Guarda la imagen de la ventana de captura como archivo BMP.</translation>
    </message>
    <message>
        <source>Update screen capture form</source>
        <translation>Actualizar la ventana de captura</translation>
    </message>
    <message>
        <source>Takes a new snapshot in the capture window and makes it the active window.</source>
        <translation>Toma una nueva instantánea en la ventana de captura y la convierte en la ventana activa.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Opens the About window.</source>
        <translation>Abre la ventana «Acerca de».</translation>
    </message>
    <message>
        <source>Full screen capture and save to a file</source>
        <translation>Capturar toda la pantalla y guardarla en un archivo</translation>
    </message>
    <message>
        <source>Captures the whole screen and saves it as a BMP file.</source>
        <translation>Captura toda la pantalla y la guarda como archivo BMP.</translation>
    </message>
    <message>
        <source>Show/Hide forms</source>
        <translation>Mostrar/ocultar ventanas</translation>
    </message>
    <message>
        <source>Drops down the window menu: hide or show the capture window, hide the main window.</source>
        <translation>Despliega el menú de ventanas: ocultar o mostrar la ventana de captura, ocultar la ventana principal.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Atajo: %1.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2.</source>
        <comment>what the control does, then its key</comment>
        <translation>%1 Atajo: %2.</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Sample
color
text</source>
        <comment>three short lines</comment>
        <translation>Texto
de ejemplo
en color</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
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
        <translation>Escala de rojo</translation>
    </message>
    <message>
        <source>Background blue</source>
        <translation>Azul del fondo</translation>
    </message>
    <message>
        <source>Background green</source>
        <translation>Verde del fondo</translation>
    </message>
    <message>
        <source>Background red</source>
        <translation>Rojo del fondo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Foreground red</source>
        <translation>Rojo del texto</translation>
    </message>
    <message>
        <source>Foreground green</source>
        <translation>Verde del texto</translation>
    </message>
    <message>
        <source>Foreground blue</source>
        <translation>Azul del texto</translation>
    </message>
    <message>
        <source>Background red value</source>
        <translation>Valor del rojo del fondo</translation>
    </message>
    <message>
        <source>Background green value</source>
        <translation>Valor del verde del fondo</translation>
    </message>
    <message>
        <source>Background blue value</source>
        <translation>Valor del azul del fondo</translation>
    </message>
    <message>
        <source>Foreground red value</source>
        <translation>Valor del rojo del texto</translation>
    </message>
    <message>
        <source>Foreground green value</source>
        <translation>Valor del verde del texto</translation>
    </message>
    <message>
        <source>Foreground blue value</source>
        <translation>Valor del azul del texto</translation>
    </message>
    <message>
        <source>Foreground hex</source>
        <translation>Hex del texto</translation>
    </message>
    <message>
        <source>Foreground integer</source>
        <translation>Entero del texto</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Hex del fondo</translation>
    </message>
    <message>
        <source>Background integer</source>
        <translation>Entero del fondo</translation>
    </message>
    <message>
        <source>A press sets the channel of the colour being edited to the pressed column.</source>
        <translation>Una pulsación fija el canal del color que se edita en la columna pulsada.</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Menú de ventanas</translation>
    </message>
    <message>
        <source>Hide screen capture window</source>
        <translation>Ocultar la ventana de captura</translation>
    </message>
    <message>
        <source>Hide main window</source>
        <translation>Ocultar la ventana principal</translation>
    </message>
    <message>
        <source>BMP File (*.bmp)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Archivo BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Show screen capture window</source>
        <translation>Mostrar la ventana de captura</translation>
    </message>
    <message>
        <source>Can&apos;t hide main window while screen capture window not visible</source>
        <translation>No se puede ocultar la ventana principal mientras la ventana de captura no esté visible</translation>
    </message>
    <message>
        <source>Contrast...</source>
        <translation>Contraste...</translation>
    </message>
    <message>
        <source>Use the nearest passing foreground</source>
        <translation>Usar el color de texto más cercano que cumple</translation>
    </message>
    <message>
        <source>Use the nearest passing background</source>
        <translation>Usar el color de fondo más cercano que cumple</translation>
    </message>
    <message>
        <source>Show as seen with</source>
        <translation>Mostrar como se ve con</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Text %1 on %2. %3</source>
        <comment>the sample&apos;s text colour, its background, then the contrast lines</comment>
        <translation>Texto %1 sobre %2. %3</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Pegar color</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Intercambiar texto y fondo</translation>
    </message>
    <message>
        <source>Color history...</source>
        <translation>Historial de colores...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
</context>
<context>
    <name>Tdcform</name>
    <message>
        <source>Screen capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Screen picture</source>
        <translation>Imagen de la pantalla</translation>
    </message>
    <message>
        <source>The screen beneath this window. The arrow keys move the pointer over it one pixel, ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited.</source>
        <translation>La pantalla bajo esta ventana. Las teclas de flecha mueven el puntero sobre ella un píxel, diez con Mayúsculas; Espacio o Intro toma el píxel bajo el puntero para el color que se edita.</translation>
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
        <translation>Tintlet no puede contactar con el compositor de Wayland para leer la pantalla (%1). Ejecute «tintlet --check-screen» para ver qué forma de leer la pantalla funciona en este escritorio.</translation>
    </message>
    <message>
        <source>This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen from it. Install xdg-desktop-portal and this desktop&apos;s portal back end (xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where TINTLET_SCREEN_READER is set, unset it.</source>
        <translation>Este compositor no ofrece ninguna copia de pantalla que Tintlet pueda usar (%1), así que Tintlet no puede leer la pantalla a través de él. Instale xdg-desktop-portal y el motor del portal de este escritorio (xdg-desktop-portal-gnome, -kde o -wlr) y vuelva a iniciar Tintlet; si TINTLET_SCREEN_READER está definida, elimínela.</translation>
    </message>
    <message>
        <source>The compositor did not answer Tintlet&apos;s request for the screen&apos;s pixels (%1).</source>
        <translation>El compositor no respondió a la solicitud de Tintlet de los píxeles de la pantalla (%1).</translation>
    </message>
    <message>
        <source>The compositor would not copy the screen for Tintlet (%1).</source>
        <translation>El compositor se negó a copiar la pantalla para Tintlet (%1).</translation>
    </message>
    <message>
        <source>The compositor gave the screen&apos;s pixels in a form Tintlet cannot read (%1).</source>
        <translation>El compositor entregó los píxeles de la pantalla en una forma que Tintlet no sabe leer (%1).</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>The screen could not be read whole: the X server refused part of it, as when the screen changes size during the read. Try again.</source>
        <translation>No se pudo leer la pantalla entera: el servidor X rechazó una parte, como ocurre cuando la pantalla cambia de tamaño durante la lectura. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>app::ColourTools</name>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>el archivo del historial estaba dañado (%1); se guardó como %2 y se empezó uno nuevo</translation>
    </message>
    <message>
        <source>The color history could not be read (%1). The file was kept as %2, and a new history was begun.</source>
        <translation>No se pudo leer el historial de colores (%1). El archivo se guardó como %2 y se empezó un historial nuevo.</translation>
    </message>
    <message>
        <source>The clipboard holds no text to read as a color.</source>
        <translation>El portapapeles no contiene texto que leer como color.</translation>
    </message>
    <message>
        <source>“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.</source>
        <translation>«%1» no es un color que Tintlet sepa leer. Tintlet lee #RRGGBB y #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, un entero empaquetado, QColor(r, g, b), nombres de colores CSS y ternas r, g, b.</translation>
    </message>
    <message>
        <source>“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color looks different on every background.</source>
        <translation>«%1» no es totalmente opaco. Tintlet solo acepta colores opacos: un color transparente se ve distinto sobre cada fondo.</translation>
    </message>
    <message>
        <source>“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in to %2, keeping its hue and lightness.</source>
        <translation>«%1» está fuera de los colores de sRGB, con los que trabaja Tintlet. Se ha llevado a %2, conservando su tono y su luminosidad.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propiedades personalizadas CSS (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Hex codes, one a line (*.txt)</source>
        <translation>Códigos hex, uno por línea (*.txt)</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Historial de colores</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it.</source>
        <translation>Las más recientes primero. Intro convierte un color en el que se edita, Supr lo quita, Ctrl+C lo copia.</translation>
    </message>
    <message>
        <source>Copy format</source>
        <translation>Formato de copia</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Formatos de copia</translation>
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
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vaciar...</translation>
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
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Makes the color the one being edited (Enter)</source>
        <translation>Convierte el color en el que se edita (Intro)</translation>
    </message>
    <message>
        <source>Copies the selected colors in the chosen format (Ctrl+C)</source>
        <translation>Copia los colores seleccionados en el formato elegido (Ctrl+C)</translation>
    </message>
    <message>
        <source>Removes the selected colors from the history (Delete)</source>
        <translation>Quita los colores seleccionados del historial (Supr)</translation>
    </message>
    <message>
        <source>Saves the selected colors, or the whole history, as a palette file</source>
        <translation>Guarda los colores seleccionados, o todo el historial, como archivo de paleta</translation>
    </message>
    <message>
        <source>Adds the colors of a GIMP palette or a list of hex codes</source>
        <translation>Añade los colores de una paleta de GIMP o de una lista de códigos hex</translation>
    </message>
    <message>
        <source>%1, near %2, added %3</source>
        <translation>%1, cerca de %2, añadido el %3</translation>
    </message>
    <message>
        <source>%1, near %2</source>
        <translation>%1, cerca de %2</translation>
    </message>
    <message>
        <source>No colors yet: picks and pastes go here.</source>
        <translation>Aún no hay colores: los colores tomados y pegados aparecen aquí.</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Colores: %1</translation>
    </message>
    <message>
        <source>Remove every color from the history?</source>
        <translation>¿Quitar todos los colores del historial?</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Exportar colores</translation>
    </message>
    <message>
        <source>tintlet-colors.gpl</source>
        <translation>tintlet-colores.gpl</translation>
    </message>
    <message>
        <source>Tintlet colors</source>
        <translation>Colores de Tintlet</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importar colores</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.txt)</source>
        <translation>Paletas (*.gpl *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 is no palette: it is not a regular file.</source>
        <translation>%1 no es una paleta: no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is no palette: line %2 holds characters no text file has.</source>
        <translation>%1 no es una paleta: la línea %2 contiene caracteres que ningún archivo de texto tiene.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a palette may have.</source>
        <translation>%1 supera los %2 bytes que puede tener una paleta.</translation>
    </message>
    <message>
        <source>%1 has more than the %2 colors a palette may have; line %3 is one too many.</source>
        <translation>%1 tiene más de los %2 colores que puede tener una paleta; la línea %3 sobra.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex codes, one a line.</source>
        <translation>La línea %2 de %1 no es un color: «%3». Tintlet importa paletas de GIMP (.gpl) y listas de códigos hex, uno por línea.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 no contiene colores que importar.</translation>
    </message>
    <message>
        <source>The history keeps %1 colors: the first %1 of the %2 in %3 went in.</source>
        <translation>El historial guarda %1 colores: entraron los primeros %1 de los %2 de %3.</translation>
    </message>
</context>
<context>
    <name>pick::PickSession</name>
    <message>
        <source>Pick a colour</source>
        <translation>Tomar un color</translation>
    </message>
    <message>
        <source>Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; A changes the averaging; Space or Enter picks; Escape cancels.</source>
        <translation>Toma un color de la pantalla. Las flechas mueven un píxel, diez con Mayús; más y menos cambian el zoom; A cambia el promedio; Espacio o Intro toma el color; Escape cancela.</translation>
    </message>
    <message>
        <source>No screen at %1, %2</source>
        <translation>No hay pantalla en %1, %2</translation>
    </message>
    <message>
        <source>#%1, red %2, green %3, blue %4, at %5, %6 on %7</source>
        <translation>#%1, rojo %2, verde %3, azul %4, en %5, %6 en %7</translation>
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
        <translation>%1, %2 en %3</translation>
    </message>
    <message>
        <source>No screen here</source>
        <translation>No hay pantalla aquí</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1×, average %2×%2</source>
        <translation>Zoom %1×, promedio %2×%2</translation>
    </message>
</context>
<context>
    <name>settings::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>History size</source>
        <translation>Tamaño del historial</translation>
    </message>
    <message>
        <source>Copy templates</source>
        <translation>Plantillas de copia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>&amp;Add template</source>
        <translation>&amp;Añadir plantilla</translation>
    </message>
    <message>
        <source>&amp;Remove template</source>
        <translation>&amp;Quitar plantilla</translation>
    </message>
    <message>
        <source>A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} {RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); {name} (the nearest CSS name); a format&apos;s name such as {hex} or {oklch}; a format&apos;s part such as {hsl.h} or {oklch.c}; {{ and }} for braces.</source>
        <translation>Una plantilla es texto con marcadores: {r} {g} {b} (0 a 255); {RR} {GG} {BB} {RRGGBB}, y en minúsculas {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 a 1); {name} (el nombre CSS más cercano); el nombre de un formato como {hex} u {oklch}; una parte de un formato como {hsl.h} u {oklch.c}; {{ y }} para las llaves.</translation>
    </message>
    <message>
        <source>History si&amp;ze:</source>
        <translation>&amp;Tamaño del historial:</translation>
    </message>
    <message>
        <source>Copy &amp;templates:</source>
        <translation>&amp;Plantillas de copia:</translation>
    </message>
    <message>
        <source>template-%1</source>
        <translation>plantilla-%1</translation>
    </message>
    <message>
        <source>(not a template)</source>
        <translation>(no es una plantilla)</translation>
    </message>
    <message>
        <source>Template %1 has no name.</source>
        <translation>La plantilla %1 no tiene nombre.</translation>
    </message>
    <message>
        <source>“%1” cannot name a template: a name is letters, digits, “-” and “_”.</source>
        <translation>«%1» no puede nombrar una plantilla: un nombre son letras, cifras, «-» y «_».</translation>
    </message>
    <message>
        <source>“%1” is the name of a built-in format; give the template another.</source>
        <translation>«%1» es el nombre de un formato incorporado; dé otro a la plantilla.</translation>
    </message>
    <message>
        <source>Two templates are called “%1”.</source>
        <translation>Dos plantillas se llaman «%1».</translation>
    </message>
    <message>
        <source>The template “%1” is empty.</source>
        <translation>La plantilla «%1» está vacía.</translation>
    </message>
    <message>
        <source>The template “%1” has an unknown placeholder, {%2}.</source>
        <translation>La plantilla «%1» tiene un marcador desconocido, {%2}.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “{” is not closed.</source>
        <translation>En la plantilla «%1», una «{» no está cerrada.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “}” closes nothing; “}}” stands for a brace.</source>
        <translation>En la plantilla «%1», una «}» no cierra nada; «}}» representa una llave.</translation>
    </message>
</context>
</TS>
