<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>BmpEncoder</name>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>L&apos;image est trop grande pour un fichier BMP</translation>
    </message>
</context>
<context>
    <name>ColourFormat</name>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tintlet: cannot write to standard output
</source>
        <translation>tintlet&#xa0;: impossible d&apos;écrire sur la sortie standard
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
        <translation>Usage&#xa0;: tintlet [--help | --version | --check-screen]

Tintlet compose une couleur de texte et une couleur de fond à partir de
leurs canaux rouge, vert et bleu, montre la paire sur un texte d&apos;exemple et
lit les couleurs à l&apos;écran grâce à une fenêtre de capture accolée à la
fenêtre principale. Les images de l&apos;écran s&apos;enregistrent en fichiers BMP.
Tintlet a besoin d&apos;un affichage X11 (DISPLAY).

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter
  --check-screen
             vérifier comment Tintlet lit l&apos;écran ici, afficher le résultat
             et quitter&#xa0;: 0 si l&apos;écran peut être lu, 1 sinon

Les options standard de Qt, comme -display, sont acceptées&#xa0;; tout autre
argument est ignoré.

Page d&apos;accueil&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Tintlet %1
Copyright (c) %2 The Tintlet developers
MIT licence: free to use, change and share, with no warranty.
</source>
        <translation>Tintlet %1
Copyright (c) %2 The Tintlet developers
Licence MIT&#xa0;: libre d&apos;utiliser, de modifier et de partager, sans aucune garantie.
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
Prélever une couleur à l&apos;écran, sans fenêtre principale&#xa0;:
       tintlet --pick [--format NOM] [--copy]

  --pick         prélever une couleur n&apos;importe où à l&apos;écran et l&apos;afficher&#xa0;:
                 cliquer dessus, ou s&apos;y déplacer avec les flèches et appuyer
                 sur Entrée&#xa0;; Échap annule. Termine avec 0 après un
                 prélèvement, 1 après annulation, 2 si l&apos;écran est illisible
  --format NOM   afficher la couleur au format NOM (par défaut hex-bare,
                 RRGGBB), parmi&#xa0;:
%1
  --copy         la mettre aussi dans le presse-papiers et l&apos;y garder en
                 arrière-plan jusqu&apos;à ce qu&apos;un autre programme le reprenne

Un raccourci du bureau peut lancer «&#xa0;tintlet --pick --copy&#xa0;»&#xa0;; l&apos;action
«&#xa0;Prélever une couleur à l&apos;écran&#xa0;» de l&apos;entrée de menu fait exactement cela.
</translation>
    </message>
    <message>
        <source>--format needs a format name: %1</source>
        <translation>--format demande un nom de format&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats: %2</source>
        <translation>format «&#xa0;%1&#xa0;» inconnu&#xa0;; les formats&#xa0;: %2</translation>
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
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texte d&apos;exemple</translation>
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
        <translation>Afficher la paire telle que perçue avec</translation>
    </message>
    <message>
        <source>Nearest colours that pass AA for normal text</source>
        <translation>Couleurs les plus proches conformes AA pour le texte normal</translation>
    </message>
    <message>
        <source>Use as foreground</source>
        <translation>Utiliser pour le texte</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Utiliser pour le fond</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The pair as it is.</source>
        <translation>La paire telle qu&apos;elle est.</translation>
    </message>
    <message>
        <source>%1, passes already</source>
        <translation>%1, déjà conforme</translation>
    </message>
    <message>
        <source>Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Règle la couleur du texte sur %1, la couleur de même teinte la plus proche conforme AA pour le texte normal.</translation>
    </message>
    <message>
        <source>Sets the background to %1, the nearest colour of its hue that passes AA for normal text.</source>
        <translation>Règle la couleur de fond sur %1, la couleur de même teinte la plus proche conforme AA pour le texte normal.</translation>
    </message>
