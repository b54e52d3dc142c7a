// Hall of Fame rows show every name exactly as typed, whatever characters it holds.
#include "answermodal.h"
#include "challoffamedlg.h"
#include "chighscoredlg.h"
#include "gamesettings.h"
#include "messagebox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TstHallOfFameNames : public QObject {
    Q_OBJECT
private slots:
    void init();
    void storedNameShownVerbatim_data();
    void storedNameShownVerbatim();
    void typedNameShownVerbatim();
};

void TstHallOfFameNames::init()
{
    gameSettings = GameSettings{};
    highScoreName.clear();
    hallOfFameFromNameDialog = 0;
}

void TstHallOfFameNames::storedNameShownVerbatim_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Text that looks like a place marker of a format must not be taken for one.
    QTest::newRow("percent one") << "Max%1" << "Max%1  :  4150";
    QTest::newRow("percent two") << "%2" << "%2  :  4150";
    QTest::newRow("percent signs") << "100% & 50%" << "100% & 50%  :  4150";
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom & Jerry  :  4150";
}

void TstHallOfFameNames::storedNameShownVerbatim()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    gameSettings.hallOfFame[0] = {name.toStdString(), 4150};
    CHallOfFameDlg dialog(nullptr);
    QString row;
    AnswerNextModal([&](QWidget*) {
        row = dialog.Template().Text(10);
        QTest::mouseClick(dialog.Template().PushButton(1), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(row, shown);
}

void TstHallOfFameNames::typedNameShownVerbatim()
{
    // The new row, still without a name, shows what is being typed.
    gameSettings.hallOfFame = {{{"Ann", 8230}, {"", 5000}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}}};
    CHighScoreDlg dialog(nullptr);
    QString row;
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(1056);
        QTest::keyClicks(field, "A%1%2");
        AnswerNextModal([&](QWidget* table) {
            row = static_cast<CDialog*>(table)->Template().Text(11);
            QTest::keyClick(table, Qt::Key_Escape);
        }, &dialog);
        QTest::mouseClick(dialog.Template().PushButton(1057), Qt::LeftButton);
        QTRY_VERIFY(!row.isEmpty());
        QTest::mouseClick(dialog.Template().PushButton(1), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(row, QStringLiteral("A%1%2  :  5000"));
    QCOMPARE(highScoreName, std::string("A%1%2"));
}

QTEST_MAIN(TstHallOfFameNames)
#include "tst_halloffamenames.moc"
