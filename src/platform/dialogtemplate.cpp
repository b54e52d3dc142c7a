// Widgets made from dialog templates: dialog units to pixels, control kinds and flags, lookup by id.
#include "dialogtemplate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <cstdint>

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

// The scroll bar of a list box: two arrow buttons, one above the other, each half the bar's
// height, so that it reads as the scroll bar of a list even when the list is one line tall.
class ArrowScrollBar : public QScrollBar {
public:
    ArrowScrollBar() : QScrollBar(Qt::Vertical) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The bar's face with a line between the two arrows; an arrow that can go no further is
        // drawn greyed, as is every arrow of a disabled list.
        QPainter p(this);
        const QPalette& colours = palette();
        p.fillRect(rect(), colours.color(QPalette::Button));
        p.fillRect(QRect(0, 0, 1, height()), colours.color(QPalette::Mid));
        p.fillRect(QRect(1, height() / 2, width() - 1, 1), colours.color(QPalette::Mid));
        for (int half = 0; half < 2; ++half) {
            const QRect area = Half(half).adjusted(1, 0, 0, 0);
            if (pressed == half)
                p.fillRect(area, colours.color(QPalette::Mid));
            const bool atEnd = half == 0 ? value() == minimum() : value() == maximum();
            const QColor ink = colours.color(isEnabled() && !atEnd ? QPalette::Active : QPalette::Disabled,
                                             QPalette::ButtonText);
            // A solid arrow on whole pixels, one row wider by two for each row from its tip.
            const int rows = std::max(2, std::min((area.height() - 1) / 2, (area.width() - 3) / 2));
            const QPoint centre = area.center();
            const int top = area.top() + (area.height() - rows) / 2;
            for (int i = 0; i < rows; ++i) {
                const int reach = half == 0 ? i : rows - 1 - i;
                p.fillRect(QRect(centre.x() - reach, top + i, 2 * reach + 1, 1), ink);
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed = Half(0).contains(event->position().toPoint()) ? 0 : 1;
        const SliderAction action = pressed == 0 ? SliderSingleStepSub : SliderSingleStepAdd;
        triggerAction(action);
        setRepeatAction(action);
        update();
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        pressed = -1;
        setRepeatAction(SliderNoAction);
        update();
    }

    void mouseMoveEvent(QMouseEvent*) override {}

private:
    QRect Half(int half) const
    {
        const int top = height() / 2;
        return half == 0 ? QRect(0, 0, width(), top) : QRect(0, top, width(), height() - top);
    }

    int pressed = -1;  // the arrow held down, -1 for none
};

// A list box of single choice keeps its choice: Ctrl+click and Ctrl+Space,
// which clear the selection of a Qt list, leave it as it is. Disabled, it shows
// its lines, the chosen one too, as plain grey text.
class SingleChoiceList : public QListWidget {
public:
    explicit SingleChoiceList(QWidget* parent) : QListWidget(parent) { setVerticalScrollBar(new ArrowScrollBar); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
        if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return flags;
    }

    void initViewItemOption(QStyleOptionViewItem* option) const override
    {
        QListWidget::initViewItemOption(option);
        QPalette& palette = option->palette;
        palette.setColor(QPalette::Disabled, QPalette::Highlight, palette.color(QPalette::Disabled, QPalette::Base));
        palette.setColor(QPalette::Disabled, QPalette::HighlightedText, palette.color(QPalette::Disabled, QPalette::Text));
    }
};

// A group box drawn as on the original platform: an etched frame whose top line runs through the
// middle of the title, the title over a gap in it, so that the controls laid out inside the box's
// rectangle sit well inside its frame.
class TemplateGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics metrics(font());
        const int line = metrics.height() / 2;
        const QString text = title();
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        QRect textRect, gap;
        if (!text.isEmpty()) {
            const int indent = metrics.averageCharWidth();
            textRect = style()->itemTextRect(metrics, QRect(indent, 0, width() - 2 * indent, metrics.height()), flags,
                                             isEnabled(), text);
            gap = textRect.adjusted(-indent / 2, 0, indent / 2, 0);
        }
        p.save();
        p.setClipRegion(QRegion(rect()) - gap);
        const QRectF frame(0.5, line + 0.5, width() - 2, height() - line - 2);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(frame);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.translated(1, 1));
        p.restore();
        if (!text.isEmpty())
            style()->drawItemText(&p, textRect, flags, palette(), isEnabled(), text, QPalette::WindowText);
    }
};

// A picture or icon control. With a border, the border is a sunken edge that hugs the picture
// (rounded like it, when its corners are), with the picture centred inside.
class PictureControl : public QLabel {
public:
    using QLabel::QLabel;
    qreal cornerRadius = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPixmap picture = pixmap();
        const int edge = frameWidth();
        QRectF inside = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
        if (!picture.isNull()) {
            const QSizeF size = picture.deviceIndependentSize();
            inside = QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
            p.drawPixmap(inside.topLeft(), picture);
        }
        if (edge == 0)
            return;
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        // Two rings out from the picture: the inner one shaded on its upper left half and lit on its
        // lower right, the outer one a plain border all round.
        const QPolygonF upperLeft({QPointF(0, 0), QPointF(width(), 0), QPointF(0, height())});
        const QPolygonF lowerRight({QPointF(width(), 0), QPointF(width(), height()), QPointF(0, height())});
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> rings[] = {{QPalette::Dark, QPalette::Midlight},
                                                                             {QPalette::Mid, QPalette::Mid}};
        for (int k = 0; k < 2 && k < edge; ++k) {
            const qreal out = k + 0.5;
            QPainterPath ring;
            const qreal radius = cornerRadius > 0 ? cornerRadius + out : 0;
            ring.addRoundedRect(inside.adjusted(-out, -out, out, out), radius, radius);
            for (const auto& [half, role] : {std::pair{upperLeft, rings[k].first}, std::pair{lowerRight, rings[k].second}}) {
                p.save();
                p.setClipRegion(QRegion(half.toPolygon()));
                p.setPen(QPen(palette().color(role), 1));
                p.drawPath(ring);
                p.restore();
            }
        }
    }
};