</context>
<context>
    <name>ContrastTexts</name>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Vu avec une protanopie&#xa0;: %1 sur %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Vu avec une deutéranopie&#xa0;: %1 sur %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Vu avec une tritanopie&#xa0;: %1 sur %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4</source>
        <translation>Vu avec une achromatopsie&#xa0;: %1 sur %2, contraste %3:1, APCA Lc %4</translation>
    </message>
    <message>
        <source>APCA Lc %1 — body text: %2, content text: %3, large text: %4, headlines: %5</source>
        <translation>APCA Lc %1 — texte courant&#xa0;: %2, texte de contenu&#xa0;: %3, grand texte&#xa0;: %4, titres&#xa0;: %5</translation>
    </message>
    <message>
        <source>Contrast %1:1 — AA normal text: %2, AA large text: %3, AAA normal text: %4</source>
        <translation>Contraste %1:1 — AA texte normal&#xa0;: %2, AA grand texte&#xa0;: %3, AAA texte normal&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy as #RRGGBB</source>
        <translation>Copier au format #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as rgb(r, g, b)</source>
        <translation>Copier au format rgb(r, g, b)</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier en</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tintlet: cannot draw on this display (a depth of %1 bits); Tintlet needs a true-colour display of 15 bits or more
</source>
        <translation>tintlet&#xa0;: impossible de dessiner sur cet écran (profondeur de %1 bits)&#xa0;; Tintlet a besoin d&apos;un écran en couleurs vraies de 15 bits ou plus
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>the file does not end with a whole line</source>
        <translation>le fichier ne se termine pas par une ligne entière</translation>
    </message>
    <message>
        <source>not a Tintlet history file</source>
        <translation>pas un fichier d&apos;historique de Tintlet</translation>
    </message>
    <message>
        <source>not three fields</source>
        <translation>pas trois champs</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>heure non valide</translation>
    </message>
    <message>
        <source>bad id</source>
        <translation>identifiant non valide</translation>
    </message>
    <message>
        <source>bad colour</source>
        <translation>couleur non valide</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>plus de %1 entrées</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The history is locked by another program</source>
        <translation>L&apos;historique est verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2) and cannot be moved aside</source>
        <translation>Le fichier d&apos;historique %1 est endommagé (%2) et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>Cannot write the history file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;historique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>le fichier d&apos;historique était endommagé (%1)&#xa0;; il a été conservé sous %2 et un nouveau a été commencé</translation>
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
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 session</source>
        <translation>tintlet&#xa0;: aucun affichage X&#xa0;: DISPLAY n&apos;est pas défini&#xa0;; Tintlet a besoin d&apos;une session X11</translation>
    </message>
    <message>
        <source>tintlet: cannot open the X display &quot;%1&quot;; Tintlet needs an X11 session</source>
        <translation>tintlet&#xa0;: impossible d&apos;ouvrir l&apos;affichage X «&#xa0;%1&#xa0;»&#xa0;; Tintlet a besoin d&apos;une session X11</translation>
    </message>
    <message>
        <source>tintlet: cannot start: %1</source>
        <translation>tintlet&#xa0;: démarrage impossible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenReader</name>
    <message>
        <source>No screenshot portal runs on this desktop: nothing on the session bus provides org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Aucun portail de capture d&apos;écran ne fonctionne sur ce bureau&#xa0;: rien sur le bus de session ne fournit org.freedesktop.portal.Desktop (%1). Installez xdg-desktop-portal et le moteur de ce bureau (xdg-desktop-portal-gnome, -kde, ou -wlr avec grim), puis reconnectez-vous. Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir comment Tintlet lit l&apos;écran ici.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, -kde, or -wlr with grim, whichever fits this desktop, then log in again. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Le portail du bureau (xdg-desktop-portal) fonctionne mais n&apos;offre pas d&apos;interface Screenshot&#xa0;: son moteur pour ce bureau manque ou n&apos;a pas démarré (%1). Installez xdg-desktop-portal-gnome, -kde, ou -wlr avec grim, selon ce bureau, puis reconnectez-vous. Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir comment Tintlet lit l&apos;écran ici.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not take the request (%1). Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Le portail de capture d&apos;écran du bureau n&apos;a pas accepté la demande (%1). Vérifiez que xdg-desktop-portal et le moteur de ce bureau (xdg-desktop-portal-gnome, -kde ou -wlr) sont installés et fonctionnent. Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir comment Tintlet lit l&apos;écran ici.</translation>
    </message>
    <message>
        <source>Tintlet cannot read this desktop&apos;s screen: there is no D-Bus session bus to reach the desktop&apos;s screenshot portal. Start the program from the desktop&apos;s own session, where xdg-desktop-portal runs. Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Tintlet ne peut pas lire l&apos;écran de ce bureau&#xa0;: aucun bus de session D-Bus ne permet d&apos;atteindre le portail de capture d&apos;écran du bureau. Lancez le programme depuis la session même du bureau, où xdg-desktop-portal fonctionne. Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir comment Tintlet lit l&apos;écran ici.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and this desktop&apos;s back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.</source>
        <translation>Le portail de capture d&apos;écran du bureau n&apos;a pas répondu dans les %1&#xa0;s. Vérifiez que xdg-desktop-portal et le moteur de ce bureau (xdg-desktop-portal-gnome, -kde ou -wlr) sont installés et fonctionnent.</translation>
    </message>
    <message>
        <source>The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop&apos;s privacy settings (GNOME asks the first time), then try again.</source>
        <translation>Le bureau n&apos;a pas autorisé Tintlet à faire une capture d&apos;écran. Autorisez les captures d&apos;écran pour Tintlet dans les paramètres de confidentialité du bureau (GNOME le demande la première fois), puis réessayez.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal could not take a screenshot. Check that this desktop&apos;s portal back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Le portail de capture d&apos;écran du bureau n&apos;a pas pu faire de capture. Vérifiez que le moteur du portail de ce bureau est installé avec ce dont il a besoin (xdg-desktop-portal-wlr a besoin de grim). Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir comment Tintlet lit l&apos;écran ici.</translation>
    </message>
    <message>
        <source>The screenshot the desktop&apos;s portal wrote could not be read (%1).</source>
        <translation>La capture d&apos;écran écrite par le portail du bureau n&apos;a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal named %1 as its screenshot, which is not a regular file.</source>
        <translation>Le portail de capture d&apos;écran du bureau a désigné %1 comme sa capture, qui n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The session bus closed while Tintlet waited for the desktop&apos;s screenshot portal, as when the desktop session ends. No screenshot was taken.</source>
        <translation>Le bus de session s&apos;est fermé pendant que Tintlet attendait le portail de capture d&apos;écran du bureau, comme lorsque la session du bureau se termine. Aucune capture n&apos;a été faite.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal reported an error and took no screenshot (response %1). Try again; if the error stays, the log of this desktop&apos;s portal back end tells why (xdg-desktop-portal-wlr, for one, fails so without grim). Run &quot;tintlet --check-screen&quot; to see how Tintlet reads the screen here.</source>
        <translation>Le portail de capture d&apos;écran du bureau a signalé une erreur et n&apos;a pas fait de capture (réponse %1). Réessayez&#xa0;; si l&apos;erreur persiste, le journal du moteur du portail de ce bureau en donne la raison (xdg-desktop-portal-wlr, par exemple, échoue ainsi sans grim). Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir comment Tintlet lit l&apos;écran ici.</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>The screen could not be read: there is no X display to read it from.</source>
        <translation>L&apos;écran n&apos;a pas pu être lu&#xa0;: il n&apos;y a aucun affichage X où le lire.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>(not set)</source>
        <translation>(non défini)</translation>
    </message>
    <message>
        <source>Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</source>
        <translation>Session&#xa0;: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)</translation>
    </message>
    <message>
        <source>Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</source>
        <translation>Session&#xa0;: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)</translation>
    </message>
    <message>
        <source>Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>Session&#xa0;: aucune (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read: Tintlet needs an X display (DISPLAY), which XWayland gives on a Wayland desktop.</source>
        <translation>Résultat&#xa0;: l&apos;écran ne peut pas être lu&#xa0;: Tintlet a besoin d&apos;un affichage X (DISPLAY), que XWayland fournit sur un bureau Wayland.</translation>
    </message>
    <message>
        <source>Not used: %1: %2</source>
        <translation>Non utilisé&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Test read: %1x%2 pixels in %3 ms, %4</source>
        <translation>Lecture d&apos;essai&#xa0;: %1x%2 pixels en %3 ms, %4</translation>
    </message>
    <message>
        <source>more than one colour</source>
        <translation>plus d&apos;une couleur</translation>
    </message>
    <message>
        <source>one colour only (a blank screen, or no real pixels)</source>
        <translation>une seule couleur (un écran vide, ou pas de vrais pixels)</translation>
    </message>
    <message>
        <source>Test read: failed: %1</source>
        <translation>Lecture d&apos;essai&#xa0;: échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Result: the screen cannot be read.</source>
        <translation>Résultat&#xa0;: l&apos;écran ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Result: the screen can be read.</source>
        <translation>Résultat&#xa0;: l&apos;écran peut être lu.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Not enough memory to read the screen (%1×%2).</source>
        <translation>Pas assez de mémoire pour lire l&apos;écran (%1×%2).</translation>
    </message>
