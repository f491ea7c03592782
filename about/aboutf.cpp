#include "aboutf.h"

#include "colour/ColourRef.h"
#include "platform/system/OpenAddress.h"
#include "platform/widgets/Art.h"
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
    return QStringLiteral(TINTLET_WEB_ADDRESS);
}

QString makerEmailAddress()
{
    return QStringLiteral(TINTLET_EMAIL_ADDRESS);
}

namespace {

constexpr QSize kClientSize(305, 219);

const char* const kDisclaimer[] = {
    "THIS SOFTWARE IS DISTRIBUTED \"AS IS\"",
    "WITHOUT WARRANTY OF ANY KIND AS TO",
    "PERFORMANCE, MERCHANTABILITY OR FITNESS",
    "FOR A PARTICULAR PURPOSE, WHETHER",
    "EXPRESSED OR IMPLIED.",
    "BECAUSE OF THE MANY HARDWARE AND",
    "SOFTWARE ENVIRONMENTS INTO WHICH IT",
    "MAY BE PUT, NO WARRANTY OF FITNESS",
    "FOR A PARTICULAR PURPOSE IS OFFERED.",
    "GOOD PRACTICE IS TO TEST ANY PROGRAM",
    "THOROUGHLY WITH NON-CRITICAL DATA",
    "BEFORE RELYING ON IT.",
    "THE USER MUST ASSUME",
    "THE ENTIRE RISK",
    "OF USING THE SOFTWARE.",
};

QColor systemColour(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(role);
}

QLabel* aboutLabel(QWidget* parent, const QString& text, QPoint at, const QColor& colour, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setFont(sansFont(11, bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->move(at);
    l->adjustSize();
    return l;
}

LinkLabel* link(QWidget* parent, const QString& text, QPoint at, const QColor& colour)
{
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
    return artPicture(QStringLiteral(":/about/art/logo-117x64.raw"));
}

} // namespace

TAboutForm::TAboutForm()
    : Form(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowRole(QStringLiteral("about"));
    setCaption(QStringLiteral("About ..."));
    setFont(sansFont(11));
    setFixedSize(kClientSize);
    setPlacement(Placement::MainFormCenter);
    moveFrame(QPoint(245, 142));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(colour::clSteelBlue));
    setPalette(pal);
    setAutoFillBackground(true);

    createControls();
    bindEvents();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::createControls()
{
    const QColor menu = systemColour(this, QPalette::Button);
    const QColor window = systemColour(this, QPalette::Base);
    const QColor silver = toQColor(colour::clSilver);
    const QColor white = toQColor(colour::clWhite);

    Image1 = new ImageView(this);
    Image1->setGeometry(0, 0, 115, 65);
    Image1->setPicture(logoPicture());

    Label1 = aboutLabel(this, QStringLiteral("WWW:"), {16, 168}, silver);
    Label2 = aboutLabel(this, QStringLiteral("E-Mail:"), {16, 192}, menu);
    www_l = link(this, makerWebAddress(), {56, 168}, menu);

    const QIcon okGlyph = artIcon(QStringLiteral(":/about/art/ok"), {18, 18}, QStringLiteral(":/about/art/ok-disabled"));
    RxSpeedButton1 = new GlyphButton(this, okGlyph, {18, 18}, QStringLiteral("OK"));
    RxSpeedButton1->setGeometry(224, 184, 73, 25);

    email_l = link(this, makerEmailAddress(), {56, 192}, silver);
    Label3 = aboutLabel(this, QStringLiteral("Tintlet v. 1.00"), {128, 8}, window, true);
    Label4 = aboutLabel(this, QStringLiteral("Made by"), {128, 24}, window, true);
    Label5 = aboutLabel(this, QStringLiteral("the Tintlet team"), {184, 24}, white, true);
    Label6 = aboutLabel(this, QStringLiteral("Share it freely."), {128, 48}, window);

    Memo1 = new QTextEdit(this);
    Memo1->setGeometry(8, 72, 289, 89);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setFont(sansFont(11));
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, toQColor(colour::clSteelBlue));
    memo.setColor(QPalette::Text, white);
    Memo1->setPalette(memo);
    QStringList lines;
    for (const char* line : kDisclaimer)
        lines << QString::fromLatin1(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    Memo1->moveCursor(QTextCursor::Start);
    // The memo is the only control that takes the focus.
    Memo1->setFocus();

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
    for (auto [object, name] : names)
        object->setObjectName(QLatin1String(name));

    // What a screen reader says for the controls that show no words of
    // their own, or other words than their purpose.
    const std::pair<QWidget*, const char*> accessibleNames[] = {
        {Image1, "Tintlet logo"}, {RxSpeedButton1, "OK"}, {Memo1, "Disclaimer"},
        {Memo1->verticalScrollBar(), "Disclaimer scroll bar"},
        {Memo1->horizontalScrollBar(), "Disclaimer horizontal scroll bar"},
    };
    for (auto [control, name] : accessibleNames)
        control->setAccessibleName(QLatin1String(name));
    www_l->setAccessibleDescription(QStringLiteral("Opens the maker's web page."));
    email_l->setAccessibleDescription(QStringLiteral("Writes an e-mail to the maker."));
    RxSpeedButton1->setAccessibleDescription(QStringLiteral("Closes the About window."));
}

void TAboutForm::bindEvents()
{
    www_l->onMouseEnter = [this] { www_lMouseEnter(www_l); };
    www_l->onMouseLeave = [this] { www_lMouseLeave(www_l); };
    email_l->onMouseEnter = [this] { email_lMouseEnter(email_l); };
    email_l->onMouseLeave = [this] { email_lMouseLeave(email_l); };
    www_l->onClick = [this] { www_lClick(www_l); };
    email_l->onClick = [this] { email_lClick(email_l); };
    RxSpeedButton1->onClick = [this] { RxSpeedButton1Click(RxSpeedButton1); };
}

namespace {

void lightUp(LinkLabel* link)
{
    link->setFontColour(colour::clWhite);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
}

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
    openAddress(QStringLiteral("mailto:") + makerEmailAddress());
}

void TAboutForm::RxSpeedButton1Click(QObject*)
{
    closeForm();
}
