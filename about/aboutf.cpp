/*
 * Builds the About dialog and wires up its behaviour. The constructor sets a fixed-size dialog
 * frame with a steel-blue background, then calls createControls, which places the logo, labels,
 * links, OK button and disclaimer memo at fixed pixel positions and ends by calling nameControls.
 * bindEvents then connects the links' hover and click callbacks, and the button's click callback,
 * to the member handlers. Hovering a link switches it between a white, underlined look and a plain
 * silver one; clicking opens the web address or a mailto address; the OK button closes the form.
 * Both nameControls and bindEvents dereference the control pointers, so they must run after the
 * controls exist.
 */
#include "aboutf.h"

#include "colour/ColourRef.h"
#include "platform/system/OpenAddress.h"
#include "platform/widgets/Art.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/QtColour.h"

#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <utility>

using namespace platform;

platform::OnDemandForm<TAboutForm> AboutForm;

QString makerWebAddress()
{
    // QStringLiteral needs a literal, so the build-time macro must expand to a string literal; the
    // address cannot change at run time.
    return QStringLiteral(TINTLET_WEB_ADDRESS);
}

QString makerEmailAddress()
{
    return QStringLiteral(TINTLET_EMAIL_ADDRESS);
}

namespace {

// Every position below is in pixels inside this size, and the right margin derives from its width:
// 305 - 8 = 297, which is where the memo (8 + 289) and the OK button (224 + 73) both end.
constexpr QSize kClientSize(305, 219);

// The disclaimer in its stored lines, which the memo wraps again to its
// width.
const char* const kDisclaimer = QT_TRANSLATE_NOOP("TAboutForm",
                                                  "THIS SOFTWARE IS DISTRIBUTED \"AS IS\"\n"
                                                  "WITHOUT WARRANTY OF ANY KIND AS TO\n"
                                                  "PERFORMANCE, MERCHANTABILITY OR FITNESS\n"
                                                  "FOR A PARTICULAR PURPOSE, WHETHER\n"
                                                  "EXPRESSED OR IMPLIED.\n"
                                                  "BECAUSE OF THE MANY HARDWARE AND\n"
                                                  "SOFTWARE ENVIRONMENTS INTO WHICH IT\n"
                                                  "MAY BE PUT, NO WARRANTY OF FITNESS\n"
                                                  "FOR A PARTICULAR PURPOSE IS OFFERED.\n"
                                                  "GOOD PRACTICE IS TO TEST ANY PROGRAM\n"
                                                  "THOROUGHLY WITH NON-CRITICAL DATA\n"
                                                  "BEFORE RELYING ON IT.\n"
                                                  "THE USER MUST ASSUME\n"
                                                  "THE ENTIRE RISK\n"
                                                  "OF USING THE SOFTWARE.");

QColor systemColour(const QWidget* w, QPalette::ColorRole role)
{
    // Reads the widget's palette at call time, so the colour follows whatever style or palette is
    // in force when the controls are built.
    return w->palette().color(role);
}

// A label as wide as its text, up to `room` pixels: the label or the edge
// of the window that it meets. A longer text is shortened to that.
QLabel* aboutLabel(QWidget* parent, const QString& text, QPoint at, int room, const QColor& colour, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    // The font is set before adjustSize, so the width it measures is the width of the font the
    // label is actually drawn in.
    l->setFont(sansFont(11, bold));
    // QLabel draws its text in the WindowText role, so only that role of a copied palette is
    // changed and then assigned back.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->move(at);
    l->adjustSize();
    // For example, Label1 gets 56 - 3 - 16 = 37 px. If "WWW:" measures wider than that, the label
    // is cut to 37 px and its text is fitted into that width.
    if (l->width() > room) {
        l->resize(room, l->height());
        setFittedText(l, text);
    }
    return l;
}

LinkLabel* link(QWidget* parent, const QString& text, QPoint at, const QColor& colour)
{
    // Links get no width limit: each one is exactly as wide as its text after adjustSize.
    auto* l = new LinkLabel(parent, text);
    l->setFont(sansFont(11));
    l->setFontColour(fromQColor(colour));
    l->move(at);
    l->adjustSize();
    return l;
}

// The logo is drawn at its own size, 117 x 64, on the window's steel blue,
// and clipped by the view. The build renders it (about/CMakeLists.txt).
QImage logoPicture()
{
    // Loaded from the Qt resource system, so the picture must be compiled into the program's
    // resources.
    return artPicture(QStringLiteral(":/about/art/logo-117x64.raw"));
}

} // namespace

