<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>BmpEncoder</name>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>L&apos;immagine è troppo grande per un file BMP</translation>
    </message>
</context>
<context>
    <name>ColourFormat</name>
    <message>
        <source>Integer</source>
        <translation>Intero</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tintlet: cannot write to standard output
</source>
        <translation>tintlet: impossibile scrivere sullo standard output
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

Tintlet compone un colore del testo e un colore di sfondo dai loro canali
rosso, verde e blu, mostra la coppia su un testo di esempio e legge i colori
dallo schermo tramite una finestra di cattura agganciata alla finestra
principale. Le immagini dello schermo si salvano come file BMP. Richiede un
display X11 (DISPLAY).

  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce
  --check-screen
             verifica come Tintlet legge lo schermo qui, mostra ciò che ha
             trovato ed esce: 0 se lo schermo si può leggere, 1 se no

Le opzioni standard di Qt, come -display, sono accettate; ogni altro
argomento viene ignorato.

Sito web: %1
</translation>
    </message>
    <message>
        <source>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT licence: free to use, change and share, with no warranty.
</source>
        <translation>Tintlet %1
Copyright (c) %2 The Tintlet developers
Licenza MIT: libero da usare, modificare e condividere, senza alcuna garanzia.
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
Prelevare un colore dallo schermo, senza finestra principale:
       tintlet --pick [--format NOME] [--copy]

  --pick         prelevare un colore ovunque sullo schermo e stamparlo:
                 fare clic su di esso, o spostarsi con le frecce e premere
                 Invio; Esc annulla. Termina con 0 dopo il prelievo, 1 se
                 annullato, 2 se lo schermo non può essere letto
  --format NOME  stampare il colore nel formato NOME (predefinito hex-bare,
                 RRGGBB), uno tra:
%1
  --copy         metterlo anche negli appunti e tenerlo lì in background
                 finché un altro programma non prende gli appunti

Una scorciatoia del desktop può eseguire «tintlet --pick --copy»; l&apos;azione
«Preleva un colore dallo schermo» della voce di menu fa proprio questo.
</translation>
    </message>
    <message>
        <source>--format needs a format name: %1</source>
        <translation>--format richiede un nome di formato: %1</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats: %2</source>
        <translation>formato «%1» sconosciuto; i formati: %2</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Testo di esempio</translation>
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
        <translation>Mostra la coppia come vista con</translation>
    </message>
    <message>
        <source>Nearest colours that pass AA for normal text</source>
        <translation>Colori più vicini che superano AA per testo normale</translation>
    </message>
    <message>
        <source>Use as foreground</source>
        <translation>Usa come testo</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Usa come sfondo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The pair as it is.</source>
        <translation>La coppia così com&apos;è.</translation>
    </message>
    <message>
        <source>%1, passes already</source>
        <translation>%1, supera già</translation>
    </message>
    <message>
        <source>Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Imposta il colore del testo su %1, il colore più vicino della sua tinta che supera AA per testo normale.</translation>
    </message>
    <message>
        <source>Sets the background to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Imposta il colore di sfondo su %1, il colore più vicino della sua tinta che supera AA per testo normale.</translation>
    </message>
</context>
<context>
    <name>ContrastTexts</name>
    <message>
        <source>pass</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non superato</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visione normale</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con la protanopia: %1 su %2, contrasto %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con la deuteranopia: %1 su %2, contrasto %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con la tritanopia: %1 su %2, contrasto %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Visto con la acromatopsia: %1 su %2, contrasto %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>APCA Lc %1 — body text: %2, content text: %3, large text: %4, headlines: %5</source>
        <translation>APCA Lc %1 — testo corrente: %2, testo di contenuto: %3, testo grande: %4, titoli: %5</translation>
    </message>
    <message>
        <source>Contrast %1:1 — AA normal text: %2, AA large text: %3, AAA normal text: %4</source>
        <translation>Contrasto %1:1 — AA testo normale: %2, AA testo grande: %3, AAA testo normale: %4</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy as #RRGGBB</source>
        <translation>Copia come #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as rgb(r, g, b)</source>
        <translation>Copia come rgb(r, g, b)</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copia come</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tintlet: cannot draw on this display (a depth of %1 bits); Tintlet needs a true-colour display of 15 bits or more
