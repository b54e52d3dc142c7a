// The main window as assistive technology sees it through Qt's accessibility
// interfaces: the whole tree, the board table and its cells, hit-testing.
#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include "crtrandom.h"
#include "framefixture.h"
#include "qtwarnings.h"
#include "resourceids.h"
#include "stringtable.h"
#include "toolbar.h"
#include "translations.h"

namespace {
// Any rank or suit as a whole word.
const QRegularExpression kCardWords(
    "\\b(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king|clubs|spades|diamonds|hearts)\\b");

QAccessibleInterface* Find(QAccessibleInterface* node, const std::function<bool(QAccessibleInterface*)>& match)
{
    if (match(node))
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            if (QAccessibleInterface* found = Find(child, match))
                return found;
    return nullptr;
}

QAccessibleInterface* FindRole(QAccessibleInterface* node, QAccessible::Role role, const QString& name = QString())
{
    return Find(node, [&](QAccessibleInterface* i) {
        return i->role() == role && (name.isNull() || i->text(QAccessible::Name) == name);
    });
}

// The deepest object at a global point, as a screen reader's hit test walks down.
QAccessibleInterface* Deepest(QAccessibleInterface* root, QPoint global)
{
    QAccessibleInterface* at = root;
    while (QAccessibleInterface* child = at->childAt(global.x(), global.y()))
        at = child;
    return at;
}

bool Within(QAccessibleInterface* node, QAccessibleInterface* ancestor)
{
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

QString CardWordsIn(QAccessibleInterface* cell)
{
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                QAccessible::Accelerator, QAccessible::DebugDescription})
        if (cell->text(t).contains(kCardWords))
            return cell->text(t);
    return QString();
}
}  // namespace

class TestBoardAccessible : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QtWarnings().clear();
        qInstallMessageHandler(CollectWarnings);
        frame = MakeFrame([](GameSettings& s) { s.cardCount = 16; });
        QVERIFY(frame);
        frame->Client()->setFocus();
        QTRY_VERIFY(frame->Client()->hasFocus());
        window = QAccessible::queryAccessibleInterface(frame.get());
        QVERIFY(window);
        board = FindRole(window, QAccessible::Table);
        QVERIFY(board);
    }
    void cleanup()
    {
        frame.reset();
        qInstallMessageHandler(nullptr);
    }

    void everyChildKnowsItsParent();
    void barsAndPanesAreInTheTree();
    void announcementsOutliveAHiddenStatusBar();
    void toolbarButtonStatesFollowTheGame();
    void boardIsATable();
    void cellActionTurnsTheCard();
    void hitTestFindsBarsAndCells();
    void faceDownCellsNeverTellTheirCard();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
    void aPeekedCellIsNamedAsShownThroughAReshuffle();

private:
    std::unique_ptr<CMainFrame> frame;
    QAccessibleInterface* window = nullptr;
    QAccessibleInterface* board = nullptr;
};

// Every child names its parent, its parent finds it at its index, and Qt
// warns of nothing while the whole tree is walked.
void TestBoardAccessible::everyChildKnowsItsParent()
{
    int visited = 0;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        ++visited;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY2(child, qPrintable(node->text(QAccessible::Name)));
            QCOMPARE(child->parent(), node);
            QCOMPARE(node->indexOfChild(child), i);
            walk(child);
        }
    };
    walk(window);
    QVERIFY(visited > 16 + 5);  // the cells, the bars and their parts at least
    QVERIFY2(QtWarnings().isEmpty(), qPrintable(QtWarnings().join('\n')));
}

