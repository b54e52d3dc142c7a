// Widgets made from dialog templates: dialog units to pixels, control kinds and flags, lookup by id.
#include "dialogtemplate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <cstdint>

namespace {

// a * b / c rounded half away from zero, as the original's MulDiv.
int MulDiv(int a, int b, int c)
{
    const int64_t product = int64_t(a) * b;
    const int64_t half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Refuses any edit that would make the text wider than the field can show
// without scrolling, like a single-line edit control without auto-scroll.
class FitWidthValidator : public QValidator {
public:
    explicit FitWidthValidator(QLineEdit* edit) : QValidator(edit), edit(edit) {}

    State validate(QString& input, int&) const override
    {
        return edit->fontMetrics().horizontalAdvance(input) <= InnerWidth() ? Acceptable : Invalid;
    }

private:
    int InnerWidth() const
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame()
            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
            : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        option.features = QStyleOptionFrame::None;
        QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        contents = contents.marginsRemoved(edit->textMargins());
        // QLineEdit keeps 2 pixels free on each side of the text and needs one for the cursor.
        return contents.width() - 2 * 2 - 1;
    }

    QLineEdit* edit;
};

// Check boxes and radio buttons answer clicks anywhere in their rectangle, as
// on the original platform, not only on the indicator and the text.
template <class Button>
class WholeRectButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A radio button as on the original platform. It keeps the focus policy of
// its template when it takes the focus: Qt hands Tab focus to the focused
// button of an exclusive group, while a radio button without the tab-stop style
// is never reached with Tab, only by click, mnemonic or arrow key. The arrow
// keys go through the group in template order, round from the last button to
// the first, passing over disabled ones, and choose the button they reach.
class TemplateRadioButton : public WholeRectButton<QRadioButton> {
public:
    using WholeRectButton::WholeRectButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1
            : key == Qt::Key_Left || key == Qt::Key_Up              ? -1
                                                                     : 0;
        const QButtonGroup* buttonGroup = group();
        if (!step || !buttonGroup || (event->modifiers() & ~Qt::KeypadModifier)) {
            WholeRectButton::keyPressEvent(event);
            return;
        }
        const QList<QAbstractButton*> buttons = buttonGroup->buttons();  // in the order they were added
        const qsizetype count = buttons.size();
        const qsizetype here = buttons.indexOf(this);
        for (qsizetype k = 1; k < count; ++k) {
            QAbstractButton* next = buttons[((here + step * k) % count + count) % count];
            if (next->isEnabled() && next->isVisibleTo(window())) {
                next->setFocus(Qt::OtherFocusReason);
                next->click();
                break;
            }
        }
        event->accept();
    }

    void focusInEvent(QFocusEvent* event) override
    {
        const QList<QAbstractButton*> buttons = group() ? group()->buttons() : QList<QAbstractButton*>{this};
        std::vector<Qt::FocusPolicy> policies;
        for (const QAbstractButton* b : buttons)
            policies.push_back(b->focusPolicy());
        WholeRectButton::focusInEvent(event);
        for (qsizetype i = 0; i < buttons.size(); ++i)
            buttons[i]->setFocusPolicy(policies[size_t(i)]);
    }
};

// A list box of single choice keeps its choice: Ctrl+click and Ctrl+Space,
// which clear the selection of a Qt list, leave it as it is.
class SingleChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
        if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return flags;
    }
};

// "&&" becomes "&", a single "&" is dropped: the text of a mnemonic that has nowhere to go.
QString StripMnemonics(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        plain += text[i];
    }
    return plain;
}

// A list box shows whole lines only: its height shrinks to the nearest
// multiple of the line height (at least one line), as on the original platform.
void FitWholeLines(QListWidget* list)
{
    list->addItem(QStringLiteral("X"));
    const int line = std::max(1, list->sizeHintForRow(0));
    list->clear();
    const int frame = 2 * list->frameWidth();
    const int lines = std::max(1, (list->height() - frame) / line);
    list->setFixedHeight(lines * line + frame);
}

bool TakesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter:
    case ControlKind::Icon:
        return false;
    default:
        return true;  // pictures too: they may be tab stops
    }
}

