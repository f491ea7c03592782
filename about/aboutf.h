#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/OnDemandForm.h"

class QLabel;
class QTextEdit;

namespace platform {
class GlyphButton;
class ImageView;
class LinkLabel;
} // namespace platform

class TAboutForm;

// The About window; other units reach it only here. It is built when first
// used: most runs never open it, and its bold texts alone would cost the
// start-up a font of their own.
extern platform::OnDemandForm<TAboutForm> AboutForm;

// The maker's addresses, fixed when the program is built.
QString makerWebAddress();
QString makerEmailAddress();

// A small modal window with the logo, name and version, the maker's notice,
// the warranty disclaimer and two links.
class TAboutForm : public platform::Form {
    Q_OBJECT

public:
    TAboutForm();
    ~TAboutForm() override;

    platform::ImageView* Image1;
    QLabel* Label1;
    QLabel* Label2;
    platform::LinkLabel* www_l;
    platform::GlyphButton* RxSpeedButton1;
    platform::LinkLabel* email_l;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QTextEdit* Memo1;

    void www_lMouseEnter(QObject* Sender);
    void www_lMouseLeave(QObject* Sender);
    void email_lMouseEnter(QObject* Sender);
    void email_lMouseLeave(QObject* Sender);
    void www_lClick(QObject* Sender);
    void email_lClick(QObject* Sender);
    void RxSpeedButton1Click(QObject* Sender);

private:
    void createControls();
    void nameControls();
    void bindEvents();
};
