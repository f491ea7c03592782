/*
 * Builds the settings dialog: a spin box for the history size and a three-column table of copy
 * templates, filled from the given settings. The Example column is redrawn by showExample whenever
 * a Name or Template cell changes. Add and Remove edit the table rows directly, and nothing
 * reaches m_settings until accept. accept runs refusal over the rows that templates() reads back,
 * then either reports the first fault and moves to its row, or copies the templates and history
 * size into m_settings and closes. result returns that copy, so it holds the edits only after an
 * OK that passed.
 */
#include "SettingsWindow.h"

#include "colour/ColourTemplate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settings {
namespace {

// Column indices of the table, in the same order as the header labels set in the constructor.
enum Column { NameColumn, TemplateColumn, ExampleColumn };

QString quoted(const QString& text)
{
    // Texts longer than 40 characters keep their first 40 plus an ellipsis, so a long name or
    // placeholder cannot stretch a message. A name that templateFault accepts is at most 40
    // characters long, so it is shown whole.
    return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* owner, const state::Settings& settings, colour::ColourRef sample)
    : QDialog(owner), m_settings(settings), m_sample(sample)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(tr("Settings"));

    m_historySize = new QSpinBox(this);
    m_historySize->setObjectName(QStringLiteral("settings_history_size"));
    // The upper bound is the history's own maximum, the same bound parseSettingsFile checks for
    // historySize, so any value the spin box gives passes that check when the file is read again.
    m_historySize->setRange(1, static_cast<int>(colour::History::kMaximumLimit));
    m_historySize->setValue(settings.historySize);
    m_historySize->setAccessibleName(tr("History size"));

    m_templates = new QTableWidget(0, 3, this);
    m_templates->setObjectName(QStringLiteral("settings_templates"));
    m_templates->setAccessibleName(tr("Copy templates"));
    m_templates->setHorizontalHeaderLabels({tr("Name"), tr("Template"), tr("Example")});
    m_templates->horizontalHeader()->setSectionResizeMode(TemplateColumn, QHeaderView::Stretch);
    m_templates->horizontalHeader()->setSectionResizeMode(ExampleColumn, QHeaderView::Stretch);
    m_templates->verticalHeader()->hide();
    m_templates->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_templates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_templates->setTabKeyNavigation(false);
    // Rows are filled in the order the settings keep them; showExample runs only after both cells
    // of a row exist, because it reads the Template cell.
    for (const state::UserTemplate& t : settings.templates) {
        const int row = m_templates->rowCount();
        m_templates->insertRow(row);
        m_templates->setItem(row, NameColumn, new QTableWidgetItem(t.name));
        m_templates->setItem(row, TemplateColumn, new QTableWidgetItem(t.text));
        showExample(row);
    }
    // Connected after the initial fill, so loading the rows does not trigger it. Editing a Name or
    // Template cell recomputes that row's example. Example cells are skipped, and showExample
    // blocks signals so that its own setItem does not come back here.
    connect(m_templates, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != ExampleColumn)
            showExample(item->row());
    });

    auto* add = new QPushButton(tr("&Add template"), this);
    add->setObjectName(QStringLiteral("settings_add"));
    // Not auto-default, so gaining focus does not make this button the one that Enter presses in
    // place of OK.
    add->setAutoDefault(false);
    m_remove = new QPushButton(tr("&Remove template"), this);
    m_remove->setObjectName(QStringLiteral("settings_remove"));
    m_remove->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &SettingsWindow::addTemplate);
    connect(m_remove, &QPushButton::clicked, this, &SettingsWindow::removeTemplate);

    auto* help = new QLabel(tr("A template is text with placeholders: {r} {g} {b} (0 to 255); {RR} {GG} {BB} "
                               "{RRGGBB}, and lower case {rr} {gg} {bb} {rrggbb} (hex); {rf} {gf} {bf} (0 to 1); "
                               "{name} (the nearest CSS name); a format's name such as {hex} or {oklch}; a "
                               "format's part such as {hsl.h} or {oklch.c}; {{ and }} for braces."),
                            this);
    help->setWordWrap(true);
    help->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accepted goes to the overridden accept, which can refuse and keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);

    auto* form = new QFormLayout;
    auto* sizeLabel = new QLabel(tr("History si&ze:"), this);
    // The buddy lets the label's mnemonic move focus to the spin box.
    sizeLabel->setBuddy(m_historySize);
    form->addRow(sizeLabel, m_historySize);
    auto* templatesLabel = new QLabel(tr("Copy &templates:"), this);
    templatesLabel->setBuddy(m_templates);
    auto* templateButtons = new QHBoxLayout;
    templateButtons->addWidget(add);
    templateButtons->addWidget(m_remove);
    templateButtons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(templatesLabel);
    // Stretch factor 1 gives the table all the spare vertical space.
    layout->addWidget(m_templates, 1);
    layout->addLayout(templateButtons);
    layout->addWidget(help);
    layout->addWidget(buttons);
    resize(560, 380);
}

