<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>BmpEncoder</name>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>Obraz jest za duży na plik BMP</translation>
    </message>
</context>
<context>
    <name>ColourFormat</name>
    <message>
        <source>Integer</source>
        <translation>Liczba</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tintlet: cannot write to standard output
</source>
        <translation>tintlet: nie można pisać na standardowe wyjście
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
        <translation>Użycie: tintlet [--help | --version | --check-screen]

Tintlet składa kolor tekstu i kolor tła z ich składowych czerwonej, zielonej
i niebieskiej, pokazuje tę parę na przykładowym tekście i odczytuje kolory
z ekranu przez okno przechwytywania zadokowane przy oknie głównym. Obrazy
ekranu zapisuje jako pliki BMP. Wymaga ekranu X11 (DISPLAY).

  --help     wyświetla tę pomoc i kończy działanie
  --version  wyświetla wersję i kończy działanie
  --check-screen
             sprawdza, jak Tintlet odczytuje tu ekran, wypisuje wynik
             i kończy działanie: 0, gdy ekran da się odczytać, 1, gdy nie

Standardowe opcje Qt, takie jak -display, są przyjmowane; każdy inny
argument jest pomijany.

Strona domowa: %1
</translation>
    </message>
    <message>
        <source>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT licence: free to use, change and share, with no warranty.
</source>
        <translation>Tintlet %1
Copyright (c) %2 The Tintlet developers
Licencja MIT: wolno używać, zmieniać i udostępniać, bez żadnej gwarancji.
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
Pobieranie koloru z ekranu, bez okna głównego:
       tintlet --pick [--format NAZWA] [--copy]

  --pick         pobierz kolor z dowolnego miejsca ekranu i wypisz go: kliknij
                 go albo przejdź do niego strzałkami i naciśnij Enter; Escape
                 anuluje. Kończy się kodem 0 po pobraniu, 1 po anulowaniu,
                 2 gdy nie można odczytać ekranu
  --format NAZWA wypisz kolor w formacie NAZWA (domyślnie hex-bare, RRGGBB),
                 jednym z:
%1
  --copy         umieść go też w schowku i utrzymuj go tam w tle, aż inny
                 program przejmie schowek

Skrót klawiszowy pulpitu może uruchamiać „tintlet --pick --copy”; akcja
„Pobierz kolor z ekranu” pozycji menu robi właśnie to.
</translation>
    </message>
    <message>
        <source>--format needs a format name: %1</source>
        <translation>--format wymaga nazwy formatu: %1</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats: %2</source>
        <translation>nieznany format „%1”; formaty: %2</translation>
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
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Przykładowy tekst</translation>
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
        <translation>Pokaż parę w symulacji widzenia</translation>
    </message>
    <message>
        <source>Nearest colours that pass AA for normal text</source>
        <translation>Najbliższe kolory spełniające AA dla zwykłego tekstu</translation>
    </message>
    <message>
        <source>Use as foreground</source>
        <translation>Użyj jako tekstu</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Użyj jako tła</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The pair as it is.</source>
        <translation>Para w rzeczywistych kolorach.</translation>
    </message>
    <message>
        <source>%1, passes already</source>
        <translation>%1, już spełnia</translation>
    </message>
    <message>
        <source>Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Ustawia kolor tekstu na %1, najbliższy kolor o tym samym odcieniu, który spełnia AA dla zwykłego tekstu.</translation>
    </message>
    <message>
        <source>Sets the background to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Ustawia kolor tła na %1, najbliższy kolor o tym samym odcieniu, który spełnia AA dla zwykłego tekstu.</translation>
    </message>
</context>
<context>
    <name>ContrastTexts</name>
    <message>
        <source>pass</source>
        <translation>spełnia</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nie spełnia</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Widzenie prawidłowe</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Widziane z protanopią: %1 na %2, kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Widziane z deuteranopią: %1 na %2, kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Widziane z tritanopią: %1 na %2, kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsja</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Widziane z achromatopsją: %1 na %2, kontrast %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>APCA Lc %1 — body text: %2, content text: %3, large text: %4, headlines: %5</source>
        <translation>APCA Lc %1 — tekst główny: %2, tekst treści: %3, duży tekst: %4, nagłówki: %5</translation>
    </message>
    <message>
        <source>Contrast %1:1 — AA normal text: %2, AA large text: %3, AAA normal text: %4</source>
        <translation>Kontrast %1:1 — AA zwykły tekst: %2, AA duży tekst: %3, AAA zwykły tekst: %4</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy as #RRGGBB</source>
        <translation>Kopiuj jako #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as rgb(r, g, b)</source>
        <translation>Kopiuj jako rgb(r, g, b)</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiuj jako</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tintlet: cannot draw on this display (a depth of %1 bits); Tintlet needs a true-colour display of 15 bits or more