TAboutForm::TAboutForm()
    : Form(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowRole(QStringLiteral("about"));
    setCaption(tr("About ..."));
    setFont(sansFont(11));
    // The layout uses absolute positions, so the size is fixed and the user cannot resize the
    // window.
    setFixedSize(kClientSize);
    setPlacement(Placement::MainFormCenter);
    moveFrame(QPoint(245, 142));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(colour::clSteelBlue));
    setPalette(pal);
    // Without this the form would not paint its Window role, and the steel blue set just above
    // would not appear.
    setAutoFillBackground(true);

    // Controls must exist before bindEvents, which stores callbacks on them.
    createControls();
    bindEvents();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::createControls()
{
    // Button and Base colours come from the current system palette, so these two texts follow the
    // desktop theme, while silver and white stay fixed.
    const QColor menu = systemColour(this, QPalette::Button);
    const QColor window = systemColour(this, QPalette::Base);
    const QColor silver = toQColor(colour::clSilver);
    const QColor white = toQColor(colour::clWhite);

    Image1 = new ImageView(this);
    Image1->setGeometry(0, 0, 115, 65);
    Image1->setPicture(logoPicture());

    // Each text ends at least a space's width before the next one on its
    // line (the links, the maker's name), or at the window's margin.
    const int space = 3;
    // 305 - 8 = 297, the right edge that texts running to the window's edge must stop at.
    const int margin = kClientSize.width() - 8;
    // Both labels start at x 16 and must stop a space before the links at x 56: their room is 56 -
    // 3 - 16 = 37 px.
    Label1 = aboutLabel(this, tr("WWW:"), {16, 168}, 56 - space - 16, silver);
    Label2 = aboutLabel(this, tr("E-Mail:"), {16, 192}, 56 - space - 16, menu);
    www_l = link(this, makerWebAddress(), {56, 168}, menu);

    const QIcon okGlyph = artIcon(QStringLiteral(":/about/art/ok"), {18, 18}, QStringLiteral(":/about/art/ok-disabled"));
    RxSpeedButton1 = new GlyphButton(this, okGlyph, {18, 18}, tr("OK"));
    // The button's right edge is 224 + 73 = 297, the same margin, and its bottom is 184 + 25 =
    // 209, which leaves 10 px below it in the 219 px height.
    RxSpeedButton1->setGeometry(224, 184, 73, 25);

    email_l = link(this, makerEmailAddress(), {56, 192}, silver);
    // The version text starts at x 128, right of the 115 px logo, and may run for 297 - 128 = 169
    // px.
    Label3 = aboutLabel(this, tr("Tintlet v. %1").arg(QStringLiteral("1.00")), {128, 8}, margin - 128, window, true);
    // "Made by" must end a space before the name at x 184: 184 - 3 - 128 = 53 px.
    Label4 = aboutLabel(this, tr("Made by", "followed by the maker's name on the same line"), {128, 24},
                        184 - space - 128, window, true);
    // The name may run from x 184 to the margin: 297 - 184 = 113 px.
    Label5 = aboutLabel(this, tr("the Tintlet team", "the maker's name, after \"Made by\""), {184, 24}, margin - 184,
                        white, true);
    Label6 = aboutLabel(this, tr("Share it freely."), {128, 48}, margin - 128, window);

    Memo1 = new QTextEdit(this);
    // The memo spans x 8 to 297 and y 72 to 161, just above the WWW row at y 168.
    Memo1->setGeometry(8, 72, 289, 89);
    Memo1->setReadOnly(true);
    // Read-only but selectable by mouse and keyboard, so the text can be copied but not edited.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setPlainText makes each stored line its own paragraph; a paragraph too wide for the memo
    // wraps, and nothing scrolls sideways.
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setFont(sansFont(11));
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, toQColor(colour::clSteelBlue));
    memo.setColor(QPalette::Text, white);
    Memo1->setPalette(memo);
    // The text was only marked for translation under the TAboutForm context; tr looks it up in
    // that same class context at run time.
    Memo1->setPlainText(tr(kDisclaimer));
    QTextCursor all(Memo1->document());
    // The cursor selects the whole document, so the merge below centres every paragraph while
    // keeping their other block settings.
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    // Puts the caret and the view back at the first line, so the disclaimer opens at its top.
    Memo1->moveCursor(QTextCursor::Start);
    // The memo is the only control that takes the focus.
    Memo1->setFocus();

    // Runs last, because its tables read every control pointer created above.
    nameControls();
}

