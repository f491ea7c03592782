#pragma once

#include "capture/PickTarget.h"
#include "colour/ColourChange.h"
#include "colour/VisionSimulation.h"
#include "platform/forms/Form.h"

#include <array>
#include <memory>
#include <optional>

#include <QString>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;

namespace platform {
class Bevel;
class ColourLabel;
class Edit;
class FlatEdit;
class FlatRadio;
class GlyphButton;
class ImageView;
class Panel;
class Slider;
} // namespace platform

class TMainForm;

namespace app {
class ColourTools;
}

// The one main window of the program; other units reach it only here.
extern TMainForm* MainForm;

// Paints a black-to-full ramp of one channel (1 red, 2 green, 3 blue) into
// `image`, one column per value.
void DrawChannelGradient(unsigned char channel, platform::ImageView* image);

// The main window: the two colours with their sliders, numeric fields and
// readouts, the sample, the gradient bars and the toolbar.
class TMainForm : public platform::Form, public capture::PickTarget {
    Q_OBJECT

public:
    TMainForm();
    ~TMainForm() override;

    // Graphic controls, beneath the windowed ones wherever they overlap.
    platform::ImageView* b_img;
    platform::ImageView* g_img;
    platform::ImageView* r_img;
    platform::Bevel* Bevel1;
    platform::ColourLabel* l1;
    QLabel* Label3;
    QLabel* Label1;
    platform::Bevel* Bevel2;
    platform::ColourLabel* l2;
    QLabel* Label4;
    QLabel* Label2;
    platform::Bevel* Bevel3;
    platform::GlyphButton* save_but;
    platform::GlyphButton* update_but;
    platform::GlyphButton* about_but;
    platform::GlyphButton* full_but;
    platform::GlyphButton* sh_but;

    // Windowed controls.
    platform::Slider* b_t_b;
    platform::Slider* g_t_b;
    platform::Slider* r_t_b;
    platform::Panel* color_panel;
    platform::ColourLabel* color_label;
    platform::Slider* r_t_f;
    platform::Slider* g_t_f;
    platform::Slider* b_t_f;
    platform::FlatRadio* fore_c;
    platform::FlatRadio* back_c;
    platform::FlatEdit* r_l_b;
    platform::FlatEdit* g_l_b;
    platform::FlatEdit* b_l_b;
    platform::FlatEdit* r_l_f;
    platform::FlatEdit* g_l_f;
    platform::FlatEdit* b_l_f;
    platform::Panel* Panel1;
    platform::Edit* f_hex;
    platform::Panel* Panel3;
    platform::Edit* f_int;
    platform::Panel* Panel2;
    platform::Edit* b_hex;
    platform::Panel* Panel4;
    platform::Edit* b_int;

    // The save dialog, made on its first use: building Qt's file dialog
    // costs more than the rest of the window together, and many runs never
    // save. Null until then; saveDialog() makes it.
    QFileDialog* SaveDlg1 = nullptr;
    QFileDialog* saveDialog();
    QMenu* PopupMenu1;
    QAction* hsc1;
    QAction* hmc1;

    // The sample's context menu: a pick from the screen, the contrast
    // panel, the nearest passing colours, and the colour vision the sample
    // shows the pair with.
    QAction* pickAction;
    QAction* contrastAction;
    QAction* nearestForegroundAction;
    QAction* nearestBackgroundAction;
    QAction* visionAction;
    QMenu* visionMenu;
    // ...and pasting, swapping, the colour history and the settings.
    QAction* pasteAction;
    QAction* swapAction;
    QAction* historyAction;
    QAction* settingsAction;
    std::array<QAction*, colour::kVisions.size()> visionActions;

    // The change routines of the two colours.
    void r_t_fChange(QObject* Sender);
    void r_t_bChange(QObject* Sender);

    void fore_cClick(QObject* Sender);
    void back_cClick(QObject* Sender);

    // The numeric fields' handlers: each names its field and slider and
    // calls the body all six share.
    void r_l_fKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void g_l_fKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void b_l_fKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void r_l_bKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void g_l_bKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void b_l_bKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void r_l_fKeyPress(QObject* Sender, char& Key);
    void g_l_fKeyPress(QObject* Sender, char& Key);
    void b_l_fKeyPress(QObject* Sender, char& Key);
    void r_l_bKeyPress(QObject* Sender, char& Key);
    void g_l_bKeyPress(QObject* Sender, char& Key);
    void b_l_bKeyPress(QObject* Sender, char& Key);
    void r_l_fExit(QObject* Sender);
    void g_l_fExit(QObject* Sender);
    void b_l_fExit(QObject* Sender);
    void r_l_bExit(QObject* Sender);
    void g_l_bExit(QObject* Sender);
    void b_l_bExit(QObject* Sender);
    void r_l_fMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void g_l_fMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void b_l_fMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void r_l_bMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void g_l_bMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void b_l_bMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // A press on a gradient bar sets its channel of the Active colour.
    void r_imgMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void g_imgMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void b_imgMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // The readouts light their colour's caption while they hold the focus.
    void f_hexEnter(QObject* Sender);
    void f_hexExit(QObject* Sender);
    void f_intEnter(QObject* Sender);
    void f_intExit(QObject* Sender);
    void b_hexEnter(QObject* Sender);
    void b_hexExit(QObject* Sender);
    void b_intEnter(QObject* Sender);
    void b_intExit(QObject* Sender);

