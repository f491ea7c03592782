#include "Accessibility.h"

#include "platform/forms/EventHandler.h"
#include "platform/forms/Form.h"
#include "platform/input/Click.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FlatRadio.h"
#include "platform/widgets/FrozenScreenView.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QWindow>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// A control with one action that a click carries out (the widget's own
// interface offers only setting the focus, which these controls mostly do
// not take). The action runs
// once the reply to the assistive tool is on its way: a click may open a
// menu or a modal window, which would otherwise keep the tool waiting.
class ClickableAccessible : public QAccessibleWidget {
public:
    ClickableAccessible(QWidget* widget, QAccessible::Role role, QString action)
        : QAccessibleWidget(widget, role), m_action(std::move(action))
    {
    }

    QStringList actionNames() const override { return {m_action}; }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == m_action ? widget()->accessibleDescription() : QString();
    }
    void doAction(const QString& name) override
    {
        if (name == m_action)
            clickLater(widget());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString m_action;
};

class GlyphButtonAccessible : public ClickableAccessible {
public:
    explicit GlyphButtonAccessible(GlyphButton* button)
        : ClickableAccessible(button, QAccessible::Button, pressAction())
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* b = static_cast<const GlyphButton*>(widget());
        s.pressed = b->isDown();
        s.hotTracked = b->isHovered();
        s.hasPopup = b->dropDownMenu() != nullptr;
        return s;
    }
};

class FlatRadioAccessible : public ClickableAccessible {
public:
    explicit FlatRadioAccessible(FlatRadio* radio)
        : ClickableAccessible(radio, QAccessible::RadioButton, pressAction())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const FlatRadio*>(widget())->caption();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const FlatRadio*>(widget())->isChecked();
        return s;
    }
};

class LinkAccessible : public ClickableAccessible {
public:
    explicit LinkAccessible(LinkLabel* link)
        : ClickableAccessible(link, QAccessible::Link, QStringLiteral("open"))
    {
    }

    // The action keeps its name; what a screen reader says for it is in
    // the user's language, as Qt's own actions are.
    QString localizedActionName(const QString& name) const override
    {
        return name == QLatin1String("open") ? Texts::tr("Open") : ClickableAccessible::localizedActionName(name);
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const LinkLabel*>(widget())->text();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
};

// The slider's value is the channel: setting it writes the position the
// way every other way of changing a colour does, so the readouts follow.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(Slider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->position(); }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const int position = value.toInt(&ok);
        if (ok)
            runHandler([this, position] { slider()->setPosition(position); });
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    Slider* slider() const { return static_cast<Slider*>(widget()); }
};

// An edit box with its text, as every text box offers it, and labelled by
// the labels of its window that name it as their buddy, wherever they lie:
// a readout sits in a panel of its own, away from its caption.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(Edit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return found;
        for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
            // Sibling labels are found by the widget's own interface already.
            if (label->buddy() != widget() || label->parentWidget() == widget()->parentWidget())
                continue;
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                found.append({iface, QAccessible::Label});
        }
        return found;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // The box draws its text from the left of its contents; the
        // cursor's place at an offset is where that character starts.
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect contents = edit()->contentsRect();
        const int x = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The editable text interface: edits that arrive as a whole text, the
    // way a paste does.
    void deleteText(int startOffset, int endOffset) override
    {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    Edit* edit() const { return static_cast<Edit*>(widget()); }
};

// A picture: the gradient bars, the capture window's snapshot, the logo.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(ImageView* view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }
};

// A panel groups what lies on it; the sample is one, named and described
// by the main window. The actions of its context menu are its actions,
// offered by their names.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        for (const QAction* action : widget()->actions()) {
            // A submenu's item does nothing itself; its menu, once open,
            // is on the bus with its own items.
            if (!action->menu())
                names.append(action->text());
        }
        return names;
    }
    void doAction(const QString& name) override
    {
        for (QAction* action : widget()->actions()) {
            if (action->text() == name && !action->menu()) {
                // Once the reply to the assistive tool is on its way: the
                // action may run a loop of its own.
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
                return;
            }
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        for (const QAction* action : widget()->actions()) {
            if (action->text() == name && !action->shortcut().isEmpty())
                return {action->shortcut().toString()};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// The frozen screen of a pick is a window that takes the keyboard, named
// by whoever shows it after what lies under the pointer, and described by
// its keys.
class FrozenScreenAccessible : public QAccessibleWidget {
public:
    explicit FrozenScreenAccessible(FrozenScreenView* view)
        : QAccessibleWidget(view, QAccessible::Window)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
};

// A window is named by its title, which for the capture window is the
// pixel readout; a window whose title is empty (the capture window before
// the first hover) falls back on its accessible name.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form, (form->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog ? QAccessible::Dialog
                                                                                            : QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString title = widget()->windowTitle();
            return title.isEmpty() ? widget()->accessibleName() : title;
        }
        return QAccessibleWidget::text(t);
    }
};

