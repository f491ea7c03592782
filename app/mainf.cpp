#include "mainf.h"

#include "about/aboutf.h"
#include "app/ColourTools.h"
#include "capture/dcf.h"
#include "pick/PickMode.h"
#include "colour/ChannelEntry.h"
#include "colour/ColourTexts.h"
#include "colour/Contrast.h"
#include "colour/Gradient.h"
#include "colour/IntegerConversion.h"
#include "colour/NearestContrast.h"
#include "contrast/ContrastPanel.h"
#include "contrast/ContrastTexts.h"
#include "platform/forms/ErrorReport.h"
#include "platform/forms/EventHandler.h"
#include "platform/forms/InformationBox.h"
#include "platform/forms/NameOnlyIcons.h"
#include "platform/input/Click.h"
#include "platform/input/Keys.h"
#include "platform/screen/ScreenCapture.h"
#include "platform/widgets/Art.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/ColourLabel.h"
#include "platform/widgets/CopyAsMenu.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/FlatRadio.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "saving/BmpFile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

using namespace platform;

TMainForm* MainForm = nullptr;

namespace {

constexpr QSize kClientSize(255, 335);
constexpr QPoint kDesignedPlace(192, 107);

const QString kTitle = QStringLiteral("Tintlet");

QLabel* label(QWidget* parent, const QString& text, QRect geometry, int fontPixels)
{
    auto* l = new QLabel(parent);
    l->setFont(sansFont(fontPixels));
    l->setGeometry(geometry);
    setFittedText(l, text);
    // A label paints its own background, so a caption on a frame's top
    // edge hides the frame line behind it.
    l->setAutoFillBackground(true);
    return l;
}

ColourLabel* captionLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* l = new ColourLabel(parent, QString());
    l->setFont(sansFont(13));
    l->setGeometry(geometry);
    setFittedText(l, text);
    l->setAutoFillBackground(true);
    l->setFontColour(colour::clNavy);
    return l;
}

// The toolbar, one row a button, in the order the buttons are made: its
// glyph and place, the caption the window's title shows while the pointer
// is over it (also the button's name for assistive tools), and its
// handlers. The window-menu button has no click: its press drops the menu
// down. Each button has a function key, which presses it as a click does;
// the numeric fields' key filter never sees function keys, and no other key
// of the windows is one. The description tells assistive tools what the
// button does and its key. The texts are marked for translation here and
// translated where they are shown.
struct ToolButtonRow {
    GlyphButton* TMainForm::*button;
    const char* glyph;
    QSize glyphSize;
    int x;
    const char* caption;
    void (TMainForm::*mouseEnter)(QObject*);
    void (TMainForm::*mouseLeave)(QObject*);
    void (TMainForm::*click)(QObject*);
    const char* key;
    const char* description;
};

const ToolButtonRow kToolButtons[] = {
    {&TMainForm::save_but, "save", {20, 20}, 24, QT_TRANSLATE_NOOP("TMainForm", "Save picture"),
     &TMainForm::save_butMouseEnter, &TMainForm::save_butMouseLeave, &TMainForm::save_butClick, "F2",
     QT_TRANSLATE_NOOP("TMainForm", "Saves the capture window's picture as a BMP file.")},
    {&TMainForm::update_but, "update", {20, 20}, 144, QT_TRANSLATE_NOOP("TMainForm", "Update screen capture form"),
     &TMainForm::update_butMouseEnter, &TMainForm::update_butMouseLeave, &TMainForm::update_butClick, "F5",
     QT_TRANSLATE_NOOP("TMainForm", "Takes a new snapshot in the capture window and makes it the active window.")},
    {&TMainForm::about_but, "about", {18, 17}, 184, QT_TRANSLATE_NOOP("TMainForm", "About..."),
     &TMainForm::about_butMouseEnter, &TMainForm::about_butMouseLeave, &TMainForm::about_butClick, "F1",
     QT_TRANSLATE_NOOP("TMainForm", "Opens the About window.")},
    {&TMainForm::full_but, "fullscreen", {20, 20}, 104,
     QT_TRANSLATE_NOOP("TMainForm", "Full screen capture and save to a file"), &TMainForm::full_butMouseEnter,
     &TMainForm::full_butMouseLeave, &TMainForm::full_butClick, "F6",
     QT_TRANSLATE_NOOP("TMainForm", "Captures the whole screen and saves it as a BMP file.")},
    {&TMainForm::sh_but, "forms", {20, 20}, 64, QT_TRANSLATE_NOOP("TMainForm", "Show/Hide forms"),
     &TMainForm::sh_butMouseEnter, &TMainForm::sh_butMouseLeave, nullptr, "F3",
     QT_TRANSLATE_NOOP("TMainForm",
                       "Drops down the window menu: hide or show the capture window, hide the main window.")},
};

// The radio buttons react to no key; these keys of the windows do what a
// click on them does. Alt with a letter produces no character, so the
// numeric fields' key filter never sees them.
struct RadioKeyRow {
    FlatRadio* TMainForm::*radio;
    const char* key;
};

const RadioKeyRow kRadioKeys[] = {
    {&TMainForm::fore_c, "Alt+F"},
    {&TMainForm::back_c, "Alt+B"},
};

// The sample's context menu, one row an item in menu order (a row with no
// action is a separator); whatever adds to the menu adds a row here. An item with a key works from both windows,
// as long as the main window is on the screen. The submenu of an item
// without a handler is made by createSampleMenu().
struct SampleMenuRow {
    QAction* TMainForm::*action;
    const char* text;
    const char* key;
    void (TMainForm::*click)(QObject*);
};