QWidget* MakeControl(const DialogControlData& c, QWidget* into)
{
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(c.text, into);
        button->setAutoDefault(true);
        button->setDefault(c.kind == ControlKind::DefPushButton);
        return button;
    }
    case ControlKind::AutoCheckBox:
        return new WholeRectButton<QCheckBox>(c.text, into);
    case ControlKind::AutoRadioButton:
        return new TemplateRadioButton(c.text, into);
    case ControlKind::GroupBox:
        return new QGroupBox(c.text, into);
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter: {
        auto* label = new QLabel(into);
        label->setTextFormat(Qt::PlainText);
        label->setText(c.text);
        label->setAlignment((c.kind == ControlKind::StaticCenter ? Qt::AlignHCenter : Qt::AlignLeft)
                            | Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
        auto* label = new QLabel(into);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (c.flags & kSunken) {
            label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            label->setLineWidth(2);
        }
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(c.text, into);
        if (c.flags & kNoAutoHScroll)
            edit->setValidator(new FitWidthValidator(edit));
        return edit;
    }
    case ControlKind::ListBox: {
        auto* list = new SingleChoiceList(into);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        return list;
    }
    }
    return nullptr;
}

}  // namespace

QFont DialogTemplate::TemplateFont(int pointSize)
{
    QFont font = QApplication::font();
    if (pointSize != 8 && pointSize > 0) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * pointSize / 8.0);
        else
            font.setPixelSize(MulDiv(font.pixelSize(), pointSize, 8));
    }
    return font;
}

QSize DialogTemplate::BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize(std::max(1, (letters + 26) / 52), std::max(1, metrics.height()));
}

int DialogTemplate::MapX(int du) const { return MulDiv(du, baseUnits.width(), 4); }
int DialogTemplate::MapY(int du) const { return MulDiv(du, baseUnits.height(), 8); }

QRect DialogTemplate::MapRect(int x, int y, int cx, int cy) const
{
    return QRect(MapX(x), MapY(y), MapX(cx), MapY(cy));
}