void TestBoardAccessible::barsAndPanesAreInTheTree()
{
    QAccessibleInterface* menuBar = FindRole(window, QAccessible::MenuBar);
    QVERIFY(menuBar);
    QVERIFY(FindRole(menuBar, QAccessible::MenuItem, "Game"));
    QVERIFY(FindRole(menuBar, QAccessible::MenuItem, "Help"));
    QVERIFY(FindRole(window, QAccessible::ToolBar));
    QAccessibleInterface* statusBar = FindRole(window, QAccessible::StatusBar);
    QVERIFY(statusBar);
    frame->Router().RunIdleUpdate();  // writes the panes
    QVERIFY(FindRole(statusBar, QAccessible::StaticText, "Score : 20"));
    QVERIFY(FindRole(statusBar, QAccessible::StaticText, "Cards : 16 - Remaining : 16"));
    QVERIFY(FindRole(statusBar, QAccessible::StaticText, "Match Color and Value"));
    // The announcements come from a notification inside the status bar, a
    // new one for each, the newest first.
    QVERIFY(FindRole(statusBar, QAccessible::Notification));
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QAccessibleInterface* notification = FindRole(statusBar, QAccessible::Notification);
    QVERIFY(notification);
    QVERIFY(!notification->state().invisible);
    QCOMPARE(notification->text(QAccessible::Name), QString("Game paused."));
    frame->Router().RunIdleUpdate();
    QVERIFY(FindRole(statusBar, QAccessible::StaticText, "Game Paused"));
}

// With the status bar hidden, the notification moves beside it, still shown.
void TestBoardAccessible::announcementsOutliveAHiddenStatusBar()
{
    frame->MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    QVERIFY(frame->StatusBar()->isHidden());
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QAccessibleInterface* notification = FindRole(window, QAccessible::Notification);
    QVERIFY(notification);
    QVERIFY(!notification->state().invisible);
    QCOMPARE(notification->text(QAccessible::Name), QString("Game paused."));
    frame->MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    QTest::keyClick(frame.get(), Qt::Key_F3);
    notification = FindRole(QAccessible::queryAccessibleInterface(frame->StatusBar()), QAccessible::Notification);
    QVERIFY(notification);
    QVERIFY(!notification->state().invisible);
    QCOMPARE(notification->text(QAccessible::Name), QString("Game resumed."));
    QVERIFY2(QtWarnings().isEmpty(), qPrintable(QtWarnings().join('\n')));
}

// The toolbar's buttons carry their tooltips as names and are unavailable
// exactly while greyed; hidden buttons are invisible.
void TestBoardAccessible::toolbarButtonStatesFollowTheGame()
{
    QAccessibleInterface* toolbar = FindRole(window, QAccessible::ToolBar);
    QVERIFY(toolbar);
    auto button = [&](int position) {
        QWidget* widget = frame->ToolBar()->widgetForAction(frame->ToolbarButton(position));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        return iface && Within(iface, toolbar) ? iface : nullptr;
    };
    QAccessibleInterface* play = button(kPlayButton);
    QAccessibleInterface* pause = button(kPauseButton);
    QVERIFY(play && pause);
    QCOMPARE(pause->text(QAccessible::Name), CommandTooltip(ID_GAME_PAUSE));
    QVERIFY(play->state().disabled);
    QVERIFY(!pause->state().disabled);
    QVERIFY(button(kCrossedClockButton)->state().invisible);
    QTest::keyClick(frame.get(), Qt::Key_F3);
    frame->Router().RunIdleUpdate();
    QVERIFY(!play->state().disabled);
    QVERIFY(pause->state().disabled);
    QCOMPARE(play->text(QAccessible::Name), CommandTooltip(ID_GAME_RESTART));
}

