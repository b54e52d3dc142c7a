// Playing on the real window: turning cards with the mouse, judging pairs,
// the cheat peek, the end of a game and the window colour.
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "framefixture.h"
#include "pictures.h"
#include "resourceids.h"

namespace {
// What the player sees at one cell, cut out of a picture of the client area. The fixed format
// matters because QImage compares pictures of different formats as unequal.
QImage CellImage(CMainFrame& frame, int cell)
{
    const CellRect& r = frame.GameBoard().cellRect[cell];
    return ClientImage(frame).copy(r.left, r.top, kCardWidth, kCardHeight).convertToFormat(QImage::Format_RGB32);
}


// Arranges the answer to the next message box and must be called before the step that opens it.
// `text`, if given, receives "title|text" and has to outlive the box, since it is written only
// when the box appears.
void AnswerQuestion(QMessageBox::StandardButton button, QString* text = nullptr)
{
    AnswerNextModal([button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // Read before the click, which closes the box.
        if (text)
            *text = box->windowTitle() + "|" + box->text();
        box->button(button)->click();
    });
}

// Matches every pair of the current game with the mouse.
void ClearBoard(CMainFrame& frame)
{
    // The last pair ends the game and its dialogs open inside that last click, so callers arrange
    // their answers first. A new game dealt by Yes comes after every group has been used, so no
    // outdated cell is clicked.
    for (auto& [key, cells] : KeyGroups(frame)) {
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            ClickCell(frame, cells[i]);
            ClickCell(frame, cells[i + 1]);
        }
    }
}
}  // namespace

// Plays through mouse events on the client area and checks both the board's state and the painted
// pixels. Tests often write a score straight into the board's state to reach an end of the game,
// or to notice an unwanted deal, without playing up to it.
class TestFramePlay : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { frame.reset(); }

    void firstPaintDealsAndShowsBacks();
    void mismatchTurnsBothBack();
    void matchErasesBothWithStrip();
    void pressBetweenCardsTurnsNothing();
    void releaseOutsideStillJudges();
    void cheatPeekShowsPartnerWhileHeld();
    void cheatPeekAtFivePointsLoses();
    void winEntersHallOfFame();
    void winWithoutPlaceAsksLongQuestion();
    void lossQuitsWithCodeOne();
    void windowColorCancelKeepsColor();
    void windowColorOkSetsColorWithKindZero();
    void windowColorOkKeepsBlack();
    void invisibleBackShowsOnlyWindowColor();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestFramePlay::firstPaintDealsAndShowsBacks()
{
    frame = MakeFrame();
    QVERIFY(frame);
    // The first paint makes the first deal, and it has already happened when MakeFrame returns.
    QVERIFY(!frame->GameBoard().NeedsFirstDeal());
    QCOMPARE(frame->State().score, 60);
    QVERIFY(SamePicture(CellImage(*frame, 0), PictureOnBoard(kFirstBackPicture)));
    // Grey 128 fills the background, whatever the colour-kind byte.
    QCOMPARE(ClientImage(*frame).pixel(4, 300) & 0xFFFFFF, qRgb(128, 128, 128) & 0xFFFFFF);
    // A later paint does not deal again.
    const int32_t firstCard = frame->State().dealtCards[0];
    // A second deal would put the score back to 60, so 5 surviving the repaint shows that none
    // took place.
    frame->GameBoard().state.score = 5;
    frame->Client()->repaint();
    QCOMPARE(frame->State().score, 5);
    QCOMPARE(frame->State().dealtCards[0], firstCard);
}

void TestFramePlay::mismatchTurnsBothBack()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const auto [a, b] = MismatchedPair(*frame);
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, a));
    // Looked at between press and release: the card turns when the button goes down.
    QVERIFY(SamePicture(CellImage(*frame, a), PictureOnBoard(frame->GameBoard().cellImage[a])));
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, a));
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    // The second card shows at the press; the pair is judged at the release.
    QVERIFY(SamePicture(CellImage(*frame, b), PictureOnBoard(frame->GameBoard().cellImage[b])));
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QVERIFY(SamePicture(CellImage(*frame, a), PictureOnBoard(kFirstBackPicture)));
    QVERIFY(SamePicture(CellImage(*frame, b), PictureOnBoard(kFirstBackPicture)));
    // A miss costs one point: 60 - 1 = 59.
    QCOMPARE(frame->State().score, 59);
}