const SampleMenuRow kSampleMenu[] = {
    {&TMainForm::pickAction, QT_TRANSLATE_NOOP("TMainForm", "Pick a colour from the screen"), "Alt+P",
     &TMainForm::pickActionClick},
    {&TMainForm::contrastAction, QT_TRANSLATE_NOOP("TMainForm", "Contrast..."), "Alt+C",
     &TMainForm::contrastActionClick},
    {&TMainForm::nearestForegroundAction, QT_TRANSLATE_NOOP("TMainForm", "Use the nearest passing foreground"),
     nullptr, &TMainForm::nearestForegroundActionClick},
    {&TMainForm::nearestBackgroundAction, QT_TRANSLATE_NOOP("TMainForm", "Use the nearest passing background"),
     nullptr, &TMainForm::nearestBackgroundActionClick},
    {nullptr, nullptr, nullptr, nullptr},
    // Ctrl+V is the main window's own (ColourTools); the item shows it.
    {&TMainForm::pasteAction, QT_TRANSLATE_NOOP("TMainForm", "Paste color"), nullptr, &TMainForm::pasteActionClick},
    {&TMainForm::swapAction, QT_TRANSLATE_NOOP("TMainForm", "Swap foreground and background"), "Alt+S",
     &TMainForm::swapActionClick},
    {&TMainForm::historyAction, QT_TRANSLATE_NOOP("TMainForm", "Color history..."), "Alt+H",
     &TMainForm::historyActionClick},
    {&TMainForm::settingsAction, QT_TRANSLATE_NOOP("TMainForm", "Settings..."), nullptr,
     &TMainForm::settingsActionClick},
    {nullptr, nullptr, nullptr, nullptr},
    {&TMainForm::visionAction, QT_TRANSLATE_NOOP("TMainForm", "Show as seen with"), nullptr, nullptr},
};

// What a control does followed by its key, the key named as the desktop
// names it in the user's language ("Strg" for Ctrl in German).
QString withKey(const char* description, const char* key)
{
    const QString keyName = QKeySequence(QLatin1String(key)).toString(QKeySequence::NativeText);
    if (!description)
        return TMainForm::tr("Shortcut: %1.").arg(keyName);
    return TMainForm::tr("%1 Shortcut: %2.", "what the control does, then its key")
        .arg(TMainForm::tr(description), keyName);
}

GlyphButton* toolButton(QWidget* parent, const char* glyph, QSize glyphSize, int x)
{
    const QIcon icon = artIcon(QString::fromLatin1(":/app/art/%1").arg(QLatin1String(glyph)), glyphSize);
    auto* b = new GlyphButton(parent, icon, glyphSize);
    b->setGeometry(x, 8, 40, 25);
    return b;
}

Slider* slider(QWidget* parent, int y, int position, int pageSize, bool visible)
{
    auto* s = new Slider(parent, position, pageSize);
    s->setGeometry(1, y, 216, 17);
    s->setAutoFillBackground(true);
    s->setVisible(visible);
    return s;
}

FlatEdit* channelField(QWidget* parent, int y, const QString& text, bool visible)
{
    auto* e = new FlatEdit(parent, text);
    e->setGeometry(216, y, 25, 19);
    e->setFrame(false);
    e->setStyleSheet(QStringLiteral("border: 1px solid palette(mid); background: palette(window); padding: 0px;"));
    e->setVisible(visible);
    return e;
}

// A readout: a borderless box at (2, 2) of a small panel with a lowered
// inner and a raised outer bevel.
Edit* readout(QWidget* parent, Panel** panel, QRect panelGeometry, const QString& text)
{
    auto* p = new Panel(parent);
    p->setGeometry(panelGeometry);
    auto* e = new Edit(p, text);
    e->setGeometry(2, 2, panelGeometry.width() - 5, 14);
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    e->setContentsMargins(0, 0, 0, 0);
    *panel = p;
    return e;
}

} // namespace

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Runs a step of the colour model on a field's text. A text that is no
// number is reported quoting the whole text, a NUL pasted into it included,
// in the user's language.
template <class Step>
auto fieldStep(Step&& step)
{
    try {
        return step();
    } catch (const colour::ConvertError& e) {
        throw MessageError(TMainForm::tr("'%1' is not a valid integer value").arg(fromView(e.text())));
    }
}

// The readouts of one colour: its three numeric fields, its hex and integer
// boxes, and the sample, whose colour the two colours show differently.
class ColourReadouts final : public colour::ReadoutSink {
public:
    ColourReadouts(std::array<FlatEdit*, 3> channels, Edit* hex, Edit* integer,
                   std::function<void(colour::ColourRef)> writeSample, std::function<colour::ColourRef()> readSample)
        : m_channels(channels), m_hex(hex), m_integer(integer), m_writeSample(std::move(writeSample)),
          m_readSample(std::move(readSample))
    {
    }

    void writeColour(colour::ColourRef packed) override { m_writeSample(packed); }
    colour::ColourRef readColour() const override { return m_readSample(); }
    void writeChannelText(colour::Channel channel, std::string_view text) override
    {
        m_channels[std::size_t(channel)]->setTextIfChanged(fromView(text));
    }
    void writeHexText(std::string_view text) override { m_hex->setTextIfChanged(fromView(text)); }
    void writeIntegerText(std::string_view text) override { m_integer->setTextIfChanged(fromView(text)); }

private:
    std::array<FlatEdit*, 3> m_channels;
    Edit* m_hex;
    Edit* m_integer;
    std::function<void(colour::ColourRef)> m_writeSample;
    std::function<colour::ColourRef()> m_readSample;
};

} // namespace