void TestBoardAccessible::boardIsATable()
{
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(board->text(QAccessible::Name), QString("Duvo32 board"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(board->childCount(), 16);
    QVERIFY(!table->cellAt(1, 6));  // beyond the cards in play
    for (int p = 0; p < 16; ++p) {
        QAccessibleInterface* cell = table->cellAt(p / 10, p % 10);
        QVERIFY(cell);
        QCOMPARE(cell, board->child(p));
        // A list item, which a screen reader speaks alone, where it reads a
        // table cell's whole row when the ring changes rows.
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->rowIndex(), p / 10);
        QCOMPARE(place->columnIndex(), p % 10);
        QCOMPARE(place->table(), board);
        const CellRect& r = frame->GameBoard().cellRect[p];
        QCOMPARE(cell->rect(), QRect(frame->Client()->mapToGlobal(QPoint(r.left, r.top)), QSize(kCardWidth, kCardHeight)));
        QCOMPARE(cell->text(QAccessible::Name), QString("Row %1, column %2, face down").arg(p / 10 + 1).arg(p % 10 + 1));
    }
    // The cell under the ring is the focused one, and the client area's focus child.
    QTest::keyClick(frame->Client(), Qt::Key_End);
    for (int p = 0; p < 16; ++p)
        QCOMPARE(board->child(p)->state().focused, p == 15);
    QCOMPARE(window->focusChild(), board->child(15));
}

// The cell's action is a click: the ring goes there, the card turns, and a
// second action judges the pair.
void TestBoardAccessible::cellActionTurnsTheCard()
{
    const auto [a, b] = MismatchedPair(*frame);
    QAccessibleActionInterface* action = board->child(a)->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(frame->GameBoard().faceUp[a], 1);
    QCOMPARE(frame->FocusedCell(), a);
    QVERIFY(board->child(a)->text(QAccessible::Name).endsWith(
        CardName(frame->GameBoard().cellImage[a]) + ", face up"));
    board->child(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(frame->State().score, 19);
    QCOMPARE(frame->GameBoard().faceUp[a] + frame->GameBoard().faceUp[b], 0);
    QCOMPARE(frame->FocusedCell(), b);
}

void TestBoardAccessible::hitTestFindsBarsAndCells()
{
    QStatusBar* bar = frame->StatusBar();
    QAccessibleInterface* statusBar = QAccessible::queryAccessibleInterface(bar);
    for (QPoint local : {QPoint(5, bar->height() / 2), QPoint(bar->width() - 20, bar->height() / 2)})
        QVERIFY(Within(Deepest(window, bar->mapToGlobal(local)), statusBar));
    QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(frame->ToolBar());
    QVERIFY(Within(Deepest(window, frame->ToolBar()->mapToGlobal(QPoint(5, 5))), toolbar));
    QCOMPARE(Deepest(window, frame->Client()->mapToGlobal(CellCenter(*frame, 13))), board->child(13));
    // Between the cards lies the board itself.
    const CellRect& r = frame->GameBoard().cellRect[0];
    QCOMPARE(Deepest(window, frame->Client()->mapToGlobal(QPoint(r.right + 3, r.top + 10))), board);
}

// Through a turn, a miss and a peek, a face-down cell never names its card.
void TestBoardAccessible::faceDownCellsNeverTellTheirCard()
{
    auto check = [&] {
        for (int p = 0; p < 16; ++p) {
            if (frame->GameBoard().faceUp[p])
                continue;
            const QString words = CardWordsIn(board->child(p));
            QVERIFY2(words.isEmpty(), qPrintable(words));
        }
    };
    check();
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    check();
    QTest::mousePress(frame->Client(), Qt::RightButton, {}, CellCenter(*frame, a));
    QCOMPARE(frame->State().peekShown, 1);
    check();
    QTest::mouseRelease(frame->Client(), Qt::RightButton, {}, CellCenter(*frame, a));
    check();
    ClickCell(*frame, b);
    check();
    QCOMPARE(board->child(a)->text(QAccessible::Name), QString("Row %1, column %2, face down").arg(a / 10 + 1).arg(a % 10 + 1));
}

void TestBoardAccessible::speaksThePlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("boardName");
    QTest::addColumn<QString>("faceDown");       // row 1, column 1
    QTest::addColumn<QStringList>("cardNames");  // ace of clubs, queen of diamonds, king of hearts
    QTest::addColumn<QString>("miss");           // how a missed pair is announced
    QTest::addColumn<QString>("paused");
    QTest::addColumn<QString>("gameMenu");
    QTest::newRow("German") << "de" << "Duvo32-Spielfeld" << "Reihe 1, Spalte 1, verdeckt"
                            << QStringList{"Kreuz Ass", "Karo Dame", "Herz König"} << "Kein Paar: " << "Spiel angehalten."
                            << "Spiel";
    QTest::newRow("French") << "fr" << "Plateau de Duvo32" << "Ligne 1, colonne 1, face cachée"
                            << QStringList{"as de trèfle", "dame de carreau", "roi de cœur"} << "Pas de paire : "
                            << "Partie en pause." << "Partie";
    QTest::newRow("Polish") << "pl" << "Plansza Duvo32" << "Wiersz 1, kolumna 1, zakryta"
                            << QStringList{"as trefl", "dama karo", "król kier"} << "Brak pary: " << "Gra wstrzymana."
                            << "Gra";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Tabuleiro do Duvo32" << "Linha 1, coluna 1, virada para baixo"
                                          << QStringList{"ás de paus", "dama de ouros", "rei de copas"} << "Não é par: "
                                          << "Jogo pausado." << "Jogo";
}

// Started in another language, the window a screen reader walks names the board, its cells,
// the cards, the announcements and the menus in that language.
void TestBoardAccessible::speaksThePlayersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, boardName);
    QFETCH(QString, faceDown);
    QFETCH(QStringList, cardNames);
    QFETCH(QString, miss);
    QFETCH(QString, paused);
    QFETCH(QString, gameMenu);
    frame.reset();
    QVERIFY(InstallLanguage(language));
    struct English {
        ~English() { InstallLanguage(QString()); }
    } backToEnglish;
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 16; });
    QVERIFY(frame);
    window = QAccessible::queryAccessibleInterface(frame.get());
    board = FindRole(window, QAccessible::Table);
    QVERIFY(board);
    QCOMPARE(board->text(QAccessible::Name), boardName);
    QCOMPARE(board->child(0)->text(QAccessible::Name), faceDown);
    QCOMPARE((QStringList{CardName(1), CardName(47), CardName(52)}), cardNames);

    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    ClickCell(*frame, b);
    QAccessibleInterface* notification = FindRole(window, QAccessible::Notification);
    QVERIFY(notification);
    QVERIFY2(notification->text(QAccessible::Name).startsWith(miss), qPrintable(notification->text(QAccessible::Name)));
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QCOMPARE(FindRole(window, QAccessible::Notification)->text(QAccessible::Name), paused);

    QAccessibleInterface* menuBar = FindRole(window, QAccessible::MenuBar);
    QVERIFY(menuBar);
    QVERIFY(menuBar->childCount() > 0);
    QCOMPARE(menuBar->child(0)->text(QAccessible::Name), gameMenu);
    QVERIFY2(QtWarnings().isEmpty(), qPrintable(QtWarnings().join('\n')));
}

