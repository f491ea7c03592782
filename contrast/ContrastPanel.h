#pragma once

#include "colour/ColourRef.h"
#include "colour/VisionSimulation.h"
#include "platform/forms/EventHandler.h"
#include "platform/forms/Form.h"
#include "platform/forms/OnDemandForm.h"

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class ColourLabel;
class Panel;
} // namespace platform

class ContrastPanel;

// The contrast panel; other units reach it only here. It is built when
// first used.
extern platform::OnDemandForm<ContrastPanel> ContrastForm;

// A window of its own beside the main window that tells how the colour pair
// reads: its WCAG 2 ratio and APCA lightness contrast with their verdicts,
// the pair as people with four kinds of colour vision deficiency see it,
// and, when the pair fails WCAG AA for normal text, the nearest foreground
// and the nearest background that pass. It only shows and offers; the main
// window owns the colours and the choice of vision, and tells the panel
// each change through showPair().
class ContrastPanel : public platform::Form {
    Q_OBJECT

public:
    ContrastPanel();
    ~ContrastPanel() override;

    void showPair(colour::ColourRef foreground, colour::ColourRef background, colour::Vision vision);

    // A vision chosen in the panel.
    platform::EventHandler<colour::Vision> onVisionChosen;
    // An offer taken: the colour to give the foreground or background.
    platform::EventHandler<colour::ColourRef> onUseForeground;
    platform::EventHandler<colour::ColourRef> onUseBackground;

private:
    // One offer's row: a swatch of the colour, its hex code and the button
    // that takes it.
    struct OfferRow {
        platform::Panel* swatch = nullptr;
        QLabel* code = nullptr;
        QPushButton* use = nullptr;
        colour::ColourRef offer = 0;
    };

    void createControls();
    void bindEvents();
    void showOffer(OfferRow& row, colour::ColourRef current, colour::ColourRef fixed, bool foreground);

    platform::Panel* m_sample = nullptr;
    platform::ColourLabel* m_sampleText = nullptr;
    QLabel* m_wcag = nullptr;
    QLabel* m_apca = nullptr;
    QButtonGroup* m_visionGroup = nullptr;
    std::array<QRadioButton*, colour::kVisions.size()> m_visions{};
    QLabel* m_seenWith = nullptr;
    OfferRow m_foregroundOffer;
    OfferRow m_backgroundOffer;
    QPushButton* m_close = nullptr;
    colour::Vision m_vision = colour::Vision::Normal;
};