TMainForm::TMainForm()
    : Form(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowRole(QStringLiteral("main"));
    setCaption(kTitle);
    setWindowIcon(artIcon(QStringLiteral(":/app/art/tintlet"), {32, 32}));
    setFont(sansFont(11));
    setFixedSize(kClientSize);
    moveFrame(kDesignedPlace);

    createControls();
    createMenu();
    createSampleMenu();
    setTabOrder();
    // The foreground's sample is the sample text's colour; its first change
    // also makes the label paint its own background from then on. The
    // background's sample is the panel's colour, which the label takes too.
    m_foregroundReadouts = std::make_unique<ColourReadouts>(
        std::array{r_l_f, g_l_f, b_l_f}, f_hex, f_int,
        [this](colour::ColourRef c) {
            color_label->setFontColour(c);
            color_label->makeOpaque();
        },
        [this] { return color_label->fontColour(); });
    m_backgroundReadouts = std::make_unique<ColourReadouts>(
        std::array{r_l_b, g_l_b, b_l_b}, b_hex, b_int, [this](colour::ColourRef c) { color_panel->setColour(c); },
        [this] { return color_panel->colour(); });
    // Paste, swap, the history and the copy formats, beside the window's
    // own controls.
    m_tools = new app::ColourTools(*this);
    // Handlers are bound last, so the initial values set nothing off.
    bindEvents();
    showContrast();
}

TMainForm::~TMainForm() = default;

void TMainForm::createControls()
{
    // Graphic controls first: Qt stacks later siblings above earlier ones.
    b_img = new ImageView(this);
    b_img->setGeometry(8, 192, 201, 17);
    g_img = new ImageView(this);
    g_img->setGeometry(8, 160, 201, 17);
    r_img = new ImageView(this);
    r_img->setGeometry(8, 128, 201, 17);

    Bevel1 = new Bevel(this, Bevel::Style::Raised);
    Bevel1->setGeometry(8, 232, 241, 41);
    l1 = captionLabel(this, tr("Foreground color"), {16, 224, 103, 16});
    Label3 = label(this, tr("Hex"), {24, 248, 24, 16}, 13);
    Label1 = label(this, tr("Integer"), {120, 248, 41, 16}, 13);
    Bevel2 = new Bevel(this, Bevel::Style::Raised);
    Bevel2->setGeometry(8, 288, 241, 41);
    l2 = captionLabel(this, tr("Background color"), {16, 280, 106, 16});
    Label4 = label(this, tr("Hex"), {24, 304, 24, 16}, 13);
    Label2 = label(this, tr("Integer"), {120, 304, 41, 16}, 13);
    Bevel3 = new Bevel(this, Bevel::Style::Lowered);
    Bevel3->setGeometry(0, 4, 255, 33);

    for (const ToolButtonRow& row : kToolButtons)
        this->*row.button = toolButton(this, row.glyph, row.glyphSize, row.x);

    // Windowed controls.
    b_t_b = slider(this, 200, 255, 2, false);
    g_t_b = slider(this, 168, 255, 2, false);
    r_t_b = slider(this, 136, 255, 10, false);

    color_panel = new Panel(this);
    color_panel->setGeometry(8, 40, 129, 81);
    color_panel->setColour(colour::clWhite);
    color_label = new ColourLabel(color_panel, QString());
    color_label->setGeometry(2, 2, 125, 77);
    color_label->setAlignment(Qt::AlignCenter);
    color_label->setFont(sansFont(16));
    setFittedText(color_label, tr("Sample\ncolor\ntext", "three short lines"));

    r_t_f = slider(this, 136, 0, 2, true);
    g_t_f = slider(this, 168, 0, 2, true);
    b_t_f = slider(this, 200, 0, 2, true);

    fore_c = new FlatRadio(this, tr("Foreground"), true);
    fore_c->setGeometry(144, 48, 89, 20);
    fore_c->setFont(sansFont(13));
    back_c = new FlatRadio(this, tr("Background"), false);
    back_c->setGeometry(144, 72, 89, 20);
    back_c->setFont(sansFont(13));

    r_l_b = channelField(this, 128, QStringLiteral("255"), false);
    g_l_b = channelField(this, 160, QStringLiteral("255"), false);
    b_l_b = channelField(this, 192, QStringLiteral("255"), false);
    r_l_f = channelField(this, 128, QStringLiteral("0"), true);
    g_l_f = channelField(this, 160, QStringLiteral("0"), true);
    b_l_f = channelField(this, 192, QStringLiteral("0"), true);

    f_hex = readout(this, &Panel1, {56, 248, 50, 18}, QStringLiteral("000000"));
    f_int = readout(this, &Panel3, {168, 248, 73, 18}, QStringLiteral("0"));
    b_hex = readout(this, &Panel2, {56, 304, 50, 18}, QStringLiteral("FFFFFF"));
    b_int = readout(this, &Panel4, {168, 304, 73, 18}, QStringLiteral("16777215"));

    nameControls();
}

