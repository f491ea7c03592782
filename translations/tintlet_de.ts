<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>BmpEncoder</name>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>Das Bild ist zu groß für eine BMP-Datei</translation>
    </message>
</context>
<context>
    <name>ColourFormat</name>
    <message>
        <source>Integer</source>
        <translation>Zahl</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tintlet: cannot write to standard output
</source>
        <translation>tintlet: kann nicht auf die Standardausgabe schreiben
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
        <translation>Aufruf: tintlet [--help | --version | --check-screen]

Tintlet setzt eine Vordergrund- und eine Hintergrundfarbe aus ihrem Rot-,
Grün- und Blaukanal zusammen, zeigt das Paar an einem Beispieltext und liest
Farben vom Bildschirm ab, durch ein Aufnahmefenster, das am Hauptfenster
andockt. Bilder des Bildschirms werden als BMP-Dateien gespeichert. Tintlet
braucht ein X11-Display (DISPLAY).

  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden
  --check-screen
             prüfen, wie Tintlet hier den Bildschirm liest, das Ergebnis
             ausgeben und beenden: 0, wenn der Bildschirm lesbar ist, sonst 1

Die Standardoptionen von Qt wie -display werden angenommen; jedes andere
Argument wird ignoriert.

Homepage: %1
</translation>
    </message>
    <message>
        <source>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT licence: free to use, change and share, with no warranty.
</source>
        <translation>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT-Lizenz: frei zu nutzen, zu ändern und weiterzugeben, ohne Gewährleistung.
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
Eine Farbe vom Bildschirm aufnehmen, ohne Hauptfenster:
       tintlet --pick [--format NAME] [--copy]

  --pick         eine Farbe irgendwo auf dem Bildschirm aufnehmen und ausgeben:
                 sie anklicken, oder mit den Pfeiltasten hinbewegen und Eingabe
                 drücken; Escape bricht ab. Endet mit 0 nach einer Aufnahme,
                 1 nach Abbruch, 2 wenn der Bildschirm nicht lesbar ist
  --format NAME  die Farbe im Format NAME ausgeben (Vorgabe hex-bare, RRGGBB),
                 eines von:
%1
  --copy         sie auch in die Zwischenablage legen und dort aus dem
                 Hintergrund halten, bis ein anderes Programm sie übernimmt

Ein Tastenkürzel des Desktops kann „tintlet --pick --copy“ ausführen; die
Aktion „Farbe vom Bildschirm aufnehmen“ des Menüeintrags tut genau das.
</translation>
    </message>
    <message>
        <source>--format needs a format name: %1</source>
        <translation>--format braucht einen Formatnamen: %1</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats: %2</source>
        <translation>unbekanntes Format „%1“; die Formate: %2</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Beispieltext</translation>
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
        <translation>Das Paar anzeigen wie bei</translation>
    </message>
    <message>
        <source>Nearest colours that pass AA for normal text</source>
        <translation>Nächste Farben, die AA für normalen Text erfüllen</translation>
    </message>
    <message>
        <source>Use as foreground</source>
        <translation>Als Vordergrund verwenden</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The pair as it is.</source>
        <translation>Das Paar, wie es ist.</translation>
    </message>
    <message>
        <source>%1, passes already</source>
        <translation>%1, erfüllt AA bereits</translation>
    </message>
    <message>
        <source>Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Setzt den Vordergrund auf %1, die nächste Farbe seines Farbtons, die AA für normalen Text erfüllt.</translation>
    </message>
    <message>
        <source>Sets the background to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Setzt den Hintergrund auf %1, die nächste Farbe seines Farbtons, die AA für normalen Text erfüllt.</translation>
    </message>
</context>
<context>
    <name>ContrastTexts</name>
    <message>
        <source>pass</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normalsichtigkeit</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Gesehen bei Protanopie: %1 auf %2, Kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Gesehen bei Deuteranopie: %1 auf %2, Kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Gesehen bei Tritanopie: %1 auf %2, Kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Gesehen bei Achromatopsie: %1 auf %2, Kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>APCA Lc %1 — body text: %2, content text: %3, large text: %4, headlines: %5</source>
        <translation>APCA Lc %1 — Fließtext: %2, Inhaltstext: %3, großer Text: %4, Überschriften: %5</translation>
    </message>
    <message>
        <source>Contrast %1:1 — AA normal text: %2, AA large text: %3, AAA normal text: %4</source>
        <translation>Kontrast %1:1 — AA normaler Text: %2, AA großer Text: %3, AAA normaler Text: %4</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy as #RRGGBB</source>
        <translation>Als #RRGGBB kopieren</translation>
    </message>
    <message>
        <source>Copy as rgb(r, g, b)</source>
        <translation>Als rgb(r, g, b) kopieren</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tintlet: cannot draw on this display (a depth of %1 bits); Tintlet needs a true-colour display of 15 bits or more