// A peek is shown (C held) when a miss brings a reshuffle: the peeked cell
// still shows the card it showed, and is turned down at the peek's end
// without ever showing the card the reshuffle put there. That card must
// never be named.
void TestBoardAccessible::aPeekedCellIsNamedAsShownThroughAReshuffle()
{
    frame = MakeFrame([](GameSettings& s) {
        s.cardCount = 16;
        s.gameType = MatchColorAndValue;
        s.randomShuffle = 1;
        s.shuffleOdds = 5;
        s.cheatEnabled = 1;
    });
    QVERIFY(frame);
    const Board& board = frame->GameBoard();
    for (int game = 0; game < 200; ++game) {
        if (game)
            frame->NewGame();
        GameRandom().Seed(uint32_t(game));  // each game its own chance of a reshuffle
        const auto [a, b] = MismatchedPair(*frame);
        ClickCell(*frame, a);
        QTest::mousePress(frame->Client(), Qt::RightButton, {}, CellCenter(*frame, a));
        QCOMPARE(frame->State().peekShown, 1);
        const int peeked = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
        if (peeked == b) {
            QTest::mouseRelease(frame->Client(), Qt::RightButton, {}, CellCenter(*frame, a));
            continue;
        }
        const int before = board.cellImage[peeked];
        QCOMPARE(SpokenDiffersFromShown(*frame), QString());  // and the board is painted as a player sees it
        ClickCell(*frame, b);
        const bool moved = board.cellImage[peeked] != before;
        QCOMPARE(SpokenDiffersFromShown(*frame), QString());
        QTest::mouseRelease(frame->Client(), Qt::RightButton, {}, CellCenter(*frame, a));
        QCOMPARE(SpokenDiffersFromShown(*frame), QString());
        if (moved)
            return;
    }
    QFAIL("no reshuffle moved the peeked card in 200 games");
}

QTEST_MAIN(TestBoardAccessible)
#include "tst_boardaccessible.moc"