void TMainForm::nameControls()
{
    // Object names follow the control names, so tests, style sheets and
    // accessibility tools can find each control. The accessible name is
    // what a screen reader says for a control that shows no words of its
    // own; the toolbar's buttons take theirs from the toolbar's table, the
    // radio buttons and labels speak their captions.
    struct NameRow {
        QWidget* control;
        const char* name;
        const char* accessibleName;
    };
    const NameRow names[] = {
        {b_img, "b_img", QT_TR_NOOP("Blue scale")}, {g_img, "g_img", QT_TR_NOOP("Green scale")},
        {r_img, "r_img", QT_TR_NOOP("Red scale")},
        {Bevel1, "Bevel1", nullptr}, {l1, "l1", nullptr}, {Label3, "Label3", nullptr}, {Label1, "Label1", nullptr},
        {Bevel2, "Bevel2", nullptr}, {l2, "l2", nullptr}, {Label4, "Label4", nullptr}, {Label2, "Label2", nullptr},
        {Bevel3, "Bevel3", nullptr}, {save_but, "save_but", nullptr}, {update_but, "update_but", nullptr},
        {about_but, "about_but", nullptr}, {full_but, "full_but", nullptr}, {sh_but, "sh_but", nullptr},
        {b_t_b, "b_t_b", QT_TR_NOOP("Background blue")}, {g_t_b, "g_t_b", QT_TR_NOOP("Background green")},
        {r_t_b, "r_t_b", QT_TR_NOOP("Background red")},
        {color_panel, "color_panel", QT_TR_NOOP("Sample")}, {color_label, "color_label", nullptr},
        {r_t_f, "r_t_f", QT_TR_NOOP("Foreground red")}, {g_t_f, "g_t_f", QT_TR_NOOP("Foreground green")},
        {b_t_f, "b_t_f", QT_TR_NOOP("Foreground blue")},
        {fore_c, "fore_c", nullptr}, {back_c, "back_c", nullptr},
        {r_l_b, "r_l_b", QT_TR_NOOP("Background red value")}, {g_l_b, "g_l_b", QT_TR_NOOP("Background green value")},
        {b_l_b, "b_l_b", QT_TR_NOOP("Background blue value")}, {r_l_f, "r_l_f", QT_TR_NOOP("Foreground red value")},
        {g_l_f, "g_l_f", QT_TR_NOOP("Foreground green value")}, {b_l_f, "b_l_f", QT_TR_NOOP("Foreground blue value")},
        {Panel1, "Panel1", nullptr}, {f_hex, "f_hex", QT_TR_NOOP("Foreground hex")}, {Panel3, "Panel3", nullptr},
        {f_int, "f_int", QT_TR_NOOP("Foreground integer")}, {Panel2, "Panel2", nullptr},
        {b_hex, "b_hex", QT_TR_NOOP("Background hex")},
        {Panel4, "Panel4", nullptr}, {b_int, "b_int", QT_TR_NOOP("Background integer")},
    };
    for (const NameRow& row : names) {
        row.control->setObjectName(QLatin1String(row.name));
        if (row.accessibleName)
            row.control->setAccessibleName(tr(row.accessibleName));
    }
    // The bars act on the Active colour, whichever it is.
    for (ImageView* bar : {r_img, g_img, b_img})
        bar->setAccessibleDescription(tr("A press sets the channel of the colour being edited to the pressed column."));
    // The captions that a readout's text box sits under.
    const std::pair<QLabel*, Edit*> captions[] = {{Label3, f_hex}, {Label1, f_int}, {Label4, b_hex}, {Label2, b_int}};
    for (auto [caption, box] : captions)
        caption->setBuddy(box);
}

void TMainForm::createMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setAccessibleName(tr("Window menu"));
    hsc1 = PopupMenu1->addAction(tr("Hide screen capture window"));
    hmc1 = PopupMenu1->addAction(tr("Hide main window"));
    sh_but->setDropDownMenu(PopupMenu1);
}

void TMainForm::createSampleMenu()
{
    visionMenu = new QMenu(this);
    auto* visions = new QActionGroup(this);
    for (std::size_t i = 0; i < colour::kVisions.size(); ++i) {
        const colour::Vision vision = colour::kVisions[i];
        QAction* choice = visionMenu->addAction(contrast::visionName(vision));
        choice->setCheckable(true);
        choice->setChecked(vision == m_vision);
        visions->addAction(choice);
        visionActions[i] = choice;
    }

    // Qt builds the menu from the sample's actions each time it opens; the
    // label on the sample passes the request on to it.
    color_panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const SampleMenuRow& row : kSampleMenu) {
        if (!row.action) {
            auto* separator = new QAction(this);
            separator->setSeparator(true);
            color_panel->addAction(separator);
            continue;
        }
        auto* action = new QAction(tr(row.text), this);
        if (row.key) {
            action->setShortcut(QKeySequence(QLatin1String(row.key)));
            action->setShortcutContext(Qt::ApplicationShortcut);
            addAction(action);
        }
        if (!row.click)
            action->setMenu(visionMenu);
        color_panel->addAction(action);
        this->*row.action = action;
    }
    // The paste item shows its key, which the window binds itself: Ctrl+V
    // must stay a numeric field's own.
    pasteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    pasteAction->setShortcutContext(Qt::WidgetShortcut);
}

QFileDialog* TMainForm::saveDialog()
{
    if (SaveDlg1)
        return SaveDlg1;
    // One dialog for both save buttons, so a confirmed path is offered again
    // by either. Qt asks before replacing an existing file and has no
    // read-only box; the filter shows its name without the pattern.
    SaveDlg1 = new QFileDialog(this);
    SaveDlg1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDlg1->setFileMode(QFileDialog::AnyFile);
    SaveDlg1->setNameFilter(tr("BMP File (*.bmp)", "keep the pattern in brackets"));
    SaveDlg1->setOption(QFileDialog::HideNameFilterDetails);
    SaveDlg1->setDefaultSuffix(QStringLiteral("bmp"));
    SaveDlg1->setSizeGripEnabled(true);
    useNameOnlyIcons(SaveDlg1);
    return SaveDlg1;
}

std::optional<QString> TMainForm::runSaveDialog()
{
    // Every run offers the last confirmed file again, in its folder, even
    // when a cancelled run in between left another name or folder behind.
    QFileDialog* dialog = saveDialog();
    if (!m_savePath.isEmpty())
        dialog->selectFile(m_savePath);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    m_savePath = QFileInfo(dialog->selectedFiles().constFirst()).absoluteFilePath();
    return m_savePath;
}

void TMainForm::setTabOrder()
{
    const QWidget* order[] = {b_t_b, g_t_b, r_t_b, r_t_f, g_t_f, b_t_f, fore_c, back_c, r_l_b,
                              g_l_b, b_l_b, r_l_f, g_l_f, b_l_f, f_hex, f_int, b_hex, b_int};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    color_panel->setFocusPolicy(Qt::NoFocus);
}