void SettingsWindow::addTemplate()
{
    const int row = m_templates->rowCount();
    m_templates->insertRow(row);
    // The default name counts rows: with two rows present, the new one is template-3. It can still
    // equal an existing name, and refusal reports that on OK.
    m_templates->setItem(row, NameColumn, new QTableWidgetItem(tr("template-%1").arg(row + 1)));
    // A new row starts from the {hex} placeholder that the help text names, so it shows an example
    // at once.
    m_templates->setItem(row, TemplateColumn, new QTableWidgetItem(QStringLiteral("{hex}")));
    showExample(row);
    m_templates->setCurrentCell(row, NameColumn);
    m_templates->setFocus();
    // The new name cell is opened for editing straight away.
    m_templates->editItem(m_templates->item(row, NameColumn));
}

void SettingsWindow::removeTemplate()
{
    const int row = m_templates->currentRow();
    // currentRow is -1 when no cell is current, so Remove with nothing selected does nothing.
    if (row >= 0)
        m_templates->removeRow(row);
}

void SettingsWindow::showExample(int row)
{
    const QTableWidgetItem* text = m_templates->item(row, TemplateColumn);
    // A row without a Template cell gets no example.
    if (!text)
        return;
    // compile gives either a template, which prints the sample colour, or an error, which is shown
    // as a fixed text.
    const auto compiled = colour::ColourTemplate::compile(text->text().toStdString());
    QString example;
    if (const auto* t = std::get_if<colour::ColourTemplate>(&compiled))
        example = QString::fromStdString(t->print(m_sample));
    else
        example = tr("(not a template)");
    auto* item = new QTableWidgetItem(example);
    // Enabled and selectable but not editable, so the example cannot be typed over.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Blocks the table's signals while the example cell is replaced, so the itemChanged handler
    // does not react to it.
    const QSignalBlocker quiet(m_templates);
    m_templates->setItem(row, ExampleColumn, item);
}

std::vector<state::UserTemplate> SettingsWindow::templates() const
{
    std::vector<state::UserTemplate> list;
    for (int row = 0; row < m_templates->rowCount(); ++row) {
        const QTableWidgetItem* name = m_templates->item(row, NameColumn);
        const QTableWidgetItem* text = m_templates->item(row, TemplateColumn);
        // Names are trimmed and the text is kept exactly as typed. A missing cell becomes an empty
        // string, which refusal reports as a template with no name.
        list.push_back({name ? name->text().trimmed() : QString(), text ? text->text() : QString()});
    }
    return list;
}

std::optional<SettingsWindow::Refusal> SettingsWindow::refusal() const
{
    const std::vector<state::UserTemplate> list = templates();
    std::vector<state::UserTemplate> kept;
    for (int row = 0; row < int(list.size()); ++row) {
        const state::UserTemplate& t = list[std::size_t(row)];
        // Each row is checked only against the rows before it, so of two equal names the later row
        // is the one reported.
        const std::optional<state::TemplateFault> fault = state::templateFault(t, kept);
        // Added whatever the outcome; the loop returns at the first fault anyway, so only rows
        // before that fault are used as the rows already taken.
        kept.push_back(t);
        if (!fault)
            continue;
        const QString name = quoted(t.name);
        switch (*fault) {
        case state::TemplateFault::EmptyName:
            // Rows are numbered from 1 in messages: the first row is Template 1.
            return Refusal{row, tr("Template %1 has no name.").arg(row + 1)};
        case state::TemplateFault::BadName:
            return Refusal{row, tr("“%1” cannot name a template: a name is letters, digits, “-” and “_”.").arg(name)};
        case state::TemplateFault::BuiltInName:
            return Refusal{row, tr("“%1” is the name of a built-in format; give the template another.").arg(name)};
        case state::TemplateFault::TakenName:
            return Refusal{row, tr("Two templates are called “%1”.").arg(name)};
        case state::TemplateFault::BadText:
            // BadText falls through and compiles the text again, to say which error it was.
            break;
        }
        const auto compiled = colour::ColourTemplate::compile(t.text.toStdString());
        // templateFault gives BadText only when compile did not yield a template, so here the
        // variant holds an Error.
        const auto& error = std::get<colour::ColourTemplate::Error>(compiled);
        using Kind = colour::ColourTemplate::Error::Kind;
        switch (error.kind) {
        case Kind::Empty:
            return Refusal{row, tr("The template “%1” is empty.").arg(name)};
        case Kind::UnknownPlaceholder:
            return Refusal{row, tr("The template “%1” has an unknown placeholder, {%2}.")
                                    .arg(name, quoted(QString::fromStdString(error.placeholder)))};
        case Kind::Unclosed:
            return Refusal{row, tr("In the template “%1”, a “{” is not closed.").arg(name)};
        case Kind::StrayBrace:
            return Refusal{row, tr("In the template “%1”, a “}” closes nothing; “}}” stands for a brace.").arg(name)};
        }
    }
    return std::nullopt;
}

void SettingsWindow::accept()
{
    // On refusal, a warning shows the reason and the cursor moves to that row's Template cell. The
    // dialog stays open and m_settings is left unchanged.
    if (const std::optional<Refusal> r = refusal()) {
        QMessageBox::warning(this, windowTitle(), r->message);
        m_templates->setCurrentCell(r->row, TemplateColumn);
        m_templates->setFocus();
        return;
    }
    // Only the templates and the history size are taken from the dialog; every other field keeps
    // the value the constructor received.
    m_settings.templates = templates();
    m_settings.historySize = m_historySize->value();
    QDialog::accept();
}

state::Settings SettingsWindow::result() const
{
    return m_settings;
}

} // namespace settings