// The program itself, the root of its tree on the accessibility bus: its
// windows and, while they are open, its pop-up menus.
//
// Qt answers a pop-up's parent with the application, as for every window,
// but leaves pop-ups out of the application's children; so an assistive
// tool walking down from the program never meets a context menu, and the
// menu's items cannot be found or read. Listing every open menu here, where its own interface says it belongs, puts each one on
// the bus the same way from both ends, whichever widget opened it: ours,
// Qt's standard ones of a text box or scroll bar, or a dialog's. A submenu
// is reached through the item that opens it, as its interface says.
class ApplicationAccessible : public QAccessibleObject {
public:
    ApplicationAccessible()
        : QAccessibleObject(qApp)
    {
    }

    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QObjectList list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(children().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus ? focus->accessibleRoot() : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    static bool isOpenMenu(QObject* object)
    {
        auto* menu = qobject_cast<QMenu*>(object);
        return menu && menu->isVisible() && menu->menuAction()->associatedObjects().isEmpty();
    }

    // The top-level windows in Qt's order, each pop-up only while it is an
    // open menu of its own.
    static QObjectList children()
    {
        QObjectList list;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->type() == Qt::Desktop)
                continue;
            QAccessibleInterface* root = window->accessibleRoot();
            if (!root || !root->object())
                continue;
            if (window->type() == Qt::Popup && !isOpenMenu(root->object()))
                continue;
            list.append(root->object());
        }
        return list;
    }
};

// Qt makes the interface of a menu's item once per action, the first time a
// menu lists the action, and ties it to that menu for good. A menu built
// afresh around the same actions at each opening (a widget's actions shown
// as its context menu) would list items tied to a menu that is gone, which
// say nothing; an action in two menus would speak for the other one. So, as
// a menu opens, an item interface that belongs to another menu is dropped,
// and Qt makes it anew for this one.
class MenuItemRenewal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched))
                renew(menu);
        }
        return false;
    }

private:
    static void renew(QMenu* menu)
    {
        for (QAction* action : menu->actions()) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
            if (!item)
                continue;
            QAccessibleInterface* owner = item->isValid() ? item->parent() : nullptr;
            if (!owner || owner->object() != menu)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
        }
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // Asked once per class up an object's hierarchy, most derived first;
    // answering on the first ask covers every kind below by its own type.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (object == qApp)
        return new ApplicationAccessible;
    if (!object->isWidgetType())
        return nullptr;
    if (auto* b = qobject_cast<GlyphButton*>(object))
        return new GlyphButtonAccessible(b);
    if (auto* r = qobject_cast<FlatRadio*>(object))
        return new FlatRadioAccessible(r);
    if (auto* s = qobject_cast<Slider*>(object))
        return new SliderAccessible(s);
    if (auto* e = qobject_cast<Edit*>(object))
        return new EditAccessible(e);
    if (auto* l = qobject_cast<LinkLabel*>(object))
        return new LinkAccessible(l);
    if (auto* v = qobject_cast<ImageView*>(object))
        return new ImageAccessible(v);
    if (auto* p = qobject_cast<Panel*>(object))
        return new PanelAccessible(p);
    if (auto* v = qobject_cast<FrozenScreenView*>(object))
        return new FrozenScreenAccessible(v);
    if (auto* f = qobject_cast<Form*>(object))
        return new FormAccessible(f);
    // A window made straight from a QWidget (the colour history's) is
    // a frame with its title as its name; Qt's own interface would make it
    // a nameless filler.
    if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow()
        && (w->windowFlags() & Qt::WindowType_Mask) == Qt::Window
        && w->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(makeInterface);
    qApp->installEventFilter(new MenuItemRenewal(qApp));
}

} // namespace platform