// A match paints both cards and the one-pixel strip along their left and top
// edges in the window colour of that moment. A colour chosen while the board
// stays valid (the Game Rules page sets it before the sheet closes) differs
// from the background, so what the player sees is exactly what the erase changed.
void TestFramePlay::matchErasesBothWithStrip()
{
    frame = MakeFrame();
    QVERIFY(frame);
    // A pair below the first row, whose strips no bar covers.
    int a = -1, b = -1;
    for (auto& [key, cells] : KeyGroups(*frame)) {
        // Cells are numbered row by row with kMaxColumns to a row, so numbers from kMaxColumns on
        // lie below the first row.
        if (cells[0] >= kMaxColumns && cells[1] >= kMaxColumns) {
            a = cells[0];
            b = cells[1];
            break;
        }
    }
    // Stays -1 if the deal has no such pair, and the test then stops before using it as an index.
    QVERIFY(a >= 0);
    ClickCell(*frame, a);
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    // Taken while the button is still down: both cards are up and nothing has been erased yet, so
    // this is the picture the erase starts from.
    const QImage withoutErase = ClientImage(*frame).convertToFormat(QImage::Format_RGB32);
    // The low byte is red, so this is the same colour as QColor(255, 0, 0) below. Setting it
    // directly repaints nothing, which keeps the old background around the cards.
    gameSettings.windowColor = 0x0000FF;
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    // A match earns five points, 60 + 5 = 65, and takes two of the 50 cards out of play.
    QCOMPARE(frame->State().score, 65);
    QCOMPARE(frame->State().remaining, 48);

    // Builds the expected picture by painting the two erased areas onto the earlier one; any
    // further change on the board makes the comparison fail.
    QImage withErase = withoutErase;
    QPainter painter(&withErase);
    for (int cell : {a, b}) {
        const CellRect& r = frame->GameBoard().cellRect[cell];
        // Starts one pixel left of and above the card and is one pixel wider and higher. For a
        // card at x = 100 it covers 99 up to 99 + kCardWidth, which is the strip and the whole
        // card.
        painter.fillRect(QRect(r.left - 1, r.top - 1, kCardWidth + 1, kCardHeight + 1), QColor(255, 0, 0));
    }
    painter.end();
    const CellRect& first = frame->GameBoard().cellRect[kMaxColumns];
    const CellRect& last = frame->GameBoard().cellRect[kCellCount - 1];
    // Runs from the second row to the last cell and so leaves out the area the bars cover. A QRect
    // made from two points includes both of them.
    const QRect board(QPoint(first.left - 1, first.top - 1), QPoint(last.right, last.bottom));
    const QImage seen = ClientImage(*frame).convertToFormat(QImage::Format_RGB32);
    QVERIFY(seen.copy(board) == withErase.copy(board));

    // The next full paint leaves them blank too, in the colour of now.
    frame->InvalidateBoard();
    for (int cell : {a, b}) {
        const CellRect& r = frame->GameBoard().cellRect[cell];
        QVERIFY(AllOneColour(ClientImage(*frame).copy(r.left - 1, r.top - 1, kCardWidth + 1, kCardHeight + 1),
                             qRgb(255, 0, 0)));
    }
}

void TestFramePlay::pressBetweenCardsTurnsNothing()
{
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 8; });
    QVERIFY(frame);
    frame->GameBoard().state.score = 0;  // even the lost check is skipped after a missed press
    const CellRect& r = frame->GameBoard().cellRect[0];
    // Three pixels past the right edge of cell 0 no card is hit.
    QTest::mouseClick(frame->Client(), Qt::LeftButton, {}, QPoint(r.right + 3, r.top + 10));  // the gap
    QTest::mouseClick(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, 12));        // not in play
    QCOMPARE(frame->State().score, 0);
    // With the score at 0, a lost check would have asked its question here.
    QVERIFY(!QApplication::activeModalWidget());
    // Goes over the whole grid and not just the eight cells in play, so a turned card out of play
    // would be noticed too.
    for (int cell = 0; cell < kCellCount; ++cell)
        QCOMPARE(frame->GameBoard().faceUp[cell], 0);
}

