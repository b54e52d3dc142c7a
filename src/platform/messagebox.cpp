// Message boxes over QMessageBox, answering with the original's button ids.
#include "messagebox.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

// A box without a way to decline: Escape and the close box are ignored.
class MustAnswerBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool mustAnswer = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // QDialog would reject the box on Escape, so the key is swallowed here before the base
        // class sees it.
        if (mustAnswer && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // clickedButton() stays null until a button is pressed, so only a close without an answer
        // is refused.
        if (mustAnswer && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon IconOf(unsigned type)
{
    // Bits 4 to 7 pick the icon apart from the buttons: 0x34 & 0xF0 is 0x30, a warning icon, while
    // its low 4 asks for Yes and No. An unlisted value gives no icon.
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type)
{
    MustAnswerBox box(owner);
    box.setWindowTitle(caption);
    // Without this Qt guesses the format, and text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(lines);
    box.setIcon(IconOf(type));

    // Pairs in the order added: the first becomes the default button, and the pressed one is
    // matched back to its id after exec(). The box owns the buttons.
    std::vector<std::pair<QPushButton*, int>> answers;
    auto add = [&](QMessageBox::StandardButton which, int id) {
        answers.emplace_back(box.addButton(which), id);
        answers.back().first->setIcon(QIcon());  // plain text buttons, as on every other dialog
    };
    // 0 means that no button stands for Escape; it works as a marker because no answer id is 0.
    int escapeAnswer = 0;
    switch (type & 0xF) {
    case MB_OKCANCEL:
        add(QMessageBox::Ok, IDOK);
        add(QMessageBox::Cancel, IDCANCEL);
        escapeAnswer = IDCANCEL;
        break;
    case MB_YESNOCANCEL:
        add(QMessageBox::Yes, IDYES);
        add(QMessageBox::No, IDNO);
        add(QMessageBox::Cancel, IDCANCEL);
        escapeAnswer = IDCANCEL;
        break;
    case MB_YESNO:
        add(QMessageBox::Yes, IDYES);
        add(QMessageBox::No, IDNO);
        break;
    default:
        add(QMessageBox::Ok, IDOK);
        escapeAnswer = IDOK;
        break;
    }
    box.setDefaultButton(answers.front().first);
    box.mustAnswer = escapeAnswer == 0;
    // With escapeAnswer 0 nothing matches, so a Yes/No box gets no escape button.
    for (const auto& [button, id] : answers)
        if (id == escapeAnswer)
            box.setEscapeButton(button);
    if (box.mustAnswer)
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);

    box.exec();
    for (const auto& [button, id] : answers)
        if (box.clickedButton() == button)
            return id;
    return escapeAnswer;  // closed without an answer; 0 where one was required
}
