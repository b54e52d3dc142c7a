// Toolbar pictures stay readable on a dark palette: the strokes that sit on the bar take the
// palette's button-text colour, while what a picture draws over its own fills keeps its colours.
// The help shows the same pictures beside the buttons' descriptions.
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include "helpviewer.h"
#include "resourceids.h"

#include "framefixture.h"
#include "toolbar.h"

namespace {
QPalette DarkPalette()
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, QColor(45, 45, 48));
    dark.setColor(QPalette::Window, QColor(40, 40, 42));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

// Each toolbar button's picture as the bar shows it, laid on the bar's own colour.
QList<QImage> ButtonPictures(CMainFrame& frame)
{
    QList<QImage> pictures;
    const QColor bar = frame.ToolBar()->palette().color(QPalette::Button);
    for (int position = 0; position < int(MainToolbar().size()); ++position) {
        if (MainToolbar()[position].id == 0)
            continue;
        const QIcon icon = frame.ToolbarButton(position)->icon();
        QImage image(kToolbarPictureWidth * 2, kToolbarPictureHeight * 2, QImage::Format_RGB32);
        image.fill(bar);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, icon.pixmap(QSize(kToolbarPictureWidth * 2, kToolbarPictureHeight * 2)));
        painter.end();
        pictures << image;
    }
    return pictures;
}

// Pixels that stand out clearly from the bar's colour.
int Visible(const QImage& image, const QColor& bar)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green()) + std::abs(c.blue() - bar.blue()) >= 150;
        }
    return count;
}

// Near-white and near-black pixels inside the clock's face.
std::pair<int, int> ClockFace(const QImage& image)
{
    int white = 0, black = 0;
    for (int y = 8; y < 22; ++y)
        for (int x = 8; x < 22; ++x) {
            const int l = image.pixelColor(x, y).lightness();
            white += l > 230;
            black += l < 50;
        }
    return {white, black};
}
}  // namespace

class TestToolbarPalette : public QObject {
    Q_OBJECT
private slots:
    void everyButtonKeepsVisibleStrokes_data();
    void everyButtonKeepsVisibleStrokes();
    void helpShowsTheButtonPictures_data();
    void helpShowsTheButtonPictures();
};

void TestToolbarPalette::everyButtonKeepsVisibleStrokes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestToolbarPalette::everyButtonKeepsVisibleStrokes()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkPalette());
    auto frame = MakeFrame();
    QVERIFY(frame);
    const QColor bar = frame->ToolBar()->palette().color(QPalette::Button);
    const QList<QImage> pictures = ButtonPictures(*frame);
    QList<QImage> light;
    if (dark) {
        frame.reset();
        QApplication::setPalette(before);
        frame = MakeFrame();
        light = ButtonPictures(*frame);
    }
    frame.reset();
    QApplication::setPalette(before);

    // Every picture has a good deal of ink that stands out from the bar: no stroke vanishes into it.
    for (qsizetype i = 0; i < pictures.size(); ++i)
        QVERIFY2(Visible(pictures[i], bar) > 40, qPrintable(QString("picture %1 (%2 visible pixels)")
                                                                 .arg(i).arg(Visible(pictures[i], bar))));
    // The two clocks keep a white face with black hands and ticks on it.
    static const int clocks[] = {5, 6};  // among the buttons without separators
    for (int i : clocks) {
        const auto [white, black] = ClockFace(pictures[i]);
        QVERIFY2(white > 30, qPrintable(QString("clock %1 has %2 white pixels").arg(i).arg(white)));
        QVERIFY2(black > 4, qPrintable(QString("clock %1 has %2 black pixels").arg(i).arg(black)));
    }
    if (dark) {
        // On the dark bar the pictures differ from the light bar's only where strokes sit on the bar.
        for (int i : clocks)
            QCOMPARE(ClockFace(pictures[i]), ClockFace(light[i]));
    }
}

void TestToolbarPalette::helpShowsTheButtonPictures_data() { everyButtonKeepsVisibleStrokes_data(); }

void TestToolbarPalette::helpShowsTheButtonPictures()
{
    // The toolbar's topic shows every button picture in its table, each beside the button's
    // name, drawn as the toolbar draws it with the ink of the help's own text colours.
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkPalette());
    auto frame = MakeFrame();
    QVERIFY(frame);
    QVERIFY(WinHelp(kHelpFileName, HELP_CONTEXT, IDH_MENUS_AND_BARS));
    HelpViewer* help = HelpViewer::Instance();
    QVERIFY(help);
    QTextBrowser* browser = help->Browser();
    const QString html = browser->toHtml();
    QPalette ground = browser->palette();
    ground.setColor(QPalette::Button, ground.color(QPalette::Base));
    ground.setColor(QPalette::ButtonText, ground.color(QPalette::Text));
    // A dark help window draws the strokes on its text's ground light.
    QCOMPARE(ToolbarInk(ground).lightness() > 128, dark);
    static const QRegularExpression picture(R"re(<img src="picture:toolbar/(\d+)"[^>]*/?>\s*([^<]*))re");
    QSet<int> shown;
    for (const QRegularExpressionMatch& m : picture.globalMatch(html)) {
        const int index = m.captured(1).toInt();
        shown.insert(index);
        const QImage image = browser->document()->resource(QTextDocument::ImageResource,
                                                           QUrl("picture:toolbar/" + m.captured(1))).value<QImage>();
        QVERIFY2(!image.isNull(), qPrintable(m.captured(0)));
        QCOMPARE(image, RenderToolbarPicture(index, browser->devicePixelRatioF(), ToolbarInk(ground)));
    }
    for (int index = 0; index < kToolbarPictureCount; ++index)
        QVERIFY2(shown.contains(index), qPrintable(QString("picture %1 is not in the help").arg(index)));
    help->close();
    frame.reset();
    QApplication::setPalette(before);
}

QTEST_MAIN(TestToolbarPalette)
#include "tst_toolbarpalette.moc"