void TMainForm::bindEvents()
{
    for (Slider* s : foregroundSliders())
        s->onChange = [this, s] { r_t_fChange(s); };
    for (Slider* s : backgroundSliders())
        s->onChange = [this, s] { r_t_bChange(s); };

    fore_c->onClick = [this] { fore_cClick(fore_c); };
    back_c->onClick = [this] { back_cClick(back_c); };

    using KeyDown = void (TMainForm::*)(QObject*, int&, Qt::KeyboardModifiers);
    using KeyPress = void (TMainForm::*)(QObject*, char&);
    using Notify = void (TMainForm::*)(QObject*);
    using MouseDown = void (TMainForm::*)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);

    const std::tuple<FlatEdit*, KeyDown, KeyPress, Notify, MouseDown> fields[] = {
        {r_l_b, &TMainForm::r_l_bKeyDown, &TMainForm::r_l_bKeyPress, &TMainForm::r_l_bExit, &TMainForm::r_l_bMouseDown},
        {g_l_b, &TMainForm::g_l_bKeyDown, &TMainForm::g_l_bKeyPress, &TMainForm::g_l_bExit, &TMainForm::g_l_bMouseDown},
        {b_l_b, &TMainForm::b_l_bKeyDown, &TMainForm::b_l_bKeyPress, &TMainForm::b_l_bExit, &TMainForm::b_l_bMouseDown},
        {r_l_f, &TMainForm::r_l_fKeyDown, &TMainForm::r_l_fKeyPress, &TMainForm::r_l_fExit, &TMainForm::r_l_fMouseDown},
        {g_l_f, &TMainForm::g_l_fKeyDown, &TMainForm::g_l_fKeyPress, &TMainForm::g_l_fExit, &TMainForm::g_l_fMouseDown},
        {b_l_f, &TMainForm::b_l_fKeyDown, &TMainForm::b_l_fKeyPress, &TMainForm::b_l_fExit, &TMainForm::b_l_fMouseDown},
    };
    for (auto [field, keyDown, keyPress, exit, mouseDown] : fields) {
        field->onKeyDown = [this, field, keyDown](int& key, Qt::KeyboardModifiers shift) { (this->*keyDown)(field, key, shift); };
        field->onKeyPress = [this, field, keyPress](char& key) { (this->*keyPress)(field, key); };
        field->onExit = [this, field, exit] { (this->*exit)(field); };
        field->onMouseDown = [this, field, mouseDown](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            (this->*mouseDown)(field, button, shift, x, y);
        };
    }

    const std::pair<ImageView*, MouseDown> bars[] = {
        {r_img, &TMainForm::r_imgMouseDown}, {g_img, &TMainForm::g_imgMouseDown}, {b_img, &TMainForm::b_imgMouseDown},
    };
    for (auto [bar, mouseDown] : bars) {
        bar->onMouseDown = [this, bar, mouseDown](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            (this->*mouseDown)(bar, button, shift, x, y);
        };
    }

    const std::tuple<Edit*, Notify, Notify> readouts[] = {
        {f_hex, &TMainForm::f_hexEnter, &TMainForm::f_hexExit},
        {f_int, &TMainForm::f_intEnter, &TMainForm::f_intExit},
        {b_hex, &TMainForm::b_hexEnter, &TMainForm::b_hexExit},
        {b_int, &TMainForm::b_intEnter, &TMainForm::b_intExit},
    };
    for (auto [edit, enter, exit] : readouts) {
        edit->onEnter = [this, edit, enter] { (this->*enter)(edit); };
        edit->onExit = [this, edit, exit] { (this->*exit)(edit); };
    }

    for (const ToolButtonRow& row : kToolButtons) {
        GlyphButton* button = this->*row.button;
        button->onMouseEnter = [this, button, handler = row.mouseEnter] { (this->*handler)(button); };
        button->onMouseLeave = [this, button, handler = row.mouseLeave] { (this->*handler)(button); };
        if (row.click)
            button->onClick = [this, button, handler = row.click] { (this->*handler)(button); };
        button->setAccessibleName(tr(row.caption));
        button->setAccessibleDescription(withKey(row.description, row.key));
        bindKey(row.key, button, false);
    }
    for (const RadioKeyRow& row : kRadioKeys) {
        FlatRadio* radio = this->*row.radio;
        radio->setAccessibleDescription(withKey(nullptr, row.key));
        bindKey(row.key, radio, true);
    }

    // The hex readouts' menus copy the colour of their sliders, in any
    // format, and paste a colour.
    const std::pair<Edit*, colour::ColourRef (TMainForm::*)() const> copyMenus[] = {
        {f_hex, &TMainForm::foregroundColour},
        {b_hex, &TMainForm::backgroundColour},
    };
    for (auto [readout, colourOf] : copyMenus) {
        addCopyAsItems(readout, {
            [this, colourOf = colourOf] { return (this->*colourOf)(); },
            [this] { return m_tools->copyFormats(); },
            [this](const QString& name) { m_tools->formatChosen(name); },
            [this](QMenu* menu) { m_tools->addPasteItem(menu); },
        });
    }
    // A chosen menu item is carried out after the menu has closed and its
    // button has been released, not inside the menu's own loop: the
    // information box or a hidden window then never meets a button still
    // drawn pressed.
    connect(hsc1, &QAction::triggered, this, [this] { runHandler([this] { hsc1Click(hsc1); }); }, Qt::QueuedConnection);
    connect(hmc1, &QAction::triggered, this, [this] { runHandler([this] { hmc1Click(hmc1); }); }, Qt::QueuedConnection);
    for (const SampleMenuRow& row : kSampleMenu) {
        if (!row.action || !row.click)
            continue;
        QAction* action = this->*row.action;
        connect(action, &QAction::triggered, this,
                [this, action, click = row.click] { runHandler([this, action, click] { (this->*click)(action); }); },
                Qt::QueuedConnection);
    }
    for (std::size_t i = 0; i < visionActions.size(); ++i) {
        connect(visionActions[i], &QAction::triggered, this,
                [this, vision = colour::kVisions[i]] { runHandler([this, vision] { setVision(vision); }); },
                Qt::QueuedConnection);
    }
}