</source>
        <translation>tintlet: impossibile disegnare su questo display (profondità di %1 bit); Tintlet richiede un display a colori reali di 15 bit o più
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>larger than %1 bytes</source>
        <translation>più grande di %1 byte</translation>
    </message>
    <message>
        <source>the file does not end with a whole line</source>
        <translation>il file non termina con una riga completa</translation>
    </message>
    <message>
        <source>not a Tintlet history file</source>
        <translation>non è un file di cronologia di Tintlet</translation>
    </message>
    <message>
        <source>not three fields</source>
        <translation>non ha tre campi</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>ora non valida</translation>
    </message>
    <message>
        <source>bad id</source>
        <translation>identificatore non valido</translation>
    </message>
    <message>
        <source>bad colour</source>
        <translation>colore non valido</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>più di %1 voci</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The history is locked by another program</source>
        <translation>La cronologia è bloccata da un altro programma</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Impossibile scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2) and cannot be moved aside</source>
        <translation>Il file di cronologia %1 è danneggiato (%2) e non può essere messo da parte</translation>
    </message>
    <message>
        <source>Cannot write the history file %1: %2</source>
        <translation>Impossibile scrivere il file di cronologia %1: %2</translation>
    </message>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>il file di cronologia era danneggiato (%1); è stato conservato come %2 e ne è stato iniziato uno nuovo</translation>
    </message>
