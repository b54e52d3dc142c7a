// Dialog templates as data, and the widgets made from them at positions given in dialog units.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <map>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
class QPushButton;
class QRadioButton;
class QWidget;

// A control's text without its mnemonic marks, as it shows where a mnemonic
// has nowhere to go: "&&" becomes "&", a single "&" is dropped.
QString StripMnemonics(const QString& text);

// The translation context of every template text.
inline constexpr const char* kTemplateTextContext = "DialogTemplate";

// The id of a control that is never looked up (labels, group boxes).
inline constexpr int kNoControlId = -1;

enum class ControlKind {
    PushButton,
    DefPushButton,    // the button Enter presses
    AutoCheckBox,
    AutoRadioButton,  // exclusive within its group
    GroupBox,
    StaticLeft,
    StaticCenter,
    Picture,          // a pixmap set at run time; the control takes the pixmap's size
    Icon,             // shown at 32 x 32, set at run time; the text names its icon resource
    Edit,             // single line, with a border
    ListBox,          // one column of lines, with a border and a vertical scroll bar
};

enum ControlFlag : unsigned {
    kGroupStart = 1u << 0,    // starts a new group (radio button exclusivity)
    kTabStop = 1u << 1,       // reached with Tab; other controls only by click or mnemonic
    kDisabled = 1u << 2,
    kNoPrefix = 1u << 3,      // static text shows "&" as it is
    kSunken = 1u << 4,        // thin sunken border (pictures, icons)
    kNoAutoHScroll = 1u << 5, // edit field refuses text wider than itself
};

struct DialogControlData {
    int id = kNoControlId;
    ControlKind kind = ControlKind::StaticLeft;
    QString text;
    int x = 0;  // dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned flags = 0;
};

struct DialogTemplateData {
    int id = 0;
    QString caption;  // the window title, or a property page's tab text
    int cx = 0;       // dialog units
    int cy = 0;
    int pointSize = 8;
    std::vector<DialogControlData> controls;  // in tab order
};

// The widgets of one instantiated template, found by control id.
class DialogTemplate {
public:
    DialogTemplate() = default;

    // Creates the controls of `data` as children of `into`, in template order
    // (which is the tab order), fixes the size of `into` and sets its title.
    static DialogTemplate Instantiate(const DialogTemplateData& data, QWidget* into);

    // A template's English text (caption or control text) in the program's
    // language: templates mark their texts for translation in the context
    // kTemplateTextContext.
    static QString Translated(const QString& english);

    // The font the template is laid out in: the application's font, at the
    // template's size relative to the customary 8 points.
    static QFont TemplateFont(int pointSize);
    // Horizontal and vertical dialog base units of a font: the average width of
    // the 52 Latin letters, rounded, and the font's height, in pixels.
    static QSize BaseUnits(const QFont& font);

    // Dialog units to pixels of this template, rounding like the original (MulDiv).
    int MapX(int du) const;
    int MapY(int du) const;
    QRect MapRect(int x, int y, int cx, int cy) const;
    QSize BaseUnits() const { return baseUnits; }

    QWidget* Control(int id) const;
    // The control at `index` in template order, for controls without an id.
    QWidget* ControlAt(int index) const;
    QAbstractButton* Button(int id) const;
    QPushButton* PushButton(int id) const;
    QCheckBox* CheckBox(int id) const;
    QRadioButton* RadioButton(int id) const;
    QGroupBox* GroupBox(int id) const;
    QLabel* Label(int id) const;  // static text, picture and icon controls
    QLineEdit* Edit(int id) const;
    QListWidget* ListBox(int id) const;

    // A control's text (button, check box, label, edit, group box title).
    QString Text(int id) const;
    // Sets the text; a screen reader hears the new text, with its group.
    void SetText(int id, const QString& text);
    // What a screen reader says for a control that shows no text of its own
    // (a list box, a picture), in place of its text; its group still comes first.
    void SetSpokenLabel(int id, const QString& label);
    // Check state of a check box or radio button; unchecking works inside an
    // exclusive group too.
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void SetEnabled(int id, bool enabled);

    // Shows `pixmap` unscaled in a picture control; the control takes the
    // pixmap's logical size plus its border, keeping its top-left corner. A
    // border follows the picture's corners, rounded with `cornerRadius`.
    void SetPicture(int id, const QPixmap& pixmap, qreal cornerRadius = 0);
    // Shows `icon` at 32 x 32 in an icon control, which takes that size plus its border.
    void SetIcon(int id, const QIcon& icon);
    void SetIcon(QWidget* control, const QIcon& icon);

private:
    QSize baseUnits{1, 1};
    std::map<int, QPointer<QWidget>> controls;
    std::vector<QPointer<QWidget>> ordered;  // template order
};