platform::Form& TMainForm::form()
{
    return *this;
}

void TMainForm::pickColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (fore_c->isChecked()) {
        r_t_f->setPosition(red);
        g_t_f->setPosition(green);
        b_t_f->setPosition(blue);
    }
    if (back_c->isChecked()) {
        r_t_b->setPosition(red);
        g_t_b->setPosition(green);
        b_t_b->setPosition(blue);
    }
    m_tools->remember(colour::packColour(red, green, blue));
}

void TMainForm::setActiveColour(colour::ColourRef colour)
{
    if (fore_c->isChecked())
        setForegroundColour(colour);
    if (back_c->isChecked())
        setBackgroundColour(colour);
}

void TMainForm::setForegroundColour(colour::ColourRef colour)
{
    setThroughSliders(foregroundSliders(), colour);
}

void TMainForm::setBackgroundColour(colour::ColourRef colour)
{
    setThroughSliders(backgroundSliders(), colour);
}

void TMainForm::formCreate()
{
    FormCreate(this);
}

void TMainForm::formShow()
{
    FormShow(this);
}

void TMainForm::FormCreate(QObject*)
{
    DrawChannelGradient(1, r_img);
    DrawChannelGradient(2, g_img);
    DrawChannelGradient(3, b_img);
}

void TMainForm::FormShow(QObject*)
{
    dock(*dcform, *this);
    dcform->showForm();
    // The history is read once the windows are on their way to the screen,
    // so that start-up never waits for the disk.
    QTimer::singleShot(0, m_tools, [this] { m_tools->loadHistory(); });
}

void TMainForm::bindKey(const char* key, QWidget* control, bool activating)
{
    // The keys work from both windows the user works in, and a dialog that
    // is open holds them as it holds clicks. Like a click, a key reaches a
    // control only while the main window is on the screen.
    auto* shortcut = new QShortcut(QKeySequence(QLatin1String(key)), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, control, activating] {
        if (!isOnScreen())
            return;
        // A click on a control of this window from the capture window
        // makes this window the active one first.
        if (activating)
            activate();
        click(control);
    });
}

void TMainForm::r_t_fChange(QObject*)
{
    colour::applyColourChange({r_t_f->position(), g_t_f->position(), b_t_f->position()}, *m_foregroundReadouts);
    showContrast();
}

void TMainForm::r_t_bChange(QObject*)
{
    colour::applyColourChange({r_t_b->position(), g_t_b->position(), b_t_b->position()}, *m_backgroundReadouts);
    showContrast();
}

colour::ColourRef TMainForm::foregroundColour() const
{
    return colour::packColour(r_t_f->position(), g_t_f->position(), b_t_f->position());
}

colour::ColourRef TMainForm::backgroundColour() const
{
    return colour::packColour(r_t_b->position(), g_t_b->position(), b_t_b->position());
}

void TMainForm::showContrast()
{
    // The verdicts are worked out from the slider positions, the store of
    // record, never from the readouts' texts.
    const colour::ColourRef foreground = foregroundColour();
    const colour::ColourRef background = backgroundColour();
    const QString report = contrast::pairReport(m_vision, foreground, background);
    color_panel->setToolTip(report);
    color_panel->setAccessibleDescription(
        tr("Text %1 on %2. %3", "the sample's text colour, its background, then the contrast lines")
            .arg(contrast::hexOf(foreground), contrast::hexOf(background), report));
    const bool fails = !colour::contrastOf(foreground, background).passesAaNormal();
    nearestForegroundAction->setEnabled(fails);
    nearestBackgroundAction->setEnabled(fails);
    if (ContrastForm.isBuilt() && ContrastForm->isOnScreen())
        ContrastForm->showPair(foreground, background, m_vision);
}

void TMainForm::setVision(colour::Vision vision)
{
    m_vision = vision;
    // The sample shows the colours through the simulation; the label and the
    // panel keep the colours themselves, which the integer readouts read.
    Panel::ColourFilter filter;
    if (vision != colour::Vision::Normal)
        filter = [vision](colour::ColourRef c) { return colour::simulateVision(vision, c); };
    color_panel->setColourFilter(filter);
    color_label->setColourFilter(filter);
    for (std::size_t i = 0; i < visionActions.size(); ++i)
        visionActions[i]->setChecked(colour::kVisions[i] == vision);
    showContrast();
}

void TMainForm::setThroughSliders(const std::array<Slider*, 3>& sliders, colour::ColourRef colour)
{
    sliders[0]->setPosition(colour::redOf(colour));
    sliders[1]->setPosition(colour::greenOf(colour));
    sliders[2]->setPosition(colour::blueOf(colour));
}

void TMainForm::contrastActionClick(QObject*)
{
    if (!isOnScreen())
        return;
    ContrastPanel* panel = ContrastForm;
    if (!m_contrastPanelReady) {
        m_contrastPanelReady = true;
        panel->onVisionChosen = [this](colour::Vision vision) { setVision(vision); };
        panel->onUseForeground = [this](colour::ColourRef c) { setThroughSliders(foregroundSliders(), c); };
        panel->onUseBackground = [this](colour::ColourRef c) { setThroughSliders(backgroundSliders(), c); };
        // Below the main window, where it covers neither of the other two,
        // and kept on the screen.
        panel->showPair(foregroundColour(), backgroundColour(), m_vision);
        panel->adjustSize();
        const QRect screen = this->screen()->availableGeometry();
        const QPoint last(std::max(screen.left(), screen.right() + 1 - panel->outerWidth()),
                          std::max(screen.top(), screen.bottom() + 1 - panel->outerHeight()));
        panel->moveFrame(QPoint(std::clamp(outerLeft(), screen.left(), last.x()),
                                std::clamp(outerTop() + outerHeight(), screen.top(), last.y())));
    }
    panel->showPair(foregroundColour(), backgroundColour(), m_vision);
    panel->showForm();
}

