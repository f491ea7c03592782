/*
 * Builds and fills the contrast window. createControls lays out the sample, the WCAG and APCA
 * readouts, the vision choices and two offer rows. bindEvents turns clicks and keys into the
 * public event handlers or closing. showPair refreshes every readout from the pair and vision it
 * is given. The panel keeps only the last vision shown and each row's last offer; a vision picked
 * here is only reported through onVisionChosen, and m_vision changes only when showPair runs.
 */
#include "ContrastPanel.h"

#include "ContrastTexts.h"

#include "colour/Contrast.h"
#include "colour/NearestContrast.h"
#include "platform/widgets/ColourLabel.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace platform;

// The single instance the rest of the program reaches, built on first use by OnDemandForm.
platform::OnDemandForm<ContrastPanel> ContrastForm;

namespace {

// Wide enough for the verdict lines to wrap once at the most.
constexpr int kWidth = 400;

// A text that wraps onto a second line: it always has room for two, so
// that the window keeps its size, and its controls their places, as the
// texts change under the pointer.
QLabel* wrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two line spacings of the label's own font, so a one-line text leaves the second line empty
    // instead of shrinking the box.
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    return label;
}

Panel* swatch(QWidget* parent, QSize size)
{
    auto* panel = new Panel(parent);
    panel->setFixedSize(size);
    return panel;
}

} // namespace

ContrastPanel::ContrastPanel()
    : Form(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ContrastForm"));
    setWindowRole(QStringLiteral("contrast"));
    setCaption(tr("Contrast"));
    createControls();
    bindEvents();
}

ContrastPanel::~ContrastPanel() = default;

void ContrastPanel::createControls()
{
    auto* layout = new QVBoxLayout(this);
    // The window takes its size from the layout's size hint, so it cannot be resized by hand and
    // grows or shrinks only with its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The pair as the chosen vision sees it.
    m_sample = swatch(this, {kWidth, 56});
    m_sample->setAccessibleName(tr("Sample"));
    // The text is a child of the sample swatch, inset by 2 pixels on every side (396 by 52 inside
    // 400 by 56), so the background colour frames it.
    m_sampleText = new ColourLabel(m_sample, tr("Sample text"));
    m_sampleText->setGeometry(2, 2, kWidth - 4, 52);
    m_sampleText->setAlignment(Qt::AlignCenter);
    m_sampleText->setFont(sansFont(18));
    layout->addWidget(m_sample);

    auto* wcagBox = new QGroupBox(tr("WCAG 2"), this);
    m_wcag = wrappedLabel(wcagBox);
    (new QVBoxLayout(wcagBox))->addWidget(m_wcag);
    layout->addWidget(wcagBox);

    auto* apcaBox = new QGroupBox(tr("APCA"), this);
    m_apca = wrappedLabel(apcaBox);
    (new QVBoxLayout(apcaBox))->addWidget(m_apca);
    layout->addWidget(apcaBox);

    // The choices lie in one group: Tab reaches the checked one, the arrow
    // keys move between them.
    auto* visionBox = new QGroupBox(tr("Show the pair as seen with"), this);
    auto* visionLayout = new QGridLayout(visionBox);
    m_visionGroup = new QButtonGroup(this);
    // Each button's id is its index in kVisions, and idToggled maps it back through that array.
    // With five visions, i % 3 and i / 3 put the first three in column 0 and the last two in
    // column 1.
    for (std::size_t i = 0; i < colour::kVisions.size(); ++i) {
        auto* choice = new QRadioButton(contrast::visionName(colour::kVisions[i]), visionBox);
        m_visionGroup->addButton(choice, int(i));
        visionLayout->addWidget(choice, int(i) % 3, int(i) / 3);
        m_visions[i] = choice;
    }
    // Normal is checked to match m_vision's starting value, before bindEvents connects, so no
    // choice is reported.
    m_visions[0]->setChecked(true);
    m_seenWith = wrappedLabel(visionBox);
    // Row 3 lies below the tallest column of three choices and spans both columns.
    visionLayout->addWidget(m_seenWith, 3, 0, 1, 2);
    layout->addWidget(visionBox);

    auto* offerBox = new QGroupBox(tr("Nearest colours that pass AA for normal text"), this);
    auto* offerLayout = new QGridLayout(offerBox);
    // Column 2 holds nothing and takes all spare width, pushing the buttons in column 3 to the
    // right edge.
    offerLayout->setColumnStretch(2, 1);
    const std::pair<OfferRow*, QString> rows[] = {
        {&m_foregroundOffer, tr("Use as foreground")},
        {&m_backgroundOffer, tr("Use as background")},
    };
    int line = 0;
    for (const auto& [row, buttonText] : rows) {
        row->swatch = swatch(offerBox, {40, 20});
        row->code = new QLabel(offerBox);
        row->code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->use = new QPushButton(buttonText, offerBox);
        offerLayout->addWidget(row->swatch, line, 0);
        offerLayout->addWidget(row->code, line, 1);
        offerLayout->addWidget(row->use, line, 3);
        ++line;
    }
    layout->addWidget(offerBox);

    m_close = new QPushButton(tr("Close"), this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_close);
    layout->addLayout(closeRow);

    // Object names let the widgets be found by name; the loop gives each its name in one place.
    const std::pair<QWidget*, const char*> names[] = {
        {m_sample, "sample"}, {m_wcag, "wcag"}, {m_apca, "apca"}, {m_seenWith, "seenWith"},
        {m_foregroundOffer.code, "foregroundOffer"}, {m_foregroundOffer.use, "useForeground"},
        {m_backgroundOffer.code, "backgroundOffer"}, {m_backgroundOffer.use, "useBackground"},
        {m_close, "close"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));
}