void TestFramePlay::releaseOutsideStillJudges()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const auto [a, b] = MatchingPair(*frame);
    ClickCell(*frame, a);
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    // The second card was chosen at the press, so the pair is judged wherever the button comes up,
    // even at negative coordinates outside the window.
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(frame->GameBoard().matched[a], 1);
    QCOMPARE(frame->GameBoard().matched[b], 1);
}

void TestFramePlay::cheatPeekShowsPartnerWhileHeld()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const auto [a, b] = MatchingPair(*frame);
    ClickCell(*frame, a);
    QTest::mousePress(frame->Client(), Qt::RightButton, {}, QPoint(400, 300));
    // The peeked cell is read from the state because a key may belong to more than two cells: the
    // card shown need not be `b`, only a different cell with the key of `a`.
    const int peeked = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
    QCOMPARE(frame->GameBoard().matchKey[0][peeked], frame->GameBoard().matchKey[0][a]);
    QVERIFY(peeked != a);
    QVERIFY(SamePicture(CellImage(*frame, peeked), PictureOnBoard(frame->GameBoard().cellImage[peeked])));
    // The peek is free while the button is held; its ten points are taken at the release, 60 - 10
    // = 50.
    QCOMPARE(frame->State().score, 60);
    QTest::mouseRelease(frame->Client(), Qt::RightButton, {}, QPoint(400, 300));
    QCOMPARE(frame->State().score, 50);
    QVERIFY(SamePicture(CellImage(*frame, peeked), PictureOnBoard(kFirstBackPicture)));
    Q_UNUSED(b);
}

void TestFramePlay::cheatPeekAtFivePointsLoses()
{
    frame = MakeFrame();
    QVERIFY(frame);
    frame->GameBoard().state.score = 5;
    // A peek shows the partner of the open first card, so one card has to be turned beforehand.
    ClickCell(*frame, 0);
    QString question;
    AnswerQuestion(QMessageBox::Yes, &question);
    // The peek costs ten points and only five are left, so its release loses the game. The call
    // returns after the question has been answered and the new game dealt.
    ClickCell(*frame, 0, Qt::RightButton);  // peek anywhere: the button, not the place, counts
    QCOMPARE(question, QString("Duvo32|Sorry ... You Lost !!\nDo you want to play again ?\n(Answer no to quit)"));
    QCOMPARE(frame->State().score, 60);  // Yes dealt a new game
}

void TestFramePlay::winEntersHallOfFame()
{
    frame = MakeFrame([](GameSettings& s) {
        s.cardCount = 8;
        // The two entries lie on either side of the 1100 this game earns, so the new name must go
        // in between and push Bob down one place.
        s.hallOfFame[0] = {"Ann", 2000};
        s.hallOfFame[1] = {"Bob", 850};
    });
    QVERIFY(frame);
    int saves = 0;
    // Counts the saves in place of the real saver; one win must save the table once.
    frame->SetHallOfFameSaver([&saves] { ++saves; });
    QString question;
    AnswerNextModal([&question](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Duvo32 - You have achieved a great score !!!"));
        auto* name = dialog->findChild<QLineEdit*>();
        QVERIFY(name);
        QTest::keyClicks(name, "Zo");
        // Sends the letter as the text of a key event, the way a keyboard layout delivers a
        // character without a key code of its own. It checks that the name reaches the table as
        // UTF-8.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ë"));
        QApplication::sendEvent(name, &accented);
        QTest::keyClick(name, Qt::Key_Return);
        // Early enough although Return was already sent: the dialog's own event loop ends only
        // after this function returns, and the question opens after that.
        AnswerQuestion(QMessageBox::Yes, &question);
    });
    ClearBoard(*frame);
    // 8 untimed cards, no miss: score 10 + 4 x 5 = 30, worth 300 + 800.
    QCOMPARE(gameSettings.hallOfFame[0].name, std::string("Ann"));
    QCOMPARE(gameSettings.hallOfFame[1].name, std::string("Zoë"));
    QCOMPARE(gameSettings.hallOfFame[1].score, 1100);
    QCOMPARE(gameSettings.hallOfFame[2].name, std::string("Bob"));
    QCOMPARE(saves, 1);
    QCOMPARE(question, QString("Duvo32|Do you want to play again ?"));
    QCOMPARE(frame->State().remaining, 8);  // Yes: a new game
}