</source>
        <translation>tintlet: nie można rysować na tym ekranie (%1-bitowa głębia kolorów); Tintlet wymaga ekranu true color o głębi co najmniej 15 bitów
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>larger than %1 bytes</source>
        <translation>większy niż %1 bajtów</translation>
    </message>
    <message>
        <source>the file does not end with a whole line</source>
        <translation>plik nie kończy się pełnym wierszem</translation>
    </message>
    <message>
        <source>not a Tintlet history file</source>
        <translation>to nie jest plik historii Tintlet</translation>
    </message>
    <message>
        <source>not three fields</source>
        <translation>nie ma trzech pól</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>nieprawidłowy czas</translation>
    </message>
    <message>
        <source>bad id</source>
        <translation>nieprawidłowy identyfikator</translation>
    </message>
    <message>
        <source>bad colour</source>
        <translation>nieprawidłowy kolor</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>ponad %1 wpisów</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The history is locked by another program</source>
        <translation>Historia jest zablokowana przez inny program</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Nie można zapisywać w folderze %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2) and cannot be moved aside</source>
        <translation>Plik historii %1 jest uszkodzony (%2) i nie można go odłożyć na bok</translation>
    </message>
    <message>
        <source>Cannot write the history file %1: %2</source>
        <translation>Nie można zapisać pliku historii %1: %2</translation>
    </message>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>plik historii był uszkodzony (%1); zachowano go jako %2 i rozpoczęto nowy</translation>
    </message>