</context>
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>KeptAside</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>più grande di %1 byte</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 session</source>
        <translation>tintlet: nessun display X: DISPLAY non è impostata; Tintlet richiede una sessione X11</translation>
    </message>
    <message>
        <source>tintlet: cannot open the X display &quot;%1&quot;; Tintlet needs an X11 session</source>
        <translation>tintlet: impossibile aprire il display X «%1»; Tintlet richiede una sessione X11</translation>
    </message>
    <message>
        <source>tintlet: cannot start: %1</source>
        <translation>tintlet: impossibile avviare: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenReader</name>
    <message>
        <source>No screenshot portal runs on this desktop: nothing on the session bus provides org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Su questo desktop non è attivo alcun portale per le schermate: nulla sul bus di sessione fornisce org.freedesktop.portal.Desktop (%1). Installare xdg-desktop-portal e il backend di questo desktop (xdg-desktop-portal-gnome, -kde, o -wlr con grim), quindi accedere di nuovo. Eseguire «tintlet --check-screen» per vedere come Tintlet legge lo schermo qui.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, -kde, or -wlr with grim, whichever fits this desktop, then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Il portale del desktop (xdg-desktop-portal) è attivo ma non offre l&apos;interfaccia Screenshot: il suo backend per questo desktop manca o non si è avviato (%1). Installare xdg-desktop-portal-gnome, -kde, o -wlr con grim, a seconda del desktop, quindi accedere di nuovo. Eseguire «tintlet --check-screen» per vedere come Tintlet legge lo schermo qui.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not take the request (%1). Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Il portale per le schermate del desktop non ha accettato la richiesta (%1). Verificare che xdg-desktop-portal e il backend di questo desktop (xdg-desktop-portal-gnome, -kde o -wlr) siano installati e attivi. Eseguire «tintlet --check-screen» per vedere come Tintlet legge lo schermo qui.</translation>
    </message>
    <message>
        <source>Tintlet cannot read this desktop&apos;s screen: there is no D-Bus session bus to reach the desktop&apos;s screenshot portal. Start the program from the desktop&apos;s own session, where xdg-desktop-portal runs. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Tintlet non può leggere lo schermo di questo desktop: non c&apos;è un bus di sessione D-Bus per raggiungere il portale per le schermate del desktop. Avviare il programma dalla sessione stessa del desktop, dove xdg-desktop-portal è attivo. Eseguire «tintlet --check-screen» per vedere come Tintlet legge lo schermo qui.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.</source>
        <translation>Il portale per le schermate del desktop non ha risposto entro %1 s. Verificare che xdg-desktop-portal e il backend di questo desktop (xdg-desktop-portal-gnome, -kde o -wlr) siano installati e attivi.</translation>
    </message>
    <message>
        <source>The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop&apos;s privacy settings (GNOME asks the first time), then try again.</source>
        <translation>Il desktop non ha permesso a Tintlet di acquisire una schermata. Consentire le schermate a Tintlet nelle impostazioni sulla privacy del desktop (GNOME lo chiede la prima volta), quindi riprovare.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal could not take a screenshot. Check that this desktop&apos;s portal back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Il portale per le schermate del desktop non è riuscito ad acquisire una schermata. Verificare che il backend del portale di questo desktop sia installato con ciò che gli serve (xdg-desktop-portal-wlr richiede grim). Eseguire «tintlet --check-screen» per vedere come Tintlet legge lo schermo qui.</translation>
    </message>
    <message>
        <source>The screenshot the desktop&apos;s portal wrote could not be read (%1).</source>
        <translation>Impossibile leggere la schermata scritta dal portale del desktop (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal named %1 as its screenshot, which is not a regular file.</source>
        <translation>Il portale per le schermate del desktop ha indicato %1 come sua schermata, che non è un file normale.</translation>
    </message>
    <message>
        <source>The session bus closed while Tintlet waited for the desktop&apos;s screenshot portal, as when the desktop session ends. No screenshot was taken.</source>
        <translation>Il bus di sessione si è chiuso mentre Tintlet attendeva il portale per le schermate del desktop, come quando la sessione del desktop termina. Non è stata acquisita alcuna schermata.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal reported an error and took no screenshot (response %1). Try again; if the error stays, the log of this desktop&apos;s portal back end tells why (xdg-desktop-portal-wlr, for one, fails so without grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Il portale per le schermate del desktop ha segnalato un errore e non ha acquisito alcuna schermata (risposta %1). Riprovare; se l&apos;errore persiste, il registro del backend del portale di questo desktop ne indica il motivo (xdg-desktop-portal-wlr, per esempio, fallisce così senza grim). Eseguire «tintlet --check-screen» per vedere come Tintlet legge lo schermo qui.</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>The screen could not be read: there is no X display to read it from.</source>
        <translation>Impossibile leggere lo schermo: non c&apos;è alcun display X da cui leggerlo.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>(not set)</source>
        <translation>(non impostata)</translation>
    </message>
    <message>
        <source>Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</source>
        <translation>Sessione: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</translation>
    </message>
    <message>
        <source>Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</source>
        <translation>Sessione: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</translation>
    </message>
    <message>
        <source>Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>Sessione: nessuna (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read: Tintlet needs an X display (DISPLAY), which XWayland gives on a Wayland desktop.</source>
        <translation>Risultato: lo schermo non si può leggere: Tintlet richiede un display X (DISPLAY), che XWayland fornisce su un desktop Wayland.</translation>
    </message>
    <message>
        <source>Not used: %1: %2</source>
        <translation>Non usato: %1: %2</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Scelto: %1</translation>
    </message>
    <message>
        <source>Test read: %1x%2 pixels in %3 ms, %4</source>
        <translation>Lettura di prova: %1x%2 pixel in %3 ms, %4</translation>
    </message>
    <message>
        <source>more than one colour</source>
        <translation>più di un colore</translation>
    </message>
    <message>
        <source>one colour only (a blank screen, or no real pixels)</source>
        <translation>un solo colore (uno schermo vuoto, o nessun pixel reale)</translation>
    </message>
    <message>
        <source>Test read: failed: %1</source>
        <translation>Lettura di prova: non riuscita: %1</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read.</source>
        <translation>Risultato: lo schermo non si può leggere.</translation>
    </message>
    <message>
        <source>Result: the screen can be read.</source>
        <translation>Risultato: lo schermo si può leggere.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Not enough memory to read the screen (%1×%2).</source>
        <translation>Memoria insufficiente per leggere lo schermo (%1×%2).</translation>
    </message>
</context>
<context>
    <name>ScreenReaderFactory</name>
    <message>
        <source>X11 (the X server&apos;s root window)</source>
        <translation>X11 (la finestra radice del server X)</translation>
    </message>
    <message>
        <source>Wayland screen copy (%1)</source>
        <translation>Copia dello schermo di Wayland (%1)</translation>
    </message>
    <message>
        <source>Screenshot portal (org.freedesktop.portal.Screenshot)</source>
        <translation>Portale per le schermate (org.freedesktop.portal.Screenshot)</translation>
    </message>
    <message>
        <source>TINTLET_SCREEN_READER=%1 names another reader</source>
        <translation>TINTLET_SCREEN_READER=%1 indica un altro metodo di lettura</translation>
    </message>
    <message>
        <source>names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); left aside</source>
        <translation>non indica alcun metodo di lettura (x11, portal, wayland, wayland-ext, wayland-wlr); ignorata</translation>
    </message>
    <message>
        <source>on a Wayland desktop the X server (XWayland) holds only X programs&apos; pixels</source>
        <translation>su un desktop Wayland il server X (XWayland) contiene solo i pixel dei programmi X</translation>
    </message>
    <message>
        <source>the compositor does not offer it</source>
        <translation>il compositor non la offre</translation>
    </message>
    <message>
        <source>the compositor cannot be reached (%1)</source>
        <translation>il compositor non è raggiungibile (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>not JSON at byte %1: %2</source>
        <translation>non è JSON al byte %1: %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>not version 1</source>
        <translation>non è la versione 1</translation>
    </message>
    <message>
        <source>historySize is not a whole number from 1 to %1</source>
        <translation>historySize non è un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>magnifierZoom is not a whole number from %1 to %2</source>
        <translation>magnifierZoom non è un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>templates is not a list of at most %1</source>
        <translation>templates non è un elenco di al massimo %1 elementi</translation>
    </message>
    <message>
        <source>a template without a name or a text</source>
        <translation>un modello senza nome o senza testo</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; is not valid</source>
        <translation>il modello «%1» non è valido</translation>
    </message>
    <message>
        <source>lastFormat is not a text</source>
        <translation>lastFormat non è un testo</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used</source>
        <translation>il file delle impostazioni %1 è danneggiato (%2); è stato conservato come %3 e si usano i valori predefiniti</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); the defaults are used</source>
        <translation>il file delle impostazioni %1 è danneggiato (%2); si usano i valori predefiniti</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The settings are locked by another program</source>
        <translation>Le impostazioni sono bloccate da un altro programma</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Impossibile scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>The damaged settings file %1 cannot be moved aside</source>
        <translation>Il file delle impostazioni danneggiato %1 non può essere messo da parte</translation>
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
        <translation>QUESTO SOFTWARE È DISTRIBUITO «COSÌ
COM&apos;È», SENZA GARANZIA DI ALCUN TIPO
QUANTO A PRESTAZIONI, COMMERCIABILITÀ
O IDONEITÀ A UNO SCOPO PARTICOLARE,
ESPRESSA O IMPLICITA.
DATI I MOLTI AMBIENTI HARDWARE E
SOFTWARE IN CUI PUÒ ESSERE USATO,
NON SI OFFRE ALCUNA GARANZIA DI
IDONEITÀ A UNO SCOPO PARTICOLARE.
È BUONA NORMA PROVARE A FONDO
QUALSIASI PROGRAMMA CON DATI NON
CRITICI PRIMA DI FARVI AFFIDAMENTO.
L&apos;UTENTE SI ASSUME
L&apos;INTERO RISCHIO
DELL&apos;USO DEL SOFTWARE.</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Informazioni ...</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Web:</translation>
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
        <translation>Tintlet versione %1</translation>
    </message>
    <message>
        <source>Made by</source>
        <comment>followed by the maker&apos;s name on the same line</comment>
        <translation>Autori:</translation>
    </message>
    <message>
        <source>the Tintlet team</source>
        <comment>the maker&apos;s name, after &quot;Made by&quot;</comment>
        <translation>il team di Tintlet</translation>
    </message>
    <message>
        <source>Share it freely.</source>
        <translation>Condividilo liberamente.</translation>
    </message>
    <message>
        <source>Tintlet logo</source>
        <translation>Logo di Tintlet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>Disclaimer scroll bar</source>
        <translation>Barra di scorrimento dell&apos;esclusione di responsabilità</translation>
    </message>
    <message>
        <source>Disclaimer horizontal scroll bar</source>
        <translation>Barra di scorrimento orizzontale dell&apos;esclusione di responsabilità</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page.</source>
        <translation>Apre la pagina web degli sviluppatori.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker.</source>
        <translation>Scrive un&apos;e-mail agli sviluppatori.</translation>
    </message>
    <message>
        <source>Closes the About window.</source>
        <translation>Chiude la finestra Informazioni.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Saves the capture window&apos;s picture as a BMP file.</source>
        <translation>Salva l&apos;immagine della finestra di cattura come file BMP.</translation>
    </message>
    <message>
        <source>Update screen capture form</source>
        <translation>Aggiorna la finestra di cattura</translation>
    </message>
    <message>
        <source>Takes a new snapshot in the capture window and makes it the active window.</source>
        <translation>Scatta una nuova istantanea nella finestra di cattura e la rende la finestra attiva.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Opens the About window.</source>
        <translation>Apre la finestra Informazioni.</translation>
    </message>
    <message>
        <source>Full screen capture and save to a file</source>
        <translation>Cattura l&apos;intero schermo e salvalo in un file</translation>
    </message>
    <message>
        <source>Captures the whole screen and saves it as a BMP file.</source>
        <translation>Cattura l&apos;intero schermo e lo salva come file BMP.</translation>
    </message>
    <message>
        <source>Show/Hide forms</source>
        <translation>Mostra/nascondi finestre</translation>
    </message>
    <message>
        <source>Drops down the window menu: hide or show the capture window, hide the main window.</source>
        <translation>Apre il menu delle finestre: nascondere o mostrare la finestra di cattura, nascondere la finestra principale.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Scorciatoia: %1.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2.</source>
        <comment>what the control does, then its key</comment>
        <translation>%1 Scorciatoia: %2.</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Sample
color
text</source>
        <comment>three short lines</comment>
        <translation>Testo
colorato
di esempio</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Blue scale</source>
        <translation>Scala del blu</translation>
    </message>
    <message>
        <source>Green scale</source>
        <translation>Scala del verde</translation>
    </message>
    <message>
        <source>Red scale</source>
        <translation>Scala del rosso</translation>
    </message>
    <message>
        <source>Background blue</source>
        <translation>Blu dello sfondo</translation>
    </message>
    <message>
        <source>Background green</source>
        <translation>Verde dello sfondo</translation>
    </message>
    <message>
        <source>Background red</source>
        <translation>Rosso dello sfondo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Foreground red</source>
        <translation>Rosso del testo</translation>
    </message>
    <message>
        <source>Foreground green</source>
        <translation>Verde del testo</translation>
    </message>
    <message>
        <source>Foreground blue</source>
        <translation>Blu del testo</translation>
    </message>
    <message>
        <source>Background red value</source>
        <translation>Valore del rosso dello sfondo</translation>
    </message>
    <message>
        <source>Background green value</source>
        <translation>Valore del verde dello sfondo</translation>
    </message>
    <message>
        <source>Background blue value</source>
        <translation>Valore del blu dello sfondo</translation>
    </message>
    <message>
        <source>Foreground red value</source>
        <translation>Valore del rosso del testo</translation>
    </message>
    <message>
        <source>Foreground green value</source>
        <translation>Valore del verde del testo</translation>
    </message>
    <message>
        <source>Foreground blue value</source>
        <translation>Valore del blu del testo</translation>
    </message>
    <message>
        <source>Foreground hex</source>
        <translation>Hex del testo</translation>
    </message>
    <message>
        <source>Foreground integer</source>
        <translation>Intero del testo</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Hex dello sfondo</translation>
    </message>
    <message>
        <source>Background integer</source>
        <translation>Intero dello sfondo</translation>
    </message>
    <message>
        <source>A press sets the channel of the colour being edited to the pressed column.</source>
        <translation>Un clic imposta il canale del colore in modifica sulla colonna cliccata.</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Menu delle finestre</translation>
    </message>
    <message>
        <source>Hide screen capture window</source>
        <translation>Nascondi la finestra di cattura</translation>
    </message>
    <message>
        <source>Hide main window</source>
        <translation>Nascondi la finestra principale</translation>
    </message>
    <message>
        <source>BMP File (*.bmp)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>File BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Show screen capture window</source>
        <translation>Mostra la finestra di cattura</translation>
    </message>
    <message>
        <source>Can&apos;t hide main window while screen capture window not visible</source>
        <translation>Impossibile nascondere la finestra principale mentre la finestra di cattura non è visibile</translation>
    </message>
    <message>
        <source>Contrast...</source>
        <translation>Contrasto...</translation>
    </message>
    <message>
        <source>Use the nearest passing foreground</source>
        <translation>Usa il colore del testo più vicino che supera</translation>
    </message>
    <message>
        <source>Use the nearest passing background</source>
        <translation>Usa il colore di sfondo più vicino che supera</translation>
    </message>
    <message>
        <source>Show as seen with</source>
        <translation>Mostra come visto con</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Text %1 on %2. %3</source>
        <comment>the sample&apos;s text colour, its background, then the contrast lines</comment>
        <translation>Testo %1 su %2. %3</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Incolla colore</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Scambia testo e sfondo</translation>
    </message>
    <message>
        <source>Color history...</source>
        <translation>Cronologia colori...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
</context>
<context>
    <name>Tdcform</name>
    <message>
        <source>Screen capture</source>
        <translation>Cattura dello schermo</translation>
    </message>
    <message>
        <source>Screen picture</source>
        <translation>Immagine dello schermo</translation>
    </message>
    <message>
        <source>The screen beneath this window. The arrow keys move the pointer over it one pixel, ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited.</source>
        <translation>Lo schermo sotto questa finestra. I tasti freccia vi spostano il puntatore di un pixel, di dieci con Maiusc; Spazio o Invio preleva il pixel sotto il puntatore nel colore in modifica.</translation>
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
        <translation>Tintlet non riesce a raggiungere il compositor Wayland per leggere lo schermo (%1). Eseguire «tintlet --check-screen» per vedere quale modo di leggere lo schermo funziona su questo desktop.</translation>
    </message>
    <message>
        <source>This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen from it. Install xdg-desktop-portal and this desktop&apos;s portal back end (xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where TINTLET_SCREEN_READER is set, unset it.</source>
        <translation>Questo compositor non offre alcuna copia dello schermo utilizzabile da Tintlet (%1), quindi Tintlet non può leggervi lo schermo. Installare xdg-desktop-portal e il backend del portale di questo desktop (xdg-desktop-portal-gnome, -kde o -wlr), quindi riavviare Tintlet; se TINTLET_SCREEN_READER è impostata, rimuoverla.</translation>
    </message>
    <message>
        <source>The compositor did not answer Tintlet&apos;s request for the screen&apos;s pixels (%1).</source>
        <translation>Il compositor non ha risposto alla richiesta di Tintlet dei pixel dello schermo (%1).</translation>
    </message>
    <message>
        <source>The compositor would not copy the screen for Tintlet (%1).</source>
        <translation>Il compositor si è rifiutato di copiare lo schermo per Tintlet (%1).</translation>
    </message>
    <message>
        <source>The compositor gave the screen&apos;s pixels in a form Tintlet cannot read (%1).</source>
        <translation>Il compositor ha fornito i pixel dello schermo in una forma che Tintlet non sa leggere (%1).</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>The screen could not be read whole: the X server refused part of it, as when the screen changes size during the read. Try again.</source>
        <translation>Impossibile leggere lo schermo per intero: il server X ne ha rifiutato una parte, come quando lo schermo cambia dimensione durante la lettura. Riprovare.</translation>
    </message>
</context>
<context>
    <name>app::ColourTools</name>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>il file della cronologia era danneggiato (%1); è stato conservato come %2 e ne è stato iniziato uno nuovo</translation>
    </message>
    <message>
        <source>The color history could not be read (%1). The file was kept as %2, and a new history was begun.</source>
        <translation>Impossibile leggere la cronologia dei colori (%1). Il file è stato conservato come %2 ed è stata iniziata una nuova cronologia.</translation>
    </message>
    <message>
        <source>The clipboard holds no text to read as a color.</source>
        <translation>Gli appunti non contengono testo da leggere come colore.</translation>
    </message>
    <message>
        <source>“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.</source>
        <translation>«%1» non è un colore che Tintlet sa leggere. Tintlet legge #RRGGBB e #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, un intero compatto, QColor(r, g, b), i nomi dei colori CSS e le terne r, g, b.</translation>
    </message>
    <message>
        <source>“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color looks different on every background.</source>
        <translation>«%1» non è del tutto opaco. Tintlet accetta solo colori opachi: un colore trasparente appare diverso su ogni sfondo.</translation>
    </message>
    <message>
        <source>“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in to %2, keeping its hue and lightness.</source>
        <translation>«%1» è fuori dai colori di sRGB, in cui lavora Tintlet. È stato ricondotto a %2, mantenendo tonalità e luminosità.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Tavolozza GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Proprietà personalizzate CSS (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Hex codes, one a line (*.txt)</source>
        <translation>Codici hex, uno per riga (*.txt)</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Cronologia colori</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it.</source>
        <translation>Prima i più recenti. Invio rende un colore quello in modifica, Canc lo rimuove, Ctrl+C lo copia.</translation>
    </message>
    <message>
        <source>Copy format</source>
        <translation>Formato di copia</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Formati di copia</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>Svuo&amp;ta...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mporta...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Im&amp;postazioni...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Makes the color the one being edited (Enter)</source>
        <translation>Rende il colore quello in modifica (Invio)</translation>
    </message>
    <message>
        <source>Copies the selected colors in the chosen format (Ctrl+C)</source>
        <translation>Copia i colori selezionati nel formato scelto (Ctrl+C)</translation>
    </message>
    <message>
        <source>Removes the selected colors from the history (Delete)</source>
        <translation>Rimuove i colori selezionati dalla cronologia (Canc)</translation>
    </message>
    <message>
        <source>Saves the selected colors, or the whole history, as a palette file</source>
        <translation>Salva i colori selezionati, o l&apos;intera cronologia, come file di tavolozza</translation>
    </message>
    <message>
        <source>Adds the colors of a GIMP palette or a list of hex codes</source>
        <translation>Aggiunge i colori di una tavolozza GIMP o di un elenco di codici hex</translation>
    </message>
    <message>
        <source>%1, near %2, added %3</source>
        <translation>%1, vicino a %2, aggiunto il %3</translation>
    </message>
    <message>
        <source>%1, near %2</source>
        <translation>%1, vicino a %2</translation>
    </message>
    <message>
        <source>No colors yet: picks and pastes go here.</source>
        <translation>Ancora nessun colore: i colori prelevati e incollati compaiono qui.</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Colori: %1</translation>
    </message>
    <message>
        <source>Remove every color from the history?</source>
        <translation>Rimuovere tutti i colori dalla cronologia?</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Esporta colori</translation>
    </message>
    <message>
        <source>tintlet-colors.gpl</source>
        <translation>tintlet-colori.gpl</translation>
    </message>
    <message>
        <source>Tintlet colors</source>
        <translation>Colori di Tintlet</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importa colori</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.txt)</source>
        <translation>Tavolozze (*.gpl *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 is no palette: it is not a regular file.</source>
        <translation>%1 non è una tavolozza: non è un file normale.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is no palette: line %2 holds characters no text file has.</source>
        <translation>%1 non è una tavolozza: la riga %2 contiene caratteri che nessun file di testo ha.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a palette may have.</source>
        <translation>%1 supera i %2 byte che una tavolozza può avere.</translation>
    </message>
    <message>
        <source>%1 has more than the %2 colors a palette may have; line %3 is one too many.</source>
        <translation>%1 ha più dei %2 colori che una tavolozza può avere; la riga %3 è di troppo.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex codes, one a line.</source>
        <translation>La riga %2 di %1 non è un colore: «%3». Tintlet importa tavolozze GIMP (.gpl) ed elenchi di codici hex, uno per riga.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 non contiene colori da importare.</translation>
    </message>
    <message>
        <source>The history keeps %1 colors: the first %1 of the %2 in %3 went in.</source>
        <translation>La cronologia conserva %1 colori: sono entrati i primi %1 dei %2 di %3.</translation>
    </message>
</context>
<context>
    <name>pick::PickSession</name>
    <message>
        <source>Pick a colour</source>
        <translation>Preleva un colore</translation>
    </message>
    <message>
        <source>Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; A changes the averaging; Space or Enter picks; Escape cancels.</source>
        <translation>Preleva un colore dallo schermo. Le frecce spostano di un pixel, di dieci con Maiusc; più e meno cambiano lo zoom; A cambia la media; Spazio o Invio preleva; Esc annulla.</translation>
    </message>
    <message>
        <source>No screen at %1, %2</source>
        <translation>Nessuno schermo in %1, %2</translation>
    </message>
    <message>
        <source>#%1, red %2, green %3, blue %4, at %5, %6 on %7</source>
        <translation>#%1, rosso %2, verde %3, blu %4, in %5, %6 su %7</translation>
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
        <translation>%1, %2 su %3</translation>
    </message>
    <message>
        <source>No screen here</source>
        <translation>Nessuno schermo qui</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1×, average %2×%2</source>
        <translation>Zoom %1×, media %2×%2</translation>
    </message>
</context>
<context>
    <name>settings::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>History size</source>
        <translation>Dimensione della cronologia</translation>
    </message>
    <message>
        <source>Copy templates</source>
        <translation>Modelli di copia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>&amp;Add template</source>
        <translation>&amp;Aggiungi modello</translation>
    </message>
    <message>
        <source>&amp;Remove template</source>
        <translation>&amp;Rimuovi modello</translation>
    </message>
    <message>
        <source>A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} {RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); {name} (the nearest CSS name); a format&apos;s name such as {hex} or {oklch}; a format&apos;s part such as {hsl.h} or {oklch.c}; {{ and }} for braces.</source>
        <translation>Un modello è testo con segnaposto: {r} {g} {b} (da 0 a 255); {RR} {GG} {BB} {RRGGBB}, e in minuscolo {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (da 0 a 1); {name} (il nome CSS più vicino); il nome di un formato come {hex} o {oklch}; una parte di un formato come {hsl.h} o {oklch.c}; {{ e }} per le parentesi graffe.</translation>
    </message>
    <message>
        <source>History si&amp;ze:</source>
        <translation>&amp;Dimensione della cronologia:</translation>
    </message>
    <message>
        <source>Copy &amp;templates:</source>
        <translation>&amp;Modelli di copia:</translation>
    </message>
    <message>
        <source>template-%1</source>
        <translation>modello-%1</translation>
    </message>
    <message>
        <source>(not a template)</source>
        <translation>(non è un modello)</translation>
    </message>
    <message>
        <source>Template %1 has no name.</source>
        <translation>Il modello %1 non ha nome.</translation>
    </message>
    <message>
        <source>“%1” cannot name a template: a name is letters, digits, “-” and “_”.</source>
        <translation>«%1» non può dare il nome a un modello: un nome è fatto di lettere, cifre, «-» e «_».</translation>
    </message>
    <message>
        <source>“%1” is the name of a built-in format; give the template another.</source>
        <translation>«%1» è il nome di un formato incorporato; dare al modello un altro nome.</translation>
    </message>
    <message>
        <source>Two templates are called “%1”.</source>
        <translation>Due modelli si chiamano «%1».</translation>
    </message>
    <message>
        <source>The template “%1” is empty.</source>
        <translation>Il modello «%1» è vuoto.</translation>
    </message>
    <message>
        <source>The template “%1” has an unknown placeholder, {%2}.</source>
        <translation>Il modello «%1» ha un segnaposto sconosciuto, {%2}.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “{” is not closed.</source>
        <translation>Nel modello «%1», una «{» non è chiusa.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “}” closes nothing; “}}” stands for a brace.</source>
        <translation>Nel modello «%1», una «}» non chiude nulla; «}}» sta per una parentesi graffa.</translation>
    </message>
</context>
</TS>