DialogTemplate DialogTemplate::Instantiate(const DialogTemplateData& data, QWidget* into)
{
    DialogTemplate t;
    const QFont font = TemplateFont(data.pointSize);
    if (font != QApplication::font())
        into->setFont(font);
    t.baseUnits = BaseUnits(font);
    into->setWindowTitle(data.caption);
    into->setFixedSize(t.MapX(data.cx), t.MapY(data.cy));

    std::vector<QGroupBox*> groupBoxes;
    QButtonGroup* radioGroup = nullptr;
    QWidget* previousFocusable = nullptr;
    for (const DialogControlData& c : data.controls) {
        QWidget* w = MakeControl(c, into);
        t.ordered.emplace_back(w);
        w->setGeometry(t.MapRect(c.x, c.y, c.cx, c.cy));
        if (c.kind == ControlKind::ListBox)
            FitWholeLines(static_cast<QListWidget*>(w));
        if (c.flags & kDisabled)
            w->setEnabled(false);

        if (c.flags & kGroupStart)
            radioGroup = nullptr;
        if (c.kind == ControlKind::AutoRadioButton) {
            if (!radioGroup) {
                radioGroup = new QButtonGroup(into);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(static_cast<QRadioButton*>(w));
        }

        switch (c.kind) {
        case ControlKind::GroupBox:
            groupBoxes.push_back(static_cast<QGroupBox*>(w));
            [[fallthrough]];
        case ControlKind::StaticLeft:
        case ControlKind::StaticCenter:
        case ControlKind::Picture:
        case ControlKind::Icon:
            // As on the original platform, clicks on these reach the dialog beneath.
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        default:
            break;
        }

        if (TakesFocus(c.kind)) {
            w->setFocusPolicy((c.flags & kTabStop) ? Qt::StrongFocus
                              : c.kind == ControlKind::Picture ? Qt::NoFocus
                                                                : Qt::ClickFocus);
            if (previousFocusable)
                QWidget::setTabOrder(previousFocusable, w);
            previousFocusable = w;
        } else {
            w->setFocusPolicy(Qt::NoFocus);
        }

        if (c.id != kNoControlId)
            t.controls[c.id] = w;
    }

    // A static text's mnemonic moves the focus to the control after it.
    for (size_t i = 0; i < data.controls.size(); ++i) {
        const DialogControlData& c = data.controls[i];
        if (c.kind != ControlKind::StaticLeft && c.kind != ControlKind::StaticCenter)
            continue;
        auto* label = static_cast<QLabel*>(t.ordered[i].data());
        if ((c.flags & kNoPrefix) || !c.text.contains(u'&'))
            continue;
        if (i + 1 < t.ordered.size() && TakesFocus(data.controls[i + 1].kind))
            label->setBuddy(t.ordered[i + 1]);
        else
            label->setText(StripMnemonics(c.text));
    }

    // Group boxes only frame the controls over them.
    for (QGroupBox* box : groupBoxes)
        box->lower();
    return t;
}

QWidget* DialogTemplate::Control(int id) const
{
    const auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second.data();
}

QWidget* DialogTemplate::ControlAt(int index) const
{
    return index >= 0 && index < int(ordered.size()) ? ordered[index].data() : nullptr;
}

QAbstractButton* DialogTemplate::Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }
QPushButton* DialogTemplate::PushButton(int id) const { return qobject_cast<QPushButton*>(Control(id)); }
QCheckBox* DialogTemplate::CheckBox(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }
QRadioButton* DialogTemplate::RadioButton(int id) const { return qobject_cast<QRadioButton*>(Control(id)); }
QGroupBox* DialogTemplate::GroupBox(int id) const { return qobject_cast<QGroupBox*>(Control(id)); }
QLabel* DialogTemplate::Label(int id) const { return qobject_cast<QLabel*>(Control(id)); }
QLineEdit* DialogTemplate::Edit(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QListWidget* DialogTemplate::ListBox(int id) const { return qobject_cast<QListWidget*>(Control(id)); }

QString DialogTemplate::Text(int id) const
{
    if (auto* b = Button(id))
        return b->text();
    if (auto* l = Label(id))
        return l->text();
    if (auto* e = Edit(id))
        return e->text();
    if (auto* g = GroupBox(id))
        return g->title();
    return {};
}

void DialogTemplate::SetText(int id, const QString& text)
{
    if (auto* b = Button(id))
        b->setText(text);
    else if (auto* l = Label(id))
        l->setText(text);
    else if (auto* e = Edit(id))
        e->setText(text);
    else if (auto* g = GroupBox(id))
        g->setTitle(text);
}

bool DialogTemplate::IsChecked(int id) const
{
    const QAbstractButton* b = Button(id);
    return b && b->isChecked();
}

void DialogTemplate::SetChecked(int id, bool checked)
{
    QAbstractButton* b = Button(id);
    if (!b)
        return;
    QButtonGroup* group = b->group();
    if (!checked && group && group->exclusive()) {
        // An exclusive group never unchecks its checked button by itself.
        group->setExclusive(false);
        b->setChecked(false);
        group->setExclusive(true);
        return;
    }
    b->setChecked(checked);
}

void DialogTemplate::SetEnabled(int id, bool enabled)
{
    if (QWidget* w = Control(id))
        w->setEnabled(enabled);
}

void DialogTemplate::SetPicture(int id, const QPixmap& pixmap)
{
    QLabel* label = Label(id);
    if (!label)
        return;
    label->setPixmap(pixmap);
    const QSize image = pixmap.deviceIndependentSize().toSize();
    const int border = 2 * label->frameWidth();
    label->setFixedSize(image.width() + border, image.height() + border);
}

void DialogTemplate::SetIcon(int id, const QIcon& icon) { SetIcon(Control(id), icon); }

void DialogTemplate::SetIcon(QWidget* control, const QIcon& icon)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (!label)
        return;
    label->setPixmap(icon.pixmap(QSize(32, 32), label->devicePixelRatioF()));
    const int border = 2 * label->frameWidth();
    label->setFixedSize(32 + border, 32 + border);
}