void TMainForm::pasteActionClick(QObject*)
{
    m_tools->pasteColour();
}

void TMainForm::swapActionClick(QObject*)
{
    if (isOnScreen())
        m_tools->swapColours();
}

void TMainForm::historyActionClick(QObject*)
{
    if (isOnScreen())
        m_tools->showHistory();
}

void TMainForm::settingsActionClick(QObject*)
{
    m_tools->showSettings();
}

void TMainForm::nearestForegroundActionClick(QObject*)
{
    if (const auto offer = colour::nearestPassingColour(foregroundColour(), backgroundColour()))
        setThroughSliders(foregroundSliders(), offer->colour);
}

void TMainForm::nearestBackgroundActionClick(QObject*)
{
    if (const auto offer = colour::nearestPassingColour(backgroundColour(), foregroundColour()))
        setThroughSliders(backgroundSliders(), offer->colour);
}

void TMainForm::showChannelEditors(bool foreground)
{
    QWidget* fore[] = {r_t_f, g_t_f, b_t_f, r_l_f, g_l_f, b_l_f};
    QWidget* back[] = {r_t_b, g_t_b, b_t_b, r_l_b, g_l_b, b_l_b};
    for (QWidget* w : foreground ? back : fore)
        w->hide();
    for (QWidget* w : foreground ? fore : back)
        w->show();
}

void TMainForm::fore_cClick(QObject*)
{
    if (fore_c->isChecked())
        showChannelEditors(true);
}

void TMainForm::back_cClick(QObject*)
{
    if (back_c->isChecked())
        showChannelEditors(false);
}

// clang-format off
void TMainForm::r_l_fKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) { channelFieldKeyDown(r_l_f, r_t_f, Key); }
void TMainForm::g_l_fKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) { channelFieldKeyDown(g_l_f, g_t_f, Key); }
void TMainForm::b_l_fKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) { channelFieldKeyDown(b_l_f, b_t_f, Key); }
void TMainForm::r_l_bKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) { channelFieldKeyDown(r_l_b, r_t_b, Key); }
void TMainForm::g_l_bKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) { channelFieldKeyDown(g_l_b, g_t_b, Key); }
void TMainForm::b_l_bKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) { channelFieldKeyDown(b_l_b, b_t_b, Key); }

void TMainForm::r_l_fKeyPress(QObject*, char& Key) { channelFieldKeyPress(r_l_f, Key); }
void TMainForm::g_l_fKeyPress(QObject*, char& Key) { channelFieldKeyPress(g_l_f, Key); }
void TMainForm::b_l_fKeyPress(QObject*, char& Key) { channelFieldKeyPress(b_l_f, Key); }
void TMainForm::r_l_bKeyPress(QObject*, char& Key) { channelFieldKeyPress(r_l_b, Key); }
void TMainForm::g_l_bKeyPress(QObject*, char& Key) { channelFieldKeyPress(g_l_b, Key); }
void TMainForm::b_l_bKeyPress(QObject*, char& Key) { channelFieldKeyPress(b_l_b, Key); }

void TMainForm::r_l_fExit(QObject*) { channelFieldExit(r_l_f, r_t_f); }
void TMainForm::g_l_fExit(QObject*) { channelFieldExit(g_l_f, g_t_f); }
void TMainForm::b_l_fExit(QObject*) { channelFieldExit(b_l_f, b_t_f); }
void TMainForm::r_l_bExit(QObject*) { channelFieldExit(r_l_b, r_t_b); }
void TMainForm::g_l_bExit(QObject*) { channelFieldExit(g_l_b, g_t_b); }
void TMainForm::b_l_bExit(QObject*) { channelFieldExit(b_l_b, b_t_b); }

void TMainForm::r_l_fMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { channelFieldMouseDown(r_l_f); }
void TMainForm::g_l_fMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { channelFieldMouseDown(g_l_f); }
void TMainForm::b_l_fMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { channelFieldMouseDown(b_l_f); }
void TMainForm::r_l_bMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { channelFieldMouseDown(r_l_b); }
void TMainForm::g_l_bMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { channelFieldMouseDown(g_l_b); }
void TMainForm::b_l_bMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { channelFieldMouseDown(b_l_b); }

void TMainForm::r_imgMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int) { channelBarMouseDown(r_t_f, r_t_b, X); }
void TMainForm::g_imgMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int) { channelBarMouseDown(g_t_f, g_t_b, X); }
void TMainForm::b_imgMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int) { channelBarMouseDown(b_t_f, b_t_b, X); }

void TMainForm::f_hexEnter(QObject*) { readoutEnter(l1); }
void TMainForm::f_hexExit(QObject*) { readoutExit(l1); }
void TMainForm::f_intEnter(QObject*) { readoutEnter(l1); }
void TMainForm::f_intExit(QObject*) { readoutExit(l1); }
void TMainForm::b_hexEnter(QObject*) { readoutEnter(l2); }
void TMainForm::b_hexExit(QObject*) { readoutExit(l2); }
void TMainForm::b_intEnter(QObject*) { readoutEnter(l2); }
void TMainForm::b_intExit(QObject*) { readoutExit(l2); }

