// Property sheet semantics: pages initialised on first visit, apply and cancel only reach those.
#include "cpropertysheet.h"

#include "messagebox.h"

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

namespace {
// A page is a named panel to assistive technology (a plain widget is only
// layout to a screen reader), so the page's name is spoken as the focus
// comes into it from another page.
QAccessibleInterface* PageAccessible(const QString&, QObject* object)
{
    if (auto* page = dynamic_cast<CPropertyPage*>(object))
        return new QAccessibleWidget(page, QAccessible::Grouping);
    return nullptr;
}
}  // namespace

CPropertyPage::CPropertyPage(const DialogTemplateData& data) : data(data)
{
    static const bool installed = (QAccessible::installFactory(PageAccessible), true);
    (void)installed;
    ui = DialogTemplate::Instantiate(data, this);
    // "Sounds ... " is heard as "Sounds", in the program's language.
    QString name = DialogTemplate::Translated(data.caption).trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    setAccessibleName(name.trimmed());
}

CPropertyPage::~CPropertyPage()
{
    if (sheet)
        sheet->RemovePage(this);
}

void CPropertyPage::SetModified(bool value)
{
    modified = value;
    if (sheet)
        sheet->UpdateApply();
}

void CPropertyPage::Activate()
{
    if (!initialised) {
        initialised = true;
        if (OnInitDialog()) {
            for (const DialogControlData& c : data.controls) {
                QWidget* w = ui.Control(c.id);
                if ((c.flags & kTabStop) && w && w->isEnabled()) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    OnSetActive();
}

CPropertySheet::CPropertySheet(const QString& caption, QWidget* owner, int firstPage)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      firstPage(firstPage)
{
    // As a modal dialog of the original platform disables only its owner.
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowTitle(caption);
    tabs = new QTabWidget(this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                       | QDialogButtonBox::Apply | QDialogButtonBox::Help,
                                   this);
    // Plain text buttons, as on every other dialog, whatever icons the style would give them.
    for (QAbstractButton* button : buttons->buttons())
        button->setIcon(QIcon());
    ApplyButton()->setEnabled(false);
    HelpButton()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &CPropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPropertySheet::reject);
    connect(ApplyButton(), &QPushButton::clicked, this, [this] { ApplyPages(); });
    connect(HelpButton(), &QPushButton::clicked, this, [this] {
        if (helpHandler)
            helpHandler(ActiveIndex());
    });
    // F1 asks for help as the Help button does, while there is one.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        if (HelpButton()->isVisible())
            HelpButton()->click();
    });
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < PageCount() && isVisible())
            pages[index]->Activate();
    });
}

CPropertySheet::~CPropertySheet() { ReleasePages(); }

void CPropertySheet::AddPage(CPropertyPage* page)
{
    page->sheet = this;
    pages.push_back(page);
    tabs->addTab(page, page->Caption());
}

void CPropertySheet::SetHelpHandler(std::function<void(int)> handler)
{
    helpHandler = std::move(handler);
    HelpButton()->setVisible(bool(helpHandler));
}

int CPropertySheet::DoModal()
{
    if (pages.empty())
        return IDCANCEL;
    const int first = firstPage >= 0 && firstPage < PageCount() ? firstPage : 0;
    {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(first);
    }
    pages[first]->Activate();
    OkButton()->setDefault(true);
    return exec();
}

void CPropertySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focused control shows its focus mark from the start, not only after a key (showing a
    // window clears the mark's flag, so it is set here).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

int CPropertySheet::ActiveIndex() const { return tabs->currentIndex(); }
void CPropertySheet::SetActivePage(int index) { tabs->setCurrentIndex(index); }

QPushButton* CPropertySheet::OkButton() const { return buttons->button(QDialogButtonBox::Ok); }
QPushButton* CPropertySheet::CancelButton() const { return buttons->button(QDialogButtonBox::Cancel); }
QPushButton* CPropertySheet::ApplyButton() const { return buttons->button(QDialogButtonBox::Apply); }
QPushButton* CPropertySheet::HelpButton() const { return buttons->button(QDialogButtonBox::Help); }

void CPropertySheet::UpdateApply()
{
    bool any = false;
    for (const CPropertyPage* page : pages)
        any = any || page->modified;
    ApplyButton()->setEnabled(any);
}

bool CPropertySheet::ApplyPages()
{
    for (int i = 0; i < PageCount(); ++i) {
        CPropertyPage* page = pages[i];
        if (!page->initialised)
            continue;
        if (!page->OnApply()) {
            SetActivePage(i);
            return false;
        }
    }
    for (CPropertyPage* page : pages)
        page->modified = false;
    UpdateApply();
    return true;
}

void CPropertySheet::accept()
{
    if (ApplyPages())
        done(IDOK);
}

void CPropertySheet::reject()
{
    for (CPropertyPage* page : pages)
        if (page->initialised)
            page->OnCancel();
    done(IDCANCEL);
}

void CPropertySheet::RemovePage(CPropertyPage* page)
{
    std::erase(pages, page);
    page->sheet = nullptr;
    page->setParent(nullptr);
    UpdateApply();
}

void CPropertySheet::ReleasePages()
{
    for (CPropertyPage* page : pages) {
        page->sheet = nullptr;
        page->setParent(nullptr);
    }
    pages.clear();
}
