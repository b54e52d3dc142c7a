// Message boxes: buttons and answers, Escape and the close box, icons, line breaks.
#include "answermodal.h"
#include "messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Runs MessageBox() with its Win32-style flags and checks both the Qt box it shows and the answer
// it returns. The call blocks until the box is closed, so each test first hands AnswerNextModal()
// a function that inspects the open box and then presses a key or button. Every such function has
// to end by closing the box, or the call would not return. The data functions supply the flags,
// the action and the expected result.
class TstMessageBox : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void yesNoMustBeAnswered_data();
    void yesNoMustBeAnswered();
    void textCaptionAndIcon_data();
    void textCaptionAndIcon();
    void ownedByItsOwner();
};

void TstMessageBox::answers_data()
{
    QTest::addColumn<unsigned>("type");
    // Either one of the words Enter, Escape and close, or the exact text of a button, with the &
    // of its mnemonic where it has one.
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << MB_OK << "OK" << IDOK;
    QTest::newRow("OK by Enter") << (MB_OK | MB_ICONEXCLAMATION) << "Enter" << IDOK;
    // With a single button there is nothing to refuse, so Escape and the close box both count as
    // OK. Where there is a Cancel button they count as Cancel.
    QTest::newRow("OK by Escape") << MB_OK << "Escape" << IDOK;
    QTest::newRow("OK by close box") << MB_OK << "close" << IDOK;
    QTest::newRow("Yes") << (MB_YESNO | MB_ICONWARNING) << "&Yes" << IDYES;
    QTest::newRow("No") << (MB_YESNO | MB_ICONWARNING) << "&No" << IDNO;
    QTest::newRow("Yes is the default") << (MB_YESNO | MB_ICONWARNING) << "Enter" << IDYES;
    QTest::newRow("Cancel") << MB_OKCANCEL << "Cancel" << IDCANCEL;
    QTest::newRow("Cancel by Escape") << MB_OKCANCEL << "Escape" << IDCANCEL;
    QTest::newRow("Yes/No/Cancel by close box") << MB_YESNOCANCEL << "close" << IDCANCEL;
}

void TstMessageBox::answers()
{
    QFETCH(unsigned, type);
    QFETCH(QString, press);
    QFETCH(int, expected);
    // Has to come before MessageBox(), which does not return while the box is open. Capturing by
    // reference is fine, since the box is answered while this function is still waiting in that
    // call.
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Returns from the function given to AnswerNextModal() only, not from the test around it.
        QVERIFY(box);
        if (press == "Enter" || press == "Escape") {
            QTest::keyClick(modal, press == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        } else if (press == "close") {
            modal->close();
        } else {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press)
                    QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QCOMPARE(MessageBox(nullptr, QStringLiteral("Question"), QStringLiteral("Duvo32"), type), expected);
}

void TstMessageBox::yesNoMustBeAnswered_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close";
}

void TstMessageBox::yesNoMustBeAnswered()
{
    QFETCH(QString, first);
    AnswerNextModal([&](QWidget* modal) {
        if (first == "Escape")
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->close();
        // Lets any close that is still waiting in the event queue take place, so the check below
        // does not pass too early.
        QCoreApplication::processEvents();
        QVERIFY(modal->isVisible());
        // A box with only Yes and No has no answer that Escape could stand for, so it stays open
        // until a button is pressed. The No clicked here is what lets the call return.
        QTest::mouseClick(static_cast<QMessageBox*>(modal)->button(QMessageBox::No), Qt::LeftButton);
    });
    QCOMPARE(MessageBox(nullptr, QStringLiteral("Again?"), QStringLiteral("Duvo32"), MB_YESNO | MB_ICONWARNING),
             IDNO);
}

void TstMessageBox::textCaptionAndIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("icon");
    // Each CR LF pair must become one line feed; a carriage return left over would make the
    // comparison fail.
    QTest::newRow("CR LF breaks lines")
        << "Sorry ... You Lost !!\r\nDo you want to play again ?\r\n(Answer no to quit)"
        << (MB_YESNO | MB_ICONWARNING)
        << "Sorry ... You Lost !!\nDo you want to play again ?\n(Answer no to quit)" << int(QMessageBox::Warning);
    QTest::newRow("exclamation") << "Unable to Load Bitmap File" << (MB_OK | MB_ICONEXCLAMATION)
                                 << "Unable to Load Bitmap File" << int(QMessageBox::Warning);
    // Text that looks like markup must appear letter for letter, with the tags and the bare <
    // intact.
    QTest::newRow("information, markup shown as text") << "<b>5 < 6</b>" << (MB_OK | MB_ICONINFORMATION)
                                                        << "<b>5 < 6</b>" << int(QMessageBox::Information);
    QTest::newRow("no icon") << "Plain" << MB_OK << "Plain" << int(QMessageBox::NoIcon);
}

void TstMessageBox::textCaptionAndIcon()
{
    QFETCH(QString, text);
    QFETCH(unsigned, type);
    QFETCH(QString, shown);
    QFETCH(int, icon);
    AnswerNextModal([&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        QCOMPARE(box->windowTitle(), QStringLiteral("Duvo32"));
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(int(box->icon()), icon);
        // Return presses the default button, which closes the box in every row whatever its
        // buttons are.
        QTest::keyClick(modal, Qt::Key_Return);
    });
    // The result is not compared, because answers() covers it; only the look of the box matters
    // here.
    MessageBox(nullptr, text, QStringLiteral("Duvo32"), type);
}

void TstMessageBox::ownedByItsOwner()
{
    // The other tests pass no owner. Here a visible window is passed, and the box must have it as
    // its parent and block it.
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal->parentWidget(), &owner);
        QVERIFY(modal->isModal());
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QCOMPARE(MessageBox(&owner, QStringLiteral("Hello"), QStringLiteral("Duvo32"), MB_OK), IDOK);
}

QTEST_MAIN(TstMessageBox)
#include "tst_messagebox.moc"