</source>
        <translation>tintlet: Auf diesem Display kann nicht gezeichnet werden (Farbtiefe %1 Bit); Tintlet braucht ein Echtfarben-Display mit 15 Bit oder mehr
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>the file does not end with a whole line</source>
        <translation>die Datei endet nicht mit einer vollständigen Zeile</translation>
    </message>
    <message>
        <source>not a Tintlet history file</source>
        <translation>keine Verlaufsdatei von Tintlet</translation>
    </message>
    <message>
        <source>not three fields</source>
        <translation>nicht drei Felder</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>ungültige Zeit</translation>
    </message>
    <message>
        <source>bad id</source>
        <translation>ungültige Kennung</translation>
    </message>
    <message>
        <source>bad colour</source>
        <translation>ungültige Farbe</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The history is locked by another program</source>
        <translation>Der Verlauf ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2) and cannot be moved aside</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>Cannot write the history file %1: %2</source>
        <translation>Die Verlaufsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>die Verlaufsdatei war beschädigt (%1); sie wurde als %2 aufbewahrt und eine neue begonnen</translation>
    </message>
</context>
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>KeptAside</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 session</source>
        <translation>tintlet: kein X-Display: DISPLAY ist nicht gesetzt; Tintlet braucht eine X11-Sitzung</translation>
    </message>
    <message>
        <source>tintlet: cannot open the X display &quot;%1&quot;; Tintlet needs an X11 session</source>
        <translation>tintlet: Das X-Display „%1“ lässt sich nicht öffnen; Tintlet braucht eine X11-Sitzung</translation>
    </message>
    <message>
        <source>tintlet: cannot start: %1</source>
        <translation>tintlet: Start nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenReader</name>
    <message>
        <source>No screenshot portal runs on this desktop: nothing on the session bus provides org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Auf diesem Desktop läuft kein Bildschirmfoto-Portal: Auf dem Sitzungsbus stellt niemand org.freedesktop.portal.Desktop bereit (%1). Installieren Sie xdg-desktop-portal und das Backend dieses Desktops (xdg-desktop-portal-gnome, -kde oder -wlr mit grim) und melden Sie sich neu an. Mit „tintlet --check-screen“ sehen Sie, wie Tintlet hier den Bildschirm liest.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, -kde, or -wlr with grim, whichever fits this desktop, then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Das Portal des Desktops (xdg-desktop-portal) läuft, bietet aber keine Screenshot-Schnittstelle: Sein Backend für diesen Desktop fehlt oder ist nicht gestartet (%1). Installieren Sie xdg-desktop-portal-gnome, -kde oder -wlr mit grim, je nachdem, was zu diesem Desktop passt, und melden Sie sich neu an. Mit „tintlet --check-screen“ sehen Sie, wie Tintlet hier den Bildschirm liest.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not take the request (%1). Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Das Bildschirmfoto-Portal des Desktops hat die Anfrage nicht angenommen (%1). Prüfen Sie, ob xdg-desktop-portal und das Backend dieses Desktops (xdg-desktop-portal-gnome, -kde oder -wlr) installiert sind und laufen. Mit „tintlet --check-screen“ sehen Sie, wie Tintlet hier den Bildschirm liest.</translation>
    </message>
    <message>
        <source>Tintlet cannot read this desktop&apos;s screen: there is no D-Bus session bus to reach the desktop&apos;s screenshot portal. Start the program from the desktop&apos;s own session, where xdg-desktop-portal runs. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Tintlet kann den Bildschirm dieses Desktops nicht lesen: Es gibt keinen D-Bus-Sitzungsbus, über den das Bildschirmfoto-Portal des Desktops erreichbar wäre. Starten Sie das Programm aus der Sitzung des Desktops selbst, in der xdg-desktop-portal läuft. Mit „tintlet --check-screen“ sehen Sie, wie Tintlet hier den Bildschirm liest.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.</source>
        <translation>Das Bildschirmfoto-Portal des Desktops hat nicht innerhalb von %1 s geantwortet. Prüfen Sie, ob xdg-desktop-portal und das Backend dieses Desktops (xdg-desktop-portal-gnome, -kde oder -wlr) installiert sind und laufen.</translation>
    </message>
    <message>
        <source>The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop&apos;s privacy settings (GNOME asks the first time), then try again.</source>
        <translation>Der Desktop hat Tintlet kein Bildschirmfoto erlaubt. Erlauben Sie Tintlet Bildschirmfotos in den Datenschutzeinstellungen des Desktops (GNOME fragt beim ersten Mal) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal could not take a screenshot. Check that this desktop&apos;s portal back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Das Bildschirmfoto-Portal des Desktops konnte kein Bildschirmfoto aufnehmen. Prüfen Sie, ob das Portal-Backend dieses Desktops mit allem installiert ist, was es braucht (xdg-desktop-portal-wlr braucht grim). Mit „tintlet --check-screen“ sehen Sie, wie Tintlet hier den Bildschirm liest.</translation>
    </message>
    <message>
        <source>The screenshot the desktop&apos;s portal wrote could not be read (%1).</source>
        <translation>Das Bildschirmfoto, das das Portal des Desktops geschrieben hat, ließ sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal named %1 as its screenshot, which is not a regular file.</source>
        <translation>Das Bildschirmfoto-Portal des Desktops hat %1 als sein Bildschirmfoto genannt; das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The session bus closed while Tintlet waited for the desktop&apos;s screenshot portal, as when the desktop session ends. No screenshot was taken.</source>
        <translation>Der Sitzungsbus wurde geschlossen, während Tintlet auf das Bildschirmfoto-Portal des Desktops wartete, wie wenn die Desktop-Sitzung endet. Es wurde kein Bildschirmfoto aufgenommen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal reported an error and took no screenshot (response %1). Try again; if the error stays, the log of this desktop&apos;s portal back end tells why (xdg-desktop-portal-wlr, for one, fails so without grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Das Bildschirmfoto-Portal des Desktops hat einen Fehler gemeldet und kein Bildschirmfoto aufgenommen (Antwort %1). Versuchen Sie es erneut; bleibt der Fehler, steht der Grund im Protokoll des Portal-Backends dieses Desktops (xdg-desktop-portal-wlr etwa scheitert so ohne grim). Mit „tintlet --check-screen“ sehen Sie, wie Tintlet hier den Bildschirm liest.</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>The screen could not be read: there is no X display to read it from.</source>
        <translation>Der Bildschirm konnte nicht gelesen werden: Es gibt kein X-Display, von dem er sich lesen ließe.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>(not set)</source>
        <translation>(nicht gesetzt)</translation>
    </message>
    <message>
        <source>Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</source>
        <translation>Sitzung: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</translation>
    </message>
    <message>
        <source>Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</source>
        <translation>Sitzung: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</translation>
    </message>
    <message>
        <source>Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>Sitzung: keine (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read: Tintlet needs an X display (DISPLAY), which XWayland gives on a Wayland desktop.</source>
        <translation>Ergebnis: Der Bildschirm kann nicht gelesen werden: Tintlet braucht ein X-Display (DISPLAY), das auf einem Wayland-Desktop XWayland bereitstellt.</translation>
    </message>
    <message>
        <source>Not used: %1: %2</source>
        <translation>Nicht verwendet: %1: %2</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Test read: %1x%2 pixels in %3 ms, %4</source>
        <translation>Probelesen: %1x%2 Pixel in %3 ms, %4</translation>
    </message>
    <message>
        <source>more than one colour</source>
        <translation>mehr als eine Farbe</translation>
    </message>
    <message>
        <source>one colour only (a blank screen, or no real pixels)</source>
        <translation>nur eine Farbe (ein leerer Bildschirm oder keine echten Pixel)</translation>
    </message>
    <message>
        <source>Test read: failed: %1</source>
        <translation>Probelesen: fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read.</source>
        <translation>Ergebnis: Der Bildschirm kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Result: the screen can be read.</source>
        <translation>Ergebnis: Der Bildschirm kann gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Not enough memory to read the screen (%1×%2).</source>
        <translation>Nicht genug Speicher, um den Bildschirm zu lesen (%1×%2).</translation>
    </message>
</context>
<context>
    <name>ScreenReaderFactory</name>
    <message>
        <source>X11 (the X server&apos;s root window)</source>
        <translation>X11 (das Stammfenster des X-Servers)</translation>
    </message>
    <message>
        <source>Wayland screen copy (%1)</source>
        <translation>Wayland-Bildschirmkopie (%1)</translation>
    </message>
    <message>
        <source>Screenshot portal (org.freedesktop.portal.Screenshot)</source>
        <translation>Bildschirmfoto-Portal (org.freedesktop.portal.Screenshot)</translation>
    </message>
    <message>
        <source>TINTLET_SCREEN_READER=%1 names another reader</source>
        <translation>TINTLET_SCREEN_READER=%1 nennt ein anderes Leseverfahren</translation>
    </message>
    <message>
        <source>names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); left aside</source>
        <translation>nennt kein Leseverfahren (x11, portal, wayland, wayland-ext, wayland-wlr); übergangen</translation>
    </message>
    <message>
        <source>on a Wayland desktop the X server (XWayland) holds only X programs&apos; pixels</source>
        <translation>auf einem Wayland-Desktop hält der X-Server (XWayland) nur die Pixel von X-Programmen</translation>
    </message>
    <message>
        <source>the compositor does not offer it</source>
        <translation>der Compositor bietet sie nicht an</translation>
    </message>
    <message>
        <source>the compositor cannot be reached (%1)</source>
        <translation>der Compositor ist nicht erreichbar (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>not JSON at byte %1: %2</source>
        <translation>kein JSON bei Byte %1: %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>not version 1</source>
        <translation>nicht Version 1</translation>
    </message>
    <message>
        <source>historySize is not a whole number from 1 to %1</source>
        <translation>historySize ist keine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>magnifierZoom is not a whole number from %1 to %2</source>
        <translation>magnifierZoom ist keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>templates is not a list of at most %1</source>
        <translation>templates ist keine Liste mit höchstens %1 Einträgen</translation>
    </message>
    <message>
        <source>a template without a name or a text</source>
        <translation>eine Vorlage ohne Namen oder Text</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; is not valid</source>
        <translation>die Vorlage „%1“ ist ungültig</translation>
    </message>
    <message>
        <source>lastFormat is not a text</source>
        <translation>lastFormat ist kein Text</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used</source>
        <translation>die Einstellungsdatei %1 ist beschädigt (%2); sie wurde als %3 aufbewahrt, und die Standardwerte werden verwendet</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); the defaults are used</source>
        <translation>die Einstellungsdatei %1 ist beschädigt (%2); die Standardwerte werden verwendet</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The settings are locked by another program</source>
        <translation>Die Einstellungen sind von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The damaged settings file %1 cannot be moved aside</source>
        <translation>Die beschädigte Einstellungsdatei %1 kann nicht beiseitegelegt werden</translation>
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
        <translation>DIESE SOFTWARE WIRD OHNE MÄNGELGEWÄHR
VERBREITET, OHNE JEDE GEWÄHRLEISTUNG
FÜR LEISTUNG, MARKTGÄNGIGKEIT ODER
EIGNUNG FÜR EINEN BESTIMMTEN ZWECK,
WEDER AUSDRÜCKLICH NOCH
STILLSCHWEIGEND.
WEGEN DER VIELEN HARDWARE- UND
SOFTWAREUMGEBUNGEN, IN DENEN SIE
EINGESETZT WERDEN KANN, WIRD KEINE
GEWÄHR FÜR DIE EIGNUNG FÜR EINEN
BESTIMMTEN ZWECK ÜBERNOMMEN.
ES IST GUTE PRAXIS, JEDES PROGRAMM
GRÜNDLICH MIT UNKRITISCHEN DATEN ZU
TESTEN, BEVOR MAN SICH DARAUF VERLÄSST.
DAS GESAMTE RISIKO DER NUTZUNG
TRÄGT DER BENUTZER.</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>WWW:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tintlet v. %1</source>
        <translation>Tintlet Version %1</translation>
    </message>
    <message>
        <source>Made by</source>
        <comment>followed by the maker&apos;s name on the same line</comment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>the Tintlet team</source>
        <comment>the maker&apos;s name, after &quot;Made by&quot;</comment>
        <translation>vom Tintlet-Team</translation>
    </message>
    <message>
        <source>Share it freely.</source>
        <translation>Darf frei weitergegeben werden.</translation>
    </message>
    <message>
        <source>Tintlet logo</source>
        <translation>Tintlet-Logo</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Disclaimer scroll bar</source>
        <translation>Bildlaufleiste des Haftungsausschlusses</translation>
    </message>
    <message>
        <source>Disclaimer horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste des Haftungsausschlusses</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page.</source>
        <translation>Öffnet die Webseite der Entwickler.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker.</source>
        <translation>Schreibt eine E-Mail an die Entwickler.</translation>
    </message>
    <message>
        <source>Closes the About window.</source>
        <translation>Schließt das Fenster „Über“.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saves the capture window&apos;s picture as a BMP file.</source>
        <translation>Speichert das Bild des Aufnahmefensters als BMP-Datei.</translation>
    </message>
    <message>
        <source>Update screen capture form</source>
        <translation>Aufnahmefenster aktualisieren</translation>
    </message>
    <message>
        <source>Takes a new snapshot in the capture window and makes it the active window.</source>
        <translation>Nimmt im Aufnahmefenster ein neues Bild auf und macht es zum aktiven Fenster.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Opens the About window.</source>
        <translation>Öffnet das Fenster „Über“.</translation>
    </message>
    <message>
        <source>Full screen capture and save to a file</source>
        <translation>Ganzen Bildschirm aufnehmen und in Datei speichern</translation>
    </message>
    <message>
        <source>Captures the whole screen and saves it as a BMP file.</source>
        <translation>Nimmt den ganzen Bildschirm auf und speichert ihn als BMP-Datei.</translation>
    </message>
    <message>
        <source>Show/Hide forms</source>
        <translation>Fenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>Drops down the window menu: hide or show the capture window, hide the main window.</source>
        <translation>Öffnet das Fenstermenü: Aufnahmefenster aus- oder einblenden, Hauptfenster ausblenden.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Tastenkürzel: %1.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2.</source>
        <comment>what the control does, then its key</comment>
        <translation>%1 Tastenkürzel: %2.</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Sample
color
text</source>
        <comment>three short lines</comment>
        <translation>Farbiger
Beispiel-
text</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Blue scale</source>
        <translation>Blauskala</translation>
    </message>
    <message>
        <source>Green scale</source>
        <translation>Grünskala</translation>
    </message>
    <message>
        <source>Red scale</source>
        <translation>Rotskala</translation>
    </message>
    <message>
        <source>Background blue</source>
        <translation>Hintergrund: Blau</translation>
    </message>
    <message>
        <source>Background green</source>
        <translation>Hintergrund: Grün</translation>
    </message>
    <message>
        <source>Background red</source>
        <translation>Hintergrund: Rot</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Foreground red</source>
        <translation>Vordergrund: Rot</translation>
    </message>
    <message>
        <source>Foreground green</source>
        <translation>Vordergrund: Grün</translation>
    </message>
    <message>
        <source>Foreground blue</source>
        <translation>Vordergrund: Blau</translation>
    </message>
    <message>
        <source>Background red value</source>
        <translation>Hintergrund: Rotwert</translation>
    </message>
    <message>
        <source>Background green value</source>
        <translation>Hintergrund: Grünwert</translation>
    </message>
    <message>
        <source>Background blue value</source>
        <translation>Hintergrund: Blauwert</translation>
    </message>
    <message>
        <source>Foreground red value</source>
        <translation>Vordergrund: Rotwert</translation>
    </message>
    <message>
        <source>Foreground green value</source>
        <translation>Vordergrund: Grünwert</translation>
    </message>
    <message>
        <source>Foreground blue value</source>
        <translation>Vordergrund: Blauwert</translation>
    </message>
    <message>
        <source>Foreground hex</source>
        <translation>Vordergrund: Hex</translation>
    </message>
    <message>
        <source>Foreground integer</source>
        <translation>Vordergrund: Zahl</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Hintergrund: Hex</translation>
    </message>
    <message>
        <source>Background integer</source>
        <translation>Hintergrund: Zahl</translation>
    </message>
    <message>
        <source>A press sets the channel of the colour being edited to the pressed column.</source>
        <translation>Ein Klick setzt den Kanal der bearbeiteten Farbe auf die angeklickte Spalte.</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Fenstermenü</translation>
    </message>
    <message>
        <source>Hide screen capture window</source>
        <translation>Aufnahmefenster ausblenden</translation>
    </message>
    <message>
        <source>Hide main window</source>
        <translation>Hauptfenster ausblenden</translation>
    </message>
    <message>
        <source>BMP File (*.bmp)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>BMP-Datei (*.bmp)</translation>
    </message>
    <message>
        <source>Show screen capture window</source>
        <translation>Aufnahmefenster einblenden</translation>
    </message>
    <message>
        <source>Can&apos;t hide main window while screen capture window not visible</source>
        <translation>Das Hauptfenster kann nicht ausgeblendet werden, solange das Aufnahmefenster nicht sichtbar ist</translation>
    </message>
    <message>
        <source>Contrast...</source>
        <translation>Kontrast...</translation>
    </message>
    <message>
        <source>Use the nearest passing foreground</source>
        <translation>Nächsten Vordergrund verwenden, der AA erfüllt</translation>
    </message>
    <message>
        <source>Use the nearest passing background</source>
        <translation>Nächsten Hintergrund verwenden, der AA erfüllt</translation>
    </message>
    <message>
        <source>Show as seen with</source>
        <translation>Anzeigen wie bei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Text %1 on %2. %3</source>
        <comment>the sample&apos;s text colour, its background, then the contrast lines</comment>
        <translation>Text %1 auf %2. %3</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Vorder- und Hintergrund tauschen</translation>
    </message>
    <message>
        <source>Color history...</source>
        <translation>Farbchronik...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>Tdcform</name>
    <message>
        <source>Screen capture</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Screen picture</source>
        <translation>Bildschirmbild</translation>
    </message>
    <message>
        <source>The screen beneath this window. The arrow keys move the pointer over it one pixel, ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited.</source>
        <translation>Der Bildschirm unter diesem Fenster. Die Pfeiltasten bewegen den Zeiger darauf um ein Pixel, mit Umschalt um zehn; Leertaste oder Eingabetaste übernimmt das Pixel unter dem Zeiger in die bearbeitete Farbe.</translation>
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
        <translation>Tintlet erreicht den Wayland-Compositor nicht, um den Bildschirm zu lesen (%1). Mit „tintlet --check-screen“ sehen Sie, welcher Weg zum Lesen des Bildschirms auf diesem Desktop funktioniert.</translation>
    </message>
    <message>
        <source>This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen from it. Install xdg-desktop-portal and this desktop&apos;s portal back end (xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where TINTLET_SCREEN_READER is set, unset it.</source>
        <translation>Dieser Compositor bietet keine Bildschirmkopie, die Tintlet nutzen kann (%1), daher kann Tintlet den Bildschirm nicht von ihm lesen. Installieren Sie xdg-desktop-portal und das Portal-Backend dieses Desktops (xdg-desktop-portal-gnome, -kde oder -wlr) und starten Sie Tintlet neu; ist TINTLET_SCREEN_READER gesetzt, entfernen Sie die Variable.</translation>
    </message>
    <message>
        <source>The compositor did not answer Tintlet&apos;s request for the screen&apos;s pixels (%1).</source>
        <translation>Der Compositor hat auf Tintlets Anfrage nach den Pixeln des Bildschirms nicht geantwortet (%1).</translation>
    </message>
    <message>
        <source>The compositor would not copy the screen for Tintlet (%1).</source>
        <translation>Der Compositor wollte den Bildschirm für Tintlet nicht kopieren (%1).</translation>
    </message>
    <message>
        <source>The compositor gave the screen&apos;s pixels in a form Tintlet cannot read (%1).</source>
        <translation>Der Compositor lieferte die Pixel des Bildschirms in einer Form, die Tintlet nicht lesen kann (%1).</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>The screen could not be read whole: the X server refused part of it, as when the screen changes size during the read. Try again.</source>
        <translation>Der Bildschirm ließ sich nicht vollständig lesen: Der X-Server hat einen Teil davon verweigert, wie wenn der Bildschirm während des Lesens seine Größe ändert. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>app::ColourTools</name>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>die Chronikdatei war beschädigt (%1); sie wurde als %2 aufbewahrt und eine neue begonnen</translation>
    </message>
    <message>
        <source>The color history could not be read (%1). The file was kept as %2, and a new history was begun.</source>
        <translation>Die Farbchronik konnte nicht gelesen werden (%1). Die Datei wurde als %2 aufbewahrt und eine neue Chronik begonnen.</translation>
    </message>
    <message>
        <source>The clipboard holds no text to read as a color.</source>
        <translation>Die Zwischenablage enthält keinen Text, der sich als Farbe lesen ließe.</translation>
    </message>
    <message>
        <source>“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.</source>
        <translation>„%1“ ist keine Farbe, die Tintlet lesen kann. Tintlet liest #RRGGBB und #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, eine gepackte Ganzzahl, QColor(r, g, b), CSS-Farbnamen und Tripel r, g, b.</translation>
    </message>
    <message>
        <source>“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color looks different on every background.</source>
        <translation>„%1“ ist nicht voll deckend. Tintlet nimmt nur deckende Farben: Eine durchscheinende Farbe sieht auf jedem Hintergrund anders aus.</translation>
    </message>
    <message>
        <source>“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in to %2, keeping its hue and lightness.</source>
        <translation>„%1“ liegt außerhalb der Farben von sRGB, mit denen Tintlet arbeitet. Die Farbe wurde zu %2 hereingeholt, mit gleichem Farbton und gleicher Helligkeit.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS-Variablen (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Hex codes, one a line (*.txt)</source>
        <translation>Hex-Codes, einer je Zeile (*.txt)</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Farbchronik</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it.</source>
        <translation>Neueste zuerst. Eingabe macht eine Farbe zur bearbeiteten, Entf entfernt sie, Strg+C kopiert sie.</translation>
    </message>
    <message>
        <source>Copy format</source>
        <translation>Kopierformat</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Kopierformate</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Leeren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Makes the color the one being edited (Enter)</source>
        <translation>Macht die Farbe zur bearbeiteten (Eingabe)</translation>
    </message>
    <message>
        <source>Copies the selected colors in the chosen format (Ctrl+C)</source>
        <translation>Kopiert die gewählten Farben im gewählten Format (Strg+C)</translation>
    </message>
    <message>
        <source>Removes the selected colors from the history (Delete)</source>
        <translation>Entfernt die gewählten Farben aus der Chronik (Entf)</translation>
    </message>
    <message>
        <source>Saves the selected colors, or the whole history, as a palette file</source>
        <translation>Speichert die gewählten Farben oder die ganze Chronik als Palettendatei</translation>
    </message>
    <message>
        <source>Adds the colors of a GIMP palette or a list of hex codes</source>
        <translation>Fügt die Farben einer GIMP-Palette oder einer Liste von Hex-Codes hinzu</translation>
    </message>
    <message>
        <source>%1, near %2, added %3</source>
        <translation>%1, nahe %2, hinzugefügt %3</translation>
    </message>
    <message>
        <source>%1, near %2</source>
        <translation>%1, nahe %2</translation>
    </message>
    <message>
        <source>No colors yet: picks and pastes go here.</source>
        <translation>Noch keine Farben: Aufgenommene und eingefügte Farben kommen hierher.</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>Remove every color from the history?</source>
        <translation>Alle Farben aus der Chronik entfernen?</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Farben exportieren</translation>
    </message>
    <message>
        <source>tintlet-colors.gpl</source>
        <translation>tintlet-farben.gpl</translation>
    </message>
    <message>
        <source>Tintlet colors</source>
        <translation>Tintlet-Farben</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.txt)</source>
        <translation>Paletten (*.gpl *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is no palette: it is not a regular file.</source>
        <translation>%1 ist keine Palette: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is no palette: line %2 holds characters no text file has.</source>
        <translation>%1 ist keine Palette: Zeile %2 enthält Zeichen, die keine Textdatei hat.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a palette may have.</source>
        <translation>%1 ist größer als die %2 Bytes, die eine Palette haben darf.</translation>
    </message>
    <message>
        <source>%1 has more than the %2 colors a palette may have; line %3 is one too many.</source>
        <translation>%1 hat mehr als die %2 Farben, die eine Palette haben darf; Zeile %3 ist eine zu viel.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex codes, one a line.</source>
        <translation>Zeile %2 von %1 ist keine Farbe: „%3“. Tintlet importiert GIMP-Paletten (.gpl) und Listen von Hex-Codes, einer je Zeile.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 enthält keine Farben zum Importieren.</translation>
    </message>
    <message>
        <source>The history keeps %1 colors: the first %1 of the %2 in %3 went in.</source>
        <translation>Die Chronik behält %1 Farben: Die ersten %1 der %2 in %3 wurden übernommen.</translation>
    </message>
</context>
<context>
    <name>pick::PickSession</name>
    <message>
        <source>Pick a colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; A changes the averaging; Space or Enter picks; Escape cancels.</source>
        <translation>Nimmt eine Farbe vom Bildschirm auf. Die Pfeiltasten bewegen um ein Pixel, mit Umschalt um zehn; Plus und Minus zoomen; A ändert die Mittelung; Leertaste oder Eingabe nimmt auf; Escape bricht ab.</translation>
    </message>
    <message>
        <source>No screen at %1, %2</source>
        <translation>Kein Bildschirm bei %1, %2</translation>
    </message>
    <message>
        <source>#%1, red %2, green %3, blue %4, at %5, %6 on %7</source>
        <translation>#%1, Rot %2, Grün %3, Blau %4, bei %5, %6 auf %7</translation>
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
        <translation>%1, %2 auf %3</translation>
    </message>
    <message>
        <source>No screen here</source>
        <translation>Hier ist kein Bildschirm</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1×, average %2×%2</source>
        <translation>Zoom %1×, Mittel %2×%2</translation>
    </message>
</context>
<context>
    <name>settings::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>History size</source>
        <translation>Größe der Chronik</translation>
    </message>
    <message>
        <source>Copy templates</source>
        <translation>Kopiervorlagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Add template</source>
        <translation>Vorlage &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove template</source>
        <translation>Vorlage &amp;entfernen</translation>
    </message>
    <message>
        <source>A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} {RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); {name} (the nearest CSS name); a format&apos;s name such as {hex} or {oklch}; a format&apos;s part such as {hsl.h} or {oklch.c}; {{ and }} for braces.</source>
        <translation>Eine Vorlage ist Text mit Platzhaltern: {r} {g} {b} (0 bis 255); {RR} {GG} {BB} {RRGGBB} und kleingeschrieben {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 bis 1); {name} (der nächste CSS-Name); der Name eines Formats wie {hex} oder {oklch}; ein Teil eines Formats wie {hsl.h} oder {oklch.c}; {{ und }} für geschweifte Klammern.</translation>
    </message>
    <message>
        <source>History si&amp;ze:</source>
        <translation>&amp;Größe der Chronik:</translation>
    </message>
    <message>
        <source>Copy &amp;templates:</source>
        <translation>Kopier&amp;vorlagen:</translation>
    </message>
    <message>
        <source>template-%1</source>
        <translation>vorlage-%1</translation>
    </message>
    <message>
        <source>(not a template)</source>
        <translation>(keine Vorlage)</translation>
    </message>
    <message>
        <source>Template %1 has no name.</source>
        <translation>Vorlage %1 hat keinen Namen.</translation>
    </message>
    <message>
        <source>“%1” cannot name a template: a name is letters, digits, “-” and “_”.</source>
        <translation>„%1“ kann keine Vorlage benennen: Ein Name besteht aus Buchstaben, Ziffern, „-“ und „_“.</translation>
    </message>
    <message>
        <source>“%1” is the name of a built-in format; give the template another.</source>
        <translation>„%1“ ist der Name eines eingebauten Formats; geben Sie der Vorlage einen anderen.</translation>
    </message>
    <message>
        <source>Two templates are called “%1”.</source>
        <translation>Zwei Vorlagen heißen „%1“.</translation>
    </message>
    <message>
        <source>The template “%1” is empty.</source>
        <translation>Die Vorlage „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The template “%1” has an unknown placeholder, {%2}.</source>
        <translation>Die Vorlage „%1“ hat einen unbekannten Platzhalter, {%2}.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “{” is not closed.</source>
        <translation>In der Vorlage „%1“ ist eine „{“ nicht geschlossen.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “}” closes nothing; “}}” stands for a brace.</source>
        <translation>In der Vorlage „%1“ schließt eine „}“ nichts; „}}“ steht für eine Klammer.</translation>
    </message>
</context>
</TS>