void ContrastPanel::bindEvents()
{
    // idToggled fires for the button that loses its check as well as the one that gains it, so
    // only checked counts. A vision equal to m_vision is ignored, so a setChecked made by
    // showPair, which sets m_vision first, does not report the choice back.
    connect(m_visionGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && id >= 0 && std::size_t(id) < colour::kVisions.size() && colour::kVisions[id] != m_vision)
            onVisionChosen(colour::kVisions[id]);
    });
    // The lambda reads the row's offer when clicked, so the button always hands over the colour
    // the latest showOffer stored.
    connect(m_foregroundOffer.use, &QPushButton::clicked, this,
            [this] { onUseForeground(m_foregroundOffer.offer); });
    connect(m_backgroundOffer.use, &QPushButton::clicked, this,
            [this] { onUseBackground(m_backgroundOffer.offer); });
    connect(m_close, &QPushButton::clicked, this, [this] { closeForm(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { closeForm(); });
}

// m_vision is stored first, so checking the radio button below does not raise onVisionChosen.
void ContrastPanel::showPair(colour::ColourRef foreground, colour::ColourRef background, colour::Vision vision)
{
    m_vision = vision;
    // The real colours go to the sample, and the simulation goes along as a filter taking the
    // chosen vision by value.
    const auto filter = [vision](colour::ColourRef c) { return colour::simulateVision(vision, c); };
    m_sample->setColour(background);
    m_sample->setColourFilter(filter);
    m_sampleText->setFontColour(foreground);
    m_sampleText->setColourFilter(filter);
    m_sampleText->setAutoFillBackground(true);

    // The WCAG and APCA lines measure the real pair; only the seen-with line measures the
    // simulated one.
    m_wcag->setText(contrast::wcagText(foreground, background));
    m_apca->setText(contrast::apcaText(foreground, background));
    // Only the matching button that is not yet checked is set, so an already matching choice emits
    // no toggle.
    for (std::size_t i = 0; i < colour::kVisions.size(); ++i) {
        if (colour::kVisions[i] == vision && !m_visions[i]->isChecked())
            m_visions[i]->setChecked(true);
    }
    const QString seen = contrast::seenWithText(vision, foreground, background);
    // seenWithText is empty for Normal, which has no sentence of its own.
    m_seenWith->setText(seen.isEmpty() ? tr("The pair as it is.") : seen);
    m_sample->setAccessibleDescription(contrast::pairReport(vision, foreground, background));

    // Each row moves one colour and keeps the other fixed: the foreground row searches against the
    // background, the background row against the foreground.
    showOffer(m_foregroundOffer, foreground, background, true);
    showOffer(m_backgroundOffer, background, foreground, false);
}

void ContrastPanel::showOffer(OfferRow& row, colour::ColourRef current, colour::ColourRef fixed, bool foreground)
{
    // The code treats an empty result as the pair already passing: the row then shows the current
    // colour, as in "767676, passes already", and its button is disabled.
    const std::optional<colour::PassingColour> offer = colour::nearestPassingColour(current, fixed);
    row.offer = offer ? offer->colour : current;
    row.swatch->setColour(row.offer);
    row.use->setEnabled(offer.has_value());
    const QString code = contrast::hexOf(row.offer);
    if (!offer) {
        row.code->setText(tr("%1, passes already").arg(code));
        row.use->setAccessibleDescription({});
        return;
    }
    row.code->setText(code);
    row.use->setAccessibleDescription(
        foreground ? tr("Sets the foreground to %1, the nearest colour of its hue that passes AA for normal text.")
                         .arg(code)
                   : tr("Sets the background to %1, the nearest colour of its hue that passes AA for normal text.")
                         .arg(code));
}