namespace {
const char* const kGroupProperty = "duvoGroup";
const char* const kSpokenLabelProperty = "duvoSpokenLabel";

// A screen reader hears a control in a group box by the group's title and
// its own text: the group boxes only frame their controls, they are not their
// parents, so nothing else tells the five Play buttons of the Sounds page apart.
// `text` is the text the control shows, or is about to show.
void UpdateSpokenName(QWidget* w, const QString& text)
{
    const QString group = w->property(kGroupProperty).toString();
    const QString label = w->property(kSpokenLabelProperty).toString();
    if (group.isEmpty() && label.isEmpty())
        return;
    const QString own = label.isEmpty() ? StripMnemonics(text) : label;
    const QString name = group.isEmpty() || own.isEmpty() ? group + own : group + QStringLiteral(", ") + own;
    if (name != w->accessibleName())
        w->setAccessibleName(name);
}

void UpdateSpokenName(QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    UpdateSpokenName(w, b ? b->text() : QString());
}

// A radio button's mnemonic selects it before the focus comes: a screen
// reader speaks the button as it gets the focus and must hear it selected.
// (Qt focuses it first and clicks it a moment later.)
class MnemonicSelectsFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* radio = qobject_cast<QRadioButton*>(watched);
        if (!radio || !radio->isEnabled() || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        radio->click();
        radio->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
};
}  // namespace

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
        return new TemplateGroupBox(c.text, into);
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
        auto* label = new PictureControl(into);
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

QString DialogTemplate::Translated(const QString& english)
{
    return english.isEmpty() ? english : QCoreApplication::translate(kTemplateTextContext, english.toUtf8().constData());
}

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
    into->setWindowTitle(Translated(data.caption));
    into->setFixedSize(t.MapX(data.cx), t.MapY(data.cy));

    std::vector<QGroupBox*> groupBoxes;
    QButtonGroup* radioGroup = nullptr;
    QWidget* previousFocusable = nullptr;
    for (const DialogControlData& english : data.controls) {
        DialogControlData c = english;
        if (c.kind != ControlKind::Picture && c.kind != ControlKind::Icon)
            c.text = Translated(c.text);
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
        if ((c.flags & kNoPrefix) || !label->text().contains(u'&'))
            continue;
        if (i + 1 < t.ordered.size() && TakesFocus(data.controls[i + 1].kind))
            label->setBuddy(t.ordered[i + 1]);
        else
            label->setText(StripMnemonics(label->text()));
    }

    // Group boxes only frame the controls over them.
    for (QGroupBox* box : groupBoxes)
        box->lower();

    // Each control that takes the focus belongs to the smallest titled group
    // box around its centre.
    auto* mnemonics = new MnemonicSelectsFirst(into);
    for (size_t i = 0; i < data.controls.size(); ++i) {
        const DialogControlData& c = data.controls[i];
        if (!TakesFocus(c.kind))
            continue;
        if (c.kind == ControlKind::AutoRadioButton)
            t.ordered[i]->installEventFilter(mnemonics);
        const QPoint centre(c.x + c.cx / 2, c.y + c.cy / 2);
        const DialogControlData* group = nullptr;
        for (const DialogControlData& g : data.controls) {
            if (g.kind != ControlKind::GroupBox || g.text.isEmpty() || !QRect(g.x, g.y, g.cx, g.cy).contains(centre))
                continue;
            if (!group || g.cx * g.cy < group->cx * group->cy)
                group = &g;
        }
        if (group) {
            QString title = StripMnemonics(Translated(group->text)).trimmed();
            if (title.endsWith(u':'))
                title = title.chopped(1).trimmed();
            t.ordered[i]->setProperty(kGroupProperty, title);
            UpdateSpokenName(t.ordered[i]);
        }
    }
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

void DialogTemplate::SetSpokenLabel(int id, const QString& label)
{
    if (QWidget* w = Control(id)) {
        w->setProperty(kSpokenLabelProperty, label);
        UpdateSpokenName(w);
    }
}

void DialogTemplate::SetText(int id, const QString& text)
{
    if (auto* b = Button(id)) {
        // Named before the text changes, so a screen reader is told of one new name only.
        UpdateSpokenName(b, text);
        b->setText(text);
    } else if (auto* l = Label(id))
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

void DialogTemplate::SetPicture(int id, const QPixmap& pixmap, qreal cornerRadius)
{
    QLabel* label = Label(id);
    if (!label)
        return;
    if (auto* picture = dynamic_cast<PictureControl*>(label))
        picture->cornerRadius = cornerRadius;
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
