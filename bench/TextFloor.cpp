// The "text floor" start-up baseline: the bare window of BareWindow.cpp with
// one label and one line edit, the least a Qt Widgets window that shows text
// does. Drawing text starts the font system, which a window without text
// never pays for, so this is the fair floor for a window like Tintlet's.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    window.setFixedSize(255, 335);
    auto* label = new QLabel(QStringLiteral("Hex"), &window);
    label->setGeometry(24, 248, 24, 16);
    auto* edit = new QLineEdit(QStringLiteral("000000"), &window);
    edit->setGeometry(56, 248, 50, 18);
    window.show();
    return application.exec();
}