void TMainForm::save_butMouseEnter(QObject*) { toolButtonMouseEnter(save_but); }
void TMainForm::save_butMouseLeave(QObject*) { toolButtonMouseLeave(); }
void TMainForm::sh_butMouseEnter(QObject*) { toolButtonMouseEnter(sh_but); }
void TMainForm::sh_butMouseLeave(QObject*) { toolButtonMouseLeave(); }
void TMainForm::full_butMouseEnter(QObject*) { toolButtonMouseEnter(full_but); }
void TMainForm::full_butMouseLeave(QObject*) { toolButtonMouseLeave(); }
void TMainForm::update_butMouseEnter(QObject*) { toolButtonMouseEnter(update_but); }
void TMainForm::update_butMouseLeave(QObject*) { toolButtonMouseLeave(); }
void TMainForm::about_butMouseEnter(QObject*) { toolButtonMouseEnter(about_but); }
void TMainForm::about_butMouseLeave(QObject*) { toolButtonMouseLeave(); }
// clang-format on

void TMainForm::channelFieldKeyDown(FlatEdit* field, Slider* slider, int& key)
{
    if (key == vk::Return)
        slider->setPosition(fieldStep([field] { return colour::strToInt(field->text().toStdString()); }));
}

void TMainForm::channelFieldKeyPress(FlatEdit* field, char& key)
{
    colour::filterChannelKey(key);
    if (const auto replacement = fieldStep([field] { return colour::rangeCheckedText(field->text().toStdString()); }))
        field->setTextIfChanged(QString::fromStdString(*replacement));
}

void TMainForm::channelFieldExit(FlatEdit* field, Slider* slider)
{
    const QString text = field->text();
    if (text.isEmpty())
        return;
    slider->setPosition(fieldStep([&text] { return colour::strToInt(text.toStdString()); }));
}

void TMainForm::channelFieldMouseDown(FlatEdit* field)
{
    field->selectAll();
}

void TMainForm::readoutEnter(ColourLabel* caption)
{
    // A caption above each colour's readouts turns blue while the focus is
    // in one of them.
    caption->setFontColour(colour::clBlue);
}

void TMainForm::readoutExit(ColourLabel* caption)
{
    caption->setFontColour(colour::clNavy);
}

void TMainForm::toolButtonMouseEnter(GlyphButton* button)
{
    // The toolbar tells what a button does in the window's caption while
    // the pointer is over it.
    setCaption(hoverCaption(button));
}

void TMainForm::toolButtonMouseLeave()
{
    setCaption(kTitle);
}

QString TMainForm::hoverCaption(const GlyphButton* button) const
{
    for (const ToolButtonRow& row : kToolButtons) {
        if (this->*row.button == button)
            return tr(row.caption);
    }
    return {};
}

void TMainForm::channelBarMouseDown(Slider* foreground, Slider* background, int x)
{
    if (fore_c->isChecked())
        foreground->setPosition(x);
    if (back_c->isChecked())
        background->setPosition(x);
}

void TMainForm::update_butClick(QObject*)
{
    dcform->discardSnapshot();
    dcform->TakeSnapshot();
}

void TMainForm::save_butClick(QObject*)
{
    const std::optional<QString> path = runSaveDialog();
    if (!path)
        return;
    const QImage& picture = dcform->img1->picture();
    if (picture.isNull())
        return;
    saving::writeBmpFile(*path, picture);
}

void TMainForm::full_butClick(QObject*)
{
    // The picture is a local value, released however this handler ends. A
    // screen that cannot be read is reported before any dialog, and nothing
    // is saved.
    ScreenCapture& capture = screenCapture();
    const QImage screen = capture.capture({this, dcform}, capture.primaryDisplay());
    const std::optional<QString> path = runSaveDialog();
    if (!path)
        return;
    saving::writeBmpFile(*path, screen);
}

void TMainForm::about_butClick(QObject*)
{
    AboutForm->showModal();
}

void TMainForm::hsc1Click(QObject*)
{
    if (dcform->isOnScreen()) {
        dcform->closeForm();
        hsc1->setText(tr("Show screen capture window"));
    } else {
        dock(*dcform, *this);
        dcform->showForm();
        hsc1->setText(tr("Hide screen capture window"));
    }
}

void TMainForm::hmc1Click(QObject*)
{
    if (dcform->isOnScreen())
        hideNative();
    else
        showInformation(tr("Can't hide main window while screen capture window not visible"));
}

void TMainForm::pickActionClick(QObject*)
{
    pickFromScreen();
}

void TMainForm::pickFromScreen()
{
    if (QApplication::activeModalWidget())
        return;
    // The windows of ours on the screen leave it for the read, as for a
    // snapshot, and come back when the pick is over; the one that was
    // active is again.
    QWidget* active = QApplication::activeWindow();
    std::vector<Form*> away;
    for (Form* window : {static_cast<Form*>(this), static_cast<Form*>(dcform)}) {
        if (window->isOnScreen())
            away.push_back(window);
    }
    const std::optional<colour::ColourRef> picked = pick::pickFromScreen(away);
    if (auto* form = qobject_cast<Form*>(active); form && form->isOnScreen())
        form->activate();
    if (picked)
        pickColour(std::uint8_t(colour::redOf(*picked)), std::uint8_t(colour::greenOf(*picked)),
                   std::uint8_t(colour::blueOf(*picked)));
}

void DrawChannelGradient(unsigned char channel, ImageView* image)
{
    // The bitmap is a local value: it is released however this ends, and
    // the view keeps a copy of its own.
    QImage bitmap(image->width(), image->height(), QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    const int w = bitmap.width();
    const int h = bitmap.height();
    {
        QPainter painter(&bitmap);
        for (int b = 0; b <= w; ++b) {
            const int v = colour::gradientValue(b, w);
            const QColor c(channel == 1 ? v : 0, channel == 2 ? v : 0, channel == 3 ? v : 0);
            painter.fillRect(QRect(b, 0, 1, h), c);
        }
    }
    image->setPicture(bitmap);
}