</context>
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>KeptAside</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>większy niż %1 bajtów</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 session</source>
        <translation>tintlet: brak ekranu X: zmienna DISPLAY nie jest ustawiona; Tintlet wymaga sesji X11</translation>
    </message>
    <message>
        <source>tintlet: cannot open the X display &quot;%1&quot;; Tintlet needs an X11 session</source>
        <translation>tintlet: nie można otworzyć ekranu X „%1”; Tintlet wymaga sesji X11</translation>
    </message>
    <message>
        <source>tintlet: cannot start: %1</source>
        <translation>tintlet: nie można uruchomić: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenReader</name>
    <message>
        <source>No screenshot portal runs on this desktop: nothing on the session bus provides org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Na tym pulpicie nie działa żaden portal zrzutów ekranu: nic na magistrali sesji nie udostępnia org.freedesktop.portal.Desktop (%1). Zainstaluj xdg-desktop-portal i zaplecze tego pulpitu (xdg-desktop-portal-gnome, -kde lub -wlr z grim), a potem zaloguj się ponownie. Uruchom „tintlet --check-screen”, aby zobaczyć, jak Tintlet odczytuje tu ekran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, -kde, or -wlr with grim, whichever fits this desktop, then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Portal pulpitu (xdg-desktop-portal) działa, ale nie oferuje interfejsu Screenshot: brakuje jego zaplecza dla tego pulpitu albo się nie uruchomiło (%1). Zainstaluj xdg-desktop-portal-gnome, -kde lub -wlr z grim, zależnie od pulpitu, a potem zaloguj się ponownie. Uruchom „tintlet --check-screen”, aby zobaczyć, jak Tintlet odczytuje tu ekran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not take the request (%1). Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Portal zrzutów ekranu pulpitu nie przyjął żądania (%1). Sprawdź, czy xdg-desktop-portal i zaplecze tego pulpitu (xdg-desktop-portal-gnome, -kde lub -wlr) są zainstalowane i działają. Uruchom „tintlet --check-screen”, aby zobaczyć, jak Tintlet odczytuje tu ekran.</translation>
    </message>
    <message>
        <source>Tintlet cannot read this desktop&apos;s screen: there is no D-Bus session bus to reach the desktop&apos;s screenshot portal. Start the program from the desktop&apos;s own session, where xdg-desktop-portal runs. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Tintlet nie może odczytać ekranu tego pulpitu: nie ma magistrali sesji D-Bus, przez którą można dotrzeć do portalu zrzutów ekranu. Uruchom program z sesji samego pulpitu, w której działa xdg-desktop-portal. Uruchom „tintlet --check-screen”, aby zobaczyć, jak Tintlet odczytuje tu ekran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.</source>
        <translation>Portal zrzutów ekranu pulpitu nie odpowiedział w ciągu %1 s. Sprawdź, czy xdg-desktop-portal i zaplecze tego pulpitu (xdg-desktop-portal-gnome, -kde lub -wlr) są zainstalowane i działają.</translation>
    </message>
    <message>
        <source>The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop&apos;s privacy settings (GNOME asks the first time), then try again.</source>
        <translation>Pulpit nie pozwolił programowi Tintlet wykonać zrzutu ekranu. Zezwól na zrzuty ekranu dla programu Tintlet w ustawieniach prywatności pulpitu (GNOME pyta za pierwszym razem) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal could not take a screenshot. Check that this desktop&apos;s portal back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Portal zrzutów ekranu pulpitu nie mógł wykonać zrzutu. Sprawdź, czy zaplecze portalu tego pulpitu jest zainstalowane ze wszystkim, czego potrzebuje (xdg-desktop-portal-wlr potrzebuje grim). Uruchom „tintlet --check-screen”, aby zobaczyć, jak Tintlet odczytuje tu ekran.</translation>
    </message>
    <message>
        <source>The screenshot the desktop&apos;s portal wrote could not be read (%1).</source>
        <translation>Nie udało się odczytać zrzutu ekranu zapisanego przez portal pulpitu (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal named %1 as its screenshot, which is not a regular file.</source>
        <translation>Portal zrzutów ekranu pulpitu wskazał %1 jako swój zrzut, a nie jest to zwykły plik.</translation>
    </message>
    <message>
        <source>The session bus closed while Tintlet waited for the desktop&apos;s screenshot portal, as when the desktop session ends. No screenshot was taken.</source>
        <translation>Magistrala sesji została zamknięta, gdy Tintlet czekał na portal zrzutów ekranu pulpitu, jak wtedy, gdy kończy się sesja pulpitu. Nie wykonano zrzutu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal reported an error and took no screenshot (response %1). Try again; if the error stays, the log of this desktop&apos;s portal back end tells why (xdg-desktop-portal-wlr, for one, fails so without grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Portal zrzutów ekranu pulpitu zgłosił błąd i nie wykonał zrzutu (odpowiedź %1). Spróbuj ponownie; jeśli błąd się powtarza, przyczynę podaje dziennik zaplecza portalu tego pulpitu (xdg-desktop-portal-wlr na przykład zawodzi tak bez grim). Uruchom „tintlet --check-screen”, aby zobaczyć, jak Tintlet odczytuje tu ekran.</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>The screen could not be read: there is no X display to read it from.</source>
        <translation>Nie udało się odczytać ekranu: nie ma ekranu X, z którego można by go odczytać.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>(not set)</source>
        <translation>(nieustawiona)</translation>
    </message>
    <message>
        <source>Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</source>
        <translation>Sesja: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</translation>
    </message>
    <message>
        <source>Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</source>
        <translation>Sesja: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</translation>
    </message>
    <message>
        <source>Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>Sesja: brak (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read: Tintlet needs an X display (DISPLAY), which XWayland gives on a Wayland desktop.</source>
        <translation>Wynik: ekranu nie da się odczytać: Tintlet wymaga ekranu X (DISPLAY), który na pulpicie Wayland zapewnia XWayland.</translation>
    </message>
    <message>
        <source>Not used: %1: %2</source>
        <translation>Nieużyty: %1: %2</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Wybrany: %1</translation>
    </message>
    <message>
        <source>Test read: %1x%2 pixels in %3 ms, %4</source>
        <translation>Odczyt próbny: %1x%2 pikseli w %3 ms, %4</translation>
    </message>
    <message>
        <source>more than one colour</source>
        <translation>więcej niż jeden kolor</translation>
    </message>
    <message>
        <source>one colour only (a blank screen, or no real pixels)</source>
        <translation>tylko jeden kolor (pusty ekran lub brak prawdziwych pikseli)</translation>
    </message>
    <message>
        <source>Test read: failed: %1</source>
        <translation>Odczyt próbny: nieudany: %1</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read.</source>
        <translation>Wynik: ekranu nie da się odczytać.</translation>
    </message>
    <message>
        <source>Result: the screen can be read.</source>
        <translation>Wynik: ekran da się odczytać.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Not enough memory to read the screen (%1×%2).</source>
        <translation>Za mało pamięci, aby odczytać ekran (%1×%2).</translation>
    </message>
</context>
<context>
    <name>ScreenReaderFactory</name>
    <message>
        <source>X11 (the X server&apos;s root window)</source>
        <translation>X11 (okno główne serwera X)</translation>
    </message>
    <message>
        <source>Wayland screen copy (%1)</source>
        <translation>Kopia ekranu Wayland (%1)</translation>
    </message>
    <message>
        <source>Screenshot portal (org.freedesktop.portal.Screenshot)</source>
        <translation>Portal zrzutów ekranu (org.freedesktop.portal.Screenshot)</translation>
    </message>
    <message>
        <source>TINTLET_SCREEN_READER=%1 names another reader</source>
        <translation>TINTLET_SCREEN_READER=%1 wskazuje inny sposób odczytu</translation>
    </message>
    <message>
        <source>names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); left aside</source>
        <translation>nie wskazuje żadnego sposobu odczytu (x11, portal, wayland, wayland-ext, wayland-wlr); pominięto</translation>
    </message>
    <message>
        <source>on a Wayland desktop the X server (XWayland) holds only X programs&apos; pixels</source>
        <translation>na pulpicie Wayland serwer X (XWayland) ma tylko piksele programów X</translation>
    </message>
    <message>
        <source>the compositor does not offer it</source>
        <translation>kompozytor jej nie oferuje</translation>
    </message>
    <message>
        <source>the compositor cannot be reached (%1)</source>
        <translation>nie można połączyć się z kompozytorem (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>not JSON at byte %1: %2</source>
        <translation>to nie jest JSON w bajcie %1: %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>to nie jest obiekt JSON</translation>
    </message>
    <message>
        <source>not version 1</source>
        <translation>to nie jest wersja 1</translation>
    </message>
    <message>
        <source>historySize is not a whole number from 1 to %1</source>
        <translation>historySize nie jest liczbą całkowitą od 1 do %1</translation>
    </message>
    <message>
        <source>magnifierZoom is not a whole number from %1 to %2</source>
        <translation>magnifierZoom nie jest liczbą całkowitą od %1 do %2</translation>
    </message>
    <message>
        <source>templates is not a list of at most %1</source>
        <translation>templates nie jest listą co najwyżej %1 elementów</translation>
    </message>
    <message>
        <source>a template without a name or a text</source>
        <translation>szablon bez nazwy lub tekstu</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; is not valid</source>
        <translation>szablon „%1” jest nieprawidłowy</translation>
    </message>
    <message>
        <source>lastFormat is not a text</source>
        <translation>lastFormat nie jest tekstem</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used</source>
        <translation>plik ustawień %1 jest uszkodzony (%2); zachowano go jako %3 i używane są wartości domyślne</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); the defaults are used</source>
        <translation>plik ustawień %1 jest uszkodzony (%2); używane są wartości domyślne</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The settings are locked by another program</source>
        <translation>Ustawienia są zablokowane przez inny program</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Nie można zapisywać w folderze %1</translation>
    </message>
    <message>
        <source>The damaged settings file %1 cannot be moved aside</source>
        <translation>Nie można odłożyć na bok uszkodzonego pliku ustawień %1</translation>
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
        <translation>TO OPROGRAMOWANIE JEST
ROZPOWSZECHNIANE „TAKIE, JAKIE JEST”,
BEZ JAKIEJKOLWIEK GWARANCJI CO DO
DZIAŁANIA, PRZYDATNOŚCI HANDLOWEJ
LUB PRZYDATNOŚCI DO OKREŚLONEGO CELU,
WYRAŹNEJ LUB DOROZUMIANEJ.
ZE WZGLĘDU NA WIELE ŚRODOWISK
SPRZĘTOWYCH I PROGRAMOWYCH,
W KTÓRYCH MOŻE BYĆ UŻYWANE, NIE
UDZIELA SIĘ GWARANCJI PRZYDATNOŚCI
DO OKREŚLONEGO CELU.
DOBRĄ PRAKTYKĄ JEST DOKŁADNE
PRZETESTOWANIE KAŻDEGO PROGRAMU NA
NIEKRYTYCZNYCH DANYCH, ZANIM SIĘ NA NIM
POLEGNIE. UŻYTKOWNIK PONOSI CAŁE
RYZYKO KORZYSTANIA Z OPROGRAMOWANIA.</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>O programie ...</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>WWW:</translation>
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
        <translation>Tintlet wersja %1</translation>
    </message>
    <message>
        <source>Made by</source>
        <comment>followed by the maker&apos;s name on the same line</comment>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>the Tintlet team</source>
        <comment>the maker&apos;s name, after &quot;Made by&quot;</comment>
        <translation>zespół Tintlet</translation>
    </message>
    <message>
        <source>Share it freely.</source>
        <translation>Udostępniaj swobodnie.</translation>
    </message>
    <message>
        <source>Tintlet logo</source>
        <translation>Logo Tintlet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Wyłączenie odpowiedzialności</translation>
    </message>
    <message>
        <source>Disclaimer scroll bar</source>
        <translation>Pasek przewijania wyłączenia odpowiedzialności</translation>
    </message>
    <message>
        <source>Disclaimer horizontal scroll bar</source>
        <translation>Poziomy pasek przewijania wyłączenia odpowiedzialności</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page.</source>
        <translation>Otwiera stronę internetową twórców.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker.</source>
        <translation>Pisze wiadomość e-mail do twórców.</translation>
    </message>
    <message>
        <source>Closes the About window.</source>
        <translation>Zamyka okno „O programie”.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Saves the capture window&apos;s picture as a BMP file.</source>
        <translation>Zapisuje obraz z okna przechwytywania jako plik BMP.</translation>
    </message>
    <message>
        <source>Update screen capture form</source>
        <translation>Odśwież okno przechwytywania</translation>
    </message>
    <message>
        <source>Takes a new snapshot in the capture window and makes it the active window.</source>
        <translation>Wykonuje nową migawkę w oknie przechwytywania i czyni je oknem aktywnym.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Opens the About window.</source>
        <translation>Otwiera okno „O programie”.</translation>
    </message>
    <message>
        <source>Full screen capture and save to a file</source>
        <translation>Przechwyć cały ekran i zapisz do pliku</translation>
    </message>
    <message>
        <source>Captures the whole screen and saves it as a BMP file.</source>
        <translation>Przechwytuje cały ekran i zapisuje go jako plik BMP.</translation>
    </message>
    <message>
        <source>Show/Hide forms</source>
        <translation>Pokaż/ukryj okna</translation>
    </message>
    <message>
        <source>Drops down the window menu: hide or show the capture window, hide the main window.</source>
        <translation>Rozwija menu okien: ukrycie lub pokazanie okna przechwytywania, ukrycie okna głównego.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Skrót: %1.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2.</source>
        <comment>what the control does, then its key</comment>
        <translation>%1 Skrót: %2.</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Sample
color
text</source>
        <comment>three short lines</comment>
        <translation>Przykładowy
kolorowy
tekst</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Blue scale</source>
        <translation>Skala niebieskiego</translation>
    </message>
    <message>
        <source>Green scale</source>
        <translation>Skala zielonego</translation>
    </message>
    <message>
        <source>Red scale</source>
        <translation>Skala czerwonego</translation>
    </message>
    <message>
        <source>Background blue</source>
        <translation>Tło: niebieski</translation>
    </message>
    <message>
        <source>Background green</source>
        <translation>Tło: zielony</translation>
    </message>
    <message>
        <source>Background red</source>
        <translation>Tło: czerwony</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Foreground red</source>
        <translation>Tekst: czerwony</translation>
    </message>
    <message>
        <source>Foreground green</source>
        <translation>Tekst: zielony</translation>
    </message>
    <message>
        <source>Foreground blue</source>
        <translation>Tekst: niebieski</translation>
    </message>
    <message>
        <source>Background red value</source>
        <translation>Tło: wartość czerwonego</translation>
    </message>
    <message>
        <source>Background green value</source>
        <translation>Tło: wartość zielonego</translation>
    </message>
    <message>
        <source>Background blue value</source>
        <translation>Tło: wartość niebieskiego</translation>
    </message>
    <message>
        <source>Foreground red value</source>
        <translation>Tekst: wartość czerwonego</translation>
    </message>
    <message>
        <source>Foreground green value</source>
        <translation>Tekst: wartość zielonego</translation>
    </message>
    <message>
        <source>Foreground blue value</source>
        <translation>Tekst: wartość niebieskiego</translation>
    </message>
    <message>
        <source>Foreground hex</source>
        <translation>Tekst: hex</translation>
    </message>
    <message>
        <source>Foreground integer</source>
        <translation>Tekst: liczba</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Tło: hex</translation>
    </message>
    <message>
        <source>Background integer</source>
        <translation>Tło: liczba</translation>
    </message>
    <message>
        <source>A press sets the channel of the colour being edited to the pressed column.</source>
        <translation>Kliknięcie ustawia kanał edytowanego koloru na klikniętą kolumnę.</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Menu okien</translation>
    </message>
    <message>
        <source>Hide screen capture window</source>
        <translation>Ukryj okno przechwytywania</translation>
    </message>
    <message>
        <source>Hide main window</source>
        <translation>Ukryj okno główne</translation>
    </message>
    <message>
        <source>BMP File (*.bmp)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Plik BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Show screen capture window</source>
        <translation>Pokaż okno przechwytywania</translation>
    </message>
    <message>
        <source>Can&apos;t hide main window while screen capture window not visible</source>
        <translation>Nie można ukryć okna głównego, gdy okno przechwytywania nie jest widoczne</translation>
    </message>
    <message>
        <source>Contrast...</source>
        <translation>Kontrast...</translation>
    </message>
    <message>
        <source>Use the nearest passing foreground</source>
        <translation>Użyj najbliższego spełniającego koloru tekstu</translation>
    </message>
    <message>
        <source>Use the nearest passing background</source>
        <translation>Użyj najbliższego spełniającego koloru tła</translation>
    </message>
    <message>
        <source>Show as seen with</source>
        <translation>Pokaż symulację widzenia</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Text %1 on %2. %3</source>
        <comment>the sample&apos;s text colour, its background, then the contrast lines</comment>
        <translation>Tekst %1 na %2. %3</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Pobierz kolor z ekranu</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Wklej kolor</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Zamień tekst i tło</translation>
    </message>
    <message>
        <source>Color history...</source>
        <translation>Historia kolorów...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
</context>
<context>
    <name>Tdcform</name>
    <message>
        <source>Screen capture</source>
        <translation>Przechwytywanie ekranu</translation>
    </message>
    <message>
        <source>Screen picture</source>
        <translation>Obraz ekranu</translation>
    </message>
    <message>
        <source>The screen beneath this window. The arrow keys move the pointer over it one pixel, ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited.</source>
        <translation>Ekran pod tym oknem. Klawisze strzałek przesuwają po nim wskaźnik o jeden piksel, z klawiszem Shift o dziesięć; Spacja lub Enter pobiera piksel spod wskaźnika do edytowanego koloru.</translation>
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
        <translation>Tintlet nie może połączyć się z kompozytorem Wayland, aby odczytać ekran (%1). Uruchom „tintlet --check-screen”, aby zobaczyć, który sposób odczytu ekranu działa na tym pulpicie.</translation>
    </message>
    <message>
        <source>This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen from it. Install xdg-desktop-portal and this desktop&apos;s portal back end (xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where TINTLET_SCREEN_READER is set, unset it.</source>
        <translation>Ten kompozytor nie oferuje kopii ekranu, której Tintlet mógłby użyć (%1), więc Tintlet nie może przez niego odczytać ekranu. Zainstaluj xdg-desktop-portal i zaplecze portalu tego pulpitu (xdg-desktop-portal-gnome, -kde lub -wlr), a potem uruchom Tintlet ponownie; jeśli ustawiono TINTLET_SCREEN_READER, usuń tę zmienną.</translation>
    </message>
    <message>
        <source>The compositor did not answer Tintlet&apos;s request for the screen&apos;s pixels (%1).</source>
        <translation>Kompozytor nie odpowiedział na żądanie programu Tintlet o piksele ekranu (%1).</translation>
    </message>
    <message>
        <source>The compositor would not copy the screen for Tintlet (%1).</source>
        <translation>Kompozytor odmówił skopiowania ekranu dla programu Tintlet (%1).</translation>
    </message>
    <message>
        <source>The compositor gave the screen&apos;s pixels in a form Tintlet cannot read (%1).</source>
        <translation>Kompozytor przekazał piksele ekranu w postaci, której Tintlet nie umie odczytać (%1).</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>The screen could not be read whole: the X server refused part of it, as when the screen changes size during the read. Try again.</source>
        <translation>Nie udało się odczytać całego ekranu: serwer X odmówił części, jak wtedy, gdy ekran zmienia rozmiar podczas odczytu. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>app::ColourTools</name>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>plik historii był uszkodzony (%1); zachowano go jako %2 i rozpoczęto nowy</translation>
    </message>
    <message>
        <source>The color history could not be read (%1). The file was kept as %2, and a new history was begun.</source>
        <translation>Nie można odczytać historii kolorów (%1). Plik zachowano jako %2 i rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>The clipboard holds no text to read as a color.</source>
        <translation>Schowek nie zawiera tekstu, który można odczytać jako kolor.</translation>
    </message>
    <message>
        <source>“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.</source>
        <translation>„%1” nie jest kolorem, który Tintlet potrafi odczytać. Tintlet odczytuje #RRGGBB i #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, spakowaną liczbę całkowitą, QColor(r, g, b), nazwy kolorów CSS i trójki r, g, b.</translation>
    </message>
    <message>
        <source>“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color looks different on every background.</source>
        <translation>„%1” nie jest w pełni nieprzezroczysty. Tintlet przyjmuje tylko kolory nieprzezroczyste: kolor przezroczysty wygląda inaczej na każdym tle.</translation>
    </message>
    <message>
        <source>“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in to %2, keeping its hue and lightness.</source>
        <translation>„%1” leży poza kolorami sRGB, w których pracuje Tintlet. Sprowadzono go do %2, z zachowaniem odcienia i jasności.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Nie można zapisać ustawień: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Właściwości niestandardowe CSS (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Hex codes, one a line (*.txt)</source>
        <translation>Kody hex, jeden w wierszu (*.txt)</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Historia kolorów</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it.</source>
        <translation>Najnowsze najpierw. Enter ustawia kolor jako edytowany, Delete go usuwa, Ctrl+C go kopiuje.</translation>
    </message>
    <message>
        <source>Copy format</source>
        <translation>Format kopiowania</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Formaty kopiowania</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>Wy&amp;czyść...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportuj...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>Ek&amp;sportuj...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Makes the color the one being edited (Enter)</source>
        <translation>Ustawia kolor jako edytowany (Enter)</translation>
    </message>
    <message>
        <source>Copies the selected colors in the chosen format (Ctrl+C)</source>
        <translation>Kopiuje zaznaczone kolory w wybranym formacie (Ctrl+C)</translation>
    </message>
    <message>
        <source>Removes the selected colors from the history (Delete)</source>
        <translation>Usuwa zaznaczone kolory z historii (Delete)</translation>
    </message>
    <message>
        <source>Saves the selected colors, or the whole history, as a palette file</source>
        <translation>Zapisuje zaznaczone kolory albo całą historię jako plik palety</translation>
    </message>
    <message>
        <source>Adds the colors of a GIMP palette or a list of hex codes</source>
        <translation>Dodaje kolory z palety GIMP albo z listy kodów hex</translation>
    </message>
    <message>
        <source>%1, near %2, added %3</source>
        <translation>%1, blisko %2, dodany %3</translation>
    </message>
    <message>
        <source>%1, near %2</source>
        <translation>%1, blisko %2</translation>
    </message>
    <message>
        <source>No colors yet: picks and pastes go here.</source>
        <translation>Nie ma jeszcze kolorów: tu trafiają kolory pobrane i wklejone.</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Kolory: %1</translation>
    </message>
    <message>
        <source>Remove every color from the history?</source>
        <translation>Usunąć wszystkie kolory z historii?</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Eksportuj kolory</translation>
    </message>
    <message>
        <source>tintlet-colors.gpl</source>
        <translation>tintlet-kolory.gpl</translation>
    </message>
    <message>
        <source>Tintlet colors</source>
        <translation>Kolory Tintlet</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importuj kolory</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.txt)</source>
        <translation>Palety (*.gpl *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 is no palette: it is not a regular file.</source>
        <translation>%1 nie jest paletą: nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is no palette: line %2 holds characters no text file has.</source>
        <translation>%1 nie jest paletą: wiersz %2 zawiera znaki, których nie ma żaden plik tekstowy.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a palette may have.</source>
        <translation>%1 jest większy niż %2 bajtów, które może mieć paleta.</translation>
    </message>
    <message>
        <source>%1 has more than the %2 colors a palette may have; line %3 is one too many.</source>
        <translation>%1 ma więcej niż %2 kolorów, które może mieć paleta; wiersz %3 jest o jeden za dużo.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex codes, one a line.</source>
        <translation>Wiersz %2 pliku %1 nie jest kolorem: „%3”. Tintlet importuje palety GIMP (.gpl) i listy kodów hex, jeden w wierszu.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 nie zawiera kolorów do zaimportowania.</translation>
    </message>
    <message>
        <source>The history keeps %1 colors: the first %1 of the %2 in %3 went in.</source>
        <translation>Historia przechowuje %1 kolorów: weszło pierwszych %1 z %2 w %3.</translation>
    </message>
</context>
<context>
    <name>pick::PickSession</name>
    <message>
        <source>Pick a colour</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; A changes the averaging; Space or Enter picks; Escape cancels.</source>
        <translation>Pobiera kolor z ekranu. Strzałki przesuwają o jeden piksel, z Shift o dziesięć; plus i minus zmieniają powiększenie; A zmienia uśrednianie; Spacja lub Enter pobiera kolor; Escape anuluje.</translation>
    </message>
    <message>
        <source>No screen at %1, %2</source>
        <translation>Brak ekranu w punkcie %1, %2</translation>
    </message>
    <message>
        <source>#%1, red %2, green %3, blue %4, at %5, %6 on %7</source>
        <translation>#%1, czerwony %2, zielony %3, niebieski %4, w punkcie %5, %6 na %7</translation>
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
        <translation>%1, %2 na %3</translation>
    </message>
    <message>
        <source>No screen here</source>
        <translation>Brak ekranu w tym miejscu</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1×, average %2×%2</source>
        <translation>Powiększenie %1×, średnia %2×%2</translation>
    </message>
</context>
<context>
    <name>settings::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>History size</source>
        <translation>Rozmiar historii</translation>
    </message>
    <message>
        <source>Copy templates</source>
        <translation>Szablony kopiowania</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>&amp;Add template</source>
        <translation>&amp;Dodaj szablon</translation>
    </message>
    <message>
        <source>&amp;Remove template</source>
        <translation>&amp;Usuń szablon</translation>
    </message>
    <message>
        <source>A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} {RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); {name} (the nearest CSS name); a format&apos;s name such as {hex} or {oklch}; a format&apos;s part such as {hsl.h} or {oklch.c}; {{ and }} for braces.</source>
        <translation>Szablon to tekst ze znacznikami: {r} {g} {b} (0 do 255); {RR} {GG} {BB} {RRGGBB} oraz małymi literami {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 do 1); {name} (najbliższa nazwa CSS); nazwa formatu, np. {hex} lub {oklch}; część formatu, np. {hsl.h} lub {oklch.c}; {{ i }} dla nawiasów klamrowych.</translation>
    </message>
    <message>
        <source>History si&amp;ze:</source>
        <translation>&amp;Rozmiar historii:</translation>
    </message>
    <message>
        <source>Copy &amp;templates:</source>
        <translation>&amp;Szablony kopiowania:</translation>
    </message>
    <message>
        <source>template-%1</source>
        <translation>szablon-%1</translation>
    </message>
    <message>
        <source>(not a template)</source>
        <translation>(to nie szablon)</translation>
    </message>
    <message>
        <source>Template %1 has no name.</source>
        <translation>Szablon %1 nie ma nazwy.</translation>
    </message>
    <message>
        <source>“%1” cannot name a template: a name is letters, digits, “-” and “_”.</source>
        <translation>„%1” nie może być nazwą szablonu: nazwa to litery, cyfry, „-” i „_”.</translation>
    </message>
    <message>
        <source>“%1” is the name of a built-in format; give the template another.</source>
        <translation>„%1” to nazwa wbudowanego formatu; nadaj szablonowi inną.</translation>
    </message>
    <message>
        <source>Two templates are called “%1”.</source>
        <translation>Dwa szablony nazywają się „%1”.</translation>
    </message>
    <message>
        <source>The template “%1” is empty.</source>
        <translation>Szablon „%1” jest pusty.</translation>
    </message>
    <message>
        <source>The template “%1” has an unknown placeholder, {%2}.</source>
        <translation>Szablon „%1” ma nieznany znacznik, {%2}.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “{” is not closed.</source>
        <translation>W szablonie „%1” nawias „{” nie jest zamknięty.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “}” closes nothing; “}}” stands for a brace.</source>
        <translation>W szablonie „%1” nawias „}” niczego nie zamyka; „}}” oznacza nawias klamrowy.</translation>
    </message>
</context>
</TS>
