// PrivateProfile on text written by other editors: a byte order mark before the first line.
#include <QTest>

#include "privateprofile.h"

namespace {
const std::string kBom = "\xEF\xBB\xBF";
}

class TestPrivateProfileText : public QObject {
    Q_OBJECT

private slots:
    void byteOrderMarkStartsNoName_data();
    void byteOrderMarkStartsNoName();
    void byteOrderMarkIsKeptByWrites();
};

void TestPrivateProfileText::byteOrderMarkStartsNoName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cards");  // Cards of [Deck], 50 when missing
    QTest::newRow("section first") << QByteArray((kBom + "[Deck]\r\nCards=24\r\n").c_str()) << 24;
    QTest::newRow("blanks after the mark") << QByteArray((kBom + "  [Deck]\nCards=16\n").c_str()) << 16;
    QTest::newRow("comment first") << QByteArray((kBom + "; [Deck]\n[Deck]\nCards=8\n").c_str()) << 8;
    // Before any section, a key belongs to none, mark or not.
    QTest::newRow("key first") << QByteArray((kBom + "Cards=8\n[Deck]\n").c_str()) << 50;
    // Only at the very start is it a mark; elsewhere it is text.
    QTest::newRow("mark on a later line") << QByteArray(("[Other]\n" + kBom + "[Deck]\nCards=8\n").c_str()) << 50;
}

void TestPrivateProfileText::byteOrderMarkStartsNoName()
{
    QFETCH(QByteArray, text);
    QFETCH(int, cards);
    PrivateProfile profile;
    profile.SetText(text.toStdString());
    QCOMPARE(profile.GetInt("Deck", "Cards", 50), cards);
}

void TestPrivateProfileText::byteOrderMarkIsKeptByWrites()
{
    PrivateProfile profile;
    profile.SetText(kBom + "[Deck]\r\nCards=24\r\n[Sounds]\r\nWin=w.wav\r\n");
    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(profile.WriteInt("Deck", "Standard Back", 53));  // joins the marked section
    QVERIFY(profile.WriteString("Sounds", "Win", "x.wav"));
    QCOMPARE(profile.Text(), kBom + "[Deck]\r\nCards=8\r\nStandard Back=53\r\n[Sounds]\r\nWin=x.wav\r\n");

    PrivateProfile markOnly;
    markOnly.SetText(kBom);
    QVERIFY(markOnly.WriteInt("Deck", "Cards", 8));
    QCOMPARE(markOnly.Text(), kBom + "\n[Deck]\nCards=8\n");
}

QTEST_GUILESS_MAIN(TestPrivateProfileText)
#include "tst_privateprofiletext.moc"