void TAboutForm::nameControls()
{
    // Object names follow the control names, so tests and accessibility
    // tools can find each control.
    const std::pair<QObject*, const char*> names[] = {
        {Image1, "Image1"}, {Label1, "Label1"}, {Label2, "Label2"}, {www_l, "www_l"},
        {RxSpeedButton1, "RxSpeedButton1"}, {email_l, "email_l"}, {Label3, "Label3"}, {Label4, "Label4"},
        {Label5, "Label5"}, {Label6, "Label6"}, {Memo1, "Memo1"},
    };
    // Object names are plain ASCII, so QLatin1String is enough to convert them.
    for (auto [object, name] : names)
        object->setObjectName(QLatin1String(name));

    // What a screen reader says for the controls that show no words of
    // their own, or other words than their purpose.
    const std::pair<QWidget*, const char*> accessibleNames[] = {
        {Image1, QT_TR_NOOP("Tintlet logo")}, {RxSpeedButton1, QT_TR_NOOP("OK")}, {Memo1, QT_TR_NOOP("Disclaimer")},
        {Memo1->verticalScrollBar(), QT_TR_NOOP("Disclaimer scroll bar")},
        {Memo1->horizontalScrollBar(), QT_TR_NOOP("Disclaimer horizontal scroll bar")},
    };
    // QT_TR_NOOP only marks the strings for extraction; tr does the lookup here, in this class's
    // context.
    for (auto [control, name] : accessibleNames)
        control->setAccessibleName(tr(name));
    www_l->setAccessibleDescription(tr("Opens the maker's web page."));
    email_l->setAccessibleDescription(tr("Writes an e-mail to the maker."));
    RxSpeedButton1->setAccessibleDescription(tr("Closes the About window."));
}

void TAboutForm::bindEvents()
{
    // Each lambda captures the form and calls its handler. The handlers ignore the Sender argument
    // and act on their own member link.
    www_l->onMouseEnter = [this] { www_lMouseEnter(www_l); };
    www_l->onMouseLeave = [this] { www_lMouseLeave(www_l); };
    email_l->onMouseEnter = [this] { email_lMouseEnter(email_l); };
    email_l->onMouseLeave = [this] { email_lMouseLeave(email_l); };
    www_l->onClick = [this] { www_lClick(www_l); };
    email_l->onClick = [this] { email_lClick(email_l); };
    RxSpeedButton1->onClick = [this] { RxSpeedButton1Click(RxSpeedButton1); };
}

namespace {

// The hover look: white text with an underline.
void lightUp(LinkLabel* link)
{
    link->setFontColour(colour::clWhite);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
}

// The resting look: silver text, with underline, bold, italic and strike-out all cleared, whatever
// the font carried before.
void dimDown(LinkLabel* link)
{
    link->setFontColour(colour::clSilver);
    QFont f = link->font();
    f.setUnderline(false);
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    link->setFont(f);
}

} // namespace

void TAboutForm::www_lMouseEnter(QObject*)
{
    lightUp(www_l);
}

void TAboutForm::www_lMouseLeave(QObject*)
{
    dimDown(www_l);
}

void TAboutForm::email_lMouseEnter(QObject*)
{
    lightUp(email_l);
}

void TAboutForm::email_lMouseLeave(QObject*)
{
    dimDown(email_l);
}

void TAboutForm::www_lClick(QObject*)
{
    openAddress(makerWebAddress());
}

void TAboutForm::email_lClick(QObject*)
{
    // The mailto: prefix makes the address open as a new e-mail rather than as a web page.
    openAddress(QStringLiteral("mailto:") + makerEmailAddress());
}

void TAboutForm::RxSpeedButton1Click(QObject*)
{
    // The OK button's only action is to close the form.
    closeForm();
}