</context>
<context>
    <name>ScreenReaderFactory</name>
    <message>
        <source>X11 (the X server&apos;s root window)</source>
        <translation>X11 (la fenêtre racine du serveur X)</translation>
    </message>
    <message>
        <source>Wayland screen copy (%1)</source>
        <translation>Copie d&apos;écran Wayland (%1)</translation>
    </message>
    <message>
        <source>Screenshot portal (org.freedesktop.portal.Screenshot)</source>
        <translation>Portail de capture d&apos;écran (org.freedesktop.portal.Screenshot)</translation>
    </message>
    <message>
        <source>TINTLET_SCREEN_READER=%1 names another reader</source>
        <translation>TINTLET_SCREEN_READER=%1 désigne une autre méthode de lecture</translation>
    </message>
    <message>
        <source>names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); left aside</source>
        <translation>ne désigne aucune méthode de lecture (x11, portal, wayland, wayland-ext, wayland-wlr)&#xa0;; ignoré</translation>
    </message>
    <message>
        <source>on a Wayland desktop the X server (XWayland) holds only X programs&apos; pixels</source>
        <translation>sur un bureau Wayland, le serveur X (XWayland) ne contient que les pixels des programmes X</translation>
    </message>
    <message>
        <source>the compositor does not offer it</source>
        <translation>le compositeur ne la propose pas</translation>
    </message>
    <message>
        <source>the compositor cannot be reached (%1)</source>
        <translation>le compositeur est injoignable (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>not JSON at byte %1: %2</source>
        <translation>pas du JSON à l&apos;octet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>not version 1</source>
        <translation>pas la version 1</translation>
    </message>
    <message>
        <source>historySize is not a whole number from 1 to %1</source>
        <translation>historySize n&apos;est pas un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>magnifierZoom is not a whole number from %1 to %2</source>
        <translation>magnifierZoom n&apos;est pas un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>templates is not a list of at most %1</source>
        <translation>templates n&apos;est pas une liste d&apos;au plus %1 éléments</translation>
    </message>
    <message>
        <source>a template without a name or a text</source>
        <translation>un modèle sans nom ou sans texte</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; is not valid</source>
        <translation>le modèle «&#xa0;%1&#xa0;» n&apos;est pas valide</translation>
    </message>
    <message>
        <source>lastFormat is not a text</source>
        <translation>lastFormat n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used</source>
        <translation>le fichier de paramètres %1 est endommagé (%2)&#xa0;; il a été conservé sous %3 et les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); the defaults are used</source>
        <translation>le fichier de paramètres %1 est endommagé (%2)&#xa0;; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The settings are locked by another program</source>
        <translation>Les paramètres sont verrouillés par un autre programme</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>The damaged settings file %1 cannot be moved aside</source>
        <translation>Le fichier de paramètres endommagé %1 ne peut pas être mis de côté</translation>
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
        <translation>CE LOGICIEL EST DISTRIBUÉ «&#xa0;TEL QUEL&#xa0;»,
SANS GARANTIE D&apos;AUCUNE SORTE QUANT
À SES PERFORMANCES, SA VALEUR
MARCHANDE OU SON ADÉQUATION À UN
USAGE PARTICULIER, EXPRESSE OU
IMPLICITE.
EN RAISON DES NOMBREUX ENVIRONNEMENTS
MATÉRIELS ET LOGICIELS DANS LESQUELS
IL PEUT ÊTRE UTILISÉ, AUCUNE GARANTIE
D&apos;ADÉQUATION À UN USAGE PARTICULIER
N&apos;EST OFFERTE.
IL EST DE BONNE PRATIQUE DE TESTER
MINUTIEUSEMENT TOUT PROGRAMME AVEC DES
DONNÉES NON CRITIQUES AVANT DE S&apos;Y FIER.
L&apos;UTILISATEUR ASSUME TOUS LES RISQUES
LIÉS À L&apos;UTILISATION DU LOGICIEL.</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>À propos ...</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Web&#xa0;:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Email&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tintlet v. %1</source>
        <translation>Tintlet version %1</translation>
    </message>
    <message>
        <source>Made by</source>
        <comment>followed by the maker&apos;s name on the same line</comment>
        <translation>Créé par</translation>
    </message>
    <message>
        <source>the Tintlet team</source>
        <comment>the maker&apos;s name, after &quot;Made by&quot;</comment>
        <translation>l&apos;équipe Tintlet</translation>
    </message>
    <message>
        <source>Share it freely.</source>
        <translation>Partagez-le librement.</translation>
    </message>
    <message>
        <source>Tintlet logo</source>
        <translation>Logo de Tintlet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Clause de non-responsabilité</translation>
    </message>
    <message>
        <source>Disclaimer scroll bar</source>
        <translation>Barre de défilement de la clause de non-responsabilité</translation>
    </message>
    <message>
        <source>Disclaimer horizontal scroll bar</source>
        <translation>Barre de défilement horizontale de la clause de non-responsabilité</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page.</source>
        <translation>Ouvre la page web des développeurs.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker.</source>
        <translation>Écrit un courriel aux développeurs.</translation>
    </message>
    <message>
        <source>Closes the About window.</source>
        <translation>Ferme la fenêtre «&#xa0;À propos&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Saves the capture window&apos;s picture as a BMP file.</source>
        <translation>Enregistre l&apos;image de la fenêtre de capture dans un fichier BMP.</translation>
    </message>
    <message>
        <source>Update screen capture form</source>
        <translation>Actualiser la fenêtre de capture</translation>
    </message>
    <message>
        <source>Takes a new snapshot in the capture window and makes it the active window.</source>
        <translation>Prend un nouvel instantané dans la fenêtre de capture et en fait la fenêtre active.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Opens the About window.</source>
        <translation>Ouvre la fenêtre «&#xa0;À propos&#xa0;».</translation>
    </message>
    <message>
        <source>Full screen capture and save to a file</source>
        <translation>Capturer tout l&apos;écran et l&apos;enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Captures the whole screen and saves it as a BMP file.</source>
        <translation>Capture tout l&apos;écran et l&apos;enregistre dans un fichier BMP.</translation>
    </message>
    <message>
        <source>Show/Hide forms</source>
        <translation>Afficher/masquer les fenêtres</translation>
    </message>
    <message>
        <source>Drops down the window menu: hide or show the capture window, hide the main window.</source>
        <translation>Déroule le menu des fenêtres&#xa0;: masquer ou afficher la fenêtre de capture, masquer la fenêtre principale.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Raccourci&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2.</source>
        <comment>what the control does, then its key</comment>
        <translation>%1 Raccourci&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Sample
color
text</source>
        <comment>three short lines</comment>
        <translation>Exemple
de texte
coloré</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Blue scale</source>
        <translation>Échelle du bleu</translation>
    </message>
    <message>
        <source>Green scale</source>
        <translation>Échelle du vert</translation>
    </message>
    <message>
        <source>Red scale</source>
        <translation>Échelle du rouge</translation>
    </message>
    <message>
        <source>Background blue</source>
        <translation>Bleu du fond</translation>
    </message>
    <message>
        <source>Background green</source>
        <translation>Vert du fond</translation>
    </message>
    <message>
        <source>Background red</source>
        <translation>Rouge du fond</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Foreground red</source>
        <translation>Rouge du texte</translation>
    </message>
    <message>
        <source>Foreground green</source>
        <translation>Vert du texte</translation>
    </message>
    <message>
        <source>Foreground blue</source>
        <translation>Bleu du texte</translation>
    </message>
    <message>
        <source>Background red value</source>
        <translation>Valeur du rouge du fond</translation>
    </message>
    <message>
        <source>Background green value</source>
        <translation>Valeur du vert du fond</translation>
    </message>
    <message>
        <source>Background blue value</source>
        <translation>Valeur du bleu du fond</translation>
    </message>
    <message>
        <source>Foreground red value</source>
        <translation>Valeur du rouge du texte</translation>
    </message>
    <message>
        <source>Foreground green value</source>
        <translation>Valeur du vert du texte</translation>
    </message>
    <message>
        <source>Foreground blue value</source>
        <translation>Valeur du bleu du texte</translation>
    </message>
    <message>
        <source>Foreground hex</source>
        <translation>Hex du texte</translation>
    </message>
    <message>
        <source>Foreground integer</source>
        <translation>Entier du texte</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Hex du fond</translation>
    </message>
    <message>
        <source>Background integer</source>
        <translation>Entier du fond</translation>
    </message>
    <message>
        <source>A press sets the channel of the colour being edited to the pressed column.</source>
        <translation>Un clic règle le canal de la couleur en cours de modification sur la colonne cliquée.</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Menu des fenêtres</translation>
    </message>
    <message>
        <source>Hide screen capture window</source>
        <translation>Masquer la fenêtre de capture</translation>
    </message>
    <message>
        <source>Hide main window</source>
        <translation>Masquer la fenêtre principale</translation>
    </message>
    <message>
        <source>BMP File (*.bmp)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Fichier BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Show screen capture window</source>
        <translation>Afficher la fenêtre de capture</translation>
    </message>
    <message>
        <source>Can&apos;t hide main window while screen capture window not visible</source>
        <translation>Impossible de masquer la fenêtre principale tant que la fenêtre de capture n&apos;est pas visible</translation>
    </message>
    <message>
        <source>Contrast...</source>
        <translation>Contraste...</translation>
    </message>
    <message>
        <source>Use the nearest passing foreground</source>
        <translation>Utiliser la couleur de texte conforme la plus proche</translation>
    </message>
    <message>
        <source>Use the nearest passing background</source>
        <translation>Utiliser la couleur de fond conforme la plus proche</translation>
    </message>
    <message>
        <source>Show as seen with</source>
        <translation>Afficher tel que perçu avec</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Text %1 on %2. %3</source>
        <comment>the sample&apos;s text colour, its background, then the contrast lines</comment>
        <translation>Texte %1 sur %2. %3</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Prélever une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Coller une couleur</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Échanger texte et fond</translation>
    </message>
    <message>
        <source>Color history...</source>
        <translation>Historique des couleurs...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
</context>
<context>
    <name>Tdcform</name>
    <message>
        <source>Screen capture</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Screen picture</source>
        <translation>Image de l&apos;écran</translation>
    </message>
    <message>
        <source>The screen beneath this window. The arrow keys move the pointer over it one pixel, ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited.</source>
        <translation>L&apos;écran sous cette fenêtre. Les touches fléchées y déplacent le pointeur d&apos;un pixel, de dix avec Maj&#xa0;; Espace ou Entrée reprend le pixel sous le pointeur dans la couleur en cours de modification.</translation>
    </message>
    <message>
        <source>R: %1 G: %2 B: %3</source>
        <comment>the red, green and blue channels of the pixel under the pointer</comment>
        <translation>R&#xa0;: %1 V&#xa0;: %2 B&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>WaylandScreenReader</name>
    <message>
        <source>Tintlet cannot reach the Wayland compositor to read the screen (%1). Run &quot;tintlet --check-screen&quot; to see which way of reading the screen works on this desktop.</source>
        <translation>Tintlet ne peut pas joindre le compositeur Wayland pour lire l&apos;écran (%1). Lancez «&#xa0;tintlet --check-screen&#xa0;» pour voir quelle façon de lire l&apos;écran fonctionne sur ce bureau.</translation>
    </message>
    <message>
        <source>This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen from it. Install xdg-desktop-portal and this desktop&apos;s portal back end (xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where TINTLET_SCREEN_READER is set, unset it.</source>
        <translation>Ce compositeur n&apos;offre aucune copie d&apos;écran utilisable par Tintlet (%1)&#xa0;; Tintlet ne peut donc pas y lire l&apos;écran. Installez xdg-desktop-portal et le moteur de portail de ce bureau (xdg-desktop-portal-gnome, -kde ou -wlr), puis relancez Tintlet&#xa0;; si TINTLET_SCREEN_READER est défini, supprimez-le.</translation>
    </message>
    <message>
        <source>The compositor did not answer Tintlet&apos;s request for the screen&apos;s pixels (%1).</source>
        <translation>Le compositeur n&apos;a pas répondu à la demande de Tintlet pour les pixels de l&apos;écran (%1).</translation>
    </message>
    <message>
        <source>The compositor would not copy the screen for Tintlet (%1).</source>
        <translation>Le compositeur a refusé de copier l&apos;écran pour Tintlet (%1).</translation>
    </message>
    <message>
        <source>The compositor gave the screen&apos;s pixels in a form Tintlet cannot read (%1).</source>
        <translation>Le compositeur a fourni les pixels de l&apos;écran sous une forme que Tintlet ne sait pas lire (%1).</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>The screen could not be read whole: the X server refused part of it, as when the screen changes size during the read. Try again.</source>
        <translation>L&apos;écran n&apos;a pas pu être lu en entier&#xa0;: le serveur X en a refusé une partie, comme lorsque l&apos;écran change de taille pendant la lecture. Réessayez.</translation>
    </message>
</context>
<context>
    <name>app::ColourTools</name>
    <message>
        <source>the history file was damaged (%1); it was kept as %2 and a new one begun</source>
        <translation>le fichier d&apos;historique était endommagé (%1)&#xa0;; il a été conservé sous %2 et un nouveau a été commencé</translation>
    </message>
    <message>
        <source>The color history could not be read (%1). The file was kept as %2, and a new history was begun.</source>
        <translation>L&apos;historique des couleurs n&apos;a pas pu être lu (%1). Le fichier a été conservé sous %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The clipboard holds no text to read as a color.</source>
        <translation>Le presse-papiers ne contient aucun texte à lire comme une couleur.</translation>
    </message>
    <message>
        <source>“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une couleur que Tintlet sait lire. Tintlet lit #RRGGBB et #RGB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, un entier compacté, QColor(r, g, b), les noms de couleurs CSS et les triplets r, g, b.</translation>
    </message>
    <message>
        <source>“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color looks different on every background.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas entièrement opaque. Tintlet ne prend que des couleurs opaques&#xa0;: une couleur transparente change d&apos;aspect sur chaque fond.</translation>
    </message>
    <message>
        <source>“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in to %2, keeping its hue and lightness.</source>
        <translation>«&#xa0;%1&#xa0;» est hors des couleurs de sRGB, dans lequel Tintlet travaille. Elle a été ramenée à %2, en gardant sa teinte et sa clarté.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriétés personnalisées CSS (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Hex codes, one a line (*.txt)</source>
        <translation>Codes hex, un par ligne (*.txt)</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Historique des couleurs</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it.</source>
        <translation>Les plus récentes d&apos;abord. Entrée fait d&apos;une couleur celle en cours de modification, Suppr la retire, Ctrl+C la copie.</translation>
    </message>
    <message>
        <source>Copy format</source>
        <translation>Format de copie</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Formats de copie</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat&#xa0;:</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vider...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mporter...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Makes the color the one being edited (Enter)</source>
        <translation>Fait de la couleur celle en cours de modification (Entrée)</translation>
    </message>
    <message>
        <source>Copies the selected colors in the chosen format (Ctrl+C)</source>
        <translation>Copie les couleurs sélectionnées dans le format choisi (Ctrl+C)</translation>
    </message>
    <message>
        <source>Removes the selected colors from the history (Delete)</source>
        <translation>Retire les couleurs sélectionnées de l&apos;historique (Suppr)</translation>
    </message>
    <message>
        <source>Saves the selected colors, or the whole history, as a palette file</source>
        <translation>Enregistre les couleurs sélectionnées, ou tout l&apos;historique, dans un fichier de palette</translation>
    </message>
    <message>
        <source>Adds the colors of a GIMP palette or a list of hex codes</source>
        <translation>Ajoute les couleurs d&apos;une palette GIMP ou d&apos;une liste de codes hex</translation>
    </message>
    <message>
        <source>%1, near %2, added %3</source>
        <translation>%1, proche de %2, ajoutée le %3</translation>
    </message>
    <message>
        <source>%1, near %2</source>
        <translation>%1, proche de %2</translation>
    </message>
    <message>
        <source>No colors yet: picks and pastes go here.</source>
        <translation>Aucune couleur pour l&apos;instant&#xa0;: les couleurs prélevées et collées arrivent ici.</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Couleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remove every color from the history?</source>
        <translation>Retirer toutes les couleurs de l&apos;historique&#xa0;?</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Exporter les couleurs</translation>
    </message>
    <message>
        <source>tintlet-colors.gpl</source>
        <translation>tintlet-couleurs.gpl</translation>
    </message>
    <message>
        <source>Tintlet colors</source>
        <translation>Couleurs Tintlet</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.txt)</source>
        <translation>Palettes (*.gpl *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 is no palette: it is not a regular file.</source>
        <translation>%1 n&apos;est pas une palette&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is no palette: line %2 holds characters no text file has.</source>
        <translation>%1 n&apos;est pas une palette&#xa0;: la ligne %2 contient des caractères qu&apos;aucun fichier texte ne contient.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a palette may have.</source>
        <translation>%1 dépasse les %2 octets qu&apos;une palette peut avoir.</translation>
    </message>
    <message>
        <source>%1 has more than the %2 colors a palette may have; line %3 is one too many.</source>
        <translation>%1 a plus que les %2 couleurs qu&apos;une palette peut avoir&#xa0;; la ligne %3 est de trop.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex codes, one a line.</source>
        <translation>La ligne %2 de %1 n&apos;est pas une couleur&#xa0;: «&#xa0;%3&#xa0;». Tintlet importe les palettes GIMP (.gpl) et les listes de codes hex, un par ligne.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 ne contient aucune couleur à importer.</translation>
    </message>
    <message>
        <source>The history keeps %1 colors: the first %1 of the %2 in %3 went in.</source>
        <translation>L&apos;historique garde %1 couleurs&#xa0;: les %1 premières des %2 de %3 y sont entrées.</translation>
    </message>
</context>
<context>
    <name>pick::PickSession</name>
    <message>
        <source>Pick a colour</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; A changes the averaging; Space or Enter picks; Escape cancels.</source>
        <translation>Prélève une couleur à l&apos;écran. Les flèches déplacent d&apos;un pixel, de dix avec Maj&#xa0;; plus et moins zooment&#xa0;; A change la moyenne&#xa0;; Espace ou Entrée prélève&#xa0;; Échap annule.</translation>
    </message>
    <message>
        <source>No screen at %1, %2</source>
        <translation>Aucun écran en %1, %2</translation>
    </message>
    <message>
        <source>#%1, red %2, green %3, blue %4, at %5, %6 on %7</source>
        <translation>#%1, rouge %2, vert %3, bleu %4, en %5, %6 sur %7</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>R %1  G %2  B %3</source>
        <translation>R %1  V %2  B %3</translation>
    </message>
    <message>
        <source>%1, %2 on %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>No screen here</source>
        <translation>Aucun écran ici</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1×, average %2×%2</source>
        <translation>Zoom %1×, moyenne %2×%2</translation>
    </message>
</context>
<context>
    <name>settings::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>History size</source>
        <translation>Taille de l&apos;historique</translation>
    </message>
    <message>
        <source>Copy templates</source>
        <translation>Modèles de copie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>&amp;Add template</source>
        <translation>&amp;Ajouter un modèle</translation>
    </message>
    <message>
        <source>&amp;Remove template</source>
        <translation>&amp;Retirer le modèle</translation>
    </message>
    <message>
        <source>A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} {RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); {name} (the nearest CSS name); a format&apos;s name such as {hex} or {oklch}; a format&apos;s part such as {hsl.h} or {oklch.c}; {{ and }} for braces.</source>
        <translation>Un modèle est un texte avec des variables&#xa0;: {r} {g} {b} (0 à 255)&#xa0;; {RR} {GG} {BB} {RRGGBB}, et en minuscules {rr} {gg} {bb} {rrggbb} (hex)&#xa0;; {rf} {gf} {bf} (0 à 1)&#xa0;; {name} (le nom CSS le plus proche)&#xa0;; le nom d&apos;un format comme {hex} ou {oklch}&#xa0;; une partie d&apos;un format comme {hsl.h} ou {oklch.c}&#xa0;; {{ et }} pour les accolades.</translation>
    </message>
    <message>
        <source>History si&amp;ze:</source>
        <translation>&amp;Taille de l&apos;historique&#xa0;:</translation>
    </message>
    <message>
        <source>Copy &amp;templates:</source>
        <translation>&amp;Modèles de copie&#xa0;:</translation>
    </message>
    <message>
        <source>template-%1</source>
        <translation>modele-%1</translation>
    </message>
    <message>
        <source>(not a template)</source>
        <translation>(pas un modèle)</translation>
    </message>
    <message>
        <source>Template %1 has no name.</source>
        <translation>Le modèle %1 n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>“%1” cannot name a template: a name is letters, digits, “-” and “_”.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas nommer un modèle&#xa0;: un nom est fait de lettres, de chiffres, de «&#xa0;-&#xa0;» et de «&#xa0;_&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” is the name of a built-in format; give the template another.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d&apos;un format intégré&#xa0;; donnez-en un autre au modèle.</translation>
    </message>
    <message>
        <source>Two templates are called “%1”.</source>
        <translation>Deux modèles s&apos;appellent «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The template “%1” is empty.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>The template “%1” has an unknown placeholder, {%2}.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» a une variable inconnue, {%2}.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “{” is not closed.</source>
        <translation>Dans le modèle «&#xa0;%1&#xa0;», une «&#xa0;{&#xa0;» n&apos;est pas fermée.</translation>
    </message>
    <message>
        <source>In the template “%1”, a “}” closes nothing; “}}” stands for a brace.</source>
        <translation>Dans le modèle «&#xa0;%1&#xa0;», une «&#xa0;}&#xa0;» ne ferme rien&#xa0;; «&#xa0;}}&#xa0;» représente une accolade.</translation>
    </message>
</context>
</TS>