void TestFramePlay::winWithoutPlaceAsksLongQuestion()
{
    frame = MakeFrame([](GameSettings& s) {
        s.cardCount = 8;
        // Fills every place with 5000, more than the 1100 of this game. No name is asked for, so
        // the question is the first box to open, and it carries the congratulation itself.
        for (auto& row : s.hallOfFame)
            row = {"Pro", 5000};
    });
    QVERIFY(frame);
    QString question;
    AnswerQuestion(QMessageBox::Yes, &question);
    ClearBoard(*frame);
    QCOMPARE(question,
             QString("Duvo32|Congratulations ... You Win !!\nDo you want to play again ?\n(Answer no to quit)"));
    // The last place is the first one a new entry would push out, so it shows that the table was
    // left alone.
    QCOMPARE(gameSettings.hallOfFame[4].score, 5000);
}

void TestFramePlay::lossQuitsWithCodeOne()
{
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 8; });
    QVERIFY(frame);
    // One miss takes the last point, 1 - 1 = 0, and that loses the game.
    frame->GameBoard().state.score = 1;
    int code = -1;
    // The game has to be lost inside the running event loop: answering No quits the application,
    // and a quit before exec has started would have no effect.
    QTimer::singleShot(0, frame.get(), [this] {
        AnswerQuestion(QMessageBox::No);
        const auto [a, b] = MismatchedPair(*frame);
        ClickCell(*frame, a);
        ClickCell(*frame, b);
    });
    code = QApplication::exec();
    QCOMPARE(code, 1);
    // The frame outlives the quit, and its score pane already shows the final 0.
    QCOMPARE(frame->PaneText(ID_INDICATOR_SCORE), QString("Score : 0"));
}

void TestFramePlay::windowColorCancelKeepsColor()
{
    frame = MakeFrame();
    QVERIFY(frame);
    AnswerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    frame->Router().Dispatch(ID_OPTIONS_WINDOW_COLOR);
    // This is 0x02808080: grey 128 in the three colour bytes and 2 in the kind byte above them.
    // Cancel must leave all four bytes as they were.
    QCOMPARE(gameSettings.windowColor, 41975936);
}

void TestFramePlay::windowColorOkSetsColorWithKindZero()
{
    frame = MakeFrame();
    QVERIFY(frame);
    AnswerNextModal([](QWidget* dialog) {
        auto* colour = qobject_cast<QColorDialog*>(dialog);
        QVERIFY(colour);
        colour->setCurrentColor(QColor(0, 128, 0));
        colour->accept();
    });
    frame->Router().Dispatch(ID_OPTIONS_WINDOW_COLOR);
    // The chosen colour replaces the whole value, so the kind byte becomes 0 as well.
    QCOMPARE(gameSettings.windowColor, 0x008000);
    QCOMPARE(ClientImage(*frame).pixel(4, 300) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFF);
}

void TestFramePlay::windowColorOkKeepsBlack()
{
    // Black is stored as plain 0. Pressing OK without a change must keep it as a real colour and
    // not treat it as unset.
    frame = MakeFrame([](GameSettings& s) { s.windowColor = 0; });
    QVERIFY(frame);
    AnswerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    frame->Router().Dispatch(ID_OPTIONS_WINDOW_COLOR);
    QCOMPARE(gameSettings.windowColor, 0);
}

void TestFramePlay::invisibleBackShowsOnlyWindowColor()
{
    frame = MakeFrame([](GameSettings& s) {
        s.invisibleBack = 1;
        s.mixMatched = 1;
        // Blue is the third byte here, while qRgb takes it as its last argument.
        s.windowColor = 0x00FF0000;  // blue
    });
    QVERIFY(frame);
    // A face-down card leaves no trace: every pixel of the cell has the window colour.
    QVERIFY(AllOneColour(CellImage(*frame, 7), qRgb(0, 0, 255)));
    ClickCell(*frame, 7);
    // Turning the card still shows its face, compared against the picture drawn on the blue of
    // this window.
    QVERIFY(SamePicture(CellImage(*frame, 7), PictureOnBoard(frame->GameBoard().cellImage[7], qRgb(0, 0, 255))));
}

QTEST_MAIN(TestFramePlay)
#include "tst_frameplay.moc"