    // The toolbar's hover captions.
    void save_butMouseEnter(QObject* Sender);
    void save_butMouseLeave(QObject* Sender);
    void sh_butMouseEnter(QObject* Sender);
    void sh_butMouseLeave(QObject* Sender);
    void full_butMouseEnter(QObject* Sender);
    void full_butMouseLeave(QObject* Sender);
    void update_butMouseEnter(QObject* Sender);
    void update_butMouseLeave(QObject* Sender);
    void about_butMouseEnter(QObject* Sender);
    void about_butMouseLeave(QObject* Sender);

    void save_butClick(QObject* Sender);
    void full_butClick(QObject* Sender);
    void update_butClick(QObject* Sender);
    void about_butClick(QObject* Sender);
    void hsc1Click(QObject* Sender);
    void hmc1Click(QObject* Sender);

    // The sample's menu items. The nearest passing colours are written
    // through the sliders, as a pick is.
    void contrastActionClick(QObject* Sender);
    void pasteActionClick(QObject* Sender);
    void swapActionClick(QObject* Sender);
    void historyActionClick(QObject* Sender);
    void settingsActionClick(QObject* Sender);
    void nearestForegroundActionClick(QObject* Sender);
    void nearestBackgroundActionClick(QObject* Sender);
    // Shows the pair on the sample as seen with `vision`, which changes the
    // sample's look and its tooltip, and nothing else.
    void setVision(colour::Vision vision);
    colour::Vision vision() const { return m_vision; }
    // Picks a colour from anywhere on the screen into the Active colour:
    // Alt+P in either window, the sample's context menu, or the sample's
    // action for assistive tools.
    void pickActionClick(QObject* Sender);
    void pickFromScreen();

    // What the capture window reaches: this window, and a pick into the
    // Active colour, which also goes into the colour history.
    platform::Form& form() override;
    void pickColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;

    // The two colours as their sliders hold them, and the one being edited.
    colour::ColourRef foregroundColour() const;
    colour::ColourRef backgroundColour() const;
    // Each writes the colour into three sliders, red, green, blue, as a
    // pick does; nothing goes into the history.
    void setActiveColour(colour::ColourRef colour);
    void setForegroundColour(colour::ColourRef colour);
    void setBackgroundColour(colour::ColourRef colour);

    // Paste, swap, the history and the copy formats.
    app::ColourTools& tools() { return *m_tools; }

    // The caption the title shows while the pointer is over a toolbar
    // button; empty for anything else.
    QString hoverCaption(const platform::GlyphButton* button) const;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);

protected:
    void formCreate() override;
    void formShow() override;

private:

    void createControls();
    void nameControls();
    void createMenu();
    void createSampleMenu();
    // Runs the save dialog; the confirmed file's full path, or nothing.
    std::optional<QString> runSaveDialog();
    void bindEvents();
    void setTabOrder();

    // The bodies the like handlers share.
    void channelFieldKeyDown(platform::FlatEdit* field, platform::Slider* slider, int& key);
    void channelFieldKeyPress(platform::FlatEdit* field, char& key);
    void channelFieldExit(platform::FlatEdit* field, platform::Slider* slider);
    void channelFieldMouseDown(platform::FlatEdit* field);
    void channelBarMouseDown(platform::Slider* foreground, platform::Slider* background, int x);
    void readoutEnter(platform::ColourLabel* caption);
    void readoutExit(platform::ColourLabel* caption);
    void toolButtonMouseEnter(platform::GlyphButton* button);
    void toolButtonMouseLeave();

    std::array<platform::Slider*, 3> foregroundSliders() const { return {r_t_f, g_t_f, b_t_f}; }
    std::array<platform::Slider*, 3> backgroundSliders() const { return {r_t_b, g_t_b, b_t_b}; }
    void showChannelEditors(bool foreground);
    // Presses `control` as a click does on `key`, from either window.
    void bindKey(const char* key, QWidget* control, bool activating);
    // The sample's tooltip and accessible description (both colours and
    // their contrast), the sample menu's offers, and the contrast panel.
    void showContrast();
    void setThroughSliders(const std::array<platform::Slider*, 3>& sliders, colour::ColourRef colour);

    app::ColourTools* m_tools = nullptr;
    std::unique_ptr<colour::ReadoutSink> m_foregroundReadouts;
    std::unique_ptr<colour::ReadoutSink> m_backgroundReadouts;
    // The full path of the file last confirmed in the save dialog; empty
    // until the first confirmed run.
    QString m_savePath;
    colour::Vision m_vision = colour::Vision::Normal;
    // The contrast panel is placed and bound when first shown.
    bool m_contrastPanelReady = false;
};
